// Fake_Boss: a monster for defence tests — it stands where it is put, counts every blow and can die.
#pragma once

#include "match/Match_Boss.h"

#include <vector>

namespace test_support {

// Health starts at `m_Health` (a monster of 1000 health unless a test sets it); every bullet subtracts
// its damage, and at 0 the monster is dead (no longer live) but stays until a test destroys it. Each
// blow is recorded as it arrived.
class Fake_Boss final : public Match_Boss {
public:
    struct Blow {
        float damage = 0.0f;
        bool is_From_Player = false;
        Type_Bullet_Skill type_Bullet_Skill = Type_Bullet_Skill::None;
        int id_Turret = -1;
        bool is_With_Effect = false;
    };

    float m_Health = 1000.0f;
    bool m_Is_Stun = false;
    // Where bullets strike, relative to where it stands.
    engine::Vec3 m_Hit_Offset{0.0f, 0.3f, 0.0f};
    std::vector<Blow> m_Blows;

    bool Get_Is_Live() const override { return m_Is_Live; }
    bool Get_Is_Stunning() const override { return m_Is_Stun; }
    engine::Vec3 Get_Pos_Take_Damage() const override { return Get_Object().Get_Position() + m_Hit_Offset; }
    void Take_Damage(float damage, bool is_From_Player, bool is_Play_Sound) override;
    void Take_Damage_With_Effect(bool is_From_Player, float damage, Type_Bullet_Skill type_Bullet_Skill,
                                 int id_Turret) override;
    void Force_Boss_Die() override { m_Is_Live = false; }

    float Total_Damage() const;

private:
    void Lose(float damage);

    bool m_Is_Live = true;
};

} // namespace test_support
