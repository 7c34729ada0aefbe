// Boss_Movement: walks and arrivals, stop and resume, facing, the drawing order, the chase and its hand-over.
#include "monsters/Boss_Movement.h"

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Log.h"
#include "engine/Nav_Agent.h"
#include "engine/Nav_Grid.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Renderer.h"
#include "engine/Sprite_Renderer.h"
#include "engine/World_Text.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Animation.h"
#include "monsters/Boss_Manager.h"

namespace {

// Moves one monster by walks to an object or a point and by a chase, all driving the same
// navigation agent, and keeps its facing and drawing order in step. A walk sets one of two flags
// and stores a callback; Update then measures the distance and Move_To_Target_Done ends it. A
// chase runs on a named repetition that re-aims the agent, and leads to a timed kill, a hand-over
// to a room or a stop. The flags hold what the monster intends while the agent does the walking,
// so Stop_Move can halt it and Continue_Move can set it going again.
constexpr const char* k_Call_Update_Pos_Character = "Update_Pos_Character";
// The names are the only link between scheduling a call, cancelling it and asking whether it is
// pending, so all three must use the same constant.
constexpr const char* k_Call_End_Anim_Attack_Character = "End_Anim_Attack_Character";

constexpr int k_Order_Label = 1980;
// The bar's background lies one below its fill, so the fill is drawn over it. Both lie above the
// label's offset.
constexpr int k_Order_Bg_Health_Bar = 2981;
constexpr int k_Order_Progress_Health_Bar = 2982;
constexpr int k_Order_Take_Damaging = 1000;

// The engine's vector tolerance: two points closer than this (squared) are the same point.
bool Same_Point(engine::Vec2 a, engine::Vec2 b) { return engine::Distance_Squared(a, b) < 1e-10f; }

} // namespace

// ---- Life ----

void Boss_Movement::Awake()
{
    m_Base_Boss = Get_Component<Base_Boss>();
    m_Boss_Animation = Get_Component<Boss_Animation>();
    if (!m_Agent) m_Agent = Get_Component<engine::Nav_Agent>();
    // Off until Walk_To switches it on, so a monster that was given no walk is not driven by the
    // agent.
    if (engine::Nav_Agent* agent = m_Agent.Get()) agent->Set_Enabled(false);
}

void Boss_Movement::Start()
{
    Boss_Manager* roster = Boss_Manager::Instance();
    const int layer = roster ? roster->Get_Layer_Health_Bar_Boss() : Boss_Manager::k_First_Layer_Health_Bar;
    // Each monster takes the next counter value, so the bases lie 4 apart: 7 gives 28 and the next
    // monster gets 32. Two of the same kind at the same height therefore do not tie.
    m_Order_Layer_Default = 4 * layer;
    const int kind = static_cast<int>(m_Type_Boss) - Boss_Manager::m_Min_Id_Boss;
    // A kind outside the six falls back to index 0, which keeps the 100-per-kind step in the
    // drawing order within 0 to 500.
    m_Real_Id_Boss = kind >= 0 && kind < static_cast<int>(Boss_Manager::k_Count_Kind) ? kind : 0;
    m_Curr_Direction = Get_Direction_Look_At();
    m_Order_In_Layer = 0;
    Adjust_Sorting_Order();
}

// Drops both named calls, the chase's repetition and a pending kill, so neither runs on a disabled
// monster.
void Boss_Movement::On_Disable() { Cancel_Invoke(); }

Base_Boss* Boss_Movement::Get_Base_Boss() const { return m_Base_Boss.Get(); }

// ---- Walks ----

void Boss_Movement::Walk_To(engine::Vec2 destination)
{
    engine::Nav_Agent* agent = m_Agent.Get();
    if (!agent) return;
    if (Level_Controller* registry = Level_Controller::Instance()) agent->Set_Surface(registry->Get_Walk_Surface());
    agent->Set_Enabled(true);
    agent->Resume();
    // Left standing rather than walking through walls; a later resume tries again.
    if (!agent->Set_Destination(destination))
        engine::Log::Warning_Once("Boss_Movement: no path", "Boss_Movement: a monster found no path to (", destination.x,
                                  ", ", destination.y, ") and stands where it is");
}

