// Item_Shop_Support: one support item of the shop, bought with gems for the next matches.
#pragma once

#include "core/Enums_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Button;
class UI_Text;
}
class Game_Content;
class UI_Shop;

// The item's description, its stock and its price in gems, drawn again on showing and on every change
// of the gems. While the shop tutorial's door step is pending, the door-shield tile is free (with its
// hand) and taking it ends the step; every other tile keeps its price. Short of gems, a tile opened
// from somewhere (its origin) opens the not-enough panel, one without an origin only says so.
class Item_Shop_Support final : public engine::Component {
public:
    static Item_Shop_Support& Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content,
                                     Type_Item_Support type_Item_Support);

    void Set_From_UI(From_UI from_UI) { m_From_UI = from_UI; }
    void Refresh();
    void _Btn_Buy_OnClick();

    Type_Item_Support Get_Type() const { return m_Type_Item_Support; }
    bool Get_Is_Tut() const;
    bool Get_Is_Hand_Shown() const;
    const std::string& Get_Txt_Owned() const;
    engine::UI_Button* Get_Button() const { return m_Btn_Buy.Get(); }

    void On_Enable() override;
    void On_Disable() override;

private:
    const Game_Content* m_Content = nullptr;
    Type_Item_Support m_Type_Item_Support = Type_Item_Support::Door_Protect;
    From_UI m_From_UI = From_UI::None;
    engine::Handle<UI_Shop> m_Shop;
    engine::Handle<engine::UI_Text> m_Txt_Des;
    engine::Handle<engine::UI_Text> m_Txt_Owned;
    engine::Handle<engine::UI_Button> m_Btn_Buy;
    engine::Handle<engine::Scene_Object> m_Hand;
    Signal_Subscription m_Coin_Subscription;
};
