// The story timetable on the match clock: releases at clock start and on time, warnings and their sound, early releases.
#include "match/Boss_Schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "defence/Defence_Screens.h"
#include "engine/Engine.h"
#include "match/Game_Controller.h"
#include "match/Match_Boss.h"
#include "match/Match_Screens.h"
#include "monsters/Boss_Manager.h"
#include "tests/support/Match_Fixture.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

using Kind = Schedule_Event_Kind;
using P = Type_Player;

Model_Schedule_Event Release(P kind, int level, int second) { return {Kind::Release, kind, level, second}; }
Model_Schedule_Event Warning(int second) { return {Kind::Warning, P::None, 0, second}; }
Model_Schedule_Event Sound(int second) { return {Kind::Sound_Alert, P::None, 0, second}; }

std::string Describe(const std::vector<Model_Schedule_Event>& log)
{
    std::string text;
    for (const Model_Schedule_Event& event : log) {
        const char* kind = event.m_Kind == Kind::Release ? "release" : event.m_Kind == Kind::Warning ? "warning" : "sound";
        text += std::string(kind) + "(" + std::to_string(static_cast<int>(event.m_Type_Boss)) + ", lv " +
                std::to_string(event.m_Level) + ", " + std::to_string(event.m_Second) + " s) ";
    }
    return text;
}

struct Entry {
    P kind;
    int seconds;
    int level_Jump = 0;
    bool is_Player_Control = false;
};

// What the test does at a clock second: clear the map (a kill with no monster left asks for the next
// group), or the same with a monster still alive.
enum class Action { Clear_Map, Clear_Map_With_A_Live_Monster };

struct Timed_Action {
    int second;
    Action action;
};

struct Schedule_Case {
    const char* name;
    std::vector<Entry> entries;
    std::vector<Timed_Action> actions;
    int run_To;
    std::vector<Model_Schedule_Event> expected;
    std::vector<int> warnings_Left;
};

class Boss_Schedule_Test : public test_support::Match_Fixture {
protected:
    // A story match of `seconds` with these monster entries (in record order) and their kinds.
    void Set_Entries(const std::vector<Entry>& entries, int seconds)
    {
        Set_Record(2, seconds);
        for (const Entry& entry : entries) {
            Model_Boss model;
            model.type_Boss = entry.kind;
            model.is_Player_Control = entry.is_Player_Control;
            model.time_Spawn = Model_Time{entry.seconds / 60, entry.seconds % 60, entry.level_Jump};
            m_Record->m_All_Boss_Join_Game.push_back(model);
            m_Record->m_All_Boss_By_Type.push_back({entry.kind, 1});
        }
    }
    void Start_Clock()
    {
        Start_Match();
        ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    }
    // Runs until the clock's tick of `second` has happened.
    void Run_To_Second(int second)
    {
        ASSERT_TRUE(Run_Until([&] { return Controller().Get_Time_Increase() >= second; }, second + 2.0));
    }
};

class Schedule_Table_Test : public Boss_Schedule_Test, public ::testing::WithParamInterface<Schedule_Case> {};

