// The bedlock command line end to end: exit codes and messages of each task, and bad input refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <string>

#include "app/App_Options.h"
#include "tests/support/Bedlock_Process.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Deep_Json.h"
#include "tests/support/Save_Fixture.h"

namespace {

namespace fs = std::filesystem;
using test_support::Process_Result;
using Temp_Folder = test_support::Temp_Dir;

// Runs the built executable in a process of its own and returns its exit code with its printed
// text, which is how the App_Command_Line tests see the program. The arguments are one flat
// string, so the tests join folder paths into it as they are, without quotes. Across these tests 0
// means the task was done, 2 that the options, content, backup or recording were refused, and 1
// that an accepted command could not be carried out, such as a window without a display.
Process_Result Run_Bedlock(const std::string& arguments) { return test_support::Run_Process(BEDLOCK_EXE, arguments); }

// Calls the parser inside the test process, so no executable starts and no folder or file named in
// a row has to exist.
TEST(App_Options, options_are_parsed_and_mistakes_named)
{
    // One command line with its expected outcome. The error part is a substring of the message:
    // text around it may change freely, but the part itself is fixed by this test.
    struct Case {
        std::vector<std::string> args;
        std::string error_Part;   // empty: accepted
    };
    // Limits are tried from just outside: --pace takes 1 to 16, so the rows give 0 and 17. Several
    // rows hold options that are fine alone and refused as a pair, such as --frames 3 with
    // --quit-after-first-frame. Values are given both after a space and after an equals sign.
    const Case cases[] = {
        {{"--headless", "--seed", "7", "--seconds=2.5"}, ""},
        {{"--check-content"}, ""},
        {{"--check-content", "/tmp/x"}, ""},
        {{"--check-content", "--seed", "3"}, ""},
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"--seed"}, "--seed expects a value N"},
        {{"--seed", "-4"}, "--seed expects a whole number"},
        {{"--seconds", "nan"}, "--seconds expects a number of seconds"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--export-save", "a.json", "--import-save", "b.json"}, "separate tasks"},
        {{"--data-dir", ""}, "--data-dir expects a folder"},
        {{"--pace", "4", "--record-input", "m.input"}, ""},
        {{"--pace", "0"}, "--pace expects a whole number from 1 to 16"},
        {{"--pace", "17"}, "--pace expects a whole number from 1 to 16"},
        {{"--pace", "2", "--headless"}, "--pace sets how fast a game in a window runs"},
        {{"--pace", "2", "--screenshot", "a.png"}, "--pace sets how fast a game in a window runs"},
        {{"--quit-after-first-frame", "--overlay"}, ""},
        {{"--frames", "50", "--screenshot", "a.png", "--overlay"}, ""},
        {{"--frames", "0"}, "--frames expects a whole number from 1"},
        {{"--quit-after-first-frame", "--headless"}, "time a window; drop --headless"},
        {{"--quit-after-first-frame", "--frames", "3"}, "give one"},
        {{"--quit-after-first-frame", "--screenshot", "a.png"}, "--frames N can"},
        {{"--frames", "3", "--screenshot", "a.png", "--after", "1"}, "give one"},
        {{"--frames", "3", "--record-input", "x.log"}, "cannot end a --record-input run"},
        {{"--window-size", "400x800"}, ""},
        {{"--window-size", "400"}, "--window-size expects WIDTHxHEIGHT"},
        {{"--window-size", "20x800"}, "--window-size expects WIDTHxHEIGHT"},
        {{"--headless", "--mode", "very-hard", "--level", "3"}, ""},
        {{"--balance", "b.md", "--levels", "1-5,9", "--modes", "story,challenge", "--jobs", "4", "--matches", "3"}, ""},
        {{"--balance", "b.md", "--levels", "5-1"}, "--levels expects levels from 1"},
        {{"--balance", "b.md", "--levels", "1,,2"}, "--levels expects levels from 1"},
        {{"--balance", "b.md", "--modes", "story,hard"}, "--modes expects story, very-hard or challenge"},
        {{"--balance", "b.md", "--jobs", "0"}, "--jobs expects a whole number from 1 to 256"},
        {{"--levels", "1-3"}, "add --balance"},
        {{"--balance", "b.md", "--headless"}, "--balance plays its own headless matches"},
        {{"--balance", "b.md", "--level", "3"}, "--balance plays its own headless matches"},
        {{"--balance", "b.md", "--check-content"}, "separate tasks"},
    };
    // The first argument labels a failed row, so a row needs at least one argument; front() on an
    // empty list is undefined.
    for (const Case& c : cases) {
        App_Options_Result result = Parse_App_Options(c.args);
        // Accepted rows need this branch of their own: searching a message for an empty part
        // succeeds at position 0 whatever the message says, so an unexpected error would pass.
        if (c.error_Part.empty()) {
            EXPECT_EQ(result.m_Error, "") << c.args.front();
        } else {
            EXPECT_NE(result.m_Error.find(c.error_Part), std::string::npos) << result.m_Error;
        }
    }
    // The folder after --check-content is optional. Here the next word is an option, so it must
    // not be taken as the folder: the folder stays empty and the seed is still read as 3.
    App_Options_Result seeded = Parse_App_Options({"--check-content", "--seed", "3"});
    EXPECT_TRUE(seeded.m_Options.m_Check_Content);
    EXPECT_EQ(seeded.m_Options.m_Check_Content_Dir, "");
    EXPECT_EQ(seeded.m_Options.m_Seed, 3u);
    EXPECT_EQ(Parse_App_Options({"--pace=8"}).m_Options.m_Pace, 8);
    std::vector<int> levels;
    std::string error;
    // The list comes back sorted and without repeats: 9, then 1-3 as 1, 2, 3, then a second 2 give
    // 1, 2, 3, 9.
    ASSERT_TRUE(Parse_Level_List("9,1-3,2", levels, error)) << error;
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 9}));
}

