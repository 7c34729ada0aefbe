// Item_Shop_Support: building a support item's tile, its price look and the purchase or free tutorial item.
#include "ui/home/Item_Shop_Support.h"

#include "core/Enum_Names.h"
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
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Shop.h"
#include "ui/match/Screen_Kit.h"

Item_Shop_Support& Item_Shop_Support::Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content,
                                             Type_Item_Support type_Item_Support)
{
    engine::UI_Rect& tile = Shop_Kit::Tile(parent, "Item_Shop_Support_" + std::string(Enum_Name(type_Item_Support)));
    Item_Shop_Support& item = tile.Get_Object().Add_Component<Item_Shop_Support>();
    item.m_Content = &content;
    item.m_Shop = &shop;
    item.m_Type_Item_Support = type_Item_Support;
    engine::Scene_Object& self = tile.Get_Object();
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.0f, 1.0f}, {14.0f, -14.0f}, {84.0f, 84.0f});
    Screen_Kit::Image(icon, content.Get_Icon_Item_Support_Home(type_Item_Support)).Set_Raycast_Target(false);
    engine::UI_Rect& owned = Screen_Kit::Element(self, "Owned", {0.0f, 1.0f}, {12.0f, -102.0f}, {90.0f, 30.0f});
    item.m_Txt_Owned = &Screen_Kit::Text(owned, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    item.m_Txt_Owned->Set_Bold(true);
    engine::UI_Rect& des = Screen_Kit::Element(self, "Description", {1.0f, 1.0f}, {-12.0f, -12.0f}, {178.0f, 146.0f});
    item.m_Txt_Des = &Screen_Kit::Text(des, "", 19.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_White);
    item.m_Txt_Des->Set_Wrapping(true);
    engine::UI_Button& buy = Shop_Kit::Price_Button(self, "icon/gem");
    buy.Add_On_Click(item, [&item] { item._Btn_Buy_OnClick(); });
    item.m_Btn_Buy = &buy;
    item.m_Hand = &Shop_Kit::Hand(buy.Get_Object(), {1.0f, 0.5f}, {-40.0f, 0.0f});
    return item;
}

bool Item_Shop_Support::Get_Is_Tut() const
{
    return m_Type_Item_Support == Type_Item_Support::Door_Protect && Shop_Purchase::Is_Tut_Door_Pending();
}

bool Item_Shop_Support::Get_Is_Hand_Shown() const { return Screen_Kit::Is_Shown(m_Hand); }
const std::string& Item_Shop_Support::Get_Txt_Owned() const { return Screen_Kit::Text_Of(m_Txt_Owned); }

void Item_Shop_Support::On_Enable()
{
    if (DataSaved* saved = DataSaved::Instance())
        m_Coin_Subscription.Listen(*this, saved->m_Live_Data_Coin_Change, [this] { Refresh(); });
    Refresh();
}

void Item_Shop_Support::On_Disable() { m_Coin_Subscription.Drop(); }

void Item_Shop_Support::Refresh()
{
    const Data_Item_Support& record = m_Content->Get_Data_Item_Support(m_Type_Item_Support);
    Screen_Kit::Set_Text(m_Txt_Des, Screen_Kit::Pick(record.m_Des));
    Screen_Kit::Set_Text(m_Txt_Owned, "x" + std::to_string(DataSaved::Get_Sum_Item_Support(m_Type_Item_Support)));
    const bool is_Tut = Get_Is_Tut();
    if (is_Tut) Shop_Kit::Set_Price(m_Btn_Buy.Get(), Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Free), true);
    else Shop_Kit::Set_Price(m_Btn_Buy.Get(), "<sprite=0> " + std::to_string(record.m_Price), DataSaved::Get_Sum_Coin() >= record.m_Price);
    Screen_Kit::Set_Shown(m_Hand, is_Tut);
}

void Item_Shop_Support::_Btn_Buy_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    UI_Shop* shop = m_Shop.Get();
    if (Get_Is_Tut()) {
        // Only the tutorial's own item is free: the other tiles keep their prices during the step.
        if (Shop_Purchase::Take_Tut_Door_Item()) Analytics_Event::Log_Event_Buy_Item(m_Type_Item_Support);
        if (shop) shop->Refresh_All();
        return;
    }
    const int price = m_Content->Get_Data_Item_Support(m_Type_Item_Support).m_Price;
    switch (Shop_Purchase::Buy_Item_Support(m_Type_Item_Support, price)) {
    case Shop_Purchase::Result::Bought:
        Analytics_Event::Log_Event_Buy_Item(m_Type_Item_Support);
        Refresh();
        return;
    case Shop_Purchase::Result::Short:
        if (shop) shop->Say_Short(m_From_UI, Type_Money::Coin);
        return;
    case Shop_Purchase::Result::Not_Saved: return;
    }
}
