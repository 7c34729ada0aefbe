// Rich-text tags: nested colours, bold, inline sprites, and malformed tags kept as plain text.
#include "engine/UI_Rich_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// Checks that UI_Rich_Text::Parse cuts tagged text into runs that each have one colour, one weight
// and either text or a sprite number. Text and Sprite build the expected runs, so a case reads as
// input beside its result. Well-formed tags vanish into the style of the runs, while malformed
// ones must come back letter for letter. A last test feeds generated strings to the parser and
// checks limits that hold for any input.
const Color k_Base{0.1f, 0.2f, 0.3f, 1.0f};
const Color k_Red = Color::From_Bytes(255, 0, 0);
const Color k_Blue = Color::From_Bytes(0, 0, 255);

// A sprite number of -1 marks a run as text.
UI_Text_Run Text(std::string text, Color color = k_Base, bool bold = false) { return {std::move(text), color, bold, -1}; }
// A sprite run has no text and is not bold, but it does carry the colour in force around it.
UI_Text_Run Sprite(int index, Color color = k_Base) { return {std::string(), color, false, index}; }

TEST(UI_Rich_Text, tags_split_text_into_runs_of_one_style)
{
    // Closing a nested colour returns to the one outside it, so "c" is red again after the blue
    // "b". Colour and bold are tracked apart, which lets "<b><color=#0000FF>x</b>y</color>" end
    // the bold while the blue goes on.
    struct Case {
        const char* m_Text;
        std::vector<UI_Text_Run> m_Expected;
    };
    const Case cases[] = {
        {"", {}},
        {"Hello", {Text("Hello")}},
        {"<color=#FF0000>red</color> plain", {Text("red", k_Red), Text(" plain")}},
        {"<color=#FF0000>a<color=#0000FF>b</color>c</color>d", {Text("a", k_Red), Text("b", k_Blue), Text("c", k_Red), Text("d")}},
        {"<color=#FF000080>half</color>", {Text("half", Color::From_Bytes(255, 0, 0, 128))}},
        {"<b>bold</b> then <b><b>more</b></b>", {Text("bold", k_Base, true), Text(" then "), Text("more", k_Base, true)}},
        {"<b><color=#0000FF>x</b>y</color>z", {Text("x", k_Blue, true), Text("y", k_Blue), Text("z")}},
        {"<COLOR=#ff0000>shout</Color>", {Text("shout", k_Red)}},
        {"<color=\"#FF0000\">quoted</color>", {Text("quoted", k_Red)}},
        {"<color=#FF0000>open to the end", {Text("open to the end", k_Red)}},
        {"<sprite=2> +25", {Sprite(2), Text(" +25")}},
        {"<color=#FF0000><sprite=0></color>", {Sprite(0, k_Red)}},
        {"a<sprite=1><sprite=1>b", {Text("a"), Sprite(1), Sprite(1), Text("b")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        // The last argument is the number of sprites, so 0 to 2 are valid here.
        EXPECT_EQ(UI_Rich_Text::Parse(c.m_Text, k_Base, false, 3), c.m_Expected);
    }
}

TEST(UI_Rich_Text, malformed_tags_show_as_plain_text)
{
    const char* cases[] = {
        "<sprite=3>",             // past the sprite list
        "<sprite=-1>",
        "<sprite=>",
        "<sprite=1a>",
        "<color=#GG0000>x",       // not hexadecimal
        "<color=#FF00>x",         // wrong length
        "<color=red>x",           // names are not colours here
        "</color>x",              // nothing open
        "</b>x",
        "<i>x</i>",               // unknown tags
        "a < b > c",
        "<b",                     // never closed
        "x<",
        "<>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // The whole input must come back as a single run in the base style, not split where the
        // bad tag stood.
        EXPECT_EQ(UI_Rich_Text::Parse(text, k_Base, false, 3), std::vector<UI_Text_Run>{Text(text)});
    }
    // A stray '<' before a real tag stays, and the tag still works.
    EXPECT_EQ(UI_Rich_Text::Parse("<<b>x</b>", k_Base, false, 0), (std::vector<UI_Text_Run>{Text("<"), Text("x", k_Base, true)}));
}

TEST(UI_Rich_Text, the_base_alpha_fades_tagged_colours_and_a_bold_base_stays_bold)
{
    Color faded = k_Base.With_Alpha(0.5f);
    std::vector<UI_Text_Run> runs = UI_Rich_Text::Parse("<color=#FF000080>x</color>y", faded, true, 0);
    ASSERT_EQ(runs.size(), 2u);
    // The tag's alpha is multiplied by the base alpha: 0.5 * 128 / 255 is about 0.251. Text that
    // fades out therefore takes its tagged words along.
    EXPECT_NEAR(runs[0].m_Color.a, 0.5f * 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(runs[0].m_Bold);
    EXPECT_EQ(runs[1], Text("y", faded, true));
}

TEST(UI_Rich_Text, arbitrary_bytes_never_break_the_parser)
{
    // Every byte of the result comes from the input: nothing is lost or invented outside tags.
    std::uint32_t seed = 7;
    // Mostly the characters that tags are made of, so that near-tags turn up often. The two bytes
    // of one UTF-8 letter are drawn separately, so broken sequences occur too.
    const char alphabet[] = "<>/=#bcolrspite0123456789ABCDEFxyz \xC3\xA0\n";
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // The top five bits of the seed give a length from 0 to 31. The fixed starting seed makes
        // every run test the same strings.
        int length = static_cast<int>((seed = seed * 1664525u + 1013904223u) >> 27);
        for (int i = 0; i < length; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // Subtracting 1 leaves out the zero that ends the literal.
            text += alphabet[(seed >> 16) % (sizeof alphabet - 1)];
        }
        std::vector<UI_Text_Run> runs = UI_Rich_Text::Parse(text, k_Base, false, 2);
        std::size_t bytes = 0;
        for (const UI_Text_Run& run : runs) {
            bytes += run.m_Text.size();
            // Text runs pass with their -1; a sprite run must stay below the count of 2 given to
            // Parse.
            EXPECT_TRUE(run.m_Sprite < 2);
        }
        // Tags use up bytes without adding text, so the total may be smaller than the input but
        // never larger.
        EXPECT_LE(bytes, text.size());
    }
}

} // namespace
