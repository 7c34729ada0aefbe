// Rect transforms: anchors, pivots and stretching on a desktop and a phone screen, edge helpers, and the canvas scaler.
#include "engine/UI_Rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;

// Checks how UI_Rect turns anchors, pivot, size delta and anchored position into a rectangle on
// the canvas, and how the canvas scales itself to the window. The scaler is tested first as a
// plain function, because the later canvas sizes are the window size divided by that scale. The
// remaining tests build elements under a fresh canvas and compare Get_Rect, point conversion and
// hit checks with worked numbers. Layout rectangles have their origin at the lower left, and
// comparisons allow a thousandth of a unit.
void Expect_Rect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(UI_Canvas_Scaler, scale_follows_width_height_or_a_blend_of_both)
{
    // A match of 0 takes the width ratio and 1 the height ratio. For 1280x1440 these are 1 and 2,
    // and halfway in log space gives 2 to the power 0.5, about 1.414, not the plain average 1.5.
    // For 720x1280 the ratios 0.5625 and 1.778 multiply to 1, so the blend is 1. An empty window
    // must give 1 as well, since its ratios would be 0.
    struct Case {
        Vec2 m_Screen;
        float m_Match;
        bool m_Scale;
        float m_Expected;
    };
    const Vec2 reference{1280, 720};
    const Case cases[] = {
        {{1280, 720}, 0.5f, true, 1.0f},
        {{2560, 1440}, 0.5f, true, 2.0f},
        {{1280, 1440}, 0.0f, true, 1.0f},            // keeps the width
        {{1280, 1440}, 1.0f, true, 2.0f},            // keeps the height
        {{1280, 1440}, 0.5f, true, std::sqrt(2.0f)}, // blended in log space
        {{720, 1280}, 0.5f, true, 1.0f},             // a phone held upright balances out
        {{2560, 1440}, 0.5f, false, 1.0f},           // constant pixel size
        {{0, 0}, 0.5f, true, 1.0f},                  // no window yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Screen.x << "x" << c.m_Screen.y << " match " << c.m_Match);
        EXPECT_NEAR(UI_Canvas::Compute_Scale(c.m_Screen, reference, c.m_Match, c.m_Scale), c.m_Expected, 1e-5f);
    }
}

class UI_Rect_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();
};

