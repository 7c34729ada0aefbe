// Parses the bedlock command line into App_Options; every mistake becomes one clear message.
#include "app/App_Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/Number_Text.h"

namespace {

// One row describes one option for both of its readers: Parse_App_Options uses name, value_Name
// and apply to read the command line, and Get_App_Usage prints name, value_Name and help. An
// option added to the table in Rows() is therefore parsed and listed without further code.
struct Option_Row {
    const char* name;
    const char* value_Name;   // nullptr for a flag without a value
    const char* help;
    // Called with "" when the option has no value. A non-empty answer ends the parse and becomes
    // its error, so it has to read as a whole message.
    std::function<std::string(App_Options&, const std::string&)> apply;   // returns an error or ""
    // Kept as the last member, so that rows which leave it out get false.
    bool value_Optional = false;   // the value may be left out ("[DIR]"); a following option is not taken
};

// from_chars on an unsigned type takes no sign and no leading space, so "-1" and "+5" are refused,
// and 18446744073709551616 is reported as out of range. A given seed of 0 still counts as given:
// Run_App asks whether m_Seed is set, not whether it is zero.
std::string Parse_Seed(App_Options& options, const std::string& text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // ptr != end catches trailing text: "12abc" converts to 12 but stops at the "a".
    if (ec != std::errc() || ptr != end || text.empty()) return "--seed expects a whole number from 0 to 18446744073709551615, got '" + text + "'";
    options.m_Seed = value;
    return {};
}

std::string Parse_Seconds(App_Options& options, const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::From_Chars(text.data(), end, value);
    // The isfinite test is needed for "nan": both range comparisons are false for it, so they
    // alone would let it through.
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value) || value < 0 || value > 86400)
        return "--seconds expects a number of seconds from 0 to 86400, got '" + text + "'";
    options.m_Headless_Seconds = value;
    return {};
}

std::string Parse_After(App_Options& options, const std::string& text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::From_Chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || !std::isfinite(value) || value < 0 || value > 3600)
        return "--after expects a number of seconds from 0 to 3600, got '" + text + "'";
    options.m_Screenshot_After = value;
    // The number alone cannot show that the option was given, since "--after 1" equals the
    // default; Check_Combinations needs this flag to refuse it without --screenshot.
    options.m_Has_Screenshot_After = true;
    return {};
}

// For "400x800" the width must end exactly at the "x" and the height exactly at the end of the
// text. "400x" and "x800" leave one number empty and fail, and "400x800x2" fails because the
// height stops at the second "x".
std::string Parse_Window_Size(App_Options& options, const std::string& text)
{
    const std::string message = "--window-size expects WIDTHxHEIGHT in pixels, each from 200 to 8192, got '" + text + "'";
    const std::size_t split = text.find('x');
    if (split == std::string::npos) return message;
    int width = 0;
    int height = 0;
    const char* begin = text.data();
    const char* middle = begin + split;
    const char* end = begin + text.size();
    auto [w_End, w_Error] = std::from_chars(begin, middle, width);
    auto [h_End, h_Error] = std::from_chars(middle + 1, end, height);
    if (w_Error != std::errc() || w_End != middle || h_Error != std::errc() || h_End != end || width < 200 || width > 8192 ||
        height < 200 || height > 8192)
        return message;
    // Both sides are stored together or not at all, so the test m_Window_Width > 0 used elsewhere
    // is enough to know that a size was given.
    options.m_Window_Width = width;
    options.m_Window_Height = height;
    return {};
}

// Options that only make sense together are checked once the whole line is read.
std::string Parse_Count(const std::string& text, const char* option, int lo, int hi, int& out)
{
    // The number goes into a local first, so refused text leaves `out` as it was. A minus sign
    // does parse here, and "-5" is then turned away by the lower bound.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value < lo || value > hi)
        return std::string(option) + " expects a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
               ", got '" + text + "'";
    out = value;
    return {};
}

