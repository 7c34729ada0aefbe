// Item_Shop_Turret: one ready-made buildable of the shop, bought with Money for the backpack.
#pragma once

#include "ui/home/Item_Shop_Offer.h"

#include <string>

namespace engine {
class UI_Text;
}

// The buildable's picture and name, the backpack stock (a badge while there is any) and the price in
// Money. The repair station is free once, as the shop tutorial's second step. Short of Money, a tile
// with an origin opens the not-enough panel.
class Item_Shop_Turret final : public Item_Shop_Offer {
public:
    static Item_Shop_Turret& Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content,
                                    Type_Turret type_Turret);

    void Refresh() override;
    void _Btn_Buy_OnClick() override;

    Type_Turret Get_Type() const { return m_Type_Turret; }
    bool Get_Is_Tut() const;
    // "x2" while the backpack holds some; empty (and hidden) while it holds none.
    const std::string& Get_Txt_Owned() const;

private:
    Type_Turret m_Type_Turret = Type_Turret::Turret;
    engine::Handle<engine::UI_Text> m_Txt_Name;
    engine::Handle<engine::UI_Text> m_Txt_Owned;
    engine::Handle<engine::Scene_Object> m_Badge_Owned;
};
