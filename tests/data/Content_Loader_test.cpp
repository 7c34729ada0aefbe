// Tests of data/Content_Loader: the shipped content loads clean, and each kind of damage is reported usefully.
#include "data/Content_Loader.h"

#include "engine/Skeleton_Asset.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Deep_Json.h"
#include "tests/support/Memory_Content_Files.h"
#include "tests/support/Save_Fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// Loads the shipped folder once, then checks the result in three steps: table sizes, the inner
// agreement of each level set, and one room looked up by name. The sizes pin the shipped data, so
// adding or removing a record there means changing a number here too.
TEST(Content_Loader, shipped_content_loads_clean_with_every_table_filled)
{
    Game_Content content;
    Content_Report report;
    bool clean = Content_Loader::Load(Content_Fixtures::Shipped_Dir(), content, report);
    std::ostringstream problems;
    report.Print(problems);
    // A fatal check, because the lines below index into the loaded tables. The printed report goes
    // into the failure message, so a broken content file can be found from the test log alone.
    ASSERT_TRUE(clean) << problems.str();
    EXPECT_EQ(content.m_All_Info_Turrets.size(), 21u);
    EXPECT_EQ(content.m_All_Info_Boss.size(), 6u);
    EXPECT_EQ(content.m_All_Data_Skill_Boss.size(), 14u);
    EXPECT_EQ(content.m_All_Body_Boss.size(), 6u);
    EXPECT_EQ(content.m_All_Data_Player.size(), 10u);
    EXPECT_EQ(content.m_All_Data_Skill_Tree.size(), 31u);
    EXPECT_EQ(content.m_All_Data_Daily_Quest.size(), 15u);
    EXPECT_EQ(content.m_All_Maps.size(), 30u);
    // A lower bound where the tables above have exact counts: further challenge layouts may be
    // added without touching this test.
    EXPECT_GE(content.m_All_Map_Challenges.size(), 5u);
    // The three sets are held to the same rules, 20 levels each. The size check inside is fatal
    // and ends the whole test, so a set of the wrong length also hides the results of the sets
    // after it.
    for (auto kind : {Level_Set_Kind::Normal, Level_Set_Kind::Very_Hard, Level_Set_Kind::Challenge}) {
        const auto& set = content.Get_Level_Set(kind);
        ASSERT_EQ(set.m_All_Level.size(), 20u);
        for (const auto& level : set.m_All_Level) {
            int monsters = 0;
            // Each group carries an amount and the level carries one flat list of arrival times,
            // so the amounts must add up to the length of that list. Groups of 2 and 3 monsters,
            // for instance, need exactly 5 times.
            for (const auto& boss : level.m_All_Boss) monsters += boss.amount;
            EXPECT_EQ(monsters, static_cast<int>(level.m_Time_Spawner_Boss.size()));
            EXPECT_FALSE(level.m_Name_Level.name_EN.empty());
            EXPECT_FALSE(level.m_Name_Level.name_VI.empty());
        }
    }
    // Takes the layout of the first normal level and looks for its room by name. Find_Room gives a
    // pointer, null when no room has the name. The damage case that renames this room shows the
    // loader asking for it as well.
    EXPECT_NE(content.Get_Pref_Map(content.m_Data_Info_Level_Normal_Manager.m_All_Level[0].m_Type_Map, false)
                  .Find_Room("Room_4"),
              nullptr);
}

// Goes through Run_Content_Check, which loads a folder, prints the outcome to a stream and answers
// with a number: 0 for clean content, 2 when there are problems.
TEST(Content_Loader, check_of_the_shipped_folder_prints_clean_and_answers_zero)
{
    std::ostringstream out;
    EXPECT_EQ(Run_Content_Check(Content_Fixtures::Shipped_Dir(), out), 0) << out.str();
    EXPECT_NE(out.str().find("clean"), std::string::npos);
}

TEST(Content_Loader, check_of_a_damaged_folder_prints_each_problem_and_answers_two)
{
    // The fixture's folder starts as complete content, so the single edit below is the only thing
    // wrong with it.
    Content_Fixtures fixture;
    fixture.Edit_Json("turrets.json", [](nlohmann::ordered_json& j) { j["Turret"]["model_Skills"][3]["damage"] = "strong"; });
    std::ostringstream out;
    EXPECT_EQ(Run_Content_Check(fixture.Get_Dir().string(), out), 2);
    // Pins the printed form of a problem: file, then the path inside it, then the message, parted
    // by colons. List positions in the path count from 0, so index 3 in the edit above is also 3
    // here.
    EXPECT_NE(out.str().find("turrets.json: /Turret/model_Skills/3/damage: expected a number"), std::string::npos) << out.str();
}

TEST(Content_Loader, a_missing_folder_is_a_problem_not_a_crash)
{
    std::ostringstream out;
    // A folder that is not there gives the same answer as damaged content, 2. Only the printed
    // text tells the two apart.
    EXPECT_EQ(Run_Content_Check("/nonexistent/bedlock/content", out), 2);
    EXPECT_NE(out.str().find("does not exist"), std::string::npos);
}

// Finds the cell of the first `code` inside a room of a tile map (by the room's bounds in the side file).
std::pair<int, int> Find_In_Room(Json& tiles, const Json& room, int code)
{
    // Goes through the rows from the bottom bound up and through each row from left to right, both
    // bounds included, so the match returned is the leftmost one in the lowest row. Bounds (2,3)
    // and (5,6) cover 4 by 4 cells, and a match at (5,3) comes before one at (2,4).
    for (int y = room["m_Pos_Bound_Bottom_Left"][1].get<int>(); y <= room["m_Pos_Bound_Top_Right"][1].get<int>(); ++y) {
        for (int x = room["m_Pos_Bound_Bottom_Left"][0].get<int>(); x <= room["m_Pos_Bound_Top_Right"][0].get<int>(); ++x) {
            if (Content_Fixtures::Cell(tiles, x, y).get<int>() == code) return {x, y};
        }
    }
    // Means that the room has no such cell. The cases below use the pair directly as a cell
    // position, so they must ask for a code that really occurs in the room they name.
    return {-1, -1};
}

// One row of the damage table: how to spoil a good folder, and the problem that must then be
// reported. The last three fields go to Has_Problem as they are. A part of the message is enough
// for a match, which lets a row quote just the telling words.
struct Damage_Case {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores only, as GoogleTest demands of parameter names.
    const char* name;
    std::function<void(const Content_Fixtures&)> damage;
    const char* file;
    const char* path_Part;
    const char* message_Part;
};

// The cell grid of a layout and its side file with rooms and points. The two must belong to the
// same layout, since cells are found in the grid by the bounds from the side file. Rules about
// rooms are reported against the side file even when a row changed the grid.
const char* k_Map = "maps/story/map_01.json";
const char* k_Rooms = "maps/story/map_01.rooms.json";

