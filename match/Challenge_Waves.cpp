// Challenge_Waves: the wave state machine, the countdown step and its fill bar, the wave bonus and the door burn.
#include "match/Challenge_Waves.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Text.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "monsters/Boss_Manager.h"
#include "save/SoundController.h"

#include <string>

namespace {

constexpr const char* k_Call_Count_Down = "Update_Progress_Btn_Challenge_Mode";
constexpr const char* k_Call_Next_Count_Down = "Start_Next_Count_Down";
constexpr const char* k_Call_Hide_Bonus = "Hide_Anim_Bonus_Coin";
// The countdown value at which the monster warning shows, as a story warning does 10 s ahead.
constexpr int k_Value_Warning = 10;
// The warning sound follows the banner by this much, 3 s before the group.
constexpr double k_Delay_Sound_Warning = 7.0;
constexpr double k_Time_Show_Bonus = 2.0;
constexpr float k_Scale_Pulse_Burn = 1.1f;
constexpr double k_Time_Pulse_Burn = 0.5;

engine::Tween_Manager& Get_Tweens() { return engine::Engine::Get().Get_Tweens(); }

void Set_Text(const engine::Handle<engine::UI_Text>& text, const std::string& value)
{
    if (engine::UI_Text* label = text.Get()) label->Set_Text(value);
}

void Set_Fill(const engine::Handle<engine::UI_Image>& image, float amount)
{
    if (engine::UI_Image* bar = image.Get()) bar->Set_Fill_Amount(amount);
}

void Set_Shown(engine::Scene_Object* object, bool is_Shown)
{
    if (object && object->Is_Active_Self() != is_Shown) object->Set_Active(is_Shown);
}

} // namespace

int Challenge_Waves::Get_Energy_Bonus(int level_Boss, int seconds_Left, bool is_Click)
{
    const int level = level_Boss + 1;
    return level * 100 + (is_Click ? level * seconds_Left : 0);
}

bool Challenge_Waves::Get_Is_Count_Down_Running() const { return Is_Invoking(k_Call_Count_Down); }

void Challenge_Waves::Hide_Display()
{
    Set_Active_Btn(false);
    Set_Shown(m_Display.m_Layout_Burn.Get(), false);
    if (engine::UI_Animator* bonus = m_Display.m_Anim_Bonus_Coin.Get()) Set_Shown(&bonus->Get_Object(), false);
}

void Challenge_Waves::Prepare(const std::vector<int>& all_Time_Count_Down)
{
    Set_Active_Btn(false);
    m_All_Time_Count_Down = all_Time_Count_Down;
    m_Curr_Wave_Challenge = 0;
    m_Is_Last_Wave_Released = false;
}

void Challenge_Waves::Set_Active_Btn(bool is_Active)
{
    m_Is_Btn_Shown = is_Active;
    Set_Shown(m_Display.m_Obj_Btn_Spawn_Boss_Challenge.Get(), is_Active);
}

void Challenge_Waves::Set_Count_Down(int seconds)
{
    m_Curr_Time_Count_Down = seconds;
    m_Max_Time_Count_Down = seconds;
}

void Challenge_Waves::Start_Wave(bool is_Start)
{
    const int count = static_cast<int>(m_All_Time_Count_Down.size());
    // A level whose monsters all come at clock start has no wave at all.
    if (count == 0 || m_Is_Last_Wave_Released) return;
    Game_Controller* controller = Game_Controller::Instance();
    if (is_Start) {
        // The first countdown runs even when it is the only one: taken as the last wave at once, a
        // single later group would arrive at clock start, with no countdown, no button and no bonus,
        // where every group of a longer level waits for its own countdown.
        Set_Count_Down(m_All_Time_Count_Down[static_cast<std::size_t>(m_Curr_Wave_Challenge)]);
        Run_Count_Down();
        return;
    }
    if (m_Curr_Wave_Challenge < count - 1) {
        ++m_Curr_Wave_Challenge;
        Set_Active_Btn(false);
        Set_Count_Down(m_All_Time_Count_Down[static_cast<std::size_t>(m_Curr_Wave_Challenge)]);
        if (controller) controller->Spawn_Boss_Now();
        Schedule_Call(k_Call_Next_Count_Down, m_Time_Delay_Each_Wave, [this] { Run_Count_Down(); });
        return;
    }
    // The last countdown ended or was cut short: its group is the last; no countdown follows.
    m_Is_Last_Wave_Released = true;
    if (controller) controller->Spawn_Boss_Now();
    Set_Active_Btn(false);
    Set_Count_Down(m_All_Time_Count_Down[static_cast<std::size_t>(m_Curr_Wave_Challenge)]);
    Cancel_Invoke(k_Call_Count_Down);
}

