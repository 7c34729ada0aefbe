// Game_Content: the read-only aggregate of every tuning table, level set and map layout, with their lookups.
#pragma once

#include "core/Enums_type.h"
#include "data/Character_Screens_type.h"
#include "data/Hud_Records_type.h"
#include "data/Level_Records_type.h"
#include "data/Map_Records_type.h"
#include "data/Service_Records_type.h"
#include "data/Table_Records_type.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

// Filled once at start by Content_Loader, which refuses empty tables and Direct tables shorter than their
// keys, so no lookup below can fault; the game holds it as `const Game_Content&`. Lists "by kind" hold one
// entry per enumeration value at the index equal to the value (monster lists at kind - 100).
class Game_Content {
public:
    // ---- Buildables (Wrap by kind; levels Clamp, except skills and requirements which end) ----
    std::vector<Data_Info_Turret> m_All_Info_Turrets;

    const Data_Info_Turret& Get_Turret_Table(Type_Turret type_Turret) const;
    Model_Info_Turret Get_Data_Info_Turret(Type_Turret type_Turret, int level) const;
    static Model_Info_Turret Get_Data_Info_Turret(const Data_Info_Turret& table, int level);
    static const Model_Price& Get_Price_By_Level(const Data_Info_Turret& table, int level);
    // The kind's last level with both a price and (where the kind has stats) its stats; 0 for an empty table.
    static int Get_Max_Level(const Data_Info_Turret& table);

    // ---- Monsters ----
    std::vector<Data_Info_Boss> m_All_Info_Boss;            // monster index
    std::vector<Data_Skill_Boss> m_All_Data_Skill_Boss;     // by Type_Skill_Boss
    std::vector<Data_Info_Boss_Home> m_All_Data_Boss_Home;  // monster index, no wrap
    std::vector<Data_Body_Boss> m_All_Body_Boss;            // monster index, no wrap

    // None for a kind outside 100..105; the policy AI_ATK reads the very-hard stat list.
    std::optional<Model_Info_Boss> Get_Data_Info_Boss(Type_Player type_Boss, Type_Level type_Level,
                                                      Type_AI_Boss policy) const;
    static const Model_Stat_Boss& Get_Stat_Boss_By_Level(const Data_Info_Boss& table, int level, Type_AI_Boss policy);
    const Data_Skill_Boss& Get_Data_Skill_Boss(Type_Skill_Boss type_Skill) const;
    const Data_Info_Boss_Home& Get_Data_Info_Home_Boss(Type_Player type_Boss) const;
    // Nothing for a kind outside 100..105 or a table without it.
    const Data_Body_Boss* Get_Body_Boss(Type_Player type_Boss) const;

    // ---- Characters ----
    std::vector<Data_Info_Character> m_All_Data_Player;  // by Type_Character
    const Data_Info_Character& Get_Data_Info_Character(Type_Character type_Character) const;

    // ---- Shop ----
    std::vector<Data_Item_Shop_Turret> m_All_Item_Shop_Turrets;  // Direct by kind; kinds not sold hold None
    Data_Shop m_Data_Shop;
    // Nothing for a kind the shop does not sell.
    const Data_Item_Shop_Turret* Get_Data_Item_Shop_Turret(Type_Turret type_Turret) const;
    const Model_Pack* Get_Pack(int type_Pack) const;

    // ---- Build panel, build caps, computer plans ----
    std::vector<Data_Tab_Buy_Turret> m_All_Tab;  // by Type_Tab_Buy_Turret
    std::vector<Case_Max_Turret_Can_Build> m_All_Case_Max_Turret;
    std::vector<Data_AI_Character> m_All_AI_Character;  // by Type_Character

