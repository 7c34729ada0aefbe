// The on-screen joystick: moves from keys, drags and the controller stick, which source steers, and hiding.
#include "engine/Virtual_Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;
using test_support::Plain_Component;

// One event heard from the joystick; moves carry their direction.
struct Heard {
    std::string m_What;
    Vec2 m_Direction;
};

// Members are built in the order they are declared and each one uses those above it: the canvas,
// the zone on it, the joystick on the zone, the base inside the zone, the knob inside the base.
// Keep that order when adding one. The constructor body then connects the joystick, once all of
// them exist.
class Virtual_Joystick_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();
    // Zone (50, 50)-(350, 350); base 160 wide centred on (200, 200); knob in the base's middle.
    UI_Image& m_Zone = Make_Image(m_Canvas.Get_Object(), "Joystick", {50, 50, 300, 300});
    Virtual_Joystick& m_Joystick = m_Zone.Get_Object().Add_Component<Virtual_Joystick>();
    UI_Rect& m_Base = Make_Element(m_Zone.Get_Object(), "Base", {70, 70, 160, 160});
    UI_Rect& m_Knob = Make_Element(m_Base.Get_Object(), "Knob", {50, 50, 60, 60});
    Plain_Component& m_Owner = Make_Object("Owner").Add_Component<Plain_Component>();
    std::vector<Heard> m_Heard;

    Virtual_Joystick_Test()
    {
        // The base's image lies over the middle of the zone, (120, 120) to (280, 280). It is taken
        // out of raycasts so that a press at (200, 200) is not stopped by it.
        m_Base.Get_Object().Add_Component<UI_Image>().Set_Raycast_Target(false);
        m_Joystick.Set_Base(&m_Base);
        m_Joystick.Set_Knob(&m_Knob);
        m_Joystick.Add_On_Move_Start(m_Owner, [this] { m_Heard.push_back({"start", {}}); });
        m_Joystick.Add_On_Move(m_Owner, [this](Vec2 direction) { m_Heard.push_back({"move", direction}); });
        m_Joystick.Add_On_Move_End(m_Owner, [this] { m_Heard.push_back({"end", {}}); });
    }

    // What the joystick said over the next frame.
    std::vector<Heard> Step()
    {
        // Clearing first drops whatever was raised between two steps. The list is returned as a
        // copy, so a test can keep one frame's events while it runs the next.
        m_Heard.clear();
        Run_Frames(1);
        return m_Heard;
    }
    void Key_Press(Key key, bool down) { Inject(down ? Input_Event::Key_Down(key) : Input_Event::Key_Up(key)); }
    // Both axes are sent each time, so Stick({0, 0}) fully centres the stick whatever was sent
    // before. The y value goes out unflipped: raw -0.9 is a push up.
    void Stick(Vec2 raw)
    {
        Inject(Input_Event::Controller_Axis_Moved(1, Controller_Axis::Left_X, raw.x));
        Inject(Input_Event::Controller_Axis_Moved(1, Controller_Axis::Left_Y, raw.y));
    }
    // The position is relative to the base, the knob's parent, so zero means the knob rests in the
    // middle.
    Vec2 Knob_Offset() const
    {
        Vec3 position = m_Knob.Get_Object().Get_Local_Position();
        return {position.x, position.y};
    }
};

// The size check leaves this helper before the loop could read past the end of a shorter list.
void Expect_Events(const std::vector<Heard>& heard, const std::vector<std::string>& what)
{
    ASSERT_EQ(heard.size(), what.size());
    for (std::size_t i = 0; i < what.size(); ++i) EXPECT_EQ(heard[i].m_What, what[i]) << i;
}

// The length check holds each move to a unit direction: a half-pushed stick at (0.5, 0) must still
// report (1, 0).
void Expect_Direction(const Heard& heard, Vec2 expected)
{
    EXPECT_EQ(heard.m_What, "move");
    EXPECT_NEAR(heard.m_Direction.x, expected.x, 1e-5f);
    EXPECT_NEAR(heard.m_Direction.y, expected.y, 1e-5f);
    EXPECT_NEAR(heard.m_Direction.Length(), 1.0f, 1e-5f);
}

