// UI_Spin: building the wheel panel, drawing each turn, paying it and turning the wheel to it.
#include "ui/home/UI_Spin.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/SoundController.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Event.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Home_Notice_Line.h"
#include "ui/home/Shop_Kit.h"
#include "ui/match/Screen_Kit.h"

#include <cmath>
#include <tuple>

namespace {

// Builds the wheel panel and plays its turns, each of which is settled before the wheel moves.
// Prepare_Turn draws a result into m_Draw and chooses the button to show; a click leads to Spin,
// which has Lucky_Spin pay that draw, then turns the wheel to it. On_Spin_Done counts the balance
// up and calls Prepare_Turn for the next round. m_Is_Spinning ties these steps together: while it
// is set, clicks are ignored and the close and turn buttons are hidden. A repeating check started
// at opening keeps the buttons in step with the free turn and the videos on offer.
constexpr const char* k_Call_Check_Ads = "Check_Ads";
constexpr double k_Seconds_Check_Ads = 0.25;
constexpr float k_Wheel_Size = 330.0f;
// Distance from the wheel's centre to the middle of a segment's slot. A slot is 100 tall, so it
// spans 42 to 142 from the centre: clear of the hub, whose radius is 39, and inside the wheel's
// 165.
constexpr float k_Label_Radius = 92.0f;
// The text getters return references, so their empty answer has to outlive the call.
const std::string k_No_Text;

} // namespace

