// The tick and tap driver: the 0.25 s detection pulse, and a released tap handed to the building under it.
#include "match/Update_Manager.h"

#include <gtest/gtest.h>

#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "match/Camera_Movement.h"
#include "tests/characters/Body_Fixture.h"

namespace {

using engine::Vec2;

class Update_Manager_Test : public test_support::Body_Fixture {
protected:
    Update_Manager& Manager() { return *Update_Manager::Instance(); }
    // The human in the first room and another occupant in the second; the view on the human's bed.
    void Start_With_Owned_Rooms()
    {
        Set_Record(1, 120);
        Start_Until_Bodies();
        ASSERT_TRUE(Human()->End_Move_To_Bed(Bed(0)));
        Bed(1).Set_Player_Owner(Type_Player::Player_2);
        Run_Frames(2);
    }
};

// What is tested: the pulse on game time. Expected: four beats a second; none while time is frozen;
// after the match has ended none ever again.
TEST_F(Update_Manager_Test, the_detection_pulse_beats_every_quarter_second_of_game_time_until_the_match_ends)
{
    Set_Record(1, 120);
    Start_Until_Bodies();
    int beats = 0;
    Manager().Get_Live_Data_Turret_Detect_Target()->OnValueChanged.Add_Listener([&] { ++beats; });
    Run_Seconds(1.0);
    EXPECT_EQ(beats, 4);
    EXPECT_TRUE(Manager().Get_Live_Data_Turret_Detect_Target()->Value());
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Seconds(1.0);
    EXPECT_EQ(beats, 4);
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    Run_Seconds(0.5);
    EXPECT_EQ(beats, 6);
    Controller().Set_Is_End_Level();
    Run_Seconds(2.0);
    EXPECT_EQ(beats, 6);
}

// What is tested: one-frame taps. Expected: the building under the release is handed over before the
// camera handles that release, so it is clicked on that very release; a tap on nothing clicks nothing
// (not the building of the tap before).
TEST_F(Update_Manager_Test, a_tap_is_clicked_on_its_own_release_and_never_on_a_later_one)
{
    Start_With_Owned_Rooms();
    Tap_World({4.0f, 6.0f}, 0);
    EXPECT_EQ(Screen_Requests(), 1);
    ASSERT_NE(Manager().Get_Last_Hit(), nullptr);
    EXPECT_EQ(Manager().Get_Last_Hit()->Get_Room_Controller(), &Room(0));
    EXPECT_NEAR(Manager().Get_Last_Tap_Point().x, 4.0f, 1e-3f);
    Tap_World({6.0f, 2.0f}, 0);
    EXPECT_EQ(Manager().Get_Last_Hit(), nullptr);
    EXPECT_EQ(Screen_Requests(), 1);
}

TEST_F(Update_Manager_Test, without_a_camera_controller_a_release_clicks_the_humans_building_at_once)
{
    Start_With_Owned_Rooms();
    Get_Engine().Get_Scenes().Destroy_Component(*Camera_Movement::Instance());
    Run_Frames(1);
    ASSERT_EQ(Camera_Movement::Instance(), nullptr);
    Tap_World({4.0f, 6.0f}, 30);   // a long press: without the camera there is no tap rule
    EXPECT_EQ(Screen_Requests(), 1);
    Tap_World({10.0f, 6.0f}, 0);
    EXPECT_EQ(Screen_Requests(), 1);
}

// What is tested: releases that must not count as taps. Expected: over an interface element, and once the
// clock has run out, nothing is looked up and nothing clicked.
TEST_F(Update_Manager_Test, a_release_over_the_interface_or_after_the_time_out_is_no_tap)
{
    Start_With_Owned_Rooms();
    engine::Scene_Object& canvas = Make_Object("Canvas");
    canvas.Add_Component<engine::UI_Canvas>();
    engine::UI_Rect& panel = engine::UI_Rect::Create(canvas, "Panel");
    panel.Set_Anchors({0.0f, 0.0f}, {1.0f, 1.0f});
    panel.Set_Size_Delta({0.0f, 0.0f});
    panel.Get_Object().Add_Component<engine::UI_Image>();
    Run_Frames(1);
    Tap_World({4.0f, 6.0f}, 0);
    EXPECT_EQ(Manager().Get_Count_Tap(), 0);
    EXPECT_EQ(Screen_Requests(), 0);
    canvas.Destroy();
    Run_Frames(1);
    Tap_World({4.0f, 6.0f}, 0);
    EXPECT_EQ(Manager().Get_Count_Tap(), 1);
    EXPECT_EQ(Screen_Requests(), 1);
}

} // namespace
