// The reminder planner: the first start, one step per day, the 15-day tail, unique ids, no past moments, both languages.
#include "services/Notification_Planner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Random.h"
#include "tests/support/Fake_Notifications.h"

namespace {

using engine::Date_Time;
using test_support::Make_Reminder_Plan;

Date_Time At(int day, int hour, int minute = 0) { return Date_Time::From_Civil(2026, 3, day, hour, minute); }

Notification_Plan_Result Plan(const NotificationDataMulti& plan, Date_Time now, const Notification_State& state, int language = 0)
{
    engine::Random random(Notification_Planner::Seed_For(state, now));
    return Notification_Planner::Plan(plan, now, state, random, language);
}

// Whole days from `now`'s date to the reminder's date.
int Days_Ahead(const Planned_Reminder& reminder, Date_Time now)
{
    return static_cast<int>((reminder.m_At.Get_Date().m_Local_Ms - now.Get_Date().m_Local_Ms) / Date_Time::k_Ms_Per_Day);
}

// Every plan: ids unique, moments in the future with the delay that leads to them, a title with its own text.
void Expect_Sound(const Notification_Plan_Result& result, Date_Time now)
{
    std::set<int> ids;
    for (const Planned_Reminder& reminder : result.m_Reminders) {
        EXPECT_TRUE(ids.insert(reminder.m_Id).second) << "id " << reminder.m_Id << " twice";
        EXPECT_GT(reminder.m_Delay_Seconds, 0);
        EXPECT_EQ(now.Add_Seconds(static_cast<double>(reminder.m_Delay_Seconds)), reminder.m_At);
        EXPECT_EQ(reminder.m_Title.substr(6), reminder.m_Text.substr(5)) << "a title goes with the text of its index";
    }
}

TEST(Notification_Planner, a_first_start_late_at_night_skips_today_and_plans_the_days_and_the_tail)
{
    const NotificationDataMulti plan = Make_Reminder_Plan(7);
    const Date_Time now = At(14, 22, 10);
    const Notification_Plan_Result result = Plan(plan, now, {});
    EXPECT_EQ(result.m_State, (Notification_State{true, now.m_Local_Ms / 1000, 1, At(14, 0).m_Local_Ms / 1000}));
    ASSERT_EQ(result.m_Reminders.size(), 6u + 15u);
    Expect_Sound(result, now);
    for (int day = 1; day <= 6; ++day) {
        const Planned_Reminder& reminder = result.m_Reminders[static_cast<std::size_t>(day - 1)];
        EXPECT_EQ(Days_Ahead(reminder, now), day);
        const engine::Civil_Time civil = reminder.m_At.To_Civil();
        EXPECT_EQ(civil.hour, 19);
        EXPECT_TRUE(civil.minute == 0 || civil.minute == 30) << civil.minute;
        EXPECT_NE(reminder.m_Title.find("day " + std::to_string(day)), std::string::npos);
    }
    const int tail_Start = Days_Ahead(result.m_Reminders[6], now);
    EXPECT_TRUE(tail_Start == 9 || tail_Start == 10) << "the tail starts 8 + (1 or 2) days after the first day";
    for (std::size_t i = 6; i < result.m_Reminders.size(); ++i) {
        EXPECT_EQ(Days_Ahead(result.m_Reminders[i], now), tail_Start + static_cast<int>(i - 6));
        EXPECT_NE(result.m_Reminders[i].m_Title.find("day 6"), std::string::npos) << "the tail repeats the last day";
    }
}

TEST(Notification_Planner, a_first_start_in_the_day_reminds_at_the_exact_minute_hours_later_in_the_players_language)
{
    const NotificationDataMulti plan = Make_Reminder_Plan(3);
    const Date_Time now = At(14, 10, 17);
    const Notification_Plan_Result result = Plan(plan, now, {}, 1);
    ASSERT_FALSE(result.m_Reminders.empty());
    EXPECT_EQ(result.m_Reminders[0].m_At, At(14, 12, 17));
    EXPECT_EQ(result.m_Reminders[0].m_Delay_Seconds, 2 * 3600);
    for (const Planned_Reminder& reminder : result.m_Reminders) EXPECT_EQ(reminder.m_Text.rfind("text VI", 0), 0u);
    Expect_Sound(result, now);
}

// What is tested: every start of one day after the first. Actions: a first start, then three starts on
// the second day and one on the third. Expected: the step goes 1, 2 (once for the whole second day), 3;
// each later start of a day plans what its first start planned, less what has passed.
TEST(Notification_Planner, the_step_advances_once_a_day_and_a_restart_keeps_the_days_plan)
{
    const NotificationDataMulti plan = Make_Reminder_Plan(7);
    Notification_Plan_Result first = Plan(plan, At(14, 9), {});
    // The first day: restarting changes nothing, and what has passed is left out.
    const Notification_Plan_Result again = Plan(plan, At(14, 12, 30), first.m_State);
    EXPECT_EQ(again.m_State, first.m_State);
    ASSERT_EQ(again.m_Reminders.size(), first.m_Reminders.size() - 1) << "the 11:00 reminder has passed";
    for (std::size_t i = 0; i < again.m_Reminders.size(); ++i) {
        EXPECT_EQ(again.m_Reminders[i].m_Id, first.m_Reminders[i + 1].m_Id);
        EXPECT_EQ(again.m_Reminders[i].m_At, first.m_Reminders[i + 1].m_At);
        EXPECT_EQ(again.m_Reminders[i].m_Text, first.m_Reminders[i + 1].m_Text);
    }

    const Notification_Plan_Result morning = Plan(plan, At(15, 8), first.m_State);
    EXPECT_EQ(morning.m_State.m_Step, 2);
    Expect_Sound(morning, At(15, 8));
    EXPECT_NE(morning.m_Reminders.front().m_Title.find("day 2"), std::string::npos) << "nothing for the day of the start";
    EXPECT_EQ(Days_Ahead(morning.m_Reminders.front(), At(15, 8)), 1);
    for (const Date_Time later : {At(15, 13), At(15, 23, 59)}) {
        const Notification_Plan_Result restart = Plan(plan, later, morning.m_State);
        EXPECT_EQ(restart.m_State, morning.m_State);
        ASSERT_EQ(restart.m_Reminders.size(), morning.m_Reminders.size());
        EXPECT_EQ(restart.m_Reminders.front().m_At, morning.m_Reminders.front().m_At);
        EXPECT_EQ(restart.m_Reminders.back().m_Id, morning.m_Reminders.back().m_Id);
    }
    EXPECT_EQ(Plan(plan, At(16, 7), morning.m_State).m_State.m_Step, 3);
}

TEST(Notification_Planner, after_the_last_day_only_the_tail_repeats_and_a_clock_set_back_plans_no_past)
{
    const NotificationDataMulti plan = Make_Reminder_Plan(7);
    const Date_Time first_Start = At(1, 9);
    Notification_State state{true, first_Start.m_Local_Ms / 1000, 6, At(7, 0).m_Local_Ms / 1000};
    const Date_Time day_8 = At(8, 10);
    const Notification_Plan_Result last = Plan(plan, day_8, state);
    EXPECT_EQ(last.m_State.m_Step, 7);
    ASSERT_EQ(last.m_Reminders.size(), 15u) << "step 6 is the last index: no day entries, only the tail";
    const int start = Days_Ahead(last.m_Reminders.front(), day_8);
    EXPECT_TRUE(start == 3 || start == 4) << "r + 2 days ahead";
    EXPECT_EQ(Days_Ahead(last.m_Reminders.back(), day_8), start + 14);
    Expect_Sound(last, day_8);

    const Date_Time day_9 = At(9, 10);
    const Notification_Plan_Result beyond = Plan(plan, day_9, last.m_State);
    EXPECT_EQ(beyond.m_State.m_Step, 8);
    ASSERT_EQ(beyond.m_Reminders.size(), 15u);
    const int beyond_Start = Days_Ahead(beyond.m_Reminders.front(), day_9);
    EXPECT_TRUE(beyond_Start == 1 || beyond_Start == 2) << "the repetition begins r days ahead";

    // The clock set back before the first start: nothing in the past, the state untouched.
    const Date_Time back = At(1, 6);
    const Notification_Plan_Result early = Plan(plan, back, state);
    EXPECT_EQ(early.m_State, state);
    Expect_Sound(early, back);
}

TEST(Notification_Planner, an_empty_plan_plans_nothing_and_keeps_the_state)
{
    const Notification_State state{true, 1000, 3, 0};
    const Notification_Plan_Result result = Plan(NotificationDataMulti{}, At(14, 10), state);
    EXPECT_TRUE(result.m_Reminders.empty());
    EXPECT_EQ(result.m_State, state);
}

} // namespace
