// Bullet_Controller: one turret bullet — its damage, critical roll and picture, homing flight and hit.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Particle_Effect;
class Sprite_Renderer;
}
class Match_Boss;

// Fired by a turret with everything it needs fixed at that moment (damage, kind, picture), so what
// happens to the turret afterwards does not change the shot. It homes on the monster's hit point on the
// physics step and strikes when closer than 0.1; when the monster dies or vanishes first it ends without
// a hit. It holds the monster only by handle, and ends (is destroyed) exactly once either way.
class Bullet_Controller final : public engine::Component {
public:
    static constexpr float k_Hit_Distance = 0.1f;

    // ---- Authored with the bullet's template ----
    engine::Handle<engine::Sprite_Renderer> m_Icon;
    // Sent out where the bullet strikes (in the critical colour for a critical hit).
    engine::Handle<engine::Particle_Effect> m_Effect_Hit;

    // Stores the shot, rolls the critical hit (perks Skill_30, else Skill_14) and picks the picture of the
    // owner's character and the turret's level.
    void Set_Target(int id_Turret, bool is_From_Player, Type_Character type_Character, Match_Boss& boss, float speed,
                    float damage, int level_Turret, Type_Bullet_Skill type_Bullet_Skill);

    float Get_Damage() const { return m_Damage; }
    bool Get_Is_Critical() const { return m_Is_Critical; }
    bool Get_Is_End() const { return is_End; }
    Type_Bullet_Skill Get_Type_Bullet_Skill() const { return m_Type_Bullet_Skill; }
    // The critical-hit threshold of this bullet's roll (0: no roll).
    int Get_Max_Range() const { return max_Range; }
    // The picture's size for a turret level: larger from level 3 to 6, plain at every other level
    // (deliberate: the later looks of the bullet are pictures of their own).
    static float Get_Scale_By_Level(int level);

    void Awake() override;
    void Fixed_Update() override;

private:
    void Hit(Match_Boss& boss);
    void End();
    void Play_Hit_Effect();

    engine::Handle<Match_Boss> m_Boss;
    float m_Speed = 10.0f;
    float m_Damage = 0.0f;
    int m_Id_Turret = -1;
    bool m_Is_From_Player = false;
    bool is_End = false;
    bool m_Is_Critical = false;
    Type_Bullet_Skill m_Type_Bullet_Skill = Type_Bullet_Skill::None;
    int max_Range = 0;
};
