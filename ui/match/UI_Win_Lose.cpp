// UI_Win_Lose: building the screen, deciding and storing the result, the video bonus, and the way home.
#include "ui/match/UI_Win_Lose.h"

#include "core/MyExtensions.h"
#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Match_Pause.h"
#include "match/Player_Manager.h"
#include "services/Analytics_Event.h"
#include "save/DataSaved.h"
#include "save/Daily_Quest_Manager.h"
#include "save/SoundController.h"
#include "services/Ads_Controller.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_Loading.h"
#include "ui/match/UI_Reward_Mission_Complete.h"

namespace {

// Shows how a match ended, stores its reward and leads back to the home screens. Open_UI takes one
// status, and opening then decides the reward, checks the daily quests, fills in the texts, saves
// the result and starts the video offer, in that order. The reward is therefore in the save before
// a button is tapped: Claim retries a failed save and leaves, while a watched video adds the extra
// share first. Both ways take m_Is_Lock_Click, so only the first of them counts, and both end in
// On_Close. Timing uses real time because the match is paused underneath.
const std::string k_No_Text;
constexpr const char* k_Call_Hide_Notice = "Hide_Notice";

// One hook for the whole program, made on first use, so it can be set before any result screen
// exists.
UI_Win_Lose::Quest_Hook& Get_Quest_Hook()
{
    static UI_Win_Lose::Quest_Hook hook;
    return hook;
}

// Does nothing when the button or its label is missing, so callers need no checks of their own.
void Set_Label(const engine::Handle<engine::UI_Button>& button, const std::string& text)
{
    if (const engine::UI_Button* target = button.Get())
        if (auto* label = target->Get_Object().Get_Component_In_Children<engine::UI_Text>(true)) label->Set_Text(text);
}

// One row of texts per outcome, in both languages. Update_Icon_Title picks the row by the numeric
// value of the status, so the rows have to follow the order of the enum.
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

// One amount of the reward: a slot with the currency's picture and the number.
engine::Handle<engine::UI_Text> Reward_Slot(engine::Scene_Object& parent, const char* name, const char* icon, float x, float y)
{
    engine::UI_Rect& slot = Screen_Kit::Element(parent, name, {0.5f, 1.0f}, {x, y}, {230.0f, 76.0f});
    Screen_Kit::Image(slot, "ui/panel_inner", true);
    engine::UI_Rect& picture = Screen_Kit::Element(slot.Get_Object(), "Icon", {0.0f, 0.5f}, {12.0f, 0.0f}, {56.0f, 56.0f});
    Screen_Kit::Image(picture, icon).Set_Raycast_Target(false);
    engine::UI_Rect& value = Screen_Kit::Element(slot.Get_Object(), "Value", {1.0f, 0.5f}, {-16.0f, 0.0f}, {140.0f, 56.0f});
    engine::UI_Text& text = Screen_Kit::Text(value, "0", 36.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold);
    text.Set_Bold(true);
    // The handle points at the number and not at the slot, so Decide_Reward can write the amount
    // straight into it.
    return engine::Handle<engine::UI_Text>(&text);
}

} // namespace

// Replaces the hook as a whole. One with an empty m_Check_Quest switches the quest check off, and
// one with an empty m_Contain_Quest still reports the win but skips the other tests.
void UI_Win_Lose::Set_Quest_Hook(Quest_Hook hook) { Get_Quest_Hook() = std::move(hook); }

UI_Win_Lose::Quest_Hook UI_Win_Lose::Get_Daily_Quest_Hook()
{
    // Ties the hook to the daily quest manager. Conditions are reported with no turret and a 0,
    // and without a manager the lookup answers None, which Check_Complete_Daily_Quest takes as a
    // quest that is not set.
    return {[](Type_Condition_Quest condition) { Daily_Quest_Manager::Report(condition, Type_Turret::None, 0); },
            [](Type_Condition_Quest condition) {
                const Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance();
                return manager ? manager->Contain_Quest(condition) : Type_Mission_Daily::None;
            }};
}

