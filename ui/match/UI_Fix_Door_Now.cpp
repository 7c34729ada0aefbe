// UI_Fix_Door_Now: building the fix-door panel, its price, paying, the video and the one answer to the door.
#include "ui/match/UI_Fix_Door_Now.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Hud_Records_type.h"
#include "engine/Log.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Event.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Offers to mend a broken door for gems or a video and hands the door one answer. Open_UI stores
// the success and fail callbacks, sets the price and holds the pause; payment, video and close
// button then lead through Fix or Fail to Finish. Take_Answer is the one place where the callbacks
// are taken out and the pause is released. A stored fail callback means the offer is still open,
// and both Open_UI and Perpare_Before_Close_UI rely on that.
constexpr const char* k_Call_Check_Ads = "Check_Ads";
constexpr double k_Time_Check_Ads = 0.25;

} // namespace

UI_Fix_Door_Now& UI_Fix_Door_Now::Create(engine::Scene_Object& parent)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Fix_Door_Now");
    const Screen_Kit::Popup_Parts popup = Screen_Kit::Popup(rect, {560.0f, 420.0f});
    // The click lambdas below keep a reference to this component, which the scene object holds, so
    // they remain valid once Create has returned.
    UI_Fix_Door_Now& panel = rect.Get_Object().Add_Component<UI_Fix_Door_Now>();
    panel.m_Animator = popup.m_Animator;
    panel.m_Txt_Title = popup.m_Txt_Title;
    panel.m_Btn_Close = popup.m_Btn_Close;
    popup.m_Btn_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    engine::Scene_Object& box = popup.m_Box->Get_Object();

    engine::UI_Rect& door = Screen_Kit::Element(box, "Icon", {0.0f, 1.0f}, {40.0f, -92.0f}, {120.0f, 120.0f});
    Screen_Kit::Image(door, "door/broken").Set_Raycast_Target(false);
    engine::UI_Rect& line = Screen_Kit::Element(box, "Description", {1.0f, 1.0f}, {-34.0f, -86.0f}, {340.0f, 130.0f});
    engine::UI_Text& description = Screen_Kit::Text(line, "", 26.0f, engine::UI_Align::Middle_Left);
    description.Set_Wrapping(true);
    panel.m_Txt_Description = &description;
    engine::UI_Rect& balance = Screen_Kit::Element(box, "Balance", {0.5f, 1.0f}, {0.0f, -236.0f}, {480.0f, 40.0f});
    engine::UI_Text& balance_Text = Screen_Kit::Text(balance, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    balance_Text.Set_Rich_Text(true);
    // Entry 0 of this list is what "<sprite=0>" draws in the balance line; the price text below
    // has a list of its own.
    balance_Text.Set_Sprites({"icon/gem"});
    panel.m_Txt_Balance = &balance_Text;

    engine::UI_Button& pay = Screen_Kit::Button(box, "Btn_Pay", {0.5f, 0.0f}, {-126.0f, 30.0f}, {230.0f, 84.0f},
                                                "ui/button_green", "", 0.0f);
    engine::UI_Rect& price = Screen_Kit::Stretch(pay.Get_Object(), "Price");
    engine::UI_Text& price_Text = Screen_Kit::Text(price, "", 32.0f, engine::UI_Align::Middle_Center);
    price_Text.Set_Bold(true);
    price_Text.Set_Rich_Text(true);
    price_Text.Set_Sprites({"icon/gem"});
    panel.m_Txt_Price = &price_Text;
    // Despite its name, this cover is shown when the balance is too small for the price.
    panel.m_Bg_Enough_Gem = &Screen_Kit::Cover(pay);
    pay.Add_On_Click(panel, [&panel] { panel._Btn_Pay_OnClick(); });
    panel.m_Btn_Pay = &pay;

    const Screen_Kit::Icon_Button_Parts video = Screen_Kit::Icon_Button(box, "Btn_Ads", {0.5f, 0.0f}, {126.0f, 30.0f},
                                                                        {230.0f, 84.0f}, "ui/button_blue", "icon/ads", 26.0f);
    engine::UI_Button& ads = *video.m_Button;
    panel.m_Txt_Ads = video.m_Label;
    panel.m_Obj_BG_No_Ads = &Screen_Kit::Cover(ads);
    ads.Add_On_Click(panel, [&panel] { panel._Btn_Ads_OnClick(); });
    panel.m_Btn_Ads = &ads;
    return panel;
}

