// Challenge waves on the match clock: countdowns and releases, the next-wave button and its bonus, the door burn, the end.
#include "match/Challenge_Waves.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Text.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Match_Boss.h"
#include "match/Match_Screens.h"
#include "match/Player_Manager.h"
#include "monsters/Boss_Manager.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "tests/support/Match_Fixture.h"
#include "ui/match/UI_Win_Lose.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Layout_Challenge_Wave.h"

namespace {

using Kind = Schedule_Event_Kind;
using P = Type_Player;

std::vector<int> Seconds_Of(const std::vector<Model_Schedule_Event>& log, Kind kind)
{
    std::vector<int> seconds;
    for (const Model_Schedule_Event& event : log)
        if (event.m_Kind == kind) seconds.push_back(event.m_Second);
    return seconds;
}

class Challenge_Waves_Test : public test_support::Match_Fixture {
protected:
    Challenge_Waves_Test() { DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge); }

    // A challenge level for the human alone, `length` seconds long (the door-burn countdown), with one
    // monster at each of these spawn times (the kinds taking turns).
    void Set_Groups(const std::vector<int>& times, int length = 300)
    {
        Set_Record(1, length);
        const P kinds[] = {P::Boss_Dracula, P::Boss_Succubus, P::Boss_Medusa};
        for (std::size_t i = 0; i < times.size(); ++i) {
            Model_Boss entry;
            entry.type_Boss = kinds[i % 3];
            entry.time_Spawn = Model_Time{times[i] / 60, times[i] % 60, 0};
            m_Record->m_All_Boss_Join_Game.push_back(entry);
            m_Record->m_All_Boss_By_Type.push_back({entry.type_Boss, 1});
        }
    }
    void Start_Clock()
    {
        Start_Match();
        ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
        m_Clock_Start = Game_Time();
    }
    // Runs until `second` seconds of game time have passed since the clock started.
    void Run_To(double second)
    {
        ASSERT_TRUE(Run_Until([&] { return Game_Time() - m_Clock_Start >= second - 0.001; }, second + 2.0));
    }
    Challenge_Waves& Waves() { return *Controller().Get_Challenge_Waves(); }
    const Challenge_Wave_Display& Display() { return Canvas_In_Game::Instance()->Get_Layout_Challenge_Wave()->Get_Display(); }
    Data_Player& Human() { return *Players().Get_Data_Player(P::Player_1); }

    double m_Clock_Start = 0.0;
};

struct Wave_Case {
    const char* name;
    std::vector<int> times;
    int run_To;
    std::vector<int> countdowns;
    std::vector<int> releases;
    std::vector<int> warnings;   // each followed by its sound 7 s later
    int bonuses;
};

class Wave_Table_Test : public Challenge_Waves_Test, public ::testing::WithParamInterface<Wave_Case> {};

