// Base_Boss: creation, walking to doors and striking them, the sleeper, chases, health, stuns, death (growth and skills: Base_Boss_Skills.cpp).
#include "monsters/Base_Boss.h"

#include "characters/Character_Controller.h"
#include "core/MyExtensions.h"
#include "data/Game_Content.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Particle_Effect.h"
#include "engine/World_Text.h"
#include "match/Data_In_Game.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "monsters/Boss_Animation.h"
#include "monsters/Boss_Manager.h"
#include "monsters/Boss_Movement.h"
#include "monsters/Collider_Boss_Detect_Turret.h"
#include "monsters/Collider_Detect_Character.h"
#include "monsters/Health_Bar.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/SoundController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* k_Call_Start_Attack = "Start_Attack";
constexpr const char* k_Call_Loop_Check_Can_Attack_Door = "Loop_Check_Can_Attack_Door";
constexpr const char* k_Call_Reset_Spam_Attack = "Reset_Spam_Attack";
constexpr const char* k_Call_Kill_Player_Done = "On_Ready_Kill_Player_Done";
constexpr const char* k_Call_Recheck_Finded_Room = "Recheck_Finded_Room";
constexpr const char* k_Call_Reset_Take_Damaging = "Reset_Take_Damaging";
constexpr const char* k_Call_Set_Stun_Boss_By_Trap = "Set_Stun_Boss";
constexpr const char* k_Call_Reset_Stun_By_Trap = "Reset_Status_Effect_Stun_By_Trap";
constexpr const char* k_Call_Reset_All_Effect_Stun = "Reset_Status_All_Effect_Stun";

constexpr double k_Time_Check_Can_Attack_Door = 0.125;
constexpr double k_Time_Reset_Spam_Attack = 1.0;
constexpr double k_Time_Kill_Player = 1.0;
constexpr double k_Time_Lock_Anim_Attack = 0.01;
constexpr double k_Time_Retry_Choice = 1.0;
constexpr double k_Time_Recheck_Finded_Room = 1.0;
constexpr float k_Distance_Shortcut_Squared = 1.0f;
constexpr float k_Ratio_Health_Tut_Use_Item = 0.3f;

bool Is_Strike(Type_Animation type) { return type == Type_Animation::Attack || type == Type_Animation::Attack2; }

bool Is_Story() { return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story; }

// The human plays a monster: nobody's room is the human's to force.
bool Is_Boss_Mode() { return DataSaved::Get_Type_Mode_Play() == Type_Mode_Play::Boss; }

const Data_Effect* Effects()
{
    const Game_Content* content = Utils::Get_Content();
    return content ? &content->m_Data_Effect : nullptr;
}

bool Has_Effect(const engine::Scene_Object* anchor)
{
    if (!anchor) return false;
    for (const engine::Scene_Object* child : anchor->Get_Children())
        if (child->Is_Alive()) return true;
    return false;
}

std::function<void()>& Quest_Hook_Kill_Monster()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void Base_Boss::Set_Quest_Hook_Kill_Monster(std::function<void()> hook) { Quest_Hook_Kill_Monster() = std::move(hook); }

// ---- Life ----

void Base_Boss::Awake()
{
    if (!m_Boss_Movement) m_Boss_Movement = Get_Component<Boss_Movement>();
    if (!m_Boss_Animation) m_Boss_Animation = Get_Component<Boss_Animation>();
    if (!m_Collider_Detect_Target) m_Collider_Detect_Target = Get_Object().Get_Component_In_Children<Collider_Boss_Detect_Turret>(true);
    if (!m_Collider_Detect_Character) m_Collider_Detect_Character = Get_Object().Get_Component_In_Children<Collider_Detect_Character>(true);
    if (!m_Skill_Boss_Controller) m_Skill_Boss_Controller = Get_Component<Skill_Boss_Controller>();
    if (!m_Skill_Boss_Controller) m_Skill_Boss_Controller = &Get_Object().Add_Component<Skill_Boss_Controller>();
}

// The roster has set the level class and the target level by now: a monster starts at its first frame.
void Base_Boss::Start()
{
    m_Is_Tutorials = !DataSaved::Get_Is_Complete_Tutorial() && Is_Story() && DataSaved::Get_Current_Loading_Level() == 0;
    Reset_Room_Choice();
    Init_Data(level_Curr < m_Target_Level);
    if (m_Target_Level > 0) Increase_Level_Auto();
    if (engine::Particle_Effect* drain = m_Effect_Skill_I.Get()) drain->Get_Object().Set_Active(false);
    SoundController::Play_Sounds(Type_Sound::Boss_Appear);
    if (Boss_Manager* roster = Boss_Manager::Instance())
        if (Data_Boss* kind = roster->Get_Data_Boss(m_Type_Boss)) m_Live_Data_Boss_Die = kind->Get_Live_Data_Boss_Die();
    m_Time_Attack_Door = k_Time_Attack_Door;
    if (Data_In_Game* data_In_Game = Data_In_Game::Instance()) {
        m_Live_Data_Loop_Time = data_In_Game->Get_Live_Data_Loop_Time();
        if (m_Live_Data_Loop_Time) m_Live_Data_Loop_Time->OnValueChanged.Add_Listener(*this, [this] { Loop_Time(); });
        // A monster that arrives while the stun item holds is stunned at once.
        m_Live_Data_Item_SP_Stun = data_In_Game->Get_Live_Data_Item_SP_Stun();
        if (m_Live_Data_Item_SP_Stun) {
            m_Live_Data_Item_SP_Stun->OnValueChanged.Add_Listener(*this, [this] { On_Live_Data_Item_SP_Stun(); });
            On_Live_Data_Item_SP_Stun();
        }
    }
    Update_Report();
}

void Base_Boss::Reset_Room_Choice()
{
    m_Count_Room_Has_Player = 0;
    m_Turn_Force_Has_Player = Draw_Turn_Force_Has_Player();
}

int Base_Boss::Draw_Turn_Force_Has_Player() const
{
    const Level_Controller* registry = Level_Controller::Instance();
    return registry && registry->Get_Count_All_Room_Has_Player() <= 2 ? 2 : 3;
}

void Base_Boss::Init_Data(bool Is_Increasing_Level_Auto)
{
    level_Curr = 0;
    curr_Exp = 0;
    m_Is_Spam_Attack = false;
    m_Is_Moving_To_Health_Point = false;
    m_Is_Live = true;
    Game_Controller* controller = Game_Controller::Instance();
    m_Is_Force_Attack_Player = controller && controller->Get_Is_Timing_AB_Vampire_Attack();
    Update_Data_Boss();
    m_Pool_Random_Skill = model_Info_Boss_Curr.m_Pool_Skill;
    m_Is_Increasing_Level_Auto = Is_Increasing_Level_Auto;
    if (!Is_Increasing_Level_Auto) Start_Move_To_Door();
    Show_Health_Bar(true);
}

