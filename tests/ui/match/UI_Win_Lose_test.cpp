// The result screen: opened once on real time while the match is frozen, its reward stored when decided, and the way home.
#include "ui/match/UI_Win_Lose.h"

#include <gtest/gtest.h>

#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Text.h"
#include "engine/Virtual_Joystick.h"
#include "match/Game_Controller.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Quest_Support.h"
#include "tests/support/Save_Fixture.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_GamePlay.h"
#include "ui/match/UI_Reward_Mission_Complete.h"

namespace {

using UI_Win_Lose_Test = ui_test::Match_UI_Fixture;

std::string Label_Of(const engine::UI_Button* button)
{
    return button->Get_Object().Get_Component_In_Children<engine::UI_Text>()->Get_Text();
}

// What is tested: a five-second match of the first story night that times out with no monster.
// Expected: the result opens once, while game time stays frozen, over a hidden display; its reward
// (a first clear: 5 gems and 300 Money) is in the save the moment it opens, the level cleared; a
// second result asked for meanwhile is ignored; its claim works on the frozen game, clicks once, and
// loads the home scene with time running again.
TEST_F(UI_Win_Lose_Test, the_result_opens_once_stores_its_reward_and_claim_loads_the_home_scene)
{
    int home_Builds = 0;
    Get_Engine().Get_Scenes().Register_Scene(UI_Win_Lose::k_Scene_Continue, [&](engine::Scene&) { ++home_Builds; });
    Set_Record(3, 5);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 30.0));
    UI_Win_Lose& screen = Result();
    const double opened = Real_Time();
    Run_Frames(1);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 0.0f);
    EXPECT_TRUE(screen.Get_Object().Is_Active_Self());
    EXPECT_EQ(screen.Get_Count_Open(), 1);
    EXPECT_NEAR(screen.Get_Real_Time_Opened(), opened, 0.021);
    EXPECT_EQ(screen.Get_Txt_Title(), "You win!");
    EXPECT_EQ(screen.Get_Txt_Status(), "You slept safely until morning");
    EXPECT_EQ(screen.Get_Txt_Night(), "Night 1\nSurvived 00:05");
    EXPECT_FALSE(Display().Get_Object().Is_Active_Self());
    EXPECT_FALSE(Canvas().Get_Joystick()->Is_Shown());
    EXPECT_EQ(screen.Get_Coin_Reward(), 5);
    EXPECT_EQ(screen.Get_Blood_Reward(), 300);
    EXPECT_TRUE(screen.Get_Is_Bonus_Shown());
    EXPECT_TRUE(DataSaved::Get_Is_Collecting_Reward());
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 5);
    EXPECT_EQ(DataSaved::Get_Blood_Reward_In_Game(), 300);
    EXPECT_TRUE(DataSaved::Get_Level_Complete(0));
    // Without a rewarded video the plain claim is there at once and the video button is greyed.
    EXPECT_TRUE(screen.Get_Is_Claim_Shown());
    EXPECT_TRUE(screen.Get_Is_No_Ads_Shown());

    screen.Open_UI(Status_Win_Lose::Player_Mode_Lose);
    EXPECT_EQ(screen.Get_Count_Open(), 1);
    EXPECT_EQ(screen.Get_Status(), Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    EXPECT_EQ(Count_Warnings_Containing("second result"), 1u);
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 5) << "the ignored result stores nothing";

    const double game_Time = Game_Time();
    Run_Seconds(2.0);
    EXPECT_EQ(Game_Time(), game_Time);
    EXPECT_EQ(home_Builds, 0);

    m_Sounds.clear();
    Tap(*screen.Get_Btn_Claim());
    // The home scene is built at the end of the frame of the tap; the match scene is gone with it.
    EXPECT_EQ(home_Builds, 1);
    EXPECT_EQ(Get_Engine().Get_Scenes().Get_Active_Scene_Name(), UI_Win_Lose::k_Scene_Continue);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 1.0f);
    EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
}

TEST_F(UI_Win_Lose_Test, a_second_claim_before_the_scene_changes_does_nothing)
{
    Get_Engine().Get_Scenes().Register_Scene(UI_Win_Lose::k_Scene_Continue, [](engine::Scene&) {});
    Set_Record(3, 5);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 30.0));
    Run_Frames(1);
    m_Sounds.clear();
    Result()._Btn_Claim_OnClick();
    Result()._Btn_Claim_OnClick();
    Result()._Btn_Claim_Ads_OnClick();
    EXPECT_EQ(m_Sounds, (std::vector<std::string>{"click", "click"}));
    EXPECT_TRUE(Get_Engine().Get_Scenes().Is_Loading());
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 5);
}

