// The bootstrap component: getter fallbacks, release values, the test and marketing switches, and the
// rule that a release build can never turn them on.
#include "save/RootManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "tests/support/Save_Fixture.h"

namespace {

// Drives the component through its two stages and checks what each leaves behind. The scene's
// fields are set by the callback given to Make_Root_Manager, so they are in place when creation
// settles the switches and release values. The next frame performs the start, which writes grants
// such as coins, energy and levels to the save, and remote updaters can run between the two.
// Results are read from the component, from its static getters and from DataSaved. Tests that need
// developer switches are skipped in builds without them, while release rules can be forced in any
// build.
class RootManager_Test : public test_support::Save_Fixture {
protected:
    // A scene that asks for every developer and marketing switch at once.
    static void Ask_For_Everything(RootManager& root)
    {
        // The values are chosen to differ from the release ones, for example Line_Up against
        // Normal and a cap of 30 against 10, so that a field left unreset shows up.
        root.is_Test_Level = true;
        root.is_Full_Coin = true;
        root.is_Build_For_Marketing = true;
        root.isUnlockAllLevel = true;
        root.is_Test_Unlock_Level = true;
        root.m_Max_Level_Unlock = 5;
        root.isTestAD = true;
        root.isTestNotifile = true;
        root.m_Is_Test_AB_Time_Vampire_Attack = true;
        root.m_Type_AI_Boss = Type_AI_Boss::Line_Up;
        root.m_Max_Energy = 30;
    }
};

TEST_F(RootManager_Test, getters_answer_their_fallbacks_while_no_instance_exists)
{
    // Most fallbacks match what a release instance answers, but not all: auto sleep is false here
    // and true once an instance has taken its release values, so asking before creation can give a
    // different answer.
    EXPECT_EQ(RootManager::Get_Max_Energy(), 10);
    EXPECT_DOUBLE_EQ(RootManager::Get_Pencent_Config_Time(), 1.0);
    EXPECT_TRUE(RootManager::Check_Is_On_Tutorials());
    EXPECT_FALSE(RootManager::Check_AB_Level_Very_Hard());
    EXPECT_FALSE(RootManager::Check_AB_Auto_Sleep());
    EXPECT_EQ(RootManager::Get_Type_AI_Boss(), Type_AI_Boss::Normal);
    EXPECT_FALSE(RootManager::Check_AB_Boss_Line_Up());
    EXPECT_FALSE(RootManager::Get_Is_Test_AB_Time_Vampire_Attack());
    EXPECT_FALSE(RootManager::Check_Is_Type_Level_Hard_4_Minutes());
    EXPECT_FALSE(RootManager::Check_Is_AB_SKin());
    EXPECT_FALSE(RootManager::Check_Is_Test_AD());
    EXPECT_EQ(RootManager::Get_Version_Text(), "");
}

TEST_F(RootManager_Test, without_the_test_level_switch_creation_sets_every_release_value)
{
    RootManager& root = Make_Root_Manager([](RootManager& r) {
        Ask_For_Everything(r);
        // Everything else stays asked for, so this one switch decides whether the other fields
        // survive creation.
        r.is_Test_Level = false;
        // These two are set against their release values, true and 1.0, to show that creation
        // overwrites tuning fields as well as switches.
        r.m_Is_AB_Auto_Sleep = false;
        r.m_Time_Full_Level_pencent = 3;
    });
    EXPECT_FALSE(root.is_Full_Coin);
    EXPECT_FALSE(root.is_Build_For_Marketing);
    EXPECT_FALSE(root.isUnlockAllLevel);
    EXPECT_FALSE(root.isTestAD);
    EXPECT_EQ(root.m_Type_AI_Boss, Type_AI_Boss::Normal);
    EXPECT_TRUE(RootManager::Check_AB_Auto_Sleep());
    EXPECT_EQ(RootManager::Get_Max_Energy(), 10);
    EXPECT_DOUBLE_EQ(RootManager::Get_Pencent_Config_Time(), 1.0);
    EXPECT_EQ(root.VERSION, "100");
    // The checks above hold straight after creation; this frame runs the start, which must then
    // find no switch left to grant coins or levels.
    Run_Frames(1);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), 0);
}

