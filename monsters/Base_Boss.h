// Base_Boss: one monster's brain — its stats, its target room, its walks, strikes and chases.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Tween.h"
#include "match/Match_Boss.h"
#include "monsters/Skill_Boss_Controller.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Particle_Effect;
class World_Text;
}
class Base_Turret;
class Bool_Global_Variable;
class Boss_Animation;
class Boss_Movement;
class Character_Controller;
class Collider_Boss_Detect_Turret;
class Collider_Detect_Character;
class Data_Boss;
class Health_Bar;

// One burn a turret left on a monster: the ticks still to come and the damage of each.
struct Model_Burn_Health {
    int m_Time_Burn = 0;
    float m_Damage = 0.0f;
};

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
// Health: bullets, burns, the door's garlic, the meteorite and holy water take it down (the value is
// the Health_Bar's); in story levels a monster below 20 % retreats to the nearest restore point, heals
// 25 % a second there and chooses a room again. Stuns have independent causes — a trap, a mirror or
// the Vampire Hunter, the stun item — each released on its own; the monster is stunned until the last
// one ends. A kill pays 100 Money in story play, counts, and releases the next monster (story) or asks
// whether the wave is over (challenge); the body goes 3 s later.
//
// Growth and skills (Base_Boss_Skills.cpp): every strike in a story level is worth one experience; a
// level-up doubles the damage, raises the health 1.9 times (the fraction kept) and learns one skill
// drawn from the kind's pool among those the level allows. A monster spawned above level 0 catches up
// in 0.2 s steps first, untouchable, and announces its level once. The skills act at fixed moments —
// before each strike (I, then A, K, N), in the strike interval (B, L and the room's air conditioner),
// when a blow lands (C, and the charm of a pending N), after each hit (M), on the clock tick (J) and on
// their own period (D) — and every one that acts holds the monster's 3 s skill lock and may be answered
// by a ready mirror of the room, which stuns the monster.
class Base_Boss : public Match_Boss {
public:
    static constexpr double k_Time_Remove_After_Die = 3.0;
    static constexpr double k_Time_Take_Damaging = 2.0;
    static constexpr double k_Time_Delay_Stun_By_Trap = 0.0125;
    static constexpr double k_Time_Stun_By_Skill_2_Vampire_Hunter = 5.0;
    static constexpr double k_Time_Step_Restore_Health = 1.0;
    static constexpr float k_Percent_Restore_Health = 0.25f;
    static constexpr float k_Percent_Move_To_Health_Point = 0.2f;
    static constexpr float k_Percent_Holy_Water = 0.25f;
    static constexpr int k_Time_Burn_Health = 5;
    static constexpr float k_Percent_Burn_Damage = 0.1f;
    static constexpr int k_Time_Burn_Skill_2_Witch = 5;
    static constexpr float k_Percent_Burn_Skill_2_Witch = 0.02f;
    static constexpr int k_Reward_Money_Kill = 100;
    static constexpr double k_Time_Step_Level_Auto = 0.2;
    static constexpr float k_Speed_Run = 1.0f;
    // ---- Growth and skills ----
    static constexpr float k_Ratio_Damage_Level_Up = 2.0f;
    static constexpr float k_Ratio_Health_Level_Up = 1.9f;
    static constexpr float k_Exp_Level_Up = 15.0f;
    static constexpr double k_Time_Lock_Use_Skill = 3.0;
    // The levels of skills H, I, J, K and N count up to this one only.
    static constexpr int k_Max_Level_Skill = 2;
    static constexpr float k_Radius_Skill_A = 5.0f;
    static constexpr float k_Percent_Skill_D = 0.01f;
    static constexpr float k_Ratio_Skill_E = 1.1f;
    static constexpr float k_Speed_Attack_Skill_F = 0.9f;
    static constexpr float k_Ratio_Skill_G = 1.1f;
    static constexpr float k_Ratio_Skill_I = 0.1f;
    static constexpr float k_CD_Skill_J_Default = 120.0f;
    static constexpr float k_Percent_Health_Skill_M = 0.4f;
    static constexpr int k_Steps_Skill_M = 30;
    static constexpr double k_Time_Step_Skill_M = 0.1;
    static constexpr float k_Percent_Skill_M = 0.3f;
    static constexpr float k_Percent_Skill_M_Level_2 = 0.5f;
    static constexpr float k_Time_Active_Skill_N = 3.0f;
    static constexpr float k_Time_Active_Skill_N_Level_2 = 5.0f;

