// Interface animation states: clip evaluation, playing on game or real time, and state-end reports.
#include "engine/UI_Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI_Canvas_Group.h"
#include "engine/UI_Rect.h"

namespace engine {

// Plays a named clip by running one linear tween whose value is the clip's time in seconds. Play
// finds the state, stops the previous tween, shows the first frame and starts the new one; the
// tween then hands its time to Apply, which picks the track in force for each property. Completion
// raises the state-end event unless the clip loops. A clip lasts until its latest track end,
// negative durations counting as zero: tracks at 0 for 0.3 and at 0.2 for 0.4 give 0.6.
double UI_Animation_Clip::Get_Duration() const
{
    double duration = 0.0;
    for (const UI_Animation_Track& track : m_Tracks) duration = std::max(duration, track.m_Start + std::max(track.m_Duration, 0.0));
    return duration;
}

void UI_Animator::Set_Clip(std::string state, UI_Animation_Clip clip) { m_Clips[std::move(state)] = std::move(clip); }

bool UI_Animator::Has_State(std::string_view state) const { return m_Clips.find(state) != m_Clips.end(); }

void UI_Animator::Set_Time_Kind(Time_Kind kind)
{
    m_Time_Kind = kind;
    // Switches the tween already running; later ones take the kind from m_Time_Kind in Play.
    m_Tween.Set_Update(kind);
}

bool UI_Animator::Play(std::string_view state)
{
    if (!Is_Active_And_Enabled()) return false;
    auto found = m_Clips.find(state);
    if (found == m_Clips.end()) {
        Log::Warning_Once("ui_animator:" + Get_Object().Get_Name() + ":" + std::string(state), "interface animator on '",
                          Get_Object().Get_Name(), "' has no state '", state, "'");
        return false;
    }
    m_Tween.Kill();
    m_Current = found->first;
    const UI_Animation_Clip& clip = found->second;
    const double duration = clip.Get_Duration();
    // Shows the first frame at once instead of waiting for the tween's first step.
    Apply(clip, 0.0);
    // One clock tween drives every track; it dies with the animator, so its callbacks never outlive it.
    const std::string* key = &found->first;
    m_Tween = Engine::Get()
                  .Get_Tweens()
                  .To(*this, 0.0f, static_cast<float>(duration), duration,
                      [this, key](float time) {
                          // Looked up again by name because Set_Clip may replace the clip while it
                          // plays; the new tracks then show, but over the length measured at the
                          // start.
                          if (auto it = m_Clips.find(*key); it != m_Clips.end()) Apply(it->second, time);
                      })
                  .Set_Ease(Ease::Linear)
                  .Set_Update(m_Time_Kind);
    // A looping clip of zero length takes the other branch and reports its end.
    if (clip.m_Loop && duration > 0.0) {
        m_Tween.Set_Loops(-1);
    } else {
        std::string ended(found->first);
        m_Tween.On_Complete([this, ended] { m_On_State_End.Invoke(ended); });
    }
    return true;
}

void UI_Animator::Stop() { m_Tween.Kill(); }

void UI_Animator::On_Enable()
{
    if (!m_Default_State.empty()) Play(m_Default_State);
}

void UI_Animator::On_Disable() { m_Tween.Kill(); }

void UI_Animator::Apply(const UI_Animation_Clip& clip, double time)
{
    Scene_Object& object = Get_Object();
    for (int p = 0; p < 3; ++p) {
        auto property = static_cast<UI_Animation_Property>(p);
        const UI_Animation_Track* current = nullptr;
        const UI_Animation_Track* first = nullptr;
        for (const UI_Animation_Track& track : clip.m_Tracks) {
            if (track.m_Property != property) continue;
            if (!first) first = &track;
            // The last started track in list order wins, so a property's tracks belong in start
            // order. The margin lets a track starting at 0.5 take over when rounding leaves the
            // time a hair below.
            if (track.m_Start <= time + 1e-9) current = &track;
        }
        if (!first) continue;
        Vec2 value;
        if (!current) {
            value = first->m_From;
        } else {
            double t = current->m_Duration > 0.0 ? (time - current->m_Start) / current->m_Duration : 1.0;
            float eased = Evaluate_Ease(current->m_Ease, Clamp01(static_cast<float>(t)));
            value = Lerp(current->m_From, current->m_To, eased);
        }
        switch (property) {
        case UI_Animation_Property::Scale:
            object.Set_Local_Scale(value);
            break;
        case UI_Animation_Property::Alpha: {
            UI_Canvas_Group* group = object.Get_Component<UI_Canvas_Group>();
            if (!group) group = &object.Add_Component<UI_Canvas_Group>();
            group->Set_Alpha(value.x);
            break;
        }
        case UI_Animation_Property::Position: {
            Vec3 position = object.Get_Local_Position();
            object.Set_Local_Position({value.x, value.y, position.z});
            break;
        }
        }
    }
    UI_Rect::Mark_Layout_Dirty();
}

} // namespace engine