// Touches the agent alone. The walk flags stay as they are, and callers that mean to end the walk
// clear them themselves.
void Boss_Movement::Halt_Agent()
{
    if (engine::Nav_Agent* agent = m_Agent.Get()) {
        agent->Reset_Path();
        agent->Set_Enabled(false);
    }
}

void Boss_Movement::Set_Start_Move_To_Target(engine::Scene_Object* pos_Target, Action action_Move_Done)
{
    m_Pos_Look_At = NONE;
    m_Action_Move_Done = std::move(action_Move_Done);
    m_Target_Move = pos_Target;
    m_Is_Moving = true;
    m_Is_Moving_To_Point = false;
    // Through the arrival, so that the walk also ends: left set, the next frame would arrive again.
    if (!pos_Target) {
        // The callback runs inside this call, before the caller gets control back, so a caller
        // must have its own state ready before it asks for a walk.
        Move_To_Target_Done();
        return;
    }
    Walk_To(pos_Target->Get_Position_2D());
}

void Boss_Movement::Set_Start_Move_To_Point(engine::Vec2 pos, Action action_Move_Done)
{
    Set_Start_Move_To_Point(pos, NONE, std::move(action_Move_Done));
}

void Boss_Movement::Set_Start_Move_To_Point(engine::Vec2 pos, engine::Vec2 pos_Look_At, Action action_Move_Done)
{
    m_Pos_Look_At = pos_Look_At;
    m_Action_Move_Done = std::move(action_Move_Done);
    // The two walk flags exclude each other: Update and Continue_Move test m_Is_Moving first, so
    // an object walk left set would hide this one.
    m_Is_Moving = false;
    m_Is_Moving_To_Point = true;
    m_Pos_Target = pos;
    Walk_To(pos);
}

void Boss_Movement::Move_To_Health_Point(Action action_Move_Done)
{
    // Without a level the goal is the monster's own position, so the distance is 0 and the next
    // running Update counts as the arrival.
    engine::Vec2 point = Get_Object().Get_Position_2D();
    if (Level_Controller* registry = Level_Controller::Instance()) point = registry->Get_Nearest_Point_Health(point);
    Set_Start_Move_To_Point(point, std::move(action_Move_Done));
    if (Base_Boss* brain = m_Base_Boss.Get()) brain->Set_Room_Attacking(nullptr);
}

void Boss_Movement::Stop_Move()
{
    // A stun (or a bump into an item) ends a chase for good: its occupant is let go, and the end of
    // the stun resumes what the monster did before it.
    if (m_Is_Moving_Attack_Character) {
        End_Chase();
        m_Is_Chase_Broken = true;
    }
    // The flags are not cleared here. A walk that a chase had interrupted is therefore still on
    // record, and Continue_Move takes it up before it looks at the broken chase.
    if (m_Is_Moving || m_Is_Moving_To_Point) Halt_Agent();
}

void Boss_Movement::Continue_Move()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    Base_Boss* brain = m_Base_Boss.Get();
    const bool is_Chase_Broken = m_Is_Chase_Broken;
    // Read and cleared before the branches, so one broken chase resumes the brain's work at most
    // once, even when a kept walk takes precedence this time.
    m_Is_Chase_Broken = false;
    if (m_Is_Moving) {
        if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Set_Active_Anim_Door_Attack(false);
        Play_Animation(Type_Animation::Run);
        engine::Scene_Object* target = m_Target_Move.Get();
        if (!target) {
            Move_To_Target_Done();
            return;
        }
        Walk_To(target->Get_Position_2D());
    } else if (m_Is_Moving_To_Point) {
        if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Set_Active_Anim_Door_Attack(false);
        Play_Animation(Type_Animation::Run);
        Walk_To(m_Pos_Target);
    } else if (is_Chase_Broken && brain) {
        brain->Resume_After_Chase();
    }
}

// Unlike Move_To_Target_Done this runs no callback: the walk is forgotten, not completed.
void Boss_Movement::Drop_Move()
{
    m_Is_Moving = false;
    m_Is_Moving_To_Point = false;
    Halt_Agent();
}

