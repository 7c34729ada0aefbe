// Input log storage, key names and the text format of recorded input.
#include "engine/Input_Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Number_Text.h"

namespace engine {

namespace {

// Indexed by the value of Key, so the names must stand in the order of the enum. A key added in
// the middle of the enum needs its name at the same place here, or every later key is saved under
// its neighbour's name.
constexpr std::array<std::string_view, k_Key_Count> k_Key_Names = {
    "Unknown",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Up", "Down", "Left", "Right",
    "Space", "Enter", "Escape", "Backspace", "Tab", "Delete", "Home", "End", "Page_Up", "Page_Down",
    "Left_Shift", "Right_Shift", "Left_Ctrl", "Right_Ctrl", "Left_Alt", "Right_Alt",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Minus", "Equals", "Comma", "Period", "Slash", "Grave",
};

// What follows the event name on a line.
enum class Args { None, Position, Button_Position, Finger_Position, Key, Steps, Id, Id_Axis_Value, Id_Button, Size, Margins };

// Ties an event kind to its word in the text and to the layout of the values behind it. To_Text
// and From_Text both work from it, so the two directions agree on names and layouts.
struct Kind_Info {
    Input_Event_Kind m_Kind;
    std::string_view m_Name;
    Args m_Args;
};

// The names are part of the saved format: renaming one makes From_Text refuse logs that use the
// old word. A new kind needs an entry here and a larger array size.
constexpr std::array<Kind_Info, 20> k_Kinds = {{
    {Input_Event_Kind::Mouse_Move, "mouse_move", Args::Position},
    {Input_Event_Kind::Mouse_Down, "mouse_down", Args::Button_Position},
    {Input_Event_Kind::Mouse_Up, "mouse_up", Args::Button_Position},
    {Input_Event_Kind::Touch_Down, "touch_down", Args::Finger_Position},
    {Input_Event_Kind::Touch_Move, "touch_move", Args::Finger_Position},
    {Input_Event_Kind::Touch_Up, "touch_up", Args::Finger_Position},
    {Input_Event_Kind::Key_Down, "key_down", Args::Key},
    {Input_Event_Kind::Key_Up, "key_up", Args::Key},
    {Input_Event_Kind::Wheel, "wheel", Args::Steps},
    {Input_Event_Kind::Controller_Added, "controller_added", Args::Id},
    {Input_Event_Kind::Controller_Removed, "controller_removed", Args::Id},
    {Input_Event_Kind::Controller_Axis, "controller_axis", Args::Id_Axis_Value},
    {Input_Event_Kind::Controller_Button_Down, "controller_button_down", Args::Id_Button},
    {Input_Event_Kind::Controller_Button_Up, "controller_button_up", Args::Id_Button},
    {Input_Event_Kind::Window_Resized, "window_resized", Args::Size},
    {Input_Event_Kind::Focus_Lost, "focus_lost", Args::None},
    {Input_Event_Kind::Quit, "quit", Args::None},
    {Input_Event_Kind::Safe_Area_Left_Top, "safe_area_left_top", Args::Margins},
    {Input_Event_Kind::Safe_Area_Right_Bottom, "safe_area_right_bottom", Args::Margins},
    {Input_Event_Kind::App_Return, "app_return", Args::None},
}};

// Each kind needs its table entry, since a kind without one falls back to the first and would be
// written as mouse_move.
const Kind_Info& Info_Of(Input_Event_Kind kind)
{
    for (const Kind_Info& info : k_Kinds)
        if (info.m_Kind == kind) return info;
    return k_Kinds[0];
}

void Append_Float(std::string& out, float value)
{
    char buffer[32];
    auto result = To_Chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// The whole token must be used up, so "12x" is refused, as are an empty token and a number too
// large for Int.
template <class Int>
bool Parse_Int(std::string_view token, Int& value)
{
    auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    return result.ec == std::errc() && result.ptr == token.data() + token.size();
}

// Stricter than the conversion alone: trailing characters, infinities and NaN are all refused, so
// no such value gets from a text into an event.
bool Parse_Float(std::string_view token, float& value)
{
    auto result = From_Chars(token.data(), token.data() + token.size(), value);
    return result.ec == std::errc() && result.ptr == token.data() + token.size() && std::isfinite(value);
}

// The words are views into `line`, valid only as long as the text behind it. Counting '\r' as a
// blank lets logs with Windows line endings read alike: "7 key_down W\r" gives three clean words.
std::vector<std::string_view> Split_Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Trailing blanks bring the scan to the end with i equal to start, and no empty word may
        // be added for them.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Reads the words after the event name into `event`; answers what is wrong, or an empty text.
std::string Parse_Args(Args args, std::span<const std::string_view> words, Input_Event& event)
{
    // Reads the words at `at` and `at + 1` without a bounds check of its own; it relies on the
    // count check below having passed before it is called.
    auto position = [&](std::size_t at) -> std::string {
        if (!Parse_Float(words[at], event.m_Value.x) || !Parse_Float(words[at + 1], event.m_Value.y))
            return "a position must be two finite numbers";
        return {};
    };
    // One count for each Args value, in the order the enum declares them: Button_Position, for
    // example, is the third value and takes 3 words (button, x, y). Reordering or extending Args
    // means changing this table too.
    static constexpr std::array<std::size_t, 11> k_Counts = {0, 2, 3, 3, 1, 2, 1, 3, 2, 2, 2};
    std::size_t wanted = k_Counts[static_cast<std::size_t>(args)];
    // An exact match is required, which also keeps every words[...] in the cases below within
    // range.
    if (words.size() != wanted) return "expected " + std::to_string(wanted) + " values, found " + std::to_string(words.size());
    switch (args) {
    case Args::None:
        return {};
    case Args::Position:
    case Args::Steps:
        return position(0);
    case Args::Button_Position:
        if (!Parse_Int(words[0], event.m_Code) || event.m_Code < 1 || event.m_Code >= k_Mouse_Button_Count)
            return "mouse button must be 1 to 5";
        return position(1);
    case Args::Finger_Position:
        if (!Parse_Int(words[0], event.m_Id)) return "finger must be a whole number";
        return position(1);
    case Args::Key: {
        Key key = Key_From_Name(words[0]);
        // Key_From_Name never matches the name at index 0, so the literal word "Unknown" is
        // refused here as well.
        if (key == Key::Unknown) return "unknown key '" + std::string(words[0]) + "'";
        event.m_Code = static_cast<int>(key);
        return {};
    }
    case Args::Id:
        if (!Parse_Int(words[0], event.m_Id)) return "controller must be a whole number";
        return {};
    case Args::Id_Axis_Value:
        if (!Parse_Int(words[0], event.m_Id)) return "controller must be a whole number";
        if (!Parse_Int(words[1], event.m_Code) || event.m_Code < 0 || event.m_Code >= static_cast<int>(k_Controller_Axis_Count))
            return "axis must be 0 to " + std::to_string(k_Controller_Axis_Count - 1);
        // Only x carries the axis value; y keeps its default, and To_Text writes x alone.
        if (!Parse_Float(words[2], event.m_Value.x) || event.m_Value.x < -1.0f || event.m_Value.x > 1.0f)
            return "axis value must lie in -1 to 1";
        return {};
    case Args::Id_Button:
        if (!Parse_Int(words[0], event.m_Id)) return "controller must be a whole number";
        if (!Parse_Int(words[1], event.m_Code) || event.m_Code < 0 ||
            event.m_Code >= static_cast<int>(k_Controller_Button_Count))
            return "controller button must be 0 to " + std::to_string(k_Controller_Button_Count - 1);
        return {};
    case Args::Size: {
        int width = 0;
        int height = 0;
        // Parsed as integers, so "800.5" is refused. Whole numbers up to 65535 fit a float
        // exactly, which lets To_Text cast them back without loss.
        if (!Parse_Int(words[0], width) || !Parse_Int(words[1], height) || width < 1 || height < 1 || width > 65535 ||
            height > 65535)
            return "window size must be two whole numbers from 1 to 65535";
        event.m_Value = {static_cast<float>(width), static_cast<float>(height)};
        return {};
    }
    case Args::Margins:
        // The helper's own message is dropped, so that a malformed number and one out of range
        // give the same text about margins.
        if (!position(0).empty() || event.m_Value.x < 0.0f || event.m_Value.y < 0.0f || event.m_Value.x > 65535.0f ||
            event.m_Value.y > 65535.0f)
            return "margins must be two numbers from 0 to 65535";
        return {};
    }
    return "unreadable values";
}

} // namespace

// A value outside the enum's range answers "Unknown" instead of reading past the table.
std::string_view Key_Name(Key key)
{
    auto index = static_cast<std::size_t>(key);
    return index < k_Key_Count ? k_Key_Names[index] : k_Key_Names[0];
}

// A linear search for an exact, case-sensitive match. It starts at 1 because index 0 is the
// placeholder for no key.
Key Key_From_Name(std::string_view name)
{
    for (std::size_t i = 1; i < k_Key_Count; ++i)
        if (k_Key_Names[i] == name) return static_cast<Key>(i);
    return Key::Unknown;
}

void Input_Log::Clear()
{
    m_Frames.clear();
    m_Events.clear();
    m_Frame_Count = 0;
    m_Tags.clear();
}

namespace {
// Accepts 1 to 256 characters from '!' to '~'. Blanks must stay out because the text format
// separates words with them: a value such as "a b" would come back as two words and fail to load.
bool Is_Tag_Word(const std::string& word)
{
    if (word.empty() || word.size() > 256) return false;
    // Taken as unsigned, so that bytes from 128 up compare as large values and are refused whether
    // or not plain char is signed.
    for (unsigned char c : word)
        if (c <= ' ' || c >= 127) return false;
    return true;
}
} // namespace

// Both words are checked before anything is stored, so a refusal leaves the log unchanged. Setting
// an existing name replaces its value.
bool Input_Log::Set_Tag(const std::string& name, const std::string& value)
{
    if (!Is_Tag_Word(name) || !Is_Tag_Word(value)) return false;
    m_Tags[name] = value;
    return true;
}

// The pointer leads into the map itself: a later Set_Tag of the same name changes the text behind
// it, and Clear leaves it dangling.
const std::string* Input_Log::Find_Tag(const std::string& name) const
{
    auto found = m_Tags.find(name);
    return found == m_Tags.end() ? nullptr : &found->second;
}

void Input_Log::Add(std::int64_t frame, const Input_Event& event)
{
    if (frame < 0) frame = 0;
    // The upper bound lies behind any events already held for this frame, which keeps their order:
    // with frames 3, 3, 7 another 3 goes in at index 2.
    auto at = std::upper_bound(m_Frames.begin(), m_Frames.end(), frame);
    // Taken before the insert, which may reallocate m_Frames and invalidate `at`; the same index
    // then keeps m_Events parallel.
    auto index = at - m_Frames.begin();
    m_Frames.insert(at, frame);
    m_Events.insert(m_Events.begin() + index, event);
    // Frames count from 0, so an event at frame 7 needs a log of at least 8 frames. The count
    // never shrinks here.
    m_Frame_Count = std::max(m_Frame_Count, frame + 1);
}

// Relies on m_Frames being sorted: with frames 3, 3, 7, asking for 3 answers the first two events
// and asking for 5 an empty span. The span points into m_Events, so it must not be kept across an
// Add or Clear.
std::span<const Input_Event> Input_Log::Get_Events(std::int64_t frame) const
{
    auto [first, last] = std::equal_range(m_Frames.begin(), m_Frames.end(), frame);
    if (first == last) return {};
    return {m_Events.data() + (first - m_Frames.begin()), static_cast<std::size_t>(last - first)};
}

void Input_Log::Set_Frame_Count(std::int64_t frames)
{
    // A log never ends before its last event.
    std::int64_t least = m_Frames.empty() ? 0 : m_Frames.back() + 1;
    // With the last event at frame 7, a request for 5 gives 8; on a log without events a negative
    // count gives 0.
    m_Frame_Count = std::max(frames, least);
}

// Writes the header, the frame count, the tags in name order and then the events in frame order.
// From_Text demands the first two in this order, and the values of each event must follow the
// layout that Parse_Args reads.
std::string Input_Log::To_Text() const
{
    std::string out = "bedlock_input_log 1\nframes " + std::to_string(m_Frame_Count) + "\n";
    for (const auto& [name, value] : m_Tags) out += "tag " + name + " " + value + "\n";
    for (std::size_t i = 0; i < m_Events.size(); ++i) {
        const Input_Event& event = m_Events[i];
        const Kind_Info& info = Info_Of(event.m_Kind);
        out += std::to_string(m_Frames[i]);
        out += ' ';
        out += info.m_Name;
        auto add_Position = [&] {
            out += ' ';
            Append_Float(out, event.m_Value.x);
            out += ' ';
            Append_Float(out, event.m_Value.y);
        };
        switch (info.m_Args) {
        case Args::None: break;
        case Args::Position:
        case Args::Steps:
        case Args::Margins: add_Position(); break;
        case Args::Button_Position: out += ' ' + std::to_string(event.m_Code); add_Position(); break;
        case Args::Finger_Position: out += ' ' + std::to_string(event.m_Id); add_Position(); break;
        case Args::Key: out += ' '; out += Key_Name(static_cast<Key>(event.m_Code)); break;
        case Args::Id: out += ' ' + std::to_string(event.m_Id); break;
        case Args::Id_Axis_Value:
            out += ' ' + std::to_string(event.m_Id) + ' ' + std::to_string(event.m_Code) + ' ';
            Append_Float(out, event.m_Value.x);
            break;
        case Args::Id_Button: out += ' ' + std::to_string(event.m_Id) + ' ' + std::to_string(event.m_Code); break;
        case Args::Size:
            // Held as floats but written as whole numbers, because Parse_Args accepts nothing else
            // for a size.
            out += ' ' + std::to_string(static_cast<int>(event.m_Value.x)) + ' ' +
                   std::to_string(static_cast<int>(event.m_Value.y));
            break;
        }
        out += '\n';
    }
    return out;
}

// A small state machine over the lines: header first, then the frames line, then tags and events
// in any mix. All of it goes into a local log that is moved to `out` only at the end, so a failure
// halfway leaves `out` empty.
bool Input_Log::From_Text(std::string_view text, Input_Log& out, std::string& error)
{
    out.Clear();
    Input_Log log;
    bool seen_Header = false;
    bool seen_Frames = false;
    std::int64_t frames = 0;
    int line_Number = 0;
    auto fail = [&](const std::string& what) {
        error = "input log line " + std::to_string(line_Number) + ": " + what;
        return false;
    };
    std::size_t start = 0;
    // With <= even an empty text makes one pass, and a text ending in a newline gets a last empty
    // line, which is skipped.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_Number;
        std::vector<std::string_view> words = Split_Words(line);
        // Blank lines and lines starting with '#' may stand anywhere, even before the header. They
        // are still counted, so error messages name the true line. The empty test must come first,
        // as words[0] is read after it.
        if (words.empty() || words[0].starts_with('#')) {
            if (end == text.size()) break;
            continue;
        }
        if (!seen_Header) {
            if (words.size() != 2 || words[0] != "bedlock_input_log") return fail("not an input log (no 'bedlock_input_log 1' header)");
            if (words[1] != "1") return fail("unsupported input log version '" + std::string(words[1]) + "'");
            seen_Header = true;
        } else if (!seen_Frames) {
            if (words.size() != 2 || words[0] != "frames" || !Parse_Int(words[1], frames) || frames < 0)
                return fail("expected 'frames <count>'");
            seen_Frames = true;
        } else if (words[0] == "tag") {
            if (words.size() != 3 || !log.Set_Tag(std::string(words[1]), std::string(words[2])))
                return fail("expected 'tag <name> <value>'");
        } else {
            std::int64_t frame = 0;
            if (!Parse_Int(words[0], frame) || frame < 0) return fail("frame must be a whole number of at least 0");
            // Checked before Add, which would otherwise stretch the log past its declared length.
            // With "frames 120" the last frame allowed is 119.
            if (frame >= frames)
                return fail("event at frame " + std::to_string(frame) + " lies beyond the log's " + std::to_string(frames) + " frames");
            if (words.size() < 2) return fail("missing event name");
            const Kind_Info* info = nullptr;
            for (const Kind_Info& candidate : k_Kinds)
                if (candidate.m_Name == words[1]) info = &candidate;
            if (!info) return fail("unknown event '" + std::string(words[1]) + "'");
            Input_Event event;
            event.m_Kind = info->m_Kind;
            // Skips the frame number and the event name; for a kind without values, such as quit,
            // the rest is an empty span.
            std::string problem = Parse_Args(info->m_Args, std::span<const std::string_view>(words).subspan(2), event);
            if (!problem.empty()) return fail(std::string(info->m_Name) + ": " + problem);
            // Add sorts by frame, so the event lines need not be in order; lines of the same frame
            // keep their order in the text.
            log.Add(frame, event);
        }
        if (end == text.size()) break;
    }
    if (!seen_Header) return fail("the log is empty");
    if (!seen_Frames) return fail("missing 'frames <count>' line");
    // Add has only counted up to the last event; this brings back the quiet frames after it.
    log.Set_Frame_Count(frames);
    out = std::move(log);
    error.clear();
    return true;
}

// Replaces an existing file. Binary mode keeps the line ends as '\n' on every platform, so equal
// logs give equal bytes.
bool Input_Log::Save_File(const std::string& path, std::string& error) const
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot write input log '" + path + "'";
        return false;
    }
    file << To_Text();
    // Pushes buffered text out now, so that a write error, such as a full disk, shows in the check
    // below and not unnoticed when the file closes.
    file.flush();
    if (!file) {
        error = "writing input log '" + path + "' failed";
        return false;
    }
    return true;
}

bool Input_Log::Load_File(const std::string& path, Input_Log& out, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // From_Text clears `out` itself, but it is not reached on this path, so `out` is emptied
        // here to keep the same promise on failure.
        out.Clear();
        error = "cannot read input log '" + path + "'";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file arrives here as an empty text and fails with "the log is empty". The path is
    // put in front because From_Text knows only line numbers.
    if (!From_Text(text.str(), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace engine
