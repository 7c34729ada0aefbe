// The desktop facility: the fixed argument lists it starts, and what a desktop without the programs does.
#include "services/Desktop_Notifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// Takes the place of starting real programs: the runner it hands out keeps each argument list, in
// order, and reports success.
struct Recorder {
    std::vector<Arguments> m_Started;
    // The returned function holds a pointer to this recorder, so the recorder must stay in place
    // and outlive the Desktop_Notifications that uses it. The tests declare it first for that
    // reason.
    Desktop_Notifications::Runner Runner()
    {
        return [this](const Arguments& arguments) {
            m_Started.push_back(arguments);
            return true;
        };
    }
};

// Filled by position: notification program, timer program, service control. The recorder only
// notes these paths, so nothing is run.
const Desktop_Notifications::Programs k_All{"/usr/bin/notify-send", "/usr/bin/systemd-run", "/usr/bin/systemctl"};

TEST(Desktop_Notifications, texts_reach_the_programs_as_single_arguments_after_the_end_of_options)
{
    Recorder recorder;
    Desktop_Notifications desktop(k_All, recorder.Runner());
    ASSERT_TRUE(desktop.Has_Desktop_Service());
    ASSERT_TRUE(desktop.Has_Scheduler());
    // A text a shell would act on stays one argument, untouched.
    const std::string title = "-r 5; rm -rf ~ $(x)";
    desktop.Show_Now(title, "it's \"night\" `now`");
    // The id 1007 ends the unit name and the delay becomes 3600s. The list has two "--": the first
    // ends the timer program's options, the second those of the notification command it carries.
    desktop.Schedule(1007, 3600, "Night", "Come back");
    // Cancelling names no ids. It stops timers by the pattern bedlock-reminder-*, so it works only
    // while Schedule uses the same prefix.
    desktop.Cancel_All();
    const std::vector<Arguments> expected = {
        {"/usr/bin/notify-send", "--app-name=Bedlock", "--", title, "it's \"night\" `now`"},
        {"/usr/bin/systemd-run", "--user", "--quiet", "--collect", "--unit=bedlock-reminder-1007", "--on-active=3600s",
         "--timer-property=AccuracySec=60s", "--", "/usr/bin/notify-send", "--app-name=Bedlock", "--", "Night", "Come back"},
        {"/usr/bin/systemctl", "--user", "--quiet", "stop", "bedlock-reminder-*.timer"},
    };
    EXPECT_EQ(recorder.m_Started, expected);
}

TEST(Desktop_Notifications, a_missing_program_turns_its_part_off_and_nothing_is_started)
{
    struct Case {
        const char* what;
        Desktop_Notifications::Programs programs;
        bool has_Desktop;
        bool has_Scheduler;
    };
    // The scheduler needs all three programs, while showing at once needs only the notification
    // program.
    const Case cases[] = {
        {"nothing at all", {}, false, false},
        {"no notification program", {"", k_All.m_Systemd_Run, k_All.m_Systemctl}, false, false},
        {"no timer service", {k_All.m_Notify_Send, "", k_All.m_Systemctl}, true, false},
        {"no service control", {k_All.m_Notify_Send, k_All.m_Systemd_Run, ""}, true, false},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        Desktop_Notifications desktop(c.programs, recorder.Runner());
        EXPECT_EQ(desktop.Has_Desktop_Service(), c.has_Desktop) << c.what;
        EXPECT_EQ(desktop.Has_Scheduler(), c.has_Scheduler) << c.what;
        desktop.Schedule(1000, 60, "a", "b");
        desktop.Cancel_All();
        desktop.Show_Now("a", "b");
        // No row has a scheduler, so Schedule and Cancel_All must start nothing, and the one start
        // allowed is that of Show_Now.
        EXPECT_EQ(recorder.m_Started.size(), c.has_Desktop ? 1u : 0u) << c.what;
    }
}

} // namespace
