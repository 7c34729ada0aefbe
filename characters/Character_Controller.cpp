// Character_Controller: walking to a bed, lying down, auto-sleep, the inside-room check and death.
#include "characters/Character_Controller.h"

#include "core/Tags.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Player_Manager.h"

namespace {
constexpr const char* k_Check_Inside = "Check_Is_Inside_Room";
}

void Character_Controller::Set_Model_Player_Join_Game(const Model_Player_Join_Game& entry)
{
    m_Model_Player_Join_Game = entry;
    m_Is_Moving = false;
}

bool Character_Controller::Is_Human() const
{
    Game_Controller* controller = Game_Controller::Instance();
    return controller && Get_Type_Player() == controller->Get_Player_Curr();
}

void Character_Controller::Start()
{
    if (Is_Human()) {
        Play_Anim(Type_Animation::Idle);
        m_Speed = k_Speed_Human;
        Get_Object().Set_Tag(Tags::Character);
    } else {
        Play_Anim(Type_Animation::Run);
        m_Speed = k_Speed_AI;
    }
    Invoke_Repeating(k_Check_Inside, k_Time_Check_Inside_Room, k_Time_Check_Inside_Room, [this] { Check_Is_Inside_Room(); });
}

void Character_Controller::Set_Target_Move(Bed_Controller* bed)
{
    m_Target_Move = bed;
    m_Path.clear();
    m_Path_Index = 0;
    m_Is_Moving = true;
    Play_Anim(Type_Animation::Run);
    if (!bed) {
        m_Is_Moving = false;
        return;
    }
    const engine::Vec2 from = Get_Object().Get_Position_2D();
    const engine::Vec2 to = bed->Get_Pos_Character().XY();
    Level_Controller* registry = Level_Controller::Instance();
    if (!registry || !registry->Get_Nav_Mesh().Is_Baked() || !registry->Get_Nav_Mesh().Find_Path(from, to, m_Path)) {
        m_Path = {from, to};
    }
    // The first corner is where the body stands.
    m_Path_Index = m_Path.size() > 1 ? 1 : 0;
}

bool Character_Controller::Auto_Find_Room_Nearest_And_Move()
{
    if (Is_Human()) m_Is_Auto_Sleep = true;
    Level_Controller* registry = Level_Controller::Instance();
    Room_Controller* room =
        registry ? registry->Get_Room_Empty(Get_Object().Get_Position_2D(), true, Get_Type_Player()) : nullptr;
    Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr;
    if (!bed) return false;
    Set_Target_Move(bed);
    return true;
}

void Character_Controller::Update()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    engine::Vec3 position = Get_Object().Get_Position();
    // Bodies lower on the screen are drawn in front.
    Get_Object().Set_Position(engine::Vec3{position.x, position.y, position.y / 1000.0f});
    if (!m_Is_Moving) return;
    Bed_Controller* bed = m_Target_Move.Get();
    if (!bed || bed->Get_Type_Player() != Type_Player::None) {
        Find_Other_Room();
        return;
    }
    Walk(m_Speed * static_cast<float>(engine::Engine::Get().Get_Time().Get_Delta_Time()));
    if (engine::Distance(Get_Object().Get_Position_2D(), bed->Get_Pos_Character().XY()) < k_Distance_Arrived) {
        m_Is_Moving = false;
        End_Move_To_Bed();
    }
}

void Character_Controller::Walk(float step)
{
    engine::Vec2 at = Get_Object().Get_Position_2D();
    while (step > 0.0f && m_Path_Index < m_Path.size()) {
        const engine::Vec2 corner = m_Path[m_Path_Index];
        const float left = engine::Distance(at, corner);
        if (left > step) {
            at = engine::Move_Towards(at, corner, step);
            step = 0.0f;
        } else {
            at = corner;
            step -= left;
            ++m_Path_Index;
        }
    }
    Get_Object().Set_Position(at);
}

