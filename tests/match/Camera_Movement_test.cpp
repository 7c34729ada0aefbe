// The match camera: clamping to the ground, drag pan, taps versus drags, the start lock and the close-up.
#include "match/Camera_Movement.h"

#include <gtest/gtest.h>

#include "core/Tags.h"
#include "engine/Camera.h"
#include "engine/Input_System.h"
#include "engine/Screen.h"
#include "engine/Sprite_Renderer.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "match/Match_Boss.h"
#include "monsters/Boss_Manager.h"
#include "save/RootManager.h"
#include "tests/characters/Body_Fixture.h"
#include "tests/support/Engine_Fixture.h"
#include "ui/match/UI_Win_Lose.h"

#include <string>

namespace {

using engine::Vec2;
using engine::Vec3;

// What is tested: the controller alone on a camera of orthographic size 5 in a 1280 x 720 window
// (the view is 8.89 x 5 half-extents), with injected pointer input.
class Camera_Movement_Test : public test_support::Engine_Fixture {
protected:
    Camera_Movement_Test()
    {
        engine::Screen::Set_Size(engine::Screen::k_Default_Size);
        m_Input = &Get_Engine().Add_System(std::make_unique<engine::Input_System>());
        engine::Scene_Object& object = Make_Object("Main Camera");
        object.Set_Tag(Tags::MainCamera);
        object.Set_Position(Vec3{0.0f, 0.0f, -10.0f});
        m_Camera = &object.Add_Component<engine::Camera>();
        m_Movement = &object.Add_Component<Camera_Movement>();
        Run_Frames(1);
    }
    Vec3 Position() { return m_Camera->Get_Object().Get_Position(); }
    void Drag(Vec2 from, Vec2 to, int steps = 4)
    {
        m_Input->Inject(engine::Input_Event::Mouse_Down(engine::Mouse_Button::Left, from));
        Run_Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(steps);
            m_Input->Inject(engine::Input_Event::Mouse_Move(engine::Lerp(from, to, along)));
            Run_Frames(1);
        }
        m_Input->Inject(engine::Input_Event::Mouse_Up(engine::Mouse_Button::Left, to));
        Run_Frames(1);
    }

    engine::Input_System* m_Input = nullptr;
    engine::Camera* m_Camera = nullptr;
    Camera_Movement* m_Movement = nullptr;
};

