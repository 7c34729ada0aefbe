// Collider_Boss_Detect_Turret: while a monster goes for a sleeper, it smashes the items it bumps into.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

namespace engine {
class Trigger_Shape;
}
class Base_Boss;
class Base_Turret;
class Boss_Movement;

// A circle sensor on a child of the monster, on only while the brain goes for an occupant. The first
// item it touches (never a build tile, never a door during a chase, never one behind a wall) stops the
// monster: it waits out a stun, strikes the item without harming any door, and a second later walks
// on and the item dies (a bed with its sleeper). Should the item vanish first, the walk resumes at
// once. Every repeating check ends when the walk resumes, when detection is switched off, or with the
// component.
class Collider_Boss_Detect_Turret final : public engine::Component {
public:
    static constexpr double k_Time_Loop = 0.125;
    static constexpr double k_Time_Kill = 1.0;

    engine::Handle<Base_Boss> m_Base_Boss;
    engine::Handle<Boss_Movement> m_Boss_Movement;

    void Set_Detect_Turret(bool is_Detect);
    bool Get_Is_Ready_Detect_Turret() const { return m_Is_Ready_Detect_Turret; }
    bool Get_Is_Lock_Target() const { return m_Is_Lock_Target; }
    Base_Turret* Get_Turret_Attacking() const { return m_Turret_Attacking.Get(); }
    // Whether any of its timed checks is still armed.
    bool Get_Is_Checking() const;

    void Start() override;
    void On_Disable() override;
    void On_Trigger_Enter(engine::Trigger_Shape& other) override;

private:
    void Apply();
    void Loop_Check_Stun();
    void On_Ready_Kill();
    void Continue_Move();
    void Loop_Check_Null_Turret_Attacking();
    void Stand();
    void Cancel_Checks();

    engine::Handle<engine::Trigger_Shape> m_Collider;
    engine::Handle<Base_Turret> m_Turret_Attacking;
    engine::Vec3 m_Pos_Attack;
    bool m_Is_Start = false;
    bool m_Is_Ready_Detect_Turret = false;
    bool m_Is_Lock_Target = false;
};
