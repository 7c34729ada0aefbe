// Whole matches on the small row map: stages, body creation, the clock, the time-out and the endings.
#include "match/Game_Controller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/UI_Animator.h"
#include "match/Level_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "match/Match_Boss.h"
#include "monsters/Boss_Manager.h"
#include "save/RootManager.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Service.h"
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"
#include "ui/match/UI_Notice_InGame.h"
#include "tests/support/Match_Fixture.h"
#include "ui/match/UI_Loading.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

using test_support::Match_Fixture;

class Game_Controller_Test : public Match_Fixture {
protected:
    // Counts clock pulses from now on.
    void Count_Ticks()
    {
        Controller().Get_Live_Data_Loop_Time()->OnValueChanged.Add_Listener([this] { ++m_Ticks; });
    }
    int m_Ticks = 0;
};

// What is tested: one story match from scene load to the time-out result, with three occupants (the
// human and two computer occupants; auto-sleep is off, so the human never lies down).
// Expected: the loading stages in order; bodies made once each, 0.1 s after the rooms reported; the
// two computer occupants lie in two different rooms; the clock pulses once per game second; the result
// is Player_Mode_Win_Out_Of_Time, shown once, with game time frozen.
TEST_F(Game_Controller_Test, a_whole_match_runs_its_stages_in_order_and_times_out_into_one_win)
{
    Set_Record(3, 12);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Loading().Get_Curr_Status() == Status_Loading_In_Game::Wait_Other_player; }, 1.0));
    const double reported = Get_Engine().Get_Time().Get_Time();
    ASSERT_TRUE(Run_Until([&] { return m_Bodies_Created > 0; }, 1.0));
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - reported, 0.1, 0.021);
    EXPECT_EQ(m_Bodies_Created, 3);

    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    using S = Status_Loading_In_Game;
    EXPECT_EQ(Loading().Get_History(), (std::vector<S>{S::Loading, S::Joining_Room, S::Wait_Other_player, S::Complete}));
    EXPECT_FALSE(Loading().Get_Object().Is_Active_Self());
    Count_Ticks();
    const double clock_Start = Get_Engine().Get_Time().Get_Time();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 20.0));
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - clock_Start, 12.0, 0.021);
    EXPECT_EQ(m_Ticks, 12);
    EXPECT_TRUE(Controller().Get_Is_Time_Out());
    EXPECT_EQ(Controller().Get_Txt_Time_CountDown(), "00:00");
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 0.0f);
    EXPECT_EQ(Ads_Controller::Get_Count_Interstitial(), 1);
    EXPECT_TRUE(Ads_Controller::Get_Last_Interstitial().m_Is_In_Game);
    EXPECT_TRUE(Ads_Controller::Get_Last_Interstitial().m_Is_Win);

    // The two computer occupants lay down in two different rooms, the human in none; nobody was made twice.
    std::vector<Room_Controller*> taken;
    for (const auto& handle : Registry()->Get_All_Room_Has_Player()) taken.push_back(handle.Get());
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_NE(taken[0], taken[1]);
    for (Room_Controller* room : taken) EXPECT_NE(room->Get_Player_Owner(), Type_Player::Player_1);
    Run_Seconds(5.0);
    EXPECT_EQ(Result().Get_Count_Open(), 1);
    EXPECT_EQ(m_Bodies_Created, 3);
}

TEST_F(Game_Controller_Test, the_clock_ticks_once_per_game_second_and_stops_while_time_is_frozen)
{
    Set_Record(2, 60);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Count_Ticks();
    Run_Seconds(5.0);
    EXPECT_EQ(m_Ticks, 5);
    EXPECT_EQ(Controller().Get_Time_Increase(), 5);
    EXPECT_EQ(Controller().Get_Txt_Time_CountDown(), "00:55");

    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Seconds(4.0);
    EXPECT_EQ(m_Ticks, 5);
    EXPECT_EQ(Controller().Get_Max_Time_Play(), 55);

    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    Run_Seconds(2.0);
    EXPECT_EQ(m_Ticks, 7);
}

