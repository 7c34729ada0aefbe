// Interface images: plain colour, sprites with fill, slicing and aspect fitting, and missing art.
#include "engine/UI_Image.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Sprite_Atlas.h"
#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;

// Checks the draw commands that a UI_Image hands to its canvas, and which points on the canvas
// count as hits. The fixture places one 200x100 image with its lower-left corner at (100, 100),
// and each test changes that image and calls Emit to see the result. Emit starts from an empty
// list each time, so commands from an earlier step cannot mix with later ones. Layout counts y
// upward, while the emitted rectangles count it downward from the top of the 720-high canvas.
class UI_Image_Test : public test_support::UI_Test_Fixture {
protected:
    // Members are initialised in the order they are declared, so the canvas must stay above the
    // image that is made inside it.
    UI_Canvas& m_Canvas = Make_Canvas();
    UI_Image& m_Image = Make_Image(m_Canvas.Get_Object(), "Bar", {100, 100, 200, 100});
    Sprite_Frame m_Frame;

    UI_Image_Test()
    {
        m_Frame.m_Name = "bar/health_fill";
        m_Frame.m_Width = 50;
        m_Frame.m_Height = 100;
        m_Frame.m_Has_Slice = true;
        m_Frame.m_Slice = {4, 4, 4, 4};
    }
    std::vector<Draw_Command> Emit()
    {
        Draw_List list;
        m_Canvas.Emit_Draw_Commands(list);
        return list.Get_Commands();
    }
};

TEST_F(UI_Image_Test, an_image_without_a_sprite_fills_its_colour_and_cuts_straight_fills_itself)
{
    m_Image.Set_Color(Color::From_Bytes(0, 0, 0, 128));
    std::vector<Draw_Command> commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_Kind, Draw_Kind::Filled_Rect);
    EXPECT_EQ(commands[0].m_Rect, (Rect{100, 520, 200, 100}));
    EXPECT_EQ(commands[0].m_Color, Color::From_Bytes(0, 0, 0, 128));
    // A quarter of the width is 200 * 0.25 = 50. Half the height keeps the lower 50, so its top
    // moves from 520 to 570. An amount of 2.0 gives the same rectangle as a full fill.
    struct Case {
        Fill_Method m_Method;
        float m_Amount;
        Rect m_Expected;
    };
    const Case cases[] = {
        {Fill_Method::Horizontal, 0.25f, {100, 520, 50, 100}},
        {Fill_Method::Vertical, 0.5f, {100, 570, 200, 50}},   // from the bottom up
        {Fill_Method::Horizontal, 2.0f, {100, 520, 200, 100}},
    };
    for (const Case& c : cases) {
        m_Image.Set_Fill_Method(c.m_Method);
        m_Image.Set_Fill_Amount(c.m_Amount);
        commands = Emit();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].m_Rect, c.m_Expected);
        // The rectangle is already cut to size, so no fill is left for the renderer to apply.
        EXPECT_EQ(commands[0].m_Fill_Method, Fill_Method::None);
    }
    m_Image.Set_Fill_Amount(0.0f);
    EXPECT_TRUE(Emit().empty());
}

TEST_F(UI_Image_Test, a_sprite_carries_its_fill_slicing_and_fitted_aspect_to_the_renderer)
{
    m_Image.Set_Sprite(&m_Frame);
    m_Image.Set_Sliced(true);
    m_Image.Set_Fill_Method(Fill_Method::Radial_360);
    m_Image.Set_Fill_Amount(0.3f);
    std::vector<Draw_Command> commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_Kind, Draw_Kind::Sprite);
    EXPECT_EQ(commands[0].m_Sprite, &m_Frame);
    EXPECT_TRUE(commands[0].m_Sliced);
    EXPECT_EQ(commands[0].m_Fill_Method, Fill_Method::Radial_360);
    EXPECT_FLOAT_EQ(commands[0].m_Fill_Amount, 0.3f);
    // With a sprite the rectangle stays whole, and the fill travels as method and amount instead.
    EXPECT_EQ(commands[0].m_Rect, (Rect{100, 520, 200, 100}));
    // A 1:2 picture in a 2:1 box keeps its shape, centred.
    m_Image.Set_Preserve_Aspect(true);
    commands = Emit();
    // The height of 100 is the limit, so the width is 100 * 50 / 100 = 50 and the left edge is 100
    // + (200 - 50) / 2 = 175.
    EXPECT_EQ(commands[0].m_Rect, (Rect{175, 520, 50, 100}));
    m_Image.Set_Native_Size();
    EXPECT_EQ(m_Image.Get_Object().Get_Component<UI_Rect>()->Get_Rect().width, 50.0f);
}

TEST_F(UI_Image_Test, a_named_sprite_that_cannot_be_found_draws_nothing_but_still_takes_hits)
{
    m_Image.Set_Sprite("icon/coin");
    EXPECT_TRUE(Emit().empty());
    EXPECT_TRUE(m_Canvas.Is_Point_Over_UI(Window({150, 150})));
    m_Image.Set_Raycast_Target(false);
    EXPECT_FALSE(m_Canvas.Is_Point_Over_UI(Window({150, 150})));
}

TEST_F(UI_Image_Test, a_turned_and_mirrored_element_is_drawn_about_its_pivot)
{
    UI_Rect& rect = *m_Image.Get_Object().Get_Component<UI_Rect>();
    rect.Set_Pivot({0.5f, 0.5f});
    rect.Set_Anchored_Position({200, 150});   // still covers (100, 100)-(300, 200)
    m_Image.Get_Object().Set_Local_Rotation(90.0f);
    std::vector<Draw_Command> commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_NEAR(commands[0].m_Rotation, 90.0f, 1e-3f);
    EXPECT_NEAR(commands[0].m_Pivot_Point.x, 200.0f, 1e-3f);
    // The pivot is 150 above the bottom, which is 720 - 150 = 570 from the top.
    EXPECT_NEAR(commands[0].m_Pivot_Point.y, 570.0f, 1e-3f);
    EXPECT_NEAR(commands[0].m_Rect.x, 100.0f, 1e-3f);
    EXPECT_NEAR(commands[0].m_Rect.width, 200.0f, 1e-3f);
    // Turned a quarter, the tall thin box it now covers is what takes hits.
    EXPECT_TRUE(m_Canvas.Is_Point_Over_UI(Window({200, 240})));
    // Turned about (200, 150), the box spans x 150 to 250 and y 50 to 250, so this point is
    // outside although the unturned box held it.
    EXPECT_FALSE(m_Canvas.Is_Point_Over_UI(Window({280, 150})));
    m_Image.Get_Object().Set_Local_Rotation(0.0f);
    m_Image.Get_Object().Set_Mirrored(true);
    commands = Emit();
    // Mirroring is passed on as a flag and the rectangle keeps its place.
    EXPECT_TRUE(commands[0].m_Flip_X);
    EXPECT_NEAR(commands[0].m_Rect.x, 100.0f, 1e-3f);
}

} // namespace