UI_Spin& UI_Spin::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Spin");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Spin& panel = rect.Get_Object().Add_Component<UI_Spin>();
    // Refresh_Texts, Prepare_Turn and Spin use this pointer without a check, so it must be set
    // before the panel can open.
    panel.m_Content = &content;
    engine::Scene_Object& self = rect.Get_Object();
    std::tie(panel.m_Counter_Coin, panel.m_Counter_Money) = Shop_Kit::Balances(self);
    const Home_Kit::Panel_Box box = Home_Kit::Build_Panel_Box(self, {640.0f, 540.0f}, 500.0f, {0.0f, -40.0f});
    engine::Scene_Object& body = *box.m_Body;
    panel.m_Txt_Title = box.m_Title;
    box.m_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    panel.m_Btn_Close = box.m_Close;

    // The wheel turns about its centre; the segments' pictures and amounts turn with it.
    engine::UI_Rect& wheel = Screen_Kit::Element(body, "Wheel", {0.5f, 1.0f}, {0.0f, -62.0f - k_Wheel_Size * 0.5f},
                                                 {k_Wheel_Size, k_Wheel_Size});
    // With the pivot in the middle, the position is that of the wheel's centre: -62 - 165 = -227,
    // which leaves the top edge 62 below the top of the body.
    wheel.Set_Pivot({0.5f, 0.5f});
    Screen_Kit::Image(wheel, "shop/wheel").Set_Raycast_Target(false);
    panel.m_Wheel = &wheel.Get_Object();
    const auto& rewards = content.m_Data_Home_Rewards;
    for (int segment = 0; segment < Lucky_Spin::k_Segments; ++segment) {
        // Segment i sits 60 degrees clockwise of segment i - 1, segment 0 at the top.
        const float degrees = 60.0f * static_cast<float>(segment);
        // The factor is pi / 180, degrees to radians.
        const float radians = degrees * 0.017453292519943295f;
        // Sine gives x and cosine gives y, because the angle is counted clockwise from the top.
        // Segment 0 lands at (0, 92), segment 1 at about (79.7, 46) and segment 3 at (0, -92).
        engine::UI_Rect& slot = Screen_Kit::Element(wheel.Get_Object(), "Segment_" + std::to_string(segment), {0.5f, 0.5f},
                                                    {k_Label_Radius * std::sin(radians), k_Label_Radius * std::cos(radians)},
                                                    {96.0f, 100.0f});
        slot.Set_Pivot({0.5f, 0.5f});
        // The slot is turned by the same angle as its place on the wheel, so the top of each slot
        // points outward, and a segment stands upright when it reaches the pointer.
        slot.Get_Object().Set_Local_Rotation(-degrees);
        engine::UI_Rect& icon = Screen_Kit::Element(slot.Get_Object(), "Icon", {0.5f, 1.0f}, {0.0f, -8.0f}, {46.0f, 46.0f});
        Screen_Kit::Image(icon, Lucky_Spin::Is_Coin_Segment(segment) ? "shop/gem_pile" : "shop/money_pile").Set_Raycast_Target(false);
        engine::UI_Rect& amount = Screen_Kit::Element(slot.Get_Object(), "Amount", {0.5f, 0.0f}, {0.0f, 8.0f}, {96.0f, 34.0f});
        // A reward list shorter than the wheel shows 0 on the segments left over instead of
        // reading past its end.
        const int value = segment < static_cast<int>(rewards.m_Data_Rewards.size()) ? rewards.m_Data_Rewards[static_cast<std::size_t>(segment)] : 0;
        engine::UI_Text& text = Screen_Kit::Text(amount, std::to_string(value), 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
        text.Set_Bold(true);
        panel.m_Txt_Segments[static_cast<std::size_t>(segment)] = &text;
    }
    // The hub is a child of the wheel and turns with it, while the pointer belongs to the body and
    // stays still.
    engine::UI_Rect& hub = Screen_Kit::Element(wheel.Get_Object(), "Hub", {0.5f, 0.5f}, {}, {78.0f, 78.0f});
    hub.Set_Pivot({0.5f, 0.5f});
    Screen_Kit::Image(hub, "shop/wheel_hub").Set_Raycast_Target(false);
    engine::UI_Rect& pointer = Screen_Kit::Element(body, "Pointer", {0.5f, 1.0f}, {0.0f, -46.0f}, {50.0f, 58.0f});
    Screen_Kit::Image(pointer, "shop/wheel_pointer").Set_Raycast_Target(false);

    engine::UI_Rect& clock = Screen_Kit::Element(body, "Count_Down", {0.5f, 0.0f}, {0.0f, 104.0f}, {560.0f, 34.0f});
    panel.m_Txt_Count_Down = &Screen_Kit::Text(clock, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    panel.m_Txt_Count_Down->Set_Bold(true);
    engine::UI_Button& free = Screen_Kit::Button(body, "Btn_Free_Spin", {0.5f, 0.0f}, {0.0f, 22.0f}, {280.0f, 78.0f},
                                                 "ui/button_green", " ", 28.0f);
    free.Add_On_Click(panel, [&panel] { panel._Btn_Free_Spin_OnClick(); });
    panel.m_Btn_Free = &free;
    // This button takes the same place and size as the free one. Refresh_Buttons shows at most one
    // of them, so they do not overlap.
    const Shop_Kit::Video_Button ads = Shop_Kit::Make_Video_Button(body, "Btn_Ads_Spin", {0.0f, 22.0f}, {280.0f, 78.0f}, 28.0f);
    ads.m_Button->Add_On_Click(panel, [&panel] { panel._Btn_Ads_Spin_OnClick(); });
    panel.m_Btn_Ads = ads.m_Button;
    panel.m_Bg_No_Ads = ads.m_Cover;
    panel.m_Notice = &Home_Notice_Line::Create(body, {0.5f, 0.0f}, {0.0f, 150.0f}, 480.0f);

    engine::Localization::Add_Listener(panel, [&panel] {
        // A language change while the panel is hidden is made up for by OnReadyOpenUI, which sets
        // the texts again.
        if (panel.Get_Object().Is_Active_In_Hierarchy()) panel.Refresh_Texts();
    });
    return panel;
}

// ---- Queries ----

float UI_Spin::Get_Curr_Angle() const
{
    const engine::Scene_Object* wheel = m_Wheel.Get();
    return wheel ? wheel->Get_Local_Rotation() : 0.0f;
}

bool UI_Spin::Get_Is_Free_Shown() const { return m_Btn_Free && m_Btn_Free->Get_Object().Is_Active_Self(); }
bool UI_Spin::Get_Is_Ads_Shown() const { return m_Btn_Ads && m_Btn_Ads->Get_Object().Is_Active_Self(); }
// Both tests are needed: the cover follows the video supply even while the button itself is
// hidden.
bool UI_Spin::Get_Is_Ads_Available_Look() const { return Get_Is_Ads_Shown() && !Screen_Kit::Is_Shown(m_Bg_No_Ads); }
bool UI_Spin::Get_Is_Close_Shown() const { return m_Btn_Close && m_Btn_Close->Get_Object().Is_Active_Self(); }

const std::string& UI_Spin::Get_Txt_Count_Down() const
{
    const engine::UI_Text* text = m_Txt_Count_Down.Get();
    // A hidden clock reads as empty, although its last text is still stored in it.
    return text && text->Get_Object().Is_Active_Self() ? text->Get_Text() : k_No_Text;
}

const std::string& UI_Spin::Get_Txt_Notice() const
{
    const Home_Notice_Line* notice = m_Notice.Get();
    return notice ? notice->Get_Text() : k_No_Text;
}

const std::string& UI_Spin::Get_Txt_Segment(int segment) const
{
    // Checked before the cast, as a negative segment would become a huge array index.
    if (segment < 0 || segment >= Lucky_Spin::k_Segments) return k_No_Text;
    return Screen_Kit::Text_Of(m_Txt_Segments[static_cast<std::size_t>(segment)]);
}

// ---- Opening and the next turn ----

void UI_Spin::OnReadyOpenUI()
{
    if (auto* animator = Get_Object().Get_Component_In_Children<engine::UI_Animator>(true)) animator->Play(engine::UI_Animator::k_Open);
    Refresh_Texts();
    // A turn still running when the panel opens again (it was hidden meanwhile) has been paid already.
    if (!m_Is_Spinning) Prepare_Turn();
    // Opened again while open (a detour, a refresh): one check, not one more each time.
    Cancel_Invoke(k_Call_Check_Ads);
    // The first check comes a quarter of a second after opening. Real time keeps it running even
    // when game time stands still.
    Invoke_Repeating(k_Call_Check_Ads, k_Seconds_Check_Ads, k_Seconds_Check_Ads, [this] { Refresh_Buttons(); }, engine::Time_Kind::Real);
}

void UI_Spin::Refresh_Texts()
{
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick(texts.m_Title_Spin));
    Home_Kit::Set_Label(m_Btn_Free.Get(), Screen_Kit::Pick(texts.m_Spin_Free));
    Shop_Kit::Set_Video_Label(m_Btn_Ads.Get(), m_Bg_No_Ads.Get(), "<sprite=0> " + Screen_Kit::Pick(texts.m_Spin_Video));
}

