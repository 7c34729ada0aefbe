// The match scene's interface: what the match controller is handed, which taps open which panel, the
// reset of a restart, and that the panels fit desktop and phone screens.
#include "ui/match/Canvas_In_Game.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "engine/Virtual_Joystick.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/UI_Build.h"
#include "ui/match/UI_GamePlay.h"
#include "ui/match/UI_Loading.h"
#include "ui/match/UI_Upgrade.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

using Canvas_In_Game_Test = ui_test::Match_UI_Fixture;

bool Is_Open(const engine::Component& panel) { return panel.Get_Object().Is_Active_Self(); }

TEST_F(Canvas_In_Game_Test, the_match_controller_is_handed_the_loading_and_result_screens_the_joystick_and_the_clock)
{
    Start_Match();
    Run_Frames(1);
    EXPECT_EQ(Controller().m_UI_Loading.Get(), Canvas().Get_UI_Loading());
    EXPECT_EQ(Controller().m_UI_Win_Lose.Get(), Canvas().Get_UI_Win_Lose());
    EXPECT_EQ(Controller().m_Obj_Joystick.Get(), &Canvas().Get_Joystick()->Get_Object());
    EXPECT_EQ(Controller().m_Rect_Layout_Time.Get(), Display().Get_Rect_Layout_Time());
    EXPECT_EQ(Controller().m_Point_Center.Get(), Display().Get_Point_Center());
    EXPECT_EQ(Controller().m_Point_Layout_Time.Get(), Display().Get_Point_Layout_Time());
    EXPECT_TRUE(Is_Open(*Canvas().Get_UI_Loading()));
    EXPECT_EQ(Defence_Screens::Instance(), &Canvas());
}

TEST_F(Canvas_In_Game_Test, taps_open_one_panel_at_a_time_and_only_for_the_humans_own_tiles_and_items)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Free_Tile(*room)->On_Ready_Click_Turret();
    EXPECT_TRUE(Is_Open(Build()));
    room->Get_Bed_Controller()->On_Ready_Click_Turret();
    EXPECT_FALSE(Is_Open(Build()));
    EXPECT_TRUE(Is_Open(Upgrade()));
    EXPECT_EQ(Upgrade().Get_Curr_Turret(), room->Get_Bed_Controller());
    Free_Tile(*room)->On_Ready_Click_Turret();
    EXPECT_FALSE(Is_Open(Upgrade()));
    EXPECT_TRUE(Is_Open(Build()));
    Build().Close_UI();

    // Another occupant's room: neither its tiles nor its items open anything, even when asked directly.
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Count_All_Room_Has_Player() == 3; }, 20.0));
    Room_Controller* other = nullptr;
    for (int i = 0; i < Registry()->Get_Count_All_Room_Has_Player(); ++i)
        if (Room_Controller* candidate = Registry()->Get_Room_Has_Player_By_Index(i); candidate != room) other = candidate;
    ASSERT_NE(other, nullptr);
    Ground_Controller* tile = Free_Tile(*other);
    ASSERT_NE(tile, nullptr);
    tile->On_Ready_Click_Turret();
    Canvas().Open_UI_Build(*tile, other->Get_Player_Owner());
    other->Get_Bed_Controller()->On_Ready_Click_Turret();
    EXPECT_FALSE(Is_Open(Build()));
    EXPECT_FALSE(Is_Open(Upgrade()));
}

TEST_F(Canvas_In_Game_Test, the_result_closes_an_open_panel_and_no_panel_opens_over_it)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Free_Tile(*room)->On_Ready_Click_Turret();
    ASSERT_TRUE(Is_Open(Build()));
    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
    Run_Frames(2);
    EXPECT_TRUE(Is_Open(*Canvas().Get_UI_Win_Lose()));
    EXPECT_FALSE(Is_Open(Build()));
    Canvas().Open_UI_Build(*Free_Tile(*room), room->Get_Player_Owner());
    Canvas().Open_UI_Upgrade(*room->Get_Bed_Controller(), room->Get_Player_Owner(), {}, {});
    EXPECT_FALSE(Is_Open(Build()));
    EXPECT_FALSE(Is_Open(Upgrade()));
}

