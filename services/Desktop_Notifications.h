// Desktop_Notifications: reminders through the desktop's notification program and the user's own timer service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Program_Launcher.h"
#include "services/Notification_Facility.h"

// A notification now is one run of `notify-send`; a later one is a timer of the user's service
// manager (`systemd-run --user`) that runs `notify-send` at its time, named bedlock-reminder-<id>, so
// that `systemctl --user stop bedlock-reminder-*.timer` cancels every one of them. Every program gets
// a fixed argument list and no shell, so a title or text can never become a command. The programs
// are looked up once on PATH; a desktop with neither says so once in the log and nothing happens.
class Desktop_Notifications final : public Notification_Facility {
public:
    static constexpr const char* k_App_Name = "Bedlock";
    static constexpr const char* k_Unit_Prefix = "bedlock-reminder-";

    struct Programs {
        std::string m_Notify_Send;   // "" when absent
        std::string m_Systemd_Run;
        std::string m_Systemctl;
    };
    // Starts a program from its full argument list; answers whether it started.
    using Runner = std::function<bool(const std::vector<std::string>&)>;

    // The programs found on PATH, started by the launcher.
    Desktop_Notifications();
    // For tests: given programs and a runner that records what would start.
    Desktop_Notifications(Programs programs, Runner runner);

    static Programs Find_Programs();

    bool Has_Desktop_Service() const override;
    void Show_Now(std::string_view title, std::string_view text) override;
    bool Has_Scheduler() const override;
    void Schedule(int id, std::int64_t delay_Seconds, std::string_view title, std::string_view text) override;
    void Cancel_All() override;
    void Tick() override;

private:
    void Run(const std::vector<std::string>& arguments);
    std::vector<std::string> Notify_Arguments(std::string_view title, std::string_view text) const;

    Programs m_Programs;
    Runner m_Runner;
    engine::Program_Launcher m_Launcher;
};