// The brain's every "show the bar" is forced: a full bar shows too, and only a challenge strike (or the
// death) hides it.
void Base_Boss::Show_Health_Bar(bool is_Show)
{
    if (Health_Bar* bar = m_Health_Bar.Get()) bar->Set_Force_Show_Progress(is_Show);
}

float Base_Boss::Get_Curr_Health() const
{
    const Health_Bar* bar = m_Health_Bar.Get();
    return bar ? bar->Get_Curr_Health() : 0.0f;
}

void Base_Boss::On_Disable()
{
    Stop_Attacking_Room();
    Leave_Line_Up();
    // Skill N's charm too: its release comes with the cooldown, which is cancelled here, and a charmed
    // turret left so would never fire again.
    for (Type_Skill_Boss held : {Type_Skill_Boss::Skill_A, Type_Skill_Boss::Skill_K, Type_Skill_Boss::Skill_N})
        Release_Turret_Effect(held);
    Cancel_Invoke();
    m_Tween_Lock_Anim_Attack.Kill();
    m_Tween_Start_Move_To_Door.Kill();
    m_Tween_Start_Restore_Health.Kill();
}

void Base_Boss::On_Destroy()
{
    Update_Report();
    if (m_Live_Data_Loop_Time) m_Live_Data_Loop_Time->OnValueChanged.Remove_Listeners(*this);
    if (m_Live_Data_Item_SP_Stun) m_Live_Data_Item_SP_Stun->OnValueChanged.Remove_Listeners(*this);
}

void Base_Boss::Update_Report() const
{
    Boss_Manager* roster = Boss_Manager::Instance();
    Boss_Report* report = roster ? roster->Get_Report(m_Id_Report) : nullptr;
    if (!report) return;
    report->m_Kind = m_Type_Boss;
    report->m_Difficulty = m_Type_Level;
    report->m_Level = level_Curr;
    report->m_Health = Get_Curr_Health();
    report->m_Max_Health = max_Health;
    report->m_Is_Alive = m_Is_Live && Is_Alive();
    if (const Room_Controller* room = m_Room_Attacking.Get()) report->m_Room = room->Get_Object().Get_Name();
}

// ---- Choosing and approaching a room ----

void Base_Boss::Cancel_Start_Move_To_Door()
{
    Cancel_Invoke(k_Call_Start_Move_To_Door);
    m_Tween_Start_Move_To_Door.Kill();
}

void Base_Boss::Leave_Damaged_Room()
{
    const Game_Controller* controller = Game_Controller::Instance();
    if (!m_Moving_From_Health_Point && controller && controller->Get_Sum_Player_In_Map() >= 2 && m_Is_Take_Damaged_To_Room) {
        Check_Stun_By_Trap();
    } else {
        m_Moving_From_Health_Point = false;
    }
}

void Base_Boss::Leave_Line_Up()
{
    if (Room_Controller* room = m_Room_Line_Up.Get()) room->Remove_Boss_Line_Up(*this);
    m_Room_Line_Up.Reset();
    m_Is_In_Pos_Line_Up = false;
}

void Base_Boss::Start_Move_To_Door()
{
    m_Tmp_Moving_From_Health_Point = m_Moving_From_Health_Point;
    m_Is_In_Pos_Line_Up = false;
    // Whatever asked, an older pending choice must not fire on top of this one.
    Cancel_Start_Move_To_Door();
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live) return;
    // A new choice ends a retreat, whoever asked for it: a restore step left running would go on
    // healing the monster on its way to the next door, and choose again when it is full.
    m_Is_Moving_To_Health_Point = false;
    m_Tween_Start_Restore_Health.Kill();
    if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Set_Active_Anim_Door_Attack(false);
    Set_Active_Collider_Detect_Target(false);
    Leave_Damaged_Room();
    Stop_Attacking_Room();
    // A monster that chooses again leaves the line it stood in: left listed, that room would later
    // call it back from wherever it had gone.
    Leave_Line_Up();
    m_Is_Founded_Room = false;
    Schedule_Call(k_Call_Recheck_Finded_Room, k_Time_Recheck_Finded_Room, [this] { Recheck_Finded_Room(); });
    // The choice reads the room chosen last before it is replaced.
    Room_Controller* room = Get_Random_Room_Has_Player();
    m_Room_Attacking = room;
    m_Is_Take_Damaged_To_Room = false;
    m_Is_Founded_Room = true;
    Cancel_Invoke(k_Call_Recheck_Finded_Room);
    Cancel_Invoke(k_Call_Start_Attack);
    Show_Health_Bar(true);
    Update_Report();
    if (room) {
        m_Count_Check_Null_Room = 0;
        if (!room->Get_Door_Of_Room()) {
            Start_Move_Attack_Player();
        } else if (RootManager::Check_AB_Boss_Line_Up() && room->Get_Count_Boss_Attacking() > 1) {
            Move_To_Line_Up();
        } else {
            Move_And_Attack_Door();
        }
        return;
    }
    ++m_Count_Check_Null_Room;
    // It stays where it is: the walk of its last choice would end at a door it no longer targets.
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Drop_Move();
    Level_Controller* registry = Level_Controller::Instance();
    // Stranded: with nothing occupied, or after the fifth empty choice in a row, it stands where it is.
    if (!registry || registry->Get_Count_All_Room_Has_Player() == 0 || m_Count_Check_Null_Room > k_Max_Count_Check_Null_Room)
        return;
    Play_Animation(Type_Animation::Idle);
    registry->Recheck_Room_Has_Player();
    m_List_Room_Will_Attacking.clear();
    m_Tween_Start_Move_To_Door =
        engine::Engine::Get().Get_Tweens().Delayed_Call(*this, k_Time_Retry_Choice, [this] { Start_Move_To_Door(); });
}

// Armed while a choice runs; a choice always completes at once, so this only guards a choice that
// could not finish.
void Base_Boss::Recheck_Finded_Room()
{
    if (m_Is_Founded_Room) return;
    ++m_Count_Check_Null_Room;
    const Level_Controller* registry = Level_Controller::Instance();
    if (!registry || registry->Get_Count_All_Room_Has_Player() == 0 || m_Count_Check_Null_Room > k_Max_Count_Check_Null_Room)
        return;
    Start_Move_To_Door();
}

Room_Controller* Base_Boss::Get_Random_Room_Has_Player()
{
    Level_Controller* registry = Level_Controller::Instance();
    if (!registry) return nullptr;
    if (m_Is_Force_Attack_Player && !Is_Boss_Mode()) {
        m_Is_Force_Attack_Player = false;
        return registry->Get_Room_Curr_Player();
    }
    // Never forced in monster play: the human has no room.
    m_Is_Force_Attack_Player = false;
    if (RootManager::Check_AB_Boss_Line_Up()) return registry->Find_Room_V2(m_Room_Attacking.Get(), *this);
    return Find_Room_V1();
}

