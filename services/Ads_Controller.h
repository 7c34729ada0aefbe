// Ads_Controller: the class-level advertisement calls the screens make (a local stand-in that shows none).
#pragma once

#include <functional>

// No advertisement is ever shown: a request is recorded and its completion runs at once, on no game
// clock, so a request made while game time is frozen (the end of a match) still completes. Every
// request gets exactly one answer, so no screen waits on an advertisement that never comes. No rewarded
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

    // What the start loading screen hears from the consent step. The hold asks it to stop its bar
    // (a consent form is up); consent lets it show the first app-open advertisement; loading done
    // releases it whatever happened.
    struct Start_Listener {
        std::function<void(bool)> m_Set_Is_Stop_Loading;
        std::function<void()> m_Set_Is_Agree_CMP;
        std::function<void()> m_Loading_Done;
    };

    // What the stand-in answers to a rewarded video, for tests; players always get No_Video.
    enum class Video_Answer { No_Video, Earned, Failed };
    // What the stand-in's consent step answers, for tests of the start screen; players always get
    // Loading_Done. Hold asks the start screen to wait and never releases it; None answers nothing,
    // as a consent service that hangs would.
    enum class Start_Answer { Loading_Done, Agree_CMP, Hold, None };

    Ads_Controller() = delete;

    // An interstitial at a game moment; `status` runs in every case.
    static void Show_Intertital(bool isInGame, bool isWin, std::function<void()> status);
    // An interstitial when a panel closes; `status` runs in every case.
    static void Show_IntertitalClose(std::function<void()> status);
    // Whether a rewarded video can be shown now.
    static bool Is_Avable_Video();
    // A rewarded video; `action` is called once: true when its reward is earned, false otherwise.
    static void Show_Video_Reward(std::function<void(bool)> action);

    // The same with one call for each answer; exactly one of the two runs.
    static void Show_Video_Reward(std::function<void()> on_Success, std::function<void()> on_Fail);

    // The consent step of the start: the stand-in has no consent form and no app-open advertisement,
    // so its one answer is "loading done", given at once.
    static void StarCMP_Ads(const Start_Listener& listener);
    static bool Is_App_Open_Available();
    // Shows the loaded app-open advertisement; `closed` runs when it is gone (at once here).
    static void Show_App_Open(std::function<void()> closed);
    static void Show_Banner();
    static void Start_Check_Internet();

    // An empty provider puts the stand-in back.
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
