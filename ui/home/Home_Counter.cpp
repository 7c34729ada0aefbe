// Home_Counter: building a counter, drawing the balance, the counting effect and the energy refill clock.
#include "ui/home/Home_Counter.h"

#include "core/MyExtensions.h"
#include "engine/Engine.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Playing_Energy.h"
#include "save/RootManager.h"
#include "ui/home/Character_Kit.h"
#include "ui/match/Screen_Kit.h"

#include <cmath>

namespace {

// Shows one saved balance, gems, money or energy, on a button and keeps it current while enabled.
// Change signals, and for energy a tick each second, lead to Refresh, which reads the balance
// again instead of trusting a passed value. Play_Count takes the number over for a while, and
// Refresh stands back until that count ends. Disabling drops the subscription, the tick and the
// count, and enabling sets up the first two anew.
constexpr const char* k_Call_Tick = "Energy_Count_Down";
// Lets the getters return a reference when there is no text to show; a temporary string would be
// gone by the time the caller read it.
const std::string k_No_Text;

const char* Icon_Of(Home_Counter::Kind kind)
{
    switch (kind) {
    case Home_Counter::Kind::Coin: return "icon/gem";
    case Home_Counter::Kind::Money: return "icon/money";
    default: return "icon/playing_energy";
    }
}

int Read_Balance(Home_Counter::Kind kind)
{
    switch (kind) {
    case Home_Counter::Kind::Coin: return DataSaved::Get_Sum_Coin();
    case Home_Counter::Kind::Money: return DataSaved::Get_Sum_Money();
    default: return DataSaved::Get_Sum_Energy();
    }
}

} // namespace

Home_Counter& Home_Counter::Create(engine::Scene_Object& parent, std::string name, Kind kind, engine::Vec2 anchor,
                                   engine::Vec2 position, float width)
{
    engine::UI_Button& button = Screen_Kit::Button(parent, std::move(name), anchor, position, {width, 60.0f}, "ui/panel_inner", {}, 0.0f);
    engine::Scene_Object& self = button.Get_Object();
    // Wakes (and credits the refill) only once every part is there.
    self.Set_Active(false);
    Home_Counter& counter = self.Add_Component<Home_Counter>();
    // The kind must be set before the object is activated below, because On_Enable picks its
    // signal and starts the tick by it.
    counter.m_Kind = kind;
    counter.m_Button = &button;
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.0f, 0.5f}, {6.0f, 0.0f}, {50.0f, 50.0f});
    Screen_Kit::Image(icon, Icon_Of(kind)).Set_Raycast_Target(false);
    const bool is_Energy = kind == Kind::Energy;
    // For a width of 200 the text is 128 wide and runs from 58 to 186, just clear of the icon that
    // ends at 56. Energy gets a lower box, moved up by 9, to make room for the clock.
    engine::UI_Rect& value = Screen_Kit::Element(self, "Value", {1.0f, 0.5f}, {-14.0f, is_Energy ? 9.0f : 0.0f},
                                                 {width - 72.0f, is_Energy ? 34.0f : 46.0f});
    engine::UI_Text& text = Screen_Kit::Text(value, "0", is_Energy ? 26.0f : 30.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold);
    text.Set_Bold(true);
    // One line, made smaller when a big balance would not fit its box.
    text.Set_Wrapping(false);
    counter.m_Txt_Value = &text;
    if (is_Energy) {
        engine::UI_Rect& clock = Screen_Kit::Element(self, "Count_Down", {1.0f, 0.5f}, {-14.0f, -15.0f}, {width - 72.0f, 24.0f});
        counter.m_Txt_Count_Down = &Screen_Kit::Text(clock, "", 18.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Soft);
        engine::UI_Rect& infinity = Screen_Kit::Element(self, "Infinity", {1.0f, 0.5f}, {-14.0f, 0.0f}, {80.0f, 40.0f});
        Screen_Kit::Text(infinity, "∞", 40.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold).Set_Bold(true);
        infinity.Get_Object().Set_Active(false);
        counter.m_Icon_Infinity = &infinity.Get_Object();
    }
    self.Set_Active(true);
    return counter;
}

const std::string& Home_Counter::Get_Text() const
{
    const engine::UI_Text* text = m_Txt_Value.Get();
    return text ? text->Get_Text() : k_No_Text;
}

const std::string& Home_Counter::Get_Txt_Count_Down() const
{
    const engine::UI_Text* text = m_Txt_Count_Down.Get();
    // A hidden clock still holds its last time, so it is reported as empty.
    return text && text->Get_Object().Is_Active_Self() ? text->Get_Text() : k_No_Text;
}

