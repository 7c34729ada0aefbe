// UI_Loading_Start_Game: the start screen — the title, the loading bar and the wait for the consent step.
#pragma once

#include "core/Singleton.h"
#include "engine/Handle.h"
#include "engine/Random.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class Scene;
class UI_Button;
class UI_Image;
class UI_Text;
}

// The bar fills in random steps while the advertisement layer runs its consent step and may show the
// first app-open advertisement; then "Home" loads, after at least one second. Every answer of the
// advertisement layer releases a hold on the bar, and so does a timeout, so the start screen can never
// hang on an answer that does not come. A notice the player must read (a damaged save moved aside)
// keeps the screen, with a button to go on, once the bar is full. Presentation only: its random steps
// come from a generator of its own, never from the game's.
class UI_Loading_Start_Game final : public Singleton<UI_Loading_Start_Game> {
public:
    static constexpr const char* k_Scene_Home = "Home";
    static constexpr double k_Min_Loading = 1.0;
    // Real seconds a hold may last before the screen goes on without an answer.
    static constexpr double k_Time_Out_Hold = 8.0;
    static constexpr float k_Progress_Load = 0.9f;

    static UI_Loading_Start_Game& Create(engine::Scene& scene, const std::string& notice);

    // The advertisement layer's answers (Ads_Controller::Start_Listener).
    void Set_Is_Stop_Loading(bool is_Stop);
    void Set_Is_Agree_CMP();
    void Loading_Done();

    float Get_Progress() const { return m_Progress; }
    bool Get_Is_Stop_Loading() const { return m_Is_Stop_Loading; }
    bool Get_Is_Home_Requested() const { return m_Is_Home_Requested; }
    const std::string& Get_Txt_Loading() const;
    engine::UI_Button* Get_Btn_Continue() const { return m_Btn_Continue.Get(); }

    void _Btn_Continue_OnClick();

    void Start() override;
    void Update() override;

private:
    engine::Routine Loading_Loop();
    void Show_Progress();
    void Request_Home();

    std::string m_Notice;
    float m_Progress = 0.0f;
    bool m_Is_Stop_Loading = false;
    bool m_Is_Agree_CMP = false;
    bool m_Is_Shown_App_Open = false;
    bool m_Is_Home_Requested = false;
    double m_Time_Start = 0.0;
    double m_Time_Hold = 0.0;
    engine::Random m_Random;
    engine::Handle<engine::UI_Image> m_Fill;
    engine::Handle<engine::UI_Text> m_Txt_Loading;
    engine::Handle<engine::UI_Text> m_Txt_Tagline;
    engine::Handle<engine::UI_Button> m_Btn_Continue;
};