bool UI_Win_Lose::Check_Is_Win(Status_Win_Lose status)
{
    // Counts a win for whichever side the human played. Any other status, an unknown one included,
    // is a loss.
    return status == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire ||
           status == Status_Win_Lose::Player_Mode_Win_Out_Of_Time || status == Status_Win_Lose::Vampire_Mode_Win;
}

// Works from its arguments alone and saves nothing. The money is paid for every outcome, while the
// coins depend on the mode and on whether the row pays only once. If such a row holds 20 story
// coins, the first clear gives 20 and sets the mark, and later ones give 0; a row without that
// limit gives 20 each time and never sets the mark.
UI_Win_Lose::Reward UI_Win_Lose::Get_Reward(const Data_Home_Screens& table, Status_Win_Lose status,
                                            Type_Mode_Gameplay mode, bool is_First_Time_Collected)
{
    const Model_Reward_Win_Lose& row = table.Get_Reward(status);
    Reward reward;
    reward.m_Money = row.money;
    const int coin = mode == Type_Mode_Gameplay::Challenge ? row.coin_Challenge : row.coin_Story;
    if (!row.is_First_Time_Only) {
        reward.m_Coin = coin;
    } else if (!is_First_Time_Collected) {
        reward.m_Coin = coin;
        reward.m_Is_First_Time = true;
    }
    return reward;
}

