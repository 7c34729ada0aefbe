// UI_Setting: building the panel, the switches and the language list.
#include "ui/home/UI_Setting.h"

#include "core/Ui_Sound_Hook.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Language_Manager.h"
#include "save/SoundController.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/UI_Privacy.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Get_Txt_Language returns a reference, so its fallback has to be an object that outlives the
// call; a temporary string there would leave the caller with a dangling reference.
const std::string k_No_Text;

} // namespace

// The handler comes in as a pointer to member, which lets one builder serve all four rows. The
// callback holds the pointer by value and runs it on this panel, so nothing in it refers to the
// parameters once the builder has returned.
UI_Setting::Row UI_Setting::Build_Row(engine::Scene_Object& panel, const char* name, float y, void (UI_Setting::*click)())
{
    return Home_Kit::Build_Switch_Row(panel, name, y, *this, [this, click] { (this->*click)(); });
}

// Builds the whole panel once and returns it still hidden. Most captions start empty, because
// OnReadyOpenUI calls Refresh, which fills them from the save. The address in privacy_Texts is
// kept and read again on each Refresh, so the texts must live as long as the panel; passing null
// leaves out the privacy row and its panel.
UI_Setting& UI_Setting::Create(engine::Scene_Object& canvas_Root, const Model_Ads_Texts* privacy_Texts)
{
    // One row more for the privacy panel, when there is one.
    const float extra = privacy_Texts ? 86.0f : 0.0f;
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Setting");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Setting& panel = rect.Get_Object().Add_Component<UI_Setting>();
    // The rows are 86 units apart, so the privacy row adds exactly one step: the box grows from
    // 500 to 586 and the language line moves from -352 to -438, below the privacy row at -344.
    const Home_Kit::Panel_Box box = Home_Kit::Build_Panel_Box(rect.Get_Object(), {520.0f, 500.0f + extra}, 380.0f);
    engine::Scene_Object& body = *box.m_Body;
    panel.m_Animator = box.m_Animator;
    panel.m_Txt_Title = box.m_Title;
    // The reference captured here is to the component, not to a local of Create, so the callback
    // stays valid after Create returns, as long as the component exists.
    box.m_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    panel.m_Sound = panel.Build_Row(body, "Btn_Sound", -86.0f, &UI_Setting::_Btn_Sound_OnClick);
    panel.m_Music = panel.Build_Row(body, "Btn_Music", -172.0f, &UI_Setting::_Btn_Music_OnClick);
    panel.m_Vibration = panel.Build_Row(body, "Btn_Vibration", -258.0f, &UI_Setting::_Btn_Vibration_OnClick);
    if (privacy_Texts) {
        panel.m_Privacy_Texts = privacy_Texts;
        panel.m_Privacy = panel.Build_Row(body, "Btn_Privacy", -344.0f, &UI_Setting::_Btn_Privacy_OnClick);
        // The row opens a panel: an arrow where the switch would be.
        if (engine::UI_Image* arrow = panel.m_Privacy.m_Switch.Get()) {
            arrow->Get_Object().Get_Component<engine::UI_Rect>()->Set_Size_Delta({40.0f, 40.0f});
            arrow->Set_Sprite("icon/play");
        }
        panel.m_UI_Privacy = &UI_Privacy::Create(canvas_Root, *privacy_Texts);
    }

    engine::UI_Rect& language_Label =
        Screen_Kit::Element(body, "Language_Label", {0.5f, 1.0f}, {-110.0f, -352.0f - extra}, {220.0f, 44.0f});
    panel.m_Txt_Language_Label = &Screen_Kit::Text(language_Label, "", 26.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Soft);
    engine::UI_Button& language = Screen_Kit::Button(body, "Btn_Language", {0.5f, 1.0f}, {110.0f, -352.0f - extra}, {220.0f, 70.0f},
                                                     "ui/button_blue", "English", 26.0f);
    language.Add_On_Click(panel, [&panel] { panel._Btn_Language_OnClick(); });
    panel.m_Txt_Language = language.Get_Object().Get_Component_In_Children<engine::UI_Text>(true);

    // The list opens over the lower part of the panel, so it never runs past the panel's edge.
    engine::UI_Rect& list = Screen_Kit::Element(body, "Language_List", {0.5f, 0.0f}, {110.0f, 20.0f}, {240.0f, 176.0f});
    Screen_Kit::Image(list, "ui/panel", true);
    auto choice = [&](const char* name, const char* text, float y, void (UI_Setting::*click)()) -> engine::UI_Image& {
        engine::UI_Button& option = Screen_Kit::Button(list.Get_Object(), name, {0.5f, 1.0f}, {0.0f, y}, {200.0f, 66.0f},
                                                       "ui/slot", text, 26.0f);
        // The member pointer is copied because it is a parameter of this helper, and the press
        // arrives long after the helper has returned. The panel can be held by reference, since it
        // names the component itself.
        option.Add_On_Click(panel, [&panel, click] { (panel.*click)(); });
        return *option.Get_Object().Get_Component<engine::UI_Image>();
    };
    // The two choices are 76 apart and 66 high, which leaves a gap of 10. Their background images
    // are kept because Refresh marks the current language by swapping the sprite.
    panel.m_Bg_English = &choice("Btn_English", "English", -16.0f, &UI_Setting::_Btn_English_OnClick);
    panel.m_Bg_Vietnamese = &choice("Btn_Vietnamese", "Tiếng Việt", -92.0f, &UI_Setting::_Btn_Vietnamese_OnClick);
    list.Get_Object().Set_Active(false);
    panel.m_Language_List = &list.Get_Object();

    // A hidden panel skips the language change without going stale, because OnReadyOpenUI runs a
    // full Refresh at the next opening.
    engine::Localization::Add_Listener(panel, [&panel] {
        if (panel.Get_Object().Is_Active_In_Hierarchy()) panel.Refresh();
    });
    return panel;
}