void Home_Counter::On_Enable()
{
    DataSaved* saved = DataSaved::Instance();
    if (saved) {
        // Money listens to the signal named m_Live_Data_Blood_Change.
        std::shared_ptr<Bool_Global_Variable> signal = m_Kind == Kind::Coin    ? saved->m_Live_Data_Coin_Change
                                                       : m_Kind == Kind::Money ? saved->m_Live_Data_Blood_Change
                                                                               : saved->m_Live_Data_Energy_Change;
        m_Subscription.Listen(*this, signal, [this] { Refresh(); });
    }
    if (m_Kind == Kind::Energy) {
        // Credits the time that passed while the counter was disabled, before the first draw
        // below.
        Playing_Energy::Credit_Over_Time();
        Invoke_Repeating(k_Call_Tick, 1.0, 1.0, [this] { Tick_Energy(); }, engine::Time_Kind::Real);
    }
    // Changes made while disabled sent no signal here, so the number is drawn afresh even when
    // nothing has just changed.
    Refresh();
}

void Home_Counter::On_Disable()
{
    m_Subscription.Drop();
    Cancel_Invoke(k_Call_Tick);
    // A count left active would make the Refresh of the next On_Enable return early.
    m_Count.Kill();
}

void Home_Counter::Show(int value)
{
    if (engine::UI_Text* text = m_Txt_Value.Get()) {
        // Energy reads as balance and cap, such as 3/5. The font sizes 26 and 30 match those in
        // Create.
        if (m_Kind == Kind::Energy) text->Set_Text(std::to_string(value) + "/" + std::to_string(RootManager::Get_Max_Energy()));
        else text->Set_Text(std::to_string(value));
        Character_Kit::Fit_Text(*text, m_Kind == Kind::Energy ? 26.0f : 30.0f, 14.0f);
    }
}

void Home_Counter::Refresh()
{
    // A change signal or tick during a count must not overwrite the moving number; the count calls
    // Refresh itself when it completes.
    if (m_Count.Is_Active()) return;
    const int value = Read_Balance(m_Kind);
    if (m_Kind != Kind::Energy) {
        Show(value);
        return;
    }
    const bool is_Infinity = DataSaved::Get_Is_Energy_Infinity();
    if (engine::Scene_Object* infinity = m_Icon_Infinity.Get()) infinity->Set_Active(is_Infinity);
    if (engine::UI_Text* text = m_Txt_Value.Get()) text->Get_Object().Set_Active(!is_Infinity);
    // Written even while the infinity sign hides it, so Get_Text stays up to date.
    Show(value);
    // At or above the cap nothing refills: with a cap of 5, a balance of 4 shows the clock and 5
    // does not.
    const bool is_Counting = !is_Infinity && value < RootManager::Get_Max_Energy();
    // The number sits in the middle unless the clock shares the counter with it.
    if (engine::UI_Text* text = m_Txt_Value.Get())
        if (engine::UI_Rect* rect = text->Get_Object().Get_Component<engine::UI_Rect>())
            rect->Set_Anchored_Position({rect->Get_Anchored_Position().x, is_Counting ? 9.0f : 0.0f});
    if (engine::UI_Text* clock = m_Txt_Count_Down.Get()) {
        clock->Get_Object().Set_Active(is_Counting);
        // With no next refill time to report, the clock is given zero seconds.
        if (is_Counting) clock->Set_Text(MyExtensions::Format_Time(Playing_Energy::Get_Seconds_To_Next().value_or(0)));
    }
}

// Moves only the displayed number and never touches the saved balance. It ends by drawing what is
// saved, even if that differs from `to`. A new call replaces a count still running.
void Home_Counter::Play_Count(int from, int to, double seconds, std::function<void()> done)
{
    m_Count.Kill();
    Show(from);
    // With nothing to animate, `done` runs before this method returns, so callers must be ready
    // for it at once.
    if (from == to || seconds <= 0.0) {
        Refresh();
        if (done) done();
        return;
    }
    m_Count = engine::Engine::Get()
                  .Get_Tweens()
                  .To(*this, static_cast<float>(from), static_cast<float>(to), seconds,
                      [this](float value) { Show(static_cast<int>(std::lround(value))); })
                  .Set_Update(engine::Time_Kind::Real)
                  .On_Complete([this, done] {
                      // Cleared first, because Refresh does nothing while the count is active.
                      // `done` comes last, so it finds the final number drawn and may start
                      // another count.
                      m_Count = {};
                      Refresh();
                      if (done) done();
                  });
}

// Deliberately keeps counting after a unit is credited (rather than stopping until the display is
// enabled again), so the clock never stands at 00:00 while energy is still below the cap.
void Home_Counter::Tick_Energy()
{
    if (m_Kind != Kind::Energy) return;
    Playing_Energy::Credit_Over_Time();
    // Needed on every tick, even when no unit was credited, because the clock's text has to move
    // on.
    Refresh();
}
