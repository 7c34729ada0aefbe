// The saved values: keys, defaults, range checks on read, the currency and energy rules, and the grants.
#include "save/DataSaved.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "core/Enum_Names.h"
#include "core/MyExtensions.h"
#include "engine/Device_Clock.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "save/RootManager.h"
#include "save/Save_Batch.h"
#include "save/UtilGame.h"

namespace {

// ---- Keys, exactly as stored (each followed by "_none_" and the application id) ----
constexpr std::string_view k_Coin = "key_coin";
// The letter case differs from key to key (key_coin, key_Money, KEY_...). Get_Key_Rule compares
// keys exactly, so a tidied spelling would be a different key: the value stored under the old one
// would read as absent and its default would take over.
constexpr std::string_view k_Money = "key_Money";
constexpr std::string_view k_Energy = "key_Energy";
constexpr std::string_view k_Is_Full_Energy = "KEY_Is_Full_Energy";
constexpr std::string_view k_Last_Time_Claim_Energy = "KEY_Last_Time_Claim_Energy";
constexpr std::string_view k_Is_Energy_Infinity = "KEY_Is_Energy_Infinity";
constexpr std::string_view k_Current_Loading_Level = "Current_loading_level";
constexpr std::string_view k_Max_Level_Unlocked = "Max_level_unlocked";
// A prefix and not a whole key: Level_Key appends the level, so level 4 is stored as
// KEY_LEVEL_COMPLETE_4. The constants ending in an underscore, and the two marked as joined
// directly, are completed the same way by Level_Key or Family_Key.
constexpr std::string_view k_Level_Complete = "KEY_LEVEL_COMPLETE_";
constexpr std::string_view k_Current_Loading_Level_Challenge = "Current_loading_level_Mode_Challenge";
constexpr std::string_view k_Max_Level_Unlocked_Challenge = "Max_level_unlocked_Mode_Challenge";
constexpr std::string_view k_Level_Complete_Challenge = "KEY_LEVEL_COMPLETE_MODE_CHALLENGE_";
constexpr std::string_view k_Type_Mode_Play = "KEY_Type_Mode_Play";
constexpr std::string_view k_Type_Mode_Gameplay_Playing = "KEY_Type_Mode_Gameplay_Playing";
// Two parts follow this prefix, the mode's name and the level, with an underscore between them.
// Is_Member splits at that underscore, so the getter, the setter and the split must keep the same
// form.
constexpr std::string_view k_Is_First_Time_Collect_Reward = "KEY_Is_First_Time_Collect_Reward_";
constexpr std::string_view k_Is_Win_Game = "KEY_Is_Win_Game";
constexpr std::string_view k_Coin_Reward_In_Game = "KEY_Coin_Reward_In_Game";
constexpr std::string_view k_Blood_Reward_In_Game = "KEY_Blood_Reward_In_Game";
constexpr std::string_view k_Is_Collecting_Reward = "KEY_Is_Collecting_Reward";
constexpr std::string_view k_Sum_Played = "KEY_Sum_Played";
constexpr std::string_view k_Count_Open_UI_Home = "KEY_Count_Open_UI_Home";
constexpr std::string_view k_Total_Day_Played = "KEY_Total_Day_Played";
constexpr std::string_view k_Last_Date_Show_Sale = "KEY_Last_Date_Show_Sale";
constexpr std::string_view k_Sum_Vampire_Died = "KEY_Sum_Vampire_Died";
constexpr std::string_view k_Type_Max_Level_Boss = "KEY_Type_Max_Level_Boss";
constexpr std::string_view k_Count_Other_Player_Die = "KEY_Count_Other_Player_Die";
constexpr std::string_view k_Count_Using_Fix_Door_Now = "KEY_Count_Using_Fix_Door_Now";
constexpr std::string_view k_Sum_Player_Mode_Challenge = "KEY_Sum_Player_Mode_Challenge";
constexpr std::string_view k_Skin_Character_Bought = "KEY_Skin_Character_Bought_";
constexpr std::string_view k_Skin_Character_Equipped = "KEY_Skin_Character_Equipped";
constexpr std::string_view k_Skin_Boss_Bought = "KEY_Skin_Boss_Bought_";
constexpr std::string_view k_Skin_Boss_Equipped = "KEY_Skin_Boss_Equipped";
constexpr std::string_view k_Is_Unlock_Skill_2 = "KEY_Is_Unlock_Skill_2_";
constexpr std::string_view k_Is_Using_Skin_2 = "KEY_Is_Using_Skin_2";   // joined to the name directly
constexpr std::string_view k_Is_Bought_Skin_2 = "KEY_Is_Bought_Skin_2_";
constexpr std::string_view k_Skin_Trying = "KEY_Skin_Trying";
constexpr std::string_view k_Is_Trying_Skin_2 = "KEY_Is_Trying_Skin_2";
constexpr std::string_view k_Is_Free_First_Try_Skin = "KEY_Is_Free_First_Try_Skin";
constexpr std::string_view k_Type_Character_Playing = "KEY_Type_Character_Playing_";
constexpr std::string_view k_Unlock_Skill_Tree_Player = "KEY_Unlock_Skill_Tree_Player_";
constexpr std::string_view k_Sum_Item_Support = "KEY_Sum_Item_Support_";
constexpr std::string_view k_Sum_Item_Shop_Turret = "KEY_Sum_Item_Shop_Turret_";
constexpr std::string_view k_Index_Claimed_Daily_Gift = "KEY_Index_Claimed_Daily_Gift";
constexpr std::string_view k_Claimed_Gift_Today = "KEY_Claimed_Gift_Today";
constexpr std::string_view k_Last_Claim_Date = "KEY_Last_Claim_Date";
constexpr std::string_view k_Day_3_Claimed_Skin = "KEY_Day_3_Claimed_Skin";
constexpr std::string_view k_Reset_Day_3_Claimed = "KEY_Reset_Day_3_Claimed";
constexpr std::string_view k_Day_7_Claimed_Skin = "KEY_Day_7_Claimed_Skin";
constexpr std::string_view k_Is_Show_UI_Daily_Gift = "KEY_Is_Show_UI_Daily_Gift";
constexpr std::string_view k_Is_Free_Spin = "KEY_Is_Free_Spin";
constexpr std::string_view k_Last_Time_Claim_Free_Spin = "KEY_Last_Time_Claim_Free_Spin";
constexpr std::string_view k_Type_Quest_Mission_Daily = "KEY_Type_Quest_Mission_Daily";   // joined directly
constexpr std::string_view k_Progress_Mission_Daily = "KEY_Progress_Mission_Daily_";
constexpr std::string_view k_Is_Complete_Mission_Daily = "KEY_Is_Complete_Mission_Daily_";
constexpr std::string_view k_Is_Claimed_Mission_Daily = "KEY_Is_Claimed_Mission_Daily_";
constexpr std::string_view k_Type_Character_Mission_Daily = "KEY_Type_Character_Mission_Daily";
constexpr std::string_view k_Is_Same_Character_Quest_Daily = "KEY_Is_Same_Character_Quest_Daily";
constexpr std::string_view k_Level_Night_Story_Quest = "KEY_Level_Night_Story_Quest";
constexpr std::string_view k_Sum_Day_Played = "KEY_Sum_Day_Played";
constexpr std::string_view k_Is_New_Day = "KEY_Is_New_Day";
constexpr std::string_view k_Last_Date_Played = "KEY_Last_Date_Played";
constexpr std::string_view k_Is_Complete_Tutorial = "KEY_Is_Complete_Tutorial";
constexpr std::string_view k_Index_Claimed_Mission_Tutorial = "KEY_Index_Claimed_Mission_Tutorial";
constexpr std::string_view k_Is_Complete_Tut_Fix_Door = "KEY_Is_Complete_Tut_Fix_Door";
constexpr std::string_view k_Is_Complete_Tut_Gift_In_Game = "KEY_Is_Complete_Tut_Gift_In_Game";
constexpr std::string_view k_Complete_Tut_Use_Item = "KEY_Complete_Tut_Use_Item";
constexpr std::string_view k_Complete_Tut_Home_Shop_Item = "KEY_Complete_Tut_Home_Shop_Item";
constexpr std::string_view k_Complete_Tut_Home_Buy_Item_Door = "KEY_Complete_Tut_Home_Buy_Item_Door";
constexpr std::string_view k_Complete_Tut_Home_Shop_Item_Repair = "KEY_Complete_Tut_Home_Shop_Item_Repair";
constexpr std::string_view k_Complete_Tut_Back_Shop = "KEY_Complete_Tut_Back_Shop";
constexpr std::string_view k_Complete_Tut_Use_Packback_Item = "KEY_Complete_Tut_Use_Packback_Item";
constexpr std::string_view k_Is_Free_First_Play = "KEY_Is_Free_First_Play";
constexpr std::string_view k_Status_Sound = "KEY_Status_Sound";
constexpr std::string_view k_Status_Music = "KEY_Status_Music";
constexpr std::string_view k_Status_Vibration = "KEY_Status_Vibration";
constexpr std::string_view k_Current_Language = "Current_Language";
constexpr std::string_view k_Remove_Ads = "KEY_REMOVEADS";
constexpr std::string_view k_Is_Statistics_On = "KEY_Is_Statistics_On";
constexpr std::string_view k_Is_Reminders_On = "KEY_Is_Reminders_On";
constexpr std::string_view k_Coin_In_Game = "Key_Coin_In_Game";
constexpr std::string_view k_Energy_In_Game = "Key_Energy_In_Game";

constexpr std::string_view k_Default_Language = "English";

// ---- Value rules, shared by the reads below and the save import ----
bool Is_Playable_Character(std::int32_t value)
{
    // None is itself a defined member of the enumeration, so the membership test alone would let
    // it through. Is_Any_Character is the looser test, for the one key where None is a legal
    // value, the character on trial.
    return Enum_Is_Defined<Type_Character>(value) && value != static_cast<std::int32_t>(Type_Character::None);
}
bool Is_Any_Character(std::int32_t value) { return Enum_Is_Defined<Type_Character>(value); }
bool Is_Boss_Kind(std::int32_t value)
{
    // Type_Player holds the occupant slots (see Is_Slot) as well as the monster kinds, so being
    // defined is not enough. The lower bound keeps a value such as Player_1 from being taken for a
    // monster.
    return Enum_Is_Defined<Type_Player>(value) && value >= static_cast<std::int32_t>(Type_Player::Boss_Dracula);
}
// These tests take the raw number and not the enumeration, because they judge a value before it is
// cast. They share one signature so that a Save_Key_Rule can hold any of them as its predicate.
bool Is_Mode_Play(std::int32_t value) { return Enum_Is_Defined<Type_Mode_Play>(value); }
bool Is_Mode_Gameplay(std::int32_t value) { return Enum_Is_Defined<Type_Mode_Gameplay>(value); }
bool Is_Level_Class(std::int32_t value) { return Enum_Is_Defined<Type_Level>(value); }
bool Is_Quest(std::int32_t value) { return Enum_Is_Defined<Type_Quest_Daily>(value); }

// Only the lower bound is given; the upper one is left to the default of Save_Key_Rule. Describe
// recognises that open-ended form and reports a misfit as negative.
constexpr Save_Key_Rule k_Count{Save_Value_Kind::Int, 0};
// Read_Flag does not consult this rule, since UtilGame::Read_Bool already yields a bool or
// nothing. The rule matters to callers of Get_Key_Rule, which have a raw value to judge.
constexpr Save_Key_Rule k_Flag{Save_Value_Kind::Bool, 0, 1};
// No bounds are given here, and Read_Stamp likewise takes whatever number is stored. A stamp is
// brought into the storable range when it is written, in Write_Stamp.
constexpr Save_Key_Rule k_Stamp{Save_Value_Kind::Stamp};
constexpr Save_Key_Rule k_Text{Save_Value_Kind::Text};
// The range is a coarse bound and the predicate decides: a number from 0 to 9999 must still name a
// playable character. Adding a character beyond the range needs the bound raised too, or Fits
// rejects it before the predicate is asked.
constexpr Save_Key_Rule k_Playable_Character{Save_Value_Kind::Int, 0, 9999, Is_Playable_Character};
constexpr Save_Key_Rule k_Any_Character{Save_Value_Kind::Int, 0, 9999, Is_Any_Character};
// The default of Get_Skin_Boss_Equipped, 100, is the lower bound here. A new monster kind numbered
// above 105 would be refused on reading until this range is widened, even though Is_Boss_Kind
// accepts it.
constexpr Save_Key_Rule k_Boss_Kind{Save_Value_Kind::Int, 100, 105, Is_Boss_Kind};
constexpr Save_Key_Rule k_Mode_Play{Save_Value_Kind::Int, 0, 1, Is_Mode_Play};
constexpr Save_Key_Rule k_Mode_Gameplay{Save_Value_Kind::Int, 0, 1, Is_Mode_Gameplay};
constexpr Save_Key_Rule k_Level_Class{Save_Value_Kind::Int, 0, 5, Is_Level_Class};
constexpr Save_Key_Rule k_Quest{Save_Value_Kind::Int, 0, 14, Is_Quest};

bool Fits(std::int64_t value, const Save_Key_Rule& rule)
{
    // The range must be tested before the predicate, which takes 32 bits. Without this step a
    // 64-bit 4294967296 would narrow to 0 in the cast below and could pass as the member numbered
    // 0.
    if (value < rule.m_Min || value > rule.m_Max) return false;
    return !rule.m_Is_Allowed || rule.m_Is_Allowed(static_cast<std::int32_t>(value));
}

// A key that is complete as it stands. Keys made of a prefix and a member or level are described
// by Family instead.
struct Fixed_Key {
    std::string_view m_Key;
    Save_Key_Rule m_Rule;
};

// Get_Key_Rule searches this table. A new fixed key needs a row here: its getter and setter would
// work without one, but Get_Key_Rule would answer nothing for it. The rule in the row should be
// the one its getter reads with, as k_Boss_Kind is for the equipped monster, so that both judge a
// value alike.
constexpr Fixed_Key k_Fixed_Keys[] = {
    {k_Coin, k_Count},
    {k_Money, k_Count},
    {k_Energy, k_Count},
    {k_Is_Full_Energy, k_Flag},
    {k_Last_Time_Claim_Energy, k_Stamp},
    {k_Is_Energy_Infinity, k_Flag},
    {k_Current_Loading_Level, k_Count},
    {k_Max_Level_Unlocked, k_Count},
    {k_Current_Loading_Level_Challenge, k_Count},
    {k_Max_Level_Unlocked_Challenge, k_Count},
    {k_Type_Mode_Play, k_Mode_Play},
    {k_Type_Mode_Gameplay_Playing, k_Mode_Gameplay},
    {k_Is_Win_Game, k_Flag},
    {k_Coin_Reward_In_Game, k_Count},
    {k_Blood_Reward_In_Game, k_Count},
    {k_Is_Collecting_Reward, k_Flag},
    {k_Sum_Played, k_Count},
    {k_Count_Open_UI_Home, k_Count},
    {k_Total_Day_Played, k_Count},
    {k_Last_Date_Show_Sale, k_Stamp},
    {k_Sum_Vampire_Died, k_Count},
    {k_Type_Max_Level_Boss, k_Level_Class},
    {k_Count_Other_Player_Die, k_Count},
    {k_Count_Using_Fix_Door_Now, k_Count},
    {k_Sum_Player_Mode_Challenge, k_Count},
    {k_Skin_Character_Equipped, k_Playable_Character},
    {k_Skin_Boss_Equipped, k_Boss_Kind},
    {k_Skin_Trying, k_Any_Character},
    {k_Is_Trying_Skin_2, k_Flag},
    {k_Is_Free_First_Try_Skin, k_Flag},
    {k_Index_Claimed_Daily_Gift, k_Count},
    {k_Claimed_Gift_Today, k_Flag},
    {k_Last_Claim_Date, k_Stamp},
    {k_Day_3_Claimed_Skin, k_Flag},
    {k_Reset_Day_3_Claimed, k_Flag},
    {k_Day_7_Claimed_Skin, k_Flag},
    {k_Is_Show_UI_Daily_Gift, k_Flag},
    {k_Is_Free_Spin, k_Flag},
    {k_Last_Time_Claim_Free_Spin, k_Stamp},
    {k_Type_Character_Mission_Daily, k_Playable_Character},
    {k_Is_Same_Character_Quest_Daily, k_Flag},
    {k_Level_Night_Story_Quest, k_Count},
    {k_Sum_Day_Played, k_Count},
    {k_Is_New_Day, k_Flag},
    {k_Last_Date_Played, k_Stamp},
    {k_Is_Complete_Tutorial, k_Flag},
    {k_Index_Claimed_Mission_Tutorial, k_Count},
    {k_Is_Complete_Tut_Fix_Door, k_Flag},
    {k_Is_Complete_Tut_Gift_In_Game, k_Flag},
    {k_Complete_Tut_Use_Item, k_Flag},
    {k_Complete_Tut_Home_Shop_Item, k_Flag},
    {k_Complete_Tut_Home_Buy_Item_Door, k_Flag},
    {k_Complete_Tut_Home_Shop_Item_Repair, k_Flag},
    {k_Complete_Tut_Back_Shop, k_Flag},
    {k_Complete_Tut_Use_Packback_Item, k_Flag},
    {k_Is_Free_First_Play, k_Flag},
    {k_Status_Sound, k_Flag},
    {k_Status_Music, k_Flag},
    {k_Status_Vibration, k_Flag},
    {k_Current_Language, k_Text},
    {k_Remove_Ads, k_Flag},
    {k_Is_Statistics_On, k_Flag},
    {k_Is_Reminders_On, k_Flag},
    {k_Coin_In_Game, k_Count},
    {k_Energy_In_Game, k_Count},
    {DataSaved::k_Key_First_Install_App, k_Flag},
    {DataSaved::k_Key_First_Tut_Use_Packback, k_Flag},
    {DataSaved::k_Key_Install_Game, k_Flag},
    {DataSaved::k_Key_Test_Energy, k_Flag},
};

// What follows a family's prefix.
enum class Member_Kind { Level_Index, Mode_And_Level, Playable_Character, Boss, Slot, Skill, Item, Turret, Mission };

// A set of keys sharing a prefix. m_Member says which endings are real keys of the family, and
// m_Rule says which values they may hold; the two are checked separately, the first by Is_Member
// and the second by Fits.
struct Family {
    std::string_view m_Prefix;
    Member_Kind m_Member;
    Save_Key_Rule m_Rule;
};

// Prefixes may overlap without the order of rows mattering. KEY_LEVEL_COMPLETE_MODE_CHALLENGE_4
// begins with the story prefix as well, but that leaves MODE_CHALLENGE_4, which is no level index,
// so the search goes on to the challenge row, which leaves 4.
constexpr Family k_Families[] = {
    {k_Level_Complete, Member_Kind::Level_Index, k_Flag},
    {k_Level_Complete_Challenge, Member_Kind::Level_Index, k_Flag},
    {k_Is_First_Time_Collect_Reward, Member_Kind::Mode_And_Level, k_Flag},
    {k_Skin_Character_Bought, Member_Kind::Playable_Character, k_Flag},
    {k_Skin_Boss_Bought, Member_Kind::Boss, k_Flag},
    {k_Is_Unlock_Skill_2, Member_Kind::Playable_Character, k_Flag},
    {k_Is_Using_Skin_2, Member_Kind::Playable_Character, k_Flag},
    {k_Is_Bought_Skin_2, Member_Kind::Playable_Character, k_Flag},
    {k_Type_Character_Playing, Member_Kind::Slot, k_Playable_Character},
    {k_Unlock_Skill_Tree_Player, Member_Kind::Skill, k_Flag},
    {k_Sum_Item_Support, Member_Kind::Item, k_Count},
    {k_Sum_Item_Shop_Turret, Member_Kind::Turret, k_Count},
    {k_Type_Quest_Mission_Daily, Member_Kind::Mission, k_Quest},
    {k_Progress_Mission_Daily, Member_Kind::Mission, k_Count},
    {k_Is_Complete_Mission_Daily, Member_Kind::Mission, k_Flag},
    {k_Is_Claimed_Mission_Daily, Member_Kind::Mission, k_Flag},
};

// Decimal, no sign, no leading zeros: the only form the game ever writes.
bool Is_Level_Index(std::string_view text)
{
    // A lone 0 passes while 07 does not: otherwise 7 and 07 would both be accepted for one level,
    // although Level_Key only ever builds the first.
    if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
    // std::from_chars reads a leading minus for a signed type, so -3 would be parsed without
    // complaint. Testing the first character for a digit keeps it out.
    if (text[0] < '0' || text[0] > '9') return false;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed. A number too large for int, such as 99999999999, sets the error; 12a
    // parses as 12 without an error but stops before the a, so the end pointer falls short of the
    // text's end.
    return error == std::errc() && end == text.data() + text.size();
}

// The counterpart of Family_Key and Level_Key: it accepts the endings those two would append for a
// legal member. Member names are matched through Enum_From_Name, so renaming an enumerator changes
// which stored keys are recognised.
bool Is_Member(Member_Kind kind, std::string_view rest)
{
    switch (kind) {
    case Member_Kind::Level_Index: return Is_Level_Index(rest);
    case Member_Kind::Mode_And_Level: {
        // The split is at the first underscore, which works as long as no mode's name contains
        // one. With a mode named Challenge, Challenge_12 gives Challenge and 12; an ending with no
        // underscore at all is refused.
        std::size_t split = rest.find('_');
        return split != std::string_view::npos && Enum_From_Name<Type_Mode_Gameplay>(rest.substr(0, split)) &&
               Is_Level_Index(rest.substr(split + 1));
    }
    case Member_Kind::Playable_Character: {
        auto character = Enum_From_Name<Type_Character>(rest);
        // None has a name and would be found by Enum_From_Name, but nothing is owned, unlocked or
        // worn by it, and the setters of these families refuse it too.
        return character && *character != Type_Character::None;
    }
    case Member_Kind::Boss: {
        auto boss = Enum_From_Name<Type_Player>(rest);
        return boss && Is_Boss_Kind(static_cast<std::int32_t>(*boss));
    }
    case Member_Kind::Slot: {
        auto slot = Enum_From_Name<Type_Player>(rest);
        // The slots are a run inside Type_Player. The bounds keep a monster's name, which is a
        // valid member of the same enumeration, from being accepted as an occupant.
        return slot && *slot >= Type_Player::Player_1 && *slot <= Type_Player::Player_8;
    }
    case Member_Kind::Skill: return Enum_From_Name<Type_Skill_Tree>(rest).has_value();
    case Member_Kind::Item: return Enum_From_Name<Type_Item_Support>(rest).has_value();
    case Member_Kind::Turret: return Enum_From_Name<Type_Turret>(rest).has_value();
    case Member_Kind::Mission: {
        auto mission = Enum_From_Name<Type_Mission_Daily>(rest);
        // None stands for the absence of a slot, so an ending with that name is not a key of any
        // quest slot.
        return mission && *mission != Type_Mission_Daily::None;
    }
    }
    // Reached only for a value outside Member_Kind, because each of its cases returns. A new kind
    // needs a case of its own, or its families would be refused here.
    return false;
}

// ---- Reading and writing with the rules ----
std::string Describe(const Save_Key_Rule& rule)
{
    // The predicate is looked at first because such rules have a range as well. A value that
    // failed on the range is then still described by its enumeration, which says more than the two
    // bounds would.
    if (rule.m_Is_Allowed) return "is no member of its enumeration";
    // With this rule a stored int can only fail by being below 0, so "negative" is exact. A
    // bounded rule falls through to the next line and names its limits, for instance "is outside
    // 0..1".
    if (rule.m_Min == 0 && rule.m_Max == std::numeric_limits<std::int32_t>::max()) return "is negative";
    return "is outside " + std::to_string(rule.m_Min) + ".." + std::to_string(rule.m_Max);
}

int Read_Checked(std::string_view key, int default_value, const Save_Key_Rule& rule)
{
    // An absent value gives the default silently, since that is the normal state of a new save. A
    // stored misfit gives the default as well, but with a warning, and the stored number is left
    // as it is. A mode stored as 7, for example, reads as 0 until the mode is next set.
    std::optional<int> stored = UtilGame::Read_Int(key);
    if (!stored) return default_value;
    if (Fits(*stored, rule)) return *stored;
    // The key is part of the warning's identifier, so two damaged keys are both reported, while
    // one that is read again and again does not fill the log.
    engine::Log::Warning_Once("DataSaved.range." + std::string(key), "DataSaved: the saved \"", key, "\" = ", *stored,
                              " ", Describe(rule), "; it reads as ", default_value);
    return default_value;
}

// The default is 0 except where the caller says otherwise: energy starts at 10 and each support
// item at 1. Those callers depend on absent and stored 0 staying distinct.
int Read_Count(std::string_view key, int default_value = 0) { return Read_Checked(key, default_value, k_Count); }

bool Read_Flag(std::string_view key, bool default_value)
{
    std::optional<bool> stored = UtilGame::Read_Bool(key);
    // A stored false and an absent flag are different answers. Get_Is_Full_Energy and the sound
    // settings, for instance, read true until something is written.
    return stored ? *stored : default_value;
}

std::int64_t Read_Stamp(std::string_view key, std::int64_t default_value)
{
    // The stored form is a 32-bit int, widened here so that callers can compute in 64 bits.
    // Negative stamps are returned unchanged, as Write_Stamp may store them.
    std::optional<int> stored = UtilGame::Read_Int(key);
    return stored ? *stored : default_value;
}

// A count that cannot be negative; a negative request is a caller's fault and stores 0.
void Write_Count(std::string_view key, int value)
{
    if (value < 0) {
        engine::Log::Warning("DataSaved: \"", key, "\" cannot be ", value, "; stored 0");
        value = 0;
    }
    UtilGame::SetInt(key, value);
}

// Stamps are stored as 32-bit ints, as they always have been; the last representable second is in
// January 2038, and a later one is stored as that second rather than wrapping into the past.
void Write_Stamp(std::string_view key, std::int64_t stamp)
{
    constexpr std::int64_t k_Min = std::numeric_limits<int>::min();
    constexpr std::int64_t k_Max = std::numeric_limits<int>::max();
    if (stamp < k_Min || stamp > k_Max) {
        engine::Log::Warning_Once("DataSaved.stamp_range", "DataSaved: the time stamp ", stamp, " of \"", key,
                                  "\" does not fit the saved form; stored the nearest one that does");
        // Clamping happens in 64 bits, before the cast, so the cast cannot change the value:
        // 2147483648 is stored as 2147483647 and not as a large negative number.
        stamp = std::clamp(stamp, k_Min, k_Max);
    }
    UtilGame::SetInt(key, static_cast<int>(stamp));
}

// Adds in 64 bits and clamps to the int range, so a counter at 2147483647 stays there when 1 is
// added. The second operand may be negative; callers whose values must not drop below 0 put
// std::max around the result.
int Saturating_Add(int a, int b)
{
    std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// Keys of a prefix and a member or a level, made once and kept: some are read every frame (a price
// asks whether its character's discount is unlocked), and there are only as many as the enumerations
// have members and the level lists have levels.
using Joined_Keys = std::map<std::string, std::map<std::int64_t, std::string>, std::less<>>;

// Looks up the prefix, then the number, and calls `make` only when the key is missing. The
// returned reference stays valid: inserting into a std::map does not move its other nodes, and
// nothing here erases an entry.
template <class Make>
const std::string& Joined_Key(Joined_Keys& keys, std::string_view prefix, std::int64_t number, const Make& make)
{
    // The transparent comparator std::less<> lets this search take the string_view directly. A
    // std::string is made only when a prefix is seen for the first time.
    auto family = keys.find(prefix);
    if (family == keys.end()) family = keys.emplace(std::string(prefix), std::map<std::int64_t, std::string>()).first;
    auto key = family->second.find(number);
    if (key == family->second.end()) key = family->second.emplace(number, make()).first;
    return key->second;
}

// Each enumeration type gets its own instance of this function and thus its own map. Families over
// the same enumeration, such as the owned monsters and the occupant slots over Type_Player, share
// one and are kept apart by prefix. Callers must rule out undefined members first: their name is
// empty, so the key would be the bare prefix.
template <class E>
const std::string& Family_Key(std::string_view prefix, E member)
{
    static Joined_Keys keys;
    return Joined_Key(keys, prefix, static_cast<std::int64_t>(member),
                      [&] { return std::string(prefix) + std::string(Enum_Name(member)); });
}

// Used by the setters, which report a bad argument and change nothing. The getters test for the
// empty name themselves and return a fallback without a warning, so asking about an unknown member
// is quiet while trying to store one is not.
template <class E>
bool Check_Member(E member, const char* operation)
{
    if (!Enum_Name(member).empty()) return true;
    engine::Log::Warning("DataSaved: ", operation, " was given ", static_cast<std::int32_t>(member),
                         ", which is no member of its enumeration; ignored");
    return false;
}

// Stricter than Check_Member, because None is a member but cannot be owned, equipped or played.
// `operation` is the setter's name, there to make the warning traceable.
bool Is_Real_Character(Type_Character character, const char* operation)
{
    if (Is_Playable_Character(static_cast<std::int32_t>(character))) return true;
    engine::Log::Warning("DataSaved: ", operation, " was given the character ", static_cast<std::int32_t>(character),
                         ", which is not a playable character; ignored");
    return false;
}

bool Is_Real_Boss(Type_Player boss, const char* operation)
{
    if (Is_Boss_Kind(static_cast<std::int32_t>(boss))) return true;
    engine::Log::Warning("DataSaved: ", operation, " was given ", static_cast<std::int32_t>(boss),
                         ", which is not a monster kind; ignored");
    return false;
}

// Compares by numeric order, so Player_1 to Player_8 must stay a contiguous run of Type_Player
// with nothing else between them.
bool Is_Slot(Type_Player slot) { return slot >= Type_Player::Player_1 && slot <= Type_Player::Player_8; }

// Makes no range check: a level outside the list gives a key like any other. Set_Complete
// therefore tests the level before it writes, while the getters simply find nothing stored under
// such a key and read false.
const std::string& Level_Key(std::string_view prefix, int level)
{
    static Joined_Keys keys;
    return Joined_Key(keys, prefix, level, [&] { return std::string(prefix) + std::to_string(level); });
}

// ---- Signals: raised once the change is durable, and only while the component exists ----
template <void (DataSaved::*Notify)()>
void Raise()
{
    // Queues the signal instead of raising it, so a setter may call Raise before its batch is
    // committed. The component is looked up when the callback runs; if it is gone by then, the
    // signal is dropped and no old pointer is used.
    UtilGame::After_Commit([] {
        if (DataSaved* self = DataSaved::Instance()) (self->*Notify)();
    });
}

void Raise_Signal(const std::shared_ptr<Bool_Global_Variable>& signal)
{
    // The value set is true on every raise, so it says that something changed and not what. The
    // amounts themselves are read back through the getters.
    if (signal) signal->Set_Value(true);
}

// ---- Clock, randomness and the quest reporter ----
struct Saved_State {
    std::shared_ptr<const engine::Device_Clock> m_Clock = std::make_shared<engine::System_Device_Clock>();
    std::function<void(Type_Mission_Daily, Type_Quest_Daily)> m_Quest_Reporter;
};

Saved_State& Get_Saved_State()
{
    // Built on first use, so a caller that runs during static initialisation still finds the clock
    // in place. It also keeps the clock and the reporter when the component is destroyed.
    static Saved_State state;
    return state;
}

// A list of characters picked by the rule of the table: in enumeration order, shuffled by the
// engine's generator (or the one given), first member; Student when none qualifies.
template <class Predicate>
Type_Character Pick_Character(Predicate qualifies, engine::Random* random = nullptr)
{
    // The pool is filled in enumeration order, which makes a draw repeatable: the same qualifying
    // characters and the same generator state give the same result.
    std::vector<Type_Character> pool;
    for (Type_Character character : Enum_Values<Type_Character>())
        if (character != Type_Character::None && qualifies(character)) pool.push_back(character);
    // The empty pool must be caught before front() is called on it. Student is then returned
    // although it did not satisfy the predicate, so a caller that needs a qualifying character has
    // to check that one exists.
    if (pool.empty()) return Type_Character::Student;
    // A generator passed in takes precedence, and the engine's own is then left unmoved, so the
    // draw does not shift the random sequence that other code takes from the engine.
    if (random) {
        random->Shuffle(pool);
    } else if (engine::Engine* engine = engine::Engine::Get_If_Exists()) {
        engine->Get_Random().Shuffle(pool);
    } else {
        engine::Log::Warning_Once("DataSaved.no_random", "DataSaved: no engine generator yet; a random character "
                                                         "pick takes the first that qualifies");
    }
    return pool.front();
}

std::optional<int> Story_Total()
{
    // The number of levels is known only while RootManager exists. Before that the answer is
    // nothing, and the level functions below skip their upper bound instead of treating the count
    // as 0.
    if (RootManager* root = RootManager::Instance()) return root->Get_Total_Level();
    return std::nullopt;
}

std::optional<int> Challenge_Total()
{
    if (RootManager* root = RootManager::Instance()) return root->Get_Total_Level_Challenge();
    return std::nullopt;
}

// The shared rules of both level lists.
struct Level_List {
    std::string_view m_Current_Key;
    std::string_view m_Max_Key;
    std::string_view m_Complete_Prefix;
    // A function and not a number, because the count is not known when the constants below are
    // built. It is asked anew on each use.
    std::optional<int> (*m_Total)();
};

constexpr Level_List k_Story{k_Current_Loading_Level, k_Max_Level_Unlocked, k_Level_Complete, Story_Total};
constexpr Level_List k_Challenge{k_Current_Loading_Level_Challenge, k_Max_Level_Unlocked_Challenge,
                                 k_Level_Complete_Challenge, Challenge_Total};

int Get_Current_Level(const Level_List& list)
{
    int level = Read_Count(list.m_Current_Key);
    std::optional<int> total = list.m_Total();
    // Levels are indices from 0, so with 40 levels the last valid one is 39 and a stored 40 reads
    // as 0. The stored value is not corrected here; it counts again if the list grows. With no
    // known total it is returned unchecked.
    if (total && level >= *total) {
        engine::Log::Warning_Once("DataSaved.level." + std::string(list.m_Current_Key), "DataSaved: the saved \"",
                                  list.m_Current_Key, "\" = ", level, " is no level of the ", *total,
                                  " there are; it reads as 0");
        return 0;
    }
    return level;
}

void Set_Current_Level(const Level_List& list, int level)
{
    std::optional<int> total = list.m_Total();
    // The upper limit is applied first and the lower one last, which also settles an empty list.
    // With 40 levels, 55 becomes 39 and -2 becomes 0; with none, the limit gives -1 and the next
    // line lifts it to 0.
    if (total) level = std::min(level, *total - 1);
    UtilGame::SetInt(list.m_Current_Key, std::max(level, 0));
}

int Get_Max_Unlocked(const Level_List& list)
{
    int stored = Read_Count(list.m_Max_Key);
    std::optional<int> total = list.m_Total();
    // Deliberately reads the last index both when it is merely unlocked and when all are complete.
    return total ? std::min(stored, *total - 1) : stored;
}

void Set_Max_Unlocked(const Level_List& list, int level)
{
    // The maximum only ever rises, so replaying an early level cannot lock later ones. The
    // comparison uses the clamped reading: with 40 levels and 40 stored, it sees 39, so a request
    // for 40 passes and stores the same 40 again.
    if (Get_Max_Unlocked(list) >= level) return;
    std::optional<int> total = list.m_Total();
    // Clamped to the total itself (not total - 1): "every level complete" is stored as the total.
    UtilGame::SetInt(list.m_Max_Key, total ? std::min(level, *total) : level);
}

void Set_Complete(const Level_List& list, int level)
{
    std::optional<int> total = list.m_Total();
    // Checked before anything is written, so a bad level leaves neither a flag nor a raised
    // maximum. While the total is unknown only negative levels can be refused.
    if (level < 0 || (total && level >= *total)) {
        engine::Log::Warning("DataSaved: level ", level, " cannot be completed; there are ",
                             total ? std::to_string(*total) : std::string("no known"), " levels");
        return;
    }
    // The flag and the raised maximum are one change: a kill between them would show a cleared
    // level whose successor stays locked.
    Save_Batch batch;
    UtilGame::SetBool(Level_Key(list.m_Complete_Prefix, level), true);
    // Completing a level unlocks the one after it: level 4 raises the maximum to 5. For the last
    // of 40 levels, index 39, it passes 40, which Set_Max_Unlocked stores as the sign that the
    // list is finished.
    Set_Max_Unlocked(list, Saturating_Add(level, 1));
    batch.Commit();
}

// The shared path of both currencies: check the price, take it from the balance, run the grant,
// queue the signal, commit. It answers true only when the commit succeeded, so a caller should
// show the purchase on true alone.
bool Try_Spend(std::string_view key, int price, const std::function<bool()>& grant, bool is_Notify, bool is_Coin)
{
    // A negative price would raise the balance in the subtraction below. A price of 0 is allowed
    // and still runs the grant.
    if (price < 0) {
        engine::Log::Warning("DataSaved: a price of ", price, " cannot be spent");
        return false;
    }
    Save_Batch batch;
    int balance = Read_Count(key);
    // An exact balance is enough: 100 coins pay a price of 100 and leave 0. A shortfall returns
    // before anything is written.
    if (balance < price) return false;
    UtilGame::SetInt(key, balance - price);
    // The grant runs inside the open batch, so what it stores belongs to the same change as the
    // payment. If it answers false, the function leaves without Commit. An empty function counts
    // as a plain purchase with nothing to grant.
    if (grant && !grant()) return false;
    // Placed after the grant so that a refused one queues no signal, and before Commit because
    // Raise waits for the change to be durable.
    if (is_Notify) {
        if (is_Coin) Raise<&DataSaved::Notify_Data_Coin_Change>();
        else Raise<&DataSaved::Notify_Data_Money_Change>();
    }
    return batch.Commit();
}

} // namespace

// ---- The component ----

void DataSaved::Awake_Singleton()
{
    // The object is kept across scene changes first, since the signals that displays hold on to
    // belong to this component.
    Get_Object().Get_Scene().Get_Manager().Keep_Across_Scenes(Get_Object());
    Make_First_Install_Grants();
}

// Each marker is written in the same change as its grants: marker first and grants after would let a
// kill in between leave the marker without the grant, and the grant would then never come.
void DataSaved::Make_First_Install_Grants()
{
    // The test is for the marker's presence, not its value. If the commit fails, the error is
    // logged and, as long as no marker is stored, the grants are tried again the next time the
    // component awakes.
    if (!UtilGame::isHashkey(k_Key_First_Install_App)) {
        Save_Batch batch;
        UtilGame::SetBool(k_Key_First_Install_App, true);
        // One monster and one character are owned from the start. Student is also what
        // Pick_Character falls back to, so that fallback names a character the player has.
        UtilGame::SetBool(Family_Key(k_Skin_Boss_Bought, Type_Player::Boss_Dracula), true);
        UtilGame::SetBool(Family_Key(k_Skin_Character_Bought, Type_Character::Student), true);
        if (!batch.Commit()) engine::Log::Error("DataSaved: the first-install grants could not be saved");
    }
    // Independent of the first marker: a save made before this marker existed still gets the station.
    if (!UtilGame::isHashkey(k_Key_First_Tut_Use_Packback)) {
        Save_Batch batch;
        UtilGame::SetBool(k_Key_First_Tut_Use_Packback, true);
        // Adds to the stock instead of setting it, so a save that already holds 2 stations ends
        // with 3.
        Increase_Sum_Item_Shop_Turret(Type_Turret::Repair_Station, 1);
        if (!batch.Commit()) engine::Log::Error("DataSaved: the free backpack repair station could not be saved");
    }
}

void DataSaved::Notify_Data_Coin_Change() { Raise_Signal(m_Live_Data_Coin_Change); }
// Money and blood are one currency under two names in this code: this signal variable and the
// pending reward say Blood, while the balance and its functions say Money. Collect_Pending_Reward
// moves the blood reward into the money balance.
void DataSaved::Notify_Data_Money_Change() { Raise_Signal(m_Live_Data_Blood_Change); }
void DataSaved::Notify_Data_Energy_Change() { Raise_Signal(m_Live_Data_Energy_Change); }
void DataSaved::Notify_Data_Other_Player_Die_Change() { Raise_Signal(m_Live_Data_Other_Player_Die); }
void DataSaved::Notify_Data_Index_Claimed_Mission_Tutorial_Change()
{
    Raise_Signal(m_Live_Data_Index_Claimed_Mission_Tutorial);
}
void DataSaved::Notify_Data_Coin_In_Game_Change() { Raise_Signal(m_Live_Data_Coin_In_Game_Change); }
void DataSaved::Notify_Data_Energy_In_Game_Change() { Raise_Signal(m_Live_Data_Energy_In_Game_Change); }
void DataSaved::Notify_Data_Can_Build_Crucific_Tutorial_Change(bool value)
{
    // Unlike its neighbours, this signal carries a meaningful value, true or false, so it does not
    // go through Raise_Signal.
    if (m_Live_Data_Can_Build_Crucific_Tutorial) m_Live_Data_Can_Build_Crucific_Tutorial->Set_Value(value);
}

// ---- Clock ----

void DataSaved::Use_Device_Clock(std::shared_ptr<const engine::Device_Clock> clock)
{
    // Passing null goes back to the system clock, so m_Clock is never left empty and Get_Now can
    // use it without a test.
    Get_Saved_State().m_Clock = clock ? std::move(clock) : std::make_shared<engine::System_Device_Clock>();
}

// The time stamps below, and the defaults built from them, take the time from here. Replacing the
// clock therefore moves all of them together.
engine::Date_Time DataSaved::Get_Now() { return Get_Saved_State().m_Clock->Now(); }
std::int64_t DataSaved::Get_TimeStamp_Now() { return MyExtensions::Get_TimeStamp(Get_Now()); }
std::int64_t DataSaved::Get_TimeStamp_Today() { return MyExtensions::Get_TimeStamp_Not_Second(Get_Now()); }

// ---- Currencies ----

int DataSaved::Get_Sum_Coin() { return Read_Count(k_Coin); }

void DataSaved::Set_Coin(int value, bool is_Notify)
{
    // Replaces the balance outright. A negative value is stored as 0 with a warning, by
    // Write_Count.
    Write_Count(k_Coin, value);
    if (is_Notify) Raise<&DataSaved::Notify_Data_Coin_Change>();
}

void DataSaved::Increase_Coin(int value, bool is_Notify)
{
    // A zero or negative amount changes nothing and raises no signal, so a display that waits for
    // the coin signal will not get one for an empty reward.
    if (value <= 0) return;
    UtilGame::SetInt(k_Coin, Saturating_Add(Get_Sum_Coin(), value));
    if (is_Notify) Raise<&DataSaved::Notify_Data_Coin_Change>();
}

void DataSaved::Decrease_Coin(int value, bool is_Notify)
{
    (void)is_Notify;
    // A negative decrease would credit coins; it changes nothing instead.
    if (value > 0) UtilGame::SetInt(k_Coin, std::max(0, Get_Sum_Coin() - value));
    // Raised on every call, whatever is_Notify says and even when the amount was not positive.
    // Code that needs a silent deduction cannot get it through this function.
    Raise<&DataSaved::Notify_Data_Coin_Change>();
}

int DataSaved::Get_Sum_Money() { return Read_Count(k_Money); }

void DataSaved::Set_Money(int value, bool is_Notify)
{
    Write_Count(k_Money, value);
    if (is_Notify) Raise<&DataSaved::Notify_Data_Money_Change>();
}

void DataSaved::Increase_Money(int value, bool is_Notify)
{
    if (value <= 0) return;
    UtilGame::SetInt(k_Money, Saturating_Add(Get_Sum_Money(), value));
    if (is_Notify) Raise<&DataSaved::Notify_Data_Money_Change>();
}

void DataSaved::Decrease_Money(int value, bool is_Notify)
{
    (void)is_Notify;
    // Takes what is there and stops at 0: 30 minus 50 leaves 0, with no sign to the caller that
    // the balance was short. A purchase that must fail when the money is missing goes through
    // Try_Spend_Money_And.
    if (value > 0) UtilGame::SetInt(k_Money, std::max(0, Get_Sum_Money() - value));
    Raise<&DataSaved::Notify_Data_Money_Change>();
}

bool DataSaved::Try_Spend_Coin_And(int price, const std::function<bool()>& grant, bool is_Notify)
{
    // The last argument selects the signal and must match the key: true for coins, false for
    // money.
    return Try_Spend(k_Coin, price, grant, is_Notify, true);
}

bool DataSaved::Try_Spend_Money_And(int price, const std::function<bool()>& grant, bool is_Notify)
{
    return Try_Spend(k_Money, price, grant, is_Notify, false);
}

// ---- Energy ----

int DataSaved::Get_Sum_Energy() { return Read_Count(k_Energy, 10); }

void DataSaved::Set_Energy(int value, bool is_Notify)
{
    Write_Count(k_Energy, value);
    if (is_Notify) Raise<&DataSaved::Notify_Data_Energy_Change>();
}

void DataSaved::Increase_Energy(int value, bool is_Notify)
{
    if (value <= 0) return;
    const int cap = RootManager::Get_Max_Energy();
    const int energy = Get_Sum_Energy();
    // Deliberate: energy above the cap (after a forced grant) is neither cut back nor raised.
    if (energy > cap) return;
    // Works out the uncapped sum first, because both lines below need it. With a cap of 30, energy
    // 28 and a gain of 5, the sum is 33: 30 is stored and the store is marked full.
    const int raised = Saturating_Add(energy, value);
    Save_Batch batch;
    UtilGame::SetInt(k_Energy, std::min(cap, raised));
    // Reaching the cap exactly counts as full. The flag is written in the same batch as the
    // energy, so the two cannot disagree after an interruption.
    if (raised >= cap) Set_Is_Full_Energy(true);
    if (is_Notify) Raise<&DataSaved::Notify_Data_Energy_Change>();
    batch.Commit();
}

void DataSaved::Force_Increase_Energy(int value, bool is_Notify)
{
    if (value <= 0) return;
    const int raised = Saturating_Add(Get_Sum_Energy(), value);
    Save_Batch batch;
    // No cap here, which is how energy can come to stand above the maximum. Increase_Energy then
    // leaves it alone until it has been spent down to the cap again.
    UtilGame::SetInt(k_Energy, raised);
    if (raised >= RootManager::Get_Max_Energy()) Set_Is_Full_Energy(true);
    if (is_Notify) Raise<&DataSaved::Notify_Data_Energy_Change>();
    batch.Commit();
}

// Behaves exactly like a forced increase; the flag read by Get_Is_Energy_Infinity is separate and
// is not touched.
void DataSaved::Increase_Energy_Infinity(int value, bool is_Notify) { Force_Increase_Energy(value, is_Notify); }

// The energy, the refill stamp and the full flag are one change: a kill after the energy but before
// the flag would leave a store that is below the cap yet "full", whose refill clock never runs.
void DataSaved::Decrease_Energy(int value, bool is_Notify)
{
    (void)is_Notify;
    Save_Batch batch;
    if (value > 0) UtilGame::SetInt(k_Energy, std::max(0, Get_Sum_Energy() - value));
    // Queued before the stamp and the flag are written, yet raised after the commit, so whoever
    // reacts to it reads all three new values.
    Raise<&DataSaved::Notify_Data_Energy_Change>();
    // Only leaving the full state starts the refill clock. Spending again while already below full
    // must keep the earlier stamp, or each use of energy would push the next refill further away.
    if (Get_Is_Full_Energy()) {
        Set_Last_Time_Claim_Energy(Get_TimeStamp_Now());
        Set_Is_Full_Energy(false);
    }
    batch.Commit();
}

bool DataSaved::Get_Is_Full_Energy() { return Read_Flag(k_Is_Full_Energy, true); }
void DataSaved::Set_Is_Full_Energy(bool value) { UtilGame::SetBool(k_Is_Full_Energy, value); }
std::int64_t DataSaved::Get_Last_Time_Claim_Energy() { return Read_Stamp(k_Last_Time_Claim_Energy, Get_TimeStamp_Today()); }
void DataSaved::Set_Last_Time_Claim_Energy(std::int64_t time_stamp) { Write_Stamp(k_Last_Time_Claim_Energy, time_stamp); }
// Deletes the key instead of storing a number, so the getter goes back to its default, which is
// worked out from the clock at each read.
void DataSaved::Reset_Last_Time_Claim_Energy() { UtilGame::DeleteKey(k_Last_Time_Claim_Energy); }
bool DataSaved::Get_Is_Energy_Infinity() { return Read_Flag(k_Is_Energy_Infinity, false); }
void DataSaved::Set_Is_Energy_Infinity(bool value) { UtilGame::SetBool(k_Is_Energy_Infinity, value); }

// ---- Levels ----

int DataSaved::Get_Current_Loading_Level() { return Get_Current_Level(k_Story); }
void DataSaved::Set_Current_Loading_Level(int level) { Set_Current_Level(k_Story, level); }
int DataSaved::Get_Max_Level_Unlocked_Index() { return Get_Max_Unlocked(k_Story); }
void DataSaved::Set_Max_Level_Unlocked(int level) { Set_Max_Unlocked(k_Story, level); }
bool DataSaved::Get_Level_Complete(int level) { return Read_Flag(Level_Key(k_Level_Complete, level), false); }
void DataSaved::Set_Level_Complete(int level) { Set_Complete(k_Story, level); }
int DataSaved::Get_Current_Loading_Level_Mode_Challenge() { return Get_Current_Level(k_Challenge); }
void DataSaved::Set_Current_Loading_Level_Mode_Challenge(int level) { Set_Current_Level(k_Challenge, level); }
int DataSaved::Get_Max_Level_Unlocked_Index_Mode_Challenge() { return Get_Max_Unlocked(k_Challenge); }
void DataSaved::Set_Max_Level_Unlocked_Mode_Challenge(int level) { Set_Max_Unlocked(k_Challenge, level); }
bool DataSaved::Get_Level_Complete_Mode_Challenge(int level)
{
    return Read_Flag(Level_Key(k_Level_Complete_Challenge, level), false);
}
void DataSaved::Set_Level_Complete_Mode_Challenge(int level) { Set_Complete(k_Challenge, level); }

Type_Mode_Play DataSaved::Get_Type_Mode_Play()
{
    // Read_Checked returns either a stored number that passed Is_Mode_Play or the default 0, so an
    // undefined number in the save is not cast to a mode.
    return static_cast<Type_Mode_Play>(Read_Checked(k_Type_Mode_Play, 0, k_Mode_Play));
}
void DataSaved::Set_Type_Mode_Play(Type_Mode_Play mode)
{
    if (Check_Member(mode, "Set_Type_Mode_Play")) UtilGame::SetInt(k_Type_Mode_Play, static_cast<int>(mode));
}
bool DataSaved::Is_Player_Mode() { return Get_Type_Mode_Play() == Type_Mode_Play::Player; }

Type_Mode_Gameplay DataSaved::Get_Type_Mode_Gameplay_Playing()
{
    return static_cast<Type_Mode_Gameplay>(Read_Checked(k_Type_Mode_Gameplay_Playing, 0, k_Mode_Gameplay));
}
void DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay mode)
{
    if (Check_Member(mode, "Set_Type_Mode_Gameplay_Playing")) {
        UtilGame::SetInt(k_Type_Mode_Gameplay_Playing, static_cast<int>(mode));
    }
}