const std::string& UI_Setting::Get_Txt_Language() const
{
    const engine::UI_Text* text = m_Txt_Language.Get();
    return text ? text->Get_Text() : k_No_Text;
}

bool UI_Setting::Get_Is_Language_List_Shown() const
{
    return Screen_Kit::Is_Shown(m_Language_List);
}

const std::string& UI_Setting::Get_Sprite_Sound() const { return m_Sound.Get_Icon(); }
const std::string& UI_Setting::Get_Sprite_Music() const { return m_Music.Get_Icon(); }
const std::string& UI_Setting::Get_Sprite_Vibration() const { return m_Vibration.Get_Icon(); }

// Puts back the state a previous visit may have left: the closing flag and an unfolded language
// list. Refresh then reads the save again, so changes made elsewhere while the panel was hidden
// are shown.
void UI_Setting::OnReadyOpenUI()
{
    // _Btn_Close_OnClick sets this flag and nothing else clears it. Without the reset, the close
    // button would do nothing from the second opening on.
    m_Is_Closing = false;
    if (engine::Scene_Object* list = m_Language_List.Get()) list->Set_Active(false);
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
    Refresh();
}

// Redraws everything from DataSaved and keeps no copy of the settings, so it can be called at any
// time and any number of times. The click handlers must therefore store their change before
// calling it.
void UI_Setting::Refresh()
{
    const bool is_Vietnamese = DataSaved::Is_Vietnamese_Lang();
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick("Settings", "Cài đặt"));
    Screen_Kit::Set_Text(m_Txt_Language_Label, Screen_Kit::Pick("Language", "Ngôn ngữ"));
    Screen_Kit::Set_Text(m_Txt_Language, is_Vietnamese ? "Tiếng Việt" : "English");
    // The table holds references to the rows and lives for this call only. A new switch needs an
    // entry here as well as a Build_Row call in Create, or its icon and label would not be
    // refreshed.
    const struct {
        const Row& row;
        bool is_On;
        const char* on;
        const char* off;
        const char* english;
        const char* vietnamese;
    } rows[] = {
        {m_Sound, DataSaved::Get_Status_Sound(), "icon/sound", "icon/sound_off", "Sound", "Âm thanh"},
        {m_Music, DataSaved::Get_Status_Music(), "icon/music", "icon/music_off", "Music", "Nhạc"},
        {m_Vibration, DataSaved::Get_Status_Vibration(), "icon/vibration", "icon/vibration_off", "Vibration", "Rung"},
    };
    for (const auto& entry : rows)
        Home_Kit::Show_Switch_Row(entry.row, entry.is_On, entry.is_On ? entry.on : entry.off, Screen_Kit::Pick(entry.english, entry.vietnamese));
    // The privacy row has no on or off state, so it stays out of the table: its icon is fixed and
    // its label comes from the supplied texts.
    if (m_Privacy_Texts) {
        if (engine::UI_Image* icon = m_Privacy.m_Icon.Get()) icon->Set_Sprite("ads/privacy");
        Screen_Kit::Set_Text(m_Privacy.m_Label, Screen_Kit::Pick(m_Privacy_Texts->m_Txt_Setting_Privacy));
    }
    if (engine::UI_Image* english = m_Bg_English.Get()) english->Set_Sprite(is_Vietnamese ? "ui/slot" : "ui/slot_selected");
    if (engine::UI_Image* vietnamese = m_Bg_Vietnamese.Get()) vietnamese->Set_Sprite(is_Vietnamese ? "ui/slot_selected" : "ui/slot");
}

