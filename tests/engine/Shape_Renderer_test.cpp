// World shapes: bars that shrink toward their pivot, circles that scale, lines that follow their object.
#include "engine/Shape_Renderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Turns shape components into draw commands and checks the numbers in them, without drawing
// anything. A test sets up an object's transform and its shape, then collects the commands of all
// world renderers through one helper. The command's rectangle is read differently for each kind:
// corner and size for a bar, centre and radius for a circle, and both end points for a line.
class Shape_Renderer_Test : public test_support::Engine_Fixture {
protected:
    std::vector<Draw_Command> Emit()
    {
        // A fresh list for each call, so a second Emit in the same test shows the current state
        // and not the earlier commands as well.
        Draw_List list;
        World_Renderer::Emit_All(list);
        return list.Get_Commands();
    }
};

TEST_F(Shape_Renderer_Test, a_health_bar_fill_shrinks_toward_its_pivot_end)
{
    Scene_Object& bar = Make_Object("Bar");
    bar.Set_Position(Vec2{2, 3});
    auto& shape = bar.Add_Component<Shape_Renderer>(Shape_Kind::Rect);
    shape.Set_Size({2.0f, 0.2f});
    // Puts the object's position at the left edge and at half the height. The left edge therefore
    // stays in place when the x scale changes.
    shape.Set_Pivot({0.0f, 0.5f});
    bar.Set_Local_Scale({0.25f, 1.0f});   // a quarter of the health left
    auto commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_Kind, Draw_Kind::Filled_Rect);
    // The width is 2 * 0.25 = 0.5, starting at the object's x of 2. The height of 0.2 is centred
    // on y = 3, so the rectangle begins at 2.9.
    EXPECT_EQ(commands[0].m_Rect, (Rect{2.0f, 2.9f, 0.5f, 0.2f}));

    bar.Set_Local_Scale({-0.25f, 1.0f});   // mirrored with its monster: it now shrinks toward the right
    commands = Emit();
    // The negative scale extends the bar to the left of its pivot, from 1.5 to 2. The rectangle
    // still has a positive width, with x at its left edge.
    EXPECT_NEAR(commands[0].m_Rect.x, 1.5f, 1e-6f);
    EXPECT_NEAR(commands[0].m_Rect.Right(), 2.0f, 1e-6f);
}

TEST_F(Shape_Renderer_Test, a_circle_scales_with_the_larger_scale_and_keeps_its_fill)
{
    Scene_Object& object = Make_Object("Range");
    object.Set_Position(Vec2{-1, 4});
    // The scales differ in size and sign to show which one counts. The larger magnitude is used
    // without its sign: 1.5 * 3 = 4.5.
    object.Set_Local_Scale({2.0f, -3.0f});
    auto& circle = object.Add_Component<Shape_Renderer>(Shape_Kind::Circle);
    circle.Set_Radius(1.5f);
    circle.Set_Fill(Fill_Method::Radial_360, 0.25f);
    const auto commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_Kind, Draw_Kind::Filled_Circle);
    EXPECT_EQ(commands[0].m_Rect.x, -1.0f);
    EXPECT_EQ(commands[0].m_Rect.y, 4.0f);
    // For a circle the width carries the radius, not the diameter, and x and y above are the
    // centre.
    EXPECT_EQ(commands[0].m_Rect.width, 4.5f);
    EXPECT_EQ(commands[0].m_Fill_Method, Fill_Method::Radial_360);
    EXPECT_EQ(commands[0].m_Fill_Amount, 0.25f);
}

TEST_F(Shape_Renderer_Test, a_line_ends_at_its_local_end_point_turned_with_the_object)
{
    Scene_Object& object = Make_Object("Line");
    object.Set_Position(Vec2{1, 1});
    object.Set_Local_Rotation(90.0f);
    auto& line = object.Add_Component<Shape_Renderer>(Shape_Kind::Line);
    // The end point is local to the object. Turned by 90 degrees, (2, 0) becomes (0, 2), and
    // adding the position (1, 1) gives the world end (1, 3).
    line.Set_Line_End({2.0f, 0.0f});
    line.Set_Thickness(0.1f);
    const auto commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_Kind, Draw_Kind::Line);
    EXPECT_NEAR(commands[0].m_Rect.x, 1.0f, 1e-5f);
    EXPECT_NEAR(commands[0].m_Rect.y, 1.0f, 1e-5f);
    // Width and height hold the end point itself, not the distance from the start. A distance
    // would read 0 and 2 here.
    EXPECT_NEAR(commands[0].m_Rect.width, 1.0f, 1e-5f);    // end x
    EXPECT_NEAR(commands[0].m_Rect.height, 3.0f, 1e-5f);   // end y
    EXPECT_EQ(commands[0].m_Thickness, 0.1f);
}

TEST_F(Shape_Renderer_Test, invisible_and_empty_shapes_draw_nothing)
{
    auto& clear = Make_Object("Clear").Add_Component<Shape_Renderer>(Shape_Kind::Rect);
    // Each of the three shapes is empty for a different reason: zero alpha here, then zero width
    // with a normal height, then zero radius. Any one of them is enough to leave out the command.
    clear.Set_Color({1, 1, 1, 0});
    auto& flat = Make_Object("Flat").Add_Component<Shape_Renderer>(Shape_Kind::Rect);
    flat.Set_Size({0.0f, 1.0f});
    auto& dot = Make_Object("Dot").Add_Component<Shape_Renderer>(Shape_Kind::Circle);
    dot.Set_Radius(0.0f);
    EXPECT_TRUE(Emit().empty());
}

} // namespace