// Keeps a plain pointer to the content, which therefore has to outlive the screen. The texts are
// left blank or at placeholder values; opening fills them in once the status is known.
UI_Win_Lose& UI_Win_Lose::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Win_Lose");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Win_Lose& screen = rect.Get_Object().Add_Component<UI_Win_Lose>();
    screen.m_Content = &content;
    engine::UI_Rect& panel = Screen_Kit::Element(rect.Get_Object(), "Panel", {0.5f, 0.5f}, {0.0f, -30.0f}, {600.0f, 470.0f});
    Screen_Kit::Image(panel, "ui/panel", true);
    engine::Scene_Object& body = panel.Get_Object();

    engine::UI_Rect& banner = Screen_Kit::Element(body, "Icon_Title", {0.5f, 1.0f}, {0.0f, 88.0f}, {480.0f, 136.0f});
    banner.Set_Pivot({0.5f, 1.0f});
    // Only a starting picture; Update_Icon_Title replaces it by outcome and language.
    screen.m_Icon_Title = &Screen_Kit::Image(banner, content.m_Data_Home_Screens.m_Sprite_Character_Win.sprite_EN);
    engine::UI_Rect& title = Screen_Kit::Element(banner.Get_Object(), "Title", {0.5f, 0.5f}, {0.0f, -6.0f}, {370.0f, 80.0f});
    engine::UI_Text& title_Text = Screen_Kit::Text(title, "", 46.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
    title_Text.Set_Bold(true);
    screen.m_Txt_Title = &title_Text;

    engine::UI_Rect& status = Screen_Kit::Element(body, "Status", {0.5f, 1.0f}, {0.0f, -78.0f}, {560.0f, 40.0f});
    screen.m_Txt_Status = &Screen_Kit::Text(status, "", 28.0f, engine::UI_Align::Middle_Center);
    engine::UI_Rect& night = Screen_Kit::Element(body, "Night", {0.5f, 1.0f}, {0.0f, -138.0f}, {560.0f, 64.0f});
    screen.m_Txt_Night = &Screen_Kit::Text(night, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);

    screen.m_Txt_Value_Coin = Reward_Slot(body, "Reward_Coin", "icon/gem", -125.0f, -216.0f);
    screen.m_Txt_Value_Blood = Reward_Slot(body, "Reward_Blood", "icon/money", 125.0f, -216.0f);

    // The first-clear mark: a gold burst beside its line.
    engine::UI_Rect& bonus = Screen_Kit::Element(body, "Layout_Bonus", {0.5f, 1.0f}, {0.0f, -284.0f}, {520.0f, 44.0f});
    engine::UI_Rect& burst = Screen_Kit::Element(bonus.Get_Object(), "Mark", {0.0f, 0.5f}, {40.0f, 0.0f}, {52.0f, 52.0f});
    Screen_Kit::Image(burst, "home/bonus_mark").Set_Raycast_Target(false);
    engine::UI_Rect& bonus_Line = Screen_Kit::Element(bonus.Get_Object(), "Label", {0.0f, 0.5f}, {100.0f, 0.0f}, {400.0f, 44.0f});
    Screen_Kit::Text(bonus_Line, "", 26.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold).Set_Bold(true);
    screen.m_Layout_Bonus = &bonus.Get_Object();

    engine::UI_Rect& notice = Screen_Kit::Element(body, "Notice", {0.5f, 1.0f}, {0.0f, -326.0f}, {560.0f, 34.0f});
    screen.m_Txt_Notice = &Screen_Kit::Text(notice, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);
    notice.Get_Object().Set_Active(false);

    engine::UI_Button& claim = Screen_Kit::Button(body, "Btn_Claim", {0.5f, 0.0f}, {-140.0f, 24.0f}, {250.0f, 84.0f},
                                                  "ui/button_green", "Claim", 34.0f);
    claim.Add_On_Click(screen, [&screen] { screen._Btn_Claim_OnClick(); });
    screen.m_Btn_Claim = &claim;

    engine::UI_Button& ads = Screen_Kit::Button(body, "Btn_Claim_Ads", {0.5f, 0.0f}, {140.0f, 24.0f}, {250.0f, 84.0f},
                                                "ui/button_orange", {}, 0.0f);
    engine::UI_Rect& ads_Icon = Screen_Kit::Element(ads.Get_Object(), "Icon", {0.0f, 0.5f}, {22.0f, 2.0f}, {52.0f, 52.0f});
    Screen_Kit::Image(ads_Icon, "icon/ads").Set_Raycast_Target(false);
    engine::UI_Rect& ads_Label = Screen_Kit::Element(ads.Get_Object(), "Label", {1.0f, 0.5f}, {-18.0f, 2.0f}, {160.0f, 60.0f});
    Screen_Kit::Text(ads_Label, "", 30.0f, engine::UI_Align::Middle_Center).Set_Bold(true);
    ads.Add_On_Click(screen, [&screen] { screen._Btn_Claim_Ads_OnClick(); });
    screen.m_Btn_Claim_Ads = &ads;
    // Draws the eye to the video button. Start_Show_Progress_Ads plays it when a video is ready
    // and stops it when none is.
    engine::UI_Animator& attention = ads.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Animation_Clip pulse;
    pulse.m_Loop = true;
    // Two tracks of 0.45 s, one growing to 1.06 and one shrinking back, make a loop of 0.9 s that
    // ends at the scale it began with, so it repeats without a jump.
    pulse.m_Tracks.push_back({engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.06f, 1.06f}, 0.0, 0.45, engine::Ease::In_Out_Sine});
    pulse.m_Tracks.push_back({engine::UI_Animation_Property::Scale, {1.06f, 1.06f}, {1.0f, 1.0f}, 0.45, 0.45, engine::Ease::In_Out_Sine});
    attention.Set_Clip(std::string(engine::UI_Animator::k_Play), pulse);
    // The pause under the result stops game time, and the pulse would stand still with it.
    attention.Set_Time_Kind(engine::Time_Kind::Real);
    // The countdown bar along the button's foot; the grey cover says that no video is there.
    engine::UI_Rect& bar = Screen_Kit::Element(ads.Get_Object(), "Progress", {0.5f, 0.0f}, {0.0f, -18.0f}, {210.0f, 14.0f});
    Screen_Kit::Image(bar, "ui/progress_bg", true).Set_Raycast_Target(false);
    engine::UI_Rect& fill = Screen_Kit::Stretch(bar.Get_Object(), "Fill");
    engine::UI_Image& fill_Image = Screen_Kit::Image(fill, "ui/progress_fill", true);
    // The fill amount is the share of the countdown left: set to 1 when the offer starts and
    // lowered by Update.
    fill_Image.Set_Fill_Method(engine::Fill_Method::Horizontal);
    fill_Image.Set_Raycast_Target(false);
    screen.m_Progress_ADS_Coin = &fill_Image;
    // Covers the whole button but takes no taps itself, so a tap still reaches the button, which
    // answers with a notice that no video is available.
    engine::UI_Rect& cover = Screen_Kit::Stretch(ads.Get_Object(), "BG_No_Ads");
    Screen_Kit::Image(cover, "ui/button_grey", true).Set_Raycast_Target(false);
    engine::UI_Rect& cover_Icon = Screen_Kit::Element(cover.Get_Object(), "Icon", {0.0f, 0.5f}, {22.0f, 2.0f}, {52.0f, 52.0f});
    Screen_Kit::Image(cover_Icon, "icon/ads").Set_Raycast_Target(false);
    engine::UI_Rect& cover_Label = Screen_Kit::Element(cover.Get_Object(), "Label", {1.0f, 0.5f}, {-18.0f, 2.0f}, {160.0f, 60.0f});
    Screen_Kit::Text(cover_Label, "", 30.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft).Set_Bold(true);
    screen.m_BG_No_Ads = &cover.Get_Object();

    // Hung from the full-screen rect and not from the panel, so that it can cover the whole
    // result. Update_Icon_Title decides whether it opens.
    screen.m_UI_Mission =
        &UI_Reward_Mission_Complete::Create(rect.Get_Object(), content.m_Data_Home_Screens.m_Coin_Reward_Mission_Complete);
    return screen;
}