    // ---- Set by the roster at spawn ----
    int m_Target_Level = 0;
    // The monster's index in the roster's reports.
    int m_Id_Report = -1;

    // ---- Parts (set by the template; what is missing is made when the monster wakes) ----
    engine::Handle<Boss_Movement> m_Boss_Movement;
    engine::Handle<Boss_Animation> m_Boss_Animation;
    engine::Handle<Collider_Boss_Detect_Turret> m_Collider_Detect_Target;
    engine::Handle<Collider_Detect_Character> m_Collider_Detect_Character;
    // The health; a monster without one takes no damage and cannot die from damage.
    engine::Handle<Health_Bar> m_Health_Bar;
    engine::Handle<Skill_Boss_Controller> m_Skill_Boss_Controller;
    engine::Handle<engine::World_Text> m_Txt_Level;
    // Anchors on the body that hold only effects (removing an effect destroys an anchor's children).
    engine::Handle<engine::Scene_Object> m_Pos_Stun;
    engine::Handle<engine::Scene_Object> m_Pos_Trap;
    engine::Handle<engine::Scene_Object> m_Pos_Stun_By_Item_SP;
    engine::Handle<engine::Scene_Object> m_Pos_Burn_Health;
    engine::Handle<engine::Scene_Object> m_Pos_Holy_Water;
    engine::Handle<engine::Scene_Object> m_Pos_Take_Damage;
    engine::Handle<engine::Scene_Object> m_Pos_Reward_Anim_When_Die;
    engine::Handle<engine::Particle_Effect> m_Effect_Take_Damage;
    // The skills' own pictures: the drain of skill I, the healing of skill M, and where the glows of
    // skills A and N show and the charm's hearts of skill N start.
    engine::Handle<engine::Particle_Effect> m_Effect_Skill_I;
    engine::Handle<engine::Particle_Effect> m_Effect_Skill_M;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Skill_A;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Skill_N;
    engine::Handle<engine::Scene_Object> m_Pos_Start_Skill_N;
    // The physics layer skill A searches for turrets: the items' own (the default layer).
    int m_Stun_Layer = 0;

    // ---- Stats (from the kind's table for its level class) ----
    int Get_Level_Curr() const { return level_Curr; }
    float Get_Max_Health() const { return max_Health; }
    // What the health holds now (0 without one).
    float Get_Curr_Health() const;
    float Get_Damage() const { return damage; }
    float Get_Attack_Speed() const { return attack_Speed; }
    const Model_Info_Boss& Get_Model_Info_Boss() const { return model_Info_Boss_Curr; }
    bool Get_Is_Live() const override { return m_Is_Live; }
    bool Get_Is_Increasing_Level_Auto() const { return m_Is_Increasing_Level_Auto; }

    // ---- Life ----
    virtual void Init_Data(bool Is_Increasing_Level_Auto);

    // ---- Growth ----
    // One level up: twice the damage, 1.9 times the health (the fraction kept), 15 more experience to
    // the next, and one skill learnt. `from_Auto` marks the quick steps of a catch-up, which announce
    // nothing by themselves.
    virtual void InCrease_Level(bool from_Auto);
    // Levels up every 0.2 s until the target level is reached, announces it, then starts hunting.
    void Increase_Level_Auto();
    // One strike's experience (story levels only); a full bar levels the monster up.
    void Increase_Exp();
    int Get_Curr_Exp() const { return curr_Exp; }
    float Get_Max_Exp() const { return max_Exp; }