// What is tested: a build without developer switches ignores every one of them.
// Actions: release rules forced; a scene asks for test levels, free coins, marketing, unlock-all,
// test unlocks, unseen videos and the notification test; the component wakes and starts.
// Expected: no coins, no energy grant, no characters, no levels, every test getter false.
TEST_F(RootManager_Test, a_release_build_never_turns_on_a_developer_or_marketing_switch)
{
    // Has to come before the component is made, because creation already consults the rule.
    RootManager::Set_Release_Rules_Forced(true);
    ASSERT_FALSE(RootManager::Developer_Switches_Allowed());
    RootManager& root = Make_Root_Manager(Ask_For_Everything);
    // A field changed after creation is caught again at start.
    root.is_Full_Coin = true;
    root.isTestAD = true;
    Run_Frames(1);

    EXPECT_FALSE(root.is_Test_Level);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
    EXPECT_FALSE(DataSaved::Get_Is_Energy_Infinity());
    EXPECT_FALSE(DataSaved::Get_Skin_Character_Bought(Type_Character::Witch));
    EXPECT_FALSE(DataSaved::Get_Level_Complete(0));
    EXPECT_FALSE(DataSaved::Get_Level_Complete_Mode_Challenge(0));
    // The key that marks the test energy must be absent too, so that a refused grant is not
    // recorded as given.
    EXPECT_FALSE(UtilGame::isHashkey(DataSaved::k_Key_Test_Energy));
    EXPECT_FALSE(RootManager::Check_Is_Test_AD());
    EXPECT_FALSE(RootManager::Check_Is_Test_Notifile());
    EXPECT_FALSE(RootManager::Check_Is_Build_For_Marketing());
    EXPECT_FALSE(RootManager::Get_Is_Test_AB_Time_Vampire_Attack());
    EXPECT_FALSE(RootManager::Check_AB_Boss_Line_Up());
    EXPECT_EQ(RootManager::Get_Max_Energy(), 10);
    // Set after the start, when nothing will clear the field again, so a false answer can only
    // come from the getter's own check of the build.
    root.isTestAD = true;
    EXPECT_FALSE(RootManager::Check_Is_Test_AD()) << "the getter asks the build, not just the field";
    // Switches were found set twice, at creation and again at start, but the warning is logged
    // once.
    EXPECT_EQ(Count_Warnings_Containing("does not allow them"), 1u);
}

// What is tested: the remote step runs between creation and start. Expected: in a release build the
// start checks the switches again but keeps what the remote step applied (energy cap, match length,
// the very-hard levels) and the saved removed-ads flag.
TEST_F(RootManager_Test, a_release_start_keeps_the_remote_values_applied_after_creation)
{
    RootManager::Set_Release_Rules_Forced(true);
    // Saved before creation, which is when the flag is copied into IsRemoveAds.
    DataSaved::Set_Is_Remove_Ads(true);
    RootManager& root = Make_Root_Manager();
    // These three calls play the part of the remote step. The start may clear the developer switch
    // set below, but must not repeat the whole reset done at creation: that would put 10 and 1.0
    // back in place of 15 and 1.2.
    root.Update_Data_Max_Energy(15);
    root.Set_Time_Full_Level_Pencent(12);
    root.Update_Data_AB_Level_Very_Hard(true);
    root.is_Full_Coin = true;
    Run_Frames(1);
    EXPECT_EQ(RootManager::Get_Max_Energy(), 15);
    EXPECT_DOUBLE_EQ(RootManager::Get_Pencent_Config_Time(), 1.2);
    EXPECT_TRUE(RootManager::Check_AB_Level_Very_Hard());
    EXPECT_TRUE(root.IsRemoveAds);
    EXPECT_FALSE(root.is_Full_Coin);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
}

// NDEBUG is fixed at compile time, so a build can check just its own branch. The debug branch
// holds only while release rules are not forced.
TEST_F(RootManager_Test, the_build_allows_developer_switches_only_without_ndebug)
{
#ifdef NDEBUG
    EXPECT_FALSE(RootManager::Developer_Switches_Allowed());
#else
    EXPECT_TRUE(RootManager::Developer_Switches_Allowed());
#endif
}