const std::string& UI_Win_Lose::Get_Txt_Title() const { return Screen_Kit::Text_Of(m_Txt_Title); }
const std::string& UI_Win_Lose::Get_Txt_Status() const { return Screen_Kit::Text_Of(m_Txt_Status); }
const std::string& UI_Win_Lose::Get_Txt_Night() const { return Screen_Kit::Text_Of(m_Txt_Night); }
const std::string& UI_Win_Lose::Get_Txt_Notice() const { return Screen_Kit::Text_Of(m_Txt_Notice); }

const std::string& UI_Win_Lose::Get_Sprite_Title() const
{
    const engine::UI_Image* image = m_Icon_Title.Get();
    // The function returns a reference, so a missing image is answered with a string that lives as
    // long as the program and not with a temporary.
    return image ? image->Get_Sprite_Name() : k_No_Text;
}

bool UI_Win_Lose::Get_Is_Bonus_Shown() const
{
    return Screen_Kit::Is_Shown(m_Layout_Bonus);
}

bool UI_Win_Lose::Get_Is_Claim_Shown() const
{
    const engine::UI_Button* claim = m_Btn_Claim.Get();
    return claim && claim->Get_Object().Is_Active_Self();
}

bool UI_Win_Lose::Get_Is_No_Ads_Shown() const
{
    return Screen_Kit::Is_Shown(m_BG_No_Ads);
}

float UI_Win_Lose::Get_Progress_Ads() const
{
    const engine::UI_Image* fill = m_Progress_ADS_Coin.Get();
    return fill ? fill->Get_Fill_Amount() : 0.0f;
}

void UI_Win_Lose::Open_UI(Status_Win_Lose status_Win_Lose)
{
    // The count is never lowered, so a screen takes one result in its life. Opening stores the
    // reward, and a second result would store another one.
    if (m_Count_Open > 0) {
        engine::Log::Warning("UI_Win_Lose: a second result (", static_cast<int>(status_Win_Lose),
                             ") was asked for while the first one (", static_cast<int>(m_Status_Win_Lose),
                             ") stands; it is ignored");
        return;
    }
    // Set before the base class opens the panel, because OnReadyOpenUI reads the status to decide
    // everything else.
    m_Status_Win_Lose = status_Win_Lose;
    ++m_Count_Open;
    m_Real_Time_Opened = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
    Base_UI::Open_UI();
}

// The cover follows the availability of a video whenever the screen is enabled;
// Start_Show_Progress_Ads sets it again together with the countdown.
void UI_Win_Lose::On_Enable() { Screen_Kit::Set_Shown(m_BG_No_Ads, !Ads_Controller::Is_Avable_Video()); }

