// Collider_Lock_Player_Move: the marker in front of a door where the human's body is held back.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

class Door_Controller;

// A passive sensor just outside a door, tagged "Collider_Lock_Player_Move". The human's door sensor
// reads the door and the side the door faces (out of its room) from it; it holds the body only at a
// door that has an owner.
class Collider_Lock_Player_Move final : public engine::Component {
public:
    // How far outside the closed door cell the body is held.
    static constexpr float k_Distance_Lock = 0.6f;
    // Radius of the marker; with the body's door sensor it makes contact within 0.5 of the lock point,
    // which is exactly where a held body is let go, so a body is never held out of reach.
    static constexpr float k_Radius = 0.35f;

    Door_Controller* Get_Door_Controller() const { return m_Door_Controller.Get(); }
    Type_Direction Get_Type_Direction() const { return m_Type_Direction; }

    // Where a body is held in front of `door`: 0.6 outside its closed cell, on the side it faces.
    static engine::Vec3 Get_Pos_Lock(const Door_Controller& door);
    // The door's marker, made beside the door (under its room, so the door's closing slide does not
    // carry it) when the door's template brought none.
    static Collider_Lock_Player_Move* Ensure_For_Door(Door_Controller& door);

private:
    engine::Handle<Door_Controller> m_Door_Controller;
    Type_Direction m_Type_Direction = Type_Direction::None;
};