bool DataSaved::Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay mode, int level)
{
    // Needed before the key is built, because an undefined mode has an empty name and the key
    // would lack its mode part.
    if (Enum_Name(mode).empty()) return false;
    // Store_Match_Result writes true here when a result was the first of its kind, so true means
    // that the first time has already been and false that it is still to come. The key is joined
    // on each call; only its prefix and mode part is kept.
    return Read_Flag(Family_Key(k_Is_First_Time_Collect_Reward, mode) + "_" + std::to_string(level), false);
}
void DataSaved::Set_Is_First_Time_Collect_Reward(Type_Mode_Gameplay mode, int level, bool value)
{
    if (!Check_Member(mode, "Set_Is_First_Time_Collect_Reward") || level < 0) return;
    UtilGame::SetBool(Family_Key(k_Is_First_Time_Collect_Reward, mode) + "_" + std::to_string(level), value);
}

// ---- Result reward ----

bool DataSaved::Get_Is_Win_Game() { return Read_Flag(k_Is_Win_Game, false); }
void DataSaved::Set_Is_Win_Game(bool value) { UtilGame::SetBool(k_Is_Win_Game, value); }
int DataSaved::Get_Coin_Reward_In_Game() { return Read_Count(k_Coin_Reward_In_Game); }
void DataSaved::Set_Coin_Reward_In_Game(int value) { Write_Count(k_Coin_Reward_In_Game, value); }
int DataSaved::Get_Blood_Reward_In_Game() { return Read_Count(k_Blood_Reward_In_Game); }
void DataSaved::Set_Blood_Reward_In_Game(int value) { Write_Count(k_Blood_Reward_In_Game, value); }
bool DataSaved::Get_Is_Collecting_Reward() { return Read_Flag(k_Is_Collecting_Reward, false); }
void DataSaved::Set_Is_Collecting_Reward(bool value) { UtilGame::SetBool(k_Is_Collecting_Reward, value); }

