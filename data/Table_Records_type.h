// Records of the tuning tables: buildables, monsters, characters, shop, perks, quests, texts and references.
#pragma once

#include "core/Enums_type.h"
#include "engine/Math_Types.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Plain data records for the game's tuning tables; they have no methods and check nothing
// themselves. Small records such as this pair of texts, a price or a reward are nested in the
// larger table entries, which refer to each other by enum value and not by pointer. Many lists are
// positional, indexed by level or by an enum's number, so their order is part of the data. Members
// have defaults, so a new record is in a known state, but a default often looks like a real value
// and cannot serve as proof that a field was filled in.
struct Model_Name {
    std::string name_EN;
    std::string name_VI;
};

// ---- Buildables ----

struct Model_Skill {
    // Amounts are whole numbers, while damage, range and speed can hold fractions. A new entry is
    // all zeros.
    int coin = 0;
    int HP = 0;
    int energy = 0;
    float damage = 0.0f;
    float range = 0.0f;
    float speed = 0.0f;
};

// Holds two costs side by side, so one upgrade can ask for coins and energy at once.
// Model_Type_Money is the other form: one amount and the currency it is in.
struct Model_Price {
    int price_Coin = 0;
    int price_Energy = 0;
};

// The default level 0 lies below the first real level. Take care when comparing with
// Model_Rate_Reward, whose level is zero-based: level 1 here is level 0 there.
struct Model_Requirement {
    Type_Turret type_Turret = Type_Turret::None;
    int level = 0;  // counted from 1
};

// One entry per kind, with a list per level-dependent property. The lists may differ in length, so
// check an index against the list it is used on and not against a neighbour.
struct Data_Info_Turret {
    Type_Turret type_Turret = Type_Turret::None;
    std::vector<Model_Name> model_Names;
    std::string description_EN;
    std::string description_VI;
    std::vector<Model_Skill> model_Skills;
    std::vector<Model_Price> m_All_Price_Upgrades;
    std::vector<Model_Requirement> m_Requirement_Upgrades;
};

// The per-level record callers receive; skill and requirement are absent past the end of their arrays.
struct Model_Info_Turret {
    int level = 0;
    Type_Turret type_Turret = Type_Turret::None;
    Model_Name model_Names;
    std::string description_EN;
    std::string description_VI;
    // Test this before reading model_Skills: without a skill that record is all zeros, which looks
    // like a real one. has_Requirement guards requirement_Upgrades in the same way.
    bool has_Skill = false;
    Model_Skill model_Skills;
    // Has no flag of its own, so an unset price and a price of 0 coins and 0 energy look the same.
    Model_Price price_Upgrades;
    bool has_Requirement = false;
    Model_Requirement requirement_Upgrades;
};

// ---- Monsters ----

struct Model_Stat_Boss {
    float HP = 0.0f;
    float damage = 0.0f;
};

// Keeps XP and stats as lists by level, with a second stat list of the same type for the very hard
// case, so the same code can read either one.
struct Data_Info_Boss {
    std::string name_Boss;
    Type_Player type_Boss = Type_Player::None;
    float speed_Attack = 1.0f;
    std::vector<int> XP_By_Levels;
    std::vector<Type_Skill_Boss> m_Pool_Skill;
    std::vector<Model_Stat_Boss> m_Stat_Boss_By_Level;
    std::vector<Model_Stat_Boss> m_Stat_Boss_Very_Hard_By_Level;
};

// The view of a monster at one level: a single XP and a single stat_Boss where Data_Info_Boss has
// lists. It does not record the level or the stat list used, so the holder must remember them.
struct Model_Info_Boss {
    std::string name_Boss;
    Type_Player type_Boss = Type_Player::None;
    float speed_Attack = 1.0f;
    // Starts at 20, not 0, so a record whose XP was never set still carries 20.
    int XP = 20;
    std::vector<Type_Skill_Boss> m_Pool_Skill;
    Model_Stat_Boss stat_Boss;
};

