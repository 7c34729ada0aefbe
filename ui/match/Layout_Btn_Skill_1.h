// Layout_Btn_Skill_1: the display's button of every character's first skill, which repairs the human's door.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/match/Skill_Cooldown.h"

namespace engine {
class UI_Button;
class UI_Image;
}
class UI_GamePlay;

// Shows in the defence phase. A tap raises the human's first-skill signal (the door repairs itself for
// a few seconds) and marks the fix-door tutorial as learnt; the button then cools down for the
// content's time on game time (31 s), its disc emptying linearly, and taps meanwhile do nothing. The
// fix-door tutorial points at it and makes it ready at once.
class Layout_Btn_Skill_1 final : public engine::Component {
public:
    static Layout_Btn_Skill_1& Create(UI_GamePlay& display, engine::Scene_Object& parent);

    engine::UI_Button* Get_Button() const { return m_Button.Get(); }
    bool Get_Is_Shown() const;
    bool Get_Is_Cooling() const { return m_Cooldown.Is_Cooling(); }
    float Get_Fill_Cooldown() const { return m_Cooldown.Get_Fraction_Left(); }
    // Ready at once, with an empty disc (a new match; the fix-door tutorial).
    void Set_Ready() { m_Cooldown.Clear(); }

    void _Btn_Skill_1_On_Click();
    void Late_Update() override;

private:
    engine::Handle<UI_GamePlay> m_Display;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::UI_Image> m_Fill_Cooldown;
    Skill_Cooldown m_Cooldown;
};
