// Sprite atlas loading: a good atlas, and each broken one refused with a message naming what and where.
#include "engine/Sprite_Atlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/Temp_Atlas.h"

namespace {

using namespace engine;
using test_support::Temp_Folder;

// These tests write a small atlas folder to disk, hand it to Sprite_Atlas::Load and check what the
// atlas then reports. Good atlases come from Write_Standard_Atlas or a short JSON literal; the
// broken ones are rows of a table that one loop works through, checking Load's result together
// with its error text. The folder is declared before the atlas, so its files outlast the object
// that was loaded from them. The last test also uses the static active atlas, which outlives a
// single test and so has to be cleared again.
TEST(Sprite_Atlas, loads_pages_and_sprites_with_their_defaults)
{
    Temp_Folder folder;
    ASSERT_TRUE(test_support::Write_Standard_Atlas(folder));
    Sprite_Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(folder.Path().string(), error)) << error;
    // The six are red, green, blue, yellow, marker and frame, all on the one page.
    EXPECT_EQ(atlas.Get_Sprite_Count(), 6u);
    ASSERT_EQ(atlas.Get_Page_Paths().size(), 1u);
    EXPECT_EQ(atlas.Get_Page_Paths()[0], folder.File("atlas_0.png"));
    ASSERT_EQ(atlas.Get_Page_Sizes().size(), 1u);
    // The JSON gives no page size, so 128 by 64 can only come from the PNG that
    // Write_Standard_Atlas saved.
    EXPECT_EQ(atlas.Get_Page_Sizes()[0].x, 128);
    EXPECT_EQ(atlas.Get_Page_Sizes()[0].y, 64);
    // No quick-loading form listed: the page has none, and the PNG is what gets drawn.
    EXPECT_EQ(atlas.Get_Fast_Page_Paths(), std::vector<std::string>{""});

    const Sprite_Frame* blue = atlas.Find("blue");
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->m_Name, "blue");
    EXPECT_EQ(blue->m_X, 64);
    EXPECT_EQ(blue->m_Width, 32);
    EXPECT_EQ(blue->m_Pivot, (Vec2{0.5f, 0.5f}));   // no pivot given: the centre
    EXPECT_FALSE(blue->m_Has_Slice);
    // World size is pixels divided by the sprite's ppu: 32 / 32 gives 1 on both axes.
    EXPECT_EQ(blue->Get_World_Size(), (Vec2{1.0f, 1.0f}));

    const Sprite_Frame* frame = atlas.Find("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->m_Has_Slice);
    // All four margins are equal here, so this shows that they are read but not which side each
    // number belongs to.
    EXPECT_EQ(frame->m_Slice, (std::array<int, 4>{8, 8, 8, 8}));
    // An unknown name gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(atlas.Find("purple"), nullptr);
}

TEST(Sprite_Atlas, the_quick_loading_pages_are_found_beside_the_table)
{
    Temp_Folder folder;
    // An empty fill list leaves the page plain black, which is enough because no sprite is looked
    // up. The file atlas_0.pixels is not written at all, and the load must still succeed.
    ASSERT_TRUE(test_support::Write_Page(folder.File("atlas_0.png"), 128, 64, {}));
    folder.Write("atlas.json", R"({"pages": ["atlas_0.png"], "fast_pages": ["atlas_0.pixels"], "sprites": {}})");
    Sprite_Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(folder.Path().string(), error)) << error;
    // Only named here: whether the file is usable is found out when the page is first drawn.
    EXPECT_EQ(atlas.Get_Fast_Page_Paths(), std::vector<std::string>{folder.File("atlas_0.pixels")});
}

TEST(Sprite_Atlas, a_loaded_atlas_refuses_a_second_load_so_its_frames_stay_valid)
{
    Temp_Folder folder;
    ASSERT_TRUE(test_support::Write_Standard_Atlas(folder));
    Sprite_Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(folder.Path().string(), error));
    const Sprite_Frame* red = atlas.Find("red");
    // The folder is the same one that loaded a moment ago, so the refusal can only come from the
    // atlas being loaded already.
    EXPECT_FALSE(atlas.Load(folder.Path().string(), error));
    EXPECT_NE(error.find("already loaded"), std::string::npos);
    // Compares addresses, not contents: a pointer handed out before the refused load must still be
    // the one Find returns.
    EXPECT_EQ(atlas.Find("red"), red);
}

// What is broken, and a piece of text the error must contain to point at it.
struct Broken_Case {
    const char* name;
    const char* json;          // nullptr: no atlas.json at all
    // Whether a blank 128x64 atlas_0.png is put in the folder; the rectangles in the rows are
    // measured against that size.
    bool write_Page;
    // Matched as a substring, so the wording around it may change without breaking the row.
    const char* expected_In_Error;
};