void Challenge_Waves::Run_Count_Down()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    Set_Active_Btn(true);
    Cancel_Invoke(k_Call_Count_Down);
    Update_Progress_Btn_Challenge_Mode();
    Start_Fill_Amount();
}

// A countdown of n seconds shows n, n - 1, ..., 1, one value a second, and starts the next wave n
// seconds after it began.
void Challenge_Waves::Update_Progress_Btn_Challenge_Mode()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    if (m_Curr_Time_Count_Down <= 0) {
        Play_Anim_Add_Coin_Bonus(false);
        Start_Wave(false);
        return;
    }
    const int shown = m_Curr_Time_Count_Down;
    Set_Text(m_Display.m_Txt_Time_Challenge_Count_Down, std::to_string(shown));
    --m_Curr_Time_Count_Down;
    if (shown == k_Value_Warning)
        if (Game_Controller* controller = Game_Controller::Instance())
            controller->Show_Alert_Boss_Spawn(k_Delay_Sound_Warning);
    Schedule_Call(k_Call_Count_Down, 1.0, [this] { Update_Progress_Btn_Challenge_Mode(); });
}

void Challenge_Waves::Start_Fill_Amount()
{
    m_Tween_Fill.Kill();
    m_Tmp_Progress_Count_Down = 0.0f;
    Set_Fill(m_Display.m_Progress_Challenge_Count_Down, 0.0f);
    m_Tween_Fill = Get_Tweens()
                       .To(*this, 0.0f, 1.0f, static_cast<double>(m_Max_Time_Count_Down),
                           [this](float value) {
                               m_Tmp_Progress_Count_Down = value;
                               Set_Fill(m_Display.m_Progress_Challenge_Count_Down, value);
                           })
                       .Set_Ease(engine::Ease::Linear);
}

void Challenge_Waves::_Btn_Next_Wave_OnClick()
{
    // The button hides as the wave starts; a second tap in the same frame, or a call while it is
    // hidden, must not release another group or pay again.
    if (!m_Is_Btn_Shown || Game_Controller::Get_Is_End_Level()) return;
    SoundController::Play_Sound_Clicks();
    Play_Anim_Add_Coin_Bonus(true);
    Cancel_Invoke(k_Call_Count_Down);
    Start_Wave(false);
    Set_Active_Anim_Btn_Spawn_Boss(false);
    if (Game_Controller* controller = Game_Controller::Instance()) {
        controller->Cancel_Sound_Alert_Boss_Spawn();
        controller->Stop_Alert_Boss();
    }
}

void Challenge_Waves::Set_Active_Anim_Btn_Spawn_Boss(bool is_Active)
{
    m_Is_Anim_Btn_Active = is_Active;
    engine::UI_Animator* highlight = m_Display.m_Anim_Btn_Spawn_Boss.Get();
    if (!highlight) return;
    if (!is_Active) highlight->Stop();
    Set_Shown(&highlight->Get_Object(), is_Active);
    if (is_Active) highlight->Play(engine::UI_Animator::k_Play);
}

