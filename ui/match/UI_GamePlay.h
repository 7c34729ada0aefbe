// UI_GamePlay: the heads-up display of a match — counters, clock, pause and speed, skills, items, lists, joystick and notices.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Screen.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Image;
class UI_Rect;
class UI_Text;
class Virtual_Joystick;
}
class Item_Support;
class Layout_Btn_Skill_1;
class Layout_Btn_Skill_2;
class Layout_Mode_Defence;

// The display shows what the match already keeps as text: the human's coin and energy counters
// (match/Coin_InGame_Controller, match/Energy_In_Game_Controller), the night label and the clock
// (Game_Controller). It copies them once a frame, which costs a few string compares and never lays the
// interface out, so headless runs pay next to nothing for it.
//
// The opening animation moves the clock panel from the screen centre to its place (Game_Controller);
// the display follows that move: while the panel is away from its place the counters are hidden and
// the screen is dimmed in proportion to the distance still to go, so both end as the panel arrives.
//
// Its two phases follow the human's body: the joystick phase until the body lies in its bed, the
// defence phase after (Player_Go_To_Bed_Done). While auto-sleep walks the body to a room, a "follow
// me" prompt rides above it. The defence phase brings the skill buttons, the five support items and
// the quest button; the door's fall takes the items and skills away (Hide_Layout_Item_Support).
//
// Everything is placed again whenever the window's size or the phone's safe margins change: the
// counters and lists down the left, pause, speed, quest and the monster list down the right, the
// clock in the middle of the top edge, the items along the bottom with the skills at their right (on
// a tall screen the skills stand above the items). Nothing of it reaches into the clock panel.
class UI_GamePlay final : public Base_UI {
public:
    // Dimming at the start of the opening, out of 1.
    static constexpr float k_Dim_Alpha = 175.0f / 255.0f;
    // Canvas units the follow-me prompt's lower edge stands above the body's position.
    static constexpr float k_Follow_Me_Lift = 70.0f;
    // Sizes of the display's pieces, canvas units.
    static constexpr float k_Margin = 14.0f;
    static constexpr float k_Size_Skill = 100.0f;
    static constexpr float k_Size_Item = 84.0f;
    static constexpr float k_Size_Top_Button = 80.0f;
    static constexpr engine::Vec2 k_Clock_Size{240.0f, 92.0f};
    static constexpr engine::Vec2 k_Counter_Size{190.0f, 56.0f};

    // Builds the display under the canvas root (the joystick starts hidden; the match shows it).
    static UI_GamePlay& Create(engine::Scene_Object& canvas_Root);

    const std::string& Get_Txt_Coin() const;
    const std::string& Get_Txt_Energy() const;
    const std::string& Get_Txt_Time() const;
    const std::string& Get_Txt_Label_Night() const;
    bool Get_Is_Counters_Shown() const;
    float Get_Dim_Alpha() const { return m_Dim_Alpha; }
    // The on-screen joystick; the human's body listens to its move events.
    engine::Virtual_Joystick* Get_Joystick() const { return m_Joystick.Get(); }
    // The clock panel and its two places, handed to the match controller's opening animation.
    engine::Scene_Object* Get_Rect_Layout_Time() const { return m_Rect_Layout_Time.Get(); }
    engine::Scene_Object* Get_Point_Center() const { return m_Point_Center.Get(); }
    engine::Scene_Object* Get_Point_Layout_Time() const { return m_Point_Layout_Time.Get(); }
    // The coin counter, where coin flights land.
    engine::UI_Rect* Get_Rect_Coin() const;

    // ---- Buttons and pieces ----
    engine::UI_Button* Get_Btn_Pause() const { return m_Btn_Pause.Get(); }
    engine::UI_Button* Get_Btn_Speed() const { return m_Btn_Speed.Get(); }
    const std::string& Get_Txt_Speed() const;
    Layout_Btn_Skill_1* Get_Btn_Skill_1() const { return m_Btn_Skill_1.Get(); }
    Layout_Btn_Skill_2* Get_Btn_Skill_2() const { return m_Btn_Skill_2.Get(); }
    Item_Support* Get_Item_Support(Type_Item_Support type_Item_Support) const;
    bool Get_Is_Item_Shown(Type_Item_Support type_Item_Support) const;
    Layout_Mode_Defence* Get_Layout_Mode_Defence() const { return m_Layout_Mode_Defence.Get(); }
    // The quest button's holder, made by the canvas after its panel; the display places it.
    void Set_Rect_Btn_Daily_Quest(engine::UI_Rect* rect);

    void _Btn_Pause_On_Click();
    // Steps to the next of the content's speeds (after the last, back to 1x).
    void _Btn_Speed_On_Click();
    // Shows the match's speed on the button.
    void Update_Txt_Speed();

    // ---- Phases ----
    // The human lies in its bed: the defence phase begins.
    void Player_Go_To_Bed_Done();
    bool Get_Is_Player_In_Bed() const { return m_Is_Player_In_Bed; }
    // The skill buttons stand on screen: the defence phase of occupant play, until the door falls.
    bool Get_Is_Skills_Shown() const;
    // The human's door fell: the items, their purchase panel and both skills go for this match.
    void Hide_Layout_Item_Support();
    // The occupant lists in occupant play, none in monster play; rebuilt for the match being set up.
    void Update_Layout_Mode_Play();

