// Were_Wolf_Controller: showing and hiding the blood rage, and keeping its pictures just over the body.
#include "monsters/Were_Wolf_Controller.h"

#include "engine/Particle_Effect.h"
#include "engine/World_Renderer.h"

bool Were_Wolf_Controller::Get_Is_Show_Skill_L() const
{
    const engine::Particle_Effect* first = m_All_Effect_Mui_Mau.empty() ? nullptr : m_All_Effect_Mui_Mau.front().Get();
    return first && first->Get_Object().Is_Active_Self();
}

void Were_Wolf_Controller::Update_Sorting_Order(int order_Boss)
{
    m_Order_Boss = order_Boss;
    if (!Get_Is_Show_Skill_L()) return;
    for (const auto& handle : m_All_Effect_Mui_Mau_2)
        if (engine::World_Renderer* picture = handle.Get()) picture->Set_Order_In_Layer(order_Boss + 1);
}

void Were_Wolf_Controller::Set_Active_Skill_L()
{
    Show_Effects(true);
    // The body's order may not change for a while: the pictures take it now.
    Update_Sorting_Order(m_Order_Boss);
}

void Were_Wolf_Controller::Set_Inactive_Skill_L() { Show_Effects(false); }

void Were_Wolf_Controller::Show_Effects(bool is_Show)
{
    for (const auto& handle : m_All_Effect_Mui_Mau) {
        engine::Particle_Effect* effect = handle.Get();
        if (!effect) continue;
        effect->Get_Object().Set_Active(is_Show);
        if (is_Show) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}