TEST_F(UI_Rect_Test, anchors_pivots_and_stretch_place_elements_on_desktop_and_phone_screens)
{
    // Each case sets up one element under the canvas; the expected rectangle is given in terms of the
    // canvas size (W, H), which differs between the two screens.
    struct Case {
        const char* m_Name;
        // Runs once on a newly created element, so a setting it leaves alone keeps its default.
        // The centred case relies on this for its anchors and pivot.
        std::function<void(UI_Rect&)> m_Setup;
        std::function<Rect(float W, float H)> m_Expected;
    };
    const Case cases[] = {
        {"centred", [](UI_Rect& r) { r.Set_Size_Delta({100, 50}); },
         [](float W, float H) { return Rect{W / 2 - 50, H / 2 - 25, 100, 50}; }},
        {"top-right corner with pivot at its own corner",
         [](UI_Rect& r) {
             r.Set_Anchors({1, 1}, {1, 1});
             r.Set_Pivot({1, 1});
             // The pivot is the element's own top-right corner, so its right edge lies at W - 16
             // and its left edge at W - 16 - 64 = W - 80.
             r.Set_Anchored_Position({-16, -16});
             r.Set_Size_Delta({64, 64});
         },
         [](float W, float H) { return Rect{W - 80, H - 80, 64, 64}; }},
        {"top-left with pivot at the top-left",
         [](UI_Rect& r) {
             r.Set_Anchors({0, 1}, {0, 1});
             r.Set_Pivot({0, 1});
             // The offset runs from the top-left corner with y upward, so -8 is 8 below the top
             // and the bottom edge is H - 8 - 30 = H - 38.
             r.Set_Anchored_Position({12, -8});
             r.Set_Size_Delta({200, 30});
         },
         [](float, float H) { return Rect{12, H - 38, 200, 30}; }},
        {"stretched full with edges inset",
         [](UI_Rect& r) {
             // Once stretched, the edges are given as insets: the width is W - 10 - 20 and the
             // height H - 30 - 40.
             r.Set_Stretch();
             r.Set_Left(10);
             r.Set_Right(20);
             r.Set_Top(30);
             r.Set_Bottom(40);
         },
         [](float W, float H) { return Rect{10, 40, W - 30, H - 70}; }},
        {"bottom bar stretched across",
         [](UI_Rect& r) {
             r.Set_Anchors({0, 0}, {1, 0});
             r.Set_Pivot({0.5f, 0});
             r.Set_Anchored_Position({0, 20});
             // Size delta is added to the span between the anchors. Across, that span is W, so -40
             // gives W - 40, with 20 free on each side; upward the span is 0, so 100 is the height
             // itself.
             r.Set_Size_Delta({-40, 100});
         },
         [](float W, float) { return Rect{20, 20, W - 40, 100}; }},
        {"middle half with a moved pivot",
         [](UI_Rect& r) {
             r.Set_Anchors({0.25f, 0.25f}, {0.75f, 0.75f});
             r.Set_Pivot({0, 0});
             // A zero delta leaves exactly the span between the anchors, half the canvas each way.
             r.Set_Size_Delta({0, 0});
             r.Set_Anchored_Position({5, -5});
         },
         [](float W, float H) { return Rect{W / 4 + 5, H / 4 - 5, W / 2, H / 2}; }},
    };
    const Vec2_Int screens[] = {{1280, 720}, {1080, 2400}};
    for (const Case& c : cases) {
        // The element is set up once and kept for both screens, so the second pass shows that the
        // same settings follow a canvas of another size.
        UI_Rect& rect = UI_Rect::Create(m_Canvas.Get_Object(), c.m_Name);
        c.m_Setup(rect);
        for (Vec2_Int screen : screens) {
            SCOPED_TRACE(testing::Message() << c.m_Name << " on " << screen.x << "x" << screen.y);
            Screen::Set_Size(screen);
            Vec2 size = m_Canvas.Get_Canvas_Size();
            // The phone screen has ratios 0.84375 and 3.333, which blend to about 1.677. Its
            // canvas is therefore about 644 x 1431, not the 1280x720 reference.
            float scale = UI_Canvas::Compute_Scale(screen.To_Vec2(), {1280, 720}, 0.5f, true);
            EXPECT_NEAR(size.x, static_cast<float>(screen.x) / scale, 1e-3f);
            Expect_Rect(rect.Get_Rect(), c.m_Expected(size.x, size.y));
        }
    }
}

TEST_F(UI_Rect_Test, children_lay_out_inside_their_parent_and_follow_its_size)
{
    UI_Rect& panel = UI_Rect::Create(m_Canvas.Get_Object(), "Panel");
    panel.Set_Size_Delta({400, 300});
    UI_Rect& header = UI_Rect::Create(panel.Get_Object(), "Header");
    header.Set_Anchors({0, 1}, {1, 1});
    header.Set_Pivot({0.5f, 1});
    header.Set_Size_Delta({-20, 40});
    header.Set_Anchored_Position({0, -10});
    // The panel is centred at (440, 210) with its top at 510. The header ends 10 below that, at
    // 500, and being 40 high starts at 460; its width is 400 - 20 = 380.
    Expect_Rect(header.Get_Rect(), {440 + 10, 210 + 300 - 50, 380, 40});
    panel.Set_Size_Delta({600, 300});
    // The wider panel starts at 640 - 300 = 340, and the header follows it without being set
    // again.
    Expect_Rect(header.Get_Rect(), {340 + 10, 460, 580, 40});
}

TEST_F(UI_Rect_Test, edge_helpers_move_one_edge_and_keep_the_opposite_one)
{
    UI_Rect& rect = UI_Rect::Create(m_Canvas.Get_Object(), "Box");
    rect.Set_Anchors({0, 0}, {0, 0});
    // With an uneven pivot, a change of size alone would move both edges, so the helpers must
    // correct the position as well. The box starts out from (85, 70) to (135, 120).
    rect.Set_Pivot({0.3f, 0.6f});
    rect.Set_Anchored_Position({100, 100});
    rect.Set_Size_Delta({50, 50});
    Rect before = rect.Get_Rect();
    rect.Set_Left(20);
    // The right edge stays at 135, so the width becomes 135 - 20 = 115.
    Expect_Rect(rect.Get_Rect(), {20, before.y, before.Right() - 20, before.height});
    rect.Set_Bottom(5);
    Expect_Rect(rect.Get_Rect(), {20, 5, before.Right() - 20, before.Top() - 5});
    // Right and top are measured inward from the anchor, so they are stored negated.
    rect.Set_Right(-300);
    // The anchor is at x 0, so an inset of -300 puts the right edge at 300, and the width becomes
    // 300 - 20 = 280.
    EXPECT_NEAR(rect.Get_Offset_Max().x, 300.0f, 1e-4f);
    rect.Set_Top(-400);
    Expect_Rect(rect.Get_Rect(), {20, 5, 280, 395});
}

