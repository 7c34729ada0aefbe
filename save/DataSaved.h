// DataSaved: every saved value of the game with its key, default and rules, plus the app-wide change signals.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Date_Time.h"
#include "save/Save_Key_Rule_type.h"

namespace engine {
class Device_Clock;
class Random;
}

// The accessors are class-level and work without an instance; only the change signals need the
// component, which the first scene creates and keeps across scenes, and which makes the first-install
// grants. Reads never write (except the daily quest character, drawn on first read) and answer the
// default for an absent key. A stored value that the game cannot use — a character, level or mode
// that does not exist, a negative count — reads as the default and is logged once.
//
// Actions that change more than one key are single batches (see Save_Batch): the energy with its
// full flag and refill stamp, a completion flag with the unlocked maximum, a purchase with its grant,
// a pending reward with its clearing. Signals raised inside a batch fire after it lands.
class DataSaved final : public Singleton<DataSaved> {
public:
    // Markers written directly by the start-up code and the screens.
    static constexpr std::string_view k_Key_First_Install_App = "First_Install_App";
    static constexpr std::string_view k_Key_First_Tut_Use_Packback = "First_Tut_Use_Packback";
    static constexpr std::string_view k_Key_Install_Game = "KEY_INSTALL_GAME";
    static constexpr std::string_view k_Key_Test_Energy = "Test_Energy";

    // ---- App-wide change signals (a notification sets the signal to true) ----
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Coin_Change =
        std::make_shared<Bool_Global_Variable>("Live_Data_Coin_Change");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Blood_Change =
        std::make_shared<Bool_Global_Variable>("Live_Data_Blood_Change");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Energy_Change =
        std::make_shared<Bool_Global_Variable>("Live_Data_Energy_Change");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Other_Player_Die =
        std::make_shared<Bool_Global_Variable>("Live_Data_Other_Player_Die");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Index_Claimed_Mission_Tutorial =
        std::make_shared<Bool_Global_Variable>("Live_Data_Index_Claimed_Mission_Tutorial");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Can_Build_Crucific_Tutorial =
        std::make_shared<Bool_Global_Variable>("Live_Data_Can_Build_Crucific_Tutorial");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Coin_In_Game_Change =
        std::make_shared<Bool_Global_Variable>("Live_Data_Coin_In_Game_Change");
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Energy_In_Game_Change =
        std::make_shared<Bool_Global_Variable>("Live_Data_Energy_In_Game_Change");

    // Screens call these after a counting animation, so balances shown elsewhere refresh only then.
    void Notify_Data_Coin_Change();
    void Notify_Data_Money_Change();
    void Notify_Data_Energy_Change();
    void Notify_Data_Other_Player_Die_Change();
    void Notify_Data_Index_Claimed_Mission_Tutorial_Change();
    void Notify_Data_Coin_In_Game_Change();
    void Notify_Data_Energy_In_Game_Change();
    void Notify_Data_Can_Build_Crucific_Tutorial_Change(bool value);

    // ---- The device clock behind every saved time stamp (replaced in tests) ----
    static void Use_Device_Clock(std::shared_ptr<const engine::Device_Clock> clock);
    static engine::Date_Time Get_Now();
    static std::int64_t Get_TimeStamp_Now();
    static std::int64_t Get_TimeStamp_Today();

    // ---- Currencies ----
    static int Get_Sum_Coin();
    static void Set_Coin(int value, bool is_Notify = true);
    static void Increase_Coin(int value, bool is_Notify = true);
    // Raises the signal in every case, as the screens that spend expect a refresh.
    static void Decrease_Coin(int value, bool is_Notify = true);
    static int Get_Sum_Money();
    static void Set_Money(int value, bool is_Notify = true);
    static void Increase_Money(int value, bool is_Notify = true);
    static void Decrease_Money(int value, bool is_Notify = true);

