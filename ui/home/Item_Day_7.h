// Item_Day_7: the daily gift's seventh day — a wider tile for its character, or its Money later on.
#pragma once

#include "ui/home/Item_Daily_Gift.h"

// The last tile of the week, two tiles wide, with a larger picture: the offered character until it
// has been given (or a full week has passed), the Money it pays afterwards.
class Item_Day_7 final : public Item_Daily_Gift {
public:
    static constexpr engine::Vec2 k_Size{292.0f, 160.0f};

    static Item_Day_7& Create(engine::Scene_Object& parent, engine::Vec2 position, Type_Character character);

    Type_Character Get_Character() const { return m_Character; }

private:
    Type_Character m_Character = Type_Character::Vampire_Hunter;
};
