// The real font: Vietnamese is measured and fully covered, sizes scale, and UTF-8 is decoded strictly.
#include "engine/Sdl_Text_Shaper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Opens the real font and checks measuring, glyph coverage, rendering and UTF-8 decoding against
// it. Each fixture test gets its own shaper, while the decoding cases call a static function and
// need no font. Coverage builds on decoding: a broken byte becomes U+FFFD, which is then looked up
// like any other character. Sizes are compared by lower bounds or ratios, except where a value is
// fixed by a rule.
class Sdl_Text_Shaper_Test : public ::testing::Test {
protected:
    // Opening is done here and not in a constructor because a fatal assertion needs a function
    // that returns void. When it fails, the test body is skipped and m_Shaper is never used while
    // null.
    void SetUp() override
    {
        std::string error;
        m_Shaper = Sdl_Text_Shaper::Open(error);
        ASSERT_NE(m_Shaper, nullptr) << error;
    }
    std::unique_ptr<Sdl_Text_Shaper> m_Shaper;
};

TEST_F(Sdl_Text_Shaper_Test, vietnamese_is_measured_and_every_glyph_is_in_both_weights)
{
    const std::string title = "Đêm thứ 3 — Phòng ngủ";
    for (Font_Weight weight : {Font_Weight::Regular, Font_Weight::Bold}) {
        // Adds the weight to any failure message, as both weights run through the same assertions.
        SCOPED_TRACE(static_cast<int>(weight));
        const Vec2 size = m_Shaper->Measure(title, 24.0f, weight);
        EXPECT_GT(size.x, 100.0f);
        EXPECT_GT(size.y, 20.0f);
        std::vector<char32_t> missing;
        EXPECT_TRUE(m_Shaper->Has_All_Glyphs(title, weight, &missing));
        EXPECT_TRUE(missing.empty());
        // The list of missing characters is optional; here only the yes or no answer matters.
        EXPECT_TRUE(m_Shaper->Has_All_Glyphs("ạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ", weight));
    }
}

TEST_F(Sdl_Text_Shaper_Test, characters_the_font_lacks_are_reported)
{
    std::vector<char32_t> missing;
    EXPECT_FALSE(m_Shaper->Has_All_Glyphs("ok \xE4\xB8\x80", Font_Weight::Regular, &missing));   // U+4E00
    EXPECT_EQ(missing, (std::vector<char32_t>{0x4E00}));
    // Emptied so that the second check shows only its own finding and not U+4E00 again.
    missing.clear();
    EXPECT_FALSE(m_Shaper->Has_All_Glyphs("bad \xC3", Font_Weight::Regular, &missing));   // cut-off sequence
    EXPECT_EQ(missing, (std::vector<char32_t>{0xFFFD}));
}

TEST_F(Sdl_Text_Shaper_Test, sizes_scale_widths_and_bold_is_wider)
{
    const float small = m_Shaper->Measure("Bedlock", 20.0f, Font_Weight::Regular).x;
    const float large = m_Shaper->Measure("Bedlock", 40.0f, Font_Weight::Regular).x;
    // The tolerance leaves room for glyph widths being fitted to pixels separately at each size,
    // which keeps the ratio from being exactly 2.
    EXPECT_NEAR(large / small, 2.0f, 0.15f);
    EXPECT_GT(m_Shaper->Measure("Bedlock", 40.0f, Font_Weight::Bold).x, large);
    // A fractional size is shaped at the nearest whole size and scaled to the asked one.
    EXPECT_NEAR(m_Shaper->Measure("Bedlock", 20.4f, Font_Weight::Regular).x, small * 20.4f / 20.0f, 0.01f);
    EXPECT_GT(m_Shaper->Get_Line_Height(20.0f), 20.0f);
    EXPECT_GT(m_Shaper->Get_Ascent(20.0f), 15.0f);
    // The ascent covers only the part above the baseline, so the line height has to leave room
    // below it.
    EXPECT_LT(m_Shaper->Get_Ascent(20.0f), m_Shaper->Get_Line_Height(20.0f));
    EXPECT_EQ(m_Shaper->Measure("", 20.0f, Font_Weight::Regular).x, 0.0f);
}

TEST_F(Sdl_Text_Shaper_Test, rendering_gives_a_picture_in_the_asked_colour)
{
    SDL_Surface* surface = m_Shaper->Render("Đêm", 32, Font_Weight::Bold, 0xFF8000);
    ASSERT_NE(surface, nullptr);
    EXPECT_GT(surface->w, 20);
    EXPECT_GT(surface->h, 20);
    // The caller owns the returned surface and has to free it.
    SDL_FreeSurface(surface);
    // Empty text gives no surface at all, so null is a normal result that callers must handle.
    EXPECT_EQ(m_Shaper->Render("", 32, Font_Weight::Regular, 0xFFFFFF), nullptr);
}

struct Utf8_Case {
    const char* name;
    std::string text;
    std::vector<char32_t> expected;
};

TEST(Sdl_Text_Shaper_Utf8, decoding_accepts_text_and_replaces_every_broken_byte)
{
    // Broken input yields one U+FFFD per byte, not one per sequence. E1 BB lacks its third byte
    // and gives two; the surrogate ED A0 80 is well formed in shape but forbidden, and gives
    // three. C0 AF would spell a slash in too many bytes and must not decode to one. The "\x80"
    // "a" literal is split because a hex escape would otherwise take the a as another digit.
    const Utf8_Case cases[] = {
        {"ascii", "Ab1", {'A', 'b', '1'}},
        {"two bytes", "Đê", {0x0110, 0x00EA}},
        {"three bytes", "—ủ", {0x2014, 0x1EE7}},
        {"four bytes", "\xF0\x9F\x8C\x99", {0x1F319}},
        {"overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"lone continuation", "\x80" "a", {0xFFFD, 'a'}},
        {"cut off at the end", "a\xE1\xBB", {'a', 0xFFFD, 0xFFFD}},
        {"surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
    };
    for (const Utf8_Case& test : cases) {
        // Names the failing case, since all of them share one assertion.
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Sdl_Text_Shaper::Decode_Utf8(test.text), test.expected);
    }
}

} // namespace
