// UI_Buy_Item_Support: building the purchase panel, its offers and the one-change purchase.
#include "ui/match/UI_Buy_Item_Support.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Log.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_In_Game.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Event.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Item_Support.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Sells one unit of a support item from a popup, paid for in gems or by watching a video. Create
// builds the widgets once and leaves their texts empty. Open_UI then copies the item's kind and
// price from the button that asked, and OnReadyOpenUI writes them and starts a repeating Refresh.
// Both ways of paying end in Add_Item, which updates the item button and closes the panel.
// m_Is_Waiting_Video links the three click handlers: while a video is out, none of them acts.
constexpr const char* k_Call_Check_Ads = "Check_Ads";
constexpr double k_Time_Check_Ads = 0.25;

} // namespace

UI_Buy_Item_Support& UI_Buy_Item_Support::Create(engine::Scene_Object& parent)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Buy_Item_Support");
    const Screen_Kit::Popup_Parts popup = Screen_Kit::Popup(rect, {560.0f, 420.0f});
    // The references kept in the click lambdas point at this component, which the scene object
    // holds, so they stay valid after Create returns.
    UI_Buy_Item_Support& panel = rect.Get_Object().Add_Component<UI_Buy_Item_Support>();
    panel.m_Animator = popup.m_Animator;
    panel.m_Txt_Title = popup.m_Txt_Title;
    panel.m_Btn_Close = popup.m_Btn_Close;
    popup.m_Btn_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    engine::Scene_Object& box = popup.m_Box->Get_Object();

    engine::UI_Rect& slot = Screen_Kit::Element(box, "Slot", {0.0f, 1.0f}, {36.0f, -86.0f}, {140.0f, 140.0f});
    Screen_Kit::Image(slot, "ui/slot", true).Set_Raycast_Target(false);
    engine::UI_Rect& icon = Screen_Kit::Element(slot.Get_Object(), "Icon", {0.5f, 0.5f}, {}, {104.0f, 104.0f});
    // Starts without a picture, because one panel serves each kind of item; OnReadyOpenUI sets the
    // sprite of the kind being sold.
    panel.m_Icon = &Screen_Kit::Image(icon, "");
    panel.m_Icon->Set_Raycast_Target(false);
    panel.m_Icon->Set_Preserve_Aspect(true);
    engine::UI_Rect& owned = Screen_Kit::Element(box, "Owned", {0.0f, 1.0f}, {36.0f, -232.0f}, {140.0f, 36.0f});
    panel.m_Txt_Owned = &Screen_Kit::Text(owned, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    engine::UI_Rect& line = Screen_Kit::Element(box, "Description", {1.0f, 1.0f}, {-34.0f, -86.0f}, {330.0f, 180.0f});
    engine::UI_Text& description = Screen_Kit::Text(line, "", 26.0f, engine::UI_Align::Middle_Left);
    description.Set_Wrapping(true);
    panel.m_Txt_Description = &description;

    // Both buttons are 230 wide with centres at -126 and +126, so they cover -241 to -11 and 11 to
    // 241. That leaves a gap of 22 between them and 39 on either side of the 560 wide box.
    engine::UI_Button& buy = Screen_Kit::Button(box, "Btn_Buy", {0.5f, 0.0f}, {-126.0f, 30.0f}, {230.0f, 84.0f},
                                                "ui/button_green", "", 0.0f);
    engine::UI_Rect& price = Screen_Kit::Stretch(buy.Get_Object(), "Price");
    engine::UI_Text& price_Text = Screen_Kit::Text(price, "", 32.0f, engine::UI_Align::Middle_Center);
    price_Text.Set_Bold(true);
    price_Text.Set_Rich_Text(true);
    // The "<sprite=0>" in the price string picks entry 0 of this list, the gem, and needs rich
    // text switched on.
    price_Text.Set_Sprites({"icon/gem"});
    panel.m_Txt_Price = &price_Text;
    // The cover only shows the state as of the last Refresh; the click handler reads the balance
    // again for itself.
    panel.m_BG_Not_Enough_Gem = &Screen_Kit::Cover(buy);
    buy.Add_On_Click(panel, [&panel] { panel._Btn_Buy_OnClick(); });
    panel.m_Btn_Buy = &buy;

    const Screen_Kit::Icon_Button_Parts video = Screen_Kit::Icon_Button(box, "Btn_Ads", {0.5f, 0.0f}, {126.0f, 30.0f},
                                                                        {230.0f, 84.0f}, "ui/button_blue", "icon/ads", 26.0f);
    engine::UI_Button& ads = *video.m_Button;
    panel.m_Txt_Ads = video.m_Label;
    panel.m_BG_No_Ads = &Screen_Kit::Cover(ads);
    ads.Add_On_Click(panel, [&panel] { panel._Btn_Ads_OnClick(); });
    panel.m_Btn_Ads = &ads;
    return panel;
}

