// UI_Try_Skin: building the trial panel; the free first trial, the trial by video, the real-time looks and close.
#include "ui/home/UI_Try_Skin.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Log.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "services/Analytics_Event.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "services/Ads_Controller.h"
#include "ui/home/Character_Kit.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_Waiting_Room.h"

namespace {

// Offers one character or boss for a trial and closes once the waiting room has lent it. Open_UI
// stores the subject, and OnReadyOpenUI fills the card from it and gives the single button its
// free or video look. A click takes the free trial inside a save batch or plays a reward video;
// both ways end in Try_Skin_Success, which uses the close button's path of animation first and
// Close_UI after. m_Is_Closing shuts out clicks during that animation, and m_Is_Holding_Pause
// matches each pause taken with one release, however the panel goes away.
constexpr const char* k_Call_Check_Ads = "Loop_Check_BG_No_Ads";
// Names the delayed close, so that opening again or being disabled can cancel it.
constexpr const char* k_Call_Close = "Close_UI";
constexpr double k_Time_Notice = 2.0;
constexpr float k_Card_Y = 64.0f;
constexpr engine::Vec2 k_Button_Size{280.0f, 80.0f};
constexpr float k_Button_Y = k_Card_Y + Character_Card::k_Size.y + 18.0f;
// The 48 below the button hold the notice line: it starts 6 under the button and is 36 high, which
// leaves 6 to the edge of the box.
constexpr engine::Vec2 k_Box_Size{660.0f, k_Button_Y + k_Button_Size.y + 48.0f};

const std::string k_No_Text;

} // namespace

UI_Try_Skin& UI_Try_Skin::Create(engine::Scene_Object& canvas_Root, const Game_Content& content, UI_Waiting_Room* waiting_Room)
{
    const Character_Kit::Panel panel = Character_Kit::Build_Panel(canvas_Root, "UI_Try_Skin", k_Box_Size);
    UI_Try_Skin& trial = panel.m_Root->Get_Object().Add_Component<UI_Try_Skin>();
    trial.m_Content = &content;
    // May be null. The clicks then skip the lending and go straight on to closing.
    trial.m_UI_Waiting_Room = waiting_Room;
    trial.m_Animator = panel.m_Animator;
    trial.m_Txt_Title = panel.m_Title;
    panel.m_Close->Add_On_Click(trial, [&trial] { trial._Btn_Close_OnClick(); });
    engine::Scene_Object& body = panel.m_Box->Get_Object();
    trial.m_Card = Character_Card::Build(body, {20.0f, k_Card_Y}, false);

    // The x centres the button in the box: (660 - 280) / 2 = 190.
    Character_Kit::Two_Look_Button button = Character_Kit::Build_Two_Look_Button(
        body, "Btn_Try_Skin", {(k_Box_Size.x - k_Button_Size.x) * 0.5f, k_Button_Y}, k_Button_Size, "ui/button_orange", 32.0f);
    button.m_Button->Add_On_Click(trial, [&trial] { trial._Btn_Try_Skin_On_Click(); });
    trial.m_Btn_Try = button.m_Button;
    trial.m_Obj_Bg_Btn_Inactive = button.m_Cover;
    trial.m_Txt_Price = button.m_Label;
    engine::UI_Rect& video = Screen_Kit::Element(button.m_Button->Get_Object(), "Icon_Video_Ads", {0.0f, 0.5f}, {18.0f, 2.0f}, {44.0f, 44.0f});
    Screen_Kit::Image(video, "icon/ads").Set_Raycast_Target(false);
    trial.m_Icon_Video_Ads = &video.Get_Object();
    engine::UI_Rect& notice = Character_Kit::Place(body, "Notice", 20.0f, k_Button_Y + k_Button_Size.y + 6.0f, k_Box_Size.x - 40.0f, 36.0f);
    trial.m_Txt_Notice = &Screen_Kit::Text(notice, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);
    trial.m_Txt_Notice->Set_Bold(true);
    notice.Get_Object().Set_Active(false);
    return trial;
}

