// Json_Text: reading JSON text from outside the program with a nesting limit, and short quotes of bad values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Content, save backups and settings files come from players and modders. The parser copes with any
// nesting, but printing, copying or comparing a value recurses once per level, so a value nested a
// hundred thousand deep would end the game with a stack overflow. Every reader of such text goes
// through Parse, which refuses deep nesting before anything is built, and every message that shows a
// bad value shows a short prefix of it, never the whole value.
class Json_Text {
public:
    Json_Text() = delete;

    // Nesting of arrays and objects that any file of the game may use; the shipped files need 7.
    static constexpr int k_Max_Depth = 32;
    // How much of a bad value a message quotes.
    static constexpr std::size_t k_Excerpt_Chars = 40;

    // Parses `text` into `out`. On failure `out` is left null and `error` says what and where, for
    // example "not valid JSON at line 3, column 7: ..." or "nested deeper than 32 levels of arrays and
    // objects at line 1, column 33".
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error, int max_Depth = k_Max_Depth);

    // The start of the value as JSON text, at most about `max_Chars` long, "..." where it was cut.
    // Works without recursion, so any value can be described.
    static std::string Excerpt(const nlohmann::json& value, std::size_t max_Chars = k_Excerpt_Chars);
    // `text` as a quoted JSON string, cut to about `max_Chars` (at a whole character) with "...".
    static std::string Quote(std::string_view text, std::size_t max_Chars = 60);
    // Cuts `text` to at most `max_Bytes` without splitting a UTF-8 character, adding "..." when cut.
    static std::string Cut(std::string_view text, std::size_t max_Bytes);
};

} // namespace engine