// Runs after the last option, so the order on the command line does not matter, and answers with
// the first rule broken. Most rules see an option as given when its field differs from the
// default, so spelling out a default, such as "--pace 1" with --headless, passes.
std::string Check_Combinations(const App_Options& options)
{
    if (!options.m_Replay_Input_Path.empty() && !options.m_Headless)
        return "--replay-input plays a recorded match headless; add --headless";
    if (!options.m_Record_Input_Path.empty() && options.m_Headless)
        return "--record-input records a match played in a window; drop --headless";
    // Compares the count and not m_Has_Matches, so an explicit "--matches 1" is accepted with a
    // replay.
    if (!options.m_Replay_Input_Path.empty() && options.m_Matches != 1)
        return "--replay-input replays one match; drop --matches";
    if (!options.m_Screenshot_Path.empty() && options.m_Headless)
        return "--screenshot draws a picture, which a --headless run cannot; drop one of them";
    if (options.m_Pace != 1 && (options.m_Headless || !options.m_Screenshot_Path.empty()))
        return "--pace sets how fast a game in a window runs; drop --headless or --screenshot";
    if (options.m_Has_Screenshot_After && options.m_Screenshot_Path.empty())
        return "--after only applies to --screenshot FILE.png";
    if (options.m_Window_Width > 0 && options.m_Headless) return "--window-size sizes the window, which a --headless run has not; drop one of them";
    // Both options end a window's run through Measuring_Stop in Run_App. Only --frames also works
    // with --screenshot, where Run_Screenshot counts the frames itself.
    const bool measuring = options.m_Quit_After_First_Frame || options.m_Frames > 0;
    if (measuring && options.m_Headless) return "--quit-after-first-frame and --frames time a window; drop --headless";
    if (options.m_Quit_After_First_Frame && options.m_Frames > 0)
        return "--quit-after-first-frame and --frames end the run differently; give one";
    if (options.m_Quit_After_First_Frame && !options.m_Screenshot_Path.empty())
        return "--quit-after-first-frame cannot end a --screenshot run; --frames N can (the picture after N frames)";
    // Run_Screenshot looks at m_Frames first and would ignore the seconds without a word.
    if (options.m_Frames > 0 && options.m_Has_Screenshot_After)
        return "--frames and --after both say when the screenshot is taken; give one";
    // A recorded match installs its own stop condition in Run_App, so a measuring one would have
    // no effect.
    if (measuring && !options.m_Record_Input_Path.empty())
        return "--quit-after-first-frame and --frames cannot end a --record-input run";
    const bool balance = !options.m_Balance_Path.empty();
    if ((!options.m_Balance_Levels.empty() || !options.m_Balance_Modes.empty() || options.m_Jobs > 0) && !balance)
        return "--levels, --modes and --jobs choose what --balance FILE.md plays; add --balance";
    // m_Has_Mode is needed because "--mode story" leaves both mode flags false, just as if no mode
    // had been given. --matches and --seed are not refused here.
    if (balance && (options.m_Headless || !options.m_Record_Input_Path.empty() || !options.m_Scene.empty() ||
                    options.m_Json || options.m_Level > 0 || options.m_Has_Mode))
        return "--balance plays its own headless matches; give levels and modes with --levels and --modes, and drop "
               "--headless, --record-input, --scene, --json, --level and --mode";
    // Counts the tasks asked for: --export-save with --import-save makes 2 and is refused. Without
    // this, Run_App would do the one it tests first and silently drop the other.
    int tasks = (options.m_Check_Content ? 1 : 0) + (balance ? 1 : 0) + (!options.m_Export_Save_Path.empty() ? 1 : 0) +
                (!options.m_Import_Save_Path.empty() ? 1 : 0) + (!options.m_Screenshot_Path.empty() ? 1 : 0);
    if (tasks > 1)
        return "--check-content, --export-save, --import-save, --screenshot and --balance are separate tasks; give one";
    return {};
}