// What is tested: a challenge match left to its countdowns (nobody presses the button). Expected: the
// countdowns are the first group's time and the gaps after it; each group is released when its
// countdown ends, the next countdown starting 5 s later; the warning shows when a countdown shows
// 10, its sound 7 s after; each wave that ends on its own pays the bonus without the early part;
// after the last group the button is gone and no countdown runs.
TEST_P(Wave_Table_Test, each_group_arrives_when_its_countdown_ends)
{
    const Wave_Case& c = GetParam();
    Set_Groups(c.times);
    Start_Clock();
    EXPECT_EQ(Waves().Get_All_Time_Count_Down(), c.countdowns);
    EXPECT_EQ(Waves().Get_Is_Btn_Shown(), !c.countdowns.empty());
    Run_To(c.run_To);
    const std::vector<Model_Schedule_Event>& log = Controller().Get_Schedule_Log();
    EXPECT_EQ(Seconds_Of(log, Kind::Release), c.releases);
    EXPECT_EQ(Seconds_Of(log, Kind::Warning), c.warnings);
    std::vector<int> sounds;
    for (int warning : c.warnings) sounds.push_back(warning + 7);
    EXPECT_EQ(Seconds_Of(log, Kind::Sound_Alert), sounds);
    EXPECT_EQ(Waves().Get_Count_Bonus(), c.bonuses);
    EXPECT_EQ(Waves().Get_Sum_Energy_Bonus(), 100 * c.bonuses);
    EXPECT_EQ(Waves().Get_Sum_Coin_Bonus(), 300 * c.bonuses);
    EXPECT_FALSE(Waves().Get_Is_Btn_Shown());
    EXPECT_FALSE(Waves().Get_Is_Count_Down_Running());
    EXPECT_EQ(Controller().Get_Time_Increase(), 0);
    EXPECT_FALSE(Game_Controller::Get_Is_End_Level());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Wave_Table_Test,
    ::testing::Values(
        Wave_Case{"no_countdown_when_every_monster_comes_at_clock_start", {0, 0}, 30, {}, {0, 0}, {}, 0},
        // One later group still waits for its countdown, as each group of a longer level does.
        Wave_Case{"a_single_later_group_waits_for_its_countdown", {15}, 40, {15}, {15}, {5}, 1},
        Wave_Case{"two_groups", {20, 50}, 80, {20, 30}, {20, 55}, {10, 45}, 2},
        Wave_Case{"five_groups_of_ten_seconds", {10, 20, 30, 40, 50}, 90, {10, 10, 10, 10, 10},
                  {10, 25, 40, 55, 70}, {0, 15, 30, 45, 60}, 5},
        Wave_Case{"a_clock_start_group_and_two_waves", {0, 30, 30, 45}, 70, {30, 15}, {0, 30, 30, 50}, {20, 40}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct Bonus_Case {
    const char* name;
    int level_Boss;
    int seconds_Left;
    bool is_Click;
    int energy;
    int coins;
};

class Bonus_Table_Test : public ::testing::TestWithParam<Bonus_Case> {};

TEST_P(Bonus_Table_Test, the_bonus_is_level_times_100_plus_level_times_the_seconds_left_when_pressed)
{
    const Bonus_Case& c = GetParam();
    const int energy = Challenge_Waves::Get_Energy_Bonus(c.level_Boss, c.seconds_Left, c.is_Click);
    EXPECT_EQ(energy, c.energy);
    EXPECT_EQ(Challenge_Waves::Get_Coin_Bonus(energy), c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Bonus_Table_Test,
    ::testing::Values(Bonus_Case{"countdown_ended_at_level_0", 0, 0, false, 100, 300},
                      Bonus_Case{"pressed_with_12_s_left_at_level_2", 2, 12, true, 336, 1008},
                      Bonus_Case{"seconds_left_count_only_when_pressed", 2, 12, false, 300, 900},
                      Bonus_Case{"pressed_at_once_at_level_0", 0, 19, true, 119, 357}),
    [](const auto& info) { return std::string(info.param.name); });

// What is tested: the button pressed with 12 s left while the roster's level is 2 (the very-hard
// variant starting at level 3). Expected: the human gets 1008 coins and 336 energy, shown on the
// pop-up for 2 s; the group comes at once at level_Jump + 2 + 1; the banner is stopped; the button
// hides and the next countdown starts 5 s later; tapping again meanwhile does nothing.
TEST_F(Challenge_Waves_Test, pressing_the_button_pays_the_bonus_for_the_seconds_left_and_starts_the_wave)
{
    RootManager& root = Make_Root_Manager();
    root.m_Is_AB_Level_Very_Hard = true;
    root.m_Is_AB_Auto_Sleep = false;
    Set_Groups({20, 50});
    m_Record->m_Level_Boss_Start = 3;
    Start_Clock();
    ASSERT_EQ(Boss_Manager::Instance()->Get_Max_Level_Boss(), 2);
    Run_To(7.0);
    ASSERT_EQ(Waves().Get_Curr_Time_Count_Down(), 12);
    EXPECT_EQ(Display().m_Txt_Time_Challenge_Count_Down->Get_Text(), "13");
    EXPECT_NEAR(Display().m_Progress_Challenge_Count_Down->Get_Fill_Amount(), 7.0 / 20.0, 0.01);
    const int coins = Human().Get_Sum_Coin();
    const int energy = Human().Get_Sum_Energy();

    Controller()._Btn_Next_Wave_OnClick();
    Controller()._Btn_Next_Wave_OnClick();   // the same frame: the button is already gone
    EXPECT_EQ(Human().Get_Sum_Coin() - coins, 1008);
    EXPECT_EQ(Human().Get_Sum_Energy() - energy, 336);
    EXPECT_EQ(Waves().Get_Count_Bonus(), 1);
    EXPECT_EQ(Display().m_Txt_Value_Coin_Bonus->Get_Text(), "+1008");
    EXPECT_EQ(Display().m_Txt_Value_Energy_Bonus->Get_Text(), "+336");
    EXPECT_TRUE(Display().m_Anim_Bonus_Coin->Get_Object().Is_Active_Self());
    const std::vector<Model_Schedule_Event>& log = Controller().Get_Schedule_Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), (Model_Schedule_Event{Kind::Release, P::Boss_Dracula, 3, 7}));
    EXPECT_EQ(Match_Screens::Instance()->Get_Count_Stop_Alert_Boss(), 1);
    EXPECT_FALSE(Waves().Get_Is_Btn_Shown());
    EXPECT_FALSE(Display().m_Obj_Btn_Spawn_Boss_Challenge->Is_Active_Self());

    Run_To(9.5);
    Controller()._Btn_Next_Wave_OnClick();   // during the pause: nothing
    EXPECT_FALSE(Display().m_Anim_Bonus_Coin->Get_Object().Is_Active_Self());
    EXPECT_EQ(Waves().Get_Count_Bonus(), 1);
    Run_To(12.0);
    EXPECT_TRUE(Waves().Get_Is_Btn_Shown());
    EXPECT_EQ(Display().m_Txt_Time_Challenge_Count_Down->Get_Text(), "30");
    EXPECT_EQ(Controller().Get_Count_Boss_Released(), 1);
}

// What is tested: the button's highlight, asked for by each kill of a challenge match. Expected: on
// only while no monster is alive; pressing the button switches it off.
TEST_F(Challenge_Waves_Test, the_button_lights_up_when_no_monster_is_left_alive)
{
    Set_Groups({20, 50});
    Start_Clock();
    Match_Boss& alive = Make_Object("Alive").Add_Component<Match_Boss>();
    Boss_Manager::Instance()->Add_Boss(alive);
    Controller().Check_Kill_All_Boss_Mode_Challenge();
    EXPECT_FALSE(Waves().Get_Is_Anim_Btn_Active());
    Boss_Manager::Instance()->Remove_Boss(alive);
    Controller().Check_Kill_All_Boss_Mode_Challenge();
    EXPECT_TRUE(Waves().Get_Is_Anim_Btn_Active());
    EXPECT_TRUE(Display().m_Anim_Btn_Spawn_Boss->Is_Playing());
    Controller()._Btn_Next_Wave_OnClick();
    EXPECT_FALSE(Waves().Get_Is_Anim_Btn_Active());
    EXPECT_FALSE(Display().m_Anim_Btn_Spawn_Boss->Get_Object().Is_Active_Self());
    // Lit while the button is away for the wave's pause, it beats once the button is back.
    Controller().Check_Kill_All_Boss_Mode_Challenge();
    EXPECT_FALSE(Display().m_Anim_Btn_Spawn_Boss->Is_Playing());
    Run_To(5.5);
    ASSERT_TRUE(Waves().Get_Is_Btn_Shown());
    EXPECT_TRUE(Display().m_Anim_Btn_Spawn_Boss->Is_Playing());
}

// What is tested: a challenge match whose monsters all die (fake monsters on the roster, each kill
// reported). Expected: it ends as a kill-all win 3 s after the last kill, waves or no waves.
TEST_F(Challenge_Waves_Test, a_challenge_match_ends_when_every_monster_is_dead)
{
    Set_Groups({0, 20});
    Start_Clock();
    Boss_Manager& roster = *Boss_Manager::Instance();
    Match_Boss& first = Make_Object("First").Add_Component<Match_Boss>();
    roster.Add_Boss(first);
    roster.Remove_Boss(first);
    Controller().Decrease_Boss_In_Map();
    Controller().Check_Kill_All_Boss_Mode_Challenge();
    Run_To(21.0);
    ASSERT_EQ(Controller().Get_Count_Boss_Released(), 2);
    Controller().Decrease_Boss_In_Map();
    Run_To(23.9);
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose());
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 0.2));
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    EXPECT_EQ(Controller().Get_Count_Boss_Killed(), 2);
}

