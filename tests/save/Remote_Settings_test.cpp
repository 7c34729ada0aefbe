// The remote-settings step with good, missing and hostile settings files, and its text rules.
#include "save/Remote_Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "save/Remote_Config.h"
#include "save/RootManager.h"
#include "tests/support/Deep_Json.h"
#include "tests/support/Save_Fixture.h"

namespace {

namespace fs = std::filesystem;

// Each test writes a settings file into a temporary folder, points a Remote_Config at that folder
// and lets initRemoteConfig carry the values into a Remote_Settings and on into RootManager.
// Results are read on both sides, because a value can reach the settings without reaching
// RootManager. GoogleTest builds a new fixture for each test, so no file is left over from another
// test, but a loop over cases has to clean up between its own rounds.
class Remote_Settings_Test : public test_support::Save_Fixture {
protected:
    test_support::Temp_Dir m_Dir;
    // The name comes from Remote_Config itself, so a file written here is the one that a
    // Remote_Config built on m_Dir.Path() looks for.
    fs::path Settings_File() const { return m_Dir.Path() / Remote_Config::k_File_Name; }
};

// Both parsers are called without a save, a RootManager or a file. The empty optional means
// "unreadable" and must stay distinct from 0: the fetch step replaces a value by 0 but keeps the
// old one when the text is unreadable.
TEST(Remote_Settings, texts_read_as_the_game_writes_them)
{
    struct Int_Case {
        const char* text;
        std::optional<int> value;
    };
    // Blanks around a number are dropped, and "off" or a blank text counts as 0. 99999999999 is
    // above 2147483647, the largest 32-bit int, and is refused instead of being cut down to fit.
    const Int_Case ints[] = {
        {"12", 12}, {" 12 ", 12}, {"-3", -3}, {"off", 0}, {"OFF", 0}, {"", 0}, {"  ", 0},
        {"1.5", std::nullopt}, {"12a", std::nullopt}, {"yes", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const Int_Case& c : ints) EXPECT_EQ(Remote_Settings::Parse_Int(c.text), c.value) << '"' << c.text << '"';

    struct List_Case {
        const char* text;
        std::optional<std::vector<int>> list;
    };
    // OFF and a blank text give a list holding one 0, not an empty list. One bad item refuses the
    // whole list, so "3,x" does not yield {3}. An empty item between or after commas is bad too,
    // although an entirely empty text is accepted.
    const List_Case lists[] = {
        {"OFF", std::vector<int>{0}},
        {"", std::vector<int>{0}},
        {"3, 8", std::vector<int>{3, 8}},
        {"5,15,51,81,151,301", std::vector<int>{5, 15, 51, 81, 151, 301}},
        {" 600 ", std::vector<int>{600}},
        {"3,,8", std::nullopt},
        {"3,x", std::nullopt},
        {"3,", std::nullopt},
        {"3;8", std::nullopt},
    };
    for (const List_Case& c : lists) EXPECT_EQ(Remote_Settings::Parse_List(c.text), c.list) << '"' << c.text << '"';
}

// What is tested: what each kind of settings file does to the settings and to RootManager.
// Actions: for each case, a RootManager whose scene switches tutorials off, a settings file (or none,
// or a folder in its place), and the remote step.
// Expected: a failed fetch changes nothing; usable values are taken; unusable ones keep what was in
// force; keys the file lacks take their registered default, or keep their before-fetch value when
// none is registered.
TEST_F(Remote_Settings_Test, each_settings_file_changes_exactly_what_it_may)
{
    // The rows below fill this struct by position. Several neighbours are plain ints, so a member
    // added or moved here without changing every row can still compile and compare the wrong
    // values.
    struct Expected {
        bool fetched;
        int max_energy;
        // The setting is a whole number of tenths: "12" is expected to arrive as 1.2.
        double pencent;
        bool very_hard;
        bool tutorials;
        int ad_resume;
        int time_resume;
        int ad_close;
        int close_from_level;
        std::vector<int> level_show_rate;
        std::vector<int> cmp_reset;
    };
    const std::vector<int> k_Rate{5, 15, 51, 81, 151, 301};
    // These values differ on purpose from the registered defaults in three places: tutorials are
    // off instead of on, ad_resume is 1 instead of 0 and time_resume is 10 instead of 20. That is
    // how a row tells "nothing was touched" from "the defaults were taken", as the "{}" row shows.
    const Expected k_Before_Fetch{false, 10, 1.0, false, false, 1, 10, 120, 4, k_Rate, {600}};
    struct Case {
        const char* what;
        std::optional<std::string> file;   // none: no file at all
        bool folder_in_place = false;
        Expected expected;
    };
    // A refused text and a missing key end differently. AdSetting_ResumeGame as the text "1e3" is
    // refused and stays 1, while the JSON number 1.5 is treated like an absent key and falls to
    // the default 0. In the same way a null Time_ResumeGame gives 20, but "abc" leaves 10. The
    // hostile row names all ten keys, so no default hides a value that was wrongly taken.
    const Case cases[] = {
        {"no file", std::nullopt, false, k_Before_Fetch},
        {"a folder in place of the file", std::nullopt, true, k_Before_Fetch},
        {"broken JSON", std::string("{\"Max_Energy\": \"15\""), false, k_Before_Fetch},
        {"a value nested a hundred thousand deep", "{\"Max_Energy\": " + test_support::Deep_Array_Text() + "}", false,
         k_Before_Fetch},
        {"not an object", std::string("[\"Max_Energy\", 15]"), false, k_Before_Fetch},
        {"an empty object takes the registered defaults", std::string("{}"), false,
         {true, 10, 1.0, false, true, 0, 20, 120, 4, k_Rate, {600}}},
        {"good values", std::string(R"({"Max_Energy": "15", "Time_Full_Level_pencent": "12",
             "AB_LEVEL_V020_VERYHARD": "1", "Config_On_Tut_1101": 0, "AdSetting_ResumeGame": "2",
             "Time_ResumeGame": "30", "KEY_TIME_AD_BUTTONCLOSE": 90, "SHOW_INTERTITAL_CLOSE_FORMLEVEL": "6",
             "level_show_rate": "3, 8", "CMP_RESET_GAME": "OFF"})"),
         false, {true, 15, 1.2, true, false, 2, 30, 90, 6, {3, 8}, {0}}},
        {"hostile values keep what was in force", std::string(R"({"Max_Energy": "0",
             "Time_Full_Level_pencent": "-5", "AB_LEVEL_V020_VERYHARD": "yes", "Config_On_Tut_1101": "on",
             "Time_ResumeGame": "abc", "KEY_TIME_AD_BUTTONCLOSE": "-1", "SHOW_INTERTITAL_CLOSE_FORMLEVEL": "4x",
             "level_show_rate": "3,x", "CMP_RESET_GAME": "600,,1", "AdSetting_ResumeGame": "1e3"})"),
         false, {true, 10, 1.0, false, false, 1, 10, 120, 4, k_Rate, {600}}},
        {"caps out of range and fractions keep the cap", std::string(R"({"Max_Energy": "100",
             "Time_Full_Level_pencent": "0", "AdSetting_ResumeGame": 1.5})"),
         false, {true, 10, 1.0, false, true, 0, 20, 120, 4, k_Rate, {600}}},
        {"a negative cap keeps the cap", std::string(R"({"Max_Energy": "-2"})"), false,
         {true, 10, 1.0, false, true, 0, 20, 120, 4, k_Rate, {600}}},
        {"values of the wrong JSON type are left out", std::string(R"({"Max_Energy": [15],
             "level_show_rate": {"a": 1}, "AB_LEVEL_V020_VERYHARD": true, "Time_ResumeGame": null})"),
         false, {true, 10, 1.0, false, true, 0, 20, 120, 4, k_Rate, {600}}},
        {"whole JSON numbers count as numbers", std::string(R"({"Max_Energy": 15, "AB_LEVEL_V020_VERYHARD": 1})"),
         false, {true, 15, 1.0, true, true, 0, 20, 120, 4, k_Rate, {600}}},
        {"an empty text is 0", std::string(R"({"SHOW_INTERTITAL_CLOSE_FORMLEVEL": "", "level_show_rate": ""})"),
         false, {true, 10, 1.0, false, true, 0, 20, 120, 0, {0}, {600}}},
        {"a file past the size limit", std::string(R"({"Max_Energy": "15", "pad": ")") +
                                           std::string(Remote_Config::k_Max_File_Bytes, 'x') + "\"}",
         false, k_Before_Fetch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round may have left a file or a folder at this path, and remove_all clears
        // either and accepts that nothing is there. Without it the folder of the second case would
        // stand where the third case has to write its file.
        fs::remove_all(Settings_File());
        if (c.file) test_support::Write_File(Settings_File(), *c.file);
        if (c.folder_in_place) fs::create_directory(Settings_File());
        // RootManager is reached through one shared instance, so a cap of 15 taken in one case
        // would still be in force in the next. The order is destroy, run one frame, then make the
        // new one.
        if (RootManager* old_root = RootManager::Instance()) old_root->Get_Object().Destroy();
        Run_Frames(1);
        // Tutorials start off because their registered default is on; a fetch that falls back to
        // the default then becomes visible as a change to true.
        Make_Root_Manager([](RootManager& root) { root.m_Is_On_Tutorials = false; });

        // Both objects are new in each round, since a Remote_Config keeps its active values and a
        // Remote_Settings its members after a failed fetch.
        Remote_Config config(m_Dir.Path());
        Remote_Settings settings;
        const Expected& e = c.expected;
        // The result says whether the file could be fetched, not whether its values were usable:
        // the hostile row expects true with each value unchanged. This call has to come before the
        // checks below, which read what it left behind.
        EXPECT_EQ(settings.initRemoteConfig(config), e.fetched);
        EXPECT_EQ(RootManager::Get_Max_Energy(), e.max_energy);
        // 1.2 has no exact binary form, so the comparison allows the tiny rounding difference of a
        // division.
        EXPECT_DOUBLE_EQ(RootManager::Get_Pencent_Config_Time(), e.pencent);
        EXPECT_EQ(RootManager::Check_AB_Level_Very_Hard(), e.very_hard);
        // The boss type is not a setting of its own; it follows the very-hard flag, AI_ATK when on
        // and Normal when off.
        EXPECT_EQ(RootManager::Get_Type_AI_Boss(), e.very_hard ? Type_AI_Boss::AI_ATK : Type_AI_Boss::Normal);
        EXPECT_EQ(RootManager::Check_Is_On_Tutorials(), e.tutorials);
        EXPECT_EQ(settings.m_Ad_Setting_Resume_Game, e.ad_resume);
        EXPECT_EQ(settings.m_Time_Resume_Game, e.time_resume);
        EXPECT_EQ(settings.m_Time_Ad_Button_Close, e.ad_close);
        EXPECT_EQ(settings.m_Show_Intertital_Close_Form_Level, e.close_from_level);
        EXPECT_EQ(settings.m_Level_Show_Rate, e.level_show_rate);
        EXPECT_EQ(settings.m_Cmp_Reset_Game, e.cmp_reset);
    }
}