void UI_Win_Lose::OnReadyOpenUI()
{
    // Held already when the match controller ended the match; a result opened by itself holds it here.
    Match_Pause::Hold(Pause_Reason::Result);
    SoundController::Play_Sounds(Type_Sound::End_Game);
    // The match is over: the display, its joystick and any build panel give way to the result.
    if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Hide_For_Result();
    is_Show_Progress_Ads = false;
    Screen_Kit::Set_Shown(m_Layout_Bonus, false);
    m_Is_Lock_Click = false;

    // Has to run first: it sets the amounts and the first-time mark that Store_Result saves. The
    // quest check and the tutorial check in Update_Icon_Title both read the save as it stood
    // before this result went in.
    Decide_Reward();
    Check_Complete_Daily_Quest();
    Update_Icon_Title();
    Store_Result();
    Start_Show_Progress_Ads();
    if (Game_Controller* controller = Game_Controller::Instance()) controller->Stop_Music_In_Game();
}

void UI_Win_Lose::Decide_Reward()
{
    const Type_Mode_Gameplay mode = DataSaved::Get_Type_Mode_Gameplay_Playing();
    const bool is_Challenge = mode == Type_Mode_Gameplay::Challenge;
    const int level = is_Challenge ? DataSaved::Get_Current_Loading_Level_Mode_Challenge() : DataSaved::Get_Current_Loading_Level();
    // Stands in when the screen has no content, so the reward still comes from a complete table.
    static const Data_Home_Screens k_Defaults;
    const Data_Home_Screens& table = m_Content ? m_Content->m_Data_Home_Screens : k_Defaults;
    // Asked before the result is stored, while the save still tells whether this level has paid
    // its first-time reward.
    const Reward reward = Get_Reward(table, m_Status_Win_Lose, mode, DataSaved::Get_Is_First_Time_Collect_Reward(mode, level));
    // From here on the money goes under the name Blood: m_Blood_Reward and m_Txt_Value_Blood both
    // hold the reward's m_Money.
    m_Coin_Reward = reward.m_Coin;
    m_Blood_Reward = reward.m_Money;
    m_Is_First_Time = reward.m_Is_First_Time;
    Screen_Kit::Set_Shown(m_Layout_Bonus, m_Is_First_Time);
    Screen_Kit::Set_Text(m_Txt_Value_Coin, "+" + std::to_string(m_Coin_Reward));
    Screen_Kit::Set_Text(m_Txt_Value_Blood, "+" + std::to_string(m_Blood_Reward));

    // The analytics event of the outcome.
    switch (m_Status_Win_Lose) {
    // A story win by killing every monster sends two events, the general win and the kill; in
    // challenge mode the single challenge event covers both kinds of win.
    case Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire:
        if (is_Challenge) {
            Analytics_Event::Log_Event_Win_Challenge();
        } else {
            Analytics_Event::Log_Event_Win();
            Analytics_Event::Log_Event_WIN_GAME_KILL();
        }
        break;
    case Status_Win_Lose::Player_Mode_Win_Out_Of_Time:
        if (is_Challenge) Analytics_Event::Log_Event_Win_Challenge();
        else Analytics_Event::Log_Event_Win();
        break;
    case Status_Win_Lose::Player_Mode_Lose:
        if (is_Challenge) Analytics_Event::Log_Event_Lose_Challenge();
        else Analytics_Event::Log_Event_LOSE_GAME(Game_Controller::Instance() ? Game_Controller::Instance()->Get_Minutes() : 0);
        break;
    // Monster-mode outcomes send nothing.
    default: break;
    }
}

// Runs on opening, and again from either claim button if the save refused it. It builds the result
// from members that do not change in between, so a retry sends the same amounts.
void UI_Win_Lose::Store_Result()
{
    const Type_Mode_Gameplay mode = DataSaved::Get_Type_Mode_Gameplay_Playing();
    const bool is_Challenge = mode == Type_Mode_Gameplay::Challenge;
    DataSaved::Match_Result result;
    result.m_Mode = mode;
    result.m_Level = is_Challenge ? DataSaved::Get_Current_Loading_Level_Mode_Challenge() : DataSaved::Get_Current_Loading_Level();
    result.m_Is_Win = Check_Is_Win(m_Status_Win_Lose);
    // Narrower than m_Is_Win: a win in monster mode is a win but does not complete the level.
    result.m_Is_Level_Complete = m_Status_Win_Lose == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire ||
                                 m_Status_Win_Lose == Status_Win_Lose::Player_Mode_Win_Out_Of_Time;
    result.m_Is_First_Time = m_Is_First_Time;
    result.m_Coin = m_Coin_Reward;
    result.m_Money = m_Blood_Reward;
    // The answer is kept because the claim buttons retry on it and the video bonus is added only
    // when it is true.
    m_Is_Result_Stored = DataSaved::Store_Match_Result(result);
    if (!m_Is_Result_Stored) {
        engine::Log::Error("UI_Win_Lose: the save did not take the result of the match (", static_cast<int>(m_Status_Win_Lose), ")");
        Show_Notice(Screen_Kit::Pick("Your reward could not be saved", "Không thể lưu phần thưởng"));
    }
}

