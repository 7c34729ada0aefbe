// The match scene: its shared signals, the camera, bodies racing for a room, the countdown, a shipped level.
#include "match/In_Game_Scene.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "core/Tags.h"
#include "data/Content_Loader.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Data_In_Game.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Setup.h"
#include "match/Player_Manager.h"
#include "monsters/Boss_Manager.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Match_Fixture.h"
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"
#include "ui/match/UI_Notice_InGame.h"

namespace {

using test_support::Match_Fixture;

// Runs whole matches on the fixture and checks them from outside through the controller, the
// player list, the room registry and the screen panels. Changes to the shared settings, content
// and record are made before Start_Match, so that the match is built from them. A test then steps
// frames with Run_Until up to a condition, mostly that the characters have spawned or the clock
// has started, and reads the result afterwards. The waits sit in ASSERT macros because the later
// lines use bodies and rooms that exist by then.
class In_Game_Scene_Test : public Match_Fixture {
protected:
    engine::Scene_Object* Camera() { return Get_Engine().Get_Scenes().Find_With_Tag(Tags::MainCamera); }
};

TEST_F(In_Game_Scene_Test, each_shared_signal_is_one_instance_and_the_humans_stun_item_is_the_one_monsters_hear)
{
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Check_Spawn_Character_Done(); }, 2.0));
    Data_In_Game& holder = *Data_In_Game::Instance();
    // Compares the signal objects, not the values they hold: two separate signals with equal
    // values would fail here.
    EXPECT_EQ(Controller().Get_Live_Data_Loop_Time(), holder.Get_Live_Data_Loop_Time());
    EXPECT_EQ(Players().Get_Data_Player(Type_Player::Player_1)->Get_Live_Data_Item_Support_Stun_Change(),
              holder.Get_Live_Data_Item_SP_Stun());
    EXPECT_NE(Players().Get_Data_Player(Type_Player::Player_2)->Get_Live_Data_Item_Support_Stun_Change(),
              holder.Get_Live_Data_Item_SP_Stun());
    int heard = 0;
    // The listener sits on the holder's signal while the change below goes through Player_1's own
    // data, so one call heard shows that both lead to the same signal.
    holder.Get_Live_Data_Item_SP_Stun()->OnValueChanged.Add_Listener([&] { ++heard; });
    Players().Get_Data_Player(Type_Player::Player_1)->Notify_Item_Support_Stun(true);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(holder.Get_Live_Data_Item_SP_Stun()->Value());
}

TEST_F(In_Game_Scene_Test, the_record_fills_the_slots_and_the_human_starts_on_the_first_point_during_the_tutorial)
{
    m_Record->m_All_Player_Join_Game[1].is_Using_Skin_2 = true;
    // A recorded 0 comes out as a limit of 3 below, so the limit a player gets is not always the
    // raw number of the record. Index 1 of the record is Player_2.
    m_Record->m_All_Player_Join_Game[1].max_Turret_Can_Build = 0;
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Check_Spawn_Character_Done(); }, 2.0));
    EXPECT_TRUE(Players().Get_Is_Using_Skin_2(Type_Player::Player_2));
    EXPECT_EQ(Players().Get_Type_Character(Type_Player::Player_3), Type_Character::Repairer);
    EXPECT_EQ(Players().Get_Data_Player(Type_Player::Player_2)->Get_Max_Turret_Can_Build(), 3);
    EXPECT_EQ(Controller().Get_Curr_Character_Controller()->Get_Object().Get_Position_2D(),
              m_Content.m_All_Maps[0].m_All_Pos_Player[0]);
}

TEST_F(In_Game_Scene_Test, the_camera_follows_the_humans_body_and_survives_when_the_body_lies_down)
{
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Check_Spawn_Character_Done(); }, 2.0));
    Character_Controller* human = Controller().Get_Curr_Character_Controller();
    ASSERT_NE(human, nullptr);
    ASSERT_NE(Camera(), nullptr);
    EXPECT_EQ(Camera()->Get_Parent(), &human->Get_Object());
    // The offset is local to the body, so the camera needs no update of its own while the body
    // walks.
    EXPECT_EQ(Camera()->Get_Local_Position(), (engine::Vec3{0.0f, 0.0f, -10.0f}));
    Room_Controller* room = Registry()->Find_Room_Contains({3.0f, 6.0f});
    // Puts the human to bed directly, without the walk. From here on the controller gives no
    // current character, so code that follows the human must cope with null.
    human->End_Move_To_Bed(*room->Get_Bed_Controller());
    Run_Frames(2);
    ASSERT_NE(Camera(), nullptr);
    // A camera that is still found by its tag but has no parent was let go by the body, not lost
    // together with it.
    EXPECT_EQ(Camera()->Get_Parent(), nullptr);
    EXPECT_EQ(Controller().Get_Curr_Character_Controller(), nullptr);
    EXPECT_EQ(Registry()->Get_Room_Curr_Player(), room);
}

