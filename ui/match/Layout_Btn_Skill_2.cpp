// Layout_Btn_Skill_2: building the second-skill button, when it shows, its tap and its cooldown.
#include "ui/match/Layout_Btn_Skill_2.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Hud_Records_type.h"
#include "defence/Utils.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_GamePlay.h"

// Builds the second-skill button, decides when it shows and runs its cooldown. Late_Update asks
// both the display, for the phase, and Get_Is_Available, for the character and perk, and gives the
// button its icon as it appears. A tap signals the human and starts the cooldown that the next
// Late_Update draws on the disc. Create leaves the button hidden until Late_Update first finds
// both conditions true.
Layout_Btn_Skill_2& Layout_Btn_Skill_2::Create(UI_GamePlay& display, engine::Scene_Object& parent)
{
    // The button is a child of the holder the display places, so hiding it leaves this component running.
    engine::UI_Rect& holder = Screen_Kit::Element(parent, "Btn_Skill_2", {1.0f, 0.0f}, {},
                                                  {UI_GamePlay::k_Size_Skill, UI_GamePlay::k_Size_Skill});
    Layout_Btn_Skill_2& layout = holder.Get_Object().Add_Component<Layout_Btn_Skill_2>();
    layout.m_Display = &display;
    const Screen_Kit::Round_Button_Parts parts =
        Screen_Kit::Round_Button(holder.Get_Object(), "Button", {0.5f, 0.5f}, {}, UI_GamePlay::k_Size_Skill, "", true);
    layout.m_Button = parts.m_Button;
    layout.m_Icon = parts.m_Icon;
    layout.m_Fill_Cooldown = parts.m_Cooldown;
    parts.m_Button->Add_On_Click(layout, [&layout] { layout._Btn_Skill_2_On_Click(); });
    parts.m_Button->Get_Object().Set_Active(false);
    return layout;
}

// Character and perk are read afresh on each call, so Late_Update follows a change of either
// without being told. No human means no button.
bool Layout_Btn_Skill_2::Get_Is_Available()
{
    const Data_Player* human = Screen_Kit::Get_Human();
    return human && human->Get_Type_Character() == Type_Character::Student &&
           Utils::Is_Unlocked(Type_Skill_Tree::Skill_15_Skill_2_Student);
}

bool Layout_Btn_Skill_2::Get_Is_Shown() const
{
    const engine::UI_Button* button = m_Button.Get();
    return button && button->Get_Object().Is_Active_Self();
}

float Layout_Btn_Skill_2::Get_Fill_Cooldown() const { return m_Cooldown.Get_Fraction_Left(); }

void Layout_Btn_Skill_2::Late_Update()
{
    const UI_GamePlay* display = m_Display.Get();
    const bool is_Shown = display && display->Get_Is_Skills_Shown() && Get_Is_Available();
    if (engine::UI_Button* button = m_Button.Get(); button && button->Get_Object().Is_Active_Self() != is_Shown) {
        button->Get_Object().Set_Active(is_Shown);
        // The icon is fetched on the change from hidden to shown, not every frame. If the data or
        // the sprite is missing, the button still shows with the picture it had, and the next
        // showing tries again.
        if (is_Shown)
            if (const Data_In_Game* data = Data_In_Game::Instance())
                if (const std::string* sprite = data->Get_Icon_Skill_2(Type_Icon_Skill_Tree::Skill_2_Student))
                    if (engine::UI_Image* icon = m_Icon.Get()) icon->Set_Sprite(*sprite);
    }
    if (engine::UI_Image* fill = m_Fill_Cooldown.Get()) fill->Set_Fill_Amount(m_Cooldown.Get_Fraction_Left());
}

void Layout_Btn_Skill_2::_Btn_Skill_2_On_Click()
{
    // Checked before the sound and the signal, so a tap during the cooldown is silent and does not
    // restart it.
    if (Get_Is_Cooling()) return;
    Data_Player* human = Screen_Kit::Get_Human();
    if (!human) return;
    Ui_Sound_Hook::Play_Click();
    human->Notify_Active_Skill_2(true);
    // The length depends on the character, so it is looked up at the tap and not kept from Create.
    m_Cooldown.Start(Screen_Kit::Get_HUD().Get_CD_Skill_2(human->Get_Type_Character()));
}
