// Frame and fixed-step bookkeeping of the two clocks.
#include "engine/Game_Time.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

void Game_Time::Set_Time_Scale(float scale)
{
    // NaN fails both range comparisons, so only the finite check catches it; 0 is accepted and
    // freezes game time.
    if (!std::isfinite(scale) || scale < 0.0f || scale > 100.0f) {
        Log::Warning("time scale ", scale, " refused; it stays ", m_Time_Scale);
        return;
    }
    m_Time_Scale = scale;
}

void Game_Time::Set_Play_Speed(int speed)
{
    if (speed < 1 || speed > k_Max_Play_Speed) {
        Log::Warning("play speed ", speed, " refused; it stays ", m_Play_Speed);
        return;
    }
    m_Play_Speed = speed;
}

// Whole steps leave the accumulator and the rest carries over: at scale 1.5 the delta is 30000,
// giving one step with 10000 left, then 40000 and two steps in the next frame.
int Game_Time::Begin_Frame()
{
    ++m_Frame_Count;
    m_Unscaled_Time_Us += k_Frame_Us;
    m_Delta_Us = std::llround(static_cast<double>(k_Frame_Us) * m_Time_Scale);
    m_Time_Us += m_Delta_Us;
    m_Fixed_Accumulator_Us += m_Delta_Us;
    int steps = static_cast<int>(m_Fixed_Accumulator_Us / k_Fixed_Step_Us);
    m_Fixed_Accumulator_Us -= static_cast<std::int64_t>(steps) * k_Fixed_Step_Us;
    return steps;
}

void Game_Time::Begin_Fixed_Step()
{
    m_Fixed_Time_Us += k_Fixed_Step_Us;
    m_In_Fixed_Step = true;
}

void Game_Time::End_Fixed_Step() { m_In_Fixed_Step = false; }

std::int64_t Game_Time::Seconds_To_Us(double seconds)
{
    if (!std::isfinite(seconds) || seconds <= 0.0) return 0;
    // Capped before rounding, because a huge product would not fit in 64 bits; 1e12 seconds is
    // exactly the 1e18 answered here.
    if (seconds > 1e12) return static_cast<std::int64_t>(1e18);
    return std::llround(seconds * 1e6);
}

} // namespace engine
