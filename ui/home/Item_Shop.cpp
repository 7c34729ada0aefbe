// Item_Shop: building the free-gems tile, its cover and the gems paid after a watched video.
#include "ui/home/Item_Shop.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Shop_Purchase.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Event.h"
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Shop.h"
#include "ui/match/Screen_Kit.h"

// Offers gems for watching a rewarded video. The amount is fixed at creation from the pack's first
// reward, Refresh writes the texts, and Refresh_Cover matches the cover to whether a video is
// available. A tap asks about availability again, then starts the video; its reward callback
// credits the gems, logs the event and lets the shop count the balance up.
Item_Shop& Item_Shop::Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content)
{
    engine::UI_Rect& tile = Shop_Kit::Tile(parent, "Item_Shop_Free_Gem");
    Item_Shop& item = tile.Get_Object().Add_Component<Item_Shop>();
    item.m_Content = &content;
    item.m_Shop = &shop;
    // If the pack is missing or has no rewards, the amount stays 0 and the tile reads "+0".
    if (const Model_Pack* pack = content.Get_Pack(k_Type_Pack_Free_Gem); pack && !pack->list_Reward.empty())
        item.m_Amount = pack->list_Reward.front().number;
    engine::Scene_Object& self = tile.Get_Object();
    engine::UI_Rect& name = Screen_Kit::Element(self, "Name", {0.5f, 1.0f}, {0.0f, -10.0f}, {276.0f, 34.0f});
    item.m_Txt_Name = &Screen_Kit::Text(name, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    item.m_Txt_Name->Set_Bold(true);
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.5f, 1.0f}, {0.0f, -42.0f}, {90.0f, 90.0f});
    Screen_Kit::Image(icon, "shop/gem_pile").Set_Raycast_Target(false);
    engine::UI_Rect& amount = Screen_Kit::Element(self, "Amount", {0.5f, 0.0f}, {0.0f, 80.0f}, {270.0f, 36.0f});
    item.m_Txt_Amount = &Screen_Kit::Text(amount, "", 32.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
    item.m_Txt_Amount->Set_Bold(true);
    const Shop_Kit::Video_Button watch = Shop_Kit::Make_Video_Button(self, "Btn_Watch", {0.0f, 12.0f}, {236.0f, 66.0f}, 22.0f);
    watch.m_Button->Add_On_Click(item, [&item] { item._Btn_Free_Gem_OnClick(); });
    item.m_Btn_Watch = watch.m_Button;
    item.m_Bg_No_Ads = watch.m_Cover;
    return item;
}

bool Item_Shop::Get_Is_Covered() const { return Screen_Kit::Is_Shown(m_Bg_No_Ads); }

void Item_Shop::Refresh()
{
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    const Model_Pack* pack = m_Content->Get_Pack(k_Type_Pack_Free_Gem);
    // The pack is looked up again only for its name, and a missing pack gives an empty one. The
    // amount is the value stored by Create.
    Screen_Kit::Set_Text(m_Txt_Name, pack ? Screen_Kit::Pick(pack->name) : std::string());
    Screen_Kit::Set_Text(m_Txt_Amount, "+" + std::to_string(m_Amount));
    Shop_Kit::Set_Video_Label(m_Btn_Watch.Get(), m_Bg_No_Ads.Get(), "<sprite=0> " + Screen_Kit::Pick(texts.m_Watch_Video));
    Refresh_Cover();
}

void Item_Shop::Refresh_Cover() { Screen_Kit::Set_Shown(m_Bg_No_Ads, !Ads_Controller::Is_Avable_Video()); }

void Item_Shop::_Btn_Free_Gem_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    UI_Shop* shop = m_Shop.Get();
    // Availability may have changed since the cover was last drawn, so the tap checks for itself
    // and corrects the cover before showing the notice.
    if (!Ads_Controller::Is_Avable_Video()) {
        Refresh_Cover();
        if (shop) shop->Show_Notice(Screen_Kit::Pick(m_Content->m_Texts_Shop.m_No_Video));
        return;
    }
    engine::Handle<Item_Shop> self(this);
    Ads_Controller::Show_Video_Reward(
        [self] {
            Item_Shop* item = self.Get();
            if (!item) return;
            // Read before the credit, because the count needs the old balance: 40 gems and a
            // credit of 30 count from 40 to 70.
            const int before = DataSaved::Get_Sum_Coin();
            // A refused credit stops here, with no event logged and no count started.
            if (!Shop_Purchase::Credit_Free_Coin(item->m_Amount)) return;
            Analytics_Event::Log_Event_ADS_Shop_Free_Coin();
            // If the shop is gone there is nothing to run the count, so the coin signal is sent
            // directly instead.
            if (UI_Shop* open = item->m_Shop.Get()) open->Play_Count(Type_Money::Coin, before, DataSaved::Get_Sum_Coin());
            else if (DataSaved* saved = DataSaved::Instance()) saved->Notify_Data_Coin_Change();
        },
        {});
}
