// Ads_Controller: the class-level advertisement calls the screens make, handed to the AdsManager of the run.
#pragma once

#include <functional>

// Every screen reaches advertisements only through here. With an AdsManager (every run of the game)
// the calls follow its policy over the game's own cards; without one (tests of single screens) a
// stand-in answers at once: interstitial and app-open continuations run, and a rewarded request
// answers "not earned", so an offer paid by video shows as unavailable. A video provider (a test's
// fake) put in place answers the rewarded calls before either. Every request gets exactly one answer,
// and continuations run on no game clock, so a request made while game time is frozen (the end of a
// match) still completes.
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

    // What the start loading screen hears from the consent step. The hold asks it to stop its bar
    // (a consent form is up); consent lets it show the first app-open advertisement; loading done
    // releases it whatever happened.
    struct Start_Listener {
        std::function<void(bool)> m_Set_Is_Stop_Loading;
        std::function<void()> m_Set_Is_Agree_CMP;
        std::function<void()> m_Loading_Done;
    };

    // What the stand-in answers to a rewarded video, for tests; without an AdsManager players get No_Video.
    enum class Video_Answer { No_Video, Earned, Failed };
    // What the stand-in's consent step answers, for tests of the start screen. Hold asks the start
    // screen to wait and never releases it; None answers nothing, as a consent service that hangs would.
    enum class Start_Answer { Loading_Done, Agree_CMP, Hold, None };

    Ads_Controller() = delete;

    // An interstitial at a game moment; `status` runs in every case, without waiting for it to close.
    static void Show_Intertital(bool isInGame, bool isWin, std::function<void()> status);
    // An interstitial when a panel closes; `status` runs in every case.
    static void Show_IntertitalClose(std::function<void()> status);

    // Whether a rewarded video could be shown now (the plain wait counts while the cards are off).
    static bool Is_Avable_Video();
    // The same without the network test.
    static bool Is_Avable_Video_Alone();
    // A rewarded video; `action` is called exactly once: true when its reward is earned, false otherwise.
    static void Show_Video_Reward(std::function<void(bool)> action);
    // The same with one call for each answer; exactly one of the two runs, `on_Success` only once earned.
    static void Show_Video_Reward(std::function<void()> on_Success, std::function<void()> on_Fail);

    // The consent step of the start.
    static void StarCMP_Ads(const Start_Listener& listener);
    static bool Is_App_Open_Available();
    // Shows the loaded app-open advertisement; `closed` runs once, when it is gone.
    static void Show_App_Open(std::function<void()> closed);
    // Requests a banner load when none has loaded, then shows it; `action(true)` when a load was requested.
    static void Show_Banner();
    static void Show_Banner(std::function<void(bool)> action);
    static void Hide_Banner();
    static void Start_Check_Internet();
    // The store rating after the right number of matches; this platform has no store, so it is only logged.
    static void Show_Rate_App();

    // The player's answer about the game's own cards (the consent): stored, and applied at once.
    static bool Get_Is_Cards_On();
    static void Set_Is_Cards_On(bool is_On);

    // An empty provider gives the rewarded calls back to the AdsManager (or the stand-in).
    static void Set_Video_Provider(Video_Provider provider);
    static int Get_Count_Interstitial();
    static int Get_Count_Interstitial_Close();
    static int Get_Count_Video_Requests();
    static Interstitial_Request Get_Last_Interstitial();
    static int Get_Count_Banner_Request();
    // Test answers of the stand-in: a video provider that answers `answer` at once, and the consent step.
    static void Set_Stand_In_Video(Video_Answer answer);
    static void Set_Stand_In_Start(Start_Answer answer);
    // Forgets the recorded requests, the provider and the test answers (between tests).
    static void Reset_Stand_In();
};