void UI_Spin::Prepare_Turn()
{
    m_Is_Spinning = false;
    // The last segment is handed to the draw, read from m_Draw before the new result replaces it.
    m_Draw = Lucky_Spin::Make_Draw(m_Content->m_Data_Home_Rewards, engine::Engine::Get().Get_Random(), m_Draw.m_Segment);
    // Check_Time_Spin returns a value while there is still time to wait, so an empty result means
    // that the free turn is ready.
    m_Is_Free = !Lucky_Spin::Check_Time_Spin().has_value();
    if (!m_Is_Free)
        if (Canvas_Home* canvas = Canvas_Home::Instance()) canvas->Check_Time_Spin();
    Refresh_Buttons();
}

void UI_Spin::Refresh_Buttons()
{
    // During a turn the value stays as it was, so after a free turn the clock remains hidden until
    // the wheel has stopped and Prepare_Turn asks again.
    if (!m_Is_Spinning) m_Is_Free = !Lucky_Spin::Check_Time_Spin().has_value();
    if (engine::UI_Button* close = m_Btn_Close.Get()) close->Get_Object().Set_Active(!m_Is_Spinning);
    if (engine::UI_Button* free = m_Btn_Free.Get()) free->Get_Object().Set_Active(!m_Is_Spinning && m_Is_Free);
    // The exact counterpart of the free button: at rest one of the two shows, during a turn
    // neither does.
    if (engine::UI_Button* ads = m_Btn_Ads.Get()) ads->Get_Object().Set_Active(!m_Is_Spinning && !m_Is_Free);
    Screen_Kit::Set_Shown(m_Bg_No_Ads, !Ads_Controller::Is_Avable_Video());
    if (engine::UI_Text* clock = m_Txt_Count_Down.Get()) clock->Get_Object().Set_Active(!m_Is_Free);
}

void UI_Spin::Set_Txt_Count_Down(const std::string& text)
{
    // An empty text clears the whole line, so the caption never stands there without a time behind
    // it.
    if (text.empty()) {
        Screen_Kit::Set_Text(m_Txt_Count_Down, "");
        return;
    }
    Screen_Kit::Set_Text(m_Txt_Count_Down, Screen_Kit::Pick(m_Content->m_Texts_Shop.m_Next_Free_Spin) + text);
}

// ---- Turns ----

void UI_Spin::_Btn_Free_Spin_OnClick()
{
    if (m_Is_Spinning) return;
    Ui_Sound_Hook::Play_Click();
    Spin(true);
}

void UI_Spin::_Btn_Ads_Spin_OnClick()
{
    if (m_Is_Spinning) return;
    Ui_Sound_Hook::Play_Click();
    // Asked again at the click, because the cover is only renewed every quarter of a second and
    // may lag behind.
    if (!Ads_Controller::Is_Avable_Video()) {
        if (Home_Notice_Line* notice = m_Notice.Get()) notice->Show(Screen_Kit::Pick(m_Content->m_Texts_Shop.m_No_Video));
        return;
    }
    // The panel may be gone by the time the video ends, so the callback holds a handle and not a
    // bare pointer.
    engine::Handle<UI_Spin> self(this);
    Ads_Controller::Show_Video_Reward(
        [self] {
            UI_Spin* panel = self.Get();
            // The guard at the top of the click was passed before the video began, so the state is
            // tested again here to keep a second turn from starting over a running one.
            if (!panel || panel->m_Is_Spinning) return;
            Analytics_Event::Log_Event_ADS_Spin();
            panel->Spin(false);
        },
        {});
}

