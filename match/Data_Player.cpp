// Data_Player: the coin floor, the counts and their signals, built items, the turret cap and the reset.
#include "match/Data_Player.h"

#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"

#include <algorithm>

namespace {

// Each call allocates its own object, so two occupants do not share a signal just because the
// names match. Sharing comes about only when a setter replaces the pointer, as the one for the
// stun item does.
std::shared_ptr<Bool_Global_Variable> Make_Signal(const char* name)
{
    return std::make_shared<Bool_Global_Variable>(name);
}

void Add_One(int& count) { ++count; }
// An unmatched decrease is absorbed: a count of 0 gives max(0, -1) = 0, so the next increase still
// leads to 1.
void Take_One(int& count) { count = std::max(0, count - 1); }

} // namespace

// Gives the occupant its full set of signals, so the null checks further down matter only for a
// pointer replaced later. No phase is open yet: that happens in Set_Type_Character.
Data_Player::Data_Player(Type_Player type_Player_)
    : type_Player(type_Player_),
      m_Live_Data_Attacking(Make_Signal("Live_Data_Attacking")),
      m_Live_Data_Die(Make_Signal("Live_Data_Die")),
      m_Live_Data_Enter_Room(Make_Signal("Live_Data_Enter_Room")),
      live_Data_Coin_Change(Make_Signal("Live_Data_Coin_Change")),
      live_Data_Energy_Change(Make_Signal("Live_Data_Energy_Change")),
      m_Live_Data_Repair_Station_Change(Make_Signal("Live_Data_Repair_Station_Change")),
      m_Live_Data_Immortal_Change(Make_Signal("Live_Data_Immortal_Change")),
      m_Live_Data_Compass_Change(Make_Signal("Live_Data_Compass_Change")),
      m_Live_Data_Bibble_Change(Make_Signal("Live_Data_Bibble_Change")),
      m_Live_Data_ATM_Change(Make_Signal("Live_Data_ATM_Change")),
      m_Live_Data_Electric_Change(Make_Signal("Live_Data_Electric_Change")),
      m_Live_Data_Garlic_Change(Make_Signal("Live_Data_Garlic_Change")),
      m_Live_Data_Active_Skill_1(Make_Signal("Live_Data_Active_Skill_1")),
      m_Live_Data_Active_Skill_2(Make_Signal("Live_Data_Active_Skill_2")),
      m_Live_Data_Air_Conditioner_Change(Make_Signal("Live_Data_Air_Conditioner_Change")),
      m_Live_Data_Sum_Turret_Change(Make_Signal("Live_Data_Sum_Turret_Change")),
      m_Live_Data_Item_Support_Door_Protect_Change(Make_Signal("Live_Data_Item_Support_Door_Protect_Change")),
      m_Live_Data_Item_Support_Stun_Change(Make_Signal("Live_Data_Item_Support_Stun_Change")),
      m_Live_Data_Item_Support_Speed_X2_Change(Make_Signal("Live_Data_Item_Support_Speed_X2_Change")),
      m_Live_Data_Item_Support_Meteorite_Change(Make_Signal("Live_Data_Item_Support_Meteorite_Change")),
      m_Live_Data_Item_Support_Money_X2_Change(Make_Signal("Live_Data_Item_Support_Money_X2_Change")),
      m_Live_Data_Check_Can_Active_Meteorite(Make_Signal("Live_Data_Check_Can_Active_Meteorite"))
{
}

bool Data_Player::Is_Muted() { return Game_Controller::Get_Is_End_Level(); }

// Never writes false, so the value itself tells a listener nothing. It has to read the new count
// or flag through the getter, which is why callers change the field before they pulse.
void Data_Player::Pulse(const Signal& signal)
{
    if (signal && !Is_Muted()) signal->Set_Value(true);
}

void Data_Player::Write(const Signal& signal, bool value)
{
    if (signal && !Is_Muted()) signal->Set_Value(value);
}

// ---- Coins and energy ----

void Data_Player::Increase_Coin(int coin, bool is_Notify)
{
    // The amount is added unchecked. With 10 coins, an increase of -15 leaves -5, and
    // Decrease_Coin then does nothing until increases bring the balance back to 0 or more.
    sum_Coin += coin;
    // Only positive amounts count as earned, so neither spending nor a negative increase lowers
    // this total.
    if (coin > 0) sum_Coin_Earned += coin;
    // Without the flag the balance changes silently, and listeners learn of it with the next coin
    // notification.
    if (is_Notify) Notify_Coin_Change();
}

