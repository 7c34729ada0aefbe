// Input state from injected events: one-frame presses and releases, the primary pointer, controllers, focus and window events.
#include "engine/Input_System.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Screen.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Feeds made-up events into an Input_System and checks what the game would read from it. The tests
// share one rhythm: inject, run a frame, then read, because a frame is what turns waiting events
// into state. Held buttons, positions and sticks last across frames, while presses, releases,
// wheel movement and the return of the app are gone one frame later. A table of button kinds puts
// keys, mouse, touch and controller through the same press and release checks.
class Input_System_Test : public test_support::Engine_Fixture {
protected:
    // The screen size is static and outlives a test, and one test here resizes it. Setting it at
    // both ends keeps tests independent of the order they run in.
    Input_System_Test() { Screen::Set_Size(Screen::k_Default_Size); }
    ~Input_System_Test() override { Screen::Set_Size(Screen::k_Default_Size); }

    Input_System& m_Input = Get_Engine().Add_System(std::make_unique<Input_System>());
};

// Each kind of button: what goes down, what comes up, and how the state reads it.
struct Button_Case {
    const char* m_Name;
    Input_Event m_Down;
    Input_Event m_Up;
    // Each device has its own query methods, some with an argument and some without. Wrapping them
    // in one signature lets a single loop check them all, and the const reference keeps the checks
    // from changing the state.
    std::function<bool(const Input_System&)> m_Held;
    std::function<bool(const Input_System&)> m_Pressed;
    std::function<bool(const Input_System&)> m_Released;
};

// The left mouse button and a finger are read through the same pointer queries, since both act as
// the primary pointer. The right button does not, so it has its own queries. A new kind of button
// needs only a new row, provided its up event undoes its down event, because the rows run one
// after another on the same system.
const Button_Case k_Buttons[] = {
    {"key", Input_Event::Key_Down(Key::W), Input_Event::Key_Up(Key::W),
     [](const Input_System& i) { return i.Is_Key_Down(Key::W); }, [](const Input_System& i) { return i.Was_Key_Pressed(Key::W); },
     [](const Input_System& i) { return i.Was_Key_Released(Key::W); }},
    {"primary mouse", Input_Event::Mouse_Down(Mouse_Button::Left, {10, 20}), Input_Event::Mouse_Up(Mouse_Button::Left, {10, 20}),
     [](const Input_System& i) { return i.Is_Pointer_Down(); }, [](const Input_System& i) { return i.Was_Pointer_Pressed(); },
     [](const Input_System& i) { return i.Was_Pointer_Released(); }},
    {"right mouse", Input_Event::Mouse_Down(Mouse_Button::Right, {10, 20}), Input_Event::Mouse_Up(Mouse_Button::Right, {10, 20}),
     [](const Input_System& i) { return i.Is_Mouse_Button_Down(Mouse_Button::Right); },
     [](const Input_System& i) { return i.Was_Mouse_Button_Pressed(Mouse_Button::Right); },
     [](const Input_System& i) { return i.Was_Mouse_Button_Released(Mouse_Button::Right); }},
    {"touch", Input_Event::Touch_Down(3, {50, 60}), Input_Event::Touch_Up(3, {50, 60}),
     [](const Input_System& i) { return i.Is_Pointer_Down(); }, [](const Input_System& i) { return i.Was_Pointer_Pressed(); },
     [](const Input_System& i) { return i.Was_Pointer_Released(); }},
    {"controller button", Input_Event::Controller_Button_Down(7, Controller_Button::South),
     Input_Event::Controller_Button_Up(7, Controller_Button::South),
     [](const Input_System& i) { return i.Is_Controller_Button_Down(Controller_Button::South); },
     [](const Input_System& i) { return i.Was_Controller_Button_Pressed(Controller_Button::South); },
     [](const Input_System& i) { return i.Was_Controller_Button_Released(Controller_Button::South); }},
};

TEST_F(Input_System_Test, pressed_and_released_each_hold_for_exactly_one_frame)
{
    for (const Button_Case& button : k_Buttons) {
        SCOPED_TRACE(button.m_Name);
        m_Input.Inject(button.m_Down);
        Run_Frames(1);
        EXPECT_TRUE(button.m_Held(m_Input));
        EXPECT_TRUE(button.m_Pressed(m_Input));
        EXPECT_FALSE(button.m_Released(m_Input));
        // A frame without events: the button stays held, but the press must be over.
        Run_Frames(1);
        EXPECT_TRUE(button.m_Held(m_Input));
        EXPECT_FALSE(button.m_Pressed(m_Input));
        m_Input.Inject(button.m_Down);   // a repeated "down" is not a new press
        Run_Frames(1);
        EXPECT_FALSE(button.m_Pressed(m_Input));
        m_Input.Inject(button.m_Up);
        Run_Frames(1);
        EXPECT_FALSE(button.m_Held(m_Input));
        EXPECT_TRUE(button.m_Released(m_Input));
        // Ends the release and also leaves nothing held or pending, so the next row starts from a
        // clean state.
        Run_Frames(1);
        EXPECT_FALSE(button.m_Released(m_Input));
    }
}

