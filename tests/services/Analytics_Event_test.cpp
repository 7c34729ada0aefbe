// The analytics event names: every builder's golden name, story and challenge, with and without the experiment tag.
#include "services/Analytics_Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "services/Analytics_Service.h"
#include "tests/support/Save_Fixture.h"

namespace {

// Each test puts a level index and a mode into DataSaved, calls the builders, and compares what
// Events() reads back from the memory sink, in order and in full. The constructor makes the saved
// data but no RootManager, so a test that wants a version part in its names must call Make_Root or
// Make_Root_Manager first. The sink and the collection switch belong to the service and not to the
// fixture, which is why the destructor shuts the service down.
class Analytics_Event_Test : public test_support::Save_Fixture {
protected:
    Analytics_Event_Test()
    {
        Make_Data_Saved();
        Analytics_Service::Use_Memory_Sink();
        Analytics_Service::Set_Analytics_Collection_Enabled(true);
    }
    ~Analytics_Event_Test() override { Analytics_Service::Shutdown(); }

    // Version code 45; the very-hard experiment's tag when asked for.
    void Make_Root(bool is_Very_Hard)
    {
        // The root must exist before its fields can be set. VERSION "45" shows up in the names as
        // V45; with the experiment key the same place reads AB_LV_VH_V45. When the flag is false,
        // Key_Log_AB stays as the new root has it.
        RootManager& root = Make_Root_Manager();
        root.VERSION = "45";
        if (is_Very_Hard) root.Key_Log_AB = root.Key_Log_AB_Level_Very_Hard;
    }

    // The names of the events logged so far, oldest first.
    static std::vector<std::string> Events()
    {
        // The lines are searched as text and not parsed. For a line holding "name":"PLAY_GAME" the
        // key is 8 characters long, so the name starts at at + 8 and runs to the next quote, 9
        // characters on. A name with an escaped quote inside would be cut short there.
        std::vector<std::string> names;
        for (const std::string& line : Analytics_Service::Get_Memory_Lines()) {
            const std::string key = R"("name":")";
            const auto at = line.find(key);
            // The sink can hold lines that are not events, and these are skipped. The npos test
            // must come before substr, since at is used there as an offset.
            if (line.find(R"("type":"event")") == std::string::npos || at == std::string::npos) continue;
            names.push_back(line.substr(at + key.size(), line.find('"', at + key.size()) - at - key.size()));
        }
        return names;
    }
};

TEST_F(Analytics_Event_Test, a_backpack_item_placed_names_its_mode_kind_and_the_level_played)
{
    // The two modes get different indexes so the name shows which one was read: story index 0
    // gives LEVEL_001, challenge index 2 gives LEVEL_003.
    DataSaved::Set_Current_Loading_Level(0);
    DataSaved::Set_Current_Loading_Level_Mode_Challenge(2);
    // No mode has been set at this point, and the expected name is the story one: no CHALLENGE
    // part, and the story level.
    Analytics_Event::Log_Event_Use_Turret(Type_Turret::Repair_Station);
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    Analytics_Event::Log_Event_Use_Turret(Type_Turret::Turret);
    // The root appears only now, so the first two names have no version part and the third one
    // does.
    Make_Root_Manager();
    // This test does not set VERSION itself, so the expected text is asked from RootManager, after
    // the root exists.
    const std::string version = RootManager::Get_Version_Text();
    Analytics_Event::Log_Event_Use_Turret(Type_Turret::Mine_Gold);
    EXPECT_EQ(Events(), (std::vector<std::string>{"USE_TURRET_REPAIR_STATION_LEVEL_001",
                                                  "USE_TURRET_CHALLENGE_TURRET_LEVEL_003",
                                                  "USE_TURRET_V" + version + "_CHALLENGE_MINE_GOLD_LEVEL_003"}));
}

