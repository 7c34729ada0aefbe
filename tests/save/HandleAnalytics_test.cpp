// The analytics start: collection and the sign-up property when the service is available, an error otherwise.
#include "save/HandleAnalytics.h"

#include <gtest/gtest.h>

#include "save/DataSaved.h"
#include "services/Analytics_Service.h"
#include "tests/support/Save_Fixture.h"

namespace {

class HandleAnalytics_Test : public test_support::Save_Fixture {
protected:
    // The service is static, so a sink left open would reach the next test; the unavailable case
    // opens none and relies on finding none.
    ~HandleAnalytics_Test() override { Analytics_Service::Shutdown(); }
};

TEST_F(HandleAnalytics_Test, start_enables_collection_and_sets_the_sign_up_method)
{
    Analytics_Service::Use_Memory_Sink();
    Make_Object("HandleAnalytics").Add_Component<HandleAnalytics>();
    Run_Frames(1);
    // Held by reference, so the event logged further down shows up as the third line without
    // fetching the list again.
    const auto& lines = Analytics_Service::Get_Memory_Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"enabled":true,"type":"collection"})");
    EXPECT_EQ(lines[1], R"({"name":"sign_up_method","type":"user_property","value":"Google"})");
    HandleAnalytics::LogEventWithString("PLAY_GAME_V100_LEVEL_001", "ignored");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], R"({"name":"PLAY_GAME_V100_LEVEL_001","type":"event"})");
}

TEST_F(HandleAnalytics_Test, an_unavailable_service_is_reported_as_an_error_and_events_are_still_handed_over)
{
    // No memory sink is opened here, which is what makes the dependency check fail at start.
    Make_Object("HandleAnalytics").Add_Component<HandleAnalytics>();
    Run_Frames(1);
    EXPECT_EQ(Count_Warnings_Containing("Could not resolve all analytics dependencies: no analytics sink"), 1u);
    HandleAnalytics::LogEventWithString("WIN_GAME", "");   // dropped by the service, never thrown
}

TEST_F(HandleAnalytics_Test, a_second_instance_destroys_itself_and_quitting_closes_the_service)
{
    Analytics_Service::Use_Memory_Sink();
    HandleAnalytics& first = Make_Object("First").Add_Component<HandleAnalytics>();
    Make_Object("Second").Add_Component<HandleAnalytics>();
    Run_Frames(1);
    EXPECT_EQ(HandleAnalytics::Instance(), &first);
    // One start writes two lines, collection and sign-up property; a second start would have made
    // four.
    EXPECT_EQ(Analytics_Service::Get_Memory_Lines().size(), 2u) << "only the first one started";
    first.Get_Object().Destroy();
    Run_Frames(1);
    // Checked before the fixture's destructor runs, so the closing can only come from destroying
    // the first instance.
    EXPECT_EQ(Analytics_Service::Check_And_Fix_Dependencies(), Analytics_Service::Dependency_Status::Unavailable);
}

TEST_F(HandleAnalytics_Test, the_statistics_switch_is_kept_and_stops_the_events_until_it_is_on_again)
{
    Analytics_Service::Use_Memory_Sink();
    // Stored before the component exists, because its start reads the switch: off gives a single
    // collection record and no sign-up property.
    DataSaved::Set_Is_Statistics_On(false);
    Make_Object("HandleAnalytics").Add_Component<HandleAnalytics>();
    Run_Frames(1);
    HandleAnalytics::LogEventWithString("WIN_GAME", "");
    const auto& lines = Analytics_Service::Get_Memory_Lines();
    ASSERT_EQ(lines.size(), 1u) << "only the record of the switch";
    EXPECT_EQ(lines[0], R"({"enabled":false,"type":"collection"})");

    HandleAnalytics::Set_Statistics_On(true);
    HandleAnalytics::LogEventWithString("WIN_GAME", "");
    EXPECT_TRUE(DataSaved::Get_Is_Statistics_On());
    // One line before, plus one written by switching on, plus the new event makes three; the event
    // logged while off is lost, not replayed, or there would be four.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], R"({"name":"WIN_GAME","type":"event"})");
}

} // namespace
