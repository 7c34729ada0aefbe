// The save backup: export and import give the same save back, and a bad backup is refused and changes nothing.
#include "save/Save_Transfer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/Memory_Preferences.h"
#include "engine/Preferences.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "tests/support/Deep_Json.h"
#include "tests/support/Save_Fixture.h"

namespace {

namespace fs = std::filesystem;

// The ending that marks a stored name as belonging to this game. Entry adds it, so "key_coin" in a
// case stands for "key_coin_none_studio.bedlock.game".
const std::string k_Suffix = "_none_studio.bedlock.game";

// Wraps ready-made entries in a valid header, so the only fault in a case is the one in its
// entries. Several entries are joined by the caller with ", ".
std::string Backup_With(const std::string& values)
{
    return R"({"app_id": "studio.bedlock.game", "format": 1, "values": [)" + values + "]}";
}

// The value is pasted in as raw JSON: 5 is a number, and a text must bring its own quotes, as in
// "\"5\"". This lets a case pair a type with a value that does not fit it. Names without this
// game's ending cannot be made here, so those cases spell out the entry by hand.
std::string Entry(const std::string& key, const std::string& type, const std::string& value)
{
    return R"({"key": ")" + key + k_Suffix + R"(", "type": ")" + type + R"(", "value": )" + value + "}";
}

// The tests move a save between a preferences store and a backup file, and judge each step by its
// exit code, the text in m_Err and a comparison of the whole store. The codes seen here are 0 for
// success, 2 for a backup that is refused and 1 for a write that failed.
class Save_Transfer_Test : public test_support::Save_Fixture {
protected:
    // A save as a player would have it, plus a value of another build and a platform value.
    void Make_Played_Save()
    {
        Make_Data_Saved();
        DataSaved::Set_Coin(1234, false);
        DataSaved::Set_Money(56, false);
        DataSaved::Decrease_Energy(3);
        DataSaved::Set_Level_Complete(0);
        DataSaved::Set_Level_Complete(1);
        DataSaved::Set_Skin_Character_Bought(Type_Character::Zues, true);
        DataSaved::Set_Current_Language("Vietnamese");
        UtilGame::SetFloat("Music_Volume", 0.35f);
        // JSON has no number for NaN, so this value survives only because floats travel as text.
        // It also means that comparing entries must count this NaN as equal to itself, which a
        // plain float comparison does not.
        UtilGame::SetFloat("Odd_Value", std::numeric_limits<float>::quiet_NaN());
        // A tab, quotes and a backslash all need escaping in JSON, so the note checks writing and
        // reading of escapes together.
        UtilGame::SetString("Player_Note", "tab\there \"quoted\" \\ done");
        // This and the next value go straight into the stored contents because their names lack
        // this game's ending. They are the two values that the export reports as left out.
        m_Contents->values["key_coin_none_studio.other.game"] = 99;
        m_Contents->values["IABTCF_AddtlConsent"] = std::string("1~");
    }

    fs::path Backup() const { return m_Dir.Path() / "backup.json"; }