    const Data_Tab_Buy_Turret& Get_Data_Tab(Type_Tab_Buy_Turret type_Tab) const;
    static const Model_Tab_Buy_Turret* Get_Model_Tab_Buy_Turret(const Data_Tab_Buy_Turret& tab, int index);
    int Get_Number_Limit(Type_Turret type_Turret) const;
    Type_Buy_Turret Get_Type_Buy_Turret(Type_Turret type_Turret) const;
    // Never draws the last case when there are two or more: deliberate, the last case is the designers' spare.
    std::vector<Type_Max_Turret> Get_Random_Max_Turret(engine::Random& random) const;
    // A phase index past the last phase gives the last phase.
    const Model_Phase_Character& Get_Data_Phase(Type_Character type_Character, int index_Phase) const;

    // ---- Support items and weighted rewards ----
    std::vector<Data_Item_Support> m_All_Item_Supports;  // by Type_Item_Support
    Data_Reward_Gift_in_Game m_Data_Reward_Previous_5_munites;
    Data_Reward_Gift_in_Game m_Data_Reward_After_5_munites;
    Data_Reward_Gift_in_Game m_Data_Random_Turret_AI;
    Data_Reward_Gift_in_Game m_Data_Turret_Free;
    Data_Reward_Gift_in_Game m_Data_Turret_Ads;
    const Data_Item_Support& Get_Data_Item_Support(Type_Item_Support type_Item) const;

    // ---- Perks and daily quests ----
    std::vector<Data_Skill_Tree> m_All_Data_Skill_Tree;      // by Type_Skill_Tree
    std::vector<Data_Daily_Quest> m_All_Data_Daily_Quest;    // by Type_Quest_Daily
    std::vector<Type_Quest_Daily> m_Data_Daily_Quest_Level_1;
    std::vector<Type_Quest_Daily> m_Data_Daily_Quest_Level_2;
    std::vector<Type_Quest_Daily> m_Data_Daily_Quest_Level_3;
    std::vector<Type_Quest_Daily> m_Quest_Day_1;
    std::vector<Type_Quest_Daily> m_Quest_Day_2;
    std::vector<Type_Quest_Daily> m_Quest_Day_3;
    const Data_Skill_Tree& Get_Data_Skill_Tree(Type_Skill_Tree type_Skill_Tree) const;
    const Data_Daily_Quest& Get_Data_Daily_Quest(Type_Quest_Daily type_Quest) const;

    // ---- Daily gift and spin ----
    Data_Home_Rewards m_Data_Home_Rewards;

    // ---- Home and result screens ----
    Data_Home_Screens m_Data_Home_Screens;

    // ---- Character strip, info and trial panels ----
    Data_Character_Screens m_Data_Character_Screens;

    // ---- The services' content: the game's own cards and the reminder plan ----
    Data_Ads_Cards m_Data_Ads_Cards;
    NotificationDataMulti m_Notification_Data;
    // ---- The match's heads-up display ----
    Data_HUD m_Data_HUD;

    // ---- Texts ----
    std::vector<Model_Name> m_All_Des_Alert;       // by Type_Alert
    std::vector<Model_Name> m_Data_Alerts;         // by Type_Alert_Boss, Direct
    std::vector<Model_Name> m_All_Des_Missions;    // by tutorial step
    std::vector<std::string> m_All_Name_Player;    // names of computer occupants
    std::map<std::string, Model_Name, std::less<>> m_Panel_Texts;   // the in-match panels' words, by key
    Data_Texts_Perk_Quest m_Data_Texts_Perk_Quest;
    Data_Texts_Shop m_Texts_Shop;                  // the shop, the daily gift, the spin, the energy refill
    const Model_Name& Get_Des_Alert(Type_Alert type_Alert) const;
    const Model_Name& Get_Alert_Boss_Text(Type_Alert_Boss type_Alert) const;
    const Model_Name& Get_Des_Mission(int step) const;
    // Nothing for a key the content does not name.
    const Model_Name* Find_Panel_Text(std::string_view key) const;

