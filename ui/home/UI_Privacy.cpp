// UI_Privacy: building the panel and applying its three switches.
#include "ui/home/UI_Privacy.h"

#include "core/Ui_Sound_Hook.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/HandleAnalytics.h"
#include "services/Ads_Controller.h"
#include "services/SampleNotificationController.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Reads the picture now on the switch, or gives an empty string when its image is gone.
const std::string& Sprite_Of(const Home_Kit::Switch_Row& row)
{
    // Static, because the function returns a reference that must stay valid after it ends.
    static const std::string k_No_Text;
    const engine::UI_Image* image = row.m_Switch.Get();
    return image ? image->Get_Sprite_Name() : k_No_Text;
}

} // namespace

// Builds the panel once and wires each button to its handler. The rows get no state here: Refresh
// draws them on each opening, so the panel needs no rebuilding when a setting or the language
// changes.
UI_Privacy& UI_Privacy::Create(engine::Scene_Object& canvas_Root, const Model_Ads_Texts& texts)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Privacy");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Privacy& panel = rect.Get_Object().Add_Component<UI_Privacy>();
    panel.m_Texts = &texts;
    // Wide enough for the title in both languages on one line.
    const Home_Kit::Panel_Box box = Home_Kit::Build_Panel_Box(rect.Get_Object(), {520.0f, 430.0f}, 440.0f);
    engine::Scene_Object& body = *box.m_Body;
    panel.m_Animator = box.m_Animator;
    panel.m_Txt_Title = box.m_Title;
    box.m_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    // The three rows stand 86 units apart: -86, -172 and -258. A further row on the same step
    // would sit at -344, and the box height of 430 and the note at its foot would have to allow
    // for it.
    panel.m_Cards = Home_Kit::Build_Switch_Row(body, "Btn_Cards", -86.0f, panel, [&panel] { panel._Btn_Cards_OnClick(); });
    panel.m_Statistics =
        Home_Kit::Build_Switch_Row(body, "Btn_Statistics", -172.0f, panel, [&panel] { panel._Btn_Statistics_OnClick(); });
    panel.m_Reminders = Home_Kit::Build_Switch_Row(body, "Btn_Reminders", -258.0f, panel, [&panel] { panel._Btn_Reminders_OnClick(); });
    engine::UI_Rect& note = Screen_Kit::Element(body, "Note", {0.5f, 0.0f}, {0.0f, 26.0f}, {440.0f, 70.0f});
    engine::UI_Text& note_Text = Screen_Kit::Text(note, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    note_Text.Set_Wrapping(true);
    panel.m_Txt_Note = &note_Text;
    // A change of language redraws the texts only while the panel is on screen. A hidden panel can
    // skip it, because OnReadyOpenUI calls Refresh before the next use.
    engine::Localization::Add_Listener(panel, [&panel] {
        if (panel.Get_Object().Is_Active_In_Hierarchy()) panel.Refresh();
    });
    return panel;
}

// These three report what is drawn, not what is saved; a setting changed elsewhere shows here only
// after the next Refresh.
const std::string& UI_Privacy::Get_Sprite_Cards() const { return Sprite_Of(m_Cards); }
const std::string& UI_Privacy::Get_Sprite_Statistics() const { return Sprite_Of(m_Statistics); }
const std::string& UI_Privacy::Get_Sprite_Reminders() const { return Sprite_Of(m_Reminders); }

void UI_Privacy::OnReadyOpenUI()
{
    // The close button sets this flag and does not clear it, so without the reset the button would
    // do nothing from the second opening on.
    m_Is_Closing = false;
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
    Refresh();
}

// Redraws all the texts and switches from the stored state instead of keeping a copy in the panel.
// It reads m_Texts without a check, so it relies on Create having set it.
void UI_Privacy::Refresh()
{
    const Model_Ads_Texts& texts = *m_Texts;
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick(texts.m_Txt_Privacy_Title));
    Screen_Kit::Set_Text(m_Txt_Note, Screen_Kit::Pick(texts.m_Txt_Privacy_Note));
    Home_Kit::Show_Switch_Row(m_Cards, Ads_Controller::Get_Is_Cards_On(), "ads/lantern", Screen_Kit::Pick(texts.m_Txt_Privacy_Cards));
    Home_Kit::Show_Switch_Row(m_Statistics, DataSaved::Get_Is_Statistics_On(), "icon/info",
                              Screen_Kit::Pick(texts.m_Txt_Privacy_Statistics));
    Home_Kit::Show_Switch_Row(m_Reminders, DataSaved::Get_Is_Reminders_On(), "icon/clock",
                              Screen_Kit::Pick(texts.m_Txt_Privacy_Reminders));
}

// Flips the stored answer, then lets Refresh read it back, so the switch shows the value that was
// really kept. The other two switches work the same way.
void UI_Privacy::_Btn_Cards_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    Ads_Controller::Set_Is_Cards_On(!Ads_Controller::Get_Is_Cards_On());
    Refresh();
}

void UI_Privacy::_Btn_Statistics_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // The value is read from DataSaved but changed through HandleAnalytics, so the service that
    // sends the events learns of the switch too; keep the write on that path.
    HandleAnalytics::Set_Statistics_On(!DataSaved::Get_Is_Statistics_On());
    Refresh();
}

void UI_Privacy::_Btn_Reminders_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // Changed through the notification controller and not directly in DataSaved, since the planned
    // reminders have to follow the switch.
    SampleNotificationController::Set_Reminders_On(!DataSaved::Get_Is_Reminders_On());
    Refresh();
}

void UI_Privacy::_Btn_Close_OnClick()
{
    // A second tap while the closing clip plays is ignored, so Play_Close is not started twice for
    // one opening.
    if (m_Is_Closing) return;
    m_Is_Closing = true;
    Home_Kit::Play_Close(*this, m_Animator.Get());
}
