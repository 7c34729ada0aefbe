// UI_Ads_Cards: the game's own cards on an app-wide canvas — the tip card, the banner strip, the short wait and the consent dialog.
#pragma once

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "services/Ads_Screens.h"

namespace engine {
class Scene;
class Scene_Object;
class UI_Button;
class UI_Image;
class UI_Rect;
class UI_Text;
}

// Built once in the persistent scene, on a canvas drawn above every scene's, and in headless runs
// alike (nothing is drawn there), so a recorded window run replays the same. Each screen is hidden
// until asked for. A card counts down on real time and ends by itself (Watched) or by its close
// button (Closed); a rewarded card's close button is there from the start and says it forfeits the
// reward. Full-screen screens take every press, so nothing under them can be tapped by mistake.
//
// The banner is a strip in a corner the home screens leave free: at the lower left of a wide window
// (beside the play buttons) and under the balances at the top of a tall one.
class UI_Ads_Cards final : public Ads_Screens {
public:
    static constexpr int k_Draw_Priority = 1000;

    // `cards` must outlive the screens (the run's content does).
    static UI_Ads_Cards& Create(engine::Scene& scene, const Data_Ads_Cards& cards);

    void Show_Card(const Card_Request& request, std::function<void(Card_End)> ended) override;
    bool Is_Card_Shown() const override;
    void Show_Banner(const Model_Ads_Tip& tip) override;
    void Hide_Banner() override;
    bool Is_Banner_Shown() const override;
    void Show_Wait(std::function<void()> closed) override;
    void Hide_Wait() override;
    bool Is_Wait_Shown() const override;
    void Show_Consent(std::function<void(bool is_Agreed)> answered) override;
    bool Is_Consent_Shown() const override;

    // For tests and the picture scenes.
    engine::UI_Button* Get_Btn_Close_Card() const { return m_Btn_Close_Card.Get(); }
    engine::UI_Button* Get_Btn_Close_Wait() const { return m_Btn_Close_Wait.Get(); }
    engine::UI_Button* Get_Btn_Agree() const { return m_Btn_Agree.Get(); }
    engine::UI_Button* Get_Btn_Decline() const { return m_Btn_Decline.Get(); }
    const std::string& Get_Txt_Card_Title() const;
    const std::string& Get_Txt_Card_Status() const;
    const std::string& Get_Txt_Consent_Body() const;

    void _Btn_Close_Card_OnClick();
    void _Btn_Close_Wait_OnClick();
    void _Btn_Agree_OnClick();
    void _Btn_Decline_OnClick();

    void Update() override;

private:
    void Build_Card(engine::Scene_Object& root);
    void Build_Banner(engine::Scene_Object& root);
    void Build_Wait(engine::Scene_Object& root);
    void Build_Consent(engine::Scene_Object& root);
    void End_Card(Card_End end);
    void Show_Card_Progress(double elapsed);
    void Place_Banner();
    void Answer_Consent(bool is_Agreed);

    const Data_Ads_Cards* m_Cards = nullptr;

    engine::Handle<engine::Scene_Object> m_Card;
    engine::Handle<engine::Scene_Object> m_Card_Tag;
    engine::Handle<engine::UI_Image> m_Card_Picture;
    engine::Handle<engine::UI_Text> m_Txt_Card_Tag;
    engine::Handle<engine::UI_Text> m_Txt_Card_Title;
    engine::Handle<engine::UI_Text> m_Txt_Card_Text;
    engine::Handle<engine::UI_Text> m_Txt_Card_Status;
    engine::Handle<engine::UI_Text> m_Txt_Card_Forfeit;
    engine::Handle<engine::UI_Image> m_Card_Fill;
    engine::Handle<engine::UI_Button> m_Btn_Close_Card;
    Card_Request m_Request;
    std::function<void(Card_End)> m_Card_Ended;
    double m_Card_Start = 0.0;

    engine::Handle<engine::UI_Rect> m_Banner;
    engine::Handle<engine::UI_Image> m_Banner_Picture;
    engine::Handle<engine::UI_Text> m_Txt_Banner_Tag;
    engine::Handle<engine::UI_Text> m_Txt_Banner_Title;

    engine::Handle<engine::Scene_Object> m_Wait;
    engine::Handle<engine::UI_Text> m_Txt_Wait;
    engine::Handle<engine::UI_Button> m_Btn_Close_Wait;
    std::function<void()> m_Wait_Closed;

    engine::Handle<engine::Scene_Object> m_Consent;
    engine::Handle<engine::UI_Text> m_Txt_Consent_Title;
    engine::Handle<engine::UI_Text> m_Txt_Consent_Body;
    engine::Handle<engine::UI_Button> m_Btn_Agree;
    engine::Handle<engine::UI_Button> m_Btn_Decline;
    std::function<void(bool)> m_Consent_Answered;
};
