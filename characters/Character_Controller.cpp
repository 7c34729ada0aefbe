// Character_Controller: walking to a bed, the joystick, door locks, the inside-room check, lying down and death.
#include "characters/Character_Controller.h"

#include "characters/Character_Screens.h"
#include "characters/Collider_Check_Door.h"
#include "characters/Collider_Check_Inside_Room.h"
#include "characters/Collider_Lock_Player_Move.h"
#include "characters/Player_Collider.h"
#include "core/Animations.h"
#include "core/MyExtensions.h"
#include "core/Tags.h"
#include "data/Map_Grid.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Nav_Agent.h"
#include "engine/Nav_Surface.h"
#include "engine/Scene.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Renderer.h"
#include "engine/Trigger_Shape.h"
#include "engine/UI_Rect.h"
#include "engine/Virtual_Joystick.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Boss.h"
#include "match/Player_Manager.h"
#include "save/SoundController.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr const char* k_Call_Check_Inside = "Check_Is_Inside_Room";
constexpr const char* k_Name_Room_Tut = "Room_4";

// The body's own trigger and its sensors, in world units.
constexpr engine::Vec2 k_Size_Box{0.5f, 0.5f};
constexpr float k_Radius_Bed_Sensor = 0.2f;
// With the lock marker's radius it touches within 0.5 of the lock point, where a held body is let go.
constexpr float k_Radius_Door_Sensor = 0.5f - Collider_Lock_Player_Move::k_Radius;
constexpr float k_Radius_Inside_Probe = 0.1f;

// The surface bodies walk on is the registry's; without a registry, whatever surface the scene has.
engine::Nav_Surface* Walk_Surface()
{
    Level_Controller* registry = Level_Controller::Instance();
    return registry ? registry->Get_Walk_Surface() : engine::Nav_Surface::Find_Default();
}

// The main camera hangs under the human's body while it walks; it must not be destroyed with it.
void Detach_Main_Camera(engine::Scene_Object& body)
{
    if (engine::Scene_Object* camera = engine::Engine::Get().Get_Scenes().Find_With_Tag(Tags::MainCamera))
        if (camera->Is_Descendant_Of(body)) camera->Set_Parent(nullptr, true);
}

engine::Scene_Object& Make_Sensor(engine::Scene_Object& body, const char* name, float radius)
{
    engine::Scene_Object& sensor = body.Get_Scene().Create_Object(name, &body);
    sensor.Set_Local_Position(engine::Vec3{});
    sensor.Set_Active(false);
    sensor.Add_Component<engine::Trigger_Shape>().Set_Circle(radius);
    return sensor;
}

} // namespace

// ---- The occupant ----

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

// ---- Life ----

void Character_Controller::Awake()
{
    Get_Object().Set_Layer(k_Layer_Body);
    Make_Missing_Parts();
}

void Character_Controller::Make_Missing_Parts()
{
    engine::Scene_Object& body = Get_Object();
    if (!m_Agent) m_Agent = body.Get_Component<engine::Nav_Agent>();
    if (!m_Agent) m_Agent = &body.Add_Component<engine::Nav_Agent>();
    if (engine::Nav_Agent* agent = m_Agent.Get()) {
        // Bodies run at their speed from the first step; the agent is on only while walking.
        agent->m_Acceleration = 0.0f;
        agent->m_Stopping_Distance = 0.0f;
        agent->Set_Enabled(false);
    }
    if (!boxCollider) boxCollider = body.Get_Component<engine::Trigger_Shape>();
    if (!boxCollider) {
        engine::Trigger_Shape& box = body.Add_Component<engine::Trigger_Shape>();
        box.Set_Box(k_Size_Box);
        boxCollider = &box;
    }
    if (!m_Obj_Look_At) {
        engine::Scene_Object& look = body.Get_Scene().Create_Object("Look_At", &body);
        look.Set_Local_Position(engine::Vec3{});
        m_Obj_Look_At = &look;
    }
    if (!m_Obj_Player_Collider) m_Obj_Player_Collider = &Make_Sensor(body, "Player_Collider", k_Radius_Bed_Sensor);
    if (!m_Obj_Collider_Door) m_Obj_Collider_Door = &Make_Sensor(body, "Collider_Door", k_Radius_Door_Sensor);
    if (!m_Collider_Check_Inside_Room) {
        engine::Scene_Object& probe = Make_Sensor(body, "Collider_Check_Inside_Room", k_Radius_Inside_Probe);
        m_Collider_Check_Inside_Room = &probe.Add_Component<Collider_Check_Inside_Room>();
    }
    // A template may bring the sensor objects without their behaviour; each sensor knows its body.
    if (engine::Scene_Object* sensor = m_Obj_Player_Collider.Get()) {
        Player_Collider* bed_Sensor = sensor->Get_Component<Player_Collider>();
        if (!bed_Sensor) bed_Sensor = &sensor->Add_Component<Player_Collider>();
        bed_Sensor->m_Character_Controller = this;
    }
    if (engine::Scene_Object* sensor = m_Obj_Collider_Door.Get()) {
        Collider_Check_Door* door_Sensor = sensor->Get_Component<Collider_Check_Door>();
        if (!door_Sensor) door_Sensor = &sensor->Add_Component<Collider_Check_Door>();
        door_Sensor->m_Character_Controller = this;
    }
    if (Collider_Check_Inside_Room* probe = m_Collider_Check_Inside_Room.Get()) probe->m_Character_Controller = this;
}