    // Spends `price` and runs `grant` (which writes what was bought) as one change: both land or
    // neither does. Answers false, writing nothing, when the balance is short, the price negative,
    // `grant` answers false, or the store fails. The caller shows the not-enough-gems notice.
    static bool Try_Spend_Coin_And(int price, const std::function<bool()>& grant, bool is_Notify = true);
    static bool Try_Spend_Money_And(int price, const std::function<bool()>& grant, bool is_Notify = true);

    // ---- Playing energy (cap: RootManager::Get_Max_Energy) ----
    static int Get_Sum_Energy();
    static void Set_Energy(int value, bool is_Notify = true);
    static void Increase_Energy(int value, bool is_Notify = true);
    static void Force_Increase_Energy(int value, bool is_Notify = true);
    static void Increase_Energy_Infinity(int value, bool is_Notify = true);
    static void Decrease_Energy(int value, bool is_Notify = true);
    static bool Get_Is_Full_Energy();
    static void Set_Is_Full_Energy(bool value);
    static std::int64_t Get_Last_Time_Claim_Energy();
    static void Set_Last_Time_Claim_Energy(std::int64_t time_stamp);
    static void Reset_Last_Time_Claim_Energy();
    static bool Get_Is_Energy_Infinity();
    static void Set_Is_Energy_Infinity(bool value);

    // ---- Level progress (totals from RootManager while it exists) ----
    static int Get_Current_Loading_Level();
    static void Set_Current_Loading_Level(int level);
    static int Get_Max_Level_Unlocked_Index();
    static void Set_Max_Level_Unlocked(int level);
    static bool Get_Level_Complete(int level);
    static void Set_Level_Complete(int level);
    static int Get_Current_Loading_Level_Mode_Challenge();
    static void Set_Current_Loading_Level_Mode_Challenge(int level);
    static int Get_Max_Level_Unlocked_Index_Mode_Challenge();
    static void Set_Max_Level_Unlocked_Mode_Challenge(int level);
    static bool Get_Level_Complete_Mode_Challenge(int level);
    static void Set_Level_Complete_Mode_Challenge(int level);