TEST(App_Command_Line, help_version_and_bad_options)
{
    Process_Result help = Run_Bedlock("--help");
    EXPECT_EQ(help.exit_Code, 0);
    EXPECT_NE(help.output.find("--check-content"), std::string::npos);
    Process_Result version = Run_Bedlock("--version");
    EXPECT_EQ(version.exit_Code, 0);
    // Searching backwards from position 0 can match only at the start, so this asks that the
    // output begins with the name and a space, whatever version follows.
    EXPECT_EQ(version.output.rfind("bedlock ", 0), 0u);
    Process_Result bad = Run_Bedlock("--bogus");
    EXPECT_EQ(bad.exit_Code, 2);
    EXPECT_NE(bad.output.find("unknown option '--bogus'"), std::string::npos);
}

TEST(App_Command_Line, broken_content_refuses_to_start_with_its_report)
{
    Temp_Folder data;
    Temp_Folder content;
    // The damage is done to a copy in a temporary folder, so the build's own content stays whole
    // for the other tests and for the last check here.
    fs::copy(BEDLOCK_TEST_CONTENT_DIR, content.Path().string(), fs::copy_options::recursive);
    // The unnamed stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the executable starts. Opening it also empties the copied file first.
    std::ofstream(fs::path(content.Path().string()) / "monsters.json") << "{ \"broken\": ";
    Process_Result check = Run_Bedlock("--check-content " + content.Path().string());
    EXPECT_EQ(check.exit_Code, 2);
    EXPECT_NE(check.output.find("monsters.json"), std::string::npos) << check.output;
    Process_Result start = Run_Bedlock("--headless --data-dir " + data.Path().string() + " --content-dir " + content.Path().string());
    EXPECT_EQ(start.exit_Code, 2);
    EXPECT_NE(start.output.find("is broken"), std::string::npos) << start.output;
    // The counterpart: the same content without the damage passes, so the refusals above come from
    // the one broken file.
    EXPECT_EQ(Run_Bedlock("--check-content " + std::string(BEDLOCK_TEST_CONTENT_DIR)).exit_Code, 0);
}

