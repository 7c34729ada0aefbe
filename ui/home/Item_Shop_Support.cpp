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
#include "save/DataSaved.h"
#include "save/Shop_Purchase.h"
#include "services/Analytics_Event.h"
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Shop.h"
#include "ui/match/Screen_Kit.h"

// Builds the tile of one support item, which is sold for Coin or, for the door item during its
// tutorial, given free. Refresh reads the description, the owned count and the price afresh each
// time. A tap goes to Shop_Purchase by one of two routes, the free item or the paid one, and the
// outcome decides what is logged and redrawn.
Item_Shop_Support& Item_Shop_Support::Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content,
                                             Type_Item_Support type_Item_Support)
{
    engine::UI_Rect& tile = Shop_Kit::Tile(parent, "Item_Shop_Support_" + std::string(Enum_Name(type_Item_Support)));
    Item_Shop_Support& item = tile.Get_Object().Add_Component<Item_Shop_Support>();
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
    item.Build_Price(shop, content, Type_Money::Coin);
    return item;
}

// Worked out on each call instead of stored, so the tile returns to its normal price on the first
// Refresh after the step stops pending.
bool Item_Shop_Support::Get_Is_Tut() const
{
    return m_Type_Item_Support == Type_Item_Support::Door_Protect && Shop_Purchase::Is_Tut_Door_Pending();
}

const std::string& Item_Shop_Support::Get_Txt_Owned() const { return Screen_Kit::Text_Of(m_Txt_Owned); }

void Item_Shop_Support::Refresh()
{
    const Data_Item_Support& record = m_Content->Get_Data_Item_Support(m_Type_Item_Support);
    Screen_Kit::Set_Text(m_Txt_Des, Screen_Kit::Pick(record.m_Des));
    Screen_Kit::Set_Text(m_Txt_Owned, "x" + std::to_string(DataSaved::Get_Sum_Item_Support(m_Type_Item_Support)));
    Show_Price(record.m_Price, Get_Is_Tut());
}

void Item_Shop_Support::_Btn_Buy_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    UI_Shop* shop = m_Shop.Get();
    if (Get_Is_Tut()) {
        // Only the tutorial's own item is free: the other tiles keep their prices during the step.
        if (Shop_Purchase::Take_Tut_Door_Item()) Analytics_Event::Log_Event_Buy_Item(m_Type_Item_Support);
        // Runs whether or not the item was granted, so "Free" and the hand follow the tutorial's
        // present state on all tiles.
        if (shop) shop->Refresh_All();
        return;
    }
    // Taken from the same record that Refresh displays, so the price asked is the price shown.
    const int price = m_Content->Get_Data_Item_Support(m_Type_Item_Support).m_Price;
    switch (Shop_Purchase::Buy_Item_Support(m_Type_Item_Support, price)) {
    // Logged only after a completed purchase; the Refresh brings the owned count up to date.
    case Shop_Purchase::Result::Bought:
        Analytics_Event::Log_Event_Buy_Item(m_Type_Item_Support);
        Refresh();
        return;
    // The origin set through Set_From_UI goes along, so the shop knows where a short balance leads
    // back to.
    case Shop_Purchase::Result::Short:
        if (shop) shop->Say_Short(m_From_UI, Type_Money::Coin);
        return;
    // No event and no notice here, and the tile is not redrawn by this branch.
    case Shop_Purchase::Result::Not_Saved: return;
    }
}
