// Buttons: clicks from taps and from code.
#include "engine/UI_Button.h"

namespace engine {

void UI_Button::Click()
{
    if (Is_Interactable()) m_On_Click.Invoke();
}

} // namespace engine
