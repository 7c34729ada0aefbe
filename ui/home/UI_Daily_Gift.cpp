// UI_Daily_Gift: building the gift panel, showing the week, and claiming today's gift with its effects.
#include "ui/home/UI_Daily_Gift.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Lucky_Spin.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Event.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Home_Notice_Line.h"
#include "ui/home/Item_Daily_Gift.h"
#include "ui/home/Item_Day_7.h"
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Home_Notice_Manager.h"
#include "ui/match/Screen_Kit.h"

#include <tuple>

namespace {

// Builds a seven-tile reward panel and runs it from opening, through the claim, to closing.
// Load_Data copies the saved gift state into m_State and m_Today_Claimed, and tiles and buttons
// are drawn from those copies, so a claim has to renew them before redrawing. The plain and the
// video claim meet in On_Ready_Claim, where m_Is_Lock_Click keeps a second click from claiming
// while the first is being shown. The repeating button check and the delayed close run as named
// calls, which closing the panel cancels.
constexpr const char* k_Call_Check_Ads = "Check_Ads";
constexpr const char* k_Call_Close = "Close_UI";
// Whether a video is ready can change while the panel is open, so the buttons are brought up to
// date four times a second.
constexpr double k_Seconds_Check_Ads = 0.25;
constexpr float k_Tile_Step = Item_Daily_Gift::k_Size.x + 12.0f;
// Get_Txt_Notice returns a reference, so its fallback text has to outlive the call.
const std::string k_No_Text;

// Sends both change signals without touching a balance. Without a DataSaved instance it does
// nothing.
void Raise_Balances()
{
    if (DataSaved* saved = DataSaved::Instance()) {
        saved->Notify_Data_Coin_Change();
        saved->Notify_Data_Money_Change();
    }
}

} // namespace

