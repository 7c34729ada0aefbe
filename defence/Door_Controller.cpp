// Door_Controller: closing, the blow pipeline, health by level, repairs, burning, saves, effects, death.
#include "defence/Door_Controller.h"

#include "core/MyExtensions.h"
#include "core/Recycle_Bin.h"
#include "core/Tags.h"
#include "data/Game_Content.h"
#include "data/Map_Grid.h"
#include "defence/Bed_Controller.h"
#include "defence/Defence_Screens.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Particle_Effect.h"
#include "engine/Shape_Renderer.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Trigger_System.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Pause.h"
#include "match/Match_Boss.h"
#include "save/Daily_Quest_Manager.h"
#include "save/DataSaved.h"
#include "save/SoundController.h"
#include "services/Ads_Controller.h"

#include <algorithm>
#include <string>

namespace {

// These texts are the keys of the timed calls: Cancel_Invoke and Is_Invoking find a pending call
// by the same name Invoke was given. Start and cancel must use the same constant, or a timer
// outlives the state it belongs to.
constexpr const char* k_Call_Start_CD_Immortal = "Start_CD_Immortal";
constexpr const char* k_Call_End_CD_Immortal = "End_CD_Immortal";
constexpr const char* k_Call_Skill_1_Tick = "Repair_Skill_1";
constexpr const char* k_Call_Skill_1_Unlock = "Unlock_Skill_1";
// Loop_Burn_Door appends the loop's number, as in "Loop_Burn_Door_2", so that each burn keeps a
// timer under its own name.
constexpr const char* k_Burn_Loop_Prefix = "Loop_Burn_Door_";

// How far outside the closed cell monsters stand, by the side the door faces.
engine::Vec2 Get_Pos_Boss_Attack_Offset(Type_Direction facing)
{
    // The spot is 1.2 units away sideways but 0.8 up or down. With no facing the offset is zero,
    // and the attack spot falls on the closed cell itself.
    switch (facing) {
    case Type_Direction::Top: return {0.0f, 0.8f};
    case Type_Direction::Left: return {-1.2f, 0.0f};
    case Type_Direction::Right: return {1.2f, 0.0f};
    case Type_Direction::Bottom: return {0.0f, -0.8f};
    default: return {};
    }
}

// Angles in degrees for a model whose unturned picture faces Top; the quarter turns run Left 90,
// Bottom 180, Right 270. Top and None both give 0.
float Get_Rotation_By_Direction(Type_Direction direction)
{
    switch (direction) {
    case Type_Direction::Left: return 90.0f;
    case Type_Direction::Right: return 270.0f;
    case Type_Direction::Bottom: return 180.0f;
    default: return 0.0f;
    }
}

// Everything under the parent is destroyed first, so repeated calls never pile up effects, and
// is_Show false simply clears the place. The parent should therefore hold nothing but the effect.
void Replace_Effect(engine::Scene_Object* parent, const std::string& name, bool is_Show)
{
    MyExtensions::Destroy_All_Children(parent);
    if (is_Show) Utils::Play_Pref_Effect_In_Parent(name, parent, true);
}

// Null as long as there is no content; callers test the pointer and skip the picture while their
// game logic goes on.
const Data_Effect* Effects()
{
    const Game_Content* content = Utils::Get_Content();
    return content ? &content->m_Data_Effect : nullptr;
}

} // namespace

// ---- Placement ----

void Door_Controller::Awake() { Get_Object().Set_Tag(Tags::Door); }

// Set_Directions and Set_Pos_Boss_Attack assign the door again after moving its spots, so the room
// may be set before or after the directions.
void Door_Controller::Set_Room_Controller(Room_Controller* room)
{
    Base_Turret_Can_Upgrade::Set_Room_Controller(room);
    if (room) room->Assign_Door(this);
}

// The object's current position is taken as the open cell, so this must run before the door starts
// to slide; called later, it would put the closed cell one step too far. Opening at (4, 2) with a
// step of (1, 0) gives a closed cell of (5, 2), and a door facing Top then gets its attack spot at
// (5, 2.8).
void Door_Controller::Set_Directions(Type_Direction close, Type_Direction door)
{
    m_Type_Direction_Close = close;
    m_Type_Direction_Door = door;
    const engine::Vec3 open = Get_Object().Get_Position();
    const engine::Vec2_Int step = Map_Grid::Get_Direction_Offset(close);
    m_Pos_Closed = {open.x + static_cast<float>(step.x), open.y + static_cast<float>(step.y), open.z};
    const engine::Vec2 outside = Get_Pos_Boss_Attack_Offset(door);
    m_Pos_Boss_Attack = {m_Pos_Closed.x + outside.x, m_Pos_Closed.y + outside.y, m_Pos_Closed.z};
    if (Room_Controller* room = m_Room_Controller.Get()) room->Assign_Door(this);
}

// Goes through Set_Directions, so the closed cell is worked out again from the current position
// and the door must still stand open.
void Door_Controller::Set_Direction_Door(Type_Direction direction) { Set_Directions(m_Type_Direction_Close, direction); }

// The given direction is reflected before it becomes the closing side, while the facing is kept.
// The door must still be at its open cell here too.
void Door_Controller::Set_Type_Direction_Move(Type_Direction direction)
{
    Set_Directions(Map_Grid::Get_Reflect_Direction(direction), m_Type_Direction_Door);
}

// Moves only the attack spot. The stored facing stays, so the sideways spread in
// Get_Position_Door_Attack and the side chosen in Get_Pos_Lock_Move still follow the door's own
// direction.
void Door_Controller::Set_Pos_Boss_Attack(Type_Direction direction)
{
    const engine::Vec2 outside = Get_Pos_Boss_Attack_Offset(direction);
    m_Pos_Boss_Attack = {m_Pos_Closed.x + outside.x, m_Pos_Closed.y + outside.y, m_Pos_Closed.z};
    if (Room_Controller* room = m_Room_Controller.Get()) room->Assign_Door(this);
}

