// Door_Controller: the door of a room — closing, health, the damage pipeline, repairs, saves and death.
#pragma once

#include "defence/Base_Turret_Can_Upgrade.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Tween.h"

#include <vector>

namespace engine {
class Particle_Effect;
class Shape_Renderer;
class Sprite_Renderer;
}

// The only way into a room and what monsters must break before they reach the sleeper. It slides shut
// when the room first gets an owner. Each blow first feeds the owner's garlic back to the monster, then
// stops at the door-protect item or the Cross's immunity, else the Cross may hold the door at 30 %, or
// the blow lands. Repair stations heal it on every match tick, the first skill heals it for a while,
// Challenge burning hurts the human's door every second. At 0 health the human may save its door up to
// `m_Max_Ads_Save_Door` times a match; otherwise the door is destroyed, exactly once.
class Door_Controller final : public Base_Turret_Can_Upgrade {
public:
    Door_Controller() { type_Turret = Type_Turret::Door; }

    // ---- Authored with the door's template (defaults apply when nothing is authored) ----
    float m_Percent_Prapare = 0.02f;
    int m_Max_Ads_Save_Door = 2;
    float m_CD_Immortal = 30.0f;
    float m_Time_Exist_Skill_1 = 5.0f;
    float m_Time_CD_Alert = 10.0f;
    // The physics layer of the monsters the meteorite and the poison jug hit.
    int m_Layer_Boss = 8;
    engine::Handle<engine::Scene_Object> m_Health_Bar;
    engine::Handle<engine::Shape_Renderer> m_Health_Fill;
    engine::Handle<engine::Scene_Object> m_Anim_Repair;
    engine::Handle<engine::Scene_Object> m_Model_Door;
    engine::Handle<engine::Scene_Object> m_Model_Shake;
    engine::Handle<engine::Sprite_Renderer> m_Sprite_Door;
    engine::Handle<engine::Particle_Effect> m_Effect_Upgrade;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Cross;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Shield;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Air_Condition;
    engine::Handle<engine::Scene_Object> m_Anim_Garlic;
    engine::Handle<engine::Scene_Object> m_Pos_Tut;
    engine::Handle<engine::Scene_Object> m_Pos_Burn_Door;
    engine::Handle<engine::Scene_Object> m_Collider_Lock_Player_Move;

    // ---- Placement ----
    // Set from the map when the door is placed, at its open position: it closes one cell towards
    // `close`, and faces `door` (out of the room).
    void Set_Directions(Type_Direction close, Type_Direction door);
    Type_Direction Get_Type_Direction_Close() const { return m_Type_Direction_Close; }
    Type_Direction Get_Type_Direction_Door() const { return m_Type_Direction_Door; }
    void Set_Direction_Door(Type_Direction direction);
    void Set_Type_Direction_Move(Type_Direction direction);
    // Where monsters stand to hit the door, just outside its closed cell.
    engine::Vec3 Get_Position_Door() const override { return m_Pos_Boss_Attack; }
    // The spot for one monster of `type_Boss` in front of the door.
    engine::Vec3 Get_Position_Door_Attack(Type_Player type_Boss) const;
    // The closed cell in the wall line.
    engine::Vec3 Get_Pos_Closed() const { return m_Pos_Closed; }
    // Where a body is held in front of the door.
    engine::Vec3 Get_Pos_Lock_Move() const;
    // Attack spot from the side a probe found the room on (the reflected direction of the probe).
    void Set_Pos_Boss_Attack(Type_Direction direction);
    void Set_Active_Collider_Lock_Player_Move(bool is_Active);
    // The monster that followed the occupant to this room. Once the door has closed, or its attack spot
    // is known, that monster is to turn to the bed or the door: orders of the monsters' movement.
    void Set_Boss_Follow(Match_Boss* boss);
    Match_Boss* Get_Boss_Follow() const;
    bool Get_Is_Door_Closed() const { return m_Is_Closed; }

    // ---- Health ----
    float Get_Curr_Percent_HP() const;
    float Get_Curr_HP() const { return m_Health_Curr; }
    float Get_Max_HP() const { return m_Health_Max; }
    bool Get_Is_Die() const { return m_Is_Die; }
    bool Get_Is_Waiting_Save() const { return m_Is_Waiting_Save; }
    int Get_Count_Save_Door_By_Ads() const { return m_Count_Save_Door_By_Ads; }
    bool Get_Is_Immortal() const { return m_Is_Immortal; }
    bool Get_Is_Timing_Immortal() const { return m_Is_Timing_Immortal; }
    bool Get_Is_Lock_Skill_1() const { return m_Is_Lock_Skill_1; }
    bool Get_Is_Using_Item_SP_Door_Protect() const { return m_Is_Using_Item_SP_Door_Protect; }
    float Get_Time_Immortal() const { return m_Time_Immortal; }