// Built on the first call and shared from then on, so pointers to its rows stay valid. The order
// of the rows is the order of the help text; parsing does not depend on it.
const std::vector<Option_Row>& Rows()
{
    static const std::vector<Option_Row> rows = {
        {"--help", nullptr, "show this help and exit",
         [](App_Options& o, const std::string&) { o.m_Show_Help = true; return std::string(); }},
        {"--version", nullptr, "print the version and exit",
         [](App_Options& o, const std::string&) { o.m_Show_Version = true; return std::string(); }},
        {"--headless", nullptr, "play matches without a window, as fast as the machine allows",
         [](App_Options& o, const std::string&) { o.m_Headless = true; return std::string(); }},
        {"--seconds", "S", "with --headless --scene NAME: simulated seconds to run that scene (default 1)", Parse_Seconds},
        {"--seed", "N", "seed of the game's random generator (default: from the clock)", Parse_Seed},
        {"--data-dir", "DIR", "folder for saves and settings (default $XDG_DATA_HOME/bedlock)",
         [](App_Options& o, const std::string& v) {
             // An empty value can arrive as "--data-dir=" or as an empty argument, and is refused
             // here instead of being mistaken for an option that was left out.
             if (v.empty()) return std::string("--data-dir expects a folder, got an empty text");
             o.m_Data_Dir = v;
             return std::string();
         }},
        {"--content-dir", "DIR", "folder of the game's content (default: beside the executable)",
         [](App_Options& o, const std::string& v) {
             if (v.empty()) return std::string("--content-dir expects a folder, got an empty text");
             o.m_Content_Dir = v;
             return std::string();
         }},
        {"--scene", "NAME", "start in this scene instead of the start screen (e.g. Render_Test)",
         [](App_Options& o, const std::string& v) {
             if (v.empty()) return std::string("--scene expects a scene name, got an empty text");
             // Whether the scene exists is not known here; Run_App checks the name with
             // Check_Scene_Name before it starts anything.
             o.m_Scene = v;
             return std::string();
         }},
        {"--screenshot", "FILE.png", "run the scene, draw one picture into FILE.png and exit",
         [](App_Options& o, const std::string& v) {
             // Run_App takes an empty path to mean that no screenshot is wanted and would open a
             // normal window.
             if (v.empty()) return std::string("--screenshot expects a file name, got an empty text");
             o.m_Screenshot_Path = v;
             return std::string();
         }},
        {"--after", "S", "with --screenshot: simulated seconds before the picture (default 1)", Parse_After},
        {"--window-size", "WxH", "open the window at this size in pixels (default 1280x720), e.g. 400x800", Parse_Window_Size},
        {"--level", "N", "with --headless (or --record-input): the level to play, from 1 (default 1)",
         [](App_Options& o, const std::string& v) { return Parse_Count(v, "--level", 1, 1000, o.m_Level); }},
        {"--mode", "MODE", "with --headless (or --record-input): story (default), very-hard or challenge",
         [](App_Options& o, const std::string& v) {
             if (v != "story" && v != "very-hard" && v != "challenge")
                 return std::string("--mode expects story, very-hard or challenge, got '") + v + "'";
             // Both flags are assigned each time, so the last --mode wins: "--mode challenge
             // --mode story" ends with both false.
             o.m_Is_Challenge = v == "challenge";
             o.m_Is_Very_Hard = v == "very-hard";
             o.m_Has_Mode = true;
             return std::string();
         }},
        {"--matches", "K", "with --headless: play K matches, seeds S, S+1, ... (default 1; --balance: 20 a level)",
         [](App_Options& o, const std::string& v) {
             // Tells an explicit "--matches 1" from the default of 1, which matters where
             // --balance has a default of its own.
             o.m_Has_Matches = true;
             return Parse_Count(v, "--matches", 1, 100000, o.m_Matches);
         }},
        {"--balance", "FILE.md", "play seeded headless matches per level and mode and write their table and chart into FILE.md",
         [](App_Options& o, const std::string& v) {
             if (v.empty()) return std::string("--balance expects a file name, got an empty text");
             o.m_Balance_Path = v;
             return std::string();
         }},
        {"--levels", "LIST", "with --balance: the levels, e.g. 1-20 or 1,5,10 (default: every level of each mode)",
         [](App_Options& o, const std::string& v) {
             std::vector<int> levels;
             std::string error;
             // The list is parsed only to refuse a bad one early; the numbers are dropped and the
             // text is kept. An empty list does not parse, so a stored text is never empty and
             // Check_Combinations can read that as "--levels was given".
             if (!Parse_Level_List(v, levels, error)) return "--levels " + error;
             o.m_Balance_Levels = v;
             return std::string();
         }},
        {"--modes", "LIST", "with --balance: story, very-hard, challenge, comma-separated (default all three)",
         [](App_Options& o, const std::string& v) {
             // A repeated --modes replaces the earlier list instead of adding to it.
             o.m_Balance_Modes.clear();
             std::size_t start = 0;
             // The <= gives an empty last item its own turn, so "" and "story," are refused. For
             // "story,challenge" (15 characters) start goes 0, 6, 16 and the loop ends.
             while (start <= v.size()) {
                 std::size_t comma = v.find(',', start);
                 if (comma == std::string::npos) comma = v.size();
                 const std::string mode = v.substr(start, comma - start);
                 if (mode != "story" && mode != "very-hard" && mode != "challenge")
                     return "--modes expects story, very-hard or challenge separated by commas, got '" + v + "'";
                 // Drops repeats but keeps the order of first mention: "challenge,story,challenge"
                 // becomes challenge, story.
                 bool seen = false;
                 for (const std::string& m : o.m_Balance_Modes) seen = seen || m == mode;
                 if (!seen) o.m_Balance_Modes.push_back(mode);
                 start = comma + 1;
             }
             return std::string();
         }},
        {"--jobs", "N", "with --balance: matches played at once, each in a process of its own (default: one per core)",
         [](App_Options& o, const std::string& v) { return Parse_Count(v, "--jobs", 1, 256, o.m_Jobs); }},
        {"--json", nullptr, "with --headless: print one JSON line per match",
         [](App_Options& o, const std::string&) { o.m_Json = true; return std::string(); }},
        {"--record-input", "FILE", "play one match in a window on a fresh save and write its input into FILE",
         [](App_Options& o, const std::string& v) {
             if (v.empty()) return std::string("--record-input expects a file name, got an empty text");
             o.m_Record_Input_Path = v;
             return std::string();
         }},
        {"--replay-input", "FILE", "with --headless: replay a match recorded with --record-input (its own seed, level and mode)",
         [](App_Options& o, const std::string& v) {
             if (v.empty()) return std::string("--replay-input expects a file name, got an empty text");
             o.m_Replay_Input_Path = v;
             return std::string();
         }},
        {"--pace", "N", "in a window: run the game N times as fast as real time, 1 to 16 (default 1)",
         [](App_Options& o, const std::string& v) { return Parse_Count(v, "--pace", 1, 16, o.m_Pace); }},
        {"--quit-after-first-frame", nullptr, "in a window: exit once the first picture of the first scene is shown",
         [](App_Options& o, const std::string&) { o.m_Quit_After_First_Frame = true; return std::string(); }},
        {"--frames", "N", "in a window: run N frames as fast as possible, drawing each one, then exit (or take --screenshot)",
         [](App_Options& o, const std::string& v) { return Parse_Count(v, "--frames", 1, 10000000, o.m_Frames); }},
        {"--overlay", nullptr, "in a window: start with the frame-time overlay shown (F3 shows and hides it)",
         [](App_Options& o, const std::string&) { o.m_Show_Frame_Overlay = true; return std::string(); }},
        {"--check-content", "[DIR]", "check a content folder (default: the game's own), print the report and exit",
         [](App_Options& o, const std::string& v) {
             o.m_Check_Content = true;
             // Stays empty when no folder was named; Run_App passes it on to Resolve_Content_Dir
             // as it is.
             o.m_Check_Content_Dir = v;
             return std::string();
         },
         true},
        {"--export-save", "FILE", "write every value of the save as JSON into FILE (a backup) and exit",
         [](App_Options& o, const std::string& v) {
             if (v.empty()) return std::string("--export-save expects a file name, got an empty text");
             o.m_Export_Save_Path = v;
             return std::string();
         }},
        {"--import-save", "FILE", "restore a backup written by --export-save and exit (a bad file changes nothing)",
         [](App_Options& o, const std::string& v) {
             if (v.empty()) return std::string("--import-save expects a file name, got an empty text");
             o.m_Import_Save_Path = v;
             return std::string();
         }},
    };
    return rows;
}

} // namespace

