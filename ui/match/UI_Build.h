// UI_Build: the build panel of a free tile — tabs of buildable kinds, each with its name, picture and price.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Handle.h"

#include <string>
#include <vector>

namespace engine {
class UI_Button;
class UI_Image;
class UI_Text;
}
class Base_Turret;
class Game_Content;

// Opened by a tap on a free tile of the human's room; the match runs on meanwhile. Every entry says
// what building it would cost now (the rules' price: discounts, free tutorial steps and free-build
// credits included), how many of a limited kind stand, and — greyed — why it cannot be built: a missing
// requirement, the limit, or too little gold or energy. Buying goes through Utils::Buy_Turret_By_Player,
// so the panel pays, counts and places exactly as the rules do; taps are taken only from 0.25 s (real
// time) after opening, and the entries follow the owner's coins and energy while the panel is open.
class UI_Build final : public Base_UI {
public:
    // What one kind offers on the tile now.
    struct Entry {
        Type_Turret type_Turret = Type_Turret::None;
        std::string name;
        Model_Price price;
        bool is_Limit_Shown = false;
        int count = 0;
        int limit = 0;
        bool is_Can_Build = false;
        // Why it cannot be built, in the saved language; empty when it can.
        std::string reason;
    };

    static constexpr double k_Time_Ready_Clickable = 0.25;

    // Builds the panel (hidden) over `parent`, with one tab button per tab of the content and as many
    // entry slots as its largest tab holds.
    static UI_Build& Create(engine::Scene_Object& parent, const Game_Content& content);

    using Base_UI::Open_UI;
    void Open_UI(Base_Turret* base_Turret, Type_Player type_Player) override;

    // A tab button: click, then that tab's entries.
    void Btn_Tab_OnClick(Type_Tab_Buy_Turret type_Tab);
    // An entry's button; answers whether the item now stands. A refused tap only clicks.
    bool _Btn_Item_OnClick(int index);

    bool Get_Is_Ready_Clickable() const { return m_Is_Ready_Clickable; }
    Type_Player Get_Type_Player() const { return m_Type_Player; }
    Base_Turret* Get_Base_Turret() const { return m_Base_Turret.Get(); }
    Type_Tab_Buy_Turret Get_Tab_Selected() const { return m_Tab_Selected; }
    const std::vector<Entry>& Get_Entries() const { return m_Entries; }
    engine::UI_Button* Get_Btn_Item(int index) const;
    engine::UI_Button* Get_Btn_Tab(Type_Tab_Buy_Turret type_Tab) const;
    engine::UI_Button* Get_Btn_Close() const { return m_Btn_Close.Get(); }
    const std::string& Get_Txt_Price(int index) const;

    void Perpare_Before_Close_UI() override;
    void Late_Update() override;

private:
    struct Slot {
        engine::Handle<engine::UI_Button> m_Button;
        engine::Handle<engine::UI_Image> m_Frame;
        engine::Handle<engine::UI_Image> m_Icon;
        engine::Handle<engine::UI_Text> m_Txt_Name;
        engine::Handle<engine::UI_Text> m_Txt_Price;
        engine::Handle<engine::UI_Text> m_Txt_Limit;
        engine::Handle<engine::UI_Text> m_Txt_Reason;
    };
    struct Tab {
        Type_Tab_Buy_Turret m_Type_Tab = Type_Tab_Buy_Turret::Tab_Basic;
        engine::Handle<engine::UI_Button> m_Button;
        engine::Handle<engine::UI_Image> m_Image;
        engine::Handle<engine::UI_Text> m_Label;
    };

    void Fit_To_Screen();
    void Update_UI_Tab();
    void Update_Data_Tab();
    Entry Evaluate(const Model_Tab_Buy_Turret& model) const;
    void Show_Entry(const Slot& slot, const Entry& entry) const;
    // The build the tutorial asks for now (free, and its tab opens first), or None.
    Type_Turret Get_Tutorial_Build_Kind() const;

    bool m_Is_Ready_Clickable = false;
    engine::Handle<Base_Turret> m_Base_Turret;
    Type_Player m_Type_Player = Type_Player::None;
    Type_Tab_Buy_Turret m_Tab_Selected = Type_Tab_Buy_Turret::Tab_Basic;
    std::vector<Tab> m_All_Tab;
    std::vector<Slot> m_All_Item_Builds;
    std::vector<Model_Tab_Buy_Turret> m_Models;
    std::vector<Entry> m_Entries;
    engine::Handle<engine::Scene_Object> m_Panel;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::Scene_Object> m_Layout_Tabs;
    engine::Handle<engine::Scene_Object> m_Layout_Items;
    engine::Handle<engine::UI_Button> m_Btn_Close;
    // What the entries were last worked out from; a change refreshes them.
    int m_Seen_Coin = -1;
    int m_Seen_Energy = -1;
};
