// UI_Try_Skin: the trial panel of the waiting room — a character the player does not own, lent for one match.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"
#include "ui/home/Character_Card.h"

#include <functional>
#include <string>

namespace engine {
class UI_Animator;
class UI_Button;
class UI_Text;
}
class Game_Content;
class UI_Waiting_Room;

// The first trial of an install is free; later ones are paid with a rewarded video (none is there
// until advertisements come, so the button then looks inactive and says so). The free trial is
// spent in the same change of the save as the lending, so a stop between the two cannot lose it.
//
// Everything of the panel runs on real time — the button looks, set again every 0.25 s while it
// shows, and the closing animation — so it works as well while the game is frozen. In the home
// scene there is no match to pause; a match that opens it hands it its pause hold, which the panel
// takes while it shows and gives back when it closes, is disabled or is destroyed.
class UI_Try_Skin final : public Base_UI {
public:
    static constexpr double k_Period_Check_Ads = 0.25;

    static UI_Try_Skin& Create(engine::Scene_Object& canvas_Root, const Game_Content& content, UI_Waiting_Room* waiting_Room);

    bool m_Is_Character = true;
    Type_Player m_Type_Boss = Type_Player::None;
    Type_Character m_Type_Character = Type_Character::None;
    bool m_Is_Trying_Skin_2 = false;
    bool m_Is_Free = false;

    using Base_UI::Open_UI;
    void Open_UI(bool is_Character, Type_Player type_Boss, Type_Character type_Character, bool is_Trying_Skin_2) override;
    void OnReadyOpenUI() override;

    // `hold(true)` pauses the match, `hold(false)` lets it run again.
    void Set_Pause_Hold(std::function<void(bool)> hold) { m_Pause_Hold = std::move(hold); }
    void Try_Skin_Success();
    void Loop_Check_BG_No_Ads();
    void _Btn_Try_Skin_On_Click();
    void _Btn_Close_OnClick() override;
    void Close_UI() override;

    bool Get_Is_Button_Active() const;
    bool Get_Is_Video_Icon_Shown() const;
    bool Get_Is_Holding_Pause() const { return m_Is_Holding_Pause; }
    const std::string& Get_Txt_Caption() const;
    const std::string& Get_Txt_Notice() const;
    const Character_Card& Get_Card() const { return m_Card; }
    engine::UI_Button* Get_Btn_Try() const { return m_Btn_Try.Get(); }

    void On_Disable() override;
    void On_Destroy() override;

private:
    void Release_Pause();
    void Show_Notice(const std::string& text);

    const Game_Content* m_Content = nullptr;
    engine::Handle<UI_Waiting_Room> m_UI_Waiting_Room;
    Character_Card m_Card;
    std::function<void(bool)> m_Pause_Hold;
    bool m_Is_Holding_Pause = false;
    bool m_Is_Closing = false;
    engine::Handle<engine::UI_Animator> m_Animator;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Button> m_Btn_Try;
    engine::Handle<engine::Scene_Object> m_Obj_Bg_Btn_Inactive;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::Scene_Object> m_Icon_Video_Ads;
    engine::Handle<engine::UI_Text> m_Txt_Notice;
};
