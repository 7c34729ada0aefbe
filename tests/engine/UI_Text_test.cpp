// Interface text: line breaking, UTF-8 safety, inline sprites with and without art, alignment and the commands it draws.
#include "engine/UI_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sprite_Atlas.h"
#include "engine/Text_Shaper.h"
#include "tests/engine/Temp_Atlas.h"
#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;

bool Is_Valid_Utf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

class UI_Text_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();
    UI_Rect& m_Rect = Make_Element(m_Canvas.Get_Object(), "Label", {100, 100, 200, 100});
    UI_Text& m_Text = m_Rect.Get_Object().Add_Component<UI_Text>();

    // Width of `code_Points` characters of 20-unit text with the headless estimate.
    static float Chars(int code_Points) { return 20.0f * 0.56f * static_cast<float>(code_Points); }

    std::vector<Draw_Command> Emit()
    {
        Draw_List list;
        m_Canvas.Emit_Draw_Commands(list);
        return list.Get_Commands();
    }
};

TEST_F(UI_Text_Test, lines_break_at_spaces_within_the_width_and_at_every_newline)
{
    struct Case {
        const char* m_Text;
        float m_Width;
        int m_Lines;
    };
    m_Text.Set_Font_Size(20);
    const Case cases[] = {
        {"one two three", Chars(13), 1},
        {"one two three", Chars(8), 2},          // "one two" | "three"
        {"one two three", Chars(5), 3},
        {"one two three", Chars(4), 4},          // "three" does not fit a line: "thre" | "e"
        {"one\ntwo", 0.0f, 2},                   // no width limit, still two lines
        {"a\n\nb", Chars(10), 3},
        {"", Chars(10), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        m_Text.Set_Text(c.m_Text);
        EXPECT_EQ(m_Text.Get_Line_Count(c.m_Width, 1.0f), c.m_Lines);
    }
    m_Text.Set_Wrapping(false);
    m_Text.Set_Text("one two three");
    EXPECT_EQ(m_Text.Get_Line_Count(Chars(4), 1.0f), 1);
}

TEST_F(UI_Text_Test, a_word_longer_than_a_line_breaks_between_whole_characters)
{
    m_Text.Set_Font_Size(20);
    const std::string word = "Ti\xe1\xba\xbf" "ng";   // 5 characters, 7 bytes
    m_Text.Set_Text(word + " Vi\xe1\xbb\x87" "t " + word + word + word);
    m_Rect.Set_Size_Delta({Chars(5), 300});
    std::vector<Draw_Command> commands = Emit();
    ASSERT_GE(commands.size(), 4u);
    std::string joined;
    for (const Draw_Command& command : commands) {
        ASSERT_EQ(command.m_Kind, Draw_Kind::Text);
        EXPECT_TRUE(Is_Valid_Utf8(command.m_Text)) << command.m_Text;
        EXPECT_LE(Get_Active_Text_Shaper().Measure(command.m_Text, 20, Font_Weight::Regular).x, Chars(5) + 1e-3f);
        joined += command.m_Text;
    }
    EXPECT_EQ(joined, word + "Vi\xe1\xbb\x87" "t" + word + word + word);
}

TEST_F(UI_Text_Test, runs_draw_in_their_colours_one_after_another_on_the_line)
{
    m_Text.Set_Font_Size(20);
    m_Text.Set_Color(Color::From_Bytes(255, 255, 255));
    m_Text.Set_Text("ab<color=#FF0000>cd</color><b>ef</b>");
    std::vector<Draw_Command> commands = Emit();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].m_Text, "ab");
    EXPECT_EQ(commands[1].m_Text, "cd");
    EXPECT_EQ(commands[1].m_Color, Color::From_Bytes(255, 0, 0));
    EXPECT_EQ(commands[2].m_Font_Weight, Font_Weight::Bold);
    EXPECT_NEAR(commands[1].m_Rect.x, commands[0].m_Rect.x + Chars(2), 1e-3f);
    // Upper-left: the first line starts at the element's top-left corner (window y = 720 - 200).
    EXPECT_NEAR(commands[0].m_Rect.x, 100.0f, 1e-3f);
    EXPECT_NEAR(commands[0].m_Rect.y, 520.0f, 1e-3f);
    EXPECT_NEAR(commands[0].m_Font_Size, 20.0f, 1e-4f);
}

TEST_F(UI_Text_Test, an_inline_sprite_takes_room_on_the_line_even_without_art)
{
    m_Text.Set_Font_Size(20);
    m_Text.Set_Sprites({"icon/coin", "icon/blood", "icon/gem"});
    m_Text.Set_Text("<sprite=2> +25");
    std::vector<Draw_Command> commands = Emit();
    ASSERT_EQ(commands.size(), 1u);   // no atlas in tests: the picture itself is not drawn
    EXPECT_EQ(commands[0].m_Text, " +25");
    EXPECT_NEAR(commands[0].m_Rect.x, 100.0f + 20.0f, 1e-3f);
    // Without the sprite list the tag is plain text.
    m_Text.Set_Sprites({});
    commands = Emit();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].m_Text, "<sprite=2> +25");
}

