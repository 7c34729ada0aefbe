// Mirror_Controller: the mirror — may stun a monster of the room as it tries to use a skill.
#pragma once

#include "defence/Stun_Building.h"

namespace engine {
class Particle_Effect;
}

// Ready when its ratio (50, or 60 with perk Skill_8) beats a draw from 1 to 98: 49 or 59 checks in 98.
// It flashes when it fires; 3 s of stun, then 10 s of cooldown (as authored with its template).
class Mirror_Controller final : public Stun_Building {
public:
    Mirror_Controller()
    {
        type_Turret = Type_Turret::Mirror;
        m_CD_Trap = 10.0f;
    }

    engine::Handle<engine::Particle_Effect> m_Effect_Mirror;

    bool Get_Is_Ready() override;
    float Get_Ratio_Stun() const { return m_Ratio_Stun; }

private:
    float m_Ratio_Stun = 50.0f;
};