// Answers the same words that --mode and --modes accept. Challenge wins if both flags are set,
// which --mode itself never does.
const char* Mode_Name(bool is_Challenge, bool is_Very_Hard)
{
    return is_Challenge ? "challenge" : (is_Very_Hard ? "very-hard" : "story");
}

// Turns "5,1-3,2" into 1, 2, 3, 5: sorted and without repeats. On failure `levels` is empty and
// `error` starts with "expects", so that the caller can put the option's name before it; on
// success `error` is not touched.
bool Parse_Level_List(const std::string& text, std::vector<int>& levels, std::string& error)
{
    levels.clear();
    const std::string message = "expects levels from 1 such as 3, 1-20 or 1,4-6,9, got '" + text + "'";
    // The whole part must be a number from 1 to 1000, the same range as --level. The upper bound
    // also limits how many entries one range can add. `out` may be changed even when the answer is
    // false.
    auto number = [](std::string_view part, int& out) {
        const char* end = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(part.data(), end, out);
        return ec == std::errc() && ptr == end && !part.empty() && out >= 1 && out <= 1000;
    };
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        const std::size_t dash = part.find('-');
        int first = 0;
        int last = 0;
        // The conditional binds looser than ||, so with a dash both ends have to parse. "-3" fails
        // on its empty first end, and "1-2-3" fails because "2-3" is not a number.
        if (dash == std::string_view::npos ? !number(part, first) : !number(part.substr(0, dash), first) ||
                                                                      !number(part.substr(dash + 1), last)) {
            error = message;
            levels.clear();
            return false;
        }
        if (dash == std::string_view::npos) last = first;
        // A backward range such as 5-3 is an error; its ends are not swapped.
        if (last < first) {
            error = message;
            levels.clear();
            return false;
        }
        for (int level = first; level <= last; ++level) levels.push_back(level);
        if (comma == std::string_view::npos) break;
        // After a trailing comma this leaves an empty rest, which the next turn refuses.
        rest = rest.substr(comma + 1);
    }
    // std::unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return true;
}

