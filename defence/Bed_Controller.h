// Bed_Controller: the bed of a room — where an occupant sleeps, earns every second, and dies.
#pragma once

#include "defence/Base_Turret_Can_Upgrade.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Tween.h"

namespace engine {
class Particle_Effect;
class Skeleton_Animation;
class Sprite_Renderer;
class World_Text;
}

// When an occupant's body reaches the bed the room takes the occupant, and from then on the bed pays it
// once a second of game time: its own yield (table coin of its level, +1 for a Student), doubled by the
// money-doubling item and again by the Student's second skill, plus whatever the room's mines and
// energy towers handed in during that second (never doubled). A monster that reaches the bed kills the
// sleeper: the bed leaves a dead-bed tile, the room is released, and the human's death ends the match
// through the match controller's one guarded ending. After the death every call is ignored.
class Bed_Controller final : public Base_Turret_Can_Upgrade {
public:
    Bed_Controller() { type_Turret = Type_Turret::Bed; }

    // ---- Authored with the bed's template ----
    engine::Handle<engine::World_Text> m_Txt_Coin;
    // The floating "+N" label that rises once per payment.
    engine::Handle<engine::Scene_Object> m_Anim_Collect_Coin;
    // Shown only on the human's bed.
    engine::Handle<engine::Scene_Object> m_Anchor;
    engine::Handle<engine::Scene_Object> m_Pos_Effect_Coin;
    engine::Handle<engine::Sprite_Renderer> m_Sprite_Bed;
    engine::Handle<engine::Sprite_Renderer> m_Sprite_Blanket;
    engine::Handle<engine::Particle_Effect> m_Effect_Upgrade;
    // The sleeper's body.
    engine::Handle<engine::Skeleton_Animation> m_Anim_Character;
    engine::Handle<engine::Scene_Object> m_Pos_Tut;
    float m_Time_Active_Skill_2_Student = 5.0f;
    float m_CD_Skill_2_Student = 150.0f;

    // An occupant's body has reached the bed: the room takes the occupant. Nothing without a room or
    // after the death.
    void Set_Player_Owner(Type_Player owner);
    engine::Vec3 Get_Pos_Character() const;
    engine::Scene_Object* Get_Character() const;
    // The room's mines and energy towers hand in their yield; paid at the end of the current second.
    void Increase_Coin_From_Other(int coin);
    void Increase_Energy_From_Other(int energy);

    bool Get_Is_Die() const { return m_Is_Die; }
    int Get_Coin_Increase() const { return m_Coin_Increase; }
    // Coins of one payment from the bed itself, after both doublings.
    int Get_Coin_Per_Payment() const;
    bool Get_Is_Playing_Skill_2_Student() const { return m_Is_Playing_Skill_2_Student; }
    bool Get_Is_Using_Item_SP_Money_X2() const { return m_Is_Using_Item_SP_Money_X2; }
    bool Get_Is_Playing_Anim() const { return m_Is_Playing_Anim; }
    // The content name of the sleeper's skeleton (asset and skin); none without content.
    const std::string* Get_Sleeper_Skeleton_Asset() const;
    // The automatic Student skill of a computer occupant (4 or 5 minutes after lying down).
    void Start_Active_Skill_2();
    void Check_Data_Perk_Skill_2_Student();

    void Awake() override;
    void Start() override;
    void On_Disable() override;
    void Set_Room_Controller(Room_Controller* room) override;
    void Add_Listener() override;
    void Update_Model_Price() override;
    void InCrease_Level() override;
    void Update_Model_By_Level() override;
    void Data_Coin_Energy_Change() override;
    void Before_Destroy_Game_Object() override;
    void Play_Sound_Character_Die() override;

private:
    void Start_Payment_Cycle();
    void End_Payment_Cycle();
    void Refresh_Label();
    void Play_Anim(bool is_Play);
    void On_Active_Skill_2();
    void Active_Skill_2_Student();
    void On_Money_X2_Change();
    void On_Tutorial_Change();
    bool Is_Bed_Tutorial_Step() const;

    int m_Coin_Increase = 0;
    bool m_Is_Using_Item_SP_Money_X2 = false;
    bool m_Is_Die = false;
    bool m_Is_Play_Sound_Die = false;
    engine::Vec3 m_Pos_Collect_Coin;
    int m_Total_Energy_Inscrease = 0;
    int m_Total_Coin_Inscrease_Other = 0;
    bool m_Is_Playing_Anim = false;
    bool m_Is_Playing_Skill_2_Student = false;
    engine::Tween m_Tween_Payment;
    engine::Tween m_Tween_Breath;
    Signal_Subscription m_Live_Data_Active_Skill_2;
    Signal_Subscription m_Live_Data_Using_Item_SP_Money_X2;
    Signal_Subscription m_Live_Data_Index_Claimed_Mission_Tutorial;
};