void UI_Win_Lose::Check_Complete_Daily_Quest()
{
    const Quest_Hook& hook = Get_Quest_Hook();
    // Quests count only for a win on the highest level, and only when a hook is set.
    if (!Check_Is_Win(m_Status_Win_Lose) || !hook.m_Check_Quest || !Utils::Get_Is_Playing_Max_Level()) return;
    // These two are simply reported. The conditions further down are judged here, because they can
    // be known only when the match is over.
    hook.m_Check_Quest(Type_Condition_Quest::Win);
    hook.m_Check_Quest(Type_Condition_Quest::Use_Character);
    if (!hook.m_Contain_Quest) return;
    // Stays null when the controller or the player manager is missing, and the two building tests
    // then count as not met.
    const Data_Player* human = nullptr;
    if (const Game_Controller* controller = Game_Controller::Instance())
        if (const Player_Manager* players = Player_Manager::Instance())
            human = players->Get_Data_Player(controller->Get_Player_Curr());
    const struct {
        Type_Condition_Quest condition;
        bool holds;
    } tests[] = {
        {Type_Condition_Quest::No_Build_Repair_Station, human && human->Get_Sum_Repair_Station_Builded() == 0},
        {Type_Condition_Quest::No_Build_Turret, human && human->Get_Sum_Turret_Builded() == 0},
        {Type_Condition_Quest::No_Use_Fix_Door_Now, DataSaved::Get_Count_Using_Fix_Door_Now() == 0},
        {Type_Condition_Quest::Kill_All_Monster, m_Status_Win_Lose == Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire},
    };
    for (const auto& test : tests) {
        // None means the condition is not among the current quests. A quest whose test fails is
        // left as it was, not reset, so an earlier success stands.
        const Type_Mission_Daily slot = hook.m_Contain_Quest(test.condition);
        if (slot != Type_Mission_Daily::None && test.holds) DataSaved::Set_Is_Complete_Mission_Daily(slot, true);
    }
}