// Expects the arguments without the program's name, since each one must be an option or the value
// of one. The first mistake ends the parse and leaves m_Options partly filled, so use them only
// when m_Error is empty.
App_Options_Result Parse_App_Options(const std::vector<std::string>& args)
{
    App_Options_Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool has_Inline_Value = false;
        // Splits at the first "=" only, so "--data-dir=a=b" gives the folder "a=b". The separate
        // flag is needed because "--seed=" has a value too, an empty one.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            has_Inline_Value = true;
        }
        const Option_Row* row = nullptr;
        for (const Option_Row& candidate : Rows())
            if (arg == candidate.name) row = &candidate;
        if (!row) {
            // Quotes args[i] rather than `arg`, which has already lost its "=value" part.
            result.m_Error = "unknown option '" + args[i] + "' (see --help)";
            return result;
        }
        if (row->value_Name && row->value_Optional) {
            // The next argument is taken only if it does not start with "-": in "--check-content
            // --json" the second is left for its own turn. A folder whose name starts with a dash
            // has to be given with "=".
            if (!has_Inline_Value && i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) value = args[++i];
        } else if (row->value_Name) {
            if (!has_Inline_Value) {
                if (i + 1 >= args.size()) {
                    result.m_Error = std::string(row->name) + " expects a value " + row->value_Name;
                    return result;
                }
                // A required value is taken whatever it starts with, so "--seconds -5" reaches
                // Parse_Seconds and gets its message about the range. Moving i keeps the loop from
                // reading the value as an option.
                value = args[++i];
            }
        } else if (has_Inline_Value) {
            result.m_Error = std::string(row->name) + " takes no value, got '" + value + "'";
            return result;
        }
        if (std::string error = row->apply(result.m_Options, value); !error.empty()) {
            result.m_Error = error;
            return result;
        }
    }
    // Reached only when each option was accepted by itself, so the rules can rely on values within
    // their ranges.
    result.m_Error = Check_Combinations(result.m_Options);
    return result;
}

std::string Get_App_Usage()
{
    std::string text =
        "Usage: bedlock [OPTIONS]\n"
        "Bedlock: defend your room from the monsters of the night.\n\nOptions:\n";
    for (const Option_Row& row : Rows()) {
        std::string left = std::string("  ") + row.name;
        if (row.value_Name) left += std::string(" ") + row.value_Name;
        // Help texts start at column 24: "  --seed N" is 10 characters and gets 14 spaces. "
        // --quit-after-first-frame" is 26, too long for the column, and gets two spaces so that
        // the texts do not run together.
        if (left.size() < 24) left.resize(24, ' ');
        else left += "  ";
        text += left + row.help + "\n";
    }
    return text;
}
