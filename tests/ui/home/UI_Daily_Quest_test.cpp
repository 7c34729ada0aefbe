// The home quest panel: its countdown over midnight, claims (counted after they are stored, and kept
// whole through a kill), and the way from a quest to its night.
#include "ui/home/UI_Daily_Quest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Date_Time.h"
#include "engine/UI_Button.h"
#include "save/Daily_Quest_Manager.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Service.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Home_Fixture.h"
#include "tests/support/Killable_Preferences.h"
#include "tests/support/Quest_Support.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Item_Daily_Quest.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Refill_Energy.h"
#include "ui/match/UI_Waiting_Room.h"

namespace {

using M = Type_Mission_Daily;
using Q = Type_Quest_Daily;

class UI_Daily_Quest_Test : public test_support::Home_Fixture {
protected:
    UI_Daily_Quest_Test()
    {
        Analytics_Service::Use_Memory_Sink();
        m_Manager = &test_support::Make_Daily_Quest_Manager(Get_Scene());
    }

    UI_Daily_Quest& Panel() { return *dynamic_cast<UI_Daily_Quest*>(Home().m_UI_Daily_Quest.Get()); }
    Item_Daily_Quest& Row(int index) { return *Panel().Get_Item(index); }
    void Open_Panel()
    {
        Load_Home();
        Run_Seconds(0.2);
        Tap(*Home().Get_UI_Home()->Get_Btn_Daily_Quest());
        Run_Frames(1);
    }
    static std::size_t Events(std::string_view part)
    {
        const auto& lines = Analytics_Service::Get_Memory_Lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    Daily_Quest_Manager* m_Manager = nullptr;
};

// What is tested: the panel open over midnight, the device clock moving with real time from 23:59:50.
// Expected: the countdown shows the seconds left; exactly one new quest day begins (the counter and
// the daily events once, not twice), the rows show the second day's quests and the countdown starts
// again from a whole day.
TEST_F(UI_Daily_Quest_Test, midnight_with_the_panel_open_begins_one_quest_day)
{
    m_Clock->Set(engine::Date_Time::From_Civil(2026, 3, 14, 23, 59, 50));
    Open_Panel();
    ASSERT_TRUE(Panel().Get_Object().Is_Active_Self());
    EXPECT_EQ(Panel().Get_Txt_Title(), "Daily quests");
    EXPECT_EQ(Panel().Get_Txt_Time(), "New quests in 00:00:10");
    EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), 1);
    EXPECT_EQ(Row(0).Get_Txt_Des(), "Survive night 1");
    for (int second = 0; second < 15; ++second) {
        m_Clock->Advance_Seconds(1.0);
        Run_Seconds(1.0);
    }
    EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), 2);
    EXPECT_EQ(Events("QUEST_DAILY_"), 6u);
    EXPECT_EQ(Row(0).Get_Txt_Des(), "Survive nights 1 and 2");
    EXPECT_EQ(Row(0).Get_Txt_Progress(), "0/2");
    EXPECT_EQ(Panel().Get_Txt_Time(), "New quests in 23:59:55");
}

// What is tested: claiming the second quest (10 gems) of a day whose third is already claimed.
// Expected: the gems are in the save the moment of the tap, while the counter still counts them up;
// taps during the count do nothing; then the row shows it completed; the home's quest badge stays up
// until every quest is claimed.
TEST_F(UI_Daily_Quest_Test, a_claim_is_stored_at_the_tap_and_counted_up_after)
{
    test_support::Set_Quest_Day({Q::Survive_1_Night, Q::Kill_2_Monster, Q::Upgrade_Bed_LV_8});
    DataSaved::Set_Coin(20, false);
    DataSaved::Set_Is_Complete_Mission_Daily(M::Mission_2, true);
    DataSaved::Set_Is_Complete_Mission_Daily(M::Mission_3, true);
    DataSaved::Set_Is_Claimed_Mission_Daily(M::Mission_3, true);
    Open_Panel();
    EXPECT_TRUE(Row(0).Get_Is_Go_Shown());
    EXPECT_TRUE(Row(1).Get_Is_Claim_Shown());
    EXPECT_TRUE(Row(2).Get_Is_Completed_Shown());
    EXPECT_EQ(Row(1).Get_Txt_Reward(), "<sprite=0> 10");
    EXPECT_EQ(Row(1).Get_Txt_Progress(), "2/2");
    EXPECT_TRUE(Home().Get_UI_Home()->Get_Is_Quest_Badge());

    Tap(*Row(1).Get_Btn_Claim());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 30);
    EXPECT_TRUE(DataSaved::Get_Is_Claimed_Mission_Daily(M::Mission_2));
    EXPECT_TRUE(Row(1).Get_Is_Claiming());
    EXPECT_TRUE(Home().Get_UI_Home()->Get_Counter_Coin()->Get_Is_Counting());
    Row(1)._Btn_Claim_OnClick();
    Run_Seconds(1.2);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 30);
    EXPECT_FALSE(Row(1).Get_Is_Claiming());
    EXPECT_TRUE(Row(1).Get_Is_Completed_Shown());
    EXPECT_EQ(Home().Get_UI_Home()->Get_Counter_Coin()->Get_Text(), "30");
    EXPECT_TRUE(Home().Get_UI_Home()->Get_Is_Quest_Badge());

    DataSaved::Set_Is_Complete_Mission_Daily(M::Mission_1, true);
    m_Manager->Notify_Data_Quest_Change();
    Row(0)._Btn_Claim_OnClick();
    Run_Seconds(1.2);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 35);
    EXPECT_FALSE(Home().Get_UI_Home()->Get_Is_Quest_Badge());
}