void UI_Try_Skin::Open_UI(bool is_Character, Type_Player type_Boss, Type_Character type_Character, bool is_Trying_Skin_2)
{
    // The subject is stored before the base opens the panel, because OnReadyOpenUI reads these
    // fields to fill the card.
    m_Is_Character = is_Character;
    m_Type_Boss = type_Boss;
    m_Type_Character = type_Character;
    m_Is_Trying_Skin_2 = is_Trying_Skin_2;
    Base_UI::Open_UI();
}

void UI_Try_Skin::OnReadyOpenUI()
{
    m_Is_Closing = false;
    // Opened again during the closing animation, the panel would otherwise be shut by the close
    // still waiting from before.
    Cancel_Invoke(k_Call_Close);
    // Opening twice without closing takes the pause only once, so the single release later is
    // enough.
    if (m_Pause_Hold && !m_Is_Holding_Pause) {
        m_Is_Holding_Pause = true;
        m_Pause_Hold(true);
    }
    // Read before the first look check below, which depends on it, and kept for as long as the
    // panel is open.
    m_Is_Free = DataSaved::Get_Is_Free_First_Try_Skin();
    Loop_Check_BG_No_Ads();
    // Runs on real time, since the panel may be holding the game paused.
    Invoke_Repeating(k_Call_Check_Ads, k_Period_Check_Ads, k_Period_Check_Ads, [this] { Loop_Check_BG_No_Ads(); },
                     engine::Time_Kind::Real);
    Screen_Kit::Set_Shown(m_Icon_Video_Ads, !m_Is_Free);
    if (engine::UI_Text* caption = m_Txt_Price.Get()) {
        const Data_Texts_Character_Screens& texts = m_Content->m_Data_Character_Screens.m_Texts;
        caption->Set_Text(Screen_Kit::Pick(m_Is_Free ? texts.m_Txt_Free : texts.m_Txt_Try));
        // The video icon covers 18 to 62 from the button's left edge, so the caption starts at 64
        // beside it and at 8 when the icon is hidden.
        if (engine::UI_Rect* rect = engine::UI_Rect::Find_On(caption->Get_Object())) rect->Set_Left(m_Is_Free ? 8.0f : 64.0f);
    }
    Character_Kit::Set_Fitted_Text(m_Txt_Title, Screen_Kit::Pick(m_Content->m_Data_Character_Screens.m_Texts.m_Txt_Try_Title), 34.0f, 18.0f);
    if (engine::UI_Text* notice = m_Txt_Notice.Get()) notice->Get_Object().Set_Active(false);
    if (m_Is_Character) {
        m_Card.Show_Character(*m_Content, m_Type_Character, m_Is_Trying_Skin_2);
        m_Card.Show_Skill_2(*m_Content, m_Type_Character);
    } else {
        m_Card.Show_Boss(*m_Content, m_Type_Boss);
    }
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
}

void UI_Try_Skin::Loop_Check_BG_No_Ads()
{
    // A free trial needs no video, so the cover shows only when the trial is not free and no video
    // is ready.
    Screen_Kit::Set_Shown(m_Obj_Bg_Btn_Inactive, !(m_Is_Free || Ads_Controller::Is_Avable_Video()));
}