bool DataSaved::Store_Pending_Reward(int coin, int money)
{
    // Overwrites whatever amounts were waiting and leaves the win flag as it was.
    // Store_Match_Result is the one that adds to an uncollected reward.
    Save_Batch batch;
    Set_Coin_Reward_In_Game(coin);
    Set_Blood_Reward_In_Game(money);
    Set_Is_Collecting_Reward(true);
    return batch.Commit();
}

bool DataSaved::Store_Match_Result(const Match_Result& result)
{
    // A result with a bad mode or level is refused whole, before the batch is opened, so no part
    // of it can reach the save.
    if (!Check_Member(result.m_Mode, "Store_Match_Result") || result.m_Level < 0) return false;
    // An uncollected reward is carried over: 50 coins waiting and 30 new ones make 80. When
    // nothing is waiting the amounts start from 0, and any numbers left in the save are not
    // counted.
    const bool is_Waiting = Get_Is_Collecting_Reward();
    const int coin = is_Waiting ? Get_Coin_Reward_In_Game() : 0;
    const int money = is_Waiting ? Get_Blood_Reward_In_Game() : 0;
    // A win survives a later loss while the reward waits, so its energy is not forfeited. It is a
    // flag and not a count: two waiting wins still give 1 energy.
    const bool is_Win = (is_Waiting && Get_Is_Win_Game()) || result.m_Is_Win;
    const bool is_Challenge = result.m_Mode == Type_Mode_Gameplay::Challenge;
    // The carried-over values were read above, before any of the writes below replace them.
    // Set_Complete opens a batch of its own inside this one.
    Save_Batch batch;
    // Written only to set the mark; a result that is not the first leaves it untouched and cannot
    // clear it.
    if (result.m_Is_First_Time) Set_Is_First_Time_Collect_Reward(result.m_Mode, result.m_Level, true);
    if (result.m_Is_Level_Complete) {
        if (is_Challenge) Set_Level_Complete_Mode_Challenge(result.m_Level);
        else Set_Level_Complete(result.m_Level);
    }
    Set_Is_Win_Game(is_Win);
    // Negative amounts count as 0, so a bad result cannot eat into a reward that is already
    // waiting.
    Set_Coin_Reward_In_Game(Saturating_Add(coin, std::max(0, result.m_Coin)));
    Set_Blood_Reward_In_Game(Saturating_Add(money, std::max(0, result.m_Money)));
    Set_Is_Collecting_Reward(true);
    return batch.Commit();
}

