// A point on the device's local wall clock, with exact civil-calendar arithmetic and no time zones.
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// Calendar fields of a Date_Time (proleptic Gregorian calendar).
struct Civil_Time {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int ms = 0;
    int day_Of_Week = 4; // 0 = Sunday .. 6 = Saturday; 1970-01-01 was a Thursday

    bool operator==(const Civil_Time&) const = default;
};

// Milliseconds since 1970-01-01 00:00:00 as the local clock reads it. There is deliberately no zone:
// days change at local midnight and saved stamps are counted from the same local origin. Arithmetic
// saturates at the ends of the range instead of overflowing.
struct Date_Time {
    static constexpr std::int64_t k_Ms_Per_Second = 1000;
    static constexpr std::int64_t k_Ms_Per_Day = 86'400'000;

    std::int64_t m_Local_Ms = 0;

    static Date_Time From_Local_Ms(std::int64_t local_ms);
    // Fields beyond their calendar range (month 13, 31 February, second 60) are logged and carried
    // into the larger fields, so 2023-02-29 reads as 2023-03-01.
    static Date_Time From_Civil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                int ms = 0);

    Civil_Time To_Civil() const;
    // The same day at 00:00:00.000.
    Date_Time Get_Date() const;
    // Rounded to the nearest millisecond; NaN is logged and adds nothing.
    Date_Time Add_Seconds(double seconds) const;
    Date_Time Add_Days(int days) const;

    auto operator<=>(const Date_Time&) const = default;
};

} // namespace engine
