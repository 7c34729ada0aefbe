// The skeletal animation name of each body animation.
#include "core/Animations.h"

#include "engine/UI_Animator.h"

std::string_view Animations::Get_Name_Animation(Type_Animation type_animation, Type_Player type_boss)
{
    switch (type_animation) {
    case Type_Animation::Attack: return "attack";
    case Type_Animation::Die: return "die";
    case Type_Animation::Run: return "run";
    case Type_Animation::Move: return "move";
    case Type_Animation::Attack2:
    case Type_Animation::Attack_SKill_C:
        // The werewolf's rig names its second strike with a hyphen; every other rig without.
        return type_boss == Type_Player::Boss_Were_Wolf ? "attack-2" : "attack2";
    default: return "idle";
    }
}

void Animations::Play_Animation(engine::UI_Animator* animator, std::string_view anim)
{
    if (animator && animator->Is_Active_And_Enabled()) animator->Play(anim);
}
