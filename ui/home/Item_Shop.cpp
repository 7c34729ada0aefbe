// Item_Shop: building the free-gems tile, its cover and the gems paid after a watched video.
#include "ui/home/Item_Shop.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/Analytics_Event.h"
#include "save/DataSaved.h"
#include "save/Shop_Purchase.h"
#include "services/Ads_Controller.h"
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Shop.h"
#include "ui/match/Screen_Kit.h"

Item_Shop& Item_Shop::Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content)
{
    engine::UI_Rect& tile = Shop_Kit::Tile(parent, "Item_Shop_Free_Gem");
    Item_Shop& item = tile.Get_Object().Add_Component<Item_Shop>();
    item.m_Content = &content;
    item.m_Shop = &shop;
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
    engine::UI_Button& watch = Shop_Kit::Price_Button(self, "icon/ads");
    Shop_Kit::Set_Font_Size(&watch, 22.0f);
    if (auto* image = watch.Get_Object().Get_Component<engine::UI_Image>()) image->Set_Sprite("ui/button_orange");
    watch.Add_On_Click(item, [&item] { item._Btn_Free_Gem_OnClick(); });
    item.m_Btn_Watch = &watch;
    engine::UI_Rect& cover = Screen_Kit::Stretch(watch.Get_Object(), "Bg_No_Ads");
    Screen_Kit::Image(cover, "ui/button_grey", true).Set_Raycast_Target(false);
    engine::UI_Rect& cover_Label = Screen_Kit::Stretch(cover.Get_Object(), "Label");
    cover_Label.Set_Bottom(4.0f);
    engine::UI_Text& greyed = Screen_Kit::Text(cover_Label, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    greyed.Set_Bold(true);
    greyed.Set_Sprites({"icon/ads"});
    item.m_Bg_No_Ads = &cover.Get_Object();
    return item;
}

bool Item_Shop::Get_Is_Covered() const { return Screen_Kit::Is_Shown(m_Bg_No_Ads); }

void Item_Shop::Refresh()
{
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    const Model_Pack* pack = m_Content->Get_Pack(k_Type_Pack_Free_Gem);
    Screen_Kit::Set_Text(m_Txt_Name, pack ? Screen_Kit::Pick(pack->name) : std::string());
    Screen_Kit::Set_Text(m_Txt_Amount, "+" + std::to_string(m_Amount));
    const std::string label = "<sprite=0> " + Screen_Kit::Pick(texts.m_Watch_Video);
    Shop_Kit::Set_Price(m_Btn_Watch.Get(), label, true);
    if (auto* image = m_Btn_Watch ? m_Btn_Watch->Get_Object().Get_Component<engine::UI_Image>() : nullptr)
        image->Set_Sprite("ui/button_orange");
    if (engine::Scene_Object* cover = m_Bg_No_Ads.Get())
        if (engine::Scene_Object* line = cover->Find_Child("Label"))
            if (auto* text = line->Get_Component<engine::UI_Text>()) text->Set_Text(label);
    Refresh_Cover();
}

void Item_Shop::Refresh_Cover() { Screen_Kit::Set_Shown(m_Bg_No_Ads, !Ads_Controller::Is_Avable_Video()); }

void Item_Shop::_Btn_Free_Gem_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    UI_Shop* shop = m_Shop.Get();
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
            const int before = DataSaved::Get_Sum_Coin();
            if (!Shop_Purchase::Credit_Free_Coin(item->m_Amount)) return;
            Analytics_Event::Log_Event_ADS_Shop_Free_Coin();
            if (UI_Shop* open = item->m_Shop.Get()) open->Play_Count(Type_Money::Coin, before, DataSaved::Get_Sum_Coin());
            else if (DataSaved* saved = DataSaved::Instance()) saved->Notify_Data_Coin_Change();
        },
        {});
}
