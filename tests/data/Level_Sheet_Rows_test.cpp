// Tests of data/Level_Sheet_Rows and the level-sheet tool: conversion of sheet rows and refusal of bad ones.
#include "data/Level_Sheet_Rows.h"

#include "tests/support/Content_Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Runs a JSON text through Read_Sheet and then through Check_Level_Set with 30 map layouts,
// leaving the problems of both in the caller's report. The text must be well-formed JSON, as parse
// throws otherwise.
std::vector<Model_Item_Level_Json> Read(const std::string& text, Content_Report& report, bool is_Challenge = false)
{
    // The reader is given a pointer to the parsed document, so that document must not move. A
    // deque's push_back leaves existing elements in place, where a vector's could relocate them,
    // and static storage keeps them alive after this function returns.
    static std::deque<nlohmann::json> keep;
    keep.push_back(nlohmann::json::parse(text));
    // Problems are reported under this name, so the tests pass the same text to Has_Problem.
    static const std::string file = "sheet.json";
    Json_Reader root(&keep.back(), file, "", report);
    auto rows = Level_Sheet_Rows::Read_Sheet(root);
    Level_Sheet_Rows::Check_Level_Set(rows, root, is_Challenge, 30);
    return rows;
}

TEST(Level_Sheet_Rows, grouped_row_becomes_a_record_with_one_arrival_per_monster_in_kind_order)
{
    Content_Report report;
    // Boss_Succubus comes in two groups with Boss_Dracula between them, and the later group
    // arrives earlier. That makes the conversion both merge groups of one kind and put their
    // arrivals in order of time.
    auto rows = Read(R"({"Items": [{"Id_Level": 0, "Mode": "Hard", "Sum_Time": 605, "Map": 4, "Level_Start": 3,
        "Shadow": "Boss_Medusa", "Fake_Number": 12, "Data_Vampire": [
        {"Vampire": "Boss_Succubus", "SL": 2, "Time": 90, "Level_Jump": 1},
        {"Vampire": "Boss_Dracula", "SL": 1, "Time": 0, "Level_Jump": 0},
        {"Vampire": "Boss_Succubus", "SL": 1, "Time": 30, "Level_Jump": 2}]}]})", report);
    ASSERT_TRUE(report.Is_Clean());
    ASSERT_EQ(rows.size(), 1u);
    Data_Info_Level level = Level_Sheet_Rows::Convert(rows[0], false);
    EXPECT_EQ(level.m_Level_Boss, Type_Level::Hard);
    // Sheet maps count from 0 and the enum names from 1, so Map 4 becomes Map_5.
    EXPECT_EQ(level.m_Type_Map, Type_Map::Map_5);
    // The 605 seconds of Sum_Time split into 10 * 60 + 5.
    EXPECT_EQ(level.m_Time_Complete.minute, 10);
    EXPECT_EQ(level.m_Time_Complete.seconds, 5);
    EXPECT_EQ(level.m_Showdow_Boss, Type_Player::Boss_Medusa);
    EXPECT_EQ(level.m_Level_Start, 3);
    EXPECT_EQ(level.m_Fake_Number, 12);
    ASSERT_EQ(level.m_All_Boss.size(), 2u);
    EXPECT_EQ(level.m_All_Boss[0].type_Boss, Type_Player::Boss_Succubus);
    // The two groups of 2 and 1 are added into one entry.
    EXPECT_EQ(level.m_All_Boss[0].amount, 3);
    EXPECT_EQ(level.m_All_Boss[1].amount, 1);
    ASSERT_EQ(level.m_Time_Spawner_Boss.size(), 4u);
    struct Time { int minute, seconds, jump; };
    // Arrivals follow the order of m_All_Boss first and time second: Succubus at 30, 90 and 90
    // seconds, then Dracula at 0. The list as a whole is therefore not sorted by time, and sorting
    // it would pair times with the wrong monsters.
    const Time expected[] = {{0, 30, 2}, {1, 30, 1}, {1, 30, 1}, {0, 0, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(level.m_Time_Spawner_Boss[i].minute, expected[i].minute) << i;
        EXPECT_EQ(level.m_Time_Spawner_Boss[i].seconds, expected[i].seconds) << i;
        EXPECT_EQ(level.m_Time_Spawner_Boss[i].level_Jump, expected[i].jump) << i;
    }
    ASSERT_EQ(level.m_All_Player.size(), 1u);
    EXPECT_EQ(level.m_All_Player[0].amount, 6);
    EXPECT_EQ(Level_Sheet_Rows::Convert(rows[0], true).m_All_Player[0].amount, 1);
}