void Boss_Movement::Set_State_Die()
{
    Stop_Chase_Repetition();
    // A monster that dies within the second after its catch no longer kills the occupant, because
    // the pending call is what would do it.
    Cancel_Invoke(k_Call_End_Anim_Attack_Character);
    m_Is_Moving_Attack_Character = false;
    Halt_Agent();
}

void Boss_Movement::Move_To_Target_Done()
{
    // The flags are cleared before the callback runs. Cleared afterwards, they would wipe out a
    // walk that the callback had just started.
    m_Is_Moving = false;
    m_Is_Moving_To_Point = false;
    Halt_Agent();
    if (!Same_Point(m_Pos_Look_At, NONE)) Update_Look_At(m_Pos_Look_At.x);
    Get_Object().Set_Local_Rotation(0.0f);
    // A copy: the callback may start the next walk, which replaces the stored one.
    Action done = m_Action_Move_Done;
    // An empty callback is allowed, and calling an empty std::function would throw.
    if (done) done();
}

// ---- Every frame ----

void Boss_Movement::Update()
{
    // The agent must never turn the picture.
    Get_Object().Set_Local_Rotation(0.0f);
    Base_Boss* brain = m_Base_Boss.Get();
    // A stunned monster, or any monster after the end of the level, also keeps its drawing order
    // and facing, since everything below is skipped.
    if (Game_Controller::Get_Is_End_Level() || (brain && brain->Get_Is_Stunning())) return;
    Adjust_Sorting_Order();
    if (Boss_Animation* animation = m_Boss_Animation.Get()) animation->Loop_Update();
    if (!m_Is_Moving && !m_Is_Moving_To_Point && !m_Is_Moving_Attack_Character) return;
    // Turned by the next corner of the path; with no corner left the facing stays, so a monster does
    // not flip round on the spot it arrives at.
    if (!m_Is_Force_Look_At)
        if (engine::Nav_Agent* agent = m_Agent.Get(); agent && agent->Has_Path()) Update_Look_At(agent->Get_Steering_Target().x);
    // A chase is followed by its own beat and never counts as the arrival of the walk it interrupted.
    if (m_Is_Moving_Attack_Character) return;
    const engine::Vec2 at = Get_Object().Get_Position_2D();
    float distance = 0.0f;
    if (m_Is_Moving) {
        engine::Scene_Object* target = m_Target_Move.Get();
        // A target that vanished on the way counts as an arrival, so the brain still gets its
        // callback and can choose again.
        if (!target) {
            Move_To_Target_Done();
            return;
        }
        distance = engine::Distance(at, target->Get_Position_2D());
    } else {
        distance = engine::Distance(at, m_Pos_Target);
    }
    if (distance < k_Distance_Arrived) Move_To_Target_Done();
}

// ---- Facing ----

void Boss_Movement::Update_Look_At(float pos_X_Target)
{
    const bool is_Right = pos_X_Target > Get_Object().Get_Position().x;
    // Only the look-at part is mirrored. The bar and the label hang beside it, not under it, so
    // the text is never drawn backwards.
    if (engine::Scene_Object* look = m_Obj_Look_At.Get()) look->Set_Mirrored(!is_Right);
    m_Curr_Direction = is_Right ? Type_Direction::Right : Type_Direction::Left;
}

Type_Direction Boss_Movement::Get_Direction_Look_At() const
{
    const engine::Scene_Object* look = m_Obj_Look_At.Get();
    return look && look->Is_Mirrored() ? Type_Direction::Left : Type_Direction::Right;
}

// ---- Strikes ----

void Boss_Movement::Play_Animation(Type_Animation type, engine::Vec3 pos, bool is_Force_Attack)
{
    // Stops Update from turning the monster along its path during the strike.
    // End_Anim_Attack_Character or Reset_Force_Look_At lifts it.
    m_Is_Force_Look_At = true;
    Update_Look_At(pos.x);
    Base_Boss* brain = m_Base_Boss.Get();
    if (!brain) return;
    brain->Set_Pos_Attack(pos);
    if (is_Force_Attack) {
        brain->Play_Animation_Force_Attack(brain->Get_Attack_Speed());
    } else {
        brain->Play_Animation(type);
    }
}

