// Collider_Lock_Player_Move: where a door holds the human's body, and the marker made beside each door.
#include "characters/Collider_Lock_Player_Move.h"

#include "core/Tags.h"
#include "data/Map_Grid.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Scene.h"
#include "engine/Trigger_Shape.h"

// Works out the hold point from the closed door cell and gives a door one marker to carry it. With
// the door closed at (4, 2) and an outward offset of (1, 0), the point is (4.6, 2). Repeated calls
// for a door return the marker it already has.
engine::Vec3 Collider_Lock_Player_Move::Get_Pos_Lock(const Door_Controller& door)
{
    const engine::Vec3 closed = door.Get_Pos_Closed();
    const engine::Vec2_Int outward = Map_Grid::Get_Direction_Offset(door.Get_Type_Direction_Door());
    return {closed.x + k_Distance_Lock * static_cast<float>(outward.x),
            closed.y + k_Distance_Lock * static_cast<float>(outward.y), closed.z};
}

Collider_Lock_Player_Move* Collider_Lock_Player_Move::Ensure_For_Door(Door_Controller& door)
{
    const Type_Direction facing = door.Get_Type_Direction_Door();
    engine::Scene_Object* marker = door.m_Collider_Lock_Player_Move.Get();
    if (marker)
        if (auto* existing = marker->Get_Component<Collider_Lock_Player_Move>()) return existing;
    // A door that faces nowhere has no outside to hold a body on.
    if (facing == Type_Direction::None) return nullptr;
    // A marker object that the door already brought keeps its position and shape; it only gains
    // the tag and the component below.
    if (!marker) {
        engine::Scene_Object* parent = door.Get_Object().Get_Parent();
        // The door's own parent serves when the door has no room.
        if (Room_Controller* room = door.Get_Room_Controller()) parent = &room->Get_Object();
        marker = &door.Get_Object().Get_Scene().Create_Object("Collider_Lock_Player_Move", parent);
        marker->Set_Position(Get_Pos_Lock(door));
        marker->Add_Component<engine::Trigger_Shape>().Set_Circle(k_Radius);
        // Stored on the door so that the next call finds this marker instead of making a second
        // one.
        door.m_Collider_Lock_Player_Move = marker;
    }
    marker->Set_Tag(Tags::Collider_Lock_Player_Move);
    auto& lock = marker->Add_Component<Collider_Lock_Player_Move>();
    lock.m_Door_Controller = &door;
    lock.m_Type_Direction = facing;
    return &lock;
}