engine::Vec3 Door_Controller::Get_Position_Door_Attack(Type_Player type_Boss) const
{
    engine::Vec3 spot = m_Pos_Boss_Attack;
    // Only doors facing Top or Bottom spread their attackers, along x. At a side door every
    // monster gets the same fixed spot.
    if (m_Type_Direction_Door != Type_Direction::Bottom && m_Type_Direction_Door != Type_Direction::Top) return spot;
    engine::Random& random = engine::Engine::Get().Get_Random();
    // This boss stands 0.4 to 0.6 units to one side, picked by the parity of a random number, and
    // never in the middle. Others land in steps of 0.1, at most 0.4 from the centre. Each call
    // draws afresh, so a caller that needs a steady spot must keep the result.
    if (type_Boss == Type_Player::Boss_Minotaurus) {
        const float shift = random.Range(0.4f, 0.6f);
        spot.x += random.Range(0, 99) % 2 == 0 ? shift : -shift;
    } else {
        spot.x += 0.1f * static_cast<float>(random.Range(-4, 4));
    }
    return spot;
}

engine::Vec3 Door_Controller::Get_Pos_Lock_Move() const
{
    // Only a door facing Right shifts the point to +0.6; Left, Top, Bottom and None all use -0.6.
    const float shift = m_Type_Direction_Door == Type_Direction::Right ? 0.6f : -0.6f;
    return {m_Pos_Closed.x + shift, m_Pos_Closed.y, m_Pos_Closed.z};
}

// The door's attack spot is known from the map, so the hand-over happens at once: the chaser turns to
// this door (a chaser already inside the room is left to the door's closing).
void Door_Controller::Set_Boss_Follow(Match_Boss* boss)
{
    // Stored before the room and bed are looked up, because On_Door_Closed asks for the chaser
    // again once the slide ends. Passing null clears it.
    m_Boss_Follow_Character = boss;
    Room_Controller* room = m_Room_Controller.Get();
    Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr;
    if (boss && bed) boss->Change_Target_Attack_Door(*bed);
}

Match_Boss* Door_Controller::Get_Boss_Follow() const { return m_Boss_Follow_Character.Get(); }

void Door_Controller::Set_Active_Collider_Lock_Player_Move(bool is_Active)
{
    MyExtensions::Set_Active(m_Collider_Lock_Player_Move.Get(), is_Active);
}

// ---- First run, owner, closing ----

void Door_Controller::Start()
{
    Base_Turret_Can_Upgrade::Start();
    // Seconds from the start of the repair skill until it unlocks again. The healing time is part
    // of these 30 seconds and is not added to them.
    m_CD_SKill_1 = 30.0f;
    // Known before the door closes: a blow during the slide shakes the model from here.
    if (engine::Scene_Object* shake = m_Model_Shake.Get()) m_Default_Pos = shake->Get_Local_Position();
    // A door with no facing keeps the rotation its model came with.
    if (m_Type_Direction_Door != Type_Direction::None)
        if (engine::Scene_Object* model = m_Model_Door.Get()) model->Set_Local_Rotation(Get_Rotation_By_Direction(m_Type_Direction_Door));
    Show_Bar(false);
    Room_Controller* room = m_Room_Controller.Get();
    Level_Controller* registry = Level_Controller::Instance();
    if (room && registry && registry->Is_Tutorial_Room(*room)) registry->Set_Door_Empty(this, m_Pos_Closed);
}

void Door_Controller::Drop_Subscriptions()
{
    // Must name every subscription that Add_Listener may open. One left out would go on calling
    // into a disabled door. Those that were never opened, such as the human-only ones on a
    // computer's door, are in the list as well.
    for (Signal_Subscription* subscription :
         {&m_Live_Data_Start_Burn_Door, &m_Live_Data_Repair_Station_Change, &m_Live_Data_Immortal_Change,
          &m_Live_Data_Active_Skill_1, &m_Live_Data_Active_Skill_2, &m_Live_Data_Loop_Time,
          &m_Live_Data_Air_Conditioner_Change, &m_Live_Data_Garlic_Change, &m_Live_Data_Item_SP_Door_Protect,
          &m_Live_Data_Item_SP_Meteorite, &m_Live_Data_Index_Claimed_Mission_Tutorial})
        subscription->Drop();
}

void Door_Controller::On_Disable()
{
    Base_Turret_Can_Upgrade::On_Disable();
    Cancel_Invoke(k_Call_Start_CD_Immortal);
    Cancel_Invoke(k_Call_End_CD_Immortal);
    Drop_Subscriptions();
}

