// The balance report: its sums and means, its page and chart, and the command end to end on workers.
#include "app/Balance_Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Headless_Runner.h"
#include "tests/support/Bedlock_Process.h"
#include "tests/support/Save_Fixture.h"

namespace {

namespace fs = std::filesystem;

Balance_Sample Sample(bool win, int survival, int alive, int kills, int doors, int coins, int energy)
{
    Balance_Sample sample;
    sample.m_Is_Win = win;
    sample.m_Survival_Seconds = survival;
    sample.m_Occupants = 6;
    sample.m_Occupants_Alive = alive;
    sample.m_Kills = kills;
    sample.m_Doors_Broken = doors;
    sample.m_Coins_Earned = coins;
    sample.m_Energy_Earned = energy;
    sample.m_Wall_Ms = 100.0;
    return sample;
}

std::string Read(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// What is tested: two levels of two modes summed from samples, as the workers send them. Expected: the
// means and the win rate in the page's rows; a sample survives its JSON trip and a line that is not one
// is refused; the chart draws one line per mode through one point per level, a level always won at the
// top of the plot and one never won at its foot.
TEST(Balance_Report, samples_become_rows_a_page_and_a_curve)
{
    Balance_Sample sent = Sample(true, 600, 5, 3, 1, 1234, 56);
    sent.m_Is_Stopped = true;
    Balance_Sample read;
    ASSERT_TRUE(Balance_Sample::From_Json(nlohmann::json::parse(sent.To_Json().dump()), read));
    EXPECT_EQ(read.To_Json(), sent.To_Json());
    EXPECT_FALSE(Balance_Sample::From_Json(nlohmann::json::parse(R"({"win":true})"), read));
    EXPECT_FALSE(Balance_Sample::From_Json(nlohmann::json::parse("[1,2]"), read));

    std::vector<Balance_Row> rows(4);
    rows[0].m_Mode = "story";
    rows[0].m_Level = 1;
    rows[0].Add(Sample(true, 600, 6, 2, 0, 1000, 100));
    rows[0].Add(Sample(true, 600, 4, 4, 1, 3000, 300));
    rows[1].m_Mode = "story";
    rows[1].m_Level = 2;
    rows[1].Add(Sample(true, 600, 6, 1, 0, 500, 50));
    rows[1].Add(Sample(false, 100, 2, 0, 3, 100, 10));
    rows[2].m_Mode = "challenge";
    rows[2].m_Level = 1;
    rows[2].Add(Sample(false, 50, 1, 0, 5, 10, 1));
    rows[3].m_Mode = "challenge";
    rows[3].m_Level = 2;
    rows[3].Add(Sample(false, 40, 1, 0, 5, 10, 1));
    EXPECT_DOUBLE_EQ(rows[1].Win_Rate(), 0.5);
    EXPECT_DOUBLE_EQ(rows[1].Mean(rows[1].m_Survival), 350.0);

    Balance_Settings settings;
    settings.m_Matches_Per_Level = 2;
    settings.m_First_Seed = 5;
    settings.m_Content_Id = "0123456789abcdef";
    settings.m_Command = "bedlock --balance balance.md";
    const std::string page = Balance_Markdown(rows, settings, "balance.svg");
    for (const char* part : {"# Balance report", "`bedlock --balance balance.md`", "seeds 5 to 6", "0123456789abcdef",
                             "![Win rate by level and mode](balance.svg)", "## Story", "## Challenge",
                             "| 1 | 2 | 100 % | 600 | 5.0 / 6.0 | 3.0 | 0.5 | 2000 | 200 | 100 |",
                             "| 2 | 2 | 50 % | 350 | 4.0 / 6.0 | 0.5 | 1.5 | 300 | 30 | 100 |"})
        EXPECT_NE(page.find(part), std::string::npos) << part << "\n" << page;
    EXPECT_EQ(page.find("## Very hard"), std::string::npos);
    EXPECT_LT(page.find("## Story"), page.find("## Challenge"));
    const std::string text = Balance_Text(rows);
    EXPECT_NE(text.find("Story"), std::string::npos);
    EXPECT_NE(text.find("Win rate"), std::string::npos);

    const std::string svg = Balance_Chart_Svg(rows);
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    std::size_t lines = 0;
    for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++lines;
    EXPECT_EQ(lines, 2u);
    // The plot runs from y 40 (every night won) to y 364 (none); levels 1 and 2 sit at its two ends.
    EXPECT_NE(svg.find("points=\"64.0,40.0 610.0,202.0\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("points=\"64.0,364.0 610.0,364.0\""), std::string::npos) << svg;
}

// What is tested: what one match's report gives its row. Expected: a human killed at clock second 120 of
// a story night survived 120 s, one alive the whole clock; a challenge night, whose clock stays at 0,
// counts its simulated seconds; occupants alive, doors broken and the human's earnings are read as they
// stand, and only a win counts as one.
TEST(Balance_Report, a_match_report_gives_the_humans_night_and_the_rooms_around_it)
{
    Match_Run_Result result;
    Match_Report& report = result.m_Report;
    report.m_Has_Result = true;
    report.m_Status = Status_Win_Lose::Player_Mode_Lose;
    report.m_Clock_Seconds = 300;
    report.m_Simulated_Seconds = 345.6;
    report.m_Kills = 2;
    Match_Report::Occupant human;
    human.m_Is_Human = true;
    human.m_Is_Dead = true;
    human.m_Died_At = 120;
    human.m_Is_Door_Broken = true;
    human.m_Coins_Earned = 900;
    human.m_Energy_Earned = 80;
    Match_Report::Occupant other;
    other.m_Coins_Earned = 5000;
    report.m_Occupants = {other, human, other};
    const Balance_Sample story = Balance_Sample::From_Report(result, false);
    EXPECT_FALSE(story.m_Is_Win);
    EXPECT_EQ(story.m_Survival_Seconds, 120);
    EXPECT_EQ(story.m_Occupants, 3);
    EXPECT_EQ(story.m_Occupants_Alive, 2);
    EXPECT_EQ(story.m_Doors_Broken, 1);
    EXPECT_EQ(story.m_Kills, 2);
    EXPECT_EQ(story.m_Coins_Earned, 900);
    EXPECT_EQ(story.m_Energy_Earned, 80);
    report.m_Clock_Seconds = 0;
    EXPECT_EQ(Balance_Sample::From_Report(result, true).m_Survival_Seconds, 345);

    report.m_Occupants[1].m_Is_Dead = false;
    report.m_Clock_Seconds = 300;
    for (Status_Win_Lose win : {Status_Win_Lose::Player_Mode_Win_Out_Of_Time, Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire}) {
        report.m_Status = win;
        const Balance_Sample won = Balance_Sample::From_Report(result, false);
        EXPECT_TRUE(won.m_Is_Win);
        EXPECT_EQ(won.m_Survival_Seconds, 300);
    }
}

// What is tested: the command through the real executable, on two worker processes and on one.
// Expected: the page and its chart are written, the progress line reaches the last match, and both
// runs give the same rows (the wall time aside): the workers play exactly the matches one process does.
// A level past a mode's list and a folder that does not exist are refused before anything is played.
TEST(Balance_Report, the_command_writes_the_same_report_on_workers_as_in_one_process)
{
    test_support::Temp_Dir folder;
    auto run = [&](const std::string& name, int jobs) {
        const fs::path page = folder.Path() / name;
        const test_support::Process_Result result = test_support::Run_Process(
            BEDLOCK_EXE, "--balance " + page.string() + " --levels 1 --modes story,very-hard --matches 2 --seed 3 --jobs " +
                             std::to_string(jobs));
        EXPECT_EQ(result.exit_Code, 0) << result.output;
        EXPECT_NE(result.output.find("balance: 4/4 matches (100 %)"), std::string::npos) << result.output;
        EXPECT_TRUE(fs::exists(folder.Path() / (page.stem().string() + ".svg")));
        // Every table row without its last cell, the wall time.
        std::vector<std::string> rows;
        std::istringstream in(Read(page));
        for (std::string line; std::getline(in, line);)
            if (line.rfind("| ", 0) == 0 && line.find("Level") == std::string::npos) {
                line.pop_back();
                rows.push_back(line.substr(0, line.rfind('|')));
            }
        return rows;
    };
    const std::vector<std::string> workers = run("workers.md", 2);
    const std::vector<std::string> alone = run("alone.md", 1);
    EXPECT_EQ(workers.size(), 2u);
    EXPECT_EQ(workers, alone);

    const test_support::Process_Result past =
        test_support::Run_Process(BEDLOCK_EXE, "--balance " + (folder.Path() / "p.md").string() + " --levels 20-21");
    EXPECT_EQ(past.exit_Code, 2);
    EXPECT_NE(past.output.find("--level 21 is not a story level"), std::string::npos) << past.output;
    const test_support::Process_Result nowhere =
        test_support::Run_Process(BEDLOCK_EXE, "--balance /nonexistent/folder/b.md --levels 1 --matches 1");
    EXPECT_EQ(nowhere.exit_Code, 1);
    EXPECT_NE(nowhere.output.find("there is no such folder"), std::string::npos) << nowhere.output;
    EXPECT_EQ(nowhere.output.find("balance: "), std::string::npos) << nowhere.output;
}

} // namespace
