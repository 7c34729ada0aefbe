// Layout_Btn_Daily_Quest: the display's daily-quest button, shown in a story match once the human is in bed.
#pragma once

#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class UI_Button;
}
class UI_Daily_Quest_InGame;
class UI_GamePlay;

// Lives on the button, a child of the display, so it goes with the display; shows the button while the
// human lies in its bed in a story level and a quest manager exists, and its beating badge while any
// of the day's quests is unclaimed. A tap opens the match's quest panel.
class Layout_Btn_Daily_Quest final : public engine::Component {
public:
    static Layout_Btn_Daily_Quest& Create(UI_GamePlay& display, UI_Daily_Quest_InGame& panel);

    engine::UI_Button* Get_Button() const { return m_Button.Get(); }
    bool Get_Is_Shown() const;
    bool Get_Is_Alert_Shown() const;

    void _Btn_Daily_Quest_On_Click();
    void Update_Status_Alert_Quest();

    void Late_Update() override;

private:
    engine::Handle<UI_GamePlay> m_Display;
    engine::Handle<UI_Daily_Quest_InGame> m_Panel;
    engine::Handle<engine::UI_Button> m_Button;
    engine::Handle<engine::Scene_Object> m_Look;
    engine::Handle<engine::Scene_Object> m_Alert;
    Signal_Subscription m_Live_Data_Quest_Daily_Change;
};