void Door_Controller::Add_Listener()
{
    Base_Turret_Can_Upgrade::Add_Listener();
    // A door without an owner leaves before the flag is set, so a later call can still do the
    // whole setup. Once the flag is up, a second call must not start another slide, refill the
    // health or listen twice.
    if (m_Is_Add_Listener || type_Player == Type_Player::None || m_Is_Die) return;
    m_Is_Add_Listener = true;
    Data_Player* data_Player = Get_Data_Player();
    // Number of saves this door may still be offered; On_Died offers none at 0, and each
    // successful save takes one away.
    m_Count_Save_Door_By_Ads = m_Max_Ads_Save_Door;
    m_Is_Unlock_Skill_2_Repairer = false;
    Register_Data_Coin_Energy_Change();
    Close_Door();
    // The door begins full and with both health alerts armed. The skill tree bonuses are not
    // applied here but in InCrease_Level.
    Set_Health_Max(max_Health, true);
    m_HP_Lower_50_Percent = false;
    m_HP_Lower_30_Percent = false;
    const bool is_Human = Utils::Is_Human(type_Player);
    if (data_Player) {
        m_Live_Data_Repair_Station_Change.Listen(*this, data_Player->Get_Live_Data_Repair_Station_Change(),
                                                 [this] { On_Repair_Station_Change(); });
        m_Live_Data_Immortal_Change.Listen(*this, data_Player->Get_Live_Data_Immortal_Change(), [this] { On_Immortal_Change(); });
        // Only the human's door listens to the skill button and the support items. A computer's
        // door starts the repair skill by itself in On_Loop_Time.
        if (is_Human) {
            // The human's button starts the skill; its own cooldown governs, so the door unlocks first.
            m_Live_Data_Active_Skill_1.Listen(*this, data_Player->Get_Live_Data_Active_Skill_1(), [this] {
                m_Is_Lock_Skill_1 = false;
                On_Active_Skill_1();
            });
            // Deliberately empty: the Repairer's second skill acts through the repair ticks.
            if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_23_Skill_2_Repairer))
                m_Live_Data_Active_Skill_2.Listen(*this, data_Player->Get_Live_Data_Active_Skill_2(), [] {});
            m_Live_Data_Item_SP_Door_Protect.Listen(*this, data_Player->Get_Live_Data_Item_Support_Door_Protect_Change(),
                                                    [this] { On_Door_Protect_Change(); });
            m_Live_Data_Item_SP_Meteorite.Listen(*this, data_Player->Get_Live_Data_Item_Support_Meteorite_Change(),
                                                 [this] { On_Meteorite_Change(); });
            Daily_Quest_Manager::Report_Upgrade(Type_Turret::Door, level_Curr);
        }
        m_Live_Data_Air_Conditioner_Change.Listen(*this, data_Player->Get_Live_Data_Air_Conditioner_Change(),
                                                  [this] { On_Air_Conditioner_Change(); });
        m_Live_Data_Garlic_Change.Listen(*this, data_Player->Get_Live_Data_Garlic_Change(), [this] { On_Garlic_Change(); });
    }
    // The match tick: the holder's signal is the one the match controller pulses.
    if (Data_In_Game* data_In_Game = Data_In_Game::Instance()) {
        m_Live_Data_Loop_Time.Listen(*this, data_In_Game->Get_Live_Data_Loop_Time(), [this] { On_Loop_Time(); });
    } else if (Game_Controller* controller = Game_Controller::Instance()) {
        m_Live_Data_Loop_Time.Listen(*this, controller->Get_Live_Data_Loop_Time(), [this] { On_Loop_Time(); });
    }
    MyExtensions::PLay_Effect(m_Effect_Upgrade.Get(), false, false);
    if (is_Human && Utils::Is_Tutorial_Level())
        if (Data_In_Game* data_In_Game = Data_In_Game::Instance())
            m_Live_Data_Index_Claimed_Mission_Tutorial.Listen(*this, data_In_Game->Get_Live_Data_Index_Claimed_Mission_Tutorial(),
                                                              [this] { On_Tutorial_Change(); });
    // When true, the door repairs itself on each match tick even with no station built, and counts
    // as one station more in Active_Repair_Door.
    m_Is_Unlock_Skill_2_Repairer =
        m_Type_Character == Type_Character::Repairer && DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Repairer);
    m_Is_Tutorials = is_Human && Utils::Is_Tutorial_Level();
    if (is_Human && Utils::Is_Challenge_Mode())
        if (Game_Controller* controller = Game_Controller::Instance())
            m_Live_Data_Start_Burn_Door.Listen(*this, controller->Get_Live_Data_Start_Burn_Door(),
                                               [this] { Update_Status_Burn_Door(); });
    // Reads the present counts once, so that stations and garlic already built take effect without
    // waiting for the next change.
    On_Repair_Station_Change();
    On_Garlic_Change();
}

void Door_Controller::Close_Door()
{
    // An earlier slide is stopped first, so two moves never pull the door at once. The target must
    // already be set by Set_Directions; the one-second slide ends in On_Door_Closed, which marks
    // the door closed.
    m_Tween_Close.Kill();
    m_Tween_Close = engine::Engine::Get()
                        .Get_Tweens()
                        .Move(*this, Get_Object(), m_Pos_Closed, 1.0)
                        .Set_Ease(engine::Ease::Linear)
                        .On_Complete([this] { On_Door_Closed(); });
}

void Door_Controller::On_Door_Closed()
{
    // Taken only now, when the door stands in its final cell; the meteor's side of approach is
    // worked out from it.
    m_Pos_Global = Get_Object().Get_Position();
    Room_Controller* room = m_Room_Controller.Get();
    // Characters inside lose their tag while the door holds. Kill_Door_Success gives back
    // Tags::Character, so the two changes must stay a pair.
    if (room && room->Get_Has_Character_Inside_Room())
        if (Game_Controller* controller = Game_Controller::Instance())
            controller->Change_Tag_Character_Player(Tags::Untagged, room);
    // A monster that followed the occupant in before the door shut goes for the sleeper.
    if (Match_Boss* chaser = m_Boss_Follow_Character.Get())
        if (Bed_Controller* bed = room ? room->Get_Bed_Controller() : nullptr) chaser->Check_Target_Attack_Bed(*bed);
    // Mid-shake the model is off its rest, and taking that as the rest would offset it for good.
    if (!m_Tween_Shake.Is_Active())
        if (engine::Scene_Object* shake = m_Model_Shake.Get()) m_Default_Pos = shake->Get_Local_Position();
    m_Is_Closed = true;
}

// ---- Health ----

float Door_Controller::Get_Curr_Percent_HP() const { return m_Health_Max > 0.0f ? m_Health_Curr / m_Health_Max : 0.0f; }

// A negative maximum becomes 0, and the current health never exceeds the maximum. Without a refill
// the amount stays, not the percentage: 80 of 100 becomes 80 of 200 when the maximum rises, and 60
// of 60 when it drops to 60.
void Door_Controller::Set_Health_Max(float max_Health_Value, bool is_Refill)
{
    m_Health_Max = std::max(0.0f, max_Health_Value);
    if (is_Refill) m_Health_Curr = m_Health_Max;
    m_Health_Curr = std::min(m_Health_Curr, m_Health_Max);
    Refresh_Bar();
}

// The fraction is of the maximum, not of the missing health. With a maximum of 500 and 480 left,
// 0.1 would add 50 but stops at 500 and returns true. A door that was already full also returns
// true.
bool Door_Controller::Heal(float fraction)
{
    m_Health_Curr = std::min(m_Health_Max, m_Health_Curr + fraction * m_Health_Max);
    Refresh_Bar();
    return m_Health_Curr >= m_Health_Max;
}

void Door_Controller::Show_Bar(bool is_Show) { MyExtensions::Set_Active(m_Health_Bar.Get(), is_Show); }

void Door_Controller::Refresh_Bar()
{
    if (engine::Shape_Renderer* fill = m_Health_Fill.Get()) fill->Set_Fill(engine::Fill_Method::Horizontal, Get_Curr_Percent_HP());
}