bool DataSaved::Add_Pending_Reward(int coin, int money)
{
    // Once the reward has been collected there is nothing to add to. The answer false tells the
    // caller so, instead of leaving an amount that no collection would pay.
    if (!Get_Is_Collecting_Reward()) return false;
    Save_Batch batch;
    Set_Coin_Reward_In_Game(Saturating_Add(Get_Coin_Reward_In_Game(), std::max(0, coin)));
    Set_Blood_Reward_In_Game(Saturating_Add(Get_Blood_Reward_In_Game(), std::max(0, money)));
    return batch.Commit();
}

std::optional<DataSaved::Collected_Reward> DataSaved::Collect_Pending_Reward()
{
    // The flag cleared further down makes a second call stop here, so the same reward is not paid
    // twice.
    if (!Get_Is_Collecting_Reward()) return std::nullopt;
    Collected_Reward reward;
    reward.m_Coin = Get_Coin_Reward_In_Game();
    reward.m_Money = Get_Blood_Reward_In_Game();
    // Read before the win flag is cleared below. This is the energy earned and not necessarily the
    // amount added: Increase_Energy stores no more than its cap, while the returned reward still
    // says 1.
    reward.m_Energy = Get_Is_Win_Game() ? 1 : 0;
    Save_Batch batch;
    // The three increases raise no signal, because their last argument is false. The caller gets
    // the amounts back and has to raise the signals itself when its display is ready.
    Increase_Coin(reward.m_Coin, false);
    Increase_Money(reward.m_Money, false);
    Increase_Energy(reward.m_Energy, false);
    // The balances and the cleared reward must be one change. Cleared first, a kill would lose the
    // reward; paid first, it would be paid again on the next start.
    Set_Is_Win_Game(false);
    Set_Is_Collecting_Reward(false);
    Set_Coin_Reward_In_Game(0);
    Set_Blood_Reward_In_Game(0);
    // Without a successful commit the caller gets nothing, so it does not show coins that were not
    // saved.
    if (!batch.Commit()) return std::nullopt;
    return reward;
}