    // ---- Skills ----
    // Learns one skill of the pool that this level allows, each entry of the pool as likely as another
    // (a skill listed twice is twice as likely); nothing when none is learnable.
    void Increase_Skill();
    // Seconds until the next strike: the base interval, halved while skill B acts, shortened by skill L
    // as health drops, lengthened by the attacked room's air conditioner. Skill B may start here.
    float Get_Speed_Attack();
    // The damage of the blow that lands now: doubled by skill C, which may start here.
    float Get_Damage_Attack();
    // The skills' moves, each at the moment the class comment names (public for the tests).
    void Set_Active_Skill_A();
    void Set_Active_Skill_I();
    void Set_Active_Skill_K();
    void Set_Active_Skill_N();
    void On_Ready_Play_Skill_N();
    void Check_Skill_M();
    void Update_Skil_J();
    void Increase_Health_Skill_D();
    // Active A, B, C, K and N start cooling: the turrets they hold are let go.
    void Start_CD_Skill(Type_Skill_Boss type_Skill);
    void Set_Skill_Is_Ready(Type_Skill_Boss type_Skill);
    // Takes the skill lock for 3 s; taken again, it holds 3 s from then.
    void Lock_Use_Skill();
    bool Get_Lock_Use_Skill() const { return m_Lock_Use_Skill; }
    bool Check_Has_Skill(Type_Skill_Boss type_Skill) const;
    int Get_Level_Skill(Type_Skill_Boss type_Skill) const;
    bool Get_Is_Active_Skill(Type_Skill_Boss type_Skill) const;
    bool Get_Is_CD_Skill(Type_Skill_Boss type_Skill) const;
    // The strike under way plays the charm of skill N.
    bool Get_Is_Play_Anim_Skill() const { return m_Is_Play_Anim_Skill; }
    const std::vector<Type_Skill_Boss>& Get_Pool_Random_Skill() const { return m_Pool_Random_Skill; }
    // The turrets this monster holds stunned (A), scared (K) or charmed (N).
    std::vector<Base_Turret*> Get_All_Turret_Effect_By_Skill(Type_Skill_Boss type_Skill) const;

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

    // ---- Health ----
    // Every burn entry and the Witch's poison take their tick (the match tick calls it).
    void Burn_Health();
    // Below 25 % while going for a room whose owner built holy water: one extra hit, once per restore.
    void Check_Player_Has_Holy_Water();
    // Below 20 % in a story level: off to the nearest restore point.
    void Check_Health_To_Move_To_Health_Point();
    // One restore step at the restore point: 25 % of the maximum, again every second while retreating.
    void Start_Restore_Health();
    // The health bar reached the maximum: back to hunting.
    void Restore_Full_Health();
    // The holy-water splash, when the meteorite strikes.
    void Play_Effect_Take_Damage_By_Thien_Thach() override;
    bool Get_Is_Take_Damaging() const { return m_Is_Take_Damaging; }
    void Reset_Take_Damaging() { m_Is_Take_Damaging = false; }
    bool Get_Is_Moving_To_Health_Point() const { return m_Is_Moving_To_Health_Point; }
    bool Get_Moving_From_Health_Point() const { return m_Moving_From_Health_Point; }
    bool Get_Is_Receive_Damage_By_Holy_Water() const { return m_Is_Receive_Damage_By_Holy_Water; }
    const std::map<int, Model_Burn_Health>& Get_All_Turret_Burn_Health() const { return m_All_Turret_Burn_Health; }
    float Get_Time_Burn_Health_By_Skill_2_Witch() const { return m_Time_Burn_Health_By_Skill_2_Witch; }

