// Fake_Boss: recording blows and dying at 0 health.
#include "tests/support/Fake_Boss.h"

namespace test_support {

// Both damage methods log the blow, then Lose subtracts it and ends the live state at 0 or below.
// Later blows are dropped unrecorded, yet the killing one counts in full: 600 twice against 1000
// health totals 1200.
void Fake_Boss::Take_Damage(float damage, bool is_From_Player, bool is_Play_Sound)
{
    (void)is_Play_Sound;
    if (!m_Is_Live) return;
    // None and -1 fill the fields this call has no values for.
    m_Blows.push_back({damage, is_From_Player, Type_Bullet_Skill::None, -1, false});
    Lose(damage);
}

void Fake_Boss::Take_Damage_With_Effect(bool is_From_Player, float damage, Type_Bullet_Skill type_Bullet_Skill, int id_Turret)
{
    if (!m_Is_Live) return;
    m_Blows.push_back({damage, is_From_Player, type_Bullet_Skill, id_Turret, true});
    Lose(damage);
}

void Fake_Boss::Lose(float damage)
{
    m_Health -= damage;
    if (m_Health <= 0.0f) m_Is_Live = false;
}

float Fake_Boss::Total_Damage() const
{
    float total = 0.0f;
    for (const Blow& blow : m_Blows) total += blow.damage;
    return total;
}

} // namespace test_support