Room_Controller* Base_Boss::Find_Room_V1()
{
    Level_Controller* registry = Level_Controller::Instance();
    if (!registry) return nullptr;
    const bool is_Boss_Mode = Is_Boss_Mode();
    if (m_Is_Force_Attack_Player && !is_Boss_Mode) {
        m_Is_Force_Attack_Player = false;
        m_Tmp_Moving_From_Health_Point = false;
        return registry->Get_Room_Curr_Player();
    }
    m_Has_Bed_Not_Kill = false;
    m_List_Room_Temp = registry->Get_All_Room_Has_Player();
    for (const auto& handle : m_List_Room_Temp)
        if (Room_Controller* room = handle.Get(); room && room->Check_Bed_Not_Kill()) {
            m_Has_Bed_Not_Kill = true;
            return room;
        }
    const int count = registry->Get_Count_All_Room_Has_Player();
    if (count == 2) {
        ++m_Count_Room_Has_Player;
        return registry->Get_Room_Has_Player_By_Index(m_Count_Room_Has_Player % 2);
    }
    if (count == 1) return registry->Get_Room_Has_Player_By_Index(0);

    Check_Data_Room_Will_Attacking();
    if (Get_Count_List_Room_Will_Attacking() == 0) {
        Add_Data_List_Room_Will_Attacking(registry->Get_All_Room_Has_Player());
        m_Turn_Force_Has_Player = std::min(m_Turn_Force_Has_Player, Get_Count_List_Room_Will_Attacking());
    }
    if (Get_Count_List_Room_Will_Attacking() == 0) return nullptr;

    // The human walking inside a queued room draws the choices 1, 2, 4, 6 ... and none in between.
    if (Room_Controller* inside = Get_Room_Has_Player_In_List_Room_Will_Attacking()) {
        const int c = m_Count_Room_Has_Player++;
        return c == 0 || c % 2 == 1 ? inside : nullptr;
    }

    Room_Controller* candidate = Get_Room_In_List_Room_Will_Attacking(0);
    // Monster play: the first queued room, which stays queued.
    if (count <= 1 || is_Boss_Mode) return candidate;
    Room_Controller* human = registry->Get_Room_Curr_Player();
    const auto force_Human = [&] {
        m_Count_Room_Has_Player = 0;
        m_Turn_Force_Has_Player = Draw_Turn_Force_Has_Player();
        return human;
    };
    if (RootManager::Get_Type_AI_Boss() == Type_AI_Boss::AI_ATK && human && human->Check_Player_Is_Full_Health()) {
        const Room_Controller* previous = m_Room_Attacking.Get();
        if (m_Tmp_Moving_From_Health_Point && previous && previous != human) return force_Human();
        if (!m_Tmp_Moving_From_Health_Point) return force_Human();
    }
    if (candidate && candidate == human) {
        Remove_Room_In_List_Room_Will_Attacking(0);
        candidate = Get_Room_In_List_Room_Will_Attacking(0);
    }
    ++m_Count_Room_Has_Player;
    if (m_Count_Room_Has_Player >= m_Turn_Force_Has_Player) return force_Human();
    Remove_Room_In_List_Room_Will_Attacking(0);
    return candidate;
}

void Base_Boss::Move_And_Attack_Door()
{
    Room_Controller* room = m_Room_Attacking.Get();
    Door_Controller* door = room ? room->Get_Door_Of_Room() : nullptr;
    if (!room) {
        Start_Move_To_Door();
        return;
    }
    // Cancelled before it is re-armed, so that only one wait runs.
    Cancel_Invoke(k_Call_Loop_Check_Can_Attack_Door);
    if (door && !door->Get_Is_Door_Closed()) {
        // Waits in place: a walk left going from an earlier choice would end at another door and
        // strike this one from there.
        if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Drop_Move();
        Schedule_Call(k_Call_Loop_Check_Can_Attack_Door, k_Time_Check_Can_Attack_Door, [this] { Move_And_Attack_Door(); });
        return;
    }
    if (!door) {
        Start_Move_Attack_Player();
        return;
    }
    const engine::Vec3 spot = room->Get_Position_Door_Attack(m_Type_Boss);
    if (engine::Distance_Squared(Get_Object().Get_Position_2D(), spot.XY()) < k_Distance_Shortcut_Squared) {
        // Close enough: a walk still under way from an earlier choice must not carry it off mid-strike.
        if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Drop_Move();
        On_Ready_Attack_Door();
        return;
    }
    Play_Animation(Type_Animation::Run);
    Boss_Movement* movement = m_Boss_Movement.Get();
    if (!movement) return;
    movement->Set_Start_Move_To_Point(spot.XY(), [this] { On_Ready_Attack_Door(); });
    if (m_Is_Stun) {
        movement->Stop_Move();
        Play_Animation(Type_Animation::Idle);
    }
}

void Base_Boss::Start_Move_And_Attack_Door()
{
    Cancel_Invoke(k_Call_Start_Attack);
    Room_Controller* room = m_Room_Attacking.Get();
    if (!room || !room->Get_Door_Of_Room()) {
        Start_Move_Attack_Player();
        return;
    }
    Play_Animation(Type_Animation::Run);
    const engine::Vec3 spot = room->Get_Position_Door_Attack(m_Type_Boss);
    if (Boss_Movement* movement = m_Boss_Movement.Get())
        movement->Set_Start_Move_To_Point(spot.XY(), [this] { On_Ready_Attack_Door(); });
}

void Base_Boss::On_Ready_Attack_Door()
{
    Room_Controller* room = m_Room_Attacking.Get();
    if (!room || !m_Is_Live || Game_Controller::Get_Is_End_Level()) return;
    // The door broke while the monster walked to it: on to the sleeper.
    if (!room->Get_Door_Of_Room()) {
        Start_Move_Attack_Player();
        return;
    }
    if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Set_Active_Anim_Door_Attack(true);
    is_Attacking_Player = true;
    if (!m_Is_Spam_Attack) {
        m_Is_Spam_Attack = true;
        room->Set_Status_Attacking(*this);
        // A crowded room may have sent the monster on to another one while registering it.
        if (m_Room_Attacking.Get() != room) return;
        Start_Attack();
        Schedule_Call(k_Call_Reset_Spam_Attack, k_Time_Reset_Spam_Attack, [this] { m_Is_Spam_Attack = false; });
    }
    // Story levels: a door that holds for 20 s of blows is given up for a new choice (perhaps the same).
    if (Is_Story()) Schedule_Call(k_Call_Start_Move_To_Door, m_Time_Attack_Door, [this] { Start_Move_To_Door(); });
}

