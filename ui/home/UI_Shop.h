// UI_Shop: the shop panel — its tabs, offers, origins, balances and the shop tutorial's hints.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class UI_Button;
class UI_Rect;
class UI_Text;
}
class Game_Content;
class Home_Counter;
class Home_Notice_Line;
class Item_Buy_Money;
class Item_Shop;
class Item_Shop_Support;
class Item_Shop_Turret;

// Three tabs: gems (free gems by video and gems for Money), support items for gems, and ready-made
// buildables for the backpack for Money. Nothing is bought from outside the game, and the gem tab says
// so. The shop remembers where it was opened from (the home panel or the perk tree, which it hides
// and shows again on closing) and, when its own not-enough panel sent the player to the gem tab, the
// origin before that: changing the tab or closing then goes back to it.
//
// The tutorial that follows the first support item used in a match: the door shield is free (item
// tab), then a hand points at the buildables tab and the repair station is free, then a hand points at
// the close button until the shop is left.
class UI_Shop final : public Base_UI {
public:
    static UI_Shop& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    using Base_UI::Open_UI;
    // From a home or perk button: the item tab.
    void Open_UI(From_UI from_UI) override;
    // `money` Money opens the gem tab at its Money offer.
    void Open_UI(From_UI prev_UI, From_UI from_UI, Type_Tab_Shop type_Tab_Shop, Type_Money type_Money) override;

    void On_Change_Tab(Type_Tab_Shop type_Tab_Shop);
    void _Btn_Close_OnClick() override;
    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

    // ---- For the offer tiles ----
    void Show_Notice(const std::string& text);
    // A short balance: the not-enough panel when the tile has an origin, else the notice.
    void Say_Short(From_UI tile_From_UI, Type_Money type_Money);
    // Counts the shop's counter of that currency from `from` to `to`, then raises its change signal.
    void Play_Count(Type_Money type_Money, int from, int to);
    // Every tile, the tab looks and the tutorial hints again.
    void Refresh_All();

    From_UI Get_From_UI() const { return m_From_UI; }
    From_UI Get_Prev_UI() const { return m_Prev_UI; }
    Type_Tab_Shop Get_Curr_Tab() const { return m_Curr_Tab; }
    bool Get_Is_Tab_Shown(Type_Tab_Shop tab) const;
    engine::UI_Button* Get_Tab_Button(Type_Tab_Shop tab) const;
    engine::UI_Button* Get_Btn_Close() const { return m_Btn_Close.Get(); }
    const std::string& Get_Txt_Notice() const;
    bool Get_Is_Hand_Tab_Turret() const;
    bool Get_Is_Tut_Back_Shop() const;
    Item_Shop* Get_Item_Shop() const;
    Item_Buy_Money* Get_Item_Buy_Money() const;
    Item_Shop_Support* Get_Item_Shop_Support(Type_Item_Support type_Item_Support) const;
    Item_Shop_Turret* Get_Item_Shop_Turret(Type_Turret type_Turret) const;
    Home_Counter* Get_Counter_Coin() const { return m_Counter_Coin.Get(); }
    Home_Counter* Get_Counter_Money() const { return m_Counter_Money.Get(); }

private:
    struct Tab_Shop {
        engine::Handle<engine::UI_Button> m_Button;
        engine::Handle<engine::UI_Text> m_Txt_Name;
    };
    static constexpr std::size_t k_Tabs = 4;  // by Type_Tab_Shop; the pack tab has no offers and stays away

    void Build_Tabs(engine::Scene_Object& body);
    engine::UI_Rect& Build_Scroll_Tab(engine::Scene_Object& area, Type_Tab_Shop tab);
    void Refresh_Tabs();
    void Refresh_Tut();
    void Close_Origin();
    void Open_Origin();

    const Game_Content* m_Content = nullptr;
    From_UI m_From_UI = From_UI::None;
    From_UI m_Prev_UI = From_UI::None;
    Type_Tab_Shop m_Curr_Tab = Type_Tab_Shop::Item;
    Type_Money m_Type_Money = Type_Money::Coin;
    std::array<Tab_Shop, k_Tabs> m_Tab_Coin;
    std::array<engine::Handle<engine::Scene_Object>, k_Tabs> m_Layout_Tab;
    engine::Handle<engine::UI_Rect> m_Rec_Tab_Coin;
    std::vector<engine::Handle<Item_Shop>> m_All_Item_Shops;
    engine::Handle<Item_Buy_Money> m_Item_Buy_Money;
    std::vector<engine::Handle<Item_Shop_Support>> m_All_Item_Shop_Supports;
    std::vector<engine::Handle<Item_Shop_Turret>> m_All_Item_Shop_Turrets;
    engine::Handle<Item_Shop_Turret> m_Item_Shop_Turret_Repair_Station;
    engine::Handle<engine::Scene_Object> m_Tut_UI_Hand_Tab_Turret;
    engine::Handle<engine::Scene_Object> m_Tut_Back_Shop;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Note;
    engine::Handle<engine::UI_Text> m_Txt_Tut_Back;
    engine::Handle<engine::UI_Button> m_Btn_Close;
    engine::Handle<Home_Counter> m_Counter_Coin;
    engine::Handle<Home_Counter> m_Counter_Money;
    engine::Handle<Home_Notice_Line> m_Notice;
};
