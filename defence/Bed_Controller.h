// Bed_Controller: the bed of a room — where an occupant lies down and, when it is destroyed, dies.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

class Room_Controller;

// Carries what the room registry, the bodies and the match controller use of a bed: its room, its
// owner, where the sleeper lies, taking an owner, and the sleeper's death. Payments, upgrades and
// the sleeping animation join it with the beds' own work.
class Bed_Controller final : public engine::Component {
public:
    // Also registers this bed as the room's bed.
    void Set_Room_Controller(Room_Controller* room);
    Room_Controller* Get_Room_Controller() const;

    // An occupant's body has reached the bed: the room takes the occupant. Nothing without a room.
    void Set_Player_Owner(Type_Player owner);
    // The owner handed down by the room.
    void Set_Type_Player(Type_Player owner) { m_Type_Player = owner; }
    Type_Player Get_Type_Player() const { return m_Type_Player; }
    bool Get_Is_Die() const { return m_Is_Die; }

    // Where the sleeper's body lies.
    engine::Vec3 Get_Pos_Character() const;

    // The sleeper is killed: the owner dies, the room is freed for good and the bed is removed. The
    // human's death ends the match through the one guarded ending of the match controller.
    void On_Died();

    void Awake() override;
    void Start() override;

private:
    void Before_Destroy_Game_Object();

    engine::Handle<Room_Controller> m_Room;
    Type_Player m_Type_Player = Type_Player::None;
    bool m_Is_Die = false;
};
