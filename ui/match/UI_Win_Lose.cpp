// UI_Win_Lose: building the screen, its texts by result and language, and the way back to the start scene.
#include "ui/match/UI_Win_Lose.h"

#include "core/MyExtensions.h"
#include "core/Ui_Sound_Hook.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI_Button.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Game_Controller.h"
#include "save/SoundController.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Shows how the match ended and leads back to the start scene. Open_UI accepts the first result
// only, records it and opens the base panel; OnReadyOpenUI then picks the texts for that result
// and language, so the status must be stored before the base call. _Btn_Continue_OnClick locks
// itself, restores the time scale and loads the scene. The lock is released only in OnReadyOpenUI,
// which keeps a second tap from loading the scene twice.
const std::string k_No_Text;

const std::string& Text_Of(const engine::Handle<engine::UI_Text>& text)
{
    // A label that is gone reads as empty text; the file-level string keeps the returned reference
    // valid.
    const engine::UI_Text* label = text.Get();
    return label ? label->Get_Text() : k_No_Text;
}

// One result in both languages. The rows of the table are picked by the number of the status, so
// their order must follow the enum.
struct Result_Text {
    const char* title_EN;
    const char* title_VI;
    const char* status_EN;
    const char* status_VI;
};

// By Status_Win_Lose.
constexpr Result_Text k_Result_Texts[] = {
    {"You win!", "Chiến thắng!", "Every monster was destroyed", "Mọi quái vật đã bị tiêu diệt"},
    {"You win!", "Chiến thắng!", "You slept safely until morning", "Bạn đã ngủ yên đến sáng"},
    {"You lose", "Thất bại", "A monster reached your bed", "Quái vật đã đến giường của bạn"},
    {"You win!", "Chiến thắng!", "Every sleeper was caught", "Mọi người ngủ đã bị bắt"},
    {"You lose", "Thất bại", "The sleepers held out until morning", "Những người ngủ đã cầm cự đến sáng"},
};

} // namespace

UI_Win_Lose& UI_Win_Lose::Create(engine::Scene_Object& parent)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Win_Lose");
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Win_Lose& screen = rect.Get_Object().Add_Component<UI_Win_Lose>();
    engine::UI_Rect& panel = Screen_Kit::Element(rect.Get_Object(), "Panel", {0.5f, 0.5f}, {}, {620.0f, 420.0f});
    Screen_Kit::Image(panel, "ui/panel", true);
    engine::Scene_Object& body = panel.Get_Object();
    engine::UI_Rect& title = Screen_Kit::Element(body, "Title", {0.5f, 1.0f}, {0.0f, -30.0f}, {560.0f, 70.0f});
    engine::UI_Text& title_Text = Screen_Kit::Text(title, "", 56.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    title_Text.Set_Bold(true);
    screen.m_Txt_Title = &title_Text;
    engine::UI_Rect& status = Screen_Kit::Element(body, "Status", {0.5f, 1.0f}, {0.0f, -112.0f}, {560.0f, 70.0f});
    screen.m_Txt_Status = &Screen_Kit::Text(status, "", 28.0f, engine::UI_Align::Middle_Center);
    engine::UI_Rect& night = Screen_Kit::Element(body, "Night", {0.5f, 1.0f}, {0.0f, -190.0f}, {560.0f, 80.0f});
    screen.m_Txt_Night = &Screen_Kit::Text(night, "", 26.0f, engine::UI_Align::Middle_Center);
    // The English label is a placeholder; OnReadyOpenUI sets it in the chosen language.
    engine::UI_Button& button = Screen_Kit::Button(body, "Btn_Continue", {0.5f, 0.0f}, {0.0f, 34.0f}, {280.0f, 84.0f},
                                                   "ui/button_green", "Continue", 34.0f);
    button.Add_On_Click(screen, [&screen] { screen._Btn_Continue_OnClick(); });
    screen.m_Btn_Continue = &button;
    // Deactivated last, once the handles are filled, so the screen waits unseen for a result.
    rect.Get_Object().Set_Active(false);
    return screen;
}

