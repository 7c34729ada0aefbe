// UI_Selectable: what every pressable control shares: interactable state, press and hover, and tints.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/UI_Pointer_Handler.h"

namespace engine {

class UI_Graphic;

struct UI_Tint_Colors {
    Color m_Normal{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_Highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color m_Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color m_Disabled{0.78f, 0.78f, 0.78f, 0.5f};

    bool operator==(const UI_Tint_Colors&) const = default;
};

// A control takes input only while it is interactable: its own flag, every canvas group above it, and
// its object active. A press counts only if it began while the control was interactable, and a click
// needs the press and the release both on the control (the canvas decides that); so a control made
// non-interactable in between never clicks. The target graphic (the control's own by default) is
// tinted by the state when it is drawn, so controls cost nothing in runs that never draw.
class UI_Selectable : public Component, public UI_Pointer_Handler {
public:
    bool Is_Interactable() const;
    bool Get_Interactable_Flag() const { return m_Interactable; }
    void Set_Interactable(bool interactable) { m_Interactable = interactable; }
    void Set_Target_Graphic(UI_Graphic* graphic);
    const UI_Tint_Colors& Get_Colors() const { return m_Colors; }
    void Set_Colors(const UI_Tint_Colors& colors) { m_Colors = colors; }
    bool Is_Pressed() const { return m_Pressed; }
    bool Is_Hovered() const { return m_Hovered; }
    // The tint the state gives now.
    Color Get_State_Color() const;

    void On_Enable() override;
    void On_Disable() override;

    void On_Pointer_Enter() override { m_Hovered = true; }
    void On_Pointer_Exit() override { m_Hovered = false; }
    void On_Pointer_Down(const UI_Pointer_Event& event) override;
    void On_Pointer_Up(const UI_Pointer_Event& event, bool is_Click) override;

protected:
    virtual void On_Clicked() {}
    UI_Graphic* Get_Target_Graphic() const;

private:
    void Tint_Target(bool tint);

    bool m_Interactable = true;
    bool m_Pressed = false;
    bool m_Hovered = false;
    bool m_Has_Target = false;
    Handle<UI_Graphic> m_Target;
    Handle<UI_Graphic> m_Tinted;   // the graphic this control told to follow its state
    UI_Tint_Colors m_Colors;
};

} // namespace engine
