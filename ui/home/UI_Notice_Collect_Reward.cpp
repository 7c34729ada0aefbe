// UI_Notice_Collect_Reward: building the notice, its lines and the counting effects on the home counters.
#include "ui/home/UI_Notice_Collect_Reward.h"

#include "engine/UI_Animator.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/SoundController.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Shows up to three credited amounts, then lets the home counters count up to the new balances and
// closes itself. Show_Reward stores the amounts and opens the notice, OnReadyOpenUI schedules
// Start_Counts after a delay, and the last finished count schedules the close and the caller's
// action. Coin, money and energy keep the order 0, 1, 2 in the icons, text lines, counters and
// amount arrays, so a change to one must be made in the others. Every delay here runs in real
// time.
constexpr const char* k_Call_Count = "Start_Counts";
constexpr const char* k_Call_Close = "Close_Notice";
// Indexed by line, in the order coin, money, energy.
constexpr const char* k_Icons[] = {"icon/gem", "icon/money", "icon/playing_energy"};
const std::string k_No_Text;

} // namespace

UI_Notice_Collect_Reward& UI_Notice_Collect_Reward::Create(engine::Scene_Object& parent)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Notice_Collect_Reward");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Notice_Collect_Reward& notice = rect.Get_Object().Add_Component<UI_Notice_Collect_Reward>();
    engine::UI_Rect& box = Screen_Kit::Element(rect.Get_Object(), "Panel", {0.5f, 0.5f}, {}, {460.0f, 360.0f});
    Screen_Kit::Image(box, "ui/panel", true);
    engine::UI_Animator& animator = box.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(animator);
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    notice.m_Animator = &animator;
    notice.m_Txt_Title = &Screen_Kit::Header(box.Get_Object(), 380.0f);
    for (int i = 0; i < 3; ++i) {
        engine::UI_Rect& line = Screen_Kit::Element(box.Get_Object(), "Line_" + std::to_string(i), {0.5f, 1.0f},
                                                    {0.0f, -100.0f - 76.0f * static_cast<float>(i)}, {320.0f, 64.0f});
        Screen_Kit::Image(line, "ui/panel_inner", true);
        engine::UI_Rect& icon = Screen_Kit::Element(line.Get_Object(), "Icon", {0.0f, 0.5f}, {10.0f, 0.0f}, {52.0f, 52.0f});
        Screen_Kit::Image(icon, k_Icons[i]).Set_Raycast_Target(false);
        engine::UI_Rect& value = Screen_Kit::Element(line.Get_Object(), "Value", {1.0f, 0.5f}, {-18.0f, 0.0f}, {220.0f, 52.0f});
        engine::UI_Text& text = Screen_Kit::Text(value, "", 34.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold);
        text.Set_Bold(true);
        notice.m_Txt_Lines[static_cast<std::size_t>(i)] = &text;
    }
    return notice;
}

void UI_Notice_Collect_Reward::Set_Counters(Home_Counter* coin, Home_Counter* money, Home_Counter* energy)
{
    m_Counters = {coin, money, energy};
}

const std::string& UI_Notice_Collect_Reward::Get_Txt_Line(int index) const
{
    // Valid indexes are 0 to 2; others get an empty text instead of reading past the array.
    if (index < 0 || index > 2) return k_No_Text;
    const engine::UI_Text* text = m_Txt_Lines[static_cast<std::size_t>(index)].Get();
    return text ? text->Get_Text() : k_No_Text;
}

bool UI_Notice_Collect_Reward::Get_Is_Line_Shown(int index) const
{
    if (index < 0 || index > 2) return false;
    const engine::UI_Text* text = m_Txt_Lines[static_cast<std::size_t>(index)].Get();
    // Looks at the line's own active flag, since the text's parent is what Show_Reward switches.
    // The answer therefore does not depend on whether the whole notice is visible.
    return text && text->Get_Object().Get_Parent() && text->Get_Object().Get_Parent()->Is_Active_Self();
}

