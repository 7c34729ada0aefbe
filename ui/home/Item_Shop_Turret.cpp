// Item_Shop_Turret: building a buildable's tile, its stock badge and price look, and the purchase.
#include "ui/home/Item_Shop_Turret.h"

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

namespace {
const std::string k_No_Text;
}

Item_Shop_Turret& Item_Shop_Turret::Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content,
                                           Type_Turret type_Turret)
{
    engine::UI_Rect& tile = Shop_Kit::Tile(parent, "Item_Shop_Turret_" + std::string(Enum_Name(type_Turret)));
    Item_Shop_Turret& item = tile.Get_Object().Add_Component<Item_Shop_Turret>();
    item.m_Type_Turret = type_Turret;
    engine::Scene_Object& self = tile.Get_Object();
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.5f, 1.0f}, {0.0f, -12.0f}, {104.0f, 104.0f});
    Screen_Kit::Image(icon, content.Get_Sprite_Turret(type_Turret, 0)).Set_Raycast_Target(false);
    engine::UI_Rect& badge = Screen_Kit::Element(icon.Get_Object(), "Badge_Owned", {1.0f, 0.0f}, {34.0f, -6.0f}, {64.0f, 36.0f});
    Screen_Kit::Image(badge, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& owned = Screen_Kit::Stretch(badge.Get_Object(), "Owned");
    item.m_Txt_Owned = &Screen_Kit::Text(owned, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    item.m_Txt_Owned->Set_Bold(true);
    item.m_Badge_Owned = &badge.Get_Object();
    engine::UI_Rect& name = Screen_Kit::Element(self, "Name", {0.5f, 1.0f}, {0.0f, -122.0f}, {270.0f, 40.0f});
    item.m_Txt_Name = &Screen_Kit::Text(name, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
    item.m_Txt_Name->Set_Bold(true);
    item.Build_Price(shop, content, Type_Money::Money);
    return item;
}

bool Item_Shop_Turret::Get_Is_Tut() const
{
    return m_Type_Turret == Type_Turret::Repair_Station && Shop_Purchase::Is_Tut_Repair_Pending();
}

const std::string& Item_Shop_Turret::Get_Txt_Owned() const
{
    return Screen_Kit::Is_Shown(m_Badge_Owned) ? Screen_Kit::Text_Of(m_Txt_Owned) : k_No_Text;
}

void Item_Shop_Turret::Refresh()
{
    Screen_Kit::Set_Text(m_Txt_Name, Screen_Kit::Pick(m_Content->Get_Data_Info_Turret(m_Type_Turret, 0).model_Names));
    const int owned = DataSaved::Get_Sum_Item_Shop_Turret(m_Type_Turret);
    Screen_Kit::Set_Text(m_Txt_Owned, "x" + std::to_string(owned));
    Screen_Kit::Set_Shown(m_Badge_Owned, owned > 0);
    const Data_Item_Shop_Turret* record = m_Content->Get_Data_Item_Shop_Turret(m_Type_Turret);
    Show_Price(record ? record->m_Price.m_Price : 0, Get_Is_Tut());
}

void Item_Shop_Turret::_Btn_Buy_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    UI_Shop* shop = m_Shop.Get();
    if (Get_Is_Tut()) {
        Shop_Purchase::Take_Tut_Repair_Station();
        if (shop) shop->Refresh_All();
        return;
    }
    const Data_Item_Shop_Turret* record = m_Content->Get_Data_Item_Shop_Turret(m_Type_Turret);
    if (!record) return;
    switch (Shop_Purchase::Buy_Turret(m_Type_Turret, record->m_Price.m_Price)) {
    case Shop_Purchase::Result::Bought:
        Analytics_Event::Log_Event_Buy_Turret(m_Type_Turret);
        Refresh();
        return;
    case Shop_Purchase::Result::Short:
        if (shop) shop->Say_Short(m_From_UI, Type_Money::Money);
        return;
    case Shop_Purchase::Result::Not_Saved: return;
    }
}
