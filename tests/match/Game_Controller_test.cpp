// Whole matches on the small row map: stages, body creation, the clock, the time-out and the endings.
#include "match/Game_Controller.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Level_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "match/Match_Boss.h"
#include "monsters/Boss_Manager.h"
#include "save/RootManager.h"
#include "services/Ads_Controller.h"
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

// What is tested: one story match from scene load to the time-out result, with three occupants.
// Expected: the loading stages in order; bodies made once each, 0.1 s after the rooms reported; the
// computer occupants lie in three different rooms; the clock pulses once per game second; the result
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

    // The computer occupants lay down in two different rooms; nobody was made twice.
    std::vector<Room_Controller*> taken;
    for (const auto& handle : Registry()->Get_All_Room_Has_Player()) taken.push_back(handle.Get());
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_NE(taken[0], taken[1]);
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
