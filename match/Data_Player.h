// Data_Player: one occupant slot's match state — coins, energy, build counts, built items and signals.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "data/Table_Records_type.h"

#include <map>
#include <memory>
#include <vector>

// One built item of an occupant.
struct Model_Turret_Player {
    int id = 0;
    Type_Turret type_Turret = Type_Turret::None;
    int level = 0;
};

// Reset at every match start; nothing of it is saved. In-match coins and energy are separate from the
// saved currencies and from the playing energy of the home screens.
//
// Every notification first checks that its signal exists and, except the attacked, death and
// meteorite-allowed states, does nothing once the match is over, so screens freeze on the final state.
// Pulses are written true; state signals with the given value.
class Data_Player {
public:
    using Signal = std::shared_ptr<Bool_Global_Variable>;

    explicit Data_Player(Type_Player type_Player);

    Type_Player Get_Type_Player() const { return type_Player; }

    // ---- Signals ----
    const Signal& Get_Live_Data_Attacking() const { return m_Live_Data_Attacking; }
    const Signal& Get_Live_Data_Die_Change() const { return m_Live_Data_Die; }
    const Signal& Get_Live_Data_Enter_Room() const { return m_Live_Data_Enter_Room; }
    const Signal& Get_Live_Data_Coin_Change() const { return live_Data_Coin_Change; }
    const Signal& Get_Live_Data_Energy_Change() const { return live_Data_Energy_Change; }
    const Signal& Get_Live_Data_Repair_Station_Change() const { return m_Live_Data_Repair_Station_Change; }
    const Signal& Get_Live_Data_Immortal_Change() const { return m_Live_Data_Immortal_Change; }
    const Signal& Get_Live_Data_Compass_Change() const { return m_Live_Data_Compass_Change; }
    const Signal& Get_Live_Data_Bibble_Change() const { return m_Live_Data_Bibble_Change; }
    const Signal& Get_Live_Data_ATM_Change() const { return m_Live_Data_ATM_Change; }
    const Signal& Get_Live_Data_Electric_Change() const { return m_Live_Data_Electric_Change; }
    const Signal& Get_Live_Data_Garlic_Change() const { return m_Live_Data_Garlic_Change; }
    const Signal& Get_Live_Data_Active_Skill_1() const { return m_Live_Data_Active_Skill_1; }
    const Signal& Get_Live_Data_Active_Skill_2() const { return m_Live_Data_Active_Skill_2; }
    const Signal& Get_Live_Data_Air_Conditioner_Change() const { return m_Live_Data_Air_Conditioner_Change; }
    const Signal& Get_Live_Data_Sum_Turret_Change() const { return m_Live_Data_Sum_Turret_Change; }
    const Signal& Get_Live_Data_Item_Support_Door_Protect_Change() const { return m_Live_Data_Item_Support_Door_Protect_Change; }
    const Signal& Get_Live_Data_Item_Support_Stun_Change() const { return m_Live_Data_Item_Support_Stun_Change; }
    const Signal& Get_Live_Data_Item_Support_Speed_X2_Change() const { return m_Live_Data_Item_Support_Speed_X2_Change; }
    const Signal& Get_Live_Data_Item_Support_Meteorite_Change() const { return m_Live_Data_Item_Support_Meteorite_Change; }
    const Signal& Get_Live_Data_Item_Support_Money_X2_Change() const { return m_Live_Data_Item_Support_Money_X2_Change; }
    const Signal& Get_Live_Data_Check_Can_Active_Meteorite() const { return m_Live_Data_Check_Can_Active_Meteorite; }
    // Wiring, done once per match by the roster: the human's stun-item signal is the shared one that
    // every monster listens to.
    void Set_Live_Data_Item_Support_Stun_Change(Signal signal) { m_Live_Data_Item_Support_Stun_Change = std::move(signal); }