// Changes cells of the grid with the rooms at hand. The side file is read first and passed on
// read-only, so an edit can look up bounds in it but can change only the grid.
void Edit_Map(const Content_Fixtures& f, const std::function<void(Json& tiles, const Json& rooms)>& edit)
{
    Json rooms = f.Read_Json(k_Rooms);
    f.Edit_Json(k_Map, [&](Json& tiles) { edit(tiles, rooms); });
}

// Each row makes one change and names the problem it must cause. Many rows lean on the shipped
// values, such as the exact length of a list or an entry already present elsewhere, so a change of
// content can turn a row's edit into something harmless; the row's test then fails and the row
// needs a new edit.
const Damage_Case k_Cases[] = {
    {"wrong_type", [](const Content_Fixtures& f) {
         f.Edit_Json("turrets.json", [](Json& j) { j["Turret"]["model_Skills"][3]["damage"] = "strong"; });
     }, "turrets.json", "/Turret/model_Skills/3/damage", "expected a number"},
    {"unknown_enumeration_name", [](const Content_Fixtures& f) {
         // The message must give both the enumeration and the rejected name, so that a typing
         // mistake can be told from a name put into the wrong field.
         f.Edit_Json("monsters.json", [](Json& j) { j["Boss_Dracula"]["m_Pool_Skill"][0] = "Skill_Z"; });
     }, "monsters.json", "/Boss_Dracula/m_Pool_Skill/0", "unknown Type_Skill_Boss name \"Skill_Z\""},
    {"number_instead_of_enumeration_name", [](const Content_Fixtures& f) {
         // Enumeration values are read by name only. A plain number is refused even if some member
         // happens to have that value.
         f.Edit_Json("characters.json", [](Json& j) { j["Miner"]["type_Money"] = 1; });
     }, "characters.json", "/Miner/type_Money", "expected the name of a Type_Money member"},
    {"missing_field", [](const Content_Fixtures& f) {
         // The path names the field that is absent, not just the record that lacks it.
         f.Edit_Json("characters.json", [](Json& j) { j["Witch"].erase("price"); });
     }, "characters.json", "/Witch/price", "missing field \"price\""},
    {"misspelt_field", [](const Content_Fixtures& f) {
         // The correct field stays in place and a near copy of its name is added, so nothing is
         // missing and the extra key alone has to be caught. Without this rule a misspelt optional
         // value would go unnoticed.
         f.Edit_Json("turrets.json", [](Json& j) { j["Bed"]["model_Skill"] = Json::array(); });
     }, "turrets.json", "/Bed/model_Skill", "unknown field"},
    {"missing_table_entry", [](const Content_Fixtures& f) {
         f.Edit_Json("monster_skills.json", [](Json& j) { j.erase("Skill_K"); });
     }, "monster_skills.json", "", "missing entry for \"Skill_K\""},
    {"repeating_heal_without_a_period", [](const Content_Fixtures& f) {
         // Zero itself is refused here: a repeating effect needs a period above 0, so the limit
         // does not belong to the allowed range.
         f.Edit_Json("monster_skills.json", [](Json& j) { j["Skill_D"]["time_CD"] = 0; });
     }, "monster_skills.json", "/Skill_D/time_CD", "expected a period above 0"},
    {"number_out_of_range", [](const Content_Fixtures& f) {
         f.Edit_Json("support_items.json", [](Json& j) { j["Stun"]["m_CD"] = -5; });
     }, "support_items.json", "/Stun/m_CD", "expected a number from 0.5"},
    {"price_out_of_range", [](const Content_Fixtures& f) {
         // Only prices below 0 are refused, so a step that costs nothing remains valid content.
         f.Edit_Json("turrets.json", [](Json& j) { j["Door"]["m_All_Price_Upgrades"][2]["price_Coin"] = -40; });
     }, "turrets.json", "/Door/m_All_Price_Upgrades/2/price_Coin", "expected a whole number from 0"},
    {"too_few_levels", [](const Content_Fixtures& f) {
         // Removes the 21st entry, the one at index 20. This breaks the rule only while the
         // shipped table has exactly 21 entries; with 22, one removal would still leave enough.
         f.Edit_Json("turrets.json", [](Json& j) { j["Door"]["model_Skills"].erase(20); });
     }, "turrets.json", "/Door/model_Skills", "expected at least 21 entries"},
    {"requirement_cycle", [](const Content_Fixtures& f) {
         // Entry 1 of Bed asks for Door at level 2, which lies behind entry 1 of Door, which in
         // turn asks for Bed at level 2, behind entry 1 of Bed. Neither could ever be upgraded
         // first, and the message walks that loop until it is back at its start.
         f.Edit_Json("turrets.json", [](Json& j) {
             j["Bed"]["m_Requirement_Upgrades"][1] = Json{{"type_Turret", "Door"}, {"level", 2}};
             j["Door"]["m_Requirement_Upgrades"][1] = Json{{"type_Turret", "Bed"}, {"level", 2}};
         });
     }, "turrets.json", "", "requirement cycle: Bed level 1 -> Door level 1 -> Bed level 1"},
    {"requirement_beyond_the_levels", [](const Content_Fixtures& f) {
         // Changes only the level and keeps the required kind, Bed, so the reference itself is
         // good but points past the end of that kind's level table.
         f.Edit_Json("turrets.json", [](Json& j) { j["Mine_Gold"]["m_Requirement_Upgrades"][0]["level"] = 40; });
     }, "turrets.json", "", "Mine_Gold level 0 requires Bed at level 40"},
    {"empty_table", [](const Content_Fixtures& f) {
         f.Edit_Json("build_caps.json", [](Json& j) { j["m_All_Case_Max_Turret"] = Json::array(); });
     }, "build_caps.json", "/m_All_Case_Max_Turret", "expected at least 1 entries, found 0"},
    {"direct_table_too_short", [](const Content_Fixtures& f) {
         // The message reports what is left, 5 entries, which means the shipped list has exactly
         // the 6 that are required.
         f.Edit_Json("pictures.json", [](Json& j) { j["m_Color_By_Levels"].erase(5); });
     }, "pictures.json", "/m_Color_By_Levels", "expected at least 6 entries, found 5"},
    {"monster_tints_too_few", [](const Content_Fixtures& f) {
         f.Edit_Json("pictures.json", [](Json& j) { j["m_Color_Model_Boss"].erase(1); });
     }, "pictures.json", "/m_Color_Model_Boss", "expected at least 2 entries, found 1"},
    {"monster_tint_not_a_colour", [](const Content_Fixtures& f) {
         // The list keeps its length, so the row gets past the count rule of the row above and
         // reaches the check of the entry itself.
         f.Edit_Json("pictures.json", [](Json& j) { j["m_Color_Model_Boss"][1] = "red"; });
     }, "pictures.json", "/m_Color_Model_Boss/1", "expected a colour"},
    {"direct_banner_texts_too_short", [](const Content_Fixtures& f) {
         f.Edit_Json("texts.json", [](Json& j) { j["m_Data_Alerts"].erase(4); });
     }, "texts.json", "/m_Data_Alerts", "expected at least 5 entries"},
    {"weights_not_adding_up", [](const Content_Fixtures& f) {
         // The weights must total 100. The reported 80 comes from lowering an entry of 30 to 10,
         // so this row has to be adapted when the shipped weight of that entry changes.
         f.Edit_Json("gift_rewards.json", [](Json& j) { j["m_Data_Turret_Free"]["m_All_Item"][0]["rate"] = 10; });
     }, "gift_rewards.json", "/m_Data_Turret_Free/m_All_Item", "adding up to 100, found 80"},
    {"planner_weights_not_adding_up", [](const Content_Fixtures& f) {
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Priest"]["m_All_Phases"][0]["m_All_Ratio_Turret"][0]["ratio"] = 20; });
     }, "ai_characters.json", "/Priest/m_All_Phases/0/m_All_Ratio_Turret", "adding up to 100"},
    // A plan the planner could not play out: weights that a transfer would lose, phases that never
    // load or never end, conditions no computer occupant can meet.
    {"planner_receiver_without_weight_in_the_phase", [](const Content_Fixtures& f) {
         // Works because Turret is not among the weighted kinds of the Student's first phase:
         // weight handed over to it would have no entry to go to.
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Student"]["m_All_Phases"][0]["m_All_Ratio_Turret"][1]["turret_Receive_Ratio"] = "Turret"; });
     }, "ai_characters.json", "/Student/m_All_Phases/0/m_All_Ratio_Turret/1/turret_Receive_Ratio", "the receiver Turret has no weight in this phase"},
    {"planner_receiver_of_its_own_kind", [](const Content_Fixtures& f) {
         // The entry at index 1 is the one for Door, so it now hands its weight to itself. Another
         // order of the shipped entries would make this a different case.
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Witch"]["m_All_Phases"][0]["m_All_Ratio_Turret"][1]["turret_Receive_Ratio"] = "Door"; });
     }, "ai_characters.json", "/Witch/m_All_Phases/0/m_All_Ratio_Turret/1/turret_Receive_Ratio", "its own kind"},
    {"planner_kind_weighted_twice", [](const Content_Fixtures& f) {
         // Another entry of the same phase already weighs Bed, so renaming this one creates a
         // second weight for one kind.
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Miner"]["m_All_Phases"][2]["m_All_Ratio_Turret"][2]["type_Turret"] = "Bed"; });
     }, "ai_characters.json", "/Miner/m_All_Phases/2/m_All_Ratio_Turret/2/type_Turret", "Bed is weighted twice in this phase"},
    {"planner_phases_past_the_last_loaded", [](const Content_Fixtures& f) {
         // Appends a copy of the sixth phase as a seventh. The copy is valid in itself, which
         // leaves the number of phases as the one thing to refuse.
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Priest"]["m_All_Phases"].push_back(j["Priest"]["m_All_Phases"][5]); });
     }, "ai_characters.json", "/Priest/m_All_Phases", "expected at most 6 phases"},
    {"planner_phase_that_cannot_end_before_the_last", [](const Content_Fixtures& f) {
         // The second phase loses all its conditions. A phase with others after it needs at least
         // one, or the plan would stay in it and never get to the rest.
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Zues"]["m_All_Phases"][1]["m_All_Condition"] = Json::array(); });
     }, "ai_characters.json", "/Zues/m_All_Phases/1/m_All_Condition", "needs a condition to end"},
    {"planner_count_past_the_computer_limit", [](const Content_Fixtures& f) {
         // One more than the limit of 5: a computer occupant could never build the sixth, so the
         // condition would never be met and the phase never end.
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Scientist"]["m_All_Phases"][4]["m_All_Condition"][0]["min_Number_Builded"] = 6; });
     }, "ai_characters.json", "/Scientist/m_All_Phases/4/m_All_Condition/0/min_Number_Builded", "holds at most 5 Turret"},
    {"planner_level_past_the_table", [](const Content_Fixtures& f) {
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Manager"]["m_All_Phases"][2]["m_All_Condition"][0]["min_Level"] = 21; });
     }, "ai_characters.json", "/Manager/m_All_Phases/2/m_All_Condition/0/min_Level", "whose last level is 19"},
    {"planner_none_condition_beside_others", [](const Content_Fixtures& f) {
         // None may stand as the single condition of a phase. Here it lands at index 1, beside a
         // real condition, and the report names the whole list because the fault is in the
         // combination.
         f.Edit_Json("ai_characters.json", [](Json& j) { j["Repairer"]["m_All_Phases"][3]["m_All_Condition"][1]["type_Turret"] = "None"; });
     }, "ai_characters.json", "/Repairer/m_All_Phases/3/m_All_Condition", "must be the phase's only one"},
    {"perk_prerequisite_cycle", [](const Content_Fixtures& f) {
         // The edit closes a loop: the fourth perk already depends on the first, directly or
         // through others, and now the first waits for the fourth. No perk on the loop could ever
         // be obtained.
         f.Edit_Json("perks.json", [](Json& j) { j["Skill_1_Hp_Door_10_Per"]["conditions"] = Json::array({"Skill_4_Hp_Door_15_Per"}); });
     }, "perks.json", "", "prerequisite cycle"},
    {"quest_in_the_wrong_pool", [](const Content_Fixtures& f) {
         // The quest exists, so the name resolves. It is refused because its own record gives
         // level 3 while the list is the one for level 1.
         f.Edit_Json("daily_quests.json", [](Json& j) { j["m_Data_Daily_Quest_Level_1"].push_back("Kill_3_Monster"); });
     }, "daily_quests.json", "/m_Data_Daily_Quest_Level_1", "is of level 3, not 1"},
    {"quest_pool_empty", [](const Content_Fixtures& f) {
         f.Edit_Json("daily_quests.json", [](Json& j) { j["m_Data_Daily_Quest_Level_2"] = Json::array(); });
     }, "daily_quests.json", "/m_Data_Daily_Quest_Level_2", "expected at least 1 entries, found 0"},
    {"quest_day_list_short", [](const Content_Fixtures& f) {
         f.Edit_Json("daily_quests.json", [](Json& j) { j["m_Quest_Day_2"].erase(2); });
     }, "daily_quests.json", "/m_Quest_Day_2", "expected at least 3 entries, found 2"},
    {"spin_chances_not_adding_up", [](const Content_Fixtures& f) {
         // The chances must total 100. The reported 75 comes from an entry of 30 lowered to 5, so
         // the row depends on that shipped value.
         f.Edit_Json("home_rewards.json", [](Json& j) { j["m_Data_Rate_Rewards"][0] = 5; });
     }, "home_rewards.json", "/m_Data_Rate_Rewards", "adding up to 100, found 75"},
    {"gift_character_every_player_owns", [](const Content_Fixtures& f) {
         f.Edit_Json("home_rewards.json", [](Json& j) { j["m_Character_Day_3"] = "Student"; });
     }, "home_rewards.json", "/m_Character_Day_3", "a character a new player does not own yet"},
    {"gift_days_giving_one_character_twice", [](const Content_Fixtures& f) {
         // The third day's gift is already the Repairer in the shipped file, so the same name on
         // the seventh day is a repeat. The later day is the one reported.
         f.Edit_Json("home_rewards.json", [](Json& j) { j["m_Character_Day_7"] = "Repairer"; });
     }, "home_rewards.json", "/m_Character_Day_7", "another character than the third day's"},
    // The shop takes Money for buildables whatever the record says; a price in gems would mislead.
    {"buildable_priced_in_gems", [](const Content_Fixtures& f) {
         // The value is a proper member name, so reading it succeeds and it is the shop's own rule
         // that has to refuse it.
         f.Edit_Json("shop.json", [](Json& j) { j["m_All_Item_Shop_Turrets"][2]["m_Price"]["m_Type_Money"] = "Coin"; });
     }, "shop.json", "/m_All_Item_Shop_Turrets/2/m_Price/m_Type_Money", "expected Money"},
    {"exchange_for_nothing", [](const Content_Fixtures& f) {
         f.Edit_Json("shop.json", [](Json& j) { j["m_Exchange_Money"]["m_Money"] = 0; });
     }, "shop.json", "/m_Exchange_Money/m_Money", "expected a whole number from 1"},
    {"shop_text_missing", [](const Content_Fixtures& f) {
         f.Edit_Json("texts.json", [](Json& j) { j["m_Texts_Shop"].erase("m_Free"); });
     }, "texts.json", "/m_Texts_Shop", "m_Free"},
    {"shop_text_unknown", [](const Content_Fixtures& f) {
         // Copies a valid text under a misspelt key and leaves the right key in place, so the
         // unknown key is the only damage. The row above is the opposite case, a known key gone.
         f.Edit_Json("texts.json", [](Json& j) { j["m_Texts_Shop"]["m_Tittle_Shop"] = j["m_Texts_Shop"]["m_Title_Shop"]; });
     }, "texts.json", "/m_Texts_Shop/m_Tittle_Shop", "unknown text of the shop"},
    {"result_reward_missing", [](const Content_Fixtures& f) {
         f.Edit_Json("home_screens.json", [](Json& j) { j["m_All_Reward_Win_Lose"].erase("Vampire_Mode_Lose"); });
     }, "home_screens.json", "/m_All_Reward_Win_Lose", "missing entry for \"Vampire_Mode_Lose\""},
    {"video_bonus_too_large", [](const Content_Fixtures& f) {
         f.Edit_Json("home_screens.json", [](Json& j) { j["m_Ads_Reward_Multiplier"] = 50; });
     }, "home_screens.json", "/m_Ads_Reward_Multiplier", "expected a whole number from 1 to 10"},
    {"strip_character_twice", [](const Content_Fixtures& f) {
         f.Edit_Json("character_screens.json", [](Json& j) { j["m_All_Type_Characters"][3] = "Student"; });
     }, "character_screens.json", "/m_All_Type_Characters/3", "\"Student\" is listed twice"},
    {"strip_monster_not_a_monster", [](const Content_Fixtures& f) {
         f.Edit_Json("character_screens.json", [](Json& j) { j["m_All_Type_Boss"][1] = "Player_2"; });
     }, "character_screens.json", "/m_All_Type_Boss/1", "expected a monster kind"},
    {"character_screen_text_missing", [](const Content_Fixtures& f) {
         f.Edit_Json("texts.json", [](Json& j) { j["m_Texts_Character_Screens"].erase("m_Txt_Free"); });
     }, "texts.json", "/m_Texts_Character_Screens/m_Txt_Free", "missing field"},
    {"not_json", [](const Content_Fixtures& f) { f.Write_Text("texts.json", "{ \"m_All_Des_Alert\": "); },
     "texts.json", "", "not valid JSON"},
    {"missing_file", [](const Content_Fixtures& f) { f.Remove("perks.json"); }, "perks.json", "", "missing file"},
    {"arrival_after_the_end_of_the_match", [](const Content_Fixtures& f) {
         // The arrival is compared with the end of the match: 345 s is 5 s too late for a match of
         // 340 s, and that monster would never be met.
         f.Edit_Json("levels/normal.json", [](Json& j) { j["Items"][1]["Data_Vampire"][1]["Time"] = 345; });
     }, "levels/normal.json", "", "arrives at 345 s, after the match ends at 340 s"},
    {"monster_group_without_monsters", [](const Content_Fixtures& f) {
         f.Edit_Json("levels/normal.json", [](Json& j) { j["Items"][0]["Data_Vampire"][0]["SL"] = 0; });
     }, "levels/normal.json", "/Items/0/Data_Vampire/0/SL", "expected a whole number from 1 to 50"},
    // The kill-all win counts the kinds' monsters; a kind no monster can be made of never arrives.
    {"monster_kinds_not_adding_up_to_the_monsters_that_can_arrive", [](const Content_Fixtures& f) {
         // None is a name that can be read, so the refusal comes from the level rule. The level in
         // the message is counted from 0, as the index in the edit is.
         f.Edit_Json("levels/normal.json", [](Json& j) { j["Items"][2]["Data_Vampire"][1]["Vampire"] = "None"; });
     }, "levels/normal.json", "", "level 2: the kind None of 1 monster(s) is no monster kind"},
    {"level_ids_with_a_gap", [](const Content_Fixtures& f) {
         // The ids must run without a gap in list order, starting at 0, so the entry at index 4
         // has to carry id 4.
         f.Edit_Json("levels/challenge.json", [](Json& j) { j["Items"][4]["Id_Level"] = 25; });
     }, "levels/challenge.json", "", "expected Id_Level 4"},
    {"level_on_a_map_that_does_not_exist", [](const Content_Fixtures& f) {
         f.Edit_Json("levels/challenge.json", [](Json& j) { j["Items"][2]["Map"] = 7; });
     }, "levels/challenge.json", "", "Map 7 is not one of the 5 layouts"},
    {"titles_missing", [](const Content_Fixtures& f) {
         // Removes the last of 20 titles. Titles and levels belong together one to one, and every
         // set has 20 levels.
         f.Edit_Json("levels/titles.json", [](Json& j) { j["very_hard"].erase(19); });
     }, "levels/titles.json", "/very_hard", "expected 20 titles"},
    {"room_with_two_beds", [](const Content_Fixtures& f) {
         // Turning one cell of code 5 into code 10 raises the room's count to two beds while its
         // door stays as it was. The report names the room by its index in the side file.
         Edit_Map(f, [](Json& tiles, const Json& rooms) {
             auto [x, y] = Find_In_Room(tiles, rooms["m_All_Room"][0], 5);
             Content_Fixtures::Cell(tiles, x, y) = 10;
         });
     }, k_Rooms, "/m_All_Room/0", "2 bed(s) and 1 door(s); expected exactly one bed and one door"},
    {"room_without_a_door", [](const Content_Fixtures& f) {
         // Overwrites the room's door cell, which takes the door count to 0 and leaves the bed
         // alone.
         Edit_Map(f, [](Json& tiles, const Json& rooms) {
             auto [x, y] = Find_In_Room(tiles, rooms["m_All_Room"][2], 20);
             Content_Fixtures::Cell(tiles, x, y) = 60;
         });
     }, k_Rooms, "/m_All_Room/2", "1 bed(s) and 0 door(s)"},
    {"door_cut_off_from_the_start_points", [](const Content_Fixtures& f) {
         Edit_Map(f, [](Json& tiles, const Json& rooms) {
             // Finds the door and blocks the cell just below it, on the side from which it is
             // entered. The room itself keeps its one bed and one door, so only the search for a
             // way from the start points can notice. A room whose door faces another way would
             // need a different offset.
             auto [x, y] = Find_In_Room(tiles, rooms["m_All_Room"][0], 20);
             Content_Fixtures::Cell(tiles, x, y - 1) = 50;  // the top row's doors face down
         });
     }, k_Rooms, "/m_All_Room/0", "cannot be reached from start point 0"},
    {"room_with_a_gap_in_its_wall", [](const Content_Fixtures& f) {
         Edit_Map(f, [](Json& tiles, const Json& rooms) {
             const Json& room = rooms["m_All_Room"][5];
             // Opens the wall at the right bound, two rows above the bottom one. With bounds (2,3)
             // and (9,8) the cells (9,5) and (10,5) are cleared. Both are needed for a passage
             // from the room to the outside that does not use the door.
             int x = room["m_Pos_Bound_Top_Right"][0].get<int>();
             int y = room["m_Pos_Bound_Bottom_Left"][1].get<int>() + 2;
             Content_Fixtures::Cell(tiles, x, y) = 0;
             Content_Fixtures::Cell(tiles, x + 1, y) = 0;
         });
     }, k_Rooms, "/m_All_Room/5", "is open: its bed can be reached without passing its door"},
    {"unknown_cell_code", [](const Content_Fixtures& f) {
         // Writes to the raw data list instead of going through Cell, so the path in the report is
         // the layer and the flat index, not a column and row.
         f.Edit_Json(k_Map, [](Json& tiles) { tiles["layers"][0]["data"][0] = 33; });
     }, k_Map, "/layers/0/data/0", "unknown cell code 33"},
    {"too_few_start_points", [](const Content_Fixtures& f) {
         f.Edit_Json(k_Rooms, [](Json& j) { j["m_All_Pos_Player"].erase(7); });
     }, k_Rooms, "/m_All_Pos_Player", "expected at least 8 entries"},
    {"restore_point_off_its_marker", [](const Content_Fixtures& f) {
         // Moves the point by one cell in the side file only. The grid keeps its marker where it
         // was, so the two files now disagree, and the side file is the one reported.
         f.Edit_Json(k_Rooms, [](Json& j) { j["m_All_Point_Restore_Health"][0][1] = j["m_All_Point_Restore_Health"][0][1].get<int>() + 1; });
     }, k_Rooms, "/m_All_Point_Restore_Health/0", "expected a Point_Restore_Health cell"},
    {"first_map_without_the_tutorial_room", [](const Content_Fixtures& f) {
         // Renames the room and the tutorial reference together, so the reference still finds its
         // room. What remains broken is the rule that this layout has a room of that fixed name.
         f.Edit_Json(k_Rooms, [](Json& j) {
             j["m_All_Room"][3]["name"] = "Room_Four";
             j["m_Tutorial_Room"] = "Room_Four";
         });
     }, k_Rooms, "/m_All_Room", "needs a room named \"Room_4\""},
    {"story_map_with_too_few_rooms", [](const Content_Fixtures& f) {
         // Leaves a single room. Other rules may complain about the smaller map too; the test only
         // asks that the count is among the problems.
         f.Edit_Json(k_Rooms, [](Json& j) { j["m_All_Room"] = Json::array({j["m_All_Room"][0]}); });
     }, k_Rooms, "/m_All_Room", "expected at least 8 entries"},
    {"layout_name_with_path_characters", [](const Content_Fixtures& f) {
         // Refused for its form at its place in the list, and not merely reported as a layout
         // whose file cannot be found.
         f.Edit_Json("maps/maps.json", [](Json& j) { j["m_All_Map_Challenges"][0] = "../../etc/passwd"; });
     }, "maps/maps.json", "/m_All_Map_Challenges/0", "expected a layout name"},
    {"unknown_sprite_name_when_the_art_index_exists", [](const Content_Fixtures& f) {
         // Puts an index with one picture in place, so the names used by the tables become
         // unknown. The problem belongs to the table that uses the name, not to the index.
         f.Write_Text("art/sprites.json", R"({"ppu": 64, "sprites": [{"name": "tile/ground"}]})");
     }, "pictures.json", "/m_Data_Sprite_In_Game/m_Icon_Remove_Item", "unknown sprite \"icon/remove\""},
    // Effects are templates drawn from the effect picture of the same name.
    {"effect_without_a_picture", [](const Content_Fixtures& f) {
         f.Edit_Json("assets.json", [](Json& j) { j["m_Data_Effect"]["m_Pref_Effect_Stun"] = "effect/stun"; });
     }, "assets.json", "/m_Data_Effect/m_Pref_Effect_Stun", "unknown effect \"effect/stun\""},
    {"effect_naming_a_picture_outside_the_effects", [](const Content_Fixtures& f) {
         // This picture does exist. It is refused because an effect must be named by an effect
         // key, whatever else the art holds.
         f.Edit_Json("assets.json", [](Json& j) { j["m_Data_Effect"]["m_Pref_Effect_Blood"] = "tile/ground"; });
     }, "assets.json", "/m_Data_Effect/m_Pref_Effect_Blood", "expected an effect key"},
    {"effect_left_empty", [](const Content_Fixtures& f) {
         f.Edit_Json("assets.json", [](Json& j) { j["m_Data_Effect"]["m_Pref_Effect_Charm"] = ""; });
     }, "assets.json", "/m_Data_Effect/m_Pref_Effect_Charm", "expected a non-empty text"},
    {"monster_animation_of_no_asset", [](const Content_Fixtures& f) {
         f.Edit_Json("assets.json", [](Json& j) { j["m_Data_Skeleton_Asset"]["m_All_Asset_Anim_Boss"]["Boss_Medusa"] = "anim/monster/gorgon"; });
     }, "assets.json", "/m_Data_Skeleton_Asset/m_All_Asset_Anim_Boss/Boss_Medusa", "unknown animation \"anim/monster/gorgon\""},
    {"character_animation_in_a_skin_the_asset_lacks", [](const Content_Fixtures& f) {
         f.Edit_Json("assets.json", [](Json& j) { j["m_Data_Skeleton_Asset"]["m_All_Asset_Anim_Character_V2"]["Witch"] = "anim/character/witch/skin_3"; });
     }, "assets.json", "/m_Data_Skeleton_Asset/m_All_Asset_Anim_Character_V2/Witch", "unknown animation"},
    {"character_animation_without_its_skin", [](const Content_Fixtures& f) {
         // An asset with skins cannot be named without one of them, the same rule
         // Animation_Key::Resolve keeps. The message lists the skins there are, so the key can be
         // completed from the report.
         f.Edit_Json("assets.json", [](Json& j) { j["m_Data_Skeleton_Asset"]["m_All_Asset_Anim_Character"]["Miner"] = "anim/character/miner"; });
     }, "assets.json", "/m_Data_Skeleton_Asset/m_All_Asset_Anim_Character/Miner", "without a skin; it wears skin_1, skin_2"},
    {"animation_key_without_its_prefix", [](const Content_Fixtures& f) {
         // The content files must write the prefix, although Animation_Key::Resolve finds the same
         // asset without it. The loader is the stricter of the two.
         f.Edit_Json("assets.json", [](Json& j) { j["m_Data_Skeleton_Asset"]["m_All_Asset_Anim_Boss"]["Boss_Dracula"] = "monster/dracula"; });
     }, "assets.json", "/m_Data_Skeleton_Asset/m_All_Asset_Anim_Boss/Boss_Dracula", "expected an animation key"},
    {"energy_tower_animation_of_no_asset", [](const Content_Fixtures& f) {
         f.Edit_Json("assets.json", [](Json& j) { j["m_Anim_Energy_Tower"][0] = "anim/energy_tower/level_1"; });
     }, "assets.json", "/m_Anim_Energy_Tower/0", "unknown animation \"anim/energy_tower/level_1\""},
    {"energy_tower_animation_without_the_clip_of_its_level", [](const Content_Fixtures& f) {
         // The key names an existing asset, so it resolves. It fails one step later, because this
         // asset has no clip of the name that the tower plays.
         f.Edit_Json("assets.json", [](Json& j) { j["m_Anim_Energy_Tower"][1] = "anim/monster/dracula"; });
     }, "assets.json", "/m_Anim_Energy_Tower/1", "has no clip \"animation\""},
    {"energy_tower_animation_for_one_level_only", [](const Content_Fixtures& f) {
         f.Edit_Json("assets.json", [](Json& j) { j["m_Anim_Energy_Tower"].erase(1); });
     }, "assets.json", "/m_Anim_Energy_Tower", "expected at least 2 entries, found 1"},
    {"animation_asset_dropped_from_the_clip_tables", [](const Content_Fixtures& f) {
         // Takes an asset out of the clip tables while a monster still uses it. The report has to
         // point at the user of the name in assets.json, since the clip tables are valid without
         // the asset.
         f.Edit_Json("animation/skeletons.json", [](Json& j) {
             auto& assets = j["assets"];
             for (std::size_t i = 0; i < assets.size(); ++i) {
                 if (assets[i]["name"] == "monster/were_wolf") assets.erase(i);
             }
         });
     }, "assets.json", "/m_Data_Skeleton_Asset/m_All_Asset_Anim_Boss/Boss_Were_Wolf", "unknown animation \"anim/monster/were_wolf\""},
    {"monster_stopping_beyond_its_arrival", [](const Content_Fixtures& f) {
         // Half a unit lies above the upper end of the allowed range, which the message gives
         // after its lower end, 0.
         f.Edit_Json("monster_bodies.json", [](Json& j) { j["Boss_Minotaurus"]["m_Stopping_Distance"] = 0.5; });
     }, "monster_bodies.json", "/Boss_Minotaurus/m_Stopping_Distance", "expected a number from 0"},
    {"monster_effect_anchor_far_off_its_body", [](const Content_Fixtures& f) {
         f.Edit_Json("monster_bodies.json", [](Json& j) { j["Boss_Medusa"]["m_Pos_Take_Damage"] = Json::array({0.0, 9.0}); });
     }, "monster_bodies.json", "/Boss_Medusa/m_Pos_Take_Damage/1", "expected a number from -5"},
    {"monster_hit_flash_without_its_clip", [](const Content_Fixtures& f) {
         f.Edit_Json("monster_bodies.json", [](Json& j) { j["Boss_Succubus"]["m_Anim_Attack"] = "anim/monster/dracula"; });
     }, "monster_bodies.json", "/Boss_Succubus/m_Anim_Attack", "has no clip \"hit\""},
    {"clip_pose_without_a_picture", [](const Content_Fixtures& f) {
         // A pose is a pair of time and picture name, so this renames the picture of the second
         // pose. The full sprite name is put together from the asset and the pose, which is why
         // the message speaks of "monster/dracula/roar" although the edit is made in a clip set.
         f.Edit_Json("animation/skeletons.json", [](Json& j) { j["clip_sets"]["monster"]["attack"]["poses"][1][1] = "roar"; });
     }, "animation/skeletons.json", "/clip_sets/monster/attack/poses/1/1", "draws \"monster/dracula/roar\", which is not in"},
    {"broken_clip_table", [](const Content_Fixtures& f) {
         f.Edit_Json("animation/skeletons.json", [](Json& j) { j["clip_sets"]["monster"]["idle"]["duration"] = 0; });
     }, "animation/skeletons.json", "/clip_sets/monster/idle/duration", "expected a number from 0.01"},
    {"clip_tables_missing", [](const Content_Fixtures& f) { f.Remove("animation/skeletons.json"); },
     "animation/skeletons.json", "", "missing file"},
    {"sound_recipes_no_longer_json", [](const Content_Fixtures& f) { f.Write_Text("audio/sounds.json", "{ \"Music\": "); },
     "audio/sounds.json", "", "not valid JSON at line 1"},
    {"sound_recipe_out_of_range", [](const Content_Fixtures& f) {
         // Problems of the sound recipes give their place with dots, Music.volume, where the other
         // tables use slashes.
         f.Edit_Json("audio/sounds.json", [](Json& j) { j["Music"]["volume"] = 7; });
     }, "audio/sounds.json", "Music.volume", "expected a volume from 0 to 1"},
    {"sound_recipes_missing", [](const Content_Fixtures& f) { f.Remove("audio/sounds.json"); },
     "audio/sounds.json", "", "missing file"},
    {"sprite_index_ppu_replaced_by_arrays", [](const Content_Fixtures& f) {
         // An array where a number belongs must be reported with the value that was found, not
         // break the reading of the index.
         f.Edit_Json("art/sprites.json", [](Json& j) { j["sprites"][0]["ppu"] = Json::array({Json::array({64})}); });
     }, "art/sprites.json", "/sprites/0/ppu", "\"ppu\" must be a positive number, found [[64]]"},
    {"sprite_index_source_outside_the_art_folder", [](const Content_Fixtures& f) {
         f.Edit_Json("art/sprites.json", [](Json& j) { j["sprites"][1]["svg"] = "../../secret.svg"; });
     }, "art/sprites.json", "/sprites/1/svg", "inside the art folder"},
    {"truncated_atlas_of_a_build", [](const Content_Fixtures& f) {
         // The text stops in the middle of an object, as in a file that was only partly written.
         // An atlas that is present has to be readable.
         f.Write_Text("art/atlas.json", "{\"pages\": [\"atlas_0.png\"], \"sprites\": {\"tile/ground\": {\"page\": 0, ");
     }, "art/atlas.json", "", "not valid JSON"},
};

