// The page's save menu: the backup it hands over is dated and complete, and an upload is checked before it restores.
#include "app/Browser_Save_Menu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/Device_Clock.h"
#include "engine/Web_Platform.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "tests/support/Save_Fixture.h"

namespace {

namespace fs = std::filesystem;

class Browser_Save_Menu_Test : public test_support::Save_Fixture {
protected:
    // The save handlers are static state of Web_Platform, so they outlive a test. Clearing them
    // here keeps what Register() installs in one test from answering the page's calls in the next.
    ~Browser_Save_Menu_Test() override { engine::Web_Platform::Set_Save_Handlers({}, {}); }

    test_support::Temp_Dir m_Dir;
};

TEST_F(Browser_Save_Menu_Test, export_writes_a_dated_backup_that_import_restores)
{
    Make_Data_Saved();
    DataSaved::Set_Coin(4321, false);
    DataSaved::Set_Level_Complete(0);
    std::string message;
    const fs::path backup = Browser_Save_Menu::Export(m_Dir.Path(), *m_Clock, message);
    ASSERT_EQ(backup.filename(), "bedlock-save-2026-03-14.json") << message;
    EXPECT_NE(test_support::Read_File(backup).find(Name("key_coin")), std::string::npos);

    // Overwriting the coins with 1 first means the 4321 read below can only have come from the
    // backup.
    DataSaved::Set_Coin(1, false);
    EXPECT_EQ(Browser_Save_Menu::Import(backup, message), 0) << message;
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 4321);
}

TEST_F(Browser_Save_Menu_Test, a_bad_upload_is_refused_with_its_reason_and_changes_nothing)
{
    Make_Data_Saved();
    DataSaved::Set_Coin(77, false);
    const fs::path upload = m_Dir.Path() / "upload.json";
    // The JSON breaks off inside the open "values" array, so the upload fails at parsing, before
    // any value could be applied.
    test_support::Write_File(upload, "{\"app_id\": \"studio.bedlock.game\", \"format\": 1, \"values\": [");
    std::string message;
    EXPECT_EQ(Browser_Save_Menu::Import(upload, message), 2);
    // The page says "refused, nothing changed" itself; it shows only the reason, without the path.
    EXPECT_EQ(message.rfind("it is not valid JSON", 0), 0u) << message;
    EXPECT_EQ(message.find(upload.string()), std::string::npos) << message;
    EXPECT_EQ(message.find("Nothing was changed"), std::string::npos) << message;
    EXPECT_EQ(message.back(), '.');
    // The balance set before the upload still stands, so the refusal came before any write to the
    // save.
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 77);
}

TEST_F(Browser_Save_Menu_Test, the_page_is_told_when_no_save_is_open_or_no_download_can_be_made)
{
    std::string message;
    // Empty handlers stand for a page whose save is not open: export then gives an empty path with
    // a message, and import returns 1.
    engine::Web_Platform::Set_Save_Handlers({}, {});
    EXPECT_TRUE(engine::Web_Platform::Export_Save_For_Page(message).empty());
    EXPECT_EQ(message, "The save is not open yet.");
    EXPECT_EQ(engine::Web_Platform::Import_Save_For_Page(m_Dir.Path() / "none.json", message), 1);

    Make_Data_Saved();
    Browser_Save_Menu::Register();
    // Natively there is no page to take the download; the written backup is not left behind either.
    EXPECT_TRUE(engine::Web_Platform::Export_Save_For_Page(message).empty());
    EXPECT_EQ(message, "The backup could not be handed to the browser as a download.");
    // The registered export is given no clock by the test, so the expected name is built from the
    // system's date, not from m_Clock as in the first test.
    const engine::Civil_Time today = engine::System_Device_Clock().Now().To_Civil();
    char name[40];
    std::snprintf(name, sizeof name, "bedlock-save-%04d-%02d-%02d.json", today.year, today.month, today.day);
    EXPECT_FALSE(fs::exists(fs::temp_directory_path() / name));
    // The same missing file gave 1 without handlers; now the import itself runs and refuses it
    // with 2.
    EXPECT_EQ(engine::Web_Platform::Import_Save_For_Page(m_Dir.Path() / "none.json", message), 2);
    EXPECT_EQ(message, "there is no such file.");
}

} // namespace
