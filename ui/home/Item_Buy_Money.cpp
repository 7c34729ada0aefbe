// Item_Buy_Money: building the exchange tile, its look by the gems held, and the exchange itself.
#include "ui/home/Item_Buy_Money.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Shop_Purchase.h"
#include "services/Analytics_Event.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Shop.h"
#include "ui/match/Screen_Kit.h"

// Sells a fixed amount of Money for gems from one shop tile. The texts and prices come from the
// game content and the balances from the save, and the tile redraws itself whenever the gem signal
// rises while it is enabled. A tap goes through Shop_Purchase, and its result decides between a
// notice, silence, or a counting effect on the shop's counter. The content is held by plain
// pointer and must outlive the tile; the shop is held by handle and checked before use.
Item_Buy_Money& Item_Buy_Money::Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content)
{
    engine::UI_Rect& tile = Shop_Kit::Tile(parent, "Item_Buy_Money");
    Item_Buy_Money& item = tile.Get_Object().Add_Component<Item_Buy_Money>();
    item.m_Content = &content;
    item.m_Shop = &shop;
    engine::Scene_Object& self = tile.Get_Object();
    engine::UI_Rect& glow = Screen_Kit::Stretch(self, "Highlight");
    glow.Set_Left(-10.0f);
    glow.Set_Right(-10.0f);
    glow.Set_Top(-10.0f);
    glow.Set_Bottom(-10.0f);
    Screen_Kit::Image(glow, "home/cell_highlight", true).Set_Raycast_Target(false);
    Home_Kit::Add_Loop(glow.Get_Object(), engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.03f, 1.03f}, 0.5);
    // Hidden until Set_Highlight asks for it.
    glow.Get_Object().Set_Active(false);
    item.m_Highlight = &glow.Get_Object();
    engine::UI_Rect& name = Screen_Kit::Element(self, "Name", {0.5f, 1.0f}, {0.0f, -10.0f}, {276.0f, 34.0f});
    item.m_Txt_Name = &Screen_Kit::Text(name, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    item.m_Txt_Name->Set_Bold(true);
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.5f, 1.0f}, {0.0f, -42.0f}, {90.0f, 90.0f});
    Screen_Kit::Image(icon, "shop/money_pile").Set_Raycast_Target(false);
    engine::UI_Rect& amount = Screen_Kit::Element(self, "Amount", {0.5f, 0.0f}, {0.0f, 80.0f}, {270.0f, 36.0f});
    item.m_Txt_Amount = &Screen_Kit::Text(amount, "", 32.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
    item.m_Txt_Amount->Set_Bold(true);
    engine::UI_Button& buy = Shop_Kit::Price_Button(self, "icon/gem");
    // The handler is registered with the item as its owner, the same object the lambda refers to.
    buy.Add_On_Click(item, [&item] { item._Btn_Buy_Money_OnClick(); });
    item.m_Btn_Buy = &buy;
    return item;
}

void Item_Buy_Money::On_Enable()
{
    // The subscription lasts only while the tile is enabled; On_Disable drops it. With no save
    // present it is skipped.
    if (DataSaved* saved = DataSaved::Instance())
        m_Coin_Subscription.Listen(*this, saved->m_Live_Data_Coin_Change, [this] { Refresh(); });
    // Gems may have changed while the tile was hidden and not listening, so it is redrawn on each
    // enable.
    Refresh();
}

void Item_Buy_Money::On_Disable()
{
    m_Coin_Subscription.Drop();
    // This is raised on every hide, whether or not anything was bought.
    if (DataSaved* saved = DataSaved::Instance()) saved->Notify_Data_Money_Change();
}

void Item_Buy_Money::Set_Highlight(bool is_Shown) { Screen_Kit::Set_Shown(m_Highlight, is_Shown); }
bool Item_Buy_Money::Get_Is_Highlight() const { return Screen_Kit::Is_Shown(m_Highlight); }

void Item_Buy_Money::Refresh()
{
    const Model_Exchange_Money& exchange = m_Content->m_Data_Shop.m_Exchange_Money;
    Screen_Kit::Set_Text(m_Txt_Name, Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Exchange_Money));
    Screen_Kit::Set_Text(m_Txt_Amount, "+" + std::to_string(exchange.m_Money));
    // Exactly enough counts as enough: at a price of 10, a balance of 10 passes and 9 does not.
    // The tag in front puts the gem sprite inside the text.
    Shop_Kit::Set_Price(m_Btn_Buy.Get(), "<sprite=0> " + std::to_string(exchange.m_Price_Coin),
                        DataSaved::Get_Sum_Coin() >= exchange.m_Price_Coin);
}

// Leaves the decision to Shop_Purchase and does not look at the button's grey state, so a tap with
// too few gems still gets here and is answered with a notice.
void Item_Buy_Money::_Btn_Buy_Money_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    UI_Shop* shop = m_Shop.Get();
    // Must be read before the purchase, which changes the balance; afterwards the start of the
    // count would be lost.
    const int before = DataSaved::Get_Sum_Money();
    switch (Shop_Purchase::Buy_Money(m_Content->m_Data_Shop.m_Exchange_Money)) {
    case Shop_Purchase::Result::Short:
        if (shop) shop->Show_Notice(Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Not_Enough_Gem));
        return;
    // Ends quietly: no notice, no analytics event and no count.
    case Shop_Purchase::Result::Not_Saved: return;
    case Shop_Purchase::Result::Bought: break;
    }
    // Only a completed purchase gets this far, so refused taps are not logged.
    Analytics_Event::Log_Event_Buy_Money();
    // Counts from the old balance to the one now in the save, for example 500 to 1500 for an
    // exchange of 1000. If the shop is gone, only the effect is left out.
    if (shop) shop->Play_Count(Type_Money::Money, before, DataSaved::Get_Sum_Money());
}
