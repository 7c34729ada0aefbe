// Layout_Skin: building a skin tile, its status and its buy, equip and preview buttons.
#include "ui/home/Layout_Skin.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Log.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "services/Analytics_Event.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "ui/home/Character_Kit.h"
#include "ui/home/UI_Info_Skin.h"
#include "ui/match/Screen_Kit.h"

namespace {

const std::string k_No_Text;
constexpr float k_Card_Width = 100.0f;
constexpr engine::Vec2 k_Button_Size{88.0f, 52.0f};

bool Is_Shown(const engine::Component* component) { return component && component->Get_Object().Is_Active_In_Hierarchy(); }

} // namespace

Layout_Skin& Layout_Skin::Create(engine::Scene_Object& parent, const Game_Content& content, bool is_Skin_2, float x, float y)
{
    engine::UI_Rect& rect = Character_Kit::Place(parent, is_Skin_2 ? "Layout_Skin_2" : "Layout_Skin_1", x, y, k_Width, k_Height);
    Layout_Skin& tile = rect.Get_Object().Add_Component<Layout_Skin>();
    tile.m_Content = &content;
    tile.m_Is_Skin_2 = is_Skin_2;
    engine::UI_Rect& group = Screen_Kit::Stretch(rect.Get_Object(), "Layout_Change_Skin");
    tile.m_Layout_Change_Skin = &group.Get_Object();

    engine::UI_Rect& card = Character_Kit::Place(group.Get_Object(), "Btn_Change_Skin", 0.0f, 0.0f, k_Card_Width, k_Height);
    Screen_Kit::Image(card, "ui/slot", true);
    tile.m_Btn_Change_Skin = &card.Get_Object().Add_Component<engine::UI_Button>();
    tile.m_Btn_Change_Skin->Add_On_Click(tile, [&tile] { tile._Btn_Change_Skin_On_Click(); });
    engine::UI_Rect& previewed = Screen_Kit::Stretch(card.Get_Object(), "BG_Previewed");
    Screen_Kit::Image(previewed, "ui/slot_selected", true).Set_Raycast_Target(false);
    tile.m_BG_Previewed = &previewed.Get_Object();
    engine::UI_Rect& icon = Screen_Kit::Element(card.Get_Object(), "Icon", {0.5f, 1.0f}, {0.0f, -5.0f}, {76.0f, 76.0f});
    tile.m_Icon_Character = &Screen_Kit::Image(icon, "");
    tile.m_Icon_Character->Set_Raycast_Target(false);
    // Inside the card's rim, which turns gold on the skin previewed.
    engine::UI_Rect& label = Screen_Kit::Element(card.Get_Object(), "Label", {0.5f, 0.0f}, {0.0f, 9.0f}, {k_Card_Width - 18.0f, 22.0f});
    tile.m_Txt_Skin = &Screen_Kit::Text(label, "", 15.0f, engine::UI_Align::Middle_Center);
    tile.m_Txt_Skin->Set_Bold(true);
    tile.m_Txt_Skin->Set_Wrapping(false);

    engine::UI_Rect& buttons = Character_Kit::Place(group.Get_Object(), "Layout_Button", k_Card_Width + 8.0f, 0.0f,
                                                    k_Width - k_Card_Width - 8.0f, k_Height);
    tile.m_Layout_Button = &buttons.Get_Object();
    const engine::Vec2 at{0.0f, (k_Height - k_Button_Size.y) * 0.5f};
    Character_Kit::Two_Look_Button buy = Character_Kit::Build_Two_Look_Button(buttons.Get_Object(), "Btn_Buy", at, k_Button_Size, "ui/button_green", 20.0f);
    buy.m_Button->Add_On_Click(tile, [&tile] { tile._Btn_Buy_On_Click(); });
    tile.m_Obj_Btn_Buy = buy.m_Button;
    tile.m_BG_In_Active_Btn_Buy = buy.m_Cover;
    tile.m_Txt_Price = buy.m_Label;
    Character_Kit::Two_Look_Button equip = Character_Kit::Build_Two_Look_Button(buttons.Get_Object(), "Btn_Equip", at, k_Button_Size, "ui/button_blue", 17.0f);
    equip.m_Button->Add_On_Click(tile, [&tile] { tile._Btn_Equip_On_Click(); });
    tile.m_Obj_Btn_Equip = equip.m_Button;
    // The skin worn shows a check: the panel's own equipped state speaks of the character.
    Character_Kit::Two_Look_Button equipped = Character_Kit::Build_Two_Look_Button(buttons.Get_Object(), "Btn_Equipped", at, k_Button_Size, "ui/button_grey", 15.0f);
    equipped.m_Button->Add_On_Click(tile, [&tile] { tile._Btn_Equipped_OnClick(); });
    tile.m_Obj_Btn_Equipped = equipped.m_Button;
    engine::UI_Rect& check = Screen_Kit::Element(equipped.m_Button->Get_Object(), "Check", {0.5f, 0.5f}, {0.0f, 2.0f}, {38.0f, 38.0f});
    Screen_Kit::Image(check, "icon/check").Set_Raycast_Target(false);
    tile.m_Txt_Equip = equip.m_Label;
    return tile;
}