// Adds nothing of its own. It gives the parameterized test below a name and access to its row
// through GetParam.
class Damaged_Content : public testing::TestWithParam<Damage_Case> {};

// Runs once for each row of k_Cases: spoils a new folder, loads it, and looks for the row's
// problem. Further problems in the report are allowed, since one change may break several rules.
TEST_P(Damaged_Content, is_refused_with_the_file_path_and_what_was_expected)
{
    const Damage_Case& c = GetParam();
    // Each row gets its own folder, so the damage of one row cannot reach another.
    Content_Fixtures fixture;
    c.damage(fixture);
    Game_Content content;
    Content_Report report;
    EXPECT_FALSE(Content_Loader::Load(fixture.Get_Dir().string(), content, report));
    std::ostringstream out;
    report.Print(out);
    EXPECT_TRUE(report.Has_Problem(c.file, c.path_Part, c.message_Part)) << "report was:\n" << out.str();
}

// Names each test after its row instead of its index, so a failure ends in "/wrong_type", for
// example, and a single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Content_Loader, Damaged_Content, testing::ValuesIn(k_Cases),
                         [](const testing::TestParamInfo<Damage_Case>& info) { return std::string(info.param.name); });

// Puts two faults into one file and removes another file. All three must be reported by a single
// load, which shows that reading goes on after a fault within a file and also from one file to the
// next.
TEST(Content_Loader, every_problem_is_collected_not_only_the_first)
{
    Content_Fixtures fixture;
    fixture.Edit_Json("turrets.json", [](Json& j) {
        j["Turret"]["model_Skills"][3]["damage"] = "strong";
        j["Bed"]["m_All_Price_Upgrades"][1]["price_Energy"] = -1;
    });
    fixture.Remove("perks.json");
    Game_Content content;
    Content_Report report;
    EXPECT_FALSE(Content_Loader::Load(fixture.Get_Dir().string(), content, report));
    EXPECT_TRUE(report.Has_Problem("turrets.json", "/Turret/model_Skills/3/damage", "expected a number"));
    EXPECT_TRUE(report.Has_Problem("turrets.json", "/Bed/m_All_Price_Upgrades/1/price_Energy", "from 0"));
    EXPECT_TRUE(report.Has_Problem("perks.json", "", "missing file"));
}

