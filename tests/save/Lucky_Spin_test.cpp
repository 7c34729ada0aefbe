// The lucky wheel's rules: the weighted segment, the draws, the free-turn clock and the payout.
#include "save/Lucky_Spin.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/Random.h"
#include "save/DataSaved.h"
#include "data/Game_Content.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Save_Fixture.h"

namespace {

class Lucky_Spin_Test : public test_support::Save_Fixture {
protected:
    Lucky_Spin_Test() { Make_Data_Saved(); }
    const Data_Home_Rewards& Rewards() const { return Content_Fixtures::Shipped_Content().m_Data_Home_Rewards; }
};

// What is tested: the segment of each draw for chance lists at their edges. Expected: a draw takes the
// first segment whose running sum is above it; a segment of 0 % is never taken, not even by the draw 0;
// a draw past chances adding up to less than 100 keeps the previous segment.
TEST(Lucky_Spin, the_segment_is_the_first_whose_running_chance_is_above_the_draw)
{
    struct Case {
        const char* what;
        std::vector<float> chances;
        int r;
        int previous;
        int segment;
    };
    const std::vector<float> shipped = {30, 10, 25, 10, 5, 20};
    const Case cases[] = {
        {"the first draw", shipped, 0, 3, 0},
        {"the last draw of the first segment", shipped, 29, 3, 0},
        {"the first draw of the second", shipped, 30, 3, 1},
        {"the last draw of all", shipped, 99, 3, 5},
        {"a first segment of 0 %", {0, 50, 50, 0, 0, 0}, 0, 4, 1},
        {"a middle segment of 0 %", {50, 0, 50, 0, 0, 0}, 50, 4, 2},
        {"chances short of 100", {10, 10, 10, 10, 10, 10}, 75, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Lucky_Spin::Pick_Segment(c.chances, c.r, c.previous), c.segment);
    }
}

// What is tested: every draw from 0 to 99 over the shipped chances, and many turns of the generator.
// Expected: each segment wins exactly as many draws as its chance in per cent (so every one can be
// won); the turns are 8 or 9 and the wheel spins 5 or 6 seconds, each seen; the wheel stops with the
// drawn segment under the pointer.
TEST_F(Lucky_Spin_Test, each_segment_wins_its_chance_and_every_draw_stays_in_its_range)
{
    std::array<int, Lucky_Spin::k_Segments> wins{};
    for (int r = 0; r < 100; ++r) ++wins[static_cast<std::size_t>(Lucky_Spin::Pick_Segment(Rewards().m_Data_Rate_Rewards, r, 0))];
    for (int segment = 0; segment < Lucky_Spin::k_Segments; ++segment)
        EXPECT_EQ(static_cast<float>(wins[static_cast<std::size_t>(segment)]), Rewards().m_Data_Rate_Rewards[static_cast<std::size_t>(segment)])
            << "segment " << segment;

    engine::Random random(7);
    std::array<bool, 2> turns_Seen{}, seconds_Seen{};
    std::array<bool, Lucky_Spin::k_Segments> segments_Seen{};
    for (int i = 0; i < 500; ++i) {
        const Lucky_Spin::Draw draw = Lucky_Spin::Make_Draw(Rewards(), random, 0);
        ASSERT_GE(draw.m_Draw, 0);
        ASSERT_LE(draw.m_Draw, 99);
        ASSERT_TRUE(draw.m_Turns == 8 || draw.m_Turns == 9);
        ASSERT_TRUE(draw.m_Seconds == 5.0 || draw.m_Seconds == 6.0);
        turns_Seen[static_cast<std::size_t>(draw.m_Turns - 8)] = true;
        seconds_Seen[static_cast<std::size_t>(draw.m_Seconds - 5.0)] = true;
        segments_Seen[static_cast<std::size_t>(draw.m_Segment)] = true;
        const float stop = std::fmod(draw.Get_Target_Angle() + 3600.0f, 360.0f);
        ASSERT_FLOAT_EQ(stop, static_cast<float>(draw.m_Segment * 60));
    }
    EXPECT_EQ(turns_Seen, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(seconds_Seen, (std::array<bool, 2>{true, true}));
    for (bool seen : segments_Seen) EXPECT_TRUE(seen);
}

// What is tested: the free turn taken at 10:00, the clock read until 14:00. Expected: no free turn
// and the wait counting down until 13:59:59; at 14:00 the free turn is stored; taking it again starts
// a new four hours.
TEST_F(Lucky_Spin_Test, a_free_turn_taken_at_ten_comes_back_at_two)
{
    m_Clock->Set(engine::Date_Time::From_Civil(2026, 3, 14, 10, 0, 0));
    ASSERT_TRUE(Lucky_Spin::Take_Turn(Rewards(), 0, true));
    EXPECT_FALSE(DataSaved::Get_Is_Free_Spin());
    EXPECT_EQ(Lucky_Spin::Check_Time_Spin(), 14400);
    m_Clock->Set(engine::Date_Time::From_Civil(2026, 3, 14, 13, 59, 59));
    EXPECT_EQ(Lucky_Spin::Check_Time_Spin(), 1);
    EXPECT_FALSE(DataSaved::Get_Is_Free_Spin());
    m_Clock->Set(engine::Date_Time::From_Civil(2026, 3, 14, 14, 0, 0));
    EXPECT_EQ(Lucky_Spin::Check_Time_Spin(), std::nullopt);
    EXPECT_TRUE(DataSaved::Get_Is_Free_Spin());
    m_Clock->Set(engine::Date_Time::From_Civil(2026, 3, 14, 21, 0, 0));
    EXPECT_EQ(Lucky_Spin::Check_Time_Spin(), std::nullopt) << "a free turn waits; it does not pile up";
}

// What is tested: the clock moved back an hour after a free turn. Expected: no free turn and the wait
// never shows more than four hours; the free turn comes four hours after the real one, not earlier.
TEST_F(Lucky_Spin_Test, a_clock_moved_back_never_brings_the_free_turn_early)
{
    ASSERT_TRUE(Lucky_Spin::Take_Turn(Rewards(), 0, true));
    m_Clock->Advance_Seconds(-3600);
    EXPECT_EQ(Lucky_Spin::Check_Time_Spin(), 14400);
    EXPECT_FALSE(Lucky_Spin::Take_Turn(Rewards(), 0, true));
    m_Clock->Advance_Seconds(3600 + 14399);
    EXPECT_EQ(Lucky_Spin::Check_Time_Spin(), 1);
    m_Clock->Advance_Seconds(1);
    EXPECT_EQ(Lucky_Spin::Check_Time_Spin(), std::nullopt);
}

// What is tested: the payout of each segment. Expected: segments 1, 3 and 4 pay gems, the others
// Money, the amount of the segment, the free turn spent in the same change; a turn the save refuses
// pays nothing and keeps the free turn.
TEST_F(Lucky_Spin_Test, a_turn_pays_its_segment_and_spends_the_free_turn_in_one_change)
{
    for (int segment = 0; segment < Lucky_Spin::k_Segments; ++segment) {
        SCOPED_TRACE(segment);
        const int coin = DataSaved::Get_Sum_Coin();
        const int money = DataSaved::Get_Sum_Money();
        ASSERT_TRUE(Lucky_Spin::Take_Turn(Rewards(), segment, false));
        const int amount = Rewards().m_Data_Rewards[static_cast<std::size_t>(segment)];
        const bool is_Coin = segment == 1 || segment == 3 || segment == 4;
        EXPECT_EQ(DataSaved::Get_Sum_Coin() - coin, is_Coin ? amount : 0);
        EXPECT_EQ(DataSaved::Get_Sum_Money() - money, is_Coin ? 0 : amount);
    }
    EXPECT_TRUE(DataSaved::Get_Is_Free_Spin()) << "video turns leave the free turn alone";
    const auto before = m_Contents->values;
    Fail_Writes_Touching("key_Money");
    EXPECT_FALSE(Lucky_Spin::Take_Turn(Rewards(), 0, true));
    EXPECT_EQ(m_Contents->values, before);
}

} // namespace