    // ---- Coins and energy ----
    int Get_Sum_Coin() const { return sum_Coin; }
    int Get_Sum_Energy() const { return sum_Energy; }
    void Increase_Coin(int coin, bool is_Notify);
    // Never below 0. A balance that is already negative (only a negative increase gets there) is left
    // as it is and nothing is notified: deliberate, the floor applies only from 0 up.
    void Decrease_Coin(int coin);
    void Increase_Energy(int energy);
    void Decrease_Energy(int energy);
    void Notify_Coin_Change();
    void Notify_Energy_Change();

    // ---- Build counts ----
    void Increase_Sum_Turret_Builded();
    void Decrease_Sum_Turret_Builded();
    void Increase_Sum_Energy_Tower_Builded();
    void Decrease_Sum_Energy_Tower_Builded();
    void Increase_Sum_Repair_Station_Builded();
    void Decrease_Sum_Repair_Station_Builded();
    void Increase_Sum_Garlic_Builded();
    void Decrease_Sum_Garlic_Builded();
    void Increase_Sum_Compass_Builded();
    void Decrease_Sum_Compass_Builded();
    void Increase_Sum_Bibble_Builded();
    void Decrease_Sum_Bibble_Builded();
    void Increase_Sum_ATM_Builded();
    void Decrease_Sum_ATM_Builded();
    void Increase_Sum_Electric_Builded();
    void Decrease_Sum_Electric_Builded();
    void Increase_Sum_Air_Conditioner_Builded();
    void Decrease_Sum_Air_Conditioner_Builded();
    void Increase_Sum_Holy_Water_Builded();
    void Decrease_Sum_Holy_Water_Builded();
    void Increase_Sum_Mirror_Builded();
    void Decrease_Sum_Mirror_Builded();
    int Get_Sum_Turret_Builded() const { return sum_Turret_Builded; }
    int Get_Sum_Energy_Tower_Builded() const { return sum_Energy_Tower_Builded; }
    int Get_Sum_Repair_Station_Builded() const { return sum_Repair_Station_Builded; }
    int Get_Sum_Garlic_Builded() const { return sum_Garlic_Builded; }
    int Get_Sum_Compass_Builded() const { return sum_Compass_Builded; }
    int Get_Sum_Bibble_Builded() const { return sum_Bibble_Builded; }
    int Get_Sum_ATM_Builded() const { return sum_ATM_Builded; }
    int Get_Sum_Electric_Builded() const { return sum_Electric_Builded; }
    int Get_Sum_Air_Conditioner_Builded() const { return sum_Air_Conditioner_Builded; }
    int Get_Sum_Holy_Water_Builded() const { return sum_Holy_Water_Builded; }
    int Get_Sum_Mirror_Builded() const { return sum_Mirror_Builded; }

    // ---- Built items ----
    void Add_Turret(int id, const Model_Turret_Player& model);
    void Remove_Turret(int id);
    // -1 for an unknown item.
    int Get_Level_Turret(int id) const;
    // The highest level among items of the kind, 0 when there is none.
    int Get_Level_Turret(Type_Turret type_Turret) const;
    int Get_Total_Builded(Type_Turret type_Turret) const;
    bool Check_Has_Turret(Type_Turret type_Turret) const;
    const std::vector<Model_Turret_Player>& Get_All_Turret_Player_Test() const { return m_All_Turret_Player_Test; }

    // ---- States ----
    void Notify_Attacking(bool value);
    void Notify_Die(bool value);
    void Notify_Enter_Room(bool value);
    void Notify_Active_Skill_1(bool value);
    void Notify_Active_Skill_2(bool value);
    void Notify_Item_Support_Door_Protect(bool value);
    void Notify_Item_Support_Stun(bool value);
    void Notify_Item_Support_Speed_X2(bool value);
    void Notify_Item_Support_Meteorite(bool value);
    void Notify_Item_Support_Money_X2(bool value);
    void Notify_Check_Can_Active_Meteorite(bool value);
    void Notify_Sum_Turret_Change(bool value);