TEST_F(RootManager_Test, marketing_build_grants_coins_unlimited_energy_characters_and_every_level_but_the_last)
{
    if (!RootManager::Developer_Switches_Allowed()) GTEST_SKIP() << "this build has no developer switches";
    Make_Root_Manager([](RootManager& r) {
        r.is_Test_Level = true;
        r.is_Build_For_Marketing = true;
        // Levels count from 0. With 6 levels, 0 to 4 are completed and 5 is left as the highest
        // unlocked; with 4 challenge levels, 2 is completed and 3 is not.
        r.m_Total_Level = 6;
        r.m_Total_Level_Mode_Challenge = 4;
    });
    Run_Frames(1);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 10000);
    EXPECT_TRUE(DataSaved::Get_Is_Energy_Infinity());
    EXPECT_TRUE(DataSaved::Check_Is_Bought_All_Skin_Character());
    for (int level = 0; level < 5; ++level) EXPECT_TRUE(DataSaved::Get_Level_Complete(level)) << level;
    EXPECT_FALSE(DataSaved::Get_Level_Complete(5));
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), 5);
    EXPECT_TRUE(DataSaved::Get_Level_Complete_Mode_Challenge(2));
    EXPECT_FALSE(DataSaved::Get_Level_Complete_Mode_Challenge(3));
    EXPECT_TRUE(RootManager::Check_Is_Build_For_Marketing());
}

TEST_F(RootManager_Test, test_level_switch_keeps_scene_values_and_grants_test_energy_once)
{
    if (!RootManager::Developer_Switches_Allowed()) GTEST_SKIP() << "this build has no developer switches";
    auto configure = [](RootManager& r) {
        r.is_Test_Level = true;
        r.m_Max_Energy = 12;
        r.m_Is_AB_Level_Very_Hard = true;
        r.Key_Log_AB_AI_ATK = "_ATK";
        r.m_Type_Level_Play_Test = Type_Level_Play::Hard;
        r.is_Test_Unlock_Level = true;
        r.m_Max_Level_Unlock = 3;
    };
    RootManager& root = Make_Root_Manager(configure);
    Run_Frames(1);
    // 22, where a release start leaves 10.
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 22);
    EXPECT_EQ(root.m_Type_Level_Play, Type_Level_Play::Hard);
    // The scene never sets a boss type; AI_ATK follows from the very-hard flag. The log key below
    // is put together from that flag's "_AB_LV_VH" and the scene's suffix "_ATK".
    EXPECT_EQ(RootManager::Get_Type_AI_Boss(), Type_AI_Boss::AI_ATK);
    EXPECT_EQ(RootManager::Get_Key_Log_AB(), "_AB_LV_VH_ATK");
    EXPECT_TRUE(DataSaved::Get_Level_Complete(1));
    // m_Max_Level_Unlock is 3: index 1 is completed, but index 2, the third level, is not.
    EXPECT_FALSE(DataSaved::Get_Level_Complete(2));

    // Imitates a second run of the game: the component is new but the save is the same. The record
    // of the energy grant must therefore live in the save, or the total would rise above 22.
    root.Get_Object().Destroy();
    Run_Frames(1);
    Make_Root_Manager(configure);
    Run_Frames(1);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 22) << "the test energy is granted once ever";
}

TEST_F(RootManager_Test, start_clears_the_daily_gift_shown_flag_and_mirrors_removed_ads)
{
    DataSaved::Set_Is_Show_UI_Daily_Gift(true);
    DataSaved::Set_Is_Remove_Ads(true);
    RootManager& root = Make_Root_Manager();
    // Checked before any frame has run, so the mirroring belongs to creation, while the daily gift
    // flag is cleared by the start.
    EXPECT_TRUE(root.IsRemoveAds);
    Run_Frames(1);
    EXPECT_FALSE(DataSaved::Get_Is_Show_UI_Daily_Gift());
}

TEST_F(RootManager_Test, removing_ads_stores_the_flag_and_mirrors_it)
{
    RootManager& root = Make_Root_Manager();
    // Must write both places: the field serves this run, and the saved flag is what the next
    // creation reads.
    root.Set_Remove_Ads();
    EXPECT_TRUE(root.IsRemoveAds);
    EXPECT_TRUE(DataSaved::Get_Is_Remove_Ads());
}

