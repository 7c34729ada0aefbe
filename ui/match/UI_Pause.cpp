// UI_Pause: building the pause menu, its switches and language, resuming, and leaving the match.
#include "ui/match/UI_Pause.h"

#include "core/Ui_Sound_Hook.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Scene_Manager.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "save/Language_Manager.h"
#include "save/SoundController.h"
#include "services/Ads_Controller.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Screen_Kit.h"

// Builds the pause menu and handles its taps: sound, music, language, resume, and leaving after a
// confirmation. Open_Pause is the way in: it takes the pause hold and hides the joystick before
// Open_UI, and Perpare_Before_Close_UI gives both back. Refresh fills the translated captions on
// opening, after a setting is changed, and on a language change while the panel is visible. The
// bottom of the box shows either the home and resume row or the question with its answers. Once
// leaving has begun, m_Is_Leaving blocks further taps on home, stay, resume and leave.
UI_Pause& UI_Pause::Create(engine::Scene_Object& parent)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Pause");
    const Screen_Kit::Popup_Parts popup = Screen_Kit::Popup(rect, {520.0f, 460.0f}, false);
    UI_Pause& panel = rect.Get_Object().Add_Component<UI_Pause>();
    panel.m_Animator = popup.m_Animator;
    panel.m_Txt_Title = popup.m_Txt_Title;
    engine::Scene_Object& box = popup.m_Box->Get_Object();

    panel.m_Sound = Screen_Kit::Build_Switch_Row(box, "Btn_Sound", -80.0f);
    panel.m_Sound.m_Button->Add_On_Click(panel, [&panel] { panel._Btn_Sound_OnClick(); });
    panel.m_Music = Screen_Kit::Build_Switch_Row(box, "Btn_Music", -162.0f);
    panel.m_Music.m_Button->Add_On_Click(panel, [&panel] { panel._Btn_Music_OnClick(); });

    engine::UI_Rect& language = Screen_Kit::Element(box, "Language", {0.5f, 1.0f}, {0.0f, -240.0f}, {440.0f, 64.0f});
    engine::UI_Rect& language_Label = Screen_Kit::Element(language.Get_Object(), "Label", {0.0f, 0.5f}, {0.0f, 0.0f}, {120.0f, 44.0f});
    panel.m_Txt_Language = &Screen_Kit::Text(language_Label, "", 24.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Soft);
    // Each language is named in itself, and Refresh changes only the sprites of these two buttons,
    // so players can find their own language whatever the current one is.
    panel.m_Btn_English = &Screen_Kit::Button(language.Get_Object(), "Btn_English", {1.0f, 0.5f}, {-164.0f, 0.0f}, {150.0f, 60.0f},
                                              "ui/slot", "English", 21.0f);
    panel.m_Btn_English->Add_On_Click(panel, [&panel] { panel._Btn_Language_OnClick(false); });
    // Both language buttons share the right-hand anchor and a width of 150, so the offsets -164
    // and 0 leave a gap of 164 - 150 = 14 units.
    panel.m_Btn_Vietnamese = &Screen_Kit::Button(language.Get_Object(), "Btn_Vietnamese", {1.0f, 0.5f}, {0.0f, 0.0f},
                                                 {150.0f, 60.0f}, "ui/slot", "Tiếng Việt", 21.0f);
    panel.m_Btn_Vietnamese->Add_On_Click(panel, [&panel] { panel._Btn_Language_OnClick(true); });

    // The lower row: home and resume, or, once home was pressed, the question and its two answers.
    engine::UI_Rect& buttons = Screen_Kit::Element(box, "Buttons", {0.5f, 0.0f}, {0.0f, 26.0f}, {440.0f, 84.0f});
    panel.m_Obj_Buttons = &buttons.Get_Object();
    const Screen_Kit::Icon_Button_Parts home = Screen_Kit::Icon_Button(buttons.Get_Object(), "Btn_Home", {0.0f, 0.5f}, {},
                                                                       {210.0f, 84.0f}, "ui/button_red", "icon/home", 24.0f);
    home.m_Button->Add_On_Click(panel, [&panel] { panel._Btn_Home_OnClick(); });
    panel.m_Btn_Home = home.m_Button;
    panel.m_Txt_Home = home.m_Label;
    const Screen_Kit::Icon_Button_Parts resume = Screen_Kit::Icon_Button(buttons.Get_Object(), "Btn_Resume", {1.0f, 0.5f}, {},
                                                                         {210.0f, 84.0f}, "ui/button_green", "icon/play", 24.0f);
    resume.m_Button->Add_On_Click(panel, [&panel] { panel._Btn_Continue_OnClick(); });
    panel.m_Btn_Resume = resume.m_Button;
    panel.m_Txt_Resume = resume.m_Label;

    engine::UI_Rect& confirm = Screen_Kit::Element(box, "Confirm", {0.5f, 0.0f}, {0.0f, 22.0f}, {460.0f, 150.0f});
    engine::UI_Rect& question = Screen_Kit::Element(confirm.Get_Object(), "Question", {0.5f, 1.0f}, {}, {460.0f, 56.0f});
    panel.m_Txt_Confirm = &Screen_Kit::Text(question, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    panel.m_Txt_Confirm->Set_Wrapping(true);
    panel.m_Btn_Leave = &Screen_Kit::Button(confirm.Get_Object(), "Btn_Leave", {0.0f, 0.0f}, {10.0f, 4.0f}, {210.0f, 76.0f},
                                            "ui/button_red", " ", 26.0f);
    panel.m_Btn_Leave->Add_On_Click(panel, [&panel] { panel._Btn_Leave_OnClick(); });
    // Button returns only the button, so its label is looked up among the children for Refresh to
    // fill. Icon_Button above hands its label over directly.
    panel.m_Txt_Leave = panel.m_Btn_Leave->Get_Object().Get_Component_In_Children<engine::UI_Text>(true);
    panel.m_Btn_Stay = &Screen_Kit::Button(confirm.Get_Object(), "Btn_Stay", {1.0f, 0.0f}, {-10.0f, 4.0f}, {210.0f, 76.0f},
                                           "ui/button_green", " ", 26.0f);
    panel.m_Btn_Stay->Add_On_Click(panel, [&panel] { panel._Btn_Stay_OnClick(); });
    panel.m_Txt_Stay = panel.m_Btn_Stay->Get_Object().Get_Component_In_Children<engine::UI_Text>(true);
    confirm.Get_Object().Set_Active(false);
    panel.m_Obj_Confirm = &confirm.Get_Object();

    // A hidden panel can skip the change, because OnReadyOpenUI refreshes the texts at the next
    // opening.
    engine::Localization::Add_Listener(panel, [&panel] {
        if (panel.Get_Object().Is_Active_In_Hierarchy()) panel.Refresh();
    });
    return panel;
}