void Door_Controller::Shake()
{
    engine::Scene_Object* part = m_Model_Shake.Get();
    if (!part) return;
    // The running shake is stopped and the model put back at rest before the next one starts.
    // Otherwise blows in quick succession would each start from a displaced position and the model
    // would drift away.
    m_Tween_Shake.Kill();
    part->Set_Local_Position(m_Default_Pos);
    m_Tween_Shake = engine::Engine::Get().Get_Tweens().Shake_Position(*this, *part, 0.5, 0.08f, 50, true);
}

// Garlic strikes back before immunity is checked, so a blow that costs the door nothing still
// hurts the monster. After that the shield or the Cross may end the blow, and only then does
// health fall. A door without owner data stops after the base class has handled the blow.
void Door_Controller::Take_Damage(float damage, Match_Boss* boss)
{
    // Dies once: a blow (or a burn tick) at 0 health, while a save is being offered, or after the
    // door broke, would run the death again.
    if (m_Is_Die || m_Is_Waiting_Save || m_Health_Curr <= 0.0f) return;
    Base_Turret_Can_Upgrade::Take_Damage(damage, boss);
    Data_Player* data_Player = Get_Data_Player();
    if (!data_Player) return;
    m_Sum_Garlic_Builed = data_Player->Get_Sum_Garlic_Builded();
    if (m_Sum_Garlic_Builed > 0) {
        // The share is a fraction and grows with each garlic: three give 0.03, or 0.06 with the
        // skill. A burn tick comes without a monster, so nothing is struck back then.
        percent_Phan_Damage = static_cast<float>(m_Sum_Garlic_Builed) *
                              (Utils::Is_Unlocked(Type_Skill_Tree::Skill_16_Garlic_Skill_1_Per) ? 0.02f : 0.01f);
        if (boss) boss->Take_Damage_Percent(percent_Phan_Damage);
    }
    // Both Cross flags are needed. m_Is_Timing_Immortal also stays true through the cooldown, when
    // m_Is_Immortal is already false and the door must take damage again.
    if (m_Is_Using_Item_SP_Door_Protect || (m_Is_Immortal && m_Is_Timing_Immortal)) return;
    Shake();
    // The fraction the blow would leave, possibly negative. With a maximum of 1000, 200 left and
    // 500 damage it is -0.3, so an armed Cross fires and sets the health to 300: the blow is
    // replaced, not subtracted, and even a deadly one is survived.
    const float after = m_Health_Max > 0.0f ? (m_Health_Curr - damage) / m_Health_Max : 0.0f;
    // Deliberate: a door already below 30 % is lifted back to 30 % when the Cross fires.
    if (!m_Is_Timing_Immortal && data_Player->Check_Has_Turret(Type_Turret::Cross) && after <= 0.3f) {
        m_Is_Timing_Immortal = true;
        m_Is_Immortal = true;
        data_Player->Set_Immortal(true);
        m_Health_Curr = 0.3f * m_Health_Max;
        Refresh_Bar();
        Show_Bar(true);
        if (const Data_Effect* effects = Effects()) Replace_Effect(m_Pos_Effect_Cross.Get(), effects->m_Pref_Effect_Cross, true);
        // Length of the immunity in seconds. When it runs out, Start_CD_Immortal begins the
        // cooldown.
        m_Time_Immortal = Utils::Is_Unlocked(Type_Skill_Tree::Skill_27_Cross_Add_3s) ? 6.0f : 3.0f;
        Invoke(k_Call_Start_CD_Immortal, m_Time_Immortal, [this] { Start_CD_Immortal(); });
    } else {
        if (boss)
            if (Room_Controller* room = m_Room_Controller.Get()) room->Update_Target_To_Turret(*boss);
        m_Health_Curr = std::max(0.0f, m_Health_Curr - damage);
        Refresh_Bar();
        // A broken door leaves here, so no alert or tutorial is opened on top of the save offer
        // that On_Died may start.
        if (m_Health_Curr <= 0.0f) {
            Show_Bar(false);
            On_Died();
            return;
        }
        Show_Bar(true);
        if (Utils::Get_Type_Mode_Play() == Type_Mode_Play::Player && Utils::Is_Human(type_Player)) Check_Alerts();
    }
    if (Utils::Is_Human(type_Player)) {
        Defence_Screens* screens = Defence_Screens::Instance();
        // Read after the blow. This part is also reached when the Cross has just set the door to
        // 30 %, which is below both 0.4 limits.
        const float fraction = Get_Curr_Percent_HP();
        if (screens && DataSaved::Get_Current_Loading_Level() == 0 && !DataSaved::Get_Is_Complete_Tut_Fix_Door() &&
            fraction < 0.4f)
            screens->Show_Tut_Fix_Door();
        if (screens && !DataSaved::Get_Complete_Tut_Use_Item() && fraction <= 0.4f) screens->Show_Tut_Use_Item_Door_Protect();
    }
}

void Door_Controller::Check_Alerts()
{
    Defence_Screens* screens = Defence_Screens::Instance();
    const double now = engine::Engine::Get().Get_Time().Get_Time();
    const float fraction = Get_Curr_Percent_HP();
    // Each flag keeps its alert from repeating until health recovers or the level changes. One
    // call handles one limit: a blow from 60 % to 20 % takes the 50 % branch, and the 30 % branch
    // waits for the next blow. The flag is set even if the cooldown keeps the alert silent.
    if (!m_HP_Lower_50_Percent && fraction < 0.5f) {
        m_HP_Lower_50_Percent = true;
        if (now - m_Time_Alert_50 >= m_Time_CD_Alert) {
            m_Time_Alert_50 = now;
            if (screens) screens->Show_Alerts(Type_Alert::Door_HP_Lower_50);
        }
    } else if (!m_HP_Lower_30_Percent && fraction < 0.3f) {
        m_HP_Lower_30_Percent = true;
        if (now - m_Time_Alert_30 >= m_Time_CD_Alert) {
            m_Time_Alert_30 = now;
            if (screens) screens->Show_Alerts(Type_Alert::Door_HP_Lower_30);
        }
    }
}

