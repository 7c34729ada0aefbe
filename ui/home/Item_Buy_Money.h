// Item_Buy_Money: the shop's exchange of gems for Money.
#pragma once

#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class UI_Button;
class UI_Text;
}
class Game_Content;
class UI_Shop;

// The configured number of gems buy the configured Money (10 for 1000). The button is grey while the
// gems are short, and a tap then only says so. The Money counts up on the shop's counter; when the
// tile hides the Money signal is raised once, so the balances elsewhere show the new amount even if
// the count was cut short.
class Item_Buy_Money final : public engine::Component {
public:
    static Item_Buy_Money& Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content);

    void Refresh();
    void _Btn_Buy_Money_OnClick();
    // The highlight shown when the shop was opened for its Money offers.
    void Set_Highlight(bool is_Shown);
    bool Get_Is_Highlight() const;

    engine::UI_Button* Get_Button() const { return m_Btn_Buy.Get(); }

    void On_Enable() override;
    void On_Disable() override;

private:
    const Game_Content* m_Content = nullptr;
    engine::Handle<UI_Shop> m_Shop;
    engine::Handle<engine::UI_Text> m_Txt_Name;
    engine::Handle<engine::UI_Text> m_Txt_Amount;
    engine::Handle<engine::UI_Button> m_Btn_Buy;
    engine::Handle<engine::Scene_Object> m_Highlight;
    Signal_Subscription m_Coin_Subscription;
};
