// Bed_Controller: taking the bed and the sleeper's death.
#include "defence/Bed_Controller.h"

#include "core/Tags.h"
#include "defence/Room_Controller.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"

void Bed_Controller::Set_Room_Controller(Room_Controller* room)
{
    m_Room = room;
    if (room) room->Set_Bed_In_Room(this);
}

Room_Controller* Bed_Controller::Get_Room_Controller() const { return m_Room.Get(); }

void Bed_Controller::Awake() { Get_Object().Set_Tag(Tags::Bed); }

void Bed_Controller::Start()
{
    Room_Controller* room = m_Room.Get();
    Level_Controller* registry = Level_Controller::Instance();
    if (room && registry && registry->Is_Tutorial_Room(*room)) registry->Set_Bed_Empty(this);
}

void Bed_Controller::Set_Player_Owner(Type_Player owner)
{
    Room_Controller* room = m_Room.Get();
    if (!room || m_Is_Die) return;
    room->Set_Player_Owner(owner);
    Game_Controller* controller = Game_Controller::Instance();
    if (controller && owner == controller->Get_Player_Curr()) room->Set_Has_Character_In_Room(false);
}

engine::Vec3 Bed_Controller::Get_Pos_Character() const { return Get_Object().Get_Position(); }

void Bed_Controller::On_Died()
{
    if (m_Is_Die) return;
    Before_Destroy_Game_Object();
    Get_Object().Destroy();
}

void Bed_Controller::Before_Destroy_Game_Object()
{
    m_Is_Die = true;
    const Type_Player owner = m_Type_Player;
    Player_Manager* roster = Player_Manager::Instance();
    if (Data_Player* data_Player = roster ? roster->Get_Data_Player(owner) : nullptr) data_Player->Notify_Die(true);
    Game_Controller* controller = Game_Controller::Instance();
    if (controller && controller->Get_Type_Mode_Play() == Type_Mode_Play::Player) {
        if (owner == controller->Get_Player_Curr()) {
            // Through the guarded ending: opening the result here directly could show a second
            // result beside one that another ending has already asked for.
            controller->Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
        } else {
            DataSaved::Increase_Count_Other_Player_Die(1);
        }
    }
    if (controller) controller->Decrease_Player_In_Map();
    if (Room_Controller* room = m_Room.Get()) {
        room->Set_Player_Owner(Type_Player::None);
        if (Level_Controller* registry = room->Get_Level_Controller()) registry->Remove_Data_To_Room_Has_Player(*room);
    }
}