// What is tested: the end-of-match quests on a win of the newest story level, in which the human built
// nothing. Expected: the win and the character are reported, and the day's no-turret quest (held by
// the second slot) is marked complete; the slots of conditions the day does not hold are left alone.
TEST_F(UI_Win_Lose_Test, a_win_without_turrets_completes_the_days_no_turret_quest)
{
    std::vector<Type_Condition_Quest> reported;
    UI_Win_Lose::Set_Quest_Hook({[&](Type_Condition_Quest condition) { reported.push_back(condition); },
                                 [](Type_Condition_Quest condition) {
                                     return condition == Type_Condition_Quest::No_Build_Turret ? Type_Mission_Daily::Mission_2
                                                                                               : Type_Mission_Daily::None;
                                 }});
    Get_Engine().Get_Scenes().Register_Scene(UI_Win_Lose::k_Scene_Continue, [](engine::Scene&) {});
    Set_Record(3, 5);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 30.0));
    Run_Frames(1);
    UI_Win_Lose::Set_Quest_Hook({});
    EXPECT_EQ(reported, (std::vector<Type_Condition_Quest>{Type_Condition_Quest::Win, Type_Condition_Quest::Use_Character}));
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2));
    EXPECT_FALSE(DataSaved::Get_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_1));
}

// The screen on its own over a canvas, as the match would open it, on the shipped content's tables.
class UI_Win_Lose_Alone : public test_support::Save_Fixture {
protected:
    UI_Win_Lose_Alone()
    {
        m_Root.Add_Component<engine::UI_Canvas>();
        Get_Engine().Get_Scenes().Register_Scene(UI_Win_Lose::k_Scene_Continue, [this](engine::Scene&) { ++m_Home_Builds; });
    }
    ~UI_Win_Lose_Alone() override
    {
        Ads_Controller::Reset_Stand_In();
        engine::Localization::Reset();
    }

    UI_Win_Lose& Open(Status_Win_Lose status)
    {
        UI_Win_Lose& screen = UI_Win_Lose::Create(m_Root, Content_Fixtures::Shipped_Content());
        screen.Open_UI(status);
        Run_Frames(1);
        return screen;
    }

    engine::Scene_Object& m_Root = Make_Object("Canvas");
    int m_Home_Builds = 0;
};

TEST_F(UI_Win_Lose_Alone, every_result_has_its_title_status_and_banner_in_both_languages)
{
    DataSaved::Set_Is_Complete_Tutorial(true);
    struct Case {
        Status_Win_Lose status;
        const char* language;
        const char* title;
        const char* line;
        const char* banner;
    };
    const Case cases[] = {
        {Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire, "English", "You win!", "Every monster was destroyed", "home/title_character_win"},
        {Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire, "Vietnamese", "Chiến thắng!", "Mọi quái vật đã bị tiêu diệt", "home/title_character_win"},
        {Status_Win_Lose::Player_Mode_Win_Out_Of_Time, "English", "You win!", "You slept safely until morning", "home/title_character_win"},
        {Status_Win_Lose::Player_Mode_Win_Out_Of_Time, "Vietnamese", "Chiến thắng!", "Bạn đã ngủ yên đến sáng", "home/title_character_win"},
        {Status_Win_Lose::Player_Mode_Lose, "English", "You lose", "A monster reached your bed", "home/title_character_lose"},
        {Status_Win_Lose::Player_Mode_Lose, "Vietnamese", "Thất bại", "Quái vật đã đến giường của bạn", "home/title_character_lose"},
        {Status_Win_Lose::Vampire_Mode_Win, "English", "You win!", "Every sleeper was caught", "home/title_vampire_win"},
        {Status_Win_Lose::Vampire_Mode_Lose, "Vietnamese", "Thất bại", "Những người ngủ đã cầm cự đến sáng", "home/title_vampire_lose"},
        // A damaged status value reads as the loss.
        {static_cast<Status_Win_Lose>(42), "English", "You lose", "A monster reached your bed", "home/title_character_lose"},
    };
    for (const Case& c : cases) {
        engine::Localization::Set_Current_Language(c.language);
        UI_Win_Lose& screen = Open(c.status);
        EXPECT_EQ(screen.Get_Txt_Title(), c.title) << static_cast<int>(c.status) << " " << c.language;
        EXPECT_EQ(screen.Get_Txt_Status(), c.line) << static_cast<int>(c.status) << " " << c.language;
        EXPECT_EQ(screen.Get_Sprite_Title(), c.banner) << static_cast<int>(c.status);
        EXPECT_EQ(Label_Of(screen.Get_Btn_Claim()), std::string(c.language) == "English" ? "Claim" : "Nhận");
        screen.Get_Object().Destroy();
    }
}

