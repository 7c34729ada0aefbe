// The bootstrap component: release rules, start-up grants of the test switches, and the remote updaters.
#include "save/RootManager.h"

#include <charconv>

#include "Build_Info.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "save/UtilGame.h"

#ifndef BEDLOCK_DEVELOPER_SWITCHES
#ifdef NDEBUG
// Decides which test switches and balance values are in force, and grants what the switches
// promise. On creation the scene's values are corrected and, unless a permitted test level is on,
// reset to the release values; Start then checks the switches again and writes coins, skins,
// energy and completed levels to the save. The remote step changes single values through the
// updaters, which do nothing while is_Test_Level is set. The static getters read the one instance
// and answer with a fixed fallback when there is none.
#define BEDLOCK_DEVELOPER_SWITCHES 0
#else
#define BEDLOCK_DEVELOPER_SWITCHES 1
#endif
#endif

namespace {

// A value given to the build for BEDLOCK_DEVELOPER_SWITCHES wins; otherwise NDEBUG decides, giving
// 0 with it and 1 without.
constexpr bool k_Build_Allows_Developer_Switches = BEDLOCK_DEVELOPER_SWITCHES != 0;
// Can only tighten the rules: clearing it does not allow switches in a build that was made without
// them.
bool s_Release_Rules_Forced = false;

// "major.minor.patch" as one decimal number (0.1.0 is 100), the form analytics names carry.
std::string Version_Code()
{
    std::string_view text = BEDLOCK_VERSION;
    int parts[3] = {0, 0, 0};
    // A part that is absent keeps its 0, because the failed read ends the loop: "2.5" gives 20500.
    for (int& part : parts) {
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
        if (error != std::errc()) break;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        if (!text.empty() && text.front() == '.') text.remove_prefix(1);
    }
    // "1.12.3" becomes 10000 + 1200 + 3 = 11203. Minor and patch must stay below 100, or they run
    // into the next part: 0.100.0 and 1.0.0 would both be 10000.
    return std::to_string(parts[0] * 10000 + parts[1] * 100 + parts[2]);
}

// Levels count from 0 and `count` itself is excluded, so zero or a negative count completes
// nothing.
void Complete_Levels(int count, void (*complete)(int))
{
    for (int level = 0; level < count; ++level) complete(level);
}

} // namespace

bool RootManager::Developer_Switches_Allowed() { return k_Build_Allows_Developer_Switches && !s_Release_Rules_Forced; }

// Getters that ask Developer_Switches_Allowed follow a change at once. The switch fields
// themselves are not cleared until Force_Developer_Switches_Off or Apply_Release_Values runs.
void RootManager::Set_Release_Rules_Forced(bool is_Forced) { s_Release_Rules_Forced = is_Forced; }

// ---- Class-level getters ----

int RootManager::Get_Max_Energy()
{
    const RootManager* root = Instance();
    return root ? root->m_Max_Energy : 10;
}

double RootManager::Get_Pencent_Config_Time()
{
    const RootManager* root = Instance();
    // The field holds tenths: 10 gives 1.0 and 15 gives 1.5. Dividing by 10.0 rather than 10 keeps
    // the fraction.
    return root ? root->m_Time_Full_Level_pencent / 10.0 : 1.0;
}

bool RootManager::Check_Is_On_Tutorials()
{
    const RootManager* root = Instance();
    return root ? root->m_Is_On_Tutorials : true;
}

bool RootManager::Check_AB_Level_Very_Hard()
{
    const RootManager* root = Instance();
    return root ? root->m_Is_AB_Level_Very_Hard : false;
}

bool RootManager::Check_AB_Auto_Sleep()
{
    const RootManager* root = Instance();
    return root ? root->m_Is_AB_Auto_Sleep : false;
}

Type_AI_Boss RootManager::Get_Type_AI_Boss()
{
    const RootManager* root = Instance();
    return root ? root->m_Type_AI_Boss : Type_AI_Boss::Normal;
}

bool RootManager::Check_AB_Boss_Line_Up() { return Get_Type_AI_Boss() == Type_AI_Boss::Line_Up; }

bool RootManager::Get_Is_Test_AB_Time_Vampire_Attack()
{
    const RootManager* root = Instance();
    // The permission is asked on each call because Force_Developer_Switches_Off does not clear
    // this field; only Apply_Release_Values does.
    return root && Developer_Switches_Allowed() && root->m_Is_Test_AB_Time_Vampire_Attack;
}

bool RootManager::Check_Is_Test_AD()
{
    const RootManager* root = Instance();
    return root && Developer_Switches_Allowed() && root->isTestAD;
}

