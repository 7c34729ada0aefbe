// Plan_Reader: the computer plans of ai_characters.json, their format and the checks that keep them playable.
#include "data/Plan_Reader.h"

#include "data/Game_Content.h"

#include <cmath>
#include <string>

namespace {

// The test is on the enum's number with both ends included, so a kind numbered past Mine_Platinum
// fails. Read_Condition counts on it before it turns a kind into a table index: a negative number
// cast to std::size_t would become a huge one.
bool Is_Buildable(Type_Turret kind)
{
    const int value = static_cast<int>(kind);
    return value >= 0 && value <= static_cast<int>(Type_Turret::Mine_Platinum);
}

std::string Name(Type_Turret kind) { return std::string(Enum_Name(kind)); }

// The most items of a kind a computer occupant can hold through its own builds; -1 for no fixed limit
// (the room's tiles are the only one).
int Max_Holding(Type_Turret kind)
{
    switch (kind) {
    case Type_Turret::Bed:
    case Type_Turret::Door: return 1;
    case Type_Turret::Turret: return k_Max_Turret_Computer;
    case Type_Turret::Repair_Station: return k_Max_Repair_Station_Computer;
    default: return -1;
    }
}

// Problems are reported through the node, not by the return value. An early return hands back the
// record as filled so far, so Read_Phase can carry on with the other conditions and report their
// problems too.
Model_Condition_Phase Read_Condition(const Json_Reader& node, const std::vector<Data_Info_Turret>& turrets)
{
    Model_Condition_Phase m;
    if (!node.Expect_Object()) return m;
    node.Expect_Only_Keys({"type_Turret", "min_Number_Builded", "min_Level"});
    m.type_Turret = node.Enum<Type_Turret>("type_Turret", Type_Turret::None);
    m.min_Number_Builded = node.Int("min_Number_Builded", 0, 20);
    m.min_Level = node.Int("min_Level", 0, 21);
    // None names no table and no holding limit, so neither check below applies. Its own rule, that
    // it stands alone in the phase, needs the whole list and is left to Read_Phase.
    if (m.type_Turret == Type_Turret::None) return m;
    if (!Is_Buildable(m.type_Turret)) {
        node.Problem_At("type_Turret", "expected a buildable kind (Bed .. Mine_Platinum) or None");
        return m;
    }
    // A count of 1 or more is the test; only without a count is the level looked at.
    if (m.min_Number_Builded >= 1) {
        const int most = Max_Holding(m.type_Turret);
        // With the present limits 5 turrets or 1 repair station pass, while 6 or 2 are refused. A
        // limit of -1 skips the test.
        if (most >= 0 && m.min_Number_Builded > most) {
            node.Problem_At("min_Number_Builded", "a computer occupant holds at most " + std::to_string(most) + " " +
                                                      Name(m.type_Turret) + ", so the phase could never end");
        }
        return m;
    }
    const auto kind = static_cast<std::size_t>(m.type_Turret);
    // The tables are empty when they failed to load. The level then goes unchecked instead of
    // being read from past the end of the vector.
    if (kind >= turrets.size()) return m;
    const int last = Game_Content::Get_Max_Level(turrets[kind]);
    // min_Level is one more than the level it asks for. If the last level is 4, a min_Level of 5
    // asks for level 4 and passes, while 6 asks for level 5 and is refused. A min_Level of 0 gives
    // -1, which passes for a last level of 0 or more.
    if (m.min_Level - 1 > last) {
        node.Problem_At("min_Level", "asks for level " + std::to_string(m.min_Level - 1) + " (min_Level - 1) of " +
                                         Name(m.type_Turret) + ", whose last level is " + std::to_string(last));
    }
    return m;
}

// Looks at one entry by itself. Whether its receiver is weighted in the same phase can be told
// only from the full list, so Check_Transfers tests that later. An entry without a receiver falls
// back to None and hands nothing on.
Model_Ratio_Turret Read_Ratio(const Json_Reader& node)
{
    Model_Ratio_Turret m;
    if (!node.Expect_Object()) return m;
    node.Expect_Only_Keys({"type_Turret", "ratio", "turret_Receive_Ratio"});
    m.type_Turret = node.Enum<Type_Turret>("type_Turret", Type_Turret::None);
    m.ratio = node.Float("ratio", 0.0f, 100.0f);
    m.turret_Receive_Ratio = node.Optional_Enum<Type_Turret>("turret_Receive_Ratio", Type_Turret::None);
    if (!Is_Buildable(m.type_Turret)) node.Problem_At("type_Turret", "expected a buildable kind");
    return m;
}

// The planner moves a chosen entry's weight to the entry of its receiver. A receiver without an entry,
// or the entry's own kind, would take nothing, and with one kind weighted twice the second entry's
// weight would be dropped with the first: in each case the weights would drain until draws choose
// nothing.
void Check_Transfers(const Json_Reader& phase, const std::vector<Model_Ratio_Turret>& ratios)
{
    const std::string list = "m_All_Ratio_Turret/";
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const Model_Ratio_Turret& entry = ratios[i];
        const std::string at = list + std::to_string(i);
        // Comparing only with earlier entries reports a pair once, at the later one. Three entries
        // of one kind give two problems, at 1 and at 2, both naming entry 0. Kinds that are not
        // buildable are passed over, as Read_Ratio reports them.
        for (std::size_t j = 0; j < i; ++j)
            if (ratios[j].type_Turret == entry.type_Turret && Is_Buildable(entry.type_Turret)) {
                phase.Problem_Below(at + "/type_Turret", Name(entry.type_Turret) + " is weighted twice in this phase (also entry " +
                                                             std::to_string(j) + "); give it one entry");
                break;
            }
        const Type_Turret receiver = entry.turret_Receive_Ratio;
        if (receiver == Type_Turret::None) continue;
        // This comes before the search below, which would find the entry itself and accept it as
        // its own receiver.
        if (receiver == entry.type_Turret) {
            phase.Problem_Below(at + "/turret_Receive_Ratio", "an entry cannot hand its weight to its own kind");
            continue;
        }
        bool has_Entry = false;
        // The whole list is searched, since a receiver may stand before or after the entry that
        // hands over its weight.
        for (const Model_Ratio_Turret& other : ratios) has_Entry = has_Entry || other.type_Turret == receiver;
        if (!has_Entry) {
            phase.Problem_Below(at + "/turret_Receive_Ratio", "the receiver " + Name(receiver) +
                                                                  " has no weight in this phase, so the weight handed to it would be lost");
        }
    }
}

