// Income_Cycle: one rise of the label per second, a hand-in at its end, then the next rise.
#include "defence/Income_Cycle.h"

#include "core/MyExtensions.h"
#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Game_Controller.h"

void Income_Cycle::Start(Base_Turret& building, engine::Scene_Object* label, std::function<void(Bed_Controller& bed)> hand_In)
{
    m_Building = &building;
    m_Label = label;
    m_Hand_In = std::move(hand_In);
    Rise();
}

bool Income_Cycle::Can_Run() const
{
    if (!m_Building || !m_Building->Is_Active_And_Enabled() || Game_Controller::Get_Is_End_Level()) return false;
    const Room_Controller* room = m_Building->Get_Room_Controller();
    return room && room->Get_Bed_Controller();
}

void Income_Cycle::Rise()
{
    m_Tween.Kill();
    if (!Can_Run()) return;
    engine::Scene_Object* label = m_Label.Get();
    if (label) label->Set_Active(true);
    engine::Sequence rise = MyExtensions::Play_Anim_Collect_Tween(*m_Building, label, [this] { End_Rise(); }, m_Pos_Label);
    m_Tween = rise.Is_Active() ? rise.As_Tween()
                               : engine::Engine::Get().Get_Tweens().Delayed_Call(*m_Building, 1.0, [this] { End_Rise(); });
}

void Income_Cycle::End_Rise()
{
    if (!Can_Run()) return;
    Bed_Controller* bed = m_Building->Get_Room_Controller()->Get_Bed_Controller();
    if (m_Hand_In && m_Building->Get_Type_Player() != Type_Player::None && m_Building->Get_Data_Player()) m_Hand_In(*bed);
    Rise();
}