    test_support::Temp_Dir m_Dir;
    std::ostringstream m_Err;
};

TEST_F(Save_Transfer_Test, export_then_import_gives_the_same_save_back)
{
    Make_Played_Save();
    engine::Preferences& store = UtilGame::Get_Store();
    const auto before = store.Get_All();
    // The test stops if the export fails, because the import below would have nothing to read.
    ASSERT_EQ(Save_Transfer::Export_Save(store, Backup(), m_Err), 0) << m_Err.str();
    EXPECT_NE(m_Err.str().find("left out 2 stored value(s)"), std::string::npos) << m_Err.str();
    // A finished export must leave no file with the .partial ending beside the backup.
    EXPECT_FALSE(fs::exists(Backup().string() + ".partial"));

    // The receiving store is filled beforehand to show that an import replaces and does not merge.
    // The consent text belongs to others and must stay, the coin count of 1 must become 1234, and
    // level 9, which the backup does not hold, must disappear.
    engine::Memory_Preferences restored;
    restored.Set_String("IABTCF_AddtlConsent", "kept");
    restored.Set_Int("key_coin_none_studio.bedlock.game", 1);
    restored.Set_Int("KEY_LEVEL_COMPLETE_9_none_studio.bedlock.game", 1);
    m_Err.str("");
    ASSERT_EQ(Save_Transfer::Import_Save(restored, Backup(), m_Err), 0) << m_Err.str();

    // Both sides are cut down to the names that Logical_Key_Of recognises, since the foreign
    // values differ by design. The vectors are compared in order, so both stores have to list
    // their entries in the same order.
    std::vector<engine::Preference_Entry> expected;
    for (const auto& entry : before)
        if (UtilGame::Logical_Key_Of(entry.key)) expected.push_back(entry);
    std::vector<engine::Preference_Entry> own;
    for (const auto& entry : restored.Get_All())
        if (UtilGame::Logical_Key_Of(entry.key)) own.push_back(entry);
    EXPECT_EQ(own, expected) << "every value of this game, exactly, and nothing newer left behind";
    EXPECT_EQ(restored.Get_String("IABTCF_AddtlConsent", ""), "kept") << "values of others are not touched";
}

// The values are stored as b, a, c, so finding them as a, b, c shows that the export sorts them.
TEST_F(Save_Transfer_Test, the_backup_is_sorted_json_with_key_type_and_value)
{
    UtilGame::SetInt("b_int", 3);
    UtilGame::SetString("a_text", "x");
    UtilGame::SetFloat("c_float", 0.5f);
    ASSERT_EQ(Save_Transfer::Export_Save(UtilGame::Get_Store(), Backup(), m_Err), 0);
    const std::string text = test_support::Read_File(Backup());
    const auto a = text.find("a_text"), b = text.find("b_int"), c = text.find("c_float");
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    // The match includes the line break and the six blanks of indentation, so a change in the
    // layout of the backup fails here. The float is a quoted text, while the int below is a bare
    // number.
    EXPECT_NE(text.find(R"("type": "float",)" "\n" R"(      "value": "0.5")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("value": 3)"), std::string::npos) << text;
}

// What is tested: a bad backup is refused whole, with a message naming what and where.
// Actions: for each case, a played save, a backup file with one fault, and an import.
// Expected: exit code 2, the message, and a store exactly as it was.
TEST_F(Save_Transfer_Test, a_bad_backup_is_refused_with_its_fault_and_changes_nothing)
{
    Make_Played_Save();
    const std::string good_coin = Entry("key_coin", "int", "5");
    struct Case {
        const char* what;
        std::string file;
        // Only a fragment is searched for, so the wording around it may change as long as the
        // fault and its place are still named.
        const char* message;
    };
    // Places count from zero: with good_coin in front, the faulty second entry is values[1].
    // 4294967296 is 2 to the power 32 and so does not fit a 32-bit int. In the last case two good
    // entries come first, so coins of 5 and money of 7 must not reach the store before the fault
    // in values[2] is found; all entries have to be checked before the first write.
    const Case cases[] = {
        {"broken JSON", "{\"app_id\": ", "is not valid JSON"},
        {"a value nested a hundred thousand deep", Backup_With(Entry("key_coin", "int", test_support::Deep_Array_Text())),
         "is nested deeper than 32 levels of arrays and objects at line 1, column"},
        {"a very long type is quoted by its start", Backup_With(Entry("a", std::string(100000, 't'), "1")), "the type \"ttt"},
        {"not an object", "[]", "must hold one JSON object"},
        {"another format", R"({"app_id": "studio.bedlock.game", "format": 2, "values": []})", "\"format\" must be 1"},
        {"another game", R"({"app_id": "studio.other.game", "format": 1, "values": []})", "not a save of this game"},
        {"an unknown member", R"({"app_id": "studio.bedlock.game", "format": 1, "values": [], "x": 1})",
         "unexpected top-level member \"x\""},
        {"values not a list", R"({"app_id": "studio.bedlock.game", "format": 1, "values": {}})", "must be a list"},
        {"an entry that is no object", Backup_With(good_coin + ", 3"), "values[1]: an entry must be an object"},
        {"an entry with an extra member", Backup_With(R"({"key": "a_none_studio.bedlock.game", "type": "int", "value": 1, "why": 0})"),
         "values[0]: unexpected member \"why\""},
        {"a name of another build", Backup_With(R"({"key": "key_coin_none_studio.other.game", "type": "int", "value": 1})"),
         "does not belong to studio.bedlock.game"},
        {"a platform name", Backup_With(R"({"key": "IABTCF_AddtlConsent", "type": "text", "value": "1~"})"),
         "does not belong"},
        {"no type", Backup_With(R"({"key": "a_none_studio.bedlock.game", "value": 1})"), "\"type\" must be"},
        {"an unknown type", Backup_With(Entry("a", "bool", "true")), "the type \"bool\""},
        {"no value", Backup_With(R"({"key": "a_none_studio.bedlock.game", "type": "int"})"), "\"value\" is missing"},
        {"an int past 32 bits", Backup_With(good_coin + ", " + Entry("key_Money", "int", "4294967296")), "values[1]"},
        {"an int written as text", Backup_With(Entry("key_Money", "int", "\"5\"")), "whole number that fits 32 bits"},
        {"a fractional int", Backup_With(Entry("key_Money", "int", "1.5")), "whole number that fits 32 bits"},
        {"a float written as a number", Backup_With(Entry("Music_Volume", "float", "0.5")), "number written as text"},
        {"a float that is no number", Backup_With(Entry("Music_Volume", "float", "\"loud\"")), "number written as text"},
        {"text that is no JSON text", Backup_With(Entry("Player_Note", "text", "12")), "must be a JSON text"},
        {"negative coins", Backup_With(good_coin + ", " + Entry("key_coin", "int", "-5")), "values[1]"},
        {"negative coins, the message", Backup_With(Entry("key_coin", "int", "-5")), "the value -5 is negative"},
        {"a flag of 2", Backup_With(Entry("KEY_Status_Sound", "int", "2")), "must be 1 or 0, not 2"},
        {"a character that does not exist", Backup_With(Entry("KEY_Skin_Character_Equipped", "int", "42")),
         "no member of its enumeration"},
        {"a monster that is an occupant slot", Backup_With(Entry("KEY_Skin_Boss_Equipped", "int", "3")),
         "no member of its enumeration"},
        {"a quest that does not exist", Backup_With(Entry("KEY_Type_Quest_Mission_DailyMission_1", "int", "15")),
         "no member of its enumeration"},
        {"coins as text", Backup_With(Entry("key_coin", "text", "\"many\"")), "must be of type \"int\""},
        {"an unknown language", Backup_With(Entry("Current_Language", "text", "\"Klingon\"")), "not a language"},
        {"the same name twice", Backup_With(good_coin + ", " + good_coin), "values[1] (\"key_coin" },
        {"a fault after good entries", Backup_With(good_coin + ", " + Entry("key_Money", "int", "7") + ", " +
                                                   Entry("KEY_Is_Full_Energy", "int", "-1")), "values[2]"},
    };
    engine::Preferences& store = UtilGame::Get_Store();
    // One snapshot serves all cases, because no refused import may alter the store. If one did,
    // that case and the ones after it would fail.
    const auto before = store.Get_All();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::Write_File(Backup(), c.file);
        m_Err.str("");
        EXPECT_EQ(Save_Transfer::Import_Save(store, Backup(), m_Err), 2);
        EXPECT_NE(m_Err.str().find(c.message), std::string::npos) << m_Err.str();
        EXPECT_NE(m_Err.str().find("Nothing was changed."), std::string::npos) << m_Err.str();
        EXPECT_EQ(store.Get_All(), before);
    }
}

