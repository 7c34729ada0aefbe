// The reminder scheduler: stored state, in-run delivery, the hand-over to the user's scheduler and its cancelling.
#include "services/SampleNotificationController.h"

#include <gtest/gtest.h>

#include "engine/Preferences.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "tests/support/Fake_Notifications.h"
#include "tests/support/Save_Fixture.h"

namespace {

using Controller = SampleNotificationController;

class SampleNotificationController_Test : public test_support::Save_Fixture {
protected:
    SampleNotificationController_Test() { m_Clock->Set(engine::Date_Time::From_Civil(2026, 3, 14, 10, 0)); }

    // One run of the game: a scheduler on the fake desktop, started.
    test_support::Fake_Notification_Facility& Start_Run(bool has_Scheduler = true)
    {
        if (Controller* old = Controller::Instance()) {
            old->Get_Object().Destroy();
            Run_Frames(1);
        }
        auto facility = std::make_unique<test_support::Fake_Notification_Facility>();
        facility->m_Has_Scheduler = has_Scheduler;
        test_support::Fake_Notification_Facility& fake = *facility;
        Make_Object("Reminders").Add_Component<Controller>(&m_Plan, std::move(facility));
        Run_Frames(1);
        return fake;
    }

    const NotificationDataMulti m_Plan = test_support::Make_Reminder_Plan(3);
};

TEST_F(SampleNotificationController_Test, the_first_start_stores_an_integer_stamp_in_the_plain_keys_and_keeps_reminders_in_the_game)
{
    test_support::Fake_Notification_Facility& desktop = Start_Run();
    engine::Preferences& store = UtilGame::Get_Store();
    EXPECT_EQ(store.Get_Int(Controller::k_Key_First_Connected, -1), DataSaved::Get_TimeStamp_Now());
    EXPECT_EQ(store.Get_Int(Controller::k_Key_Step, -1), 1);
    EXPECT_FALSE(DataSaved::Get_Is_Reminders_On()) << "off by default";
    EXPECT_EQ(desktop.m_Cancels, 0);
    EXPECT_TRUE(desktop.m_Scheduled.empty()) << "nothing outlives the game while reminders are off";

    // Two hours later the first day's reminder falls due while the game runs: shown once.
    m_Clock->Advance_Seconds(2 * 3600 - 1);
    Run_Seconds(2.0);
    EXPECT_TRUE(desktop.m_Shown.empty());
    m_Clock->Advance_Seconds(1);
    Run_Seconds(3.0);
    ASSERT_EQ(desktop.m_Shown.size(), 1u);
    EXPECT_EQ(desktop.m_Shown[0].rfind("title EN day 0", 0), 0u);
}

// What is tested: the switch on, a restart, the switch off. Expected: each hand-over cancels the earlier
// one first and hands every planned reminder with its delay; nothing is shown by the game meanwhile;
// switching off cancels at once; a later run with the switch off (a restored backup) cancels what was
// left, and a run that never handed anything over runs nothing.
TEST_F(SampleNotificationController_Test, handed_over_reminders_replace_the_earlier_ones_and_switching_off_cancels_them)
{
    test_support::Fake_Notification_Facility* desktop = &Start_Run();
    Controller::Set_Reminders_On(true);
    const std::vector<Planned_Reminder>& planned = Controller::Instance()->Get_Planned();
    ASSERT_EQ(desktop->m_Cancels, 1);
    ASSERT_EQ(desktop->m_Scheduled.size(), planned.size());
    for (std::size_t i = 0; i < planned.size(); ++i) {
        EXPECT_EQ(desktop->m_Scheduled[i].m_Id, planned[i].m_Id);
        EXPECT_EQ(desktop->m_Scheduled[i].m_Delay, planned[i].m_Delay_Seconds);
    }
    m_Clock->Advance_Seconds(3 * 3600);
    Run_Seconds(2.0);
    EXPECT_TRUE(desktop->m_Shown.empty()) << "the scheduler shows handed-over reminders, not the game";

    desktop = &Start_Run();
    EXPECT_EQ(desktop->m_Cancels, 1);
    EXPECT_FALSE(desktop->m_Scheduled.empty());
    Controller::Set_Reminders_On(false);
    EXPECT_EQ(desktop->m_Cancels, 2);
    EXPECT_TRUE(desktop->m_Scheduled.empty());

    DataSaved::Set_Is_Reminders_On(true);
    Start_Run();
    DataSaved::Set_Is_Reminders_On(false);
    desktop = &Start_Run();
    EXPECT_EQ(desktop->m_Cancels, 1) << "the restored switch is off, but the last run handed reminders over";
    desktop = &Start_Run();
    EXPECT_EQ(desktop->m_Cancels, 0);
}

TEST_F(SampleNotificationController_Test, without_a_user_scheduler_the_switch_says_so_once_and_the_game_still_shows_its_own)
{
    DataSaved::Set_Is_Reminders_On(true);
    test_support::Fake_Notification_Facility& desktop = Start_Run(false);
    Controller::Set_Reminders_On(true);
    EXPECT_EQ(Count_Warnings_Containing("no user scheduler"), 1u);
    EXPECT_EQ(desktop.m_Cancels, 0);
    m_Clock->Advance_Seconds(2 * 3600);
    Run_Seconds(2.0);
    EXPECT_EQ(desktop.m_Shown.size(), 1u);
}

} // namespace