// What is tested: a restart in the scene, once while the prompt stands over the human's body, once
// after the human lay down with the build panel open and a notice showing. Expected: the prompt goes
// at once and stays gone over the body; the panel is closed; the display is back in the joystick phase
// with no notice or position left; the joystick is as the match left it.
TEST_F(Canvas_In_Game_Test, a_restart_closes_the_build_panels_and_takes_the_display_back_to_the_joystick_phase)
{
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Curr_Character_Controller() != nullptr; }, 15.0));
    Display().Set_Active_Follow_Me(true);
    ASSERT_TRUE(Display().Get_Is_Follow_Me_Shown());
    Canvas().On_Restart();
    EXPECT_FALSE(Display().Get_Is_Follow_Me_Shown());
    Run_Frames(2);
    EXPECT_FALSE(Display().Get_Is_Follow_Me_Shown());

    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 15.0));
    Room_Controller* room = Registry()->Get_Room_Empty({0.0f, 0.0f}, false, Controller().Get_Player_Curr());
    ASSERT_TRUE(room && room->Get_Bed_Controller());
    ASSERT_TRUE(Controller().Get_Curr_Character_Controller()->End_Move_To_Bed(*room->Get_Bed_Controller()));
    Run_Frames(2);
    Free_Tile(*room)->On_Ready_Click_Turret();
    ASSERT_TRUE(Is_Open(Build()));
    ASSERT_TRUE(Display().Get_Is_Player_In_Bed());
    ASSERT_TRUE(Display().Get_Pos_Player(Controller().Get_Player_Curr()).has_value());
    Display().Show_Notice("Max level");
    const bool is_Joystick_Shown = Canvas().Get_Obj_Joystick()->Is_Active_Self();

    Canvas().On_Restart();
    EXPECT_FALSE(Is_Open(Build()));
    EXPECT_FALSE(Is_Open(Upgrade()));
    EXPECT_FALSE(Display().Get_Is_Player_In_Bed());
    EXPECT_FALSE(Display().Get_Pos_Player(Controller().Get_Player_Curr()).has_value());
    EXPECT_FALSE(Display().Get_Is_Notice_Shown());
    EXPECT_EQ(Canvas().Get_Obj_Joystick()->Is_Active_Self(), is_Joystick_Shown);
    EXPECT_TRUE(Is_Open(Display()));
}

// What is tested: the build panel and the display on a desktop window, a wide phone and a phone held
// upright. Expected: the panel, its cards and the display's corners all lie inside the canvas.
TEST_F(Canvas_In_Game_Test, the_panels_and_the_display_fit_desktop_and_phone_screens)
{
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.Right() <= outer.Right() + 0.5f &&
               inner.Top() <= outer.Top() + 0.5f;
    };
    for (engine::Vec2_Int screen : {engine::Vec2_Int{1280, 720}, engine::Vec2_Int{1920, 1080}, engine::Vec2_Int{2400, 1080},
                                    engine::Vec2_Int{1080, 2400}}) {
        engine::Screen::Set_Size(screen);
        Free_Tile(*room)->On_Ready_Click_Turret();
        Run_Frames(1);
        engine::UI_Canvas& canvas = *Canvas().Get_Canvas();
        const engine::Vec2 size = canvas.Get_Canvas_Size();
        const engine::Rect whole{0.0f, 0.0f, size.x, size.y};
        engine::UI_Rect& panel = *Build().Get_Object().Find_Child("Panel")->Get_Component<engine::UI_Rect>();
        const engine::Rect body = panel.Get_Rect();
        EXPECT_TRUE(inside(body, whole)) << screen.x << "x" << screen.y;
        for (int i = 0; Build().Get_Btn_Item(i); ++i)
            EXPECT_TRUE(inside(Build().Get_Btn_Item(i)->Get_Object().Get_Component<engine::UI_Rect>()->Get_Rect(), body))
                << screen.x << "x" << screen.y << " card " << i;
        for (const char* corner : {"Coin", "Energy", "Layout_Time"})
            EXPECT_TRUE(inside(Display().Get_Object().Find_Child(corner)->Get_Component<engine::UI_Rect>()->Get_Rect(), whole))
                << screen.x << "x" << screen.y << " " << corner;
        Build().Close_UI();
    }
}

} // namespace