// What is tested: a flag whose fetched text is no number keeps the value in force, also when that value
// is on; a number replaces it, on only for 1.
// Actions: per case a RootManager whose scene switches tutorials off, a first fetch that sets all four
// flags, then a second fetch that gives all four the same text.
// Expected: every flag, in the settings and in RootManager, is as the case says; a refused text is
// logged once per flag and a number is not.
TEST_F(Remote_Settings_Test, an_unreadable_flag_keeps_the_value_in_force_even_when_it_is_on)
{
    const char* const k_Flags[] = {"AB_Hold_Level3012", "Init_AB_FourLevel_0901", "Config_On_Tut_1101",
                                   "AB_LEVEL_V020_VERYHARD"};
    // Builds one JSON object that gives each of the four flags the same text. The text goes in
    // unescaped, so a case with a quote or a backslash in it would produce broken JSON and a
    // failed fetch.
    auto file_setting_all_flags = [&](const std::string& text) {
        std::string json = "{";
        // The text is only "{" before the first key, so its size is 1 and no comma is written;
        // from the second key on it is longer and each pair gets a comma in front.
        for (const char* key : k_Flags) json += std::string(json.size() > 1 ? ", " : "") + '"' + key + "\": \"" + text + '"';
        return json + "}";
    };
    struct Case {
        const char* earlier;
        const char* later;
        bool expected;
        bool refused;
    };
    // The two outcomes are easy to mix up. "1.0" is not a whole number, so it is refused and the
    // flag stays on; "2" and "-1" are readable numbers other than 1, so they switch it off without
    // a warning. "0" followed by "yes" stays off, which shows that a refused text keeps the old
    // value and does not simply mean on.
    const Case cases[] = {
        {"1", "yes", true, true},  {"1", "on", true, true},   {"1", "1.0", true, true},
        {"1", "true", true, true}, {"0", "yes", false, true}, {"1", "0", false, false},
        {"1", "2", false, false},  {"1", "-1", false, false}, {"1", "OFF", false, false},
        {"1", "", false, false},   {"0", " 1 ", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "earlier \"" << c.earlier << "\", later \"" << c.later << '"');
        if (RootManager* old_root = RootManager::Instance()) old_root->Get_Object().Destroy();
        Run_Frames(1);
        Make_Root_Manager([](RootManager& root) { root.m_Is_On_Tutorials = false; });
        Remote_Config config(m_Dir.Path());
        Remote_Settings settings;
        test_support::Write_File(Settings_File(), file_setting_all_flags(c.earlier));
        ASSERT_TRUE(settings.initRemoteConfig(config));
        // Proves that the first fetch really reached RootManager. If it had not, a later "kept"
        // value would say nothing, so the test stops here.
        ASSERT_EQ(RootManager::Check_Is_On_Tutorials(), std::string(c.earlier) == "1");

        // The log is emptied after the first fetch so that the counts below belong to the second
        // one alone.
        Clear_Log();
        test_support::Write_File(Settings_File(), file_setting_all_flags(c.later));
        ASSERT_TRUE(settings.initRemoteConfig(config));
        EXPECT_EQ(settings.m_Is_AB_Hold_Level3012, c.expected);
        EXPECT_EQ(settings.m_Is_Init_AB_FourLevel_0901, c.expected);
        // This flag is an optional, unlike the other three. Wrapping the expected value makes an
        // empty optional fail for true and for false alike.
        EXPECT_EQ(settings.m_Is_On_Tut_1101, std::optional<bool>(c.expected));
        EXPECT_EQ(settings.m_Is_AB_Level_Very_Hard, c.expected);
        EXPECT_EQ(RootManager::Check_Is_On_Tutorials(), c.expected);
        EXPECT_EQ(RootManager::Check_AB_Level_Very_Hard(), c.expected);
        // The count must be exactly 1 for a refused text, so logging the same refusal twice fails
        // as well as not logging it.
        for (const char* key : k_Flags)
            EXPECT_EQ(Count_Warnings_Containing(std::string("the flag \"") + key + '"'), c.refused ? 1u : 0u) << key;
    }
}

