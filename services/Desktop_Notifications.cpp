// Desktop_Notifications: the argument lists of notify-send, systemd-run and systemctl, and what a missing one does.
#include "services/Desktop_Notifications.h"

#include "engine/Log.h"

// Turns each reminder into the full argument list of a desktop program and passes it to one
// runner, which by default starts it through the launcher. The paths found at construction decide
// what can happen: an empty path means the program is absent, and showing, scheduling and
// cancelling return early on it. A scheduled reminder is the same notification command with the
// timer command in front. A failed start is logged at once, while a bad exit is only noticed in a
// later Tick.
Desktop_Notifications::Desktop_Notifications() : m_Programs(Find_Programs())
{
    // The lambda holds this object's address, so the default runner works only while the object
    // stays alive and in place.
    m_Runner = [this](const std::vector<std::string>& arguments) { return m_Launcher.Launch(arguments); };
    if (m_Programs.m_Notify_Send.empty())
        engine::Log::Info("Reminders: this desktop has no notification program (notify-send); no reminder will be shown");
}

Desktop_Notifications::Desktop_Notifications(Programs programs, Runner runner)
    : m_Programs(std::move(programs)), m_Runner(std::move(runner))
{
}

Desktop_Notifications::Programs Desktop_Notifications::Find_Programs()
{
    Programs programs;
    programs.m_Notify_Send = engine::Program_Launcher::Find_On_Path("notify-send");
    programs.m_Systemd_Run = engine::Program_Launcher::Find_On_Path("systemd-run");
    programs.m_Systemctl = engine::Program_Launcher::Find_On_Path("systemctl");
    return programs;
}

bool Desktop_Notifications::Has_Desktop_Service() const { return !m_Programs.m_Notify_Send.empty(); }

// A scheduled reminder is shown by the same program, so the scheduler is of no use without it.
bool Desktop_Notifications::Has_Scheduler() const
{
    return Has_Desktop_Service() && !m_Programs.m_Systemd_Run.empty() && !m_Programs.m_Systemctl.empty();
}

std::vector<std::string> Desktop_Notifications::Notify_Arguments(std::string_view title, std::string_view text) const
{
    // "--" ends the options, so a title that begins with a dash is still a title.
    return {m_Programs.m_Notify_Send, std::string("--app-name=") + k_App_Name, "--", std::string(title), std::string(text)};
}

void Desktop_Notifications::Show_Now(std::string_view title, std::string_view text)
{
    if (!Has_Desktop_Service()) return;
    Run(Notify_Arguments(title, text));
}

void Desktop_Notifications::Schedule(int id, std::int64_t delay_Seconds, std::string_view title, std::string_view text)
{
    // A reminder already due is dropped here, not shown at once.
    if (!Has_Scheduler() || delay_Seconds <= 0) return;
    // Id 7 with a delay of 90 gives the unit bedlock-reminder-7 and "90s"; Cancel_All finds its
    // timer by that prefix. With --collect a failed unit is unloaded too, which frees its name for
    // reuse. The last "--" keeps the options of the command that follows from being read as
    // systemd-run's own.
    std::vector<std::string> arguments = {m_Programs.m_Systemd_Run,
                                          "--user",
                                          "--quiet",
                                          "--collect",
                                          "--unit=" + std::string(k_Unit_Prefix) + std::to_string(id),
                                          "--on-active=" + std::to_string(delay_Seconds) + "s",
                                          "--timer-property=AccuracySec=60s",
                                          "--"};
    for (std::string& argument : Notify_Arguments(title, text)) arguments.push_back(std::move(argument));
    Run(arguments);
}

void Desktop_Notifications::Cancel_All()
{
    if (!Has_Scheduler()) return;
    // systemctl matches the pattern against the user's loaded units itself; no shell sees it.
    Run({m_Programs.m_Systemctl, "--user", "--quiet", "stop", std::string(k_Unit_Prefix) + "*.timer"});
}

void Desktop_Notifications::Tick()
{
    if (m_Launcher.Reap() > 0)
        engine::Log::Warning_Once("Desktop_Notifications.failed", "Reminders: a desktop program ended with an error; ",
                                  "reminders may not appear");
}

void Desktop_Notifications::Run(const std::vector<std::string>& arguments)
{
    // An empty runner counts as a failed start. The list must hold at least the program, since the
    // warning names its first entry.
    if (!m_Runner || !m_Runner(arguments))
        engine::Log::Warning_Once("Desktop_Notifications.start", "Reminders: ", arguments.front(), " could not be started");
}