// ---- Counters ----

int DataSaved::Get_Sum_Played() { return Read_Count(k_Sum_Played); }
void DataSaved::Set_Sum_Played(int value) { Write_Count(k_Sum_Played, value); }
void DataSaved::Increase_Sum_Played() { Set_Sum_Played(Saturating_Add(Get_Sum_Played(), 1)); }
int DataSaved::Get_Count_Open_UI_Home() { return Read_Count(k_Count_Open_UI_Home); }
void DataSaved::Set_Count_Open_UI_Home(int value) { Write_Count(k_Count_Open_UI_Home, value); }
void DataSaved::Increase_Count_Open_UI_Home() { Set_Count_Open_UI_Home(Saturating_Add(Get_Count_Open_UI_Home(), 1)); }
int DataSaved::Get_Total_Day_Played() { return Read_Count(k_Total_Day_Played); }
void DataSaved::Set_Total_Day_Played(int value) { Write_Count(k_Total_Day_Played, value); }
void DataSaved::Increase_Total_Day_Played(int delta)
{
    // The change may be negative. Flooring here, ahead of Write_Count, means that 2 days minus 5
    // becomes 0 without the warning a negative count would cause.
    Set_Total_Day_Played(std::max(0, Saturating_Add(Get_Total_Day_Played(), delta)));
}
std::int64_t DataSaved::Get_Last_Date_Show_Sale() { return Read_Stamp(k_Last_Date_Show_Sale, Get_TimeStamp_Today()); }
void DataSaved::Set_Last_Date_Show_Sale(std::int64_t date_stamp) { Write_Stamp(k_Last_Date_Show_Sale, date_stamp); }
int DataSaved::Get_Sum_Vampire_Died() { return Read_Count(k_Sum_Vampire_Died); }
void DataSaved::Set_Sum_Vampire_Died(int value) { Write_Count(k_Sum_Vampire_Died, value); }
void DataSaved::Increase_Sum_Vampire_Died(int delta)
{
    Set_Sum_Vampire_Died(std::max(0, Saturating_Add(Get_Sum_Vampire_Died(), delta)));
}
void DataSaved::Reset_Sum_Vampire_Died() { Set_Sum_Vampire_Died(0); }