// How one monster kind's body walks, senses and carries its bar and label (monster_bodies.json). The
// walking values are the navigation agent's; points are offsets from the feet, in world units.
struct Data_Body_Boss {
    Type_Player type_Boss = Type_Player::None;
    float m_Speed = 2.2f;
    float m_Acceleration = 8.0f;
    // Kept below the 0.1 at which a walk arrives, so that every walk ends in an arrival.
    float m_Stopping_Distance = 0.05f;
    float m_Clearance = 0.3f;
    float m_Radius_Body = 0.4f;
    float m_Radius_Detect_Turret = 0.6f;
    float m_Radius_Detect_Character = 2.0f;
    engine::Vec2 m_Pos_Health_Bar{0.0f, 1.9f};
    engine::Vec2 m_Pos_Label_Level{0.0f, 2.15f};
    // Where effects sit on the body: the stun stars over the head (moved to the side it faces), the
    // trap at the feet, the stun item's mark, the burn, the holy-water splash, the point bullets strike
    // and where the death reward rises from.
    engine::Vec2 m_Pos_Stun{0.3f, 1.65f};
    engine::Vec2 m_Pos_Trap{0.0f, 0.1f};
    engine::Vec2 m_Pos_Stun_By_Item_SP{0.3f, 1.35f};
    engine::Vec2 m_Pos_Burn_Health{0.0f, 0.7f};
    engine::Vec2 m_Pos_Holy_Water{0.0f, 1.0f};
    engine::Vec2 m_Pos_Take_Damage{0.0f, 0.8f};
    engine::Vec2 m_Pos_Reward_Anim_When_Die{0.0f, 1.5f};
    // The hit flash shown where a strike lands: an animation key whose asset has the clip "hit".
    std::string m_Anim_Attack;
    // Where the glows of skills A and N show, and where the hearts of skill N's charm start.
    engine::Vec2 m_Pos_Effect_Skill_A{0.0f, 1.0f};
    engine::Vec2 m_Pos_Effect_Skill_N{0.0f, 1.0f};
    engine::Vec2 m_Pos_Start_Skill_N{0.3f, 1.2f};
    // The pictures of skill I's drain and skill M's healing on the body (none: nothing is shown).
    std::string m_Effect_Skill_I;
    std::string m_Effect_Skill_M;
    // Skill L's blood rage, for a body that shows it: pictures sent out round the body, and pictures
    // drawn just over the body.
    std::vector<std::string> m_All_Effect_Mui_Mau;
    std::vector<std::string> m_All_Effect_Mui_Mau_2;
};

struct Data_Skill_Boss {
    // Starts as a real kind, so a default record cannot be told from a Skill_A entry by this field
    // alone.
    Type_Skill_Boss type_Skill_Boss = Type_Skill_Boss::Skill_A;
    Model_Name name_Skills;
    Model_Name name_Descriptions;
    float time_Exist = 0.0f;
    float time_CD = 0.0f;
    int min_Level_Boss = 0;
    int max_Number_Upgrade = 0;  // 0 or less: no limit
    float ratio = 0.0f;
};

// Texts and price of a monster, without its fighting values; type_Boss is the key it shares with
// Data_Info_Boss.
struct Data_Info_Boss_Home {
    Type_Player type_Boss = Type_Player::None;
    Model_Name name_Boss;
    Model_Name descriptions;
    int price = 0;
    Type_Money type_Money = Type_Money::Coin;
};

// ---- Characters ----

struct Data_Info_Character {
    Type_Character type_Character = Type_Character::None;
    Model_Name name_Character;
    Model_Name descriptions;
    int price = 0;
    // Stands beside price. price_Skin_2 and price_Skill_2 have no currency field of their own.
    Type_Money type_Money = Type_Money::Coin;
    int price_Skin_2 = 0;
    Model_Name descriptions_Skill_1;
    Model_Name descriptions_Skill_2;
    int price_Skill_2 = 0;
};