void UI_Win_Lose::Update_Icon_Title()
{
    const int index = static_cast<int>(m_Status_Win_Lose);
    // A value outside the table falls back to row 2, the player's defeat. The 5 is the number of
    // rows, so a new status needs a new row and a new limit here.
    const Result_Text& text = k_Result_Texts[index >= 0 && index < 5 ? index : 2];
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick(text.title_EN, text.title_VI));
    Screen_Kit::Set_Text(m_Txt_Status, Screen_Kit::Pick(text.status_EN, text.status_VI));
    // Stays empty without a match controller; otherwise it holds two lines, the night's label and
    // the time survived.
    std::string night;
    if (const Game_Controller* controller = Game_Controller::Instance())
        night = controller->Get_Txt_Label_Night() + "\n" + Screen_Kit::Pick("Survived ", "Sống sót ") +
                MyExtensions::Format_Time(controller->Get_Time_Increase());
    Screen_Kit::Set_Text(m_Txt_Night, night);
    Set_Label(m_Btn_Claim, Screen_Kit::Pick("Claim", "Nhận"));
    // The 3 used without content is repeated in _Btn_Claim_Ads_OnClick; the two have to agree, or
    // the button would promise a different factor from the one paid.
    const std::string bonus = "x" + std::to_string(m_Content ? m_Content->m_Data_Home_Screens.m_Ads_Reward_Multiplier : 3);
    Set_Label(m_Btn_Claim_Ads, bonus);
    // The cover hides the button's own label, so it carries the same factor on a label of its own.
    if (engine::Scene_Object* cover = m_BG_No_Ads.Get())
        if (auto* label = cover->Get_Component_In_Children<engine::UI_Text>(true)) label->Set_Text(bonus);
    if (engine::Scene_Object* mark = m_Layout_Bonus.Get())
        if (auto* label = mark->Get_Component_In_Children<engine::UI_Text>(true))
            label->Set_Text(Screen_Kit::Pick("First clear bonus!", "Thưởng lần đầu vượt qua!"));

    static const Data_Home_Screens k_Defaults;
    const Data_Home_Screens& table = m_Content ? m_Content->m_Data_Home_Screens : k_Defaults;
    // The defeat picture is the starting choice, so the player's defeat and any unknown status
    // need no case of their own.
    const Model_Image_Language* picture = &table.m_Sprite_Character_Lose;
    switch (m_Status_Win_Lose) {
    case Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire:
    case Status_Win_Lose::Player_Mode_Win_Out_Of_Time:
        picture = &table.m_Sprite_Character_Win;
        // The first night's tutorial ends with its mission reward, over the result.
        if (DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story && !DataSaved::Get_Is_Complete_Tutorial())
            if (UI_Reward_Mission_Complete* mission = m_UI_Mission.Get()) mission->Open_UI();
        break;
    case Status_Win_Lose::Vampire_Mode_Win: picture = &table.m_Sprite_Vampire_Win; break;
    case Status_Win_Lose::Vampire_Mode_Lose: picture = &table.m_Sprite_Vampire_Lose; break;
    default: break;
    }
    if (engine::UI_Image* title = m_Icon_Title.Get())
        title->Set_Sprite(DataSaved::Is_Vietnamese_Lang() ? picture->sprite_VI : picture->sprite_EN);
}

// Chooses between two starts. With a video ready, Claim is held back while the bar runs down,
// though the video button can be tapped throughout. Without one, the bar is empty and Claim is
// there at once, so there is always a way on.
void UI_Win_Lose::Start_Show_Progress_Ads()
{
    engine::UI_Image* fill = m_Progress_ADS_Coin.Get();
    engine::UI_Animator* attention = m_Btn_Claim_Ads ? m_Btn_Claim_Ads->Get_Object().Get_Component<engine::UI_Animator>() : nullptr;
    if (Ads_Controller::Is_Avable_Video()) {
        Screen_Kit::Set_Shown(m_BG_No_Ads, false);
        if (fill) fill->Set_Fill_Amount(1.0f);
        if (engine::UI_Button* claim = m_Btn_Claim.Get()) claim->Get_Object().Set_Active(false);
        is_Show_Progress_Ads = true;
        // Taken from the unscaled clock, which Update reads too; the scaled one stands still
        // during the pause.
        m_Time_Start_Show_Progress = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
        if (attention) attention->Play(engine::UI_Animator::k_Play);
    } else {
        if (fill) fill->Set_Fill_Amount(0.0f);
        Screen_Kit::Set_Shown(m_BG_No_Ads, true);
        if (engine::UI_Button* claim = m_Btn_Claim.Get()) claim->Get_Object().Set_Active(true);
        if (attention) attention->Stop();
    }
}

void UI_Win_Lose::Update()
{
    if (!is_Show_Progress_Ads) return;
    const double elapsed = engine::Engine::Get().Get_Time().Get_Unscaled_Time() - m_Time_Start_Show_Progress;
    engine::UI_Image* fill = m_Progress_ADS_Coin.Get();
    if (elapsed < k_Time_Countdown) {
        // Runs from 1 down to 0: after a quarter of the countdown the bar stands at 0.75.
        if (fill) fill->Set_Fill_Amount(static_cast<float>(1.0 - elapsed / k_Time_Countdown));
        return;
    }
    if (fill) fill->Set_Fill_Amount(0.0f);
    // The end of the countdown only brings Claim back; the video button stays usable. Clearing the
    // flag makes this branch run once.
    if (engine::UI_Button* claim = m_Btn_Claim.Get()) claim->Get_Object().Set_Active(true);
    is_Show_Progress_Ads = false;
}

