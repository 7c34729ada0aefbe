// Fake_Notifications: a recording notification facility and a small reminder plan for the scheduler's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Service_Records_type.h"
#include "services/Notification_Facility.h"

namespace test_support {

// Records every call; each part can be taken away to play a desktop without it.
class Fake_Notification_Facility final : public Notification_Facility {
public:
    struct Scheduled {
        int m_Id;
        std::int64_t m_Delay;
        std::string m_Title;
    };

    bool m_Has_Desktop_Service = true;
    bool m_Has_Scheduler = true;
    std::vector<std::string> m_Shown;        // titles, in order
    std::vector<Scheduled> m_Scheduled;
    int m_Cancels = 0;

    bool Has_Desktop_Service() const override { return m_Has_Desktop_Service; }
    void Show_Now(std::string_view title, std::string_view) override { m_Shown.emplace_back(title); }
    bool Has_Scheduler() const override { return m_Has_Scheduler; }
    void Schedule(int id, std::int64_t delay_Seconds, std::string_view title, std::string_view) override
    {
        m_Scheduled.push_back({id, delay_Seconds, std::string(title)});
    }
    void Cancel_All() override
    {
        ++m_Cancels;
        m_Scheduled.clear();
    }
};

// A plan of `days` day entries: day 0 reminds 2 hours after the start, day i at 19:00; each entry has
// two texts per language, named "title EN day 3a" and "text EN day 3a" after its language and day.
NotificationDataMulti Make_Reminder_Plan(int days);

} // namespace test_support
