// Base_Boss: one monster's brain — its stats, its target room, its walks, strikes and chases.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Tween.h"
#include "match/Match_Boss.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Shape_Renderer;
class Sprite_Renderer;
class World_Text;
}
class Bool_Global_Variable;
class Boss_Animation;
class Boss_Movement;
class Character_Controller;
class Collider_Boss_Detect_Turret;
class Collider_Detect_Character;
class Data_Boss;

// The match core reaches a monster only through Match_Boss; this is the monster behind it. It owns the
// monster's state and delegates walking to Boss_Movement, the body to Boss_Animation and the two
// senses to its detectors (the items it smashes on its way to a sleeper, the occupants it notices in
// the corridors). It initialises itself at its first frame, after the roster has set its kind's level
// class and its target level.
//
// The cycle: choose an occupied room (the human's when forced; the registry's line-up search under the
// Line_Up policy; otherwise its own shuffled passes, in which every 2nd or 3rd choice is the human's
// room and an exposed sleeper comes first), wait while the owner has not closed the door, walk to the
// door, strike it every strike interval (in story levels giving the door up after 20 s), and when it
// breaks walk to the bed, smashing what it bumps into, and kill the sleeper a second after arriving.
// Then choose again. A choice that finds nothing is retried a second later, five times at most; with
// no occupied room at all the monster stands until something sends it on.
//
// Health, stun causes, burns and death with its reward, and the skills with their growth, are further
// parts of this same class that come with their own work; the seams they fill are marked below.
class Base_Boss : public Match_Boss {
public:
    static constexpr double k_Time_Remove_After_Die = 3.0;
    static constexpr double k_Time_Step_Level_Auto = 0.2;
    static constexpr float k_Speed_Run = 1.0f;

    // ---- Set by the roster at spawn ----
    int m_Target_Level = 0;
    // The monster's index in the roster's reports.
    int m_Id_Report = -1;

    // ---- Parts (set by the template; what is missing is made when the monster wakes) ----
    engine::Handle<Boss_Movement> m_Boss_Movement;
    engine::Handle<Boss_Animation> m_Boss_Animation;
    engine::Handle<Collider_Boss_Detect_Turret> m_Collider_Detect_Target;
    engine::Handle<Collider_Detect_Character> m_Collider_Detect_Character;
    engine::Handle<engine::Scene_Object> m_Health_Bar;
    engine::Handle<engine::Sprite_Renderer> m_Progress_Health_Bar;
    engine::Handle<engine::World_Text> m_Txt_Level;

    // ---- Stats (from the kind's table for its level class) ----
    int Get_Level_Curr() const { return level_Curr; }
    float Get_Max_Health() const { return max_Health; }
    float Get_Curr_Health() const { return m_Health_Curr; }
    float Get_Damage() const { return damage; }
    float Get_Attack_Speed() const { return attack_Speed; }
    const Model_Info_Boss& Get_Model_Info_Boss() const { return model_Info_Boss_Curr; }
    bool Get_Is_Live() const { return m_Is_Live; }
    bool Get_Is_Increasing_Level_Auto() const { return m_Is_Increasing_Level_Auto; }

    // ---- Life ----
    virtual void Init_Data(bool Is_Increasing_Level_Auto);
    // One level up: twice the damage, 1.9 times the health (the fraction kept), 15 more experience to
    // the next. `from_Auto` marks the quick steps of a catch-up, which announce nothing by themselves.
    virtual void InCrease_Level(bool from_Auto);
    // Levels up every 0.2 s until the target level is reached, announces it, then starts hunting.
    void Increase_Level_Auto();

    static constexpr float k_Time_Attack_Door = 20.0f;
    static constexpr int k_Max_Count_Check_Null_Room = 4;

    // ---- Hunting ----
    // Choose a room and go for it.
    void Start_Move_To_Door();
    // The choice itself: none when nothing can be chosen now.
    virtual Room_Controller* Get_Random_Room_Has_Player();
    // The monster's own choice (the ordinary policies).
    Room_Controller* Find_Room_V1();
    // The counter and the turn of the human's room, as at creation: every 2nd choice with at most two
    // occupied rooms, every 3rd with more.
    void Reset_Room_Choice();
    int Get_Turn_Force_Has_Player() const { return m_Turn_Force_Has_Player; }
    int Get_Count_Check_Null_Room() const { return m_Count_Check_Null_Room; }
    bool Get_Is_Retrying_Choice() const { return m_Tween_Start_Move_To_Door.Is_Active(); }
    // Joins the targeted room's waiting line and walks to its slot (the Line_Up policy).
    void Move_To_Line_Up();
    bool Get_Is_Ready_In_Pos_Line_Up() const { return m_Is_In_Pos_Line_Up; }
    engine::Vec3 Get_Pos_Line_Up() const { return m_Pos_Line_Up; }
    // Once per clock second: a room whose bed has gone is given up for another.
    void Loop_Time();
    // Walks to the targeted room's door and strikes it, waiting while its owner has not closed it.
    void Move_And_Attack_Door();
    // The same walk for a chase that turned back to a door: no wait and no shortcut.
    void Start_Move_And_Attack_Door();
    void On_Ready_Attack_Door();
    // One strike at the door, re-armed every strike interval.
    void Start_Attack();
    // The door is broken (or gone): into the room, smashing what it bumps into, to the bed.
    void Start_Move_Attack_Player();
    // At the bed: a strike, and a second later the sleeper dies.
    void Kill_Player_Done();
    // The sleeper of `bed` dies by this monster (counted in its report).
    void Kill_Bed(Bed_Controller& bed);
    // The "attack" event of a strike that was not forced.
    void Take_Damage_To_Door();

