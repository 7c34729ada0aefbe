// UI_Notice_Count_Down_Start_Game: the one-second steps and the closing action.
#include "ui/match/UI_Notice_Count_Down_Start_Game.h"

#include "monsters/Boss_Manager.h"

#include <string>

namespace {
constexpr const char* k_Step = "Count_Down_Step";
}

void UI_Notice_Count_Down_Start_Game::Open_UI(int time_Countdown, Action actionClose)
{
    m_Time_Countdown = time_Countdown;
    m_Action_Close = std::move(actionClose);
    m_Txt_Value = m_Action_Close ? std::to_string(m_Time_Countdown) : std::string();
    Base_UI::Open_UI();
    Cancel_Invoke(k_Step);
    // A countdown of nothing must not hold the match back.
    if (m_Time_Countdown <= 0) {
        Finish();
        return;
    }
    Invoke_Repeating(k_Step, 1.0, 1.0, [this] { Count_Down_Step(); }, engine::Time_Kind::Real);
}

void UI_Notice_Count_Down_Start_Game::Count_Down_Step()
{
    if (m_Time_Countdown == 4) {
        if (Boss_Manager* roster = Boss_Manager::Instance()) roster->Check_Alert_Boss();
    }
    --m_Time_Countdown;
    if (m_Action_Close) m_Txt_Value = std::to_string(m_Time_Countdown);
    if (m_Time_Countdown <= 0) Finish();
}

void UI_Notice_Count_Down_Start_Game::Finish()
{
    Cancel_Invoke(k_Step);
    m_Time_Countdown = 0;
    if (m_Action_Close) m_Txt_Value = "0";
    // Moved out first: the action may open the panel again.
    Action action = std::move(m_Action_Close);
    m_Action_Close = nullptr;
    Close_UI();
    if (action) action();
}
