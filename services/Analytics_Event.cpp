// Analytics_Event: the name parts and every event's name.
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

bool Is_Playing_Challenge() { return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Challenge; }

std::string Story_Level() { return Analytics_Event::Get_Level(DataSaved::Get_Current_Loading_Level() + 1); }
std::string Challenge_Level()
{
    return Analytics_Event::Get_Level(DataSaved::Get_Current_Loading_Level_Mode_Challenge() + 1);
}

std::string Three_Digits(int number)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return digits;
}

template <class E>
std::string Name_Of(E value)
{
    return std::string(Enum_Name(value));
}

// A reward taken by video: its own event, then the sum of every video reward.
void Log_Video_Reward(const std::string& event_Name)
{
    Analytics_Event::Log_Event_With_String(event_Name);
    Analytics_Event::Log_Event_Sum_AD_VIDEO_REWARD();
}

void Log_Ads_Event(const std::string& name) { Log_Video_Reward(Analytics_Event::Get_Log_Ads() + name); }

} // namespace

void Analytics_Event::Log_Event_With_String(std::string event_Name)
{
    for (char& letter : event_Name) {
        if (letter == ' ') letter = '_';
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    HandleAnalytics::LogEventWithString(event_Name, "");
    engine::Log::Debug("Analytics event: ", event_Name);
}

std::string Analytics_Event::Get_Version(bool has_Tail)
{
    if (!RootManager::Instance()) return has_Tail ? "_" : "";
    return RootManager::Get_Key_Log_AB() + "_V" + RootManager::Get_Version_Text() + (has_Tail ? "_" : "");
}

std::string Analytics_Event::Get_Level(int level) { return "LEVEL_" + Three_Digits(level); }

std::string Analytics_Event::Get_Log_Ads() { return "ADS" + Get_Version(true); }

std::string Analytics_Event::Get_Name_Mode_Play() { return Is_Playing_Challenge() ? "CHALLENGE_" : ""; }

std::string Analytics_Event::Get_Level_Playing() { return Is_Playing_Challenge() ? Challenge_Level() : Story_Level(); }

// ---- Match start and result ----

void Analytics_Event::Log_Event_Play(bool is_Challenge, int level_Index)
{
    Log_Event_With_String(std::string(is_Challenge ? "PLAY_CHALLENGE" : "PLAY_GAME") + Get_Version(true) +
                          Get_Level(level_Index + 1));
}

void Analytics_Event::Log_Event_Win() { Log_Event_With_String("WIN_GAME" + Get_Version(true) + Story_Level()); }
void Analytics_Event::Log_Event_WIN_GAME_KILL()
{
    Log_Event_With_String("WIN_GAME_KILL" + Get_Version(true) + Story_Level());
}
void Analytics_Event::Log_Event_LOSE_GAME(int minute)
{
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

// ---- Rewards by video ----

void Analytics_Event::Log_Event_ADS_WIN_GAME_REWARD() { Log_Ads_Event("WIN_GAME_REWARD"); }
void Analytics_Event::Log_Event_ADS_LOSE_GAME_REWARD() { Log_Ads_Event("LOSE_GAME_REWARD"); }
void Analytics_Event::Log_Event_ADS_ENERGY_REWARD() { Log_Ads_Event("ENERGY_REWARD"); }
void Analytics_Event::Log_Event_ADS_BED_IN_GAME() { Log_Ads_Event("BED_IN_GAME_" + Get_Level_Playing()); }
void Analytics_Event::Log_Event_ADS_DOOR_IN_GAME() { Log_Ads_Event("DOOR_IN_GAME_" + Get_Level_Playing()); }
void Analytics_Event::Log_Event_ADS_GIFT_IN_GAME() { Log_Ads_Event("GIFT_IN_GAME_" + Get_Level_Playing()); }
void Analytics_Event::Log_Event_ADS_REVIVE() { Log_Ads_Event("REVIVE_" + Get_Level_Playing()); }
void Analytics_Event::Log_Event_ADS_Daily_Reward() { Log_Ads_Event("DAILY_REWARD"); }
void Analytics_Event::Log_Event_ADS_TURRET_PERK() { Log_Ads_Event("PERK_TURRET_" + Get_Level_Playing()); }
void Analytics_Event::Log_Event_ADS_Shop_Free_Coin() { Log_Ads_Event("FREE_GEM"); }
void Analytics_Event::Log_Event_ADS_Spin() { Log_Ads_Event("SPIN_REWARD"); }
void Analytics_Event::Log_Event_ADS_Try_Skin() { Log_Ads_Event("TRY_CHARACTER"); }
void Analytics_Event::Log_Buy_Item_By_Ads(Type_Item_Support item)
{
    Log_Video_Reward("ADS" + Get_Version(false) + "_" + Get_Name_Mode_Play() + Name_Of(item) + "_" + Get_Level_Playing());
}
void Analytics_Event::Log_Event_Sum_AD_VIDEO_REWARD() { Log_Event_With_String("AD_VIDEO_REWARD"); }

// ---- Characters and monsters ----

void Analytics_Event::Log_Event_BUY_CHARACTER(Type_Character character)
{
    Log_Event_With_String("BUY_CHARACTER" + Get_Version(true) + Name_Of(character));
}
void Analytics_Event::Log_Event_BUY_Vampire(Type_Player boss)
{
    constexpr std::string_view k_Prefix = "Boss_";
    if (static_cast<int>(boss) <= static_cast<int>(Type_Player::Boss_Dracula)) return;
    const std::string_view name = Enum_Name(boss);
    if (name.substr(0, k_Prefix.size()) != k_Prefix) return;
    Log_Event_With_String("BUY_VAMPIRE" + Get_Version(true) + std::string(name.substr(k_Prefix.size())));
}
void Analytics_Event::Log_Event_Buy_Skin_Character(Type_Character character)
{
    if (character == Type_Character::None) return;
    Log_Event_With_String("BUY_CHARACTER_SKIN" + Get_Version(true) + Name_Of(character));
}
void Analytics_Event::Log_Event_Buy_Skill_2_Character(Type_Character character)
{
    if (character == Type_Character::None) return;
    Log_Event_With_String("BUY_CHARACTER_SKILL2" + Get_Version(true) + Name_Of(character));
}

// ---- Purchases and uses ----

void Analytics_Event::Log_Event_BUY_ENERGY_DIAMOND() { Log_Event_With_String("BUY_ENERGY_DIAMOND" + Get_Version(false)); }
void Analytics_Event::Log_Event_Buy_Item(Type_Item_Support item)
{
    Log_Event_With_String("BUY_ITEM" + Get_Version(false) + "_" + Get_Name_Mode_Play() + Name_Of(item));
}
void Analytics_Event::Log_Event_Use_Item_Support_Coin(Type_Item_Support item)
{
    Log_Event_With_String("USE" + Get_Version(false) + "_" + Get_Name_Mode_Play() + Name_Of(item) + "_" + Get_Level_Playing());
}
void Analytics_Event::Log_Event_Buy_Turret(Type_Turret turret)
{
    Log_Event_With_String("BUY_TURRET" + Get_Version(false) + "_" + Name_Of(turret));
}
void Analytics_Event::Log_Event_Use_Turret(Type_Turret type_Turret)
{
    Log_Event_With_String("USE_TURRET" + Get_Version(false) + "_" + Get_Name_Mode_Play() + Name_Of(type_Turret) + "_" +
                          Get_Level_Playing());
}
void Analytics_Event::Log_Event_Buy_Money() { Log_Event_With_String("COIN_GET_10_GEM"); }

// ---- Perks, quests and the tutorial ----

void Analytics_Event::Log_Event_BUY_PERK(Type_Skill_Tree perk)
{
    Log_Event_With_String("BUY_PERK" + Get_Version(true) + Three_Digits(static_cast<int>(perk) + 1));
}
void Analytics_Event::Log_Event_PERK_CLICK() { Log_Event_With_String("PERK_CLICK" + Get_Version(false)); }
void Analytics_Event::Log_Event_Quest_Daily(std::string_view id_Quest)
{
    Log_Event_With_String("QUEST_DAILY_" + std::string(id_Quest));
}
void Analytics_Event::Log_Event_Quest_Complete(std::string_view id_Quest)
{
    Log_Event_With_String("QUEST_COMPLETE_" + std::string(id_Quest));
}
void Analytics_Event::Log_Event_TUT_COMPLETED(int step_Tut)
{
    Log_Event_With_String("TUT_COMPLETED" + Get_Version(true) + "NUMBER_" + Three_Digits(step_Tut + 1));
}