TEST(Content_Loader, art_index_that_knows_every_name_passes)
{
    // The loader checks sprite, effect and pose names only when the art index exists; one that lists them
    // all is clean, so nothing else is asked of it.
    Game_Content content;
    // This first load only supplies names. The test then gathers each picture the content uses,
    // writes them as an art index into a fixture and loads that folder. A new picture field in the
    // content must be added to the lists below, or the second load reports its name as unknown.
    Content_Report report;
    ASSERT_TRUE(Content_Loader::Load(Content_Fixtures::Shipped_Dir(), content, report));
    Content_Fixtures fixture;
    // Each name once and with a source, as the atlas packer (and so the check) wants an index entry.
    Json names = Json::array();
    std::set<std::string> listed;
    // Keeps the first mention of a name and drops later ones, because several tables may use one
    // picture. The name tile/ground becomes an entry with the source tile/ground.svg.
    auto add = [&](const std::string& n) {
        if (listed.insert(n).second) names.push_back(Json{{"name", n}, {"svg", n + ".svg"}});
    };
    // Refers into content, which the second load fills again, so the names must all be gathered
    // before that load.
    const auto& s = content.m_Data_Sprite_In_Game;
    add(s.m_Icon_Remove_Item);
    for (const auto& b : s.m_All_Sprite_Bed_By_Levels) { add(b.sprite_Bed); add(b.sprite_Blanket); }
    for (const Data_Sprite_By_Levels* list : std::initializer_list<const Data_Sprite_By_Levels*>{&s.m_All_Sprite_Bullet_Player, &s.m_All_Sprite_Bullet_Witch, &s.m_All_Icon_Bed, &s.m_All_Icon_Door,
                             &s.m_All_Icon_Turret, &s.m_All_Icon_Energy_Tower, &s.m_Data_Turret_By_Levels,
                             &s.m_Data_Turret_Witch_By_Levels, &s.m_Data_Energy_Tower_By_Levels, &s.m_Data_Door_By_Levels}) {
        for (const auto& n : list->m_All_Sprite_By_Level) add(n);
    }
    for (const std::vector<std::string>* list : std::initializer_list<const std::vector<std::string>*>{&s.m_All_Icon_Turrets, &s.m_All_Chan_De_Turrets, &s.m_Data_Icon_Item_Support,
                             &content.m_Data_Sprite_Home.m_All_Icon_Character_Small, &content.m_Data_Sprite_Home.m_All_Icon_Skin_2_Character_Small,
                             &content.m_Data_Sprite_Home.m_All_Icon_Character, &content.m_Data_Sprite_Home.m_All_Icon_Skin_2_Character,
                             &content.m_Data_Sprite_Home.m_All_Icon_Boss_Small, &content.m_Data_Sprite_Home.m_All_Icon_Boss,
                             &content.m_Data_Sprite_Home.m_All_Icon_Skill_Tree, &content.m_Data_Sprite_Home.m_Icon_Item_Supports,
                             &content.m_Data_Prefap_In_Game.m_All_Pref_Tiles}) {
        for (const auto& n : *list) add(n);
    }
    add(content.m_Data_Prefap_In_Game.m_Pref_Bed_Die);
    // Added by its literal name, as it is not read from a field of the tables walked here.
    add("tile/ground");
    // The pictures the monsters' skills show on their bodies.
    for (const Data_Body_Boss& body : content.m_All_Body_Boss) {
        // These two may be empty for a monster without such an effect. Without the check below, an
        // entry with no name and the source ".svg" would get into the index.
        for (const std::string* effect : {&body.m_Effect_Skill_I, &body.m_Effect_Skill_M})
            if (!effect->empty()) add(*effect);
        for (const auto* list : {&body.m_All_Effect_Mui_Mau, &body.m_All_Effect_Mui_Mau_2})
            for (const auto& n : *list) add(n);
    }
    const Data_Home_Screens& h = content.m_Data_Home_Screens;
    for (const Model_Image_Language* title : {&h.m_Sprite_Character_Win, &h.m_Sprite_Character_Lose, &h.m_Sprite_Vampire_Win, &h.m_Sprite_Vampire_Lose}) {
        add(title->sprite_EN);
        add(title->sprite_VI);
    }
    const Data_Effect& e = content.m_Data_Effect;
    // No check for empty names is needed here: the loader refuses an empty effect, so the
    // successful first load means that each of these has a key.
    for (const std::string* effect :
         {&e.m_Pref_Effect_Smoke, &e.m_Pref_Effect_Smoke_Orange, &e.m_Pref_Effect_Toa_Sang, &e.m_Pref_Effect_Destroy_Turret,
          &e.m_Pref_Effect_Stun, &e.m_Pref_Effect_Holy_Water, &e.m_Pref_Effect_Electric, &e.m_Pref_Effect_Trap,
          &e.m_Pref_Effect_Stun_By_Item_SP, &e.m_Pref_Effect_Cross, &e.m_Pref_Effect_Air_Condition, &e.m_Pref_Effect_Scare,
          &e.m_Pref_Effect_Explosion_Poison, &e.m_Pref_Effect_Lighting, &e.m_Pref_Effect_Burn_Health, &e.m_Pref_Effect_Charm,
          &e.m_Pref_Effect_Health_Fly, &e.m_Pref_Thien_Thach, &e.m_Pref_Effect_Explosion_Thien_Thach, &e.m_Pref_Effect_Coin,
          &e.m_Pref_Effect_Shield, &e.m_Pref_Effect_Blood, &e.m_Pref_Effect_Burn_Door}) {
        add(*effect);
    }
    // Every pose the clip tables draw, in every skin.
    engine::Skeleton_Library clips;
    std::vector<std::string> errors;
    ASSERT_TRUE(clips.Load_File(Content_Fixtures::Shipped_Dir() + "/animation/skeletons.json", errors));
    for (const auto& [name, asset] : clips.Get_Assets()) {
        // An asset without skins gets a list with one empty skin, so the innermost loop still runs
        // once and its poses are not left out.
        std::vector<std::string> skins = asset->m_Skins.empty() ? std::vector<std::string>{""} : asset->m_Skins;
        for (const auto& [clip_Name, clip] : asset->m_Clips) {
            for (const auto& pose : clip.m_Poses) {
                // The sprite name depends on asset, skin and pose, as in
                // "character/student/skin_2/run_1". Two skins and a clip of three different poses
                // give six names; a pose used again adds nothing.
                for (const auto& skin : skins) add(asset->Get_Sprite_Name(skin, pose.m_Pose));
            }
        }
    }
    // Replaces the index the fixture came with, so the second load can only know the names
    // gathered above.
    fixture.Write_Json("art/sprites.json", Json{{"ppu", 64}, {"sprites", names}});
    // A new report, so that nothing from the first load can count in the check below.
    Content_Report with_Art;
    EXPECT_TRUE(Content_Loader::Load(fixture.Get_Dir().string(), content, with_Art));
    std::ostringstream out;
    with_Art.Print(out);
    EXPECT_TRUE(with_Art.Is_Clean()) << out.str();
}

