// Interactable state, press and hover tracking and state tints of interface controls.
#include "engine/UI_Selectable.h"

#include "engine/UI_Canvas_Group.h"
#include "engine/UI_Graphic.h"

namespace engine {

bool UI_Selectable::Is_Interactable() const
{
    return m_Interactable && Is_Active_And_Enabled() && UI_Canvas_Group::Allows_Interaction(Get_Object());
}

void UI_Selectable::Set_Target_Graphic(UI_Graphic* graphic)
{
    // The old graphic must be released before the target changes, and a disabled control takes no
    // new one until On_Enable.
    Tint_Target(false);
    m_Target = graphic;
    m_Has_Target = graphic != nullptr;
    if (Is_Active_And_Enabled()) Tint_Target(true);
}

void UI_Selectable::Tint_Target(bool tint)
{
    if (UI_Graphic* tinted = m_Tinted.Get())
        if (tinted->Is_Tinted_By(this)) tinted->Set_Tint_Source(nullptr);
    m_Tinted.Reset();
    if (!tint) return;
    if (UI_Graphic* graphic = Get_Target_Graphic()) {
        graphic->Set_Tint_Source(this);
        m_Tinted = graphic;
    }
}

UI_Graphic* UI_Selectable::Get_Target_Graphic() const
{
    // A chosen graphic whose handle has gone empty does not fall back to the control's own;
    // setting null restores that default.
    return m_Has_Target ? m_Target.Get() : Get_Component<UI_Graphic>();
}

Color UI_Selectable::Get_State_Color() const
{
    // The order is the priority: disabled beats pressed, and pressed beats hovered.
    if (!Is_Interactable()) return m_Colors.m_Disabled;
    if (m_Pressed) return m_Colors.m_Pressed;
    if (m_Hovered) return m_Colors.m_Highlighted;
    return m_Colors.m_Normal;
}

void UI_Selectable::On_Enable() { Tint_Target(true); }

void UI_Selectable::On_Disable()
{
    // A press cannot survive being disabled, so a later release does not click.
    m_Pressed = false;
    m_Hovered = false;
    Tint_Target(false);
}

void UI_Selectable::On_Pointer_Down(const UI_Pointer_Event& event)
{
    (void)event;
    m_Pressed = Is_Interactable();
}

void UI_Selectable::On_Pointer_Up(const UI_Pointer_Event& event, bool is_Click)
{
    (void)event;
    bool was_Pressed = m_Pressed;
    // Cleared before On_Clicked, so an override already sees the control as released.
    m_Pressed = false;
    if (was_Pressed && is_Click && Is_Interactable()) On_Clicked();
}

} // namespace engine
