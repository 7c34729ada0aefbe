// The analytics facade: JSON lines in the local file, bounded rotation, the memory sink and its refusals.
#include "services/Analytics_Service.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Save_Fixture.h"

namespace {

namespace fs = std::filesystem;

// Sends events and user properties through the static Analytics_Service, then reads the records
// back from its file or its memory lines. A sink is chosen first, and for a file the service is
// shut down before reading, so the lines are complete on disk. Reading parses line by line, and
// nlohmann's parser throws on a broken or blank line, so a torn record fails the test. Refusals
// are checked by counting the fixture's warnings.
std::vector<nlohmann::json> Read_Lines(const fs::path& path)
{
    std::vector<nlohmann::json> records;
    std::istringstream in(test_support::Read_File(path));
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
}

class Analytics_Service_Test : public test_support::Save_Fixture {
protected:
    // The destructor body runs before m_Dir is destroyed, so the service lets go of its file
    // before the folder holding it disappears.
    ~Analytics_Service_Test() override { Analytics_Service::Shutdown(); }
    test_support::Temp_Dir m_Dir;
};

TEST_F(Analytics_Service_Test, events_and_properties_are_appended_as_json_lines)
{
    Analytics_Service::Use_File_Sink(m_Dir.Path());
    EXPECT_EQ(Analytics_Service::Check_And_Fix_Dependencies(), Analytics_Service::Dependency_Status::Available);
    Analytics_Service::Set_User_Property("sign_up_method", "Google");
    Analytics_Service::Log_Event("WIN_GAME_V100_LEVEL_002");
    const Analytics_Service::Parameter parameters[] = {{"revenue", 0.002}, {"currency", std::string("USD")},
                                                       {"precision", std::int64_t{2}}};
    Analytics_Service::Log_Event("ad_impression", parameters);
    Analytics_Service::Shutdown();

    auto records = Read_Lines(m_Dir.Path() / Analytics_Service::k_File_Name);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], nlohmann::json({{"type", "user_property"}, {"name", "sign_up_method"}, {"value", "Google"}}));
    // The whole object is compared, which also shows that an event without parameters has no
    // "parameters" member.
    EXPECT_EQ(records[1], nlohmann::json({{"type", "event"}, {"name", "WIN_GAME_V100_LEVEL_002"}}));
    EXPECT_EQ(records[2]["parameters"]["currency"], "USD");
    EXPECT_DOUBLE_EQ(records[2]["parameters"]["revenue"].get<double>(), 0.002);
    EXPECT_EQ(records[2]["parameters"]["precision"], 2);

    // A later run appends to the same file.
    Analytics_Service::Use_File_Sink(m_Dir.Path());
    Analytics_Service::Log_Event("PLAY_GAME");
    Analytics_Service::Shutdown();
    // Three records from the first run and one from the second: reopening must not truncate the
    // file.
    EXPECT_EQ(Read_Lines(m_Dir.Path() / Analytics_Service::k_File_Name).size(), 4u);
}

TEST_F(Analytics_Service_Test, the_file_is_rotated_so_at_most_two_bounded_files_exist)
{
    constexpr std::uintmax_t k_Limit = 4096;
    Analytics_Service::Use_File_Sink(m_Dir.Path(), k_Limit);
    // In the form the memory sink shows, EVENT_999 takes 35 bytes plus a line break, so about 113
    // records fit in 4096 bytes. A thousand events come to nearly nine times the limit and force
    // several rotations.
    for (int event = 0; event < 1000; ++event) Analytics_Service::Log_Event("EVENT_" + std::to_string(event));
    Analytics_Service::Shutdown();

    const fs::path current = m_Dir.Path() / Analytics_Service::k_File_Name;
    fs::path older = current;
    // The += operator joins the suffix to the file name, where /= would add a folder level.
    older += ".1";
    EXPECT_LE(fs::file_size(current), k_Limit);
    EXPECT_LE(fs::file_size(older), k_Limit);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(m_Dir.Path())) files += entry.is_regular_file() ? 1 : 0;
    // Several rotations still leave two files, so the older file is replaced and not numbered
    // onwards.
    EXPECT_EQ(files, 2u);
    auto newest = Read_Lines(current);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.back()["name"], "EVENT_999");
}

TEST_F(Analytics_Service_Test, switching_collection_off_drops_events_until_it_is_on_again)
{
    Analytics_Service::Use_Memory_Sink();
    Analytics_Service::Set_Analytics_Collection_Enabled(false);
    Analytics_Service::Log_Event("DROPPED");
    Analytics_Service::Set_User_Property("dropped", "too");
    Analytics_Service::Set_Analytics_Collection_Enabled(true);
    Analytics_Service::Log_Event("KEPT");
    const auto& lines = Analytics_Service::Get_Memory_Lines();
    // The calls before KEPT leave two lines of their own, neither of them a dropped record, so the
    // event stands at index 2.
    ASSERT_EQ(lines.size(), 3u);
    // nlohmann::json keeps member names sorted, which is why "name" comes before "type" in the
    // text.
    EXPECT_EQ(lines[2], R"({"name":"KEPT","type":"event"})");
}

TEST_F(Analytics_Service_Test, bad_names_never_stop_the_caller)
{
    Analytics_Service::Use_Memory_Sink();
    Analytics_Service::Log_Event("");
    // The byte ff cannot occur in UTF-8, and nlohmann's default dump throws on it. The record must
    // survive with the replacement character, bytes ef bf bd, in its place.
    Analytics_Service::Log_Event(std::string("BAD_\xff_NAME"));
    const auto& lines = Analytics_Service::Get_Memory_Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["name"], "BAD_\xef\xbf\xbd_NAME");
    EXPECT_EQ(Count_Warnings_Containing("without a name"), 1u);
}

TEST_F(Analytics_Service_Test, an_unwritable_folder_makes_the_service_unavailable_and_records_are_dropped)
{
    // A plain file stands where the folder should be, so opening fails whatever rights the test
    // user has.
    test_support::Write_File(m_Dir.Path() / "not_a_folder", "x");
    Analytics_Service::Use_File_Sink(m_Dir.Path() / "not_a_folder");
    std::string status;
    EXPECT_EQ(Analytics_Service::Check_And_Fix_Dependencies(&status), Analytics_Service::Dependency_Status::Unavailable);
    EXPECT_NE(status.find("could not be opened"), std::string::npos) << status;
    // Two records are dropped, but one warning is expected for both.
    Analytics_Service::Log_Event("DROPPED");
    Analytics_Service::Log_Event("DROPPED");
    EXPECT_EQ(Count_Warnings_Containing("records are dropped"), 1u);
}

} // namespace