// The rectangles are chosen to miss by a clear amount. Sprite 'wide' ends at 100 + 32 = 132 on a
// page 128 wide, 'low' ends at 40 + 32 = 72 on a page 64 high, and the slice margins 5 + 5 = 10
// exceed a width of 8. The "page is not a png" row names atlas.json itself, a file that does
// exist, so that it gets past the missing-file check and fails on its content.
const Broken_Case k_Broken[] = {
    {"no atlas file", nullptr, true, "cannot read the sprite atlas"},
    {"bad json", R"({"pages": ["atlas_0.png"], "sprites": {)", true, "not valid JSON"},
    // The parser reports a number past the range of a double apart from its syntax errors; it must not
    // end the game either.
    {"number too large", R"({"pages": ["atlas_0.png"], "sprites": {"a": {"page": 0, "x": 1e999}}})", true,
     "not valid JSON"},
    {"nested past the limit", R"({"pages": ["atlas_0.png"], "sprites": {"a": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}})", true,
     "nested deeper than 32 levels"},
    {"top level not an object", R"([1, 2])", true, "top level"},
    {"no pages", R"({"sprites": {}})", true, "\"pages\""},
    {"missing page file", R"({"pages": ["atlas_0.png", "atlas_1.png"], "sprites": {}})", true, "atlas_1.png' does not exist"},
    {"page is not a png", R"({"pages": ["atlas.json"], "sprites": {}})", true, "not a PNG"},
    {"sprites not an object", R"({"pages": ["atlas_0.png"], "sprites": []})", true, "\"sprites\""},
    {"sprite outside its page",
     R"({"pages": ["atlas_0.png"], "sprites": {"wide": {"page": 0, "x": 100, "y": 0, "w": 32, "h": 32}}})", true,
     "sprite 'wide' (x 100, y 0, w 32, h 32) lies outside page 0 (128x64)"},
    {"sprite below its page",
     R"({"pages": ["atlas_0.png"], "sprites": {"low": {"page": 0, "x": 0, "y": 40, "w": 32, "h": 32}}})", true,
     "sprite 'low'"},
    {"negative position",
     R"({"pages": ["atlas_0.png"], "sprites": {"neg": {"page": 0, "x": -1, "y": 0, "w": 8, "h": 8}}})", true,
     "lies outside page"},
    {"page index out of range",
     R"({"pages": ["atlas_0.png"], "sprites": {"far": {"page": 3, "x": 0, "y": 0, "w": 8, "h": 8}}})", true,
     "on page 3, but the atlas has 1 page(s)"},
    {"fractional rectangle",
     R"({"pages": ["atlas_0.png"], "sprites": {"half": {"page": 0, "x": 0.5, "y": 0, "w": 8, "h": 8}}})", true,
     "sprite 'half' needs whole numbers"},
    {"bad pivot",
     R"({"pages": ["atlas_0.png"], "sprites": {"p": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "pivot": [0.5]}}})",
     true, "pivot"},
    {"zero ppu",
     R"({"pages": ["atlas_0.png"], "sprites": {"p": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "ppu": 0}}})", true,
     "ppu"},
    {"slice wider than the sprite",
     R"({"pages": ["atlas_0.png"], "sprites": {"s": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "slice": [5, 0, 5, 0]}}})",
     true, "slice margins are larger"},
    {"quick-loading pages not one per page",
     R"({"pages": ["atlas_0.png"], "fast_pages": ["a.pixels", "b.pixels"], "sprites": {}})", true,
     "one file name for each of the 1 page"},
    {"quick-loading page without a name", R"({"pages": ["atlas_0.png"], "fast_pages": [7], "sprites": {}})", true,
     "every entry of \"fast_pages\""},
};

TEST(Sprite_Atlas, a_broken_atlas_is_refused_with_a_message_naming_the_fault)
{
    // Every row gets its own folder and atlas, so no file or loaded state carries over from the
    // row before.
    for (const Broken_Case& test : k_Broken) {
        SCOPED_TRACE(test.name);
        Temp_Folder folder;
        // A null json leaves the file out, which is how the missing-table case is set up.
        if (test.json) folder.Write("atlas.json", test.json);
        if (test.write_Page) {
            ASSERT_TRUE(test_support::Write_Page(folder.File("atlas_0.png"), 128, 64, {}));
        }
        Sprite_Atlas atlas;
        std::string error;
        // EXPECT lets the remaining rows run after a failure, whereas the ASSERT on writing the
        // page ends the whole test, since a failed write says nothing about the loader.
        EXPECT_FALSE(atlas.Load(folder.Path().string(), error));
        EXPECT_NE(error.find(test.expected_In_Error), std::string::npos) << error;
        // Nothing of a refused atlas is kept, so it can be loaded again once mended.
        EXPECT_EQ(atlas.Get_Sprite_Count(), 0u);
        EXPECT_TRUE(atlas.Get_Page_Paths().empty());
    }
}

TEST(Sprite_Atlas, the_active_atlas_answers_lookups_and_none_answers_nothing)
{
    Temp_Folder folder;
    ASSERT_TRUE(test_support::Write_Standard_Atlas(folder));
    Sprite_Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(folder.Path().string(), error));
    // The atlas is loaded but not yet active, so this shows that Load does not make it active by
    // itself. It also relies on no earlier test in the process having left one set.
    EXPECT_EQ(Sprite_Atlas::Find_Active("red"), nullptr);
    Sprite_Atlas::Set_Active(&atlas);
    EXPECT_EQ(Sprite_Atlas::Find_Active("red"), atlas.Find("red"));
    // The atlas is a local variable, so the active pointer must be cleared before the test
    // returns, or later look-ups would reach a destroyed object. The checks since Set_Active are
    // EXPECTs, which do not return early, so this line is reached even when they fail.
    Sprite_Atlas::Set_Active(nullptr);
}

} // namespace