// What is tested: the reward table of the shipped content for every result, in story and challenge
// levels, before and after the level's first clear.
TEST_F(UI_Win_Lose_Alone, the_reward_follows_the_result_the_mode_and_the_first_clear)
{
    struct Case {
        Status_Win_Lose status;
        Type_Mode_Gameplay mode;
        bool collected;
        int coin;
        int money;
        bool first_Time;
    };
    using S = Status_Win_Lose;
    const Type_Mode_Gameplay story = Type_Mode_Gameplay::Story;
    const Type_Mode_Gameplay challenge = Type_Mode_Gameplay::Challenge;
    const Case cases[] = {
        {S::Player_Mode_Win_Kill_All_Vampire, story, false, 5, 500, true},
        {S::Player_Mode_Win_Kill_All_Vampire, story, true, 0, 500, false},
        {S::Player_Mode_Win_Out_Of_Time, story, false, 5, 300, true},
        {S::Player_Mode_Win_Out_Of_Time, story, true, 0, 300, false},
        {S::Player_Mode_Win_Kill_All_Vampire, challenge, false, 10, 500, true},
        {S::Player_Mode_Win_Out_Of_Time, challenge, true, 0, 300, false},
        {S::Player_Mode_Lose, story, false, 1, 100, false},
        {S::Player_Mode_Lose, story, true, 1, 100, false},
        {S::Player_Mode_Lose, challenge, false, 0, 100, false},
        {S::Vampire_Mode_Win, story, false, 1, 100, false},
        {S::Vampire_Mode_Lose, challenge, false, 0, 100, false},
        {static_cast<S>(-3), story, false, 1, 100, false},
    };
    const Data_Home_Screens& table = Content_Fixtures::Shipped_Content().m_Data_Home_Screens;
    for (const Case& c : cases) {
        const UI_Win_Lose::Reward reward = UI_Win_Lose::Get_Reward(table, c.status, c.mode, c.collected);
        SCOPED_TRACE(std::to_string(static_cast<int>(c.status)) + " mode " + std::to_string(static_cast<int>(c.mode)) +
                     (c.collected ? " collected" : ""));
        EXPECT_EQ(reward.m_Coin, c.coin);
        EXPECT_EQ(reward.m_Money, c.money);
        EXPECT_EQ(reward.m_Is_First_Time, c.first_Time);
    }
}

// What is tested: what the opening writes for a loss, a monster-mode win and a challenge win on the
// fourth level. Expected: a loss pays without clearing the level or spending its first-clear key; a
// monster-mode win clears nothing; a challenge win clears its challenge level and spends its key.
TEST_F(UI_Win_Lose_Alone, the_opening_records_completion_only_for_the_occupants_wins)
{
    DataSaved::Set_Is_Complete_Tutorial(true);
    DataSaved::Set_Current_Loading_Level(3);
    DataSaved::Set_Current_Loading_Level_Mode_Challenge(3);
    UI_Win_Lose& loss = Open(Status_Win_Lose::Player_Mode_Lose);
    EXPECT_FALSE(loss.Get_Is_Bonus_Shown());
    EXPECT_FALSE(DataSaved::Get_Level_Complete(3));
    EXPECT_FALSE(DataSaved::Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Story, 3));
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 1);
    EXPECT_FALSE(DataSaved::Get_Is_Win_Game());
    ASSERT_TRUE(DataSaved::Collect_Pending_Reward());
    loss.Get_Object().Destroy();

    UI_Win_Lose& monster = Open(Status_Win_Lose::Vampire_Mode_Win);
    EXPECT_FALSE(DataSaved::Get_Level_Complete(3));
    EXPECT_TRUE(DataSaved::Get_Is_Win_Game());
    ASSERT_TRUE(DataSaved::Collect_Pending_Reward());
    monster.Get_Object().Destroy();

    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    Open(Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    EXPECT_TRUE(DataSaved::Get_Level_Complete_Mode_Challenge(3));
    EXPECT_FALSE(DataSaved::Get_Level_Complete(3));
    EXPECT_TRUE(DataSaved::Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Challenge, 3));
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 10);
}

