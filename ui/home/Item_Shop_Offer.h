// Item_Shop_Offer: what the shop's priced tiles share — the origin, the price button, the hand, the balance.
#pragma once

#include "core/Enums_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <string_view>

namespace engine {
class UI_Button;
}
class Game_Content;
class UI_Shop;

// A tile bought with one currency: drawn again on showing and whenever that balance changes, its price
// button grey while the balance is short, or "Free" with the tutorial hand during its tutorial step.
// The shop hands it the origin a short balance goes back to (None: only the notice line says so).
class Item_Shop_Offer : public engine::Component {
public:
    void Set_From_UI(From_UI from_UI) { m_From_UI = from_UI; }
    virtual void Refresh() = 0;
    virtual void _Btn_Buy_OnClick() = 0;

    bool Get_Is_Hand_Shown() const;
    engine::UI_Button* Get_Button() const { return m_Btn_Buy.Get(); }

    void On_Enable() override;
    void On_Disable() override;

protected:
    // The price button along the bottom of the tile, priced in `type_Money`, with its hidden hand.
    void Build_Price(UI_Shop& shop, const Game_Content& content, Type_Money type_Money);
    // The price (or "Free" and the hand when `is_Tut`), grey while the balance is below it.
    void Show_Price(int price, bool is_Tut);

    const Game_Content* m_Content = nullptr;
    Type_Money m_Type_Money = Type_Money::Coin;
    From_UI m_From_UI = From_UI::None;
    engine::Handle<UI_Shop> m_Shop;
    engine::Handle<engine::UI_Button> m_Btn_Buy;
    engine::Handle<engine::Scene_Object> m_Hand;

private:
    Signal_Subscription m_Subscription;
};
