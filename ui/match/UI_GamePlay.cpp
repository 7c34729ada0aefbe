// UI_GamePlay: building the display, copying the match's texts, and following the opening animation.
#include "ui/match/UI_GamePlay.h"

#include "characters/Character_Controller.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "engine/Virtual_Joystick.h"
#include "match/Coin_InGame_Controller.h"
#include "match/Energy_In_Game_Controller.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

namespace {

// Builds the match's heads-up display as a tree of interface objects, then keeps it current by
// polling once a frame. Create lays out the children and stores handles to them. Late_Update moves
// the centre point when the screen size changes, copies the match's texts, and works out counter
// visibility and dimming from how far the clock panel stands from rest. The follow-me prompt runs
// on two states, a wanted flag and its object's active state, so it can still fade after the flag
// is cleared. On_Restart resets both, along with the notice, the bed flag and the registered
// positions.
constexpr const char* k_Call_Hide_Notice = "Hide_Notice";
constexpr float k_Clock_Top_Margin = 14.0f;
constexpr engine::Vec2 k_Clock_Size{240.0f, 92.0f};
// A counter whose display has not written yet (before the match sets the records up).
const std::string k_Zero = "0";

const std::string& Text_Of(const engine::Handle<engine::UI_Text>& text)
{
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller read it.
    static const std::string k_None;
    const engine::UI_Text* label = text.Get();
    return label ? label->Get_Text() : k_None;
}

void Set_Text(const engine::Handle<engine::UI_Text>& text, const std::string& value)
{
    if (engine::UI_Text* label = text.Get()) label->Set_Text(value);
}

void Set_Shown(const engine::Handle<engine::Scene_Object>& object, bool is_Shown)
{
    engine::Scene_Object* target = object.Get();
    // Refresh comes through here each frame, so the state is set only when it really changes.
    if (target && target->Is_Active_Self() != is_Shown) target->Set_Active(is_Shown);
}

// One counter: a small panel with the currency's icon and its number.
engine::UI_Rect& Counter(engine::Scene_Object& parent, const char* name, const char* icon, float y,
                         engine::Handle<engine::UI_Text>& text)
{
    engine::UI_Rect& rect = Screen_Kit::Element(parent, name, {0.0f, 1.0f}, {16.0f, y}, {190.0f, 56.0f});
    Screen_Kit::Image(rect, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& picture = Screen_Kit::Element(rect.Get_Object(), "Icon", {0.0f, 0.5f}, {10.0f, 0.0f}, {40.0f, 40.0f});
    Screen_Kit::Image(picture, icon).Set_Raycast_Target(false);
    engine::UI_Rect& number = Screen_Kit::Element(rect.Get_Object(), "Value", {1.0f, 0.5f}, {-14.0f, 0.0f}, {120.0f, 44.0f});
    engine::UI_Text& label = Screen_Kit::Text(number, "0", 30.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold);
    label.Set_Bold(true);
    // Hands the label back through the caller's handle, which is how Refresh later finds it; the
    // returned rect only gives Create the object to show or hide.
    text = &label;
    return rect;
}

} // namespace

UI_GamePlay& UI_GamePlay::Create(engine::Scene_Object& canvas_Root)
{
    engine::UI_Rect& root = Screen_Kit::Stretch(canvas_Root, "UI_GamePlay");
    UI_GamePlay& display = root.Get_Object().Add_Component<UI_GamePlay>();
    engine::Scene_Object& self = root.Get_Object();

    // Under everything else of the display: the dimming of the opening.
    engine::UI_Rect& dim = Screen_Kit::Stretch(self, "BG_Anim_Time");
    // Starts transparent and inactive. Refresh sets the alpha and switches the object on while the
    // opening runs.
    engine::UI_Image& dim_Image = Screen_Kit::Plain(dim, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // The image covers the whole display, so it must not take touches meant for what lies beneath
    // it.
    dim_Image.Set_Raycast_Target(false);
    dim.Get_Object().Set_Active(false);
    display.m_BG_Anim_Time = &dim_Image;

    display.m_Obj_Coin = &Counter(self, "Coin", "icon/coin", -16.0f, display.m_Txt_Coin).Get_Object();
    // The two counters start 64 units apart and each is 56 high, which leaves a gap of 8 between
    // them.
    display.m_Obj_Energy = &Counter(self, "Energy", "icon/energy", -80.0f, display.m_Txt_Energy).Get_Object();

    // The joystick: a floating stick whose drag may start anywhere the interface leaves free.
    engine::UI_Rect& zone = Screen_Kit::Element(self, "Joystick", {0.0f, 0.0f}, {40.0f, 40.0f}, {220.0f, 220.0f});
    engine::UI_Rect& base = Screen_Kit::Element(zone.Get_Object(), "Base", {0.5f, 0.5f}, {}, {180.0f, 180.0f});
    Screen_Kit::Image(base, "ui/joystick_base");
    engine::UI_Rect& knob = Screen_Kit::Element(base.Get_Object(), "Knob", {0.5f, 0.5f}, {}, {80.0f, 80.0f});
    Screen_Kit::Image(knob, "ui/joystick_knob").Set_Raycast_Target(false);
    engine::Virtual_Joystick& joystick = zone.Get_Object().Add_Component<engine::Virtual_Joystick>();
    joystick.Set_Mode(engine::Joystick_Mode::Floating);
    joystick.Set_Radius(70.0f);
    joystick.Set_Base(&base);
    joystick.Set_Knob(&knob);
    zone.Get_Object().Set_Active(false);
    display.m_Joystick = &joystick;

    // The notice line under the clock.
    engine::UI_Rect& notice = Screen_Kit::Element(self, "Notice", {0.5f, 1.0f}, {0.0f, -120.0f}, {640.0f, 40.0f});
    Screen_Kit::Text(notice, "", 26.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold).Set_Bold(true);
    display.m_Txt_Notice = notice.Get_Object().Get_Component<engine::UI_Text>();
    notice.Get_Object().Set_Active(false);

    // The follow-me prompt: placed each frame over the human's body, so its lower middle is its pivot.
    engine::UI_Rect& follow = Screen_Kit::Element(self, "Follow_Me", {0.0f, 0.0f}, {}, {220.0f, 48.0f});
    follow.Set_Pivot({0.5f, 0.0f});
    Screen_Kit::Image(follow, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& follow_Label = Screen_Kit::Stretch(follow.Get_Object(), "Label");
    engine::UI_Text& follow_Text = Screen_Kit::Text(follow_Label, "", 26.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    follow_Text.Set_Bold(true);
    display.m_Txt_Follow_Me = &follow_Text;
    engine::UI_Animator& follow_Anim = follow.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(follow_Anim);
    // Real time, like the countdown it follows: a frozen game still shows the prompt arriving.
    follow_Anim.Set_Time_Kind(engine::Time_Kind::Real);
    follow_Anim.Set_Default_State(std::string(engine::UI_Animator::k_Open));
    // Only the end of the closing state hides the object. The flag is tested too because the
    // prompt may be wanted again before the fade ends, and hiding it then would remove a prompt
    // that should be on screen.
    follow_Anim.Add_On_State_End(display, [&display](std::string_view state) {
        if (state != engine::UI_Animator::k_Close || display.m_Is_Follow_Me_Active) return;
        if (engine::UI_Animator* anim = display.m_Anim_Follow_Me.Get()) anim->Get_Object().Set_Active(false);
    });
    display.m_Anim_Follow_Me = &follow_Anim;
    follow.Get_Object().Set_Active(false);

    // Last, so the opening draws it over the dimming: the clock panel, centred on its own middle so
    // that its opening scale grows it about the centre.
    engine::UI_Rect& clock = Screen_Kit::Element(self, "Layout_Time", {0.5f, 1.0f}, {}, k_Clock_Size);
    clock.Set_Pivot({0.5f, 0.5f});
    // The pivot is the panel's middle, so half its height is added to the margin: 14 + 92 * 0.5 =
    // 60 units below the top edge. Place_Point_Center needs the same figure, so it is kept in a
    // member.
    display.m_Clock_Centre_From_Top = k_Clock_Top_Margin + k_Clock_Size.y * 0.5f;
    clock.Set_Anchored_Position({0.0f, -display.m_Clock_Centre_From_Top});
    Screen_Kit::Image(clock, "ui/header", true).Set_Raycast_Target(false);
    engine::UI_Rect& night = Screen_Kit::Element(clock.Get_Object(), "Night", {0.5f, 1.0f}, {0.0f, -8.0f}, {220.0f, 30.0f});
    display.m_Txt_Label_Night = &Screen_Kit::Text(night, "", 22.0f, engine::UI_Align::Middle_Center);
    engine::UI_Rect& time = Screen_Kit::Element(clock.Get_Object(), "Time", {0.5f, 0.0f}, {0.0f, 8.0f}, {220.0f, 48.0f});
    engine::UI_Text& time_Text = Screen_Kit::Text(time, "00:00", 40.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    time_Text.Set_Bold(true);
    display.m_Txt_Time = &time_Text;
    display.m_Rect_Layout_Time = &clock.Get_Object();
    // The panel's "Play": a soft beat the opening runs for a second once the panel is in place; two
    // whole beats, so it stops at rest.
    engine::UI_Animation_Clip beat;
    beat.m_Loop = true;
    // The first track grows the panel from 0 to 0.25 s and the second shrinks it from 0.25 to 0.5
    // s. Each starts at the scale where the other ends, so the loop shows no jump.
    beat.m_Tracks.push_back({engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.08f, 1.08f}, 0.0, 0.25, engine::Ease::Out_Quad});
    beat.m_Tracks.push_back({engine::UI_Animation_Property::Scale, {1.08f, 1.08f}, {1.0f, 1.0f}, 0.25, 0.25, engine::Ease::In_Quad});
    clock.Get_Object().Add_Component<engine::UI_Animator>().Set_Clip(std::string(engine::UI_Animator::k_Play), std::move(beat));
    // Plain points beside the panel: the opening moves the panel to their positions, which are offsets
    // from the panel's laid-out place (the display's own object sits at the origin).
    display.m_Point_Layout_Time = &self.Get_Scene().Create_Object("Point_Layout_Time", &self);
    display.m_Point_Center = &self.Get_Scene().Create_Object("Point_Center", &self);
    return display;
}

// These getters read the label itself, so they give what was last written to it, or an empty
// string once the label is gone.
const std::string& UI_GamePlay::Get_Txt_Coin() const { return Text_Of(m_Txt_Coin); }
const std::string& UI_GamePlay::Get_Txt_Energy() const { return Text_Of(m_Txt_Energy); }
const std::string& UI_GamePlay::Get_Txt_Time() const { return Text_Of(m_Txt_Time); }
const std::string& UI_GamePlay::Get_Txt_Label_Night() const { return Text_Of(m_Txt_Label_Night); }
const std::string& UI_GamePlay::Get_Txt_Notice() const { return Text_Of(m_Txt_Notice); }

bool UI_GamePlay::Get_Is_Counters_Shown() const
{
    // Judged by the coin counter alone; Refresh decides the energy counter separately.
    const engine::Scene_Object* coin = m_Obj_Coin.Get();
    return coin && coin->Is_Active_Self();
}

bool UI_GamePlay::Get_Is_Notice_Shown() const
{
    const engine::UI_Text* notice = m_Txt_Notice.Get();
    return notice && notice->Get_Object().Is_Active_Self();
}

void UI_GamePlay::Show_Notice(std::string_view text)
{
    engine::UI_Text* notice = m_Txt_Notice.Get();
    if (!notice) return;
    notice->Set_Text(text);
    notice->Get_Object().Set_Active(true);
    // Queued under a name so that On_Restart can cancel it; otherwise a timer left from one match
    // could hide a notice shown early in the next.
    Invoke(k_Call_Hide_Notice, 2.0, [this] {
        // The label is looked up again when the timer fires, as it may have gone in the meantime.
        if (engine::UI_Text* line = m_Txt_Notice.Get()) line->Get_Object().Set_Active(false);
    }, engine::Time_Kind::Real);
}

// Within a match this goes one way: only On_Restart clears the flag.
void UI_GamePlay::Player_Go_To_Bed_Done() { m_Is_Player_In_Bed = true; }

void UI_GamePlay::Register_Postion_Player(Type_Player type_Player, engine::Vec3 position)
{
    m_Pos_Players[type_Player] = position;
}

std::optional<engine::Vec3> UI_GamePlay::Get_Pos_Player(Type_Player type_Player) const
{
    auto found = m_Pos_Players.find(type_Player);
    // An unregistered slot gives no value rather than a zero position, which could be taken for a
    // real place.
    if (found == m_Pos_Players.end()) return std::nullopt;
    return found->second;
}

const std::string& UI_GamePlay::Get_Txt_Follow_Me() const { return Text_Of(m_Txt_Follow_Me); }

bool UI_GamePlay::Get_Is_Follow_Me_Shown() const
{
    const engine::UI_Animator* anim = m_Anim_Follow_Me.Get();
    // Both tests are needed: the flag stays set while there is no body to stand over, and the
    // object stays active during the fade after the flag is cleared.
    return m_Is_Follow_Me_Active && anim && anim->Get_Object().Is_Active_Self();
}

engine::Scene_Object* UI_GamePlay::Get_Obj_Follow_Me() const
{
    engine::UI_Animator* anim = m_Anim_Follow_Me.Get();
    return anim ? &anim->Get_Object() : nullptr;
}

engine::Vec2 UI_GamePlay::Get_Pos_Follow_Me() const
{
    const engine::UI_Animator* anim = m_Anim_Follow_Me.Get();
    const engine::UI_Rect* rect = anim ? anim->Get_Object().Get_Component<engine::UI_Rect>() : nullptr;
    return rect ? rect->Get_Anchored_Position() : engine::Vec2{};
}

void UI_GamePlay::Set_Active_Follow_Me(bool is_Active)
{
    // Set before anything else because Place_Follow_Me reads it to decide whether to open the
    // prompt, and so that the wish is kept even when the prompt cannot be shown yet.
    m_Is_Follow_Me_Active = is_Active;
    engine::UI_Animator* anim = m_Anim_Follow_Me.Get();
    if (!anim) return;
    if (is_Active) {
        // Picked at each showing, and before placing, so the prompt already has its text when it
        // opens.
        Set_Text(m_Txt_Follow_Me, Screen_Kit::Pick("Follow me", "Đi theo tôi"));
        Place_Follow_Me();
        return;
    }
    // Fades out where it stands; the body it stood over is usually gone by now (it lay down).
    if (anim->Get_Object().Is_Active_Self() && !anim->Play(engine::UI_Animator::k_Close)) Hide_Follow_Me_Now();
}

void UI_GamePlay::Hide_Follow_Me_Now()
{
    if (engine::UI_Animator* anim = m_Anim_Follow_Me.Get()) {
        // Skips the fade: the clip is stopped and the object switched off at once, for a missing
        // body or a restart.
        anim->Stop();
        anim->Get_Object().Set_Active(false);
    }
}

// Over the human's body while the prompt is wanted; with no body to stand over (not spawned yet, or
// dead) it is hidden rather than left hanging where the body was.
void UI_GamePlay::Place_Follow_Me()
{
    engine::UI_Animator* anim = m_Anim_Follow_Me.Get();
    if (!anim) return;
    engine::Scene_Object& prompt = anim->Get_Object();
    const Game_Controller* controller = Game_Controller::Instance();
    const Character_Controller* body = controller ? controller->Get_Curr_Character_Controller() : nullptr;
    const engine::Camera* camera = engine::Camera::Get_Main();
    const engine::UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    if (!body || !camera || !canvas) {
        // Only a wanted prompt is cut off here. One that is already fading is left where it stands
        // to finish its fade.
        if (m_Is_Follow_Me_Active) Hide_Follow_Me_Now();
        return;
    }
    const engine::Vec2 screen = engine::Screen::Get_Size().To_Vec2();
    // The canvas may be scaled to the window, so window pixels have to be divided by this factor
    // to become canvas units.
    const float scale = engine::UI_Canvas::Compute_Scale(screen, canvas->Get_Reference_Resolution(),
                                                         canvas->Get_Match_Width_Or_Height(), canvas->Is_Scale_With_Screen());
    // A scale of zero cannot be divided by; the prompt then keeps its last place.
    if (scale <= 0.0f) return;
    const engine::Vec2 window = camera->World_To_Screen(body->Get_Object().Get_Position_2D());
    const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
    // Window y runs down from the top and canvas y runs up from the bottom, so y is flipped. With
    // a scale of 2 and a canvas of 960 by 540, window point (1000, 600) gives x = 500 and y = 540
    // - 300 + 70 = 310.
    const engine::Vec2 place{window.x / scale, size.y - window.y / scale + k_Follow_Me_Lift};
    engine::UI_Rect* rect = prompt.Get_Component<engine::UI_Rect>();
    if (rect && rect->Get_Anchored_Position() != place) rect->Set_Anchored_Position(place);
    // A fading prompt may still be moved with the body, but must not be opened again.
    if (!m_Is_Follow_Me_Active) return;
    if (!prompt.Is_Active_Self()) {
        prompt.Set_Active(true);   // its default state opens it
    } else if (anim->Get_Current_State() == engine::UI_Animator::k_Close && anim->Is_Playing()) {
        // Wanted again in the middle of its fade. The end callback would leave the object active
        // because the flag is set, so without this the prompt would stay in its closed look.
        anim->Play(engine::UI_Animator::k_Open);
    }
}

void UI_GamePlay::On_Restart()
{
    m_Is_Player_In_Bed = false;
    m_Pos_Players.clear();
    // With the flag cleared and the object off, Late_Update leaves the prompt alone until it is
    // asked for again.
    m_Is_Follow_Me_Active = false;
    Hide_Follow_Me_Now();
    Cancel_Invoke(k_Call_Hide_Notice);
    if (engine::UI_Text* notice = m_Txt_Notice.Get()) notice->Get_Object().Set_Active(false);
}

void UI_GamePlay::Start()
{
    Base_UI::Start();
    // Comes before Refresh, which measures the opening against the centre point's distance.
    Place_Point_Center();
    Refresh();
}

void UI_GamePlay::Late_Update()
{
    // A new screen size can change the canvas height, and with it the distance from the clock's
    // place to the centre.
    if (engine::Screen::Get_Size() != m_Screen_Placed) Place_Point_Center();
    Refresh();
    // The flag covers a prompt that is wanted but hidden for lack of a body, so it appears once a
    // body exists; the active state covers one that is still fading out.
    if (const engine::UI_Animator* anim = m_Anim_Follow_Me.Get(); anim && (m_Is_Follow_Me_Active || anim->Get_Object().Is_Active_Self()))
        Place_Follow_Me();
}

// The screen centre as an offset from the clock panel's place: the panel is anchored at the top
// middle, so only the canvas height matters.
void UI_GamePlay::Place_Point_Center()
{
    m_Screen_Placed = engine::Screen::Get_Size();
    engine::Scene_Object* point = m_Point_Center.Get();
    const engine::UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    if (!point || !canvas) return;
    const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
    // On a canvas 720 units high the offset is -(360 - 60) = -300: the centre lies 300 units below
    // the clock's resting place.
    point->Set_Local_Position(engine::Vec3{0.0f, -(size.y * 0.5f - m_Clock_Centre_From_Top), 0.0f});
}

void UI_GamePlay::Refresh()
{
    if (Game_Controller* controller = Game_Controller::Instance()) {
        // Without a match controller the clock and night label simply keep their last texts.
        Set_Text(m_Txt_Time, controller->Get_Txt_Time_CountDown());
        Set_Text(m_Txt_Label_Night, controller->Get_Txt_Label_Night());
    }
    // Both start as hidden, so a counter whose controller does not exist is not shown.
    bool is_Coin_Shown = false;
    bool is_Energy_Shown = false;
    if (Player_Manager* players = Player_Manager::Instance()) {
        if (const Coin_InGame_Controller* coin = players->m_Coin_InGame_Controller.Get()) {
            is_Coin_Shown = coin->Get_Is_Shown();
            Set_Text(m_Txt_Coin, coin->Get_Text().empty() ? k_Zero : coin->Get_Text());
        }
        if (const Energy_In_Game_Controller* energy = players->m_Energy_In_Game_Controller.Get()) {
            is_Energy_Shown = energy->Get_Is_Shown();
            Set_Text(m_Txt_Energy, energy->Get_Text().empty() ? k_Zero : energy->Get_Text());
        }
    }

    // How far the clock panel still is from its place, 1 at the screen centre and 0 at rest.
    float opening = 0.0f;
    const engine::Scene_Object* clock = m_Rect_Layout_Time.Get();
    const engine::Scene_Object* centre = m_Point_Center.Get();
    if (clock && centre) {
        // The panel's local position is its offset from rest, so its length is the distance still
        // to go, whatever the direction.
        const float away = clock->Get_Local_Position().XY().Length();
        const float whole = centre->Get_Local_Position().XY().Length();
        // Up to 0.01 units counts as arrived, so a rounding remainder cannot keep the counters
        // hidden. With the centre 300 units away and the panel at 150, opening is 0.5. A centre
        // within 1 unit is not divided by and counts as fully open, and the upper limit holds the
        // value at 1 if the panel goes beyond the centre.
        if (away > 0.01f) opening = whole > 1.0f ? std::min(1.0f, away / whole) : 1.0f;
    }
    // The test against zero is exact: opening keeps its initial 0 unless the panel is measurably
    // away.
    Set_Shown(m_Obj_Coin, is_Coin_Shown && opening <= 0.0f);
    Set_Shown(m_Obj_Energy, is_Energy_Shown && opening <= 0.0f);
    // Kept in a member so that Get_Dim_Alpha works without the image. Halfway through the move it
    // is 175 / 255 * 0.5, about 0.34.
    m_Dim_Alpha = k_Dim_Alpha * opening;
    if (engine::UI_Image* dim = m_BG_Anim_Time.Get()) {
        dim->Set_Color(engine::Color{0.0f, 0.0f, 0.0f, m_Dim_Alpha});
        // At zero alpha the object is switched off, so an invisible full-screen image does not
        // stay active for the rest of the match.
        if (dim->Get_Object().Is_Active_Self() != (m_Dim_Alpha > 0.0f)) dim->Get_Object().Set_Active(m_Dim_Alpha > 0.0f);
    }
}
