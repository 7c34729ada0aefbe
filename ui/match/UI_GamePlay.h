// UI_GamePlay: the heads-up display of a match — coins, energy, night, clock, joystick and short notices.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class UI_Animator;
class UI_Image;
class UI_Text;
class Virtual_Joystick;
}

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
// me" prompt rides above it.
class UI_GamePlay final : public Base_UI {
public:
    // Dimming at the start of the opening, out of 1.
    static constexpr float k_Dim_Alpha = 175.0f / 255.0f;
    // Canvas units the follow-me prompt's lower edge stands above the body's position.
    static constexpr float k_Follow_Me_Lift = 70.0f;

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

    // One line under the clock, gone after 2 s of real time (it also shows while the game is frozen).
    void Show_Notice(std::string_view text);
    const std::string& Get_Txt_Notice() const;
    bool Get_Is_Notice_Shown() const;

    // The human lies in its bed: the defence phase begins.
    void Player_Go_To_Bed_Done();
    bool Get_Is_Player_In_Bed() const { return m_Is_Player_In_Bed; }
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
    // A new match in the same scene: back to the joystick phase, with no prompt, notice or registered
    // position left from the match before. The joystick is the match controller's and stays as it is.
    void On_Restart();

    void Start() override;
    void Late_Update() override;

private:
    void Refresh();
    void Place_Point_Center();
    void Place_Follow_Me();
    void Hide_Follow_Me_Now();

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
    // Where the clock panel's centre sits below the canvas's top edge.
    float m_Clock_Centre_From_Top = 0.0f;
    engine::Vec2_Int m_Screen_Placed;
    float m_Dim_Alpha = 0.0f;
    bool m_Is_Player_In_Bed = false;
    bool m_Is_Follow_Me_Active = false;
    std::map<Type_Player, engine::Vec3> m_Pos_Players;
};