// Builds every part once and returns with the panel's object still inactive, so it has to be
// opened before it shows. Titles, labels and notes stay blank here because Load_Data writes them
// in the current language.
UI_Daily_Gift& UI_Daily_Gift::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Daily_Gift");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Daily_Gift& panel = rect.Get_Object().Add_Component<UI_Daily_Gift>();
    // Only the address is kept, so the content must outlive the panel.
    panel.m_Content = &content;
    engine::Scene_Object& self = rect.Get_Object();
    // The balances the claim counts up, clear of the panel in the upper left corner.
    std::tie(panel.m_Counter_Coin, panel.m_Counter_Money) = Shop_Kit::Balances(self);
    const Home_Kit::Panel_Box box = Home_Kit::Build_Panel_Box(self, {640.0f, 540.0f}, 420.0f, {0.0f, -40.0f});
    engine::Scene_Object& body = *box.m_Body;
    panel.m_Txt_Title = box.m_Title;
    box.m_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });

    // The first six days go on a grid of four columns, with days 0 to 3 in the upper row and 4 and
    // 5 in the lower. Columns are centred around zero: day 0 lands at -1.5 steps, and day 5 is
    // column 1, at -0.5 steps.
    for (int day = 0; day < 6; ++day) {
        const int column = day < 4 ? day : day - 4;
        const float x = (static_cast<float>(column) - 1.5f) * k_Tile_Step;
        const float y = day < 4 ? -62.0f : -62.0f - Item_Daily_Gift::k_Size.y - 12.0f;
        panel.item_Daily_1_6[static_cast<std::size_t>(day)] = &Item_Daily_Gift::Create(body, day, {x, y});
    }
    // One step to the right is halfway between column 2 (0.5) and column 3 (1.5), the two places
    // that days 4 and 5 leave free in the lower row.
    panel.m_Item_Day_7 = &Item_Day_7::Create(body, {k_Tile_Step, -62.0f - Item_Daily_Gift::k_Size.y - 12.0f},
                                             content.m_Data_Home_Rewards.m_Character_Day_7);

    // Placed at -130 to pair with the video button at +130. Refresh_Buttons moves it to the middle
    // when it stands alone.
    engine::UI_Button& claim = Screen_Kit::Button(body, "Btn_Claim", {0.5f, 0.0f}, {-130.0f, 56.0f}, {240.0f, 76.0f},
                                                  "ui/button_green", " ", 32.0f);
    claim.Add_On_Click(panel, [&panel] { panel._Btn_Claim_OnClick(); });
    panel.m_Btn_Claims = &claim;
    const Shop_Kit::Video_Button ads = Shop_Kit::Make_Video_Button(body, "Btn_Claim_Ads", {130.0f, 56.0f}, {240.0f, 76.0f}, 28.0f);
    ads.m_Button->Add_On_Click(panel, [&panel] { panel._Btn_Claim_Ads_OnClick(); });
    panel.m_Btn_Claim_Ads = ads.m_Button;
    panel.m_Bg_No_Ads = ads.m_Cover;

    engine::UI_Rect& come_Back = Screen_Kit::Element(body, "Come_Back", {0.5f, 0.0f}, {0.0f, 70.0f}, {560.0f, 50.0f});
    panel.m_Txt_Come_Back = &Screen_Kit::Text(come_Back, "", 28.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    panel.m_Txt_Come_Back->Set_Bold(true);
    engine::UI_Rect& note = Screen_Kit::Element(body, "Note", {0.5f, 0.0f}, {0.0f, 14.0f}, {600.0f, 36.0f});
    panel.m_Txt_Note = &Screen_Kit::Text(note, "", 18.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    panel.m_Notice = &Home_Notice_Line::Create(body, {0.5f, 0.0f}, {0.0f, 142.0f}, 480.0f);

    // A change of language while the panel is visible rewrites its texts at once. A hidden panel
    // can skip this, since OnReadyOpenUI loads them again.
    engine::Localization::Add_Listener(panel, [&panel] {
        if (panel.Get_Object().Is_Active_In_Hierarchy()) panel.Load_Data();
    });
    return panel;
}

// ---- Queries ----

Item_Daily_Gift* UI_Daily_Gift::Get_Item(int day) const
{
    // Days count from zero: 0 to 5 are in the array, 6 is the separate seventh tile, and any other
    // number gives null.
    if (day >= 0 && day < 6) return item_Daily_1_6[static_cast<std::size_t>(day)].Get();
    return day == 6 ? m_Item_Day_7.Get() : nullptr;
}

// This reads the button's own active flag, not that of its parents, so the answer does not depend
// on the panel being open.
bool UI_Daily_Gift::Get_Is_Claim_Shown() const { return m_Btn_Claims && m_Btn_Claims->Get_Object().Is_Active_Self(); }
bool UI_Daily_Gift::Get_Is_Claim_Ads_Shown() const { return m_Btn_Claim_Ads && m_Btn_Claim_Ads->Get_Object().Is_Active_Self(); }
bool UI_Daily_Gift::Get_Is_Ads_Covered() const { return Screen_Kit::Is_Shown(m_Bg_No_Ads); }

const std::string& UI_Daily_Gift::Get_Txt_Notice() const
{
    const Home_Notice_Line* notice = m_Notice.Get();
    return notice ? notice->Get_Text() : k_No_Text;
}

// ---- Opening ----

void UI_Daily_Gift::OnReadyOpenUI()
{
    // A paid claim leaves the lock set, so each opening has to release it or the claim buttons
    // would stay dead.
    m_Is_Lock_Click = false;
    // A delayed close left over from an earlier claim would otherwise shut the panel just after it
    // was opened again.
    Cancel_Invoke(k_Call_Close);
    Load_Data();
    DataSaved::Set_Is_Show_UI_Daily_Gift(true);
    if (auto* animator = Get_Object().Get_Component_In_Children<engine::UI_Animator>(true)) animator->Play(engine::UI_Animator::k_Open);
    // Opened again while open (a detour, a refresh): one check, not one more each time.
    Cancel_Invoke(k_Call_Check_Ads);
    // The first run can wait a full interval because Load_Data has just refreshed the buttons.
    // Real time keeps the check independent of game time.
    Invoke_Repeating(k_Call_Check_Ads, k_Seconds_Check_Ads, k_Seconds_Check_Ads, [this] { Refresh_Buttons(); }, engine::Time_Kind::Real);
}

// Reads the state first, then writes the texts, then draws, because both refresh methods work from
// the copies made here. It can be run again at any moment, and the language listener and a refused
// claim rely on that.
void UI_Daily_Gift::Load_Data()
{
    m_State = Daily_Gift::Load_Data(m_Content->m_Data_Home_Rewards);
    m_Today_Claimed = m_State.m_Today_Claimed;
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick(texts.m_Title_Daily_Gift));
    Screen_Kit::Set_Text(m_Txt_Come_Back, Screen_Kit::Pick(texts.m_Come_Back_Tomorrow));
    Screen_Kit::Set_Text(m_Txt_Note, Screen_Kit::Pick(texts.m_Streak_Note));
    Home_Kit::Set_Label(m_Btn_Claims.Get(), Screen_Kit::Pick(texts.m_Claim));
    // The factor comes from the reward data, so the label follows a change there: a multiplier of
    // 3 makes it end in " x3".
    const std::string video = "<sprite=0> " + Screen_Kit::Pick(texts.m_Claim) + " x" +
                              std::to_string(m_Content->m_Data_Home_Rewards.m_Ads_Multiplier_Daily_Gift);
    Shop_Kit::Set_Video_Label(m_Btn_Claim_Ads.Get(), m_Bg_No_Ads.Get(), video);
    Refresh_Tiles();
    Refresh_Buttons();
}