void Character_Controller::Start()
{
    const bool is_Human = Is_Human();
    Get_Object().Set_Tag(Tags::Character);
    MyExtensions::Set_Active(m_Obj_Player_Collider.Get(), is_Human);
    MyExtensions::Set_Active(m_Obj_Collider_Door.Get(), is_Human);
    MyExtensions::Set_Active(m_Pointer.Get(), is_Human);
    // Only the human's inside state is ever read (its tag, its room's mark), so only it probes.
    if (Collider_Check_Inside_Room* probe = m_Collider_Check_Inside_Room.Get())
        probe->Get_Object().Set_Active(is_Human);
    if (is_Human) {
        Play_Anim(Type_Animation::Idle);
        m_Speed = k_Speed_Human;
        Ensure_Door_Markers();
        if (Game_Controller* controller = Game_Controller::Instance())
            if (engine::Scene_Object* holder = controller->m_Obj_Joystick.Get())
                if (auto* joystick = holder->Get_Component_In_Children<engine::Virtual_Joystick>(true))
                    Listen_To_Joystick(*joystick);
        Invoke_Repeating(k_Call_Check_Inside, k_Time_Check_Inside_Room, k_Time_Check_Inside_Room,
                         [this] { Check_Is_Inside_Room(); });
    } else {
        Play_Anim(Type_Animation::Run);
        m_Speed = k_Speed_AI;
    }
    if (engine::Nav_Agent* agent = m_Agent.Get()) agent->m_Speed = m_Speed;
    m_Order_In_Layer = static_cast<int>(std::trunc(-10.0f * Get_Object().Get_Position().y));
    if (engine::Skeleton_Animation* anim = m_Anim.Get())
        if (auto* renderer = anim->Get_Object().Get_Component<engine::Skeleton_Renderer>())
            renderer->Set_Sorting(engine::Sorting_Layer::Characters, m_Order_In_Layer);
}

void Character_Controller::On_Disable() { Stop_Run_Sound(); }

void Character_Controller::Ensure_Door_Markers()
{
    std::vector<engine::Scene_Object*> doors;
    engine::Engine::Get().Get_Scenes().Find_Objects_With_Tag(Tags::Door, doors);
    for (engine::Scene_Object* object : doors)
        if (Door_Controller* door = object->Get_Component<Door_Controller>(); door && door->Get_Room_Controller())
            Collider_Lock_Player_Move::Ensure_For_Door(*door);
}

// ---- Every frame ----

