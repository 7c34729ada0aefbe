// Analytics_Event: the names of the game's analytics events, built from the version, level and mode.
#pragma once

#include <string>
#include <string_view>

#include "core/Enums_type.h"

// Every event is a name without parameters: what happened, the version suffix and the level. Names
// reach the service in upper case with spaces turned into underscores.
//
// Events sent during a match name the level of the mode being played (the challenge index in a
// challenge match, the story index otherwise): an event naming the story level from inside a challenge
// match would count it against the wrong level.
class Analytics_Event {
public:
    Analytics_Event() = delete;

    static void Log_Event_With_String(std::string event_Name);
    // Key_Log_AB + "_V" + VERSION, and "_" after it with the tail; "_" alone (with the tail) or
    // nothing (without) while no bootstrap component exists.
    static std::string Get_Version(bool has_Tail);
    // "LEVEL_" and the level number with at least three digits.
    static std::string Get_Level(int level);
    static std::string Get_Log_Ads() { return "ADS" + Get_Version(true); }
    // "CHALLENGE_" while a challenge level is being played, else nothing.
    static std::string Get_Name_Mode_Play();
    // L(n + 1) of the level being played in its own mode.
    static std::string Get_Level_Playing();

    // ---- Match start and result (level numbers count from 1: index + 1 of the level played) ----
    static void Log_Event_Play();
    static void Log_Event_Play_Challenge();
    static void Log_Event_Win();
    static void Log_Event_WIN_GAME_KILL();
    static void Log_Event_LOSE_GAME(int minute);
    static void Log_Event_Win_Challenge();
    static void Log_Event_Lose_Challenge();

    // ---- Rewards by video; each is followed by AD_VIDEO_REWARD ----
    static void Log_Event_ADS_WIN_GAME_REWARD();
    static void Log_Event_ADS_LOSE_GAME_REWARD();
    static void Log_Event_ADS_ENERGY_REWARD();
    static void Log_Event_ADS_BED_IN_GAME();
    static void Log_Event_ADS_DOOR_IN_GAME();
    static void Log_Event_ADS_GIFT_IN_GAME();
    static void Log_Event_ADS_REVIVE();
    static void Log_Event_ADS_Daily_Reward();
    static void Log_Event_ADS_TURRET_PERK();
    static void Log_Event_ADS_Shop_Free_Coin();
    static void Log_Event_ADS_Spin();
    static void Log_Event_ADS_Try_Skin();
    static void Log_Buy_Item_By_Ads(Type_Item_Support item);
    static void Log_Event_Sum_AD_VIDEO_REWARD();

    // ---- Purchases and uses ----
    static void Log_Event_BUY_PERK(Type_Skill_Tree perk);
    static void Log_Event_BUY_CHARACTER(Type_Character character);
    // Only the five monsters after Boss_Dracula are sold; any other kind sends nothing.
    static void Log_Event_BUY_Vampire(Type_Player boss);
    // Nothing for None.
    static void Log_Event_Buy_Skin_Character(Type_Character character);
    static void Log_Event_Buy_Skill_2_Character(Type_Character character);
    static void Log_Event_BUY_ENERGY_DIAMOND();
    static void Log_Event_PERK_CLICK();
    static void Log_Event_Buy_Item(Type_Item_Support item);
    static void Log_Event_Use_Item_Support_Coin(Type_Item_Support item);
    static void Log_Event_Buy_Turret(Type_Turret turret);
    static void Log_Event_Use_Turret(Type_Turret turret);
    static void Log_Event_Buy_Money();
    static void Log_Event_Quest_Daily(std::string_view id_Quest);
    static void Log_Event_Quest_Complete(std::string_view id_Quest);
    // No screen sends it yet; the name is kept with the others.
    static void Log_Event_TUT_COMPLETED(int step_Tut);
};
