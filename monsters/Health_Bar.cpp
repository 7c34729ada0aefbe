// Health_Bar: damage and healing with their callbacks, the bar's visibility rules and the dead state.
#include "monsters/Health_Bar.h"

#include <algorithm>

// Keeps the health value and the display state in step: the methods change the numbers or the show
// flags, then Changed works out the fill and passes the whole model to the drawing, if there is
// one. Callbacks run last, after the drawing has been told, so they see the final state.
// Update_State_Die sets the dead flag, after which the methods that alter health return at once.
void Health_Bar::Awake()
{
    m_Drawing = Get_Component<Health_Bar_Drawing>();
    Changed();
}

float Health_Bar::Get_Percent_Curr_Health() const { return m_Max_Health > 0.0f ? m_Curr_Health / m_Max_Health : 0.0f; }

void Health_Bar::Set_Percent_Curr_Health(float percent)
{
    if (m_Is_Die) return;
    m_Curr_Health = std::clamp(percent, 0.0f, 1.0f) * m_Max_Health;
    Changed();
}

float Health_Bar::Get_Percent_Health_Feature(float damage) const
{
    if (m_Max_Health <= 0.0f) return 0.0f;
    // With 80 of 200 left, damage of 50 gives 30 / 200 = 0.15, and damage of 100 gives 0.
    return std::max(0.0f, m_Curr_Health - damage) / m_Max_Health;
}

void Health_Bar::Set_Show_Progress(bool is_Show)
{
    // At full health with auto-hide on, even a request to show ends up hiding the bar.
    m_Is_Show_Progress = is_Show && (!m_Is_Auto_Hide_Health_Bar || !Check_Is_Full_Health());
    Changed();
}

void Health_Bar::Set_Force_Show_Progress(bool is_Show)
{
    m_Is_Show_Progress = is_Show;
    Changed();
}

void Health_Bar::Increae_Max_Health(float max_Health, bool is_Force_Full_Health)
{
    if (m_Is_Die) return;
    m_Max_Health = std::max(0.0f, max_Health);
    // Without the refill the fraction shifts: 100 of 100 becomes 100 of 200, and the fill drops to
    // 0.5.
    if (is_Force_Full_Health) m_Curr_Health = m_Max_Health;
    Changed();
}

void Health_Bar::Increase_Curr_Health(float percent, const Action& action_Full_Health)
{
    Add_Health(percent * m_Max_Health, {}, action_Full_Health);
}

void Health_Bar::Increase_Curr_Health(float percent, const Action& action_Increase_Done, const Action& action_Full_Health)
{
    Add_Health(percent * m_Max_Health, action_Increase_Done, action_Full_Health);
}

void Health_Bar::Increase_Curr_Health_By_Number(float amount, const Action& action_Full_Health)
{
    Add_Health(amount, {}, action_Full_Health);
}

// Exactly one of the two callbacks can run. With 180 of 200 and an amount of 50, the sum of 230 is
// cut to 200 and the full-health one is called.
void Health_Bar::Add_Health(float amount, const Action& action_Increase_Done, const Action& action_Full_Health)
{
    if (m_Is_Die) return;
    m_Curr_Health += amount;
    if (m_Curr_Health >= m_Max_Health) {
        m_Curr_Health = m_Max_Health;
        m_Is_Show_Progress = false;
        Changed();
        if (action_Full_Health) action_Full_Health();
        return;
    }
    Changed();
    if (action_Increase_Done) action_Increase_Done();
}

void Health_Bar::Take_Damage(float damage, const Action& action_Died, const Action& action_Take_Damage_Done)
{
    if (m_Is_Die) return;
    m_Is_Show_Progress = true;
    m_Curr_Health -= damage;
    if (m_Curr_Health <= 0.0f) {
        m_Curr_Health = 0.0f;
        m_Is_Show_Progress = false;
        m_Is_Show_Level = false;
        Changed();
        // Reaching 0 does not set the dead flag; that is left to Update_State_Die. Until it is
        // called, healing can still raise the health from 0.
        if (action_Died) action_Died();
        return;
    }
    Changed();
    if (action_Take_Damage_Done) action_Take_Damage_Done();
}

void Health_Bar::Set_Immortal()
{
    if (m_Is_Die) return;
    // Set outright whatever the health was, so it can also lower it: 200 of 200 becomes 60.
    m_Curr_Health = 0.3f * m_Max_Health;
    Changed();
}

void Health_Bar::Update_State_Die(bool is_Force)
{
    m_Is_Die = true;
    m_Progress = 0.0f;
    if (is_Force) {
        m_Is_Show_Progress = false;
        m_Is_Show_Level = false;
    }
    if (Health_Bar_Drawing* drawing = m_Drawing.Get()) drawing->Show_Health(*this);
}

void Health_Bar::Changed()
{
    // Dead, the fill stays empty whatever else is asked.
    if (!m_Is_Die) m_Progress = Get_Percent_Curr_Health();
    if (Health_Bar_Drawing* drawing = m_Drawing.Get()) drawing->Show_Health(*this);
}
