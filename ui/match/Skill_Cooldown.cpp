// Skill_Cooldown: the cooldown's end and share left, read from the engine's game clock.
#include "ui/match/Skill_Cooldown.h"

#include "engine/Engine.h"

#include <algorithm>

namespace {

// Keeps a cooldown as an end moment and a length in microseconds, and works out its state at each
// read from the engine's clock, which counts as 0 while no engine exists.
std::int64_t Now_Us()
{
    engine::Engine* engine = engine::Engine::Get_If_Exists();
    return engine ? engine->Get_Time().Get_Time_Us() : 0;
}

} // namespace

void Skill_Cooldown::Start(double seconds)
{
    m_Length_Us = engine::Game_Time::Seconds_To_Us(seconds);
    m_End_Us = m_Length_Us > 0 ? Now_Us() + m_Length_Us : 0;
}

void Skill_Cooldown::Clear()
{
    m_End_Us = 0;
    m_Length_Us = 0;
}

bool Skill_Cooldown::Is_Cooling() const { return m_Length_Us > 0 && Now_Us() < m_End_Us; }

float Skill_Cooldown::Get_Fraction_Left() const
{
    if (!Is_Cooling()) return 0.0f;
    // Started for 8 s and read 2 s later, 6,000,000 / 8,000,000 gives 0.75. The early return keeps
    // a zero length out of the division.
    const double left = static_cast<double>(m_End_Us - Now_Us()) / static_cast<double>(m_Length_Us);
    return static_cast<float>(std::clamp(left, 0.0, 1.0));
}

double Skill_Cooldown::Get_Length() const { return static_cast<double>(m_Length_Us) * engine::Game_Time::k_Us; }