bool UI_Pause::Get_Is_Confirm_Shown() const { return Screen_Kit::Is_Shown(m_Obj_Confirm); }
const std::string& UI_Pause::Get_Txt_Title() const { return Screen_Kit::Text_Of(m_Txt_Title); }
const std::string& UI_Pause::Get_Sprite_Sound() const { return m_Sound.Get_Icon(); }
const std::string& UI_Pause::Get_Sprite_Music() const { return m_Music.Get_Icon(); }

void UI_Pause::Open_Pause()
{
    // A second call while open must stop here: it would find the joystick already hidden, store
    // false in is_Btn_Joystick_Active, and closing would then leave the joystick hidden.
    if (Get_Object().Is_Active_Self()) return;
    m_Is_Leaving = false;
    // Held at the tap, not when the panel first starts a frame later.
    Match_Pause::Hold(Pause_Reason::Pause_Menu);
    // The joystick would take drags meant for the menu; it comes back when the menu closes.
    m_Obj_Btn_Joystick = nullptr;
    if (const Canvas_In_Game* canvas = Canvas_In_Game::Instance()) m_Obj_Btn_Joystick = canvas->Get_Obj_Joystick();
    engine::Scene_Object* joystick = m_Obj_Btn_Joystick.Get();
    // Remembers whether the joystick was showing, so one that was already hidden stays hidden
    // after the menu closes. Without a canvas the handle is null and the flag is false.
    is_Btn_Joystick_Active = joystick && joystick->Is_Active_Self();
    if (is_Btn_Joystick_Active) joystick->Set_Active(false);
    // Each opening starts on the home and resume row, even if the menu was last closed with the
    // question showing.
    Show_Confirm(false);
    Open_UI();
}

void UI_Pause::OnReadyOpenUI()
{
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
    Refresh();
}

void UI_Pause::Perpare_Before_Close_UI()
{
    // Only a joystick that this menu hid is shown again. Clearing the flag afterwards keeps a
    // repeated call from showing it a second time.
    if (is_Btn_Joystick_Active)
        if (engine::Scene_Object* joystick = m_Obj_Btn_Joystick.Get()) joystick->Set_Active(true);
    is_Btn_Joystick_Active = false;
    Match_Pause::Release(Pause_Reason::Pause_Menu);
}