    // A monster blow, or a burn tick (no monster). Nothing once the door has died or waits for a save.
    void Take_Damage(float damage, Match_Boss* boss) override;
    void On_Died() override;
    // The repair skill (every character's first skill).
    void On_Active_Skill_1();
    // Challenge burning: each firing of the burn signal starts one more loop.
    void Update_Status_Burn_Door();
    void Active_Skill_2_Witch();
    // The tutorial monster asks whether to walk to another door.
    bool Check_Tut_Move_Other_Door();

    void Awake() override;
    void Start() override;
    void On_Disable() override;
    void Set_Room_Controller(Room_Controller* room) override;
    void Update_Model_By_Level() override;
    void Add_Listener() override;
    void InCrease_Level() override;
    void Data_Coin_Energy_Change() override;

private:
    void Close_Door();
    void On_Door_Closed();
    void Set_Health_Max(float max_Health_Value, bool is_Refill);
    // Heals a fraction of the maximum; answers whether the door is now full.
    bool Heal(float fraction);
    void Show_Bar(bool is_Show);
    void Refresh_Bar();
    void Shake();
    void Check_Alerts();
    void Kill_Door_Success();
    void Start_CD_Immortal();
    void On_Loop_Time();
    void Active_Repair_Door();
    void Repair_Skill_Tick();
    void Loop_Burn_Door(int loop);
    void On_Immortal_Change();
    void On_Repair_Station_Change();
    void On_Garlic_Change();
    void On_Air_Conditioner_Change();
    void On_Door_Protect_Change();
    void On_Meteorite_Change();
    void Strike_Meteorite();
    void Hit_Monsters_Around(engine::Vec3 center, bool is_Poison);
    void On_Tutorial_Change();
    bool Is_Door_Tutorial_Step() const;
    void Drop_Subscriptions();

    Type_Direction m_Type_Direction_Close = Type_Direction::None;
    Type_Direction m_Type_Direction_Door = Type_Direction::None;
    bool m_Is_Closed = false;
    bool m_Is_Add_Listener = false;
    float m_Health_Max = 0.0f;
    float m_Health_Curr = 0.0f;
    bool m_Has_Repair_Station = false;
    bool m_Is_Immortal = false;
    bool m_Is_Using_Item_SP_Door_Protect = false;
    engine::Vec3 m_Pos_Global;
    engine::Vec3 m_Pos_Closed;
    engine::Vec3 m_Pos_Boss_Attack;
    engine::Vec3 m_Default_Pos;
    int m_Count_Save_Door_By_Ads = 0;
    bool m_Is_Tutorials = false;
    bool m_Is_Unlock_Skill_2_Repairer = false;
    int m_Sum_Garlic_Builed = 0;
    float percent_Phan_Damage = 0.0f;
    float m_Time_Immortal = 3.0f;
    bool m_Is_Timing_Immortal = false;
    bool m_Is_Lock_Skill_1 = false;
    int m_Count_Skill_1_Heal = 0;
    float m_CD_SKill_1 = 30.0f;
    bool m_HP_Lower_50_Percent = false;
    bool m_HP_Lower_30_Percent = false;
    double m_Time_Alert_50 = -1.0e9;
    double m_Time_Alert_30 = -1.0e9;
    bool m_Is_Init_Data_Health_Boss_Move = false;
    std::vector<float> m_Tut_Data_Health_Boss_Move;
    bool m_Is_Die = false;
    bool m_Is_Waiting_Save = false;
    int m_Count_Burn_Loop = 0;
    engine::Handle<Match_Boss> m_Boss_Follow_Character;
    engine::Tween m_Tween_Close;
    engine::Tween m_Tween_Shake;
    Signal_Subscription m_Live_Data_Start_Burn_Door;
    Signal_Subscription m_Live_Data_Repair_Station_Change;
    Signal_Subscription m_Live_Data_Immortal_Change;
    Signal_Subscription m_Live_Data_Active_Skill_1;
    Signal_Subscription m_Live_Data_Active_Skill_2;
    Signal_Subscription m_Live_Data_Loop_Time;
    Signal_Subscription m_Live_Data_Air_Conditioner_Change;
    Signal_Subscription m_Live_Data_Garlic_Change;
    Signal_Subscription m_Live_Data_Item_SP_Door_Protect;
    Signal_Subscription m_Live_Data_Item_SP_Meteorite;
    Signal_Subscription m_Live_Data_Index_Claimed_Mission_Tutorial;
};
