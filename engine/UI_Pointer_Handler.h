// UI_Pointer_Handler: what an interface control hears from the canvas about the pointers over it.
#pragma once

#include <cstdint>

#include "engine/Math_Types.h"

namespace engine {

// Positions are canvas units (y up); the delta is the move since the last event of this pointer.
struct UI_Pointer_Event {
    std::int64_t m_Pointer_Id = 0;
    Vec2 m_Position;
    Vec2 m_Press_Position;
    Vec2 m_Delta;
};

// Implemented by control components (buttons, toggles, sliders, scroll lists). A press goes to the
// nearest control at or above the element hit; a drag goes to the nearest control at or above it that
// takes drags, once the pointer has moved past the canvas's drag threshold. When a drag takes over a
// press from another control (a button inside a scroll list), that control's press ends at once, and
// not as a click.
class UI_Pointer_Handler {
public:
    virtual ~UI_Pointer_Handler() = default;

    virtual void On_Pointer_Enter() {}
    virtual void On_Pointer_Exit() {}
    virtual void On_Pointer_Down(const UI_Pointer_Event& event) { (void)event; }
    // `is_Click`: released over this control, and no drag took the press over.
    virtual void On_Pointer_Up(const UI_Pointer_Event& event, bool is_Click) { (void)event; (void)is_Click; }

    virtual bool Handles_Drag() const { return false; }
    virtual void On_Begin_Drag(const UI_Pointer_Event& event) { (void)event; }
    virtual void On_Drag(const UI_Pointer_Event& event) { (void)event; }
    virtual void On_End_Drag(const UI_Pointer_Event& event) { (void)event; }

    virtual bool Handles_Wheel() const { return false; }
    virtual void On_Wheel(Vec2 steps) { (void)steps; }
};

} // namespace engine