void Character_Controller::Update()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    engine::Scene_Object& body = Get_Object();
    body.Set_Local_Rotation(0.0f);
    const engine::Vec3 position = body.Get_Position();
    // Bodies lower on the screen are drawn in front: by depth, and by order in the drawing layer.
    body.Set_Position(engine::Vec3{position.x, position.y, position.y / 1000.0f});
    const int order = static_cast<int>(std::trunc(-10.0f * position.y));
    if (order != m_Order_In_Layer) {
        m_Order_In_Layer = order;
        if (engine::Skeleton_Animation* anim = m_Anim.Get())
            if (auto* renderer = anim->Get_Object().Get_Component<engine::Skeleton_Renderer>())
                renderer->Set_Sorting(engine::Sorting_Layer::Characters, order);
    }

    if (m_Is_Moving) {
        Bed_Controller* bed = m_Target_Move.Get();
        if (bed && bed->Get_Type_Player() == Type_Player::None && !bed->Get_Is_Die()) {
            engine::Nav_Agent* agent = m_Agent.Get();
            const engine::Vec2 next = m_Is_Walking_Straight ? m_Straight_Destination
                                      : agent               ? agent->Get_Steering_Target()
                                                            : position.XY();
            Face(next.x > position.x);
            if (engine::Distance(position.XY(), bed->Get_Pos_Character().XY()) < k_Distance_Arrived) {
                m_Is_Moving = false;
                Stop_Walking();
                End_Move_To_Bed();
                return;
            }
        } else {
            Find_Other_Room();
        }
    }
    if (m_Is_Moving_By_Joystick) Face(m_Is_Look_Right);
    // A body a monster holds stays held; a door lets go once the body has stepped away from it.
    if (m_Is_Lock_Move && !m_Is_Caught &&
        engine::Distance_Squared(Get_Object().Get_Position_2D(), m_Pos_Door) > k_Distance_Release_Lock_Squared)
        Reset_Lock_Move();
    Walk_Straight();
}

void Character_Controller::Face(bool is_Right)
{
    if (engine::Scene_Object* look = m_Obj_Look_At.Get()) look->Set_Mirrored(!is_Right);
}

// ---- Walking ----

void Character_Controller::Walk_To(engine::Vec2 destination)
{
    m_Is_Walking_Straight = false;
    engine::Nav_Agent* agent = m_Agent.Get();
    engine::Nav_Surface* surface = Walk_Surface();
    if (agent && surface) {
        agent->m_Speed = m_Speed;
        agent->Set_Surface(surface);
        agent->Set_Enabled(true);
        agent->Resume();
        // No path (an unreachable spot) leaves the body standing rather than walking through walls.
        agent->Set_Destination(destination);
        return;
    }
    if (agent) agent->Set_Enabled(false);
    m_Is_Walking_Straight = true;
    m_Straight_Destination = destination;
}

void Character_Controller::Stop_Walking()
{
    m_Is_Walking_Straight = false;
    if (engine::Nav_Agent* agent = m_Agent.Get()) {
        agent->Reset_Path();
        agent->Set_Enabled(false);
    }
}

void Character_Controller::Walk_Straight()
{
    if (!m_Is_Walking_Straight) return;
    const float step = m_Speed * static_cast<float>(engine::Engine::Get().Get_Time().Get_Delta_Time());
    const engine::Vec2 at = engine::Move_Towards(Get_Object().Get_Position_2D(), m_Straight_Destination, step);
    Get_Object().Set_Position(at);
    if (at == m_Straight_Destination) m_Is_Walking_Straight = false;
}

void Character_Controller::Set_Target_Move(Bed_Controller* bed)
{
    if (m_Is_Caught || m_Is_Died) return;
    m_Target_Move = bed;
    if (m_Is_Moving_By_Joystick) Stop_Run_Sound();
    m_Is_Moving_By_Joystick = false;
    m_Is_Moving = true;
    Play_Anim(Type_Animation::Run);
    if (bed) {
        Walk_To(bed->Get_Pos_Character().XY());
    } else {
        Stop_Walking();
    }
}

bool Character_Controller::Auto_Find_Room_Nearest_And_Move()
{
    if (Character_Screens* screens = Character_Screens::Instance()) screens->Hide_Tut_Hand();
    if (Is_Human()) m_Is_Auto_Sleep = true;
    Level_Controller* registry = Level_Controller::Instance();
    Room_Controller* room =
        registry ? registry->Get_Room_Empty(Get_Object().Get_Position_2D(), true, Get_Type_Player()) : nullptr;
    m_Room_Finding = room;
    Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr;
    if (!bed) return false;
    Set_Target_Move(bed);
    return true;
}

