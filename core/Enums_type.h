// The game's shared vocabulary: every enumeration, with the numeric values that saves and tables rely on.
#pragma once

#include <cstdint>

// Values are written into saves as integers, used as list indices and compared with literal numbers,
// so every value, gap and sentinel below is binding: never renumber or reorder a member.

// ---- Match, occupants and monsters ----

// Occupant slots (0..7 index the eight records) and monster kinds (from 100; kind index = value - 100).
enum class Type_Player : std::int32_t {
    None = -1,
    Player_1 = 0,
    Player_2 = 1,
    Player_3 = 2,
    Player_4 = 3,
    Player_5 = 4,
    Player_6 = 5,
    Player_7 = 6,
    Player_8 = 7,
    Boss_Dracula = 100,
    Boss_Succubus = 101,
    Boss_Baital_Vampire = 102,
    Boss_Were_Wolf = 103,
    Boss_Minotaurus = 104,
    Boss_Medusa = 105,
};

// Playable characters: the occupant's look and second skill; indexes the per-character tables.
enum class Type_Character : std::int32_t {
    Student = 0,
    Miner = 1,
    Repairer = 2,
    Manager = 3,
    Vampire_Hunter = 4,
    Scientist = 5,
    Zues = 6,
    Robot_Cyborg = 7,
    Priest = 8,
    Witch = 9,
    None = 9999,
};

// Who the human controls: an occupant, or a monster (vampire mode).
enum class Type_Mode_Play : std::int32_t {
    Player = 0,
    Boss = 1,
};

// Kind of level: story, or challenge with waves started by the player.
enum class Type_Mode_Gameplay : std::int32_t {
    Story = 0,
    Challenge = 1,
};

// Difficulty of a level and level class of a monster or occupant.
enum class Type_Level : std::int32_t {
    Easy = 0,
    Normal = 1,
    Hard = 2,
    Very_Hard = 3,
    Mad = 4,
    Crazy = 5,
};

// Remotely chosen level set.
enum class Type_Level_Play : std::int32_t {
    Normal = 0,
    Hard = 1,
    Hard_4_Minutes = 2,
};

// Remotely chosen room-choice policy of the monsters.
enum class Type_AI_Boss : std::int32_t {
    Normal = 0,
    AI_ATK = 1,
    Line_Up = 2,
};

// Map layout index (value = map number - 1).
enum class Type_Map : std::int32_t {
    Map_1 = 0,
    Map_2 = 1,
    Map_3 = 2,
    Map_4 = 3,
    Map_5 = 4,
    Map_6 = 5,
    Map_7 = 6,
    Map_8 = 7,
    Map_9 = 8,
    Map_10 = 9,
    Map_11 = 10,
    Map_12 = 11,
    Map_13 = 12,
    Map_14 = 13,
    Map_15 = 14,
    Map_16 = 15,
    Map_17 = 16,
    Map_18 = 17,
    Map_19 = 18,
    Map_20 = 19,
    Map_21 = 20,
    Map_22 = 21,
    Map_23 = 22,
    Map_24 = 23,
    Map_25 = 24,
    Map_26 = 25,
    Map_27 = 26,
    Map_28 = 27,
    Map_29 = 28,
    Map_30 = 29,
};

// Result of a match; 0, 1 and 3 count as a win.
enum class Status_Win_Lose : std::int32_t {
    Player_Mode_Win_Kill_All_Vampire = 0,
    Player_Mode_Win_Out_Of_Time = 1,
    Player_Mode_Lose = 2,
    Vampire_Mode_Win = 3,
    Vampire_Mode_Lose = 4,
};

// Stage of the match loading screen.
enum class Status_Loading_In_Game : std::int32_t {
    Loading = 0,
    Joining_Room = 1,
    Wait_Other_player = 2,
    Complete = 3,
};

// Named body animations of characters and monsters.
enum class Type_Animation : std::int32_t {
    None = -1,
    Idle = 0,
    Attack = 1,
    Die = 2,
    Run = 3,
    Move = 4,
    Attack2 = 5,
    Attack_SKill_C = 6,
};

// Grid and facing directions.
enum class Type_Direction : std::int32_t {
    None = 0,
    Top = 1,
    Left = 2,
    Right = 3,
    Bottom = 4,
    Top_Left = 5,
    Bottom_Left = 6,
    Top_Right = 7,
    Bottom_Right = 8,
    Left_Top = 9,
    Left_Bottom = 10,
    Right_Top = 11,
    Right_Bottom = 12,
};

