// Analytics_Event: the names of the game's analytics events, built from the version, level and mode.
#pragma once

#include <string>
#include <string_view>

#include "core/Enums_type.h"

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

    // Perks and daily quests. A perk is named by its value + 1 in three digits (the first is 001).
    static void Log_Event_BUY_PERK(Type_Skill_Tree perk);
    static void Log_Event_PERK_CLICK();
    static void Log_Event_Quest_Daily(std::string_view id_Quest);
    static void Log_Event_Quest_Complete(std::string_view id_Quest);
};