TEST_F(Analytics_Event_Test, every_offer_taken_by_video_is_followed_by_the_video_count)
{
    // Index 9 becomes LEVEL_010, since names count levels from one.
    DataSaved::Set_Current_Loading_Level(9);
    Analytics_Event::Log_Event_ADS_BED_IN_GAME();
    Analytics_Event::Log_Event_ADS_DOOR_IN_GAME();
    Make_Root_Manager();
    // With a root present the version goes right after ADS. The name says PERK_TURRET, the reverse
    // of the word order in the method. AD_VIDEO_REWARD follows as a second event and carries
    // neither version nor level.
    Analytics_Event::Log_Event_ADS_TURRET_PERK();
    const std::string version = RootManager::Get_Version_Text();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ADS_BED_IN_GAME_LEVEL_010", "AD_VIDEO_REWARD",
                                                  "ADS_DOOR_IN_GAME_LEVEL_010", "AD_VIDEO_REWARD",
                                                  "ADS_V" + version + "_PERK_TURRET_LEVEL_010", "AD_VIDEO_REWARD"}));
}

// One row of the golden table: the mode and level to set, the call to make, and the complete list
// of events that call may log.
struct Event_Case {
    // Printed when the row fails, since all rows share one comparison line.
    const char* what;
    bool is_Challenge;
    int level_Index;   // of the mode being played
    // Holds either a builder that takes no arguments, named directly, or a lambda that supplies
    // the arguments.
    std::function<void()> send;
    // In logging order. An empty list means the call must log nothing at all, as for a character
    // of None.
    std::vector<std::string> expected;
};