TEST_F(In_Game_Scene_Test, of_two_bodies_running_for_one_room_the_first_takes_it_and_the_second_finds_another)
{
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Check_Spawn_Character_Done(); }, 2.0));
    Run_Seconds(3.5);   // the opening is over and the computer occupants were sent out
    std::vector<Character_Controller*> computers;
    for (Character_Controller* body : Controller().Get_All_Player())
        if (!body->Is_Human()) computers.push_back(body);
    ASSERT_EQ(computers.size(), 2u);
    Room_Controller* contested = Registry()->Find_Room_Contains({15.0f, 6.0f});
    // Both targets are set with no frame in between, so both bodies are under way to the same bed
    // before either can take the room.
    for (Character_Controller* body : computers) body->Set_Target_Move(contested->Get_Bed_Controller());
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Count_All_Room_Has_Player() == 2; }, 20.0));
    // The list of occupied rooms keeps the order of taking, so index 0 is the room that was won
    // first. The loser must give up its target and find another room within the same 20 seconds.
    EXPECT_EQ(Registry()->Get_Room_Has_Player_By_Index(0), contested);
    EXPECT_NE(Registry()->Get_Room_Has_Player_By_Index(1), contested);
}

TEST_F(In_Game_Scene_Test, a_start_countdown_of_ten_raises_the_monster_warnings_on_the_step_from_four_to_three)
{
    m_Settings.m_Time_Spawn_Boss_Start_Game = 10;
    m_Record->m_Type_Level = Type_Level::Hard;
    Start_Match();
    UI_Notice_Count_Down_Start_Game* panel = UI_Notice_InGame::Instance()->m_UI_Notice_Count_Down_Start_Game.Get();
    ASSERT_TRUE(Run_Until([&] { return panel->Get_Object().Is_Active_Self(); }, 5.0));
    // Later times are measured from the frame in which the panel was first seen active: ten down
    // to four is six steps of one second, and the clock starts after all ten.
    const double opened = Real_Time();
    ASSERT_TRUE(Run_Until([&] { return panel->Get_Time_Countdown() == 4; }, 10.0));
    EXPECT_NEAR(Real_Time() - opened, 6.0, 0.021);
    // No alert at 4 and one at 3 pins the warning to that single step.
    EXPECT_TRUE(Boss_Manager::Instance()->Get_Alerts_Played().empty());
    ASSERT_TRUE(Run_Until([&] { return panel->Get_Time_Countdown() == 3; }, 2.0));
    EXPECT_EQ(Boss_Manager::Instance()->Get_Alerts_Played(), std::vector<Type_Alert_Boss>{Type_Alert_Boss::Monster_Is_Stronger});
    EXPECT_EQ(DataSaved::Get_Type_Max_Level_Boss(), Type_Level::Hard);
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 4.0));
    EXPECT_NEAR(Real_Time() - opened, 10.0, 0.021);
    EXPECT_FALSE(panel->Get_Object().Is_Active_Self());
    EXPECT_EQ(panel->Get_Txt_Value(), "0");
}

TEST_F(In_Game_Scene_Test, without_a_countdown_panel_the_clock_starts_right_after_the_opening)
{
    Start_Match();
    // The panel is taken away after Start_Match, when the notice object exists, and before the
    // opening is over, so the match finds no countdown to wait for.
    UI_Notice_InGame::Instance()->m_UI_Notice_Count_Down_Start_Game.Reset();
    ASSERT_TRUE(Run_Until([&] { return Controller().Check_Spawn_Character_Done(); }, 2.0));
    const double done = Get_Engine().Get_Time().Get_Time();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 5.0));
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - done, 2.0, 0.1);   // the opening only
}

// What is tested: a match set up from the first shipped story level, on its shipped map, with
// auto-sleep as shipped. Expected: the human, on the tutorial level, is sent to the tutorial room,
// lies down there, and the clock starts.
TEST_F(In_Game_Scene_Test, a_match_from_the_first_shipped_level_puts_the_human_in_the_tutorial_room_and_starts)
{
    Content_Report report;
    ASSERT_TRUE(Content_Loader::Load(Content_Fixtures::Shipped_Dir(), m_Content, report));
    Make_Root_Manager();
    // A fixed seed makes the set-up draw the same players on each run.
    engine::Random random(11);
    // Needs the loaded content and must come before Start_Match, since it fills the record the
    // match starts from.
    Match_Setup::Build_For_Current_Level(m_Content, random, *m_Record);
    ASSERT_EQ(m_Record->m_All_Player_Join_Game.size(), 6u);
    Start_Match();
    // The registry may not exist in the first frames, so the pointer is tested before it is asked
    // for the room.
    ASSERT_TRUE(Run_Until([&] { return Registry() && Registry()->Get_Room_Tut(); }, 2.0));
    EXPECT_EQ(Registry()->Get_Room_Tut()->Get_Object().Get_Name(), m_Content.m_All_Maps[0].m_Tutorial_Room);
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 60.0));
    EXPECT_EQ(Registry()->Get_Room_Curr_Player(), Registry()->Get_Room_Tut());
    EXPECT_EQ(m_Bodies_Created, 6);
    Run_Seconds(20.0);
    // The count includes the human, so the five computer bodies must have found rooms of their own
    // by now.
    EXPECT_EQ(Registry()->Get_Count_All_Room_Has_Player(), 6);
}

} // namespace
