// UI_Notice_Count_Down_Start_Game: the pre-match countdown, one line under the clock.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

#include <string>

namespace engine {
class UI_Text;
}

// Counts down once per real second (a notice timer: pausing the game does not hold it) and runs its
// close action once, at 0. On the step from 4 to 3 it lets the monster roster show its start warnings;
// the last three steps (to 3, 2 and 1) each play the countdown beep.
class UI_Notice_Count_Down_Start_Game final : public Base_UI {
public:
    // Builds the panel (hidden) at the top middle of `parent`, under the clock, clear of the walking human.
    static UI_Notice_Count_Down_Start_Game& Create(engine::Scene_Object& parent);

    using Base_UI::Open_UI;
    void Open_UI(int time_Countdown, Action actionClose) override;

    int Get_Time_Countdown() const { return m_Time_Countdown; }
    // The shown number; visible only when a close action was given.
    const std::string& Get_Txt_Value() const { return m_Txt_Value; }
    // The caption over the number.
    const std::string& Get_Txt_Caption() const;

private:
    void Count_Down_Step();
    void Finish();
    void Show_Value();

    int m_Time_Countdown = 0;
    Action m_Action_Close;
    std::string m_Txt_Value;
    engine::Handle<engine::UI_Text> m_Txt_Number;
    engine::Handle<engine::UI_Text> m_Txt_Caption;
    engine::Tween m_Tween_Pop;
};