void Base_Boss::Start_Attack()
{
    if (Game_Controller::Get_Is_End_Level()) {
        Cancel_Invoke(k_Call_Start_Attack);
        return;
    }
    Room_Controller* room = m_Room_Attacking.Get();
    if (m_Is_Lock_Anim_Attack || m_Is_Stun || !room) return;
    if (!room->Get_Bed_Controller()) {
        Start_Move_To_Door();
        return;
    }
    Door_Controller* door = room->Get_Door_Of_Room();
    if (!door) {
        Start_Move_Attack_Player();
        return;
    }
    // The tutorial's door sends its monster on at each of its health thresholds.
    if (m_Is_Tutorials && door->Check_Tut_Move_Other_Door()) {
        Cancel_Start_Move_To_Door();
        Cancel_Invoke(k_Call_Start_Attack);
        Start_Move_To_Door();
        return;
    }
    Try_Skills_Before_Strike();
    curr_attack_Speed = Get_Speed_Attack();
    // A mirror that answered a skill has stunned the monster: no strike now; the stun's end strikes again.
    if (m_Is_Stun || !m_Is_Live) return;
    const engine::Vec3 at = door->Get_Object().Get_Position();
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Update_Look_At(at.x);
    m_Pos_Attack = at;
    m_Is_Take_Damaged_To_Room = true;
    SoundController::Play_Sounds(Type_Sound::Boss_Attack);
    Play_Animation(m_Is_Play_Anim_Skill ? Type_Animation::Attack2 : Type_Animation::Attack, curr_attack_Speed);
    Schedule_Call(k_Call_Start_Attack, curr_attack_Speed, [this] { Start_Attack(); });
    Increase_Exp();
    if (!Is_Story()) Show_Health_Bar(m_Is_Take_Damaging);
}

// The blow lands on the door the monster targets now; a monster that died or was stunned since the
// strike began deals nothing.
void Base_Boss::Take_Damage_To_Door()
{
    if (!m_Is_Live || m_Is_Stun || Game_Controller::Get_Is_End_Level()) return;
    if (m_Is_Play_Anim_Skill) {
        m_Is_Play_Anim_Skill = false;
        On_Ready_Play_Skill_N();
        if (!m_Is_Live || m_Is_Stun) return;
    }
    Room_Controller* room = m_Room_Attacking.Get();
    Door_Controller* door = room ? room->Get_Door_Of_Room() : nullptr;
    if (door) door->Take_Damage(Get_Damage_Attack(), this);
}

void Base_Boss::Stop_Attacking_Room()
{
    if (!is_Attacking_Player) return;
    is_Attacking_Player = false;
    if (Room_Controller* room = m_Room_Attacking.Get()) room->Stop_Status_Attacking(*this);
}

// ---- The sleeper ----

void Base_Boss::Start_Move_Attack_Player()
{
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live) return;
    Show_Health_Bar(true);
    m_Is_Attacking_Player = true;
    Cancel_Start_Move_To_Door();
    if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Set_Active_Anim_Door_Attack(false);
    Set_Active_Collider_Detect_Target(true);
    Room_Controller* room = m_Room_Attacking.Get();
    if (!room) {
        Start_Move_To_Door();
        return;
    }
    bool is_Bed_Gone = false;
    const engine::Vec3 bed_Position = room->Get_Position_Bed([&] { is_Bed_Gone = true; });
    Bed_Controller* bed = room->Get_Bed_Controller();
    if (is_Bed_Gone || !bed) {
        Kill_Player_Done();
        return;
    }
    m_Pos_Attack = bed_Position;
    Play_Animation(Type_Animation::Run);
    if (Boss_Movement* movement = m_Boss_Movement.Get())
        movement->Set_Start_Move_To_Target(&bed->Get_Object(), [this] { Kill_Player_Done(); });
}

void Base_Boss::Kill_Player_Done()
{
    Room_Controller* room = m_Room_Attacking.Get();
    Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr;
    if (!bed) {
        On_Ready_Kill_Player_Done();
        return;
    }
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Stop_Move();
    m_Pos_Attack = bed->Get_Pos_Character();
    // Forced: a monster let in by a closing door stands inside with the door whole behind it, and the
    // blow at the sleeper must not land on that door.
    if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Play_Animation(Type_Animation::Attack, 1.0f, true);
    bed->Play_Sound_Character_Die();
    Schedule_Call(k_Call_Kill_Player_Done, k_Time_Kill_Player, [this] { On_Ready_Kill_Player_Done(); });
}

void Base_Boss::On_Ready_Kill_Player_Done()
{
    Room_Controller* room = m_Room_Attacking.Get();
    if (Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr) Kill_Bed(*bed);
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Reset_Force_Look_At();
    m_Is_Attacking_Player = false;
    Cancel_Invoke(k_Call_Kill_Player_Done);
    Cancel_Start_Move_To_Door();
    m_Room_Attacking.Reset();
    // Off before the next choice, which may send the monster straight at another exposed sleeper.
    Set_Active_Collider_Detect_Target(false);
    Start_Move_To_Door();
}

void Base_Boss::Kill_Bed(Bed_Controller& bed)
{
    const Type_Player occupant = bed.Get_Type_Player();
    if (bed.Get_Is_Die()) return;
    const Room_Controller* room = bed.Get_Room_Controller();
    std::string room_Name = room ? room->Get_Object().Get_Name() : std::string();
    Game_Controller* controller = Game_Controller::Instance();
    const int clock_Second = controller ? controller->Get_Time_Increase() : 0;
    bed.On_Died();
    if (occupant == Type_Player::None) return;
    Boss_Manager* roster = Boss_Manager::Instance();
    if (Boss_Report* report = roster ? roster->Get_Report(m_Id_Report) : nullptr)
        report->m_Kills.push_back({occupant, clock_Second, std::move(room_Name)});
}

// The door reports to the last monster that struck it; one that has since gone for another room whose
// door stands must not walk into that room through its shut door.
void Base_Boss::Destroy_Door_Complete()
{
    // A door reports to the last monster that struck it, which may be on its way to heal.
    if (m_Is_Moving_To_Health_Point) return;
    const Room_Controller* room = m_Room_Attacking.Get();
    if (room && room->Get_Door_Of_Room()) return;
    Cancel_Start_Move_To_Door();
    Start_Move_Attack_Player();
}

// ---- Orders of the rooms and the registry ----

void Base_Boss::Force_Attack_PLayer()
{
    m_Is_Force_Attack_Player = true;
    Cancel_Start_Move_To_Door();
    Start_Move_To_Door();
}

void Base_Boss::Force_Move_And_Attack_Door(Room_Controller& room)
{
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level() || m_Is_Moving_To_Health_Point) return;
    // Sent from one room to another: the first one no longer counts it, nor keeps it in its line.
    if (m_Room_Attacking.Get() != &room) Stop_Attacking_Room();
    if (m_Room_Line_Up.Get() != &room) Leave_Line_Up();
    m_Is_Spam_Attack = false;
    Set_Room_Attacking(&room);
    Cancel_Invoke(k_Call_Start_Attack);
    if (RootManager::Check_AB_Boss_Line_Up() && room.Get_Count_Boss_Attacking() > 1) {
        Move_To_Line_Up();
        return;
    }
    room.Add_Boss_Attacking(*this, false);
    // Adding may have sent it straight on to a less crowded room.
    if (m_Room_Attacking.Get() == &room) Move_And_Attack_Door();
}

