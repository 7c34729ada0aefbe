// Collider_Detect_Character: the monster's eye for occupants walking in the corridors.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Trigger_Shape;
}
class Base_Boss;

// A circle sensor on a child of the monster that pulses: off for 0.75 s, then on for 0.25 s, so every
// pulse sees afresh what stands within its radius. A body tagged "Character" (only occupants outside a
// room are) that the monster can see, not through a wall, is handed to the brain, which chases it; the
// lock holds until the next pulse or until the brain lets go.
class Collider_Detect_Character final : public engine::Component {
public:
    static constexpr double k_Time_Off = 0.75;
    static constexpr double k_Time_On = 0.25;

    engine::Handle<Base_Boss> m_Base_Boss;

    void Reset_Lock_Character() { m_Is_Lock_Character = false; }
    bool Get_Is_Lock_Character() const { return m_Is_Lock_Character; }

    void Start() override;
    void On_Trigger_Enter(engine::Trigger_Shape& other) override;

private:
    void Start_Pulse();

    engine::Handle<engine::Trigger_Shape> m_Collider;
    bool m_Is_Lock_Character = false;
};
