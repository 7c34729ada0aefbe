// Item_Skill_Tree: building a perk's tile and showing its state.
#include "ui/home/Item_Skill_Tree.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/Data_Skill_Tree_Manager.h"
#include "save/DataSaved.h"
#include "ui/match/Screen_Kit.h"

namespace {
const std::string k_No_Text;
}

Item_Skill_Tree& Item_Skill_Tree::Create(engine::Scene_Object& content, Type_Skill_Tree perk, const Data_Skill_Tree_Manager& tree,
                                         const Game_Content& game_Content, Tap on_Tap)
{
    engine::UI_Button& button = Screen_Kit::Button(content, "Item_Skill_Tree", {0.0f, 1.0f}, {}, {k_Width, k_Height}, "ui/slot", {}, 0.0f);
    engine::Scene_Object& self = button.Get_Object();
    self.Set_Active(false);
    Item_Skill_Tree& item = self.Add_Component<Item_Skill_Tree>();
    item.m_Type_Skill_Tree = perk;
    item.m_Tree = &tree;
    item.m_Content = &game_Content;
    item.m_On_Tap = std::move(on_Tap);
    item.m_Button = &button;
    item.m_Background = self.Get_Component<engine::UI_Image>();
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.5f, 1.0f}, {0.0f, -14.0f}, {76.0f, 76.0f});
    item.m_Icon = &Screen_Kit::Image(icon, "");
    item.m_Icon->Set_Raycast_Target(false);
    item.m_Icon->Set_Preserve_Aspect(true);
    engine::UI_Rect& name = Screen_Kit::Element(self, "Name", {0.5f, 0.0f}, {0.0f, 40.0f}, {k_Width - 12.0f, 48.0f});
    item.m_Txt_Name = &Screen_Kit::Text(name, "", 17.0f, engine::UI_Align::Middle_Center);
    item.m_Txt_Name->Set_Wrapping(true);
    item.m_Txt_Name->Set_Bold(true);
    engine::UI_Rect& price = Screen_Kit::Element(self, "Price", {0.5f, 0.0f}, {0.0f, 8.0f}, {k_Width - 16.0f, 32.0f});
    item.m_Txt_Price = &Screen_Kit::Text(price, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    item.m_Txt_Price->Set_Bold(true);
    item.m_Txt_Price->Set_Sprites({"icon/gem"});
    engine::UI_Rect& owned = Screen_Kit::Element(self, "Owned", {0.5f, 0.0f}, {0.0f, 8.0f}, {32.0f, 32.0f});
    Screen_Kit::Image(owned, "icon/check").Set_Raycast_Target(false);
    item.m_Obj_Owned = &owned.Get_Object();
    // Over everything but the badge: the dimming of a perk not owned yet, and the lock of a closed one.
    engine::UI_Rect& overlay = Screen_Kit::Stretch(self, "Lock_Overlay");
    Screen_Kit::Plain(overlay, engine::Color::From_Bytes(8, 6, 20, 120)).Set_Raycast_Target(false);
    item.m_Lock_Overlay = &overlay.Get_Object();
    engine::UI_Rect& lock = Screen_Kit::Element(overlay.Get_Object(), "Lock", {0.5f, 1.0f}, {0.0f, -40.0f}, {48.0f, 48.0f});
    Screen_Kit::Image(lock, "icon/lock").Set_Raycast_Target(false);
    item.m_Lock_Icon = &lock.Get_Object();
    engine::UI_Rect& alert = Screen_Kit::Element(self, "Alert", {1.0f, 1.0f}, {4.0f, 4.0f}, {32.0f, 32.0f});
    Screen_Kit::Image(alert, "ui/badge").Set_Raycast_Target(false);
    item.m_Alert = &alert.Get_Object();
    button.Add_On_Click(item, [&item] { item.On_Click(); });
    self.Set_Active(true);
    return item;
}

const Data_Skill_Tree* Item_Skill_Tree::Get_Data_Skill_Tree() const { return m_Tree ? m_Tree->Get_Data_Skill_Tree(m_Type_Skill_Tree) : nullptr; }

bool Item_Skill_Tree::Get_Is_Lock_Overlay_Shown() const { return Screen_Kit::Is_Shown(m_Lock_Overlay); }
bool Item_Skill_Tree::Get_Is_Lock_Icon_Shown() const { return Get_Is_Lock_Overlay_Shown() && Screen_Kit::Is_Shown(m_Lock_Icon); }
bool Item_Skill_Tree::Get_Is_Badge_Shown() const { return Screen_Kit::Is_Shown(m_Alert); }
const std::string& Item_Skill_Tree::Get_Txt_Name() const { return Screen_Kit::Text_Of(m_Txt_Name); }

const std::string& Item_Skill_Tree::Get_Sprite_Icon() const
{
    const engine::UI_Image* icon = m_Icon.Get();
    return icon ? icon->Get_Sprite_Name() : k_No_Text;
}

void Item_Skill_Tree::On_Enable()
{
    if (DataSaved* saved = DataSaved::Instance())
        m_Coin_Subscription.Listen(*this, saved->m_Live_Data_Coin_Change, [this] { Refresh(); });
    Refresh();
}

void Item_Skill_Tree::On_Disable() { m_Coin_Subscription.Drop(); }

void Item_Skill_Tree::Refresh()
{
    if (!m_Tree) return;
    const Data_Skill_Tree* record = Get_Data_Skill_Tree();
    const Data_Skill_Tree_Manager::Tile tile = m_Tree->Get_Tile(m_Type_Skill_Tree);
    const bool is_Owned = tile.m_State == Data_Skill_Tree_Manager::Tile_State::Owned;
    if (engine::UI_Image* icon = m_Icon.Get())
        icon->Set_Sprite(record && m_Content ? m_Content->Get_Icon_Skill_Tree(record->type_Icon_Skill_Tree) : std::string());
    if (engine::UI_Image* background = m_Background.Get()) background->Set_Sprite(is_Owned ? "ui/slot_selected" : "ui/slot");
    Screen_Kit::Set_Text(m_Txt_Name, record ? Screen_Kit::Pick(record->name_Skill) : std::string());
    Screen_Kit::Set_Text(m_Txt_Price, record && !is_Owned ? "<sprite=0> " + std::to_string(record->price) : std::string());
    Screen_Kit::Set_Shown(m_Obj_Owned, is_Owned);
    Screen_Kit::Set_Shown(m_Lock_Overlay, !is_Owned);
    Screen_Kit::Set_Shown(m_Lock_Icon, tile.m_State == Data_Skill_Tree_Manager::Tile_State::Locked);
    Screen_Kit::Set_Shown(m_Alert, tile.m_Is_Badge);
}

void Item_Skill_Tree::On_Click()
{
    Ui_Sound_Hook::Play_Click();
    if (m_On_Tap) m_On_Tap(*this);
}
