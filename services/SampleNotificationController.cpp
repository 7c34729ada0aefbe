// SampleNotificationController: the stored plan state, the run's plan, in-run delivery and the hand-over to the scheduler.
#include "services/SampleNotificationController.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/UtilGame.h"
#include "services/Notification_Facility.h"

namespace {

constexpr const char* k_Call_Deliver = "Deliver_Due";
constexpr const char* k_Test_Title = "Bedlock test";
constexpr const char* k_Test_Text = "Test Notication";
constexpr double k_Test_Delay = 5.0;

// Stamps are stored in a 32-bit int, as the save's are; later seconds keep the last that fits.
int To_Stored(std::int64_t seconds)
{
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

} // namespace

SampleNotificationController::SampleNotificationController(const NotificationDataMulti* plan,
                                                           std::unique_ptr<Notification_Facility> facility)
    : m_Plan(plan), m_Facility(std::move(facility))
{
}

SampleNotificationController::~SampleNotificationController() = default;

Notification_State SampleNotificationController::Read_State()
{
    engine::Preferences& store = UtilGame::Get_Store();
    Notification_State state;
    // A value of another type (a first start written as text by some other build) reads as absent:
    // the plan then starts again, which is harmless.
    const int absent = -1;
    const int first = store.Get_Int(k_Key_First_Connected, absent);
    if (first < 0) return state;
    state.m_Has_First_Start = true;
    state.m_First_Start = first;
    state.m_Step = std::max(store.Get_Int(k_Key_Step, 0), 0);
    state.m_Last_Step_Day = std::max(store.Get_Int(k_Key_Last_Step_Day, 0), 0);
    return state;
}

void SampleNotificationController::Write_State(const Notification_State& state)
{
    if (!state.m_Has_First_Start) return;
    engine::Preferences& store = UtilGame::Get_Store();
    store.Begin_Batch();
    store.Set_Int(k_Key_First_Connected, To_Stored(state.m_First_Start));
    store.Set_Int(k_Key_Step, state.m_Step);
    store.Set_Int(k_Key_Last_Step_Day, To_Stored(state.m_Last_Step_Day));
    if (!store.Commit_Batch()) engine::Log::Warning("Reminders: the plan's state could not be stored; the next start plans again");
}

int SampleNotificationController::GetLanguage() { return DataSaved::Is_Vietnamese_Lang() ? 1 : 0; }

void SampleNotificationController::Start()
{
    Push_Notification();
    Invoke_Repeating(k_Call_Deliver, 1.0, 1.0, [this] { Deliver_Due(); }, engine::Time_Kind::Real);
}

void SampleNotificationController::Push_Notification()
{
    m_Planned.clear();
    const engine::Date_Time now = DataSaved::Get_Now();
    if (m_Plan) {
        const Notification_State state = Read_State();
        engine::Random random(Notification_Planner::Seed_For(state, now));
        Notification_Plan_Result result = Notification_Planner::Plan(*m_Plan, now, state, random, GetLanguage());
        if (!(result.m_State == state)) Write_State(result.m_State);
        m_Planned = std::move(result.m_Reminders);
    }
    if (RootManager::Check_Is_Test_Notifile())
        m_Planned.push_back({k_Test_Id, now.Add_Seconds(k_Test_Delay), static_cast<std::int64_t>(k_Test_Delay), k_Test_Title, k_Test_Text});
    m_Is_Shown.assign(m_Planned.size(), false);
    for (const Planned_Reminder& reminder : m_Planned)
        engine::Log::Debug("ASSIGN_KEY_NOTIFICATION_DAY_PELICAN_CONNECTED ", reminder.m_Id, "\nINFOR: ", reminder.m_Text);
    // What an earlier run handed over is cancelled even if the switch went off since (a restored backup).
    m_Is_Handed_Over = UtilGame::Get_Store().Has_Key(k_Key_Handed_Over);
    Apply_Reminders_Switch();
}

void SampleNotificationController::Set_Reminders_On(bool is_On)
{
    DataSaved::Set_Is_Reminders_On(is_On);
    if (SampleNotificationController* controller = Instance()) controller->Apply_Reminders_Switch();
}

// Each hand-over first cancels what any earlier one left with the scheduler, so a reminder is never
// planned twice and one switched off never fires.
void SampleNotificationController::Apply_Reminders_Switch()
{
    if (!m_Facility) return;
    const bool is_On = DataSaved::Get_Is_Reminders_On();
    if (!is_On) {
        if (m_Is_Handed_Over && m_Facility->Has_Scheduler()) m_Facility->Cancel_All();
        Set_Handed_Over(false);
        return;
    }
    if (!m_Facility->Has_Scheduler()) {
        engine::Log::Warning_Once("Reminders.no_scheduler", "Reminders: this desktop has no user scheduler (systemd-run); ",
                                  "reminders are shown only while the game runs");
        return;
    }
    m_Facility->Cancel_All();
    const std::int64_t now_Ms = DataSaved::Get_Now().m_Local_Ms;
    for (std::size_t index = 0; index < m_Planned.size(); ++index) {
        const Planned_Reminder& reminder = m_Planned[index];
        const std::int64_t delay = (reminder.m_At.m_Local_Ms - now_Ms) / engine::Date_Time::k_Ms_Per_Second;
        if (m_Is_Shown[index] || delay <= 0) continue;
        m_Facility->Schedule(reminder.m_Id, delay, reminder.m_Title, reminder.m_Text);
    }
    Set_Handed_Over(true);
}

void SampleNotificationController::Set_Handed_Over(bool is_Handed_Over)
{
    m_Is_Handed_Over = is_Handed_Over;
    engine::Preferences& store = UtilGame::Get_Store();
    if (store.Has_Key(k_Key_Handed_Over) == is_Handed_Over) return;
    if (is_Handed_Over) store.Set_Int(k_Key_Handed_Over, 1);
    else store.Delete_Key(k_Key_Handed_Over);
}

void SampleNotificationController::Deliver_Due()
{
    if (!m_Facility) return;
    m_Facility->Tick();
    // Handed-over reminders are the scheduler's to show; showing them here as well would show them twice.
    if (m_Is_Handed_Over) return;
    const engine::Date_Time now = DataSaved::Get_Now();
    for (std::size_t index = 0; index < m_Planned.size(); ++index) {
        if (m_Is_Shown[index] || m_Planned[index].m_At > now) continue;
        m_Is_Shown[index] = true;
        m_Facility->Show_Now(m_Planned[index].m_Title, m_Planned[index].m_Text);
    }
}
