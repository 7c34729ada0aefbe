// Ground_Controller: joining the room's free list, the build panel, the marker, the tutorial hand.
#include "defence/Ground_Controller.h"

#include "core/MyExtensions.h"
#include "data/Game_Content.h"
#include "defence/Defence_Screens.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Sprite_Renderer.h"
#include "match/Data_In_Game.h"
#include "match/Game_Controller.h"

// Keeps a build tile in step with its room, its owner and the tutorial. Set_Room_Controller puts
// the tile in the room's free list, and a click opens the build panel for it. The tutorial
// subscription is a shared live value plus a listener id: Add_Listener fills both, On_Disable
// clears both, and a change of the value removes the hand.
void Ground_Controller::Start()
{
    Base_Turret_Can_Upgrade::Start();
    Data_Coin_Energy_Change();
    Update_Mode_Bed();
}

void Ground_Controller::On_Disable()
{
    Base_Turret_Can_Upgrade::On_Disable();
    // Unsubscribing needs the shared value, so it comes before the reset. The zeroed id lets
    // Add_Listener subscribe again later.
    if (m_Live_Data_Index_Claimed_Mission_Tutorial && m_Id_Tutorial)
        m_Live_Data_Index_Claimed_Mission_Tutorial->OnValueChanged.Remove_Listener(m_Id_Tutorial);
    m_Live_Data_Index_Claimed_Mission_Tutorial.reset();
    m_Id_Tutorial = 0;
}

void Ground_Controller::Update_Mode_Bed()
{
    engine::Sprite_Renderer* picture = m_Sprite_Bed.Get();
    const Game_Content* content = Utils::Get_Content();
    // Does nothing when the tile has no bed picture or the content is not available.
    if (picture && content) picture->Set_Sprite(content->Get_Sprite_Bed_By_Level(level_Curr).sprite_Bed);
}

void Ground_Controller::Set_Room_Controller(Room_Controller* room)
{
    Base_Turret_Can_Upgrade::Set_Room_Controller(room);
    // Joining twice is harmless, as the room ignores a tile it already lists.
    if (room) room->Add_Ground_In_Room(*this);
}

void Ground_Controller::Remove_Ground_In_Room()
{
    // The room searches the free list first, then the reserved one.
    if (Room_Controller* room = m_Room_Controller.Get()) room->Remove_Ground_In_Room(*this);
}

void Ground_Controller::Add_Listener()
{
    Base_Turret_Can_Upgrade::Add_Listener();
    // The id test stops a repeated call from subscribing twice.
    if (Utils::Is_Human(type_Player) && Utils::Is_Tutorial_Level() && !m_Id_Tutorial)
        if (Data_In_Game* data_In_Game = Data_In_Game::Instance())
            if ((m_Live_Data_Index_Claimed_Mission_Tutorial = data_In_Game->Get_Live_Data_Index_Claimed_Mission_Tutorial()))
                m_Id_Tutorial = m_Live_Data_Index_Claimed_Mission_Tutorial->OnValueChanged.Add_Listener(
                    *this, [this] { Remove_Tut(); });
    Data_Coin_Energy_Change();
}

void Ground_Controller::Data_Coin_Energy_Change()
{
    // Only ownership decides the marker; coin and energy amounts are not read.
    if (engine::Scene_Object* marker = m_Obj_Upgrade.Get()) marker->Set_Active(Is_Owner());
}

void Ground_Controller::On_Turret_Click()
{
    if (Game_Controller::Get_Is_End_Level() || !Check_Can_Click()) return;
    if (Defence_Screens* screens = Defence_Screens::Instance()) screens->Open_UI_Build(*this, type_Player);
}

void Ground_Controller::Show_Tut_4()
{
    // Clearing first keeps a repeated call from stacking hands.
    Remove_Tut();
    const Game_Content* content = Utils::Get_Content();
    if (!content) return;
    engine::Template_Registry& templates = engine::Engine::Get().Get_Templates();
    const auto place = [&](const std::string& name, engine::Scene_Object* parent) {
        // A missing anchor or template skips that one piece, and the other can still appear.
        if (!parent || name.empty() || !templates.Has(name)) return;
        if (engine::Scene_Object* made = templates.Instantiate(Get_Object().Get_Scene(), name, parent))
            made->Set_Local_Position(engine::Vec3{});
    };
    place(content->m_Data_Prefap_In_Game.m_Pref_Hand_Tut, m_Pos_Tut.Get());
    place(content->m_Data_Prefap_In_Game.m_Pref_BG_Upgrade, m_Pos_BG_Upgrade.Get());
}

void Ground_Controller::Remove_Tut()
{
    // Everything under both anchors goes, so they must hold nothing permanent.
    MyExtensions::Destroy_All_Children(m_Pos_Tut.Get());
    MyExtensions::Destroy_All_Children(m_Pos_BG_Upgrade.Get());
}
