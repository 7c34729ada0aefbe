// Data_Player's computer planner: the weighted target, its price through requirements and caps, the phases.
#include "match/Data_Player.h"

#include "core/Enum_Names.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/Data_In_Game.h"

#include <algorithm>

namespace {

bool Is_Turret_Or_Tower(Type_Turret type_Turret)
{
    return type_Turret == Type_Turret::Turret || type_Turret == Type_Turret::Energy_Tower;
}

// A requirement turns the target into the kind it needs. In tables without a requirement cycle (the
// loader refuses those) no kind comes back within one pricing, so more hops than there are buildable
// kinds can only be a cycle that reached the game some other way.
constexpr int k_Max_Requirement_Hops = static_cast<int>(Type_Turret::Mine_Platinum) + 1;

} // namespace

void Data_Player::Set_Target_Build_Or_Update(Type_Turret type_Turret, Status_Action_Turrert status, Model_Price price)
{
    m_Target_Build_Or_Update = type_Turret;
    m_Status_Action = status;
    m_Price_Buy_Or_Upgrade = price;
}

// Game time rather than the match clock: the clock stands still in challenge levels and before it starts.
int Data_Player::Get_Game_Second()
{
    engine::Engine* engine = engine::Engine::Get_If_Exists();
    return engine ? static_cast<int>(engine->Get_Time().Get_Time()) : 0;
}

void Data_Player::Enter_Phase(int phase)
{
    m_Phase_Curr = phase;
    const std::size_t size = static_cast<std::size_t>(std::max(phase, 0)) + 1;
    if (m_Phase_Started_At.size() >= size) return;
    m_Built_By_Phase.resize(size, 0);
    m_Upgraded_By_Phase.resize(size, 0);
    m_Phase_Started_At.resize(size, Get_Game_Second());
}

void Data_Player::Count_Purchase(Status_Action_Turrert action)
{
    Enter_Phase(m_Phase_Curr);
    const std::size_t phase = static_cast<std::size_t>(std::max(m_Phase_Curr, 0));
    ++(action == Status_Action_Turrert::Upgrade ? m_Upgraded_By_Phase : m_Built_By_Phase)[phase];
    m_Last_Purchase_At = Get_Game_Second();
}

int Data_Player::Get_Min_Number_Builded(const Model_Condition_Phase& condition) const
{
    // The perks raise counts only: a condition on a level (no count) would otherwise become one on a
    // count, and an occupant with the perk would skip the level the phase asks for.
    if (!Is_Turret_Or_Tower(condition.type_Turret) || condition.min_Number_Builded < 1) return condition.min_Number_Builded;
    int minimum = std::min(condition.min_Number_Builded + Get_Turret_Perk_Bonus(), m_Max_Turret_Can_Build);
    // The computer build rule stops at five turrets whatever the cap: asking for more would hold the
    // phase for the rest of the match.
    if (condition.type_Turret == Type_Turret::Turret) minimum = std::min(minimum, k_Max_Turret_Computer);
    return minimum;
}

Type_Turret Data_Player::Check_Turret_In_Condition(Type_Turret type_Turret) const
{
    for (std::size_t i = 0; i < m_All_Condition.size(); ++i) {
        const Model_Condition_Phase& condition = m_All_Condition[i];
        if (condition.type_Turret != type_Turret) continue;
        const int minimum = Get_Min_Number_Builded(condition);
        const bool nearly_Met = minimum >= 1 ? Get_Total_Builded(type_Turret) >= minimum - 1
                                             : Get_Level_Turret(type_Turret) >= condition.min_Level - 1;
        if (!nearly_Met) continue;
        return i + 1 < m_All_Condition.size() ? m_All_Condition[i + 1].type_Turret : Type_Turret::None;
    }
    return Type_Turret::None;
}

int Data_Player::Check_Turret_In_Condition_2(Type_Turret type_Turret) const
{
    for (const Model_Condition_Phase& condition : m_All_Condition)
        if (condition.type_Turret == type_Turret) return condition.min_Number_Builded;
    return -1;
}

void Data_Player::Set_Phase_Data(int phase, std::vector<Model_Condition_Phase> conditions,
                                 std::vector<Model_Ratio_Turret> ratios)
{
    Enter_Phase(phase);
    m_All_Condition = std::move(conditions);
    m_All_Ratio_Turret = std::move(ratios);
}

void Data_Player::Update_Data_Phase()
{
    m_All_Condition.clear();
    m_All_Ratio_Turret.clear();
    Data_In_Game* holder = Data_In_Game::Instance();
    if (!holder) return;
    const Model_Phase_Character& phase = holder->Get_Content().Get_Data_Phase(m_Type_Character, m_Phase_Curr);
    m_All_Condition = phase.m_All_Condition;
    m_All_Ratio_Turret = phase.m_All_Ratio_Turret;
    Update_Target_Build_Or_Upgrade();
    Update_Price_Target_Build_Or_Upgrade();
}

void Data_Player::Update_Target_Build_Or_Upgrade()
{
    Update_Target_Build_Or_Upgrade(engine::Engine::Get().Get_Random().Range(1.0f, 99.0f));
}

