// UI_Entry_Panel: the gates on real time, the interstitial close and the canvas size watch.
#include "ui/match/UI_Entry_Panel.h"

#include "core/Ui_Sound_Hook.h"
#include "defence/Base_Turret.h"
#include "engine/UI_Canvas.h"
#include "match/Game_Controller.h"
#include "services/Ads_Controller.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Gives entry panels two named timers: one opens the tap gate after a delay, the other repeats a
// check. A derived panel starts both with Start_Gates, and Stop_Gates ends them and shuts the
// gate. The canvas watch and the target test are there for such a check to call.
constexpr const char* k_Call_Ready = "Ready_Clickable";
constexpr const char* k_Call_Check = "Check_Status";

} // namespace

void UI_Entry_Panel::Start_Gates(double ready_Delay, std::function<void()> check)
{
    // Clears old timers first, so starting twice does not stack them and the gate is shut again
    // until the new delay ends.
    Stop_Gates();
    Invoke(k_Call_Ready, ready_Delay, [this] { m_Is_Ready_Clickable = true; }, engine::Time_Kind::Real);
    if (check) Invoke_Repeating(k_Call_Check, k_Time_Check, k_Time_Check, std::move(check), engine::Time_Kind::Real);
}

void UI_Entry_Panel::Stop_Gates()
{
    Cancel_Invoke(k_Call_Ready);
    Cancel_Invoke(k_Call_Check);
    m_Is_Ready_Clickable = false;
}

void UI_Entry_Panel::_Btn_Close_Inter_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    engine::Handle<UI_Entry_Panel> self = this;
    Ads_Controller::Show_IntertitalClose([self] {
        if (UI_Entry_Panel* panel = self.Get(); panel && panel->Get_Object().Is_Active_Self()) panel->Close_UI();
    });
}

engine::Vec2 UI_Entry_Panel::Get_Canvas_Size() const
{
    const engine::UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    // Without a canvas above it, the panel falls back to 1280 by 720.
    return canvas ? Screen_Kit::Get_Canvas_Size(*canvas) : engine::Vec2{1280.0f, 720.0f};
}

bool UI_Entry_Panel::Is_Canvas_Resized()
{
    const engine::Vec2 size = Get_Canvas_Size();
    // The stored size starts at -1 by -1, which no real canvas has.
    if (size == m_Seen_Canvas) return false;
    m_Seen_Canvas = size;
    return true;
}

bool UI_Entry_Panel::Is_Target_Gone(const Base_Turret* target)
{
    // The null test comes first and guards the call after it.
    return !target || target->Get_Is_Removed() || Game_Controller::Get_Is_End_Level();
}