// A phase without conditions is accepted here, because only Read knows whether another phase
// follows it.
Model_Phase_Character Read_Phase(const Json_Reader& node, const std::vector<Data_Info_Turret>& turrets)
{
    Model_Phase_Character phase;
    if (!node.Expect_Object()) return phase;
    node.Expect_Only_Keys({"name_Phase", "description", "m_All_Condition", "m_All_Ratio_Turret"});
    phase.name_Phase = node.Text("name_Phase");
    phase.description = node.Text("description", true);
    for (const Json_Reader& condition : node.Array("m_All_Condition", 0))
        phase.m_All_Condition.push_back(Read_Condition(condition, turrets));
    if (phase.m_All_Condition.size() > 1)
        for (const Model_Condition_Phase& condition : phase.m_All_Condition)
            if (condition.type_Turret == Type_Turret::None) {
                node.Problem_At("m_All_Condition", "a condition on None (any weighted kind reaching the count) must be the phase's only one");
                break;
            }
    float sum = 0.0f;
    for (const Json_Reader& ratio : node.Array("m_All_Ratio_Turret", 1)) {
        phase.m_All_Ratio_Turret.push_back(Read_Ratio(ratio));
        sum += phase.m_All_Ratio_Turret.back().ratio;
    }
    // The draw is from 1 to 99; weights short of that leave some draws choosing nothing.
    if (std::fabs(sum - 100.0f) > 0.01f)
        node.Problem_At("m_All_Ratio_Turret", "expected weights adding up to 100, found " + nlohmann::json(sum).dump());
    Check_Transfers(node, phase.m_All_Ratio_Turret);
    return phase;
}

} // namespace

// Reads every phase through Read_Phase and then checks what depends on a phase's place in the
// plan. A plan is returned even after problems, so the result alone does not tell whether the
// input passed.
Data_AI_Character Plan_Reader::Read(const Json_Reader& node, Type_Character type_Character,
                                    const std::vector<Data_Info_Turret>& turrets)
{
    Data_AI_Character plan;
    plan.type_Character = type_Character;
    if (!node.Expect_Object()) return plan;
    node.Expect_Only_Keys({"m_All_Phases"});
    const std::vector<Json_Reader> phases = node.Array("m_All_Phases", 1);
    // Phases count from 0, so a last phase of 5 allows 6 of them.
    constexpr std::size_t k_Phases = k_Last_Phase_Character + 1;
    if (phases.size() > k_Phases) {
        node.Problem_At("m_All_Phases", "expected at most " + std::to_string(k_Phases) + " phases: the planner stops at phase " +
                                            std::to_string(k_Last_Phase_Character) + ", so later ones never load");
    }
    for (std::size_t i = 0; i < phases.size(); ++i) {
        plan.m_All_Phases.push_back(Read_Phase(phases[i], turrets));
        // In a plan of three phases, 0 and 1 need a condition and 2 does not. Phase 5 is exempt as
        // well, since the planner stays there. A phase that is not an object also comes back
        // without conditions; the Is_Object test spares it this second, misleading problem.
        const bool is_Last = i + 1 == phases.size() || i + 1 == k_Phases;
        if (!is_Last && phases[i].Is_Object() && plan.m_All_Phases.back().m_All_Condition.empty())
            phases[i].Problem_At("m_All_Condition", "a phase before the last needs a condition to end, or the phases after it never load");
    }
    return plan;
}