const std::string& UI_Win_Lose::Get_Txt_Title() const { return Text_Of(m_Txt_Title); }
const std::string& UI_Win_Lose::Get_Txt_Status() const { return Text_Of(m_Txt_Status); }
const std::string& UI_Win_Lose::Get_Txt_Night() const { return Text_Of(m_Txt_Night); }

void UI_Win_Lose::Open_UI(Status_Win_Lose status_Win_Lose)
{
    // The count is not lowered anywhere in this class, so one instance accepts one result for its
    // whole life. If a win is followed by a loss, the win stays and the loss is only logged.
    if (m_Count_Open > 0) {
        engine::Log::Warning("UI_Win_Lose: a second result (", static_cast<int>(status_Win_Lose),
                             ") was asked for while the first one (", static_cast<int>(m_Status_Win_Lose),
                             ") stands; it is ignored");
        return;
    }
    m_Status_Win_Lose = status_Win_Lose;
    ++m_Count_Open;
    // Unscaled time keeps running while game time is frozen, so the moment stays comparable with
    // later readings.
    m_Real_Time_Opened = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
    // Music stops before the screen opens, so the end sound played in OnReadyOpenUI does not
    // compete with it.
    if (Game_Controller* controller = Game_Controller::Instance()) controller->Stop_Music_In_Game();
    Base_UI::Open_UI();
}

void UI_Win_Lose::OnReadyOpenUI()
{
    m_Is_Lock_Click = false;
    SoundController::Play_Sounds(Type_Sound::End_Game);
    // The match is over: the display, its joystick and any build panel give way to the result.
    if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Hide_For_Result();

    const int index = static_cast<int>(m_Status_Win_Lose);
    // A status outside 0 to 4 falls back to row 2, a defeat, instead of reading past the table: 3
    // picks "Every sleeper was caught", while 7 picks "A monster reached your bed". A new status
    // needs both a row and a higher limit here.
    const Result_Text& text = k_Result_Texts[index >= 0 && index < 5 ? index : 2];
    if (engine::UI_Text* title = m_Txt_Title.Get()) title->Set_Text(Screen_Kit::Pick(text.title_EN, text.title_VI));
    if (engine::UI_Text* status = m_Txt_Status.Get()) status->Set_Text(Screen_Kit::Pick(text.status_EN, text.status_VI));
    // Stays empty without a controller and is written all the same, so the line never shows stale
    // text.
    std::string night;
    if (const Game_Controller* controller = Game_Controller::Instance())
        night = controller->Get_Txt_Label_Night() + "\n" + Screen_Kit::Pick("Survived ", "Sống sót ") +
                MyExtensions::Format_Time(controller->Get_Time_Increase());
    if (engine::UI_Text* line = m_Txt_Night.Get()) line->Set_Text(night);
    // No handle to the label is kept, so it is looked up among the button's children.
    if (engine::UI_Button* button = m_Btn_Continue.Get())
        if (engine::UI_Text* label = button->Get_Object().Get_Component_In_Children<engine::UI_Text>())
            label->Set_Text(Screen_Kit::Pick("Continue", "Tiếp tục"));
}

void UI_Win_Lose::_Btn_Continue_OnClick()
{
    if (m_Is_Lock_Click) return;
    // Set before the load, since another tap could arrive while the scene change is still under
    // way. Nothing unlocks it here, as the screen is being left.
    m_Is_Lock_Click = true;
    Ui_Sound_Hook::Play_Click();
    engine::Engine& engine = engine::Engine::Get();
    // The match froze game time; the start scene expects it running.
    engine.Get_Time().Set_Time_Scale(1.0f);
    engine.Get_Scenes().Load_Scene(k_Scene_Continue);
}
