// Match_Pause: holding and releasing the reasons, the chosen speed, and the time scale and pace that follow.
#include "match/Match_Pause.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/Game_Controller.h"

namespace {

// Each reason owns the bit at its enum position, so Panel is 1, Turret_Pick is 2 and Door_Save is
// 4; a 32-bit mask leaves room for 32 reasons.
std::uint32_t Bit(Pause_Reason reason) { return 1u << static_cast<unsigned>(reason); }

void Set_Clock(float time_Scale, int play_Speed)
{
    engine::Engine* engine = engine::Engine::Get_If_Exists();
    if (!engine) return;
    engine->Get_Time().Set_Time_Scale(time_Scale);
    engine->Get_Time().Set_Play_Speed(play_Speed);
}

} // namespace

void Match_Pause::Apply() const
{
    // Only the clock's pace drops to 1 here and m_Speed is kept: at speed 4 a hold gives scale 0
    // and pace 1, and the last release gives scale 1 and pace 4.
    if (m_Reasons != 0) {
        Set_Clock(0.0f, 1);
        return;
    }
    // The end of the match keeps time frozen whatever is released after it: the result screen and the
    // advertisement step run on real time.
    if (Game_Controller::Get_Is_End_Level()) return;
    Set_Clock(1.0f, m_Speed);
}

void Match_Pause::Apply_Alone(bool is_Paused)
{
    // The same end-of-match rule as in Apply; the play speed is left as it is.
    if (!is_Paused && Game_Controller::Get_Is_End_Level()) return;
    if (engine::Engine* engine = engine::Engine::Get_If_Exists()) engine->Get_Time().Set_Time_Scale(is_Paused ? 0.0f : 1.0f);
}

void Match_Pause::Hold(Pause_Reason reason)
{
    Match_Pause* pause = Instance();
    if (!pause) {
        Apply_Alone(true);
        return;
    }
    // No count is kept, so one Release undoes any number of Holds for the same reason.
    pause->m_Reasons |= Bit(reason);
    pause->Apply();
}

void Match_Pause::Release(Pause_Reason reason)
{
    Match_Pause* pause = Instance();
    if (!pause) {
        Apply_Alone(false);
        return;
    }
    // Releasing a reason that is not held must not touch the clock.
    if ((pause->m_Reasons & Bit(reason)) == 0) return;
    pause->m_Reasons &= ~Bit(reason);
    if (pause->m_Reasons == 0) pause->Apply();
}

bool Match_Pause::Is_Held(Pause_Reason reason)
{
    const Match_Pause* pause = Instance();
    return pause && (pause->m_Reasons & Bit(reason)) != 0;
}

bool Match_Pause::Is_Paused()
{
    const Match_Pause* pause = Instance();
    return pause && pause->m_Reasons != 0;
}

void Match_Pause::Set_Speed(int speed)
{
    Match_Pause* pause = Instance();
    if (!pause) return;
    if (speed < 1 || speed > engine::Game_Time::k_Max_Play_Speed) {
        engine::Log::Warning("Match_Pause: speed ", speed, " refused; it stays ", pause->m_Speed);
        return;
    }
    pause->m_Speed = speed;
    // During a pause the speed is only stored; the last Release applies it.
    if (pause->m_Reasons == 0) pause->Apply();
}

int Match_Pause::Get_Speed()
{
    const Match_Pause* pause = Instance();
    return pause ? pause->m_Speed : 1;
}

void Match_Pause::Leave_Match()
{
    // The clock is set directly below because Apply returns early once the match is over, which
    // would leave the next scene frozen.
    if (Match_Pause* pause = Instance()) {
        pause->m_Reasons = 0;
        pause->m_Speed = 1;
    }
    Set_Clock(1.0f, 1);
}

void Match_Pause::On_Destroy_Singleton()
{
    // After Leave_Match both fields are at their defaults, so the clock it set is left alone.
    if (m_Reasons == 0 && m_Speed == 1) return;
    Set_Clock(1.0f, 1);
}
