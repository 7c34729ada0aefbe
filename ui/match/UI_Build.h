// UI_Build: the build panel of a free tile — tabs of buildable kinds, each entry with its price, limit and state.
#pragma once

#include "ui/match/UI_Entry_Panel.h"
#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Handle.h"
#include "ui/match/Build_View_Model.h"
#include "ui/match/Panel_Frame.h"

#include <string>
#include <vector>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Rect;
class UI_Text;
}
class Base_Turret;
class Game_Content;
class Item_Card;
class UI_Packback;

// Opened by a tap on a free tile of the human's room; the match runs on meanwhile. Every entry says
// what building it would cost now (the rules' price: discounts, free tutorial steps and free-build
// credits included, with why it is free), how many of a limited kind stand, and — greyed — why it
// cannot be built. Buying goes through Utils::Buy_Turret_By_Player, so the panel pays, counts and
// places exactly as the rules do. Taps count from 0.25 s (real time) after opening; the entries follow
// the owner's coins and energy every frame and check everything again every 0.25 s. The panel closes
// when its tile goes (built on, the match over), and with the close-button interstitial request.
//
// During a build step of the tutorial only that step's kind is enabled (its hand points at it), the
// tabs stay put and neither the close nor the backpack button is offered.
class UI_Build final : public UI_Entry_Panel {
public:
    // Builds the panel (hidden) over `parent`, with one tab button per tab of the content and as many
    // entry cards as its largest tab holds.
    static UI_Build& Create(engine::Scene_Object& parent, const Game_Content& content);
    void Set_UI_Packback(UI_Packback* packback);

    using Base_UI::Open_UI;
    void Open_UI(Base_Turret* base_Turret, Type_Player type_Player) override;

    // A tab button: click, then that tab's entries (ignored during a build step of the tutorial).
    void Btn_Tab_OnClick(Type_Tab_Buy_Turret type_Tab);
    // An entry's tap; answers whether the item now stands. A refused tap only clicks.
    bool _Btn_Item_OnClick(int index);
    // The backpack for the same tile and owner; this panel closes.
    void _Btn_Packback_On_Click();
    // Not during a build step of the tutorial.
    void _Btn_Close_Inter_OnClick() override;

    Type_Player Get_Type_Player() const { return m_Type_Player; }
    Base_Turret* Get_Base_Turret() const { return m_Base_Turret.Get(); }
    Type_Tab_Buy_Turret Get_Tab_Selected() const { return m_Tab_Selected; }
    const std::vector<Model_Item_Build>& Get_Entries() const { return m_Entries; }
    const std::vector<Model_Tab_Build>& Get_Tabs() const { return m_Tabs; }
    Item_Card* Get_Item(int index) const;
    engine::UI_Button* Get_Btn_Item(int index) const;
    engine::UI_Button* Get_Btn_Tab(Type_Tab_Buy_Turret type_Tab) const;
    engine::UI_Button* Get_Btn_Close() const { return m_Frame.m_Btn_Close.Get(); }
    engine::UI_Button* Get_Btn_Backdrop() const { return m_Frame.m_Btn_Backdrop.Get(); }
    engine::UI_Button* Get_Btn_Packback() const { return m_Frame.m_Btn_Left.Get(); }
    bool Get_Is_Close_Shown() const;
    bool Get_Is_Packback_Shown() const;
    bool Get_Is_Packback_Hand_Shown() const;
    const std::string& Get_Txt_Price(int index) const;

    void Perpare_Before_Close_UI() override;
    void _Btn_Close_OnClick() override;
    void Late_Update() override;

private:
    struct Tab {
        Type_Tab_Buy_Turret m_Type_Tab = Type_Tab_Buy_Turret::Tab_Basic;
        engine::Handle<engine::UI_Button> m_Button;
        engine::Handle<engine::UI_Image> m_Image;
        engine::Handle<engine::UI_Image> m_Icon;
        engine::Handle<engine::UI_Text> m_Label;
    };

    void Fit_To_Screen();
    void Update_UI_Tab();
    void Update_Data_Tab();
    void Update_Buttons();
    void Check_Status();

    engine::Handle<Base_Turret> m_Base_Turret;
    Type_Player m_Type_Player = Type_Player::None;
    Type_Tab_Buy_Turret m_Tab_Selected = Type_Tab_Buy_Turret::Tab_Basic;
    std::vector<Tab> m_All_Tab;
    std::vector<Model_Tab_Build> m_Tabs;
    std::vector<Model_Item_Build> m_Entries;
    // The frame with its entry cards (m_All_Item_Builds), title, buttons and grid.
    Panel_Frame m_Frame;
    engine::Handle<engine::Scene_Object> m_Layout_Tabs;
    engine::Handle<engine::UI_Animator> m_Anim_Btn_Backpack;
    engine::Handle<engine::Scene_Object> m_Pos_Tut_Hand;
    engine::Handle<UI_Packback> m_UI_Packback;
    // What the entries were last worked out from; a change refreshes them.
    int m_Seen_Coin = -1;
    int m_Seen_Energy = -1;
};