    // ---- Tutorial frames (they pause the match until the player presses what they point at) ----
    // The door asks when it is badly hurt on the first night; shown once a match.
    void Show_Tut_Fix_Door();
    void End_Tut_Fix_Door();
    bool Get_Is_Show_Tut_Fix_Door() const { return m_Is_Show_Tut_Fix_Door; }
    // The door protection's lesson, until it is learnt (the item used once). Once a match.
    void Show_Tut_Use_Item_Door_Protect();
    // Any item used ends the lesson.
    void Hide_Tut_Use_Item();
    bool Get_Is_Show_Tut_Use_Item() const { return m_Is_Show_Tut_Use_Item; }
    const std::string& Get_Txt_Tut() const;

    // One line under the clock, gone after 2 s of real time (it also shows while the game is frozen).
    void Show_Notice(std::string_view text);
    const std::string& Get_Txt_Notice() const;
    bool Get_Is_Notice_Shown() const;

    // Where an occupant lies, kept per slot for the occupant rows' camera jump; a later call for the
    // same slot replaces the earlier one.
    void Register_Postion_Player(Type_Player type_Player, engine::Vec3 position);
    std::optional<engine::Vec3> Get_Pos_Player(Type_Player type_Player) const;
    // Shows the prompt over the human's body (it opens with the panel pop and fades out on hiding).
    void Set_Active_Follow_Me(bool is_Active);
    // Whether the prompt stands on screen (it does not while the human has no body to stand over).
    bool Get_Is_Follow_Me_Shown() const;
    const std::string& Get_Txt_Follow_Me() const;
    // The prompt's object: still active while it fades out after being taken back.
    engine::Scene_Object* Get_Obj_Follow_Me() const;
    // The prompt's place on the canvas (canvas units from the lower-left corner).
    engine::Vec2 Get_Pos_Follow_Me() const;
    // A new match in the same scene: back to the joystick phase, with no prompt, notice, tutorial or
    // registered position left from the match before, the skills ready and the lists rebuilt. The
    // joystick is the match controller's and stays as it is.
    void On_Restart();

    void Start() override;
    void Late_Update() override;

private:
    void Refresh();
    void Refresh_Texts();
    void Place_Layout();
    void Place_Point_Center();
    void Place_Follow_Me();
    void Hide_Follow_Me_Now();
    void Refresh_Items_Shown();
    void Start_Tut_Use_Item();
    // The frame dims the world and points at `target` with `text`; the match waits under its reason.
    void Show_Tut_Frame(const engine::UI_Rect* target, const std::string& text);
    void Hide_Tut_Frame();

    engine::Handle<engine::UI_Text> m_Txt_Coin;
    engine::Handle<engine::UI_Text> m_Txt_Energy;
    engine::Handle<engine::Scene_Object> m_Obj_Coin;
    engine::Handle<engine::Scene_Object> m_Obj_Energy;
    engine::Handle<engine::UI_Text> m_Txt_Label_Night;
    engine::Handle<engine::UI_Text> m_Txt_Time;
    engine::Handle<engine::Scene_Object> m_Rect_Layout_Time;
    engine::Handle<engine::Scene_Object> m_Point_Center;
    engine::Handle<engine::Scene_Object> m_Point_Layout_Time;
    engine::Handle<engine::UI_Image> m_BG_Anim_Time;
    engine::Handle<engine::Virtual_Joystick> m_Joystick;
    engine::Handle<engine::UI_Text> m_Txt_Notice;
    engine::Handle<engine::UI_Text> m_Txt_Follow_Me;
    engine::Handle<engine::UI_Animator> m_Anim_Follow_Me;
    engine::Handle<engine::UI_Button> m_Btn_Pause;
    engine::Handle<engine::UI_Button> m_Btn_Speed;
    engine::Handle<engine::UI_Text> m_Txt_Speed;
    engine::Handle<Layout_Btn_Skill_1> m_Btn_Skill_1;
    engine::Handle<Layout_Btn_Skill_2> m_Btn_Skill_2;
    engine::Handle<engine::UI_Rect> m_Rect_Btn_Daily_Quest;
    engine::Handle<engine::Scene_Object> m_Layout_Item_Support;
    std::array<engine::Handle<Item_Support>, 5> m_All_Item_Support;
    engine::Handle<engine::Scene_Object> m_Layout_Players;
    engine::Handle<engine::Scene_Object> m_Layout_Boss;
    engine::Handle<Layout_Mode_Defence> m_Layout_Mode_Defence;
    engine::Handle<engine::Scene_Object> m_Layout_Tut;
    engine::Handle<engine::UI_Rect> m_Rect_Tut_Hint;
    engine::Handle<engine::UI_Text> m_Txt_Tut;
    engine::Handle<engine::UI_Rect> m_Rect_Tut_Hand;
    // Where the clock panel's centre sits below the canvas's top edge.
    float m_Clock_Centre_From_Top = 0.0f;
    engine::Vec2_Int m_Screen_Placed;
    engine::Screen_Insets m_Insets_Placed;
    float m_Dim_Alpha = 0.0f;
    bool m_Is_Player_In_Bed = false;
    bool m_Is_Follow_Me_Active = false;
    bool m_Is_Hide_Item_Support = false;
    bool m_Is_Show_Tut_Fix_Door = false;
    bool m_Is_Showed_Tut_Fix_Door = false;
    bool m_Is_Show_Tut_Use_Item = false;
    bool m_Is_Showed_Tut_Use_Item = false;
    std::map<Type_Player, engine::Vec3> m_Pos_Players;
};
