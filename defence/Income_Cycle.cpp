// Income_Cycle: one rise of the label per second, a hand-in at its end, then the next rise.
#include "defence/Income_Cycle.h"

#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Game_Controller.h"

namespace {

// The rise of a "+N" label over one second, `t` from 0 to 1: up 0.325 while it grows to 1.1 in the first
// half, up to 0.55 while it settles to 1 in the next quarter, up to 0.65 while it shrinks away.
void Place_Label(engine::Scene_Object& label, engine::Vec3 rest, float t)
{
    float rise = 0.0f;
    float scale = 0.0f;
    if (t <= 0.5f) {
        const float k = t / 0.5f;
        rise = 0.325f * k;
        scale = 1.1f * k;
    } else if (t <= 0.75f) {
        const float k = (t - 0.5f) / 0.25f;
        rise = 0.325f + 0.225f * k;
        scale = 1.1f - 0.1f * k;
    } else {
        const float k = (t - 0.75f) / 0.25f;
        rise = 0.55f + 0.1f * k;
        scale = 1.0f - k;
    }
    label.Set_Local_Position(engine::Vec3{rest.x, rest.y + rise, 0.0f});
    label.Set_Local_Scale(scale);
}

} // namespace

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

// One number tween a second rather than a sequence of moves and scales: every building of every room
// runs this all match long.
void Income_Cycle::Rise()
{
    m_Tween.Kill();
    if (!Can_Run()) return;
    engine::Scene_Object* label = m_Label.Get();
    const engine::Vec3 rest = m_Pos_Label;
    if (label) {
        label->Set_Active(true);
        Place_Label(*label, rest, 0.0f);
    }
    engine::Handle<engine::Scene_Object> shown = label;
    m_Tween = engine::Engine::Get()
                  .Get_Tweens()
                  .To(*m_Building, 0.0f, 1.0f, 1.0,
                      [shown, rest](float t) {
                          if (engine::Scene_Object* later = shown.Get()) Place_Label(*later, rest, t);
                      })
                  .Set_Ease(engine::Ease::Linear)
                  .On_Complete([this] { End_Rise(); });
}

void Income_Cycle::End_Rise()
{
    if (!Can_Run()) return;
    Bed_Controller* bed = m_Building->Get_Room_Controller()->Get_Bed_Controller();
    if (m_Hand_In && m_Building->Get_Type_Player() != Type_Player::None && m_Building->Get_Data_Player()) m_Hand_In(*bed);
    Rise();
}