bool Layout_Skin::Has_Skin_2(Type_Character type_Character)
{
    return type_Character != Type_Character::None && static_cast<int>(type_Character) <= static_cast<int>(Type_Character::Scientist);
}

void Layout_Skin::Set_Data(UI_Info_Skin* uI_Info_Skin, Type_Character type_Character, bool is_Skin_2, int price_unlock)
{
    m_Type_Character = type_Character;
    m_Is_Skin_2 = is_Skin_2;
    m_Price = price_unlock;
    if (!m_UI_Info_Skin && uI_Info_Skin) m_UI_Info_Skin = uI_Info_Skin;
    if (m_Is_Start) On_Ready_Update_UI();
}

void Layout_Skin::On_Enable()
{
    m_Is_Start = true;
    On_Ready_Update_UI();
}

void Layout_Skin::On_Ready_Update_UI()
{
    if (!m_Content || m_Type_Character == Type_Character::None) return;
    const Data_Texts_Character_Screens& texts = m_Content->m_Data_Character_Screens.m_Texts;
    // One convention for every tile: it shows the skin it stands for.
    if (engine::UI_Image* icon = m_Icon_Character.Get()) icon->Set_Sprite(m_Content->Get_Icon_Skin_Small_Character(m_Type_Character, m_Is_Skin_2));
    Character_Kit::Set_Fitted_Text(m_Txt_Skin, Screen_Kit::Pick(m_Is_Skin_2 ? texts.m_Txt_Skin_2 : texts.m_Txt_Skin_1), 15.0f, 10.0f);
    Character_Kit::Set_Fitted_Text(m_Txt_Equip, Screen_Kit::Pick(texts.m_Txt_Equip), 17.0f, 11.0f);
    Screen_Kit::Set_Text(m_Txt_Price, "<sprite=0> " + std::to_string(m_Price));
    Screen_Kit::Set_Shown(m_Layout_Button, DataSaved::Get_Skin_Character_Bought(m_Type_Character));
    Update_Status_Item();
    Screen_Kit::Set_Shown(m_BG_Previewed, m_UI_Info_Skin && m_UI_Info_Skin->m_Is_Using_Skin_2 == m_Is_Skin_2);
    for (auto [button, status] : {std::pair{&m_Obj_Btn_Equipped, Status_Item_Shop_Character::Selected},
                                  std::pair{&m_Obj_Btn_Buy, Status_Item_Shop_Character::Normal},
                                  std::pair{&m_Obj_Btn_Equip, Status_Item_Shop_Character::Bought}}) {
        if (engine::UI_Button* target = button->Get()) target->Get_Object().Set_Active(m_Status_Item == status);
    }
    Screen_Kit::Set_Shown(m_BG_In_Active_Btn_Buy, DataSaved::Get_Sum_Coin() < m_Price);
}