// What is tested: the clock asked to start again, at once and delayed, while it runs. Expected: it
// keeps its count and its beat; nothing restarts it.
TEST_F(Game_Controller_Test, the_clock_starts_once_per_match)
{
    Set_Record(2, 60);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Count_Ticks();
    Run_Seconds(5.0);
    ASSERT_EQ(Controller().Get_Time_Increase(), 5);
    Controller().Init_Config_Time();
    Controller().Init_Config_Time_After(0.5);
    EXPECT_EQ(Controller().Get_Time_Increase(), 5);
    EXPECT_EQ(Controller().Get_Txt_Time_CountDown(), "00:55");
    Run_Seconds(3.0);
    EXPECT_EQ(m_Ticks, 8);
    EXPECT_EQ(Controller().Get_Time_Increase(), 8);
    EXPECT_EQ(Controller().Get_Txt_Time_CountDown(), "00:52");
}

TEST_F(Game_Controller_Test, a_challenge_match_never_times_out_and_its_clock_display_never_changes)
{
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    Set_Record(1, 5);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Count_Ticks();
    Run_Seconds(12.0);
    EXPECT_EQ(m_Ticks, 12);
    EXPECT_FALSE(Controller().Get_Is_Time_Out());
    EXPECT_FALSE(Game_Controller::Get_Is_End_Level());
    EXPECT_EQ(Controller().Get_Txt_Time_CountDown(), "00:05");
    EXPECT_EQ(Controller().Get_Time_Increase(), 0);
    EXPECT_EQ(Result().Get_Count_Open(), 0);
}

// What is tested: the last monster dies 3 s before the clock runs out, then the human dies too.
// Expected: the kill-all result is shown once; the clock was not stopped by arming it; the time-out
// and the death that follow show nothing more.
TEST_F(Game_Controller_Test, two_endings_racing_show_one_result)
{
    Set_Record(2, 10, {{Type_Player::Boss_Dracula, 2}});
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Count_Ticks();
    Run_Seconds(6.0);
    Controller().Decrease_Boss_In_Map();
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose());   // one monster is left
    Controller().Decrease_Boss_In_Map();
    Run_Seconds(2.0);
    EXPECT_EQ(m_Ticks, 8);   // arming the delayed result left the clock running
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose());
    Run_Seconds(1.1);
    ASSERT_TRUE(Controller().Get_Is_Show_UI_Win_Lose());
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);

    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    if (Character_Controller* human = Controller().Get_Curr_Character_Controller()) human->On_Died();
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    Run_Seconds(5.0);
    EXPECT_EQ(Result().Get_Count_Open(), 1);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    EXPECT_EQ(Ads_Controller::Get_Count_Interstitial(), 1);
}

// What is tested: a second arming of the delayed result. Expected: it replaces the pending one (cancelled
// by name), so the result comes 3 s after the last arming and the clock keeps ticking meanwhile.
TEST_F(Game_Controller_Test, arming_the_delayed_result_again_replaces_the_pending_one)
{
    Set_Record(2, 30, {{Type_Player::Boss_Dracula, 1}});
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Count_Ticks();
    Controller().Decrease_Boss_In_Map();
    Run_Seconds(2.0);
    Controller().Decrease_Boss_In_Map();
    Run_Seconds(1.5);
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose()) << "the first arming still fired";
    EXPECT_EQ(m_Ticks, 3);
    Run_Seconds(1.6);
    ASSERT_TRUE(Controller().Get_Is_Show_UI_Win_Lose());
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire);
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    Run_Seconds(4.0);
    EXPECT_EQ(Result().Get_Count_Open(), 1);
}

TEST_F(Game_Controller_Test, the_humans_death_while_a_win_is_pending_shows_only_the_loss)
{
    Set_Record(2, 30, {{Type_Player::Boss_Dracula, 1}});
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Controller().Decrease_Boss_In_Map();
    Character_Controller* human = Controller().Get_Curr_Character_Controller();
    ASSERT_NE(human, nullptr);
    human->On_Died();
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Lose);
    EXPECT_FALSE(Ads_Controller::Get_Last_Interstitial().m_Is_Win);
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    Run_Seconds(4.0);
    EXPECT_EQ(Result().Get_Count_Open(), 1);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Lose);
}