// Two kinds of refusal are covered: 0 is a number but lies outside 1..99, while "abc" is no number
// at all. Neither makes the fetch itself fail.
TEST_F(Remote_Settings_Test, every_refused_value_is_logged_with_its_key_and_reason)
{
    test_support::Write_File(Settings_File(), R"({"Max_Energy": "0", "Time_Full_Level_pencent": "abc"})");
    Make_Root_Manager();
    Remote_Config config(m_Dir.Path());
    Remote_Settings settings;
    EXPECT_TRUE(settings.initRemoteConfig(config));
    EXPECT_EQ(Count_Warnings_Containing("\"Max_Energy\" = 0 is outside 1..99; it stays 10"), 1u);
    EXPECT_EQ(Count_Warnings_Containing("\"Time_Full_Level_pencent\" = \"abc\" is not a whole number"), 1u);
}

// The same Remote_Config and Remote_Settings serve both fetches. After the file is gone the cap
// must still be 15, neither the starting 10 nor a registered default.
TEST_F(Remote_Settings_Test, a_failed_fetch_later_in_the_run_keeps_the_fetched_values)
{
    test_support::Write_File(Settings_File(), R"({"Max_Energy": "15", "level_show_rate": "3, 8"})");
    Make_Root_Manager();
    Remote_Config config(m_Dir.Path());
    Remote_Settings settings;
    ASSERT_TRUE(settings.initRemoteConfig(config));
    fs::remove(Settings_File());
    EXPECT_FALSE(settings.initRemoteConfig(config));
    // The status describes the latest attempt, even though the values still in use come from the
    // earlier, successful one.
    EXPECT_EQ(config.Get_Last_Fetch_Status(), Remote_Config::Fetch_Status::Failure);
    EXPECT_EQ(RootManager::Get_Max_Energy(), 15);
    EXPECT_EQ(settings.m_Level_Show_Rate, (std::vector<int>{3, 8}));
    EXPECT_EQ(config.Get_Value("Max_Energy"), "15") << "the active values stay active";
}