    // ---- Stun ----
    // Stops the walk and stands (the walk is kept for the end of the stun) and shows the effect of
    // every cause that holds; with no cause at all, the plain stars. Releases are armed by the causes.
    void Set_Stun_Boss();
    // Resumes the interrupted walk, and strikes again if the monster is registered at a door.
    void Reset_Status_Stun();
    bool Get_Is_Stunning() const override { return m_Is_Stun; }
    // The trap of the targeted room, when it is ready, stuns the monster 0.0125 s later.
    void Check_Stun_By_Trap();
    // After a skill acts: a ready mirror of the targeted room stuns the monster, and the skill may not
    // act (false). True with no room targeted.
    bool Check_Can_Active_Skill();
    // The Vampire Hunter's second skill: 5 s.
    void Set_Stun_By_Skill_2_Vampire_Hunter();
    // The releases of the three causes; the stun ends with the last cause.
    void Reset_Status_Effect_Stun_By_Trap();
    void Reset_Status_All_Effect_Stun();
    void Reset_Status_Effect_Stun_By_Item_SP();
    bool Get_Is_Stun_By_Trap() const { return m_Is_Stun_By_Trap; }
    bool Get_Is_Stun_By_Mirror() const { return m_Is_Stun_By_Mirror; }
    bool Get_Is_Stun_By_Item_SP() const { return m_Is_Stun_By_Item_SP; }
    float Get_Time_Stun() const { return m_Time_Stun; }

    // ---- Death ----
    // `m_Need_Spawn_Boss` marks a kill: the reward in story play, the counts, the daily-quest report and
    // the next release (story) or the all-dead check (challenge). A forced death (false) only removes
    // the monster. Either way the body goes 3 s later.
    void Boss_Died(bool m_Need_Spawn_Boss);
    // The daily-quest report of one kill (the quest manager sets it; none until it exists).
    static void Set_Quest_Hook_Kill_Monster(std::function<void()> hook);

    // ---- Virtual slots of the skills (the werewolf shows skill L) ----
    virtual void Update_Sorting_Order(int order_Boss) { (void)order_Boss; }
    virtual void Set_Active_Skill_L() {}
    virtual void Set_Inactive_Skill_L() {}

    // ---- Match_Boss ----
    engine::Vec3 Get_Pos_Take_Damage() const override;
    void Take_Damage(float damage, bool is_From_Player, bool is_Play_Sound) override;
    void Take_Damage_With_Effect(bool is_From_Player, float damage, Type_Bullet_Skill type_Bullet_Skill,
                                 int id_Turret) override;
    void Take_Damage_Percent(float percent) override;
    void Burn_Health_By_Skill_2_Witch() override;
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
    // One timed skill's cycle: ready, active, cooling, ready again.
    struct Skill_State {
        // The timing copy of its last learning.
        Model_Info_Skill m_Model_Info_Skill;
        bool m_Is_Active = false;
        bool m_Is_CD = false;
        // The cooldown and active time in use: -1 until first needed, then kept.
        float m_CD = -1.0f;
        float m_Time_Active = -1.0f;
        // The turrets the skill holds (A stunned, K scared, N charmed).
        std::vector<engine::Handle<Base_Turret>> m_All_Turret_Effect;
    };

    // Named calls both halves of the class arm or cancel.
    static constexpr const char* k_Call_Increase_Level_Auto = "Increase_Level_Auto";
    static constexpr const char* k_Call_Start_Move_To_Door = "Start_Move_To_Door";