// A small atlas of its own: a square and a picture twice as wide as high.
class UI_Text_Atlas_Test : public UI_Text_Test {
protected:
    void SetUp() override
    {
        m_Folder.Write("atlas.json", R"({"pages": ["atlas_0.png"], "sprites": {
            "square": {"page": 0, "x": 0,  "y": 0, "w": 32, "h": 32},
            "wide":   {"page": 0, "x": 32, "y": 0, "w": 64, "h": 32}
        }})");
        ASSERT_TRUE(test_support::Write_Page(m_Folder.File("atlas_0.png"), 96, 32, {{0, 0, 32, 32, 255, 0, 0}}));
        std::string error;
        ASSERT_TRUE(m_Atlas.Load(m_Folder.Path().string(), error)) << error;
        Sprite_Atlas::Set_Active(&m_Atlas);
    }
    void TearDown() override { Sprite_Atlas::Set_Active(nullptr); }

    test_support::Temp_Folder m_Folder;
    Sprite_Atlas m_Atlas;
};

// What is tested: a rich-text line with inline pictures from a loaded atlas, then the same line too
// narrow for the wide picture. Expected: each picture is one sprite command of its atlas frame, as
// high as the font and as wide as its aspect asks, in the room the line left for it, centred on its
// line, drawn in its own colours at the text's alpha; a name missing from the atlas keeps its room but
// draws nothing; a picture that does not fit starts the next line.
TEST_F(UI_Text_Atlas_Test, an_inline_sprite_draws_its_atlas_frame_in_the_room_the_line_reserved)
{
    m_Text.Set_Font_Size(20);
    m_Text.Set_Color(Color{1.0f, 0.0f, 0.0f, 0.5f});
    m_Text.Set_Sprites({"square", "wide", "nowhere"});
    m_Text.Set_Text("ab<sprite=1>cd<sprite=2><sprite=0>");
    std::vector<Draw_Command> commands = Emit();
    ASSERT_EQ(commands.size(), 4u);
    const float line = Get_Active_Text_Shaper().Get_Line_Height(20);
    struct Expected {
        Draw_Kind m_Kind;
        const char* m_Text_Or_Sprite;
        float m_X, m_Width;
    };
    const Expected expected[] = {
        {Draw_Kind::Text, "ab", 100.0f, Chars(2)},
        {Draw_Kind::Sprite, "wide", 100.0f + Chars(2), 40.0f},
        {Draw_Kind::Text, "cd", 100.0f + Chars(2) + 40.0f, Chars(2)},
        // "nowhere" kept 20 units of room before the square.
        {Draw_Kind::Sprite, "square", 100.0f + Chars(4) + 40.0f + 20.0f, 20.0f},
    };
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(expected[i].m_Text_Or_Sprite);
        const Draw_Command& command = commands[i];
        ASSERT_EQ(command.m_Kind, expected[i].m_Kind);
        EXPECT_EQ(command.m_Space, Draw_Space::Screen);
        EXPECT_NEAR(command.m_Rect.x, expected[i].m_X, 1e-3f);
        EXPECT_NEAR(command.m_Rect.width, expected[i].m_Width, 1e-3f);
        if (command.m_Kind == Draw_Kind::Text) {
            EXPECT_EQ(command.m_Text, expected[i].m_Text_Or_Sprite);
            continue;
        }
        EXPECT_EQ(command.m_Sprite, m_Atlas.Find(expected[i].m_Text_Or_Sprite));
        EXPECT_NEAR(command.m_Rect.height, 20.0f, 1e-3f);
        // The line's middle, in window pixels from the element's top (520).
        EXPECT_NEAR(command.m_Rect.y + command.m_Rect.height / 2, 520.0f + line / 2, 1e-3f);
        EXPECT_EQ(command.m_Color, (Color{1.0f, 1.0f, 1.0f, 0.5f}));
    }

    m_Rect.Set_Size_Delta({Chars(2) + 30.0f, 100.0f});
    m_Text.Set_Text("ab<sprite=1>");
    commands = Emit();
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_EQ(commands[1].m_Kind, Draw_Kind::Sprite);
    EXPECT_NEAR(commands[1].m_Rect.x, 100.0f, 1e-3f);
    EXPECT_NEAR(commands[1].m_Rect.y + commands[1].m_Rect.height / 2, 520.0f + line * 1.5f, 1e-3f);
}