// Monster skills.
enum class Type_Skill_Boss : std::int32_t {
    Skill_A = 0,
    Skill_B = 1,
    Skill_C = 2,
    Skill_D = 3,
    Skill_E = 4,
    Skill_F = 5,
    Skill_G = 6,
    Skill_H = 7,
    Skill_I = 8,
    Skill_J = 9,
    Skill_K = 10,
    Skill_L = 11,
    Skill_M = 12,
    Skill_N = 13,
};

// Special bullets fired by character skills.
enum class Type_Bullet_Skill : std::int32_t {
    None = 0,
    Zeus = 1,
    Witch = 2,
};

// In-match alert banners.
enum class Type_Alert : std::int32_t {
    Vampire_Go_Hunt = 0,
    Door_HP_Lower_50 = 1,
    Door_HP_Lower_30 = 2,
    Vampire_Use_Skill_A = 3,
    Vampire_Use_Skill_B = 4,
    Vampire_Use_Skill_C = 5,
    Vampire_Use_Skill_J = 6,
    Vampire_Use_Skill_K = 7,
    Vampire_Has_Escaped = 8,
    Vampire_Level_Up = 9,
    Vampire_Use_Skill_N = 10,
    Vampire_Use_Skill_M = 11,
};

// Monster warning banners.
enum class Type_Alert_Boss : std::int32_t {
    Monster_Is_Stronger = 0,
    Monster_Level_Is_Higher = 1,
    Monster_Spawn = 2,
    Monster_Crazy = 3,
    Monster_Spawn_Now = 4,
};

// ---- Buildables, rooms and the map ----

// Every buildable kind, plus the bed and the door, which upgrade like buildables; None is 1000.
enum class Type_Turret : std::int32_t {
    Bed = 0,
    Door = 1,
    Turret = 2,
    Energy_Tower = 3,
    Repair_Station = 4,
    Mirror = 5,
    Cross = 6,
    ATM = 7,
    Air_Conditioner = 8,
    Trap = 9,
    Garlic = 10,
    Holy_Water = 11,
    Compass = 12,
    Bible = 13,
    Electrical = 14,
    Mine_Bronze = 15,
    Mine_Silver = 16,
    Mine_Gold = 17,
    Mine_Platinum = 18,
    Ground = 19,
    Wall = 20,
    Coin = 900,
    Energy = 901,
    None = 1000,
};

// Tabs of the build panel.
enum class Type_Tab_Buy_Turret : std::int32_t {
    Tab_Basic = 0,
    Tab_Mine = 1,
    Tab_High_Tech = 2,
    Tab_Black_Tech = 3,
    Tab_Factory = 4,
};

// Whether a kind may be built without limit.
enum class Type_Buy_Turret : std::int32_t {
    Unlimited = 0,
    Limited = 1,
};

// What a computer occupant's next purchase is.
enum class Status_Action_Turrert : std::int32_t {
    Buy = 0,
    Upgrade = 1,
};

// Action offered on a built item.
enum class Type_Item_Upgrade : std::int32_t {
    Upgrade_Normal = 0,
    Upgrade_By_Ads = 1,
    Remove_Item = 2,
};

// How a free pick of a buildable is unlocked.
enum class Type_Item_Select_Turret : std::int32_t {
    Free = 0,
    Ads = 1,
};

// Build-slot cap class of a computer occupant; deliberately has no zero member.
enum class Type_Max_Turret : std::int32_t {
    Max_1 = 1,
    Max_2 = 2,
    Max_3 = 3,
};

// Shown state of a tab or skin entry.
enum class Status_Item : std::int32_t {
    Active = 0,
    In_Active = 1,
};

// Kinds of placed map pieces.
enum class Type_Tile : std::int32_t {
    None = -1,
    Ground = 0,
    Bed = 1,
    Door = 2,
    Wall_Left = 3,
    Wall_Right = 4,
    Wall_Top = 5,
    Wall_Bottom = 6,
    Wall_Top_Left = 7,
    Wall_Top_Right = 8,
    Wall_Bottom_Left = 9,
    Wall_Bottom_Right = 10,
    Wall_Top_Left_Out = 11,
    Wall_Top_Right_Out = 12,
    Wall_Bottom_Left_Out = 13,
    Wall_Bottom_Right_Out = 14,
    Point_Restore_Health = 15,
    Ground_Empty = 16,
    Ground_Empty_1 = 17,
    Ground_Empty_2 = 18,
    Ground_Empty_3 = 19,
    Wall_Left_A = 20,
    Wall_Right_A = 21,
    Wall_Bottom_Left_A = 22,
    Wall_Bottom_Right_A = 23,
    Wall_Ngang_1_Edge_Left = 24,
    Wall_Ngang_1_Edge_Right = 25,
    Wall_Doc_1_Edge_Left = 26,
    Wall_Doc_1_Edge_Right = 27,
    Wall_Top_Right_B = 28,
    Wall_Top_Left_B = 29,
    Wall_Top_Right_C = 30,
    Wall_Top_Left_C = 31,
    Wall_Bottom_Left_C1 = 32,
    Wall_Bottom_Right_C1 = 33,
    Wall_Bottom_Left_C2 = 34,
    Wall_Bottom_Right_C2 = 35,
    Wall_Bottom_Left_Corner_C = 36,
    Wall_Bottom_Right_Corner_C = 37,
};