TEST_F(Save_Transfer_Test, a_missing_or_oversized_backup_is_refused)
{
    EXPECT_EQ(Save_Transfer::Import_Save(UtilGame::Get_Store(), m_Dir.Path() / "none.json", m_Err), 2);
    EXPECT_NE(m_Err.str().find("there is no such file"), std::string::npos) << m_Err.str();
    // The folder itself is passed as the backup. The path exists, so it must get a different
    // message from a missing file.
    EXPECT_EQ(Save_Transfer::Import_Save(UtilGame::Get_Store(), m_Dir.Path(), m_Err), 2);
    EXPECT_NE(m_Err.str().find("it is not a file"), std::string::npos) << m_Err.str();
    {
        // Seeking to the limit and writing one byte gives a file of k_Max_File_Bytes + 1 bytes,
        // just one too many, without writing out the rest. The enclosing block closes the stream,
        // so the full size is on disk before the import looks at it.
        std::ofstream big(Backup(), std::ios::binary);
        big.seekp(static_cast<std::streamoff>(Save_Transfer::k_Max_File_Bytes));
        big.put('x');
    }
    m_Err.str("");
    EXPECT_EQ(Save_Transfer::Import_Save(UtilGame::Get_Store(), Backup(), m_Err), 2);
    EXPECT_NE(m_Err.str().find("far more than any save backup"), std::string::npos) << m_Err.str();
}

// The backup is valid, so the code is 1 and not 2. The coin entry comes before the failing one and
// many values of the played save are absent from the backup; neither that write nor those removals
// may remain after the failure.
TEST_F(Save_Transfer_Test, a_store_that_cannot_take_the_backup_is_left_as_it_was)
{
    Make_Played_Save();
    test_support::Write_File(Backup(), Backup_With(Entry("key_coin", "int", "5") + ", " + Entry("key_Money", "int", "7")));
    engine::Preferences& store = UtilGame::Get_Store();
    const auto before = store.Get_All();
    Fail_Writes_Touching("key_Money");
    EXPECT_EQ(Save_Transfer::Import_Save(store, Backup(), m_Err), 1);
    EXPECT_NE(m_Err.str().find("the save is as it was before"), std::string::npos) << m_Err.str();
    EXPECT_EQ(store.Get_All(), before);
}

// The target folder does not exist. The export has to fail without creating it and without leaving
// part of a backup.
TEST_F(Save_Transfer_Test, an_export_that_cannot_be_written_leaves_no_file_behind)
{
    DataSaved::Set_Coin(5);
    const fs::path nowhere = m_Dir.Path() / "missing_folder" / "backup.json";
    EXPECT_EQ(Save_Transfer::Export_Save(UtilGame::Get_Store(), nowhere, m_Err), 1);
    EXPECT_NE(m_Err.str().find("could not write the save backup"), std::string::npos) << m_Err.str();
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

} // namespace
