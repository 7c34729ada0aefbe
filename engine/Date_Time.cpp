// Civil-calendar conversions of Date_Time, exact integer arithmetic for every date before or after 1970.
#include "engine/Date_Time.h"

#include "engine/Log.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr std::int64_t k_Ms_Per_Minute = 60'000;
constexpr std::int64_t k_Ms_Per_Hour = 3'600'000;
constexpr std::int64_t k_Int64_Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t k_Int64_Min = std::numeric_limits<std::int64_t>::min();

// Floor division and its matching remainder: -1 ms lies on day -1 (1969-12-31) at 23:59:59.999,
// which truncating division would get wrong.
constexpr std::int64_t Floor_Div(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr std::int64_t Floor_Mod(std::int64_t a, std::int64_t b)
{
    std::int64_t r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

std::int64_t Saturating_Add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? k_Int64_Max : k_Int64_Min;
    return sum;
}

std::int64_t Saturating_Mul(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return ((a < 0) != (b < 0)) ? k_Int64_Min : k_Int64_Max;
    return product;
}

constexpr bool Is_Leap_Year(std::int64_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int Days_In_Month(std::int64_t year, int month)
{
    constexpr int k_Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && Is_Leap_Year(year) ? 29 : k_Days[month - 1];
}

// Days from 1970-01-01 to year-month-01 in the proleptic Gregorian calendar. Years are counted from
// March so that the leap day ends a year, and in 400-year eras so that negative years need no cases.
constexpr std::int64_t Days_From_Civil(std::int64_t year, int month)
{
    const std::int64_t y = month <= 2 ? year - 1 : year;
    const std::int64_t era = Floor_Div(y, 400);
    const std::int64_t year_of_era = y - era * 400;                               // [0, 399]
    const std::int64_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5; // [0, 365]
    const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

struct Civil_Date {
    std::int64_t year;
    int month;
    int day;
};

// The inverse of Days_From_Civil.
constexpr Civil_Date Civil_From_Days(std::int64_t days)
{
    const std::int64_t z = days + 719468;
    const std::int64_t era = Floor_Div(z, 146097);
    const std::int64_t day_of_era = z - era * 146097; // [0, 146096]
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365; // [0, 399]
    const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t month_from_march = (5 * day_of_year + 2) / 153; // [0, 11]
    const int day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
    const int month = static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
    const std::int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

static_assert(Days_From_Civil(1970, 1) == 0);
static_assert(Days_From_Civil(2000, 3) == 11017);
static_assert(Civil_From_Days(-1).year == 1969 && Civil_From_Days(-1).month == 12 &&
              Civil_From_Days(-1).day == 31);

} // namespace

Date_Time Date_Time::From_Local_Ms(std::int64_t local_ms)
{
    return Date_Time{local_ms};
}

Date_Time Date_Time::From_Civil(int year, int month, int day, int hour, int minute, int second, int ms)
{
    const bool in_range = month >= 1 && month <= 12 && day >= 1 && day <= Days_In_Month(year, month) &&
                          hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 &&
                          second <= 59 && ms >= 0 && ms <= 999;
    if (!in_range) {
        Log::Warning("Date_Time: ", year, "-", month, "-", day, " ", hour, ":", minute, ":", second, ".", ms,
                     " is not a calendar time; the excess is carried into the larger fields");
    }
    const std::int64_t months_from_january = static_cast<std::int64_t>(month) - 1;
    const std::int64_t normal_year = year + Floor_Div(months_from_january, 12);
    const int normal_month = static_cast<int>(Floor_Mod(months_from_january, 12)) + 1;
    std::int64_t days = Days_From_Civil(normal_year, normal_month) + (static_cast<std::int64_t>(day) - 1);

    // Even int-sized fields keep this well inside int64; carrying it into whole days first lets the
    // first days of the range, whose midnight is not representable, still convert exactly.
    std::int64_t time_of_day =
        hour * k_Ms_Per_Hour + minute * k_Ms_Per_Minute + second * k_Ms_Per_Second + static_cast<std::int64_t>(ms);
    days += Floor_Div(time_of_day, k_Ms_Per_Day);
    time_of_day = Floor_Mod(time_of_day, k_Ms_Per_Day);
    if (days < 0) {
        return Date_Time{Saturating_Add(Saturating_Mul(days + 1, k_Ms_Per_Day), time_of_day - k_Ms_Per_Day)};
    }
    return Date_Time{Saturating_Add(Saturating_Mul(days, k_Ms_Per_Day), time_of_day)};
}

Civil_Time Date_Time::To_Civil() const
{
    const std::int64_t days = Floor_Div(m_Local_Ms, k_Ms_Per_Day);
    const std::int64_t ms_of_day = Floor_Mod(m_Local_Ms, k_Ms_Per_Day);
    const Civil_Date date = Civil_From_Days(days);

    Civil_Time civil;
    // The whole int64 range spans about +-292 million years, which fits an int.
    civil.year = static_cast<int>(date.year);
    civil.month = date.month;
    civil.day = date.day;
    civil.hour = static_cast<int>(ms_of_day / k_Ms_Per_Hour);
    civil.minute = static_cast<int>(ms_of_day % k_Ms_Per_Hour / k_Ms_Per_Minute);
    civil.second = static_cast<int>(ms_of_day % k_Ms_Per_Minute / k_Ms_Per_Second);
    civil.ms = static_cast<int>(ms_of_day % k_Ms_Per_Second);
    civil.day_Of_Week = static_cast<int>(Floor_Mod(days + 4, 7));
    return civil;
}

Date_Time Date_Time::Get_Date() const
{
    return Date_Time{Saturating_Mul(Floor_Div(m_Local_Ms, k_Ms_Per_Day), k_Ms_Per_Day)};
}

Date_Time Date_Time::Add_Seconds(double seconds) const
{
    if (std::isnan(seconds)) {
        Log::Warning("Date_Time: Add_Seconds was given NaN; the time is left unchanged");
        return *this;
    }
    const double delta_ms = std::round(seconds * 1000.0);
    if (std::fabs(delta_ms) < 0x1p62) {
        return Date_Time{Saturating_Add(m_Local_Ms, static_cast<std::int64_t>(delta_ms))};
    }
    // Beyond 146 million years single milliseconds no longer matter, only staying in range does;
    // converting a double at or past 2^63 to int64 would be undefined.
    const double sum_ms = static_cast<double>(m_Local_Ms) + delta_ms;
    if (sum_ms >= 0x1p63) return Date_Time{k_Int64_Max};
    if (sum_ms < -0x1p63) return Date_Time{k_Int64_Min};
    return Date_Time{static_cast<std::int64_t>(sum_ms)};
}

Date_Time Date_Time::Add_Days(int days) const
{
    return Date_Time{Saturating_Add(m_Local_Ms, days * k_Ms_Per_Day)};
}

} // namespace engine