// Cell codes of the map grid as stored in a layout's layer data (steps of 5, then 10).
enum class Type_Tile_ID : std::int32_t {
    None = 0,
    Ground = 5,
    Bed = 10,
    Door = 20,
    Wall_Left = 30,
    Wall_Right = 40,
    Wall_Top = 50,
    Wall_Bottom = 60,
    Wall_Top_Left = 70,
    Wall_Top_Right = 80,
    Wall_Bottom_Left = 90,
    Wall_Bottom_Right = 100,
    Wall_Top_Left_Out = 110,
    Wall_Top_Right_Out = 120,
    Wall_Bottom_Left_Out = 130,
    Wall_Bottom_Right_Out = 140,
    Point_Restore_Health = 150,
};

// Version of the level-data sheets.
enum class Type_Mode_Build : std::int32_t {
    Normal = 0,
    V_0_1_9 = 1,
    V_0_2_0 = 2,
};

// ---- Items, money and rewards ----

// Support items usable in a match.
enum class Type_Item_Support : std::int32_t {
    Door_Protect = 0,
    Stun = 1,
    Speed_X2 = 2,
    Meteorite = 3,
    Money_X2 = 4,
};

// Currency of a price (Money is the gems currency).
enum class Type_Money : std::int32_t {
    Coin = 0,
    Money = 1,
    Daily_Gift = 2,
};

// Kinds of granted reward.
enum class Type_Reward : std::int32_t {
    Coin = 0,
    Energy = 1,
    Energy_Infinity = 2,
    Remove_Ads = 3,
    Skin_Miner = 4,
    Item_Meteorite = 5,
    Item_Door_Protect = 6,
    Item_Stun = 7,
    Item_Speed_X2 = 8,
    Item_Money_X2 = 9,
    Character_Zues = 10,
};

// Shop tabs.
enum class Type_Tab_Shop : std::int32_t {
    Coin = 0,
    Item = 1,
    Pack = 2,
    Turret = 3,
};

// Which home screen opened a shared screen; None is 9999.
enum class From_UI : std::int32_t {
    UI_Home = 0,
    UI_Skill_Tree = 1,
    UI_Shop = 2,
    None = 9999,
};

// State of a character or skin in the shop.
enum class Status_Item_Shop_Character : std::int32_t {
    Normal = 0,
    Bought = 1,
    Selected = 2,
};

// ---- Progress ----

// The 31 perks; the number in each name is its position in the tree, the value that number - 1.
enum class Type_Skill_Tree : std::int32_t {
    Skill_1_Hp_Door_10_Per = 0,
    Skill_2_Damage_5_Per = 1,
    Skill_3_Speed_Atk_5_Per = 2,
    Skill_4_Hp_Door_15_Per = 3,
    Skill_5_Repair_Station_Add_Max_2 = 4,
    Skill_6_Energy_Tower_Add_1 = 5,
    Skill_7_Turret_Add_Max_2 = 6,
    Skill_8_Mirror_Skill_10_Per = 7,
    Skill_9_Get_1_Random_Turret = 8,
    Skill_10_Damage_15_Per = 9,
    Skill_11_Speed_Atk_15_Per = 10,
    Skill_12_Hp_Door_20_Per = 11,
    Skill_13_Turret_Add_Max_2 = 12,
    Skill_14_Critical_Damage_10_Per = 13,
    Skill_15_Skill_2_Student = 14,
    Skill_16_Garlic_Skill_1_Per = 15,
    Skill_17_Skill_2_Scientist = 16,
    Skill_18_Trap_Skill_50_Per = 17,
    Skill_19_ATM_Add_1 = 18,
    Skill_20_Turret_Add_Max_2 = 19,
    Skill_21_Skill_2_Miner = 20,
    Skill_22_Skill_2_Vampire_Hunter = 21,
    Skill_23_Skill_2_Repairer = 22,
    Skill_24_Get_2_Random_Turret = 23,
    Skill_25_Air_Conditioner_20_Per = 24,
    Skill_26_Skill_2_Manager = 25,
    Skill_27_Cross_Add_3s = 26,
    Skill_28_Lose_10_Per_Door_Add_10_Per_Damage = 27,
    Skill_29_Holy_Water_15_Per = 28,
    Skill_30_Critical_Damage_20_Per = 29,
    Skill_31_Upgrade_Free = 30,
};