void Boss_Movement::Play_Animation(Type_Animation type)
{
    if (Base_Boss* brain = m_Base_Boss.Get()) brain->Play_Animation(type);
}

bool Boss_Movement::Check_In_Sight(engine::Vec2 from, engine::Vec2 to)
{
    Level_Controller* registry = Level_Controller::Instance();
    // With no baked grid there are no walls to test against, so everything counts as in sight and
    // the sensors go on working.
    if (!registry || !registry->Get_Nav_Mesh().Is_Baked()) return true;
    return registry->Get_Nav_Mesh().Raycast_Walkable(from, to);
}

// ---- Drawing order ----

int Boss_Movement::Compute_Sorting_Order(int order_Layer_Default, float y, int real_Id_Boss, bool is_Take_Damaging)
{
    const int base = order_Layer_Default + (is_Take_Damaging ? k_Order_Take_Damaging : 0);
    // A lower monster is drawn in front. With base 28, y 2.5 and kind 1 this gives 28 - 25 + 200 +
    // 100 = 303, or 1303 while hurt. The cast cuts toward zero, so heights between -0.1 and 0.1
    // add nothing.
    return base + static_cast<int>(-10.0f * y) + 200 + 100 * real_Id_Boss;
}

void Boss_Movement::Adjust_Sorting_Order()
{
    const Base_Boss* brain = m_Base_Boss.Get();
    const int order = Compute_Sorting_Order(m_Order_Layer_Default, Get_Object().Get_Position().y, m_Real_Id_Boss,
                                            brain && brain->Get_Is_Take_Damaging());
    // Applied when it changes: the same orders every frame would be the same picture.
    if (order == m_Order_In_Layer) return;
    m_Order_In_Layer = order;
    if (engine::Scene_Object* look = m_Obj_Look_At.Get())
        if (auto* body = look->Get_Component<engine::Skeleton_Renderer>()) body->Set_Sorting(engine::Sorting_Layer::Monsters, order);
    if (engine::World_Text* label = m_Label_Level.Get()) label->Set_Order_In_Layer(order + k_Order_Label);
    if (engine::Sprite_Renderer* bar = m_Bg_Health_Bar.Get()) bar->Set_Order_In_Layer(order + k_Order_Bg_Health_Bar);
    if (engine::Sprite_Renderer* fill = m_Progress_Health_Bar.Get())
        fill->Set_Order_In_Layer(order + k_Order_Progress_Health_Bar);
    if (Base_Boss* owner = m_Base_Boss.Get()) owner->Update_Sorting_Order(order);
}

// ---- The chase ----

bool Boss_Movement::Get_Is_Chase_Repeating() const { return Is_Invoking(k_Call_Update_Pos_Character); }

bool Boss_Movement::Get_Is_Killing_Character() const { return Is_Invoking(k_Call_End_Anim_Attack_Character); }

void Boss_Movement::Stop_Chase_Repetition() { Cancel_Invoke(k_Call_Update_Pos_Character); }

void Boss_Movement::Move_To_Character()
{
    m_Is_Moving_Attack_Character = true;
    m_Is_Chase_Broken = false;
    // Clears an earlier repetition first, so a second request during a chase does not leave two
    // running.
    Stop_Chase_Repetition();
    Update_Pos_Character();
    // The first update above may already have caught the occupant or ended the chase. The flag is
    // then false and no repetition may start.
    if (m_Is_Moving_Attack_Character)
        Invoke_Repeating(k_Call_Update_Pos_Character, k_Time_Update_Pos_Character, k_Time_Update_Pos_Character,
                         [this] { Update_Pos_Character(); });
}

void Boss_Movement::End_Chase()
{
    m_Is_Moving_Attack_Character = false;
    Stop_Chase_Repetition();
    // Whatever comes next aims the agent afresh; until then it must not keep after the occupant.
    Halt_Agent();
    Base_Boss* brain = m_Base_Boss.Get();
    // The occupant may have been taken over by another monster, whose mark must stay, so only this
    // monster's own is removed.
    if (Character_Controller* character = m_Character_Controller.Get(); character && character->Get_Boss_Follow() == brain)
        character->Set_Boss_Follow(nullptr);
    if (brain) brain->Reset_Detect_Character();
}