Type_Level DataSaved::Get_Type_Max_Level_Boss()
{
    return static_cast<Type_Level>(Read_Checked(k_Type_Max_Level_Boss, 0, k_Level_Class));
}
void DataSaved::Set_Type_Max_Level_Boss(Type_Level level)
{
    if (Check_Member(level, "Set_Type_Max_Level_Boss")) UtilGame::SetInt(k_Type_Max_Level_Boss, static_cast<int>(level));
}

int DataSaved::Get_Count_Other_Player_Die() { return Read_Count(k_Count_Other_Player_Die); }
void DataSaved::Set_Count_Other_Player_Die(int value) { Write_Count(k_Count_Other_Player_Die, value); }
void DataSaved::Increase_Count_Other_Player_Die(int delta)
{
    Set_Count_Other_Player_Die(std::max(0, Saturating_Add(Get_Count_Other_Player_Die(), delta)));
    Raise<&DataSaved::Notify_Data_Other_Player_Die_Change>();
}
void DataSaved::Decrease_Count_Other_Player_Die(int delta)
{
    // A negative argument is turned into 0 before it is negated, so a decrease cannot raise the
    // count. With 3 stored, 5 gives 0 and -2 leaves 3. The signal follows in either case.
    Set_Count_Other_Player_Die(std::max(0, Saturating_Add(Get_Count_Other_Player_Die(), -std::max(delta, 0))));
    Raise<&DataSaved::Notify_Data_Other_Player_Die_Change>();
}

int DataSaved::Get_Count_Using_Fix_Door_Now() { return Read_Count(k_Count_Using_Fix_Door_Now); }
void DataSaved::Set_Count_Using_Fix_Door_Now(int value) { Write_Count(k_Count_Using_Fix_Door_Now, value); }
void DataSaved::Increase_Count_Using_Fix_Door_Now()
{
    Set_Count_Using_Fix_Door_Now(Saturating_Add(Get_Count_Using_Fix_Door_Now(), 1));
}
int DataSaved::Get_Sum_Player_Mode_Challenge() { return Read_Count(k_Sum_Player_Mode_Challenge); }
void DataSaved::Set_Sum_Player_Mode_Challenge(int value) { Write_Count(k_Sum_Player_Mode_Challenge, value); }
void DataSaved::Inscrease_Sum_Player_Mode_Challenge(int delta)
{
    Set_Sum_Player_Mode_Challenge(std::max(0, Saturating_Add(Get_Sum_Player_Mode_Challenge(), delta)));
}

// ---- Characters, monsters and skins ----

bool DataSaved::Get_Skin_Character_Bought(Type_Character character)
{
    // Tested quietly, without the warning the setter gives, because lists and pickers may ask
    // about None. It also keeps the Family_Key cache free of keys for undefined members.
    if (!Is_Playable_Character(static_cast<std::int32_t>(character))) return false;
    return Read_Flag(Family_Key(k_Skin_Character_Bought, character), false);
}
void DataSaved::Set_Skin_Character_Bought(Type_Character character, bool value)
{
    if (Is_Real_Character(character, "Set_Skin_Character_Bought")) {
        UtilGame::SetBool(Family_Key(k_Skin_Character_Bought, character), value);
    }
}
Type_Character DataSaved::Get_Skin_Character_Equipped()
{
    // A missing or damaged value reads as the character numbered 0. Ownership is not checked here,
    // nor in the setter; Unlock_Character is the call that grants and equips together.
    return static_cast<Type_Character>(Read_Checked(k_Skin_Character_Equipped, 0, k_Playable_Character));
}
void DataSaved::Set_Skin_Character_Equipped(Type_Character character)
{
    if (Is_Real_Character(character, "Set_Skin_Character_Equipped")) {
        UtilGame::SetInt(k_Skin_Character_Equipped, static_cast<int>(character));
    }
}
bool DataSaved::Get_Skin_Boss_Bought(Type_Player boss)
{
    if (!Is_Boss_Kind(static_cast<std::int32_t>(boss))) return false;
    return Read_Flag(Family_Key(k_Skin_Boss_Bought, boss), false);
}
void DataSaved::Set_Skin_Boss_Bought(Type_Player boss, bool value)
{
    if (Is_Real_Boss(boss, "Set_Skin_Boss_Bought")) UtilGame::SetBool(Family_Key(k_Skin_Boss_Bought, boss), value);
}
Type_Player DataSaved::Get_Skin_Boss_Equipped()
{
    return static_cast<Type_Player>(Read_Checked(k_Skin_Boss_Equipped, 100, k_Boss_Kind));
}
void DataSaved::Set_Skin_Boss_Equipped(Type_Player boss)
{
    if (Is_Real_Boss(boss, "Set_Skin_Boss_Equipped")) UtilGame::SetInt(k_Skin_Boss_Equipped, static_cast<int>(boss));
}

bool DataSaved::Get_Is_Unlock_Skill_2(Type_Character character)
{
    if (!Is_Playable_Character(static_cast<std::int32_t>(character))) return false;
    return Read_Flag(Family_Key(k_Is_Unlock_Skill_2, character), false);
}
void DataSaved::Set_Is_Unlock_Skill_2(Type_Character character, bool value)
{
    // None is turned away before Is_Real_Character sees it, so it passes without a warning. Other
    // values that are not playable still produce one.
    if (character == Type_Character::None) return;
    if (Is_Real_Character(character, "Set_Is_Unlock_Skill_2")) {
        UtilGame::SetBool(Family_Key(k_Is_Unlock_Skill_2, character), value);
    }
}
bool DataSaved::Get_Is_Using_Skin_2(Type_Character character)
{
    if (!Is_Playable_Character(static_cast<std::int32_t>(character))) return false;
    return Read_Flag(Family_Key(k_Is_Using_Skin_2, character), false);
}
void DataSaved::Set_Is_Using_Skin_2(Type_Character character, bool value)
{
    if (character == Type_Character::None) return;
    if (Is_Real_Character(character, "Set_Is_Using_Skin_2")) {
        UtilGame::SetBool(Family_Key(k_Is_Using_Skin_2, character), value);
    }
}
bool DataSaved::Get_Is_Bought_Skin_2(Type_Character character)
{
    if (!Is_Playable_Character(static_cast<std::int32_t>(character))) return false;
    return Read_Flag(Family_Key(k_Is_Bought_Skin_2, character), false);
}
void DataSaved::Set_Is_Bought_Skin_2(Type_Character character, bool value)
{
    if (character == Type_Character::None) return;
    if (Is_Real_Character(character, "Set_Is_Bought_Skin_2")) {
        UtilGame::SetBool(Family_Key(k_Is_Bought_Skin_2, character), value);
    }
}

Type_Character DataSaved::Get_Skin_Trying()
{
    // The one character key that accepts None. A caller must be ready for that value before it
    // uses the result as a real character.
    return static_cast<Type_Character>(Read_Checked(k_Skin_Trying, 9999, k_Any_Character));
}
void DataSaved::Set_Skin_Trying(Type_Character character)
{
    // Checked with Check_Member and not Is_Real_Character, so that None can be stored when no
    // character is on trial.
    if (Check_Member(character, "Set_Skin_Trying")) UtilGame::SetInt(k_Skin_Trying, static_cast<int>(character));
}
bool DataSaved::Get_Is_Trying_Skin_2() { return Read_Flag(k_Is_Trying_Skin_2, false); }
void DataSaved::Set_Is_Trying_Skin_2(bool value) { UtilGame::SetBool(k_Is_Trying_Skin_2, value); }
bool DataSaved::Get_Is_Free_First_Try_Skin() { return Read_Flag(k_Is_Free_First_Try_Skin, true); }
void DataSaved::Set_Is_Free_First_Try_Skin(bool value) { UtilGame::SetBool(k_Is_Free_First_Try_Skin, value); }

Type_Character DataSaved::Get_Type_Character_Playing(Type_Player slot)
{
    // Monsters are members of Type_Player too but have no such key, so they and any undefined
    // value get Student without a lookup.
    if (!Is_Slot(slot)) return Type_Character::Student;
    return static_cast<Type_Character>(Read_Checked(Family_Key(k_Type_Character_Playing, slot), 0, k_Playable_Character));
}
void DataSaved::Set_Type_Character_Playing(Type_Player slot, Type_Character character, bool is_Using_Skin_2)
{
    // Logged before the checks, so refused calls show up as well. The skin flag goes into this
    // line only; the slot's key holds just the character, and Set_Is_Using_Skin_2 stores the skin
    // per character.
    engine::Log::Debug("=====> Set_Type_Character_Playing : type_Player = ", Enum_Name(slot),
                       " | type_Character = ", Enum_Name(character), " | using_Skin_2 = ",
                       is_Using_Skin_2 ? "True" : "False");
    if (!Is_Slot(slot)) {
        engine::Log::Warning("DataSaved: Set_Type_Character_Playing was given ", static_cast<std::int32_t>(slot),
                             ", which is no occupant slot; ignored");
        return;
    }
    if (Is_Real_Character(character, "Set_Type_Character_Playing")) {
        UtilGame::SetInt(Family_Key(k_Type_Character_Playing, slot), static_cast<int>(character));
    }
}

Type_Character DataSaved::Get_Random_Skin_Bought()
{
    // Draws with the engine's generator and so advances it. Code that needs a repeatable draw, or
    // must not disturb that sequence, passes its own generator to the overload below.
    return Pick_Character([](Type_Character c) { return Get_Skin_Character_Bought(c); });
}
Type_Character DataSaved::Get_Random_Skin_Bought(engine::Random& random)
{
    return Pick_Character([](Type_Character c) { return Get_Skin_Character_Bought(c); }, &random);
}
Type_Character DataSaved::Get_Random_Skin_Not_Buy()
{
    // When every character is owned the pool is empty and the answer is Student, an owned one.
    // Check_Is_Bought_All_Skin_Character tells the two cases apart.
    return Pick_Character([](Type_Character c) { return !Get_Skin_Character_Bought(c); });
}
Type_Character DataSaved::Get_Random_Skin_Not_Buy_And_Try()
{
    // Read once, outside the predicate, so all candidates are compared with the same value and the
    // save is not read for each of them. If the character on trial is the last one not owned, the
    // pool is empty and the answer is Student.
    const Type_Character trying = Get_Skin_Trying();
    return Pick_Character([trying](Type_Character c) { return !Get_Skin_Character_Bought(c) && c != trying; });
}
bool DataSaved::Check_Is_Bought_All_Skin_Character()
{
    for (Type_Character character : Enum_Values<Type_Character>())
        if (character != Type_Character::None && !Get_Skin_Character_Bought(character)) return false;
    return true;
}
bool DataSaved::Unlock_Character(Type_Character character, bool is_Equip)
{
    if (!Is_Real_Character(character, "Unlock_Character")) return false;
    // Owning and equipping are committed together, so the save cannot end up with a character
    // equipped but not owned.
    Save_Batch batch;
    Set_Skin_Character_Bought(character, true);
    if (is_Equip) Set_Skin_Character_Equipped(character);
    return batch.Commit();
}