// Ends the immunity but leaves m_Is_Timing_Immortal true. That flag blocks the next firing of the
// Cross until m_CD_Immortal seconds have passed and the second call clears it.
void Door_Controller::Start_CD_Immortal()
{
    if (const Data_Effect* effects = Effects()) Replace_Effect(m_Pos_Effect_Cross.Get(), effects->m_Pref_Effect_Cross, false);
    m_Is_Immortal = false;
    if (Data_Player* data_Player = Get_Data_Player()) data_Player->Set_Immortal(false);
    Invoke(k_Call_End_CD_Immortal, m_CD_Immortal, [this] { m_Is_Timing_Immortal = false; });
}

void Door_Controller::On_Immortal_Change()
{
    Data_Player* data_Player = Get_Data_Player();
    // The owner's flag decides, and a missing owner counts as not immune. This runs for changes
    // the door made itself as well as for those from elsewhere.
    m_Is_Immortal = data_Player && data_Player->Get_Immortal();
    if (m_Is_Immortal) return;
    if (const Data_Effect* effects = Effects()) Replace_Effect(m_Pos_Effect_Cross.Get(), effects->m_Pref_Effect_Cross, false);
    // The pending call shows that the immunity was still running. During the cooldown that call
    // has already fired, so the cooldown is left to run out.
    if ((!data_Player || !data_Player->Check_Has_Turret(Type_Turret::Cross)) && Is_Invoking(k_Call_Start_CD_Immortal)) {
        Cancel_Invoke(k_Call_Start_CD_Immortal);
        // The immunity of a Cross that is gone ends with no cooldown: left running, the timer would
        // never be cleared and a Cross built later could never fire.
        m_Is_Timing_Immortal = false;
    }
}

// ---- Level ----

void Door_Controller::InCrease_Level()
{
    if (m_Is_Die) return;
    // A save at the last level refills the door without a level to rise to.
    const bool is_Raised = Raise_Level();
    if (is_Raised) Add_Data_To_Player();
    Update_Model_Price();
    if (is_Raised) Update_Model_By_Level();
    Data_Player* data_Player = Get_Data_Player();
    // Deliberate: the bonuses apply from the first upgrade (or save) on; a door at level 0 has the table HP.
    if (m_Type_Character == Type_Character::Repairer) {
        // Only a computer's Repairer gets 1.3 from the second skill; a human one gets 1.1 with or
        // without it, since for the human the skill works through the repair ticks.
        const bool is_Computer = data_Player && data_Player->Get_Is_AI();
        max_Health *= is_Computer && Utils::Is_Unlocked(Type_Skill_Tree::Skill_23_Skill_2_Repairer) ? 1.3f : 1.1f;
    }
    // The strongest unlocked skill wins and the three are not added up, but the result multiplies
    // with the Repairer's bonus: 1000 becomes 1100, then 1320 with the 20 % skill.
    if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_12_Hp_Door_20_Per)) {
        max_Health *= 1.2f;
    } else if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_4_Hp_Door_15_Per)) {
        max_Health *= 1.15f;
    } else if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_1_Hp_Door_10_Per)) {
        max_Health *= 1.1f;
    }
    // Each upgrade or save refills the door completely, so the bar is hidden and both alerts are
    // armed again.
    Set_Health_Max(max_Health, true);
    Show_Bar(false);
    m_HP_Lower_50_Percent = false;
    m_HP_Lower_30_Percent = false;
    // With a Cross built, a level change ends both the immunity and the cooldown, so the Cross can
    // fire again at once. Both timers must go, or an old one would cut into the next immunity.
    if (data_Player && data_Player->Check_Has_Turret(Type_Turret::Cross)) {
        Cancel_Invoke(k_Call_Start_CD_Immortal);
        Cancel_Invoke(k_Call_End_CD_Immortal);
        m_Is_Timing_Immortal = false;
        data_Player->Set_Immortal(false);
    }
    // A shake cut short leaves the model off its place, so it is put back by hand.
    m_Tween_Shake.Kill();
    if (engine::Scene_Object* part = m_Model_Shake.Get()) part->Set_Local_Position(m_Default_Pos);
    // The tutorial mission counts only for a real rise in level, not for a save that just refilled
    // the door at its last level.
    if (is_Raised && Utils::Is_Human(type_Player) && Utils::Is_Story_Mode() && DataSaved::Get_Current_Loading_Level() == 0 &&
        Utils::Get_Index_Claimed_Mission_Tutorial() == 2)
        if (Game_Controller* controller = Game_Controller::Instance())
            controller->Set_Complete_Mission_Tutorial(Type_Mission_Tut::Mission_3, type_Player);
    if (is_Raised && Utils::Is_Human(type_Player)) Daily_Quest_Manager::Report_Upgrade(Type_Turret::Door, level_Curr);
}

void Door_Controller::Update_Model_By_Level()
{
    if (const Game_Content* content = Utils::Get_Content())
        if (engine::Sprite_Renderer* picture = m_Sprite_Door.Get()) picture->Set_Sprite(content->Get_Sprite_Door_By_Level(level_Curr));
    // Level 0 is the door as first placed, so it gets its picture without the upgrade effect.
    if (level_Curr > 0) MyExtensions::PLay_Effect(m_Effect_Upgrade.Get(), true, true);
}

bool Door_Controller::Is_Door_Tutorial_Step() const
{
    return Utils::Is_Tutorial_Level() && Utils::Get_Index_Claimed_Mission_Tutorial() == 2;
}

void Door_Controller::Data_Coin_Energy_Change()
{
    if (m_Is_Die || !Utils::Is_Human(type_Player)) return;
    // During the tutorial's door step the marker shows even if the upgrade cannot be paid yet.
    const bool show = Is_Door_Tutorial_Step() || Check_Can_Upgrade();
    if (engine::Scene_Object* marker = m_Obj_Upgrade.Get()) marker->Set_Active(show);
}

void Door_Controller::On_Tutorial_Change()
{
    engine::Scene_Object* parent = m_Pos_Tut.Get();
    // The old hand is removed on every change, so it disappears once the step has passed. The
    // marker depends on the same step and is refreshed below without waiting for coins or energy
    // to change.
    MyExtensions::Destroy_All_Children(parent);
    if (Is_Door_Tutorial_Step())
        if (const Game_Content* content = Utils::Get_Content())
            Utils::Play_Pref_Effect_In_Parent(content->m_Data_Prefap_In_Game.m_Pref_Hand_Tut, parent, true);
    Data_Coin_Energy_Change();
}