void Boss_Movement::Update_Pos_Character()
{
    Base_Boss* brain = m_Base_Boss.Get();
    if (Game_Controller::Get_Is_End_Level() || !brain || !brain->Get_Is_Live()) {
        Stop_Chase_Repetition();
        return;
    }
    Character_Controller* character = brain->Get_Target_Character_Controller();
    if (!character || !m_Is_Moving_Attack_Character) {
        // The occupant is gone (lying down hands the chase over before the body goes, so this is a
        // death) or the chase is over: the repetition ends and the monster goes back to its own work.
        End_Chase();
        brain->Resume_After_Chase();
        return;
    }
    m_Character_Controller = character;
    character->Set_Boss_Follow(brain);
    const engine::Vec2 at = character->Get_Object().Get_Position_2D();
    Walk_To(at);
    // Compared squared, without a root: offsets of 1.5 and 1 give 3.25 and count as a catch, while
    // a distance of exactly 2 gives 4 and the chase goes on.
    if (engine::Distance_Squared(Get_Object().Get_Position_2D(), at) >= k_Distance_Catch_Squared) return;
    Halt_Agent();
    // A forced strike: the blow at an occupant must not land on the door the monster had targeted.
    Play_Animation(Type_Animation::Attack, engine::Vec3{at, 0.0f}, true);
    character->Stop_By_Boss();
    m_Is_Moving_Attack_Character = false;
    Stop_Chase_Repetition();
    // The chase flag is already off during this second. What marks the kill is the pending call
    // itself, which Get_Is_Killing_Character asks for.
    Schedule_Call(k_Call_End_Anim_Attack_Character, k_Time_Attack_Character, [this] { End_Anim_Attack_Character(); });
}

void Boss_Movement::End_Anim_Attack_Character()
{
    m_Is_Moving_Attack_Character = false;
    m_Is_Force_Look_At = false;
    // The handle answers nothing if the occupant went away during the strike. The monster returns
    // to its work either way.
    if (Character_Controller* character = m_Character_Controller.Get()) character->On_Died();
    m_Character_Controller.Reset();
    Base_Boss* brain = m_Base_Boss.Get();
    if (!brain) return;
    brain->Reset_Detect_Character();
    brain->Resume_After_Chase();
}

void Boss_Movement::Change_Target_Attack_Door(Bed_Controller& bed)
{
    Cancel_Invoke(k_Call_End_Anim_Attack_Character);
    Room_Controller* room = bed.Get_Room_Controller();
    Base_Boss* brain = m_Base_Boss.Get();
    if (!room || !brain) return;
    const engine::Vec2 at = Get_Object().Get_Position_2D();
    // A monster already inside keeps its chase, since walking to the door would lead it back out.
    if (room->Check_Inside_In_Room(at.x, at.y)) return;
    // The room is set before the walk is started, so the brain heads for this room's door and not
    // for an earlier target's.
    brain->Set_Room_Attacking(room);
    End_Chase();
    m_Is_Chase_Broken = false;
    brain->Start_Move_And_Attack_Door();
}

bool Boss_Movement::Check_Target_Attack_Bed(Bed_Controller& bed)
{
    Cancel_Invoke(k_Call_End_Anim_Attack_Character);
    Room_Controller* room = bed.Get_Room_Controller();
    Base_Boss* brain = m_Base_Boss.Get();
    if (!room || !brain) return false;
    const engine::Vec2 at = Get_Object().Get_Position_2D();
    if (!room->Check_Inside_In_Room(at.x, at.y)) return false;
    brain->Set_Room_Attacking(room);
    // Unlike in the door hand-over, the monster may come here without a chase, and then there is
    // nothing to let go.
    if (m_Is_Moving_Attack_Character) End_Chase();
    m_Is_Chase_Broken = false;
    brain->Start_Move_Attack_Player();
    return true;
}
