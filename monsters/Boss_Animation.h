// Boss_Animation: a monster's body clips by name, their pace, the hit flash and the blow of a strike.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Skeleton_Animation.h"

#include <string>
#include <string_view>

class Base_Boss;

// Strikes, runs and walks are paced so that one cycle lasts the seconds the brain asks for (the clip's
// length over those seconds is its time scale); the other clips keep their own pace. The "attack"
// event of a strike that is not forced is the blow that damages the door. The hit flash is a second
// animation shown at the strike point while a strike plays.
class Boss_Animation final : public engine::Component {
public:
    // The hit flash's own length when its clip cannot be read.
    static constexpr float k_Default_Length_Anim_Attack = 0.433f;
    static constexpr std::string_view k_Event_Attack = "attack";
    static constexpr std::string_view k_Clip_Hit = "hit";

    // ---- Parts (set by the template) ----
    engine::Handle<Base_Boss> m_Base_Boss;
    engine::Handle<engine::Skeleton_Animation> m_Anim;
    engine::Handle<engine::Skeleton_Animation> m_Anim_Attack;

    // Restarts the clip when the kind changes, or when only the pace does; a forced strike's blow
    // damages nothing.
    void Play_Animation(Type_Animation type, float speed_Attack, bool is_For_Attack);
    void Set_Active_Anim_Door_Attack(bool is_Active);
    bool Get_Is_Active_Anim_Door_Attack() const;
    // The clip's length in seconds; 1 when the body or the clip is missing.
    float Get_Duration_Anim(Type_Animation type) const;
    // Every frame (from the movement): the body's depth follows the monster's y.
    void Loop_Update();

    Type_Animation Get_Current_Anim() const { return m_Current_Anim; }
    float Get_Speed_Attack() const { return m_Speed_Attack; }
    bool Get_Is_Force_Attack() const { return m_Is_Force_Attack; }
    const std::string& Get_Name_Anim() const { return m_Name_Anim; }

    void Start() override;

private:
    void On_Ready_Play_Anim();
    void On_Event(std::string_view name);
    Type_Player Get_Type_Boss() const;

    Type_Animation m_Current_Anim = Type_Animation::None;
    float m_Speed_Attack = 1.0f;
    bool m_Is_Force_Attack = false;
    std::string m_Name_Anim;
    engine::Skeleton_Animation::Listener_Id m_Listener = 0;
};