// Everything is read again from the current language and the saved settings, so the menu keeps no
// copy of a switch's state. The handlers change the setting first and then call this.
void UI_Pause::Refresh()
{
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Get_Text("Pause_Title"));
    Screen_Kit::Set_Text(m_Txt_Language, Screen_Kit::Get_Text("Language"));
    Screen_Kit::Set_Text(m_Txt_Resume, Screen_Kit::Get_Text("Resume"));
    Screen_Kit::Set_Text(m_Txt_Home, Screen_Kit::Get_Text("Home"));
    Screen_Kit::Set_Text(m_Txt_Confirm, Screen_Kit::Get_Text("Leave_Question"));
    Screen_Kit::Set_Text(m_Txt_Leave, Screen_Kit::Get_Text("Leave"));
    Screen_Kit::Set_Text(m_Txt_Stay, Screen_Kit::Get_Text("Stay"));
    m_Sound.Show(DataSaved::Get_Status_Sound(), "icon/sound", "icon/sound_off", Screen_Kit::Get_Text("Sound"));
    m_Music.Show(DataSaved::Get_Status_Music(), "icon/music", "icon/music_off", Screen_Kit::Get_Text("Music"));
    const bool is_Vietnamese = DataSaved::Is_Vietnamese_Lang();
    // Pairs each button with whether its language is the saved one, so exactly one pair is true.
    // With Vietnamese saved, the English button gets ui/slot and the Vietnamese one
    // ui/slot_selected.
    for (const auto& [button, is_Chosen] : {std::pair{m_Btn_English.Get(), !is_Vietnamese}, std::pair{m_Btn_Vietnamese.Get(), is_Vietnamese}})
        if (button)
            if (engine::UI_Image* look = button->Get_Object().Get_Component<engine::UI_Image>())
                look->Set_Sprite(is_Chosen ? "ui/slot_selected" : "ui/slot");
}

// The two groups share the same space at the bottom of the box, so they are always switched
// together, in opposite directions.
void UI_Pause::Show_Confirm(bool is_Shown)
{
    Screen_Kit::Set_Shown(m_Obj_Confirm, is_Shown);
    Screen_Kit::Set_Shown(m_Obj_Buttons, !is_Shown);
}

void UI_Pause::_Btn_Continue_OnClick()
{
    // A call while the menu is closed or leaving does nothing, not even the click sound.
    if (m_Is_Leaving || !Get_Object().Is_Active_Self()) return;
    Ui_Sound_Hook::Play_Click();
    Close_UI();
}

void UI_Pause::_Btn_Home_OnClick()
{
    if (m_Is_Leaving) return;
    Ui_Sound_Hook::Play_Click();
    // Only swaps the lower row for the question; the match stays paused and nothing is abandoned
    // until leave is tapped.
    Show_Confirm(true);
}

void UI_Pause::_Btn_Stay_OnClick()
{
    if (m_Is_Leaving) return;
    Ui_Sound_Hook::Play_Click();
    Show_Confirm(false);
}

// The match is abandoned: no result is shown and nothing of it is kept.
void UI_Pause::_Btn_Leave_OnClick()
{
    if (m_Is_Leaving) return;
    // Set before the ad is requested, so a second tap while waiting cannot start another ad or
    // another scene load. It stays true until the next Open_Pause.
    m_Is_Leaving = true;
    Ui_Sound_Hook::Play_Back();
    // The callback may run after the panel has been destroyed, so it holds a handle instead of
    // this. In that case closing is skipped, but the match is still left and the home scene
    // loaded.
    engine::Handle<UI_Pause> self = this;
    Ads_Controller::Show_IntertitalClose([self] {
        // Closing comes first, so the menu's own hold is released and the joystick restored before
        // the match is left and the scene changes.
        if (UI_Pause* panel = self.Get()) panel->Close_UI();
        Match_Pause::Leave_Match();
        if (engine::Engine* engine = engine::Engine::Get_If_Exists()) engine->Get_Scenes().Load_Scene(k_Scene_Home);
    });
}

void UI_Pause::_Btn_Sound_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // Without a SoundController the saved setting is flipped directly, so the row still changes:
    // on becomes off, and Refresh then shows icon/sound_off.
    if (SoundController::Instance()) SoundController::Toggle_Sound_Click();
    else DataSaved::Set_Status_Sound(!DataSaved::Get_Status_Sound());
    Refresh();
}

void UI_Pause::_Btn_Music_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // Follows the same path as the sound switch, with the saved music setting as the fallback.
    if (SoundController::Instance()) SoundController::Toggle_Music_Click();
    else DataSaved::Set_Status_Music(!DataSaved::Get_Status_Music());
    Refresh();
}

void UI_Pause::_Btn_Language_OnClick(bool is_Vietnamese)
{
    Ui_Sound_Hook::Play_Click();
    // Tapping the language already in use clicks but changes nothing.
    if (DataSaved::Is_Vietnamese_Lang() == is_Vietnamese) return;
    if (Language_Manager* language = Language_Manager::Instance()) {
        if (is_Vietnamese) language->UseVietNamese();
        else language->UseEnglish();
    } else {
        // Without a Language_Manager, the same name goes to both the save and Localization, so the
        // stored choice and the active texts agree.
        const std::string name = is_Vietnamese ? "Vietnamese" : "English";
        DataSaved::Set_Current_Language(name);
        engine::Localization::Set_Current_Language(name);
    }
    // The localization listener may already have refreshed the menu by now; a repeat does no harm,
    // since Refresh only overwrites what is shown.
    Refresh();
}
