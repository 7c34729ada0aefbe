// Tests of engine/Json_Text: the nesting limit, where a fault is reported, and bounded quotes of values.
#include "engine/Json_Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Json_Text;

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// What is tested: which texts pass the nesting limit, and the message and place of those that do not.
TEST(Json_Text, nesting_past_the_limit_is_refused_before_parsing_with_its_place)
{
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
        std::string error_Part;
    };
    const Case cases[] = {
        {"at the limit", Nested(Json_Text::k_Max_Depth), true, ""},
        {"one past the limit", Nested(Json_Text::k_Max_Depth + 1), false,
         "nested deeper than 32 levels of arrays and objects at line 1, column 33"},
        {"a hundred thousand deep", Nested(100000), false, "nested deeper than 32 levels"},
        {"objects count as arrays do", "{\"a\":" + std::string(40, '[') + std::string(40, ']') + "}", false,
         "column 37"},
        {"brackets inside a text do not nest", "[\"" + std::string(100, '[') + "\"]", true, ""},
        {"an escaped quote does not end the text", "[\"\\\"" + std::string(100, '{') + "\"]", true, ""},
        {"the place counts lines", "{\n \"a\":\n" + Nested(40) + "}", false, "at line 3, column 32"},
        {"broken text says where", "{\n  \"a\": tru }", false, "not valid JSON at line 2, column"},
        {"a number too large for a double is refused, not thrown", "[1e999]", false, "not valid JSON"},
        {"empty text", "", false, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json value = 5;
        std::string error;
        EXPECT_EQ(Json_Text::Parse(c.text, value, error), c.accepted) << error;
        if (c.accepted) continue;
        EXPECT_TRUE(value.is_null());
        EXPECT_NE(error.find(c.error_Part), std::string::npos) << error;
    }
}

TEST(Json_Text, a_broken_file_is_described_by_a_short_message)
{
    // An unterminated text of a megabyte: the parser's own message would quote all of it.
    const std::string text = "[\"" + std::string(1 << 20, 'x');
    nlohmann::json value;
    std::string error;
    EXPECT_FALSE(Json_Text::Parse(text, value, error));
    EXPECT_LT(error.size(), 250u) << error;
}

TEST(Json_Text, excerpts_and_quotes_show_only_the_start_of_a_value)
{
    // Built without the parser: a value this deep is what the nesting limit keeps out, but an excerpt
    // of it must still not recurse.
    nlohmann::json deep = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    const std::string excerpt = Json_Text::Excerpt(deep);
    EXPECT_EQ(excerpt, std::string(40, '[') + "...");
    // Destroying it must not recurse either (the library unwinds nested values itself).
    deep = nullptr;

    EXPECT_EQ(Json_Text::Excerpt(nlohmann::json::parse(R"({"a": [1, 2.5, "x"], "b": null})")),
              R"({"a":[1,2.5,"x"],"b":null})");
    EXPECT_EQ(Json_Text::Excerpt(nlohmann::json(std::string(1000, 'y'))).size(), 43u);
    EXPECT_EQ(Json_Text::Quote("short"), "\"short\"");
    EXPECT_EQ(Json_Text::Quote(std::string(100, 'z'), 10), "\"" + std::string(10, 'z') + "...\"");
    // "é" is two bytes: a cut never splits it.
    EXPECT_EQ(Json_Text::Cut("aé", 2), "a...");
    EXPECT_EQ(Json_Text::Quote("line\nbreak"), "\"line\\nbreak\"");
}

} // namespace