void Character_Controller::Find_Other_Room()
{
    Level_Controller* registry = Level_Controller::Instance();
    Room_Controller* room =
        registry ? registry->Get_Room_Empty(Get_Object().Get_Position_2D(), false, Get_Type_Player()) : nullptr;
    m_Room_Finding = room;
    if (Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr) {
        Set_Target_Move(bed);
        return;
    }
    m_Is_Moving = false;
    m_Target_Move.Reset();
    Stop_Walking();
    Play_Anim(Type_Animation::Idle);
    // The human sent to bed by auto-sleep starts the clock only by lying down; with no room left for
    // it the match would wait for ever.
    if (m_Is_Auto_Sleep) {
        m_Is_Auto_Sleep = false;
        if (Game_Controller* controller = Game_Controller::Instance()) controller->Init_Config_Time();
    }
}

// ---- The joystick ----

// While the body walks to a bed on its own (auto-sleep) the joystick neither steers it nor stops it:
// a key still held when auto-sleep hid the joystick would otherwise end that walk halfway, and the
// clock, which waits for the human to lie down, would never start.
void Character_Controller::Start_Move_By_Joystick()
{
    if (m_Is_Caught || m_Is_Died || m_Is_Moving) return;
    if (!m_Is_Run_Sound) SoundController::Play_Sounds(Type_Sound::Character_Run);
    m_Is_Run_Sound = true;
    m_Is_Moving_By_Joystick = true;
    Play_Anim(Type_Animation::Run);
}

void Character_Controller::On_Move_By_JoyStick(engine::Vec2 direction)
{
    if (m_Is_Caught || m_Is_Died || m_Is_Moving) return;
    m_Is_Look_Right = direction.x > 0.0f;
    engine::Vec2 target = Get_Object().Get_Position_2D() + direction;
    if (m_Is_Lock_Move) {
        switch (m_Direction_Door) {
        case Type_Direction::Top: target.y = std::min(target.y, m_Pos_Door.y); break;
        case Type_Direction::Left: target.x = std::max(target.x, m_Pos_Door.x); break;
        case Type_Direction::Right: target.x = std::min(target.x, m_Pos_Door.x); break;
        case Type_Direction::Bottom: target.y = std::max(target.y, m_Pos_Door.y); break;
        default: break;
        }
    }
    m_Target_Move_By_Joystick = target;
    Walk_To(target);
}

void Character_Controller::End_Move_By_Joystick()
{
    Stop_Run_Sound();
    m_Is_Moving_By_Joystick = false;
    if (m_Is_Moving) return;
    Stop_Walking();
    Play_Anim(Type_Animation::Idle);
}

void Character_Controller::Listen_To_Joystick(engine::Virtual_Joystick& joystick)
{
    joystick.Add_On_Move_Start(*this, [this] { Start_Move_By_Joystick(); });
    joystick.Add_On_Move(*this, [this](engine::Vec2 direction) { On_Move_By_JoyStick(direction); });
    joystick.Add_On_Move_End(*this, [this] { End_Move_By_Joystick(); });
}

void Character_Controller::Stop_Run_Sound()
{
    // Only the body that started the run sound stops it: a computer body that goes away must not
    // silence the human's steps.
    if (!m_Is_Run_Sound) return;
    m_Is_Run_Sound = false;
    SoundController::Stop_Sounds(Type_Sound::Character_Run);
}

// ---- Doors ----

void Character_Controller::Lock_Move(Door_Controller* door, Type_Direction type_Direction)
{
    if (!door || m_Is_Died) return;
    // Held at a second door: the first one's marker would otherwise stay off for the rest of the match.
    if (Door_Controller* previous = m_Door_Controller.Get(); previous && previous != door)
        previous->Set_Active_Collider_Lock_Player_Move(true);
    m_Is_Lock_Move = true;
    m_Door_Controller = door;
    m_Pos_Door = Collider_Lock_Player_Move::Get_Pos_Lock(*door).XY();
    door->Set_Active_Collider_Lock_Player_Move(false);
    m_Direction_Door = Map_Grid::Get_Reflect_Direction(type_Direction);
}