void Character_Controller::Find_Other_Room()
{
    Level_Controller* registry = Level_Controller::Instance();
    Room_Controller* room =
        registry ? registry->Get_Room_Empty(Get_Object().Get_Position_2D(), false, Get_Type_Player()) : nullptr;
    if (Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr) {
        Set_Target_Move(bed);
        return;
    }
    m_Is_Moving = false;
    Play_Anim(Type_Animation::Idle);
    // The human sent to bed by auto-sleep starts the clock only by lying down; with no room left for
    // it the match would wait for ever.
    if (m_Is_Auto_Sleep) {
        m_Is_Auto_Sleep = false;
        if (Game_Controller* controller = Game_Controller::Instance()) controller->Init_Config_Time();
    }
}

void Character_Controller::Play_Anim(Type_Animation type_Animation) { m_Curr_Anim = type_Animation; }

void Character_Controller::Change_New_Tag(std::string_view tag) { Get_Object().Set_Tag(tag); }

void Character_Controller::Check_Is_Inside_Room()
{
    if (!Is_Human()) return;
    Level_Controller* registry = Level_Controller::Instance();
    const engine::Vec2 at = Get_Object().Get_Position_2D();
    Room_Controller* room = registry ? registry->Find_Room_Contains(at) : nullptr;
    Game_Controller* controller = Game_Controller::Instance();
    if (!controller) return;
    if (room) {
        m_Room_Inside = room;
        controller->Change_Tag_Character_Player(Tags::Untagged, room);
    } else {
        controller->Change_Tag_Character_Player(Tags::Character, m_Room_Inside.Get());
        m_Room_Inside.Reset();
    }
}

void Character_Controller::End_Move_To_Bed()
{
    Bed_Controller* bed = m_Target_Move.Get();
    if (!bed) return;
    if (m_Is_Auto_Sleep) {
        End_Move_To_Bed(*bed);
        return;
    }
    bed->Set_Player_Owner(Get_Type_Player());
    m_Target_Move.Reset();
    Remove_Body();
}

void Character_Controller::End_Move_To_Bed(Bed_Controller& bed)
{
    if (m_Is_Go_To_Bed || Game_Controller::Get_Is_End_Level() || bed.Get_Type_Player() != Type_Player::None) return;
    m_Is_Go_To_Bed = true;
    m_Is_Moving = false;
    Game_Controller* controller = Game_Controller::Instance();
    if (m_Is_Auto_Sleep) {
        m_Is_Auto_Sleep = false;
        if (controller) controller->Init_Config_Time_After(k_Delay_Clock_After_Auto_Sleep);
    }
    bed.Set_Player_Owner(Get_Type_Player());
    if (controller) {
        controller->Set_Active_Joystick(false);
        controller->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_1, Get_Type_Player());
    }
    if (Level_Controller* registry = Level_Controller::Instance()) registry->Hide_Tut_Find_Empty_Room();
    Remove_Body();
}

void Character_Controller::On_Died()
{
    if (m_Is_Died) return;
    m_Is_Died = true;
    m_Is_Moving = false;
    m_Is_Auto_Sleep = false;
    Game_Controller* controller = Game_Controller::Instance();
    if (controller && Is_Human()) controller->Set_Active_Joystick(false);
    if (Player_Manager* roster = Player_Manager::Instance())
        if (Data_Player* data_Player = roster->Get_Data_Player(Get_Type_Player())) data_Player->Notify_Die(true);
    const bool was_Human = Is_Human();
    Remove_Body();
    if (!controller) return;
    // Through the guarded ending, so that a result already on its way is not shown twice.
    if (was_Human && controller->Get_Type_Mode_Play() == Type_Mode_Play::Player)
        controller->Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
    controller->Decrease_Player_In_Map();
}

void Character_Controller::Remove_Body()
{
    Cancel_Invoke(k_Check_Inside);
    engine::Scene_Object& body = Get_Object();
    if (engine::Scene_Object* camera = engine::Engine::Get().Get_Scenes().Find_With_Tag(Tags::MainCamera))
        if (camera->Is_Descendant_Of(body)) camera->Set_Parent(nullptr, true);
    body.Destroy();
}