// What is tested: the door-burn countdown of a 40 s challenge level, and a second start of it.
// Expected: the bar fills linearly; when full, the icon takes the active colour, the bar hides and
// the doors' signal is set exactly once for the whole match.
TEST_F(Challenge_Waves_Test, the_door_burn_signal_fires_once_when_the_match_length_has_passed)
{
    Set_Groups({20}, 40);
    Start_Match();
    int burn_Signals = 0;
    Controller().Get_Live_Data_Start_Burn_Door()->OnValueChanged.Add_Listener([&] { ++burn_Signals; });
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    m_Clock_Start = Game_Time();
    ASSERT_NE(Display().m_Layout_Burn, nullptr);
    EXPECT_TRUE(Display().m_Layout_Burn->Is_Active_Self());
    Run_To(20.0);
    EXPECT_NEAR(Waves().Get_Progress_Burn(), 0.5f, 0.01f);
    EXPECT_NEAR(Display().m_Progress_Burn->Get_Fill_Amount(), 0.5f, 0.01f);
    EXPECT_EQ(Display().m_Icon_Burn->Get_Color(), Waves().m_Color_Inactive_Burn);
    EXPECT_EQ(burn_Signals, 0);
    Run_To(40.1);
    EXPECT_EQ(burn_Signals, 1);
    EXPECT_TRUE(Controller().Get_Live_Data_Start_Burn_Door()->Value());
    EXPECT_EQ(Display().m_Icon_Burn->Get_Color(), Waves().m_Color_Active_Burn);
    EXPECT_FALSE(Display().m_Progress_Burn->Get_Object().Is_Active_Self());
    Waves().Start_Count_Down_Burn_Door(5);
    Run_To(60.0);
    EXPECT_EQ(burn_Signals, 1);
}

TEST_F(Challenge_Waves_Test, a_story_match_shows_no_challenge_display_and_never_burns_the_doors)
{
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    Set_Groups({20}, 30);
    Start_Clock();
    Run_To(25.0);
    EXPECT_FALSE(Display().m_Obj_Btn_Spawn_Boss_Challenge->Is_Active_Self());
    EXPECT_FALSE(Display().m_Layout_Burn->Is_Active_Self());
    EXPECT_FALSE(Waves().Get_Is_Burn_Door_Started());
    EXPECT_FALSE(Controller().Get_Live_Data_Start_Burn_Door()->Value());
}

} // namespace
