// Data_HUD: the tuning of the match's heads-up display — skill cooldowns, speeds, the door's fix price, the coin flight.
#pragma once

#include "core/Enums_type.h"

#include <algorithm>
#include <map>
#include <vector>

// The coin flight of the counters (ui/match/CoinEffect): how many coins fly at most, how long each
// flies (a random length between the two) and how far apart they start, in canvas units.
struct Model_Coin_Flight {
    int maxCoins = 10;
    float minAnimationDuration = 0.5f;
    float maxAnimationDuration = 1.0f;
    float spread = 100.0f;
};

// content/hud.json. The defaults are the shipped file's. Times are seconds of game time.
struct Data_HUD {
    float m_CD_Skill_1 = 31.0f;
    // The second skill's cooldown by character; the others wait m_CD_Skill_2_Default.
    std::map<Type_Character, float> m_CD_Skill_2{{Type_Character::Student, 150.0f},
                                                 {Type_Character::Repairer, 250.0f},
                                                 {Type_Character::Vampire_Hunter, 200.0f}};
    float m_CD_Skill_2_Default = 300.0f;
    // The speeds the display's speed button steps through, from 1x up.
    std::vector<int> m_Speeds{1, 2, 4};
    // Gems the fix-door panel asks, by the door's rescues left: entry n for n left, the last entry for
    // that many or more.
    std::vector<int> m_Price_Fix_Door{20, 10, 5};
    Model_Coin_Flight m_Coin_Flight;

    float Get_CD_Skill_2(Type_Character character) const
    {
        auto found = m_CD_Skill_2.find(character);
        return found == m_CD_Skill_2.end() ? m_CD_Skill_2_Default : found->second;
    }
    // The price with `saves_Left` rescues left (none left and the table's first entry alike).
    int Get_Price_Fix_Door(int saves_Left) const
    {
        if (m_Price_Fix_Door.empty()) return 0;
        const std::size_t last = m_Price_Fix_Door.size() - 1;
        const std::size_t index = saves_Left <= 0 ? 0 : std::min(static_cast<std::size_t>(saves_Left), last);
        return m_Price_Fix_Door[index];
    }
};
