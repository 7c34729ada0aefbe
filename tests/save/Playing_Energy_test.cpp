// Playing energy's one refill model: time away, the countdown, the clock moved back and the two refills.
#include "save/Playing_Energy.h"

#include <gtest/gtest.h>

#include "save/DataSaved.h"
#include "tests/support/Save_Fixture.h"

namespace {

class Playing_Energy_Test : public test_support::Save_Fixture {
protected:
    Playing_Energy_Test() { Make_Data_Saved(); }

    // Energy below the cap with its period started `seconds_Ago`.
    void Set_Refilling(int energy, std::int64_t seconds_Ago)
    {
        DataSaved::Set_Energy(energy, false);
        DataSaved::Set_Is_Full_Energy(false);
        DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now() - seconds_Ago);
    }
    std::int64_t Seconds_Into_Period() const { return DataSaved::Get_TimeStamp_Now() - DataSaved::Get_Last_Time_Claim_Energy(); }
};

// What is tested: crediting for time away, for a table of energies and times. Expected: whole periods
// are credited up to the cap, the period start keeps the rest of a period, the countdown is what is
// left of it; a full bar gains nothing and shows no countdown.
TEST_F(Playing_Energy_Test, time_away_pays_its_whole_periods_up_to_the_cap)
{
    struct Case {
        const char* what;
        int energy;
        std::int64_t away;
        int credited;
        int energy_After;
        std::optional<std::int64_t> count_Down;
    };
    const Case cases[] = {
        {"3/10, 95 minutes away", 3, 95 * 60, 3, 6, 25 * 60},
        {"just under one period", 3, 1799, 0, 3, 1},
        {"exactly one period", 3, 1800, 1, 4, 1800},
        {"a day away stops at the cap", 2, 24 * 3600, 8, 10, std::nullopt},
        {"one short of the cap", 9, 2 * 1800 + 7, 1, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Refilling(c.energy, c.away);
        EXPECT_EQ(Playing_Energy::Credit_Over_Time(), c.credited);
        EXPECT_EQ(DataSaved::Get_Sum_Energy(), c.energy_After);
        EXPECT_EQ(Playing_Energy::Get_Seconds_To_Next(), c.count_Down);
        EXPECT_EQ(DataSaved::Get_Is_Full_Energy(), c.energy_After == 10);
        if (c.energy_After < 10) {
            EXPECT_EQ(Seconds_Into_Period(), c.away % 1800);
        }
        EXPECT_EQ(Playing_Energy::Credit_Over_Time(), 0) << "a second look pays nothing more";
    }
}

// What is tested: the device clock moved back by three hours below a period start of now. Expected:
// nothing is credited and the countdown shows a whole period while the clock is behind; once it has
// passed the start again, periods count from the start as stored — not from the moved clock.
TEST_F(Playing_Energy_Test, a_clock_moved_back_credits_nothing_until_time_has_really_passed)
{
    Set_Refilling(4, 0);
    m_Clock->Advance_Seconds(-3 * 3600);
    EXPECT_EQ(Playing_Energy::Credit_Over_Time(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 4);
    EXPECT_EQ(Playing_Energy::Get_Seconds_To_Next(), 1800);
    m_Clock->Advance_Seconds(3 * 3600 + 1800);
    EXPECT_EQ(Playing_Energy::Credit_Over_Time(), 1);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 5);
}

// What is tested: a bar below the cap whose full flag is still up (energy written by other means, the
// cap raised by remote settings) with a period start days old. Expected: the clock starts now; the old
// stamp pays nothing.
TEST_F(Playing_Energy_Test, a_bar_still_marked_full_starts_its_clock_instead_of_paying_an_old_stamp)
{
    DataSaved::Set_Energy(4, false);
    DataSaved::Set_Is_Full_Energy(true);
    DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now() - 3 * 24 * 3600);
    EXPECT_EQ(Playing_Energy::Credit_Over_Time(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 4);
    EXPECT_FALSE(DataSaved::Get_Is_Full_Energy());
    EXPECT_EQ(Seconds_Into_Period(), 0);
    EXPECT_EQ(Playing_Energy::Get_Seconds_To_Next(), 1800);
}

// What is tested: the refill for gems, then a match start and time passing. Expected: 9/10 becomes 10
// for 20 gems, with the full flag and a new period start; the next match start restarts the clock at
// that moment, so an hour later exactly two units come back — none for the time before the refill.
TEST_F(Playing_Energy_Test, the_gem_refill_fills_the_bar_with_its_flag_and_a_fresh_period)
{
    Set_Refilling(9, 5 * 3600);
    DataSaved::Set_Coin(25, false);
    EXPECT_EQ(Playing_Energy::Refill_By_Coin(20), Playing_Energy::Refill_Result::Refilled);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 5);
    EXPECT_TRUE(DataSaved::Get_Is_Full_Energy());
    EXPECT_EQ(Seconds_Into_Period(), 0);

    m_Clock->Advance_Seconds(600);
    DataSaved::Decrease_Energy(1, true);
    EXPECT_EQ(Seconds_Into_Period(), 0) << "the match start restarted the clock";
    DataSaved::Decrease_Energy(1, true);
    m_Clock->Advance_Seconds(3600);
    EXPECT_EQ(Playing_Energy::Credit_Over_Time(), 2);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
}

// What is tested: the refills that cannot happen. Expected: a full bar, too few gems or a save that
// refuses the write change nothing at all; the video refill adds one only below the cap.
TEST_F(Playing_Energy_Test, refills_that_cannot_happen_change_nothing)
{
    DataSaved::Set_Coin(19, false);
    Set_Refilling(3, 100);
    auto before = m_Contents->values;
    EXPECT_EQ(Playing_Energy::Refill_By_Coin(20), Playing_Energy::Refill_Result::Short_Of_Coin);
    EXPECT_EQ(m_Contents->values, before);

    DataSaved::Set_Coin(40, false);
    before = m_Contents->values;
    Fail_Writes_Touching("key_Energy");
    EXPECT_EQ(Playing_Energy::Refill_By_Coin(20), Playing_Energy::Refill_Result::Not_Saved);
    EXPECT_EQ(m_Contents->values, before);
    m_Contents->failing_key.clear();

    DataSaved::Set_Energy(10, false);
    DataSaved::Set_Is_Full_Energy(true);
    before = m_Contents->values;
    EXPECT_EQ(Playing_Energy::Refill_By_Coin(20), Playing_Energy::Refill_Result::Already_Full);
    EXPECT_FALSE(Playing_Energy::Refill_One_By_Video());
    EXPECT_EQ(m_Contents->values, before);

    Set_Refilling(9, 100);
    EXPECT_TRUE(Playing_Energy::Refill_One_By_Video());
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_TRUE(DataSaved::Get_Is_Full_Energy());
}

} // namespace