TEST_F(Game_Controller_Test, the_humans_bed_destroyed_ends_the_match_through_the_same_guarded_path)
{
    Set_Record(1, 30);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Room_Controller* room = Registry()->Find_Room_Contains({3.0f, 6.0f});
    ASSERT_NE(room, nullptr);
    Controller().Get_Curr_Character_Controller()->End_Move_To_Bed(*room->Get_Bed_Controller());
    ASSERT_EQ(Registry()->Get_Room_Curr_Player(), room);
    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    room->Get_Bed_Controller()->On_Died();
    EXPECT_EQ(Result().Get_Count_Open(), 1);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    EXPECT_EQ(Registry()->Get_Count_All_Room_Has_Player(), 0);
}

struct Play_Cost_Case {
    const char* name;
    bool is_Free_First_Play;
    int energy_Before;
    int energy_After;
};

class Play_Cost_Test : public Game_Controller_Test, public ::testing::WithParamInterface<Play_Cost_Case> {};

TEST_P(Play_Cost_Test, the_first_match_ever_is_free_and_later_ones_cost_one_playing_energy)
{
    const Play_Cost_Case& c = GetParam();
    DataSaved::Set_Is_Free_First_Play(c.is_Free_First_Play);
    DataSaved::Set_Energy(c.energy_Before, false);
    Start_Match();
    Run_Frames(2);
    EXPECT_FALSE(DataSaved::Get_Is_Free_First_Play());
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), c.energy_After);
    EXPECT_EQ(DataSaved::Get_Sum_Played(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Play_Cost_Test,
                         ::testing::Values(Play_Cost_Case{"free_first_play", true, 5, 5},
                                           Play_Cost_Case{"paid_play", false, 5, 4},
                                           Play_Cost_Case{"paid_play_with_no_energy_left", false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game_Controller_Test, a_map_without_rooms_still_creates_the_bodies_and_starts)
{
    Data_Map_Layout empty = test_support::Make_Row_Map(0);
    Use_Map(empty);
    Set_Record(2, 10);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return m_Bodies_Created == 2; }, 2.0));
    EXPECT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
}

TEST_F(Game_Controller_Test, rooms_reporting_again_after_creation_was_scheduled_never_create_the_bodies_twice)
{
    Set_Record(3, 30);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Loading().Get_Curr_Status() == Status_Loading_In_Game::Wait_Other_player; }, 1.0));
    for (int i = 0; i < 5; ++i) Controller().Notify_Create_Room_Done();
    Run_Seconds(2.0);
    Controller().Notify_Create_Room_Done();
    Run_Seconds(1.0);
    EXPECT_EQ(m_Bodies_Created, 3);
    EXPECT_EQ(Controller().Get_All_Player().size() + Registry()->Get_Count_All_Room_Has_Player(), 3u);
}

// ---- The play event ----

// What is tested: the scene start of a story or challenge match, with or without the bootstrap
// component and its experiment tag. Expected: exactly one event, named by the kind of match, the
// version part ("{V}" stands for the version code) and the level number with three digits.
struct Play_Event_Case {
    const char* name;
    bool is_Challenge;
    int level_Index;
    bool has_Root;
    const char* key_Log_AB;
    std::string expected;
};

class Play_Event_Test : public Game_Controller_Test, public ::testing::WithParamInterface<Play_Event_Case> {
protected:
    Play_Event_Test()
    {
        Analytics_Service::Use_Memory_Sink();
        Analytics_Service::Set_Analytics_Collection_Enabled(true);
    }
    ~Play_Event_Test() override { Analytics_Service::Shutdown(); }
};