TEST_F(RootManager_Test, remote_updaters_apply_usable_values_and_keep_the_rest)
{
    RootManager& root = Make_Root_Manager();
    struct Case {
        const char* what;
        std::function<void(RootManager&)> update;
        int max_energy;
        double pencent;
    };
    // All rows act on the same root, so their order matters. The refused caps must leave 15 from
    // the first row, not the initial 10, and 100 is the first value above the allowed 1..99. The
    // factor comes in tenths: 12 / 10 = 1.2, which the later refused factors must leave alone.
    const Case cases[] = {
        {"a cap of 15 is taken", [](RootManager& r) { r.Update_Data_Max_Energy(15); }, 15, 1.0},
        {"a cap of 0 keeps the cap", [](RootManager& r) { r.Update_Data_Max_Energy(0); }, 15, 1.0},
        {"a negative cap keeps the cap", [](RootManager& r) { r.Update_Data_Max_Energy(-4); }, 15, 1.0},
        {"a cap of 100 keeps the cap", [](RootManager& r) { r.Update_Data_Max_Energy(100); }, 15, 1.0},
        {"a factor of 12 is 1.2", [](RootManager& r) { r.Set_Time_Full_Level_Pencent(12); }, 15, 1.2},
        {"a factor of 0 keeps the factor", [](RootManager& r) { r.Set_Time_Full_Level_Pencent(0); }, 15, 1.2},
        {"a negative factor keeps the factor", [](RootManager& r) { r.Set_Time_Full_Level_Pencent(-10); }, 15, 1.2},
    };
    for (const Case& c : cases) {
        c.update(root);
        EXPECT_EQ(RootManager::Get_Max_Energy(), c.max_energy) << c.what;
        EXPECT_DOUBLE_EQ(RootManager::Get_Pencent_Config_Time(), c.pencent) << c.what;
    }
    root.Update_Data_AB_Level_Very_Hard(true);
    EXPECT_TRUE(RootManager::Check_AB_Level_Very_Hard());
    EXPECT_EQ(RootManager::Get_Type_AI_Boss(), Type_AI_Boss::AI_ATK);
    // rfind with position 0 finds the text only at the very start, so this is a prefix check. What
    // follows the prefix is left open because this scene sets no suffix.
    EXPECT_EQ(RootManager::Get_Key_Log_AB().rfind("_AB_LV_VH", 0), 0u);
    root.Update_Data_AB_On_Tut_1101(false);
    EXPECT_FALSE(RootManager::Check_Is_On_Tutorials());
}

TEST_F(RootManager_Test, remote_updaters_change_nothing_while_testing_levels)
{
    if (!RootManager::Developer_Switches_Allowed()) GTEST_SKIP() << "this build has no developer switches";
    RootManager& root = Make_Root_Manager([](RootManager& r) { r.is_Test_Level = true; });
    // The same calls that take effect in the test above; here the getters must still give the
    // values from before them.
    root.Update_Data_Max_Energy(15);
    root.Set_Time_Full_Level_Pencent(12);
    root.Update_Data_AB_Level_Very_Hard(true);
    root.Update_Data_AB_On_Tut_1101(false);
    EXPECT_EQ(RootManager::Get_Max_Energy(), 10);
    EXPECT_DOUBLE_EQ(RootManager::Get_Pencent_Config_Time(), 1.0);
    EXPECT_FALSE(RootManager::Check_AB_Level_Very_Hard());
    EXPECT_TRUE(RootManager::Check_Is_On_Tutorials());
}

TEST_F(RootManager_Test, level_counts_that_are_not_positive_are_replaced_and_logging_off_keeps_errors)
{
    RootManager& root = Make_Root_Manager([](RootManager& r) {
        // Zero and a negative count are both replaced by 20, each count on its own.
        r.m_Total_Level = 0;
        r.m_Total_Level_Mode_Challenge = -3;
        r.DisEnableLog = true;
    });
    EXPECT_EQ(root.Get_Total_Level(), 20);
    EXPECT_EQ(root.Get_Total_Level_Challenge(), 20);
    // Turning logging off raises the minimum level instead of silencing the log, so warnings are
    // dropped and errors still get through.
    EXPECT_EQ(engine::Log::Get_Min_Level(), engine::Log_Level::Error);
}

} // namespace