// With is_Test_Level set, fetched values stop at Remote_Settings: it holds 15 while RootManager
// goes on answering 10. Builds without developer switches skip the test because the switch cannot
// work there.
TEST_F(Remote_Settings_Test, while_testing_levels_no_fetched_value_changes_root_manager)
{
    if (!RootManager::Developer_Switches_Allowed()) GTEST_SKIP() << "this build has no developer switches";
    // All four values differ from what RootManager starts with here (10, 1.0, off and tutorials
    // on), so a single one leaking through fails a check.
    test_support::Write_File(Settings_File(), R"({"Max_Energy": "15", "Time_Full_Level_pencent": "12",
        "AB_LEVEL_V020_VERYHARD": "1", "Config_On_Tut_1101": "0"})");
    Make_Root_Manager([](RootManager& root) { root.is_Test_Level = true; });
    Remote_Config config(m_Dir.Path());
    Remote_Settings settings;
    EXPECT_TRUE(settings.initRemoteConfig(config));
    EXPECT_EQ(RootManager::Get_Max_Energy(), 10);
    EXPECT_DOUBLE_EQ(RootManager::Get_Pencent_Config_Time(), 1.0);
    EXPECT_FALSE(RootManager::Check_AB_Level_Very_Hard());
    EXPECT_TRUE(RootManager::Check_Is_On_Tutorials());
    EXPECT_EQ(settings.m_Max_Energy, 15) << "the fetched value itself is kept for whoever reads it";
}

