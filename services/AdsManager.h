// AdsManager: the advertisement policy — consent first, then banner, interstitials, rewarded videos and app-open cards.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "services/Ads_Controller.h"
#include "services/Ads_Provider.h"

class Consent_Service;
class Remote_Settings;

// Made once per run with the app-wide objects and kept across scenes; screens reach it only through
// Ads_Controller. The policy is kept whole over whatever provider is given (the game ships the local
// one); where it was unsound it was made sound:
// - Nothing is requested before the consent step has an answer, and a failure of the consent service
//   or of its form is no consent. A consent service that never answers is given up on after
//   k_Consent_Time_Out, and every branch of the step releases the start screen's hold.
// - Every rewarded request gets exactly one answer, on real time: the reward only when the provider
//   says it was earned (never merely because the video started), and `false` for no network, a busy
//   provider, a video that fails or is closed early, and a wait that ends or is closed.
// - A full-screen card freezes game time while it shows (as a phone pauses an app behind one) and
//   gives back the time scale it found.
// Provider events are handled on the frame after they arrive, so a provider may raise them from
// inside its own calls.
class AdsManager final : public Singleton<AdsManager>, private Ads_Provider_Listener {
public:
    // Cooldown kinds of AOAResume.
    enum class Cooldown { Interstitial = 1, Resume = 2, Button_Close = 3 };

    static constexpr double k_Wait_Video_Seconds = 5.0;
    static constexpr double k_Consent_Time_Out = 8.0;
    static constexpr double k_Check_Banner_Delay = 3.0;
    static constexpr double k_Check_Banner_Interval = 15.0;
    static constexpr double k_Check_Internet_Interval = 3.0;
    static constexpr int k_Banner_Failures_Stop = 4;
    static constexpr int k_Interstitial_Retries = 3;
    static constexpr int k_App_Open_Retries = 2;

    // Policy values (the remote settings overwrite some).
    int AdSetting_Resume = 1;
    int Timer_Resume = 10;
    int ADtimeNormal = 10;
    int mTime_AD_ShowButton_Close = 120;
    static inline int Show_Intertital_Close_FormLevel = 4;
    std::vector<int> SettingShowRate{5, 15, 51, 81, 151, 301};
    std::vector<int> SettingShowCMP{600};

    AdsManager(std::unique_ptr<Ads_Provider> provider, std::unique_ptr<Consent_Service> consent);
    ~AdsManager() override;

    // The remote values this policy reads; stops a running interstitial cooldown (RecallADTime).
    void Apply_Remote_Settings(const Remote_Settings& settings);
    // Runs the remote settings again, for the connectivity check (empty: nothing to run).
    void Set_Remote_Settings_Runner(std::function<void()> runner) { m_Run_Remote_Settings = std::move(runner); }

    // ---- The start and the home canvas ----
    void StarCMP_Ads(const Ads_Controller::Start_Listener& listener);
    bool Check_Is_Agree_CMP() const;
    void Start_Check_Internet();
    void RecallADTime();
    bool IsAdAvailable() const;
    // Shows the loaded app-open card; `closed` runs once, when it is gone or at once when none shows.
    void ShowAdIfAvailable(std::function<void()> closed = {});

    // ---- What Ads_Controller hands on ----
    // Answers whether a load was requested.
    bool showBanner();
    void Hide_Banner();
    void Show_Intertital(bool isInGame, bool isWin, const std::function<void()>& status);
    void Show_IntertitalClose(const std::function<void()>& status);
    bool Is_Avable_Video() const;
    bool Is_Avable_Video_Alone() const;
    void Show_Video_Reward(std::function<void(bool)> action);
    void Show_Rate_App();
    // The privacy panel's switch: the new answer is applied at once.
    void On_Consent_Changed(bool is_Agreed);

    // ---- State, for the screens' availability tests and for tests ----
    bool Get_Is_Init_Ads() const { return m_Is_Init_Ads; }
    bool Get_Is_Consent() const { return m_Is_Consent; }
    bool Get_Is_Cooldown_Ready(Cooldown kind) const;
    bool Get_Is_Showing_Intertitial() const { return isShowingIntertitial; }
    bool Get_Is_Showing_Video() const { return isShowingVideoReweard; }
    bool Get_Is_Showing_App_Open() const { return isShowingAd; }
    bool Get_Is_Waiting_Video() const { return m_Video && m_Video->m_Is_Waiting; }
    bool Get_Is_Banner_Loaded() const { return m_Is_Load_Banner_Success; }
    int Get_Count_Load_Banner() const { return CountLoadBanner; }
    int Get_Count_Load_Intertitical() const { return countLoadIntertitical; }