TEST(Level_Sheet_Rows, bad_rows_are_each_reported)
{
    struct Case { const char* row; const char* path; const char* message; };
    // Each row is only the opening of an object, which the shared text in rest completes, so
    // Id_Level is the one thing wrong with it. The sheet is a bare array here, which makes the
    // paths start at /0 and not at /Items/0.
    const Case cases[] = {
        {R"({"Id_Level": -1)", "/0/Id_Level", "from 0 to 999"},
        {R"({"Id_Level": 5000)", "/0/Id_Level", "from 0 to 999"},
        {R"({"Id_Level": "2/..")", "/0/Id_Level", "expected a whole number"},
        {R"({"Id_Level": 0.5)", "/0/Id_Level", "expected a whole number"},
    };
    const std::string rest = R"(, "Mode": "Easy", "Sum_Time": 300, "Map": 0, "Level_Start": 0, "Shadow": "Boss_Dracula",
        "Fake_Number": 0, "Data_Vampire": [{"Vampire": "Boss_Dracula", "SL": 1, "Time": 0, "Level_Jump": 0}]})";
    for (const Case& c : cases) {
        Content_Report report;
        Read(std::string("[") + c.row + rest + "]", report);
        EXPECT_TRUE(report.Has_Problem("sheet.json", c.path, c.message)) << c.row;
    }
    struct Field_Case { const char* from; const char* to; const char* path; const char* message; };
    // Each case swaps one piece of an otherwise good row. The two with an empty path set a value
    // against something outside its own field: an arrival against the length of the match, and a
    // map number against the 30 layouts that Read passes.
    const Field_Case fields[] = {
        {R"("Mode": "Easy")", R"("Mode": "Simple")", "/0/Mode", "unknown Type_Level name"},
        {R"("Vampire": "Boss_Dracula")", R"("Vampire": "Boss_Vlad")", "/0/Data_Vampire/0/Vampire", "unknown Type_Player name"},
        {R"("Shadow": "Boss_Dracula")", R"("Shadow": "Player_3")", "/0/Shadow", "expected a monster kind"},
        {R"("Sum_Time": 300)", R"("Sum_Time": 9000)", "/0/Sum_Time", "from 30 to 7200"},
        {R"("SL": 1)", R"("SL": 0)", "/0/Data_Vampire/0/SL", "from 1 to 50"},
        {R"("Time": 0)", R"("Time": 400)", "", "after the match ends at 300 s"},
        {R"("Map": 0)", R"("Map": 31)", "", "Map 31 is not one of the 30 layouts"},
        {R"("Level_Jump": 0)", R"("Level_Jump": "x")", "/0/Data_Vampire/0/Level_Jump", "expected a whole number"},
        {R"("Fake_Number": 0)", R"("Fake_Numbr": 0)", "/0/Fake_Numbr", "unknown field"},
    };
    for (const Field_Case& f : fields) {
        std::string text = "[{\"Id_Level\": 0" + rest + "]";
        // The text in from must occur in the row, as find would otherwise give npos and replace
        // would throw. Its opening quote matters too: "Time" with the quote does not match inside
        // "Sum_Time".
        text.replace(text.find(f.from), std::string(f.from).size(), f.to);
        Content_Report report;
        Read(text, report);
        std::ostringstream out;
        report.Print(out);
        EXPECT_TRUE(report.Has_Problem("sheet.json", f.path, f.message)) << f.to << "\n" << out.str();
    }
}

TEST(Level_Sheet_Rows, a_record_needs_one_arrival_time_per_monster)
{
    Data_Info_Level level;
    level.Add_Boss({{Type_Player::Boss_Dracula, 2}, {Type_Player::Boss_Medusa, 1}});
    // Two times for two entries would agree if entries were counted, but their amounts add up to 2
    // + 1 = 3 monsters, and that is the number that counts.
    level.Add_Time_Spawner_Boss({Model_Time{0, 0, 0}, Model_Time{1, 30, 0}});
    EXPECT_EQ(Level_Sheet_Rows::Check_Arrivals(level), "2 arrival times for 3 monsters (expected one arrival time per monster)");
    level.m_Time_Spawner_Boss.push_back(Model_Time{2, 0, 1});
    // An empty text means that the record has no problem.
    EXPECT_EQ(Level_Sheet_Rows::Check_Arrivals(level), "");
}