void Base_Boss::Move_To_Line_Up()
{
    Cancel_Start_Move_To_Door();
    m_Is_In_Pos_Line_Up = false;
    Room_Controller* room = m_Room_Attacking.Get();
    Boss_Movement* movement = m_Boss_Movement.Get();
    if (!room || !movement) return;
    room->Add_Boss_Line_Up(*this);
    m_Room_Line_Up = room;
    m_Pos_Line_Up = room->Get_Position_Line_Up();
    const auto on_Slot = [this] {
        m_Is_In_Pos_Line_Up = true;
        Play_Animation(Type_Animation::Idle);
        Room_Controller* line = m_Room_Line_Up.Get();
        Boss_Movement* body = m_Boss_Movement.Get();
        if (line && body) body->Update_Look_At(line->Get_Pos_Look_At(*this));
    };
    if (engine::Distance_Squared(Get_Object().Get_Position_2D(), m_Pos_Line_Up.XY()) < k_Distance_Shortcut_Squared) {
        movement->Drop_Move();
        on_Slot();
        return;
    }
    Play_Animation(Type_Animation::Run);
    movement->Set_Start_Move_To_Point(m_Pos_Line_Up.XY(), on_Slot);
}

void Base_Boss::Moving_To_Line_Up(engine::Vec3 position, engine::Vec3 look_At)
{
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level() || m_Is_Moving_To_Health_Point) return;
    Cancel_Invoke(k_Call_Start_Attack);
    Play_Animation(Type_Animation::Run);
    m_Pos_Line_Up = position;
    m_Is_In_Pos_Line_Up = false;
    if (Boss_Movement* movement = m_Boss_Movement.Get())
        movement->Set_Start_Move_To_Point(position.XY(), look_At.XY(), [this] {
            Cancel_Start_Move_To_Door();
            Cancel_Invoke(k_Call_Start_Attack);
            m_Is_In_Pos_Line_Up = true;
            Play_Animation(Type_Animation::Idle);
        });
    Leave_Damaged_Room();
}

void Base_Boss::Force_Stop_Move()
{
    if (!m_Is_Live) return;
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Set_State_Die();
    Play_Animation(Type_Animation::Idle);
}

void Base_Boss::Force_Boss_Die() { Boss_Died(false); }

Type_Direction Base_Boss::Get_Curr_Direction() const
{
    const Boss_Movement* movement = m_Boss_Movement.Get();
    return movement ? movement->Get_Curr_Direction() : Type_Direction::Right;
}

void Base_Boss::Change_Target_Attack_Door(Bed_Controller& bed)
{
    if (m_Is_Moving_To_Health_Point) return;
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Change_Target_Attack_Door(bed);
}

bool Base_Boss::Check_Target_Attack_Bed(Bed_Controller& bed)
{
    if (m_Is_Moving_To_Health_Point) return false;
    Boss_Movement* movement = m_Boss_Movement.Get();
    return movement && movement->Check_Target_Attack_Bed(bed);
}

bool Base_Boss::Check_Tut_Use_Item() const
{
    const Health_Bar* bar = m_Health_Bar.Get();
    return m_Is_Live && bar && bar->Get_Percent_Curr_Health() > k_Ratio_Health_Tut_Use_Item;
}

// ---- Chases ----

void Base_Boss::Set_Target_Character(Character_Controller* character)
{
    // The occupant it holds dies at the end of the strike; seen again meanwhile, it must not be caught
    // anew, which would put its death off.
    Boss_Movement* movement = m_Boss_Movement.Get();
    if (movement && movement->Get_Is_Killing_Character()) return;
    // On its way to heal it chases nobody: a chase would carry it off and leave it marked as retreating.
    if (character && m_Is_Moving_To_Health_Point) {
        if (Collider_Detect_Character* detector = m_Collider_Detect_Character.Get()) detector->Reset_Lock_Character();
        return;
    }
    m_Target_Character = character;
    m_Is_Attacking_Player = true;
    if (!character) return;
    // A monster that leaves a door to chase stops striking it: its blows would otherwise go on landing
    // on that door from the corridor.
    Cancel_Invoke(k_Call_Start_Attack);
    Cancel_Start_Move_To_Door();
    Cancel_Invoke(k_Call_Loop_Check_Can_Attack_Door);
    Stop_Attacking_Room();
    if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Set_Active_Anim_Door_Attack(false);
    Play_Animation(Type_Animation::Run);
    if (movement) movement->Move_To_Character();
}

engine::Scene_Object* Base_Boss::Get_Target_Character() const
{
    Character_Controller* character = m_Target_Character.Get();
    return character ? &character->Get_Object() : nullptr;
}

void Base_Boss::Loop_Time()
{
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live) return;
    Update_Skil_J();
    Burn_Health();
    if (!m_Is_Live) return;
    Room_Controller* room = m_Room_Attacking.Get();
    if (!room || room->Get_Bed_Controller()) return;
    // The room hears that the monster left before the monster forgets it.
    Stop_Attacking_Room();
    Leave_Line_Up();
    m_Room_Attacking.Reset();
    Cancel_Start_Move_To_Door();
    Start_Move_To_Door();
}

void Base_Boss::Reset_Detect_Character()
{
    if (Collider_Detect_Character* detector = m_Collider_Detect_Character.Get()) detector->Reset_Lock_Character();
    m_Target_Character.Reset();
}

void Base_Boss::Resume_After_Chase()
{
    if (!m_Is_Live || m_Is_Stun || Game_Controller::Get_Is_End_Level()) return;
    Boss_Movement* movement = m_Boss_Movement.Get();
    if (movement && movement->Get_Is_Walking()) {
        movement->Continue_Move();
        return;
    }
    // At the restore point it stays there until it is full.
    if (m_Is_Moving_To_Health_Point) return;
    // Back to its own work: it no longer goes for the occupant it chased.
    m_Is_Attacking_Player = false;
    Room_Controller* room = m_Room_Attacking.Get();
    if (room && room->Get_Door_Of_Room()) {
        Move_And_Attack_Door();
        return;
    }
    Start_Move_To_Door();
}

// ---- Animation requests ----

void Base_Boss::Play_Animation(Type_Animation type_Animation, float speed)
{
    if (!Is_Strike(type_Animation)) {
        Cancel_Invoke(k_Call_Start_Attack);
        m_Is_Lock_Anim_Attack = true;
        m_Tween_Lock_Anim_Attack.Kill();
        m_Tween_Lock_Anim_Attack = engine::Engine::Get().Get_Tweens().Delayed_Call(
            *this, k_Time_Lock_Anim_Attack, [this] { m_Is_Lock_Anim_Attack = false; });
    } else if (m_Is_Lock_Anim_Attack) {
        return;
    }
    Boss_Animation* animation = m_Boss_Animation.Get();
    if (!animation) return;
    if (type_Animation != Type_Animation::Die && !m_Is_Live) return;
    if (type_Animation == Type_Animation::Attack && Get_Is_Skill_C_Strike()) type_Animation = Type_Animation::Attack_SKill_C;
    const float pace = type_Animation == Type_Animation::Run ? speed * 0.5f : speed;
    animation->Play_Animation(type_Animation, pace, false);
}