// ---- Shop ----

struct Model_Type_Money {
    int m_Price = 0;
    // The default is Money, whereas the character and monster records start with Coin, so set the
    // currency explicitly when building a price.
    Type_Money m_Type_Money = Type_Money::Money;
};

struct Data_Item_Shop_Turret {
    Type_Turret m_Type_Turret = Type_Turret::None;
    Model_Type_Money m_Price;
};

// The default is zero coins, a reward that adds nothing.
struct Model_Reward {
    Type_Reward type_Reward = Type_Reward::Coin;
    int number = 0;
};

// Pack kinds are known only to the shop; 12 is the free-coins offer the shop tile asks for.
struct Model_Pack {
    int type_Pack = 0;
    std::string name_Pack;
    Model_Name name;
    std::vector<Model_Reward> list_Reward;
};

// The coin tab's Money offer: this many coins buy that much Money.
struct Model_Exchange_Money {
    int m_Price_Coin = 10;
    int m_Money = 1000;
};

struct Data_Shop {
    std::vector<Model_Pack> all_Packs;
    Model_Exchange_Money m_Exchange_Money;
    std::vector<Type_Turret> m_All_Item_Shop_Turrets;  // kinds the shop's buildable tab offers, in order
};

// ---- Build panel and build caps ----

struct Model_Tab_Buy_Turret {
    Type_Turret type_Turret = Type_Turret::None;
    Type_Buy_Turret type_Buy_Turret = Type_Buy_Turret::Unlimited;
    // Read it together with type_Buy_Turret: a default record is Unlimited with 0 here, so 0 on
    // its own does not mean that none may be bought.
    int number_Limited = 0;
};

struct Data_Tab_Buy_Turret {
    Type_Tab_Buy_Turret type_Tab = Type_Tab_Buy_Turret::Tab_Basic;
    Model_Name name_Tab;
    std::vector<Model_Tab_Buy_Turret> m_All_Data_In_Tab;
};

struct Model_Max_Turret_Can_Build {
    int amount = 0;
    Type_Max_Turret type_Max_Turret = Type_Max_Turret::Max_3;
};

struct Case_Max_Turret_Can_Build {
    std::vector<Model_Max_Turret_Can_Build> m_Case_Max_Turret;
};

// ---- Computer occupant plans ----

// The planner advances through phases 0 to 5 and stays in phase 5; a plan's phases past it never load.
constexpr int k_Last_Phase_Character = 5;
// What a computer occupant's own builds never pass, whatever perks are unlocked (the build rule fixes
// them); plans are held to them, so that no phase waits for an item its occupant may not build.
constexpr int k_Max_Turret_Computer = 5;
constexpr int k_Max_Repair_Station_Computer = 1;

struct Model_Condition_Phase {
    // Both minimums start at 0, which any count or level from 0 up meets.
    Type_Turret type_Turret = Type_Turret::None;
    int min_Number_Builded = 0;
    int min_Level = 0;
};

struct Model_Ratio_Turret {
    Type_Turret type_Turret = Type_Turret::None;
    float ratio = 0.0f;
    Type_Turret turret_Receive_Ratio = Type_Turret::None;
};

// Joins the conditions of a phase with the ratios that belong to it; either list may be empty.
struct Model_Phase_Character {
    std::string name_Phase;
    std::string description;
    std::vector<Model_Condition_Phase> m_All_Condition;
    std::vector<Model_Ratio_Turret> m_All_Ratio_Turret;
};

struct Data_AI_Character {
    Type_Character type_Character = Type_Character::None;
    std::vector<Model_Phase_Character> m_All_Phases;
};

// ---- Support items and weighted rewards ----

struct Data_Item_Support {
    Type_Item_Support m_Type_Item_Support = Type_Item_Support::Door_Protect;
    Model_Name m_Des;
    int m_Price = 0;
    float m_Time_Active = 0.0f;
    float m_CD = 0.0f;
};