// Icon class of a perk.
enum class Type_Icon_Skill_Tree : std::int32_t {
    Door = 0,
    Increase_Damage = 1,
    Increase_Speed = 2,
    Repair_Station = 3,
    Energy_Tower = 4,
    Turret = 5,
    Mirror = 6,
    Random_Turret = 7,
    Critical_Damage = 8,
    Skill_2_Student = 9,
    Garlic = 10,
    Skill_2_Scientist = 11,
    Trap = 12,
    ATM = 13,
    Skill_2_Miner = 14,
    Skill_2_Vampire_Hunter = 15,
    Skill_2_Repairer = 16,
    Air_Conditioner = 17,
    Skill_2_Manager = 18,
    Cross = 19,
    Lose_10_Per_Door_Add_10_Per_Damage = 20,
    Holy_Water = 21,
    Upgrade_Free = 22,
};

// Daily quest kinds.
enum class Type_Quest_Daily : std::int32_t {
    Survive_1_Night = 0,
    Survive_2_Night = 1,
    Survive_3_Night = 2,
    Kill_1_Monster = 3,
    Kill_2_Monster = 4,
    Kill_3_Monster = 5,
    Upgrade_Door_LV_8 = 6,
    Upgrade_Bed_LV_8 = 7,
    Energy_Tower_LV_3 = 8,
    Kill_All_Monster = 9,
    Win_And_No_Build_Repair_Station = 10,
    Win_And_No_Build_Turret = 11,
    Win_And_No_Use_Fix_Door_Now = 12,
    Win_And_Use_Character = 13,
    Build_1_Of_2_Turret = 14,
};

// Events that advance daily quests.
enum class Type_Condition_Quest : std::int32_t {
    Win = 0,
    Use_Character = 1,
    Build = 2,
    Upgrade = 3,
    No_Build_Repair_Station = 4,
    No_Build_Turret = 5,
    No_Use_Fix_Door_Now = 6,
    Kill_Monster = 7,
    Kill_All_Monster = 8,
};

// The three daily quest slots.
enum class Type_Mission_Daily : std::int32_t {
    Mission_1 = 0,
    Mission_2 = 1,
    Mission_3 = 2,
    None = 3,
};

// Tutorial missions of the first level (value = mission number - 1).
enum class Type_Mission_Tut : std::int32_t {
    Mission_1 = 0,
    Mission_2 = 1,
    Mission_3 = 2,
    Mission_4 = 3,
    Mission_5 = 4,
    Mission_6 = 5,
    Mission_7 = 6,
};

// State of one day of the daily gift.
enum class Status_Collect_Daily : std::int32_t {
    Not_Collect = 0,
    Collected = 1,
    Prepare_Collect = 2,
};

// ---- Screens and sound ----

// Home notices.
enum class Type_Notice : std::int32_t {
    Not_Enough_Energy = 0,
    Not_Enough_Gem = 1,
    Receive_Reward = 2,
    Start_Pack = 3,
};

// In-match notices.
enum class Type_Notice_In_Game : std::int32_t {
    No_Internet = 0,
    Video_Not_Available = 1,
    Not_Enough_Gem = 2,
};

// Entry state in the waiting room.
enum class State_Item_Waiting_Room : std::int32_t {
    Hide = 0,
    Show = 1,
};

// Sound effects and music.
enum class Type_Sound : std::int32_t {
    Music = 0,
    Play = 1,
    Click = 2,
    Back = 3,
    Win = 4,
    Lose = 5,
    End_Game = 6,
    Collect_Coin = 7,
    Boss_Attack = 8,
    Boss_Die = 9,
    Boss_Appear = 10,
    Count_Down = 11,
    Buy_Turret = 12,
    Upgrade_Turret = 13,
    Character_Run = 14,
    Boss_Receive_Damage = 15,
    Pop_Up = 16,
    Male_Die = 17,
    Female_Die = 18,
    Vampire_Use_Skill_A = 19,
    Turret_1 = 20,
    Turret_2 = 21,
    Turret_3 = 22,
    Alert = 23,
    Meteor_Fall = 24,
    Meteor_Explosion = 25,
};