void Base_Boss::Play_Animation_Force_Attack(float speed)
{
    const Type_Animation strike = Get_Is_Skill_C_Strike() ? Type_Animation::Attack_SKill_C : Type_Animation::Attack;
    if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Play_Animation(strike, speed, true);
}

// ---- Readers ----

engine::Vec3 Base_Boss::Get_Pos_Attack() const
{
    const Room_Controller* room = m_Room_Attacking.Get();
    const Door_Controller* door = room ? room->Get_Door_Of_Room() : nullptr;
    if (door && !m_Is_Attacking_Player) return door->Get_Object().Get_Position();
    return m_Pos_Attack;
}

void Base_Boss::Set_Active_Collider_Detect_Target(bool is_Active)
{
    if (Collider_Boss_Detect_Turret* detector = m_Collider_Detect_Target.Get()) detector->Set_Detect_Turret(is_Active);
}


// ---- Damage ----

engine::Vec3 Base_Boss::Get_Pos_Take_Damage() const
{
    const engine::Scene_Object* anchor = m_Pos_Take_Damage.Get();
    return anchor ? anchor->Get_Position() : Get_Object().Get_Position();
}

void Base_Boss::Set_Take_Damaging(double seconds)
{
    m_Is_Take_Damaging = true;
    Schedule_Call(k_Call_Reset_Take_Damaging, seconds, [this] { m_Is_Take_Damaging = false; });
}

void Base_Boss::Take_Damage(float amount, bool is_From_Player, bool is_Play_Sound)
{
    (void)is_From_Player;
    if (!m_Is_Live) return;
    // The end of the match, and the quick steps of a catch-up, let nothing hurt the monster.
    if (Game_Controller::Get_Is_End_Level() || m_Is_Increasing_Level_Auto) {
        m_Is_Take_Damaging = false;
        return;
    }
    Health_Bar* bar = m_Health_Bar.Get();
    if (!bar) return;
    if (is_Play_Sound) {
        if (engine::Particle_Effect* flash = m_Effect_Take_Damage.Get()) flash->Play();
        SoundController::Play_Sounds(Type_Sound::Boss_Receive_Damage);
    }
    bar->Take_Damage(
        amount,
        [this] {
            Boss_Died(true);
            Set_Take_Damaging(k_Time_Remove_After_Die);
        },
        [this] {
            On_Survive_Damage();
            // Each hit restarts the two seconds.
            if (m_Is_Live) Set_Take_Damaging(k_Time_Take_Damaging);
        });
}

void Base_Boss::Take_Damage_With_Effect(bool is_From_Player, float amount, Type_Bullet_Skill type_Bullet_Skill, int id_Turret)
{
    (void)is_From_Player;
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level() || m_Is_Increasing_Level_Auto || !m_Health_Bar) return;
    if (type_Bullet_Skill == Type_Bullet_Skill::Witch) {
        // One burn per turret: a second hit of the same turret starts its burn afresh with the new damage.
        m_All_Turret_Burn_Health[id_Turret] = {k_Time_Burn_Health, k_Percent_Burn_Damage * amount};
    } else if (type_Bullet_Skill == Type_Bullet_Skill::Zeus) {
        // Deliberate: an even draw from 0 to 998, so slightly more than half of the hits flash.
        if (engine::Engine::Get().Get_Random().Range(0, 999) % 2 == 0)
            if (const Data_Effect* effects = Effects())
                Utils::Play_Pref_Effect_In_Parent(effects->m_Pref_Effect_Lighting, m_Pos_Take_Damage.Get(), false);
    }
    Take_Damage(amount, false, true);
}

void Base_Boss::Take_Damage_Percent(float percent)
{
    Health_Bar* bar = m_Health_Bar.Get();
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level() || !bar) return;
    bar->Take_Damage(bar->Get_Max_Health() * percent, [this] { Boss_Died(true); }, [this] { On_Survive_Damage(); });
}

void Base_Boss::On_Survive_Damage()
{
    Check_Player_Has_Holy_Water();
    Check_Health_To_Move_To_Health_Point();
    Check_Skill_M();
}

void Base_Boss::Burn_Health_By_Skill_2_Witch()
{
    if (!m_Is_Live) return;
    m_Time_Burn_Health_By_Skill_2_Witch = static_cast<float>(k_Time_Burn_Skill_2_Witch);
}

// An entry of 5 ticks deals its damage on 6 ticks and goes on the 7th. A tick may kill the monster, and
// what a death does may reach back into the entries, so the ids are taken first and each is looked up
// again before it is used; erasing while walking the entries themselves would break the walk.
void Base_Boss::Burn_Health()
{
    if (!m_All_Turret_Burn_Health.empty()) {
        if (const Data_Effect* effects = Effects(); effects && !Has_Effect(m_Pos_Burn_Health.Get()))
            Utils::Play_Pref_Effect_In_Parent(effects->m_Pref_Effect_Burn_Health, m_Pos_Burn_Health.Get(), true);
        std::vector<int> ids;
        ids.reserve(m_All_Turret_Burn_Health.size());
        for (const auto& entry : m_All_Turret_Burn_Health) ids.push_back(entry.first);
        for (int id : ids) {
            if (!m_Is_Live) return;
            const auto found = m_All_Turret_Burn_Health.find(id);
            if (found == m_All_Turret_Burn_Health.end()) continue;
            if (found->second.m_Time_Burn < 0) {
                m_All_Turret_Burn_Health.erase(found);
                continue;
            }
            --found->second.m_Time_Burn;
            Take_Damage(found->second.m_Damage, false, false);
        }
    }
    if (!m_Is_Live) return;
    if (m_Time_Burn_Health_By_Skill_2_Witch > 0.0f) {
        if (const Data_Effect* effects = Effects(); effects && !Has_Effect(m_Pos_Burn_Health.Get()))
            Utils::Play_Pref_Effect_In_Parent(effects->m_Pref_Effect_Burn_Health, m_Pos_Burn_Health.Get(), true);
        m_Time_Burn_Health_By_Skill_2_Witch -= 1.0f;
        Take_Damage_Percent(k_Percent_Burn_Skill_2_Witch);
        if (!m_Is_Live) return;
    } else if (m_Time_Burn_Health_By_Skill_2_Witch < 0.0f) {
        m_Time_Burn_Health_By_Skill_2_Witch = 0.0f;
    }
    if (m_All_Turret_Burn_Health.empty() && m_Time_Burn_Health_By_Skill_2_Witch <= 0.0f) Remove_Effect(m_Pos_Burn_Health);
}

void Base_Boss::Check_Player_Has_Holy_Water()
{
    Room_Controller* room = m_Room_Attacking.Get();
    const Health_Bar* bar = m_Health_Bar.Get();
    if (!m_Is_Live || !room || !bar || m_Is_Receive_Damage_By_Holy_Water || !room->Check_Has_Holy_Water_Conditioner()) return;
    if (bar->Get_Percent_Curr_Health() >= k_Percent_Holy_Water) return;
    // Marked before the hit, which checks the holy water again.
    m_Is_Receive_Damage_By_Holy_Water = true;
    const float percent = room->Get_Percent_Holy_Water();
    if (const Data_Effect* effects = Effects())
        Utils::Play_Pref_Effect_In_Parent(effects->m_Pref_Effect_Holy_Water, m_Pos_Holy_Water.Get(), false);
    Take_Damage_Percent(percent);
}

