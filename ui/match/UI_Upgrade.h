// UI_Upgrade: the panel of a built item — its next level for a price, or its removal for half back.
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

// Opened by a tap on one of the human's items; the match runs on meanwhile. By kind it offers:
//   bed, door                    the next level
//   turret, energy tower         the next level, and removal (not during the turret-upgrade tutorial)
//   every other building         removal
// The next level shows its price (the rules' price: discount, free tutorial step, free-upgrade credit),
// its stat lines and — greyed — why it cannot be bought: the last level, a missing requirement, or too
// little gold or energy. Removal gives back half the current level's price. Both go through Utils, so
// the panel pays and removes exactly as the rules do; taps count from 0.25 s (real time) after opening.
class UI_Upgrade final : public Base_UI {
public:
    // One entry of the panel.
    struct Offer {
        Type_Item_Upgrade type_Item_Upgrade = Type_Item_Upgrade::Upgrade_Normal;
        std::string name;
        // The price to pay for an upgrade, or what a removal gives back.
        Model_Price price;
        std::vector<std::string> stat_Lines;
        bool is_Can_Buy = false;
        // Why it cannot be bought, in the saved language; empty when it can.
        std::string reason;
    };

    static constexpr double k_Time_Ready_Clickable = 0.25;

    // Builds the panel (hidden) over `parent`.
    static UI_Upgrade& Create(engine::Scene_Object& parent);

    using Base_UI::Open_UI;
    // The records are the item's own (it loads them before asking), so the panel reads them from the
    // item again whenever it refreshes.
    void Open_UI(Base_Turret* base_Turret, Type_Player type_Player, const Model_Info_Turret& model_Info_Turret,
                 const Model_Price& price_Current) override;

    // An entry's button; answers whether the upgrade or removal happened. A refused tap only clicks.
    bool Btn_Upgrade_Item_OnClick(Type_Item_Upgrade type_Item_Upgrade);

    bool Get_Is_Ready_Clickable() const { return m_Is_Ready_Clickable; }
    Base_Turret* Get_Curr_Turret() const { return m_Curr_Turret.Get(); }
    Type_Player Get_Type_Player() const { return m_Type_Player; }
    // The shown entries, slot 0 first.
    const std::vector<Offer>& Get_Offers() const { return m_Offers; }
    // The offer of that kind, or nullptr when the panel does not show it.
    const Offer* Find_Offer(Type_Item_Upgrade type_Item_Upgrade) const;
    engine::UI_Button* Get_Btn_Offer(Type_Item_Upgrade type_Item_Upgrade) const;
    engine::UI_Button* Get_Btn_Close() const { return m_Btn_Close.Get(); }
    const std::string& Get_Txt_Title() const;

    void Perpare_Before_Close_UI() override;
    void Late_Update() override;

    // The engine's rich text names colours only in hex; the rules' stat lines name them by word.
    static std::string Adapt_Colour_Names(std::string line);

private:
    struct Slot {
        engine::Handle<engine::UI_Button> m_Button;
        engine::Handle<engine::UI_Image> m_Frame;
        engine::Handle<engine::UI_Image> m_Icon;
        engine::Handle<engine::UI_Text> m_Txt_Name;
        engine::Handle<engine::UI_Text> m_Txt_Price;
        engine::Handle<engine::UI_Text> m_Txt_Stat;
        engine::Handle<engine::UI_Text> m_Txt_Reason;
        Type_Item_Upgrade m_Type = Type_Item_Upgrade::Upgrade_Normal;
    };

    void Fit_To_Screen();
    void Refresh();
    Offer Evaluate_Upgrade(const Base_Turret& item) const;
    Offer Evaluate_Remove(const Base_Turret& item) const;
    void Show_Offer(Slot& slot, const Offer& offer, const Base_Turret& item) const;

    bool m_Is_Ready_Clickable = false;
    engine::Handle<Base_Turret> m_Curr_Turret;
    Type_Player m_Type_Player = Type_Player::None;
    Model_Info_Turret m_Model_Info_Turret;
    Model_Price m_Price_Curr;
    std::vector<Offer> m_Offers;
    Slot m_All_Item_Upgrade[2];
    engine::Handle<engine::Scene_Object> m_Panel;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Description;
    engine::Handle<engine::UI_Button> m_Btn_Close;
    int m_Seen_Coin = -1;
    int m_Seen_Energy = -1;
    int m_Seen_Level = -1;
};