void Challenge_Waves::Play_Anim_Add_Coin_Bonus(bool is_Click)
{
    Boss_Manager* roster = Boss_Manager::Instance();
    Game_Controller* controller = Game_Controller::Instance();
    const int level_Boss = roster ? roster->Get_Max_Level_Boss() : controller ? controller->Get_Max_Level_Boss() : 0;
    const int energy = Get_Energy_Bonus(level_Boss, m_Curr_Time_Count_Down, is_Click);
    const int coin = Get_Coin_Bonus(energy);
    Set_Text(m_Display.m_Txt_Value_Coin_Bonus, "+" + std::to_string(coin));
    Set_Text(m_Display.m_Txt_Value_Energy_Bonus, "+" + std::to_string(energy));
    if (engine::UI_Animator* bonus = m_Display.m_Anim_Bonus_Coin.Get()) {
        Set_Shown(&bonus->Get_Object(), true);
        bonus->Play(engine::UI_Animator::k_Play);
    }
    Schedule_Call(k_Call_Hide_Bonus, k_Time_Show_Bonus, [this] {
        if (engine::UI_Animator* bonus = m_Display.m_Anim_Bonus_Coin.Get()) Set_Shown(&bonus->Get_Object(), false);
    });
    Player_Manager* players = Player_Manager::Instance();
    Data_Player* human = players && controller ? players->Get_Data_Player(controller->Get_Player_Curr()) : nullptr;
    if (!human) {
        engine::Log::Warning("Challenge_Waves: no human occupant to pay the wave bonus of ", coin, " coins and ",
                             energy, " energy to");
        return;
    }
    human->Increase_Coin(coin, true);
    human->Increase_Energy(energy);
    m_Sum_Coin_Bonus += coin;
    m_Sum_Energy_Bonus += energy;
    ++m_Count_Bonus;
}

void Challenge_Waves::Start_Count_Down_Burn_Door(int seconds)
{
    // The doors start burning once per match; a second start would fire the signal again.
    if (m_Is_Burn_Door_Started) return;
    m_Is_Burn_Door_Started = true;
    m_Time_Count_Down_Burn_Door = std::max(0, seconds);
    Set_Shown(m_Display.m_Layout_Burn.Get(), true);
    if (engine::UI_Image* bar = m_Display.m_Progress_Burn.Get()) Set_Shown(&bar->Get_Object(), true);
    if (engine::UI_Image* icon = m_Display.m_Icon_Burn.Get()) icon->Set_Color(m_Color_Inactive_Burn);
    m_Progress_Burn_Door = 0.0f;
    Set_Fill(m_Display.m_Progress_Burn, 0.0f);
    if (m_Time_Count_Down_Burn_Door == 0) {
        On_Burn_Door_Full();
        return;
    }
    m_Tween_Burn = Get_Tweens()
                       .To(*this, 0.0f, 1.0f, static_cast<double>(m_Time_Count_Down_Burn_Door),
                           [this](float value) {
                               m_Progress_Burn_Door = value;
                               Set_Fill(m_Display.m_Progress_Burn, value);
                           })
                       .Set_Ease(engine::Ease::Linear)
                       .On_Complete([this] { On_Burn_Door_Full(); });
}

void Challenge_Waves::On_Burn_Door_Full()
{
    if (m_Is_Burn_Door_Active) return;
    m_Is_Burn_Door_Active = true;
    m_Progress_Burn_Door = 1.0f;
    if (engine::UI_Image* bar = m_Display.m_Progress_Burn.Get()) Set_Shown(&bar->Get_Object(), false);
    if (engine::UI_Image* icon = m_Display.m_Icon_Burn.Get()) {
        icon->Set_Color(m_Color_Active_Burn);
        engine::Tween_Manager& tweens = Get_Tweens();
        engine::Scene_Object& target = icon->Get_Object();
        m_Pulse_Burn = tweens.Create_Sequence(*this);
        m_Pulse_Burn.Append(tweens.Scale(*this, target, k_Scale_Pulse_Burn, k_Time_Pulse_Burn).Set_Ease(engine::Ease::Linear));
        m_Pulse_Burn.Append(tweens.Scale(*this, target, 1.0f, k_Time_Pulse_Burn).Set_Ease(engine::Ease::Linear));
        m_Pulse_Burn.Set_Loops(-1);
    }
    if (Game_Controller* controller = Game_Controller::Instance())
        if (const auto& signal = controller->Get_Live_Data_Start_Burn_Door()) signal->Set_Value(true);
}
