// Game and real time of the frame loop, counted in whole microseconds so that every run adds up alike.
#pragma once

#include <cstdint>

namespace engine {

enum class Time_Kind {
    Game,   // scaled by the time scale; frozen while it is 0
    Real,   // unscaled: runs on while the game is paused (result screen, advertisement step)
};

// The loop advances in fixed frames of 20 ms, in a window and headless alike; a window only decides how
// many frames to run per displayed picture. The fixed step also lasts 20 ms of game time, so at time
// scale 1 each frame runs exactly one fixed step and at scale 2 two.
class Game_Time {
public:
    static constexpr std::int64_t k_Frame_Us = 20000;
    static constexpr std::int64_t k_Fixed_Step_Us = 20000;
    static constexpr double k_Us = 1e-6;

    float Get_Time_Scale() const { return m_Time_Scale; }
    // Out-of-range or non-finite scales are refused with a log line; the largest allowed is 100.
    void Set_Time_Scale(float scale);

    // How many of these frames a window runs for every 20 ms of real time. It changes nothing inside a
    // frame, only how fast a window walks through them, so a match played at any speed is the same
    // match frame for frame (a time scale above 1 would not be: it stretches each frame's delta).
    static constexpr int k_Max_Play_Speed = 8;
    int Get_Play_Speed() const { return m_Play_Speed; }
    // Speeds below 1 or above k_Max_Play_Speed are refused with a log line.
    void Set_Play_Speed(int speed);

    // Inside a fixed step these answer the fixed step's values, as fixed-rate code expects.
    double Get_Time() const { return (m_In_Fixed_Step ? m_Fixed_Time_Us : m_Time_Us) * k_Us; }
    double Get_Delta_Time() const { return (m_In_Fixed_Step ? k_Fixed_Step_Us : m_Delta_Us) * k_Us; }
    double Get_Unscaled_Time() const { return m_Unscaled_Time_Us * k_Us; }
    double Get_Unscaled_Delta_Time() const { return k_Frame_Us * k_Us; }
    double Get_Fixed_Delta_Time() const { return k_Fixed_Step_Us * k_Us; }
    std::int64_t Get_Time_Us() const { return m_Time_Us; }
    std::int64_t Get_Unscaled_Time_Us() const { return m_Unscaled_Time_Us; }
    std::int64_t Get_Delta_Us() const { return m_Delta_Us; }
    std::int64_t Get_Now_Us(Time_Kind kind) const { return kind == Time_Kind::Game ? m_Time_Us : m_Unscaled_Time_Us; }
    std::int64_t Get_Frame_Count() const { return m_Frame_Count; }
    bool Is_In_Fixed_Step() const { return m_In_Fixed_Step; }

    // Frame loop only: advances both clocks by one frame and answers how many fixed steps are due.
    int Begin_Frame();
    void Begin_Fixed_Step();
    void End_Fixed_Step();

    static std::int64_t Seconds_To_Us(double seconds);

private:
    float m_Time_Scale = 1.0f;
    int m_Play_Speed = 1;
    std::int64_t m_Time_Us = 0;
    std::int64_t m_Fixed_Time_Us = 0;
    std::int64_t m_Unscaled_Time_Us = 0;
    std::int64_t m_Delta_Us = 0;
    std::int64_t m_Fixed_Accumulator_Us = 0;
    std::int64_t m_Frame_Count = 0;
    bool m_In_Fixed_Step = false;
};

} // namespace engine