TEST_F(Analytics_Event_Test, every_event_has_its_golden_name_in_the_mode_being_played)
{
    using A = Analytics_Event;
    const std::string video = "AD_VIDEO_REWARD";
    // Level indexes count from zero, so 4 is expected as LEVEL_005. A loss at index 9 after 3
    // minutes logs two events, LEVEL_010_3 and a SUM name without the minutes. Only some names
    // mark the challenge: items and backpack turrets gain CHALLENGE, while the bed, door, gift and
    // turret pick offers differ by level alone. Quest names and COIN_GET_10_GEM have no version,
    // and quest text is put in capitals with spaces turned into underscores.
    const Event_Case cases[] = {
        {"story start", false, 0, [] { A::Log_Event_Play(false, 0); }, {"PLAY_GAME_V45_LEVEL_001"}},
        {"challenge start", true, 2, [] { A::Log_Event_Play(true, 2); }, {"PLAY_CHALLENGE_V45_LEVEL_003"}},
        {"story win", false, 4, A::Log_Event_Win, {"WIN_GAME_V45_LEVEL_005"}},
        {"win by killing all", false, 4, A::Log_Event_WIN_GAME_KILL, {"WIN_GAME_KILL_V45_LEVEL_005"}},
        {"story loss after 3 minutes", false, 9, [] { A::Log_Event_LOSE_GAME(3); },
         {"LOSE_GAME_V45_LEVEL_010_3", "LOSE_GAME_V45_SUM_LEVEL_010"}},
        {"challenge win", true, 0, A::Log_Event_Win_Challenge, {"WIN_CHALLENGE_V45_LEVEL_001"}},
        {"challenge loss", true, 11, A::Log_Event_Lose_Challenge, {"LOSE_CHALLENGE_V45_LEVEL_012"}},
        {"win bonus by video", false, 0, A::Log_Event_ADS_WIN_GAME_REWARD, {"ADS_V45_WIN_GAME_REWARD", video}},
        {"loss bonus by video", false, 0, A::Log_Event_ADS_LOSE_GAME_REWARD, {"ADS_V45_LOSE_GAME_REWARD", video}},
        {"energy by video", false, 0, A::Log_Event_ADS_ENERGY_REWARD, {"ADS_V45_ENERGY_REWARD", video}},
        {"bed by video, story", false, 6, A::Log_Event_ADS_BED_IN_GAME, {"ADS_V45_BED_IN_GAME_LEVEL_007", video}},
        {"door by video, challenge", true, 1, A::Log_Event_ADS_DOOR_IN_GAME, {"ADS_V45_DOOR_IN_GAME_LEVEL_002", video}},
        {"gift in a challenge", true, 3, A::Log_Event_ADS_GIFT_IN_GAME, {"ADS_V45_GIFT_IN_GAME_LEVEL_004", video}},
        {"door repaired by video", false, 0, A::Log_Event_ADS_REVIVE, {"ADS_V45_REVIVE_LEVEL_001", video}},
        {"daily gift bonus", false, 0, A::Log_Event_ADS_Daily_Reward, {"ADS_V45_DAILY_REWARD", video}},
        {"turret pick in a challenge", true, 7, A::Log_Event_ADS_TURRET_PERK, {"ADS_V45_PERK_TURRET_LEVEL_008", video}},
        {"free gems", false, 0, A::Log_Event_ADS_Shop_Free_Coin, {"ADS_V45_FREE_GEM", video}},
        {"spin", false, 0, A::Log_Event_ADS_Spin, {"ADS_V45_SPIN_REWARD", video}},
        {"character trial", false, 0, A::Log_Event_ADS_Try_Skin, {"ADS_V45_TRY_CHARACTER", video}},
        {"item by video, story", false, 1, [] { A::Log_Buy_Item_By_Ads(Type_Item_Support::Stun); },
         {"ADS_V45_STUN_LEVEL_002", video}},
        {"item by video, challenge", true, 4, [] { A::Log_Buy_Item_By_Ads(Type_Item_Support::Money_X2); },
         {"ADS_V45_CHALLENGE_MONEY_X2_LEVEL_005", video}},
        {"first perk", false, 0, [] { A::Log_Event_BUY_PERK(Type_Skill_Tree::Skill_1_Hp_Door_10_Per); }, {"BUY_PERK_V45_001"}},
        {"character", false, 0, [] { A::Log_Event_BUY_CHARACTER(Type_Character::Vampire_Hunter); },
         {"BUY_CHARACTER_V45_VAMPIRE_HUNTER"}},
        {"monster", false, 0, [] { A::Log_Event_BUY_Vampire(Type_Player::Boss_Baital_Vampire); }, {"BUY_VAMPIRE_V45_BAITAL_VAMPIRE"}},
        {"the first monster is not sold", false, 0, [] { A::Log_Event_BUY_Vampire(Type_Player::Boss_Dracula); }, {}},
        {"an occupant slot is no monster", false, 0, [] { A::Log_Event_BUY_Vampire(Type_Player::Player_2); }, {}},
        {"second skin", false, 0, [] { A::Log_Event_Buy_Skin_Character(Type_Character::Zues); }, {"BUY_CHARACTER_SKIN_V45_ZUES"}},
        {"second skin of nobody", false, 0, [] { A::Log_Event_Buy_Skin_Character(Type_Character::None); }, {}},
        {"second skill", false, 0, [] { A::Log_Event_Buy_Skill_2_Character(Type_Character::Witch); }, {"BUY_CHARACTER_SKILL2_V45_WITCH"}},
        {"second skill of nobody", false, 0, [] { A::Log_Event_Buy_Skill_2_Character(Type_Character::None); }, {}},
        {"energy for gems", false, 0, A::Log_Event_BUY_ENERGY_DIAMOND, {"BUY_ENERGY_DIAMOND_V45"}},
        {"perk button", false, 0, A::Log_Event_PERK_CLICK, {"PERK_CLICK_V45"}},
        {"item bought in a challenge", true, 0, [] { A::Log_Event_Buy_Item(Type_Item_Support::Door_Protect); },
         {"BUY_ITEM_V45_CHALLENGE_DOOR_PROTECT"}},
        {"item used, story", false, 2, [] { A::Log_Event_Use_Item_Support_Coin(Type_Item_Support::Meteorite); },
         {"USE_V45_METEORITE_LEVEL_003"}},
        {"item used, challenge", true, 5, [] { A::Log_Event_Use_Item_Support_Coin(Type_Item_Support::Speed_X2); },
         {"USE_V45_CHALLENGE_SPEED_X2_LEVEL_006"}},
        {"turret bought", false, 0, [] { A::Log_Event_Buy_Turret(Type_Turret::Repair_Station); }, {"BUY_TURRET_V45_REPAIR_STATION"}},
        {"backpack turret in a challenge", true, 2, [] { A::Log_Event_Use_Turret(Type_Turret::Mirror); },
         {"USE_TURRET_V45_CHALLENGE_MIRROR_LEVEL_003"}},
        {"Money for gems", false, 0, A::Log_Event_Buy_Money, {"COIN_GET_10_GEM"}},
        {"quest drawn", false, 0, [] { A::Log_Event_Quest_Daily("quest_kill_1_monster"); }, {"QUEST_DAILY_QUEST_KILL_1_MONSTER"}},
        {"quest with a space", false, 0, [] { A::Log_Event_Quest_Complete("win 2 nights"); }, {"QUEST_COMPLETE_WIN_2_NIGHTS"}},
        {"tutorial step", false, 0, [] { A::Log_Event_TUT_COMPLETED(4); }, {"TUT_COMPLETED_V45_NUMBER_005"}},
    };
    // One root serves all rows, so V45 is the same throughout; mode, levels and sink are set again
    // for each row.
    Make_Root(false);
    for (const Event_Case& c : cases) {
        // Events() returns everything in the sink, so each row needs an empty one. Without this, a
        // row's list would still hold the names of the rows before it.
        Analytics_Service::Use_Memory_Sink();
        // The mode stays in DataSaved from one row to the next, so it is set for story rows too.
        DataSaved::Set_Type_Mode_Gameplay_Playing(c.is_Challenge ? Type_Mode_Gameplay::Challenge : Type_Mode_Gameplay::Story);
        // The other mode's index differs, so a name built from the wrong one shows.
        DataSaved::Set_Current_Loading_Level(c.is_Challenge ? 13 : c.level_Index);
        // For a story row at index 4 the challenge index is 13, so a builder reading the wrong one
        // would give LEVEL_014 where LEVEL_005 is expected. No row uses 13 as its own index.
        DataSaved::Set_Current_Loading_Level_Mode_Challenge(c.is_Challenge ? c.level_Index : 13);
        c.send();
        EXPECT_EQ(Events(), c.expected) << c.what;
    }
}