    void Update() override;

protected:
    void Awake_Singleton() override;

private:
    struct Video_Request {
        std::function<void(bool)> m_Action;
        bool m_Is_Earned = false;
        bool m_Is_Waiting = false;
        double m_Wait_Start = 0.0;
    };
    struct Provider_Event {
        enum class Kind { Initialized, Loaded, Load_Failed, Opened, Show_Failed, Clicked, Rewarded, Closed, Impression };
        Kind m_Kind = Kind::Loaded;
        Ad_Format m_Format = Ad_Format::Interstitial;
        std::string m_Error;
        Ad_Impression m_Impression;
        std::int64_t m_Frame = 0;
    };
    struct Pending_Answer {
        std::function<void(bool)> m_Action;
        bool m_Result = false;
        std::int64_t m_Frame = 0;
    };

    // Ads_Provider_Listener: queued for the next frame.
    void On_Ad_Initialized() override;
    void On_Ad_Loaded(Ad_Format format) override;
    void On_Ad_Load_Failed(Ad_Format format, std::string_view error) override;
    void On_Ad_Opened(Ad_Format format) override;
    void On_Ad_Show_Failed(Ad_Format format, std::string_view error) override;
    void On_Ad_Clicked(Ad_Format format) override;
    void On_Ad_Rewarded() override;
    void On_Ad_Closed(Ad_Format format) override;
    void On_Ad_Impression(const Ad_Impression& impression) override;
    void Queue(Provider_Event event);
    void Handle(const Provider_Event& event);
    void Handle_Interstitial(const Provider_Event& event);
    void Handle_Video(const Provider_Event& event);
    void Handle_App_Open(const Provider_Event& event);
    void Handle_Banner(const Provider_Event& event);
    void Report_Impression(const Ad_Impression& impression);

    // Consent.
    bool isCMPConsent() const;
    void ResetCMP_Ads();
    void On_Update_Answer(int request, const std::string& error, bool is_Form_Required);
    void On_Form_Dismissed(const std::string& error);
    void Decide_Consent(bool is_Consent);
    void CheckReloadCMP_With_Time();
    void InitLoadAds(bool is_Consent);

    // Formats.
    void Load(Ad_Format format);
    void LoadAppOpen(bool show);
    void showIntertital(bool isInGame);
    void Show_Video_Now();
    // `is_Deferred`: the answer waits for the next frame (a direct call), else it is given now
    // (an event, which already waited for its frame).
    void Finish_Video(bool is_Earned, bool is_Deferred);
    void Answer_Later(std::function<void(bool)> action, bool result);
    void Finish_App_Open();
    void On_App_Return();

    // Cooldowns, the pause of a full-screen card, the start screen.
    void AOAResume(Cooldown kind, int seconds);
    void Pause_For_Card();
    void Resume_After_Card();
    void Release_Start_Screen();
    bool Is_Card_On_Screen() const { return isShowingIntertitial || isShowingVideoReweard || isShowingAd; }
    double Now() const;

    std::unique_ptr<Ads_Provider> m_Provider;
    std::unique_ptr<Consent_Service> m_Consent;
    std::function<void()> m_Run_Remote_Settings;
    Ads_Controller::Start_Listener m_Start_Listener;

    bool m_Is_Loading_Start_Game = false;
    double m_Time_Start_Game = 0.0;
    bool m_Is_Consent_Known = false;
    bool m_Is_Consent = false;
    bool m_Is_Form_Shown = false;
    int m_Consent_Request = 0;
    bool m_Is_Init_Requested = false;
    bool m_Is_Init_Ads = false;
    bool m_Is_Checking_Internet = false;

    bool m_Is_Banner_Wanted = false;
    bool m_Is_Load_Banner_Success = false;
    int CountLoadBanner = 0;
    int countLoadIntertitical = 0;
    bool m_Is_Retry_Interstitial = false;

    std::array<bool, 4> m_Cooldown_Ready{true, true, true, true};   // by Cooldown, 0 unused
    std::array<int, 4> m_Cooldown_Left{};
    bool isStartTimeAD = false;

    bool isShowingIntertitial = false;
    bool isShowingVideoReweard = false;
    std::optional<Video_Request> m_Video;

    bool _appOpenAd = false;
    bool isShowingAd = false;
    bool isResumeShowAD = false;
    bool m_Is_App_Open_Show_When_Loaded = false;
    int CountADLoadAOA = 0;
    std::vector<std::function<void()>> m_App_Open_Closed;

    bool m_Is_Paused_By_Card = false;
    float m_Time_Scale_Before_Card = 1.0f;

    std::vector<Provider_Event> m_Events;
    std::vector<Pending_Answer> m_Answers;
};