void Data_Player::Decrease_Coin(int coin)
{
    if (sum_Coin < 0) return;
    // A price above the balance takes what is there and reports no shortfall: 30 coins less 50
    // gives 0. The caller has to check the balance before it buys.
    sum_Coin = std::max(0, sum_Coin - coin);
    Notify_Coin_Change();
}

// Works like Increase_Coin, but has no silent form: each call notifies.
void Data_Player::Increase_Energy(int energy)
{
    sum_Energy += energy;
    if (energy > 0) sum_Energy_Earned += energy;
    Notify_Energy_Change();
}

void Data_Player::Decrease_Energy(int energy)
{
    if (sum_Energy < 0) return;
    sum_Energy = std::max(0, sum_Energy - energy);
    Notify_Energy_Change();
}

void Data_Player::Notify_Coin_Change()
{
    // This guard also covers the roster's display below, so a missing signal or an ended match
    // leaves the shown amount untouched.
    if (!live_Data_Coin_Change || Is_Muted()) return;
    live_Data_Coin_Change->Set_Value(true);
    if (Player_Manager* roster = Player_Manager::Instance()) roster->Update_UI_Coin(type_Player);
}

void Data_Player::Notify_Energy_Change()
{
    if (!live_Data_Energy_Change || Is_Muted()) return;
    live_Data_Energy_Change->Set_Value(true);
    if (Player_Manager* roster = Player_Manager::Instance()) roster->Update_UI_Energy(type_Player);
}

// ---- Build counts ----

void Data_Player::Increase_Sum_Turret_Builded() { Add_One(sum_Turret_Builded); Notify_Sum_Turret_Change(true); }
// Unlike the pulses, the turret signal carries a direction: true after a build, false after a
// removal, even when the count already stood at 0. This count is kept apart from the item map, so
// whoever removes a turret has to update both; the planner reads both.
void Data_Player::Decrease_Sum_Turret_Builded() { Take_One(sum_Turret_Builded); Notify_Sum_Turret_Change(false); }
// Energy towers, holy waters and mirrors have no count signal.
void Data_Player::Increase_Sum_Energy_Tower_Builded() { Add_One(sum_Energy_Tower_Builded); }
void Data_Player::Decrease_Sum_Energy_Tower_Builded() { Take_One(sum_Energy_Tower_Builded); }
void Data_Player::Increase_Sum_Repair_Station_Builded() { Add_One(sum_Repair_Station_Builded); Pulse(m_Live_Data_Repair_Station_Change); }
void Data_Player::Decrease_Sum_Repair_Station_Builded() { Take_One(sum_Repair_Station_Builded); Pulse(m_Live_Data_Repair_Station_Change); }
void Data_Player::Increase_Sum_Garlic_Builded() { Add_One(sum_Garlic_Builded); Pulse(m_Live_Data_Garlic_Change); }
void Data_Player::Decrease_Sum_Garlic_Builded() { Take_One(sum_Garlic_Builded); Pulse(m_Live_Data_Garlic_Change); }
void Data_Player::Increase_Sum_Compass_Builded() { Add_One(sum_Compass_Builded); Pulse(m_Live_Data_Compass_Change); }
void Data_Player::Decrease_Sum_Compass_Builded() { Take_One(sum_Compass_Builded); Pulse(m_Live_Data_Compass_Change); }
void Data_Player::Increase_Sum_Bibble_Builded() { Add_One(sum_Bibble_Builded); Pulse(m_Live_Data_Bibble_Change); }
void Data_Player::Decrease_Sum_Bibble_Builded() { Take_One(sum_Bibble_Builded); Pulse(m_Live_Data_Bibble_Change); }
void Data_Player::Increase_Sum_ATM_Builded() { Add_One(sum_ATM_Builded); Pulse(m_Live_Data_ATM_Change); }
void Data_Player::Decrease_Sum_ATM_Builded() { Take_One(sum_ATM_Builded); Pulse(m_Live_Data_ATM_Change); }
void Data_Player::Increase_Sum_Electric_Builded() { Add_One(sum_Electric_Builded); Pulse(m_Live_Data_Electric_Change); }
void Data_Player::Decrease_Sum_Electric_Builded() { Take_One(sum_Electric_Builded); Pulse(m_Live_Data_Electric_Change); }
void Data_Player::Increase_Sum_Air_Conditioner_Builded() { Add_One(sum_Air_Conditioner_Builded); Pulse(m_Live_Data_Air_Conditioner_Change); }
void Data_Player::Decrease_Sum_Air_Conditioner_Builded() { Take_One(sum_Air_Conditioner_Builded); Pulse(m_Live_Data_Air_Conditioner_Change); }
void Data_Player::Increase_Sum_Holy_Water_Builded() { Add_One(sum_Holy_Water_Builded); }
void Data_Player::Decrease_Sum_Holy_Water_Builded() { Take_One(sum_Holy_Water_Builded); }
void Data_Player::Increase_Sum_Mirror_Builded() { Add_One(sum_Mirror_Builded); }
void Data_Player::Decrease_Sum_Mirror_Builded() { Take_One(sum_Mirror_Builded); }

