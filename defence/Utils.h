// Utils: the build and upgrade rules — level records, prices, limits, requirements, purchases, stat lines.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Math_Types.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene_Object;
}
class Base_Turret;
class Data_Player;
class Game_Content;

// Every build, upgrade and removal of the match goes through these rules, so the panels, the computer
// build step and the gifts pay, count and place alike. Each purchase is one step: everything that
// could refuse it is checked before anything is paid, counted or spent.
//
// Levels stop at the last level of the kind's table: nothing here asks for a record past it, so an
// item can never reach a level whose record is missing (a door with 0 health, a bed with no yield).
class Utils {
public:
    Utils() = delete;

    // ---- Level records ----
    // The match's tables (from the match scene's content holder); nullptr outside a match.
    static const Game_Content* Get_Content();
    static Model_Info_Turret Get_Data_Info_Turret(const Data_Info_Turret& table, int level);
    // The kind's record; a default record (no skill, price 0) when there are no tables.
    static Model_Info_Turret Get_Data_Info_Turret(Type_Turret type_Turret, int level);
    // The highest level the kind's table describes completely (skill and price); 0 without tables.
    static int Get_Max_Level(Type_Turret type_Turret);
    // Kinds that can stand on a build tile: Turret .. Mine_Platinum.
    static bool Is_Buildable(Type_Turret type_Turret);

    // ---- Prices ----
    // The table price (never below 0), discounted when the character's second skill is unlocked.
    static int Get_Price(Type_Character type_Character, Type_Turret type_Turret, int price);
    static Model_Price Get_Price(Type_Character type_Character, Type_Turret type_Turret, const Model_Price& price);
    static bool Check_Can_Pay(const Data_Player& data_Player, const Model_Price& price);
    // Takes the coins and the energy, each only when above 0.
    static void Pay(Data_Player& data_Player, const Model_Price& price);

    // ---- Count limits and counters ----
    static int Get_Max_Number_Can_Builded(Type_Turret type_Turret, int number);
    // The human's limit from the build panel's table; turrets are unlimited in Challenge mode.
    static bool Check_Limit_Build_Player(const Data_Player& data_Player, Type_Turret type_Turret);
    // The count the build panel compares with the limit: turrets, repair stations, else 0.
    static int Get_Count_For_Limit(const Data_Player& data_Player, Type_Turret type_Turret);
    static void Increase_Number_Turret(Data_Player* data_Player, Type_Turret type_Turret);
    // Removing a Cross clears the owner's immortal flag instead of counting.
    static void Decrease_Number_Turret_SO(Data_Player* data_Player, Type_Turret type_Turret);

    // ---- Requirements ----
    // True without a requirement or for kind None; a level counted from 1 needs the owner's best level
    // of the kind to be at least level - 1.
    static bool Check_Requirement(Type_Player type_Player, const Model_Requirement* requirement);

    // ---- Purchases (each one step: refused, nothing is paid, counted or spent) ----
    // The computer occupant's build on `tile`: at most 5 turrets and 1 repair station, whatever perks.
    static bool Check_Can_Build_Turret(Data_Player* data_Player, Type_Player type_Player, Type_Character type_Character,
                                       Type_Turret type_Turret, const Model_Price& price, Base_Turret* tile);
    // The human's purchase from the build panel on `tile`: price after discount (free in the kind's
    // tutorial step or with a free-build credit of perk Skill_31), the panel's limit, then the build.
    static bool Buy_Turret_By_Player(Base_Turret* tile, Type_Turret type_Turret);
    // The price the build panel asks for the kind on this tile now (0 and 0 when free).
    static Model_Price Get_Price_Build_Player(Base_Turret& tile, Type_Turret type_Turret);
    // Placing one item of the backpack (saved items) on `tile`: no coins or energy, the panel's limit in
    // every mode; the saved item is spent only when the item stands.
    static bool Build_Turret_From_Packback(Base_Turret* tile, Type_Turret type_Turret);
    // The upgrade of `item` paid with `price` (its next-level price). False, changing nothing, when the
    // match has ended, the item is at its last level or the occupant cannot pay.
    static bool Update_Turret(bool is_AI, Data_Player* data_Player, Type_Player type_Player, const Model_Price& price,
                              Base_Turret* item);
    // Whether the human's next upgrade of `item` costs nothing (tutorial step or free-upgrade credit).
    static bool Check_Upgrade_Free(const Base_Turret& item);
    // The owner's removal through the upgrade panel: half of the current level's table price back
    // (integer halves), then the item is removed and its tile put back. False when it is already gone.
    static bool Remove_Item_With_Refund(Base_Turret* item);
    // The refund of that removal.
    static Model_Price Get_Refund(const Model_Price& price_Curr);

    // ---- Weighted draws ----
    // One entry of a weighted table: an integer draw over the whole sum of the weights, the first entry
    // whose running sum exceeds it. A table whose weights add up to 0 or less gives its first entry;
    // an empty table gives none. The entry is a copy.
    static std::optional<Model_Rate_Reward> Get_Random_Reward(const Data_Reward_Gift_in_Game& table);

    // ---- Texts ----
    static std::vector<std::string> Get_Des_Stat_Update(const Model_Skill* skill, const Model_Requirement* requirement);
    static std::string Get_Content_By_Language(const Model_Name& name);
    static std::string Get_Name_Type_Level(Type_Level type_Level);

    // ---- Tutorial and mode ----
    // Story mode, level index 0, tutorial not complete.
    static bool Is_Tutorial_Level();
    static int Get_Index_Claimed_Mission_Tutorial();
    static bool Check_Tut_Mission_7(Type_Player type_Player);
    static bool Get_Is_Playing_Max_Level();
    static bool Is_Story_Mode();
    static bool Is_Challenge_Mode();
    static Type_Mode_Play Get_Type_Mode_Play();
    // The human's slot (Player_1 outside a match).
    static Type_Player Get_Player_Human();
    static bool Is_Human(Type_Player type_Player);
    static Data_Player* Get_Data_Player(Type_Player type_Player);
    static Type_Character Get_Type_Character(Type_Player type_Player);

    // ---- General helpers ----
    static bool Check_Is_Boss(Type_Player type_Player);
    static int Get_Id_Boss(Type_Player type_Player);
    static bool Check_Condition_Unlock_Skill_Tree(const std::vector<Type_Skill_Tree>* conditions);
    static bool Is_Unlocked(Type_Skill_Tree skill);
    // Plays an effect template under `node`, moved to the recycle bin, destroyed after its particles'
    // duration (3 s without particles), then `done`. Nothing when the template is not registered.
    static void Play_Pref_Effect(std::string_view name, engine::Scene_Object* node, std::function<void()> done = {});
    // Keeps the effect under `node` (no destroy with `keep`); answers the effect object or nullptr.
    static engine::Scene_Object* Play_Pref_Effect_In_Parent(std::string_view name, engine::Scene_Object* node,
                                                            bool is_Keep);

    // ---- Rewards ----
    // A killed monster's reward: the pop-up made from `template_Name` under `parent` at the local
    // (x, y, z), moved into the recycle bin so that it outlives the monster, shown with the currency
    // and the amount; and the amount credited without notification — Money for Money, gems for Coin,
    // nothing for any other currency. The credit does not depend on the pop-up: without its template
    // or its parent the reward is still paid. Answers the pop-up, or nullptr.
    static engine::Scene_Object* Create_Reward_When_Die(engine::Scene_Object* parent, std::string_view template_Name, float x,
                                                        float y, float z, Type_Money type_Money, int amount);
};