TEST_F(UI_Text_Test, alignment_places_each_line_and_the_block_inside_the_element)
{
    m_Text.Set_Font_Size(20);
    m_Text.Set_Text("abcd\nab");
    m_Text.Set_Alignment(UI_Align::Middle_Center);
    std::vector<Draw_Command> commands = Emit();
    ASSERT_EQ(commands.size(), 2u);
    float line = Get_Active_Text_Shaper().Get_Line_Height(20);
    EXPECT_NEAR(commands[0].m_Rect.x, 100.0f + (200.0f - Chars(4)) / 2, 1e-3f);
    EXPECT_NEAR(commands[1].m_Rect.x, 100.0f + (200.0f - Chars(2)) / 2, 1e-3f);
    EXPECT_NEAR(commands[0].m_Rect.y, 520.0f + (100.0f - 2 * line) / 2, 1e-3f);
    m_Text.Set_Alignment(UI_Align::Lower_Right);
    commands = Emit();
    EXPECT_NEAR(commands[1].m_Rect.x + Chars(2), 300.0f, 1e-3f);
    EXPECT_NEAR(commands[1].m_Rect.y + line, 620.0f, 1e-3f);
}

TEST_F(UI_Text_Test, text_scales_with_the_canvas_and_is_laid_out_in_canvas_units)
{
    m_Text.Set_Font_Size(20);
    m_Text.Set_Text("one two three");
    m_Rect.Set_Size_Delta({Chars(8), 100});
    Screen::Set_Size({2560, 1440});
    std::vector<Draw_Command> commands = Emit();
    ASSERT_EQ(commands.size(), 2u);   // the same two lines as at scale 1
    EXPECT_NEAR(commands[0].m_Font_Size, 40.0f, 1e-4f);
    EXPECT_NEAR(commands[0].m_Rect.x, 200.0f, 1e-3f);
}

TEST_F(UI_Text_Test, bad_settings_are_refused_and_the_text_keeps_drawing)
{
    m_Text.Set_Font_Size(20);
    m_Text.Set_Font_Size(-3);
    m_Text.Set_Font_Size(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(m_Text.Get_Font_Size(), 20.0f);
    m_Text.Set_Text("<color=#zz>\xff\xfe broken <b");
    std::vector<Draw_Command> commands = Emit();
    ASSERT_FALSE(commands.empty());
}

// What is tested: labels set to shrink in a 200 x 100 box (30 high for the last wrapped cases), font 20,
// with the headless estimate (0.56 of the size per character, lines 1.2 high). Expected: the largest
// whole-pixel size at which every line fits the width, no word is cut and the block fits the height;
// below the minimum the text stays at the minimum and reads as overflowing.
TEST_F(UI_Text_Test, a_shrinking_label_takes_the_largest_size_that_fits_its_box)
{
    struct Case {
        const char* m_Name;
        std::string m_Text;
        bool m_Wrapping;
        float m_Height;
        float m_Min;
        float m_Fitted;
        bool m_Overflowing;
    };
    const Case cases[] = {
        {"fits_at_its_size", "one two three", false, 100, 8, 20, false},
        {"one_line_too_wide", std::string(30, 'a'), false, 100, 8, 11, false},     // 30 x 0.56 x 11 <= 200
        {"a_long_word_is_not_cut", std::string(20, 'a'), true, 100, 8, 17, false},
        {"wrapped_lines_too_high", "one two three four five six", true, 30, 8, 13, false},
        {"not_even_at_the_minimum", std::string(30, 'a'), false, 100, 18, 18, true},
    };
    m_Text.Set_Font_Size(20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        m_Text.Set_Text(c.m_Text);
        m_Text.Set_Wrapping(c.m_Wrapping);
        m_Text.Set_Shrink_To_Fit(c.m_Min);
        m_Rect.Set_Size_Delta({200, c.m_Height});
        std::vector<Draw_Command> commands = Emit();
        ASSERT_FALSE(commands.empty());
        EXPECT_FLOAT_EQ(m_Text.Get_Fitted_Font_Size(), c.m_Fitted);
        EXPECT_FLOAT_EQ(commands[0].m_Font_Size, c.m_Fitted);
        EXPECT_EQ(m_Text.Is_Overflowing(), c.m_Overflowing);
        EXPECT_EQ(m_Text.Get_Font_Size(), 20.0f);   // the set size stays; only the layout shrinks
    }
}

TEST_F(UI_Text_Test, a_label_that_does_not_shrink_keeps_its_size_and_says_when_it_runs_past_its_box)
{
    m_Text.Set_Font_Size(20);
    m_Text.Set_Wrapping(false);
    m_Text.Set_Text(std::string(30, 'a'));
    EXPECT_FALSE(m_Text.Fit_Into({200, 100}, 1.0f));
    EXPECT_TRUE(m_Text.Is_Overflowing());
    EXPECT_EQ(m_Text.Get_Fitted_Font_Size(), 20.0f);
    EXPECT_TRUE(m_Text.Fit_Into({400, 100}, 1.0f));
    m_Text.Set_Wrapping(true);
    m_Text.Set_Text("one two three four five six");
    EXPECT_FALSE(m_Text.Fit_Into({200, 30}, 1.0f));   // two lines of 24 in a box 30 high
    m_Text.Set_Shrink_To_Fit(-1.0f);                  // refused
    EXPECT_FALSE(m_Text.Is_Shrink_To_Fit());
}

} // namespace