TEST(Level_Sheet_Rows, flat_rows_of_one_level_must_agree_on_the_level_fields)
{
    Content_Report report;
    // Both rows belong to level 0 and differ in Mode and Time. Time may differ because it belongs
    // to the arrival, but Mode belongs to the level, and the problem is reported at the second
    // row.
    Read(R"([{"Id_Level": 0, "Mode": "Easy", "Sum_Time": 300, "Vampire": "Boss_Dracula", "SL": 1, "Time": 0, "Map": 0,
              "Level_Start": 0, "Level_Jump": 0, "Shadow": "Boss_Dracula", "Fake_Number": 0},
             {"Id_Level": 0, "Mode": "Hard", "Sum_Time": 300, "Vampire": "Boss_Dracula", "SL": 1, "Time": 10, "Map": 0,
              "Level_Start": 0, "Level_Jump": 0, "Shadow": "Boss_Dracula", "Fake_Number": 0}])",
         report);
    EXPECT_TRUE(report.Has_Problem("sheet.json", "/1", "differ from the first row of level 0"));
}

TEST(Level_Sheet_Rows, safe_names_hold_no_path_characters)
{
    struct Case { const char* name; bool safe; };
    // The names pass through const char*, so "nul\0" ends at its zero byte and is tested as plain
    // "nul".
    const Case cases[] = {{"normal", true}, {"Very_Hard-2", true}, {"", false}, {"../normal", false}, {"a/b", false},
                          {"a\\b", false}, {"nul\0", true}, {"with space", false}, {"dot.json", false}};
    for (const Case& c : cases) EXPECT_EQ(Level_Sheet_Rows::Is_Safe_Name(c.name), c.safe) << c.name;
    // Every character here is allowed, so only the length of 65 can make the name fail.
    EXPECT_FALSE(Level_Sheet_Rows::Is_Safe_Name(std::string(65, 'a')));
}

// ---- The tool itself ----

std::string Tool()
{
    return Content_Fixtures::Build_Dir() + "/tools/level_sheet/level-sheet";
}

std::string Fixture(const char* name)
{
    // Fixtures are found beside this source file through __FILE__, so the source tree has to be
    // present at its compile-time path when the tests run.
    return (fs::path(__FILE__).parent_path() / "fixtures" / "level_sheet" / name).string();
}

// Runs the tool through the shell, captures both of its output streams and returns the exit code,
// or -1 if it did not exit normally. The arguments are joined to the command as they stand, so
// they must already be in shell form.
int Run_Tool(const std::string& args, std::string& output)
{
    // The process id keeps test programs that run side by side from sharing a log.
    fs::path log = fs::temp_directory_path() / ("level_sheet_" + std::to_string(::getpid()) + ".log");
    // The order of the redirections matters: 2>&1 has to come after the log file, or the error
    // messages would not reach it.
    int status = std::system((Tool() + " " + args + " > " + log.string() + " 2>&1").c_str());
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(log);
    // std::system returns a wait status and not the exit code itself, so the macros have to unpack
    // it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string and no error, so the comparison made with the
// result is what fails.
std::string Slurp(const fs::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Gives each test an empty output directory and removes it afterwards. If the tool has not been
// built, the tests are skipped and do not fail.
class Level_Sheet_Tool : public testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(Tool())) GTEST_SKIP() << "level-sheet not built at " << Tool();
        m_Out = fs::temp_directory_path() / ("level_sheet_out_" + std::to_string(::getpid()));
        // A run that ended before TearDown may have left a directory under the same process id,
        // and old files in it would upset the tests that check what the tool wrote.
        fs::remove_all(m_Out);
        fs::create_directories(m_Out);
    }
    void TearDown() override { fs::remove_all(m_Out); }
    fs::path m_Out;
};

TEST_F(Level_Sheet_Tool, converts_a_sample_sheet_of_flat_rows_into_grouped_rows)
{
    std::string output;
    ASSERT_EQ(Run_Tool("--set sample --out " + m_Out.string() + " --file " + Fixture("sample_flat.json"), output), 0) << output;
    // Comparing parsed documents ignores spacing and the order of keys, so only the content has to
    // match.
    auto written = nlohmann::json::parse(Slurp(m_Out / "sample.json"));
    auto expected = nlohmann::json::parse(Slurp(Fixture("expected_flat.json")));
    EXPECT_EQ(written, expected);
    // The result must be the only file left, so a temporary file beside it fails the test.
    for (const auto& entry : fs::directory_iterator(m_Out)) EXPECT_EQ(entry.path().filename(), "sample.json");
}

TEST_F(Level_Sheet_Tool, refuses_a_bad_sheet_and_leaves_the_level_set_untouched)
{
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the tool starts.
    std::ofstream(m_Out / "normal.json") << "previous set";
    std::string output;
    EXPECT_EQ(Run_Tool("--set normal --out " + m_Out.string() + " --file " + Fixture("bad_rows.json"), output), 2);
    EXPECT_EQ(Slurp(m_Out / "normal.json"), "previous set");
    // Several different problems are expected from a single run, so the tool has to go on checking
    // after the first bad value.
    EXPECT_NE(output.find("/Items/0/Id_Level: expected a whole number from 0 to 999, found -3"), std::string::npos) << output;
    EXPECT_NE(output.find("unknown Type_Level name \"Hardest\""), std::string::npos) << output;
    EXPECT_NE(output.find("unknown Type_Player name \"Boss_Vlad\""), std::string::npos) << output;
    EXPECT_NE(output.find("after the match ends"), std::string::npos) << output;
    EXPECT_NE(output.find("was not changed"), std::string::npos) << output;
}

