// UI_Fix_Door_Now: the offer to mend the human's broken door at once, for gems or a video.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Text;
}

// Opened by the human's door when it breaks while rescues remain (after its interstitial). The match
// is paused under the panel's own reason while it shows. The price is the content's for the rescues
// left (5 gems with two or more, 10 with one, 20 with none). Paying takes the gems and counts the use
// in one change of the save, then the door is mended; a video, when one is earned, mends it too. Any
// other way out — the close button, a video not earned — lets the door break for good. Exactly one of
// the two callbacks runs, once.
class UI_Fix_Door_Now final : public Base_UI {
public:
    static UI_Fix_Door_Now& Create(engine::Scene_Object& parent);

    using Base_UI::Open_UI;
    void Open_UI(Action action_Success, Action action_Fail, int number_Save) override;

    int Get_Price_Coin() const { return m_Price_Coin; }
    int Get_Number_Save() const { return m_Number_Save; }
    bool Get_Is_Lock_Click() const { return m_Is_Lock_Click; }
    engine::UI_Button* Get_Btn_Pay() const { return m_Btn_Pay.Get(); }
    engine::UI_Button* Get_Btn_Ads() const { return m_Btn_Ads.Get(); }
    engine::UI_Button* Get_Btn_Close() const { return m_Btn_Close.Get(); }
    bool Get_Is_Not_Enough_Shown() const;
    bool Get_Is_No_Ads_Shown() const;
    const std::string& Get_Txt_Price() const;

    void _Btn_Pay_OnClick();
    void _Btn_Ads_OnClick();
    void _Btn_Close_OnClick() override;

    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

private:
    void Refresh();
    void Fix();
    void Fail();
    void Finish(bool is_Fixed);
    // Both callbacks taken out (so only one ever runs) and the pause let go; answers the chosen one.
    Action Take_Answer(bool is_Fixed);

    int m_Price_Coin = 0;
    int m_Number_Save = 0;
    bool m_Is_Lock_Click = false;
    bool m_Is_Waiting_Video = false;
    Action m_Action_Fix_Door_Success;
    Action m_Action_Fix_Door_Fail;
    engine::Handle<engine::UI_Animator> m_Animator;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Description;
    engine::Handle<engine::UI_Text> m_Txt_Balance;
    engine::Handle<engine::UI_Button> m_Btn_Pay;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::UI_Button> m_Btn_Ads;
    engine::Handle<engine::UI_Text> m_Txt_Ads;
    engine::Handle<engine::UI_Button> m_Btn_Close;
    engine::Handle<engine::Scene_Object> m_Bg_Enough_Gem;
    engine::Handle<engine::Scene_Object> m_Obj_BG_No_Ads;
};
