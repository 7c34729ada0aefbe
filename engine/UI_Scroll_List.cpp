// Scroll lists: content ends, dragging with rubber-banding, wheel steps, inertia and the spring back.
#include "engine/UI_Scroll_List.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/UI_Rect.h"

namespace engine {

namespace {

// Resistance when an elastic list is pulled past its end: the further, the harder.
float Rubber_Delta(float over, float view_Size)
{
    // A viewport without size would make the division below meaningless, so it gives no pull at
    // all.
    if (view_Size <= 0.0f) return 0.0f;
    float sign = over < 0.0f ? -1.0f : 1.0f;
    // The result grows with `over` but stays below `view_Size`. With a view of 200 and a pull of
    // 100: 100 * 0.55 / 200 = 0.275, 1 - 1 / 1.275 = 0.216, so the content goes about 43 units
    // past its end.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / view_Size + 1.0f)) * view_Size * sign;
}

// Critically damped approach to `target` over about `smooth_Time` seconds.
float Smooth_Damp(float current, float target, float& velocity, float smooth_Time, float dt)
{
    // `smooth_Time` must be above zero; Set_Elasticity keeps it at 0.0001 or more.
    float omega = 2.0f / smooth_Time;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float step = (velocity + omega * change) * dt;
    velocity = (velocity - omega * step) * decay;
    float result = target + (change + step) * decay;
    // True when the step reached or crossed the target from either side. Snapping there and
    // dropping the speed keeps the spring from swinging past the end.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float Real_Frame_Seconds()
{
    Engine* engine = Engine::Get_If_Exists();
    // Unscaled time keeps lists moving while game time stands still; without an engine a fixed
    // 0.02 s step is used.
    return engine ? static_cast<float>(engine->Get_Time().Get_Unscaled_Delta_Time()) : 0.02f;
}

} // namespace

void UI_Scroll_List::Set_Axes(bool horizontal, bool vertical)
{
    m_Horizontal = horizontal;
    m_Vertical = vertical;
}

void UI_Scroll_List::Set_Clipping(bool clipping)
{
    m_Clipping = clipping;
    UI_Rect::Mark_Layout_Dirty();
}

// Shifts a copy of the content's rectangle by `delta` and compares it with the viewport, so
// callers can test a position before moving anything. `delta` is relative to where the content is
// now, not to a drag's start. Zero means the position is allowed, or that movement is unrestricted
// or a rectangle is absent.
Vec2 UI_Scroll_List::Calculate_Offset(Vec2 delta) const
{
    Vec2 offset;
    const UI_Rect* viewport = Get_Component<UI_Rect>();
    const UI_Rect* content = m_Content.Get();
    if (!viewport || !content || m_Movement == UI_Scroll_Movement::Unrestricted) return offset;
    Rect view = viewport->Get_Rect();
    Rect area = content->Get_Rect();
    area.x += delta.x;
    area.y += delta.y;
    if (m_Horizontal) {
        // Content that fits is held at the left edge. Otherwise a gap on the left is closed first,
        // then one on the right: in a view from 0 to 100, content 300 wide at x = -250 ends at 50
        // and gets an offset of +50.
        if (area.width <= view.width || area.x > view.x) offset.x = view.x - area.x;
        else if (area.Right() < view.Right()) offset.x = view.Right() - area.Right();
    }
    if (m_Vertical) {
        // The vertical rule starts from the top edge, since y grows upwards: content that fits, or
        // whose top has sunk below the view's top, is aligned with the top.
        if (area.height <= view.height || area.Top() < view.Top()) offset.y = view.Top() - area.Top();
        else if (area.y > view.y) offset.y = view.y - area.y;
    }
    return offset;
}

void UI_Scroll_List::Set_Content_Position(Vec2 position)
{
    if (UI_Rect* content = m_Content.Get()) content->Set_Anchored_Position(position);
}

Vec2 UI_Scroll_List::Get_Normalized_Position() const
{
    const UI_Rect* viewport = Get_Component<UI_Rect>();
    const UI_Rect* content = m_Content.Get();
    if (!viewport || !content) return {0.0f, 1.0f};
    Rect view = viewport->Get_Rect();
    Rect area = content->Get_Rect();
    Vec2 position{0.0f, 1.0f};
    // The divisor is the hidden length, so an axis that fits keeps its default. For a view of 100
    // and content of 300 shifted 50 to the left, x is 50 / 200 = 0.25.
    if (area.width > view.width) position.x = (view.x - area.x) / (area.width - view.width);
    if (area.height > view.height) position.y = 1.0f - (area.Top() - view.Top()) / (area.height - view.height);
    return position;
}

void UI_Scroll_List::Set_Normalized_Position(Vec2 position)
{
    const UI_Rect* viewport = Get_Component<UI_Rect>();
    UI_Rect* content = m_Content.Get();
    if (!viewport || !content) return;
    Rect view = viewport->Get_Rect();
    Rect area = content->Get_Rect();
    Vec2 move;
    // Inverts Get_Normalized_Position for this axis. An axis that fits, or a value that is not
    // finite, leaves the axis where it is.
    if (area.width > view.width && std::isfinite(position.x))
        move.x = (view.x - position.x * (area.width - view.width)) - area.x;
    if (area.height > view.height && std::isfinite(position.y))
        move.y = (view.Top() + (1.0f - position.y) * (area.height - view.height)) - area.Top();
    // Without this a running glide would carry the content away from the position just set.
    m_Velocity = {};
    if (move.x != 0.0f || move.y != 0.0f) Set_Content_Position(content->Get_Anchored_Position() + move);
}

void UI_Scroll_List::Update()
{
    UI_Rect* content = m_Content.Get();
    if (!content) return;
    // A drag, a newer layout generation or another screen size ends the rest; otherwise the frame
    // costs just these comparisons.
    if (m_Settled && !m_Dragging && m_Settled_Generation == UI_Rect::Get_Layout_Generation() &&
        m_Settled_Screen == Screen::Get_Size())
        return;
    m_Settled = false;
    const float dt = Real_Frame_Seconds();
    Vec2 position = content->Get_Anchored_Position();
    if (!m_Dragging) {
        // Measured once, before either axis moves, so both axes work from the same state.
        Vec2 offset = Calculate_Offset({});
        Vec2 moved = position;
        float* axes_Position[2] = {&moved.x, &moved.y};
        float* axes_Velocity[2] = {&m_Velocity.x, &m_Velocity.y};
        const float axes_Offset[2] = {offset.x, offset.y};
        const bool axes_On[2] = {m_Horizontal, m_Vertical};
        for (int axis = 0; axis < 2; ++axis) {
            float& p = *axes_Position[axis];
            float& v = *axes_Velocity[axis];
            if (!axes_On[axis]) {
                v = 0.0f;
            } else if (m_Movement == UI_Scroll_Movement::Elastic && axes_Offset[axis] != 0.0f) {
                // The target is the current position plus the way back, so the spring ends exactly
                // at the content's end. Any glide speed carries over into it.
                p = Smooth_Damp(p, p + axes_Offset[axis], v, m_Elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (m_Inertia) {
                // Raising the rate to `dt` makes the slowdown independent of frame rate. With the
                // rate 0.135 and dt = 0.1 the factor is about 0.82, so 1000 units a second becomes
                // about 819.
                v *= std::pow(m_Deceleration_Rate, dt);
                // Below one unit a second the glide counts as finished; without this cut the tiny
                // remaining speed would long keep the list from settling.
                if (std::fabs(v) < 1.0f) v = 0.0f;
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        // The content itself has not moved yet, so the correction is asked for with the planned
        // shift, `moved - position`.
        if (m_Movement == UI_Scroll_Movement::Clamped) moved = moved + Calculate_Offset(moved - position);
        if (moved != position) {
            Set_Content_Position(moved);
            position = moved;
        }
    } else if (m_Inertia && m_Has_Previous && dt > 0.0f) {
        // During a drag On_Drag moves the content, and this measures how fast it went since the
        // last update. Blending in a share of dt * 10 (20% at 0.02 s) evens out jerky input, and
        // what is left at release drives the glide.
        Vec2 frame_Velocity = (position - m_Previous_Content) / dt;
        m_Velocity = Lerp(m_Velocity, frame_Velocity, Clamp01(dt * 10.0f));
    }
    m_Previous_Content = position;
    m_Has_Previous = true;
    Notify_If_Moved();
    // The offset is computed anew because the content may have moved above.
    if (!m_Dragging && m_Velocity == Vec2{} && Calculate_Offset({}) == Vec2{}) {
        m_Settled = true;
        // Read after this frame's moves and listener calls, so layout changes made by them do not
        // wake the list again.
        m_Settled_Generation = UI_Rect::Get_Layout_Generation();
        m_Settled_Screen = Screen::Get_Size();
    }
}

// Reports movement from any source by comparing the normalized position with the last one seen.
// The first reading replaces the (-1, -1) start value silently, so listeners are not called merely
// because the list appeared.
void UI_Scroll_List::Notify_If_Moved()
{
    Vec2 now = Get_Normalized_Position();
    if (now == m_Last_Notified) return;
    bool first = m_Last_Notified == Vec2{-1.0f, -1.0f};
    m_Last_Notified = now;
    if (!first) m_On_Value_Changed.Invoke(now);
}

void UI_Scroll_List::On_Disable()
{
    // Ends the drag here, so later On_Drag calls are ignored until a new drag begins and a
    // re-enabled list does not think it is still held.
    m_Dragging = false;
    m_Velocity = {};
}

namespace {

// Pointer positions in the viewport's own space, so a list inside a scaled panel follows the finger.
Vec2 To_Viewport(const UI_Rect* viewport, Vec2 canvas_Point)
{
    Vec2 local = canvas_Point;
    if (viewport) viewport->Get_Transform().Inverse_Apply(canvas_Point, local);
    return local;
}

} // namespace

void UI_Scroll_List::On_Begin_Drag(const UI_Pointer_Event& event)
{
    UI_Rect* content = m_Content.Get();
    if (!content || !Is_Active_And_Enabled()) return;
    const UI_Rect* viewport = Get_Component<UI_Rect>();
    // Called for its effect: it brings the layout up to date before To_Viewport reads the
    // transform.
    if (viewport) viewport->Get_Rect();
    m_Dragging = true;
    m_Velocity = {};
    // From the press, not from where the drag threshold was passed, so the content stays under the finger.
    m_Drag_Start_Pointer = To_Viewport(viewport, event.m_Press_Position);
    m_Drag_Start_Content = content->Get_Anchored_Position();
}

void UI_Scroll_List::On_Drag(const UI_Pointer_Event& event)
{
    UI_Rect* content = m_Content.Get();
    if (!m_Dragging || !content) return;
    const UI_Rect* viewport = Get_Component<UI_Rect>();
    Vec2 pointer = To_Viewport(viewport, event.m_Position) - m_Drag_Start_Pointer;
    if (!m_Horizontal) pointer.x = 0.0f;
    if (!m_Vertical) pointer.y = 0.0f;
    // Computed from the drag's start instead of adding up steps, so corrections at the ends do not
    // build up and the content meets the pointer again on the way back.
    Vec2 position = m_Drag_Start_Content + pointer;
    Vec2 offset = Calculate_Offset(position - content->Get_Anchored_Position());
    // First puts the content exactly at its end; the elastic branch below then lets it out again
    // by the weakened amount.
    position += offset;
    if (m_Movement == UI_Scroll_Movement::Elastic && viewport) {
        Rect view = viewport->Get_Rect();
        // The offset points back into the list, so subtracting moves outwards: an offset of -100
        // in a view of 200 leaves the content about 43 past its end.
        if (offset.x != 0.0f) position.x -= Rubber_Delta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= Rubber_Delta(offset.y, view.height);
    }
    Set_Content_Position(position);
}

void UI_Scroll_List::On_End_Drag(const UI_Pointer_Event& event)
{
    (void)event;
    // The velocity is kept on purpose: the next Update uses it for the glide or the spring back.
    m_Dragging = false;
}

void UI_Scroll_List::On_Wheel(Vec2 steps)
{
    UI_Rect* content = m_Content.Get();
    if (!content || !Is_Active_And_Enabled()) return;
    Vec2 move;
    if (m_Vertical) move.y = -steps.y * m_Wheel_Sensitivity;
    // A plain wheel turns a list that only scrolls sideways.
    if (m_Horizontal) move.x = (steps.x != 0.0f ? -steps.x : (m_Vertical ? 0.0f : steps.y)) * m_Wheel_Sensitivity;
    Vec2 position = content->Get_Anchored_Position() + move;
    // Wheel steps stop at the ends even in an elastic list, without any rubber-banding.
    position += Calculate_Offset(position - content->Get_Anchored_Position());
    m_Velocity = {};
    Set_Content_Position(position);
}

} // namespace engine
