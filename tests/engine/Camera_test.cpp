// Camera math: world and window pixels both ways, the visible rectangle, and which camera is the main one.
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Screen's size is static state that outlives a test, so the destructor puts the default back.
// Without it, a test that resizes the window would change the aspect and pixel scale seen by
// whichever test runs next.
class Camera_Test : public test_support::Engine_Fixture {
protected:
    ~Camera_Test() override { Screen::Set_Size(Screen::k_Default_Size); }

    // Without a tag the object keeps whatever tag Make_Object gives it; only the main-camera test
    // passes one.
    Camera& Make_Camera(const char* name, Vec2 at = {}, const char* tag = nullptr)
    {
        Scene_Object& object = Make_Object(name);
        object.Set_Position(Vec3{at, -10.0f});
        if (tag) object.Set_Tag(tag);
        return object.Add_Component<Camera>();
    }
};

// One row of the mapping table. Pixels per unit are screen height / (2 * size) * zoom, so size is
// half the visible height, and y flips because window pixels count downward. Zoom 2 row: 720 / 10
// * 2 = 144, so world (1, 1) lands at 640 + 144 = 784 and 360 - 144 = 216.
struct Camera_Case {
    const char* name;
    Vec2_Int screen;
    Vec2 centre;
    float size;
    float zoom;
    Vec2 world;
    Vec2 expected_Pixel;
};

// 1280x720 at size 5: 72 pixels per unit. The depth of the camera's object never matters.
const Camera_Case k_Cases[] = {
    {"centre maps to the middle", {1280, 720}, {0, 0}, 5, 1, {0, 0}, {640, 360}},
    {"up is toward the top of the window", {1280, 720}, {0, 0}, 5, 1, {0, 5}, {640, 0}},
    {"lower-left corner of the view", {1280, 720}, {0, 0}, 5, 1, {-1280.0f / 144.0f, -5}, {0, 720}},
    {"camera away from the origin", {1280, 720}, {10, -4}, 5, 1, {11, -4}, {712, 360}},
    {"zoom 2 doubles the pixels per unit", {1280, 720}, {0, 0}, 5, 2, {1, 1}, {784, 216}},
    {"a square window", {600, 600}, {2, 2}, 3, 1, {3, 1}, {400, 400}},
    {"a tall window keeps the height", {400, 800}, {0, 0}, 4, 1, {-1, 2}, {100, 200}},
};

TEST_F(Camera_Test, world_to_screen_and_back_match_the_table)
{
    for (const Camera_Case& test : k_Cases) {
        SCOPED_TRACE(test.name);
        Screen::Set_Size(test.screen);
        Camera& camera = Make_Camera("Camera", test.centre);
        camera.Set_Orthographic_Size(test.size);
        camera.Set_Zoom(test.zoom);
        const Vec2 pixel = camera.World_To_Screen(test.world);
        EXPECT_NEAR(pixel.x, test.expected_Pixel.x, 1e-3f);
        EXPECT_NEAR(pixel.y, test.expected_Pixel.y, 1e-3f);
        // Starts from the table's pixel, not the computed one, so an error in World_To_Screen
        // cannot cancel out here.
        const Vec2 back = camera.Screen_To_World(test.expected_Pixel);
        EXPECT_NEAR(back.x, test.world.x, 1e-4f);
        EXPECT_NEAR(back.y, test.world.y, 1e-4f);
        camera.Get_Object().Destroy();
        Run_Frames(1);
    }
}

TEST_F(Camera_Test, visible_rect_follows_the_window_aspect_and_the_zoom)
{
    Camera& camera = Make_Camera("Camera", {3, 1});
    camera.Set_Orthographic_Size(5);
    Screen::Set_Size({1280, 720});
    Rect view = camera.Get_Visible_World_Rect();
    EXPECT_NEAR(view.height, 10.0f, 1e-5f);
    EXPECT_NEAR(view.width, 10.0f * 16.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(view.Center().x, 3.0f, 1e-5f);
    EXPECT_NEAR(view.Center().y, 1.0f, 1e-5f);

    Screen::Set_Size({720, 720});
    camera.Set_Zoom(2);
    view = camera.Get_Visible_World_Rect();
    // Height is 2 * 5 / 2 = 5 units and the aspect is 1, so width matches; 720 pixels over 5 units
    // gives 144.
    EXPECT_NEAR(view.width, 5.0f, 1e-5f);
    EXPECT_NEAR(view.height, 5.0f, 1e-5f);
    EXPECT_NEAR(camera.Get_Pixels_Per_Unit(), 144.0f, 1e-3f);
}

TEST_F(Camera_Test, sizes_and_zooms_that_are_not_positive_are_refused)
{
    Camera& camera = Make_Camera("Camera");
    camera.Set_Orthographic_Size(4);
    camera.Set_Zoom(1.5f);
    // NaN fails every ordered comparison and infinity is positive, so a plain "<= 0" check would
    // let both through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        camera.Set_Orthographic_Size(bad);
        camera.Set_Zoom(bad);
    }
    EXPECT_EQ(camera.Get_Orthographic_Size(), 4.0f);
    EXPECT_EQ(camera.Get_Zoom(), 1.5f);
}

TEST_F(Camera_Test, the_main_camera_is_the_tagged_one_else_the_first_enabled)
{
    EXPECT_EQ(Camera::Get_Main(), nullptr);
    Camera& first = Make_Camera("First");
    Camera& tagged = Make_Camera("Tagged", {}, "MainCamera");
    Camera& third = Make_Camera("Third");
    EXPECT_EQ(Camera::Get_Main(), &tagged);

    tagged.Set_Enabled(false);
    EXPECT_EQ(Camera::Get_Main(), &first);
    // Deactivating the object rules out its camera even though the component itself was never
    // disabled.
    first.Get_Object().Set_Active(false);
    EXPECT_EQ(Camera::Get_Main(), &third);
    tagged.Set_Enabled(true);
    EXPECT_EQ(Camera::Get_Main(), &tagged);

    tagged.Get_Object().Destroy();
    third.Get_Object().Destroy();
    // First still exists but is inactive. No frame runs after the two Destroy calls, so a
    // destroyed object's camera must stop counting at once.
    EXPECT_EQ(Camera::Get_Main(), nullptr);
}

} // namespace
