// UI_Animator: named interface animation states ("Open", "Close", "Play", ...) as small clips of scale, alpha and position.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Game_Time.h"
#include "engine/Tween.h"
#include "engine/UI_Event.h"

namespace engine {

enum class UI_Animation_Property : unsigned char {
    Scale,      // the object's local scale (x, y)
    Alpha,      // the alpha of a canvas group on the object (x), added when missing
    Position,   // the object's local position offset (x, y), canvas units
};

// One property going from one value to another inside a clip. Before its start a track holds its
// first value if it is the property's first track; after its end it holds its last.
struct UI_Animation_Track {
    UI_Animation_Property m_Property = UI_Animation_Property::Scale;
    Vec2 m_From;
    Vec2 m_To;
    double m_Start = 0.0;
    double m_Duration = 0.0;
    Ease m_Ease = Ease::Linear;
};

struct UI_Animation_Clip {
    std::vector<UI_Animation_Track> m_Tracks;
    bool m_Loop = false;

    double Get_Duration() const;
};

// Plays one state at a time; playing a state replaces the one running, which then reports no end. A
// state's end is reported (once per play) when its clip finishes; looping clips never finish. A
// disabled or inactive animator plays nothing and stops what it played. Clips run on game time unless
// set to real time, so a paused game can still animate its panels.
class UI_Animator final : public Component {
public:
    static constexpr std::string_view k_Play = "Play";
    static constexpr std::string_view k_Play_Hide = "Play_Hide";
    static constexpr std::string_view k_Idle = "Idle";
    static constexpr std::string_view k_Open = "Open";
    static constexpr std::string_view k_Close = "Close";

    void Set_Clip(std::string state, UI_Animation_Clip clip);
    bool Has_State(std::string_view state) const;
    // False (and nothing happens) when the animator is not active and enabled or has no such state.
    bool Play(std::string_view state);
    void Stop();
    const std::string& Get_Current_State() const { return m_Current; }
    bool Is_Playing() const { return m_Tween.Is_Active(); }
    Time_Kind Get_Time_Kind() const { return m_Time_Kind; }
    void Set_Time_Kind(Time_Kind kind);
    // Played whenever the animator is enabled (empty: none).
    void Set_Default_State(std::string state) { m_Default_State = std::move(state); }

    UI_Event_Id Add_On_State_End(const Life_Owner& owner, std::function<void(std::string_view)> call)
    {
        return m_On_State_End.Add(owner, std::move(call));
    }
    void Remove_On_State_End(UI_Event_Id id) { m_On_State_End.Remove(id); }

    void On_Enable() override;
    void On_Disable() override;

private:
    void Apply(const UI_Animation_Clip& clip, double time);

    std::map<std::string, UI_Animation_Clip, std::less<>> m_Clips;
    std::string m_Current;
    std::string m_Default_State;
    Time_Kind m_Time_Kind = Time_Kind::Game;
    Tween m_Tween;
    UI_Event<std::string_view> m_On_State_End;
};

} // namespace engine