void Character_Controller::Reset_Lock_Move()
{
    m_Is_Lock_Move = false;
    // Re-armed rather than left off: with the probe off no room would ever be reported again, and the
    // human would stay "Character" (a monster's target) inside a room for the rest of the match.
    Set_Active_Check_Inside_Room();
    Release_Door_Sensor();
}

void Character_Controller::Release_Door_Sensor()
{
    if (Door_Controller* door = m_Door_Controller.Get()) door->Set_Active_Collider_Lock_Player_Move(true);
    m_Door_Controller.Reset();
}

// ---- Inside a room ----

void Character_Controller::Set_Active_Check_Inside_Room()
{
    Collider_Check_Inside_Room* probe = m_Collider_Check_Inside_Room.Get();
    if (!probe || !probe->Get_Object().Is_Active_Self()) return;
    probe->Get_Object().Set_Active(false);
    probe->Get_Object().Set_Active(true);
}

bool Character_Controller::Check_Is_Inside_Room()
{
    Room_Controller* room = m_Room_Inside.Get();
    const engine::Vec2 at = Get_Object().Get_Position_2D();
    const bool is_Inside = room && room->Check_Inside_In_Room(at.x, at.y);
    m_Is_Inside_Room = is_Inside;
    if (!Is_Human()) return is_Inside;
    if (Game_Controller* controller = Game_Controller::Instance()) {
        controller->Change_Tag_Character_Player(is_Inside ? Tags::Untagged : Tags::Character, room);
    }
    if (!is_Inside) m_Room_Inside.Reset();
    return is_Inside;
}

bool Character_Controller::Check_Is_Inside_Room_Tut() const
{
    Room_Controller* room = m_Room_Inside.Get();
    return m_Is_Inside_Room && room && room->Get_Object().Get_Name() == k_Name_Room_Tut;
}

void Character_Controller::Set_Current_Room_Inside(Room_Controller* room) { m_Room_Inside = room; }

// ---- Monsters ----

void Character_Controller::Set_Boss_Follow(Match_Boss* boss_Movement) { m_Boss_Follow_Character = boss_Movement; }

void Character_Controller::Stop_By_Boss()
{
    m_Is_Caught = true;
    m_Is_Moving = false;
    Stop_Run_Sound();
    m_Is_Moving_By_Joystick = false;
    m_Is_Lock_Move = true;
    Stop_Walking();
}

// ---- Look ----

void Character_Controller::Play_Anim(Type_Animation type_Animation)
{
    m_Curr_Anim = type_Animation;
    engine::Skeleton_Animation* anim = m_Anim.Get();
    const engine::Skeleton_Asset* asset = anim ? anim->Get_Asset() : nullptr;
    if (!asset) return;
    const std::string_view name = Animations::Get_Name_Animation(type_Animation, Get_Type_Player());
    if (asset->Find_Clip(name)) anim->Set_Animation(name, true);
}

void Character_Controller::Change_New_Tag(std::string_view tag)
{
    // Only a change is announced: the inside-room check retags every 0.125 s, and re-enabling the
    // trigger each time would make every monster detector hear the body arrive again and again.
    if (Get_Object().Compare_Tag(tag)) return;
    Get_Object().Set_Tag(tag);
    if (engine::Trigger_Shape* box = boxCollider.Get(); box && box->Is_Enabled()) {
        box->Set_Enabled(false);
        box->Set_Enabled(true);
    }
}

// ---- Lying down ----

void Character_Controller::End_Move_To_Bed()
{
    Bed_Controller* bed = m_Target_Move.Get();
    if (!bed) return;
    // The human always lies down as the human (camera, joystick, display), whoever sent it walking.
    if (m_Is_Auto_Sleep || Is_Human()) {
        if (!End_Move_To_Bed(*bed)) Find_Other_Room();
        return;
    }
    Room_Controller* room = bed->Get_Room_Controller();
    // A bed without a room cannot take anyone: removing the body would leave the occupant nowhere.
    if (!room || bed->Get_Is_Die() || bed->Get_Type_Player() != Type_Player::None) {
        Find_Other_Room();
        return;
    }
    if (Character_Screens* screens = Character_Screens::Instance())
        screens->Register_Postion_Player(Get_Type_Player(), bed->Get_Pos_Character());
    bed->Set_Player_Owner(Get_Type_Player());
    if (Match_Boss* chaser = m_Boss_Follow_Character.Get(); chaser && chaser->Get_Room_Attacking() != room)
        if (Door_Controller* door = room->Get_Door_Of_Room()) door->Set_Boss_Follow(chaser);
    m_Target_Move.Reset();
    Remove_Body();
}

