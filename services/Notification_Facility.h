// Notification_Facility: where reminders go — a notification shown now, or one handed to a scheduler for later.
#pragma once

#include <cstdint>
#include <string_view>

// The reminder scheduler's view of the desktop. A facility that lacks a part says so through the
// Has_ tests; calling a missing part does nothing.
class Notification_Facility {
public:
    virtual ~Notification_Facility() = default;

    // The desktop's notification service, for reminders that fall due while the game runs.
    virtual bool Has_Desktop_Service() const = 0;
    virtual void Show_Now(std::string_view title, std::string_view text) = 0;

    // The user's own scheduler, for reminders after the game has quit.
    virtual bool Has_Scheduler() const = 0;
    virtual void Schedule(int id, std::int64_t delay_Seconds, std::string_view title, std::string_view text) = 0;
    // Cancels everything this game handed to the scheduler on any earlier run.
    virtual void Cancel_All() = 0;

    // Called about once a second, for a facility that has work of its own to finish.
    virtual void Tick() {}
};
