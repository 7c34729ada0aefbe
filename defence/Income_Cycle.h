// Income_Cycle: the one-second rise of a "+N" label that paces a mine's or an energy tower's hand-in to the bed.
#pragma once

#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Tween.h"

#include <functional>

namespace engine {
class Scene_Object;
}
class Base_Turret;
class Bed_Controller;

// The label rises over one second of game time (as the bed's does, every step linear) and each rise
// ends with one hand-in to the room's bed; then the next rise starts. The cycle stops for good when the match ends, the room's
// bed is gone or the building is disabled. The hand-in is skipped, and the cycle goes on, while the
// building has no owner or the owner has no match state. Starting again replaces a running rise, so a
// building given an owner twice still hands in once a second.
class Income_Cycle {
public:
    void Start(Base_Turret& building, engine::Scene_Object* label, std::function<void(Bed_Controller& bed)> hand_In);
    void Stop() { m_Tween.Kill(); }
    bool Is_Running() const { return m_Tween.Is_Active(); }
    // The label's resting place, taken once when the building is made.
    void Set_Label_Position(engine::Vec3 position) { m_Pos_Label = position; }

private:
    bool Can_Run() const;
    void Rise();
    void End_Rise();

    Base_Turret* m_Building = nullptr;
    engine::Handle<engine::Scene_Object> m_Label;
    engine::Vec3 m_Pos_Label;
    std::function<void(Bed_Controller& bed)> m_Hand_In;
    engine::Tween m_Tween;
};
