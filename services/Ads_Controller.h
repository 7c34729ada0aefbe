// Ads_Controller: the class-level advertisement calls the screens make (a local stand-in that shows none).
#pragma once

#include <functional>

// No advertisement is ever shown: a request is recorded and its completion runs at once, on no game
// clock, so a request made while game time is frozen (the end of a match) still completes.
class Ads_Controller {
public:
    struct Interstitial_Request {
        bool m_Is_In_Game = false;
        bool m_Is_Win = false;
    };

    Ads_Controller() = delete;

    // An interstitial at a game moment; `status` runs in every case.
    static void Show_Intertital(bool isInGame, bool isWin, std::function<void()> status);
    // An interstitial when a panel closes; `status` runs in every case.
    static void Show_IntertitalClose(std::function<void()> status);

    static int Get_Count_Interstitial();
    static Interstitial_Request Get_Last_Interstitial();
    // Forgets the recorded requests (between tests).
    static void Reset_Stand_In();
};
