// Virtual_Joystick: the on-screen stick that walks the player's character, also driven by keys and a controller's stick.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/UI_Event.h"

namespace engine {

class Input_System;
class UI_Canvas;
class UI_Rect;

enum class Joystick_Mode : unsigned char {
    Fixed,      // a drag must start inside the joystick's own element
    Floating,   // a drag may start anywhere not covered by other interface; the base jumps under it
};

// Sits on an interface element (its zone) with a base and a knob element inside. Three sources steer
// it: a pointer dragged from where it may start, the W A S D and arrow keys, and a controller's left
// stick past its dead zone. The source that became active last steers; when it lets go the one active
// before takes over, and the move ends, once, only when every source has let go.
// Events: move start, then a move with a unit direction (x right, y up) every frame while a source
// points somewhere, then move end. Hiding the joystick (or disabling it) ends a move under way and
// raises nothing more until it is shown and steered again.
class Virtual_Joystick final : public Component {
public:
    Joystick_Mode Get_Mode() const { return m_Mode; }
    void Set_Mode(Joystick_Mode mode) { m_Mode = mode; }
    // How far (canvas units) the knob may leave the base's centre.
    float Get_Radius() const { return m_Radius; }
    void Set_Radius(float radius) { m_Radius = radius > 0.0f ? radius : 1.0f; }
    // Share of the radius a drag must reach before it points anywhere.
    void Set_Drag_Dead_Zone(float fraction) { m_Drag_Dead_Zone = Clamp01(fraction); }
    // Stick deflection (0..1) below which the controller's stick is at rest.
    float Get_Stick_Dead_Zone() const { return m_Stick_Dead_Zone; }
    void Set_Stick_Dead_Zone(float dead_Zone) { m_Stick_Dead_Zone = Clamp(dead_Zone, 0.0f, 0.99f); }
    void Set_Keys_Enabled(bool enabled) { m_Keys_Enabled = enabled; }
    void Set_Stick_Enabled(bool enabled) { m_Stick_Enabled = enabled; }
    void Set_Base(UI_Rect* base) { m_Base = base; }
    void Set_Knob(UI_Rect* knob) { m_Knob = knob; }

    // Shows or hides the joystick's object.
    void Set_Shown(bool shown);
    bool Is_Shown() const;
    bool Is_Moving() const { return m_Moving; }
    // The direction of the last move event (unit length), or zero.
    Vec2 Get_Direction() const { return m_Direction; }

    UI_Event_Id Add_On_Move_Start(const Life_Owner& owner, std::function<void()> call) { return m_On_Start.Add(owner, std::move(call)); }
    UI_Event_Id Add_On_Move(const Life_Owner& owner, std::function<void(Vec2)> call) { return m_On_Move.Add(owner, std::move(call)); }
    UI_Event_Id Add_On_Move_End(const Life_Owner& owner, std::function<void()> call) { return m_On_End.Add(owner, std::move(call)); }
    void Remove_Listener(UI_Event_Id id);

    void Update() override;
    void On_Disable() override;

private:
    enum Source : int { Drag, Keys, Stick, Source_Count };
    struct Source_State {
        bool m_Active = false;
        Vec2 m_Direction;            // unit, or zero while active but centred
        float m_Strength = 0.0f;     // 0..1, how far the knob shows it
        std::uint64_t m_Since = 0;   // activation order
    };

    void Read_Drag(const Input_System& input, UI_Canvas& canvas);
    bool May_Start_Drag(UI_Canvas& canvas, Vec2 window_Point) const;
    void Read_Keys(const Input_System& input);
    void Read_Stick(const Input_System& input);
    void Set_Source(Source source, bool active, Vec2 direction, float strength);
    void Show_Knob(Vec2 direction, float strength);
    void Reset_Visuals();
    void Place_Base_At(Vec2 canvas_Point);
    void End_Move();

    Joystick_Mode m_Mode = Joystick_Mode::Fixed;
    float m_Radius = 80.0f;
    float m_Drag_Dead_Zone = 0.1f;
    float m_Stick_Dead_Zone = 0.2f;
    bool m_Keys_Enabled = true;
    bool m_Stick_Enabled = true;
    Handle<UI_Rect> m_Base;
    Handle<UI_Rect> m_Knob;

    Source_State m_Sources[Source_Count];
    std::uint64_t m_Activations = 0;
    bool m_Tracking = false;
    std::int64_t m_Pointer_Id = 0;
    Vec2 m_Drag_Origin;              // canvas units, the base's centre while the drag lasts
    Vec3 m_Base_Rest;
    bool m_Base_Moved = false;
    Vec3 m_Knob_Rest;
    bool m_Knob_Moved = false;
    bool m_Moving = false;
    Vec2 m_Direction;

    UI_Event<> m_On_Start;
    UI_Event<Vec2> m_On_Move;
    UI_Event<> m_On_End;
};

} // namespace engine
