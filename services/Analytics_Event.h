// Analytics_Event: the names of the game's analytics events, built from the action, version, mode and level.
#pragma once

#include "core/Enums_type.h"

#include <string>
#include <string_view>

// Every event is a name without parameters; the name carries what happened, the build version and
// experiment tag, the level and the item concerned. Names reach the service in upper case with
// underscores for spaces.
class Analytics_Event {
public:
    Analytics_Event() = delete;

    static void Log_Event_With_String(std::string event_Name);
    // The experiment tag and "_V" with the version, and "_" after it with `has_Tail`; without the
    // bootstrap component "_" alone, or nothing.
    static std::string Get_Version(bool has_Tail);
    // "LEVEL_" and the number with at least three digits.
    static std::string Get_Level(int level);
    // "ADS" and the version with its tail.
    static std::string Get_Log_Ads();
    // "CHALLENGE_" while a challenge level is played, else empty.
    static std::string Get_Name_Mode_Play();

    // The match starts (story or challenge, by the level being played).
    static void Log_Event_Play(bool is_Challenge, int level_Index);
    // A bed or a door upgraded by video in a match.
    static void Log_Event_ADS_BED_IN_GAME();
    static void Log_Event_ADS_DOOR_IN_GAME();
    // A building of the free pick taken by video.
    static void Log_Event_ADS_TURRET_PERK();
    // A backpack item placed in a match.
    static void Log_Event_Use_Turret(Type_Turret type_Turret);
    static void Log_Event_Sum_AD_VIDEO_REWARD();

    // The result of a match; the level numbers count from 1 (index + 1 of the level played).
    static void Log_Event_Win();
    static void Log_Event_WIN_GAME_KILL();
    static void Log_Event_LOSE_GAME(int minute);
    static void Log_Event_Win_Challenge();
    static void Log_Event_Lose_Challenge();
    static void Log_Event_ADS_WIN_GAME_REWARD();
    static void Log_Event_ADS_LOSE_GAME_REWARD();

    // The character screens; a character or monster is named by its enumerator.
    static void Log_Event_BUY_CHARACTER(Type_Character character);
    // Nothing for Boss_Dracula (never sold) or a value that is no monster kind.
    static void Log_Event_BUY_Vampire(Type_Player boss);
    // Nothing for None, as for the second skill.
    static void Log_Event_Buy_Skin_Character(Type_Character character);
    static void Log_Event_Buy_Skill_2_Character(Type_Character character);
    static void Log_Event_ADS_Try_Skin();

    // Perks and daily quests. A perk is named by its value + 1 in three digits (the first is 001).
    static void Log_Event_BUY_PERK(Type_Skill_Tree perk);
    static void Log_Event_PERK_CLICK();
    static void Log_Event_Quest_Daily(std::string_view id_Quest);
    static void Log_Event_Quest_Complete(std::string_view id_Quest);

    // The match's door and support items. The door repaired at once by video; a support item bought
    // with gems, one obtained by video, and one used (the item named by its enumerator).
    static void Log_Event_ADS_REVIVE();
    static void Log_Event_Buy_Item(Type_Item_Support item);
    static void Log_Buy_Item_By_Ads(Type_Item_Support item);
    static void Log_Event_Use_Item_Support_Coin(Type_Item_Support item);
};
