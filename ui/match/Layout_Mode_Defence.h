// Layout_Mode_Defence: the display's lists of the match's occupants and monster kinds, rebuilt for every match.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include <vector>

class Item_UI_Boss;
class Item_UI_Player;
class UI_GamePlay;

// Two columns the display places: the occupants (the match controller's list, the human's row marked)
// at the left and the monster kinds of the level at the right. Set_Data destroys the old rows and
// makes new ones, so a restarted match shows its own occupants and counts.
class Layout_Mode_Defence final : public engine::Component {
public:
    static Layout_Mode_Defence& Create(UI_GamePlay& display, engine::Scene_Object& players_Parent,
                                       engine::Scene_Object& boss_Parent);

    void Set_Data();
    // Shows or hides both columns (monster play shows neither).
    void Set_Shown(bool is_Shown);

    const std::vector<engine::Handle<Item_UI_Player>>& Get_All_Item_Player() const { return m_All_Item_PLayer; }
    const std::vector<engine::Handle<Item_UI_Boss>>& Get_All_Item_Boss() const { return m_All_Item_Boss; }
    Item_UI_Player* Get_Item_Player(Type_Player type_Player) const;

private:
    engine::Handle<UI_GamePlay> m_Display;
    engine::Handle<engine::Scene_Object> m_Layout_Info_Player;
    engine::Handle<engine::Scene_Object> m_Layout_Info_Boss;
    std::vector<engine::Handle<Item_UI_Player>> m_All_Item_PLayer;
    std::vector<engine::Handle<Item_UI_Boss>> m_All_Item_Boss;
};
