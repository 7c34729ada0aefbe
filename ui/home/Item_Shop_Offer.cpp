// Item_Shop_Offer: building the price button and its hand, the price's look and the balance watch.
#include "ui/home/Item_Shop_Offer.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Shop.h"
#include "ui/match/Screen_Kit.h"

// Gives a priced tile its button and hand, and keeps the price's look in step with one balance.
// Build_Price must come before the tile is enabled, because On_Enable picks its signal by
// m_Type_Money and calls the derived Refresh, which needs the content and the button.
void Item_Shop_Offer::Build_Price(UI_Shop& shop, const Game_Content& content, Type_Money type_Money)
{
    m_Content = &content;
    m_Shop = &shop;
    m_Type_Money = type_Money;
    engine::UI_Button& buy = Shop_Kit::Price_Button(Get_Object(), type_Money == Type_Money::Money ? "icon/money" : "icon/gem");
    buy.Add_On_Click(*this, [this] { _Btn_Buy_OnClick(); });
    m_Btn_Buy = &buy;
    m_Hand = &Shop_Kit::Hand(buy.Get_Object(), {1.0f, 0.5f}, {-40.0f, 0.0f});
}

void Item_Shop_Offer::Show_Price(int price, bool is_Tut)
{
    const int balance = m_Type_Money == Type_Money::Money ? DataSaved::Get_Sum_Money() : DataSaved::Get_Sum_Coin();
    // The tutorial label is lit whatever the balance. Otherwise a balance equal to the price is
    // enough: at a price of 80, 80 is lit and 79 is grey.
    if (is_Tut) Shop_Kit::Set_Price(m_Btn_Buy.Get(), Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Free), true);
    else Shop_Kit::Set_Price(m_Btn_Buy.Get(), "<sprite=0> " + std::to_string(price), balance >= price);
    Screen_Kit::Set_Shown(m_Hand, is_Tut);
}

bool Item_Shop_Offer::Get_Is_Hand_Shown() const { return Screen_Kit::Is_Shown(m_Hand); }

void Item_Shop_Offer::On_Enable()
{
    if (DataSaved* saved = DataSaved::Instance())
        m_Subscription.Listen(*this, m_Type_Money == Type_Money::Money ? saved->m_Live_Data_Blood_Change : saved->m_Live_Data_Coin_Change,
                              [this] { Refresh(); });
    Refresh();
}

// Pairs with On_Enable, so a hidden tile ignores balance changes and catches up through Refresh
// when shown again.
void Item_Shop_Offer::On_Disable() { m_Subscription.Drop(); }
