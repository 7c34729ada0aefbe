// Offer_Texts: what the panels' entries say — stat lines from the current to the next value, prices, why something is free.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"

#include <cstdint>
#include <string>
#include <vector>

class Data_Player;

// Which part of a price an entry's price button shows: the coins, the energy, both side by side, a
// video to watch, or nothing (nothing to pay, or nothing given back).
enum class Price_Layout : std::uint8_t { None, Coin, Energy, Coin_Energy, Video };

// The panels build, upgrade, place from the backpack and pick; each entry says what it costs now and
// what it gives. These are their shared words, in the saved language, from the panel texts.
class Offer_Texts {
public:
    Offer_Texts() = delete;

    // Coin when only the coins are above 0, Energy when only the energy is, Coin_Energy when both are.
    static Price_Layout Get_Price_Layout(const Model_Price& price);
    // One line per skill value above 0 in either record, in the table's order (gold, HP, power, damage,
    // range, speed). A value that changes reads "Damage: 10 → 12.5", the next value green; one that
    // stays reads "Range: 3"; without a current record the next values stand alone. Then, for a
    // requirement of a kind at level L >= 1, "Condition: <that kind's name at level L-1> Lv L",
    // green when `is_Requirement_Met`, red when not.
    static std::vector<std::string> Get_Stat_Lines(const Model_Skill* current, const Model_Skill* next,
                                                   const Model_Requirement* requirement, bool is_Requirement_Met);
    // The lines of an entry offering `offered` (the item now at `current`, or none for a new one): the
    // level's description for the support buildings (kinds above the energy tower), the stat lines for
    // beds, doors, turrets and energy towers — with the requirement only when `is_With_Requirement`.
    static std::vector<std::string> Get_Lines(const Model_Info_Turret* current, const Model_Info_Turret& offered,
                                              bool is_With_Requirement, bool is_Requirement_Met);
    // Why the human pays nothing now: the tutorial's step, or the free-upgrade perk with the credits it
    // has left; empty when the price is paid.
    static std::string Get_Free_Reason(bool is_Tutorial_Step);
    // A number as the tables hold it: 12.5, 3, 0.97.
    static std::string Number_Text(float value);
};
