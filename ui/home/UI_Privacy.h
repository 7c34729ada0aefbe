// UI_Privacy: the privacy panel of the settings — the game's own cards, the play statistics and the reminders.
#pragma once

#include "core/Base_UI.h"
#include "data/Service_Records_type.h"
#include "engine/Handle.h"
#include "ui/home/Home_Kit.h"

namespace engine {
class UI_Animator;
class UI_Text;
}

// Each switch takes effect at once and is kept: the cards switch is the answer of the consent dialog
// (without it a rewarded offer stays a plain wait), statistics off drops every later event, and
// reminders on hands the plan to the desktop's own scheduler (off cancels what was handed over).
class UI_Privacy final : public Base_UI {
public:
    // `texts` must outlive the panel (the run's content does).
    static UI_Privacy& Create(engine::Scene_Object& canvas_Root, const Model_Ads_Texts& texts);

    void _Btn_Cards_OnClick();
    void _Btn_Statistics_OnClick();
    void _Btn_Reminders_OnClick();
    void _Btn_Close_OnClick() override;

    // The switches' state as drawn ("ui/toggle_on" or "ui/toggle_off").
    const std::string& Get_Sprite_Cards() const;
    const std::string& Get_Sprite_Statistics() const;
    const std::string& Get_Sprite_Reminders() const;

    void OnReadyOpenUI() override;

private:
    void Refresh();

    const Model_Ads_Texts* m_Texts = nullptr;
    Home_Kit::Switch_Row m_Cards;
    Home_Kit::Switch_Row m_Statistics;
    Home_Kit::Switch_Row m_Reminders;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Note;
    engine::Handle<engine::UI_Animator> m_Animator;
    bool m_Is_Closing = false;
};
