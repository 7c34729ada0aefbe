// Collider_Check_Door: the human's door sensor — it holds the body in front of other occupants' doors.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

class Character_Controller;
class Collider_Lock_Player_Move;

// Touching the lock marker of a door that has an owner asks the inside-room probe afresh and, 0.1 s
// later, holds the body at that door unless it is by then inside a room (a body already inside, say
// in a room that was taken around it, must be able to walk out). So the human cannot walk into
// another occupant's room.
class Collider_Check_Door final : public engine::Component {
public:
    static constexpr double k_Time_Ready_Check = 0.1;

    engine::Handle<Character_Controller> m_Character_Controller;

    void On_Trigger_Enter(engine::Trigger_Shape& other) override;

private:
    void Ready_Check_Inside_Room();

    engine::Handle<Collider_Lock_Player_Move> m_Collider_Lock_Player_Move;
};