bool RootManager::Check_Is_Test_Notifile()
{
    const RootManager* root = Instance();
    return root && Developer_Switches_Allowed() && root->isTestNotifile;
}

bool RootManager::Check_Is_Build_For_Marketing()
{
    const RootManager* root = Instance();
    return root && Developer_Switches_Allowed() && root->is_Build_For_Marketing;
}

std::string RootManager::Get_Version_Text()
{
    const RootManager* root = Instance();
    return root ? root->VERSION : std::string();
}

std::string RootManager::Get_Key_Log_AB()
{
    const RootManager* root = Instance();
    return root ? root->Key_Log_AB : std::string();
}

// ---- Creation and start ----

void RootManager::Awake_Singleton()
{
    Check_Scene_Values();
    // May turn is_Test_Level off, so it has to run before the test on the next line.
    Apply_Release_Rules();
    // This holds in developer builds too: without is_Test_Level the other switches set in the
    // scene are cleared here, and only ones set after creation reach Start.
    if (!is_Test_Level) Apply_Release_Values();
    // Must follow the release values, which set IsRemoveAds to false and would wipe out the saved
    // purchase state.
    IsRemoveAds = DataSaved::Get_Is_Remove_Ads();
    // Errors stay on: with the log "off", a damaged save must still be able to say what happened.
    if (DisEnableLog) engine::Log::Set_Min_Level(engine::Log_Level::Error);
    VERSION = Version_Code();
}

void RootManager::Start()
{
    Get_Object().Get_Scene().Get_Manager().Keep_Across_Scenes(Get_Object());
    // The frame rate is the engine's fixed 50 frames a second; there is nothing to ask for here.
    // Fields may have been changed since creation; a release build checks the switches again before
    // acting. Only the switches: the remote step has already run, and its values must stay in force.
    Force_Developer_Switches_Off();

    DataSaved::Set_Is_Show_UI_Daily_Gift(false);
    if (is_Full_Coin) DataSaved::Set_Coin(10000);
    if (is_Build_For_Marketing) {
        Save_Batch batch;
        DataSaved::Set_Coin(10000);
        DataSaved::Set_Is_Energy_Infinity(true);
        // Counts up to and including Witch, so it relies on the characters being numbered from 0
        // without gaps and on Witch being the last.
        for (int character = 0; character <= static_cast<int>(Type_Character::Witch); ++character) {
            DataSaved::Set_Skin_Character_Bought(static_cast<Type_Character>(character), true);
        }
        batch.Commit();
        // Set before the next block is tested, so a marketing build also goes through the level
        // unlock below.
        isUnlockAllLevel = true;
    }
    if (isUnlockAllLevel) {
        Save_Batch batch;
        // One less than the total leaves the last level uncompleted: with 20 levels, 0 to 18 are
        // marked and 19 is not.
        Complete_Levels(m_Total_Level - 1, DataSaved::Set_Level_Complete);
        Complete_Levels(m_Total_Level_Mode_Challenge - 1, DataSaved::Set_Level_Complete_Mode_Challenge);
        batch.Commit();
    }
    if (is_Test_Level) {
        m_Type_Level_Play = m_Type_Level_Play_Test;
        if (m_Is_AB_Level_Very_Hard) {
            // A Line_Up boss chosen in the scene survives; any other type becomes AI_ATK.
            if (m_Type_AI_Boss != Type_AI_Boss::Line_Up) m_Type_AI_Boss = Type_AI_Boss::AI_ATK;
            Key_Log_AB = Key_Log_AB_Level_Very_Hard + Key_Log_AB_AI_ATK;
        }
        // The key is written together with the grant, so the energy is given once per save and not
        // at each start.
        if (!UtilGame::isHashkey(DataSaved::k_Key_Test_Energy)) {
            Save_Batch batch;
            UtilGame::SetBool(DataSaved::k_Key_Test_Energy, true);
            DataSaved::Force_Increase_Energy(m_Max_Energy);
            batch.Commit();
        }
    }
    if (is_Test_Unlock_Level) {
        Save_Batch batch;
        // With m_Max_Level_Unlock at 5, levels 0 to 3 are marked complete.
        Complete_Levels(m_Max_Level_Unlock - 1, DataSaved::Set_Level_Complete);
        batch.Commit();
    }
}

void RootManager::Check_Scene_Values()
{
    // Zero or fewer levels would make "the last level" index -1 and every level clamp meaningless.
    if (m_Total_Level < 1) {
        engine::Log::Warning("RootManager: m_Total_Level = ", m_Total_Level, " is no level count; using 20");
        m_Total_Level = 20;
    }
    if (m_Total_Level_Mode_Challenge < 1) {
        engine::Log::Warning("RootManager: m_Total_Level_Mode_Challenge = ", m_Total_Level_Mode_Challenge,
                             " is no level count; using 20");
        m_Total_Level_Mode_Challenge = 20;
    }
}