    // ---- Chasing an occupant in the corridors ----
    void Set_Target_Character(Character_Controller* character);
    void Reset_Detect_Character();
    Character_Controller* Get_Target_Character_Controller() const { return m_Target_Character.Get(); }
    engine::Scene_Object* Get_Target_Character() const;
    // A chase ended without a hand-over to a room (the occupant was caught, lost, or the monster was
    // stunned): the interrupted walk goes on, or the monster chooses again.
    void Resume_After_Chase();

    // ---- Animation requests ----
    // Every "play" of the brain: attacks are held back for 0.01 s after any other request.
    void Play_Animation(Type_Animation type_Animation, float speed = k_Speed_Run);
    // A strike that damages no door (items on the way to a sleeper, an occupant in a corridor).
    void Play_Animation_Force_Attack(float speed);

    // ---- Readers ----
    // The door while a door is targeted and the monster is not going for the occupant; otherwise the
    // last strike point.
    engine::Vec3 Get_Pos_Attack() const;
    void Set_Pos_Attack(engine::Vec3 position) { m_Pos_Attack = position; }
    bool Get_Is_Attacking_Player() const { return m_Is_Attacking_Player; }
    bool Get_Is_Registered_Attacking() const { return is_Attacking_Player; }
    // Struck the targeted room's door at least once since choosing it.
    bool Get_Is_Take_Damaged_To_Room() const { return m_Is_Take_Damaged_To_Room; }
    void Set_Active_Collider_Detect_Target(bool is_Active);

    // ---- Stun (the causes, effects and timings come with the health work) ----
    // Stops the walk and stands; the walk is kept for the end of the stun.
    void Set_Stun_Boss();
    // Resumes the interrupted walk, and strikes again if the monster is registered at a door.
    void Reset_Status_Stun();
    bool Get_Is_Stunning() const { return m_Is_Stun; }
    // Hurt within the last 2 s (drawn over the others); set by the health work.
    bool Get_Is_Take_Damaging() const { return m_Is_Take_Damaging; }

    // ---- Death ----
    // `m_Need_Spawn_Boss` marks a kill (reward, counting, the next release), which comes with the
    // health work; a forced death (false) only removes the monster.
    void Boss_Died(bool m_Need_Spawn_Boss);

    // ---- Virtual slots of the skills ----
    virtual void Update_Sorting_Order(int order_Boss) { (void)order_Boss; }
    virtual void Set_Active_Skill_L() {}
    virtual void Set_Inactive_Skill_L() {}

    // ---- Match_Boss ----
    void Force_Attack_PLayer() override;
    void Force_Stop_Move() override;
    void Force_Boss_Die() override;
    Type_Direction Get_Curr_Direction() const override;
    void Destroy_Door_Complete() override;
    void Force_Move_And_Attack_Door(Room_Controller& room) override;
    void Moving_To_Line_Up(engine::Vec3 position, engine::Vec3 look_At) override;
    void Change_Target_Attack_Door(Bed_Controller& bed) override;
    bool Check_Target_Attack_Bed(Bed_Controller& bed) override;
    bool Check_Tut_Use_Item() const override;

    void Awake() override;
    void Start() override;
    void On_Disable() override;
    void On_Destroy() override;

    // Writes the monster's state into its report at the roster.
    void Update_Report() const;

protected:
    void Update_Data_Boss();
    void Update_Label_Level();
    void Show_Health_Bar(bool is_Show);
    void Stop_Attacking_Room();
    void On_Ready_Kill_Player_Done();
    void Recheck_Finded_Room();
    // The pending choice of every kind (the named call and the one-second retry).
    void Cancel_Start_Move_To_Door();
    // Leaving a room whose door it struck: the room's trap may stun it on the way out.
    void Leave_Damaged_Room();
    // The trap's stun comes with the health work.
    void Check_Stun_By_Trap() {}
    void Leave_Line_Up();
    int Draw_Turn_Force_Has_Player() const;

    bool m_Is_Live = false;
    bool m_Is_Tutorials = false;
    bool m_Is_Increasing_Level_Auto = false;
    int level_Curr = 0;
    int curr_Exp = 0;
    float max_Exp = 20.0f;
    float max_Health = 100.0f;
    float m_Health_Curr = 100.0f;
    float damage = 10.0f;
    float attack_Speed = 1.0f;
    float curr_attack_Speed = 1.0f;
    Model_Info_Boss model_Info_Boss_Curr;
    bool m_Is_Stun = false;
    bool m_Is_Take_Damaging = false;
    bool m_Is_Spam_Attack = false;
    bool m_Is_Lock_Anim_Attack = false;
    bool is_Attacking_Player = false;
    bool m_Is_Attacking_Player = false;
    bool m_Is_Force_Attack_Player = false;
    bool m_Is_Take_Damaged_To_Room = false;
    engine::Vec3 m_Pos_Attack;
    engine::Handle<Character_Controller> m_Target_Character;
    engine::Tween m_Tween_Lock_Anim_Attack;
    engine::Tween m_Tween_Boss_Died;
    // ---- The room choice ----
    float m_Time_Attack_Door = k_Time_Attack_Door;
    bool m_Is_Founded_Room = false;
    int m_Count_Check_Null_Room = 0;
    int m_Turn_Force_Has_Player = 3;
    bool m_Has_Bed_Not_Kill = false;
    bool m_Moving_From_Health_Point = false;
    bool m_Tmp_Moving_From_Health_Point = false;
    std::vector<engine::Handle<Room_Controller>> m_List_Room_Temp;
    engine::Vec3 m_Pos_Line_Up;
    bool m_Is_In_Pos_Line_Up = false;
    // The room whose waiting line holds the monster, if any.
    engine::Handle<Room_Controller> m_Room_Line_Up;
    engine::Tween m_Tween_Start_Move_To_Door;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Loop_Time;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Boss_Die;
};
