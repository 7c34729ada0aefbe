// UI_Notice_Count_Down_Start_Game: the pre-match countdown panel.
#pragma once

#include "core/Base_UI.h"

#include <string>

// Counts down once per real second (a notice timer: pausing the game does not hold it) and runs its
// close action at 0. On the step from 4 to 3 it lets the monster roster show its start warnings.
class UI_Notice_Count_Down_Start_Game final : public Base_UI {
public:
    using Base_UI::Open_UI;
    void Open_UI(int time_Countdown, Action actionClose) override;

    int Get_Time_Countdown() const { return m_Time_Countdown; }
    // The shown number; visible only when a close action was given.
    const std::string& Get_Txt_Value() const { return m_Txt_Value; }

private:
    void Count_Down_Step();
    void Finish();

    int m_Time_Countdown = 0;
    Action m_Action_Close;
    std::string m_Txt_Value;
};
