// UI_Loading_Start_Game: building the start screen, the loading steps, the holds and the load of "Home".
#include "ui/home/UI_Loading_Start_Game.h"

#include "core/Ui_Sound_Hook.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "services/Ads_Controller.h"
#include "ui/home/Home_Kit.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>
#include <cmath>

namespace {
// Shows a start screen whose progress value is raised from several sides and, once high enough,
// leads to the home scene. Create builds the widgets, Start registers for the advertisement
// layer's answers and starts Loading_Loop, and Update draws the bar and decides when to leave.
// Loading_Loop adds random steps, while Loading_Done and the app-open branch jump straight to
// 0.99. A hold pauses only the random steps; Update ends it if no answer arrives in time. Both the
// timeout and the minimum stay use unscaled time, so the game's time scale does not stretch them.
const std::string k_No_Text;
}

UI_Loading_Start_Game& UI_Loading_Start_Game::Create(engine::Scene& scene, const std::string& notice)
{
    Home_Kit::Camera(scene);

    engine::Scene_Object& root = scene.Create_Object("Start_Loading");
    engine::UI_Canvas& canvas = root.Add_Component<engine::UI_Canvas>();
    canvas.Set_Reference_Resolution({1280.0f, 720.0f});
    canvas.Set_Match_Width_Or_Height(0.5f);
    UI_Loading_Start_Game& screen = root.Add_Component<UI_Loading_Start_Game>();
    screen.m_Notice = notice;
    // Flipping fixed bits of the engine's seed gives a seed that always differs from it, so the
    // two generators do not start alike, yet the same engine seed still gives the same loading
    // steps.
    screen.m_Random.Set_Seed(engine::Engine::Get().Get_Random().Get_Seed() ^ 0x5bd1e995u);
    Home_Kit::Background(root);

    engine::UI_Rect& title = Screen_Kit::Element(root, "Title", {0.5f, 0.66f}, {}, {900.0f, 150.0f});
    engine::UI_Text& title_Text = Screen_Kit::Text(title, "Bedlock", 120.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    title_Text.Set_Bold(true);
    // On a backing of its own: on a short window the line runs over the lit house.
    engine::UI_Rect& tagline = Screen_Kit::Element(root, "Tagline", {0.5f, 0.66f}, {0.0f, -96.0f}, {660.0f, 50.0f});
    Screen_Kit::Image(tagline, "ui/panel_inner", true).Set_Color(engine::Color{1.0f, 1.0f, 1.0f, 0.85f});
    engine::UI_Rect& tagline_Text = Screen_Kit::Stretch(tagline.Get_Object(), "Label");
    screen.m_Txt_Tagline = &Screen_Kit::Text(tagline_Text, "", 28.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);

    engine::UI_Rect& bar = Screen_Kit::Element(root, "Progress", {0.5f, 0.0f}, {0.0f, 84.0f}, {520.0f, 30.0f});
    Screen_Kit::Image(bar, "ui/progress_bg", true);
    engine::UI_Rect& fill = Screen_Kit::Stretch(bar.Get_Object(), "Fill");
    engine::UI_Image& fill_Image = Screen_Kit::Image(fill, "ui/progress_fill", true);
    fill_Image.Set_Fill_Method(engine::Fill_Method::Horizontal);
    fill_Image.Set_Fill_Amount(0.0f);
    screen.m_Fill = &fill_Image;
    engine::UI_Rect& label = Screen_Kit::Element(root, "Label", {0.5f, 0.0f}, {0.0f, 40.0f}, {520.0f, 40.0f});
    screen.m_Txt_Loading = &Screen_Kit::Text(label, "", 26.0f, engine::UI_Align::Middle_Center);

    // The button exists only when there is a notice, and Update relies on that: a set
    // m_Btn_Continue means the player must click, an empty one means Home loads by itself.
    if (!notice.empty()) {
        engine::UI_Rect& line = Screen_Kit::Element(root, "Notice", {0.5f, 0.5f}, {0.0f, -40.0f}, {900.0f, 110.0f});
        engine::UI_Text& text = Screen_Kit::Text(line, notice, 22.0f, engine::UI_Align::Lower_Center, Screen_Kit::k_Refused);
        text.Set_Wrapping(true);
        engine::UI_Button& go_On = Screen_Kit::Button(root, "Btn_Continue", {0.5f, 0.0f}, {0.0f, 130.0f}, {280.0f, 84.0f},
                                                      "ui/button_green", "Continue", 32.0f);
        go_On.Add_On_Click(screen, [&screen] { screen._Btn_Continue_OnClick(); });
        // Hidden until the bar is far enough; Update shows it and sets its label in the chosen
        // language.
        go_On.Get_Object().Set_Active(false);
        screen.m_Btn_Continue = &go_On;
    }
    return screen;
}

const std::string& UI_Loading_Start_Game::Get_Txt_Loading() const
{
    const engine::UI_Text* text = m_Txt_Loading.Get();
    return text ? text->Get_Text() : k_No_Text;
}

void UI_Loading_Start_Game::Start()
{
    m_Time_Start = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
    if (engine::UI_Text* tagline = m_Txt_Tagline.Get())
        tagline->Set_Text(Screen_Kit::Pick("Survive the night. Guard your room.", "Sống sót qua đêm. Giữ lấy căn phòng."));
    Show_Progress();
    // The callbacks hold a handle instead of a bare pointer and check it on each call, so an
    // answer that arrives after the screen is gone does nothing.
    engine::Handle<UI_Loading_Start_Game> self(this);
    Ads_Controller::Start_Listener listener;
    listener.m_Set_Is_Stop_Loading = [self](bool is_Stop) {
        if (UI_Loading_Start_Game* screen = self.Get()) screen->Set_Is_Stop_Loading(is_Stop);
    };
    listener.m_Set_Is_Agree_CMP = [self] {
        if (UI_Loading_Start_Game* screen = self.Get()) screen->Set_Is_Agree_CMP();
    };
    listener.m_Loading_Done = [self] {
        if (UI_Loading_Start_Game* screen = self.Get()) screen->Loading_Done();
    };
    Ads_Controller::StarCMP_Ads(listener);
    Start_Routine(Loading_Loop());
}

void UI_Loading_Start_Game::Set_Is_Stop_Loading(bool is_Stop)
{
    m_Is_Stop_Loading = is_Stop;
    // Each new hold restarts the timeout: one set at 3 s and set again at 6 s runs out after 14 s,
    // not 11 s.
    if (is_Stop) m_Time_Hold = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
}

void UI_Loading_Start_Game::Set_Is_Agree_CMP()
{
    // Agreement also halves the steps in Loading_Loop, which leaves more time for an app-open
    // advertisement to become available, and it is the condition for showing one in Update.
    m_Is_Agree_CMP = true;
    m_Is_Stop_Loading = false;
}

void UI_Loading_Start_Game::Loading_Done()
{
    m_Is_Stop_Loading = false;
    // The max keeps the bar from moving backwards if the steps have already passed 0.99.
    m_Progress = std::max(m_Progress, 0.99f);
}

// Without agreement the steps of 0.04 to 0.12 need between 8 and 23 rounds to reach 0.9. The wait
// comes before the hold is checked, so a held loop keeps polling at random intervals and picks up
// again by itself after the release.
engine::Routine UI_Loading_Start_Game::Loading_Loop()
{
    while (m_Progress < k_Progress_Load) {
        co_await engine::Wait_For_Seconds_Realtime{m_Random.Range(0.08f, 1.2f)};
        if (m_Is_Stop_Loading) continue;
        m_Progress += m_Is_Agree_CMP ? m_Random.Range(0.02f, 0.06f) : m_Random.Range(0.04f, 0.12f);
    }
}

void UI_Loading_Start_Game::Update()
{
    const double now = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
    // Only the hold is dropped here; m_Is_Agree_CMP stays as it was, so a timeout does not count
    // as consent.
    if (m_Is_Stop_Loading && now - m_Time_Hold > k_Time_Out_Hold) {
        engine::Log::Warning("UI_Loading_Start_Game: the consent step held the start for ", k_Time_Out_Hold,
                             " s without an answer; going on");
        m_Is_Stop_Loading = false;
    }
    // The flag is set before the call so that the advertisement is requested once at most. The
    // jump to 0.99 passes k_Progress_Load, so the check further down can succeed in this same
    // frame.
    if (m_Is_Agree_CMP && !m_Is_Shown_App_Open && m_Progress > 0.6f && Ads_Controller::Is_App_Open_Available()) {
        m_Is_Shown_App_Open = true;
        Ads_Controller::Show_App_Open({});
        m_Progress = std::max(m_Progress, 0.99f);
    }
    if (auto* input = engine::Engine::Get().Get_System<engine::Input_System>(); input && input->Was_Key_Pressed(engine::Key::Escape)) {
        engine::Engine::Get().Request_Quit();
        return;
    }
    Show_Progress();
    // Both conditions are needed: a quick Loading_Done fills the bar at once, but the screen still
    // stays for k_Min_Loading.
    if (m_Progress >= k_Progress_Load && now - m_Time_Start >= k_Min_Loading) {
        if (m_Btn_Continue) {
            // The active check makes this run once, although Update comes back here every frame
            // while it waits for the click.
            if (engine::UI_Button* go_On = m_Btn_Continue.Get(); !go_On->Get_Object().Is_Active_Self()) {
                go_On->Get_Object().Set_Active(true);
                Home_Kit::Set_Label(go_On, Screen_Kit::Pick("Continue", "Tiếp tục"));
            }
            return;
        }
        Request_Home();
    }
}

void UI_Loading_Start_Game::Show_Progress()
{
    // Progress can pass 1, for example 0.89 plus a step of 0.12 gives 1.01, so it is clamped for
    // the bar and the label. The percentage rounds down: 0.456 reads 45%.
    const float shown = std::clamp(m_Progress, 0.0f, 1.0f);
    if (engine::UI_Image* fill = m_Fill.Get()) fill->Set_Fill_Amount(shown);
    if (engine::UI_Text* text = m_Txt_Loading.Get())
        text->Set_Text(Screen_Kit::Pick("Loading...", "Đang tải...") + std::to_string(static_cast<int>(std::floor(shown * 100.0f))) + "%");
}

void UI_Loading_Start_Game::_Btn_Continue_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    Request_Home();
}

void UI_Loading_Start_Game::Request_Home()
{
    // Update calls this again on every frame until the scene changes, and the flag keeps that to a
    // single load.
    if (m_Is_Home_Requested) return;
    m_Is_Home_Requested = true;
    engine::Engine::Get().Get_Scenes().Load_Scene(k_Scene_Home);
}
