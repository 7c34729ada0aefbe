// Layout_Btn_Daily_Quest: building the quest button, when it shows, its badge and its tap.
#include "ui/match/Layout_Btn_Daily_Quest.h"

#include "core/Ui_Sound_Hook.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "save/Daily_Quest_Manager.h"
#include "save/DataSaved.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_Daily_Quest_InGame.h"
#include "ui/match/UI_GamePlay.h"

// Builds the quest button and shows it only while the player is in bed in story mode. Late_Update
// works out each frame whether it should show and acts when that differs from what is on screen:
// showing subscribes to quest changes and sets the badge, hiding drops the subscription. The
// picture's active state serves as the memory between frames, so nothing else should switch it. A
// tap opens the quest panel.
Layout_Btn_Daily_Quest& Layout_Btn_Daily_Quest::Create(UI_GamePlay& display, UI_Daily_Quest_InGame& panel)
{
    // The button's picture is a child, so that hiding it leaves this component running.
    engine::UI_Rect& holder = Screen_Kit::Element(display.Get_Object(), "Btn_Daily_Quest", {1.0f, 1.0f}, {}, {UI_GamePlay::k_Size_Top_Button, UI_GamePlay::k_Size_Top_Button});
    Layout_Btn_Daily_Quest& layout = holder.Get_Object().Add_Component<Layout_Btn_Daily_Quest>();
    layout.m_Display = &display;
    layout.m_Panel = &panel;
    // The display gets the holder, not the button inside it, so moving that rect carries the
    // picture and badge along.
    display.Set_Rect_Btn_Daily_Quest(&holder);
    engine::UI_Button& button =
        Screen_Kit::Button(holder.Get_Object(), "Button", {0.5f, 0.5f}, {}, {UI_GamePlay::k_Size_Top_Button, UI_GamePlay::k_Size_Top_Button}, "ui/button_round", {}, 0.0f);
    engine::UI_Rect& icon = Screen_Kit::Element(button.Get_Object(), "Icon", {0.5f, 0.5f}, {0.0f, 2.0f}, {52.0f, 52.0f});
    Screen_Kit::Image(icon, "icon/quest").Set_Raycast_Target(false);
    engine::UI_Rect& alert = Screen_Kit::Element(button.Get_Object(), "Alert", {1.0f, 1.0f}, {-2.0f, -2.0f}, {28.0f, 28.0f});
    Screen_Kit::Image(alert, "ui/badge").Set_Raycast_Target(false);
    engine::UI_Animation_Clip beat;
    beat.m_Loop = true;
    // The two tracks run end to end: up to 1.25 over the first 0.4 seconds, back to 1 over the
    // next 0.4. The loop ends at the scale it began with, so it repeats without a jump.
    beat.m_Tracks.push_back({engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.25f, 1.25f}, 0.0, 0.4, engine::Ease::In_Out_Sine});
    beat.m_Tracks.push_back({engine::UI_Animation_Property::Scale, {1.25f, 1.25f}, {1.0f, 1.0f}, 0.4, 0.4, engine::Ease::In_Out_Sine});
    engine::UI_Animator& animator = alert.Get_Object().Add_Component<engine::UI_Animator>();
    animator.Set_Clip(std::string(engine::UI_Animator::k_Play), std::move(beat));
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    // As the default state, the beat needs no Play call from this class.
    animator.Set_Default_State(std::string(engine::UI_Animator::k_Play));
    button.Add_On_Click(layout, [&layout] { layout._Btn_Daily_Quest_On_Click(); });
    layout.m_Button = &button;
    layout.m_Look = &button.Get_Object();
    layout.m_Alert = &alert.Get_Object();
    // Starts hidden, so the first frame that wants the button counts as a change and runs the
    // subscribing branch in Late_Update.
    button.Get_Object().Set_Active(false);
    return layout;
}

bool Layout_Btn_Daily_Quest::Get_Is_Shown() const { return Screen_Kit::Is_Shown(m_Look); }
// Hiding the button leaves the badge's own flag as it was, so both have to be checked.
bool Layout_Btn_Daily_Quest::Get_Is_Alert_Shown() const { return Get_Is_Shown() && Screen_Kit::Is_Shown(m_Alert); }

void Layout_Btn_Daily_Quest::Late_Update()
{
    Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance();
    const UI_GamePlay* display = m_Display.Get();
    // The manager is part of the condition, so the showing branch below can use it without another
    // check.
    const bool is_Shown = manager && display && display->Get_Is_Player_In_Bed() &&
                          DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story;
    if (is_Shown == Get_Is_Shown()) return;
    Screen_Kit::Set_Shown(m_Look, is_Shown);
    if (is_Shown) {
        m_Live_Data_Quest_Daily_Change.Listen(*this, manager->m_Live_Data_Quest_Daily_Change, [this] { Update_Status_Alert_Quest(); });
        // Changes made while the button was hidden were not heard, so the badge is brought up to
        // date at once instead of at the next signal.
        Update_Status_Alert_Quest();
    } else {
        // While hidden, the button does no badge work; showing it again subscribes anew.
        m_Live_Data_Quest_Daily_Change.Drop();
    }
}

void Layout_Btn_Daily_Quest::Update_Status_Alert_Quest() { Screen_Kit::Set_Shown(m_Alert, !Daily_Quest_Manager::Check_Is_Claimed_All_Quest()); }

void Layout_Btn_Daily_Quest::_Btn_Daily_Quest_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    // The click has sounded by now, so a tap is heard even if the panel no longer exists.
    if (UI_Daily_Quest_InGame* panel = m_Panel.Get()) panel->Open_UI();
}
