// RootManager: the bootstrap component — level totals, experiment switches, remote-set values, test switches.
#pragma once

#include <string>

#include "core/Enums_type.h"
#include "core/Singleton.h"

// Everything else reads the settings through the class-level getters, which answer a fixed fallback
// while no RootManager exists. The public fields are the values the first scene configures.
//
// Developer and marketing switches (free coins, rewarded videos that succeed unseen, unlock-all,
// test levels, the notification test) exist only in builds that allow them: a build with NDEBUG
// defined, or one compiled with BEDLOCK_DEVELOPER_SWITCHES=0, forces them all off at creation and at
// start, and their getters answer false whatever the fields say. A release player can therefore
// never receive 10000 coins or unseen video rewards, however the scene was configured.
class RootManager final : public Singleton<RootManager> {
public:
    // Whether this build honours the developer switches at all.
    static bool Developer_Switches_Allowed();
    // Makes this process follow the release rules, so the release path can be run in any build.
    // Turning it back off cannot enable anything a release build forbids.
    static void Set_Release_Rules_Forced(bool is_Forced);

    std::string VERSION = "1";
    int m_Total_Level = 20;
    int m_Total_Level_Mode_Challenge = 20;
    bool DisEnableLog = false;
    bool m_Is_On_Tutorials = true;
    int m_Time_Full_Level_pencent = 10;
    bool is_Test_Level = false;
    int m_Max_Energy = 10;
    Type_Level_Play m_Type_Level_Play_Test = Type_Level_Play::Normal;
    bool m_Is_Test_AB_Time_Vampire_Attack = false;
    bool isTestAD = false;
    bool isTestNotifile = false;
    bool IsRate = false;
    bool is_Full_Coin = false;
    bool is_Build_For_Marketing = false;
    bool IsRemoveAds = false;
    bool isUnlockAllLevel = false;
    bool m_Is_AB_Level_Very_Hard = false;
    bool m_Is_AB_Auto_Sleep = true;
    Type_AI_Boss m_Type_AI_Boss = Type_AI_Boss::Normal;
    bool m_Is_Show_Intertital_Close_LV_1 = false;
    Type_Level_Play m_Type_Level_Play = Type_Level_Play::Normal;
    std::string Key_Log_AB;
    std::string Key_Log_AB_Level_Very_Hard = "_AB_LV_VH";
    std::string Key_Log_AB_AI_ATK;
    bool is_Test_Unlock_Level = false;
    int m_Max_Level_Unlock = 0;

    // ---- Class-level getters (fallback while no instance exists) ----
    static int Get_Max_Energy();                        // 10
    static double Get_Pencent_Config_Time();            // 1
    static bool Check_Is_On_Tutorials();                // true
    static bool Check_AB_Level_Very_Hard();             // false
    static bool Check_AB_Auto_Sleep();                  // false
    static Type_AI_Boss Get_Type_AI_Boss();             // Normal
    static bool Check_AB_Boss_Line_Up();                // false
    static bool Get_Is_Test_AB_Time_Vampire_Attack();   // false
    // Constant in every build: every rule that depends on them follows its false branch.
    static bool Check_Is_Type_Level_Hard_4_Minutes() { return false; }
    static bool Check_Is_AB_SKin() { return false; }
    // The developer switches read by the ads and notification services; false in release builds.
    static bool Check_Is_Test_AD();
    static bool Check_Is_Test_Notifile();
    static bool Check_Is_Build_For_Marketing();
    // The version suffix parts of analytics event names; empty while no instance exists.
    static std::string Get_Version_Text();
    static std::string Get_Key_Log_AB();

    int Get_Total_Level() const { return m_Total_Level; }
    int Get_Total_Level_Challenge() const { return m_Total_Level_Mode_Challenge; }
    // Stores the ads-removed flag and mirrors it; the banner is hidden by the ads manager, which
    // reads the flag.
    void Set_Remove_Ads();

    // Remote updates; ignored while is_Test_Level is on. A value the game cannot use keeps the
    // current one and says why.
    void Update_Data_AB_Level_Very_Hard(bool is_On);
    void Update_Data_AB_On_Tut_1101(bool is_On);
    void Update_Data_Max_Energy(int max_Energy);
    void Set_Time_Full_Level_Pencent(int pencent);

    static constexpr int k_Min_Max_Energy = 1;
    static constexpr int k_Max_Max_Energy = 99;

    void Start() override;

protected:
    void Awake_Singleton() override;

private:
    void Apply_Release_Rules();
    void Force_Developer_Switches_Off();
    void Clear_Developer_Switches();
    void Apply_Release_Values();
    void Check_Scene_Values();
};
