// The stock panel clips and their hand-out to an animator.
#include "engine/UI_Panel_Clips.h"

#include <string>

namespace engine {

// Builds the stock clips from tracks and gives them to an animator under its state names. In the
// opening clip both tracks start at 0 and share one duration, so scale and fade end together, with
// Out_Back carrying the scale slightly past 1 before it settles. Add_To calls a Make function anew
// for each state and passes over states the animator already has.
UI_Animation_Clip UI_Panel_Clips::Make_Open()
{
    UI_Animation_Clip clip;
    clip.m_Tracks.push_back({UI_Animation_Property::Scale, {k_Open_Scale, k_Open_Scale}, {1.0f, 1.0f}, 0.0, k_Open_Duration, Ease::Out_Back});
    clip.m_Tracks.push_back({UI_Animation_Property::Alpha, {0.0f, 0.0f}, {1.0f, 0.0f}, 0.0, k_Open_Duration, Ease::Out_Quad});
    return clip;
}

UI_Animation_Clip UI_Panel_Clips::Make_Close()
{
    UI_Animation_Clip clip;
    clip.m_Tracks.push_back({UI_Animation_Property::Alpha, {1.0f, 0.0f}, {0.0f, 0.0f}, 0.0, k_Close_Duration, Ease::In_Quad});
    return clip;
}

// A clip without tracks has no property to change.
UI_Animation_Clip UI_Panel_Clips::Make_Idle() { return {}; }

void UI_Panel_Clips::Add_To(UI_Animator& animator)
{
    const auto add = [&animator](std::string_view state, UI_Animation_Clip clip) {
        if (!animator.Has_State(state)) animator.Set_Clip(std::string(state), std::move(clip));
    };
    add(UI_Animator::k_Open, Make_Open());
    add(UI_Animator::k_Play, Make_Open());
    add(UI_Animator::k_Close, Make_Close());
    add(UI_Animator::k_Play_Hide, Make_Close());
    add(UI_Animator::k_Idle, Make_Idle());
}

} // namespace engine