    // ---- The computer plan: what the room's build step carries out next ----
    // The room reads the target, buys or upgrades it when the occupant can pay, and clears it after a
    // success. The plan is a short list of phases per character (content); each phase weights the kinds
    // to buy or upgrade and names the counts or levels that end it. Its working copies live here and
    // are restored from the tables whenever a phase loads.
    Type_Turret Get_Target_Build_Or_Update() const { return m_Target_Build_Or_Update; }
    Status_Action_Turrert Get_Status_Action_Turrert() const { return m_Status_Action; }
    const Model_Price& Get_Price_Buy_Or_Upgrade() const { return m_Price_Buy_Or_Upgrade; }
    float Get_Random_Target() const { return m_Random_Target; }
    void Set_Target_Build_Or_Update(Type_Turret type_Turret, Status_Action_Turrert status, Model_Price price);
    // After a successful purchase; the room's next cycle draws a fresh target.
    void Reset_Target_Build() { m_Target_Build_Or_Update = Type_Turret::None; }
    void Start_Get_New_Target();
    void Check_To_Next_Phase();
    void Update_Data_Phase();
    // Draws from 1 to 99 with the game's generator; the form with a value is the same step for tests.
    void Update_Target_Build_Or_Upgrade();
    void Update_Target_Build_Or_Upgrade(float drawn);
    void Update_Price_Target_Build_Or_Upgrade();
    int Get_Min_Number_Builded(const Model_Condition_Phase& condition) const;
    Type_Turret Check_Turret_In_Condition(Type_Turret type_Turret) const;
    int Check_Turret_In_Condition_2(Type_Turret type_Turret) const;
    const std::vector<Model_Condition_Phase>& Get_All_Condition() const { return m_All_Condition; }
    const std::vector<Model_Ratio_Turret>& Get_All_Ratio_Turret() const { return m_All_Ratio_Turret; }
    // Loads a phase's working copies directly (tests build plans of their own).
    void Set_Phase_Data(int phase, std::vector<Model_Condition_Phase> conditions, std::vector<Model_Ratio_Turret> ratios);

    // ---- What the occupant did with its plan (the headless report reads it) ----
    // The build rules report every purchase, a new item or an upgrade (gifts and backpack items are
    // none), counted against the phase the occupant was in. Lists run from phase 0 to the phase reached.
    void Count_Purchase(Status_Action_Turrert action);
    const std::vector<int>& Get_Built_By_Phase() const { return m_Built_By_Phase; }
    const std::vector<int>& Get_Upgraded_By_Phase() const { return m_Upgraded_By_Phase; }
    // The second of game time (as the headless report's simulated seconds) at which each phase began.
    const std::vector<int>& Get_Phase_Started_At() const { return m_Phase_Started_At; }
    // The second of game time of the last purchase, -1 before the first.
    int Get_Last_Purchase_At() const { return m_Last_Purchase_At; }

    bool Get_Immortal() const { return immortal; }
    void Set_Immortal(bool value);
    // Cap on built turrets: 3 when `m_Max` is 0 or less, plus the best turret perk the save owns.
    void Set_Max_Turret_Can_Build(int m_Max);
    int Get_Max_Turret_Can_Build() const { return m_Max_Turret_Can_Build; }
    // Called when the occupant takes its room; `type_Player` is the human's slot.
    void Set_Type_Character(Type_Character type_Character, Type_Player type_Player, bool is_Use_Skin_2);
    Type_Character Get_Type_Character() const { return m_Type_Character; }
    bool Get_Is_AI() const { return m_Is_AI; }
    // The headless autopilot: the human's room builds by the planner as a computer room does, while
    // every other rule still treats the occupant as the human.
    void Set_Autopilot(bool is_Autopilot) { m_Is_Autopilot = is_Autopilot; }
    bool Get_Builds_By_Plan() const { return m_Is_AI || m_Is_Autopilot; }
    // Coins paid to the occupant during the match (not counting what it spent).
    int Get_Sum_Coin_Earned() const { return sum_Coin_Earned; }
    int Get_Sum_Energy_Earned() const { return sum_Energy_Earned; }
    bool Get_Is_Using_Skin_2() const { return m_Is_Using_Skin_2; }
    int Get_Phase_Curr() const { return m_Phase_Curr; }

