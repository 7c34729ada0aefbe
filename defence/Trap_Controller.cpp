// Trap_Controller: the trap's chance.
#include "defence/Trap_Controller.h"

#include "defence/Utils.h"
#include "engine/Engine.h"

// Decides whether the trap may stun now: the cooldown is tested first, so not even Skill_18
// overrides it.
bool Trap_Controller::Get_Is_Ready()
{
    if (m_Is_Ready_Trap_Boss) return false;
    if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_18_Trap_Skill_50_Per)) return true;
    return engine::Engine::Get().Get_Random().Range(0, 10000) % 2 == 0;
}