// ---- Repairs ----

void Door_Controller::On_Loop_Time()
{
    // While a save is offered the door must stay at 0 health; a repair tick would lift it before
    // the player has answered.
    if (m_Is_Die || m_Is_Waiting_Save) return;
    const Data_Player* data_Player = Get_Data_Player();
    // A computer owner has no button, so its door starts the repair skill at half health or less,
    // as soon as the skill is unlocked.
    if (data_Player && data_Player->Get_Is_AI() && !m_Is_Lock_Skill_1 && Get_Curr_Percent_HP() <= 0.5f) On_Active_Skill_1();
    if (m_Has_Repair_Station || m_Is_Unlock_Skill_2_Repairer) Active_Repair_Door();
}

void Door_Controller::Active_Repair_Door()
{
    if (m_Health_Curr >= m_Health_Max) {
        MyExtensions::Set_Active(m_Anim_Repair.Get(), false);
        Show_Bar(false);
        return;
    }
    MyExtensions::Set_Active(m_Anim_Repair.Get(), true);
    Show_Bar(true);
    const Data_Player* data_Player = Get_Data_Player();
    // A negative count is treated as 0, and the Repairer's skill adds one. Two stations plus the
    // skill heal three times m_Percent_Prapare of the maximum on each tick.
    const int stations = std::max(0, data_Player ? data_Player->Get_Sum_Repair_Station_Builded() : 0) +
                         (m_Is_Unlock_Skill_2_Repairer ? 1 : 0);
    if (Heal(m_Percent_Prapare * static_cast<float>(stations))) {
        MyExtensions::Set_Active(m_Anim_Repair.Get(), false);
        Show_Bar(false);
        return;
    }
    const float fraction = Get_Curr_Percent_HP();
    // Climbing back to a limit arms its alert again, so a later fall below it can warn the player
    // once more.
    if (fraction >= 0.5f) m_HP_Lower_50_Percent = false;
    if (fraction >= 0.3f) m_HP_Lower_30_Percent = false;
}

void Door_Controller::On_Active_Skill_1()
{
    if (m_Is_Lock_Skill_1 || m_Is_Die) return;
    // Locked before anything is scheduled, so a second start cannot reset the heal count while the
    // ticks are running.
    m_Is_Lock_Skill_1 = true;
    if (engine::Scene_Object* anim = m_Anim_Repair.Get()) {
        anim->Set_Active(true);
        anim->Set_Local_Scale(1.2f);
    }
    // One heal for every whole second of the skill, the last one at its very end: ended by a separate
    // call due at the same moment, the last heal would be lost to the order of the two.
    m_Count_Skill_1_Heal = 0;
    Invoke_Repeating(k_Call_Skill_1_Tick, 1.0, 1.0, [this] { Repair_Skill_Tick(); });
    Invoke(k_Call_Skill_1_Unlock, m_CD_SKill_1, [this] { m_Is_Lock_Skill_1 = false; });
}

void Door_Controller::Repair_Skill_Tick()
{
    // The small addition guards against a float just under a whole number: 4.99999 seconds would
    // otherwise be cut down to 4 heals, not 5.
    const int heals = static_cast<int>(m_Time_Exist_Skill_1 + 1e-4f);
    // Ticks are counted even when they heal nothing, so the skill ends on time. With 5 heals, the
    // fifth tick stops the repetition first and then still heals.
    if (++m_Count_Skill_1_Heal >= heals) {
        Cancel_Invoke(k_Call_Skill_1_Tick);
        MyExtensions::Set_Active(m_Anim_Repair.Get(), false);
    }
    // The last test matters for a duration under one second: heals is 0, the first tick already
    // counts 1, and nothing may be healed.
    if (m_Is_Die || m_Is_Waiting_Save || m_Count_Skill_1_Heal > heals) return;
    Show_Bar(true);
    // Each tick gives 10 % of the maximum. A full door only hides the animation and the bar; the
    // ticks go on, so a blow taken later in the skill is still healed.
    if (Heal(0.1f)) {
        MyExtensions::Set_Active(m_Anim_Repair.Get(), false);
        Show_Bar(false);
    }
}

// ---- Burning ----

void Door_Controller::Update_Status_Burn_Door()
{
    // The first burn damage falls at once, in the call below, and not a second later.
    if (m_Is_Die) return;
    if (const Data_Effect* effects = Effects())
        Utils::Play_Pref_Effect_In_Parent(effects->m_Pref_Effect_Burn_Door, m_Pos_Burn_Door.Get(), true);
    // Deliberate: every firing adds a loop of its own, so burns stack.
    Loop_Burn_Door(++m_Count_Burn_Loop);
}

void Door_Controller::Loop_Burn_Door(int loop)
{
    if (m_Is_Die) return;
    const Data_Player* data_Player = Get_Data_Player();
    if (!data_Player) return;
    const float stations = static_cast<float>(data_Player->Get_Sum_Repair_Station_Builded());
    // Burning takes 10 % of the maximum plus 2 % per repair station, so 16 % with three. It goes
    // through Take_Damage, so the shield and the Cross stop it too, and during a save offer it
    // costs nothing while the loop goes on.
    Take_Damage(m_Health_Max * (10.0f + 2.0f * stations) / 100.0f, nullptr);
    // The damage may have broken the door, and Kill_Door_Success then cancelled all calls.
    // Scheduling again here would bring the loop back to life.
    if (m_Is_Die) return;
    Invoke(k_Burn_Loop_Prefix + std::to_string(loop), 1.0, [this, loop] { Loop_Burn_Door(loop); });
}

// ---- Death and saves ----