    // Clears the match state; character, skin, AI flag and turret cap stay until the next match sets them.
    void Reset_Data();

private:
    // The bonus of the best turret perk the save owns (+3, +2, +1 or 0).
    static int Get_Turret_Perk_Bonus();
    static int Get_Game_Second();
    // Makes `phase` current and opens its purchase counts.
    void Enter_Phase(int phase);
    static void Pulse(const Signal& signal);
    static void Write(const Signal& signal, bool value);
    static bool Is_Muted();
    void Refresh_Turret_Test();

    Type_Player type_Player;
    Signal m_Live_Data_Attacking;
    Signal m_Live_Data_Die;
    Signal m_Live_Data_Enter_Room;
    Signal live_Data_Coin_Change;
    Signal live_Data_Energy_Change;
    Signal m_Live_Data_Repair_Station_Change;
    Signal m_Live_Data_Immortal_Change;
    Signal m_Live_Data_Compass_Change;
    Signal m_Live_Data_Bibble_Change;
    Signal m_Live_Data_ATM_Change;
    Signal m_Live_Data_Electric_Change;
    Signal m_Live_Data_Garlic_Change;
    Signal m_Live_Data_Active_Skill_1;
    Signal m_Live_Data_Active_Skill_2;
    Signal m_Live_Data_Air_Conditioner_Change;
    Signal m_Live_Data_Sum_Turret_Change;
    Signal m_Live_Data_Item_Support_Door_Protect_Change;
    Signal m_Live_Data_Item_Support_Stun_Change;
    Signal m_Live_Data_Item_Support_Speed_X2_Change;
    Signal m_Live_Data_Item_Support_Meteorite_Change;
    Signal m_Live_Data_Item_Support_Money_X2_Change;
    Signal m_Live_Data_Check_Can_Active_Meteorite;
    int sum_Coin = 0;
    int sum_Energy = 0;
    int sum_Turret_Builded = 0;
    int sum_Energy_Tower_Builded = 0;
    int sum_Repair_Station_Builded = 0;
    int sum_Garlic_Builded = 0;
    int sum_Compass_Builded = 0;
    int sum_Bibble_Builded = 0;
    int sum_ATM_Builded = 0;
    int sum_Electric_Builded = 0;
    int sum_Air_Conditioner_Builded = 0;
    int sum_Holy_Water_Builded = 0;
    int sum_Mirror_Builded = 0;
    bool immortal = false;
    std::map<int, Model_Turret_Player> m_All_Turret_Player;
    std::vector<Model_Turret_Player> m_All_Turret_Player_Test;
    bool m_Is_AI = false;
    bool m_Is_Autopilot = false;
    int sum_Coin_Earned = 0;
    int sum_Energy_Earned = 0;
    bool m_Is_Using_Skin_2 = false;
    Type_Character m_Type_Character = Type_Character::Student;
    int m_Max_Turret_Can_Build = 3;
    // The computer planner's state; the working copies change with every choice, the tables never do.
    int m_Phase_Curr = 0;
    float m_Random_Target = 0.0f;
    std::vector<Model_Condition_Phase> m_All_Condition;
    std::vector<Model_Ratio_Turret> m_All_Ratio_Turret;
    Type_Turret m_Target_Build_Or_Update = Type_Turret::None;
    Status_Action_Turrert m_Status_Action = Status_Action_Turrert::Buy;
    Model_Price m_Price_Buy_Or_Upgrade;
    std::vector<int> m_Built_By_Phase;
    std::vector<int> m_Upgraded_By_Phase;
    std::vector<int> m_Phase_Started_At;
    int m_Last_Purchase_At = -1;
};