bool UI_Buy_Item_Support::Get_Is_Not_Enough_Shown() const { return Screen_Kit::Is_Shown(m_BG_Not_Enough_Gem); }
bool UI_Buy_Item_Support::Get_Is_No_Ads_Shown() const { return Screen_Kit::Is_Shown(m_BG_No_Ads); }
const std::string& UI_Buy_Item_Support::Get_Txt_Description() const { return Screen_Kit::Text_Of(m_Txt_Description); }
const std::string& UI_Buy_Item_Support::Get_Txt_Owned() const { return Screen_Kit::Text_Of(m_Txt_Owned); }
const std::string& UI_Buy_Item_Support::Get_Txt_Price() const { return Screen_Kit::Text_Of(m_Txt_Price); }

void UI_Buy_Item_Support::Open_UI(Item_Support* item_Support)
{
    // All fields are filled before Base_UI::Open_UI, since OnReadyOpenUI prints the price and uses
    // the kind. Clearing the waiting flag also makes a video callback left from an earlier opening
    // give nothing to this one.
    m_Item_Support = item_Support;
    if (!item_Support) {
        Close_UI();
        return;
    }
    m_Type_Item_Support = item_Support->Get_Type_Item_Support();
    const Data_Item_Support* entry = item_Support->Get_Data_Item_Support();
    // An item without a data entry gets price 0 here and an empty description later.
    m_Price = entry ? entry->m_Price : 0;
    m_Is_Waiting_Video = false;
    Base_UI::Open_UI();
}

void UI_Buy_Item_Support::OnReadyOpenUI()
{
    // A panel opened before it ever started gets here once it starts; without its button it goes.
    if (!m_Item_Support) {
        Close_UI();
        return;
    }
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick("Support item", "Vật phẩm hỗ trợ"));
    Screen_Kit::Set_Text(m_Txt_Ads, Screen_Kit::Get_Text("Watch_Video"));
    Screen_Kit::Set_Text(m_Txt_Price, "<sprite=0> " + std::to_string(m_Price));
    const Data_Item_Support* entry = m_Item_Support->Get_Data_Item_Support();
    Screen_Kit::Set_Text(m_Txt_Description, entry ? Screen_Kit::Pick(entry->m_Des) : std::string());
    if (const Data_In_Game* data = Data_In_Game::Instance())
        if (engine::UI_Image* icon = m_Icon.Get()) icon->Set_Sprite(data->Get_Content().Get_Icon_Item_Support_In_Game(m_Type_Item_Support));
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
    // Run once by hand, because the repeating call first fires only after a quarter of a second.
    Refresh();
    Invoke_Repeating(k_Call_Check_Ads, k_Time_Check_Ads, k_Time_Check_Ads, [this] { Refresh(); }, engine::Time_Kind::Real);
}

// Ends the repeating check that OnReadyOpenUI started, so the next opening begins with a single
// one.
void UI_Buy_Item_Support::Perpare_Before_Close_UI() { Cancel_Invoke(k_Call_Check_Ads); }