// What is tested: a copy of the build's content with a value nested 100,000 deep in every file the
// game reads (maps/maps.json aside, so that the maps it lists are read; the loader's own test covers
// it) is refused by the check and by the game started on it alike: exit 2, never a signal, and each
// file named in the report.
TEST(App_Command_Line, content_nested_a_hundred_thousand_deep_is_refused_by_the_check_and_the_game_alike)
{
    Temp_Folder data;
    Temp_Folder content;
    fs::copy(Content_Fixtures::Shipped_Dir(), content.Path(), fs::copy_options::recursive);
    // The names are relative to the content folder with forward slashes, as the exclusions below,
    // the joined paths and the expected report lines all rely on.
    std::vector<std::string> files = test_support::Json_Files_Under(content.Path().string());
    std::erase(files, "maps/maps.json");
    // The browser page's own texts go into the page when it is built; the game never reads them.
    std::erase_if(files, [](const std::string& file) { return file.rfind("web/", 0) == 0; });
    // Guards the loops below: with an empty or much shortened list they would check little or
    // nothing and still pass.
    ASSERT_GE(files.size(), 90u);
    for (const std::string& file : files) {
        const fs::path path = content.Path() / file;
        // The old text is read in full while the arguments are evaluated, before the write
        // replaces the file, so using one path for both is sound.
        test_support::Write_File(path, test_support::With_Deep_Value(test_support::Read_File(path)));
    }
    const Process_Result check = Run_Bedlock("--check-content " + content.Path().string());
    const Process_Result start =
        Run_Bedlock("--headless --data-dir " + data.Path().string() + " --content-dir " + content.Path().string());
    // Only the first 2000 characters are shown on a failure, because the report has a line for
    // each of 90 or more files.
    EXPECT_EQ(check.exit_Code, 2) << check.output.substr(0, 2000);
    EXPECT_EQ(start.exit_Code, 2) << start.output.substr(0, 2000);
    EXPECT_NE(start.output.find("is broken"), std::string::npos);
    for (const std::string& file : files) {
        // The expected text stops before the line number, which differs from file to file. Since
        // each damaged file must have its line in both outputs, neither the check nor the start
        // may stop at the first bad file.
        const std::string line = file + ": /: nested deeper than 32 levels of arrays and objects at line";
        EXPECT_NE(check.output.find(line), std::string::npos) << file;
        EXPECT_NE(start.output.find(line), std::string::npos) << file;
    }
}

TEST(App_Command_Line, save_backup_round_trip_and_a_bad_backup_changes_nothing)
{
    Temp_Folder data;
    // A short run of the Start scene creates the save that is exported below. A run of headless
    // matches would not do, as those leave no save behind.
    ASSERT_EQ(Run_Bedlock("--headless --scene Start --seconds 0.2 --data-dir " + data.Path().string()).exit_Code, 0);
    const std::string backup = data.Path().string() + "/backup.json";
    Process_Result exported = Run_Bedlock("--export-save " + backup + " --data-dir " + data.Path().string());
    ASSERT_EQ(exported.exit_Code, 0) << exported.output;
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(Run_Bedlock("--import-save " + backup + " --data-dir " + data.Path().string()).exit_Code, 0);

    const std::string bad = data.Path().string() + "/bad.json";
    // This is well-formed JSON with a number under "values", so the refusal has to come from
    // checking the shape of the backup and not from a parse error.
    std::ofstream(bad) << "{\"values\": 12}";
    Process_Result refused = Run_Bedlock("--import-save " + bad + " --data-dir " + data.Path().string());
    EXPECT_EQ(refused.exit_Code, 2);
    const std::string after = data.Path().string() + "/after.json";
    ASSERT_EQ(Run_Bedlock("--export-save " + after + " --data-dir " + data.Path().string()).exit_Code, 0);
    std::ifstream a(backup), b(after);
    std::string first((std::istreambuf_iterator<char>(a)), {}), second((std::istreambuf_iterator<char>(b)), {});
    // The two exports must match byte for byte, which covers both the accepted import and the
    // refused one. It also means an export may not hold anything that changes from one export to
    // the next, such as the time it was made.
    EXPECT_EQ(first, second);
}