// ---- Built items ----

void Data_Player::Add_Turret(int id, const Model_Turret_Player& model)
{
    // The key is the `id` argument, and `model.id` is not compared with it. Adding under an id
    // already present replaces that item, so a new level can be stored this way without raising
    // Get_Total_Builded.
    m_All_Turret_Player[id] = model;
    Refresh_Turret_Test();
}

void Data_Player::Remove_Turret(int id)
{
    m_All_Turret_Player.erase(id);
    Refresh_Turret_Test();
}

// Rebuilds the flat copy from the map, in ascending id order. It must follow each change to the
// map, or the getter hands out stale items. Since the vector is refilled in place, code looping
// over it must not add or remove items meanwhile.
void Data_Player::Refresh_Turret_Test()
{
    m_All_Turret_Player_Test.clear();
    for (const auto& [id, model] : m_All_Turret_Player) m_All_Turret_Player_Test.push_back(model);
}

int Data_Player::Get_Level_Turret(int id) const
{
    auto found = m_All_Turret_Player.find(id);
    return found == m_All_Turret_Player.end() ? -1 : found->second.level;
}

int Data_Player::Get_Level_Turret(Type_Turret type_Turret) const
{
    // Starting at 0 means that "none built" and "built at level 0" look the same here;
    // Check_Has_Turret tells them apart. Levels 1, 3 and 2 of one kind give 3.
    int best = 0;
    for (const auto& [id, model] : m_All_Turret_Player)
        if (model.type_Turret == type_Turret) best = std::max(best, model.level);
    return best;
}

// Counts the entries of the item map, not the `sum_..._Builded` fields, so it follows Add_Turret
// and Remove_Turret alone.
int Data_Player::Get_Total_Builded(Type_Turret type_Turret) const
{
    return static_cast<int>(std::count_if(m_All_Turret_Player.begin(), m_All_Turret_Player.end(),
                                          [&](const auto& entry) { return entry.second.type_Turret == type_Turret; }));
}

bool Data_Player::Check_Has_Turret(Type_Turret type_Turret) const { return Get_Total_Builded(type_Turret) > 0; }

// ---- States ----

// The attacked, death and meteorite-allowed states still reach their listeners after the end, so the
// final scene shows who died and who was under attack.
void Data_Player::Notify_Attacking(bool value) { if (m_Live_Data_Attacking) m_Live_Data_Attacking->Set_Value(value); }
void Data_Player::Notify_Die(bool value) { if (m_Live_Data_Die) m_Live_Data_Die->Set_Value(value); }
void Data_Player::Notify_Check_Can_Active_Meteorite(bool value)
{
    if (m_Live_Data_Check_Can_Active_Meteorite) m_Live_Data_Check_Can_Active_Meteorite->Set_Value(value);
}
void Data_Player::Notify_Enter_Room(bool value) { Write(m_Live_Data_Enter_Room, value); }
void Data_Player::Notify_Active_Skill_1(bool value) { Write(m_Live_Data_Active_Skill_1, value); }
void Data_Player::Notify_Active_Skill_2(bool value) { Write(m_Live_Data_Active_Skill_2, value); }
void Data_Player::Notify_Item_Support_Door_Protect(bool value) { Write(m_Live_Data_Item_Support_Door_Protect_Change, value); }
void Data_Player::Notify_Item_Support_Stun(bool value) { Write(m_Live_Data_Item_Support_Stun_Change, value); }
void Data_Player::Notify_Item_Support_Speed_X2(bool value) { Write(m_Live_Data_Item_Support_Speed_X2_Change, value); }
void Data_Player::Notify_Item_Support_Meteorite(bool value) { Write(m_Live_Data_Item_Support_Meteorite_Change, value); }
void Data_Player::Notify_Item_Support_Money_X2(bool value) { Write(m_Live_Data_Item_Support_Money_X2_Change, value); }
void Data_Player::Notify_Sum_Turret_Change(bool value) { Write(m_Live_Data_Sum_Turret_Change, value); }

