// The heads-up display: counters, clock and night label from the match, the opening, the joystick, notices.
#include "ui/match/UI_GamePlay.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Localization.h"
#include "engine/UI_Rect.h"
#include "engine/Virtual_Joystick.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Loading.h"

namespace {

using UI_GamePlay_Test = ui_test::Match_UI_Fixture;

TEST_F(UI_GamePlay_Test, the_counters_show_the_humans_coins_and_energy_and_nobody_elses)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    // Frozen, so the bed's payments cannot land between a change and the look at the counter.
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Human().Increase_Coin(123, true);
    Human().Increase_Energy(7);
    Run_Frames(1);
    EXPECT_EQ(Display().Get_Txt_Coin(), std::to_string(Human().Get_Sum_Coin()));
    EXPECT_EQ(Display().Get_Txt_Energy(), std::to_string(Human().Get_Sum_Energy()));
    EXPECT_GE(Human().Get_Sum_Coin(), 123);

    const std::string shown = Display().Get_Txt_Coin();
    Players().Get_Data_Player(Type_Player::Player_2)->Increase_Coin(500, true);
    Human().Decrease_Coin(23);
    Run_Frames(1);
    EXPECT_EQ(Display().Get_Txt_Coin(), std::to_string(std::stoi(shown) - 23));
    EXPECT_TRUE(Display().Get_Is_Counters_Shown());
}

TEST_F(UI_GamePlay_Test, the_clock_and_the_night_label_follow_the_match_clock)
{
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 15.0));
    Run_Frames(1);
    EXPECT_EQ(Display().Get_Txt_Time(), "10:00");
    EXPECT_EQ(Display().Get_Txt_Label_Night(), "Night 1");
    const double started = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return Game_Time() - started >= 3.01; }, 5.0));
    EXPECT_EQ(Controller().Get_Txt_Time_CountDown(), "09:57");
    EXPECT_EQ(Display().Get_Txt_Time(), "09:57");
}

TEST_F(UI_GamePlay_Test, the_night_label_is_in_the_saved_language)
{
    engine::Localization::Set_Current_Language("Vietnamese");
    Start_Match();
    Run_Frames(2);
    EXPECT_EQ(Display().Get_Txt_Label_Night(), "Đêm 1");
}

// What is tested: the opening animation of the match controller with the display's clock panel.
// Expected: the panel starts at the screen centre (300 units below its place on a 720-unit-high
// canvas); while it is away the counters are hidden and the screen is dimmed in proportion to the way
// still to go; when it arrives the counters are back and the dimming is gone.
TEST_F(UI_GamePlay_Test, the_opening_hides_the_counters_and_dims_the_screen_until_the_clock_panel_arrives)
{
    Start_Match();
    Run_Frames(1);
    engine::Scene_Object* clock = Display().Get_Rect_Layout_Time();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(Display().Get_Point_Center()->Get_Local_Position(), (engine::Vec3{0.0f, -300.0f, 0.0f}));
    ASSERT_TRUE(Run_Until([&] { return clock->Get_Local_Position().y < -1.0f; }, 10.0));
    Run_Frames(1);
    EXPECT_EQ(clock->Get_Local_Position(), (engine::Vec3{0.0f, -300.0f, 0.0f}));
    EXPECT_FALSE(Display().Get_Is_Counters_Shown());
    EXPECT_FLOAT_EQ(Display().Get_Dim_Alpha(), UI_GamePlay::k_Dim_Alpha);

    // Half way along the move, half the dimming is left.
    ASSERT_TRUE(Run_Until([&] { return clock->Get_Local_Position().y >= -150.0f; }, 3.0));
    EXPECT_NEAR(Display().Get_Dim_Alpha(), UI_GamePlay::k_Dim_Alpha * 0.5f, 0.03f);
    EXPECT_FALSE(Display().Get_Is_Counters_Shown());

    ASSERT_TRUE(Run_Until([&] { return clock->Get_Local_Position() == engine::Vec3{}; }, 2.0));
    Run_Frames(1);
    EXPECT_TRUE(Display().Get_Is_Counters_Shown());
    EXPECT_EQ(Display().Get_Dim_Alpha(), 0.0f);
}

TEST_F(UI_GamePlay_Test, the_joystick_is_the_match_controllers_and_a_drag_on_the_free_screen_steers_it)
{
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Check_Spawn_Character_Done(); }, 5.0));
    engine::Virtual_Joystick* joystick = Canvas().Get_Joystick();
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(Controller().m_Obj_Joystick.Get(), &joystick->Get_Object());
    EXPECT_TRUE(joystick->Is_Shown());   // the human's body exists and walks

    int starts = 0;
    int ends = 0;
    engine::Vec2 last;
    test_support::Plain_Component& owner = Make_Object("Owner").Add_Component<test_support::Plain_Component>();
    joystick->Add_On_Move_Start(owner, [&] { ++starts; });
    joystick->Add_On_Move(owner, [&](engine::Vec2 direction) { last = direction; });
    joystick->Add_On_Move_End(owner, [&] { ++ends; });
    ASSERT_TRUE(Run_Until([&] { return !Canvas().Get_UI_Loading()->Get_Object().Is_Active_Self(); }, 5.0));
    // A drag well away from the display's counters and clock, to the right.
    m_Input->Inject(engine::Input_Event::Mouse_Down(engine::Mouse_Button::Left, {900.0f, 500.0f}));
    Run_Frames(1);
    m_Input->Inject(engine::Input_Event::Mouse_Move({1000.0f, 500.0f}));
    Run_Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(last.x, 1.0f, 1e-4f);
    m_Input->Inject(engine::Input_Event::Mouse_Up(engine::Mouse_Button::Left, {1000.0f, 500.0f}));
    Run_Frames(1);
    EXPECT_EQ(ends, 1);

    Controller().Set_Active_Joystick(false);
    EXPECT_FALSE(joystick->Is_Shown());
    Controller().Set_Active_Joystick(true);
    EXPECT_TRUE(joystick->Is_Shown());
}

TEST_F(UI_GamePlay_Test, a_notice_goes_after_two_real_seconds_even_while_the_game_is_frozen)
{
    Start_Match();
    Run_Frames(2);
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Display().Show_Notice("Max level");
    EXPECT_TRUE(Display().Get_Is_Notice_Shown());
    EXPECT_EQ(Display().Get_Txt_Notice(), "Max level");
    Run_Seconds(1.9);
    EXPECT_TRUE(Display().Get_Is_Notice_Shown());
    Run_Seconds(0.2);
    EXPECT_FALSE(Display().Get_Is_Notice_Shown());
}

} // namespace