// ---- Perks and stock ----

bool DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree skill)
{
    if (Enum_Name(skill).empty()) return false;
    return Read_Flag(Family_Key(k_Unlock_Skill_Tree_Player, skill), false);
}
void DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree skill, bool value)
{
    if (Check_Member(skill, "Set_Unlock_Skill_Tree_Player")) {
        UtilGame::SetBool(Family_Key(k_Unlock_Skill_Tree_Player, skill), value);
    }
}

int DataSaved::Get_Sum_Item_Support(Type_Item_Support item)
{
    if (Enum_Name(item).empty()) return 0;
    // An item never written counts as 1, so a new player has one of each. The first increase
    // builds on that: adding 2 stores 3, and using one stores 0, which from then on reads as 0.
    return Read_Count(Family_Key(k_Sum_Item_Support, item), 1);
}
void DataSaved::Set_Sum_Item_Support(Type_Item_Support item, int amount)
{
    if (Check_Member(item, "Set_Sum_Item_Support")) Write_Count(Family_Key(k_Sum_Item_Support, item), amount);
}
void DataSaved::Increase_Sum_Item_Support(Type_Item_Support item, int amount)
{
    // For an undefined item the read gives 0 and the setter then refuses the write with its
    // warning, so no separate check is needed here.
    if (amount > 0) Set_Sum_Item_Support(item, Saturating_Add(Get_Sum_Item_Support(item), amount));
}
void DataSaved::Decrease_Sum_Item_Support(Type_Item_Support item, int amount)
{
    if (amount > 0) Set_Sum_Item_Support(item, std::max(0, Get_Sum_Item_Support(item) - amount));
}

int DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret turret)
{
    if (Enum_Name(turret).empty()) return 0;
    // Placeable items start at 0, unlike support items, which start at 1. The one free repair
    // station comes from Make_First_Install_Grants.
    return Read_Count(Family_Key(k_Sum_Item_Shop_Turret, turret));
}
void DataSaved::Set_Sum_Item_Shop_Turret(Type_Turret turret, int amount)
{
    if (Check_Member(turret, "Set_Sum_Item_Shop_Turret")) Write_Count(Family_Key(k_Sum_Item_Shop_Turret, turret), amount);
}
void DataSaved::Increase_Sum_Item_Shop_Turret(Type_Turret turret, int amount)
{
    if (amount > 0) Set_Sum_Item_Shop_Turret(turret, Saturating_Add(Get_Sum_Item_Shop_Turret(turret), amount));
}
// Floors at 0 like every other stock: a negative stock cannot be shown or placed, and would read back
// as damage anyway.
void DataSaved::Decrease_Sum_Item_Shop_Turret(Type_Turret turret, int amount)
{
    if (amount > 0) Set_Sum_Item_Shop_Turret(turret, std::max(0, Get_Sum_Item_Shop_Turret(turret) - amount));
}

// ---- Daily gift and spin ----

int DataSaved::Get_Index_Claimed_Daily_Gift() { return Read_Count(k_Index_Claimed_Daily_Gift); }
void DataSaved::Set_Index_Claimed_Daily_Gift(int value) { Write_Count(k_Index_Claimed_Daily_Gift, value); }
void DataSaved::Inscrease_Index_Claimed_Daily_Gift()
{
    Set_Index_Claimed_Daily_Gift(Saturating_Add(Get_Index_Claimed_Daily_Gift(), 1));
}
bool DataSaved::Get_Claimed_Gift_Today() { return Read_Flag(k_Claimed_Gift_Today, false); }
void DataSaved::Set_Claimed_Gift_Today(bool value) { UtilGame::SetBool(k_Claimed_Gift_Today, value); }
// With no claim on record this answers today's stamp, so the date alone cannot show whether a gift
// was ever claimed. Reset_Last_Claim_Date brings that state back by deleting the key.
std::int64_t DataSaved::Get_Last_Claim_Date() { return Read_Stamp(k_Last_Claim_Date, Get_TimeStamp_Today()); }
void DataSaved::Set_Last_Claim_Date(std::int64_t time_stamp) { Write_Stamp(k_Last_Claim_Date, time_stamp); }
void DataSaved::Reset_Last_Claim_Date() { UtilGame::DeleteKey(k_Last_Claim_Date); }
bool DataSaved::Get_Day_3_Claimed_Skin() { return Read_Flag(k_Day_3_Claimed_Skin, false); }
void DataSaved::Set_Day_3_Claimed_Skin(bool value) { UtilGame::SetBool(k_Day_3_Claimed_Skin, value); }
bool DataSaved::Get_Reset_Day_3_Claimed() { return Read_Flag(k_Reset_Day_3_Claimed, false); }
void DataSaved::Set_Reset_Day_3_Claimed(bool value) { UtilGame::SetBool(k_Reset_Day_3_Claimed, value); }
bool DataSaved::Get_Day_7_Claimed_Skin() { return Read_Flag(k_Day_7_Claimed_Skin, false); }
void DataSaved::Set_Day_7_Claimed_Skin(bool value) { UtilGame::SetBool(k_Day_7_Claimed_Skin, value); }
bool DataSaved::Get_Is_Show_UI_Daily_Gift() { return Read_Flag(k_Is_Show_UI_Daily_Gift, false); }
void DataSaved::Set_Is_Show_UI_Daily_Gift(bool value) { UtilGame::SetBool(k_Is_Show_UI_Daily_Gift, value); }
bool DataSaved::Get_Is_Free_Spin() { return Read_Flag(k_Is_Free_Spin, true); }
void DataSaved::Set_Is_Free_Spin(bool value) { UtilGame::SetBool(k_Is_Free_Spin, value); }
std::int64_t DataSaved::Get_Last_Time_Claim_Free_Spin()
{
    // With nothing stored the answer is the present moment, so the time elapsed since the last
    // free spin comes out as 0. The default of Get_Is_Free_Spin, true, is what gives a new player
    // the first spin.
    return Read_Stamp(k_Last_Time_Claim_Free_Spin, Get_TimeStamp_Now());
}
void DataSaved::Set_Last_Time_Claim_Free_Spin(std::int64_t time_stamp)
{
    Write_Stamp(k_Last_Time_Claim_Free_Spin, time_stamp);
}
void DataSaved::Reset_Last_Time_Claim_Free_Spin() { UtilGame::DeleteKey(k_Last_Time_Claim_Free_Spin); }

// ---- Daily quests ----

Type_Quest_Daily DataSaved::Get_Type_Quest_Mission_Daily(Type_Mission_Daily mission)
{
    if (Enum_Name(mission).empty()) return Type_Quest_Daily::Kill_All_Monster;
    // An absent or undefined number reads as the quest numbered 9, so a slot that has not been
    // drawn still yields a valid quest kind.
    return static_cast<Type_Quest_Daily>(Read_Checked(Family_Key(k_Type_Quest_Mission_Daily, mission), 9, k_Quest));
}
void DataSaved::Set_Type_Quest_Mission_Daily(Type_Mission_Daily mission, Type_Quest_Daily quest)
{
    // The two checks run in order and stop at the first failure, so a call with both arguments
    // wrong is warned about once, for the slot.
    if (Check_Member(mission, "Set_Type_Quest_Mission_Daily") && Check_Member(quest, "Set_Type_Quest_Mission_Daily")) {
        UtilGame::SetInt(Family_Key(k_Type_Quest_Mission_Daily, mission), static_cast<int>(quest));
    }
}
int DataSaved::Get_Progress_Mission_Daily(Type_Mission_Daily mission)
{
    if (Enum_Name(mission).empty()) return 0;
    return Read_Count(Family_Key(k_Progress_Mission_Daily, mission));
}
void DataSaved::Set_Progress_Mission_Daily(Type_Mission_Daily mission, int value)
{
    if (Check_Member(mission, "Set_Progress_Mission_Daily")) {
        Write_Count(Family_Key(k_Progress_Mission_Daily, mission), value);
    }
}
void DataSaved::Increase_Progress_Mission_Daily(Type_Mission_Daily mission)
{
    Set_Progress_Mission_Daily(mission, Saturating_Add(Get_Progress_Mission_Daily(mission), 1));
}
bool DataSaved::Get_Is_Complete_Mission_Daily(Type_Mission_Daily mission)
{
    if (Enum_Name(mission).empty()) return false;
    return Read_Flag(Family_Key(k_Is_Complete_Mission_Daily, mission), false);
}
void DataSaved::Set_Is_Complete_Mission_Daily(Type_Mission_Daily mission, bool value)
{
    if (!Check_Member(mission, "Set_Is_Complete_Mission_Daily")) return;
    // Fulfilling a quest is reported once: the screens write true again on every later check.
    const bool was_Complete = Get_Is_Complete_Mission_Daily(mission);
    UtilGame::SetBool(Family_Key(k_Is_Complete_Mission_Daily, mission), value);
    // Reports only the step from false to true. Writing false, as for a new quest in the slot,
    // arms the report again.
    if (!value || was_Complete) return;
    // The kind is read now and carried along, because the slot could hold another quest by the
    // time the callback runs.
    const Type_Quest_Daily quest = Get_Type_Quest_Mission_Daily(mission);
    UtilGame::After_Commit([mission, quest] {
        // The reporter is looked up when the callback runs, so one that was replaced or removed in
        // the meantime is respected. An empty one is skipped.
        if (const auto& reporter = Get_Saved_State().m_Quest_Reporter) reporter(mission, quest);
    });
}
bool DataSaved::Get_Is_Claimed_Mission_Daily(Type_Mission_Daily mission)
{
    if (Enum_Name(mission).empty()) return false;
    return Read_Flag(Family_Key(k_Is_Claimed_Mission_Daily, mission), false);
}
void DataSaved::Set_Is_Claimed_Mission_Daily(Type_Mission_Daily mission, bool value)
{
    if (Check_Member(mission, "Set_Is_Claimed_Mission_Daily")) {
        UtilGame::SetBool(Family_Key(k_Is_Claimed_Mission_Daily, mission), value);
    }
}
void DataSaved::Set_Quest_Complete_Reporter(std::function<void(Type_Mission_Daily, Type_Quest_Daily)> reporter)
{
    Get_Saved_State().m_Quest_Reporter = std::move(reporter);
}