void Base_Boss::Play_Effect_Take_Damage_By_Thien_Thach()
{
    if (!m_Is_Live) return;
    if (const Data_Effect* effects = Effects())
        Utils::Play_Pref_Effect_In_Parent(effects->m_Pref_Effect_Holy_Water, m_Pos_Holy_Water.Get(), false);
}

// ---- The retreat and the restore ----

void Base_Boss::Check_Health_To_Move_To_Health_Point()
{
    const Health_Bar* bar = m_Health_Bar.Get();
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live || m_Is_Moving_To_Health_Point || !bar || m_Is_Stun) return;
    // Monsters never retreat in challenge levels.
    if (bar->Get_Percent_Curr_Health() >= k_Percent_Move_To_Health_Point || !Is_Story()) return;
    Remove_Effect(m_Pos_Trap);
    Remove_Effect(m_Pos_Stun);
    Show_Health_Bar(true);
    const Room_Controller* room = m_Room_Attacking.Get();
    if (room && m_Is_Take_Damaged_To_Room && room->Get_Bed_Controller()) Check_Stun_By_Trap();
    Stop_Attacking_Room();
    // Out of the room's waiting line too: left listed, the room would call it back from the restore point.
    Leave_Line_Up();
    m_Is_Moving_To_Health_Point = true;
    Cancel_Start_Move_To_Door();
    // Nothing of the fight it leaves may fire on the way: a pending kill would choose a room anew.
    Cancel_Invoke(k_Call_Start_Attack);
    Cancel_Invoke(k_Call_Loop_Check_Can_Attack_Door);
    Cancel_Invoke(k_Call_Kill_Player_Done);
    Set_Active_Collider_Detect_Target(false);
    if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Set_Active_Anim_Door_Attack(false);
    Play_Animation(Type_Animation::Run);
    Boss_Movement* movement = m_Boss_Movement.Get();
    if (!movement) return;
    // A chase ends here; the occupant it held is let go.
    if (movement->Get_Is_Moving_Attack_Character()) movement->Stop_Move();
    movement->Move_To_Health_Point([this] { Move_To_Health_Point_Done(); });
    if (m_Is_Stun) {
        movement->Stop_Move();
        Play_Animation(Type_Animation::Idle);
    }
}

void Base_Boss::Move_To_Health_Point_Done()
{
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level() || !m_Is_Moving_To_Health_Point) return;
    Play_Animation(Type_Animation::Idle);
    Start_Restore_Health();
}

void Base_Boss::Start_Restore_Health()
{
    Health_Bar* bar = m_Health_Bar.Get();
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level() || !bar) return;
    m_Is_Take_Damaged_To_Room = false;
    m_Is_Receive_Damage_By_Holy_Water = false;
    bar->Increase_Curr_Health(k_Percent_Restore_Health, [this] { Restore_Full_Health(); });
    if (!m_Is_Moving_To_Health_Point) return;
    m_Tween_Start_Restore_Health.Kill();
    m_Tween_Start_Restore_Health = engine::Engine::Get().Get_Tweens().Delayed_Call(
        *this, k_Time_Step_Restore_Health, [this] { Start_Restore_Health(); });
}

void Base_Boss::Restore_Full_Health()
{
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level()) return;
    m_Is_Attacking_Player = false;
    m_Is_Moving_To_Health_Point = false;
    m_Tween_Start_Restore_Health.Kill();
    m_Moving_From_Health_Point = true;
    Start_Move_To_Door();
}

// ---- Stun ----

void Base_Boss::Replace_Effect(const engine::Handle<engine::Scene_Object>& anchor, const std::string& effect, bool is_Facing)
{
    engine::Scene_Object* at = anchor.Get();
    if (!at) return;
    MyExtensions::Destroy_All_Children(at);
    if (is_Facing) {
        engine::Vec3 local = at->Get_Local_Position();
        const Boss_Movement* movement = m_Boss_Movement.Get();
        const bool is_Right = !movement || movement->Get_Direction_Look_At() == Type_Direction::Right;
        local.x = is_Right ? std::abs(local.x) : -std::abs(local.x);
        at->Set_Local_Position(local);
    }
    Utils::Play_Pref_Effect_In_Parent(effect, at, true);
}

void Base_Boss::Remove_Effect(const engine::Handle<engine::Scene_Object>& anchor)
{
    MyExtensions::Destroy_All_Children(anchor.Get());
}

void Base_Boss::Remove_All_Effect_Stun()
{
    Remove_Effect(m_Pos_Stun);
    Remove_Effect(m_Pos_Trap);
    Remove_Effect(m_Pos_Stun_By_Item_SP);
}

void Base_Boss::Set_Stun_Boss()
{
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live) return;
    m_Is_Stun = true;
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Stop_Move();
    Play_Animation(Type_Animation::Idle);
    const Data_Effect* effects = Effects();
    if (!effects) return;
    if (m_Is_Stun_By_Item_SP) Replace_Effect(m_Pos_Stun_By_Item_SP, effects->m_Pref_Effect_Stun_By_Item_SP, true);
    if (m_Is_Stun_By_Trap) Replace_Effect(m_Pos_Trap, effects->m_Pref_Effect_Trap, false);
    if (m_Is_Stun_By_Mirror || (!m_Is_Stun_By_Trap && !m_Is_Stun_By_Item_SP))
        Replace_Effect(m_Pos_Stun, effects->m_Pref_Effect_Stun, true);
}

// Each timed cause arms its own release. Arming only the release of whichever cause the effects named
// first (the trap, when it held) would leave a mirror or hunter stun that landed meanwhile with no end,
// and the monster stunned for good.
void Base_Boss::Arm_Release(const char* name, double seconds, void (Base_Boss::*release)())
{
    Schedule_Call(name, seconds, [this, release] { (this->*release)(); });
}

void Base_Boss::Check_Stun_By_Trap()
{
    Room_Controller* room = m_Room_Attacking.Get();
    if (!m_Is_Live || !room) return;
    const float seconds = room->Check_Is_Stun_By_Trap();
    if (seconds <= 0.0f) return;
    m_Time_Stun = seconds;
    m_Tmp_Time_Stun_by_Trap = seconds;
    m_Is_Stun_By_Trap = true;
    Schedule_Call(k_Call_Set_Stun_Boss_By_Trap, k_Time_Delay_Stun_By_Trap, [this] { Set_Stun_Boss_By_Trap(); });
}

void Base_Boss::Set_Stun_Boss_By_Trap()
{
    if (!m_Is_Stun_By_Trap) return;
    Set_Stun_Boss();
    if (m_Is_Stun) Arm_Release(k_Call_Reset_Stun_By_Trap, m_Tmp_Time_Stun_by_Trap, &Base_Boss::Reset_Status_Effect_Stun_By_Trap);
}