    void Update_Data_Boss();
    void Update_Label_Level();
    // Skill I, then A, K and N, each when learnt, not stunned and the lock is free (taken first).
    void Try_Skills_Before_Strike();
    // The attacked room when a skill on its turrets (K, N) is ready and the room has one; none otherwise.
    Room_Controller* Get_Room_For_Turret_Skill(const Skill_State& state) const;
    // Strikes show skill C's own clip while it is active and not cooling.
    bool Get_Is_Skill_C_Strike() const;
    Skill_State& State(Type_Skill_Boss type_Skill) { return m_Skill_States[static_cast<std::size_t>(type_Skill)]; }
    const Skill_State& State(Type_Skill_Boss type_Skill) const
    {
        return m_Skill_States[static_cast<std::size_t>(type_Skill)];
    }
    // min(level, 2) of the skill.
    int Get_Level_Skill_Capped(Type_Skill_Boss type_Skill) const;
    // What learning the skill does at once.
    void On_Learn_Skill(Type_Skill_Boss type_Skill, const Data_Skill_Boss& data);
    // Active for `seconds` (negative: the active time of its timing copy, fixed at first use), then cooling.
    void Arm_Start_CD_Skill(Type_Skill_Boss type_Skill, float seconds);
    // The skill acted: the alert, the report's count and the mirror's answer.
    bool Use_Skill(Type_Skill_Boss type_Skill, Type_Alert type_Alert, bool is_Mirror_Check = true);
    void Report_Skill(Type_Skill_Boss type_Skill, bool is_Learnt) const;
    void Release_Turret_Effect(Type_Skill_Boss type_Skill);
    void Play_Glow(const engine::Handle<engine::Scene_Object>& anchor);
    // Adds health without ending a fight; full while retreating, the retreat is over.
    void Heal(float amount);
    void Restore_Health_By_Skill_M(int steps_Left);
    // Shows or hides the bar whatever the health.
    void Show_Health_Bar(bool is_Show);
    void Set_Take_Damaging(double seconds);
    void On_Survive_Damage();
    void Move_To_Health_Point_Done();
    void On_Live_Data_Item_SP_Stun();
    // The stun of the trap the monster stepped out over, after its short delay.
    void Set_Stun_Boss_By_Trap();
    void Arm_Release(const char* name, double seconds, void (Base_Boss::*release)());
    void End_Cause();
    // Destroys the anchor's effects and puts a fresh one of `effect` there (turned to the facing side
    // when `is_Facing`).
    void Replace_Effect(const engine::Handle<engine::Scene_Object>& anchor, const std::string& effect, bool is_Facing);
    void Remove_Effect(const engine::Handle<engine::Scene_Object>& anchor);
    void Remove_All_Effect_Stun();
    void Stop_Attacking_Room();
    void On_Ready_Kill_Player_Done();
    void Recheck_Finded_Room();
    // The pending choice of every kind (the named call and the one-second retry).
    void Cancel_Start_Move_To_Door();
    // Leaving a room whose door it struck: the room's trap may stun it on the way out.
    void Leave_Damaged_Room();
    void Leave_Line_Up();
    int Draw_Turn_Force_Has_Player() const;

    bool m_Is_Live = false;
    bool m_Is_Tutorials = false;
    bool m_Is_Increasing_Level_Auto = false;
    int level_Curr = 0;
    int curr_Exp = 0;
    float max_Exp = 20.0f;
    float max_Health = 100.0f;
    float damage = 10.0f;
    float attack_Speed = 1.0f;
    float curr_attack_Speed = 1.0f;
    Model_Info_Boss model_Info_Boss_Curr;
    bool m_Is_Stun = false;
    float m_Time_Stun = 0.0f;
    bool m_Is_Stun_By_Trap = false;
    bool m_Is_Stun_By_Mirror = false;
    bool m_Is_Stun_By_Item_SP = false;
    bool m_Is_Stun_By_Item_SP_Stun = false;
    float m_Tmp_Time_Stun_by_Trap = 0.0f;
    bool m_Is_Take_Damaging = false;
    // ---- Health ----
    std::map<int, Model_Burn_Health> m_All_Turret_Burn_Health;
    float m_Time_Burn_Health_By_Skill_2_Witch = 0.0f;
    bool m_Is_Receive_Damage_By_Holy_Water = false;
    bool m_Is_Moving_To_Health_Point = false;
    engine::Tween m_Tween_Start_Restore_Health;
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
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Item_SP_Stun;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Boss_Die;
    // ---- Skills ----
    std::vector<Type_Skill_Boss> m_Pool_Random_Skill;
    std::array<Skill_State, Skill_Boss_Controller::k_Count_Skill> m_Skill_States;
    bool m_Lock_Use_Skill = false;
    bool m_Is_Play_Anim_Skill = false;
    float m_CD_Skill_D = 0.0f;
    bool m_Has_Skill_J = false;
    float m_CD_Skill_J = k_CD_Skill_J_Default;
    float m_Delta_Health_Restore = 0.0f;
};
