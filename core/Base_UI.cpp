// The panel life cycle shared by every screen.
#include "core/Base_UI.h"

#include "core/Ui_Sound_Hook.h"

void Base_UI::Open_UI()
{
    isUIOpening = false;
    Get_Object().Set_Active(true);
    if (isStart) {
        isUIOpening = true;
        OnReadyOpenUI();
    }
}

void Base_UI::Start()
{
    isStart = true;
    if (!isUIOpening) {
        isUIOpening = true;
        OnReadyOpenUI();
    }
    OnThemeChange();
}

void Base_UI::OnReadyStart()
{
    if (!isUIOpening) {
        isUIOpening = true;
        OnReadyOpenUI();
    }
}

void Base_UI::Close_UI()
{
    Perpare_Before_Close_UI();
    Get_Object().Set_Active(false);
}

void Base_UI::_Btn_Close_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    Close_UI();
}

void Base_UI::_Btn_Close_With_Anim_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    Play_Anim_Close_UI();
    // On game time: a frozen game keeps the panel until time runs again.
    Invoke("Close_UI", 0.5, [this] { Close_UI(); });
}