TEST_F(UI_Rect_Test, reparenting_keeps_the_place_on_screen_or_the_settings_as_asked)
{
    UI_Rect& holder = Make_Element(m_Canvas.Get_Object(), "Holder", {1000, 50, 200, 200});
    UI_Rect& frame = Make_Element(m_Canvas.Get_Object(), "Tutorial_Frame", {400, 300, 500, 300});
    UI_Rect& button = UI_Rect::Create(holder.Get_Object(), "Skill_1");
    button.Set_Anchors({0.5f, 0}, {1, 0.5f});   // stretched both ways, so the size depends on the parent
    button.Set_Size_Delta({-10, 20});
    Rect before = button.Get_Rect();
    // The anchors span 100 x 100 in the holder but 250 x 150 in the frame. Passing true has to
    // make up for that, so that the button stays 90 x 120 in the same place.
    button.Reparent(frame.Get_Object(), true);
    EXPECT_EQ(button.Get_Object().Get_Parent(), &frame.Get_Object());
    Expect_Rect(button.Get_Rect(), before);
    button.Reparent(holder.Get_Object(), true);
    Expect_Rect(button.Get_Rect(), before);
    // Going back must also restore the setting itself, not just the visible rectangle; otherwise
    // errors would build up with each move.
    EXPECT_NEAR(button.Get_Size_Delta().x, -10.0f, 1e-3f);
    // Passing false keeps the settings and lets the place change: 250 - 10 = 240 wide and 150 + 20
    // = 170 high, centred on the anchor span's middle at (775, 375).
    button.Reparent(frame.Get_Object(), false);
    Expect_Rect(button.Get_Rect(), {775 - 120, 375 - 85, 240, 170});   // the same settings inside the frame
}

TEST_F(UI_Rect_Test, window_and_canvas_points_convert_both_ways_with_y_turned_round)
{
    Screen::Set_Size({2560, 1440});
    // The scale is 2 here. Window y counts down from the top, so the window's top-right corner is
    // the canvas corner with the largest x and y.
    EXPECT_EQ(m_Canvas.Window_To_Canvas({2560, 0}), (Vec2{1280, 720}));
    EXPECT_EQ(m_Canvas.Window_To_Canvas({0, 1440}), (Vec2{0, 0}));
    EXPECT_EQ(m_Canvas.Canvas_To_Window({640, 360}), (Vec2{1280, 720}));
    Vec2 round = m_Canvas.Window_To_Canvas(m_Canvas.Canvas_To_Window({123.5f, 77.25f}));
    EXPECT_NEAR(round.x, 123.5f, 1e-3f);
    EXPECT_NEAR(round.y, 77.25f, 1e-3f);
}

TEST_F(UI_Rect_Test, scale_and_offset_of_the_scene_object_move_the_drawn_element_not_its_layout)
{
    UI_Rect& panel = Make_Element(m_Canvas.Get_Object(), "Panel", {100, 100, 200, 100});
    panel.Set_Pivot({0.5f, 0.5f});
    // Moving the pivot to the centre changes what the position refers to. Setting it to (200, 150)
    // puts the panel back over (100, 100) to (300, 200).
    panel.Set_Anchored_Position({200, 150});
    UI_Rect& child = Make_Element(panel.Get_Object(), "Child", {0, 0, 20, 10});
    panel.Get_Object().Set_Local_Scale(0.5f);
    panel.Get_Object().Set_Local_Position({30, 0, 0});
    Expect_Rect(child.Get_Rect(), {100, 100, 20, 10});   // layout unchanged
    // Drawn: the child's corner sits halfway to the panel's pivot (200, 150), moved by 30.
    EXPECT_TRUE(child.Contains_Canvas_Point({151 + 30, 126}));
    // The child's corner (100, 100) is drawn at (150 + 30, 125), and its 20x10 size shrinks to
    // 10x5. It therefore covers x 180 to 190, and 191 is just outside.
    EXPECT_FALSE(child.Contains_Canvas_Point({161 + 30, 126}));
    // This point lies inside the layout rectangle, but hits go by where the element is drawn.
    EXPECT_FALSE(child.Contains_Canvas_Point({105, 105}));
}

} // namespace