    static Type_Mode_Play Get_Type_Mode_Play();
    static void Set_Type_Mode_Play(Type_Mode_Play mode);
    static bool Is_Player_Mode();
    static Type_Mode_Gameplay Get_Type_Mode_Gameplay_Playing();
    static void Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay mode);
    static bool Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay mode, int level);
    static void Set_Is_First_Time_Collect_Reward(Type_Mode_Gameplay mode, int level, bool value);

    // ---- The result reward waiting for the home screen ----
    static bool Get_Is_Win_Game();
    static void Set_Is_Win_Game(bool value);
    static int Get_Coin_Reward_In_Game();
    static void Set_Coin_Reward_In_Game(int value);
    static int Get_Blood_Reward_In_Game();
    static void Set_Blood_Reward_In_Game(int value);
    static bool Get_Is_Collecting_Reward();
    static void Set_Is_Collecting_Reward(bool value);

    struct Collected_Reward {
        int m_Coin = 0;
        int m_Money = 0;
        int m_Energy = 0;
    };
    // The result screen's claim: the amounts and the waiting flag as one change, so a kill cannot
    // leave the amounts stored with nobody to pay them.
    static bool Store_Pending_Reward(int coin, int money);

    // What a finished match leaves for the home screens.
    struct Match_Result {
        Type_Mode_Gameplay m_Mode = Type_Mode_Gameplay::Story;
        int m_Level = 0;                  // index of the level played
        bool m_Is_Win = false;            // the home pays one energy for it
        bool m_Is_Level_Complete = false; // the level is recorded as cleared
        bool m_Is_First_Time = false;     // the first-clear key of the level is written
        int m_Coin = 0;
        int m_Money = 0;
    };
    // The result screen, as soon as the result is decided: the first-clear key, the level completion,
    // the win flag and the pending reward with its waiting flag, as one change. Written then rather
    // than at the claim, so that quitting on the result screen keeps the reward (the home pays it at
    // the next start) instead of losing a first-clear bonus whose key was already spent. A reward
    // still waiting from before is added to, never overwritten.
    static bool Store_Match_Result(const Match_Result& result);
    // The rewarded video's bonus on top of the waiting reward, as one change; false (nothing
    // written) when no reward is waiting or the store fails.
    static bool Add_Pending_Reward(int coin, int money);
    // The home screen's collection: credits the pending coins and Money (and one energy after a win,
    // through the capped increase) without notification, and clears the pending state, as one change
    // — a kill between crediting and clearing would otherwise pay the reward twice. Answers what was
    // credited, or nullopt when nothing was pending or the store failed (then nothing changed).
    static std::optional<Collected_Reward> Collect_Pending_Reward();

    // ---- Counters ----
    static int Get_Sum_Played();
    static void Set_Sum_Played(int value);
    static void Increase_Sum_Played();
    static int Get_Count_Open_UI_Home();
    static void Set_Count_Open_UI_Home(int value);
    static void Increase_Count_Open_UI_Home();
    static int Get_Total_Day_Played();
    static void Set_Total_Day_Played(int value);
    static void Increase_Total_Day_Played(int delta);
    static std::int64_t Get_Last_Date_Show_Sale();
    static void Set_Last_Date_Show_Sale(std::int64_t date_stamp);
    static int Get_Sum_Vampire_Died();
    static void Set_Sum_Vampire_Died(int value);
    static void Increase_Sum_Vampire_Died(int delta);
    static void Reset_Sum_Vampire_Died();
    static Type_Level Get_Type_Max_Level_Boss();
    static void Set_Type_Max_Level_Boss(Type_Level level);
    static int Get_Count_Other_Player_Die();
    static void Set_Count_Other_Player_Die(int value);
    static void Increase_Count_Other_Player_Die(int delta);
    static void Decrease_Count_Other_Player_Die(int delta);
    static int Get_Count_Using_Fix_Door_Now();
    static void Set_Count_Using_Fix_Door_Now(int value);
    static void Increase_Count_Using_Fix_Door_Now();
    static int Get_Sum_Player_Mode_Challenge();
    static void Set_Sum_Player_Mode_Challenge(int value);
    static void Inscrease_Sum_Player_Mode_Challenge(int delta);

    // ---- Characters, monsters and skins ----
    static bool Get_Skin_Character_Bought(Type_Character character);
    static void Set_Skin_Character_Bought(Type_Character character, bool value);
    static Type_Character Get_Skin_Character_Equipped();
    static void Set_Skin_Character_Equipped(Type_Character character);
    static bool Get_Skin_Boss_Bought(Type_Player boss);
    static void Set_Skin_Boss_Bought(Type_Player boss, bool value);
    static Type_Player Get_Skin_Boss_Equipped();
    static void Set_Skin_Boss_Equipped(Type_Player boss);
    static bool Get_Is_Unlock_Skill_2(Type_Character character);
    static void Set_Is_Unlock_Skill_2(Type_Character character, bool value);
    static bool Get_Is_Using_Skin_2(Type_Character character);
    static void Set_Is_Using_Skin_2(Type_Character character, bool value);
    static bool Get_Is_Bought_Skin_2(Type_Character character);
    static void Set_Is_Bought_Skin_2(Type_Character character, bool value);
    static Type_Character Get_Skin_Trying();
    static void Set_Skin_Trying(Type_Character character);
    static bool Get_Is_Trying_Skin_2();
    static void Set_Is_Trying_Skin_2(bool value);
    static bool Get_Is_Free_First_Try_Skin();
    static void Set_Is_Free_First_Try_Skin(bool value);
    static Type_Character Get_Type_Character_Playing(Type_Player slot);
    // The second-skin flag is only logged, not stored.
    static void Set_Type_Character_Playing(Type_Player slot, Type_Character character, bool is_Using_Skin_2);

    static Type_Character Get_Random_Skin_Bought();
    // The same pick with a generator of the caller's (draws made outside the match's generator).
    static Type_Character Get_Random_Skin_Bought(engine::Random& random);
    static Type_Character Get_Random_Skin_Not_Buy();
    static Type_Character Get_Random_Skin_Not_Buy_And_Try();
    static bool Check_Is_Bought_All_Skin_Character();
    // Gives a character (the daily gift's, a pack's) and, with `is_Equip`, equips it, in one change.
    // Answers false, writing nothing, for a value that is no playable character or when the store
    // fails. The home strip and figure follow through UI_Home::Update_UI_Shop_Character.
    static bool Unlock_Character(Type_Character character, bool is_Equip);

    // ---- Perks and stock ----
    static bool Get_Unlock_Skill_Tree_Player(Type_Skill_Tree skill);
    static void Set_Unlock_Skill_Tree_Player(Type_Skill_Tree skill, bool value);
    static int Get_Sum_Item_Support(Type_Item_Support item);
    static void Set_Sum_Item_Support(Type_Item_Support item, int amount);
    static void Increase_Sum_Item_Support(Type_Item_Support item, int amount);
    static void Decrease_Sum_Item_Support(Type_Item_Support item, int amount);
    static int Get_Sum_Item_Shop_Turret(Type_Turret turret);
    static void Set_Sum_Item_Shop_Turret(Type_Turret turret, int amount);
    static void Increase_Sum_Item_Shop_Turret(Type_Turret turret, int amount);
    static void Decrease_Sum_Item_Shop_Turret(Type_Turret turret, int amount);

    // ---- Daily gift and spin ----
    static int Get_Index_Claimed_Daily_Gift();
    static void Set_Index_Claimed_Daily_Gift(int value);
    static void Inscrease_Index_Claimed_Daily_Gift();
    static bool Get_Claimed_Gift_Today();
    static void Set_Claimed_Gift_Today(bool value);
    static std::int64_t Get_Last_Claim_Date();
    static void Set_Last_Claim_Date(std::int64_t time_stamp);
    static void Reset_Last_Claim_Date();
    static bool Get_Day_3_Claimed_Skin();
    static void Set_Day_3_Claimed_Skin(bool value);
    static bool Get_Reset_Day_3_Claimed();
    static void Set_Reset_Day_3_Claimed(bool value);
    static bool Get_Day_7_Claimed_Skin();
    static void Set_Day_7_Claimed_Skin(bool value);
    static bool Get_Is_Show_UI_Daily_Gift();
    static void Set_Is_Show_UI_Daily_Gift(bool value);
    static bool Get_Is_Free_Spin();
    static void Set_Is_Free_Spin(bool value);
    static std::int64_t Get_Last_Time_Claim_Free_Spin();
    static void Set_Last_Time_Claim_Free_Spin(std::int64_t time_stamp);
    static void Reset_Last_Time_Claim_Free_Spin();

    // ---- Daily quests ----
    static Type_Quest_Daily Get_Type_Quest_Mission_Daily(Type_Mission_Daily mission);
    static void Set_Type_Quest_Mission_Daily(Type_Mission_Daily mission, Type_Quest_Daily quest);
    static int Get_Progress_Mission_Daily(Type_Mission_Daily mission);
    static void Set_Progress_Mission_Daily(Type_Mission_Daily mission, int value);
    static void Increase_Progress_Mission_Daily(Type_Mission_Daily mission);
    static bool Get_Is_Complete_Mission_Daily(Type_Mission_Daily mission);
    // Setting it true when it was false also reports the quest as complete to analytics, once the
    // write has landed; a second write of true reports nothing.
    static void Set_Is_Complete_Mission_Daily(Type_Mission_Daily mission, bool value);
    static bool Get_Is_Claimed_Mission_Daily(Type_Mission_Daily mission);
    static void Set_Is_Claimed_Mission_Daily(Type_Mission_Daily mission, bool value);
    // Where the quest-complete report goes; the analytics events wire it with the catalogue's
    // identifier of the quest. Empty: nothing is reported.
    static void Set_Quest_Complete_Reporter(std::function<void(Type_Mission_Daily, Type_Quest_Daily)> reporter);
    static Type_Character Get_Type_Character_Mission_Daily();
    static void Set_Type_Character_Mission_Daily(Type_Character character);
    static bool Get_Is_Same_Character_Quest_Daily();
    static void Set_Is_Same_Character_Quest_Daily(bool value);
    static int Get_Level_Night_Story_Quest();
    static void Set_Level_Night_Story_Quest(int level);
    static void Inscrease_Level_Night_Story_Quest();
    static int Get_Sum_Day_Played();
    static void Set_Sum_Day_Played(int value);
    static void Increase_Sum_Day_Played();
    static bool Get_Is_New_Day();
    static void Set_Is_New_Day(bool value);
    // Whether a new-day marker was ever stored (false on the first run).
    static bool Get_Has_Is_New_Day();
    static std::int64_t Get_Last_Date_Played();
    static void Set_Last_Date_Played(std::int64_t date_stamp);

    // ---- Tutorials ----
    // Answers true without reading while the tutorial switch of RootManager is off.
    static bool Get_Is_Complete_Tutorial();
    static void Set_Is_Complete_Tutorial(bool value);
    static int Get_Index_Claimed_Mission_Tutorial();
    static void Set_Index_Claimed_Mission_Tutorial(int value);
    static void Increase_Index_Claimed_Mission_Tutorial();
    static bool Get_Is_Complete_Tut_Fix_Door();
    static void Set_Is_Complete_Tut_Fix_Door(bool value);
    static bool Get_Is_Complete_Tut_Gift_In_Game();
    static void Set_Is_Complete_Tut_Gift_In_Game(bool value);
    static bool Get_Complete_Tut_Use_Item();
    static void Set_Complete_Tut_Use_Item(bool value);
    static bool Get_Complete_Tut_Home_Shop_Item();
    static void Set_Complete_Tut_Home_Shop_Item(bool value);
    static bool Get_Complete_Tut_Home_Buy_Item_Door();
    static void Set_Complete_Tut_Home_Buy_Item_Door(bool value);
    static bool Get_Complete_Tut_Home_Shop_Item_Repair();
    static void Set_Complete_Tut_Home_Shop_Item_Repair(bool value);
    static bool Get_Complete_Tut_Back_Shop();
    static void Set_Complete_Tut_Back_Shop(bool value);
    static bool Get_Complete_Tut_Use_Packback_Item();
    static void Set_Complete_Tut_Use_Packback_Item(bool value);
    static bool Get_Is_Free_First_Play();
    static void Set_Is_Free_First_Play(bool value);

    // ---- Settings ----
    static bool Get_Status_Sound();
    static void Set_Status_Sound(bool value);
    static bool Get_Status_Music();
    static void Set_Status_Music(bool value);
    static bool Get_Status_Vibration();
    static void Set_Status_Vibration(bool value);
    static std::string Get_Current_Language();
    static void Set_Current_Language(std::string_view language);
    static bool Is_Vietnamese_Lang();
    // Play statistics kept in the data folder (on unless the player switched them off).
    static bool Get_Is_Statistics_On();
    static void Set_Is_Statistics_On(bool value);
    // Reminders handed to the desktop's own scheduler after the game quits (off until switched on).
    static bool Get_Is_Reminders_On();
    static void Set_Is_Reminders_On(bool value);
    static bool Get_Is_Remove_Ads();
    // Raised once bought; a request to lower it is refused, as nothing in the game takes it back.
    static void Set_Is_Remove_Ads(bool value);

    // ---- In-match gift tallies ----
    static int Get_Coin_In_Game();
    static void Set_Coin_In_Game(int value);
    static void Increase_Coin_In_Game(int value);
    static int Get_Energy_In_Game();
    static void Set_Energy_In_Game(int value);
    static void Increase_Energy_In_Game(int value);

    // The rule of a stored key of this game by its logical name (family members included), or
    // nullopt for a key the game does not know. The save import checks values against it.
    static std::optional<Save_Key_Rule> Get_Key_Rule(std::string_view logical_key);

protected:
    void Awake_Singleton() override;

private:
    static void Make_First_Install_Grants();
};
