// The heads-up display: counters, clock and night label from the match, the opening, the joystick, notices,
// the bodies' requests (the follow-me prompt, the bed, the lying positions).
#include "ui/match/UI_GamePlay.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Localization.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/Virtual_Joystick.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Pause.h"
#include "match/Player_Manager.h"
#include "save/RootManager.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Character_Screens_In_Game.h"
#include "ui/match/UI_Loading.h"


namespace {

using UI_GamePlay_Test = ui_test::Match_UI_Fixture;

// Where the prompt should stand: above the body's place on the 1280 x 720 window (one canvas unit a pixel).
engine::Vec2 Prompt_Place_Over(const Character_Controller& body)
{
    const engine::Vec2 window = engine::Camera::Get_Main()->World_To_Screen(body.Get_Object().Get_Position_2D());
    return {window.x, 720.0f - window.y + UI_GamePlay::k_Follow_Me_Lift};
}

void Expect_Near(engine::Vec2 actual, engine::Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// With the shipped auto-sleep setting on, the countdown's end sends the human walking.
class UI_GamePlay_Auto_Sleep_Test : public ui_test::Match_UI_Fixture {
protected:
    UI_GamePlay_Auto_Sleep_Test() { Make_Root_Manager(); }
};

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

// What is tested: the walking keys before and after the human lies down. Expected: walking, a key
// moves and says nothing; in bed each walking key (letters and arrows) says under the clock that the
// bed is the human's place for the night; a paused match says nothing.
TEST_F(UI_GamePlay_Test, a_walking_key_in_bed_says_the_bed_is_the_place_for_the_night)
{
    auto press = [&](engine::Key key) {
        m_Input->Inject(engine::Input_Event::Key_Down(key));
        Run_Frames(1);
        m_Input->Inject(engine::Input_Event::Key_Up(key));
        Run_Frames(1);
    };
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Game_Controller::Instance() && Controller().Get_Is_Clock_Started(); }, 15.0));
    press(engine::Key::D);
    EXPECT_FALSE(Display().Get_Is_Notice_Shown()) << "walking";
    ASSERT_NE(Start_And_Sleep(), nullptr);
    for (engine::Key key : {engine::Key::W, engine::Key::Left}) {
        Run_Seconds(2.5);
        ASSERT_FALSE(Display().Get_Is_Notice_Shown());
        press(key);
        EXPECT_TRUE(Display().Get_Is_Notice_Shown());
        EXPECT_EQ(Display().Get_Txt_Notice(), "This bed is your place for the night: build and upgrade from here");
    }
    Run_Seconds(2.5);
    Match_Pause::Hold(Pause_Reason::Panel);
    press(engine::Key::S);
    EXPECT_FALSE(Display().Get_Is_Notice_Shown()) << "paused";
    Match_Pause::Release(Pause_Reason::Panel);
}

