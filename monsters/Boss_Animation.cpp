// Boss_Animation: clip names and pace, the hit flash at the strike point, the strike's blow, the body's depth.
#include "monsters/Boss_Animation.h"

#include "core/Animations.h"
#include "engine/Log.h"
#include "monsters/Base_Boss.h"

#include <string>

namespace {

// The clips whose cycle is paced to the seconds the brain asks for.
bool Is_Paced(Type_Animation type)
{
    switch (type) {
    case Type_Animation::Attack:
    case Type_Animation::Run:
    case Type_Animation::Move:
    case Type_Animation::Attack2:
    case Type_Animation::Attack_SKill_C: return true;
    default: return false;
    }
}

// Each strike kind must also be a paced kind. The flash is scaled by the asked seconds without
// consulting Is_Paced, so a kind listed only here would show a flash out of step with its body
// clip.
bool Is_Strike(Type_Animation type)
{
    return type == Type_Animation::Attack || type == Type_Animation::Attack2 || type == Type_Animation::Attack_SKill_C;
}

} // namespace

void Boss_Animation::Start()
{
    // Made once and never doubled: a second subscription would deal every blow twice.
    if (engine::Skeleton_Animation* anim = m_Anim.Get()) {
        if (m_Listener != 0) anim->Remove_Listener(m_Listener);
        m_Listener = anim->Add_Event_Listener(*this, [this](std::string_view name) { On_Event(name); });
    }
}

Type_Player Boss_Animation::Get_Type_Boss() const
{
    const Base_Boss* brain = m_Base_Boss.Get();
    return brain ? brain->m_Type_Boss : Type_Player::None;
}

void Boss_Animation::Play_Animation(Type_Animation type, float speed_Attack, bool is_For_Attack)
{
    // Stored before the comparison, so a repeat of the same kind and pace can still switch the
    // blow on or off without restarting the clip.
    m_Is_Force_Attack = is_For_Attack;
    if (type != m_Current_Anim) {
        m_Current_Anim = type;
        m_Speed_Attack = speed_Attack;
        // Takes no arguments and reads the kind and pace from the fields, so both are stored
        // first.
        On_Ready_Play_Anim();
    } else if (speed_Attack != m_Speed_Attack) {
        m_Speed_Attack = speed_Attack;
        On_Ready_Play_Anim();
    }
    // Runs even when the body clip was not restarted: a strike moves the flash to the current
    // strike point, and any other kind hides it.
    Set_Active_Anim_Door_Attack(Is_Strike(m_Current_Anim));
}

void Boss_Animation::On_Ready_Play_Anim()
{
    engine::Skeleton_Animation* anim = m_Anim.Get();
    // Set ahead of the body check, so Get_Name_Anim gives the wanted clip even with no body to
    // play it.
    m_Name_Anim = std::string(Animations::Get_Name_Animation(m_Current_Anim, Get_Type_Boss()));
    if (!anim || !anim->Get_Asset()) return;
    anim->Set_Animation(m_Name_Anim, m_Current_Anim != Type_Animation::Die);
    // A pace of 0 or less would freeze the clip and with it the blow of every later strike.
    if (Is_Paced(m_Current_Anim) && m_Speed_Attack > 0.0f)
        anim->Set_Time_Scale(Get_Duration_Anim(m_Current_Anim) / m_Speed_Attack);
}

float Boss_Animation::Get_Duration_Anim(Type_Animation type) const
{
    const engine::Skeleton_Animation* anim = m_Anim.Get();
    const std::string_view name = Animations::Get_Name_Animation(type, Get_Type_Boss());
    if (!anim || !anim->Get_Asset()) return 1.0f;
    const float duration = anim->Get_Duration(name);
    // A length of 0 would make the time scale 0, so 1 second stands in: with a pace of 0.5 the
    // scale is then 1 / 0.5 = 2.
    if (duration > 0.0f) return duration;
    engine::Log::Warning_Once("Get_Duration_Anim:" + std::string(name), "Get_Duration_Anim Error : name_Anim = ", name);
    return 1.0f;
}

bool Boss_Animation::Get_Is_Active_Anim_Door_Attack() const
{
    const engine::Skeleton_Animation* hit = m_Anim_Attack.Get();
    return hit && hit->Get_Object().Is_Active_Self();
}

void Boss_Animation::Set_Active_Anim_Door_Attack(bool is_Active)
{
    engine::Skeleton_Animation* hit = m_Anim_Attack.Get();
    if (!hit) return;
    engine::Scene_Object& flash = hit->Get_Object();
    if (!is_Active) {
        flash.Set_Active(false);
        return;
    }
    // Moved before it is shown, so the flash does not appear at the last strike's point.
    if (const Base_Boss* brain = m_Base_Boss.Get()) flash.Set_Position(brain->Get_Pos_Attack());
    flash.Set_Active(true);
    if (!hit->Get_Asset()) return;
    const float length = hit->Get_Duration(k_Clip_Hit);
    // With the fallback length, a pace of 0.866 gives 0.433 / 0.866 = 0.5, half speed.
    if (m_Speed_Attack > 0.0f) hit->Set_Time_Scale((length > 0.0f ? length : k_Default_Length_Anim_Attack) / m_Speed_Attack);
    hit->Set_Animation(k_Clip_Hit, true);
}

void Boss_Animation::On_Event(std::string_view name)
{
    // The flag is read when the event fires, so a forced call made in mid-clip also silences the
    // blow still to come.
    if (name != k_Event_Attack || m_Is_Force_Attack) return;
    if (Base_Boss* brain = m_Base_Boss.Get()) brain->Take_Damage_To_Door();
}

void Boss_Animation::Loop_Update()
{
    engine::Skeleton_Animation* anim = m_Anim.Get();
    if (!anim) return;
    engine::Scene_Object& body = anim->Get_Object();
    const engine::Vec3 local = body.Get_Local_Position();
    // The depth is a tenth of the monster's own y: at y 25 the body's z is 2.5. Its local x and y
    // are kept.
    body.Set_Local_Position({local.x, local.y, Get_Object().Get_Position().y / 10.0f});
}