void Layout_Skin::Update_Status_Item()
{
    if (!Has_Skin_2(m_Type_Character)) {
        m_Status_Item = Status_Item_Shop_Character::Selected;
        Screen_Kit::Set_Shown(m_Layout_Change_Skin, false);
        return;
    }
    Screen_Kit::Set_Shown(m_Layout_Change_Skin, true);
    const bool wears_Skin_2 = DataSaved::Get_Is_Using_Skin_2(m_Type_Character);
    if (wears_Skin_2 == m_Is_Skin_2) m_Status_Item = Status_Item_Shop_Character::Selected;
    else if (!m_Is_Skin_2 || DataSaved::Get_Is_Bought_Skin_2(m_Type_Character)) m_Status_Item = Status_Item_Shop_Character::Bought;
    else m_Status_Item = Status_Item_Shop_Character::Normal;
}

void Layout_Skin::_Btn_Change_Skin_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    // Previews this tile's skin; the panel's swap flips between the two.
    if (UI_Info_Skin* panel = m_UI_Info_Skin.Get(); panel && panel->m_Is_Using_Skin_2 != m_Is_Skin_2) panel->Swap_Skin();
}

void Layout_Skin::_Btn_Buy_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    Update_Status_Item();
    if (m_Status_Item != Status_Item_Shop_Character::Normal || !m_Is_Skin_2 || !DataSaved::Get_Skin_Character_Bought(m_Type_Character))
        return;
    if (DataSaved::Get_Sum_Coin() < m_Price) {
        if (UI_Info_Skin* panel = m_UI_Info_Skin.Get(); panel && m_Content)
            panel->Show_Notice(Screen_Kit::Pick(m_Content->m_Data_Character_Screens.m_Texts.m_Txt_Not_Enough_Gems));
        return;
    }
    const Type_Character character = m_Type_Character;
    const bool bought = DataSaved::Try_Spend_Coin_And(m_Price, [character] {
        DataSaved::Set_Is_Bought_Skin_2(character, true);
        return true;
    });
    if (!bought) {
        engine::Log::Warning("Layout_Skin: the save did not take the skin; nothing was spent");
        return;
    }
    Analytics_Event::Log_Event_Buy_Skin_Character(character);
    On_Ready_Update_UI();
}

void Layout_Skin::_Btn_Equip_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    Update_Status_Item();
    if (m_Status_Item != Status_Item_Shop_Character::Bought || !DataSaved::Get_Skin_Character_Bought(m_Type_Character)) return;
    DataSaved::Set_Is_Using_Skin_2(m_Type_Character, m_Is_Skin_2);
    if (UI_Info_Skin* panel = m_UI_Info_Skin.Get()) {
        panel->On_Ready_Content();
        panel->Refresh_Home();
    }
    On_Ready_Update_UI();
}

// The equipped state is shown as a button but does nothing: the skin is already worn.
void Layout_Skin::_Btn_Equipped_OnClick() { Ui_Sound_Hook::Play_Click(); }

bool Layout_Skin::Get_Is_Shown() const { return Screen_Kit::Is_Shown(m_Layout_Change_Skin); }
bool Layout_Skin::Get_Is_Buttons_Shown() const { return Get_Is_Shown() && Screen_Kit::Is_Shown(m_Layout_Button); }
bool Layout_Skin::Get_Is_Buy_Shown() const { return Get_Is_Buttons_Shown() && Is_Shown(m_Obj_Btn_Buy.Get()); }
bool Layout_Skin::Get_Is_Equip_Shown() const { return Get_Is_Buttons_Shown() && Is_Shown(m_Obj_Btn_Equip.Get()); }
bool Layout_Skin::Get_Is_Equipped_Shown() const { return Get_Is_Buttons_Shown() && Is_Shown(m_Obj_Btn_Equipped.Get()); }
bool Layout_Skin::Get_Is_Buy_Active() const { return !Screen_Kit::Is_Shown(m_BG_In_Active_Btn_Buy); }
bool Layout_Skin::Get_Is_Previewed() const { return Screen_Kit::Is_Shown(m_BG_Previewed); }
const std::string& Layout_Skin::Get_Sprite_Icon() const
{
    const engine::UI_Image* icon = m_Icon_Character.Get();
    return icon ? icon->Get_Sprite_Name() : k_No_Text;
}
const std::string& Layout_Skin::Get_Txt_Price() const { return Screen_Kit::Text_Of(m_Txt_Price); }