// What is tested: every JSON file the game reads, with its first value replaced by arrays nested a
// hundred thousand deep, is refused with a short message naming the file; nothing recurses on it.
// Each file is loaded alone (a map with the list that names it), so the other files report missing.
TEST(Content_Loader, a_value_nested_a_hundred_thousand_deep_in_any_shipped_file_is_refused_naming_it)
{
    const std::string shipped = Content_Fixtures::Shipped_Dir();
    const std::vector<std::string> files = test_support::Json_Files_Under(shipped);
    // Guards the loop below: with a wrong or empty folder it would have nothing to do and the test
    // would pass without checking a file.
    ASSERT_GE(files.size(), 90u);
    for (const std::string& file : files) {
        // The browser page's own texts are put into the page when it is built; the game never reads them.
        if (file.rfind("web/", 0) == 0) continue;
        // Adds the file's name to each failure in this turn of the loop, as the checks below are
        // the same for all files.
        SCOPED_TRACE(file);
        test_support::Memory_Content_Files folder;
        folder.m_Folder = shipped;
        folder.m_Files[file] = test_support::With_Deep_Value(test_support::Read_File(shipped + "/" + file));
        // A layout file is only reached through the list of layouts, so that list has to be
        // present beside it; the list itself is tested alone. Searching backwards from position 0
        // can match only at the start of the name, which makes this a test for a prefix.
        if (file.rfind("maps/", 0) == 0 && file != "maps/maps.json") {
            folder.m_Files["maps/maps.json"] = test_support::Read_File(shipped + "/maps/maps.json");
        }
        Game_Content content;
        Content_Assets assets;
        Content_Report report;
        // Loading fails in any case here, because the other files are absent. What proves the
        // point is the next check, which wants the nesting problem reported for this very file.
        EXPECT_FALSE(Content_Loader::Load(folder, content, assets, report));
        EXPECT_TRUE(report.Has_Problem(file, "", "nested deeper than 32 levels of arrays and objects at line"));
        // Covers the messages about the absent files as well. The limit shows that the deep value
        // is not copied into a message, which would make it many thousands of characters long.
        for (const Content_Problem& problem : report.Get_Problems()) EXPECT_LT(problem.m_Message.size(), 300u);
    }
}

} // namespace