// The click sound is requested before the flip, so the request is made under the old setting. With
// a SoundController the toggle goes through it; without one the saved flag is inverted directly.
// Refresh then reads the flag back instead of assuming the result.
void UI_Setting::_Btn_Sound_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (SoundController::Instance()) SoundController::Toggle_Sound_Click();
    else DataSaved::Set_Status_Sound(!DataSaved::Get_Status_Sound());
    Refresh();
}

void UI_Setting::_Btn_Music_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (SoundController::Instance()) SoundController::Toggle_Music_Click();
    else DataSaved::Set_Status_Music(!DataSaved::Get_Status_Music());
    Refresh();
}

// Vibration has no controller branch: the saved flag is the whole state.
void UI_Setting::_Btn_Vibration_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    DataSaved::Set_Status_Vibration(!DataSaved::Get_Status_Vibration());
    Refresh();
}

void UI_Setting::_Btn_Language_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // The list's own flag is flipped, so a second press on the button folds the list again without
    // choosing a language.
    if (engine::Scene_Object* list = m_Language_List.Get()) list->Set_Active(!list->Is_Active_Self());
}

void UI_Setting::_Btn_English_OnClick() { Use_Language(false); }
void UI_Setting::_Btn_Vietnamese_OnClick() { Use_Language(true); }

// Both language buttons end here. Language_Manager does the switch when it exists; otherwise the
// language is set in Localization and saved by the same name. Choosing the current language again
// takes the same path and still folds the list.
void UI_Setting::Use_Language(bool is_Vietnamese)
{
    Ui_Sound_Hook::Play_Click();
    if (Language_Manager* language = Language_Manager::Instance()) {
        if (is_Vietnamese) language->UseVietNamese();
        else language->UseEnglish();
    } else {
        const std::string name = is_Vietnamese ? "Vietnamese" : "English";
        engine::Localization::Set_Current_Language(name);
        DataSaved::Set_Current_Language(name);
    }
    if (engine::Scene_Object* list = m_Language_List.Get()) list->Set_Active(false);
    // This has to follow the storing above, because Refresh takes the language name and the
    // highlighted choice from DataSaved.
    Refresh();
}

void UI_Setting::_Btn_Privacy_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (UI_Privacy* privacy = m_UI_Privacy.Get()) privacy->Open_UI();
}

// One press closes one layer. While the privacy panel is open the press goes to that panel and
// this one stays; the next press closes the settings.
void UI_Setting::_Btn_Close_OnClick()
{
    if (UI_Privacy* privacy = m_UI_Privacy.Get(); privacy && privacy->Get_Object().Is_Active_Self()) {
        privacy->_Btn_Close_OnClick();
        return;
    }
    // Presses during the close animation stop here, so one visit adds one to the counter and
    // starts one animation.
    if (m_Is_Closing) return;
    m_Is_Closing = true;
    DataSaved::Increase_Count_Open_UI_Home();
    Home_Kit::Play_Close(*this, m_Animator.Get());
}