// Each tile shows what its day pays now: the day-3 and day-7 characters until they are given, and the
// gems or Money (with their own picture and amount, the seventh day's included) otherwise.
Item_Daily_Gift::Look UI_Daily_Gift::Make_Look(int day, Status_Collect_Daily status) const
{
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    // Used only below the character branch, which returns before the kind or amount is read.
    const Daily_Gift::Reward reward = Daily_Gift::Get_Reward(m_Content->m_Data_Home_Rewards, day, false);
    Item_Daily_Gift::Look look;
    look.m_Status = status;
    look.m_Txt_Day = Screen_Kit::Pick(texts.m_Day) + std::to_string(day + 1);
    look.m_Txt_Claimed = Screen_Kit::Pick(texts.m_Claimed);
    // Indexes 2 and 6 are the third and seventh days. The other days never show a character, so no
    // check is made for them.
    const bool shows_Character = day == 2 ? Daily_Gift::Is_Day_3_Character_Shown()
                                 : day == 6 ? Daily_Gift::Is_Day_7_Character_Shown()
                                            : false;
    if (shows_Character) {
        const Type_Character character =
            day == 2 ? m_Content->m_Data_Home_Rewards.m_Character_Day_3 : m_Content->m_Data_Home_Rewards.m_Character_Day_7;
        look.m_Is_Character = true;
        look.m_Icon = m_Content->Get_Icon_Skin_Small_Character(character, false);
        // A character has no amount, so its name takes that line.
        look.m_Txt_Amount = Screen_Kit::Pick(m_Content->Get_Data_Info_Character(character).name_Character);
        return look;
    }
    // Only Coin is tested for, so any other kind gets the money picture.
    const bool is_Coin = reward.m_Kind == Daily_Gift::Reward_Kind::Coin;
    look.m_Icon = is_Coin ? "shop/gem_pile" : "shop/money_pile";
    look.m_Txt_Amount = "+" + std::to_string(reward.m_Amount);
    return look;
}

void UI_Daily_Gift::Refresh_Tiles()
{
    // Draws m_State as it stands, so the caller must have renewed it first. A tile that no longer
    // exists is skipped.
    for (int day = 0; day < Daily_Gift::k_Days; ++day)
        if (Item_Daily_Gift* item = Get_Item(day)) item->Show(Make_Look(day, m_State.m_All_Status_Collect[static_cast<std::size_t>(day)]));
}

// Runs on every repeat of the check, so it reuses the loaded state and asks afresh only whether a
// video is ready.
void UI_Daily_Gift::Refresh_Buttons()
{
    const int day = m_State.Get_Day();
    const bool can_Claim = !m_Today_Claimed;
    // The character days take no video: there is nothing to triple.
    const bool ads = can_Claim && day != 2 && day != 6;
    if (engine::UI_Button* claim = m_Btn_Claims.Get()) {
        claim->Get_Object().Set_Active(can_Claim);
        // With the video button beside it the claim sits at x -130, alone at 0. The height of 56
        // repeats the one given in Create, and the two must stay equal.
        if (auto* r = claim->Get_Object().Get_Component<engine::UI_Rect>()) r->Set_Anchored_Position({ads ? -130.0f : 0.0f, 56.0f});
    }
    if (engine::UI_Button* video = m_Btn_Claim_Ads.Get()) video->Get_Object().Set_Active(ads);
    Screen_Kit::Set_Shown(m_Bg_No_Ads, !Ads_Controller::Is_Avable_Video());
    // The line appears exactly when the claim button is hidden, so the panel offers either a claim
    // or the reason there is none.
    if (engine::UI_Text* line = m_Txt_Come_Back.Get()) line->Get_Object().Set_Active(!can_Claim);
}

// ---- Claims ----

void UI_Daily_Gift::_Btn_Claim_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    On_Ready_Claim(false);
}

void UI_Daily_Gift::_Btn_Claim_Ads_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    // Tested before the video starts, so that nobody watches one whose claim the lock would then
    // turn away.
    if (m_Is_Lock_Click) return;
    // Asked again at the click because the cover may be up to a quarter of a second out of date.
    if (!Ads_Controller::Is_Avable_Video()) {
        if (Home_Notice_Line* notice = m_Notice.Get()) notice->Show(Screen_Kit::Pick(m_Content->m_Texts_Shop.m_No_Video));
        return;
    }
    // The callback runs after this method may have returned, and the panel can be gone by then.
    // The handle gives null in that case and the claim is dropped.
    engine::Handle<UI_Daily_Gift> self(this);
    Ads_Controller::Show_Video_Reward(
        [self] {
            if (UI_Daily_Gift* panel = self.Get()) panel->On_Ready_Claim(true);
        },
        {});
}

