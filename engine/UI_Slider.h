// UI_Slider: a value between a minimum and a maximum, set by pressing or dragging along a track.
#pragma once

#include <functional>

#include "engine/Handle.h"
#include "engine/UI_Event.h"
#include "engine/UI_Selectable.h"

namespace engine {

class UI_Rect;

enum class UI_Slider_Direction : unsigned char { Left_To_Right, Right_To_Left, Bottom_To_Top, Top_To_Bottom };

// The track is the fill's parent (or the slider's own element without a fill). The fill's far edge and
// the handle's anchors follow the value, so art needs no code to follow it.
class UI_Slider final : public UI_Selectable {
public:
    float Get_Min() const { return m_Min; }
    float Get_Max() const { return m_Max; }
    // A range with max below min is turned round; the value is kept inside the new range.
    void Set_Range(float min, float max);
    bool Is_Whole_Numbers() const { return m_Whole_Numbers; }
    void Set_Whole_Numbers(bool whole);
    UI_Slider_Direction Get_Direction() const { return m_Direction; }
    void Set_Direction(UI_Slider_Direction direction);

    float Get_Value() const { return m_Value; }
    // Clamped (and rounded for whole numbers); listeners hear only real changes.
    void Set_Value(float value, bool notify = true);
    // 0 at the minimum, 1 at the maximum.
    float Get_Normalized_Value() const;
    void Set_Normalized_Value(float value, bool notify = true);

    void Set_Fill(UI_Rect* fill);
    void Set_Handle(UI_Rect* handle);
    UI_Event_Id Add_On_Value_Changed(const Life_Owner& owner, std::function<void(float)> call)
    {
        return m_On_Value_Changed.Add(owner, std::move(call));
    }
    void Remove_On_Value_Changed(UI_Event_Id id) { m_On_Value_Changed.Remove(id); }

    void Start() override { Show_Value(); }
    void On_Pointer_Down(const UI_Pointer_Event& event) override;
    bool Handles_Drag() const override { return true; }
    void On_Drag(const UI_Pointer_Event& event) override;

private:
    float Clean(float value) const;
    void Show_Value();
    void Set_From_Pointer(Vec2 canvas_Point);

    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
    bool m_Whole_Numbers = false;
    UI_Slider_Direction m_Direction = UI_Slider_Direction::Left_To_Right;
    Handle<UI_Rect> m_Fill;
    Handle<UI_Rect> m_Handle;
    UI_Event<float> m_On_Value_Changed;
};

} // namespace engine
