// Skill_Cooldown: a span of game time after a button's use, and the share of it still to run.
#pragma once

#include <cstdint>

// The display's skill and item buttons wait on game time, so a pause holds their cooldowns and the
// match's speed runs them as fast as the match. The end is kept as a moment of the engine's game clock,
// not counted down frame by frame, so the fill read at any moment is exact.
class Skill_Cooldown {
public:
    // Starts a cooldown of `seconds` from now (nothing for 0 or less).
    void Start(double seconds);
    void Clear();
    bool Is_Cooling() const;
    // 1 at the start, falling linearly to 0 at the end; 0 when not cooling.
    float Get_Fraction_Left() const;
    double Get_Length() const;

private:
    std::int64_t m_End_Us = 0;
    std::int64_t m_Length_Us = 0;
};
