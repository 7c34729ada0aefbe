// UI_Scroll_List: a viewport that clips a larger content element and moves it by drag, wheel and inertia.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UI_Event.h"
#include "engine/UI_Pointer_Handler.h"

namespace engine {

class UI_Rect;

enum class UI_Scroll_Movement : unsigned char {
    Unrestricted,   // the content may be moved anywhere
    Elastic,        // may be pulled past its ends while dragged, and springs back
    Clamped,        // never leaves its ends
};

// The scroll list sits on the viewport element; its content is a descendant whose anchored position it
// moves. Content smaller than the viewport rests against the top (and left). It runs on real time, so
// lists keep scrolling smoothly while the game is paused. Drags and wheel steps reach it also when they
// begin on a button inside it; a drag past the canvas's threshold takes the press from the button.
class UI_Scroll_List final : public Component, public UI_Pointer_Handler {
public:
    UI_Rect* Get_Content() const { return m_Content.Get(); }
    void Set_Content(UI_Rect* content) { m_Content = content; }
    bool Is_Horizontal() const { return m_Horizontal; }
    bool Is_Vertical() const { return m_Vertical; }
    void Set_Axes(bool horizontal, bool vertical);
    UI_Scroll_Movement Get_Movement() const { return m_Movement; }
    void Set_Movement(UI_Scroll_Movement movement) { m_Movement = movement; }
    // Seconds an elastic list takes to spring back.
    void Set_Elasticity(float seconds) { m_Elasticity = seconds > 0.0f ? seconds : 0.0001f; }
    void Set_Inertia(bool inertia) { m_Inertia = inertia; }
    // Share of the speed kept after one second of gliding.
    void Set_Deceleration_Rate(float rate) { m_Deceleration_Rate = Clamp01(rate); }
    // Canvas units moved per wheel step.
    void Set_Wheel_Sensitivity(float units) { m_Wheel_Sensitivity = units; }
    bool Is_Clipping() const { return m_Clipping; }
    void Set_Clipping(bool clipping);

    // x: 0 at the left end .. 1 at the right; y: 1 at the top .. 0 at the bottom. Content that fits
    // reads (0, 1).
    Vec2 Get_Normalized_Position() const;
    void Set_Normalized_Position(Vec2 position);
    void Set_Vertical_Normalized_Position(float y) { Set_Normalized_Position({Get_Normalized_Position().x, y}); }
    void Set_Horizontal_Normalized_Position(float x) { Set_Normalized_Position({x, Get_Normalized_Position().y}); }
    Vec2 Get_Velocity() const { return m_Velocity; }
    void Stop_Movement() { m_Velocity = {}; }
    bool Is_Dragging() const { return m_Dragging; }

    UI_Event_Id Add_On_Value_Changed(const Life_Owner& owner, std::function<void(Vec2)> call)
    {
        return m_On_Value_Changed.Add(owner, std::move(call));
    }
    void Remove_On_Value_Changed(UI_Event_Id id) { m_On_Value_Changed.Remove(id); }

    void Update() override;
    void On_Disable() override;

    bool Handles_Drag() const override { return true; }
    void On_Begin_Drag(const UI_Pointer_Event& event) override;
    void On_Drag(const UI_Pointer_Event& event) override;
    void On_End_Drag(const UI_Pointer_Event& event) override;
    bool Handles_Wheel() const override { return true; }
    void On_Wheel(Vec2 steps) override;

private:
    // How far the content, moved by `delta`, would have to move back to sit within its ends.
    Vec2 Calculate_Offset(Vec2 delta) const;
    void Set_Content_Position(Vec2 position);
    void Notify_If_Moved();

    Handle<UI_Rect> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    UI_Scroll_Movement m_Movement = UI_Scroll_Movement::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_Deceleration_Rate = 0.135f;
    float m_Wheel_Sensitivity = 30.0f;
    bool m_Clipping = true;

    bool m_Dragging = false;
    Vec2 m_Drag_Start_Pointer;
    Vec2 m_Drag_Start_Content;
    Vec2 m_Velocity;
    Vec2 m_Previous_Content;
    bool m_Has_Previous = false;
    Vec2 m_Last_Notified{-1.0f, -1.0f};
    // A list at rest within its ends stays at rest until some interface setting or the screen changes,
    // so an idle list does not make its canvas lay out every frame.
    bool m_Settled = false;
    std::uint64_t m_Settled_Generation = 0;
    Vec2_Int m_Settled_Screen;
    UI_Event<Vec2> m_On_Value_Changed;
};

} // namespace engine