// Before and after this frame the button is up, so comparing held states between frames would miss
// the tap altogether. Press and release must be noted as the events come in.
TEST_F(Input_System_Test, a_tap_inside_one_frame_reports_both_press_and_release)
{
    for (const Button_Case& button : k_Buttons) {
        SCOPED_TRACE(button.m_Name);
        m_Input.Inject(button.m_Down);
        m_Input.Inject(button.m_Up);
        Run_Frames(1);
        EXPECT_TRUE(button.m_Pressed(m_Input));
        EXPECT_TRUE(button.m_Released(m_Input));
        EXPECT_FALSE(button.m_Held(m_Input));
        Run_Frames(1);
        EXPECT_FALSE(button.m_Pressed(m_Input));
        EXPECT_FALSE(button.m_Released(m_Input));
    }
}

TEST_F(Input_System_Test, first_finger_is_the_primary_pointer_and_others_are_listed_beside_it)
{
    m_Input.Inject(Input_Event::Touch_Down(1, {100, 100}));
    m_Input.Inject(Input_Event::Touch_Down(2, {300, 300}));
    Run_Frames(1);
    EXPECT_EQ(m_Input.Get_Touch_Count(), 2);
    EXPECT_EQ(m_Input.Get_Pointer_Position(), (Vec2{100, 100}));
    // The second finger moves first, so a pointer that simply followed the latest or the first
    // event of the frame could be told apart: it must read (110, 100), the place of the finger
    // that went down first.
    m_Input.Inject(Input_Event::Touch_Move(2, {320, 300}));
    m_Input.Inject(Input_Event::Touch_Move(1, {110, 100}));
    Run_Frames(1);
    EXPECT_EQ(m_Input.Get_Pointer_Position(), (Vec2{110, 100}));
    ASSERT_NE(m_Input.Find_Pointer(2), nullptr);
    EXPECT_EQ(m_Input.Find_Pointer(2)->m_Position, (Vec2{320, 300}));
    // The press position stays where the finger landed while the position follows it. Here that
    // gives a drag of 320 - 300 = 20 to the right.
    EXPECT_EQ(m_Input.Find_Pointer(2)->m_Press_Position, (Vec2{300, 300}));

    // The second finger lifting leaves the primary held; the first lifting releases it.
    m_Input.Inject(Input_Event::Touch_Up(2, {320, 300}));
    Run_Frames(1);
    EXPECT_TRUE(m_Input.Is_Pointer_Down());
    EXPECT_FALSE(m_Input.Was_Pointer_Released());
    m_Input.Inject(Input_Event::Touch_Up(1, {110, 100}));
    Run_Frames(1);
    EXPECT_TRUE(m_Input.Was_Pointer_Released());
    // The emptied list is checked one frame after the lift, once the release has had its frame.
    Run_Frames(1);
    EXPECT_EQ(m_Input.Get_Touch_Count(), 0);
    EXPECT_TRUE(m_Input.Get_Pointers().empty());
    EXPECT_EQ(m_Input.Get_Pointer_Position(), (Vec2{110, 100}));   // remembered after the lift
}

TEST_F(Input_System_Test, mouse_hover_moves_the_pointer_without_pressing_it)
{
    // Until the first pointer event there is no position at all, which callers can ask about
    // before they use one.
    EXPECT_FALSE(m_Input.Has_Pointer_Position());
    m_Input.Inject(Input_Event::Mouse_Move({40, 50}));
    m_Input.Inject(Input_Event::Wheel({0, 1}));
    m_Input.Inject(Input_Event::Wheel({0, 2}));
    Run_Frames(1);
    EXPECT_TRUE(m_Input.Has_Mouse());
    EXPECT_EQ(m_Input.Get_Pointer_Position(), (Vec2{40, 50}));
    EXPECT_FALSE(m_Input.Is_Pointer_Down());
    // The list holds pressed pointers; a hovering mouse has a position but no entry there.
    EXPECT_TRUE(m_Input.Get_Pointers().empty());
    // Wheel events within a frame add up, 1 + 2 = 3, and the next frame starts again from zero.
    EXPECT_EQ(m_Input.Get_Wheel_Delta(), (Vec2{0, 3}));
    Run_Frames(1);
    EXPECT_EQ(m_Input.Get_Wheel_Delta(), (Vec2{}));
}

