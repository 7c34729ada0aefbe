// UI_Setting: the settings panel — sound, music, vibration and the language.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "ui/home/Home_Kit.h"
#include "ui/match/Screen_Kit.h"

#include <string>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Text;
}
struct Model_Ads_Texts;
class UI_Privacy;

// Each switch is stored at once through the sound holder; a language chosen here is applied at once
// to every screen (each listens to the language change) and kept in the save. The privacy row opens
// the privacy panel (the game's cards, statistics, reminders) when the panel's texts are given.
class UI_Setting final : public Base_UI {
public:
    static UI_Setting& Create(engine::Scene_Object& canvas_Root, const Model_Ads_Texts* privacy_Texts = nullptr);

    void _Btn_Sound_OnClick();
    void _Btn_Music_OnClick();
    void _Btn_Vibration_OnClick();
    void _Btn_Language_OnClick();
    void _Btn_English_OnClick();
    void _Btn_Vietnamese_OnClick();
    void _Btn_Privacy_OnClick();
    // Back sound, one more home opening counted, and the close animation before the panel goes; an
    // open privacy panel is closed first.
    void _Btn_Close_OnClick() override;

    const std::string& Get_Txt_Language() const;
    bool Get_Is_Language_List_Shown() const;
    UI_Privacy* Get_UI_Privacy() const { return m_UI_Privacy.Get(); }
    // The pictures the switches show now ("icon/sound" or "icon/sound_off", ...).
    const std::string& Get_Sprite_Sound() const;
    const std::string& Get_Sprite_Music() const;
    const std::string& Get_Sprite_Vibration() const;

    void OnReadyOpenUI() override;

private:
    using Row = Home_Kit::Switch_Row;
    Row Build_Row(engine::Scene_Object& panel, const char* name, float y, void (UI_Setting::*click)());
    void Refresh();
    void Use_Language(bool is_Vietnamese);

    Row m_Sound;
    Row m_Music;
    Row m_Vibration;
    Row m_Privacy;
    const Model_Ads_Texts* m_Privacy_Texts = nullptr;
    engine::Handle<UI_Privacy> m_UI_Privacy;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Language_Label;
    engine::Handle<engine::UI_Text> m_Txt_Language;
    engine::Handle<engine::Scene_Object> m_Language_List;
    engine::Handle<engine::UI_Image> m_Bg_English;
    engine::Handle<engine::UI_Image> m_Bg_Vietnamese;
    engine::Handle<engine::UI_Animator> m_Animator;
    bool m_Is_Closing = false;
};
