// Collider_Check_Door: the delayed check that holds the human's body at an occupied room's door.
#include "characters/Collider_Check_Door.h"

#include "characters/Character_Controller.h"
#include "characters/Collider_Lock_Player_Move.h"
#include "core/Tags.h"
#include "defence/Door_Controller.h"
#include "engine/Trigger_Shape.h"
#include "match/Game_Controller.h"

namespace {
constexpr const char* k_Call_Ready_Check = "Ready_Check_Inside_Room";
}

// Decides in two steps whether to hold the body. Contact with the marker of an owned door stores
// that marker and re-arms the probe, which clears the room it had reported; the delayed call then
// asks the body whether it is inside a room and locks it if not. The wait leaves the probe time to
// report again.
void Collider_Check_Door::On_Trigger_Enter(engine::Trigger_Shape& other)
{
    if (Game_Controller::Get_Is_End_Level() || !other.Get_Object().Compare_Tag(Tags::Collider_Lock_Player_Move)) return;
    auto* marker = other.Get_Object().Get_Component<Collider_Lock_Player_Move>();
    Door_Controller* door = marker ? marker->Get_Door_Controller() : nullptr;
    Character_Controller* character = m_Character_Controller.Get();
    if (!door || !character || door->Get_Type_Player() == Type_Player::None) return;
    m_Collider_Lock_Player_Move = marker;
    character->Set_Active_Check_Inside_Room();
    Invoke(k_Call_Ready_Check, k_Time_Ready_Check, [this] { Ready_Check_Inside_Room(); });
}

void Collider_Check_Door::Ready_Check_Inside_Room()
{
    // The handles are read again because the marker, door or body may have gone, or the match
    // ended, during the wait.
    Collider_Lock_Player_Move* marker = m_Collider_Lock_Player_Move.Get();
    Character_Controller* character = m_Character_Controller.Get();
    Door_Controller* door = marker ? marker->Get_Door_Controller() : nullptr;
    if (Game_Controller::Get_Is_End_Level() || !character || !door) return;
    if (!character->Check_Is_Inside_Room()) character->Lock_Move(door, marker->Get_Type_Direction());
}
