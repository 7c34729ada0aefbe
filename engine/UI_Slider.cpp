// Sliders: value rules, pointer input along the track, and the fill and handle that show the value.
#include "engine/UI_Slider.h"

#include <cmath>
#include <utility>

#include "engine/UI_Rect.h"

namespace engine {

void UI_Slider::Set_Range(float min, float max)
{
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    if (max < min) std::swap(min, max);
    m_Min = min;
    m_Max = max;
    // Moves the old value into the new range, notifying listeners if that changes it.
    Set_Value(m_Value);
    // Needed even when the value stays the same, because Set_Value then returns early: 5 in 0..10
    // shows at 0.5, but in 0..20 at 0.25.
    Show_Value();
}

void UI_Slider::Set_Whole_Numbers(bool whole)
{
    m_Whole_Numbers = whole;
    Set_Value(m_Value);
}

void UI_Slider::Set_Direction(UI_Slider_Direction direction)
{
    m_Direction = direction;
    Show_Value();
}

float UI_Slider::Clean(float value) const
{
    // NaN would slip through the comparisons of a clamp, so it is replaced by the minimum first.
    if (std::isnan(value)) value = m_Min;
    value = Clamp(value, m_Min, m_Max);
    // Rounding can leave the range, so the result is clamped again to the whole numbers inside it:
    // in 0.4..2.6 the value 2.6 rounds to 3 and comes back to 2.
    if (m_Whole_Numbers) value = Clamp(std::round(value), std::ceil(m_Min), std::floor(m_Max));
    return value;
}

void UI_Slider::Set_Value(float value, bool notify)
{
    value = Clean(value);
    // Compared after cleaning, so a listener that sets the same value again does not start a loop.
    if (value == m_Value) return;
    m_Value = value;
    Show_Value();
    if (notify) m_On_Value_Changed.Invoke(m_Value);
}

float UI_Slider::Get_Normalized_Value() const
{
    // A range of zero length would divide by zero; it reads as 0.
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0.0f;
}

void UI_Slider::Set_Normalized_Value(float value, bool notify) { Set_Value(Lerp(m_Min, m_Max, Clamp01(value)), notify); }

void UI_Slider::Set_Fill(UI_Rect* fill)
{
    m_Fill = fill;
    Show_Value();
}

void UI_Slider::Set_Handle(UI_Rect* handle)
{
    m_Handle = handle;
    Show_Value();
}

void UI_Slider::Show_Value()
{
    float t = Get_Normalized_Value();
    bool horizontal = m_Direction == UI_Slider_Direction::Left_To_Right || m_Direction == UI_Slider_Direction::Right_To_Left;
    bool reversed = m_Direction == UI_Slider_Direction::Right_To_Left || m_Direction == UI_Slider_Direction::Top_To_Bottom;
    if (UI_Rect* fill = m_Fill.Get()) {
        Vec2 min{0.0f, 0.0f};
        Vec2 max{1.0f, 1.0f};
        // Picks the one anchor edge that follows the value; the other three stay at the parent's
        // borders. Right to left at t = 0.25, min.x becomes 0.75 and the fill covers the right
        // quarter.
        float& near = horizontal ? (reversed ? min.x : max.x) : (reversed ? min.y : max.y);
        near = reversed ? 1.0f - t : t;
        fill->Set_Anchors(min, max);
    }
    if (UI_Rect* handle = m_Handle.Get()) {
        float at = reversed ? 1.0f - t : t;
        // Starts from the present anchors so that those across the track keep their layout.
        Vec2 min = handle->Get_Anchor_Min();
        Vec2 max = handle->Get_Anchor_Max();
        if (horizontal) min.x = max.x = at;
        else min.y = max.y = at;
        handle->Set_Anchors(min, max);
    }
}

// Turns a canvas point into a share of the track. The fill's parent is used because the fill
// itself changes size with the value. For a track from x = -50 with width 200, a local x of 30
// gives 0.4; points beyond the ends are clamped by Set_Normalized_Value.
void UI_Slider::Set_From_Pointer(Vec2 canvas_Point)
{
    if (!Is_Interactable()) return;
    UI_Rect* track = nullptr;
    if (UI_Rect* fill = m_Fill.Get())
        if (Scene_Object* parent = fill->Get_Object().Get_Parent()) track = parent->Get_Component<UI_Rect>();
    if (!track) track = Get_Component<UI_Rect>();
    if (!track) return;
    track->Get_Rect();   // lays out if needed
    Vec2 local;
    const Rect& area = track->Get_Local_Rect();
    if (!track->Get_Transform().Inverse_Apply(canvas_Point, local) || area.width <= 0.0f || area.height <= 0.0f) return;
    float t = 0.0f;
    switch (m_Direction) {
    case UI_Slider_Direction::Left_To_Right: t = (local.x - area.x) / area.width; break;
    case UI_Slider_Direction::Right_To_Left: t = (area.Right() - local.x) / area.width; break;
    case UI_Slider_Direction::Bottom_To_Top: t = (local.y - area.y) / area.height; break;
    case UI_Slider_Direction::Top_To_Bottom: t = (area.Top() - local.y) / area.height; break;
    }
    Set_Normalized_Value(t);
}

void UI_Slider::On_Pointer_Down(const UI_Pointer_Event& event)
{
    // The base call records the press; the value then jumps to the pressed point at once, without
    // waiting for a drag.
    UI_Selectable::On_Pointer_Down(event);
    Set_From_Pointer(event.m_Position);
}

void UI_Slider::On_Drag(const UI_Pointer_Event& event) { Set_From_Pointer(event.m_Position); }

} // namespace engine
