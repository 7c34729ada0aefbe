// Layout_Btn_Skill_2: the display's button of the human's second skill, for a Student with the perk.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class UI_Button;
class UI_Image;
}
class UI_GamePlay;

// Shows once the human lies in its bed, while it plays the Student and owns the Student's perk; a tap
// raises the human's second-skill signal (the bed pays double for a while) and the button then cools
// down on game time, its disc emptying linearly. The Repairer's button of the design is left out: its
// signal has no effect on the human's door, so it would be a button that does nothing.
class Layout_Btn_Skill_2 final : public engine::Component {
public:
    // Seconds of game time between two uses: the Student's pause, as the bed's own skill keeps it.
    static constexpr double k_CD_Skill_2_Student = 150.0;

    static Layout_Btn_Skill_2& Create(UI_GamePlay& display);

    engine::UI_Button* Get_Button() const { return m_Button.Get(); }
    bool Get_Is_Shown() const;
    bool Get_Is_Cooling() const { return m_Cooldown_Left > 0.0; }
    float Get_Fill_Cooldown() const;

    void _Btn_Skill_2_On_Click();
    void Late_Update() override;

private:
    engine::Handle<UI_GamePlay> m_Display;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Image> m_Fill_Cooldown;
    double m_Cooldown_Left = 0.0;
};
