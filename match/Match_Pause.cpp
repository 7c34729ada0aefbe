// Match_Pause: holding and releasing the reasons, and the time scale that follows.
#include "match/Match_Pause.h"

#include "engine/Engine.h"
#include "match/Game_Controller.h"

namespace {

std::uint32_t Bit(Pause_Reason reason) { return 1u << static_cast<unsigned>(reason); }

} // namespace

void Match_Pause::Apply(bool is_Paused)
{
    // The end of the match keeps time frozen whatever is released after it: the result screen and the
    // advertisement step run on real time.
    if (!is_Paused && Game_Controller::Get_Is_End_Level()) return;
    if (engine::Engine* engine = engine::Engine::Get_If_Exists()) engine->Get_Time().Set_Time_Scale(is_Paused ? 0.0f : 1.0f);
}

void Match_Pause::Hold(Pause_Reason reason)
{
    if (Match_Pause* pause = Instance()) pause->m_Reasons |= Bit(reason);
    Apply(true);
}

void Match_Pause::Release(Pause_Reason reason)
{
    Match_Pause* pause = Instance();
    if (!pause) {
        Apply(false);
        return;
    }
    if ((pause->m_Reasons & Bit(reason)) == 0) return;
    pause->m_Reasons &= ~Bit(reason);
    if (pause->m_Reasons == 0) Apply(false);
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

void Match_Pause::On_Destroy_Singleton()
{
    if (m_Reasons == 0) return;
    if (engine::Engine* engine = engine::Engine::Get_If_Exists()) engine->Get_Time().Set_Time_Scale(1.0f);
}