// What is tested: a whole start with auto-sleep on, up to the human lying in the room it was sent to.
// Expected: the prompt appears over the walking body and keeps to it on screen; when the body lies down the
// display is in the defence phase with the bed's position registered for the human's slot, the
// request is also recorded, and the prompt fades out and is gone.
TEST_F(UI_GamePlay_Auto_Sleep_Test, auto_sleep_shows_the_follow_me_prompt_over_the_walking_human_until_it_lies_down)
{
    ASSERT_TRUE(RootManager::Check_AB_Auto_Sleep());
    Start_Match();
    Run_Frames(2);
    Character_Screens_In_Game* bodies = Canvas().Get_Character_Screens();
    ASSERT_NE(bodies, nullptr);
    EXPECT_EQ(Character_Screens::Instance(), bodies);
    EXPECT_FALSE(Display().Get_Is_Follow_Me_Shown());
    ASSERT_TRUE(Run_Until([&] { return bodies->Get_Is_Follow_Me_Shown(); }, 20.0));
    Character_Controller* human = Controller().Get_Curr_Character_Controller();
    ASSERT_NE(human, nullptr);
    Run_Frames(1);
    EXPECT_TRUE(Display().Get_Is_Follow_Me_Shown());
    EXPECT_FALSE(Display().Get_Is_Player_In_Bed());
    EXPECT_EQ(Display().Get_Txt_Follow_Me(), "Follow me");
    const engine::Vec2 first = Display().Get_Pos_Follow_Me();
    Expect_Near(first, Prompt_Place_Over(*human));
    // The camera rides on the body, so the body stays mid-screen; moved off it, the prompt must go
    // where the body now shows.
    engine::Scene_Object& camera = engine::Camera::Get_Main()->Get_Object();
    camera.Set_Position(camera.Get_Position() + engine::Vec3{2.0f, 1.0f, 0.0f});
    Run_Frames(5);
    ASSERT_EQ(Controller().Get_Curr_Character_Controller(), human);
    EXPECT_LT(Display().Get_Pos_Follow_Me().x, first.x - 1.0f);
    Expect_Near(Display().Get_Pos_Follow_Me(), Prompt_Place_Over(*human));

    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Room_Curr_Player() != nullptr; }, 20.0));
    Room_Controller* room = Registry()->Get_Room_Curr_Player();
    EXPECT_FALSE(Display().Get_Is_Follow_Me_Shown());
    EXPECT_TRUE(Display().Get_Is_Player_In_Bed());
    EXPECT_EQ(bodies->Get_Count_Go_To_Bed_Done(), 1);
    ASSERT_TRUE(Display().Get_Pos_Player(Controller().Get_Player_Curr()).has_value());
    EXPECT_EQ(*Display().Get_Pos_Player(Controller().Get_Player_Curr()), room->Get_Bed_Controller()->Get_Pos_Character());
    Run_Seconds(engine::UI_Panel_Clips::k_Close_Duration + 0.05);
    ASSERT_NE(Display().Get_Obj_Follow_Me(), nullptr);
    EXPECT_FALSE(Display().Get_Obj_Follow_Me()->Is_Active_Self());
}

TEST_F(UI_GamePlay_Test, every_occupants_lying_position_is_registered_for_its_slot)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_All_Room_Has_Player().size() == 3u; }, 20.0));
    for (const auto& handle : Registry()->Get_All_Room_Has_Player()) {
        Room_Controller* room = handle.Get();
        ASSERT_NE(room, nullptr);
        SCOPED_TRACE(static_cast<int>(room->Get_Player_Owner()));
        const std::optional<engine::Vec3> position = Display().Get_Pos_Player(room->Get_Player_Owner());
        ASSERT_TRUE(position.has_value());
        EXPECT_EQ(*position, room->Get_Bed_Controller()->Get_Pos_Character());
    }
    EXPECT_FALSE(Display().Get_Pos_Player(Type_Player::None).has_value());
}

// What is tested: the prompt asked for before the human's body exists, in Vietnamese, and asked
// away before its opening ends. Expected: it waits unseen until there is a body to stand over, then
// opens in the saved language; taken back mid-opening it fades from there and is gone.
TEST_F(UI_GamePlay_Test, the_prompt_stands_only_over_a_body_and_speaks_the_saved_language)
{
    engine::Localization::Set_Current_Language("Vietnamese");
    Start_Match();
    Run_Frames(1);
    ASSERT_EQ(Controller().Get_Curr_Character_Controller(), nullptr);
    Display().Set_Active_Follow_Me(true);
    Run_Frames(1);
    EXPECT_FALSE(Display().Get_Is_Follow_Me_Shown());
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Curr_Character_Controller() != nullptr; }, 15.0));
    Run_Frames(1);
    EXPECT_TRUE(Display().Get_Is_Follow_Me_Shown());
    EXPECT_EQ(Display().Get_Txt_Follow_Me(), "Đi theo tôi");

    Display().Set_Active_Follow_Me(false);
    EXPECT_FALSE(Display().Get_Is_Follow_Me_Shown());
    ASSERT_NE(Display().Get_Obj_Follow_Me(), nullptr);
    EXPECT_TRUE(Display().Get_Obj_Follow_Me()->Is_Active_Self());   // fading out
    Run_Seconds(engine::UI_Panel_Clips::k_Close_Duration + 0.05);
    EXPECT_FALSE(Display().Get_Obj_Follow_Me()->Is_Active_Self());
    // Asked again, it comes back over the body.
    Display().Set_Active_Follow_Me(true);
    EXPECT_TRUE(Display().Get_Is_Follow_Me_Shown());
}

} // namespace