// The one read that writes: the first read of the day's character draws it from the owned ones, so
// that every later read agrees. A damaged value is drawn again.
Type_Character DataSaved::Get_Type_Character_Mission_Daily()
{
    std::optional<int> stored = UtilGame::Read_Int(k_Type_Character_Mission_Daily);
    // Read_Checked would not do here: it hides whether the value was missing or damaged behind a
    // default, and both cases must lead to a draw.
    if (stored && Is_Playable_Character(*stored)) return static_cast<Type_Character>(*stored);
    if (stored) {
        engine::Log::Warning_Once("DataSaved.range.quest_character", "DataSaved: the saved \"",
                                  k_Type_Character_Mission_Daily, "\" = ", *stored,
                                  " is not a playable character; drawing it again");
    }
    const Type_Character drawn = Get_Random_Skin_Bought();
    // Stored at once so that later reads return the same character. A change of the owned
    // characters during the day therefore does not alter the one already drawn.
    UtilGame::SetInt(k_Type_Character_Mission_Daily, static_cast<int>(drawn));
    return drawn;
}
void DataSaved::Set_Type_Character_Mission_Daily(Type_Character character)
{
    if (Is_Real_Character(character, "Set_Type_Character_Mission_Daily")) {
        UtilGame::SetInt(k_Type_Character_Mission_Daily, static_cast<int>(character));
    }
}
bool DataSaved::Get_Is_Same_Character_Quest_Daily() { return Read_Flag(k_Is_Same_Character_Quest_Daily, false); }
void DataSaved::Set_Is_Same_Character_Quest_Daily(bool value) { UtilGame::SetBool(k_Is_Same_Character_Quest_Daily, value); }
int DataSaved::Get_Level_Night_Story_Quest()
{
    // The default follows the unlocked maximum, so it is only worked out when nothing usable is stored.
    std::optional<int> stored = UtilGame::Read_Int(k_Level_Night_Story_Quest);
    // Any stored number from 0 up is taken, without comparing it with the number of levels.
    if (stored && *stored >= 0) return *stored;
    const int fallback = Get_Max_Level_Unlocked_Index();
    if (stored) {
        engine::Log::Warning_Once("DataSaved.range.night_quest", "DataSaved: the saved \"", k_Level_Night_Story_Quest,
                                  "\" = ", *stored, " is negative; it reads as ", fallback);
    }
    return fallback;
}
void DataSaved::Set_Level_Night_Story_Quest(int level) { Write_Count(k_Level_Night_Story_Quest, level); }
void DataSaved::Inscrease_Level_Night_Story_Quest()
{
    // The first increase fixes the value: with nothing stored and a highest unlocked index of 7,
    // it stores 8. From then on the getter returns the stored number and no longer follows the
    // unlocked maximum.
    Set_Level_Night_Story_Quest(Saturating_Add(Get_Level_Night_Story_Quest(), 1));
}
int DataSaved::Get_Sum_Day_Played() { return Read_Count(k_Sum_Day_Played); }
void DataSaved::Set_Sum_Day_Played(int value) { Write_Count(k_Sum_Day_Played, value); }
void DataSaved::Increase_Sum_Day_Played() { Set_Sum_Day_Played(Saturating_Add(Get_Sum_Day_Played(), 1)); }
// Absent reads as true, just like a stored true. Get_Has_Is_New_Day is there to tell a save that
// never had the marker from one in which it was set.
bool DataSaved::Get_Is_New_Day() { return Read_Flag(k_Is_New_Day, true); }
void DataSaved::Set_Is_New_Day(bool value) { UtilGame::SetBool(k_Is_New_Day, value); }
bool DataSaved::Get_Has_Is_New_Day() { return UtilGame::isHashkey(k_Is_New_Day); }
// With no date on record this answers today, which looks the same as having played today. A first
// run has to be recognised by other means, such as Get_Has_Is_New_Day.
std::int64_t DataSaved::Get_Last_Date_Played() { return Read_Stamp(k_Last_Date_Played, Get_TimeStamp_Today()); }
void DataSaved::Set_Last_Date_Played(std::int64_t date_stamp) { Write_Stamp(k_Last_Date_Played, date_stamp); }

// ---- Tutorials ----

bool DataSaved::Get_Is_Complete_Tutorial()
{
    // With tutorials switched off the stored flag is not consulted, so the tutorial counts as
    // complete without being written as such. Switching them on again brings the stored answer
    // back.
    if (!RootManager::Check_Is_On_Tutorials()) return true;
    return Read_Flag(k_Is_Complete_Tutorial, false);
}
void DataSaved::Set_Is_Complete_Tutorial(bool value) { UtilGame::SetBool(k_Is_Complete_Tutorial, value); }
int DataSaved::Get_Index_Claimed_Mission_Tutorial() { return Read_Count(k_Index_Claimed_Mission_Tutorial); }
void DataSaved::Set_Index_Claimed_Mission_Tutorial(int value) { Write_Count(k_Index_Claimed_Mission_Tutorial, value); }
void DataSaved::Increase_Index_Claimed_Mission_Tutorial()
{
    Set_Index_Claimed_Mission_Tutorial(Saturating_Add(Get_Index_Claimed_Mission_Tutorial(), 1));
    // Raised here and not in the setter, so writing the index directly through
    // Set_Index_Claimed_Mission_Tutorial notifies nobody.
    Raise<&DataSaved::Notify_Data_Index_Claimed_Mission_Tutorial_Change>();
}
bool DataSaved::Get_Is_Complete_Tut_Fix_Door() { return Read_Flag(k_Is_Complete_Tut_Fix_Door, false); }
void DataSaved::Set_Is_Complete_Tut_Fix_Door(bool value) { UtilGame::SetBool(k_Is_Complete_Tut_Fix_Door, value); }
bool DataSaved::Get_Is_Complete_Tut_Gift_In_Game() { return Read_Flag(k_Is_Complete_Tut_Gift_In_Game, false); }
void DataSaved::Set_Is_Complete_Tut_Gift_In_Game(bool value) { UtilGame::SetBool(k_Is_Complete_Tut_Gift_In_Game, value); }
bool DataSaved::Get_Complete_Tut_Use_Item() { return Read_Flag(k_Complete_Tut_Use_Item, false); }
void DataSaved::Set_Complete_Tut_Use_Item(bool value) { UtilGame::SetBool(k_Complete_Tut_Use_Item, value); }
bool DataSaved::Get_Complete_Tut_Home_Shop_Item() { return Read_Flag(k_Complete_Tut_Home_Shop_Item, false); }
void DataSaved::Set_Complete_Tut_Home_Shop_Item(bool value) { UtilGame::SetBool(k_Complete_Tut_Home_Shop_Item, value); }
bool DataSaved::Get_Complete_Tut_Home_Buy_Item_Door() { return Read_Flag(k_Complete_Tut_Home_Buy_Item_Door, false); }
void DataSaved::Set_Complete_Tut_Home_Buy_Item_Door(bool value)
{
    UtilGame::SetBool(k_Complete_Tut_Home_Buy_Item_Door, value);
}
bool DataSaved::Get_Complete_Tut_Home_Shop_Item_Repair() { return Read_Flag(k_Complete_Tut_Home_Shop_Item_Repair, false); }
void DataSaved::Set_Complete_Tut_Home_Shop_Item_Repair(bool value)
{
    UtilGame::SetBool(k_Complete_Tut_Home_Shop_Item_Repair, value);
}
bool DataSaved::Get_Complete_Tut_Back_Shop() { return Read_Flag(k_Complete_Tut_Back_Shop, false); }
void DataSaved::Set_Complete_Tut_Back_Shop(bool value) { UtilGame::SetBool(k_Complete_Tut_Back_Shop, value); }
bool DataSaved::Get_Complete_Tut_Use_Packback_Item() { return Read_Flag(k_Complete_Tut_Use_Packback_Item, false); }
void DataSaved::Set_Complete_Tut_Use_Packback_Item(bool value)
{
    UtilGame::SetBool(k_Complete_Tut_Use_Packback_Item, value);
}
bool DataSaved::Get_Is_Free_First_Play() { return Read_Flag(k_Is_Free_First_Play, true); }
void DataSaved::Set_Is_Free_First_Play(bool value) { UtilGame::SetBool(k_Is_Free_First_Play, value); }

// ---- Settings ----

bool DataSaved::Get_Status_Sound() { return Read_Flag(k_Status_Sound, true); }
void DataSaved::Set_Status_Sound(bool value) { UtilGame::SetBool(k_Status_Sound, value); }
bool DataSaved::Get_Status_Music() { return Read_Flag(k_Status_Music, true); }
void DataSaved::Set_Status_Music(bool value) { UtilGame::SetBool(k_Status_Music, value); }
bool DataSaved::Get_Status_Vibration() { return Read_Flag(k_Status_Vibration, true); }
void DataSaved::Set_Status_Vibration(bool value) { UtilGame::SetBool(k_Status_Vibration, value); }
bool DataSaved::Get_Is_Statistics_On() { return Read_Flag(k_Is_Statistics_On, true); }
void DataSaved::Set_Is_Statistics_On(bool value) { UtilGame::SetBool(k_Is_Statistics_On, value); }
// Off until the player turns it on, whereas sound, music, vibration and statistics are on by
// default.
bool DataSaved::Get_Is_Reminders_On() { return Read_Flag(k_Is_Reminders_On, false); }
void DataSaved::Set_Is_Reminders_On(bool value) { UtilGame::SetBool(k_Is_Reminders_On, value); }

std::string DataSaved::Get_Current_Language() { return UtilGame::GetString(k_Current_Language, k_Default_Language); }
void DataSaved::Set_Current_Language(std::string_view language)
{
    // An empty name would be stored as a present value and so keep the default language from
    // applying. The request is dropped and the earlier choice stays.
    if (language.empty()) {
        engine::Log::Warning("DataSaved: an empty language name is not saved");
        return;
    }
    UtilGame::SetString(k_Current_Language, language);
}

bool DataSaved::Is_Vietnamese_Lang()
{
    // Asks the localization system for the language in use, which need not be the saved one that
    // Get_Current_Language returns.
    std::string name = engine::Localization::Get_Current_Language();
    // Lowers only the letters A to Z, by hand, so the result does not depend on the C locale as
    // std::tolower would. The comparison below thus ignores case.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return name == "vietnamese";
}

bool DataSaved::Get_Is_Remove_Ads() { return Read_Flag(k_Remove_Ads, false); }
void DataSaved::Set_Is_Remove_Ads(bool value)
{
    // A one-way switch: once true is stored, a later false is ignored, so a stray reset cannot
    // take a purchase away. False is still written normally while nothing has been removed.
    if (!value && Get_Is_Remove_Ads()) {
        engine::Log::Warning("DataSaved: advertisements stay removed once removed; the request to restore them "
                             "was ignored");
        return;
    }
    UtilGame::SetBool(k_Remove_Ads, value);
}

// ---- In-match gift tallies ----

int DataSaved::Get_Coin_In_Game() { return Read_Count(k_Coin_In_Game); }
void DataSaved::Set_Coin_In_Game(int value)
{
    Write_Count(k_Coin_In_Game, value);
    // Raised on every set, even when the number stays the same. Increase_Coin_In_Game goes through
    // this function and so needs no signal of its own.
    Raise<&DataSaved::Notify_Data_Coin_In_Game_Change>();
}
void DataSaved::Increase_Coin_In_Game(int value)
{
    // The amount may be negative and the tally stops at 0: 10 plus -15 is stored as 0, without the
    // warning Write_Count gives for a negative request.
    Set_Coin_In_Game(std::max(0, Saturating_Add(Get_Coin_In_Game(), value)));
}
int DataSaved::Get_Energy_In_Game() { return Read_Count(k_Energy_In_Game); }
void DataSaved::Set_Energy_In_Game(int value)
{
    Write_Count(k_Energy_In_Game, value);
    Raise<&DataSaved::Notify_Data_Energy_In_Game_Change>();
}
void DataSaved::Increase_Energy_In_Game(int value)
{
    Set_Energy_In_Game(std::max(0, Saturating_Add(Get_Energy_In_Game(), value)));
}

// ---- Key rules ----

std::optional<Save_Key_Rule> DataSaved::Get_Key_Rule(std::string_view logical_key)
{
    // Whole keys are compared first, then the families. The key must be passed without the suffix
    // that is added in storage, since the tables hold none; with it, no row would match.
    for (const Fixed_Key& fixed : k_Fixed_Keys)
        if (fixed.m_Key == logical_key) return fixed.m_Rule;
    for (const Family& family : k_Families) {
        // The length test refuses a bare prefix, which starts with itself but names no member. It
        // also guarantees that the substr on the next line has something left to examine.
        if (logical_key.size() <= family.m_Prefix.size() || !logical_key.starts_with(family.m_Prefix)) continue;
        // An ending that does not fit does not end the search, because a later family may share
        // the beginning of the prefix. Only when all of them have failed is the key reported as
        // unknown.
        if (Is_Member(family.m_Member, logical_key.substr(family.m_Prefix.size()))) return family.m_Rule;
    }
    return std::nullopt;
}
