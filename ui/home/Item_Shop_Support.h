// Item_Shop_Support: one support item of the shop, bought with gems for the next matches.
#pragma once

#include "ui/home/Item_Shop_Offer.h"

#include <string>

namespace engine {
class UI_Text;
}

// The item's description, its stock and its price in gems. While the shop tutorial's door step is
// pending, the door-shield tile is free (with its hand) and taking it ends the step; every other tile
// keeps its price. Short of gems, a tile opened from somewhere (its origin) opens the not-enough panel.
class Item_Shop_Support final : public Item_Shop_Offer {
public:
    static Item_Shop_Support& Create(engine::Scene_Object& parent, UI_Shop& shop, const Game_Content& content,
                                     Type_Item_Support type_Item_Support);

    void Refresh() override;
    void _Btn_Buy_OnClick() override;

    Type_Item_Support Get_Type() const { return m_Type_Item_Support; }
    bool Get_Is_Tut() const;
    const std::string& Get_Txt_Owned() const;

private:
    Type_Item_Support m_Type_Item_Support = Type_Item_Support::Door_Protect;
    engine::Handle<engine::UI_Text> m_Txt_Des;
    engine::Handle<engine::UI_Text> m_Txt_Owned;
};