// Coin and Energy share the enum with real buildables, so code that uses type_Turret as a list
// index must deal with 900 and 901 first.
struct Model_Rate_Reward {
    Type_Turret type_Turret = Type_Turret::None;  // Coin (900) and Energy (901) stand for coins and energy
    int level = 0;                                 // zero-based
    int rate = 0;
    Type_Turret type_Turret_Transfer = Type_Turret::None;
};

struct Data_Reward_Gift_in_Game {
    std::vector<Model_Rate_Reward> m_All_Item;
};

// ---- Perks and daily quests ----

struct Data_Skill_Tree {
    Type_Skill_Tree type_Skill_Tree = Type_Skill_Tree::Skill_1_Hp_Door_10_Per;
    Type_Icon_Skill_Tree type_Icon_Skill_Tree = Type_Icon_Skill_Tree::Door;
    Model_Name name_Skill;
    Model_Name description_Skill;
    int price = 0;
    Type_Money type_Money = Type_Money::Coin;
    // Names other perks by kind, which makes the table a graph; an empty list names none.
    std::vector<Type_Skill_Tree> conditions;
};

struct Model_Condition_Quest {
    Type_Condition_Quest m_Type_Condition_Quest = Type_Condition_Quest::Win;
    // One number with two meanings; m_Type_Condition_Quest decides whether it is an amount or a
    // level.
    int m_Amount_Or_Level = 0;
    Type_Turret m_Type_Turret = Type_Turret::None;
};

struct Data_Daily_Quest {
    std::string m_Id_Quest;
    int m_Level = 1;
    Type_Quest_Daily m_Type_Quest_Daily = Type_Quest_Daily::Survive_1_Night;
    Model_Name m_Description;
    std::vector<Model_Condition_Quest> m_Condition_Quest;
    Model_Reward m_Reward;
};

// The words of the perk tree and the daily quest panels (home and in the match).
struct Data_Texts_Perk_Quest {
    Model_Name m_Txt_Perks;           // the home button and the tree's title
    Model_Name m_Txt_Owned;
    Model_Name m_Txt_Requires;
    Model_Name m_Txt_Not_Enough_Gem;
    Model_Name m_Txt_Quests;          // the home and match buttons
    Model_Name m_Title_Daily_Quest;
    Model_Name m_Txt_New_Quests_In;   // before the time left until midnight
    Model_Name m_Txt_Go;
    Model_Name m_Txt_Claim;
    Model_Name m_Txt_Completed;
    Model_Name m_Txt_In_Progress;
};

// ---- Daily gift and lucky spin ----

// Seven day amounts (coins on positions 1 and 4, Money on the others) and six wheel segments.
struct Data_Home_Rewards {
    std::vector<int> m_Reward_Day_1_6;
    std::vector<float> m_Data_Rate_Rewards;  // per cent, one per segment
    std::vector<int> m_Data_Rewards;         // one amount per segment
    // A day claimed with the rewarded video pays this many times its amount.
    int m_Ads_Multiplier_Daily_Gift = 3;
    // The characters the third and the seventh day give, once.
    Type_Character m_Character_Day_3 = Type_Character::Repairer;
    Type_Character m_Character_Day_7 = Type_Character::Vampire_Hunter;
    // Gems for a full bar of playing energy.
    int m_Price_Refill_Energy = 20;
};

