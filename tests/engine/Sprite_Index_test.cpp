// Tests of engine/Sprite_Index: the art index reader shared by the atlas packer and the content check.
#include "engine/Sprite_Index.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Small JSON documents are parsed in memory and passed to Sprite_Index::Read, which fills one list
// with entries and another with problems and returns whether the index was good. A problem carries
// the JSON path of the fault, compared exactly, and a message, compared by substring. The svg
// paths name no file that the tests create.
TEST(Sprite_Index, a_good_entry_reads_with_the_index_defaults)
{
    const json root = json::parse(R"({"ppu": 32, "sprites": [
        {"name": "ui/panel", "svg": "ui/panel.svg", "pivot": [0, 1], "slice": [4, 3, 2, 1]},
        {"name": "tile/ground", "svg": "tile/ground.svg", "ppu": 64}]})");
    std::vector<engine::Sprite_Index_Entry> entries;
    std::vector<engine::Sprite_Index_Problem> problems;
    ASSERT_TRUE(engine::Sprite_Index::Read(root, entries, problems));
    ASSERT_EQ(entries.size(), 2u);
    // The first entry has no ppu of its own and takes the index's 32; the second one's 64
    // overrides it.
    EXPECT_EQ(entries[0].m_Ppu, 32.0);
    EXPECT_EQ(entries[0].m_Pivot_Y, 1.0);
    EXPECT_TRUE(entries[0].m_Has_Slice);
    // The four margins all differ, so a changed order would show: position 1 of [4, 3, 2, 1] must
    // be 3.
    EXPECT_EQ(entries[0].m_Slice[1], 3);
    EXPECT_EQ(entries[1].m_Ppu, 64.0);
}

// What is tested: each fault is named at its JSON path, and every fault of the index is listed.
TEST(Sprite_Index, every_fault_is_reported_at_its_entry)
{
    struct Case {
        const char* entry;
        const char* path;
        const char* message_Part;
    };
    // Each row holds a single fault, so the first problem reported must be the one described. The
    // "pivoot" row makes sure that a misspelt field is refused instead of being silently dropped.
    const Case cases[] = {
        {R"({"name": "a", "svg": "a.svg", "ppu": [[[64]]]})", "/sprites/0/ppu", "\"ppu\" must be a positive number, found [[[64]]]"},
        {R"({"name": "a", "svg": "a.svg", "ppu": 0})", "/sprites/0/ppu", "positive"},
        {R"({"name": "a", "svg": "../a.svg"})", "/sprites/0/svg", "inside the art folder"},
        {R"({"name": "a", "svg": "a.png"})", "/sprites/0/svg", ".svg path"},
        {R"({"name": "Big/Name", "svg": "a.svg"})", "/sprites/0/name", "lower-case segments"},
        {R"({"name": "a", "svg": "a.svg", "pivot": [2, 0]})", "/sprites/0/pivot", "from 0 to 1"},
        {R"({"name": "a", "svg": "a.svg", "slice": [1, 2, -3, 4]})", "/sprites/0/slice", "whole pixels"},
        {R"({"name": "a", "svg": "a.svg", "pivoot": [0, 0]})", "/sprites/0/pivoot", "unknown field"},
        {R"("a")", "/sprites/0", "expected an object"},
        {R"({"svg": "a.svg"})", "/sprites/0/name", "needs a \"name\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // The entry becomes the only element of the array, which is why the expected paths start
        // with /sprites/0.
        const json root = json::parse(std::string(R"({"sprites": [)") + c.entry + "]}");
        std::vector<engine::Sprite_Index_Entry> entries;
        std::vector<engine::Sprite_Index_Problem> problems;
        EXPECT_FALSE(engine::Sprite_Index::Read(root, entries, problems));
        // Must be an ASSERT, because the next lines read problems[0].
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems[0].m_Path, c.path);
        EXPECT_NE(problems[0].m_Message.find(c.message_Part), std::string::npos) << problems[0].m_Message;
    }
    std::vector<engine::Sprite_Index_Entry> entries;
    std::vector<engine::Sprite_Index_Problem> problems;
    // Two unrelated faults in one index: a ppu given as text and a name used twice. Read has to
    // carry on after the first to report both, with the index-wide one ahead of the one in the
    // entries.
    const json twice = json::parse(R"({"ppu": "64", "sprites": [{"name": "a", "svg": "a.svg"}, {"name": "a", "svg": "b.svg"}]})");
    EXPECT_FALSE(engine::Sprite_Index::Read(twice, entries, problems));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].m_Path, "/ppu");
    EXPECT_NE(problems[1].m_Message.find("duplicate sprite name, first used by entry 0"), std::string::npos);
}

} // namespace
