// Spin_Counter: the home scene's countdown to the next free turn of the lucky wheel.
#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <optional>

// Lives on the home canvas (its Check_Time_Spin). Each check asks Lucky_Spin's clock, which stores a
// free turn once it is due; while none is there it counts down once a second of real time on the spin
// panel and on the home spin button ("03:59:59"), re-reading the stored time at every tick, and when
// the turn comes it puts the labels back and refreshes the spin panel. It runs only while the home
// scene is up; the stored time carries the wait across runs.
class Spin_Counter final : public engine::Component {
public:
    void Check_Time_Spin();
    // Seconds left on the last tick; nothing while a free turn is there.
    std::optional<std::int64_t> Get_Seconds_Left() const { return m_Seconds_Left; }
    bool Get_Is_Counting() const { return m_Is_Counting; }

private:
    void Tick();
    void Show(const std::optional<std::int64_t>& seconds_Left);

    std::optional<std::int64_t> m_Seconds_Left;
    bool m_Is_Counting = false;
};
