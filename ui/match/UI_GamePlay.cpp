// UI_GamePlay: building the display, placing it for the window, copying the match's texts, its phases and tutorial frames.
#include "ui/match/UI_GamePlay.h"

#include "characters/Character_Controller.h"
#include "core/Ui_Sound_Hook.h"
#include "data/Hud_Records_type.h"
#include "defence/Room_Controller.h"
#include "engine/Camera.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "engine/Virtual_Joystick.h"
#include "match/Coin_InGame_Controller.h"
#include "match/Data_Player.h"
#include "match/Energy_In_Game_Controller.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Pause.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Item_Support.h"
#include "ui/match/Item_UI_Boss.h"
#include "ui/match/Item_UI_Player.h"
#include "ui/match/Layout_Btn_Skill_1.h"
#include "ui/match/Layout_Btn_Skill_2.h"
#include "ui/match/Layout_Mode_Defence.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>
#include <utility>

namespace {

// Builds the match's main display and keeps it in step with the match by polling. Create makes the
// pieces, mostly without positions; Place_Layout positions them from the canvas size and safe
// margins, and Late_Update calls it again when either changes. Each frame Refresh copies the
// clock, night label and counters from their controllers and dims the screen by how far the clock
// panel is from its place. Flags for the bed, the hidden items and the two tutorials decide which
// buttons stand, and On_Restart resets them for a new match.
constexpr const char* k_Call_Hide_Notice = "Hide_Notice";
constexpr float k_Clock_Top_Margin = 14.0f;
constexpr float k_Gap = 10.0f;
constexpr float k_Gap_Item = 10.0f;
constexpr engine::Vec2 k_Tut_Hint_Size{420.0f, 96.0f};
constexpr Type_Item_Support k_All_Items[] = {Type_Item_Support::Door_Protect, Type_Item_Support::Speed_X2, Type_Item_Support::Stun,
                                             Type_Item_Support::Meteorite, Type_Item_Support::Money_X2};
// A counter whose display has not written yet (before the match sets the records up).
const std::string k_Zero = "0";

// Forwards to the Screen_Kit function of the same name, whichever overload the arguments fit, so
// the members below can use the short form.
template <class... Args>
void Set_Shown(Args&&... args)
{
    Screen_Kit::Set_Shown(std::forward<Args>(args)...);
}

template <class... Args>
void Set_Text(Args&&... args)
{
    Screen_Kit::Set_Text(std::forward<Args>(args)...);
}

// One counter: a small panel with the currency's icon and its number.
engine::UI_Rect& Counter(engine::Scene_Object& parent, const char* name, const char* icon, engine::Handle<engine::UI_Text>& text)
{
    // Made at the corner with no offset; Place_Layout gives each counter its position. The
    // number's handle is returned through `text`, so Refresh can write to it later.
    engine::UI_Rect& rect = Screen_Kit::Element(parent, name, {0.0f, 1.0f}, {}, UI_GamePlay::k_Counter_Size);
    Screen_Kit::Image(rect, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& picture = Screen_Kit::Element(rect.Get_Object(), "Icon", {0.0f, 0.5f}, {10.0f, 0.0f}, {40.0f, 40.0f});
    Screen_Kit::Image(picture, icon).Set_Raycast_Target(false);
    engine::UI_Rect& number = Screen_Kit::Element(rect.Get_Object(), "Value", {1.0f, 0.5f}, {-14.0f, 0.0f}, {120.0f, 44.0f});
    engine::UI_Text& label = Screen_Kit::Text(number, "0", 30.0f, engine::UI_Align::Middle_Right, Screen_Kit::k_Gold);
    label.Set_Bold(true);
    label.Set_Wrapping(false);
    text = &label;
    return rect;
}

// Accepts null and objects without a rect, so the layout code can pass each piece without checking
// it. A position that has not changed is not written again.
void Place(engine::Scene_Object* object, engine::Vec2 position)
{
    if (!object) return;
    if (engine::UI_Rect* rect = object->Get_Component<engine::UI_Rect>(); rect && rect->Get_Anchored_Position() != position)
        rect->Set_Anchored_Position(position);
}

// The same for a handle to a component: it moves the object the component sits on, and does
// nothing when the handle is empty.
template <class T>
void Place(const engine::Handle<T>& component, engine::Vec2 position)
{
    if (T* target = component.Get()) Place(&target->Get_Object(), position);
}

// Without a controller the answer is true, so the display behaves as in the player mode until one
// exists.
bool Is_Player_Mode()
{
    const Game_Controller* controller = Game_Controller::Instance();
    return !controller || controller->Get_Type_Mode_Play() == Type_Mode_Play::Player;
}

} // namespace

// The order in which children are created is the order in which they are drawn, so a new piece
// must be added at the depth it needs. The positions left as {} are filled by Place_Layout, which
// first runs from Start.
UI_GamePlay& UI_GamePlay::Create(engine::Scene_Object& canvas_Root)
{
    engine::UI_Rect& root = Screen_Kit::Stretch(canvas_Root, "UI_GamePlay");
    UI_GamePlay& display = root.Get_Object().Add_Component<UI_GamePlay>();
    engine::Scene_Object& self = root.Get_Object();

    // Under everything else of the display: the dimming of the opening.
    engine::UI_Rect& dim = Screen_Kit::Stretch(self, "BG_Anim_Time");
    engine::UI_Image& dim_Image = Screen_Kit::Plain(dim, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    dim_Image.Set_Raycast_Target(false);
    dim.Get_Object().Set_Active(false);
    display.m_BG_Anim_Time = &dim_Image;

    // The tutorial frame's dimming: under the display's buttons, so the one it points at stays bright
    // and takes the tap, over the world, whose taps it stops.
    engine::UI_Rect& tut = Screen_Kit::Stretch(self, "Layout_Tut");
    Screen_Kit::Plain(tut, engine::Color{0.0f, 0.0f, 0.0f, 0.55f});
    tut.Get_Object().Set_Active(false);
    display.m_Layout_Tut = &tut.Get_Object();

    display.m_Obj_Coin = &Counter(self, "Coin", "icon/coin", display.m_Txt_Coin).Get_Object();
    display.m_Obj_Energy = &Counter(self, "Energy", "icon/energy", display.m_Txt_Energy).Get_Object();

    // The lists: occupants down the left, the monster kinds down the right.
    engine::UI_Rect& players = Screen_Kit::Element(self, "Layout_Info_Player", {0.0f, 1.0f}, {}, {Item_UI_Player::k_Width, 10.0f});
    engine::UI_Rect& bosses = Screen_Kit::Element(self, "Layout_Info_Boss", {1.0f, 1.0f}, {}, {Item_UI_Boss::k_Width, 10.0f});
    display.m_Layout_Players = &players.Get_Object();
    display.m_Layout_Boss = &bosses.Get_Object();
    display.m_Layout_Mode_Defence = &Layout_Mode_Defence::Create(display, players.Get_Object(), bosses.Get_Object());

    // The support items along the bottom, hidden until the defence phase.
    const float items_Width = 5.0f * k_Size_Item + 4.0f * k_Gap_Item;
    // Wide enough for five items and the four gaps between them, so the row can be centred as one
    // block.
    engine::UI_Rect& items = Screen_Kit::Element(self, "Layout_Item_Support", {0.5f, 0.0f}, {}, {items_Width, k_Size_Item});
    display.m_Layout_Item_Support = &items.Get_Object();
    for (std::size_t i = 0; i < std::size(k_All_Items); ++i) {
        Item_Support& item = Item_Support::Create(display, items.Get_Object(), k_All_Items[i]);
        if (engine::UI_Rect* rect = item.Get_Object().Get_Component<engine::UI_Rect>()) {
            rect->Set_Anchors({0.0f, 0.5f}, {0.0f, 0.5f});
            rect->Set_Pivot({0.0f, 0.5f});
            // Offsets count from the row's left edge: with a gap of 10, item 0 stands at 0, item 1
            // at one item size plus 10, and item 4 ends exactly at the row's right edge.
            rect->Set_Anchored_Position({static_cast<float>(i) * (k_Size_Item + k_Gap_Item), 0.0f});
        }
        item.Get_Object().Set_Active(false);
        // Stored by enum value and not by place in the row, because Get_Item_Support looks items
        // up by kind.
        display.m_All_Item_Support[static_cast<std::size_t>(k_All_Items[i])] = &item;
    }
    items.Get_Object().Set_Active(false);

    display.m_Btn_Skill_1 = &Layout_Btn_Skill_1::Create(display, self);
    display.m_Btn_Skill_2 = &Layout_Btn_Skill_2::Create(display, self);

    // Pause and speed at the upper right.
    const Screen_Kit::Round_Button_Parts pause =
        Screen_Kit::Round_Button(self, "Btn_Pause", {1.0f, 1.0f}, {}, k_Size_Top_Button, "icon/pause", false, 0.5f);
    pause.m_Button->Add_On_Click(display, [&display] { display._Btn_Pause_On_Click(); });
    display.m_Btn_Pause = pause.m_Button;
    const Screen_Kit::Round_Button_Parts speed =
        Screen_Kit::Round_Button(self, "Btn_Speed", {1.0f, 1.0f}, {}, k_Size_Top_Button, "", false);
    // The round button comes with an icon, which is switched off here as the speed is shown as
    // text.
    speed.m_Icon->Get_Object().Set_Active(false);
    engine::UI_Rect& speed_Label = Screen_Kit::Stretch(speed.m_Button->Get_Object(), "Label");
    engine::UI_Text& speed_Text = Screen_Kit::Text(speed_Label, "x1", 30.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    speed_Text.Set_Bold(true);
    speed_Text.Set_Wrapping(false);
    display.m_Txt_Speed = &speed_Text;
    speed.m_Button->Add_On_Click(display, [&display] { display._Btn_Speed_On_Click(); });
    display.m_Btn_Speed = speed.m_Button;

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
    follow_Anim.Add_On_State_End(display, [&display](std::string_view state) {
        // The fade-out has ended, so the prompt is switched off. The flag is tested because the
        // prompt may have been asked for again during the fade, and then it has to stay.
        if (state != engine::UI_Animator::k_Close || display.m_Is_Follow_Me_Active) return;
        if (engine::UI_Animator* anim = display.m_Anim_Follow_Me.Get()) anim->Get_Object().Set_Active(false);
    });
    display.m_Anim_Follow_Me = &follow_Anim;
    follow.Get_Object().Set_Active(false);

    // The tutorial frame's words and hand, over the buttons it points at.
    engine::UI_Rect& hint = Screen_Kit::Element(self, "Tut_Hint", {0.0f, 0.0f}, {}, k_Tut_Hint_Size);
    hint.Set_Pivot({0.5f, 0.0f});
    Screen_Kit::Image(hint, "ui/panel", true).Set_Raycast_Target(false);
    engine::UI_Rect& hint_Label = Screen_Kit::Element(hint.Get_Object(), "Label", {0.5f, 0.5f}, {}, k_Tut_Hint_Size - engine::Vec2{36.0f, 24.0f});
    engine::UI_Text& hint_Text = Screen_Kit::Text(hint_Label, "", 26.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    hint_Text.Set_Wrapping(true);
    hint_Text.Set_Bold(true);
    display.m_Txt_Tut = &hint_Text;
    hint.Get_Object().Set_Active(false);
    display.m_Rect_Tut_Hint = &hint;
    engine::UI_Rect& hand = Screen_Kit::Element(self, "Tut_Hand", {0.0f, 0.0f}, {}, {72.0f, 72.0f});
    // Puts the pivot at the fingertip in the picture instead of its middle, so placing the hand at
    // a point makes the finger touch that point.
    hand.Set_Pivot({0.2f, 0.85f});
    Screen_Kit::Image(hand, "icon/hand").Set_Raycast_Target(false);
    engine::UI_Animation_Clip tap;
    tap.m_Loop = true;
    // Two tracks of 0.45 seconds, one out and one back. The second begins where the first ends and
    // returns to zero, so the loop of 0.9 seconds repeats without a jump.
    tap.m_Tracks.push_back({engine::UI_Animation_Property::Position, {0.0f, 0.0f}, {12.0f, -12.0f}, 0.0, 0.45, engine::Ease::In_Out_Sine});
    tap.m_Tracks.push_back({engine::UI_Animation_Property::Position, {12.0f, -12.0f}, {0.0f, 0.0f}, 0.45, 0.45, engine::Ease::In_Out_Sine});
    engine::UI_Animator& tap_Anim = hand.Get_Object().Add_Component<engine::UI_Animator>();
    tap_Anim.Set_Clip(std::string(engine::UI_Animator::k_Play), std::move(tap));
    tap_Anim.Set_Time_Kind(engine::Time_Kind::Real);
    tap_Anim.Set_Default_State(std::string(engine::UI_Animator::k_Play));
    hand.Get_Object().Set_Active(false);
    display.m_Rect_Tut_Hand = &hand;

    // Last, so the opening draws it over the dimming: the clock panel, centred on its own middle so
    // that its opening scale grows it about the centre.
    engine::UI_Rect& clock = Screen_Kit::Element(self, "Layout_Time", {0.5f, 1.0f}, {}, k_Clock_Size);
    clock.Set_Pivot({0.5f, 0.5f});
    // With the pivot in the middle, the panel's position is that of its centre, hence the top
    // margin plus half the height. Place_Layout works it out again with the safe margin added.
    display.m_Clock_Centre_From_Top = k_Clock_Top_Margin + k_Clock_Size.y * 0.5f;
    clock.Set_Anchored_Position({0.0f, -display.m_Clock_Centre_From_Top});
    Screen_Kit::Image(clock, "ui/clock", true).Set_Raycast_Target(false);
    engine::UI_Rect& night = Screen_Kit::Element(clock.Get_Object(), "Night", {0.5f, 1.0f}, {0.0f, -10.0f}, {200.0f, 28.0f});
    display.m_Txt_Label_Night = &Screen_Kit::Text(night, "", 22.0f, engine::UI_Align::Middle_Center);
    engine::UI_Rect& time = Screen_Kit::Element(clock.Get_Object(), "Time", {0.5f, 0.0f}, {0.0f, 12.0f}, {200.0f, 44.0f});
    engine::UI_Text& time_Text = Screen_Kit::Text(time, "00:00", 38.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    time_Text.Set_Bold(true);
    time_Text.Set_Wrapping(false);
    display.m_Txt_Time = &time_Text;
    display.m_Rect_Layout_Time = &clock.Get_Object();
    // The panel's "Play": a soft beat the opening runs for a second once the panel is in place; two
    // whole beats, so it stops at rest.
    engine::UI_Animation_Clip beat;
    beat.m_Loop = true;
    // Grows for 0.25 seconds and shrinks for 0.25, so one beat takes half a second.
    beat.m_Tracks.push_back({engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.08f, 1.08f}, 0.0, 0.25, engine::Ease::Out_Quad});
    beat.m_Tracks.push_back({engine::UI_Animation_Property::Scale, {1.08f, 1.08f}, {1.0f, 1.0f}, 0.25, 0.25, engine::Ease::In_Quad});
    clock.Get_Object().Add_Component<engine::UI_Animator>().Set_Clip(std::string(engine::UI_Animator::k_Play), std::move(beat));
    // Plain points beside the panel: the opening moves the panel to their positions, which are offsets
    // from the panel's laid-out place (the display's own object sits at the origin).
    display.m_Point_Layout_Time = &self.Get_Scene().Create_Object("Point_Layout_Time", &self);
    display.m_Point_Center = &self.Get_Scene().Create_Object("Point_Center", &self);

    // Texts in words are not polled each frame like the numbers, so a change of language has to
    // trigger their rewriting.
    engine::Localization::Add_Listener(display, [&display] { display.Refresh_Texts(); });
    return display;
}

// ---- Texts ----

const std::string& UI_GamePlay::Get_Txt_Coin() const { return Screen_Kit::Text_Of(m_Txt_Coin); }
const std::string& UI_GamePlay::Get_Txt_Energy() const { return Screen_Kit::Text_Of(m_Txt_Energy); }
const std::string& UI_GamePlay::Get_Txt_Time() const { return Screen_Kit::Text_Of(m_Txt_Time); }
const std::string& UI_GamePlay::Get_Txt_Label_Night() const { return Screen_Kit::Text_Of(m_Txt_Label_Night); }
const std::string& UI_GamePlay::Get_Txt_Notice() const { return Screen_Kit::Text_Of(m_Txt_Notice); }
const std::string& UI_GamePlay::Get_Txt_Speed() const { return Screen_Kit::Text_Of(m_Txt_Speed); }
const std::string& UI_GamePlay::Get_Txt_Tut() const { return Screen_Kit::Text_Of(m_Txt_Tut); }

engine::UI_Rect* UI_GamePlay::Get_Rect_Coin() const
{
    engine::Scene_Object* coin = m_Obj_Coin.Get();
    return coin ? coin->Get_Component<engine::UI_Rect>() : nullptr;
}

bool UI_GamePlay::Get_Is_Counters_Shown() const { return Screen_Kit::Is_Shown(m_Obj_Coin); }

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
    // Runs on real time, so a notice shown while the match is paused still goes away after two
    // seconds.
    Invoke(k_Call_Hide_Notice, 2.0, [this] {
        if (engine::UI_Text* line = m_Txt_Notice.Get()) line->Get_Object().Set_Active(false);
    }, engine::Time_Kind::Real);
}

// The language changed: what the display wrote in words is written again (the match controller
// writes the night label anew for the same reason).
void UI_GamePlay::Refresh_Texts()
{
    // Only texts now in use are rewritten; the others get their words when they are next shown. At
    // most one of the two tutorial flags is set, so the shared text is written once.
    if (m_Is_Follow_Me_Active) Set_Text(m_Txt_Follow_Me, Screen_Kit::Pick("Follow me", "Đi theo tôi"));
    if (m_Is_Show_Tut_Fix_Door) Set_Text(m_Txt_Tut, Screen_Kit::Get_Text("Tut_Fix_Door"));
    if (m_Is_Show_Tut_Use_Item) Set_Text(m_Txt_Tut, Screen_Kit::Get_Text("Tut_Use_Item"));
    Refresh();
}

// ---- Buttons ----

Item_Support* UI_GamePlay::Get_Item_Support(Type_Item_Support type_Item_Support) const
{
    const auto index = static_cast<std::size_t>(type_Item_Support);
    // An enum value beyond the array gives null instead of reading past its end.
    return index < m_All_Item_Support.size() ? m_All_Item_Support[index].Get() : nullptr;
}

bool UI_GamePlay::Get_Is_Item_Shown(Type_Item_Support type_Item_Support) const
{
    const Item_Support* item = Get_Item_Support(type_Item_Support);
    // Asks for the state in the hierarchy, so an item that is switched on inside a hidden row
    // counts as not shown.
    return item && item->Get_Object().Is_Active_In_Hierarchy();
}

void UI_GamePlay::Set_Rect_Btn_Daily_Quest(engine::UI_Rect* rect)
{
    m_Rect_Btn_Daily_Quest = rect;
    // Forgets the size last laid out for, so the next Late_Update sees a difference and places the
    // new button along with the rest.
    m_Screen_Placed = {};
}

void UI_GamePlay::_Btn_Pause_On_Click()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    Ui_Sound_Hook::Play_Click();
    if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Open_UI_Pause();
}

void UI_GamePlay::_Btn_Speed_On_Click()
{
    Ui_Sound_Hook::Play_Click();
    const std::vector<int>& speeds = Screen_Kit::Get_HUD().m_Speeds;
    const int now = Match_Pause::Get_Speed();
    // Takes the first speed in the list above the current one, and the first entry when there is
    // none. With the list 1, 2, 3 the tap leads from 1 to 2, from 2 to 3, and from 3 back to 1.
    // The list has to rise for the cycle to reach each entry; an empty one gives 1.
    int next = speeds.empty() ? 1 : speeds.front();
    for (int speed : speeds)
        if (speed > now) {
            next = speed;
            break;
        }
    Match_Pause::Set_Speed(next);
    Update_Txt_Speed();
}

void UI_GamePlay::Update_Txt_Speed() { Set_Text(m_Txt_Speed, "x" + std::to_string(Match_Pause::Get_Speed())); }

// ---- Phases ----

void UI_GamePlay::Player_Go_To_Bed_Done()
{
    m_Is_Player_In_Bed = true;
    Refresh_Items_Shown();
}

bool UI_GamePlay::Get_Is_Skills_Shown() const
{
    // Worked out from the flags on each call instead of being stored, so it turns false as soon as
    // the match ends or the items are hidden.
    return m_Is_Player_In_Bed && !m_Is_Hide_Item_Support && Is_Player_Mode() && !Game_Controller::Get_Is_End_Level();
}

void UI_GamePlay::Hide_Layout_Item_Support()
{
    // Set before the lessons are ended, because Hide_Tut_Use_Item refreshes the items and would
    // otherwise bring the whole row back for a moment. Ending the lessons here also releases the
    // tutorial pause, which would have no button left to end it.
    m_Is_Hide_Item_Support = true;
    End_Tut_Fix_Door();
    Hide_Tut_Use_Item();
    if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Close_UI_Buy_Item_Support();
    Refresh_Items_Shown();
}

void UI_GamePlay::Refresh_Items_Shown()
{
    // The single rule for the row: the human lies in bed, the items are not hidden and the mode is
    // the player's. Whoever changes one of the flags has to call this method afterwards.
    const bool is_Layout = m_Is_Player_In_Bed && !m_Is_Hide_Item_Support && Is_Player_Mode();
    for (const Type_Item_Support kind : k_All_Items) {
        Item_Support* item = Get_Item_Support(kind);
        if (!item) continue;
        // During the door protection's lesson only the item it points at stands.
        const bool is_Shown = is_Layout && (!m_Is_Show_Tut_Use_Item || kind == Type_Item_Support::Door_Protect);
        if (item->Get_Object().Is_Active_Self() != is_Shown) item->Get_Object().Set_Active(is_Shown);
    }
    Set_Shown(m_Layout_Item_Support, is_Layout);
}

void UI_GamePlay::Update_Layout_Mode_Play()
{
    Layout_Mode_Defence* lists = m_Layout_Mode_Defence.Get();
    if (!lists) return;
    lists->Set_Shown(Is_Player_Mode());
    // The lists are filled only in the mode that shows them.
    if (Is_Player_Mode()) lists->Set_Data();
}

// ---- Tutorial frames ----

void UI_GamePlay::Show_Tut_Frame(const engine::UI_Rect* target, const std::string& text)
{
    // Each Hold here is matched by the Release in Hide_Tut_Frame. The callers keep the pair
    // balanced with their m_Is_Show flags, so the frame must not be shown or hidden around them.
    Match_Pause::Hold(Pause_Reason::Tutorial);
    if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Close_Build_Panels();
    Set_Text(m_Txt_Tut, text);
    Set_Shown(m_Layout_Tut, true);
    engine::UI_Rect* hint = m_Rect_Tut_Hint.Get();
    engine::UI_Rect* hand = m_Rect_Tut_Hand.Get();
    const engine::UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    if (hint) hint->Get_Object().Set_Active(true);
    if (hand) hand->Get_Object().Set_Active(true);
    // With no button to point at, the frame, words and hand still appear, but stay where they last
    // were.
    if (!target || !canvas || !hint || !hand) return;
    // Above the button, kept inside the screen's width; the hand's fingertip on the button's middle.
    const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
    const engine::Rect at = target->Get_Rect();
    const float half = k_Tut_Hint_Size.x * 0.5f + k_Margin;
    // Keeps the whole hint on the screen by limiting its centre. Were the margin 20, half would be
    // 230, and on a 1280 wide canvas x stays within 230 to 1050, so a button at 1200 gets its hint
    // at 1050. The inner max keeps the upper limit from falling below the lower one on a narrow
    // canvas, a case std::clamp does not allow.
    const float x = std::clamp(at.Center().x, half, std::max(half, size.x - half));
    hint->Set_Anchored_Position({x, at.Top() + 26.0f});
    hand->Set_Anchored_Position(at.Center());
}

void UI_GamePlay::Hide_Tut_Frame()
{
    Set_Shown(m_Layout_Tut, false);
    if (engine::UI_Rect* hint = m_Rect_Tut_Hint.Get()) hint->Get_Object().Set_Active(false);
    if (engine::UI_Rect* hand = m_Rect_Tut_Hand.Get()) hand->Get_Object().Set_Active(false);
    Match_Pause::Release(Pause_Reason::Tutorial);
}

void UI_GamePlay::Show_Tut_Fix_Door()
{
    // Shown once per match, only while the skills stand, and not during the other lesson, as both
    // share one frame and one pause reason.
    if (m_Is_Showed_Tut_Fix_Door || m_Is_Show_Tut_Use_Item || !Get_Is_Skills_Shown()) return;
    m_Is_Showed_Tut_Fix_Door = true;
    m_Is_Show_Tut_Fix_Door = true;
    Layout_Btn_Skill_1* skill = m_Btn_Skill_1.Get();
    // Clears the skill's wait first, so the button the frame points at can be used.
    if (skill) skill->Set_Ready();
    const engine::UI_Rect* target = skill ? skill->Get_Object().Get_Component<engine::UI_Rect>() : nullptr;
    Show_Tut_Frame(target, Screen_Kit::Get_Text("Tut_Fix_Door"));
}

void UI_GamePlay::End_Tut_Fix_Door()
{
    // May be called at any time: without the lesson on screen it does nothing, so the pause is not
    // released for a frame that was never shown.
    if (!m_Is_Show_Tut_Fix_Door) return;
    m_Is_Show_Tut_Fix_Door = false;
    Hide_Tut_Frame();
}

void UI_GamePlay::Show_Tut_Use_Item_Door_Protect()
{
    // Two memories are checked: the flag covers this match and On_Restart clears it, while the
    // saved one says the lesson was completed and outlasts the match.
    if (m_Is_Showed_Tut_Use_Item || DataSaved::Get_Complete_Tut_Use_Item()) return;
    m_Is_Showed_Tut_Use_Item = true;
    Start_Tut_Use_Item();
}

void UI_GamePlay::Start_Tut_Use_Item()
{
    // Refuses while the other lesson holds the frame, and whenever the item button would not
    // stand: before the bed, after the items are hidden or once the match has ended.
    if (m_Is_Show_Tut_Use_Item || m_Is_Show_Tut_Fix_Door || DataSaved::Get_Complete_Tut_Use_Item() || m_Is_Hide_Item_Support ||
        !m_Is_Player_In_Bed || Game_Controller::Get_Is_End_Level())
        return;
    m_Is_Show_Tut_Use_Item = true;
    // Comes after the flag is set, so that this refresh removes the other items and switches on
    // the one the frame is about to point at.
    Refresh_Items_Shown();
    Item_Support* item = Get_Item_Support(Type_Item_Support::Door_Protect);
    const engine::UI_Rect* target = item ? item->Get_Object().Get_Component<engine::UI_Rect>() : nullptr;
    Show_Tut_Frame(target, Screen_Kit::Get_Text("Tut_Use_Item"));
}

void UI_GamePlay::Hide_Tut_Use_Item()
{
    if (!m_Is_Show_Tut_Use_Item) return;
    // Cleared before the refresh at the end, which then brings the other items back.
    m_Is_Show_Tut_Use_Item = false;
    Hide_Tut_Frame();
    Refresh_Items_Shown();
}

// ---- Positions of the occupants and the follow-me prompt ----

void UI_GamePlay::Register_Postion_Player(Type_Player type_Player, engine::Vec3 position)
{
    // A later position for the same occupant replaces the earlier one; the map is emptied on a
    // restart.
    m_Pos_Players[type_Player] = position;
}

std::optional<engine::Vec3> UI_GamePlay::Get_Pos_Player(Type_Player type_Player) const
{
    auto found = m_Pos_Players.find(type_Player);
    // An occupant that has not registered yet gives an empty optional, so callers can tell it
    // apart from one standing at the origin.
    if (found == m_Pos_Players.end()) return std::nullopt;
    return found->second;
}

const std::string& UI_GamePlay::Get_Txt_Follow_Me() const { return Screen_Kit::Text_Of(m_Txt_Follow_Me); }

bool UI_GamePlay::Get_Is_Follow_Me_Shown() const
{
    const engine::UI_Animator* anim = m_Anim_Follow_Me.Get();
    // A prompt that is fading out counts as not shown, although its object is still active.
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
    // The flag changes even when there is no animator. Switching on writes the text and places the
    // prompt at once; switching off plays the closing clip, whose end handler from Create
    // deactivates the object. Should that clip not start, no end would be reported, so the prompt
    // is hidden directly.
    m_Is_Follow_Me_Active = is_Active;
    engine::UI_Animator* anim = m_Anim_Follow_Me.Get();
    if (!anim) return;
    if (is_Active) {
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
        // Stopped before it is switched off, so no clip is left halfway through.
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
        // A prompt that is already fading out is left to finish where it stands.
        if (m_Is_Follow_Me_Active) Hide_Follow_Me_Now();
        return;
    }
    const engine::Vec2 screen = engine::Screen::Get_Size().To_Vec2();
    const float scale = engine::UI_Canvas::Compute_Scale(screen, canvas->Get_Reference_Resolution(),
                                                         canvas->Get_Match_Width_Or_Height(), canvas->Is_Scale_With_Screen());
    // Guards the divisions by the scale below.
    if (scale <= 0.0f) return;
    const engine::Vec2 window = camera->World_To_Screen(body->Get_Object().Get_Position_2D());
    const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
    // Turns window pixels counted from the top into canvas units counted from the bottom. In a
    // 1920 by 1080 window with a scale of 1.5 the canvas is 1280 by 720, and a body at pixel (960,
    // 600) gives x = 640 and y = 720 - 400 = 320, plus the lift above the body.
    const engine::Vec2 place{window.x / scale, size.y - window.y / scale + k_Follow_Me_Lift};
    engine::UI_Rect* rect = prompt.Get_Component<engine::UI_Rect>();
    if (rect && rect->Get_Anchored_Position() != place) rect->Set_Anchored_Position(place);
    if (!m_Is_Follow_Me_Active) return;
    if (!prompt.Is_Active_Self()) {
        prompt.Set_Active(true);   // its default state opens it
    } else if (anim->Get_Current_State() == engine::UI_Animator::k_Close && anim->Is_Playing()) {
        // Wanted again in the middle of its fade-out, so it opens again instead of vanishing when
        // the clip ends.
        anim->Play(engine::UI_Animator::k_Open);
    }
}

// ---- A new match, the frame ----

void UI_GamePlay::On_Restart()
{
    // The phase flags go back first, because the refreshes below read them and must find the row
    // hidden.
    m_Is_Player_In_Bed = false;
    m_Is_Hide_Item_Support = false;
    m_Pos_Players.clear();
    m_Is_Follow_Me_Active = false;
    Hide_Follow_Me_Now();
    // Otherwise the timer of an old notice could hide one shown early in the new match.
    Cancel_Invoke(k_Call_Hide_Notice);
    if (engine::UI_Text* notice = m_Txt_Notice.Get()) notice->Get_Object().Set_Active(false);
    m_Is_Showed_Tut_Fix_Door = false;
    // A lesson still on screen has to be ended through these calls and not by clearing its flag,
    // since they also take down the frame and release the tutorial pause.
    End_Tut_Fix_Door();
    Hide_Tut_Use_Item();
    m_Is_Showed_Tut_Use_Item = false;
    if (Layout_Btn_Skill_1* skill = m_Btn_Skill_1.Get()) skill->Set_Ready();
    if (Layout_Btn_Skill_2* skill = m_Btn_Skill_2.Get()) skill->On_Restart();
    for (const auto& handle : m_All_Item_Support)
        if (Item_Support* item = handle.Get()) item->On_Restart();
    Refresh_Items_Shown();
    Update_Layout_Mode_Play();
    Update_Txt_Speed();
}

void UI_GamePlay::Start()
{
    Base_UI::Start();
    // The layout comes first, as Refresh measures the clock panel against the centre point that
    // Place_Layout sets.
    Place_Layout();
    Refresh();
    Update_Txt_Speed();
}

void UI_GamePlay::Late_Update()
{
    // Watches the safe margins as well as the size, because turning a phone round can move the
    // notch to the other side while the size stays the same.
    if (engine::Screen::Get_Size() != m_Screen_Placed || engine::Screen::Get_Safe_Area() != m_Insets_Placed) Place_Layout();
    Refresh();
    // Also runs while the prompt fades out, when it is no longer wanted but its object is still
    // active.
    if (const engine::UI_Animator* anim = m_Anim_Follow_Me.Get(); anim && (m_Is_Follow_Me_Active || anim->Get_Object().Is_Active_Self()))
        Place_Follow_Me();
}

// Every piece from the canvas's edges, inside the phone's safe margins (the insets come in pixels of
// the picture, the places in canvas units).
void UI_GamePlay::Place_Layout()
{
    m_Screen_Placed = engine::Screen::Get_Size();
    m_Insets_Placed = engine::Screen::Get_Safe_Area();
    const engine::UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    if (!canvas) return;
    const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
    const float scale = engine::UI_Canvas::Compute_Scale(m_Screen_Placed.To_Vec2(), canvas->Get_Reference_Resolution(),
                                                         canvas->Get_Match_Width_Or_Height(), canvas->Is_Scale_With_Screen());
    // Divides by the canvas scale: at a scale of 1.5, an inset of 60 pixels becomes 40 canvas
    // units, to which the display's own margin is added. A scale of zero falls back to one unit
    // per pixel.
    const float to_Canvas = scale > 0.0f ? 1.0f / scale : 1.0f;
    const float left = m_Insets_Placed.m_Left * to_Canvas + k_Margin;
    const float top = m_Insets_Placed.m_Top * to_Canvas + k_Margin;
    const float right = m_Insets_Placed.m_Right * to_Canvas + k_Margin;
    const float bottom = m_Insets_Placed.m_Bottom * to_Canvas + k_Margin;
    const bool is_Tall = size.y > size.x;

    Place(m_Obj_Coin.Get(), {left, -top});
    Place(m_Obj_Energy.Get(), {left, -(top + k_Counter_Size.y + 8.0f)});
    // Two counter heights with the 8 between them, then 16 more before the player list begins.
    const float below_Counters = top + 2.0f * k_Counter_Size.y + 8.0f + 16.0f;
    Place(m_Layout_Players.Get(), {left + 6.0f, -below_Counters});

    // Replaces the general margin contained in `top` with the clock's smaller or larger own one,
    // keeping the safe inset.
    m_Clock_Centre_From_Top = top - k_Margin + k_Clock_Top_Margin + k_Clock_Size.y * 0.5f;
    Place(m_Rect_Layout_Time.Get(), {0.0f, -m_Clock_Centre_From_Top});
    // Must follow the clock's new place, because the centre point is an offset from it.
    Place_Point_Center();

    // The right column: pause, then speed (beside it on a wide screen, under it on a tall one), the
    // quest button and the monster list.
    const float step = k_Size_Top_Button + k_Gap;
    Place(m_Btn_Pause, {-right, -top});
    Place(m_Btn_Speed, is_Tall ? engine::Vec2{-right, -(top + step)} : engine::Vec2{-(right + step), -top});
    // Two buttons stand above the quest button on a tall screen but only one on a wide screen,
    // where speed sits beside pause. With a step of 70, for example, it lies 140 or 70 below the
    // top.
    const float quest_Top = top + (is_Tall ? 2.0f : 1.0f) * step;
    Place(m_Rect_Btn_Daily_Quest, {-right, -quest_Top});
    Place(m_Layout_Boss.Get(), {-right, -(quest_Top + step + 6.0f)});

    // The bottom: the items in the middle, the skills at the right (above the items on a tall screen).
    Place(m_Layout_Item_Support.Get(), {0.0f, bottom});
    // On a tall screen the row of items needs the width, so the skills move up by one item height
    // and two gaps.
    const float skills_Y = is_Tall ? bottom + k_Size_Item + 2.0f * k_Gap : bottom;
    Place(m_Btn_Skill_1, {-right, skills_Y});
    Place(m_Btn_Skill_2, {-(right + k_Size_Skill + k_Gap), skills_Y});
    if (engine::Virtual_Joystick* joystick = m_Joystick.Get()) Place(&joystick->Get_Object(), {left + 26.0f, bottom + 26.0f});

    // The notice under the clock; on a tall screen also under the counters, clear of both lists.
    if (engine::UI_Text* notice = m_Txt_Notice.Get())
        if (engine::UI_Rect* rect = notice->Get_Object().Get_Component<engine::UI_Rect>()) {
            // The wider side is taken off twice, so the centred line stays clear of the list. On a
            // canvas 720 wide, with a left margin of 20, a list of 200 and the gap of 10, this
            // leaves 720 - 460 = 260. The floor of 200 below keeps the width from shrinking to
            // nothing or turning negative.
            const float width = is_Tall ? size.x - 2.0f * (left + Item_UI_Player::k_Width + k_Gap) : 640.0f;
            const float y = is_Tall ? below_Counters - 10.0f : m_Clock_Centre_From_Top + k_Clock_Size.y * 0.5f + 8.0f;
            rect->Set_Size_Delta({std::max(width, 200.0f), 40.0f});
            rect->Set_Anchored_Position({0.0f, -y - 20.0f});
        }
}

// The screen centre as an offset from the clock panel's place: the panel is anchored at the top
// middle, so only the canvas height matters.
void UI_GamePlay::Place_Point_Center()
{
    engine::Scene_Object* point = m_Point_Center.Get();
    const engine::UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    if (!point || !canvas) return;
    const engine::Vec2 size = Screen_Kit::Get_Canvas_Size(*canvas);
    // On a canvas 720 high with the clock's centre 60 below the top, the screen centre is 360 - 60
    // = 300 further down, so the point lies at y = -300.
    point->Set_Local_Position(engine::Vec3{0.0f, -(size.y * 0.5f - m_Clock_Centre_From_Top), 0.0f});
}

void UI_GamePlay::Refresh()
{
    if (Game_Controller* controller = Game_Controller::Instance()) {
        Set_Text(m_Txt_Time, controller->Get_Txt_Time_CountDown());
        Set_Text(m_Txt_Label_Night, controller->Get_Txt_Label_Night());
    }
    // Both start as hidden, so a missing manager or controller leaves its counter off.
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
        const float away = clock->Get_Local_Position().XY().Length();
        const float whole = centre->Get_Local_Position().XY().Length();
        // An offset of up to 0.01 counts as at rest, so rounding leaves no faint dimming behind.
        // With the centre 300 away, a panel at 150 gives 0.5 and one beyond the centre is capped
        // at 1. The test on `whole` avoids dividing by a distance near zero.
        if (away > 0.01f) opening = whole > 1.0f ? std::min(1.0f, away / whole) : 1.0f;
    }
    // The counters wait until the clock panel has come to rest, even if their controllers already
    // want them shown.
    Set_Shown(m_Obj_Coin, is_Coin_Shown && opening <= 0.0f);
    Set_Shown(m_Obj_Energy, is_Energy_Shown && opening <= 0.0f);
    // The dimming follows the panel: full with it at the screen centre, half when it is halfway,
    // and none at rest.
    m_Dim_Alpha = k_Dim_Alpha * opening;
    if (engine::UI_Image* dim = m_BG_Anim_Time.Get()) {
        dim->Set_Color(engine::Color{0.0f, 0.0f, 0.0f, m_Dim_Alpha});
        // Switched off entirely at zero, so no transparent full-screen picture stays active for
        // the rest of the match.
        if (dim->Get_Object().Is_Active_Self() != (m_Dim_Alpha > 0.0f)) dim->Get_Object().Set_Active(m_Dim_Alpha > 0.0f);
    }
}
