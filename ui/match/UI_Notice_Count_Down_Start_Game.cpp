// UI_Notice_Count_Down_Start_Game: building the notice, the one-second steps and the closing action.
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"

#include "engine/Engine.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "monsters/Boss_Manager.h"
#include "save/SoundController.h"
#include "ui/match/Screen_Kit.h"

#include <string>

namespace {
constexpr const char* k_Step = "Count_Down_Step";
const std::string k_No_Text;
// Canvas units from the top edge to the panel's top: below the clock panel and its notice line.
constexpr float k_Top = 124.0f;
}

UI_Notice_Count_Down_Start_Game& UI_Notice_Count_Down_Start_Game::Create(engine::Scene_Object& parent)
{
    // One line under the clock, not in the middle: the camera keeps the walking human there, and on a
    // short landscape screen a taller panel would still reach down to it.
    engine::UI_Rect& rect = Screen_Kit::Element(parent, "UI_Notice_Count_Down_Start_Game", {0.5f, 1.0f},
                                                {0.0f, -k_Top}, {480.0f, 76.0f});
    UI_Notice_Count_Down_Start_Game& panel = rect.Get_Object().Add_Component<UI_Notice_Count_Down_Start_Game>();
    engine::UI_Rect& caption = Screen_Kit::Element(rect.Get_Object(), "Caption", {0.0f, 0.5f}, {}, {330.0f, 50.0f});
    panel.m_Txt_Caption = &Screen_Kit::Text(caption, "", 30.0f, engine::UI_Align::Middle_Right);
    engine::UI_Rect& number = Screen_Kit::Element(rect.Get_Object(), "Value", {1.0f, 0.5f}, {}, {140.0f, 76.0f});
    engine::UI_Text& value = Screen_Kit::Text(number, "", 64.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold);
    value.Set_Bold(true);
    panel.m_Txt_Number = &value;
    rect.Get_Object().Set_Active(false);
    return panel;
}

const std::string& UI_Notice_Count_Down_Start_Game::Get_Txt_Caption() const
{
    const engine::UI_Text* caption = m_Txt_Caption.Get();
    return caption ? caption->Get_Text() : k_No_Text;
}

void UI_Notice_Count_Down_Start_Game::Open_UI(int time_Countdown, Action actionClose)
{
    m_Time_Countdown = time_Countdown;
    // Opening again during a count replaces the earlier action without running it.
    m_Action_Close = std::move(actionClose);
    // Tests the member because the parameter has just been moved from.
    m_Txt_Value = m_Action_Close ? std::to_string(m_Time_Countdown) : std::string();
    if (engine::UI_Text* caption = m_Txt_Caption.Get())
        caption->Set_Text(m_Action_Close ? Screen_Kit::Pick("Monsters arrive in", "Quái vật sẽ đến sau") : std::string());
    Show_Value();
    Base_UI::Open_UI();
    // Opening during a count must not leave the old timer running beside the new one.
    Cancel_Invoke(k_Step);
    // A countdown of nothing must not hold the match back.
    if (m_Time_Countdown <= 0) {
        Finish();
        return;
    }
    // The first step comes after a full second, so a count of 5 finishes 5 seconds after opening.
    Invoke_Repeating(k_Step, 1.0, 1.0, [this] { Count_Down_Step(); }, engine::Time_Kind::Real);
}

void UI_Notice_Count_Down_Start_Game::Count_Down_Step()
{
    // Tested before the count is lowered, so 4 is the number still on screen. A countdown opened
    // at 3 or less never gets here.
    if (m_Time_Countdown == 4) {
        if (Boss_Manager* roster = Boss_Manager::Instance()) roster->Check_Alert_Boss();
    }
    // Our beep is short, so it marks each of the last three steps rather than only the first of them.
    if (m_Time_Countdown >= 2 && m_Time_Countdown <= 4) SoundController::Play_Sounds(Type_Sound::Count_Down);
    --m_Time_Countdown;
    if (m_Action_Close) m_Txt_Value = std::to_string(m_Time_Countdown);
    if (m_Time_Countdown <= 0) {
        Finish();
        return;
    }
    Show_Value();
}

void UI_Notice_Count_Down_Start_Game::Show_Value()
{
    engine::UI_Text* number = m_Txt_Number.Get();
    if (!number) return;
    number->Set_Text(m_Txt_Value);
    // Each new number pops in; on real time, like the count itself.
    m_Tween_Pop.Kill();
    // Starts enlarged and shrinks to normal size in 0.3 s, well before the next step.
    number->Get_Object().Set_Local_Scale(1.35f);
    m_Tween_Pop = engine::Engine::Get()
                      .Get_Tweens()
                      .Scale(*this, number->Get_Object(), 1.0f, 0.3)
                      .Set_Ease(engine::Ease::Out_Quad)
                      .Set_Update(engine::Time_Kind::Real);
}

void UI_Notice_Count_Down_Start_Game::Finish()
{
    Cancel_Invoke(k_Step);
    m_Tween_Pop.Kill();
    m_Time_Countdown = 0;
    if (m_Action_Close) m_Txt_Value = "0";
    if (engine::UI_Text* number = m_Txt_Number.Get()) number->Set_Text(m_Txt_Value);
    // Moved out first: the action may open the panel again.
    Action action = std::move(m_Action_Close);
    // A moved-from action is not sure to be empty, so it is cleared to keep it from running twice.
    m_Action_Close = nullptr;
    // Closes before the action runs; the other way round, a panel reopened by the action would be
    // closed again.
    Close_UI();
    if (action) action();
}
