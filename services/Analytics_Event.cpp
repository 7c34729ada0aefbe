// Analytics_Event: the name parts and the events the match sends.
#include "services/Analytics_Event.h"

#include "core/Enum_Names.h"
#include "engine/Log.h"
#include "save/DataSaved.h"
#include "save/HandleAnalytics.h"
#include "save/RootManager.h"

#include <cctype>
#include <cstdio>
#include <string_view>

namespace {

// The story level index in a story level, the challenge index in a challenge level.
int Get_Level_Index_Playing()
{
    // Zero-based in both modes; the caller adds 1 before Get_Level.
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge
               ? DataSaved::Get_Current_Loading_Level_Mode_Challenge()
               : DataSaved::Get_Current_Loading_Level();
}

// Takes the story index whatever mode is being played, unlike Get_Level_Index_Playing.
std::string Story_Level() { return Analytics_Event::Get_Level(DataSaved::Get_Current_Loading_Level() + 1); }
std::string Challenge_Level()
{
    return Analytics_Event::Get_Level(DataSaved::Get_Current_Loading_Level_Mode_Challenge() + 1);
}

void Log_Ads_Event(const std::string& name)
{
    // One rewarded advertisement sends two events: this detailed one, and a fixed name that totals
    // them all.
    Analytics_Event::Log_Event_With_String(Analytics_Event::Get_Log_Ads() + name);
    Analytics_Event::Log_Event_Sum_AD_VIDEO_REWARD();
}

} // namespace