void Door_Controller::On_Died()
{
    if (m_Is_Die || m_Is_Waiting_Save) return;
    Defence_Screens* screens = Defence_Screens::Instance();
    // The door breaks at once when nobody can be asked or no save is left: in Boss mode, for a
    // computer's door, at a count of 0, or without an active screen.
    if (Utils::Get_Type_Mode_Play() == Type_Mode_Play::Boss || !Utils::Is_Human(type_Player) ||
        m_Count_Save_Door_By_Ads <= 0 || !screens || !screens->Is_Active_And_Enabled()) {
        Kill_Door_Success();
        return;
    }
    // Set before the interstitial is requested, because the answer is accepted only while this
    // flag is up. It also keeps further blows and ticks away from the door.
    m_Is_Waiting_Save = true;
    Match_Pause::Hold(Pause_Reason::Door_Save);
    // The callbacks may run after the door is gone, so they hold a handle and look the door up
    // each time, never a plain this.
    engine::Handle<Door_Controller> door = this;
    Ads_Controller::Show_Intertital(true, false, [door] {
        Door_Controller* self = door.Get();
        // Looked up again because the screen may have closed during the interstitial. A missing or
        // inactive one counts as a refusal, so the door breaks and the pause is not left hanging.
        Defence_Screens* panel = Defence_Screens::Instance();
        if (panel && !panel->Is_Active_And_Enabled()) panel = nullptr;
        auto done = [door](bool is_Fixed) {
            Door_Controller* later = door.Get();
            if (!later) {
                Match_Pause::Release(Pause_Reason::Door_Save);
                return;
            }
            // Only the first answer counts. A second one would otherwise use up another save or
            // break a door that was just rescued.
            if (!later->m_Is_Waiting_Save) return;
            later->m_Is_Waiting_Save = false;
            // Only the save's own pause is let go: a pause held by something else, or the end of the
            // match, keeps the game frozen.
            Match_Pause::Release(Pause_Reason::Door_Save);
            // A save uses up one of the count and refills the door through InCrease_Level. If the
            // match has ended in the meantime, the door breaks even though the player accepted.
            if (is_Fixed && !Game_Controller::Get_Is_End_Level()) {
                --later->m_Count_Save_Door_By_Ads;
                later->InCrease_Level();
            } else {
                later->Kill_Door_Success();
            }
        };
        // A door gone while the interstitial played has nothing left to save; its pause goes with it.
        if (!self) {
            Match_Pause::Release(Pause_Reason::Door_Save);
            return;
        }
        if (panel) {
            panel->Open_UI_Fix_Door_Now(self->m_Count_Save_Door_By_Ads, done);
        } else {
            done(false);
        }
    });
}

void Door_Controller::Kill_Door_Success()
{
    if (m_Is_Die) return;
    // Raised before anything else, so that calls coming back into the door from the steps below
    // find it dead and return.
    m_Is_Die = true;
    // Room, monster and owner are copied first because Remove_Item_Success may take this door
    // apart. After that call only these locals may be used, no members.
    engine::Handle<Room_Controller> room = m_Room_Controller;
    engine::Handle<Match_Boss> last = m_Base_Boss;
    const bool is_Human = Utils::Is_Human(type_Player);
    // Without a name it drops every timed call at once: the burn loops, the skill ticks and both
    // Cross timers.
    Cancel_Invoke();
    Remove_Item_Success();
    if (Room_Controller* at = room.Get()) {
        at->On_Kill_Door_Success();
        // Undoes the tag change made when the door closed, so those inside are ordinary characters
        // again.
        if (at->Get_Has_Character_Inside_Room())
            if (Game_Controller* controller = Game_Controller::Instance())
                controller->Change_Tag_Character_Player(Tags::Character, at);
    }
    if (Match_Boss* boss = last.Get()) boss->Destroy_Door_Complete();
    if (is_Human)
        if (Defence_Screens* screens = Defence_Screens::Instance()) screens->Hide_Layout_Item_Support();
}

// ---- Support effects ----

void Door_Controller::On_Repair_Station_Change()
{
    const Data_Player* data_Player = Get_Data_Player();
    m_Has_Repair_Station = data_Player && data_Player->Get_Sum_Repair_Station_Builded() > 0;
    // Only hidden here; showing the animation is left to the repair tick, which knows whether
    // there is anything to repair.
    if (!m_Has_Repair_Station) MyExtensions::Set_Active(m_Anim_Repair.Get(), false);
}

void Door_Controller::On_Garlic_Change()
{
    const Data_Player* data_Player = Get_Data_Player();
    MyExtensions::Set_Active(m_Anim_Garlic.Get(), data_Player && data_Player->Get_Sum_Garlic_Builded() > 0);
}

void Door_Controller::On_Air_Conditioner_Change()
{
    const Data_Player* data_Player = Get_Data_Player();
    // Going through Replace_Effect keeps a single effect in place when the count rises from one to
    // two.
    if (const Data_Effect* effects = Effects())
        Replace_Effect(m_Pos_Effect_Air_Condition.Get(), effects->m_Pref_Effect_Air_Condition,
                       data_Player && data_Player->Get_Sum_Air_Conditioner_Builded() > 0);
}

void Door_Controller::On_Door_Protect_Change()
{
    // The item's state comes from the subscription's own value. While it is true, Take_Damage
    // returns before any health is lost.
    m_Is_Using_Item_SP_Door_Protect = m_Live_Data_Item_SP_Door_Protect.Value();
    if (const Data_Effect* effects = Effects())
        Replace_Effect(m_Pos_Effect_Shield.Get(), effects->m_Pref_Effect_Shield, m_Is_Using_Item_SP_Door_Protect);
}

void Door_Controller::On_Meteorite_Change()
{
    // The signal also fires when the item goes off; only the change to true calls down a meteor.
    if (!m_Live_Data_Item_SP_Meteorite.Value() || m_Is_Die) return;
    const Data_Effect* effects = Effects();
    engine::Template_Registry& templates = engine::Engine::Get().Get_Templates();
    engine::Tween_Manager& tweens = engine::Engine::Get().Get_Tweens();
    const engine::Vec3 spot = m_Pos_Boss_Attack;
    engine::Scene_Object* meteor = nullptr;
    if (effects && templates.Has(effects->m_Pref_Thien_Thach))
        meteor = templates.Instantiate(Get_Object().Get_Scene(), effects->m_Pref_Thien_Thach, Recycle_Bin::Get_Bin_Object());
    if (!meteor) {
        // No meteor to watch: the strike still lands when it would have arrived.
        tweens.Delayed_Call(*this, 1.0, [this] { Strike_Meteorite(); });
        return;
    }
    // The meteor comes from the door's side: if the spot lies to the right of the door, it starts
    // at the left. For a spot at (5, 2) that is (-5, 32), 10 units aside and 30 above.
    const bool from_Left = MyExtensions::Get_Type_Direction(m_Pos_Global, spot) == Type_Direction::Right;
    meteor->Set_Position(engine::Vec3{spot.x + (from_Left ? -10.0f : 10.0f), spot.y + 30.0f, 0.0f});
    // Held as a handle because the meteor may be gone before it lands; the strike happens either
    // way, and only the removal is skipped.
    engine::Handle<engine::Scene_Object> made = meteor;
    tweens.Move(*this, *meteor, spot, 1.0).Set_Ease(engine::Ease::Linear).On_Complete([this, made] {
        Strike_Meteorite();
        if (engine::Scene_Object* object = made.Get()) object->Destroy();
    });
}