void UI_Buy_Item_Support::Refresh()
{
    // Reads the stock, the balance and the video state anew each time, as they can change while
    // the panel stands open. The comparison is strict: with a price of 30, a balance of 30 leaves
    // the button uncovered and 29 covers it.
    Screen_Kit::Set_Text(m_Txt_Owned, Screen_Kit::Format_Text("Owned", {std::to_string(DataSaved::Get_Sum_Item_Support(m_Type_Item_Support))}));
    Screen_Kit::Set_Shown(m_BG_Not_Enough_Gem, DataSaved::Get_Sum_Coin() < m_Price);
    Screen_Kit::Set_Shown(m_BG_No_Ads, !Ads_Controller::Is_Avable_Video());
}

void UI_Buy_Item_Support::_Btn_Buy_OnClick()
{
    if (m_Is_Waiting_Video) return;
    Ui_Sound_Hook::Play_Click();
    // Tested again at the tap, as the cover can be up to a quarter of a second behind the balance.
    if (DataSaved::Get_Sum_Coin() < m_Price) {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Show_Notice_Not_Enough_Gem();
        return;
    }
    // Opened before either change, so that the payment and the new item reach the save together
    // through Commit.
    Save_Batch batch;
    DataSaved::Decrease_Coin(m_Price, true);
    DataSaved::Increase_Sum_Item_Support(m_Type_Item_Support, 1);
    // On a failed commit the panel stays open and neither the event nor the button update happens,
    // so the player can tap again.
    if (!batch.Commit()) {
        engine::Log::Error("UI_Buy_Item_Support: the save did not take the purchase; nothing was paid");
        return;
    }
    Analytics_Event::Log_Event_Buy_Item(m_Type_Item_Support);
    Add_Item();
}

void UI_Buy_Item_Support::_Btn_Ads_OnClick()
{
    if (m_Is_Waiting_Video) return;
    Ui_Sound_Hook::Play_Click();
    if (!Ads_Controller::Is_Avable_Video()) {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Show_Notice_No_Internet();
        return;
    }
    // Set before the video is asked for, because the callback gives the reward only while this
    // flag is true.
    m_Is_Waiting_Video = true;
    Match_Pause::Hold(Pause_Reason::Buy_Item);
    // The video can outlast the panel, so the callback holds a handle and looks the panel up when
    // it runs instead of keeping a raw pointer.
    engine::Handle<UI_Buy_Item_Support> self = this;
    Ads_Controller::Show_Video_Reward([self](bool is_Earned) {
        // Released ahead of each early return: if the panel were gone and this came later, the
        // match would stay paused under this reason.
        Match_Pause::Release(Pause_Reason::Buy_Item);
        UI_Buy_Item_Support* panel = self.Get();
        if (!panel || !panel->m_Is_Waiting_Video) return;
        panel->m_Is_Waiting_Video = false;
        // A video that was not earned leaves the panel open, with its buttons live again.
        if (!is_Earned) return;
        DataSaved::Increase_Sum_Item_Support(panel->m_Type_Item_Support, 1);
        Analytics_Event::Log_Buy_Item_By_Ads(panel->m_Type_Item_Support);
        panel->Add_Item();
    });
}

void UI_Buy_Item_Support::Add_Item()
{
    // The stock is already in the save at this point, so a button that has gone meanwhile loses
    // only its redraw.
    if (Item_Support* item = m_Item_Support.Get()) item->Update_UI();
    Close_UI();
}

void UI_Buy_Item_Support::_Btn_Close_OnClick()
{
    if (m_Is_Waiting_Video) return;
    Ui_Sound_Hook::Play_Back();
    engine::Handle<UI_Buy_Item_Support> self = this;
    Ads_Controller::Show_IntertitalClose([self] {
        // The panel may have been destroyed or closed before the advertisement layer answers;
        // closing is done only if it still stands.
        if (UI_Buy_Item_Support* panel = self.Get(); panel && panel->Get_Object().Is_Active_Self()) panel->Close_UI();
    });
}