TEST_P(Play_Event_Test, the_scene_start_logs_one_play_event_named_by_mode_version_and_level)
{
    const Play_Event_Case& c = GetParam();
    if (c.has_Root) Make_Root_Manager().Key_Log_AB = c.key_Log_AB;
    if (c.is_Challenge) {
        DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
        DataSaved::Set_Current_Loading_Level_Mode_Challenge(c.level_Index);
    } else {
        DataSaved::Set_Current_Loading_Level(c.level_Index);
    }
    std::string expected = c.expected;
    if (const auto at = expected.find("{V}"); at != std::string::npos)
        expected.replace(at, 3, RootManager::Get_Version_Text());
    ASSERT_FALSE(expected.empty());
    Start_Match();
    Run_Frames(2);
    std::vector<std::string> events;
    for (const std::string& line : Analytics_Service::Get_Memory_Lines())
        if (line.find(R"("type":"event")") != std::string::npos) events.push_back(line);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], R"({"name":")" + expected + R"(","type":"event"})");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Play_Event_Test,
    ::testing::Values(
        Play_Event_Case{"story_without_the_bootstrap", false, 0, false, "", "PLAY_GAME_LEVEL_001"},
        Play_Event_Case{"story_level_ten", false, 9, false, "", "PLAY_GAME_LEVEL_010"},
        Play_Event_Case{"challenge_without_the_bootstrap", true, 2, false, "", "PLAY_CHALLENGE_LEVEL_003"},
        Play_Event_Case{"story_with_the_version", false, 0, true, "", "PLAY_GAME_V{V}_LEVEL_001"},
        Play_Event_Case{"challenge_with_the_experiment_tag", true, 4, true, "_AB_LV_VH", "PLAY_CHALLENGE_AB_LV_VH_V{V}_LEVEL_005"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The opening ----

// What is tested: the clock panel's interface animator (the display gives it one), playing a looping
// state when the opening begins. Expected: the opening stops it; 1 s after the panel has reached its
// place the "Play" state starts, and 1 s later it is stopped again.
TEST_F(Game_Controller_Test, the_opening_stops_the_clock_panels_animator_and_plays_its_play_state_for_one_second)
{
    Set_Record(1, 60);
    Start_Match();
    engine::Scene_Object* panel = Controller().m_Rect_Layout_Time.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Get_Component<engine::UI_Animator>(), nullptr);
    engine::UI_Animator& animator = *panel->Get_Component<engine::UI_Animator>();
    EXPECT_TRUE(animator.Has_State(engine::UI_Animator::k_Play));
    engine::UI_Animation_Clip glow;
    glow.m_Loop = true;
    glow.m_Tracks.push_back({engine::UI_Animation_Property::Alpha, {1.0f, 0.0f}, {0.6f, 0.0f}, 0.0, 0.4});
    animator.Set_Clip(std::string(engine::UI_Animator::k_Idle), glow);
    animator.Set_Clip(std::string(engine::UI_Animator::k_Play), glow);
    ASSERT_TRUE(animator.Play(engine::UI_Animator::k_Idle));

    ASSERT_TRUE(Run_Until([&] { return panel->Get_Local_Scale().x == 2.0f; }, 5.0));
    const double opening = Get_Engine().Get_Time().Get_Time();
    EXPECT_FALSE(animator.Is_Playing());
    ASSERT_TRUE(Run_Until([&] { return animator.Is_Playing(); }, 4.0));
    EXPECT_EQ(animator.Get_Current_State(), engine::UI_Animator::k_Play);
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - opening, 2.0, 0.041);
    const double play = Get_Engine().Get_Time().Get_Time();
    ASSERT_TRUE(Run_Until([&] { return !animator.Is_Playing(); }, 3.0));
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - play, 1.0, 0.041);
}

// ---- Auto-sleep ----

class Auto_Sleep_Test : public Game_Controller_Test {
protected:
    Auto_Sleep_Test() { Make_Root_Manager(); }
    bool Is_Counting_Down()
    {
        UI_Notice_InGame* notices = UI_Notice_InGame::Instance();
        return notices && notices->m_UI_Notice_Count_Down_Start_Game &&
               notices->m_UI_Notice_Count_Down_Start_Game->Get_Object().Is_Active_Self();
    }
};

TEST_F(Auto_Sleep_Test, the_human_is_sent_to_the_nearest_free_room_and_the_clock_starts_after_it_lies_down)
{
    ASSERT_TRUE(RootManager::Check_AB_Auto_Sleep());
    Set_Record(3, 60);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Is_Counting_Down(); }, 10.0));
    ASSERT_TRUE(Run_Until([&] { return !Is_Counting_Down(); }, 10.0));
    Character_Controller* human = Controller().Get_Curr_Character_Controller();
    ASSERT_NE(human, nullptr);
    EXPECT_TRUE(human->Get_Is_Auto_Sleep());
    EXPECT_FALSE(Controller().Get_Is_Clock_Started());
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Room_Curr_Player() != nullptr; }, 20.0));
    const double lay_Down = Get_Engine().Get_Time().Get_Time();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 3.0));
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - lay_Down, 1.15, 0.021);
}

