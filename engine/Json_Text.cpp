// Json_Text: the nesting check before parsing, and bounded, recursion-free excerpts of values for messages.
#include "engine/Json_Text.h"

#include <vector>

namespace engine {

namespace {

using nlohmann::json;

constexpr std::size_t k_Max_Reason_Bytes = 160;

// A quoted string as JSON writes it; bytes that are not UTF-8 become U+FFFD instead of failing.
std::string Json_String(std::string_view text)
{
    return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// The place of the first opening bracket that goes past `max_Depth`, counted the way the parser
// counts: brackets inside strings do not nest. Answers false when the text stays within the limit.
bool Find_Too_Deep(std::string_view text, int max_Depth, std::size_t& line, std::size_t& column)
{
    int depth = 0;
    bool in_String = false;
    bool escaped = false;
    line = 1;
    column = 0;
    for (char c : text) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (in_String) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_String = false;
            continue;
        }
        if (c == '"') {
            in_String = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_Depth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// nlohmann's messages read "[json.exception.parse_error.101] parse error at line 1, column 3: ...";
// the place and reason are kept, the library's own tag is not.
std::string Reason_Of(const json::exception& error)
{
    std::string_view what = error.what();
    if (std::size_t tag = what.find("] "); tag != std::string_view::npos) what.remove_prefix(tag + 2);
    constexpr std::string_view k_Lead = "parse error at ";
    if (what.substr(0, k_Lead.size()) == k_Lead) what.remove_prefix(k_Lead.size());
    return Json_Text::Cut(what, k_Max_Reason_Bytes);
}

} // namespace

bool Json_Text::Parse(std::string_view text, json& out, std::string& error, int max_Depth)
{
    out = nullptr;
    std::size_t line = 0;
    std::size_t column = 0;
    if (Find_Too_Deep(text, max_Depth, line, column)) {
        error = "nested deeper than " + std::to_string(max_Depth) + " levels of arrays and objects at line " +
                std::to_string(line) + ", column " + std::to_string(column);
        return false;
    }
    try {
        out = json::parse(text);
    } catch (const json::exception& parse_Error) {
        // Not only parse_error: a number too large for a double is reported as out_of_range.
        out = nullptr;
        error = "not valid JSON at " + Reason_Of(parse_Error);
        return false;
    }
    return true;
}

std::string Json_Text::Cut(std::string_view text, std::size_t max_Bytes)
{
    if (text.size() <= max_Bytes) return std::string(text);
    std::size_t end = max_Bytes;
    // Step back over continuation bytes so that no character is split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

std::string Json_Text::Quote(std::string_view text, std::size_t max_Chars)
{
    if (text.size() <= max_Chars) return Json_String(text);
    return Json_String(Cut(text, max_Chars));
}

std::string Json_Text::Excerpt(const json& value, std::size_t max_Chars)
{
    std::string out;
    struct Frame {
        const json* node;
        json::const_iterator next;
        bool first;
    };
    std::vector<Frame> stack;
    // A container opens a frame; a scalar is written at once (a long text only by its start).
    auto write = [&](const json& node) {
        if (node.is_array() || node.is_object()) {
            out += node.is_array() ? '[' : '{';
            stack.push_back({&node, node.cbegin(), true});
        } else if (node.is_string()) {
            out += Quote(node.get_ref<const std::string&>(), max_Chars);
        } else {
            out += node.dump();
        }
    };
    write(value);
    while (!stack.empty() && out.size() <= max_Chars) {
        Frame& frame = stack.back();
        if (frame.next == frame.node->cend()) {
            out += frame.node->is_array() ? ']' : '}';
            stack.pop_back();
            continue;
        }
        if (!frame.first) out += ',';
        frame.first = false;
        if (frame.node->is_object()) out += Quote(frame.next.key(), max_Chars) + ':';
        const json& child = *frame.next;
        ++frame.next;
        write(child);  // may grow the stack: `frame` is not used after this
    }
    if (out.size() <= max_Chars) return out;
    return Cut(out, max_Chars);
}

} // namespace engine