void Analytics_Event::Log_Event_With_String(std::string event_Name)
{
    for (char& letter : event_Name) {
        // Works on its own copy, so callers may pass enum names and ids in mixed case or with
        // spaces. The cast to unsigned char is required because std::toupper is undefined for
        // negative values.
        if (letter == ' ') letter = '_';
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    HandleAnalytics::LogEventWithString(event_Name, "");
    engine::Log::Debug("Analytics event: ", event_Name);
}

std::string Analytics_Event::Get_Version(bool has_Tail)
{
    // Without a RootManager only the separator remains, so names still join properly: "PLAY_GAME"
    // becomes "PLAY_GAME_LEVEL_001".
    if (!RootManager::Instance()) return has_Tail ? "_" : "";
    return RootManager::Get_Key_Log_AB() + "_V" + RootManager::Get_Version_Text() + (has_Tail ? "_" : "");
}

std::string Analytics_Event::Get_Level(int level)
{
    char digits[16];
    // Pads to at least three digits and does not cut longer numbers: 7 gives "007", 1000 gives
    // "1000". Expects the one-based level.
    std::snprintf(digits, sizeof digits, "%03d", level);
    return std::string("LEVEL_") + digits;
}

std::string Analytics_Event::Get_Log_Ads() { return "ADS" + Get_Version(true); }

std::string Analytics_Event::Get_Name_Mode_Play()
{
    // Carries its own trailing underscore, so a story name has no gap where the mode would stand.
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge ? "CHALLENGE_" : "";
}

void Analytics_Event::Log_Event_Play(bool is_Challenge, int level_Index)
{
    // The mode comes from the argument, not from DataSaved. Challenge index 4 without a
    // RootManager gives "PLAY_CHALLENGE_LEVEL_005".
    Log_Event_With_String(std::string(is_Challenge ? "PLAY_CHALLENGE" : "PLAY_GAME") + Get_Version(true) +
                          Get_Level(level_Index + 1));
}

void Analytics_Event::Log_Event_ADS_BED_IN_GAME()
{
    Log_Ads_Event("BED_IN_GAME_" + Get_Level(DataSaved::Get_Current_Loading_Level() + 1));
}

void Analytics_Event::Log_Event_ADS_DOOR_IN_GAME()
{
    Log_Ads_Event("DOOR_IN_GAME_" + Get_Level(DataSaved::Get_Current_Loading_Level() + 1));
}

void Analytics_Event::Log_Event_ADS_TURRET_PERK()
{
    Log_Ads_Event("PERK_TURRET_" + Get_Level(DataSaved::Get_Current_Loading_Level() + 1));
}

void Analytics_Event::Log_Event_Use_Turret(Type_Turret type_Turret)
{
    // The version without its tail plus "_" equals Get_Version(true). The level follows the mode
    // being played: challenge index 11 ends in "LEVEL_012" after the "CHALLENGE_" part.
    Log_Event_With_String("USE_TURRET" + Get_Version(false) + "_" + Get_Name_Mode_Play() +
                          std::string(Enum_Name(type_Turret)) + "_" + Get_Level(Get_Level_Index_Playing() + 1));
}

void Analytics_Event::Log_Event_Sum_AD_VIDEO_REWARD() { Log_Event_With_String("AD_VIDEO_REWARD"); }

void Analytics_Event::Log_Event_Win() { Log_Event_With_String("WIN_GAME" + Get_Version(true) + Story_Level()); }
void Analytics_Event::Log_Event_WIN_GAME_KILL()
{
    Log_Event_With_String("WIN_GAME_KILL" + Get_Version(true) + Story_Level());
}
void Analytics_Event::Log_Event_LOSE_GAME(int minute)
{
    // A loss sends two names, one split by minute and one not. For story index 0 and minute 3,
    // without a RootManager: "LOSE_GAME_LEVEL_001_3", then "LOSE_GAME_SUM_LEVEL_001".
    Log_Event_With_String("LOSE_GAME" + Get_Version(true) + Story_Level() + "_" + std::to_string(minute));
    Log_Event_With_String("LOSE_GAME" + Get_Version(true) + "SUM_" + Story_Level());
}
void Analytics_Event::Log_Event_Win_Challenge()
{
    Log_Event_With_String("WIN_CHALLENGE" + Get_Version(true) + Challenge_Level());
}
void Analytics_Event::Log_Event_Lose_Challenge()
{
    Log_Event_With_String("LOSE_CHALLENGE" + Get_Version(true) + Challenge_Level());
}
void Analytics_Event::Log_Event_ADS_WIN_GAME_REWARD() { Log_Ads_Event("WIN_GAME_REWARD"); }
void Analytics_Event::Log_Event_ADS_LOSE_GAME_REWARD() { Log_Ads_Event("LOSE_GAME_REWARD"); }

void Analytics_Event::Log_Event_BUY_CHARACTER(Type_Character character)
{
    Log_Event_With_String("BUY_CHARACTER" + Get_Version(true) + std::string(Enum_Name(character)));
}
void Analytics_Event::Log_Event_BUY_Vampire(Type_Player boss)
{
    constexpr std::string_view k_Prefix = "Boss_";
    // Compares enum positions, so Boss_Dracula and everything valued below it send nothing.
    // Reordering Type_Player changes which purchases are reported.
    if (static_cast<int>(boss) <= static_cast<int>(Type_Player::Boss_Dracula)) return;
    const std::string_view name = Enum_Name(boss);
    // substr shortens its count for a name shorter than the prefix, so such a name just fails the
    // comparison. Passing it also guarantees that the substr below starts within the name.
    if (name.substr(0, k_Prefix.size()) != k_Prefix) return;
    Log_Event_With_String("BUY_VAMPIRE" + Get_Version(true) + std::string(name.substr(k_Prefix.size())));
}
void Analytics_Event::Log_Event_Buy_Skin_Character(Type_Character character)
{
    // None names no character, so no event is sent.
    if (character == Type_Character::None) return;
    Log_Event_With_String("BUY_CHARACTER_SKIN" + Get_Version(true) + std::string(Enum_Name(character)));
}
void Analytics_Event::Log_Event_Buy_Skill_2_Character(Type_Character character)
{
    if (character == Type_Character::None) return;
    Log_Event_With_String("BUY_CHARACTER_SKILL2" + Get_Version(true) + std::string(Enum_Name(character)));
}
void Analytics_Event::Log_Event_ADS_Try_Skin() { Log_Ads_Event("TRY_CHARACTER"); }

void Analytics_Event::Log_Event_BUY_PERK(Type_Skill_Tree perk)
{
    char digits[16];
    // The perk is reported by enum position plus one, so value 0 becomes "001". Inserting or
    // reordering perks would shift the numbers already in use.
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(perk) + 1);
    Log_Event_With_String("BUY_PERK" + Get_Version(true) + digits);
}
void Analytics_Event::Log_Event_PERK_CLICK() { Log_Event_With_String("PERK_CLICK" + Get_Version(false)); }
void Analytics_Event::Log_Event_Quest_Daily(std::string_view id_Quest)
{
    // Quest names carry no version part. The id is normalized with the rest: "kill 10" is sent as
    // "QUEST_DAILY_KILL_10".
    Log_Event_With_String("QUEST_DAILY_" + std::string(id_Quest));
}
void Analytics_Event::Log_Event_Quest_Complete(std::string_view id_Quest)
{
    Log_Event_With_String("QUEST_COMPLETE_" + std::string(id_Quest));
}

void Analytics_Event::Log_Event_ADS_REVIVE() { Log_Ads_Event("REVIVE_" + Story_Level()); }

void Analytics_Event::Log_Event_Buy_Item(Type_Item_Support item)
{
    Log_Event_With_String("BUY_ITEM" + Get_Version(false) + "_" + Get_Name_Mode_Play() + std::string(Enum_Name(item)));
}

void Analytics_Event::Log_Buy_Item_By_Ads(Type_Item_Support item)
{
    Log_Event_With_String("ADS" + Get_Version(false) + "_" + Get_Name_Mode_Play() + std::string(Enum_Name(item)) + "_" +
                          Story_Level());
    // The name above does not go through Log_Ads_Event, so the total must be sent here, or videos
    // watched for items would be missing from it.
    Log_Event_Sum_AD_VIDEO_REWARD();
}

void Analytics_Event::Log_Event_Use_Item_Support_Coin(Type_Item_Support item)
{
    // Same shape as the name in Log_Buy_Item_By_Ads, but starting with "USE" and without the video
    // total, since no advertisement is counted.
    Log_Event_With_String("USE" + Get_Version(false) + "_" + Get_Name_Mode_Play() + std::string(Enum_Name(item)) + "_" +
                          Story_Level());
}
