// Item_Shop_Home: building a strip tile and showing its entry's state.
#include "ui/home/Item_Shop_Home.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "defence/Utils.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Character_Kit.h"
#include "ui/home/UI_Info_Skin.h"
#include "ui/match/Screen_Kit.h"

namespace {
// Builds a strip tile that stands for either a character or a boss, and draws its state. The
// setters store the entry and go through Update_State_Data, which draws only after On_Enable has
// raised is_Start. Drawing then splits by kind to collect the icon, status, currency and price,
// and both paths meet in Show_State. A tap passes the entry on to the info panel.
const std::string k_No_Text;
}

// `is_Character` chooses which of the two type fields the drawing and the tap look at. The tile
// starts with no entry (None) and stays undrawn until a setter gives it one.
Item_Shop_Home& Item_Shop_Home::Create(engine::Scene_Object& parent, const Game_Content& content, bool is_Character)
{
    engine::UI_Button& button = Screen_Kit::Button(parent, is_Character ? "Item_Character" : "Item_Boss", {0.5f, 0.5f}, {},
                                                   {k_Width, k_Height}, "ui/slot", {}, 0.0f);
    engine::Scene_Object& self = button.Get_Object();
    Item_Shop_Home& item = self.Add_Component<Item_Shop_Home>();
    item.m_Content = &content;
    item.m_Is_Character = is_Character;
    item.m_Button = &button;
    button.Add_On_Click(item, [&item] { item._On_Item_Click(); });

    engine::UI_Rect& highlight = Screen_Kit::Stretch(self, "BG_Highlight");
    // The highlight and the pictures lie over the button, so they give up raycasts to let the tap
    // reach it.
    Screen_Kit::Image(highlight, "ui/slot_selected", true).Set_Raycast_Target(false);
    highlight.Get_Object().Set_Active(false);
    item.m_BG_Highlight = &highlight.Get_Object();
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.5f, 1.0f}, {0.0f, -6.0f}, {92.0f, 92.0f});
    item.m_Icon = &Screen_Kit::Image(icon, "");
    item.m_Icon->Set_Raycast_Target(false);

    engine::UI_Rect& price = Screen_Kit::Element(self, "Layout_Price", {0.5f, 0.0f}, {0.0f, 6.0f}, {104.0f, 40.0f});
    item.m_Layout_Price = &price.Get_Object();
    // The gem and Money marks share one spot and differ only in name and picture. Each pass stores
    // its object through `out` into the matching member, and Show_State shows one of them at most.
    for (auto [name, sprite, out] : {std::tuple{"Icon_Gem", "icon/gem", &item.m_Icon_Gem},
                                     std::tuple{"Icon_Money", "icon/money", &item.m_Icon_Money}}) {
        engine::UI_Rect& mark = Screen_Kit::Element(price.Get_Object(), name, {0.0f, 0.5f}, {2.0f, 0.0f}, {26.0f, 26.0f});
        Screen_Kit::Image(mark, sprite).Set_Raycast_Target(false);
        *out = &mark.Get_Object();
    }
    engine::UI_Rect& text = Screen_Kit::Stretch(price.Get_Object(), "Txt_Price");
    // Keeps the left 30 units free for the currency mark, so the centred price does not run over
    // it.
    text.Set_Offset_Min({30.0f, 0.0f});
    item.m_Txt_Price = &Screen_Kit::Text(text, "", 20.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    item.m_Txt_Price->Set_Bold(true);
    item.m_Txt_Price->Set_Wrapping(false);
    item.m_Obj_Txt_Price = &text.Get_Object();
    engine::UI_Rect& gift = Screen_Kit::Stretch(price.Get_Object(), "Label_Daily_Gift");
    item.m_Label_Daily_Gift = &Screen_Kit::Text(gift, "", 15.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    item.m_Label_Daily_Gift->Set_Bold(true);
    item.m_Obj_Label_Daily_Gift = &gift.Get_Object();
    return item;
}

void Item_Shop_Home::Set_Type_Character(Type_Character type_Character)
{
    m_Type_Character = type_Character;
    Update_State_Data();
}

void Item_Shop_Home::Set_Type_Boss(Type_Player type_Boss)
{
    m_Type_Boss = type_Boss;
    Update_State_Data();
}

void Item_Shop_Home::On_Enable()
{
    // Nothing here lowers the flag again, so once shown, a tile redraws on each later update even
    // while it is hidden.
    is_Start = true;
    On_Ready_Update_UI();
}

void Item_Shop_Home::Update_State_Data()
{
    // Before the first showing the entry is only stored; On_Enable draws it later, so nothing is
    // lost by skipping.
    if (is_Start) On_Ready_Update_UI();
}

void Item_Shop_Home::On_Ready_Update_UI()
{
    if (m_Is_Character) Update_UI_Character();
    else Update_UI_Boss();
}

void Item_Shop_Home::Update_UI_Character()
{
    // With no entry the tile keeps its former look, since nothing is cleared here.
    if (m_Type_Character == Type_Character::None || !m_Content) return;
    const Data_Info_Character& data = m_Content->Get_Data_Info_Character(m_Type_Character);
    // The icon follows the skin in use, so a change of skin shows only after the next update of
    // the tile.
    Show_State(m_Content->Get_Icon_Skin_Small_Character(m_Type_Character, DataSaved::Get_Is_Using_Skin_2(m_Type_Character)),
               Utils::Get_Status_Skin_Character(m_Type_Character), data.type_Money, data.price);
}

void Item_Shop_Home::Update_UI_Boss()
{
    if (m_Type_Boss == Type_Player::None || !m_Content) return;
    const Data_Info_Boss_Home& data = m_Content->Get_Data_Info_Home_Boss(m_Type_Boss);
    Show_State(m_Content->Get_Icon_Boss_Small(m_Type_Boss), Utils::Get_Status_Skin_Boss(m_Type_Boss), data.type_Money, data.price);
}

// Common end of both kinds. Highlight and price exclude each other: Selected lights the highlight,
// Normal shows the price, and any other status shows neither.
void Item_Shop_Home::Show_State(const std::string& icon_Sprite, Status_Item_Shop_Character status, Type_Money type_Money, int price)
{
    if (engine::UI_Image* icon = m_Icon.Get()) icon->Set_Sprite(icon_Sprite);
    status_Item = status;
    m_Type_Money = type_Money;
    Screen_Kit::Set_Shown(m_BG_Highlight, status_Item == Status_Item_Shop_Character::Selected);
    const bool is_Normal = status_Item == Status_Item_Shop_Character::Normal;
    Screen_Kit::Set_Shown(m_Layout_Price, is_Normal);
    // The price parts are left as they were, hidden only through their layout. Their own flags can
    // thus be out of date, which is why the getters below test the layout first.
    if (!is_Normal) return;
    // Daily_Gift shows the label alone. Otherwise the price shows: 500 in Coin gives "500" with
    // the gem mark, in Money the same text with the Money mark, and another currency would get no
    // mark.
    const bool is_Gift = m_Type_Money == Type_Money::Daily_Gift;
    Character_Kit::Set_Fitted_Text(m_Label_Daily_Gift, Screen_Kit::Pick(m_Content->m_Data_Character_Screens.m_Texts.m_Txt_Daily_Gift), 15.0f, 10.0f);
    Screen_Kit::Set_Shown(m_Obj_Label_Daily_Gift, is_Gift);
    Character_Kit::Set_Fitted_Text(m_Txt_Price, std::to_string(price), 20.0f, 12.0f);
    Screen_Kit::Set_Shown(m_Obj_Txt_Price, !is_Gift);
    Screen_Kit::Set_Shown(m_Icon_Gem, !is_Gift && m_Type_Money == Type_Money::Coin);
    Screen_Kit::Set_Shown(m_Icon_Money, !is_Gift && m_Type_Money == Type_Money::Money);
}

void Item_Shop_Home::_On_Item_Click()
{
    // Only the type field for the tile's own kind counts; while it is None the tap does nothing,
    // not even a click sound.
    if (m_Is_Character ? m_Type_Character == Type_Character::None : m_Type_Boss == Type_Player::None) return;
    Ui_Sound_Hook::Play_Click();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Info_Skin* info = canvas->Get_UI_Info_Skin()) info->Open_UI(m_Is_Character, m_Type_Boss, m_Type_Character);
}

