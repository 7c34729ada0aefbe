// Ads_Controller: the class-level advertisement calls the screens make (a local stand-in that shows none).
#pragma once

#include <functional>

// No advertisement is ever shown: a request is recorded and its completion runs at once, on no game
// clock, so a request made while game time is frozen (the end of a match) still completes. No rewarded
// video exists yet either: none is ever available, and a request for one answers "not earned" at once,
// so an offer paid by video shows as unavailable and is never granted. A video provider (the local one
// of the advertisement work, or a test's fake) can be put in its place.
class Ads_Controller {
public:
    struct Interstitial_Request {
        bool m_Is_In_Game = false;
        bool m_Is_Win = false;
    };
    // What answers the rewarded-video calls: whether one can be shown now, and showing one, which must
    // call its argument exactly once with whether the reward was earned — false for a video closed
    // early or one that never came. The game pauses while a video plays and resumes from that answer,
    // so an answer never given would leave the match frozen.
    struct Video_Provider {
        std::function<bool()> m_Is_Ready;
        std::function<void(std::function<void(bool)>)> m_Show;
    };

    Ads_Controller() = delete;

    // An interstitial at a game moment; `status` runs in every case.
    static void Show_Intertital(bool isInGame, bool isWin, std::function<void()> status);
    // An interstitial when a panel closes; `status` runs in every case.
    static void Show_IntertitalClose(std::function<void()> status);
    // Whether a rewarded video can be shown now.
    static bool Is_Avable_Video();
    // A rewarded video; `action` is called once: true when its reward is earned, false otherwise.
    static void Show_Video_Reward(std::function<void(bool)> action);

    // An empty provider puts the stand-in back.
    static void Set_Video_Provider(Video_Provider provider);
    static int Get_Count_Interstitial();
    static int Get_Count_Interstitial_Close();
    static int Get_Count_Video_Requests();
    static Interstitial_Request Get_Last_Interstitial();
    // Forgets the recorded requests and the provider (between tests).
    static void Reset_Stand_In();
};