// What is tested: during the countdown the human lies down by hand in the only room, while the
// computer occupant, whose room was just taken, keeps standing. Expected: the clock starts when the
// countdown ends instead of waiting for a lie-down that has already happened.
TEST_F(Auto_Sleep_Test, the_clock_starts_when_the_human_lay_down_by_hand_during_the_countdown)
{
    Use_Map(test_support::Make_Row_Map(1));
    Set_Record(2, 60);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Is_Counting_Down(); }, 10.0));
    Room_Controller* room = Registry()->Find_Room_Contains({3.0f, 6.0f});
    ASSERT_NE(room, nullptr);
    Controller().Get_Curr_Character_Controller()->End_Move_To_Bed(*room->Get_Bed_Controller());
    EXPECT_EQ(room->Get_Player_Owner(), Type_Player::Player_1);
    ASSERT_EQ(Controller().Get_All_Player().size(), 1u);   // the computer's body still stands
    EXPECT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 4.0));
    EXPECT_FALSE(Is_Counting_Down());
}

TEST_F(Auto_Sleep_Test, the_clock_starts_when_no_free_room_is_left_for_the_human)
{
    Use_Map(test_support::Make_Row_Map(1));
    Set_Record(2, 60);
    m_Settings.m_Time_Spawn_Boss_Start_Game = 10;
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Registry() && Registry()->Get_Count_All_Room_Has_Player() == 1; }, 15.0));
    ASSERT_TRUE(Is_Counting_Down());
    EXPECT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
}

TEST_F(Auto_Sleep_Test, the_clock_starts_when_the_humans_room_is_taken_under_it_and_none_is_left)
{
    Use_Map(test_support::Make_Row_Map(1));
    Set_Record(1, 60);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Is_Counting_Down(); }, 10.0));
    ASSERT_TRUE(Run_Until([&] { return !Is_Counting_Down(); }, 10.0));
    Character_Controller* human = Controller().Get_Curr_Character_Controller();
    ASSERT_TRUE(human && human->Get_Is_Moving());
    human->Get_Target_Move()->Set_Player_Owner(Type_Player::Player_2);
    EXPECT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 1.0));
}

// ---- Monster mode ----

TEST_F(Auto_Sleep_Test, in_monster_mode_the_clock_starts_after_the_countdown_and_the_last_occupants_death_wins)
{
    DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Boss);
    Set_Record(2, 60);
    m_Record->m_Type_Player_Current = Type_Player::Boss_Dracula;
    m_Record->m_All_Player_Join_Game[0].name = "Occupant 0";
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Controller().Decrease_Player_In_Map();
    Controller().Decrease_Player_In_Map();
    Run_Seconds(0.9);
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose());
    Run_Seconds(0.2);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Vampire_Mode_Win);
}

// What is tested: each ending in each play mode (the saved play mode; `Boss` is the monster mode):
// the clock running out with no monster alive, the last monster's death, the last occupant's death.
// Expected: the result the rules name, `delay` seconds after the ending began; the death of every
// occupant ends nothing in occupant mode (the human's own death is handled where it happens).
enum class Ending { Time_Out, Kill_All, Occupants_Dead };

struct Ending_Case {
    const char* name;
    Type_Mode_Play mode;
    Ending ending;
    std::optional<Status_Win_Lose> expected;
    double delay;
};

class Ending_Test : public Game_Controller_Test, public ::testing::WithParamInterface<Ending_Case> {};

TEST_P(Ending_Test, each_ending_shows_the_result_of_its_play_mode)
{
    const Ending_Case& c = GetParam();
    DataSaved::Set_Type_Mode_Play(c.mode);
    Set_Record(2, c.ending == Ending::Time_Out ? 4 : 60, {{Type_Player::Boss_Dracula, 1}});
    if (c.mode == Type_Mode_Play::Boss) {
        m_Record->m_Type_Player_Current = Type_Player::Boss_Dracula;
        m_Record->m_All_Player_Join_Game[0].name = "Occupant 0";
    }
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    const double began = Get_Engine().Get_Time().Get_Time();
    switch (c.ending) {
    case Ending::Time_Out: break;
    case Ending::Kill_All: Controller().Decrease_Boss_In_Map(); break;
    case Ending::Occupants_Dead:
        Controller().Decrease_Player_In_Map();
        Controller().Decrease_Player_In_Map();
        break;
    }
    const bool shown = Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, c.delay + 2.0);
    if (!c.expected) {
        EXPECT_FALSE(shown);
        EXPECT_FALSE(Game_Controller::Get_Is_End_Level());
        return;
    }
    ASSERT_TRUE(shown);
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - began, c.delay, 0.021);
    EXPECT_EQ(Result().Get_Status(), *c.expected);
    EXPECT_EQ(Controller().Get_Is_Time_Out(), c.ending == Ending::Time_Out);
    EXPECT_EQ(Ads_Controller::Get_Last_Interstitial().m_Is_Win, Game_Controller::Is_Win(*c.expected));
}

