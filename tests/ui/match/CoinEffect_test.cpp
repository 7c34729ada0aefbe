// The coin flight: how many coins fly, what each landing shows, and every caller's done call.
#include "ui/match/CoinEffect.h"

#include <gtest/gtest.h>

#include "engine/UI_Text.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_GamePlay.h"

#include <vector>

namespace {

// What is tested: the plan for a table of changes. Expected: one coin per unit of change up to the
// cap, one coin for no change (the rule that settles the two contradicting ones), whole steps, and
// the last landing showing the final value exactly, also downwards and when the step does not divide.
TEST(CoinEffect_Plan, coins_steps_and_shown_values_follow_the_change)
{
    struct Case {
        int start, final_Value, max_Coins;
        int coins, step;
        std::vector<int> shown;   // after 0, 1, ... landings
    };
    const Case cases[] = {
        {100, 100, 10, 1, 0, {100, 100}},
        {0, 3, 10, 3, 1, {0, 1, 2, 3}},
        {0, 25, 10, 10, 2, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 25}},
        {50, 20, 3, 3, 10, {50, 40, 30, 20}},
        {10, 17, 0, 1, 7, {10, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.final_Value));
        const CoinEffect::Plan plan = CoinEffect::Get_Plan(c.start, c.final_Value, c.max_Coins);
        EXPECT_EQ(plan.m_Coins, c.coins);
        EXPECT_EQ(plan.m_Step, c.step);
        for (std::size_t landed = 0; landed < c.shown.size(); ++landed)
            EXPECT_EQ(CoinEffect::Get_Shown_Value(c.start, c.final_Value, plan, static_cast<int>(landed)), c.shown[landed])
                << landed << " landed";
    }
}

using CoinEffect_Test = ui_test::Match_UI_Fixture;

// What is tested: two flights asked for one after the other while the game is frozen. Expected: both
// fly on real time, each caller's done call runs once (the second never replaces the first) and the
// coins go back to the pool, which grew for the overlap.
TEST_F(CoinEffect_Test, overlapping_flights_each_call_their_own_done_on_real_time)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Set_Purse(0, 0);
    CoinEffect& effect = *Canvas().Get_CoinEffect();
    engine::UI_Rect& from = *Display().Get_Rect_Coin();
    int first = 0;
    int second = 0;
    effect.AddCoins(from, 0, 5, [&] { ++first; });
    effect.AddCoins(from, 5, 40, [&] { ++second; });
    EXPECT_EQ(effect.Get_Count_Flights(), 2);
    ASSERT_TRUE(Run_Until([&] { return first > 0 && second > 0; }, 5.0));
    Run_Seconds(1.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(effect.Get_Count_Flights(), 0);
    EXPECT_EQ(effect.Get_Count_Flying(), 0);
    EXPECT_GE(effect.Get_Count_Pool(), 15) << "the pool grew for the overlap";
}

} // namespace