void UI_Try_Skin::_Btn_Try_Skin_On_Click()
{
    if (m_Is_Closing) return;
    Ui_Sound_Hook::Play_Click();
    if (m_Is_Free) {
        // The free trial and the lending are one change: both land, or the trial stays free.
        Save_Batch batch;
        DataSaved::Set_Is_Free_First_Try_Skin(false);
        UI_Waiting_Room* room = m_UI_Waiting_Room.Get();
        // A refusal by the room leaves before Commit, with the panel still open. A missing room
        // does not count as a refusal.
        if (room && !room->Watch_Ads_Try_Skin_Success()) return;
        if (!batch.Commit()) {
            engine::Log::Warning("UI_Try_Skin: the save did not take the free trial; it stays free");
            return;
        }
        // Changed only after the commit, so a failed save leaves the button in its free state for
        // another try.
        m_Is_Free = false;
        Try_Skin_Success();
        return;
    }
    // The cover is renewed at intervals and can be out of date, so the supply is asked again at
    // the click.
    if (!Ads_Controller::Is_Avable_Video()) {
        Show_Notice(Screen_Kit::Pick(m_Content->m_Data_Character_Screens.m_Texts.m_Txt_No_Video));
        return;
    }
    engine::Handle<UI_Try_Skin> self(this);
    Ads_Controller::Show_Video_Reward(
        [self] {
            UI_Try_Skin* trial = self.Get();
            if (!trial) return;
            UI_Waiting_Room* room = trial->m_UI_Waiting_Room.Get();
            // If the room refuses, no event is logged and the panel stays open.
            if (room && !room->Watch_Ads_Try_Skin_Success()) return;
            Analytics_Event::Log_Event_ADS_Try_Skin();
            trial->Try_Skin_Success();
        },
        {});
}

// The waiting room has lent the character by now (it is told before this, inside the save change
// of a free trial); what is left is closing.
void UI_Try_Skin::Try_Skin_Success() { _Btn_Close_OnClick(); }

void UI_Try_Skin::_Btn_Close_OnClick()
{
    if (m_Is_Closing) return;
    // Set before the animation starts, so a second click on close or on the trial button does
    // nothing while it plays.
    m_Is_Closing = true;
    Ui_Sound_Hook::Play_Back();
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Close);
    // The panel stays active until the closing clip has played. Real time is used because a held
    // pause could stop a game clock and leave the panel open.
    Schedule_Call(k_Call_Close, engine::UI_Panel_Clips::k_Close_Duration, [this] { Close_UI(); }, engine::Time_Kind::Real);
}

void UI_Try_Skin::Close_UI()
{
    Release_Pause();
    Base_UI::Close_UI();
}

void UI_Try_Skin::On_Disable()
{
    // Covers a panel hidden without Close_UI: the waiting calls are dropped, and the pause is
    // released here as well.
    Cancel_Invoke(k_Call_Check_Ads);
    Cancel_Invoke(k_Call_Close);
    m_Is_Closing = false;
    Release_Pause();
}

void UI_Try_Skin::On_Destroy() { Release_Pause(); }

void UI_Try_Skin::Release_Pause()
{
    // Close_UI, On_Disable and On_Destroy may all come here for one closing; the flag lets just
    // the first of them release the pause.
    if (!m_Is_Holding_Pause) return;
    // Cleared before the callback, so a callback that closes the panel again cannot release twice.
    m_Is_Holding_Pause = false;
    if (m_Pause_Hold) m_Pause_Hold(false);
}

void UI_Try_Skin::Show_Notice(const std::string& text) { Character_Kit::Show_Notice(*this, m_Txt_Notice, text, k_Time_Notice); }

bool UI_Try_Skin::Get_Is_Button_Active() const { return !Screen_Kit::Is_Shown(m_Obj_Bg_Btn_Inactive); }
bool UI_Try_Skin::Get_Is_Video_Icon_Shown() const { return Screen_Kit::Is_Shown(m_Icon_Video_Ads); }
const std::string& UI_Try_Skin::Get_Txt_Caption() const { return Screen_Kit::Text_Of(m_Txt_Price); }
const std::string& UI_Try_Skin::Get_Txt_Notice() const
{
    const engine::UI_Text* notice = m_Txt_Notice.Get();
    // The notice keeps its text after it is hidden, so only a visible one is reported.
    return notice && notice->Get_Object().Is_Active_Self() ? notice->Get_Text() : k_No_Text;
}
