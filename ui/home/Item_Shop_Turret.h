// Item_Shop_Turret: one ready-made buildable of the shop, bought with Money for the backpack.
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

// The buildable's picture and name, the backpack stock (a badge while there is any) and the price in
// Money, drawn again on showing and on every change of the Money. The repair station is free once, as
// the shop tutorial's second step. Short of Money, a tile with an origin opens the not-enough panel,
// one without only says so.
class Item_Shop_Turret final : public engine::Component {
public:
    static Item_Shop_Turret& Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content,
                                    Type_Turret type_Turret);

    void Set_From_UI(From_UI from_UI) { m_From_UI = from_UI; }
    void Refresh();
    void _Btn_Buy_OnClick();

    Type_Turret Get_Type() const { return m_Type_Turret; }
    bool Get_Is_Tut() const;
    bool Get_Is_Hand_Shown() const;
    // "x2" while the backpack holds some; empty (and hidden) while it holds none.
    const std::string& Get_Txt_Owned() const;
    engine::UI_Button* Get_Button() const { return m_Btn_Buy.Get(); }

    void On_Enable() override;
    void On_Disable() override;

private:
    const Game_Content* m_Content = nullptr;
    Type_Turret m_Type_Turret = Type_Turret::Turret;
    From_UI m_From_UI = From_UI::None;
    engine::Handle<UI_Shop> m_Shop;
    engine::Handle<engine::UI_Text> m_Txt_Name;
    engine::Handle<engine::UI_Text> m_Txt_Owned;
    engine::Handle<engine::Scene_Object> m_Badge_Owned;
    engine::Handle<engine::UI_Button> m_Btn_Buy;
    engine::Handle<engine::Scene_Object> m_Hand;
    Signal_Subscription m_Money_Subscription;
};
