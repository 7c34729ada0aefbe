// The display's door-repair button: when it stands, what a tap does to the door, and its cooldown fill.
#include "ui/match/Layout_Btn_Skill_1.h"

#include <gtest/gtest.h>

#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/UI_Button.h"
#include "match/Game_Controller.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_GamePlay.h"

namespace {

using Layout_Btn_Skill_1_Test = ui_test::Match_UI_Fixture;

// What is tested: the button from the walk to the bed, a tap on a hurt door, the cooldown against a
// pause and a new match. Expected: hidden while the human walks, shown once it lies down; a tap heals
// the door, marks the fix-door lesson learnt and empties the disc linearly over 31 s of game time;
// taps while cooling do nothing; a pause holds the fill; a new match makes the button ready.
TEST_F(Layout_Btn_Skill_1_Test, a_tap_repairs_the_door_and_the_disc_empties_over_the_cooldown)
{
    Set_Record(3, 600);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Game_Controller::Instance() && Controller().Get_Is_Clock_Started(); }, 15.0));
    Run_Frames(1);
    ASSERT_NE(Display().Get_Btn_Skill_1(), nullptr);
    EXPECT_FALSE(Display().Get_Btn_Skill_1()->Get_Is_Shown()) << "walking to a room";
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Run_Frames(1);
    Layout_Btn_Skill_1& button = *Display().Get_Btn_Skill_1();
    ASSERT_TRUE(button.Get_Is_Shown());
    EXPECT_FALSE(button.Get_Is_Cooling());
    EXPECT_EQ(button.Get_Fill_Cooldown(), 0.0f);

    Door_Controller& door = *room->Get_Door_Of_Room();
    door.Take_Damage(door.Get_Curr_HP() * 0.5f, nullptr);
    const float hurt = door.Get_Curr_HP();
    DataSaved::Set_Is_Complete_Tut_Fix_Door(false);
    Tap(*button.Get_Button());
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Tut_Fix_Door());
    EXPECT_TRUE(button.Get_Is_Cooling());
    EXPECT_GT(button.Get_Fill_Cooldown(), 0.99f);
    Run_Seconds(6.0);
    EXPECT_GT(door.Get_Curr_HP(), hurt) << "the door repaired itself";
    const double start = Game_Time();
    EXPECT_NEAR(button.Get_Fill_Cooldown(), 25.0f / 31.0f, 0.01f);

    const float held = button.Get_Fill_Cooldown();
    Match_Pause::Hold(Pause_Reason::Panel);
    Run_Seconds(2.0);
    EXPECT_FLOAT_EQ(button.Get_Fill_Cooldown(), held) << "a pause holds the cooldown";
    Match_Pause::Release(Pause_Reason::Panel);

    button._Btn_Skill_1_On_Click();
    EXPECT_NEAR(button.Get_Fill_Cooldown(), held, 0.01f) << "a tap while cooling starts nothing";
    ASSERT_TRUE(Run_Until([&] { return !button.Get_Is_Cooling(); }, 40.0));
    EXPECT_NEAR(Game_Time() - start, 25.0, 0.05);
    EXPECT_EQ(button.Get_Fill_Cooldown(), 0.0f);

    button._Btn_Skill_1_On_Click();
    EXPECT_TRUE(button.Get_Is_Cooling());
    Restart_Match();
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Run_Frames(1);
    EXPECT_FALSE(Display().Get_Btn_Skill_1()->Get_Is_Cooling()) << "a new match starts ready";
}

} // namespace
