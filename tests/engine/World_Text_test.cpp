// World texts: alignment about the anchor, sizes in world units, and measuring only when the text changes.
#include "engine/World_Text.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Counts how often it is asked; 10 pixels of width per byte at any size, lines 1.25 em.
class Counting_Shaper final : public Text_Shaper {
public:
    Vec2 Measure(std::string_view utf8, float pixel_Size, Font_Weight) const override
    {
        // The count is mutable because Measure is const, yet the tests need to see how often it
        // runs.
        ++m_Measures;
        // Width is half the pixel size per byte, so it grows with the size: "ABCD" at size 2 gives
        // 4 by 2.5.
        return {static_cast<float>(utf8.size()) * pixel_Size * 0.5f, pixel_Size * 1.25f};
    }
    float Get_Line_Height(float pixel_Size) const override { return pixel_Size * 1.25f; }
    mutable int m_Measures = 0;
};

class World_Text_Test : public test_support::Engine_Fixture {
protected:
    // The active shaper is a pointer to this fixture's own member, so it is cleared in the
    // destructor body, before m_Shaper is destroyed and the base fixture is torn down.
    World_Text_Test() { Set_Active_Text_Shaper(&m_Shaper); }
    ~World_Text_Test() override { Set_Active_Text_Shaper(nullptr); }

    // Collects the commands of every registered world renderer, not just one text, so a test that
    // expects a single command must have no other visible text alive.
    std::vector<Draw_Command> Emit()
    {
        Draw_List list;
        World_Renderer::Emit_All(list);
        return list.Get_Commands();
    }

    Counting_Shaper m_Shaper;
};

struct Align_Case {
    Text_Align_X x;
    Text_Align_Y y;
    Vec2 expected_Baseline_Left;
};

// "ABCD" at size 2: 4 units wide, line 2.5 high, ascent 0.8 of the line (2.0); anchor at (10, 10).
const Align_Case k_Aligns[] = {
    {Text_Align_X::Left, Text_Align_Y::Baseline, {10, 10}},
    {Text_Align_X::Center, Text_Align_Y::Baseline, {8, 10}},
    {Text_Align_X::Right, Text_Align_Y::Baseline, {6, 10}},
    {Text_Align_X::Left, Text_Align_Y::Top, {10, 8}},
    {Text_Align_X::Left, Text_Align_Y::Middle, {10, 9.25f}},
    {Text_Align_X::Left, Text_Align_Y::Bottom, {10, 10.5f}},
};

TEST_F(World_Text_Test, alignment_places_the_baseline_about_the_anchor)
{
    for (const Align_Case& test : k_Aligns) {
        // Tens digit is the horizontal case, units digit the vertical one, so a failure names its
        // row.
        SCOPED_TRACE(static_cast<int>(test.x) * 10 + static_cast<int>(test.y));
        Scene_Object& object = Make_Object("Label");
        object.Set_Position(Vec2{10, 10});
        auto& text = object.Add_Component<World_Text>("ABCD");
        text.Set_Font_Size(2.0f);
        text.Set_Alignment(test.x, test.y);
        const auto commands = Emit();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].m_Kind, Draw_Kind::Text);
        EXPECT_EQ(commands[0].m_Text, "ABCD");
        EXPECT_FLOAT_EQ(commands[0].m_Font_Size, 2.0f);
        EXPECT_NEAR(commands[0].m_Rect.x, test.expected_Baseline_Left.x, 1e-5f);
        // World y points up. Top puts the baseline one ascent below the anchor (10 - 2 = 8),
        // Bottom puts it one descent above (10 + 0.5), and Middle lies halfway between (9.25).
        EXPECT_NEAR(commands[0].m_Rect.y, test.expected_Baseline_Left.y, 1e-5f);
        EXPECT_NEAR(commands[0].m_Rect.width, 4.0f, 1e-5f);
        EXPECT_NEAR(commands[0].m_Rect.height, 2.5f, 1e-5f);
        // Without the destroy and the frame that completes it, this label would still be
        // registered when the next case expects exactly one command.
        object.Destroy();
        Run_Frames(1);
    }
}

TEST_F(World_Text_Test, a_mirrored_object_scales_its_text_but_never_mirrors_it)
{
    Scene_Object& object = Make_Object("Label");
    object.Set_Local_Scale({-2.0f, 2.0f});
    auto& text = object.Add_Component<World_Text>("AB");
    text.Set_Font_Size(1.0f);
    text.Set_Alignment(Text_Align_X::Left, Text_Align_Y::Baseline);
    const auto commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    // The magnitude of the scale applies, not its sign: 1 x 2 gives size 2, and two bytes at half
    // that size give a positive width of 2.
    EXPECT_FLOAT_EQ(commands[0].m_Font_Size, 2.0f);
    EXPECT_FLOAT_EQ(commands[0].m_Rect.width, 2.0f);
    EXPECT_FALSE(commands[0].m_Flip_X);
}

TEST_F(World_Text_Test, the_text_is_measured_again_only_when_it_changes)
{
    auto& text = Make_Object("Label").Add_Component<World_Text>("12");
    for (int i = 0; i < 5; ++i) Emit();
    EXPECT_EQ(m_Shaper.m_Measures, 1);
    // Setting an equal string must not discard the cached measure.
    text.Set_Text("12");
    Emit();
    EXPECT_EQ(m_Shaper.m_Measures, 1);
    text.Set_Text("123");
    text.Set_Font_Size(3.0f);   // the size only scales the measure
    Emit();
    EXPECT_EQ(m_Shaper.m_Measures, 2);
    // Three bytes at size 3 are 3 x 3 x 0.5 = 4.5 wide, reached with only the one extra measure
    // that the new text caused.
    EXPECT_NEAR(text.Get_Measured_Size().x, 4.5f, 1e-5f);
}

TEST_F(World_Text_Test, empty_or_transparent_texts_draw_nothing)
{
    Make_Object("Empty").Add_Component<World_Text>("");
    // Alpha 0 alone suppresses the command, although the text is not empty.
    Make_Object("Clear").Add_Component<World_Text>("x").Set_Color({1, 1, 1, 0});
    EXPECT_TRUE(Emit().empty());
}

} // namespace
