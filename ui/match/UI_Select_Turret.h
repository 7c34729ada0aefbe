// UI_Select_Turret: the free building pick — a paused modal of one or two rounds, each offering three buildings.
#pragma once

#include "ui/match/UI_Entry_Panel.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"
#include "ui/match/Panel_Frame.h"
#include "ui/match/Select_Turret_View_Model.h"

#include <vector>

namespace engine {
class UI_Animator;
}
class Game_Content;
class Item_Card;

// Opened when the human lies down in its bed with a random-building perk: one round (Skill_9) or two
// (Skill_24). The match stands still under the pick's own pause reason from the first round's opening
// until the last round closes. Each round draws its offers afresh (Select_Turret_View_Model): one
// free, the others for a rewarded video, shuffled. Taps count from 0.5 s after a round opens and stop
// once an offer is taken; the round closes 0.455 s later — all on real time, since game time stands.
//
// The offer taken is built on a random free tile of the human's room as a gift (counted, never paid).
// A room with no free tile keeps it, with a notice, and builds it on the first tile that comes free
// (a building removed, say), so a pick — even one paid with a video — is never lost.
class UI_Select_Turret final : public UI_Entry_Panel {
public:
    static constexpr double k_Time_Ready = 0.5;
    static constexpr double k_Time_Close = 0.455;
    // How often (game time) a kept building looks for a free tile.
    static constexpr double k_Time_Check_Kept = 1.0;

    static UI_Select_Turret& Create(engine::Scene_Object& parent, const Game_Content& content);

    using Base_UI::Open_UI;
    // `total_Open` rounds; picks asked for while a round is open are added to it.
    void Open_UI(int total_Open) override;

    // A tap on offer `index`; answers whether it was taken (for a video: whether one was asked for).
    bool _Btn_Item_On_Click(int index);
    bool On_Item_Click(const Model_Item_Select_Turret& offer);

    const std::vector<Model_Item_Select_Turret>& Get_Offers() const { return m_All_Data_Item; }
    Item_Card* Get_Item(int index) const;
    int Get_Total_Open() const { return m_Total_Open; }
    bool Get_Is_Ready_Open_UI() const { return m_Is_Ready_Clickable; }
    bool Get_Is_Lock_Click() const { return m_Is_Lock_Click; }
    // The buildings taken while the room had no free tile, waiting for one.
    const std::vector<Model_Item_Select_Turret>& Get_Kept() const { return m_Kept; }

    void Perpare_Before_Close_UI() override;
    void Late_Update() override;

private:
    void Start_Round();
    void Take_Offer(const Model_Item_Select_Turret& offer);
    void Start_Close();
    void Complete_Close();
    // Builds the kept buildings while free tiles last; answers whether every one now stands.
    bool Place_Kept();
    void Fit_To_Screen();
    void Refresh_Cards();

    std::vector<Model_Item_Select_Turret> m_All_Data_Item;
    std::vector<Model_Item_Select_Turret> m_Kept;
    Panel_Frame m_Frame;
    engine::Handle<engine::UI_Animator> m_Anim_Layout;
    int m_Total_Open = 0;
    int m_Round = 0;
    bool m_Is_Lock_Click = false;
    bool m_Is_Waiting_Video = false;
    bool m_Is_Start_Close_UI = false;
    // The panel closes itself between rounds; any other close ends the pick.
    bool m_Is_Closing_Round = false;
    const Game_Content* m_Content = nullptr;
};