// Takes the lock, claims, redraws from the new state and then shows the reward, either as a
// character or as a running count. After a paid claim the lock is not released here: it holds
// through the count and the closing until OnReadyOpenUI clears it.
void UI_Daily_Gift::On_Ready_Claim(bool is_By_Video)
{
    if (m_Is_Lock_Click) return;
    m_Is_Lock_Click = true;
    // Both sums must be read before Claim changes them, since the count starts from the old value.
    const int coin_Before = DataSaved::Get_Sum_Coin();
    const int money_Before = DataSaved::Get_Sum_Money();
    const std::optional<Daily_Gift::Reward> reward = Daily_Gift::Claim(m_Content->m_Data_Home_Rewards, is_By_Video);
    // Nothing was paid, so the lock is released and the panel reloaded to show what the save holds
    // now.
    if (!reward) {
        m_Is_Lock_Click = false;
        Load_Data();
        return;
    }
    if (is_By_Video) Analytics_Event::Log_Event_ADS_Daily_Reward();
    Canvas_Home* canvas = Canvas_Home::Instance();
    UI_Home* home = canvas ? canvas->Get_UI_Home() : nullptr;
    if (home) home->Refresh_Per_Second();
    // The claim changed the saved state, so the copy is renewed before the tiles are drawn. The
    // texts are unaffected, which is why the full Load_Data is not needed.
    m_State = Daily_Gift::Load_Data(m_Content->m_Data_Home_Rewards);
    m_Today_Claimed = true;
    Refresh_Tiles();
    Refresh_Buttons();
    // A character changes no balance to count up, so this branch skips the counters and the
    // delayed close and opens the panel again.
    if (reward->m_Kind == Daily_Gift::Reward_Kind::Character) {
        if (home) home->Update_UI_Shop_Character();
        if (UI_Home_Notice_Manager* notices = UI_Home_Notice_Manager::Instance()) notices->Open_UI_Collect_Reward_Skin(reward->m_Character);
        Open_UI();
        return;
    }
    const bool is_Coin = reward->m_Kind == Daily_Gift::Reward_Kind::Coin;
    Home_Counter* counter = is_Coin ? m_Counter_Coin.Get() : m_Counter_Money.Get();
    const int before = is_Coin ? coin_Before : money_Before;
    // Read back from the save instead of adding the reward to the old sum, so the count ends on
    // what is stored. With 100 before and a gift of 50 it runs from 100 to 150.
    const int after = is_Coin ? DataSaved::Get_Sum_Coin() : DataSaved::Get_Sum_Money();
    engine::Handle<UI_Daily_Gift> self(this);
    // Runs once the count has ended. The balance signal is outside the panel check, so it is sent
    // even if the panel has gone. The panel then plays its closing animation and closes half a
    // second later.
    auto done = [self, is_Coin] {
        if (DataSaved* saved = DataSaved::Instance()) {
            if (is_Coin) saved->Notify_Data_Coin_Change();
            else saved->Notify_Data_Money_Change();
        }
        if (UI_Daily_Gift* panel = self.Get()) {
            panel->Play_Anim_Close_UI();
            panel->Schedule_Call(k_Call_Close, k_Seconds_Close_Anim, [self] {
                if (UI_Daily_Gift* open = self.Get()) open->Close_UI();
            }, engine::Time_Kind::Real);
        }
    };
    // Without a counter the final step is called directly, or the signal and the closing would
    // never come.
    if (counter) counter->Play_Count(before, after, k_Seconds_Count, done);
    else done();
}

// ---- Closing ----

void UI_Daily_Gift::Play_Anim_Close_UI()
{
    if (auto* animator = Get_Object().Get_Component_In_Children<engine::UI_Animator>(true)) animator->Play(engine::UI_Animator::k_Close);
}

// Closes at once, with no animation and no delay.
void UI_Daily_Gift::_Btn_Close_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    Close_UI();
}

void UI_Daily_Gift::_Btn_Close_With_Anim_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    Play_Anim_Close_UI();
    // Shares its call name with the close after a claim, so an opening or a closing cancels
    // whichever is waiting.
    Schedule_Call(k_Call_Close, k_Seconds_Close_Anim, [this] { Close_UI(); }, engine::Time_Kind::Real);
}

void UI_Daily_Gift::Perpare_Before_Close_UI()
{
    Cancel_Invoke(k_Call_Check_Ads);
    // If the player closes by hand during the delay, the waiting call must not close the panel a
    // second time.
    Cancel_Invoke(k_Call_Close);
    // A count cut short by the closing still leaves every balance on screen right.
    Raise_Balances();
    DataSaved::Increase_Count_Open_UI_Home();
    // A value means the next free turn is still some time away. Only an empty result lets the spin
    // panel open.
    if (Lucky_Spin::Check_Time_Spin().has_value()) return;
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (Base_UI* spin = canvas->m_UI_Spin.Get()) spin->Open_UI();
}
