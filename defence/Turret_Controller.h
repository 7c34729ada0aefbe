// Turret_Controller: the room's shooting defence — stats by level, targets, the firing loop, ATM coins, disablers.
#pragma once

#include "defence/Base_Turret_Can_Upgrade.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

namespace engine {
class Particle_Effect;
class Sprite_Renderer;
class World_Text;
}
class Look_At_Target;

// Four times a second (the match's detection beat) a turret without a living target takes the nearest
// monster strictly inside its range; the door hands it the monster hitting it, taken at up to the range.
// While it has a target it fires one homing bullet per cooldown; the cooldown is re-armed at every shot,
// fired or not, so a stunned, scared or charmed turret keeps its rhythm and fires at the first beat after
// it is released. The loop ends when the target leaves the range, the match ends or the room's bed is gone.
//
// Each bullet's damage is fixed when it is fired; the bullet holds the monster by handle, so a monster
// that dies or is destroyed in flight is never hit.
class Turret_Controller final : public Base_Turret_Can_Upgrade {
public:
    Turret_Controller() { type_Turret = Type_Turret::Turret; }

    // ---- Authored with the turret's template ----
    // Bullet speed in units per second.
    float m_Speed_Move = 15.0f;
    engine::Handle<engine::Sprite_Renderer> m_Model_Chan_De;
    engine::Handle<engine::Sprite_Renderer> m_Model_Turret;
    engine::Handle<engine::Particle_Effect> m_Effect_Upgrade;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Stun;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Scare;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Charm;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Electric;
    // The floating "+N" of the ATM's coins.
    engine::Handle<engine::Scene_Object> m_Anim_Collect_Coin;
    engine::Handle<engine::World_Text> m_Value_Add_Coin;
    engine::Handle<engine::Scene_Object> m_Pos_Tut;
    engine::Handle<Look_At_Target> m_Look_At_Target;

    // ---- Targets and firing ----
    // The detection beat: scan for the nearest monster while there is no living target, else drop one
    // that has left the range.
    void Update_Detect_Target();
    // The door's attacker: kept out only when the current target attacks no room or this same room.
    void Update_Target_To_Turret(Match_Boss& boss) override;
    // Takes the monster when it is live and within the range (at most the range).
    void Update_New_Target(Match_Boss& boss);
    // Fires once when it can and arms the next shot.
    void Fight_Bullet();
    bool Get_Is_Attacking() const override;
    // The living target, or nullptr.
    Match_Boss* Get_Target() const;

    // ---- What monsters do to it ----
    void Set_Stun(bool is_Stun) override;
    void Set_Scare(bool is_Scare) override;
    // On: a heart flies from `from` to the turret in 0.5 s, and only on its arrival does the turret stop
    // firing. Off: at once, also while the heart is still flying.
    void Set_Charm(engine::Vec3 from, bool is_Charm) override;
    bool Get_Is_Stun() const { return m_Is_Stun; }
    bool Get_Is_Scare() const { return m_Is_Scare; }
    bool Get_Is_Charm() const { return m_Is_Charm; }

    // ---- Stats (refreshed with the level, the owner's buildings and the perks) ----
    float Get_Range() const { return m_Range; }
    float Get_Damage() const { return m_Damage; }
    // The damage of a bullet fired now: the per-shot bonus of perk Skill_28 for the door's lost health.
    float Get_Damage_Bullet() const;
    // The cooldown a shot fired now arms: the table's time with every factor that applies now.
    float Get_Cooldown() const;
    // The cooldown the last shot armed.
    float Get_CD() const { return m_CD; }
    float Get_Last_Damage() const { return damage; }
    Type_Bullet_Skill Get_Type_Bullet_Skill() const { return m_Type_Bullet_Skill; }
    int Get_Coin_Increase() const { return m_Coin_Increase; }
    bool Get_Has_Electric() const { return m_Has_Electric; }

    void Show_Tut_5() override;

    void Awake() override;
    void Start() override;
    void On_Disable() override;
    void Add_Listener() override;
    void Update_Model_Price() override;
    void Update_Model_By_Level() override;
    void InCrease_Level() override;
    void Data_Coin_Energy_Change() override;

private:
    // The room, its bed and an unfinished match: without them the turret neither detects nor fires.
    bool Can_Defend() const;
    Match_Boss* Find_Nearest_Target() const;
    float Distance_To(const Match_Boss& boss) const;
    void Take_Target(Match_Boss* boss);
    void Drop_Target();
    void Fire(Match_Boss& target, const Data_Player& owner);
    Type_Bullet_Skill Roll_Bullet_Skill() const;
    engine::Routine Pay_ATM_At_End_Of_Frame();
    void Pay_ATM();
    void Refresh_Buildings();
    void Refresh_Electric_Effect();
    void Replace_Effect(const engine::Handle<engine::Scene_Object>& parent, bool is_Shown, const std::string& effect);
    void On_Speed_X2_Change();
    void On_Tutorial_Change();
    bool Is_Turret_Tutorial_Step() const;
    void Drop_Subscriptions();

    float m_Range = 4.0f;
    float m_Damage = 0.0f;
    float m_CD = 1.0f;
    bool m_Is_Stun = false;
    bool m_Is_Scare = false;
    bool m_Is_Charm = false;
    bool m_Has_Compass = false;
    bool m_Has_Bibble = false;
    bool m_Has_ATM = false;
    bool m_Has_Electric = false;
    bool m_Is_Using_Item_SP_Speed_X2 = false;
    bool m_Is_Tutorials = false;
    bool m_Is_Start = false;
    engine::Handle<Match_Boss> m_Target;
    float damage = 0.0f;
    Type_Bullet_Skill m_Type_Bullet_Skill = Type_Bullet_Skill::None;
    int m_Coin_Increase = 0;
    bool m_Is_Can_Upgrade = false;
    int m_Order_Default_Look_At_Target = 1;
    engine::Vec3 m_Pos_Collect_Coin;
    engine::Tween m_Tween_Collect_Coin;
    engine::Tween m_Tween_Charm;
    engine::Handle<engine::Scene_Object> m_Heart_Flying;
    Signal_Subscription m_Live_Data_Turret_Detect_Target;
    Signal_Subscription m_Live_Data_Compass_Change;
    Signal_Subscription m_Live_Data_Bibble_Change;
    Signal_Subscription m_Live_Data_ATM_Change;
    Signal_Subscription m_Live_Data_Electric_Change;
    Signal_Subscription m_Live_Data_Item_SP_Speed_X2;
    Signal_Subscription m_Live_Data_Index_Claimed_Mission_Tutorial;
};
