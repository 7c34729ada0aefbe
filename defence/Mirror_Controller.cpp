// Mirror_Controller: the mirror's chance and its flash.
#include "defence/Mirror_Controller.h"

#include "core/MyExtensions.h"
#include "defence/Utils.h"
#include "engine/Engine.h"

// Rolls the stun chance when asked, so a call is a real attempt and not a plain query.
bool Mirror_Controller::Get_Is_Ready()
{
    m_Ratio_Stun = Utils::Is_Unlocked(Type_Skill_Tree::Skill_8_Mirror_Skill_10_Per) ? 60.0f : 50.0f;
    if (m_Is_Ready_Trap_Boss) return false;
    const int drawn = engine::Engine::Get().Get_Random().Range(1, 99);
    // The draw must stay below the ratio: at 50, 49 fires and 50 fails.
    if (m_Ratio_Stun <= static_cast<float>(drawn)) return false;
    MyExtensions::PLay_Effect(m_Effect_Mirror.Get(), true, true);
    return true;
}
