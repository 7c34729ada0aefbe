// Notification_Planner: the first-start plan, the daily step, the tail, and the moments and texts of each reminder.
#include "services/Notification_Planner.h"

#include <algorithm>

#include "engine/Random.h"

namespace {

std::int64_t Seconds_Of(engine::Date_Time time) { return time.m_Local_Ms / engine::Date_Time::k_Ms_Per_Second; }
std::int64_t Day_Of(engine::Date_Time time) { return Seconds_Of(time.Get_Date()); }

class Plan_Writer {
public:
    Plan_Writer(const NotificationDataMulti& plan, engine::Date_Time now, engine::Random& random, int language)
        : m_Plan(plan), m_Now(now), m_Random(random), m_Language(language)
    {
    }

    std::size_t Size() const { return m_Plan.list_NotificationDays.size(); }

    // Each time entry of day `index`, at `hours` after `start` (the first day's rule).
    void Hours_After(std::size_t index, engine::Date_Time start)
    {
        for (const NotificationTimeMulti& time : Times_Of(index)) Add(time, start.Add_Seconds(time.timePush * 3600.0));
    }

    // Each time entry of day `index` at its hour, `days` after the date of `from`.
    void Day_Slots(std::size_t index, engine::Date_Time from, int days)
    {
        for (const NotificationTimeMulti& time : Times_Of(index)) {
            // 0 to 5 of a draw from 0..9 give minute 0, 6 to 9 minute 30.
            const int minute = m_Random.Range(0, 10) <= 5 ? 0 : 30;
            const double seconds = time.timePush * 3600.0 + minute * 60.0;
            Add(time, from.Get_Date().Add_Days(days).Add_Seconds(seconds));
        }
    }

    void Tail(engine::Date_Time from, int first_Day)
    {
        for (int day = 0; day < Notification_Planner::k_Tail_Days; ++day) Day_Slots(Size() - 1, from, first_Day + day);
    }

    std::vector<Planned_Reminder> Take() { return std::move(m_Reminders); }

private:
    const std::vector<NotificationTimeMulti>& Times_Of(std::size_t index) const
    {
        static const std::vector<NotificationTimeMulti> k_None;
        const auto& languages = m_Plan.list_NotificationDays[index].list_LanguageTimes;
        const std::size_t language = static_cast<std::size_t>(m_Language);
        return language < languages.size() ? languages[language].list_Times : k_None;
    }

    void Add(const NotificationTimeMulti& time, engine::Date_Time at)
    {
        // The text is drawn before the moment is judged, so the draws of a run do not depend on the clock.
        const std::size_t count = std::min(time.list_Title.size(), time.list_StrInfor.size());
        const std::size_t pick = count >= 2 ? static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(count))) : 0;
        const int id = m_Next_Id++;
        const std::int64_t delay = (at.m_Local_Ms - m_Now.m_Local_Ms) / engine::Date_Time::k_Ms_Per_Second;
        if (delay <= 0 || count == 0) return;
        m_Reminders.push_back({id, at, delay, time.list_Title[pick], time.list_StrInfor[pick]});
    }

    const NotificationDataMulti& m_Plan;
    engine::Date_Time m_Now;
    engine::Random& m_Random;
    int m_Language;
    int m_Next_Id = Notification_Planner::k_First_Id;
    std::vector<Planned_Reminder> m_Reminders;
};

// The first start's plan, measured from the first start itself.
void Write_First_Start(Plan_Writer& writer, engine::Date_Time start, int draw)
{
    const int hour = start.To_Civil().hour;
    if (hour >= Notification_Planner::k_First_Day_Hour_Min && hour <= Notification_Planner::k_First_Day_Hour_Max)
        writer.Hours_After(0, start);
    for (std::size_t index = 1; index < writer.Size(); ++index) writer.Day_Slots(index, start, static_cast<int>(index));
    writer.Tail(start, draw + Notification_Planner::k_Tail_Start_Day);
}

// A later day's plan at step `step`: the day entries after it, then the tail; or the tail alone once
// the plan has run out.
void Write_Step(Plan_Writer& writer, engine::Date_Time now, int step, int draw)
{
    const int size = static_cast<int>(writer.Size());
    if (step >= size) {
        writer.Tail(now, draw);
        return;
    }
    for (int index = step + 1; index < size; ++index) writer.Day_Slots(static_cast<std::size_t>(index), now, index - step);
    writer.Tail(now, draw - step + Notification_Planner::k_Tail_Start_Day);
}

} // namespace

std::uint64_t Notification_Planner::Seed_For(const Notification_State& state, engine::Date_Time now)
{
    const std::uint64_t first = static_cast<std::uint64_t>(state.m_Has_First_Start ? state.m_First_Start : Seconds_Of(now));
    return (first * 0x9e3779b97f4a7c15ULL) ^ static_cast<std::uint64_t>(Day_Of(now));
}

Notification_Plan_Result Notification_Planner::Plan(const NotificationDataMulti& plan, engine::Date_Time now,
                                                     const Notification_State& state, engine::Random& random, int language)
{
    Notification_Plan_Result result;
    result.m_State = state;
    if (plan.list_NotificationDays.empty()) return result;
    Plan_Writer writer(plan, now, random, language);
    const int draw = random.Range(1, 3);
    const std::int64_t today = Day_Of(now);

    if (!state.m_Has_First_Start) {
        result.m_State = {true, Seconds_Of(now), 1, today};
        Write_First_Start(writer, now, draw);
    } else if (const engine::Date_Time first = engine::Date_Time::From_Local_Ms(state.m_First_Start * 1000);
               today <= Day_Of(first)) {
        // Still the first day (or a clock set back before it): the first start's plan stands.
        Write_First_Start(writer, first, draw);
    } else if (today > state.m_Last_Step_Day) {
        result.m_State.m_Step = state.m_Step + 1;
        result.m_State.m_Last_Step_Day = today;
        Write_Step(writer, now, state.m_Step, draw);
    } else {
        // This day has stepped already: plan what its first start planned.
        Write_Step(writer, now, state.m_Step - 1, draw);
    }
    result.m_Reminders = writer.Take();
    return result;
}
