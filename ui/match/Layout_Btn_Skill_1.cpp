// Layout_Btn_Skill_1: building the door-repair button, when it shows, its tap and its cooldown.
#include "ui/match/Layout_Btn_Skill_1.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Hud_Records_type.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "match/Data_Player.h"
#include "save/DataSaved.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_GamePlay.h"

// Builds the door-repair button and keeps it in step with the match. Create puts the component on
// a holder and the tappable button in a child of it, so hiding the child leaves Late_Update
// running to show it again. Late_Update copies the display's skill state to the button and the
// cooldown's fraction to the disc. A tap goes through _Btn_Skill_1_On_Click, which signals the
// human and starts that same cooldown.
Layout_Btn_Skill_1& Layout_Btn_Skill_1::Create(UI_GamePlay& display, engine::Scene_Object& parent)
{
    engine::UI_Rect& holder = Screen_Kit::Element(parent, "Btn_Skill_1", {1.0f, 0.0f}, {},
                                                  {UI_GamePlay::k_Size_Skill, UI_GamePlay::k_Size_Skill});
    Layout_Btn_Skill_1& layout = holder.Get_Object().Add_Component<Layout_Btn_Skill_1>();
    layout.m_Display = &display;
    const Screen_Kit::Round_Button_Parts parts =
        Screen_Kit::Round_Button(holder.Get_Object(), "Button", {0.5f, 0.5f}, {}, UI_GamePlay::k_Size_Skill, "icon/skill_repair", true);
    layout.m_Button = parts.m_Button;
    layout.m_Fill_Cooldown = parts.m_Cooldown;
    parts.m_Button->Add_On_Click(layout, [&layout] { layout._Btn_Skill_1_On_Click(); });
    parts.m_Button->Get_Object().Set_Active(false);
    return layout;
}

bool Layout_Btn_Skill_1::Get_Is_Shown() const
{
    const engine::UI_Button* button = m_Button.Get();
    return button && button->Get_Object().Is_Active_Self();
}

void Layout_Btn_Skill_1::Late_Update()
{
    const UI_GamePlay* display = m_Display.Get();
    const bool is_Shown = display && display->Get_Is_Skills_Shown();
    // Set_Active is called only when the state changes, not every frame; a display that is gone
    // counts as hidden.
    if (engine::UI_Button* button = m_Button.Get(); button && button->Get_Object().Is_Active_Self() != is_Shown)
        button->Get_Object().Set_Active(is_Shown);
    if (engine::UI_Image* fill = m_Fill_Cooldown.Get()) fill->Set_Fill_Amount(m_Cooldown.Get_Fraction_Left());
}

void Layout_Btn_Skill_1::_Btn_Skill_1_On_Click()
{
    if (Get_Is_Cooling()) return;
    Data_Player* human = Screen_Kit::Get_Human();
    // Without a human the tap leaves no trace: no sound, no saved tutorial step, no cooldown.
    if (!human) return;
    Ui_Sound_Hook::Play_Click();
    if (!DataSaved::Get_Is_Complete_Tut_Fix_Door()) DataSaved::Set_Is_Complete_Tut_Fix_Door(true);
    if (UI_GamePlay* display = m_Display.Get()) display->End_Tut_Fix_Door();
    human->Notify_Active_Skill_1(true);
    // Started last, so a Set_Ready made while the tutorial ends cannot clear the cooldown this tap
    // begins.
    m_Cooldown.Start(Screen_Kit::Get_HUD().m_CD_Skill_1);
}
