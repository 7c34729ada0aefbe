// UI_Packback: the backpack panel — buildings bought in the shop, placed for free on the tapped tile.
#pragma once

#include "ui/match/UI_Entry_Panel.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"
#include "ui/match/Build_View_Model.h"
#include "ui/match/Panel_Frame.h"

#include <string>
#include <vector>

class Base_Turret;
class Item_Card;
class UI_Build;

// Opened from the build panel for the same tile; the match runs on meanwhile. One entry per kind the
// shop sells with a count above 0 in the save, in the shop's order; an empty backpack shows only a
// line saying so. Placing spends one saved item and builds the kind for free, in one step of the
// rules (Utils::Build_Turret_From_Packback): the saved item is spent only once the building stands,
// in one save batch with the backpack hint's completion, so a refused build (the match over, the tile
// gone, the limit reached — in every mode) loses nothing. The panel closes when its tile goes.
class UI_Packback final : public UI_Entry_Panel {
public:
    // Builds the panel (hidden) over `parent`, with as many entry cards as the shop sells kinds.
    static UI_Packback& Create(engine::Scene_Object& parent, int kinds);
    void Set_UI_Build(UI_Build* build);

    using Base_UI::Open_UI;
    void Open_UI(Base_Turret* base_Turret, Type_Player type_Player) override;

    // An entry's tap; answers whether the item now stands. A refused tap only clicks.
    bool _Btn_Item_OnClick(int index);
    // Back to the build panel for the same tile and owner; this panel closes.
    void _Btn_Building_On_Click();

    Base_Turret* Get_Base_Turret() const { return m_Base_Turret.Get(); }
    const std::vector<Model_Item_Packback>& Get_Entries() const { return m_Entries; }
    Item_Card* Get_Item(int index) const;
    bool Get_Is_Nothing_Shown() const;
    engine::UI_Button* Get_Btn_Close() const { return m_Frame.m_Btn_Close.Get(); }
    engine::UI_Button* Get_Btn_Building() const { return m_Frame.m_Btn_Left.Get(); }

    void Perpare_Before_Close_UI() override;
    void Late_Update() override;

private:
    void Refresh();
    void Fit_To_Screen();

    engine::Handle<Base_Turret> m_Base_Turret;
    Type_Player m_Type_Player = Type_Player::None;
    std::vector<Model_Item_Packback> m_Entries;
    Panel_Frame m_Frame;
    engine::Handle<engine::Scene_Object> m_Obj_Nothings;
    engine::Handle<UI_Build> m_UI_Build;
    int m_Seen_Count = -1;
};