// What is tested: a story match's timetable run on the clock, with the map cleared at given seconds.
// Expected: exactly the releases (kind, target level, second), warning banners and warning sounds
// listed, in order; the warnings still to come are the ones listed. The roster's level is 0, so a
// group on time comes at level 1 and an early one at level_Jump + 1.
TEST_P(Schedule_Table_Test, releases_and_warnings_follow_the_clock)
{
    const Schedule_Case& c = GetParam();
    Set_Entries(c.entries, 300);
    Start_Clock();
    Boss_Manager& roster = *Boss_Manager::Instance();
    for (const Timed_Action& timed : c.actions) {
        Run_To_Second(timed.second);
        if (timed.action == Action::Clear_Map) {
            Controller().Spawn_Boss_Now();
            continue;
        }
        Match_Boss& alive = Make_Object("Alive").Add_Component<Match_Boss>();
        roster.Add_Boss(alive);
        Controller().Spawn_Boss_Now();
        roster.Remove_Boss(alive);
    }
    Run_To_Second(c.run_To);
    EXPECT_EQ(Controller().Get_Schedule_Log(), c.expected) << Describe(Controller().Get_Schedule_Log());
    EXPECT_EQ(Controller().Get_Time_Will_Spawn_Boss(), c.warnings_Left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Schedule_Table_Test,
    ::testing::Values(
        // The human's own monster (monster play) has no time and is never released or warned of.
        Schedule_Case{"groups_at_0_60_and_150_come_on_time_each_warned_10_s_ahead_with_its_sound_3_s_before",
                      {{P::Boss_Dracula, 0}, {P::Boss_Succubus, 60}, {P::Boss_Medusa, 150, 2}, {P::Boss_Were_Wolf, 0, 0, true}},
                      {}, 160,
                      {Release(P::Boss_Dracula, 0, 0), Warning(50), Sound(57), Release(P::Boss_Succubus, 1, 60),
                       Warning(140), Sound(147), Release(P::Boss_Medusa, 1, 150)},
                      {}},
        Schedule_Case{"one_time_shared_by_two_entries_is_one_group_with_one_warning",
                      {{P::Boss_Dracula, 30}, {P::Boss_Succubus, 30}}, {}, 31,
                      {Warning(20), Sound(27), Release(P::Boss_Succubus, 1, 30), Release(P::Boss_Dracula, 1, 30)},
                      {}},
        Schedule_Case{"a_group_at_5_s_is_warned_at_the_first_tick_and_does_not_block_later_warnings",
                      {{P::Boss_Dracula, 5}, {P::Boss_Succubus, 40}}, {}, 41,
                      {Warning(1), Sound(2), Release(P::Boss_Dracula, 1, 5), Warning(30), Sound(37),
                       Release(P::Boss_Succubus, 1, 40)},
                      {}},
        Schedule_Case{"a_group_at_1_s_arrives_unannounced_and_the_next_is_still_warned",
                      {{P::Boss_Dracula, 1}, {P::Boss_Succubus, 20}}, {}, 21,
                      {Release(P::Boss_Dracula, 1, 1), Warning(10), Sound(17), Release(P::Boss_Succubus, 1, 20)},
                      {}},
        Schedule_Case{"monsters_all_at_clock_start_leave_no_warning_at_all",
                      {{P::Boss_Dracula, 0}, {P::Boss_Succubus, 0}}, {{5, Action::Clear_Map}}, 30,
                      {Release(P::Boss_Succubus, 0, 0), Release(P::Boss_Dracula, 0, 0)},
                      {}},
        Schedule_Case{"the_map_cleared_before_the_warning_brings_the_group_at_once_with_its_level_jump",
                      {{P::Boss_Dracula, 0}, {P::Boss_Succubus, 60, 2}, {P::Boss_Medusa, 150}}, {{20, Action::Clear_Map}}, 151,
                      {Release(P::Boss_Dracula, 0, 0), Release(P::Boss_Succubus, 3, 20), Warning(20), Sound(20),
                       Warning(140), Sound(147), Release(P::Boss_Medusa, 1, 150)},
                      {}},
        // Its banner already showed: no second one, the pending sound comes at once instead, and the
        // next group's warning stays where it was.
        Schedule_Case{"the_map_cleared_between_a_warning_and_its_group_keeps_the_next_groups_warning",
                      {{P::Boss_Dracula, 0}, {P::Boss_Succubus, 60}, {P::Boss_Medusa, 150}}, {{55, Action::Clear_Map}}, 151,
                      {Release(P::Boss_Dracula, 0, 0), Warning(50), Release(P::Boss_Succubus, 1, 55), Sound(55),
                       Warning(140), Sound(147), Release(P::Boss_Medusa, 1, 150)},
                      {}},
        Schedule_Case{"a_monster_still_alive_keeps_the_next_group_to_its_time",
                      {{P::Boss_Dracula, 60}}, {{20, Action::Clear_Map_With_A_Live_Monster}}, 45,
                      {},
                      {50}},
        Schedule_Case{"clearing_the_map_twice_brings_one_group_each_time",
                      {{P::Boss_Dracula, 100}, {P::Boss_Succubus, 200, 1}}, {{10, Action::Clear_Map}, {11, Action::Clear_Map}}, 12,
                      {Release(P::Boss_Dracula, 1, 10), Warning(10), Sound(10), Release(P::Boss_Succubus, 2, 11),
                       Warning(11), Sound(11)},
                      {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Boss_Schedule_Test, the_clock_start_releases_the_first_group_and_announces_the_hunt_once)
{
    Set_Entries({{P::Boss_Dracula, 0}, {P::Boss_Succubus, 0}, {P::Boss_Medusa, 90}}, 300);
    Start_Clock();
    EXPECT_EQ(Controller().Get_All_Boss_In_Map().size(), 2u);
    EXPECT_EQ(Controller().Get_Count_Boss_Released(), 2);
    const std::vector<Type_Alert>& alerts = Defence_Screens::Instance()->Get_Alerts_Shown();
    EXPECT_EQ(std::count(alerts.begin(), alerts.end(), Type_Alert::Vampire_Go_Hunt), 1);
    Run_To_Second(80);
    EXPECT_EQ(Match_Screens::Instance()->Get_Alerts_Boss_Played(), std::vector<Type_Alert_Boss>{Type_Alert_Boss::Monster_Spawn});
}

// What is tested: the strongest monster levelling up between groups. Expected: the next group on
// time comes one level above it; the level never goes down.
TEST_F(Boss_Schedule_Test, a_group_on_time_comes_one_level_above_the_strongest_monster_so_far)
{
    Set_Entries({{P::Boss_Dracula, 10}, {P::Boss_Succubus, 20}}, 300);
    Start_Clock();
    Controller().Set_Max_Level_Boss(3);
    Controller().Set_Max_Level_Boss(1);
    Run_To_Second(20);
    const std::vector<Model_Schedule_Event>& log = Controller().Get_Schedule_Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), Release(P::Boss_Succubus, 4, 20));
    EXPECT_EQ(Controller().Get_Level_Boss_Spawn(), 4);
}

// What is tested: the match ending before a group is due, then a kill asking for the next group.
// Expected: nothing more is released or announced after the end.
TEST_F(Boss_Schedule_Test, nothing_is_released_once_the_match_is_over)
{
    Set_Entries({{P::Boss_Dracula, 0}, {P::Boss_Succubus, 8}}, 5);
    Start_Clock();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 8.0));
    Controller().Spawn_Boss_Now();
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    Run_Seconds(5.0);
    EXPECT_EQ(Controller().Get_Count_Boss_Released(), 1);
}

// What is tested: the kill count and the kill-all win of a story match. Expected: every kill counts;
// the last of the kinds' monsters ends the match as a win 3 s later.
TEST_F(Boss_Schedule_Test, killing_every_monster_of_the_kinds_wins_three_seconds_after_the_last_kill)
{
    Set_Entries({{P::Boss_Dracula, 0}, {P::Boss_Succubus, 30}}, 300);
    Start_Clock();
    Controller().Decrease_Boss_In_Map();
    Controller().Spawn_Boss_Now();
    Run_Seconds(1.0);
    Controller().Decrease_Boss_In_Map();
    EXPECT_EQ(Controller().Get_Count_Boss_Killed(), 2);
    EXPECT_EQ(Controller().Get_Sum_Boss_In_Map(), 0);
    Run_Seconds(2.9);
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose());
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 0.2));
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
}

} // namespace