TEST_F(Camera_Movement_Test, a_position_is_clamped_so_the_view_stays_on_the_ground_and_a_narrow_map_takes_the_lower_limit_first)
{
    const float half_Width = 5.0f * 1280.0f / 720.0f;
    struct Case {
        const char* name;
        Vec2 min_Map;
        Vec2 max_Map;
        Vec3 position;
        Vec3 expected;
    };
    const Case cases[] = {
        {"inside stays", {-20, -10}, {20, 10}, {1, 2, -10}, {1, 2, -10}},
        {"left edge", {-20, -10}, {20, 10}, {-30, 2, -10}, {-20 + half_Width, 2, -10}},
        {"right edge", {-20, -10}, {20, 10}, {30, 2, -10}, {20 - half_Width, 2, -10}},
        {"bottom edge", {-20, -10}, {20, 10}, {1, -8, -10}, {1, -5, -10}},
        {"top edge", {-20, -10}, {20, 10}, {1, 8, -10}, {1, 5, -10}},
        {"corner, depth kept", {-20, -10}, {20, 10}, {-30, 30, -3}, {-20 + half_Width, 5, -3}},
        // Narrower than the view: below the lower limit gives it, otherwise above the upper one gives that.
        {"narrow map, left of both", {0, -10}, {10, 10}, {5, 0, -10}, {half_Width, 0, -10}},
        {"narrow map, right of both", {0, -10}, {10, 10}, {20, 0, -10}, {10 - half_Width, 0, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Movement->Set_Map_Bounds(c.min_Map, c.max_Map);
        const Vec3 clamped = m_Movement->Clamp_Camera(c.position);
        EXPECT_NEAR(clamped.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(clamped.y, c.expected.y, 1e-4f);
        EXPECT_EQ(clamped.z, c.expected.z);
    }
}

TEST_F(Camera_Movement_Test, without_a_known_ground_a_position_is_left_alone)
{
    EXPECT_FALSE(m_Movement->Get_Has_Bounds());
    EXPECT_EQ(m_Movement->Clamp_Camera(Vec3{40.0f, -30.0f, -10.0f}), (Vec3{40.0f, -30.0f, -10.0f}));
}

TEST_F(Camera_Movement_Test, the_ground_pictures_node_is_the_centre_and_its_drawn_size_the_extent)
{
    engine::Scene_Object& ground = Make_Object("Ground");
    ground.Set_Position(Vec2{5.0f, 5.0f});
    ground.Set_Local_Scale(2.0f);
    auto& picture = ground.Add_Component<engine::Sprite_Renderer>("tile/ground");
    picture.Set_Size({20.0f, 10.0f});   // no atlas here: the given size stands for the drawn one
    m_Movement->Set_Map_Renderer(&picture);
    EXPECT_EQ(m_Movement->Get_Min_Map(), (Vec2{-15.0f, -5.0f}));
    EXPECT_EQ(m_Movement->Get_Max_Map(), (Vec2{25.0f, 15.0f}));
}

// What is tested: drags on a ground of 40 x 20. Expected: the world point under the finger stays under
// it; a drag far past the edge stops with the view's edge on the ground's edge.
TEST_F(Camera_Movement_Test, a_drag_keeps_the_point_under_the_finger_and_stops_at_the_grounds_edge)
{
    m_Movement->Set_Map_Bounds({-20.0f, -10.0f}, {20.0f, 10.0f});
    const Vec2 grabbed = m_Camera->Screen_To_World({640.0f, 360.0f});
    Drag({640.0f, 360.0f}, {460.0f, 300.0f});
    EXPECT_NEAR(m_Camera->Screen_To_World({460.0f, 300.0f}).x, grabbed.x, 1e-4f);
    EXPECT_NEAR(m_Camera->Screen_To_World({460.0f, 300.0f}).y, grabbed.y, 1e-4f);
    EXPECT_EQ(Position().z, -10.0f);

    Drag({100.0f, 40.0f}, {1250.0f, 710.0f}, 10);
    EXPECT_NEAR(m_Camera->Get_Visible_World_Rect().x, -20.0f, 1e-4f);
    EXPECT_NEAR(m_Camera->Get_Visible_World_Rect().Top(), 10.0f, 1e-4f);
}

// What is tested: presses on an interface element in the lower left corner. Expected: a drag that
// begins on it does not pan, also once it leaves the element; a drag beside it does.
TEST_F(Camera_Movement_Test, a_press_on_the_interface_never_pans)
{
    m_Movement->Set_Map_Bounds({-20.0f, -10.0f}, {20.0f, 10.0f});
    engine::Scene_Object& canvas = Make_Object("Canvas");
    canvas.Add_Component<engine::UI_Canvas>();
    engine::UI_Rect& rect = engine::UI_Rect::Create(canvas, "Button");
    rect.Set_Anchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.Set_Pivot({0.0f, 0.0f});
    rect.Set_Anchored_Position({0.0f, 0.0f});
    rect.Set_Size_Delta({200.0f, 200.0f});
    rect.Get_Object().Add_Component<engine::UI_Image>();
    Run_Frames(1);
    Drag({100.0f, 620.0f}, {600.0f, 300.0f});
    EXPECT_EQ(Position(), (Vec3{0.0f, 0.0f, -10.0f}));
    Drag({600.0f, 300.0f}, {700.0f, 300.0f});
    EXPECT_LT(Position().x, 0.0f);
}

// What is tested: the close-up offsets per facing and kind. Expected: the kind's offset, mirrored for a
// monster facing left, none for a value that is no monster kind; the done call at once; size 4 after 2 s.
TEST_F(Camera_Movement_Test, the_close_up_mirrors_the_kinds_offset_for_a_left_facing_monster_and_zooms_to_four_in_two_seconds)
{
    m_Movement->m_Delta_Pos_Boss_Die_V1[1] = {1.5f, 0.5f};
    struct Case {
        const char* name;
        Type_Direction facing;
        Type_Player kind;
        Vec2 offset;
    };
    const Case cases[] = {
        {"right", Type_Direction::Right, Type_Player::Boss_Succubus, {1.5f, 0.5f}},
        {"left", Type_Direction::Left, Type_Player::Boss_Succubus, {-1.5f, 0.5f}},
        {"an occupant slot", Type_Direction::Left, Type_Player::Player_3, {0.0f, 0.0f}},
        {"none", Type_Direction::Right, Type_Player::None, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int done = 0;
        m_Movement->Move_Cam_To_Target(c.facing, c.kind, Vec3{10.0f, 4.0f, 0.0f}, [&] { ++done; });
        EXPECT_EQ(done, 1);
        EXPECT_EQ(m_Movement->Get_Delta_Pos_Die(), c.offset);
        EXPECT_EQ(Position(), (Vec3{10.0f + c.offset.x, 4.0f + c.offset.y, -10.0f}));
    }
    Run_Seconds(1.0);
    EXPECT_GT(m_Camera->Get_Orthographic_Size(), 4.0f);
    Run_Seconds(1.02);
    EXPECT_FLOAT_EQ(m_Camera->Get_Orthographic_Size(), 4.0f);
}

// ---- In a match ----

class Camera_Match_Test : public test_support::Body_Fixture {
protected:
    Camera_Movement& Movement() { return *Camera_Movement::Instance(); }
    engine::Camera& View() { return *engine::Camera::Get_Main(); }
};

// What is tested: the human lies down in the third room with a close view (size 2). Expected: panning is
// off while the human walks; then the view is held on the bed, whatever moves the camera, until the
// first press; after it a drag pans; once the match has ended nothing pans.
TEST_F(Camera_Match_Test, the_view_stays_on_the_humans_bed_until_the_first_press_and_pans_after_it)
{
    Set_Record(1, 120);
    Start_Until_Bodies();
    View().Set_Orthographic_Size(2.0f);
    EXPECT_FALSE(Movement().Is_Enabled());
    EXPECT_TRUE(Movement().Get_Has_Bounds());
    ASSERT_TRUE(Human()->End_Move_To_Bed(Bed(2)));
    Run_Frames(1);
    EXPECT_TRUE(Movement().Is_Enabled());
    EXPECT_TRUE(Movement().Get_Is_Lock_Move_Cam_Free());
    EXPECT_EQ(View().Get_Object().Get_Position(), (Vec3{15.0f, 7.0f, -10.0f}));
    View().Get_Object().Set_Position(Vec3{0.0f, 0.0f, -10.0f});
    Run_Frames(1);
    EXPECT_EQ(View().Get_Object().Get_Position(), (Vec3{15.0f, 7.0f, -10.0f}));

    // 180 pixels are one unit at size 2: the finger moves one unit right, the view one unit left.
    Mouse_Down({640.0f, 360.0f});
    Run_Frames(1);
    EXPECT_FALSE(Movement().Get_Is_Lock_Move_Cam_Free());
    Mouse_Move({820.0f, 360.0f});
    Run_Frames(1);
    Mouse_Up({820.0f, 360.0f});
    Run_Frames(1);
    EXPECT_NEAR(View().Get_Object().Get_Position().x, 14.0f, 1e-4f);
    EXPECT_NEAR(View().Get_Object().Get_Position().y, 7.0f, 1e-4f);

    Controller().Set_Is_End_Level();
    Mouse_Down({640.0f, 360.0f});
    Run_Frames(1);
    Mouse_Move({820.0f, 360.0f});
    Run_Frames(1);
    Mouse_Up({820.0f, 360.0f});
    Run_Frames(1);
    EXPECT_NEAR(View().Get_Object().Get_Position().x, 14.0f, 1e-4f);
}

// What is tested: auto-sleep on (the shipped setting) walks the human to a free room after the countdown,
// and the player drags the view during that walk. Expected: the controller stays off while the camera
// hangs under the walking body (the drag moves nothing), and when the human lies down the view is held
// on its bed.
TEST_F(Camera_Match_Test, with_auto_sleep_the_view_locks_on_the_humans_bed_when_it_lies_down)
{
    Make_Root_Manager();
    ASSERT_TRUE(RootManager::Check_AB_Auto_Sleep());
    Set_Record(1, 120);
    Start_Until_Bodies();
    ASSERT_TRUE(Run_Until([&] { return Human() && Human()->Get_Is_Auto_Sleep(); }, 40.0));
    EXPECT_FALSE(Movement().Is_Enabled());
    engine::Scene_Object& camera = View().Get_Object();
    EXPECT_EQ(camera.Get_Parent(), &Human()->Get_Object());
    Mouse_Down({640.0f, 360.0f});
    Run_Frames(1);
    Mouse_Move({900.0f, 360.0f});
    Run_Frames(1);
    Mouse_Up({900.0f, 360.0f});
    Run_Frames(1);
    EXPECT_EQ(camera.Get_Local_Position().XY(), (Vec2{0.0f, 0.0f}));
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Room_Curr_Player() != nullptr; }, 20.0));
    Run_Frames(1);
    EXPECT_TRUE(Movement().Is_Enabled());
    EXPECT_TRUE(Movement().Get_Is_Lock_Move_Cam_Free());
    const Vec3 bed = Registry()->Get_Room_Curr_Player()->Get_Position_Bed();
    EXPECT_EQ(camera.Get_Position(), Movement().Clamp_Camera(Vec3{bed.x, bed.y, -10.0f}));
}

TEST_F(Camera_Match_Test, an_occupant_button_releases_the_start_lock)
{
    Set_Record(1, 120);
    Start_Until_Bodies();
    ASSERT_TRUE(Human()->End_Move_To_Bed(Bed(0)));
    Run_Frames(1);
    ASSERT_TRUE(Movement().Get_Is_Lock_Move_Cam_Free());
    Movement().On_Ready_Move_Cam_Free();
    View().Get_Object().Set_Position(Vec3{9.0f, 4.5f, -10.0f});
    Run_Frames(2);
    EXPECT_EQ(View().Get_Object().Get_Position(), (Vec3{9.0f, 4.5f, -10.0f}));
}

// What is tested: presses released on the human's buildings and on another occupant's. Expected: only a
// press shorter than 0.125 s on one of the human's own buildings opens a panel (a frame is 0.02 s).
TEST_F(Camera_Match_Test, a_tap_shorter_than_an_eighth_of_a_second_clicks_the_humans_building_and_never_anothers)
{
    Set_Record(1, 120);
    Start_Until_Bodies();
    ASSERT_TRUE(Human()->End_Move_To_Bed(Bed(0)));
    Bed(1).Set_Player_Owner(Type_Player::Player_2);
    Run_Frames(2);
    struct Case {
        const char* name;
        Vec2 where;
        int frames_Held;
        int requests;
    };
    const Case cases[] = {
        {"own bed, one frame", {3.0f, 7.0f}, 0, 1},
        {"own bed, 0.12 s", {3.0f, 7.0f}, 6, 1},
        {"own bed, 0.14 s", {3.0f, 7.0f}, 7, 0},
        {"own build tile", {4.0f, 6.0f}, 1, 1},
        {"another's bed", {9.0f, 7.0f}, 0, 0},
        {"another's build tile", {10.0f, 6.0f}, 1, 0},
        {"the corridor", {6.0f, 2.0f}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Screen_Requests();
        Tap_World(c.where, c.frames_Held);
        EXPECT_EQ(Screen_Requests() - before, c.requests);
        EXPECT_EQ(Movement().Get_Turret_Wait_Click(), nullptr);
        EXPECT_NEAR(Movement().Get_Time_Drag(), 0.02 * c.frames_Held, 1e-6);
    }
}

// A monster that records the orders of the closing camera move.
class Last_Monster : public Match_Boss {
public:
    void Force_Stop_Move() override { ++m_Stopped; }
    void Force_Boss_Die() override { ++m_Died; }
    Type_Direction Get_Curr_Direction() const override { return Type_Direction::Left; }
    int m_Stopped = 0;
    int m_Died = 0;
};

// What is tested: the clock runs out while one monster lives. Expected: the camera closes up on it at
// once (the kind's offset mirrored, it faces left), the monster is stopped and killed on arrival, the
// view reaches size 4 after 2 s and the win on time is shown 3 s after the time-out.
TEST_F(Camera_Match_Test, a_win_on_time_closes_up_on_the_last_monster_and_shows_the_result_three_seconds_later)
{
    Set_Record(1, 4);
    Start_Until_Bodies();
    Movement().m_Delta_Pos_Boss_Die_V1[5] = {2.0f, 1.0f};
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Clock_Started(); }, 10.0));
    engine::Scene_Object& monster_Object = Make_Object("Medusa");
    monster_Object.Set_Position(Vec2{12.0f, 2.0f});
    Last_Monster& monster = monster_Object.Add_Component<Last_Monster>();
    monster.m_Type_Boss = Type_Player::Boss_Medusa;
    Boss_Manager::Instance()->Add_Boss(monster);
    const float depth = View().Get_Object().Get_Position().z;
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Time_Out(); }, 6.0));
    const double time_Out = Get_Engine().Get_Time().Get_Time();
    EXPECT_EQ(monster.m_Stopped, 1);
    EXPECT_EQ(monster.m_Died, 1);
    const Vec3 at = View().Get_Object().Get_Position();
    EXPECT_EQ(at.XY(), (Vec2{10.0f, 3.0f}));
    EXPECT_EQ(at.z, depth);
    Run_Seconds(2.02);
    EXPECT_FLOAT_EQ(View().Get_Orthographic_Size(), 4.0f);
    EXPECT_EQ(View().Get_Object().Get_Position().XY(), (Vec2{10.0f, 3.0f}));   // nothing moves it after the time-out
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 2.0));
    EXPECT_NEAR(Get_Engine().Get_Time().Get_Time() - time_Out, 3.0, 0.021);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
}

} // namespace
