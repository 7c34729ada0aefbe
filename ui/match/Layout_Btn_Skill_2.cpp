// Layout_Btn_Skill_2: building the second-skill button, when it shows, its tap and its cooldown.
#include "ui/match/Layout_Btn_Skill_2.h"

#include "core/Ui_Sound_Hook.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_GamePlay.h"

#include <algorithm>

namespace {

Data_Player* Human()
{
    const Game_Controller* controller = Game_Controller::Instance();
    const Player_Manager* players = Player_Manager::Instance();
    return controller && players ? players->Get_Data_Player(controller->Get_Player_Curr()) : nullptr;
}

} // namespace

Layout_Btn_Skill_2& Layout_Btn_Skill_2::Create(UI_GamePlay& display)
{
    engine::UI_Rect& holder = Screen_Kit::Element(display.Get_Object(), "Btn_Skill_2", {1.0f, 0.0f}, {-28.0f, 36.0f}, {110.0f, 110.0f});
    Layout_Btn_Skill_2& layout = holder.Get_Object().Add_Component<Layout_Btn_Skill_2>();
    layout.m_Display = &display;
    engine::UI_Button& button =
        Screen_Kit::Button(holder.Get_Object(), "Button", {0.5f, 0.5f}, {}, {110.0f, 110.0f}, "ui/button_round", {}, 0.0f);
    engine::UI_Rect& icon = Screen_Kit::Element(button.Get_Object(), "Icon", {0.5f, 0.5f}, {0.0f, 2.0f}, {70.0f, 70.0f});
    layout.m_Icon = &Screen_Kit::Image(icon, "");
    layout.m_Icon->Set_Raycast_Target(false);
    layout.m_Icon->Set_Preserve_Aspect(true);
    engine::UI_Rect& disc = Screen_Kit::Stretch(button.Get_Object(), "Cooldown");
    engine::UI_Image& fill = Screen_Kit::Image(disc, "ui/cooldown");
    fill.Set_Raycast_Target(false);
    fill.Set_Fill_Method(engine::Fill_Method::Radial_360);
    fill.Set_Fill_Amount(0.0f);
    layout.m_Fill_Cooldown = &fill;
    button.Add_On_Click(layout, [&layout] { layout._Btn_Skill_2_On_Click(); });
    layout.m_Button = &button;
    button.Get_Object().Set_Active(false);
    return layout;
}

bool Layout_Btn_Skill_2::Get_Is_Shown() const
{
    const engine::UI_Button* button = m_Button.Get();
    return button && button->Get_Object().Is_Active_Self();
}

float Layout_Btn_Skill_2::Get_Fill_Cooldown() const
{
    const engine::UI_Image* fill = m_Fill_Cooldown.Get();
    return fill ? fill->Get_Fill_Amount() : 0.0f;
}

void Layout_Btn_Skill_2::Late_Update()
{
    const UI_GamePlay* display = m_Display.Get();
    const Data_Player* human = Human();
    const bool is_Shown = display && display->Get_Is_Player_In_Bed() && human &&
                          human->Get_Type_Character() == Type_Character::Student &&
                          Utils::Is_Unlocked(Type_Skill_Tree::Skill_15_Skill_2_Student);
    if (engine::UI_Button* button = m_Button.Get(); button && button->Get_Object().Is_Active_Self() != is_Shown) {
        button->Get_Object().Set_Active(is_Shown);
        if (is_Shown)
            if (const Data_In_Game* data = Data_In_Game::Instance())
                if (const std::string* sprite = data->Get_Icon_Skill_2(Type_Icon_Skill_Tree::Skill_2_Student))
                    if (engine::UI_Image* icon = m_Icon.Get()) icon->Set_Sprite(*sprite);
    }
    if (!is_Shown) m_Cooldown_Left = 0.0;
    if (m_Cooldown_Left > 0.0) m_Cooldown_Left = std::max(0.0, m_Cooldown_Left - engine::Engine::Get().Get_Time().Get_Delta_Time());
    if (engine::UI_Image* fill = m_Fill_Cooldown.Get()) fill->Set_Fill_Amount(static_cast<float>(m_Cooldown_Left / k_CD_Skill_2_Student));
}

void Layout_Btn_Skill_2::_Btn_Skill_2_On_Click()
{
    if (Get_Is_Cooling()) return;
    Data_Player* human = Human();
    if (!human) return;
    Ui_Sound_Hook::Play_Click();
    human->Notify_Active_Skill_2(true);
    m_Cooldown_Left = k_CD_Skill_2_Student;
}