// About 0.7071 on each axis gives length 1, since 0.5 + 0.5 = 1.
const float k_Diagonal = std::sqrt(0.5f);

// The cases share one joystick, so each must finish with its keys up and the move ended, or the
// next would hear no "start".
TEST_F(Virtual_Joystick_Test, keys_move_while_held_and_end_once_when_all_are_let_go)
{
    struct Case {
        const char* m_Name;
        std::vector<Key> m_Keys;
        Vec2 m_Direction;
    };
    const Case cases[] = {
        {"W", {Key::W}, {0, 1}},
        {"up arrow", {Key::Up}, {0, 1}},
        {"D", {Key::D}, {1, 0}},
        {"S and left arrow", {Key::S, Key::Left}, {-k_Diagonal, -k_Diagonal}},
        {"W and D", {Key::W, Key::D}, {k_Diagonal, k_Diagonal}},
        {"W and up arrow together count once", {Key::W, Key::Up}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // The keys of a case all go down before a single frame runs, so one "start" and one
        // already combined direction are expected.
        for (Key key : c.m_Keys) Key_Press(key, true);
        std::vector<Heard> first = Step();
        Expect_Events(first, {"start", "move"});
        Expect_Direction(first[1], c.m_Direction);
        // No new input arrives here, yet a move is still expected: it repeats each frame while a
        // key is held, without a second "start".
        std::vector<Heard> held = Step();
        ASSERT_EQ(held.size(), 1u);
        Expect_Direction(held[0], c.m_Direction);
        // Keys push the knob out to the full radius of 80, half the base's width of 160. For W and
        // D that is 0.7071 * 80, about 56.6.
        EXPECT_NEAR(Knob_Offset().x, c.m_Direction.x * 80.0f, 1e-3f);
        // Lets go of all keys but the last; with a single key the loop does nothing. That frame's
        // events are not checked, as the direction may change, but the "end" must wait for the
        // last key.
        for (std::size_t i = 0; i + 1 < c.m_Keys.size(); ++i) Key_Press(c.m_Keys[i], false);
        Step();
        Key_Press(c.m_Keys.back(), false);
        Expect_Events(Step(), {"end"});
        Expect_Events(Step(), {});
        EXPECT_EQ(Knob_Offset(), (Vec2{}));
    }
}

TEST_F(Virtual_Joystick_Test, opposite_keys_keep_the_move_going_without_a_direction)
{
    // A gives (-1, 0) and D gives (1, 0), which cancel out. The held keys still count as a move,
    // so "start" comes without any "move".
    Key_Press(Key::A, true);
    Key_Press(Key::D, true);
    Expect_Events(Step(), {"start"});
    Expect_Events(Step(), {});
    EXPECT_TRUE(m_Joystick.Is_Moving());
    Key_Press(Key::A, false);
    // D alone now has a direction. Exactly one event is expected because the move never ended, so
    // it does not start again.
    std::vector<Heard> heard = Step();
    ASSERT_EQ(heard.size(), 1u);
    Expect_Direction(heard[0], {1, 0});
}

TEST_F(Virtual_Joystick_Test, a_drag_from_the_zone_steers_and_the_knob_stays_within_its_radius)
{
    Mouse_Down(Window({200, 200}));
    Expect_Events(Step(), {"start"});   // pressed at the centre: no direction yet
    Mouse_Move(Window({260, 200}));
    std::vector<Heard> heard = Step();
    ASSERT_EQ(heard.size(), 1u);
    Expect_Direction(heard[0], {1, 0});
    // A drag of 60 is within the radius of 80, so the knob follows the pointer exactly.
    EXPECT_NEAR(Knob_Offset().x, 60.0f, 1e-3f);
    Mouse_Move(Window({200, 600}));   // far outside the zone: still this drag
    heard = Step();
    ASSERT_EQ(heard.size(), 1u);
    Expect_Direction(heard[0], {0, 1});
    // The pointer is 400 above the centre; the knob stops at 80 in the same direction.
    EXPECT_NEAR(Knob_Offset().y, 80.0f, 1e-3f);
    Mouse_Move(Window({203, 200}));   // back inside the dead zone: the move goes on, pointing nowhere
    Expect_Events(Step(), {});
    Mouse_Up(Window({203, 200}));
    Expect_Events(Step(), {"end"});
    EXPECT_EQ(Knob_Offset(), (Vec2{}));
}

TEST_F(Virtual_Joystick_Test, where_a_drag_may_start_depends_on_the_mode_and_on_what_covers_the_point)
{
    // Covers (1100, 600) to (1200, 700), so the floating case pressing at (1150, 650) lands in its
    // middle.
    UI_Image& pause = Make_Image(m_Canvas.Get_Object(), "Pause_Button", {1100, 600, 100, 100});
    (void)pause;
    struct Case {
        const char* m_Name;
        Joystick_Mode m_Mode;
        Vec2 m_Press;
        bool m_Starts;
    };
    const Case cases[] = {
        {"fixed, inside the zone", Joystick_Mode::Fixed, {100, 300}, true},
        {"fixed, outside the zone", Joystick_Mode::Fixed, {600, 300}, false},
        {"floating, on open ground", Joystick_Mode::Floating, {600, 300}, true},
        {"floating, on a button", Joystick_Mode::Floating, {1150, 650}, false},
        {"fixed, zone under a popup", Joystick_Mode::Fixed, {120, 120}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        m_Joystick.Set_Mode(c.m_Mode);
        UI_Image* popup = nullptr;
        // The popup covers (100, 100) to (150, 150), so the press at (120, 120) is inside the zone
        // but hits the popup.
        if (std::string(c.m_Name) == "fixed, zone under a popup") popup = &Make_Image(m_Canvas.Get_Object(), "Popup", {100, 100, 50, 50});
        Mouse_Down(Window(c.m_Press));
        std::vector<Heard> heard = Step();
        // The number of events is left open: a press away from the centre, such as (100, 300), may
        // bring a "move" along with its "start".
        EXPECT_EQ(!heard.empty(), c.m_Starts);
        Mouse_Up(Window(c.m_Press));
        Step();
        // The frame after this lets the popup go before the next case presses.
        if (popup) popup->Get_Object().Destroy();
        Step();
    }
}

TEST_F(Virtual_Joystick_Test, a_floating_joystick_puts_its_base_under_the_finger_and_back_after)
{
    m_Joystick.Set_Mode(Joystick_Mode::Floating);
    Inject(Input_Event::Touch_Down(5, Window({700, 400})));
    Step();
    // Read while the base is drawn under the finger, yet used below as the resting place: floating
    // shifts where the base is drawn and leaves this rect alone.
    Rect base = m_Base.Get_Rect();
    Vec2 drawn = m_Base.Get_Transform().Apply(m_Base.Get_Local_Rect().Center());
    EXPECT_NEAR(drawn.x, 700.0f, 1e-3f);
    EXPECT_NEAR(drawn.y, 400.0f, 1e-3f);
    Inject(Input_Event::Touch_Move(5, Window({700, 300})));
    std::vector<Heard> heard = Step();
    ASSERT_EQ(heard.size(), 1u);
    // The direction is measured from where the finger landed, (700, 400) to (700, 300), so it is
    // straight down. Measured from the zone's centre it would point right.
    Expect_Direction(heard[0], {0, -1});
    Inject(Input_Event::Touch_Up(5, Window({700, 300})));
    Expect_Events(Step(), {"end"});
    m_Base.Get_Rect();
    Vec2 rest = m_Base.Get_Transform().Apply(m_Base.Get_Local_Rect().Center());
    EXPECT_NEAR(rest.x, base.Center().x, 1e-3f);
    EXPECT_NEAR(rest.y, base.Center().y, 1e-3f);
}

TEST_F(Virtual_Joystick_Test, the_stick_steers_past_its_dead_zone)
{
    struct Case {
        Vec2 m_Raw;        // as the controller reports it: y grows downward
        bool m_Active;
        Vec2 m_Direction;
    };
    // The dead zone applies to the length of the push, not to each axis: (-0.15, 0.15) is about
    // 0.21 long and steers, while 0.19 along one axis does not.
    const Case cases[] = {
        {{0.1f, 0.0f}, false, {}},
        {{0.0f, -0.19f}, false, {}},
        {{0.5f, 0.0f}, true, {1, 0}},
        {{0.0f, -0.9f}, true, {0, 1}},
        {{-0.15f, 0.15f}, true, {-k_Diagonal, -k_Diagonal}},
        {{1.0f, 1.0f}, true, {k_Diagonal, -k_Diagonal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Raw.x << "," << c.m_Raw.y);
        Stick(c.m_Raw);
        std::vector<Heard> heard = Step();
        if (!c.m_Active) {
            Expect_Events(heard, {});
            continue;
        }
        Expect_Events(heard, {"start", "move"});
        Expect_Direction(heard[1], c.m_Direction);
        Stick({0, 0});
        Expect_Events(Step(), {"end"});
    }
}

TEST_F(Virtual_Joystick_Test, the_source_that_became_active_last_steers)
{
    Key_Press(Key::W, true);
    Step();
    // W stays down while the stick takes over. One "move" and nothing else is expected, since a
    // change of source neither ends nor restarts the move.
    Stick({1.0f, 0.0f});
    std::vector<Heard> heard = Step();
    ASSERT_EQ(heard.size(), 1u);
    Expect_Direction(heard[0], {1, 0});
    Mouse_Down(Window({200, 200}));
    // The press and the drag of 100 downwards arrive in the same frame, so the drag already has a
    // direction when it takes over.
    Mouse_Move(Window({200, 100}));
    heard = Step();
    ASSERT_EQ(heard.size(), 1u);
    Expect_Direction(heard[0], {0, -1});
    Mouse_Up(Window({200, 100}));
    heard = Step();   // the drag lets go: the stick steers again
    ASSERT_EQ(heard.size(), 1u);
    Expect_Direction(heard[0], {1, 0});
    Stick({0, 0});
    heard = Step();   // then the keys, still held
    ASSERT_EQ(heard.size(), 1u);
    Expect_Direction(heard[0], {0, 1});
    Key_Press(Key::W, false);
    Expect_Events(Step(), {"end"});
    Expect_Events(Step(), {});
}

TEST_F(Virtual_Joystick_Test, a_hidden_joystick_ends_its_move_and_raises_nothing_more)
{
    Key_Press(Key::D, true);
    Step();
    // Emptied so that the next check sees just what Set_Shown raises itself: the "end" must come
    // during the call, before another frame runs.
    m_Heard.clear();
    m_Joystick.Set_Shown(false);
    Expect_Events(m_Heard, {"end"});
    EXPECT_FALSE(m_Joystick.Is_Moving());
    Expect_Events(Step(), {});
    Mouse_Down(Window({200, 200}));
    Expect_Events(Step(), {});
    // The button is let go while the joystick is still hidden, so the held key is the one source
    // left when it is shown again.
    Mouse_Up(Window({200, 200}));
    Step();
    // Shown again while the key is still held: a new move.
    m_Joystick.Set_Shown(true);
    std::vector<Heard> heard = Step();
    Expect_Events(heard, {"start", "move"});
    Key_Press(Key::D, false);
    Expect_Events(Step(), {"end"});
}

TEST_F(Virtual_Joystick_Test, listeners_end_with_their_owner_and_may_hide_the_joystick)
{
    auto& body = Make_Object("Body").Add_Component<Plain_Component>();
    int moves = 0;
    m_Joystick.Add_On_Move(body, [&](Vec2) { ++moves; });
    Key_Press(Key::W, true);
    Step();
    EXPECT_EQ(moves, 1);
    // W is still held and moves go on for the other owner; the count staying at 1 shows that this
    // listener went with its object.
    body.Get_Object().Destroy();
    Step();
    EXPECT_EQ(moves, 1);
    // A start listener that hides the joystick at once: the move ends there, once.
    Key_Press(Key::W, false);
    Step();
    // Runs next to the recording listener from the constructor. No "move" may follow in that
    // frame, although W has a direction.
    m_Joystick.Add_On_Move_Start(m_Owner, [this] { m_Joystick.Set_Shown(false); });
    Key_Press(Key::W, true);
    Expect_Events(Step(), {"start", "end"});
    Expect_Events(Step(), {});
}

} // namespace
