// UI_Entry_Panel: what the in-match entry panels share — the tap gate, the regular check, the close-button interstitial and the window watch.
#pragma once

#include "core/Base_UI.h"
#include "engine/Math_Types.h"

#include <functional>

class Base_Turret;

// The build, backpack, upgrade and pick panels take no tap right after opening (the tap that opened
// one is not meant for it), look again at everything their entries depend on four times a second
// (a video becoming available, a requirement met, a credit spent), and lay themselves out again when
// the window changes size. Both gates run on real time, so they also run while the game is paused.
class UI_Entry_Panel : public Base_UI {
public:
    static constexpr double k_Time_Ready_Clickable = 0.25;
    static constexpr double k_Time_Check = 0.25;

    bool Get_Is_Ready_Clickable() const { return m_Is_Ready_Clickable; }
    // Closes after giving the advertisement service its chance at an interstitial.
    virtual void _Btn_Close_Inter_OnClick();

protected:
    // Taps count from `ready_Delay` seconds after now; `check` runs every k_Time_Check while the panel
    // is open. Both end with Stop_Gates (and with the panel).
    void Start_Gates(double ready_Delay, std::function<void()> check);
    void Stop_Gates();
    // Whether the canvas's size changed since the last call (the first call answers true).
    bool Is_Canvas_Resized();
    engine::Vec2 Get_Canvas_Size() const;
    // The tile or item the panel acts on went (built on, destroyed, removed) or the match ended.
    static bool Is_Target_Gone(const Base_Turret* target);

    bool m_Is_Ready_Clickable = false;

private:
    engine::Vec2 m_Seen_Canvas{-1.0f, -1.0f};
};
