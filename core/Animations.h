// Animator state names of the interface and the skeletal animation names of characters and monsters.
#pragma once

#include "core/Enums_type.h"

#include <string_view>

namespace engine {
class UI_Animator;
}

class Animations {
public:
    Animations() = delete;

    static inline constexpr std::string_view Play = "Play";
    static inline constexpr std::string_view Play_Hide = "Play_Hide";
    static inline constexpr std::string_view Idle = "Idle";
    static inline constexpr std::string_view Open = "Open";
    static inline constexpr std::string_view Close = "Close";
    static inline constexpr std::string_view Name_Anim_Win = "win";

    // The skeletal animation that plays `type_animation` on the body of `type_boss` (an occupant slot
    // for characters). Unknown values fall back to "idle".
    static std::string_view Get_Name_Animation(Type_Animation type_animation, Type_Player type_boss);

    // Plays the named state only when the animator exists and is active and enabled.
    static void Play_Animation(engine::UI_Animator* animator, std::string_view anim);
    static void Play_Animation_Play(engine::UI_Animator* animator) { Play_Animation(animator, Play); }
    static void Play_Animation_Play_Hide(engine::UI_Animator* animator) { Play_Animation(animator, Play_Hide); }
    static void Play_Animation_Idle(engine::UI_Animator* animator) { Play_Animation(animator, Idle); }
    static void Play_Animation_Close(engine::UI_Animator* animator) { Play_Animation(animator, Close); }
};
