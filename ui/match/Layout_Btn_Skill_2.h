// Layout_Btn_Skill_2: the display's button of the human's second skill, for a Student with the perk.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/match/Skill_Cooldown.h"

namespace engine {
class UI_Button;
class UI_Image;
}
class UI_GamePlay;

// Shows in the defence phase while the human plays the Student and owns the Student's perk; a tap
// raises the human's second-skill signal (the bed pays double for a while) and the button then cools
// down on game time for the character's time (content/hud.json), its disc emptying linearly. The
// Repairer's button of the design is left out: its second skill acts by itself through the door's
// repairs and its signal has no effect, so it would be a button that does nothing.
class Layout_Btn_Skill_2 final : public engine::Component {
public:
    static Layout_Btn_Skill_2& Create(UI_GamePlay& display, engine::Scene_Object& parent);

    // Whether the human's character and perks give it the button at all.
    static bool Get_Is_Available();

    engine::UI_Button* Get_Button() const { return m_Button.Get(); }
    bool Get_Is_Shown() const;
    bool Get_Is_Cooling() const { return m_Cooldown.Is_Cooling(); }
    float Get_Fill_Cooldown() const;
    // A new match: ready at once.
    void On_Restart() { m_Cooldown.Clear(); }

    void _Btn_Skill_2_On_Click();
    void Late_Update() override;

private:
    engine::Handle<UI_GamePlay> m_Display;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Image> m_Fill_Cooldown;
    Skill_Cooldown m_Cooldown;
};