void UI_Win_Lose::Show_Notice(const std::string& text)
{
    Screen_Kit::Set_Text(m_Txt_Notice, text);
    if (engine::UI_Text* notice = m_Txt_Notice.Get()) notice->Get_Object().Set_Active(true);
    // The notice goes after two seconds of real time; counted in game time it would stay up for as
    // long as the pause holds.
    Schedule_Call(
        k_Call_Hide_Notice, 2.0,
        [this] {
            if (engine::UI_Text* notice = m_Txt_Notice.Get()) notice->Get_Object().Set_Active(false);
        },
        engine::Time_Kind::Real);
}

void UI_Win_Lose::_Btn_Claim_OnClick()
{
    // The lock is shared with the video's callback, so a double tap, or a tap after the video was
    // earned, cannot leave twice.
    if (m_Is_Lock_Click) return;
    m_Is_Lock_Click = true;
    Ui_Sound_Hook::Play_Click();
    // A result the save refused when it was decided gets one more try, so a passing failure costs nothing.
    if (!m_Is_Result_Stored) Store_Result();
    On_Close();
}

void UI_Win_Lose::_Btn_Claim_Ads_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (m_Is_Lock_Click) return;
    // Checked at the tap, since a video that was ready when the screen opened may be gone by now.
    // The lock is not taken, so the player can try again or claim.
    if (!Ads_Controller::Is_Avable_Video()) {
        Show_Notice(Screen_Kit::Pick("No video available right now", "Hiện chưa có video"));
        return;
    }
    // Covers the screen while the video is requested and shown. Without the match canvas there is
    // no such panel, and the video is asked for all the same.
    UI_Loading* blocker = Canvas_In_Game::Instance() ? Canvas_In_Game::Instance()->Get_UI_Loading() : nullptr;
    if (blocker) blocker->Open_UI();
    // The callbacks may come after the screen or the panel is gone, so they hold handles and check
    // them instead of capturing this.
    engine::Handle<UI_Win_Lose> self(this);
    engine::Handle<UI_Loading> loading(blocker);
    Ads_Controller::Show_Video_Reward(
        [self, loading] {
            UI_Win_Lose* screen = self.Get();
            // If Claim was tapped first the result is already settled, and the bonus is not added.
            if (!screen || screen->m_Is_Lock_Click) return;
            screen->m_Is_Lock_Click = true;
            const int times = screen->m_Content ? screen->m_Content->m_Data_Home_Screens.m_Ads_Reward_Multiplier : 3;
            // The plain reward has to be in the save before the bonus, so a refused result gets
            // another try first.
            if (!screen->m_Is_Result_Stored) screen->Store_Result();
            // The plain reward is already stored, so only the rest is added: with a factor of 3
            // and 20 coins that is 2 * 20 = 40, making 60 in all. If the plain reward is still not
            // stored, no bonus is added either.
            if (screen->m_Is_Result_Stored &&
                !DataSaved::Add_Pending_Reward((times - 1) * screen->m_Coin_Reward, (times - 1) * screen->m_Blood_Reward))
                engine::Log::Error("UI_Win_Lose: the save did not take the video bonus");
            // Monster-mode bonuses send no event.
            switch (screen->m_Status_Win_Lose) {
            case Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire:
            case Status_Win_Lose::Player_Mode_Win_Out_Of_Time: Analytics_Event::Log_Event_ADS_WIN_GAME_REWARD(); break;
            case Status_Win_Lose::Player_Mode_Lose: Analytics_Event::Log_Event_ADS_LOSE_GAME_REWARD(); break;
            default: break;
            }
            if (UI_Loading* panel = loading.Get()) panel->Close_UI();
            screen->On_Close();
        },
        [loading] {
            // The video was not earned: only the blocker closes. The lock was never taken, so both
            // buttons work as before.
            if (UI_Loading* panel = loading.Get()) panel->Close_UI();
        });
}

// The common end of both claim paths, reached with the lock already held. The pause is released
// before the next scene is asked for.
void UI_Win_Lose::On_Close()
{
    // The match froze game time; the home screens expect it running, at 1x.
    Match_Pause::Leave_Match();
    engine::Engine::Get().Get_Scenes().Load_Scene(k_Scene_Continue);
}
