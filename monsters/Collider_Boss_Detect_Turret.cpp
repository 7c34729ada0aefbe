// Collider_Boss_Detect_Turret: locking on an item, waiting out a stun, the forced strike, the item's death.
#include "monsters/Collider_Boss_Detect_Turret.h"

#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "engine/Trigger_Shape.h"
#include "match/Game_Controller.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Movement.h"

namespace {

// Halts a monster at the item it touched, plays the strike, then sends it walking again and kills
// the item. A touch runs Loop_Check_Stun, which leads to On_Ready_Kill once no stun holds the
// monster, and from there a timer leads to Continue_Move. A second timer watches for an item that
// is gone by then. The lock and the switched-off sensor keep other touches out until Continue_Move
// undoes both. These names are the keys by which the timed calls are armed, queried and cancelled,
// so each must match everywhere.
constexpr const char* k_Call_Loop_Check_Stun = "Loop_Check_Stun";
constexpr const char* k_Call_Continue_Move = "Continue_Move";
constexpr const char* k_Call_Loop_Check_Null = "Loop_Check_Null_Turret_Attacking";

} // namespace

void Collider_Boss_Detect_Turret::Start()
{
    m_Collider = Get_Component<engine::Trigger_Shape>();
    if (!m_Base_Boss) m_Base_Boss = Get_Object().Get_Component_In_Parent<Base_Boss>();
    if (!m_Boss_Movement) m_Boss_Movement = Get_Object().Get_Component_In_Parent<Boss_Movement>();
    m_Is_Start = true;
    Apply();
}

void Collider_Boss_Detect_Turret::On_Disable() { Cancel_Checks(); }

bool Collider_Boss_Detect_Turret::Get_Is_Checking() const
{
    return Is_Invoking(k_Call_Loop_Check_Stun) || Is_Invoking(k_Call_Continue_Move) || Is_Invoking(k_Call_Loop_Check_Null);
}

void Collider_Boss_Detect_Turret::Cancel_Checks()
{
    Cancel_Invoke(k_Call_Loop_Check_Stun);
    Cancel_Invoke(k_Call_Continue_Move);
    Cancel_Invoke(k_Call_Loop_Check_Null);
}

// Before Start the sensor has not been looked up, so only the wish is stored and Start applies it.
void Collider_Boss_Detect_Turret::Set_Detect_Turret(bool is_Detect)
{
    m_Is_Ready_Detect_Turret = is_Detect;
    if (m_Is_Start) Apply();
}

// Switching off ends every check with it: a check left running would resume the walk again each time
// it ran, and each resume cancels the strike the brain has armed at a door.
void Collider_Boss_Detect_Turret::Apply()
{
    m_Is_Lock_Target = false;
    m_Turret_Attacking.Reset();
    if (engine::Trigger_Shape* collider = m_Collider.Get()) collider->Set_Enabled(m_Is_Ready_Detect_Turret);
    if (!m_Is_Ready_Detect_Turret) Cancel_Checks();
}

void Collider_Boss_Detect_Turret::On_Trigger_Enter(engine::Trigger_Shape& other)
{
    // The lock admits one item at a time; a touch that fails a test below leaves the lock open for
    // the next one.
    if (Game_Controller::Get_Is_End_Level() || m_Is_Lock_Target || !m_Is_Ready_Detect_Turret) return;
    Base_Turret* item = other.Get_Object().Get_Component<Base_Turret>();
    Boss_Movement* movement = m_Boss_Movement.Get();
    if (!item || !movement || item->Get_Type_Turret() == Type_Turret::Ground) return;
    if (item->Get_Type_Turret() == Type_Turret::Door && movement->Get_Is_Moving_Attack_Character()) return;
    // Sight is measured from the monster's own object, not from this sensor's child object.
    if (!Boss_Movement::Check_In_Sight(movement->Get_Object().Get_Position_2D(), item->Get_Object().Get_Position_2D())) return;
    m_Is_Lock_Target = true;
    m_Turret_Attacking = item;
    if (engine::Trigger_Shape* collider = m_Collider.Get()) collider->Set_Enabled(false);
    Stand();
    // The spot is taken now because the strike may come much later, after a stun, when the item
    // itself may be gone. For a bed it is the position the bed gives for its character.
    const Bed_Controller* bed = dynamic_cast<const Bed_Controller*>(item);
    m_Pos_Attack = bed ? bed->Get_Pos_Character() : item->Get_Object().Get_Position();
    // Now, and every 0.125 s for as long as a stun holds the monster.
    Loop_Check_Stun();
}