using W = Status_Win_Lose;
INSTANTIATE_TEST_SUITE_P(
    Cases, Ending_Test,
    ::testing::Values(
        Ending_Case{"occupants_time_out_into_a_win", Type_Mode_Play::Player, Ending::Time_Out, W::Player_Mode_Win_Out_Of_Time, 4.0},
        Ending_Case{"occupants_win_by_killing_every_monster", Type_Mode_Play::Player, Ending::Kill_All,
                    W::Player_Mode_Win_Kill_All_Vampire, 3.0},
        Ending_Case{"occupants_dying_end_nothing_in_occupant_mode", Type_Mode_Play::Player, Ending::Occupants_Dead, std::nullopt, 1.0},
        Ending_Case{"a_monster_timing_out_loses", Type_Mode_Play::Boss, Ending::Time_Out, W::Vampire_Mode_Lose, 4.0},
        Ending_Case{"a_monster_loses_when_every_monster_is_dead", Type_Mode_Play::Boss, Ending::Kill_All, W::Vampire_Mode_Lose, 3.0},
        Ending_Case{"a_monster_wins_when_every_occupant_is_dead", Type_Mode_Play::Boss, Ending::Occupants_Dead, W::Vampire_Mode_Win, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Timed attack ----

class Counting_Boss : public Match_Boss {
public:
    void Force_Attack_PLayer() override { ++m_Forced; }
    int m_Forced = 0;
};

TEST_F(Game_Controller_Test, a_timed_attack_mark_fires_once_and_marks_of_zero_do_not_block_the_next)
{
    RootManager& root = Make_Root_Manager();
    root.m_Is_Test_AB_Time_Vampire_Attack = true;
    ASSERT_TRUE(RootManager::Get_Is_Test_AB_Time_Vampire_Attack());
    m_Settings.m_Data_AB_Easy_Count_Down = {0, 3, -1, 2};
    Set_Record(1, 181);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    Counting_Boss& boss = Make_Object("Boss").Add_Component<Counting_Boss>();
    Boss_Manager::Instance()->Add_Boss(boss);

    Run_Seconds(1.0);   // 180 s left: the mark of 3 minutes
    EXPECT_EQ(boss.m_Forced, 1);
    EXPECT_TRUE(Controller().Get_Is_Timing_AB_Vampire_Attack());
    Run_Seconds(1.0);
    EXPECT_FALSE(Controller().Get_Is_Timing_AB_Vampire_Attack());
    Run_Seconds(58.0);   // 121 s left
    EXPECT_EQ(boss.m_Forced, 1);
    Run_Seconds(1.0);   // 120 s left: the mark of 2 minutes, behind a mark of -1
    EXPECT_EQ(boss.m_Forced, 2);
    Run_Seconds(30.0);
    EXPECT_EQ(boss.m_Forced, 2);
}

// ---- Tutorial ----

TEST_F(Game_Controller_Test, tutorial_steps_count_for_the_human_on_the_first_level_only)
{
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Check_Spawn_Character_Done(); }, 2.0));
    const int before = DataSaved::Get_Index_Claimed_Mission_Tutorial();
    Controller().Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_3, Type_Player::Player_2);
    EXPECT_EQ(DataSaved::Get_Index_Claimed_Mission_Tutorial(), before);
    Controller().Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_3, Type_Player::Player_1);
    EXPECT_EQ(DataSaved::Get_Index_Claimed_Mission_Tutorial(), before + 1);
    DataSaved::Set_Current_Loading_Level(2);
    Controller().Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_4, Type_Player::Player_1);
    EXPECT_EQ(DataSaved::Get_Index_Claimed_Mission_Tutorial(), before + 1);
}

} // namespace
