// Door_Controller: the door's spots and its registration with room and registry.
#include "defence/Door_Controller.h"

#include "core/Tags.h"
#include "data/Map_Grid.h"
#include "defence/Room_Controller.h"
#include "match/Level_Controller.h"

namespace {

// How far outside the closed cell monsters stand, by the side the door faces.
engine::Vec2 Get_Pos_Boss_Attack(Type_Direction facing)
{
    switch (facing) {
    case Type_Direction::Top: return {0.0f, 0.8f};
    case Type_Direction::Left: return {-1.2f, 0.0f};
    case Type_Direction::Right: return {1.2f, 0.0f};
    case Type_Direction::Bottom: return {0.0f, -0.8f};
    default: return {};
    }
}

} // namespace

void Door_Controller::Set_Room_Controller(Room_Controller* room)
{
    m_Room = room;
    if (room) room->Assign_Door(this);
}

Room_Controller* Door_Controller::Get_Room_Controller() const { return m_Room.Get(); }

void Door_Controller::Set_Directions(Type_Direction close, Type_Direction door)
{
    m_Type_Direction_Close = close;
    m_Type_Direction_Door = door;
    engine::Vec3 open = Get_Object().Get_Position();
    engine::Vec2_Int step = Map_Grid::Get_Direction_Offset(close);
    m_Pos_Closed = {open.x + static_cast<float>(step.x), open.y + static_cast<float>(step.y), open.z};
    engine::Vec2 outside = Get_Pos_Boss_Attack(door);
    m_Pos_Boss_Attack = {m_Pos_Closed.x + outside.x, m_Pos_Closed.y + outside.y, m_Pos_Closed.z};
    if (Room_Controller* room = m_Room.Get()) room->Assign_Door(this);
}

engine::Vec3 Door_Controller::Get_Pos_Lock_Move() const
{
    float shift = m_Type_Direction_Door == Type_Direction::Right ? 0.6f : -0.6f;
    return {m_Pos_Closed.x + shift, m_Pos_Closed.y, m_Pos_Closed.z};
}

void Door_Controller::Awake() { Get_Object().Set_Tag(Tags::Door); }

void Door_Controller::Start()
{
    Room_Controller* room = m_Room.Get();
    Level_Controller* registry = Level_Controller::Instance();
    if (room && registry && registry->Is_Tutorial_Room(*room)) registry->Set_Door_Empty(this, m_Pos_Closed);
}