// What is tested: a fetch that fails (nothing listens on the port). Expected: exit 2 with the request's
// failure named, and the level set as it was.
TEST_F(Level_Sheet_Tool, a_failed_fetch_leaves_the_level_set_untouched)
{
    std::ofstream(m_Out / "normal.json") << "previous set";
    std::string output;
    EXPECT_EQ(Run_Tool("--set normal --out " + m_Out.string() + " --url https://127.0.0.1:9/rows", output), 2);
    EXPECT_NE(output.find("the request failed"), std::string::npos) << output;
    EXPECT_NE(output.find("was not changed"), std::string::npos) << output;
    EXPECT_EQ(Slurp(m_Out / "normal.json"), "previous set");
}

TEST_F(Level_Sheet_Tool, refuses_unsafe_set_names_plain_http_and_missing_sources)
{
    struct Case { std::string args; const char* message; };
    // Each case breaks one rule, and its message shows which check refused it. Names under
    // .invalid are reserved and never resolve, so no real service is involved.
    const Case cases[] = {
        {"--set ../evil --out " + m_Out.string() + " --file " + Fixture("sample_flat.json"), "--set expects a name"},
        {"--set normal --out " + m_Out.string() + " --url http://sheets.invalid/x", "only https://"},
        {"--set normal --out " + m_Out.string() + " --url ftp://sheets.invalid/x", "only https://"},
        {"--set normal --out " + m_Out.string(), "exactly one of"},
        {"--set normal --out " + m_Out.string() + " --file /nonexistent/rows.json", "cannot read"},
        {"--set normal --out " + m_Out.string() + " --file " + Fixture("sample_flat.json") + " --maps 0", "--maps expects"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(Run_Tool(c.args, output), 2) << c.args;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.args << "\n" << output;
    }
    // The cases share one directory, so a single look at the end covers all six runs.
    EXPECT_TRUE(fs::is_empty(m_Out));
}

TEST_F(Level_Sheet_Tool, settings_file_must_name_an_https_service)
{
    fs::path settings = m_Out / "settings.json";
    std::ofstream(settings) << R"({"m_URI_ORIGINAL": "http://sheets.invalid/0123/", "sheets": {"normal": "Normal_10p"}})";
    std::string output;
    EXPECT_EQ(Run_Tool("--set normal --out " + m_Out.string() + " --settings " + settings.string(), output), 2);
    EXPECT_NE(output.find("only https://"), std::string::npos) << output;
    // The address is now acceptable and the sheet name is not, so this run has to pass the first
    // check to fail at the second.
    std::ofstream(settings, std::ios::trunc) << R"({"m_URI_ORIGINAL": "https://sheets.invalid/0123/", "sheets": {"normal": "../x"}})";
    EXPECT_EQ(Run_Tool("--set normal --out " + m_Out.string() + " --settings " + settings.string(), output), 2);
    EXPECT_NE(output.find("holds characters other than"), std::string::npos) << output;
    // The settings file lives in m_Out as well, so the directory is not empty and only the level
    // set can be looked for.
    EXPECT_FALSE(fs::exists(m_Out / "normal.json"));
}

} // namespace

namespace {

TEST_F(Level_Sheet_Tool, accepts_every_shipped_level_set_and_writes_it_back_unchanged)
{
    struct Case { const char* set; const char* extra; };
    // The leading space in the challenge entry is needed, as the text is appended directly to the
    // file path.
    for (Case c : {Case{"normal", ""}, Case{"very_hard", ""}, Case{"challenge", " --challenge"}}) {
        fs::path shipped = fs::path(Content_Fixtures::Shipped_Dir()) / "levels" / (std::string(c.set) + ".json");
        std::string output;
        ASSERT_EQ(Run_Tool(std::string("--set ") + c.set + " --out " + m_Out.string() + " --file " + shipped.string() + c.extra,
                           output),
                  0)
            << output;
        // The shipped files are already in the grouped form the tool writes, so a field that is
        // lost or altered on the way through shows up as a difference.
        EXPECT_EQ(nlohmann::json::parse(Slurp(m_Out / (std::string(c.set) + ".json"))), nlohmann::json::parse(Slurp(shipped)))
            << c.set;
    }
}

} // namespace
