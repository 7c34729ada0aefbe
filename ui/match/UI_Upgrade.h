// UI_Upgrade: the panel of a built item — its next level for a price or a video, or its removal for half back.
#pragma once

#include "ui/match/UI_Entry_Panel.h"
#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Handle.h"
#include "ui/match/Panel_Frame.h"
#include "ui/match/Upgrade_View_Model.h"

#include <string>
#include <vector>

namespace engine {
class UI_Button;
class UI_Canvas_Group;
}
class Base_Turret;
class Item_Card;

// Opened by a tap on one of the human's items; the match runs on meanwhile. What it offers by kind is
// the view model's (ui/match/Upgrade_View_Model). Upgrading and removing go through Utils, so the
// panel pays and removes exactly as the rules do; taps count from 0.25 s (real time) after opening,
// the entries follow the purse every frame and check everything again every 0.25 s (a video becoming
// available, a requirement met). The panel closes when its item goes — destroyed by a monster, the
// door broken, the match over — so nothing is refunded or paid for an item that is not there.
//
// The upgrade by video pauses the match under the panel's own reason (match/Match_Pause), hides the
// panel and asks for a video. Earned, the item gains a level for free and the panel closes; not
// earned, the panel comes back. Either way only the panel's reason is released: a pause held by
// something else, or the end of the match, keeps the game frozen.
class UI_Upgrade final : public UI_Entry_Panel {
public:
    // Builds the panel (hidden) over `parent`.
    static UI_Upgrade& Create(engine::Scene_Object& parent);

    using Base_UI::Open_UI;
    // The records are the item's own (it loads them before asking), so the panel reads them from the
    // item again whenever it refreshes.
    void Open_UI(Base_Turret* base_Turret, Type_Player type_Player, const Model_Info_Turret& model_Info_Turret,
                 const Model_Price& price_Current) override;

    // An entry's tap; answers whether the upgrade or removal happened (for a video: whether one was
    // asked for). A refused tap only clicks.
    bool Btn_Upgrade_Item_OnClick(Type_Item_Upgrade type_Item_Upgrade);
    // Not while a video plays.
    void _Btn_Close_Inter_OnClick() override;

    bool Get_Is_Waiting_Video() const { return m_Is_Waiting_Video; }
    Base_Turret* Get_Curr_Turret() const { return m_Curr_Turret.Get(); }
    Type_Player Get_Type_Player() const { return m_Type_Player; }
    // The shown entries, slot 0 first.
    const std::vector<Model_Item_Upgrade>& Get_Offers() const { return m_Offers; }
    // The entry of that kind, or nullptr when the panel does not show it.
    const Model_Item_Upgrade* Find_Offer(Type_Item_Upgrade type_Item_Upgrade) const;
    Item_Card* Get_Item(Type_Item_Upgrade type_Item_Upgrade) const;
    engine::UI_Button* Get_Btn_Offer(Type_Item_Upgrade type_Item_Upgrade) const;
    engine::UI_Button* Get_Btn_Close() const { return m_Frame.m_Btn_Close.Get(); }
    const std::string& Get_Txt_Title() const;
    // Whether the panel is drawn (it is hidden while a video plays).
    bool Get_Is_Shown() const;

    void Perpare_Before_Close_UI() override;
    void _Btn_Close_OnClick() override;
    void Late_Update() override;

    // The engine's rich text names colours only in hex; texts written with colour words are adapted.
    static std::string Adapt_Colour_Names(std::string line);

private:
    void Refresh();
    void Fit_To_Screen();
    bool Upgrade_By_Ads(Base_Turret& item);
    void Set_Shown(bool is_Shown);

    bool m_Is_Waiting_Video = false;
    engine::Handle<Base_Turret> m_Curr_Turret;
    Type_Player m_Type_Player = Type_Player::None;
    Model_Info_Turret m_Model_Info_Turret;
    Model_Price m_Price_Curr;
    std::vector<Model_Item_Upgrade> m_Offers;
    Panel_Frame m_Frame;
    engine::Handle<engine::UI_Canvas_Group> m_Canvas;
    int m_Seen_Coin = -1;
    int m_Seen_Energy = -1;
    int m_Seen_Level = -1;
};