// Everything is stored before Open_UI, because the opening leads to the counts that read it.
// Amounts of zero or less hide their line, and Start_Counts skips them by the same test.
void UI_Notice_Collect_Reward::Show_Reward(const Amounts& credited, const Amounts& before, std::function<void()> action_Close)
{
    m_Credited = credited;
    m_Before = before;
    m_Action_Close = std::move(action_Close);
    const int amounts[] = {credited.m_Coin, credited.m_Money, credited.m_Energy};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::UI_Text* text = m_Txt_Lines[i].Get();
        if (!text) continue;
        text->Set_Text("+" + std::to_string(amounts[i]));
        if (engine::Scene_Object* line = text->Get_Object().Get_Parent()) line->Set_Active(amounts[i] > 0);
    }
    Open_UI();
}

void UI_Notice_Collect_Reward::OnReadyOpenUI()
{
    if (engine::UI_Text* title = m_Txt_Title.Get()) title->Set_Text(Screen_Kit::Pick("Reward", "Phần thưởng"));
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
    SoundController::Play_Sounds(Type_Sound::Collect_Coin);
    // Zero makes On_Count_Done ignore a count left from an earlier showing if it ends before
    // Start_Counts runs.
    m_Counts_Running = 0;
    // Without this, a close still pending from an earlier showing would shut the new notice early
    // and run its action.
    Cancel_Invoke(k_Call_Close);
    Schedule_Call(k_Call_Count, k_Delay_Count, [this] { Start_Counts(); }, engine::Time_Kind::Real);
}

void UI_Notice_Collect_Reward::Start_Counts()
{
    const int credited[] = {m_Credited.m_Coin, m_Credited.m_Money, m_Credited.m_Energy};
    const int before[] = {m_Before.m_Coin, m_Before.m_Money, m_Before.m_Energy};
    // The counts end at the saved balances as they stand now, not at the earlier balance plus the
    // credit, so a change made during the delay is included.
    const int now[] = {DataSaved::Get_Sum_Coin(), DataSaved::Get_Sum_Money(), DataSaved::Get_Sum_Energy()};
    // One for the notice itself, so that counts ending at once do not close it before all have begun.
    m_Counts_Running = 1;
    for (std::size_t i = 0; i < 3; ++i) {
        if (credited[i] <= 0) continue;
        ++m_Counts_Running;
        // Captures i by value, since a counter may call it long after the loop has ended.
        // On_Count_Done runs even with no DataSaved, or the notice would stay open.
        auto raise = [this, i] {
            if (DataSaved* saved = DataSaved::Instance()) {
                if (i == 0) saved->Notify_Data_Coin_Change();
                else if (i == 1) saved->Notify_Data_Money_Change();
                else saved->Notify_Data_Energy_Change();
            }
            On_Count_Done();
        };
        // With no counter to animate, the change is announced at once and the count is finished on
        // the spot.
        if (Home_Counter* counter = m_Counters[i].Get()) counter->Play_Count(before[i], now[i], k_Time_Count, raise);
        else raise();
    }
    // Gives back the notice's own one. With coin and energy credited the number rises to 3, drops
    // to 2 here, and the two counts bring it to 0; with nothing credited it reaches 0 right here
    // and the notice closes after its delay.
    On_Count_Done();
}

void UI_Notice_Collect_Reward::On_Count_Done()
{
    // The first test stops late calls from taking the number below zero and scheduling another
    // close.
    if (m_Counts_Running <= 0 || --m_Counts_Running > 0) return;
    Schedule_Call(
        k_Call_Close, k_Delay_Close,
        [this] {
            Close_UI();
            // The action is moved out and the member cleared before the call, because the action
            // may show another reward and store a new one, which clearing afterwards would lose.
            // Closing first matters for the same reason: it would otherwise shut that new showing.
            std::function<void()> action = std::move(m_Action_Close);
            m_Action_Close = nullptr;
            if (action) action();
        },
        engine::Time_Kind::Real);
}
