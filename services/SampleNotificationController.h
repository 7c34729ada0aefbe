// SampleNotificationController: plans the reminders at every start and hands them to the desktop.
#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "services/Notification_Planner.h"

class Notification_Facility;

// Made once per run with the app-wide objects. At its start it runs the planner on the stored state
// (kept in the platform's plain preferences, outside the save backup) and stores the new state. Then:
// - with reminders off (the default), the planned reminders that fall due while the game runs are
//   shown through the desktop's notification service, and nothing outlives the game;
// - with reminders on, every planned reminder is handed to the user's own scheduler, after cancelling
//   what an earlier run handed it, and the scheduler shows them, whether the game runs or not.
// Switching reminders off cancels what was handed over at once.
class SampleNotificationController final : public Singleton<SampleNotificationController> {
public:
    // The plain keys: the first start (seconds), the plan step, and the day the step last advanced.
    static constexpr const char* k_Key_First_Connected = "KEY_NOTIFICATION_DAY_FIRST_CONNECTED";
    static constexpr const char* k_Key_Step = "KEY_NOTIFICATION_DAY_PELICAN_CONNECTED";
    static constexpr const char* k_Key_Last_Step_Day = "KEY_NOTIFICATION_DAY_LAST_STEP";
    // 1 while reminders handed to the user's scheduler may still be waiting there.
    static constexpr const char* k_Key_Handed_Over = "KEY_NOTIFICATION_HANDED_OVER";
    static constexpr int k_Test_Id = 1;

    // `plan` must outlive the component (the run's content does).
    SampleNotificationController(const NotificationDataMulti* plan, std::unique_ptr<Notification_Facility> facility);
    ~SampleNotificationController() override;

    // The settings switch: stored in the save, applied at once.
    static void Set_Reminders_On(bool is_On);

    static Notification_State Read_State();
    static void Write_State(const Notification_State& state);
    // 1 for Vietnamese, else 0.
    static int GetLanguage();

    void Push_Notification();
    const std::vector<Planned_Reminder>& Get_Planned() const { return m_Planned; }
    Notification_Facility* Get_Facility() const { return m_Facility.get(); }

    void Start() override;

private:
    void Apply_Reminders_Switch();
    void Set_Handed_Over(bool is_Handed_Over);
    void Deliver_Due();

    const NotificationDataMulti* m_Plan = nullptr;
    std::unique_ptr<Notification_Facility> m_Facility;
    std::vector<Planned_Reminder> m_Planned;
    std::vector<bool> m_Is_Shown;
    bool m_Is_Handed_Over = false;
};
