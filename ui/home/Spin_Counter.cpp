// Spin_Counter: checking the free turn, the one-second countdown and the labels it writes.
#include "ui/home/Spin_Counter.h"

#include "core/MyExtensions.h"
#include "save/Lucky_Spin.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Spin.h"

namespace {
// Schedules and cancels the same repeating call, so both sides must use this one name.
// Check_Time_Spin shows the wait at once and starts the ticks; Tick stops them when the stored
// time yields no wait.
constexpr const char* k_Call_Tick = "Count_Down_Spin";
}

void Spin_Counter::Check_Time_Spin()
{
    // Cancelling first keeps repeated checks from stacking up tickers.
    Cancel_Invoke(k_Call_Tick);
    m_Is_Counting = false;
    m_Seconds_Left = Lucky_Spin::Check_Time_Spin();
    Show(m_Seconds_Left);
    // Tests for a value, not for zero: a wait of 0 seconds still counts as waiting.
    if (!m_Seconds_Left) return;
    m_Is_Counting = true;
    Invoke_Repeating(k_Call_Tick, 1.0, 1.0, [this] { Tick(); }, engine::Time_Kind::Real);
}

void Spin_Counter::Tick()
{
    m_Seconds_Left = Lucky_Spin::Check_Time_Spin();
    Show(m_Seconds_Left);
    if (m_Seconds_Left) return;
    Cancel_Invoke(k_Call_Tick);
    m_Is_Counting = false;
}

void Spin_Counter::Show(const std::optional<std::int64_t>& seconds_Left)
{
    Canvas_Home* canvas = Canvas_Home::Instance();
    if (!canvas) return;
    const std::string text = seconds_Left ? MyExtensions::Format_Time_Hour(*seconds_Left) : std::string();
    if (UI_Home* home = canvas->Get_UI_Home()) home->Set_Txt_Spin_Count_Down(text);
    if (UI_Spin* spin = dynamic_cast<UI_Spin*>(canvas->m_UI_Spin.Get())) {
        spin->Set_Txt_Count_Down(text);
        // The buttons change only once the turn is there, not at each tick.
        if (!seconds_Left) spin->Refresh_Buttons();
    }
}
