// The headless runner's own rules: a match that never reaches a result is stopped at the cap and says so.
#include "app/Headless_Runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/App_Runtime.h"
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

} // namespace
