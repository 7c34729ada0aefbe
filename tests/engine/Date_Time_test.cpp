// Tests of engine::Date_Time: civil conversions before and after 1970, leap years, days and saturation.
#include "engine/Date_Time.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using engine::Civil_Time;
using engine::Date_Time;

namespace {

constexpr std::int64_t k_Day = Date_Time::k_Ms_Per_Day;
constexpr std::int64_t k_Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t k_Min = std::numeric_limits<std::int64_t>::min();

// Collects warnings so a test can tell a quiet call from a logged one.
class Log_Capture {
public:
    Log_Capture()
    {
        // The sink holds a raw pointer to this object, so a capture must stay where it was built.
        // The sink is shared by the whole program, so captures must not overlap: a second one
        // would take over the first one's lines.
        engine::Log::Set_Sink([this](engine::Log_Level level, std::string_view text) {
            if (level >= engine::Log_Level::Warning) m_Lines.emplace_back(text);
        });
    }
    // Installs an empty sink so that later log calls cannot reach the destroyed object through the
    // captured pointer.
    ~Log_Capture() { engine::Log::Set_Sink({}); }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

// Weekdays count from 0 for Sunday, which is why 1 January 1970, a Thursday, carries 4.
Civil_Time Civil(int year, int month, int day, int hour, int minute, int second, int ms, int day_of_week)
{
    return Civil_Time{year, month, day, hour, minute, second, ms, day_of_week};
}

} // namespace

TEST(Date_Time, civil_fields_and_milliseconds_convert_both_ways_before_and_after_1970)
{
    struct Case {
        Civil_Time civil;
        std::int64_t local_ms;
    };
    // Times before 1970 must round down to the earlier day, not toward zero: -1 ms is the last
    // millisecond of 31 December 1969, with every smaller field at its maximum. The remaining rows
    // cover leap days, year 1 and a time past the 32-bit seconds limit.
    const Case cases[] = {
        {Civil(1970, 1, 1, 0, 0, 0, 0, 4), 0},
        {Civil(1969, 12, 31, 23, 59, 59, 999, 3), -1},
        {Civil(1969, 7, 20, 20, 17, 40, 0, 0), -14182940000},
        {Civil(1965, 3, 14, 15, 9, 26, 535, 0), -151491033465},
        {Civil(2000, 2, 29, 0, 0, 0, 0, 2), 951782400000},
        {Civil(1900, 3, 1, 0, 0, 0, 0, 4), -2203891200000},
        {Civil(1600, 2, 29, 12, 0, 0, 0, 2), -11670955200000},
        {Civil(1, 1, 1, 0, 0, 0, 0, 1), -62135596800000},
        {Civil(2024, 12, 31, 23, 59, 59, 999, 2), 1735689599999},
        {Civil(2038, 1, 19, 3, 14, 8, 0, 2), 2147483648000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local_ms);
        const Civil_Time& f = c.civil;
        // From_Civil takes no weekday, so the table's last field is checked only by the To_Civil
        // comparison below.
        EXPECT_EQ(Date_Time::From_Civil(f.year, f.month, f.day, f.hour, f.minute, f.second, f.ms).m_Local_Ms,
                  c.local_ms);
        EXPECT_EQ(Date_Time::From_Local_Ms(c.local_ms).To_Civil(), c.civil);
    }
}

TEST(Date_Time, february_has_29_days_exactly_in_gregorian_leap_years)
{
    struct Case {
        int year;
        std::int64_t february_days;
    };
    // A year divisible by 4 is leap unless it is divisible by 100 and not by 400. Years run
    // through 0 into negatives under the same rule: -4 and -400 are leap, -100 is not.
    const Case cases[] = {
        {2023, 28}, {2024, 29}, {1900, 28}, {2000, 29}, {1600, 29}, {1700, 28}, {2100, 28}, {1968, 29},
        {0, 29},    {-4, 29},   {-100, 28}, {-400, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        const Date_Time february = Date_Time::From_Civil(c.year, 2, 1);
        const Date_Time march = Date_Time::From_Civil(c.year, 3, 1);
        // Measures February as the distance between two month starts, so no day count is read from
        // the code under test.
        EXPECT_EQ((march.m_Local_Ms - february.m_Local_Ms) / k_Day, c.february_days);
    }
}

// What: every day of two full 400-year cycles on each side of 1970.
// Expected: each day is the calendar successor of the one before, converts back to its own midnight,
// and the weekday advances by one.
TEST(Date_Time, consecutive_days_walk_the_calendar_without_gaps_or_repeats)
{
    // 400 * 365 days plus 97 leap days. This is also exactly 20871 weeks, so dates and weekdays
    // both repeat after one cycle.
    constexpr std::int64_t k_Cycle_Days = 146097;
    // Starts one day before the loop's first day, so that the first pass already has a predecessor
    // to compare with.
    Civil_Time previous = Date_Time::From_Local_Ms(-2 * k_Cycle_Days * k_Day - k_Day).To_Civil();
    for (std::int64_t day = -2 * k_Cycle_Days; day <= 2 * k_Cycle_Days; ++day) {
        const Civil_Time civil = Date_Time::From_Local_Ms(day * k_Day).To_Civil();
        // The three flags cover the ways a date may advance: within a month, into the first of the
        // next month, or from 31 December to 1 January.
        const bool next_day = civil.year == previous.year && civil.month == previous.month &&
                              civil.day == previous.day + 1;
        const bool next_month = civil.year == previous.year && civil.month == previous.month + 1 && civil.day == 1;
        const bool next_year = civil.year == previous.year + 1 && civil.month == 1 && civil.day == 1 &&
                               previous.month == 12 && previous.day == 31;
        // ASSERT stops at the first bad day; with EXPECT, one error could repeat over the 584389
        // days walked.
        ASSERT_TRUE(next_day || next_month || next_year) << "day " << day;
        ASSERT_EQ(civil.day_Of_Week, (previous.day_Of_Week + 1) % 7) << "day " << day;
        ASSERT_EQ(Date_Time::From_Civil(civil.year, civil.month, civil.day).m_Local_Ms, day * k_Day)
            << "day " << day;
        previous = civil;
    }
}

TEST(Date_Time, get_date_is_the_local_midnight_that_starts_the_day)
{
    struct Case {
        std::int64_t local_ms;
        std::int64_t midnight_ms;
    };
    // Division that truncates toward zero would put -1 on day 0; the midnight before it is -k_Day.
    // A time already at midnight, such as -k_Day, must map to itself.
    const Case cases[] = {
        {0, 0},
        {k_Day - 1, 0},
        {k_Day, k_Day},
        {-1, -k_Day},
        {-k_Day, -k_Day},
        {-k_Day - 1, -2 * k_Day},
        {1735689599999, 1735603200000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local_ms);
        EXPECT_EQ(Date_Time::From_Local_Ms(c.local_ms).Get_Date().m_Local_Ms, c.midnight_ms);
    }
}

TEST(Date_Time, add_seconds_rounds_to_the_millisecond_and_saturates_at_the_range_ends)
{
    struct Case {
        std::int64_t start_ms;
        double seconds;
        std::int64_t expected_ms;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // Rounding goes to the nearest millisecond on both sides of zero: 0.0004 s is 0.4 ms and gives
    // 0, while 0.0006 s is 0.6 ms and gives 1. Sums past either end, infinities included, stop at
    // k_Max or k_Min.
    const Case cases[] = {
        {0, 1.5, 1500},
        {0, -1.5, -1500},
        {0, 0.0004, 0},
        {0, 0.0006, 1},
        {0, -0.0006, -1},
        {k_Day - 1000, 2.0, k_Day + 1000},
        {k_Max - 10, 1.0, k_Max},
        {k_Min + 10, -1.0, k_Min},
        {0, infinity, k_Max},
        {0, -infinity, k_Min},
        {0, 1e300, k_Max},
        // Far beyond any real clock, but still inside the range: no saturation, no overflow.
        {k_Min, 9e15, -223372036854775808},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Date_Time::From_Local_Ms(c.start_ms).Add_Seconds(c.seconds).m_Local_Ms, c.expected_ms);
    }
}

TEST(Date_Time, add_seconds_of_nan_leaves_the_time_unchanged_and_says_so)
{
    // NaN compares false with any limit, so range clamping alone would not catch it, and
    // converting it to an integer is undefined in C++. It needs its own branch, seen here as one
    // warning.
    Log_Capture log;
    const Date_Time start = Date_Time::From_Local_Ms(12345);
    EXPECT_EQ(start.Add_Seconds(std::nan("")), start);
    // Must be an ASSERT, because the next line indexes the first entry and an empty vector has
    // none.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("NaN"), std::string::npos);
}

TEST(Date_Time, add_days_crosses_months_leap_days_and_1970_and_saturates)
{
    struct Case {
        Date_Time start;
        int days;
        Date_Time expected;
    };
    // Whole days keep the time of day, so 10:30 stays 10:30. Going back 366 days from 1 March 2024
    // reaches 1 March 2023 because 29 February 2024 lies between. In the last two rows the sum
    // passes the end of the 64-bit range by a day and is clamped.
    const Case cases[] = {
        {Date_Time::From_Civil(2024, 2, 28, 10, 30), 1, Date_Time::From_Civil(2024, 2, 29, 10, 30)},
        {Date_Time::From_Civil(2023, 2, 28, 10, 30), 1, Date_Time::From_Civil(2023, 3, 1, 10, 30)},
        {Date_Time::From_Civil(1970, 1, 1, 6), -1, Date_Time::From_Civil(1969, 12, 31, 6)},
        {Date_Time::From_Civil(2024, 12, 31), 1, Date_Time::From_Civil(2025, 1, 1)},
        {Date_Time::From_Civil(2024, 3, 1), -366, Date_Time::From_Civil(2023, 3, 1)},
        {Date_Time::From_Local_Ms(k_Max - k_Day), 2, Date_Time::From_Local_Ms(k_Max)},
        {Date_Time::From_Local_Ms(k_Min + k_Day), -2, Date_Time::From_Local_Ms(k_Min)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.m_Local_Ms);
        EXPECT_EQ(c.start.Add_Days(c.days), c.expected);
    }
}

// Fields past their calendar range are carried into the larger fields (and logged) rather than
// rejected, so a caller always gets a usable time.
TEST(Date_Time, from_civil_carries_fields_beyond_their_range_and_logs_each)
{
    struct Case {
        int year, month, day, hour, minute, second, ms;
        Date_Time expected;
    };
    // Each row has exactly one field out of range. Month 0 is December of the year before, and
    // counting on down, month -11 of 2023 is January 2022. Day 0 of March is the last day of
    // February, and second 60 can ripple all the way up into the month.
    const Case cases[] = {
        {2023, 2, 29, 0, 0, 0, 0, Date_Time::From_Civil(2023, 3, 1)},
        {2023, 13, 1, 0, 0, 0, 0, Date_Time::From_Civil(2024, 1, 1)},
        {2023, 0, 1, 0, 0, 0, 0, Date_Time::From_Civil(2022, 12, 1)},
        {2023, -11, 1, 0, 0, 0, 0, Date_Time::From_Civil(2022, 1, 1)},
        {2024, 3, 0, 0, 0, 0, 0, Date_Time::From_Civil(2024, 2, 29)},
        {2023, 12, 31, 24, 0, 0, 0, Date_Time::From_Civil(2024, 1, 1)},
        {2023, 6, 30, 23, 59, 60, 0, Date_Time::From_Civil(2023, 7, 1)},
        {1970, 1, 1, 0, 0, 0, -1, Date_Time::From_Local_Ms(-1)},
        {1970, 1, 1, 0, 0, 0, 1000, Date_Time::From_Local_Ms(1000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                        << c.minute << ":" << c.second << "." << c.ms);
        // A fresh capture for each row keeps the count at one. The expected times were built with
        // the table, before any capture existed, so they cannot add lines to it.
        Log_Capture log;
        EXPECT_EQ(Date_Time::From_Civil(c.year, c.month, c.day, c.hour, c.minute, c.second, c.ms), c.expected);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

TEST(Date_Time, from_civil_of_a_real_calendar_time_logs_nothing)
{
    Log_Capture log;
    Date_Time::From_Civil(2024, 2, 29, 23, 59, 59, 999);
    Date_Time::From_Civil(1969, 12, 31);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Date_Time, the_ends_of_the_range_convert_without_overflow)
{
    for (std::int64_t local_ms : {k_Min, k_Max}) {
        SCOPED_TRACE(local_ms);
        // The day holding k_Min begins before the range does. Converting back by computing that
        // midnight first and then adding the time of day would overflow on the way, although the
        // final result fits.
        const Civil_Time civil = Date_Time::From_Local_Ms(local_ms).To_Civil();
        EXPECT_EQ(Date_Time::From_Civil(civil.year, civil.month, civil.day, civil.hour, civil.minute, civil.second,
                                        civil.ms)
                      .m_Local_Ms,
                  local_ms);
    }
    // k_Max falls partway through day 106751991167, so its midnight is still representable, unlike
    // the one for k_Min.
    EXPECT_EQ(Date_Time::From_Local_Ms(k_Max).Get_Date().m_Local_Ms, 106751991167 * k_Day);
    // The midnight before the first representable instant is itself out of range.
    EXPECT_EQ(Date_Time::From_Local_Ms(k_Min).Get_Date().m_Local_Ms, k_Min);
    // The range reaches roughly 292 million years either side of 1970, far short of what an int
    // year can hold, so these clamp.
    EXPECT_EQ(Date_Time::From_Civil(std::numeric_limits<int>::max(), 12, 31).m_Local_Ms, k_Max);
    EXPECT_EQ(Date_Time::From_Civil(std::numeric_limits<int>::min(), 1, 1).m_Local_Ms, k_Min);
}

TEST(Date_Time, comparisons_order_by_the_local_clock)
{
    // One second apart across 1970, so the earlier value is negative and the later one is exactly
    // 0.
    const Date_Time earlier = Date_Time::From_Civil(1969, 12, 31, 23, 59, 59);
    const Date_Time later = Date_Time::From_Civil(1970, 1, 1);
    EXPECT_LT(earlier, later);
    EXPECT_LE(earlier, earlier);
    EXPECT_GT(later, earlier);
    EXPECT_NE(earlier, later);
    EXPECT_EQ(later, Date_Time::From_Local_Ms(0));
}
