// The headless runner's own rules: a match that never reaches a result is stopped at the cap and says so.
#include "app/Headless_Runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/App_Runtime.h"
#include "core/Enum_Names.h"
#include "data/Game_Content.h"
#include "engine/Input_Log.h"
#include "tests/support/Content_Fixtures.h"

namespace {

// What is tested: the first challenge level stopped at a 130 s cap (no monster can die yet, so a
// challenge night has no other end). Expected: no result, the stop marked in the report and its JSON
// line; by then the first wave has come and paid its bonus (1 x 100 energy, 3 x 100 coins).
TEST(Headless_Runner, a_match_stopped_at_the_cap_is_marked_and_reports_its_waves)
{
    App_Runtime runtime;
    std::ostringstream err;
    ASSERT_TRUE(runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
    Match_Run run;
    run.m_Is_Challenge = true;
    run.m_Max_Seconds = 130.0;
    const Match_Run_Result result = Play_Headless_Match(runtime, run);
    const Match_Report& report = result.m_Report;
    EXPECT_FALSE(report.m_Has_Result);
    EXPECT_TRUE(report.m_Is_Stopped_At_Cap);
    EXPECT_EQ(report.m_Monsters_Released, 1);
    EXPECT_EQ(report.m_Challenge_Bonus_Energy, 100);
    EXPECT_EQ(report.m_Challenge_Bonus_Coins, 300);
    const nlohmann::json line = Match_Line_Json(run, result);
    EXPECT_EQ(line["result"], "none");
    EXPECT_EQ(line["stopped_at_cap"], true);
    EXPECT_EQ(line["challenge_bonus"], (nlohmann::json{{"energy", 100}, {"coins", 300}}));
}

// What is tested: a ten-minute story night (level 12) played to its end without its monsters, so that
// no fight ends it early. Expected: every occupant's
// plan gets past its first phases, and in each phase it spent at least 20 s in it bought or upgraded
// something; new items keep coming after phase 0 (which only upgrades the bed and the door), and the
// last purchase lies in the last two minutes: nobody stops building.
TEST(Headless_Runner, a_ten_minute_night_keeps_every_plan_buying_phase_after_phase)
{
    App_Runtime runtime;
    std::ostringstream err;
    ASSERT_TRUE(runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
    Match_Run run;
    run.m_Level_Index = 11;
    run.m_Seed = 5;
    run.m_Without_Monsters = true;
    const Match_Report report = Play_Headless_Match(runtime, run).m_Report;
    ASSERT_TRUE(report.m_Has_Result);
    ASSERT_EQ(report.m_Clock_Seconds, 600);
    const int end = static_cast<int>(report.m_Simulated_Seconds);
    ASSERT_FALSE(report.m_Occupants.empty());
    for (const Match_Report::Occupant& occupant : report.m_Occupants) {
        SCOPED_TRACE(std::string(Enum_Name(occupant.m_Slot)) + " " + std::string(Enum_Name(occupant.m_Character)));
        EXPECT_GE(occupant.m_Phase, 3);
        ASSERT_EQ(occupant.m_Phase_Started_At.size(), static_cast<std::size_t>(occupant.m_Phase) + 1);
        int built_After_Phase_0 = 0;
        for (std::size_t phase = 0; phase < occupant.m_Phase_Started_At.size(); ++phase) {
            const int until = phase + 1 < occupant.m_Phase_Started_At.size() ? occupant.m_Phase_Started_At[phase + 1] : end;
            if (until - occupant.m_Phase_Started_At[phase] >= 20) {
                EXPECT_GT(occupant.m_Built_By_Phase[phase] + occupant.m_Upgraded_By_Phase[phase], 0) << "phase " << phase;
            }
            if (phase > 0) built_After_Phase_0 += occupant.m_Built_By_Phase[phase];
        }
        EXPECT_GE(built_After_Phase_0, 3);
        EXPECT_GE(occupant.m_Last_Purchase_At, end - 120);
    }
    const nlohmann::json line = Match_Line_Json(run, Match_Run_Result{report, 0.0});
    for (const char* key : {"built_by_phase", "upgraded_by_phase", "phase_started_at", "last_purchase_at"})
        EXPECT_TRUE(line["occupants"][0].contains(key)) << key;
}

// What is tested: the level lists a match may be asked for. Expected: every mode accepts 1 to the size of
// its own list and refuses 0 and anything past it with a message naming the mode and its range.
TEST(Headless_Runner, a_level_outside_the_modes_list_is_refused_with_the_valid_range)
{
    const Game_Content& content = Content_Fixtures::Shipped_Content();
    struct Mode {
        bool is_Challenge;
        bool is_Very_Hard;
        const char* name;
    };
    for (Mode mode : {Mode{false, false, "story"}, Mode{false, true, "very-hard"}, Mode{true, false, "challenge"}}) {
        SCOPED_TRACE(mode.name);
        const int count = static_cast<int>(
            content.Get_Data_Info_Level_Manager(mode.is_Challenge, mode.is_Very_Hard).m_All_Level.size());
        ASSERT_GT(count, 1);
        EXPECT_EQ(Check_Level_In_Set(content, 1, mode.is_Challenge, mode.is_Very_Hard), "");
        EXPECT_EQ(Check_Level_In_Set(content, count, mode.is_Challenge, mode.is_Very_Hard), "");
        for (int bad : {0, count + 1, 99}) {
            const std::string message = Check_Level_In_Set(content, bad, mode.is_Challenge, mode.is_Very_Hard);
            EXPECT_NE(message.find("--level " + std::to_string(bad) + " is not a " + mode.name + " level"),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find("from 1 to " + std::to_string(count)), std::string::npos) << message;
        }
    }
}

// What is tested: what a recording keeps and how a replay reads it back against the command line.
// Expected: a tagged recording replays with its own seed, level and mode when the command line says
// nothing or the same; any other seed, level, mode or content is refused with a message that names
// the recorded value; an old recording without tags needs --seed and takes level and mode from the
// command line.
TEST(Headless_Runner, a_replay_uses_the_recordings_seed_and_refuses_another_match)
{
    Match_Run recorded;
    recorded.m_Seed = 77;
    recorded.m_Level_Index = 4;
    recorded.m_Is_Very_Hard = true;
    engine::Input_Log tagged;
    Tag_Recording(tagged, recorded, "00aa11bb22cc33dd");
    auto options_With = [](const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--headless", "--replay-input", "m.log"};
        args.insert(args.end(), extra.begin(), extra.end());
        App_Options_Result parsed = Parse_App_Options(args);
        EXPECT_EQ(parsed.m_Error, "");
        return parsed.m_Options;
    };
    struct Case {
        std::vector<std::string> args;
        const char* refusal;   // empty: replays
    };
    const Case cases[] = {
        {{}, ""},
        {{"--seed", "77", "--level", "5", "--mode", "very-hard"}, ""},
        {{"--seed", "78"}, "was recorded with seed 77; --seed 78 would play another match"},
        {{"--level", "4"}, "was recorded on level 5; --level 4"},
        {{"--mode", "story"}, "was recorded in mode very-hard; --mode story"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? std::string("(nothing)") : c.args.front() + " " + c.args[1]);
        Match_Run run;
        const std::string problem = Read_Recording(tagged, options_With(c.args), "00aa11bb22cc33dd", run);
        if (*c.refusal == 0) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(run.m_Seed, 77u);
            EXPECT_EQ(run.m_Level_Index, 4);
            EXPECT_TRUE(run.m_Is_Very_Hard);
            EXPECT_FALSE(run.m_Is_Challenge);
        } else {
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << problem;
        }
    }
    Match_Run run;
    const std::string other_Content = Read_Recording(tagged, options_With({}), "ffffffffffffffff", run);
    EXPECT_NE(other_Content.find("recorded with other content (00aa11bb22cc33dd)"), std::string::npos) << other_Content;

    const engine::Input_Log old_Log;
    EXPECT_NE(Read_Recording(old_Log, options_With({}), "ffffffffffffffff", run).find("keeps no seed"), std::string::npos);
    EXPECT_EQ(Read_Recording(old_Log, options_With({"--seed", "9", "--level", "3", "--mode", "challenge"}),
                             "ffffffffffffffff", run),
              "");
    EXPECT_EQ(run.m_Seed, 9u);
    EXPECT_EQ(run.m_Level_Index, 2);
    EXPECT_TRUE(run.m_Is_Challenge);
}

// What is tested: the very-hard variant asked for by a headless match. Expected: it plays the very-hard
// list's record of the level (its map), not the normal one, and says so in its line.
TEST(Headless_Runner, a_very_hard_match_plays_the_very_hard_list)
{
    App_Runtime runtime;
    std::ostringstream err;
    ASSERT_TRUE(runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
    const Game_Content& content = runtime.Get_Content();
    const Data_Info_Level& normal = content.m_Data_Info_Level_Normal_Manager.Get_Data_Info_Level(1);
    const Data_Info_Level& very_Hard = content.m_Data_Info_Level_Very_Hard_Manager.Get_Data_Info_Level(1);
    ASSERT_NE(normal.m_Type_Map, very_Hard.m_Type_Map);
    Match_Run run;
    run.m_Level_Index = 1;
    run.m_Seed = 4;
    run.m_Max_Seconds = 2.0;
    const Match_Run_Result normal_Match = Play_Headless_Match(runtime, run);
    EXPECT_EQ(runtime.Get_Setup_Record()->type_Map, normal.m_Type_Map);
    run.m_Is_Very_Hard = true;
    const Match_Run_Result very_Hard_Match = Play_Headless_Match(runtime, run);
    EXPECT_EQ(runtime.Get_Setup_Record()->type_Map, very_Hard.m_Type_Map);
    EXPECT_EQ(Match_Line_Json(run, very_Hard_Match)["mode"], "very-hard");
    EXPECT_NE(normal_Match.m_Report.m_Checksum, very_Hard_Match.m_Report.m_Checksum);
}

} // namespace
