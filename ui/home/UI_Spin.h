// UI_Spin: the lucky wheel panel — its six segments, the free and video turns and the turning wheel.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "save/Lucky_Spin.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class UI_Button;
class UI_Text;
}
class Game_Content;
class Home_Counter;
class Home_Notice_Line;

// The rules are Lucky_Spin's; this panel shows them. Each opening (and each finished turn) draws the
// next turn from the game's generator. A turn is paid the moment it is taken — the free turn spent or
// the video watched and the reward credited as one change — and only then does the wheel turn, for 5
// or 6 seconds, to the segment already paid; its counting effect follows. Without a free turn the
// countdown to the next one shows under the wheel (the home canvas keeps the clock).
class UI_Spin final : public Base_UI {
public:
    static constexpr double k_Seconds_Count = 0.8;

    static UI_Spin& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    void _Btn_Free_Spin_OnClick();
    void _Btn_Ads_Spin_OnClick();
    void _Btn_Close_OnClick() override;

    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

    // The countdown line under the wheel (the home canvas's spin counter writes it).
    void Set_Txt_Count_Down(const std::string& text);
    // Shows the right turn button again (after the free turn came back).
    void Refresh_Buttons();

    const Lucky_Spin::Draw& Get_Draw() const { return m_Draw; }
    int Get_Curr_Random() const { return m_Draw.m_Draw; }
    int Get_Index_Reward() const { return m_Draw.m_Segment; }
    bool Get_Is_Spinning() const { return m_Is_Spinning; }
    float Get_Curr_Angle() const;
    bool Get_Is_Free_Shown() const;
    bool Get_Is_Ads_Shown() const;
    bool Get_Is_Ads_Available_Look() const;
    bool Get_Is_Close_Shown() const;
    const std::string& Get_Txt_Count_Down() const;
    const std::string& Get_Txt_Notice() const;
    const std::string& Get_Txt_Segment(int segment) const;
    engine::UI_Button* Get_Btn_Close() const { return m_Btn_Close.Get(); }
    engine::UI_Button* Get_Btn_Free() const { return m_Btn_Free.Get(); }
    engine::UI_Button* Get_Btn_Ads() const { return m_Btn_Ads.Get(); }
    Home_Counter* Get_Counter_Coin() const { return m_Counter_Coin.Get(); }
    Home_Counter* Get_Counter_Money() const { return m_Counter_Money.Get(); }

private:
    void Prepare_Turn();
    void Spin(bool is_Free);
    void On_Spin_Done(int segment, int before, int after);
    void Refresh_Texts();

    const Game_Content* m_Content = nullptr;
    Lucky_Spin::Draw m_Draw;
    bool m_Is_Spinning = false;
    bool m_Is_Free = false;
    engine::Tween m_Tween_Spin;
    engine::Handle<engine::Scene_Object> m_Wheel;
    std::array<engine::Handle<engine::UI_Text>, Lucky_Spin::k_Segments> m_Txt_Segments;
    engine::Handle<engine::UI_Button> m_Btn_Close;
    engine::Handle<engine::UI_Button> m_Btn_Free;
    engine::Handle<engine::UI_Button> m_Btn_Ads;
    engine::Handle<engine::Scene_Object> m_Bg_No_Ads;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Count_Down;
    engine::Handle<Home_Counter> m_Counter_Coin;
    engine::Handle<Home_Counter> m_Counter_Money;
    engine::Handle<Home_Notice_Line> m_Notice;
};
