// Stun_Building: what the trap and the mirror share — a stun time, a cooldown and the room's list they join.
#pragma once

#include "defence/Base_Turret.h"

// The room asks its traps and mirrors in turn whether one is ready (Get_Is_Ready, a chance each kind
// rolls its own way); the first that is gets its cooldown (Set_Is_Ready with true) and the monster is
// stunned for its stun time. A cooling building answers "not ready" without rolling.
class Stun_Building : public Base_Turret {
public:
    // ---- Authored with the building's template ----
    float m_Time_Stun_Boss = 3.0f;
    float m_CD_Trap = 5.0f;

    // True starts the cooldown (an earlier one is replaced); false ends it at once.
    void Set_Is_Ready(bool is_Cooling) override;
    float Get_Time_Stun() const override { return m_Time_Stun_Boss; }
    bool Get_Is_Cooling() const { return m_Is_Ready_Trap_Boss; }
    // Ends the cooldown.
    void Reset_Status_Trap();

protected:
    // True while cooling down, whatever the name says (the design's name, the mirror's too).
    bool m_Is_Ready_Trap_Boss = false;
};