bool Item_Shop_Home::Get_Is_Highlight() const { return Screen_Kit::Is_Shown(m_BG_Highlight); }
bool Item_Shop_Home::Get_Is_Price_Shown() const { return Screen_Kit::Is_Shown(m_Layout_Price); }
bool Item_Shop_Home::Get_Is_Daily_Gift_Shown() const
{
    const engine::UI_Text* label = m_Label_Daily_Gift.Get();
    return Get_Is_Price_Shown() && label && label->Get_Object().Is_Active_Self();
}
bool Item_Shop_Home::Get_Is_Gem_Shown() const { return Get_Is_Price_Shown() && Screen_Kit::Is_Shown(m_Icon_Gem); }
bool Item_Shop_Home::Get_Is_Money_Shown() const { return Get_Is_Price_Shown() && Screen_Kit::Is_Shown(m_Icon_Money); }
// Empty while the price is hidden or replaced by the daily-gift label. The result is a reference,
// so the empty case needs the file-wide string: a local one would dangle.
const std::string& Item_Shop_Home::Get_Txt_Price() const
{
    const engine::UI_Text* price = m_Txt_Price.Get();
    return Get_Is_Price_Shown() && price && price->Get_Object().Is_Active_Self() ? price->Get_Text() : k_No_Text;
}
const std::string& Item_Shop_Home::Get_Sprite_Icon() const
{
    const engine::UI_Image* icon = m_Icon.Get();
    return icon ? icon->Get_Sprite_Name() : k_No_Text;
}