void Door_Controller::Strike_Meteorite()
{
    if (const Data_Effect* effects = Effects())
        Utils::Play_Pref_Effect(effects->m_Pref_Effect_Explosion_Thien_Thach, Recycle_Bin::Get_Bin_Object());
    Hit_Monsters_Around(m_Pos_Boss_Attack, false);
    SoundController::Play_Sounds(Type_Sound::Meteor_Explosion);
}

void Door_Controller::Hit_Monsters_Around(engine::Vec3 center, bool is_Poison)
{
    auto* triggers = engine::Engine::Get().Get_System<engine::Trigger_System>();
    if (!triggers) return;
    std::vector<Match_Boss*> found;
    triggers->Overlap_Circle_Components(center.XY(), 2.0f, engine::Trigger_System::Layer_Bit(m_Layer_Boss), found);
    // The raw pointers become handles before the first hit, because hitting one monster may
    // destroy another in the list. Those gone by their turn are skipped.
    std::vector<engine::Handle<Match_Boss>> hit(found.begin(), found.end());
    for (const auto& handle : hit) {
        Match_Boss* boss = handle.Get();
        if (!boss) continue;
        if (is_Poison) {
            boss->Burn_Health_By_Skill_2_Witch();
        } else {
            boss->Play_Effect_Take_Damage_By_Thien_Thach();
            // A fraction on the same scale as the garlic's share, so 15 %.
            boss->Take_Damage_Percent(0.15f);
        }
    }
}

void Door_Controller::Active_Skill_2_Witch()
{
    if (m_Is_Die) return;
    const Game_Content* content = Utils::Get_Content();
    engine::Template_Registry& templates = engine::Engine::Get().Get_Templates();
    engine::Tween_Manager& tweens = engine::Engine::Get().Get_Tweens();
    // Copied at the throw, so the poison lands where it was aimed even if the attack spot changes
    // during the flight.
    const engine::Vec3 spot = m_Pos_Boss_Attack;
    engine::Scene_Object* jug = nullptr;
    if (content && templates.Has(content->m_Data_Prefap_In_Game.m_Pref_Poison_Jug))
        jug = templates.Instantiate(Get_Object().Get_Scene(), content->m_Data_Prefap_In_Game.m_Pref_Poison_Jug,
                                    Recycle_Bin::Get_Bin_Object());
    if (!jug) {
        // Without a jug to show, the poison still takes effect after the same second the flight
        // would have lasted.
        tweens.Delayed_Call(*this, 1.0, [this, spot] { Hit_Monsters_Around(spot, true); });
        return;
    }
    const engine::Vec3 start = Get_Object().Get_Position();
    jug->Set_Position(start);
    engine::Handle<engine::Scene_Object> made = jug;
    // Horizontal flight, with the height as an arc: up 3 units in 0.5 s, down to the spot in 0.5 s.
    tweens.To(*this, 0.0f, 1.0f, 1.0, [made, start, spot](float t) {
        engine::Scene_Object* object = made.Get();
        if (!object) return;
        // With start.y 2 and spot.y 4 the height is 3.5 at t 0.25, peaks at 5 at t 0.5, falls to
        // 4.5 at t 0.75 and ends at 4. Both halves meet at start.y + 3, so there is no jump at the
        // top.
        const float rise = t < 0.5f ? start.y + 3.0f * (t / 0.5f) : (start.y + 3.0f) + (spot.y - start.y - 3.0f) * ((t - 0.5f) / 0.5f);
        object->Set_Position(engine::Vec3{start.x + (spot.x - start.x) * t, rise, 0.0f});
        // 1800 degrees make five full turns over the flight.
        object->Set_Local_Rotation(1800.0f * t);
    }).Set_Ease(engine::Ease::Linear).On_Complete([this, made, spot] {
        // The explosion needs the jug, so the jug is destroyed last. If it has already gone, the
        // monsters are still hit.
        if (const Data_Effect* effects = Effects())
            if (engine::Scene_Object* object = made.Get()) Utils::Play_Pref_Effect(effects->m_Pref_Effect_Explosion_Poison, object);
        Hit_Monsters_Around(spot, true);
        if (engine::Scene_Object* object = made.Get()) object->Destroy();
    });
}

// ---- Tutorial ----

bool Door_Controller::Check_Tut_Move_Other_Door()
{
    // Outside the human's tutorial this never asks for a move.
    if (!m_Is_Tutorials) return false;
    if (!m_Is_Init_Data_Health_Boss_Move) {
        m_Is_Init_Data_Health_Boss_Move = true;
        // Filled once, on the first call, and used up from the front. Filling it on every call
        // would bring back limits that were already passed.
        m_Tut_Data_Health_Boss_Move = {0.8f, 0.7f, 0.5f, 0.3f, 0.3f, 0.2f};
    }
    // Each call uses up at most one limit. At 60 % health the first two calls return true, for 0.8
    // and 0.7, and the third returns false because 0.6 is not below 0.5. Used limits do not return
    // when the door is healed, the doubled 0.3 answers twice, and once the list is empty the
    // result stays false.
    if (!m_Tut_Data_Health_Boss_Move.empty() && Get_Curr_Percent_HP() < m_Tut_Data_Health_Boss_Move.front()) {
        m_Tut_Data_Health_Boss_Move.erase(m_Tut_Data_Health_Boss_Move.begin());
        return true;
    }
    return false;
}
