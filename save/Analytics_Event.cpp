// Analytics_Event: composing the event names and handing them to the analytics component.
#include "save/Analytics_Event.h"

#include <cctype>
#include <cstdio>

#include "core/Enum_Names.h"
#include "engine/Log.h"
#include "save/DataSaved.h"
#include "save/HandleAnalytics.h"
#include "save/RootManager.h"

namespace {

// Builds analytics event names from fixed words, the version text, the level and the play mode,
// and sends them through Log_Event_With_String, which normalises the spelling once for all of
// them. Nothing is kept here: version, level and mode are read when the event is logged, so a
// result must be logged while the save still names the level just played. Saved level indexes
// count from 0, so index 4 is reported as "LEVEL_005".
std::string Story_Level() { return Analytics_Event::Get_Level(DataSaved::Get_Current_Loading_Level() + 1); }
std::string Challenge_Level()
{
    return Analytics_Event::Get_Level(DataSaved::Get_Current_Loading_Level_Mode_Challenge() + 1);
}

} // namespace

void Analytics_Event::Log_Event_With_String(std::string event_Name)
{
    // The name was taken by value, so it is rewritten in place. The cast to unsigned char matters
    // because std::toupper is undefined for negative char values.
    for (char& letter : event_Name) {
        if (letter == ' ') letter = '_';
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    HandleAnalytics::LogEventWithString(event_Name, "");
    engine::Log::Debug("Analytics event: ", event_Name);
}

std::string Analytics_Event::Get_Version(bool has_Tail)
{
    // The lone "_" keeps the parts of a name separated: without a bootstrap component a win at
    // level 1 is still "WIN_GAME_LEVEL_001".
    if (!RootManager::Instance()) return has_Tail ? "_" : "";
    std::string version = RootManager::Get_Key_Log_AB() + "_V" + RootManager::Get_Version_Text();
    return has_Tail ? version + "_" : version;
}

std::string Analytics_Event::Get_Level(int level)
{
    // Sixteen bytes hold any 32-bit int with its sign and terminator. The width is a minimum: 7
    // gives "007", 1234 stays "1234".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    return std::string("LEVEL_") + digits;
}

void Analytics_Event::Log_Event_Win() { Log_Event_With_String("WIN_GAME" + Get_Version(true) + Story_Level()); }
void Analytics_Event::Log_Event_WIN_GAME_KILL()
{
    Log_Event_With_String("WIN_GAME_KILL" + Get_Version(true) + Story_Level());
}
void Analytics_Event::Log_Event_LOSE_GAME(int minute)
{
    // One loss sends two names, one split by minute and one not. Without a version, level 5 lost
    // at minute 3 gives "LOSE_GAME_LEVEL_005_3" and "LOSE_GAME_SUM_LEVEL_005".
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
void Analytics_Event::Log_Event_ADS_WIN_GAME_REWARD()
{
    Log_Event_With_String(Get_Log_Ads() + "WIN_GAME_REWARD");
    // Each ADS event here is followed by this shared one, so videos can be totalled whatever their
    // reward.
    Log_Event_Sum_AD_VIDEO_REWARD();
}
void Analytics_Event::Log_Event_ADS_LOSE_GAME_REWARD()
{
    Log_Event_With_String(Get_Log_Ads() + "LOSE_GAME_REWARD");
    Log_Event_Sum_AD_VIDEO_REWARD();
}
void Analytics_Event::Log_Event_Sum_AD_VIDEO_REWARD() { Log_Event_With_String("AD_VIDEO_REWARD"); }

std::string Analytics_Event::Get_Name_Mode_Play()
{
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge ? "CHALLENGE_" : "";
}

void Analytics_Event::Log_Event_ADS_Shop_Free_Coin()
{
    Log_Event_With_String(Get_Log_Ads() + "FREE_GEM");
    Log_Event_Sum_AD_VIDEO_REWARD();
}
void Analytics_Event::Log_Event_Buy_Money() { Log_Event_With_String("COIN_GET_10_GEM"); }
void Analytics_Event::Log_Event_Buy_Item(Type_Item_Support item)
{
    Log_Event_With_String("BUY_ITEM" + Get_Version(false) + "_" + Get_Name_Mode_Play() + std::string(Enum_Name(item)));
}
void Analytics_Event::Log_Event_Buy_Turret(Type_Turret turret)
{
    Log_Event_With_String("BUY_TURRET" + Get_Version(false) + "_" + std::string(Enum_Name(turret)));
}
void Analytics_Event::Log_Event_ADS_Daily_Reward()
{
    Log_Event_With_String(Get_Log_Ads() + "DAILY_REWARD");
    Log_Event_Sum_AD_VIDEO_REWARD();
}
void Analytics_Event::Log_Event_ADS_Spin()
{
    Log_Event_With_String(Get_Log_Ads() + "SPIN_REWARD");
    Log_Event_Sum_AD_VIDEO_REWARD();
}
void Analytics_Event::Log_Event_BUY_ENERGY_DIAMOND() { Log_Event_With_String("BUY_ENERGY_DIAMOND" + Get_Version(false)); }
void Analytics_Event::Log_Event_ADS_ENERGY_REWARD()
{
    Log_Event_With_String(Get_Log_Ads() + "ENERGY_REWARD");
    Log_Event_Sum_AD_VIDEO_REWARD();
}