// No RootManager is made here, so the step must cope with a missing instance. Get_Max_Energy is
// static and still answers 10.
TEST_F(Remote_Settings_Test, without_root_manager_the_step_still_reads_the_values)
{
    test_support::Write_File(Settings_File(), R"({"Max_Energy": "15"})");
    Remote_Config config(m_Dir.Path());
    Remote_Settings settings;
    EXPECT_TRUE(settings.initRemoteConfig(config));
    EXPECT_EQ(settings.m_Max_Energy, 15);
    EXPECT_EQ(RootManager::Get_Max_Energy(), 10);
}

// Fetching and activating are separate steps. A fetched value is held back until Activate, so
// reads in between keep giving the earlier answer.
TEST(Remote_Config, reads_answer_the_active_value_else_the_default_else_nothing)
{
    test_support::Temp_Dir dir;
    test_support::Write_File(dir.Path() / Remote_Config::k_File_Name, R"({"a": "fetched", "c": 7})");
    Remote_Config config(dir.Path());
    // The four keys cover each source: "a" is in the file and the defaults, "b" only in the
    // defaults, "c" only in the file and "d" in neither. The file's number 7 is read back as the
    // text "7".
    config.Set_Defaults({{"a", "default a"}, {"b", "default b"}});
    EXPECT_EQ(config.Get_Last_Fetch_Status(), Remote_Config::Fetch_Status::Not_Fetched);
    EXPECT_EQ(config.Get_Value("a"), "default a");
    EXPECT_TRUE(config.Fetch());
    EXPECT_EQ(config.Get_Value("a"), "default a") << "fetched values wait for activation";
    EXPECT_TRUE(config.Activate());
    // Activate reports whether it had something new to put in force, so false here is not an
    // error.
    EXPECT_FALSE(config.Activate()) << "nothing new to activate";
    EXPECT_EQ(config.Get_Value("a"), "fetched");
    EXPECT_EQ(config.Get_Value("b"), "default b");
    EXPECT_EQ(config.Get_Value("c"), "7");
    EXPECT_EQ(config.Get_Value("d"), std::nullopt);
}

} // namespace
