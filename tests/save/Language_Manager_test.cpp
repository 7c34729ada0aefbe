// The interface language: restored from the save when enabled, switched by position, saved on change.
#include "save/Language_Manager.h"

#include <gtest/gtest.h>

#include "engine/Localization.h"
#include "save/DataSaved.h"
#include "tests/support/Save_Fixture.h"

namespace {

// Checks that the manager, the engine's localization and the save agree on the interface language.
// The saved name is read when the manager is enabled, so a test that needs one writes it before
// adding the component. Later choices go through the manager and are read back from the other two.
class Language_Manager_Test : public test_support::Save_Fixture {
protected:
    Language_Manager& Make_Manager() { return Make_Object("Language_Manager").Add_Component<Language_Manager>(); }
};

TEST_F(Language_Manager_Test, enabling_restores_the_saved_language)
{
    DataSaved::Set_Current_Language("Vietnamese");
    Language_Manager& manager = Make_Manager();
    EXPECT_EQ(engine::Localization::Get_Current_Language(), "Vietnamese");
    EXPECT_EQ(manager.Get_Current_Language(), "Vietnamese");
    EXPECT_TRUE(DataSaved::Is_Vietnamese_Lang());
    EXPECT_EQ(manager.Get_Languages(), engine::Localization::Get_Language_Names());
}

TEST_F(Language_Manager_Test, a_fresh_install_uses_english)
{
    Language_Manager& manager = Make_Manager();
    EXPECT_EQ(manager.Get_Current_Language(), "English");
}

TEST_F(Language_Manager_Test, an_unknown_saved_language_falls_back_to_english_and_is_logged_once)
{
    DataSaved::Set_Current_Language("Klingon");
    Language_Manager& manager = Make_Manager();
    EXPECT_EQ(manager.Get_Current_Language(), "English");
    // Disabling writes "English" over "Klingon" in the save, so enabling again finds a known name
    // and adds no second warning.
    manager.Set_Enabled(false);
    manager.Set_Enabled(true);
    EXPECT_EQ(Count_Warnings_Containing("Klingon"), 1u);
    EXPECT_EQ(DataSaved::Get_Current_Language(), "English") << "disabling saved the language in use";
}

TEST_F(Language_Manager_Test, choosing_a_language_makes_it_current_and_saves_it)
{
    Language_Manager& manager = Make_Manager();
    manager.UseVietNamese();
    EXPECT_EQ(engine::Localization::Get_Current_Language(), "Vietnamese");
    EXPECT_EQ(DataSaved::Get_Current_Language(), "Vietnamese");
    manager.UseEnglish();
    EXPECT_EQ(DataSaved::Get_Current_Language(), "English");
    manager.UseLanguage(1);
    EXPECT_EQ(DataSaved::Get_Current_Language(), "Vietnamese");
}

TEST_F(Language_Manager_Test, a_position_outside_the_list_selects_english)
{
    Language_Manager& manager = Make_Manager();
    manager.UseVietNamese();
    // The valid positions are 0 and 1, so -1 and 2 are the nearest ones outside on either side.
    for (int index : {-1, 2, 99}) {
        EXPECT_EQ(manager.GetLanguageByIndex(index), "English") << index;
        manager.UseLanguage(index);
        EXPECT_EQ(engine::Localization::Get_Current_Language(), "English") << index;
    }
    // The named shortcuts go through configurable positions; 7 is past the end and gets the same
    // English fallback as a bad argument.
    manager.m_Index_Vietnamese = 7;
    manager.UseVietNamese();
    EXPECT_EQ(manager.Get_Current_Language(), "English");
}

TEST_F(Language_Manager_Test, the_remembered_language_can_be_applied_again)
{
    Language_Manager& manager = Make_Manager();
    manager.UseVietNamese();
    // Changes the engine's language without telling the manager, which still remembers Vietnamese
    // and can put it back.
    engine::Localization::Set_Current_Language("English");
    manager.UseCurrentLanguage();
    EXPECT_EQ(engine::Localization::Get_Current_Language(), "Vietnamese");
}

} // namespace