bool UI_Fix_Door_Now::Get_Is_Not_Enough_Shown() const { return Screen_Kit::Is_Shown(m_Bg_Enough_Gem); }
bool UI_Fix_Door_Now::Get_Is_No_Ads_Shown() const { return Screen_Kit::Is_Shown(m_Obj_BG_No_Ads); }
const std::string& UI_Fix_Door_Now::Get_Txt_Price() const { return Screen_Kit::Text_Of(m_Txt_Price); }

void UI_Fix_Door_Now::Open_UI(Action action_Success, Action action_Fail, int number_Save)
{
    // A second offer while one stands answers the first as declined: the door asks once per break.
    if (m_Action_Fix_Door_Fail)
        if (Action answer = Take_Answer(false)) answer();
    // Stored only after an earlier offer has been answered, as Take_Answer empties both callbacks
    // and would wipe the new ones.
    m_Action_Fix_Door_Success = std::move(action_Success);
    m_Action_Fix_Door_Fail = std::move(action_Fail);
    m_Number_Save = number_Save;
    // Fixed once for this offer: the text, the cover and the payment all use this value, so the
    // player pays the price shown.
    m_Price_Coin = Screen_Kit::Get_HUD().Get_Price_Fix_Door(number_Save);
    // Both locks are cleared for the new offer; the pay lock stays set after a successful fix and
    // would otherwise block each button.
    m_Is_Lock_Click = false;
    m_Is_Waiting_Video = false;
    // Has to follow the answer to an earlier offer, because Take_Answer releases this same reason.
    Match_Pause::Hold(Pause_Reason::Fix_Door);
    Base_UI::Open_UI();
}

void UI_Fix_Door_Now::OnReadyOpenUI()
{
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Get_Text("Fix_Door_Title"));
    Screen_Kit::Set_Text(m_Txt_Description, Screen_Kit::Get_Text("Fix_Door_Description"));
    Screen_Kit::Set_Text(m_Txt_Ads, Screen_Kit::Get_Text("Watch_Video"));
    Screen_Kit::Set_Text(m_Txt_Price, "<sprite=0> " + std::to_string(m_Price_Coin));
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
    // Fills the balance and sets both covers at once; the repeating call would leave them stale
    // for its first quarter of a second.
    Refresh();
    Invoke_Repeating(k_Call_Check_Ads, k_Time_Check_Ads, k_Time_Check_Ads, [this] { Refresh(); }, engine::Time_Kind::Real);
}

void UI_Fix_Door_Now::Refresh()
{
    Screen_Kit::Set_Text(m_Txt_Balance, Screen_Kit::Format_Text("Gems_Owned", {"<sprite=0> " + std::to_string(DataSaved::Get_Sum_Coin())}));
    // Strict comparison: a price of 10 with 10 gems leaves the button uncovered, with 9 it is
    // covered.
    Screen_Kit::Set_Shown(m_Bg_Enough_Gem, DataSaved::Get_Sum_Coin() < m_Price_Coin);
    Screen_Kit::Set_Shown(m_Obj_BG_No_Ads, !Ads_Controller::Is_Avable_Video());
}

