// UI_Daily_Gift: the daily gift panel — the week's seven tiles, today's claim and the claim by video.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "save/Daily_Gift.h"
#include "ui/home/Item_Daily_Gift.h"

#include <array>
#include <string>

namespace engine {
class UI_Button;
class UI_Text;
}
class Game_Content;
class Home_Counter;
class Home_Notice_Line;
class Item_Day_7;

// The rules are Daily_Gift's; this panel shows them. Opening it works out today's day, marks that it
// opened in this run and shows the tiles. A claim is saved whole before anything moves; gems and Money
// then count up on the panel's own counters and the panel closes itself, while a character day shows
// the new character and the panel again. Closing adds one to the home openings and brings up the spin
// when a free turn is there.
class UI_Daily_Gift final : public Base_UI {
public:
    static constexpr double k_Seconds_Count = 0.8;
    static constexpr double k_Seconds_Close_Anim = 0.5;

    static UI_Daily_Gift& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    void _Btn_Claim_OnClick();
    void _Btn_Claim_Ads_OnClick();
    void _Btn_Close_OnClick() override;
    void _Btn_Close_With_Anim_OnClick() override;
    void Play_Anim_Close_UI() override;

    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

    const Daily_Gift::State& Get_State() const { return m_State; }
    int Get_Current_Claimed_Day_Index() const { return m_State.m_Position; }
    bool Get_Is_Lock_Click() const { return m_Is_Lock_Click; }
    Item_Daily_Gift* Get_Item(int day) const;
    engine::UI_Button* Get_Btn_Claim() const { return m_Btn_Claims.Get(); }
    engine::UI_Button* Get_Btn_Claim_Ads() const { return m_Btn_Claim_Ads.Get(); }
    bool Get_Is_Claim_Shown() const;
    bool Get_Is_Claim_Ads_Shown() const;
    bool Get_Is_Ads_Covered() const;
    const std::string& Get_Txt_Notice() const;
    Home_Counter* Get_Counter_Coin() const { return m_Counter_Coin.Get(); }
    Home_Counter* Get_Counter_Money() const { return m_Counter_Money.Get(); }

private:
    void Load_Data();
    void Refresh_Tiles();
    void Refresh_Buttons();
    void On_Ready_Claim(bool is_By_Video);
    Item_Daily_Gift::Look Make_Look(int day, Status_Collect_Daily status) const;

    const Game_Content* m_Content = nullptr;
    Daily_Gift::State m_State;
    bool m_Today_Claimed = false;
    bool m_Is_Lock_Click = false;
    std::array<engine::Handle<Item_Daily_Gift>, 6> item_Daily_1_6;
    engine::Handle<Item_Day_7> m_Item_Day_7;
    engine::Handle<engine::UI_Button> m_Btn_Claims;
    engine::Handle<engine::UI_Button> m_Btn_Claim_Ads;
    engine::Handle<engine::Scene_Object> m_Bg_No_Ads;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Come_Back;
    engine::Handle<engine::UI_Text> m_Txt_Note;
    engine::Handle<Home_Counter> m_Counter_Coin;
    engine::Handle<Home_Counter> m_Counter_Money;
    engine::Handle<Home_Notice_Line> m_Notice;
};