bool Character_Controller::End_Move_To_Bed(Bed_Controller& bed)
{
    if (m_Is_Go_To_Bed || m_Is_Died || Game_Controller::Get_Is_End_Level()) return false;
    Room_Controller* room = bed.Get_Room_Controller();
    if (!room || bed.Get_Is_Die() || bed.Get_Type_Player() != Type_Player::None) return false;
    m_Is_Go_To_Bed = true;
    m_Is_Moving = false;
    Game_Controller* controller = Game_Controller::Instance();
    Character_Screens* screens = Character_Screens::Instance();
    const Type_Player slot = Get_Type_Player();
    if (m_Is_Auto_Sleep) {
        m_Is_Auto_Sleep = false;
        if (screens) screens->Set_Active_Follow_Me(false);
        if (controller) controller->Init_Config_Time_After(k_Delay_Clock_After_Auto_Sleep);
    }
    bed.Set_Player_Owner(slot);
    Detach_Main_Camera(Get_Object());
    if (controller) controller->Set_Active_Joystick(false);
    if (screens) {
        screens->Player_Go_To_Bed_Done();
        screens->Hide_Tut_Hand();
        screens->Register_Postion_Player(slot, bed.Get_Pos_Character());
    }
    // The in-match gift timer starts here once the in-match gift exists.
    // The chaser is handed to the door (it turns to it), and one that followed into the room goes
    // straight for this bed.
    if (Match_Boss* chaser = m_Boss_Follow_Character.Get()) {
        engine::Handle<Match_Boss> follower = chaser;
        if (Door_Controller* door = room->Get_Door_Of_Room()) door->Set_Boss_Follow(chaser);
        if (Match_Boss* still = follower.Get()) still->Check_Target_Attack_Bed(bed);
    }
    // Two picks with the second perk, whether or not the first is also unlocked: never three.
    const int picks = Utils::Is_Unlocked(Type_Skill_Tree::Skill_24_Get_2_Random_Turret)  ? 2
                      : Utils::Is_Unlocked(Type_Skill_Tree::Skill_9_Get_1_Random_Turret) ? 1
                                                                                         : 0;
    if (picks > 0 && screens) screens->Open_UI_Select_Turret(picks);
    if (controller) controller->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_1, slot);
    if (Level_Controller* registry = Level_Controller::Instance()) registry->Hide_Tut_Find_Empty_Room();
    Remove_Body();
    return true;
}

// ---- Death ----

void Character_Controller::On_Died()
{
    if (m_Is_Died) return;
    m_Is_Died = true;
    m_Is_Moving = false;
    m_Is_Auto_Sleep = false;
    Stop_Run_Sound();
    m_Is_Moving_By_Joystick = false;
    m_Is_Lock_Move = true;
    Stop_Walking();
    const bool is_Human = Is_Human();
    Game_Controller* controller = Game_Controller::Instance();
    if (is_Human) {
        Detach_Main_Camera(Get_Object());
        if (controller) controller->Set_Active_Joystick(false);
    }
    if (Player_Manager* roster = Player_Manager::Instance())
        if (Data_Player* data_Player = roster->Get_Data_Player(Get_Type_Player())) data_Player->Notify_Die(true);
    if (controller) {
        // Through the guarded ending, so that a result already on its way is not shown twice.
        if (is_Human && controller->Get_Type_Mode_Play() == Type_Mode_Play::Player)
            controller->Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Lose);
        controller->Decrease_Player_In_Map();
    }
    Remove_Body();
}

void Character_Controller::Remove_Body()
{
    Cancel_Invoke();
    Stop_Run_Sound();
    Release_Door_Sensor();
    Detach_Main_Camera(Get_Object());
    Get_Object().Destroy();
}
