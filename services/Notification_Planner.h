// Notification_Planner: which reminders to plan at a start, as a pure function of the plan, the clock and the stored state.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Service_Records_type.h"
#include "engine/Date_Time.h"

namespace engine {
class Random;
}

// What the planner keeps between runs (the scheduler stores it in the platform's plain preferences).
struct Notification_State {
    bool m_Has_First_Start = false;
    // Seconds since 1970 on the local wall clock: an integer, so a change of the locale or of its date
    // format can never make the first start unreadable.
    std::int64_t m_First_Start = 0;
    // 1 after the first start, one more on each later day the game is started.
    int m_Step = 0;
    // The local day (seconds of its midnight) on which the step last advanced.
    std::int64_t m_Last_Step_Day = 0;

    bool operator==(const Notification_State&) const = default;
};

struct Planned_Reminder {
    int m_Id = 0;
    engine::Date_Time m_At;
    std::int64_t m_Delay_Seconds = 0;   // from the start that planned it; always above 0
    std::string m_Title;
    std::string m_Text;
};

struct Notification_Plan_Result {
    std::vector<Planned_Reminder> m_Reminders;
    Notification_State m_State;
};

// The plan's shape: on the very first start the whole plan from now on (the first day's entries hours
// after the start, and only when the start is between 04:00 and 20:59); on each later day one step
// further, from the next day entry on (nothing for the day of the start, the player is here); after the
// plan's last day its last entry repeats for 15 days. Day entries after the first fall on the hour of
// their `timePush`, at minute 0 or 30.
//
// Deliberate choices that keep the plan sound:
// - The step advances once per local day, however often the game starts that day. A start on a day
//   that already planned plans the same reminders again (the caller seeds the generator from the first
//   start and the day), so restarting never shifts the plan.
// - Identifiers are numbered from k_First_Id in plan order, so no two reminders of a run share one.
// - A moment that is not in the future is left out rather than handed on with a negative delay, which
//   would fire a burst of reminders at the start.
class Notification_Planner {
public:
    static constexpr int k_First_Id = 1000;
    static constexpr int k_Tail_Days = 15;
    // The tail begins this many days (plus the run's draw of 1 or 2) after the plan's first day.
    static constexpr int k_Tail_Start_Day = 8;
    static constexpr int k_First_Day_Hour_Min = 4;
    static constexpr int k_First_Day_Hour_Max = 20;

    Notification_Planner() = delete;

    // `language` is 0 for English, 1 for Vietnamese.
    static Notification_Plan_Result Plan(const NotificationDataMulti& plan, engine::Date_Time now,
                                         const Notification_State& state, engine::Random& random, int language);
    // The seed that makes every start of one day draw alike.
    static std::uint64_t Seed_For(const Notification_State& state, engine::Date_Time now);
};
