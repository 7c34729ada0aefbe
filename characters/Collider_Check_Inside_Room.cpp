// Collider_Check_Inside_Room: a touched room item hands its room to the body.
#include "characters/Collider_Check_Inside_Room.h"

#include "characters/Character_Controller.h"
#include "defence/Base_Turret.h"
#include "engine/Trigger_Shape.h"
#include "match/Game_Controller.h"

// Keeps the body's candidate room current. Enabling clears both the flag and the room, and each
// touched item that has a room then sets them, so the latest contact wins.
void Collider_Check_Inside_Room::On_Enable()
{
    is_Inside_Room = false;
    if (Character_Controller* character = m_Character_Controller.Get()) character->Set_Current_Room_Inside(nullptr);
}

void Collider_Check_Inside_Room::On_Trigger_Enter(engine::Trigger_Shape& other)
{
    if (Game_Controller::Get_Is_End_Level()) return;
    Base_Turret* item = other.Get_Object().Get_Component<Base_Turret>();
    Room_Controller* room = item ? item->Get_Room_Controller() : nullptr;
    Character_Controller* character = m_Character_Controller.Get();
    // An item without a room leaves the earlier candidate in place.
    if (!room || !character) return;
    is_Inside_Room = true;
    character->Set_Current_Room_Inside(room);
}
