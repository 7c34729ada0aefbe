// Toggles: flipping, the mark and change callbacks.
#include "engine/UI_Toggle.h"

#include "engine/UI_Rect.h"

namespace engine {

void UI_Toggle::Set_Is_On(bool on, bool notify)
{
    if (on == m_Is_On) return;
    m_Is_On = on;
    Show_Checkmark();
    // State and mark are already updated here, so a listener sees the new value, and one that sets
    // the same value again stops at the equality check.
    if (notify) m_On_Value_Changed.Invoke(on);
}

void UI_Toggle::Set_Checkmark(Scene_Object* checkmark)
{
    m_Checkmark = checkmark;
    Show_Checkmark();
}

void UI_Toggle::Show_Checkmark()
{
    if (Scene_Object* mark = m_Checkmark.Get()) {
        mark->Set_Active(m_Is_On);
        UI_Rect::Mark_Layout_Dirty();
    }
}

} // namespace engine