// The texts of the shop, the daily gift, the lucky spin and the energy refill, each in both languages.
struct Data_Texts_Shop {
    Model_Name m_Title_Shop;
    Model_Name m_Tab_Coin;
    Model_Name m_Tab_Item;
    Model_Name m_Tab_Turret;
    Model_Name m_Note_No_Real_Money;
    Model_Name m_Watch_Video;
    Model_Name m_Exchange_Money;
    Model_Name m_Owned;
    Model_Name m_Free;
    Model_Name m_Not_Enough_Gem;
    Model_Name m_Not_Enough_Money;
    Model_Name m_No_Video;
    Model_Name m_Get_More;
    Model_Name m_Get_More_Line;
    Model_Name m_Tut_Home_Shop;
    Model_Name m_Tut_Back_Shop;
    Model_Name m_Title_Daily_Gift;
    Model_Name m_Day;
    Model_Name m_Claim;
    Model_Name m_Claimed;
    Model_Name m_Come_Back_Tomorrow;
    Model_Name m_Streak_Note;
    Model_Name m_Title_Spin;
    Model_Name m_Spin_Free;
    Model_Name m_Spin_Video;
    Model_Name m_Next_Free_Spin;
    Model_Name m_Title_Energy;
};

// ---- Pictures, templates, effects and animations (stable keys of the art set and the object builders) ----

struct Model_Sprite_Bed {
    std::string sprite_Bed;
    std::string sprite_Blanket;
};

struct Data_Sprite_By_Levels {
    Type_Turret type_Turret = Type_Turret::None;  // a label, not read
    std::vector<std::string> m_All_Sprite_By_Level;
};

// Mixes two ways of indexing: the Data_Sprite_By_Levels members go by level, while lists such as
// m_All_Icon_Turrets go by enum value. An index for one kind of list is wrong for the other.
struct Data_Sprite_In_Game {
    std::string m_Icon_Remove_Item;
    std::vector<Model_Sprite_Bed> m_All_Sprite_Bed_By_Levels;
    Data_Sprite_By_Levels m_All_Sprite_Bullet_Player;
    Data_Sprite_By_Levels m_All_Sprite_Bullet_Witch;
    Data_Sprite_By_Levels m_All_Icon_Bed;
    Data_Sprite_By_Levels m_All_Icon_Door;
    Data_Sprite_By_Levels m_All_Icon_Turret;
    Data_Sprite_By_Levels m_All_Icon_Energy_Tower;
    std::vector<std::string> m_All_Icon_Turrets;  // by Type_Turret
    std::vector<std::string> m_All_Chan_De_Turrets;
    Data_Sprite_By_Levels m_Data_Turret_By_Levels;
    Data_Sprite_By_Levels m_Data_Turret_Witch_By_Levels;
    Data_Sprite_By_Levels m_Data_Energy_Tower_By_Levels;
    Data_Sprite_By_Levels m_Data_Door_By_Levels;
    std::vector<std::string> m_Data_Icon_Item_Support;  // by Type_Item_Support
};

struct Data_Sprite_Home {
    std::vector<std::string> m_All_Icon_Character_Small;
    std::vector<std::string> m_All_Icon_Skin_2_Character_Small;
    std::vector<std::string> m_All_Icon_Character;
    std::vector<std::string> m_All_Icon_Skin_2_Character;
    std::vector<std::string> m_All_Icon_Boss_Small;
    std::vector<std::string> m_All_Icon_Boss;
    std::vector<std::string> m_All_Icon_Skill_Tree;  // by Type_Icon_Skill_Tree
    std::vector<std::string> m_Icon_Item_Supports;    // by Type_Item_Support, Direct
};

struct Data_Ratio {
    std::vector<float> m_Ratio_H_W_Icon_Character;
    std::vector<float> m_Ratio_H_W_Icon_Character_V2;
    std::vector<float> m_Ratio_H_W_Icon_Boss;
};

struct Data_Skeleton_Asset {
    std::vector<std::string> m_All_Asset_Anim_Character;
    std::vector<std::string> m_All_Asset_Anim_Boss;
    std::vector<std::string> m_All_Asset_Anim_Character_V2;
};

