// The headless runner's own rules: a match that never reaches a result is stopped at the cap and says so.
#include "app/Headless_Runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/App_Runtime.h"
#include "core/Enum_Names.h"
#include "tests/support/Content_Fixtures.h"

namespace {

// What is tested: the first challenge level stopped at a 90 s cap (no monster can die yet, so a
// challenge night has no other end). Expected: no result, the stop marked in the report and its JSON
// line; by then the first wave has come and paid its bonus (1 x 100 energy, 3 x 100 coins).
TEST(Headless_Runner, a_match_stopped_at_the_cap_is_marked_and_reports_its_waves)
{
    App_Runtime runtime;
    std::ostringstream err;
    ASSERT_TRUE(runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
    Match_Run run;
    run.m_Is_Challenge = true;
    run.m_Max_Seconds = 90.0;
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

} // namespace
