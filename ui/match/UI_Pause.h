// UI_Pause: the match's pause menu — resume, sound and music, the language, and the way home.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "ui/match/Screen_Kit.h"

#include <string>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Text;
}

// Opened by the display's pause button or Esc (Esc again resumes). It holds the pause menu's reason in
// the match's pause owner, so closing it resumes the match only if nothing else holds it, and at the
// chosen speed. The joystick, shown while the human walks, is hidden under it and comes back with it.
// The switches and the language apply at once (the display redraws its words in the new language).
// Going home asks once more, then abandons the match: no result, no reward, no progress.
class UI_Pause final : public Base_UI {
public:
    static constexpr const char* k_Scene_Home = "Home";

    static UI_Pause& Create(engine::Scene_Object& parent);

    // Opens the menu (nothing while it is open) and pauses the match at once.
    void Open_Pause();

    engine::UI_Button* Get_Btn_Resume() const { return m_Btn_Resume.Get(); }
    engine::UI_Button* Get_Btn_Home() const { return m_Btn_Home.Get(); }
    engine::UI_Button* Get_Btn_Sound() const { return m_Sound.m_Button.Get(); }
    engine::UI_Button* Get_Btn_Music() const { return m_Music.m_Button.Get(); }
    engine::UI_Button* Get_Btn_English() const { return m_Btn_English.Get(); }
    engine::UI_Button* Get_Btn_Vietnamese() const { return m_Btn_Vietnamese.Get(); }
    engine::UI_Button* Get_Btn_Leave() const { return m_Btn_Leave.Get(); }
    engine::UI_Button* Get_Btn_Stay() const { return m_Btn_Stay.Get(); }
    bool Get_Is_Confirm_Shown() const;
    bool Get_Is_Leaving() const { return m_Is_Leaving; }
    const std::string& Get_Txt_Title() const;
    const std::string& Get_Sprite_Sound() const;
    const std::string& Get_Sprite_Music() const;

    void _Btn_Continue_OnClick();
    // The first tap asks to confirm; Leave then goes home.
    void _Btn_Home_OnClick();
    void _Btn_Leave_OnClick();
    void _Btn_Stay_OnClick();
    void _Btn_Sound_OnClick();
    void _Btn_Music_OnClick();
    void _Btn_Language_OnClick(bool is_Vietnamese);
    void _Btn_Close_OnClick() override { _Btn_Continue_OnClick(); }

    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

private:
    void Refresh();
    void Show_Confirm(bool is_Shown);

    bool m_Is_Leaving = false;
    bool is_Btn_Joystick_Active = false;
    engine::Handle<engine::Scene_Object> m_Obj_Btn_Joystick;
    engine::Handle<engine::UI_Animator> m_Animator;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    Screen_Kit::Switch_Row m_Sound;
    Screen_Kit::Switch_Row m_Music;
    engine::Handle<engine::UI_Text> m_Txt_Language;
    engine::Handle<engine::UI_Button> m_Btn_English;
    engine::Handle<engine::UI_Button> m_Btn_Vietnamese;
    engine::Handle<engine::Scene_Object> m_Obj_Buttons;
    engine::Handle<engine::UI_Button> m_Btn_Resume;
    engine::Handle<engine::UI_Text> m_Txt_Resume;
    engine::Handle<engine::UI_Button> m_Btn_Home;
    engine::Handle<engine::UI_Text> m_Txt_Home;
    engine::Handle<engine::Scene_Object> m_Obj_Confirm;
    engine::Handle<engine::UI_Text> m_Txt_Confirm;
    engine::Handle<engine::UI_Button> m_Btn_Leave;
    engine::Handle<engine::UI_Text> m_Txt_Leave;
    engine::Handle<engine::UI_Button> m_Btn_Stay;
    engine::Handle<engine::UI_Text> m_Txt_Stay;
};