bool Base_Boss::Check_Can_Active_Skill()
{
    Room_Controller* room = m_Room_Attacking.Get();
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level() || !room) return true;
    const float seconds = room->Check_Stun_By_Mirror();
    if (seconds <= 0.0f) return true;
    m_Time_Stun = seconds;
    m_Is_Stun_By_Mirror = true;
    Set_Stun_Boss();
    if (m_Is_Stun) Arm_Release(k_Call_Reset_All_Effect_Stun, seconds, &Base_Boss::Reset_Status_All_Effect_Stun);
    return false;
}

void Base_Boss::Set_Stun_By_Skill_2_Vampire_Hunter()
{
    if (!m_Is_Live || Game_Controller::Get_Is_End_Level()) return;
    m_Time_Stun = static_cast<float>(k_Time_Stun_By_Skill_2_Vampire_Hunter);
    m_Is_Stun_By_Mirror = true;
    Set_Stun_Boss();
    if (m_Is_Stun)
        Arm_Release(k_Call_Reset_All_Effect_Stun, k_Time_Stun_By_Skill_2_Vampire_Hunter, &Base_Boss::Reset_Status_All_Effect_Stun);
}

// The signal is raised on every set: true again only renews the effect; false releases the item's
// cause alone, and only when it holds, so that it never ends a stun of another cause.
void Base_Boss::On_Live_Data_Item_SP_Stun()
{
    m_Is_Stun_By_Item_SP_Stun = m_Live_Data_Item_SP_Stun && m_Live_Data_Item_SP_Stun->Value();
    if (!m_Is_Live) return;
    if (m_Is_Stun_By_Item_SP_Stun) {
        m_Is_Stun_By_Item_SP = true;
        Set_Stun_Boss();
    } else if (m_Is_Stun_By_Item_SP) {
        Reset_Status_Effect_Stun_By_Item_SP();
    }
}

void Base_Boss::Reset_Status_Effect_Stun_By_Trap()
{
    m_Is_Stun_By_Trap = false;
    Cancel_Invoke(k_Call_Set_Stun_Boss_By_Trap);
    Cancel_Invoke(k_Call_Reset_Stun_By_Trap);
    Remove_Effect(m_Pos_Trap);
    End_Cause();
}

void Base_Boss::Reset_Status_All_Effect_Stun()
{
    m_Is_Stun_By_Mirror = false;
    Cancel_Invoke(k_Call_Reset_All_Effect_Stun);
    Remove_Effect(m_Pos_Stun);
    End_Cause();
}

void Base_Boss::Reset_Status_Effect_Stun_By_Item_SP()
{
    m_Is_Stun_By_Item_SP = false;
    Remove_Effect(m_Pos_Stun_By_Item_SP);
    End_Cause();
}

void Base_Boss::End_Cause()
{
    if (m_Is_Stun && !m_Is_Stun_By_Trap && !m_Is_Stun_By_Mirror && !m_Is_Stun_By_Item_SP) Reset_Status_Stun();
}

void Base_Boss::Reset_Status_Stun()
{
    if (Game_Controller::Get_Is_End_Level() || !m_Is_Live) return;
    Remove_All_Effect_Stun();
    // Cleared first: what the resumed walk or chase starts must not see the monster as stunned.
    m_Is_Stun = false;
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Continue_Move();
    if (is_Attacking_Player) Start_Attack();
}

// ---- Death ----

void Base_Boss::Boss_Died(bool m_Need_Spawn_Boss)
{
    Cancel_Invoke(k_Call_Loop_Check_Can_Attack_Door);
    if (!m_Is_Live) return;
    m_Is_Live = false;
    Set_Inactive_Skill_L();
    Remove_All_Effect_Stun();
    Remove_Effect(m_Pos_Burn_Health);
    m_All_Turret_Burn_Health.clear();
    m_Time_Burn_Health_By_Skill_2_Witch = 0.0f;
    Stop_Attacking_Room();
    Leave_Line_Up();
    Cancel_Invoke(k_Call_Start_Attack);
    Cancel_Start_Move_To_Door();
    Cancel_Invoke(k_Call_Kill_Player_Done);
    Cancel_Invoke(k_Call_Increase_Level_Auto);
    Cancel_Invoke(k_Call_Set_Stun_Boss_By_Trap);
    Cancel_Invoke(k_Call_Reset_Stun_By_Trap);
    Cancel_Invoke(k_Call_Reset_All_Effect_Stun);
    m_Tween_Start_Restore_Health.Kill();
    Set_Active_Collider_Detect_Target(false);
    const bool is_Story = Is_Story();
    if (m_Need_Spawn_Boss && is_Story && !Is_Boss_Mode()) {
        const Game_Content* content = Utils::Get_Content();
        Utils::Create_Reward_When_Die(m_Pos_Reward_Anim_When_Die.Get(),
                                      content ? content->m_Data_Prefap_In_Game.m_Pref_Layout_Anim_Boss_Die : std::string(),
                                      engine::Vec3{}, Type_Money::Money, k_Reward_Money_Kill);
    }
    // Off the roster before anything asks whether monsters remain: the story's early release looks for
    // an empty map, the challenge's next-wave button for no monster alive.
    Boss_Manager* roster = Boss_Manager::Instance();
    if (roster) roster->Remove_Boss(*this);
    Game_Controller* controller = Game_Controller::Instance();
    if (m_Need_Spawn_Boss) {
        DataSaved::Increase_Sum_Vampire_Died(1);
        if (controller) controller->Decrease_Boss_In_Map();
        if (const auto& hook = Quest_Hook_Kill_Monster(); hook && Utils::Get_Is_Playing_Max_Level()) hook();
    }
    SoundController::Play_Sounds(Type_Sound::Boss_Die);
    if (Data_Boss* kind = roster ? roster->Get_Data_Boss(m_Type_Boss) : nullptr) kind->Notify_Boss_Die();
    if (m_Need_Spawn_Boss && controller) {
        if (is_Story) {
            controller->Spawn_Boss_Now();
        } else {
            controller->Check_Kill_All_Boss_Mode_Challenge();
        }
    }
    if (Boss_Movement* movement = m_Boss_Movement.Get()) movement->Set_State_Die();
    Play_Animation(Type_Animation::Die);
    // A kill leaves the emptied bar's state; a forced death hides the bar entirely.
    if (Health_Bar* bar = m_Health_Bar.Get()) bar->Update_State_Die(!m_Need_Spawn_Boss);
    if (Boss_Report* report = roster ? roster->Get_Report(m_Id_Report) : nullptr) report->m_Is_Killed = m_Need_Spawn_Boss;
    Update_Report();
    m_Tween_Boss_Died.Kill();
    m_Tween_Boss_Died = engine::Engine::Get().Get_Tweens().Delayed_Call(*this, k_Time_Remove_After_Die,
                                                                         [this] { Get_Object().Destroy(); });
}