void RootManager::Apply_Release_Rules()
{
    if (Developer_Switches_Allowed()) return;
    Force_Developer_Switches_Off();
    Apply_Release_Values();
}

// Shared by creation and Start. It leaves the energy cap, match length and other balance values
// alone, which is why Start can call it after the remote step.
void RootManager::Force_Developer_Switches_Off()
{
    if (Developer_Switches_Allowed()) return;
    // Looks at the switches before they are cleared below; afterwards there would be nothing left
    // to report.
    if (is_Test_Level || is_Full_Coin || is_Build_For_Marketing || isTestAD || isUnlockAllLevel ||
        is_Test_Unlock_Level || isTestNotifile) {
        engine::Log::Warning_Once("RootManager.release", "RootManager: developer switches are set in the scene but "
                                                         "this build does not allow them; they stay off");
    }
    // Cleared here and not in Clear_Developer_Switches. With it off, the updaters accept remote
    // values again.
    is_Test_Level = false;
    Clear_Developer_Switches();
}

void RootManager::Clear_Developer_Switches()
{
    is_Full_Coin = false;
    is_Build_For_Marketing = false;
    isTestAD = false;
    isUnlockAllLevel = false;
    is_Test_Unlock_Level = false;
    isTestNotifile = false;
}

// Sets the baseline that the remote updaters then change. Calling it after the remote step would
// undo that step, for example putting the energy cap back to 10. Not everything is switched off:
// m_Is_AB_Auto_Sleep becomes true.
void RootManager::Apply_Release_Values()
{
    Clear_Developer_Switches();
    IsRate = false;
    IsRemoveAds = false;
    m_Is_AB_Level_Very_Hard = false;
    m_Is_Test_AB_Time_Vampire_Attack = false;
    m_Is_Show_Intertital_Close_LV_1 = false;
    m_Type_Level_Play_Test = Type_Level_Play::Normal;
    m_Type_AI_Boss = Type_AI_Boss::Normal;
    m_Is_AB_Auto_Sleep = true;
    m_Max_Energy = 10;
    m_Time_Full_Level_pencent = 10;
}

// ---- Instance operations ----

void RootManager::Set_Remove_Ads()
{
    // The save carries the choice to later runs, where Awake_Singleton reads it back; the field
    // makes it count in this one.
    DataSaved::Set_Is_Remove_Ads(true);
    IsRemoveAds = true;
}

void RootManager::Update_Data_AB_Level_Very_Hard(bool is_On)
{
    // A test level keeps the values picked in the scene, so remote settings cannot disturb what is
    // being tried out.
    if (is_Test_Level) return;
    m_Is_AB_Level_Very_Hard = is_On;
    // Unlike the test-level branch in Start, this replaces a Line_Up boss as well. Turning the
    // flag off changes neither the boss type nor the log key.
    if (is_On) {
        m_Type_AI_Boss = Type_AI_Boss::AI_ATK;
        Key_Log_AB = Key_Log_AB_Level_Very_Hard + Key_Log_AB_AI_ATK;
    }
}

void RootManager::Update_Data_AB_On_Tut_1101(bool is_On)
{
    if (is_Test_Level) return;
    m_Is_On_Tutorials = is_On;
}

void RootManager::Update_Data_Max_Energy(int max_Energy)
{
    if (is_Test_Level) return;
    // Both bounds are allowed. A refused cap leaves the old one in force, which is also the amount
    // Start passes on for the test energy grant.
    if (max_Energy < k_Min_Max_Energy || max_Energy > k_Max_Max_Energy) {
        engine::Log::Warning("RootManager: an energy cap of ", max_Energy, " is outside ", k_Min_Max_Energy, "..",
                             k_Max_Max_Energy, "; the cap stays ", m_Max_Energy);
        return;
    }
    m_Max_Energy = max_Energy;
}

void RootManager::Set_Time_Full_Level_Pencent(int pencent)
{
    if (is_Test_Level) return;
    // Zero would make every match end at once, and a negative factor would run the clock backwards.
    if (pencent <= 0) {
        engine::Log::Warning("RootManager: a match-length factor of ", pencent, " tenths is not above 0; it stays ",
                             m_Time_Full_Level_pencent);
        return;
    }
    // Stored in tenths, so 15 makes Get_Pencent_Config_Time answer 1.5.
    m_Time_Full_Level_pencent = pencent;
}
