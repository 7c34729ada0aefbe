// Data_Player: the coin floor, the counts and their signals, built items, the turret cap and the reset.
#include "match/Data_Player.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "match/Data_In_Game.h"

#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"

#include <algorithm>

namespace {

// Each call gives a new signal. The same names recur for every occupant, so a listener must
// subscribe through the right Data_Player and cannot tell occupants apart by name.
std::shared_ptr<Bool_Global_Variable> Make_Signal(const char* name)
{
    return std::make_shared<Bool_Global_Variable>(name);
}

void Add_One(int& count) { ++count; }
// The floor keeps a removal without a matching build from making a count negative: 0 stays 0.
void Take_One(int& count) { count = std::max(0, count - 1); }

} // namespace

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

// Once the level has ended, Pulse, Write and the coin and energy notices fall silent. The numbers
// behind them still change, so code that runs after the end must read the fields.
bool Data_Player::Is_Muted() { return Game_Controller::Get_Is_End_Level(); }

// Sends true for a rise and a fall alike, so a listener learns only that something changed and has
// to read the count or flag itself.
void Data_Player::Pulse(const Signal& signal)
{
    if (signal && !Is_Muted()) signal->Set_Value(true);
}

// A value written after the end is dropped, not kept for later; the signal stays at what it last
// held.
void Data_Player::Write(const Signal& signal, bool value)
{
    if (signal && !Is_Muted()) signal->Set_Value(value);
}

// ---- Coins and energy ----

void Data_Player::Increase_Coin(int coin, bool is_Notify)
{
    // A negative amount lowers the balance without the floor that Decrease_Coin applies, and
    // sum_Coin_Earned ignores it. With is_Notify false, neither the signal nor the display hears
    // of the change until the next notice.
    sum_Coin += coin;
    if (coin > 0) sum_Coin_Earned += coin;
    if (is_Notify) Notify_Coin_Change();
}

void Data_Player::Decrease_Coin(int coin)
{
    // A balance already below zero is left alone, since the floor below would lift it: -3 less 5
    // would come out as 0.
    if (sum_Coin < 0) return;
    // Spending more than there is stops at zero and reports nothing: 30 less 50 leaves 0. Whether
    // the price can be paid has to be checked before the call.
    sum_Coin = std::max(0, sum_Coin - coin);
    Notify_Coin_Change();
}

void Data_Player::Increase_Energy(int energy)
{
    sum_Energy += energy;
    Notify_Energy_Change();
}

void Data_Player::Decrease_Energy(int energy)
{
    // Same rule as for coins: a negative balance is neither lowered nor lifted to zero.
    if (sum_Energy < 0) return;
    sum_Energy = std::max(0, sum_Energy - energy);
    Notify_Energy_Change();
}

void Data_Player::Notify_Coin_Change()
{
    // Callers change the sum before they come here, so both the signal's listeners and the
    // roster's display read the new balance. The roster is given type_Player to know whose balance
    // moved.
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
// Unlike the pulsed counts, this signal carries the direction: true after a build, false after a
// removal.
void Data_Player::Decrease_Sum_Turret_Builded() { Take_One(sum_Turret_Builded); Notify_Sum_Turret_Change(false); }
// Energy towers, holy waters and mirrors have no count signal.
void Data_Player::Increase_Sum_Energy_Tower_Builded() { Add_One(sum_Energy_Tower_Builded); }
void Data_Player::Decrease_Sum_Energy_Tower_Builded() { Take_One(sum_Energy_Tower_Builded); }
// In these pairs the count moves before the pulse, so a listener that reads it during the callback
// sees the new number.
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
    // An id already present is overwritten, which lets the same item be stored again at a new
    // level. The sum_..._Builded counts are not touched here; whoever adds or removes an item has
    // to change them as well.
    m_All_Turret_Player[id] = model;
    Refresh_Turret_Test();
}

void Data_Player::Remove_Turret(int id)
{
    // An unknown id erases nothing, and the flat list is still rebuilt.
    m_All_Turret_Player.erase(id);
    Refresh_Turret_Test();
}