void Data_Player::Set_Immortal(bool value)
{
    // The flag is stored even after the match has ended; only the pulse is held back then.
    immortal = value;
    Pulse(m_Live_Data_Immortal_Change);
}

int Data_Player::Get_Turret_Perk_Bonus()
{
    // The three perks do not add up: the best one owned counts.
    if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_20_Turret_Add_Max_2)) return 3;
    // The order from highest to lowest matters, because the first perk found ends the search. A
    // save with skills 7 and 13 gets 2 here; testing skill 7 first would give 1.
    if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_13_Turret_Add_Max_2)) return 2;
    if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_7_Turret_Add_Max_2)) return 1;
    return 0;
}

void Data_Player::Set_Max_Turret_Can_Build(int m_Max)
{
    // Computed afresh from the argument, so repeated calls do not stack the bonus. With a perk
    // bonus of 2, an `m_Max` of 0 gives 3 + 2 = 5 and an `m_Max` of 4 gives 6.
    m_Max_Turret_Can_Build = (m_Max <= 0 ? 3 : m_Max) + Get_Turret_Perk_Bonus();
}

void Data_Player::Set_Type_Character(Type_Character type_Character, Type_Player type_Player_Human, bool is_Use_Skin_2)
{
    m_Is_Using_Skin_2 = is_Use_Skin_2;
    m_Type_Character = type_Character;
    m_Is_AI = type_Player_Human != type_Player;
    // The character and the phase must both be set before Update_Data_Phase, which uses them to
    // look up the plan and then draws and prices the first target.
    Enter_Phase(0);
    Update_Data_Phase();
}

// Clears the fields first and signals afterwards, so a listener that reads back sees the empty
// state. While the level still counts as ended, only the death and meteorite-allowed signals get
// through. The phase number, the plan's working copies and the autopilot flag are kept. Call it
// before Set_Type_Character, since it would wipe the target drawn there.
void Data_Player::Reset_Data()
{
    sum_Coin = 0;
    sum_Coin_Earned = 0;
    sum_Energy_Earned = 0;
    sum_Energy = 0;
    sum_Turret_Builded = 0;
    sum_Energy_Tower_Builded = 0;
    sum_Repair_Station_Builded = 0;
    sum_Garlic_Builded = 0;
    sum_Compass_Builded = 0;
    sum_Bibble_Builded = 0;
    sum_ATM_Builded = 0;
    sum_Electric_Builded = 0;
    sum_Air_Conditioner_Builded = 0;
    sum_Holy_Water_Builded = 0;
    sum_Mirror_Builded = 0;
    immortal = false;
    m_Target_Build_Or_Update = Type_Turret::None;
    m_Status_Action = Status_Action_Turrert::Buy;
    m_Price_Buy_Or_Upgrade = Model_Price{};
    // These three lists must be cleared together. Enter_Phase looks only at the size of
    // `m_Phase_Started_At`: if that one kept its entries, the two count lists would stay empty and
    // Count_Purchase would index past their end.
    m_Built_By_Phase.clear();
    m_Upgraded_By_Phase.clear();
    m_Phase_Started_At.clear();
    m_Last_Purchase_At = -1;
    m_All_Turret_Player.clear();
    // Empties the flat copy too, as the map has just been cleared.
    Refresh_Turret_Test();
    Notify_Die(false);
    Notify_Enter_Room(false);
    Notify_Coin_Change();
    Notify_Energy_Change();
    Notify_Item_Support_Meteorite(false);
    Notify_Item_Support_Door_Protect(false);
    Notify_Item_Support_Speed_X2(false);
    Notify_Item_Support_Money_X2(false);
    // If this occupant's stun signal was replaced by the shared one, the false written here
    // reaches everyone listening to that.
    Notify_Item_Support_Stun(false);
    Notify_Check_Can_Active_Meteorite(false);
}
