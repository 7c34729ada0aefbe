// Door_Controller: the door of a room — its directions, owner and the spots monsters and bodies use.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

class Room_Controller;

// Carries what the room registry and the bodies read of a door: its room, its owner, its closing and
// facing directions, where monsters stand to hit it and where a body is held in front of it. Health,
// closing, damage and the defences acting through it join it with the doors' own work.
class Door_Controller final : public engine::Component {
public:
    // Also registers this door as the room's door.
    void Set_Room_Controller(Room_Controller* room);
    Room_Controller* Get_Room_Controller() const;

    // Set from the map when the door is placed, at its open position: it closes one cell towards
    // `close`, and faces `door` (out of the room).
    void Set_Directions(Type_Direction close, Type_Direction door);
    Type_Direction Get_Type_Direction_Close() const { return m_Type_Direction_Close; }
    Type_Direction Get_Type_Direction_Door() const { return m_Type_Direction_Door; }

    void Set_Type_Player(Type_Player owner) { m_Type_Player = owner; }
    Type_Player Get_Type_Player() const { return m_Type_Player; }

    // Where monsters stand to hit the door, just outside its closed cell.
    engine::Vec3 Get_Position_Door() const { return m_Pos_Boss_Attack; }
    // The closed cell in the wall line.
    engine::Vec3 Get_Pos_Closed() const { return m_Pos_Closed; }
    // Where a body is held in front of the door.
    engine::Vec3 Get_Pos_Lock_Move() const;

    void Awake() override;
    void Start() override;

private:
    engine::Handle<Room_Controller> m_Room;
    Type_Direction m_Type_Direction_Close = Type_Direction::None;
    Type_Direction m_Type_Direction_Door = Type_Direction::None;
    Type_Player m_Type_Player = Type_Player::None;
    engine::Vec3 m_Pos_Closed;
    engine::Vec3 m_Pos_Boss_Attack;
};