TEST_F(Analytics_Event_Test, the_experiment_tag_and_the_missing_bootstrap_change_only_the_version_part)
{
    DataSaved::Set_Current_Loading_Level(0);
    // Sent before any root exists: the version part and its underscore are both left out, which
    // gives PLAY_GAME_LEVEL_001.
    Analytics_Event::Log_Event_Play(false, 0);
    Analytics_Event::Log_Event_BUY_ENERGY_DIAMOND();
    Make_Root(true);
    Analytics_Event::Log_Event_Play(false, 0);
    Analytics_Event::Log_Event_ADS_WIN_GAME_REWARD();
    Analytics_Event::Log_Event_BUY_ENERGY_DIAMOND();
    // The sink is not emptied between the two halves, so the list starts with the two names sent
    // without a root. The tag takes the place of the plain version wherever that stands, in the
    // middle for PLAY_GAME and ADS, at the end for BUY_ENERGY_DIAMOND. AD_VIDEO_REWARD stays as it
    // is.
    const std::vector<std::string> expected = {"PLAY_GAME_LEVEL_001",         "BUY_ENERGY_DIAMOND",
                                               "PLAY_GAME_AB_LV_VH_V45_LEVEL_001", "ADS_AB_LV_VH_V45_WIN_GAME_REWARD",
                                               "AD_VIDEO_REWARD",             "BUY_ENERGY_DIAMOND_AB_LV_VH_V45"};
    EXPECT_EQ(Events(), expected);
}

TEST_F(Analytics_Event_Test, levels_keep_at_least_three_digits)
{
    // Get_Level takes the number as shown, counted from one, and adds nothing: 1 gives LEVEL_001,
    // the text that the builders give for index 0.
    EXPECT_EQ(Analytics_Event::Get_Level(1), "LEVEL_001");
    EXPECT_EQ(Analytics_Event::Get_Level(100), "LEVEL_100");
    // Three digits is a minimum width, so a longer number is kept whole.
    EXPECT_EQ(Analytics_Event::Get_Level(1234), "LEVEL_1234");
}

} // namespace