// What is tested: the claim by rewarded video. Expected: without a video the button only says so and
// nothing changes; with one, the plain claim waits out the 3 s countdown (the fill running down on real
// time), and the earned video leaves three times the reward waiting and goes home once.
TEST_F(UI_Win_Lose_Alone, the_video_bonus_triples_the_reward_after_its_countdown)
{
    DataSaved::Set_Is_Complete_Tutorial(true);
    UI_Win_Lose& without = Open(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    without._Btn_Claim_Ads_OnClick();
    EXPECT_EQ(without.Get_Txt_Notice(), "No video available right now");
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 5);
    EXPECT_EQ(m_Home_Builds, 0);
    ASSERT_TRUE(DataSaved::Collect_Pending_Reward());
    without.Get_Object().Destroy();

    Ads_Controller::Set_Stand_In_Video(Ads_Controller::Video_Answer::Earned);
    DataSaved::Set_Current_Loading_Level(1);
    UI_Win_Lose& screen = Open(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    EXPECT_FALSE(screen.Get_Is_Claim_Shown());
    EXPECT_FALSE(screen.Get_Is_No_Ads_Shown());
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Seconds(1.5);
    EXPECT_NEAR(screen.Get_Progress_Ads(), 0.5f, 0.02f);
    EXPECT_FALSE(screen.Get_Is_Claim_Shown());
    Run_Seconds(1.6);
    EXPECT_TRUE(screen.Get_Is_Claim_Shown());
    EXPECT_EQ(screen.Get_Progress_Ads(), 0.0f);

    screen._Btn_Claim_Ads_OnClick();
    screen._Btn_Claim_Ads_OnClick();
    EXPECT_EQ(Ads_Controller::Get_Count_Video_Requests(), 1);
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 15);
    EXPECT_EQ(DataSaved::Get_Blood_Reward_In_Game(), 900);
    Run_Frames(1);
    EXPECT_EQ(m_Home_Builds, 1);
}

// What is tested: the first story win while the tutorial is not complete. Expected: the mission reward
// opens over the result; its claim pays 10 gems and completes the tutorial in one write; a second claim
// pays nothing.
TEST_F(UI_Win_Lose_Alone, the_first_tutorial_win_opens_the_mission_reward_which_pays_once)
{
    UI_Win_Lose& screen = Open(Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    UI_Reward_Mission_Complete* mission = screen.Get_UI_Reward_Mission_Complete();
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->Get_Object().Is_Active_Self());
    mission->_Btn_Claim_On_Click();
    mission->_Btn_Claim_On_Click();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 10);
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Tutorial());
    Run_Seconds(0.3);
    EXPECT_FALSE(mission->Get_Object().Is_Active_Self());
    screen.Get_Object().Destroy();

    UI_Win_Lose& again = Open(Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    EXPECT_FALSE(again.Get_UI_Reward_Mission_Complete()->Get_Object().Is_Active_Self());
}

} // namespace

namespace {

// What is tested: the end of a story match at the newest night judged by the run's quest manager,
// with the day holding the kill-all quest and a one-night survival quest, for each way a match ends.
// Expected: a win by killing every monster completes both; a win by time-out only the survival; a
// loss neither; a replay of an older night never the survival (its kill-all still counts at or above
// the quest level).
TEST_F(UI_Win_Lose_Alone, the_days_quests_are_judged_by_the_manager_when_the_result_opens)
{
    struct Case {
        const char* what;
        Status_Win_Lose status;
        int current;
        bool survival;
        bool kill_All;
    };
    const Case cases[] = {
        {"every monster killed", Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire, 3, true, true},
        {"the night outlasted", Status_Win_Lose::Player_Mode_Win_Out_Of_Time, 3, true, false},
        {"the human killed", Status_Win_Lose::Player_Mode_Lose, 3, false, false},
        {"an older night replayed", Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire, 2, false, true},
    };
    test_support::Make_Daily_Quest_Manager(Get_Scene());
    UI_Win_Lose::Set_Quest_Hook(UI_Win_Lose::Get_Daily_Quest_Hook());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        DataSaved::Set_Is_Complete_Tutorial(true);
        test_support::Set_Quest_Day({Type_Quest_Daily::Kill_All_Monster, Type_Quest_Daily::Survive_1_Night, Type_Quest_Daily::Kill_1_Monster});
        DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
        DataSaved::Set_Max_Level_Unlocked(3);
        DataSaved::Set_Level_Night_Story_Quest(2);
        DataSaved::Set_Current_Loading_Level(c.current);
        UI_Win_Lose& screen = Open(c.status);
        EXPECT_EQ(DataSaved::Get_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_1), c.kill_All);
        EXPECT_EQ(DataSaved::Get_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_2), c.survival);
        EXPECT_FALSE(DataSaved::Get_Is_Complete_Mission_Daily(Type_Mission_Daily::Mission_3));
        screen.Get_Object().Destroy();
        Run_Frames(1);
    }
    UI_Win_Lose::Set_Quest_Hook({});
}

} // namespace
