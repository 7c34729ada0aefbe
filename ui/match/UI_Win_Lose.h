// UI_Win_Lose: the match result screen (records the result; its rewards join with the result screen's work).
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"

// Opens while game time is frozen, so everything it does runs on real time.
class UI_Win_Lose final : public Base_UI {
public:
    using Base_UI::Open_UI;
    void Open_UI(Status_Win_Lose status_Win_Lose) override;

    Status_Win_Lose Get_Status() const { return m_Status_Win_Lose; }
    // How many times a result was opened in this scene (a sound match opens exactly one).
    int Get_Count_Open() const { return m_Count_Open; }
    double Get_Real_Time_Opened() const { return m_Real_Time_Opened; }

private:
    Status_Win_Lose m_Status_Win_Lose = Status_Win_Lose::Player_Mode_Lose;
    int m_Count_Open = 0;
    double m_Real_Time_Opened = -1.0;
};
