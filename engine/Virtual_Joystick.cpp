// The on-screen joystick: drag, key and stick sources, which one steers, the knob, and move events.
#include "engine/Virtual_Joystick.h"

#include <algorithm>
#include <vector>

#include "engine/Input_System.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Graphic.h"
#include "engine/UI_Rect.h"

namespace engine {

void Virtual_Joystick::Set_Shown(bool shown)
{
    Get_Object().Set_Active(shown);
    UI_Rect::Mark_Layout_Dirty();
}

bool Virtual_Joystick::Is_Shown() const { return Get_Object().Is_Active_In_Hierarchy(); }

void Virtual_Joystick::Remove_Listener(UI_Event_Id id)
{
    m_On_Start.Remove(id);
    m_On_Move.Remove(id);
    m_On_End.Remove(id);
}

// Refreshes the three sources, picks one to steer, then raises start, move or end from the result.
// A source that is switched off, or a drag without a canvas above it, is set inactive each frame,
// so it lets go at once instead of keeping its last direction.
void Virtual_Joystick::Update()
{
    Input_System* input = Input_System::Find();
    if (!input) return;
    if (UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<UI_Canvas>()) Read_Drag(*input, *canvas);
    else Set_Source(Drag, false, {}, 0.0f);
    if (m_Keys_Enabled) Read_Keys(*input);
    else Set_Source(Keys, false, {}, 0.0f);
    if (m_Stick_Enabled) Read_Stick(*input);
    else Set_Source(Stick, false, {}, 0.0f);

    // The highest activation number wins. If the keys became active as 1 and a drag as 2, the drag
    // steers; once it is released the keys take over, and since m_Moving stays true no second
    // start is raised.
    const Source_State* lead = nullptr;
    for (const Source_State& source : m_Sources)
        if (source.m_Active && (!lead || source.m_Since > lead->m_Since)) lead = &source;
    if (!lead) {
        End_Move();
        return;
    }
    if (!m_Moving) {
        m_Moving = true;
        m_On_Start.Invoke();
        // A listener may have hidden the joystick, which already ended the move.
        if (!m_Moving || !Is_Active_And_Enabled()) return;
    }
    // The knob follows even a zero direction, which brings it back to its rest position, while
    // m_Direction keeps the last direction that was sent.
    Show_Knob(lead->m_Direction, lead->m_Strength);
    if (lead->m_Direction != Vec2{}) {
        m_Direction = lead->m_Direction;
        m_On_Move.Invoke(m_Direction);
    }
}

void Virtual_Joystick::On_Disable()
{
    // Tracking must be cleared before the visuals are reset, because Reset_Visuals leaves the base
    // where it is during a drag. The reset is repeated below since End_Move returns early when no
    // move is under way.
    m_Tracking = false;
    for (Source_State& source : m_Sources) source.m_Active = false;
    End_Move();
    Reset_Visuals();
}

void Virtual_Joystick::End_Move()
{
    if (!m_Moving) return;
    // Cleared before the end event, so a listener that disables the joystick gets back here
    // without raising the event twice.
    m_Moving = false;
    m_Direction = {};
    Reset_Visuals();
    m_On_End.Invoke();
}

void Virtual_Joystick::Set_Source(Source source, bool active, Vec2 direction, float strength)
{
    Source_State& state = m_Sources[source];
    // Only the change from inactive to active takes a new number; a source that is merely held
    // keeps its place in the order.
    if (active && !state.m_Active) state.m_Since = ++m_Activations;
    state.m_Active = active;
    state.m_Direction = active ? direction : Vec2{};
    state.m_Strength = active ? strength : 0.0f;
}

bool Virtual_Joystick::May_Start_Drag(UI_Canvas& canvas, Vec2 window_Point) const
{
    std::vector<Handle<UI_Graphic>> hits;
    UI_Canvas::Raycast_All(window_Point, hits);
    if (!hits.empty()) {
        // Other interface over the point keeps the press; the joystick's own art does not.
        UI_Graphic* top = hits.front().Get();
        const Scene_Object& self = Get_Object();
        if (!top || (&top->Get_Object() != &self && !top->Get_Object().Is_Descendant_Of(self))) return false;
    }
    if (m_Mode == Joystick_Mode::Floating) return true;
    const UI_Rect* zone = Get_Component<UI_Rect>();
    return zone && zone->Contains_Canvas_Point(canvas.Window_To_Canvas(window_Point));
}

void Virtual_Joystick::Read_Drag(const Input_System& input, UI_Canvas& canvas)
{
    if (!m_Tracking) {
        for (const Pointer_State& pointer : input.Get_Pointers()) {
            // A press that was also released within this frame never starts a drag.
            if (!pointer.m_Pressed_This_Frame || pointer.m_Released_This_Frame) continue;
            if (!May_Start_Drag(canvas, pointer.m_Press_Position)) continue;
            m_Tracking = true;
            m_Pointer_Id = pointer.m_Id;
            Vec2 press = canvas.Window_To_Canvas(pointer.m_Press_Position);
            UI_Rect* base = m_Base.Get();
            // A floating drag starts at zero offset because the press itself is the origin.
            // Otherwise the centre of the base, or of the zone without a base, is the origin, so a
            // press 40 units right of it with radius 80 steers right at strength 0.5 immediately.
            if (m_Mode == Joystick_Mode::Floating) {
                Place_Base_At(press);
                m_Drag_Origin = press;
            } else if (base) {
                base->Get_Rect();
                m_Drag_Origin = base->Get_Transform().Apply(base->Get_Local_Rect().Center());
            } else if (const UI_Rect* zone = Get_Component<UI_Rect>()) {
                zone->Get_Rect();
                m_Drag_Origin = zone->Get_Transform().Apply(zone->Get_Local_Rect().Center());
            } else {
                m_Drag_Origin = press;
            }
            break;
        }
        if (!m_Tracking) {
            Set_Source(Drag, false, {}, 0.0f);
            return;
        }
    }
    // Looked up by id every frame, so other pointers cannot take over the drag; a pointer that has
    // disappeared counts as released.
    const Pointer_State* pointer = input.Find_Pointer(m_Pointer_Id);
    if (!pointer || !pointer->m_Is_Down) {
        m_Tracking = false;
        Set_Source(Drag, false, {}, 0.0f);
        if (m_Base_Moved) {
            if (UI_Rect* base = m_Base.Get()) base->Get_Object().Set_Local_Position(m_Base_Rest);
            m_Base_Moved = false;
            UI_Rect::Mark_Layout_Dirty();
        }
        return;
    }
    Vec2 offset = canvas.Window_To_Canvas(pointer->m_Position) - m_Drag_Origin;
    float length = offset.Length();
    // With radius 80 and dead zone 0.1 the drag must pass 8 units: an offset of (30, 40) has
    // length 50 and gives (0.6, 0.8) at strength 0.625. The tiny lower limit prevents division by
    // zero when the dead zone is 0. Inside the dead zone the source stays active but points
    // nowhere.
    Vec2 direction = length > m_Drag_Dead_Zone * m_Radius && length > 1e-6f ? offset / length : Vec2{};
    Set_Source(Drag, true, direction, std::min(length / m_Radius, 1.0f));
}

void Virtual_Joystick::Read_Keys(const Input_System& input)
{
    Vec2 sum;
    bool any = false;
    auto key = [&](Key a, Key b, Vec2 way) {
        // Either key of a pair counts once, so W with Up is no stronger than W alone; W with D
        // sums to (1, 1), which is normalized to about (0.71, 0.71).
        if (input.Is_Key_Down(a) || input.Is_Key_Down(b)) {
            sum += way;
            any = true;
        }
    };
    key(Key::W, Key::Up, {0.0f, 1.0f});
    key(Key::S, Key::Down, {0.0f, -1.0f});
    key(Key::A, Key::Left, {-1.0f, 0.0f});
    key(Key::D, Key::Right, {1.0f, 0.0f});
    // Opposite keys cancel: the source stays active (the move goes on) but points nowhere.
    Set_Source(Keys, any, sum.Normalized(), sum == Vec2{} ? 0.0f : 1.0f);
}

void Virtual_Joystick::Read_Stick(const Input_System& input)
{
    Vec2 stick = input.Get_Left_Stick();
    float length = stick.Length();
    // The dead zone is never negative, so passing this check also guarantees a nonzero length for
    // the division below. Unlike a centred drag, a resting stick is inactive and lets the move
    // end.
    if (length <= m_Stick_Dead_Zone) {
        Set_Source(Stick, false, {}, 0.0f);
        return;
    }
    Set_Source(Stick, true, stick / length, std::min(length, 1.0f));
}

void Virtual_Joystick::Place_Base_At(Vec2 canvas_Point)
{
    UI_Rect* base = m_Base.Get();
    if (!base) return;
    Scene_Object& object = base->Get_Object();
    // The rest position is taken only on the first move away from it; taking it again would make a
    // displaced position the one to return to.
    if (!m_Base_Moved) {
        m_Base_Rest = object.Get_Local_Position();
        m_Base_Moved = true;
    }
    base->Get_Rect();
    // The base's offset lives in its parent's space, which an animation may have scaled.
    Vec2 centre = base->Get_Transform().Apply(base->Get_Local_Rect().Center());
    Vec2 move = canvas_Point - centre;
    if (Scene_Object* parent = object.Get_Parent())
        if (const UI_Rect* parent_Rect = parent->Get_Component<UI_Rect>()) {
            Vec2 from;
            Vec2 to;
            // Both points are mapped into the parent's space and subtracted: under a parent scaled
            // by 2, a canvas move of 100 becomes a local move of 50. If either mapping fails, the
            // canvas distance is used as it is.
            if (parent_Rect->Get_Transform().Inverse_Apply(centre, from) && parent_Rect->Get_Transform().Inverse_Apply(canvas_Point, to))
                move = to - from;
        }
    Vec3 position = object.Get_Local_Position();
    object.Set_Local_Position({position.x + move.x, position.y + move.y, position.z});
    UI_Rect::Mark_Layout_Dirty();
}

void Virtual_Joystick::Show_Knob(Vec2 direction, float strength)
{
    UI_Rect* knob = m_Knob.Get();
    if (!knob) return;
    Scene_Object& object = knob->Get_Object();
    if (!m_Knob_Moved) {
        m_Knob_Rest = object.Get_Local_Position();
        m_Knob_Moved = true;
    }
    // Measured from the rest position rather than the current one, so frames do not add up:
    // direction (0.6, 0.8) at strength 0.5 and radius 80 gives (24, 32).
    Vec2 offset = direction * (strength * m_Radius);
    object.Set_Local_Position({m_Knob_Rest.x + offset.x, m_Knob_Rest.y + offset.y, m_Knob_Rest.z});
    UI_Rect::Mark_Layout_Dirty();
}

void Virtual_Joystick::Reset_Visuals()
{
    if (m_Knob_Moved) {
        if (UI_Rect* knob = m_Knob.Get()) knob->Get_Object().Set_Local_Position(m_Knob_Rest);
        m_Knob_Moved = false;
    }
    if (m_Base_Moved && !m_Tracking) {
        if (UI_Rect* base = m_Base.Get()) base->Get_Object().Set_Local_Position(m_Base_Rest);
        m_Base_Moved = false;
    }
    UI_Rect::Mark_Layout_Dirty();
}

} // namespace engine