void Data_Player::Update_Target_Build_Or_Upgrade(float drawn)
{
    m_Random_Target = drawn;
    float sum = 0.0f;
    std::size_t chosen = 0;
    for (; chosen < m_All_Ratio_Turret.size(); ++chosen) {
        sum += m_All_Ratio_Turret[chosen].ratio;
        if (sum > drawn) break;
    }
    // Weights adding up to the draw or less choose nothing; the target stays as it was.
    if (chosen == m_All_Ratio_Turret.size()) return;
    const Model_Ratio_Turret picked = m_All_Ratio_Turret[chosen];
    Type_Turret target = picked.type_Turret;
    if (m_Phase_Curr <= 1 && sum_Energy <= 0) {
        // Without energy the first phases fall back to what earns it.
        const Model_Info_Turret next = Utils::Get_Data_Info_Turret(target, Get_Level_Turret(target) + 1);
        if (next.price_Upgrades.price_Energy >= 1) target = m_Phase_Curr == 0 ? Type_Turret::Bed : Type_Turret::Energy_Tower;
    }
    m_Target_Build_Or_Update = target;

    Type_Turret receiver = picked.turret_Receive_Ratio;
    if (receiver == Type_Turret::None) {
        receiver = Check_Turret_In_Condition(target);
        if (receiver == Type_Turret::None) return;
    }
    if (Type_Turret next = Check_Turret_In_Condition(receiver); next != Type_Turret::None) receiver = next;
    // The chosen entry's weight moves whole to the receiver's entry, wherever the two stand in the list,
    // so the weights keep their total and every later draw still chooses an entry. Handing it to a kind
    // without an entry, or to the chosen kind itself, would lose it or count it twice: it stays put.
    const auto found = std::find_if(m_All_Ratio_Turret.begin(), m_All_Ratio_Turret.end(),
                                    [&](const Model_Ratio_Turret& entry) { return entry.type_Turret == receiver; });
    if (found == m_All_Ratio_Turret.end() || receiver == picked.type_Turret) return;
    found->ratio += picked.ratio;
    m_All_Ratio_Turret[chosen].ratio = 0.0f;
}

void Data_Player::Update_Price_Target_Build_Or_Upgrade()
{
    const Type_Turret drawn = m_Target_Build_Or_Update;
    for (int hop = 0; hop <= k_Max_Requirement_Hops; ++hop) {
        const Type_Turret target = m_Target_Build_Or_Update;
        // `None` is no kind: pricing it would read whichever record its value wraps to.
        if (target == Type_Turret::None) return;
        int level = Get_Level_Turret(target);
        Status_Action_Turrert action = Status_Action_Turrert::Buy;
        int cap = m_Max_Turret_Can_Build;
        if (Is_Turret_Or_Tower(target)) {
            const int count = Check_Turret_In_Condition_2(target);
            if (count > 0 && count > cap) cap = count;
        }
        if (Check_Has_Turret(target)) {
            const int built = target == Type_Turret::Turret ? sum_Turret_Builded : sum_Energy_Tower_Builded;
            // Deliberate: a count equal to the cap still buys. The computer build rule's own turret
            // limit is not raised by the cap, so at that limit only an upgrade can be carried out.
            const bool at_Build_Limit = target == Type_Turret::Turret && built >= k_Max_Turret_Computer;
            if (!Is_Turret_Or_Tower(target) || built > cap || at_Build_Limit) {
                action = Status_Action_Turrert::Upgrade;
                ++level;
            }
        }
        if (level <= 0 && (target == Type_Turret::Bed || target == Type_Turret::Door)) {
            action = Status_Action_Turrert::Upgrade;
            ++level;
        } else if (action == Status_Action_Turrert::Buy && Is_Turret_Or_Tower(target)) {
            level = 0;
        }
        // An item already at its last level can go no further: drop the target so the next cycle
        // draws another, instead of asking for the same refused upgrade for the rest of the match.
        if (action == Status_Action_Turrert::Upgrade && level > Utils::Get_Max_Level(target)) {
            m_Target_Build_Or_Update = Type_Turret::None;
            return;
        }
        const Model_Info_Turret record = Utils::Get_Data_Info_Turret(target, level);
        if (action == Status_Action_Turrert::Upgrade && record.has_Requirement &&
            record.requirement_Upgrades.type_Turret != Type_Turret::None &&
            !Utils::Check_Requirement(type_Player, &record.requirement_Upgrades)) {
            m_Target_Build_Or_Update = record.requirement_Upgrades.type_Turret;
            continue;
        }
        m_Status_Action = action;
        m_Price_Buy_Or_Upgrade = record.price_Upgrades;
        return;
    }
    engine::Log::Warning_Once(std::string("planner_requirement_cycle_") + std::string(Enum_Name(drawn)),
                              "Data_Player: the upgrade requirements met from ", Enum_Name(drawn),
                              " lead round in a circle; that target is dropped");
    m_Target_Build_Or_Update = Type_Turret::None;
}

void Data_Player::Start_Get_New_Target()
{
    Update_Target_Build_Or_Upgrade();
    Update_Price_Target_Build_Or_Upgrade();
}

void Data_Player::Check_To_Next_Phase()
{
    if (m_Phase_Curr >= k_Last_Phase_Character || m_All_Condition.empty()) return;
    bool phase_Done = false;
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
            const bool met = minimum >= 1 ? Get_Total_Builded(condition.type_Turret) >= minimum
                                          : Get_Level_Turret(condition.type_Turret) >= condition.min_Level - 1;
            if (!met) {
                phase_Done = false;
                break;
            }
        }
    }
    if (!phase_Done) return;
    Enter_Phase(m_Phase_Curr + 1);
    Update_Data_Phase();
}
