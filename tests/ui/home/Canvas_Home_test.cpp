// The home canvas: the match reward paid once on return (also across kills), and the day counter.
#include "ui/home/Canvas_Home.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Date_Time.h"
#include "engine/Scene.h"
#include "engine/UI_Canvas.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Home_Fixture.h"
#include "tests/support/Killable_Preferences.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Home_Notice_Manager.h"
#include "ui/home/UI_Notice_Collect_Reward.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

using Canvas_Home_Test = test_support::Home_Fixture;

DataSaved::Match_Result Won(int coin, int money)
{
    DataSaved::Match_Result result;
    result.m_Is_Win = true;
    result.m_Coin = coin;
    result.m_Money = money;
    return result;
}

// What is tested: the return home after a won match with 300 gems and 100 Money waiting, energy at 5.
// Expected: nothing is paid in the first half second; then 300 gems, 100 Money and one energy are
// paid at once, the waiting state cleared, and the notice shows the three lines; the counters count
// up to the new balances and the notice closes; a second home start pays nothing.
TEST_F(Canvas_Home_Test, a_won_matchs_reward_is_paid_once_half_a_second_after_the_home_starts)
{
    DataSaved::Set_Energy(5, false);
    DataSaved::Set_Is_Full_Energy(false);
    DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now());
    ASSERT_TRUE(DataSaved::Store_Match_Result(Won(300, 100)));
    Canvas_Home& home = Load_Home();
    Run_Seconds(0.4);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    Run_Seconds(0.2);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 300);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 100);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 6);
    EXPECT_FALSE(DataSaved::Get_Is_Collecting_Reward());
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 0);
    EXPECT_EQ(DataSaved::Get_Blood_Reward_In_Game(), 0);
    EXPECT_TRUE(home.Get_Is_Reward_Shown());
    UI_Notice_Collect_Reward* notice = home.Get_UI_Home_Notice_Manager()->Get_UI_Notice_Collect_Reward();
    ASSERT_TRUE(notice->Get_Object().Is_Active_Self());
    EXPECT_EQ(notice->Get_Txt_Line(0), "+300");
    EXPECT_EQ(notice->Get_Txt_Line(1), "+100");
    EXPECT_EQ(notice->Get_Txt_Line(2), "+1");
    EXPECT_EQ(home.Get_UI_Home()->Get_Counter_Coin()->Get_Text(), "0") << "the gems count up only after a second";

    Run_Seconds(2.5);
    EXPECT_FALSE(notice->Get_Object().Is_Active_Self());
    EXPECT_EQ(home.Get_UI_Home()->Get_Counter_Coin()->Get_Text(), "300");
    EXPECT_EQ(home.Get_UI_Home()->Get_Counter_Energy()->Get_Text(), "6/10");

    Canvas_Home& again = Load_Home();
    Run_Seconds(1.0);
    EXPECT_FALSE(again.Get_Is_Reward_Shown());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 300);
}

// What is tested: the whole hand-over as the player lives it — the result screen of a first story win
// decides the reward, the claim goes home, the home pays it — with the game killed after each possible
// write of the save, and started again (twice) on what the save held. Expected, for every kill: either
// the match left nothing, or the level is cleared, the next one unlocked and the reward (5 gems, 300
// Money) paid exactly once.
TEST_F(Canvas_Home_Test, a_kill_after_any_write_between_the_result_and_the_home_pays_the_reward_exactly_once)
{
    std::size_t kill_After = 0;
    for (;; ++kill_After) {
        SCOPED_TRACE("killed after write " + std::to_string(kill_After));
        m_Contents->values.clear();
        auto store = std::make_unique<test_support::Killable_Preferences>(m_Contents, kill_After);
        test_support::Killable_Preferences& killable = *store;
        UtilGame::Use_Store(std::move(store));
        DataSaved::Set_Is_Complete_Tutorial(true);

        engine::Scene_Object& root = Get_Scene().Create_Object("Result_Canvas");
        root.Add_Component<engine::UI_Canvas>();
        UI_Win_Lose& result = UI_Win_Lose::Create(root, Content_Fixtures::Shipped_Content());
        result.Open_UI(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
        Run_Frames(1);
        result._Btn_Claim_OnClick();
        Run_Frames(1);
        Run_Seconds(1.0);
        const bool killed = killable.Is_Killed();

        for (int start = 0; start < 2; ++start) {
            Reopen();
            Load_Home();
            Run_Seconds(1.0);
        }
        const bool recorded = DataSaved::Get_Level_Complete(0);
        EXPECT_EQ(DataSaved::Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Story, 0), recorded);
        EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), recorded ? 1 : 0);
        EXPECT_FALSE(DataSaved::Get_Is_Collecting_Reward());
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), recorded ? 5 : 0);
        EXPECT_EQ(DataSaved::Get_Sum_Money(), recorded ? 300 : 0);
        if (!killed) break;
    }
    // Every write of the road was a kill point, and the road has several.
    EXPECT_GE(kill_After, 3u);
}

// The day counter on every home start, by the last counted day and the first-day marker.
TEST_F(Canvas_Home_Test, the_day_counter_counts_each_new_day_once)
{
    const std::int64_t today = DataSaved::Get_TimeStamp_Today();
    struct Case {
        const char* what;
        std::optional<std::int64_t> last_Day;
        bool has_Marker;
        int days_Before;
        int days_After;
    };
    const Case cases[] = {
        {"first start ever", std::nullopt, false, 0, 0},
        {"again the same day", today, true, 0, 0},
        {"the next day", today - 86400, true, 0, 1},
        {"three days later", today - 3 * 86400, true, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        if (c.last_Day) DataSaved::Set_Last_Date_Show_Sale(*c.last_Day);
        if (c.has_Marker) UtilGame::SetBool("First_Time_Show_Sale", true);
        DataSaved::Set_Total_Day_Played(c.days_Before);
        Canvas_Home::Count_Day();
        Canvas_Home::Count_Day();
        EXPECT_EQ(DataSaved::Get_Total_Day_Played(), c.days_After);
        EXPECT_EQ(DataSaved::Get_Last_Date_Show_Sale(), today);
        EXPECT_TRUE(UtilGame::isHashkey("First_Time_Show_Sale") || c.has_Marker);
    }
}

} // namespace