// The flat list is a copy of the map's models without their ids, rebuilt whole after each change.
// References into it do not survive the next add or remove.
void Data_Player::Refresh_Turret_Test()
{
    m_All_Turret_Player_Test.clear();
    for (const auto& [id, model] : m_All_Turret_Player) m_All_Turret_Player_Test.push_back(model);
}

int Data_Player::Get_Level_Turret(int id) const
{
    auto found = m_All_Turret_Player.find(id);
    // An unknown id gives -1, while the overload by kind gives 0 when nothing of that kind is
    // built.
    return found == m_All_Turret_Player.end() ? -1 : found->second.level;
}

int Data_Player::Get_Level_Turret(Type_Turret type_Turret) const
{
    // The highest level among the items of the kind: levels 0, 2 and 1 give 2. A result of 0 can
    // mean none built or only level 0 ones; Check_Has_Turret tells the two apart.
    int best = 0;
    for (const auto& [id, model] : m_All_Turret_Player)
        if (model.type_Turret == type_Turret) best = std::max(best, model.level);
    return best;
}

// Counts the stored items, not the sum_..._Builded fields. The phase conditions rest on this
// number, while the build cap in the price step is compared with the fields.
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
    // The flag is stored even after the end, when the pulse is muted.
    immortal = value;
    Pulse(m_Live_Data_Immortal_Change);
}

// The three values describe one decision and must fit each other: the price has to be that of the
// given action on the given kind. Nothing is checked or announced here.
void Data_Player::Set_Target_Build_Or_Update(Type_Turret type_Turret, Status_Action_Turrert status, Model_Price price)
{
    m_Target_Build_Or_Update = type_Turret;
    m_Status_Action = status;
    m_Price_Buy_Or_Upgrade = price;
}

// The planner's decisions (weighted targets, their prices, the phases) join with the characters' work.
// ---- The computer planner ----

namespace {

// These are the two kinds the planner builds in numbers, up to a cap. Any other kind is upgraded
// once one of it stands.
bool Is_Turret_Or_Tower(Type_Turret type_Turret)
{
    return type_Turret == Type_Turret::Turret || type_Turret == Type_Turret::Energy_Tower;
}

} // namespace

int Data_Player::Get_Min_Number_Builded(const Model_Condition_Phase& condition) const
{
    // Other kinds keep the table's number. A result below 1 tells the callers to judge the
    // condition by level instead of by count.
    if (!Is_Turret_Or_Tower(condition.type_Turret)) return condition.min_Number_Builded;
    int bonus = 0;
    // The strongest perk is tested first and the bonuses do not add up: with all three unlocked
    // the bonus is 3, not 6. Set_Max_Turret_Can_Build uses the same steps, so a change here
    // belongs there too.
    if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_20_Turret_Add_Max_2)) bonus = 3;
    else if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_13_Turret_Add_Max_2)) bonus = 2;
    else if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_7_Turret_Add_Max_2)) bonus = 1;
    // The demand never exceeds the build cap: a table minimum of 4 with a bonus of 2 asks for 6,
    // but for 5 when the cap is 5.
    return std::min(condition.min_Number_Builded + bonus, m_Max_Turret_Can_Build);
}

// Answers with the kind of the condition that follows this kind's own, once its own is nearly met;
// the weights then move on to that follower. With a minimum of 3 turrets followed by a Door
// condition, two turrets already give Door.
Type_Turret Data_Player::Check_Turret_In_Condition(Type_Turret type_Turret) const
{
    for (std::size_t i = 0; i < m_All_Condition.size(); ++i) {
        const Model_Condition_Phase& condition = m_All_Condition[i];
        if (condition.type_Turret != type_Turret) continue;
        const int minimum = Get_Min_Number_Builded(condition);
        const bool nearly_Met = minimum >= 1 ? Get_Total_Builded(type_Turret) >= minimum - 1
                                             : Get_Level_Turret(type_Turret) >= condition.min_Level - 1;
        // A later condition on the same kind may still be nearly met, so the search goes on.
        if (!nearly_Met) continue;
        // The last condition has no follower and gives None, the same answer as for a kind that is
        // not nearly met.
        return i + 1 < m_All_Condition.size() ? m_All_Condition[i + 1].type_Turret : Type_Turret::None;
    }
    return Type_Turret::None;
}

