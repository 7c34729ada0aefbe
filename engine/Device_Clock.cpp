// The system wall clock, shifted into local time.
#include "engine/Device_Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

Date_Time System_Device_Clock::Now() const
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::int64_t utc_Ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(utc_Ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the local offset east of UTC, daylight saving included.
    return Date_Time::From_Local_Ms(utc_Ms + static_cast<std::int64_t>(local.tm_gmtoff) * 1000);
}

} // namespace engine
