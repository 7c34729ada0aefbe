// The rich-text tag parser.
#include "engine/UI_Rich_Text.h"

#include <charconv>

namespace engine {

namespace {

// Walks the text once, gathering characters in a pending buffer that becomes a run when a valid
// tag arrives or the text ends. Open colours form a stack and bold is a depth counter, which lets
// the two overlap freely. A flush stamps the buffer with the style in force at that moment, so it
// has to come before each style change. Rejected tags join the buffer as ordinary characters.
int Hex_Digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Parse_Hex_Color(std::string_view value, Color& color)
{
    // Quotes are removed only as a pair; a lone quote stays and fails the '#' test.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.empty() || value[0] != '#') return false;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return false;
    // Alpha starts at 255 for the six-digit form: #FF8000 gives 255, 128, 0, 255.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < value.size(); i += 2) {
        int high = Hex_Digit(value[i]);
        int low = Hex_Digit(value[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i / 2] = high * 16 + low;
    }
    color = Color::From_Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string Lower(std::string_view text)
{
    // Only ASCII letters change, so UTF-8 sequences survive and offsets in the lowered tag match
    // those in the raw one.
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace

std::vector<UI_Text_Run> UI_Rich_Text::Parse(std::string_view text, Color base_Color, bool base_Bold, int sprite_Count)
{
    std::vector<UI_Text_Run> runs;
    std::vector<Color> colors;
    int bold_Depth = 0;
    std::string pending;

    auto current_Color = [&] { return colors.empty() ? base_Color : colors.back(); };
    auto flush = [&] {
        if (pending.empty()) return;
        UI_Text_Run run{std::move(pending), current_Color(), base_Bold || bold_Depth > 0, -1};
        // A moved-from string has unspecified contents, so it is cleared before reuse.
        pending.clear();
        // Equal neighbours merge: "a<b></b>b" comes out as the single run "ab". Sprite runs never
        // take text in.
        if (!runs.empty() && runs.back().m_Sprite < 0 && runs.back().m_Color == run.m_Color && runs.back().m_Bold == run.m_Bold)
            runs.back().m_Text += run.m_Text;
        else
            runs.push_back(std::move(run));
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '>' && text[end] != '<') ++end;
        // The scan also stops at a second '<', so in "1 < <b>x" the first one becomes text and the
        // real tag is still found.
        if (end >= text.size() || text[end] != '>') {
            pending += text[i++];   // a '<' that opens no tag
            continue;
        }
        std::string_view raw = text.substr(i + 1, end - i - 1);
        std::string tag = Lower(raw);
        bool handled = true;
        if (tag == "b") {
            flush();
            ++bold_Depth;
        } else if (tag == "/b") {
            if (bold_Depth > 0) {
                flush();
                --bold_Depth;
            } else handled = false;
        } else if (tag == "/color") {
            if (!colors.empty()) {
                flush();
                colors.pop_back();
            } else handled = false;
        } else if (tag.starts_with("color=")) {
            Color color;
            if (Parse_Hex_Color(std::string_view(raw).substr(6), color)) {
                flush();
                // The base alpha is applied once per colour, not the enclosing colour's, so
                // nesting does not fade text further.
                color.a *= base_Color.a;
                colors.push_back(color);
            } else handled = false;
        } else if (tag.starts_with("sprite=")) {
            std::string_view number = std::string_view(tag).substr(7);
            int index = -1;
            auto result = std::from_chars(number.data(), number.data() + number.size(), index);
            // The whole value has to be a number in range: "2x" stops early, an overflow sets an
            // error code and "-1" parses but is refused.
            if (!number.empty() && result.ec == std::errc() && result.ptr == number.data() + number.size() && index >= 0 &&
                index < sprite_Count) {
                flush();
                runs.push_back({std::string(), current_Color(), base_Bold || bold_Depth > 0, index});
            } else handled = false;
        } else {
            handled = false;
        }
        if (handled) {
            i = end + 1;
        } else {
            // Copied from the source text, brackets and letter case included, rather than from the
            // lowered tag.
            pending.append(text.substr(i, end + 1 - i));
            i = end + 1;
        }
    }
    flush();
    return runs;
}

} // namespace engine