// The table's own number from the first condition on the kind, without the perk bonus; -1 when no
// condition names it.
int Data_Player::Check_Turret_In_Condition_2(Type_Turret type_Turret) const
{
    for (const Model_Condition_Phase& condition : m_All_Condition)
        if (condition.type_Turret == type_Turret) return condition.min_Number_Builded;
    return -1;
}

void Data_Player::Set_Phase_Data(int phase, std::vector<Model_Condition_Phase> conditions,
                                 std::vector<Model_Ratio_Turret> ratios)
{
    // Only the plan is replaced. The target, action and price stay as they were until
    // Start_Get_New_Target is called.
    m_Phase_Curr = phase;
    m_All_Condition = std::move(conditions);
    m_All_Ratio_Turret = std::move(ratios);
}

void Data_Player::Update_Data_Phase()
{
    // Emptied before the lookup, so without a holder the occupant has no plan at all rather than
    // the one of an earlier phase.
    m_All_Condition.clear();
    m_All_Ratio_Turret.clear();
    Data_In_Game* holder = Data_In_Game::Instance();
    if (!holder) return;
    const Model_Phase_Character& phase = holder->Get_Content().Get_Data_Phase(m_Type_Character, m_Phase_Curr);
    m_All_Condition = phase.m_All_Condition;
    // The weights must be a copy: each draw may shift them, and the content's table is shared by
    // all occupants.
    m_All_Ratio_Turret = phase.m_All_Ratio_Turret;
    // The target comes first because the price step reads it and may replace it by something it
    // requires.
    Update_Target_Build_Or_Upgrade();
    Update_Price_Target_Build_Or_Upgrade();
}

void Data_Player::Update_Target_Build_Or_Upgrade()
{
    // The overload that takes the number does the work, so a caller can repeat a choice with a
    // fixed draw. Weights adding up to 100 pass any draw in this range.
    Update_Target_Build_Or_Upgrade(engine::Engine::Get().Get_Random().Range(1.0f, 99.0f));
}

void Data_Player::Update_Target_Build_Or_Upgrade(float drawn)
{
    // The weights are summed in list order and the first entry whose running sum exceeds the draw
    // wins. With weights 50, 30 and 20, a draw of 60 passes 50 and stops at 80, the second entry;
    // a draw of exactly 50 also takes the second.
    m_Random_Target = drawn;
    float sum = 0.0f;
    const Model_Ratio_Turret* chosen = nullptr;
    for (const Model_Ratio_Turret& entry : m_All_Ratio_Turret) {
        sum += entry.ratio;
        if (sum > drawn) {
            chosen = &entry;
            break;
        }
    }
    // Weights adding up to the draw or less choose nothing; the target stays as it was.
    if (!chosen) return;
    // A copy, since the loop at the end may zero the chosen entry in the list. The copy keeps the
    // original weight, and that is what the receiver is given.
    const Model_Ratio_Turret picked = *chosen;
    Type_Turret target = picked.type_Turret;
    if (m_Phase_Curr <= 1 && sum_Energy <= 0) {
        // Without energy the first phases fall back to what earns it.
        const Model_Info_Turret next = Utils::Get_Data_Info_Turret(target, Get_Level_Turret(target) + 1);
        // Only a target whose next level costs energy is swapped, to Bed in phase 0 and to
        // Energy_Tower in phase 1; one priced in coins alone is kept.
        if (next.price_Upgrades.price_Energy >= 1) target = m_Phase_Curr == 0 ? Type_Turret::Bed : Type_Turret::Energy_Tower;
    }
    // Stored before the receiver is looked for, so the early return below leaves a new target with
    // the weights unchanged.
    m_Target_Build_Or_Update = target;
    Type_Turret receiver = picked.turret_Receive_Ratio;
    if (receiver == Type_Turret::None) {
        // When the table names no receiver, the weight moves only once the target's condition is
        // nearly met. Until then the same kind keeps its chance in later draws.
        receiver = Check_Turret_In_Condition(target);
        if (receiver == Type_Turret::None) return;
    }
    // A receiver that is nearly met itself passes the weight on to its own follower, one step and
    // no further.
    if (Type_Turret next = Check_Turret_In_Condition(receiver); next != Type_Turret::None) receiver = next;
    // Deliberate, as the plan tables were tuned with it: an entry before the receiver is zeroed first,
    // so when the chosen kind comes first in the list the receiver gains nothing.
    for (Model_Ratio_Turret& entry : m_All_Ratio_Turret) {
        // A receiver of the target's own kind gains and is not zeroed. If no entry is of the
        // receiver's kind, the weight leaves the list: zeroing 30 out of 100 leaves 70, and a
        // later draw of 80 then chooses nothing.
        if (entry.type_Turret == receiver) entry.ratio += picked.ratio;
        else if (entry.type_Turret == target) entry.ratio = 0.0f;
    }
}