TEST(App_Command_Line, damaged_save_is_moved_aside_and_the_player_told)
{
    Temp_Folder data;
    // Plain text under the save's own file name makes the database unreadable. The run must still
    // end with 0: a damaged save is reported but does not keep the game from starting.
    std::ofstream(data.Path().string() + "/save.db") << "this is not a database, it is a pile of socks";
    Process_Result run = Run_Bedlock("--headless --scene Start --seconds 0.1 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exit_Code, 0) << run.output;
    // The folder is searched for a part of the name because the moved file carries a further
    // ending after "damaged-", which the test does not fix.
    bool moved = false;
    for (const auto& entry : fs::directory_iterator(data.Path().string()))
        if (entry.path().filename().string().find("damaged") != std::string::npos) moved = true;
    EXPECT_TRUE(moved);
    EXPECT_NE(run.output.find("Your saved progress could not be read"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("save.db.damaged-"), std::string::npos) << run.output;
}

TEST(App_Command_Line, window_without_a_display_suggests_headless)
{
    Temp_Folder data;
    // The prefix removes the display variables from the child's environment only. Without it the
    // test would open a real window on a desktop, or depend on a video driver chosen by the
    // caller.
    Process_Result run =
        test_support::Run_Process(BEDLOCK_EXE, "--data-dir " + data.Path().string(), "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    // The command line itself is valid, so this is 1 and not the 2 of a refused option.
    EXPECT_EQ(run.exit_Code, 1);
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

} // namespace

namespace {

// What is tested: whole headless matches through the real executable. Two runs with the same seed
// print the same lines (the wall-clock time aside), every match reaches a result, and the player's
// own save is left alone.
TEST(App_Command_Line, headless_matches_repeat_exactly_and_leave_the_save_alone)
{
    Temp_Folder data;
    // Both runs use the same data folder, so anything the first one left there that influenced a
    // match would show up as a difference in the second.
    auto run = [&] { return Run_Bedlock("--headless --json --seed 21 --matches 2 --data-dir " + data.Path().string()); };
    Process_Result first = run();
    Process_Result second = run();
    ASSERT_EQ(first.exit_Code, 0) << first.output;
    ASSERT_EQ(second.exit_Code, 0) << second.output;
    // Keeps the lines that start with a brace and skips other output, then drops wall_ms, the one
    // field that measures real time. A brace line that is not valid JSON throws and fails the
    // test.
    auto lines_Of = [](const std::string& output) {
        std::vector<nlohmann::json> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
        for (auto& line : lines) line.erase("wall_ms");
        return lines;
    };
    const auto a = lines_Of(first.output);
    const auto b = lines_Of(second.output);
    ASSERT_EQ(a.size(), 2u) << first.output;
    // Compares the whole reports, so a new field that varies between runs has to be erased in
    // lines_Of as well.
    EXPECT_EQ(a, b);
    EXPECT_NE(a[0]["checksum"], a[1]["checksum"]);   // different seeds, different matches
    for (const auto& line : a) {
        // The first night, with its one monster at clock start, is won: on time or by the kill.
        EXPECT_EQ(line["result"].get<std::string>().rfind("Player_Mode_Win", 0), 0u) << line["result"];
        EXPECT_FALSE(line.contains("stopped_at_cap"));
        EXPECT_EQ(line["monsters_released"], 1);
        int killed = 0;
        // The match's kill count is reported separately from the monsters' own flags; adding up
        // the flags checks that the two agree.
        for (const auto& monster : line["monsters"]) killed += monster["killed"].get<bool>() ? 1 : 0;
        EXPECT_EQ(line["kills"], killed);
        EXPECT_EQ(line["challenge_bonus"], (nlohmann::json{{"energy", 0}, {"coins", 0}}));
        EXPECT_EQ(line["occupants"].size(), 6u);
        int towers = 0;
        for (const auto& occupant : line["occupants"]) {
            EXPECT_FALSE(occupant["room"].get<std::string>().empty());
            // The economy runs: whoever built an energy tower ends the night with energy.
            towers += occupant["energy_towers"].get<int>();
            // An occupant without a tower may end with no energy, so only builders are checked.
            // The total after the loop makes sure that somebody built, since otherwise this check
            // would never run.
            if (occupant["energy_towers"].get<int>() > 0) {
                EXPECT_GT(occupant["energy"].get<int>(), 0) << occupant.dump();
            }
        }
        EXPECT_GT(towers, 0);
        // The first level's monster comes with the clock, and the report keeps it after its death.
        ASSERT_FALSE(line["monsters"].empty());
        for (const auto& monster : line["monsters"])
            for (const char* key : {"kind", "difficulty", "level", "health", "max_health", "alive", "killed", "room", "kills",
                                    "skills_learnt", "skills_used"})
                EXPECT_TRUE(monster.contains(key)) << key;
    }
    // The folder started empty, so the absence of a save file shows that the matches created none.
    EXPECT_FALSE(fs::exists(fs::path(data.Path()) / "save.db"));
}

// What is tested: a long story night (level 9, seed 3) played headless. Expected: its monsters grow past
// their first level, learn skills and use some; each skill used is named by its enumeration name.
TEST(App_Command_Line, headless_monsters_grow_and_use_their_skills)
{
    Temp_Folder data;
    Process_Result run = Run_Bedlock("--headless --json --level 9 --seed 3 --data-dir " + data.Path().string());
    ASSERT_EQ(run.exit_Code, 0) << run.output;
    const std::size_t start = run.output.find('{');
    ASSERT_NE(start, std::string::npos) << run.output;
    // Cuts the report out of the output, from the first brace to the end of that line. If no
    // newline follows, the length becomes very large and substr simply stops at the end of the
    // text.
    const nlohmann::json line = nlohmann::json::parse(run.output.substr(start, run.output.find('\n', start) - start));
    int top_Level = 0;
    int learnt = 0;
    int used = 0;
    for (const auto& monster : line["monsters"]) {
        top_Level = std::max(top_Level, monster["level"].get<int>());
        learnt += static_cast<int>(monster["skills_learnt"].size());
        // Each entry maps a skill's name to how often it was used, so the counts are added, not
        // the entries.
        for (const auto& [skill, count] : monster["skills_used"].items()) {
            EXPECT_EQ(skill.rfind("Skill_", 0), 0u) << skill;
            used += count.get<int>();
        }
    }
    EXPECT_GE(top_Level, 2);
    // Learnt skills are summed over all monsters and compared with the highest single level: if
    // the best monster reached level 3, at least 3 skills must have been learnt in the match.
    EXPECT_GE(learnt, top_Level);
    EXPECT_GT(used, 0);
}

TEST(App_Command_Line, headless_options_are_checked)
{
    // The accepted spelling is very-hard; plain hard must be refused and not taken as a short
    // form.
    EXPECT_EQ(Run_Bedlock("--headless --mode hard").exit_Code, 2);
    EXPECT_EQ(Run_Bedlock("--headless --level 0").exit_Code, 2);
    // A replay without --headless is refused as a wrong combination, before the file matters.
    EXPECT_EQ(Run_Bedlock("--replay-input x.log").exit_Code, 2);
    Process_Result missing = Run_Bedlock("--headless --replay-input /nonexistent/input.log");
    // Here the options are in order and the file cannot be opened, hence 1 where the cases above
    // give 2.
    EXPECT_EQ(missing.exit_Code, 1);
    EXPECT_NE(missing.output.find("cannot replay"), std::string::npos) << missing.output;
}

// What is tested: a level outside the mode's list, headless and for a recording. Expected: refused with
// exit 2 and the mode's valid range before anything is played or a window opens.
TEST(App_Command_Line, a_level_outside_the_modes_list_is_refused)
{
    struct Case {
        const char* args;
        const char* message;
    };
    const Case cases[] = {
        {"--headless --level 44 --json", "--level 44 is not a story level: the story levels run from 1 to 20"},
        {"--headless --level 21", "--level 21 is not a story level"},
        {"--headless --mode challenge --level 99", "--level 99 is not a challenge level"},
        {"--headless --mode very-hard --level 21", "--level 21 is not a very-hard level"},
        {"--record-input /nonexistent/m.log --level 21", "--level 21 is not a story level"},
    };
    for (const Case& c : cases) {
        Process_Result run = Run_Bedlock(c.args);
        EXPECT_EQ(run.exit_Code, 2) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        // A match report in JSON has a "level" key, so its absence shows that no match was
        // reported. This bears mainly on the first row, the one that asks for --json.
        EXPECT_EQ(run.output.find("\"level\""), std::string::npos) << run.output;
    }
}

// What is tested: replays through the real executable. Expected: a recording that keeps its seed
// replays with it (the line says that seed); another --seed, or a recording made on other content, is
// refused with exit 2; an old recording without a seed asks for one and replays once it is given.
TEST(App_Command_Line, a_replay_keeps_to_its_recorded_seed_and_content)
{
    Temp_Folder folder;
    // Writes one recording and returns its path; the stream is closed before the return, so the
    // executable finds the full text.
    auto write = [&](const std::string& name, const std::string& text) {
        const std::string path = (folder.Path() / name).string();
        std::ofstream(path) << text;
        return path;
    };
    // A recording is plain text: a header line, the number of frames, then optional tags. This one
    // has no input events, which is enough to play a match from its seed.
    const std::string tagged = write("tagged.log", "bedlock_input_log 1\nframes 20\ntag seed 31\n");
    Process_Result own = Run_Bedlock("--headless --json --replay-input " + tagged);
    ASSERT_EQ(own.exit_Code, 0) << own.output;
    EXPECT_NE(own.output.find("\"seed\":31"), std::string::npos) << own.output;

    Process_Result other_Seed = Run_Bedlock("--headless --seed 32 --replay-input " + tagged);
    EXPECT_EQ(other_Seed.exit_Code, 2);
    EXPECT_NE(other_Seed.output.find("was recorded with seed 31; --seed 32 would play another match"), std::string::npos)
        << other_Seed.output;

    const std::string foreign = write("foreign.log", "bedlock_input_log 1\nframes 20\ntag seed 31\ntag content 0123456789abcdef\n");
    Process_Result other_Content = Run_Bedlock("--headless --replay-input " + foreign);
    EXPECT_EQ(other_Content.exit_Code, 2);
    EXPECT_NE(other_Content.output.find("recorded with other content"), std::string::npos) << other_Content.output;

    const std::string old = write("old.log", "bedlock_input_log 1\nframes 20\n");
    Process_Result no_Seed = Run_Bedlock("--headless --replay-input " + old);
    EXPECT_EQ(no_Seed.exit_Code, 2);
    EXPECT_NE(no_Seed.output.find("keeps no seed"), std::string::npos) << no_Seed.output;
    Process_Result seeded = Run_Bedlock("--headless --json --seed 31 --replay-input " + old);
    ASSERT_EQ(seeded.exit_Code, 0) << seeded.output;
    // Takes the 16 characters after the key. The key with its quotes and colon is 12 characters
    // long, hence the offset, and this relies on JSON printed without spaces. A missing key gives
    // an empty string.
    auto checksum_Of = [](const std::string& output) {
        const std::size_t at = output.find("\"checksum\":\"");
        return at == std::string::npos ? std::string() : output.substr(at + 12, 16);
    };
    // The untagged recording has the same 20 frames, so with seed 31 given by hand it must play
    // the same match as the tagged one.
    EXPECT_EQ(checksum_Of(seeded.output), checksum_Of(own.output));
    // Two missing checksums would also compare equal above, so this makes sure that there was one
    // to compare.
    EXPECT_FALSE(checksum_Of(own.output).empty());
}

} // namespace
