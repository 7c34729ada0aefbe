// Fake_Notifications: the small reminder plan.
#include "tests/support/Fake_Notifications.h"

namespace test_support {

// Builds numbered days, each holding an EN entry and then a VI one, so language index 1 picks VI.
// Title and text at one index share a name such as "EN day 0a", which lets tests pair them.
NotificationDataMulti Make_Reminder_Plan(int days)
{
    NotificationDataMulti plan;
    for (int day = 0; day < days; ++day) {
        NotificationDayMulti entry;
        for (const char* language : {"EN", "VI"}) {
            NotificationTimeMulti time;
            // Day 0 counts hours from the start (10:17 gives 12:17); later days name the hour, 19.
            time.timePush = day == 0 ? 2 : 19;
            for (const char* variant : {"a", "b"}) {
                const std::string name = std::string(language) + " day " + std::to_string(day) + variant;
                time.list_Title.push_back("title " + name);
                time.list_StrInfor.push_back("text " + name);
            }
            entry.list_LanguageTimes.push_back({{time}});
        }
        plan.list_NotificationDays.push_back(entry);
    }
    return plan;
}

} // namespace test_support
