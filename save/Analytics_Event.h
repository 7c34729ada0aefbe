// Analytics_Event: the names of the game's analytics events, built from the version, level and mode.
#pragma once

#include "core/Enums_type.h"

#include <string>
#include <string_view>

// Every event is a name without parameters: what happened, the version suffix and the level. Names
// reach the service in upper case with spaces turned into underscores.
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

    // The result of a match; the level numbers count from 1 (index + 1 of the level played).
    static void Log_Event_Win();
    static void Log_Event_WIN_GAME_KILL();
    static void Log_Event_LOSE_GAME(int minute);
    static void Log_Event_Win_Challenge();
    static void Log_Event_Lose_Challenge();
    static void Log_Event_ADS_WIN_GAME_REWARD();
    static void Log_Event_ADS_LOSE_GAME_REWARD();
    static void Log_Event_Sum_AD_VIDEO_REWARD();

    // "CHALLENGE_" while the level being played is a challenge level, else nothing.
    static std::string Get_Name_Mode_Play();
    // The shop, the daily gift, the spin and the energy refill.
    static void Log_Event_ADS_Shop_Free_Coin();
    static void Log_Event_Buy_Money();
    static void Log_Event_Buy_Item(Type_Item_Support item);
    static void Log_Event_Buy_Turret(Type_Turret turret);
    static void Log_Event_ADS_Daily_Reward();
    static void Log_Event_ADS_Spin();
    static void Log_Event_BUY_ENERGY_DIAMOND();
    static void Log_Event_ADS_ENERGY_REWARD();
};
