// UI_Panel_Clips: the stock animator clips of a panel — scale-and-fade in, fade out, and a still idle.
#pragma once

#include "engine/UI_Animator.h"

namespace engine {

// Panels built in code have no authored clips; these give their named states a common look so a panel
// can Play("Open") or Play("Close") and wait for the end like one with authored clips. "Open" and
// "Play" grow from k_Open_Scale to 1 while fading in; "Close" and "Play_Hide" fade out at the
// scale they have; "Idle" holds still and ends at once.
class UI_Panel_Clips {
public:
    UI_Panel_Clips() = delete;

    static constexpr double k_Open_Duration = 0.2;
    static constexpr double k_Close_Duration = 0.15;
    static constexpr float k_Open_Scale = 0.85f;

    static UI_Animation_Clip Make_Open();
    static UI_Animation_Clip Make_Close();
    static UI_Animation_Clip Make_Idle();

    // Gives the animator every stock state it does not have yet; clips set before stay as they are.
    static void Add_To(UI_Animator& animator);
};

} // namespace engine