// What is tested: a claim of 10 gems with the game killed after each write of the save, during the
// counting, then restarted and claimed again. Expected: the quest is paid exactly once in every case.
TEST_F(UI_Daily_Quest_Test, a_claim_killed_while_counting_is_paid_exactly_once)
{
    std::size_t kill_After = 0;
    for (;; ++kill_After) {
        SCOPED_TRACE("killed after write " + std::to_string(kill_After));
        UtilGame::Use_Store(std::make_unique<engine::Memory_Preferences>(m_Contents));
        m_Contents->values.clear();
        test_support::Set_Quest_Day({Q::Survive_1_Night, Q::Kill_2_Monster, Q::Upgrade_Bed_LV_8});
        DataSaved::Set_Coin(20, false);
        DataSaved::Set_Is_Complete_Mission_Daily(M::Mission_2, true);
        Open_Panel();
        auto store = std::make_unique<test_support::Killable_Preferences>(m_Contents, kill_After);
        test_support::Killable_Preferences& killable = *store;
        UtilGame::Use_Store(std::move(store));
        Row(1)._Btn_Claim_OnClick();
        Run_Seconds(0.4);
        const bool killed = killable.Is_Killed();

        Reopen();
        Open_Panel();
        if (Row(1).Get_Is_Claim_Shown()) Row(1)._Btn_Claim_OnClick();
        Run_Seconds(1.2);
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 30);
        EXPECT_TRUE(DataSaved::Get_Is_Claimed_Mission_Daily(M::Mission_2));
        EXPECT_TRUE(Row(1).Get_Is_Completed_Shown());
        if (!killed) break;
    }
    EXPECT_GE(kill_After, 1u);
}

// What is tested: a quest's go button, with and without energy. Expected: with energy (or unlimited)
// the story is stored at its newest night (the day's character equipped for the character quest) and
// the waiting room opens in place of the home and the quest panel; without energy the refill panel
// opens and nothing is stored.
TEST_F(UI_Daily_Quest_Test, go_takes_a_quest_to_the_newest_night_past_the_energy_gate)
{
    struct Case {
        const char* what;
        Q kind;
        int energy;
        bool is_Infinity;
        bool goes;
        Type_Character equipped;
    };
    const Case cases[] = {
        {"with energy", Q::Survive_1_Night, 5, false, true, Type_Character::Student},
        {"the character quest", Q::Win_And_Use_Character, 5, false, true, Type_Character::Priest},
        {"with unlimited energy", Q::Kill_1_Monster, 0, true, true, Type_Character::Student},
        {"without energy", Q::Win_And_Use_Character, 0, false, false, Type_Character::Student},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        test_support::Set_Quest_Day({c.kind, Q::Kill_2_Monster, Q::Upgrade_Bed_LV_8});
        DataSaved::Set_Skin_Character_Bought(Type_Character::Priest, true);
        DataSaved::Set_Type_Character_Mission_Daily(Type_Character::Priest);
        DataSaved::Set_Max_Level_Unlocked(3);
        DataSaved::Set_Current_Loading_Level(1);
        DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
        DataSaved::Set_Energy(c.energy, false);
        DataSaved::Set_Is_Full_Energy(false);
        DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now());
        DataSaved::Set_Is_Energy_Infinity(c.is_Infinity);
        Open_Panel();
        m_Sounds.clear();
        Tap(*Row(0).Get_Btn_Go());
        Run_Frames(1);
        EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
        EXPECT_EQ(Home().Get_UI_Waiting_Room()->Get_Object().Is_Active_Self(), c.goes);
        EXPECT_EQ(Home().Get_UI_Refill_Energy()->Get_Object().Is_Active_Self(), !c.goes);
        EXPECT_EQ(Panel().Get_Object().Is_Active_Self(), !c.goes);
        EXPECT_EQ(Home().Get_UI_Home()->Get_Object().Is_Active_Self(), !c.goes);
        EXPECT_EQ(DataSaved::Get_Type_Mode_Gameplay_Playing(), c.goes ? Type_Mode_Gameplay::Story : Type_Mode_Gameplay::Challenge);
        EXPECT_EQ(DataSaved::Get_Current_Loading_Level(), c.goes ? 3 : 1);
        EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), c.equipped);
    }
}

} // namespace