struct Data_Prefap_In_Game {
    std::string m_Pref_Bullet_PLayer;
    std::string m_Pref_Poison_Jug;
    std::string m_Pref_Layout_Anim_Boss_Die;
    // Position is the enum's number, so a value inserted in the middle of Type_Tile shifts the
    // keys after it unless the list gets an entry at the same place.
    std::vector<std::string> m_All_Pref_Tiles;  // by Type_Tile (from 0)
    std::string m_Pref_Bed_Die;
    std::vector<std::string> m_All_Pref_Turrets;  // by Type_Turret
    std::vector<std::string> m_All_Prefap_Boss;   // by monster index
    std::vector<std::string> m_All_Prefap_Characters;
    std::vector<std::string> m_All_Prefap_Characters_V2;
    std::string m_Pref_Hand_Tut;
    std::string m_Pref_BG_Upgrade;
    std::string m_Pref_Hand_UI_Tut;
};

// One template key per effect field, in the order of the effect table.
struct Data_Effect {
    std::string m_Pref_Effect_Smoke;
    std::string m_Pref_Effect_Smoke_Orange;
    std::string m_Pref_Effect_Toa_Sang;
    std::string m_Pref_Effect_Destroy_Turret;
    std::string m_Pref_Effect_Stun;
    std::string m_Pref_Effect_Holy_Water;
    std::string m_Pref_Effect_Electric;
    std::string m_Pref_Effect_Trap;
    std::string m_Pref_Effect_Stun_By_Item_SP;
    std::string m_Pref_Effect_Cross;
    std::string m_Pref_Effect_Air_Condition;
    std::string m_Pref_Effect_Scare;
    std::string m_Pref_Effect_Explosion_Poison;
    std::string m_Pref_Effect_Lighting;
    std::string m_Pref_Effect_Burn_Health;
    std::string m_Pref_Effect_Charm;
    std::string m_Pref_Effect_Health_Fly;
    std::string m_Pref_Thien_Thach;
    std::string m_Pref_Effect_Explosion_Thien_Thach;
    std::string m_Pref_Effect_Coin;
    std::string m_Pref_Effect_Shield;
    std::string m_Pref_Effect_Blood;
    std::string m_Pref_Effect_Burn_Door;
};

// Eight bits per channel, 0 to 255. The default is opaque white, and a = 0 is fully transparent.
struct Colour_RGBA {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// ---- Home and result screens ----

// A picture per language (the result screen's title banners).
struct Model_Image_Language {
    std::string sprite_EN;
    std::string sprite_VI;
};

// What one kind of result pays. A win's coins are paid only the first time its level is won; the
// other results pay them every time. The defaults are the shipped table's.
struct Model_Reward_Win_Lose {
    int coin_Story = 0;
    int coin_Challenge = 0;
    int money = 0;
    bool is_First_Time_Only = false;
};

struct Data_Home_Screens {
    // By Status_Win_Lose, Direct.
    std::vector<Model_Reward_Win_Lose> m_All_Reward_Win_Lose = {
        {5, 10, 500, true}, {5, 10, 300, true}, {1, 0, 100, false}, {1, 0, 100, false}, {1, 0, 100, false}};
    // The rewarded video's bonus multiplies the whole reward.
    int m_Ads_Reward_Multiplier = 3;
    // The mission-complete reward after the first tutorial win.
    int m_Coin_Reward_Mission_Complete = 10;
    // The challenge levels stay locked while the highest unlocked story index is below this.
    int m_Story_Index_Unlock_Challenge = 2;
    int m_Cells_Per_Row_Story = 2;
    int m_Cells_Per_Row_Challenge = 1;
    // Difficulty names by Type_Level, Direct.
    std::vector<Model_Name> m_Names_Type_Level;
    Model_Image_Language m_Sprite_Character_Win;
    Model_Image_Language m_Sprite_Character_Lose;
    Model_Image_Language m_Sprite_Vampire_Win;
    Model_Image_Language m_Sprite_Vampire_Lose;

    const Model_Reward_Win_Lose& Get_Reward(Status_Win_Lose status) const;
    // The difficulty name of a class; an empty name for a class outside the table.
    const Model_Name& Get_Name_Type_Level(Type_Level type_Level) const;
};
