// Device_Clock: the device's wall clock, which the meta game reads and tests replace.
#pragma once

#include <cstdint>

#include "engine/Date_Time.h"

namespace engine {

// The match never reads this clock: its time is the frame loop's. Home screens use it for daily gifts,
// energy refills and quests, where real days matter.
class Device_Clock {
public:
    virtual ~Device_Clock() = default;
    // The local wall-clock time, as the device shows it.
    virtual Date_Time Now() const = 0;
};

class System_Device_Clock final : public Device_Clock {
public:
    Date_Time Now() const override;
};

// A clock that only moves when told to.
class Fixed_Device_Clock final : public Device_Clock {
public:
    explicit Fixed_Device_Clock(Date_Time now) : m_Now(now) {}
    Date_Time Now() const override { return m_Now; }
    void Set(Date_Time now) { m_Now = now; }
    void Advance_Seconds(double seconds) { m_Now = m_Now.Add_Seconds(seconds); }

private:
    Date_Time m_Now;
};

} // namespace engine