TEST_F(Input_System_Test, stick_points_up_for_a_forward_push_and_follows_the_controller_used_last)
{
    m_Input.Inject(Input_Event::Controller_Added(1));
    m_Input.Inject(Input_Event::Controller_Added(2));
    m_Input.Inject(Input_Event::Controller_Axis_Moved(1, Controller_Axis::Left_Y, -1.0f));   // pushed forward
    Run_Frames(1);
    EXPECT_EQ(m_Input.Get_Controller_Count(), 2);
    // The raw axis is negative when pushed forward and the stick's y is positive for up, so the
    // sign is turned: -1 becomes 1.
    EXPECT_EQ(m_Input.Get_Left_Stick(), (Vec2{0.0f, 1.0f}));
    // A little drift on the other controller does not take over; a real push does.
    m_Input.Inject(Input_Event::Controller_Axis_Moved(2, Controller_Axis::Left_X, 0.1f));
    Run_Frames(1);
    // 0.1 is too little to take over and 0.9 below is enough. The tests leave open where between
    // the two the limit lies.
    EXPECT_EQ(m_Input.Get_Left_Stick(), (Vec2{0.0f, 1.0f}));
    m_Input.Inject(Input_Event::Controller_Axis_Moved(2, Controller_Axis::Left_X, 0.9f));
    Run_Frames(1);
    // The y is 0 although the first controller is still pushed forward: the stick comes from one
    // controller and is never a blend of two.
    EXPECT_EQ(m_Input.Get_Left_Stick(), (Vec2{0.9f, 0.0f}));
    // Pulling a controller out lets go of its buttons and its stick.
    m_Input.Inject(Input_Event::Controller_Button_Down(2, Controller_Button::East));
    Run_Frames(1);
    m_Input.Inject(Input_Event::Controller_Removed(2));
    Run_Frames(1);
    EXPECT_FALSE(m_Input.Is_Controller_Button_Down(Controller_Button::East));
    EXPECT_TRUE(m_Input.Was_Controller_Button_Released(Controller_Button::East));
    // With the second controller gone, the stick falls back to the first. That one has sent
    // nothing since its push, so its last axis value must have been kept all along.
    EXPECT_EQ(m_Input.Get_Left_Stick(), (Vec2{0.0f, 1.0f}));
    m_Input.Inject(Input_Event::Controller_Removed(1));
    Run_Frames(1);
    EXPECT_EQ(m_Input.Get_Left_Stick(), (Vec2{}));
}

TEST_F(Input_System_Test, losing_focus_lets_go_of_everything_held)
{
    m_Input.Inject(Input_Event::Key_Down(Key::D));
    m_Input.Inject(Input_Event::Mouse_Down(Mouse_Button::Left, {5, 5}));
    m_Input.Inject(Input_Event::Controller_Axis_Moved(1, Controller_Axis::Left_X, 1.0f));
    Run_Frames(1);
    // One event has to let go of the key, the mouse button and the stick, since their own up
    // events may go to another window and never arrive here.
    m_Input.Inject(Input_Event::Focus_Lost());
    Run_Frames(1);
    EXPECT_FALSE(m_Input.Is_Key_Down(Key::D));
    // The forced letting go shows up as an ordinary release, so game code that waits for one is
    // not left hanging.
    EXPECT_TRUE(m_Input.Was_Key_Released(Key::D));
    EXPECT_FALSE(m_Input.Is_Pointer_Down());
    EXPECT_TRUE(m_Input.Was_Pointer_Released());
    EXPECT_EQ(m_Input.Get_Left_Stick(), (Vec2{}));
}

TEST_F(Input_System_Test, a_return_to_the_foreground_is_seen_for_one_frame)
{
    EXPECT_FALSE(m_Input.Was_App_Returned());
    m_Input.Inject(Input_Event::App_Return());
    Run_Frames(1);
    EXPECT_TRUE(m_Input.Was_App_Returned());
    Run_Frames(1);
    EXPECT_FALSE(m_Input.Was_App_Returned());
}

TEST_F(Input_System_Test, window_events_resize_the_screen_and_quit_the_engine)
{
    m_Input.Inject(Input_Event::Window_Resized({800, 1600}));
    Run_Frames(1);
    EXPECT_EQ(Screen::Get_Size(), (Vec2_Int{800, 1600}));
    // Checked before the quit event goes in, so the flag seen afterwards can only come from that
    // event. It is a request: the frame that handles it still runs to its end.
    EXPECT_FALSE(Get_Engine().Is_Quit_Requested());
    m_Input.Inject(Input_Event::Quit());
    Run_Frames(1);
    EXPECT_TRUE(Get_Engine().Is_Quit_Requested());
}

TEST_F(Input_System_Test, events_out_of_range_are_ignored)
{
    Input_Event bad_Key = Input_Event::Key_Down(Key::W);
    // The factory functions take enum values, so a code outside the range is made by overwriting
    // the field afterwards.
    bad_Key.m_Code = 9999;
    Input_Event bad_Button = Input_Event::Mouse_Down(Mouse_Button::Left, {1, 1});
    bad_Button.m_Code = 42;
    Input_Event bad_Size = Input_Event::Window_Resized({0, 0});
    m_Input.Inject(bad_Key);
    m_Input.Inject(bad_Button);
    m_Input.Inject(bad_Size);
    Run_Frames(1);
    EXPECT_FALSE(m_Input.Is_Pointer_Down());
    // The zero size was dropped whole, leaving the default that the fixture set. The bad mouse
    // button likewise must not count as a press of the primary pointer.
    EXPECT_EQ(Screen::Get_Size(), Screen::k_Default_Size);
}

} // namespace
