// Item_Day_7: building the seventh day's tile.
#include "ui/home/Item_Day_7.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Rect.h"
#include "ui/match/Screen_Kit.h"

// Sets up the tile for day index 6, counted from zero, 292 wide: two 140 tiles plus 12. Build
// comes last, once the object is sized.
Item_Day_7& Item_Day_7::Create(engine::Scene_Object& parent, engine::Vec2 position, Type_Character character)
{
    engine::UI_Rect& rect = Screen_Kit::Element(parent, "Item_Day_7", {0.5f, 1.0f}, position, k_Size);
    Item_Day_7& item = rect.Get_Object().Add_Component<Item_Day_7>();
    item.m_Day = 6;
    item.m_Character = character;
    item.Build(rect.Get_Object(), k_Size, 84.0f);
    return item;
}