void Collider_Boss_Detect_Turret::Stand()
{
    if (Boss_Movement* movement = m_Boss_Movement.Get()) {
        movement->Stop_Move();
        movement->Play_Animation(Type_Animation::Idle);
    }
}

// Runs once directly from the touch and then as its own repeating call, so it must cope with being
// armed already: the Is_Invoking test keeps a second repeat from being started.
void Collider_Boss_Detect_Turret::Loop_Check_Stun()
{
    Base_Boss* brain = m_Base_Boss.Get();
    if (!brain) return;
    if (brain->Get_Is_Stunning()) {
        Stand();
        Cancel_Invoke(k_Call_Continue_Move);
        // Keeps checking while the stun holds.
        if (!Is_Invoking(k_Call_Loop_Check_Stun))
            Invoke_Repeating(k_Call_Loop_Check_Stun, k_Time_Loop, k_Time_Loop, [this] { Loop_Check_Stun(); });
        return;
    }
    On_Ready_Kill();
}

void Collider_Boss_Detect_Turret::On_Ready_Kill()
{
    // Without this the repeating check would come back here every 0.125 s and start the strike
    // anew each time.
    Cancel_Invoke(k_Call_Loop_Check_Stun);
    Stand();
    Boss_Movement* movement = m_Boss_Movement.Get();
    if (!movement) return;
    movement->Play_Animation(Type_Animation::Attack, m_Pos_Attack, true);
    if (Base_Turret* item = m_Turret_Attacking.Get(); item && item->Get_Type_Turret() == Type_Turret::Bed)
        item->Play_Sound_Character_Die();
    // With no stun, a touch at 0 s strikes at once and walks on at 1.0 s.
    Schedule_Call(k_Call_Continue_Move, k_Time_Kill, [this] { Continue_Move(); });
    // A stun can bring the monster here twice for one item, so the old watch is dropped before a
    // new one starts.
    Cancel_Invoke(k_Call_Loop_Check_Null);
    Invoke_Repeating(k_Call_Loop_Check_Null, k_Time_Kill, k_Time_Loop, [this] { Loop_Check_Null_Turret_Attacking(); });
}

void Collider_Boss_Detect_Turret::Continue_Move()
{
    Cancel_Invoke(k_Call_Loop_Check_Stun);
    Base_Boss* brain = m_Base_Boss.Get();
    Boss_Movement* movement = m_Boss_Movement.Get();
    if (!brain || !movement) return;
    // A stun that began during the strike puts off both the walk and the kill, and the strike is
    // played again afterwards. For example, struck at 0 s and stunned from 0.8 s to 1.9 s: this
    // call at 1.0 s starts the checks, the one at 2.0 s finds the monster free and strikes, and
    // the walk resumes at 3.0 s.
    if (brain->Get_Is_Stunning()) {
        Invoke_Repeating(k_Call_Loop_Check_Stun, k_Time_Loop, k_Time_Loop, [this] { Loop_Check_Stun(); });
        return;
    }
    // The walk resumes now, so the watch for a vanished item has nothing left to do.
    Cancel_Invoke(k_Call_Continue_Move);
    Cancel_Invoke(k_Call_Loop_Check_Null);
    // Copied because the member is cleared below, before the kill, which comes last so that it
    // finds the lock already released.
    engine::Handle<Base_Turret> item = m_Turret_Attacking;
    movement->Reset_Force_Look_At();
    movement->Play_Animation(Type_Animation::Run);
    movement->Continue_Move();
    m_Is_Lock_Target = false;
    m_Turret_Attacking.Reset();
    if (engine::Trigger_Shape* collider = m_Collider.Get(); collider && m_Is_Ready_Detect_Turret) collider->Set_Enabled(true);
    Base_Turret* target = item.Get();
    // The handle gives null when the item vanished meanwhile, and then only the walk resumes. A
    // door is struck for show and left standing.
    if (!target || target->Get_Type_Turret() == Type_Turret::Door) return;
    if (auto* bed = dynamic_cast<Bed_Controller*>(target)) {
        brain->Kill_Bed(*bed);
    } else {
        target->On_Died();
    }
}

// Acts only when the item has vanished and no stun holds the monster; Continue_Move then finds no
// target and kills nothing.
void Collider_Boss_Detect_Turret::Loop_Check_Null_Turret_Attacking()
{
    const Base_Boss* brain = m_Base_Boss.Get();
    if (m_Turret_Attacking || !brain || brain->Get_Is_Stunning()) return;
    Cancel_Invoke(k_Call_Continue_Move);
    Continue_Move();
}