    // ---- Pictures, templates, effects, animations ----
    Data_Sprite_In_Game m_Data_Sprite_In_Game;
    Data_Sprite_Home m_Data_Sprite_Home;
    Data_Ratio m_Data_Ratio;
    Data_Skeleton_Asset m_Data_Skeleton_Asset;
    std::vector<std::string> m_Anim_Energy_Tower;  // by level
    Data_Prefap_In_Game m_Data_Prefap_In_Game;
    Data_Effect m_Data_Effect;
    std::vector<Colour_RGBA> m_Color_By_Levels;    // by Type_Level, Direct
    std::vector<Colour_RGBA> m_Color_Model_Boss;   // 0: a monster's (and a bullet's) normal tint, 1: under skill C

    const Model_Sprite_Bed& Get_Sprite_Bed_By_Level(int level) const;
    static const std::string& Get_Icon(const Data_Sprite_By_Levels& list, int level);
    const std::string& Get_Sprite_Bullet_Player(Type_Character type_Character, int level) const;
    const std::string& Get_Sprite_Turret(Type_Turret type_Turret, int level) const;
    const std::string& Get_Sprite_Chan_De_Turret(int level) const;
    const std::string& Get_Sprite_Turret_By_Level(Type_Character type_Character, int level) const;
    const std::string& Get_Sprite_Energy_Tower_By_Level(int level) const;
    const std::string& Get_Sprite_Door_By_Level(int level) const;
    const std::string& Get_Icon_Item_Support_In_Game(Type_Item_Support type_Item) const;
    const std::string& Get_Icon_Character_Small(Type_Character type_Character) const;
    const std::string& Get_Icon_Skin_Small_Character(Type_Character type_Character, bool is_Skin_2) const;
    const std::string& Get_Icon_Skin_Small_Character_Reflect(Type_Character type_Character, bool is_Skin_2) const;
    const std::string& Get_Icon_Character(Type_Character type_Character) const;
    const std::string& Get_Icon_Skin_Character(Type_Character type_Character, bool is_Skin_2) const;
    const std::string& Get_Icon_Boss_Small(Type_Player type_Boss) const;
    const std::string& Get_Icon_Boss(Type_Player type_Boss) const;
    const std::string& Get_Icon_Skill_Tree(Type_Icon_Skill_Tree type_Icon) const;
    const std::string& Get_Icon_Item_Support_Home(Type_Item_Support type_Item) const;
    float Get_Ratio_H_W_Icon_Character(Type_Character type_Character, bool is_Skin_2) const;
    float Get_Ratio_H_W_Icon_Boss(Type_Player type_Boss) const;
    // The caller passes the saved skin-2 flag of the character kind.
    const std::string& Get_Skeleton_Asset_Character(Type_Character type_Character, bool is_Using_Skin_2) const;
    const std::string& Get_Skeleton_Asset_Boss(Type_Player type_Boss) const;
    const std::string& Get_Anim_Energy_Tower(int level) const;
    // Nothing for None (and for monster values below 100).
    const std::string* Get_Pref_Tile(Type_Tile type_Tile) const;
    const std::string* Get_Pref_Turret(Type_Turret type_Turret) const;
    const std::string* Get_Prefap_Boss(Type_Player type_Boss) const;
    const std::string& Get_Pref_Character(Type_Character type_Character, bool is_Using_Skin_2) const;
    Colour_RGBA Get_Color_By_Level(Type_Level type_Level) const;

    // ---- Level sets and maps ----
    Data_Info_Level_Manager m_Data_Info_Level_Normal_Manager;
    Data_Info_Level_Manager m_Data_Info_Level_Very_Hard_Manager;
    Data_Info_Level_Manager m_Data_Info_Level_Challenge_Manager;
    std::vector<Data_Map_Layout> m_All_Maps;
    std::vector<Data_Map_Layout> m_All_Map_Challenges;

    // The challenge set in challenge play; else the very-hard set when that remote variant is on.
    const Data_Info_Level_Manager& Get_Data_Info_Level_Manager(bool is_Challenge, bool is_Very_Hard_Variant) const;
    const Data_Info_Level_Manager& Get_Level_Set(Level_Set_Kind kind) const;
    const Data_Map_Layout& Get_Pref_Map(Type_Map type_Map, bool is_Challenge) const;
};