// Each pass either settles the action and price of the current target or swaps the target for what
// it requires and tries again. With no target nothing is written, so the action and price may
// belong to an earlier one; check the target before using them.
void Data_Player::Update_Price_Target_Build_Or_Upgrade()
{
    // A requirement turns the target into the kind it needs; the loader refuses requirement cycles,
    // and the bound keeps a damaged table from spinning here all the same.
    for (int guard = 0; guard < 16 && m_Target_Build_Or_Update != Type_Turret::None; ++guard) {
        const Type_Turret target = m_Target_Build_Or_Update;
        int level = Get_Level_Turret(target);
        Status_Action_Turrert action = Status_Action_Turrert::Buy;
        int cap = m_Max_Turret_Can_Build;
        if (Is_Turret_Or_Tower(target)) {
            // The phase may ask for more than the usual cap, and then its number counts: cap 3
            // with a table number of 5 gives 5. The -1 for a kind without a condition leaves the
            // cap alone.
            const int count = Check_Turret_In_Condition_2(target);
            if (count > 0 && count > cap) cap = count;
        }
        if (Check_Has_Turret(target)) {
            // For other kinds this reads the tower count, which does no harm because the test
            // below decides on the kind before it looks at the number.
            const int built = target == Type_Turret::Turret ? sum_Turret_Builded : sum_Energy_Tower_Builded;
            if (!Is_Turret_Or_Tower(target) || built > cap) {
                action = Status_Action_Turrert::Upgrade;
                ++level;
            }
        }
        // A bed or door is never bought: with none recorded its level reads 0 and the action
        // becomes an upgrade to level 1.
        if (level <= 0 && (target == Type_Turret::Bed || target == Type_Turret::Door)) {
            action = Status_Action_Turrert::Upgrade;
            ++level;
        } else if (action == Status_Action_Turrert::Buy && Is_Turret_Or_Tower(target)) {
            // A new turret or tower is priced at level 0, even when the best one standing is at
            // level 3.
            level = 0;
        }
        // An item already at its last level can go no further: drop the target so the next cycle
        // draws another, instead of asking for the same refused upgrade for the rest of the match.
        if (action == Status_Action_Turrert::Upgrade && level > Utils::Get_Max_Level(target)) {
            m_Target_Build_Or_Update = Type_Turret::None;
            return;
        }
        const Model_Info_Turret record = Utils::Get_Data_Info_Turret(target, level);
        // Requirements hold back upgrades only, never a purchase, and are checked for this
        // occupant.
        if (action == Status_Action_Turrert::Upgrade && record.has_Requirement &&
            record.requirement_Upgrades.type_Turret != Type_Turret::None &&
            !Utils::Check_Requirement(type_Player, &record.requirement_Upgrades)) {
            // The required kind becomes the target and the next pass prices it, so an upgrade that
            // waits for a better bed turns into work on the bed.
            m_Target_Build_Or_Update = record.requirement_Upgrades.type_Turret;
            continue;
        }
        m_Status_Action = action;
        m_Price_Buy_Or_Upgrade = record.price_Upgrades;
        return;
    }
}

