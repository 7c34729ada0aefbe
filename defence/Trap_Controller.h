// Trap_Controller: the trap — stuns the monster leaving (or fleeing) the room on half of its checks.
#pragma once

#include "defence/Stun_Building.h"

// Ready on an even draw from 0 to 9999, and on every check with perk Skill_18; 3 s of stun, then 5 s of
// cooldown (as authored with its template).
class Trap_Controller final : public Stun_Building {
public:
    Trap_Controller() { type_Turret = Type_Turret::Trap; }

    bool Get_Is_Ready() override;
};
