// Offer_Texts: stat lines, price layouts, free reasons and requirement names.
#include "ui/match/Offer_Texts.h"

#include "data/Game_Content.h"
#include "defence/Utils.h"
#include "engine/Number_Text.h"
#include "save/DataSaved.h"
#include "ui/match/Screen_Kit.h"

#include <charconv>

namespace {

// Turns table records into the words on the panels' entries. Get_Lines picks between a description
// and stat lines; Get_Stat_Lines pairs the current and next skill values and has Stat_Line format
// each pair, with colours written as tags inside the text. Price layout and free reason are worked
// out separately from these lines. Nothing is stored here, so a caller asks again after an
// upgrade, a price or a language changes.
constexpr const char* k_Next_Colour = "<color=#7CFC8A><b>";
constexpr const char* k_Arrow = " <color=#B8B4D8>→</color> ";
constexpr const char* k_Met_Colour = "<color=#7CFC8A>";
constexpr const char* k_Unmet_Colour = "<color=#FF7878>";

// One row of the stat table: the text keys, and the value before and after the upgrade.
struct Stat_Value {
    const char* label_Key;
    const char* unit_Key;   // nullptr: no unit (the label says it all)
    float current;
    float next;
};

// Has three forms: a changed value shows old, arrow and new; an unchanged one shows the plain
// number; without a current record the next value stands alone in the highlight colour.
std::string Stat_Line(const Stat_Value& stat, bool has_Current)
{
    std::string line = Screen_Kit::Get_Text(stat.label_Key) + ":  ";
    const std::string next = Offer_Texts::Number_Text(stat.next);
    if (has_Current && stat.current != stat.next) {
        // The closing tags mirror k_Next_Colour, which opens the colour and then bold. From 3 to 4
        // the line reads "label:  3 → 4", with only the 4 highlighted.
        line += Offer_Texts::Number_Text(stat.current) + k_Arrow + k_Next_Colour + next + "</b></color>";
    } else if (has_Current) {
        line += next;
    } else {
        line += std::string(k_Next_Colour) + next + "</b></color>";
    }
    if (stat.unit_Key) line += " " + Screen_Kit::Get_Text(stat.unit_Key);
    return line;
}

} // namespace

// Amounts of 0 or below count as absent. Video is not derived from a price, so this function does
// not return it.
Price_Layout Offer_Texts::Get_Price_Layout(const Model_Price& price)
{
    const bool coin = price.price_Coin > 0;
    const bool energy = price.price_Energy > 0;
    if (coin && energy) return Price_Layout::Coin_Energy;
    if (coin) return Price_Layout::Coin;
    return energy ? Price_Layout::Energy : Price_Layout::None;
}

std::string Offer_Texts::Number_Text(float value)
{
    char buffer[32];
    auto [end, error] = engine::To_Chars(buffer, buffer + sizeof(buffer), value);
    // The text stops at `end` and not at a null character, so the string is built from the two
    // pointers.
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::vector<std::string> Offer_Texts::Get_Stat_Lines(const Model_Skill* current, const Model_Skill* next,
                                                     const Model_Requirement* requirement, bool is_Requirement_Met)
{
    std::vector<std::string> lines;
    // Stands in for a missing record, so the table below can read both sides without null checks.
    const Model_Skill none;
    const Model_Skill& now = current ? *current : none;
    const Model_Skill& then = next ? *next : none;
    const Stat_Value stats[] = {
        {"Stat_Coin", "Unit_Coin", static_cast<float>(now.coin), static_cast<float>(then.coin)},
        {"Stat_HP", nullptr, static_cast<float>(now.HP), static_cast<float>(then.HP)},
        {"Stat_Energy", "Unit_Energy", static_cast<float>(now.energy), static_cast<float>(then.energy)},
        {"Stat_Damage", nullptr, now.damage, then.damage},
        {"Stat_Range", nullptr, now.range, then.range},
        {"Stat_Speed", nullptr, now.speed, then.speed},
    };
    // One side above 0 is enough: a stat that falls from 5 to 0 still gets its line, while one
    // that is 0 on both sides gets none.
    for (const Stat_Value& stat : stats)
        if (stat.current > 0.0f || stat.next > 0.0f) lines.push_back(Stat_Line(stat, current != nullptr));
    if (requirement && requirement->type_Turret != Type_Turret::None && requirement->level >= 1)
        lines.push_back(std::string(is_Requirement_Met ? k_Met_Colour : k_Unmet_Colour) +
                        Screen_Kit::Format_Text("Condition", {Screen_Kit::Requirement_Name(*requirement)}) + "</color>");
    return lines;
}

std::vector<std::string> Offer_Texts::Get_Lines(const Model_Info_Turret* current, const Model_Info_Turret& offered,
                                                bool is_With_Requirement, bool is_Requirement_Met)
{
    // Relies on the order of Type_Turret: a kind placed after Energy_Tower gets its description,
    // and its skill values and requirement are not listed.
    if (static_cast<int>(offered.type_Turret) > static_cast<int>(Type_Turret::Energy_Tower)) {
        const std::string description = Screen_Kit::Pick(offered.description_EN, offered.description_VI);
        // An empty description gives no lines at all, not one blank line.
        return description.empty() ? std::vector<std::string>{} : std::vector<std::string>{description};
    }
    // A current item without skill values is treated like no current item, so the next values
    // stand alone without an arrow.
    const Model_Skill* now = current && current->has_Skill ? &current->model_Skills : nullptr;
    const Model_Skill* then = offered.has_Skill ? &offered.model_Skills : nullptr;
    const Model_Requirement* requirement =
        is_With_Requirement && offered.has_Requirement ? &offered.requirement_Upgrades : nullptr;
    return Get_Stat_Lines(now, then, requirement, is_Requirement_Met);
}

std::string Offer_Texts::Get_Free_Reason(bool is_Tutorial_Step)
{
    // The tutorial comes first, so its step gives this reason even when free credits are also
    // there.
    if (is_Tutorial_Step) return Screen_Kit::Get_Text("Free_Tutorial");
    if (!Utils::Has_Free_Credit()) return {};
    std::string perk;
    const Game_Content* content = Utils::Get_Content();
    const auto index = static_cast<std::size_t>(Type_Skill_Tree::Skill_31_Upgrade_Free);
    // If the content is missing or the table is too short, the perk's name stays empty but the
    // reason is still returned, so the caller still sees that the entry is free.
    if (content && index < content->m_All_Data_Skill_Tree.size())
        perk = Screen_Kit::Pick(content->m_All_Data_Skill_Tree[index].name_Skill);
    return Screen_Kit::Format_Text("Free_Perk", {perk, std::to_string(DataSaved::Get_Count_Other_Player_Die())});
}
