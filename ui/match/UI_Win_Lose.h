// UI_Win_Lose: the match result screen — how the match ended, the night, and the way back to the start.
#pragma once

#include "core/Base_UI.h"
#include "core/Enums_type.h"
#include "engine/Handle.h"

#include <string>

namespace engine {
class UI_Button;
class UI_Text;
}

// Opens while game time is frozen, so nothing it does waits on game time: its button works through the
// canvas, which runs every frame, and its one delay-free action loads the start scene. The rewards, the
// level progress and the advertisement offer join with the home screens.
class UI_Win_Lose final : public Base_UI {
public:
    static constexpr const char* k_Scene_Continue = "Start";

    // Builds the screen (hidden) over the whole of `parent`.
    static UI_Win_Lose& Create(engine::Scene_Object& parent);

    using Base_UI::Open_UI;
    // Shows the result once per match: a second request while it stands (two endings racing) is
    // ignored, so the screen never replays its sound or resets its lock under the player's finger.
    void Open_UI(Status_Win_Lose status_Win_Lose) override;

    Status_Win_Lose Get_Status() const { return m_Status_Win_Lose; }
    // How many times a result was opened in this scene (a sound match opens exactly one).
    int Get_Count_Open() const { return m_Count_Open; }
    double Get_Real_Time_Opened() const { return m_Real_Time_Opened; }
    const std::string& Get_Txt_Title() const;
    const std::string& Get_Txt_Status() const;
    const std::string& Get_Txt_Night() const;
    engine::UI_Button* Get_Btn_Continue() const { return m_Btn_Continue.Get(); }

    // Click, then back to the start scene with game time running again; once only.
    void _Btn_Continue_OnClick();

    void OnReadyOpenUI() override;

private:
    Status_Win_Lose m_Status_Win_Lose = Status_Win_Lose::Player_Mode_Lose;
    int m_Count_Open = 0;
    double m_Real_Time_Opened = -1.0;
    bool m_Is_Lock_Click = false;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<engine::UI_Text> m_Txt_Status;
    engine::Handle<engine::UI_Text> m_Txt_Night;
    engine::Handle<engine::UI_Button> m_Btn_Continue;
};