void UI_Fix_Door_Now::_Btn_Pay_OnClick()
{
    // A payment already made or a video still running makes further taps do nothing, so one offer
    // cannot be paid twice.
    if (m_Is_Lock_Click || m_Is_Waiting_Video) return;
    Ui_Sound_Hook::Play_Click();
    if (DataSaved::Get_Sum_Coin() < m_Price_Coin) {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Show_Notice_Not_Enough_Gem();
        return;
    }
    // Paid and counted together: a kill between the two would otherwise take the gems without
    // counting the rescue, or count one that was never paid for.
    Save_Batch batch;
    DataSaved::Decrease_Coin(m_Price_Coin, true);
    DataSaved::Increase_Count_Using_Fix_Door_Now();
    // After a failed commit the offer still stands: the lock is not yet set and no callback has
    // been used, so the player may pay again, watch a video or close.
    if (!batch.Commit()) {
        engine::Log::Error("UI_Fix_Door_Now: the save did not take the payment; nothing was paid");
        return;
    }
    // Set only once the save has taken the payment, and before Fix hands control to the door's
    // callback.
    m_Is_Lock_Click = true;
    Fix();
}

void UI_Fix_Door_Now::_Btn_Ads_OnClick()
{
    if (m_Is_Lock_Click || m_Is_Waiting_Video) return;
    Ui_Sound_Hook::Play_Click();
    if (!Ads_Controller::Is_Avable_Video()) {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Show_Notice_No_Internet();
        return;
    }
    // No pause of its own is needed here, as the panel's Fix_Door reason stays held until the
    // offer is answered. The flag goes up before the request because the callback ignores an
    // answer that finds it down.
    m_Is_Waiting_Video = true;
    engine::Handle<UI_Fix_Door_Now> self = this;
    Ads_Controller::Show_Video_Reward([self](bool is_Earned) {
        UI_Fix_Door_Now* panel = self.Get();
        // Either the panel is gone, or it was closed or reopened during the video. Both of those
        // clear the flag, and the offer this video belonged to has had its answer, so nothing may
        // be counted now.
        if (!panel || !panel->m_Is_Waiting_Video) return;
        panel->m_Is_Waiting_Video = false;
        // Giving up the video counts as declining: the panel closes and the fail callback runs,
        // with no second try.
        if (!is_Earned) {
            panel->Fail();
            return;
        }
        panel->m_Is_Lock_Click = true;
        DataSaved::Increase_Count_Using_Fix_Door_Now();
        Analytics_Event::Log_Event_ADS_REVIVE();
        panel->Fix();
    });
}

void UI_Fix_Door_Now::_Btn_Close_OnClick()
{
    if (m_Is_Lock_Click || m_Is_Waiting_Video) return;
    Ui_Sound_Hook::Play_Back();
    Fail();
}

void UI_Fix_Door_Now::Fix() { Finish(true); }
void UI_Fix_Door_Now::Fail() { Finish(false); }

// The order matters. Taking the answer first empties the callbacks, so the closing hook that
// Close_UI leads to finds none and does not send a decline as well. The answer runs last, when the
// pause is released and the panel is closed, so the callback may open something else.
void UI_Fix_Door_Now::Finish(bool is_Fixed)
{
    Action answer = Take_Answer(is_Fixed);
    if (Get_Object().Is_Active_Self()) Close_UI();
    if (answer) answer();
}

Action UI_Fix_Door_Now::Take_Answer(bool is_Fixed)
{
    // The conditional picks one of the two members itself, not a copy, and the move takes the
    // callback out of it.
    Action answer = std::move(is_Fixed ? m_Action_Fix_Door_Success : m_Action_Fix_Door_Fail);
    // Both are cleared explicitly, the chosen one too, because an emptied fail callback is the
    // sign that no offer is open.
    m_Action_Fix_Door_Success = nullptr;
    m_Action_Fix_Door_Fail = nullptr;
    Match_Pause::Release(Pause_Reason::Fix_Door);
    return answer;
}

// Closed from outside (the match leaving, the result taking the screen) with the offer still standing:
// the door hears its one answer, a decline.
void UI_Fix_Door_Now::Perpare_Before_Close_UI()
{
    Cancel_Invoke(k_Call_Check_Ads);
    // Makes the callback of a video still running return without a reward, since the offer is
    // answered here.
    m_Is_Waiting_Video = false;
    // Empty after Finish, which has already taken the answer; a callback still present means the
    // panel was closed some other way.
    if (!m_Action_Fix_Door_Fail) return;
    if (Action answer = Take_Answer(false)) answer();
}