void UI_Spin::Spin(bool is_Free)
{
    const int segment = m_Draw.m_Segment;
    const bool is_Coin = Lucky_Spin::Is_Coin_Segment(segment);
    // Read before Take_Turn, which changes the balance. With 100 before and a reward of 50, the
    // counter later runs from 100 to 150.
    const int before = is_Coin ? DataSaved::Get_Sum_Coin() : DataSaved::Get_Sum_Money();
    // A refused turn moves nothing: the wheel stays still, and a new draw is made with the buttons
    // set to match the current state.
    if (!Lucky_Spin::Take_Turn(m_Content->m_Data_Home_Rewards, segment, is_Free)) {
        Prepare_Turn();
        return;
    }
    const int after = is_Coin ? DataSaved::Get_Sum_Coin() : DataSaved::Get_Sum_Money();
    if (is_Free)
        if (Canvas_Home* canvas = Canvas_Home::Instance()) canvas->Check_Time_Spin();
    // Set before Refresh_Buttons, which reads it to hide the close button and both turn buttons.
    m_Is_Spinning = true;
    Refresh_Buttons();
    engine::Scene_Object* wheel = m_Wheel.Get();
    if (!wheel) {
        // The reward is already paid, so without a wheel the turn finishes at once and the count
        // and the next draw still happen.
        On_Spin_Done(segment, before, after);
        return;
    }
    // From where the wheel stands (within one turn) to the paid segment after the whole turns.
    const float start = std::fmod(wheel->Get_Local_Rotation(), 360.0f);
    wheel->Set_Local_Rotation(start);
    engine::Handle<engine::Scene_Object> target(wheel);
    // Any earlier tween is dropped first, so that two of them cannot write the wheel's angle in
    // turns.
    m_Tween_Spin.Kill();
    m_Tween_Spin = engine::Engine::Get()
                       .Get_Tweens()
                       .To(*this, start, m_Draw.Get_Target_Angle(), m_Draw.m_Seconds,
                           [target](float angle) {
                               if (engine::Scene_Object* object = target.Get()) object->Set_Local_Rotation(angle);
                           })
                       .Set_Ease(engine::Ease::Out_Quart)
                       .Set_Update(engine::Time_Kind::Real)
                       .On_Complete([this, segment, before, after] {
                           // The finished tween is let go before On_Spin_Done prepares the next
                           // turn, so closing later finds nothing to kill.
                           m_Tween_Spin = {};
                           On_Spin_Done(segment, before, after);
                       });
}

void UI_Spin::On_Spin_Done(int segment, int before, int after)
{
    const bool is_Coin = Lucky_Spin::Is_Coin_Segment(segment);
    SoundController::Play_Sounds(Type_Sound::Collect_Coin);
    // The change signal is held back until the count is over, so listeners do not jump to the new
    // balance early. The flag is captured by value because the counter may call this after the
    // method has returned.
    auto raise = [is_Coin] {
        if (DataSaved* saved = DataSaved::Instance()) {
            if (is_Coin) saved->Notify_Data_Coin_Change();
            else saved->Notify_Data_Money_Change();
        }
    };
    Home_Counter* counter = is_Coin ? m_Counter_Coin.Get() : m_Counter_Money.Get();
    if (counter) counter->Play_Count(before, after, k_Seconds_Count, raise);
    else raise();
    // Does not wait for the count: the buttons are back while the numbers may still be running.
    Prepare_Turn();
}

// ---- Closing ----

void UI_Spin::_Btn_Close_OnClick()
{
    // The wheel finishes its turn first; the close button is hidden meanwhile.
    if (m_Is_Spinning) return;
    Base_UI::_Btn_Close_OnClick();
}

void UI_Spin::Perpare_Before_Close_UI()
{
    Cancel_Invoke(k_Call_Check_Ads);
    // A turn cut short (the panel hidden some other way) is paid already; the wheel just stops.
    if (m_Tween_Spin.Is_Active()) m_Tween_Spin.Kill();
    // Cleared here so that the next opening draws a fresh turn; left set, it would keep every
    // button hidden.
    m_Is_Spinning = false;
    // A turn or count that was cut short may have changed either balance without raising its
    // signal yet, so both are raised.
    if (DataSaved* saved = DataSaved::Instance()) {
        saved->Notify_Data_Coin_Change();
        saved->Notify_Data_Money_Change();
    }
}