// Draws again within the current phase, from the weights as earlier draws have shifted them. If
// the draw chooses nothing, the old target is still priced anew, since its level may have changed.
void Data_Player::Start_Get_New_Target()
{
    Update_Target_Build_Or_Upgrade();
    Update_Price_Target_Build_Or_Upgrade();
}

void Data_Player::Check_To_Next_Phase()
{
    // Phase 5 is the last. The empty list has to be refused here, because the loop below would
    // find nothing unmet and move on a phase at each call.
    if (m_Phase_Curr >= 5 || m_All_Condition.empty()) return;
    bool phase_Done = false;
    // A lone condition of kind None means any one listed kind will do, at the table's number
    // without perk bonus. With a minimum of 2, two items of one kind finish the phase, but one
    // each of two kinds do not.
    if (m_All_Condition.size() == 1 && m_All_Condition.front().type_Turret == Type_Turret::None) {
        const int minimum = m_All_Condition.front().min_Number_Builded;
        for (const Model_Ratio_Turret& entry : m_All_Ratio_Turret)
            if (Get_Total_Builded(entry.type_Turret) >= minimum) {
                phase_Done = true;
                break;
            }
    } else {
        phase_Done = true;
        for (const Model_Condition_Phase& condition : m_All_Condition) {
            const int minimum = Get_Min_Number_Builded(condition);
            // A level condition passes at one below min_Level, so 3 is met at level 2. A count
            // must be reached in full, whereas Check_Turret_In_Condition is content with one
            // fewer.
            const bool met = minimum >= 1 ? Get_Total_Builded(condition.type_Turret) >= minimum
                                          : Get_Level_Turret(condition.type_Turret) >= condition.min_Level - 1;
            if (!met) {
                phase_Done = false;
                break;
            }
        }
    }
    if (!phase_Done) return;
    // One phase at most per call, even if the next one's conditions are met already. Loading it
    // also draws and prices a new target.
    ++m_Phase_Curr;
    Update_Data_Phase();
}

void Data_Player::Set_Max_Turret_Can_Build(int m_Max)
{
    // Zero or less stands for the default of 3, so with the middle perk the cap becomes 5. The cap
    // is set afresh, so repeated calls do not pile up the bonus. Set it before Set_Type_Character,
    // whose first target is priced against it.
    int cap = m_Max <= 0 ? 3 : m_Max;
    if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_20_Turret_Add_Max_2)) {
        cap += 3;
    } else if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_13_Turret_Add_Max_2)) {
        cap += 2;
    } else if (DataSaved::Get_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_7_Turret_Add_Max_2)) {
        cap += 1;
    }
    m_Max_Turret_Can_Build = cap;
}

void Data_Player::Set_Type_Character(Type_Character type_Character, Type_Player type_Player_Human, bool is_Use_Skin_2)
{
    // Phase and character must both be set before Update_Data_Phase, which looks the plan up by
    // the two.
    m_Phase_Curr = 0;
    m_Is_Using_Skin_2 = is_Use_Skin_2;
    m_Type_Character = type_Character;
    // Every occupant whose kind differs from the human's is run by the computer.
    m_Is_AI = type_Player_Human != type_Player;
    Update_Data_Phase();
}

// Clears what was earned, built and decided, but keeps the phase, its conditions and shifted
// weights, the character and the cap. Set_Type_Character starts the plan over.
void Data_Player::Reset_Data()
{
    sum_Coin = 0;
    sum_Coin_Earned = 0;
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
    m_All_Turret_Player.clear();
    // The flat list is a separate copy and would otherwise still hold the removed items.
    Refresh_Turret_Test();
    // The notices come after the fields are cleared, so listeners read zeros. While the level
    // still counts as ended, only the death and meteorite-allowed ones get through.
    Notify_Die(false);
    Notify_Enter_Room(false);
    Notify_Coin_Change();
    Notify_Energy_Change();
    Notify_Item_Support_Meteorite(false);
    Notify_Item_Support_Door_Protect(false);
    Notify_Item_Support_Speed_X2(false);
    Notify_Item_Support_Money_X2(false);
    Notify_Item_Support_Stun(false);
    Notify_Check_Can_Active_Meteorite(false);
}
