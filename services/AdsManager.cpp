// AdsManager: the consent step, each format's requests and events, the cooldowns, the answers to rewarded requests and the revenue reports.
#include "services/AdsManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"
#include "save/DataSaved.h"
#include "save/HandleAnalytics.h"
#include "save/Remote_Settings.h"
#include "save/RootManager.h"
#include "services/Ads_Screens.h"
#include "services/Analytics_Service.h"
#include "services/Consent_Service.h"

namespace {

// Puts the consent step ahead of advertising: a stored, fetched or timed-out answer reaches
// Decide_Consent, which initialises the provider once and passes later answers on to it. Provider
// callbacks do no work themselves; they queue events stamped with the frame, and Update hands
// those of earlier frames to the handler of their format. The handlers keep the loaded and showing
// flags, retry failed loads, pause the game under a full-screen card, start the cooldowns and
// answer waiting callers. Show requests read these flags, so a flag changed in one handler decides
// what another format may do next.
constexpr const char* k_Call_Consent_Time_Out = "Consent_Time_Out";
constexpr const char* k_Call_Check_Internet = "Check_Internet";
// Both tables are read with Index_Of, so their order must follow the values of Cooldown. Position
// 0 is an empty filler, which puts the real entries at 1 to 3.
constexpr const char* k_Cooldown_Names[] = {"", "ShowADIntertitial", "ResumeIntertitial", "AD Button Close"};
// These are the names under which the countdowns are scheduled and cancelled. They must differ
// from one another, or restarting one cooldown would cancel another.
constexpr const char* k_Cooldown_Calls[] = {"", "AOAResume_1", "AOAResume_2", "AOAResume_3"};

std::size_t Index_Of(AdsManager::Cooldown kind) { return static_cast<std::size_t>(kind); }

bool Is_Removed() { return DataSaved::Get_Is_Remove_Ads(); }

} // namespace

AdsManager::AdsManager(std::unique_ptr<Ads_Provider> provider, std::unique_ptr<Consent_Service> consent)
    : m_Provider(std::move(provider)), m_Consent(std::move(consent))
{
}

AdsManager::~AdsManager() = default;

void AdsManager::Awake_Singleton()
{
    engine::Log::Debug("AdsManager : Instance == null");
    Get_Object().Get_Scene().Get_Manager().Keep_Across_Scenes(Get_Object());
    // Reference point for CheckReloadCMP_With_Time, which measures from here until it asks for
    // consent again and then moves it forward.
    m_Time_Start_Game = Now();
}

// Unscaled time keeps running while a card or a panel holds the time scale at 0, so the video wait
// and the consent interval go on during a pause.
double AdsManager::Now() const { return engine::Engine::Get().Get_Time().Get_Unscaled_Time(); }

void AdsManager::Apply_Remote_Settings(const Remote_Settings& settings)
{
    // The new durations count from the next AOAResume; a countdown already running keeps the
    // seconds it was started with.
    AdSetting_Resume = settings.m_Ad_Setting_Resume_Game;
    Timer_Resume = settings.m_Time_Resume_Game;
    mTime_AD_ShowButton_Close = settings.m_Time_Ad_Button_Close;
    Show_Intertital_Close_FormLevel = settings.m_Show_Intertital_Close_Form_Level;
    SettingShowRate = settings.m_Level_Show_Rate;
    SettingShowCMP = settings.m_Cmp_Reset_Game;
    RecallADTime();
}

// ---- Consent ----

bool AdsManager::isCMPConsent() const { return m_Consent && Consent_Service::Is_Consent_Text(m_Consent->Read_Consent_Text()); }

bool AdsManager::Check_Is_Agree_CMP() const { return isCMPConsent(); }

void AdsManager::StarCMP_Ads(const Ads_Controller::Start_Listener& listener)
{
    m_Start_Listener = listener;
    // Marks the start screen as still up. Release_Start_Screen and the app-open handler act on the
    // start listener only while this is set.
    m_Is_Loading_Start_Game = true;
    // Nothing is initialised or requested yet: the answer comes first.
    if (isCMPConsent()) {
        // Must come before LoadAppOpen, which requests nothing until the consent answer is known.
        Decide_Consent(true);
        LoadAppOpen(false);
        if (m_Start_Listener.m_Set_Is_Agree_CMP) m_Start_Listener.m_Set_Is_Agree_CMP();
        return;
    }
    ResetCMP_Ads();
}

// Starts a new consent request that ends in On_Update_Answer, either from the service or from the
// time-out, whichever comes first. The request number makes the loser of that race harmless.
void AdsManager::ResetCMP_Ads()
{
    if (!m_Consent) {
        // The current number is passed unchanged, so the check in On_Update_Answer accepts it and
        // the error path runs at once.
        On_Update_Answer(m_Consent_Request, "there is no consent service", false);
        return;
    }
    m_Consent->Reset();
    // If the counter stood at 4, this request is number 5. The first answer raises the counter to
    // 6, so a second one still carrying 5 is ignored.
    const int request = ++m_Consent_Request;
    // The service may answer after this object is gone; the handle then yields null and the answer
    // is dropped.
    engine::Handle<AdsManager> self(this);
    // Scheduled before the request goes out, so that an answer given inside Request_Update already
    // finds a time-out to cancel.
    Schedule_Call(
        k_Call_Consent_Time_Out, k_Consent_Time_Out,
        [this, request] { On_Update_Answer(request, "the consent service did not answer", false); }, engine::Time_Kind::Real);
    m_Consent->Request_Update([self, request](const Consent_Service::Update_Answer& answer) {
        if (AdsManager* manager = self.Get()) manager->On_Update_Answer(request, answer.m_Error, answer.m_Is_Form_Required);
    });
}

// Closes the current request and picks one of three ways: an error counts as a refusal and lets
// the start screen go, no required form means the stored answer decides, and otherwise the form is
// shown and On_Form_Dismissed decides.
void AdsManager::On_Update_Answer(int request, const std::string& error, bool is_Form_Required)
{
    // A late answer after the time-out, or one to an older request, has been decided already.
    if (request != m_Consent_Request) return;
    // Retires the number just answered, so neither the time-out nor a repeated answer can decide
    // it twice.
    ++m_Consent_Request;
    Cancel_Invoke(k_Call_Consent_Time_Out);
    if (!error.empty()) {
        engine::Log::Warning("CMP Error : ", error);
        // A refusal is still a decision: the provider is initialised with it, and the app-open
        // load that follows is no longer held back by an unknown answer.
        Decide_Consent(false);
        LoadAppOpen(false);
        Release_Start_Screen();
        return;
    }
    if (!is_Form_Required) {
        // No form to wait for: the stored answer stands, and the start screen goes on either way.
        const bool is_Consent = isCMPConsent();
        Decide_Consent(is_Consent);
        LoadAppOpen(false);
        // When the start screen is already gone, this falls to Release_Start_Screen, which then
        // does nothing.
        if (is_Consent && m_Is_Loading_Start_Game && m_Start_Listener.m_Set_Is_Agree_CMP) m_Start_Listener.m_Set_Is_Agree_CMP();
        else Release_Start_Screen();
        return;
    }
    if (m_Is_Form_Shown) return;
    // Set before Show_Form, so that a form dismissed during that call leaves the flag cleared
    // rather than stuck at true, which would block later forms.
    m_Is_Form_Shown = true;
    // Holds the loading screen while the form is open. The matching call with false comes when the
    // app-open card has loaded.
    if (m_Is_Loading_Start_Game && m_Start_Listener.m_Set_Is_Stop_Loading) m_Start_Listener.m_Set_Is_Stop_Loading(true);
    engine::Handle<AdsManager> self(this);
    m_Consent->Show_Form([self](const std::string& form_Error) {
        if (AdsManager* manager = self.Get()) manager->On_Form_Dismissed(form_Error);
    });
}

void AdsManager::On_Form_Dismissed(const std::string& error)
{
    m_Is_Form_Shown = false;
    if (!error.empty()) engine::Log::Warning("CMP Error : ", error);
    // Closing the form is not consent in itself: there must be no form error, the service must
    // allow requests, and the stored text must pass the check.
    const bool is_Consent = error.empty() && m_Consent && m_Consent->Can_Request_Ads() && isCMPConsent();
    Decide_Consent(is_Consent);
    // The first app-open card may show at once, on the start screen still up; without one the
    // screen is released by the failed load.
    LoadAppOpen(true);
}

// Records the answer for the whole class and forwards it to the provider. Once known, the answer
// can change here but does not become unknown again.
void AdsManager::Decide_Consent(bool is_Consent)
{
    m_Is_Consent_Known = true;
    m_Is_Consent = is_Consent;
    InitLoadAds(is_Consent);
}

void AdsManager::On_Consent_Changed(bool is_Agreed)
{
    // The provider gets the new answer first, so the banner and app-open requests below are made
    // under it.
    Decide_Consent(is_Agreed);
    if (!is_Agreed) {
        // On a refusal, cards loaded earlier stop counting as loaded: IsAdAvailable answers false,
        // and showBanner asks for a new banner, until the next Loaded event.
        _appOpenAd = false;
        m_Is_Load_Banner_Success = false;
        return;
    }
    if (m_Is_Banner_Wanted) showBanner();
    LoadAppOpen(false);
}

// Asks for consent again when it is still lacking and enough time has passed. An open form blocks
// it, so no second request starts underneath.
void AdsManager::CheckReloadCMP_With_Time()
{
    if (isCMPConsent() || m_Is_Form_Shown) return;
    const double since = Now() - m_Time_Start_Game;
    // The smallest limit decides. With 300 and 900, the request is due once more than 300 seconds
    // have passed; an empty list means it is never due.
    const bool is_Due = std::any_of(SettingShowCMP.begin(), SettingShowCMP.end(), [since](int limit) { return since > limit; });
    if (!is_Due) return;
    // Restarts the interval before asking, so further show requests do not start another consent
    // request until a limit is exceeded again.
    m_Time_Start_Game = Now();
    ResetCMP_Ads();
}

void AdsManager::InitLoadAds(bool is_Consent)
{
    if (!m_Provider) return;
    // Requested and finished are separate states: m_Is_Init_Requested stops a second Initialize,
    // while m_Is_Init_Ads is set later, when the Initialized event is handled.
    if (!m_Is_Init_Requested) {
        m_Is_Init_Requested = true;
        m_Provider->Initialize(*this, is_Consent);
        return;
    }
    m_Provider->Set_Consent(is_Consent);
    // Before initialisation ends, only the consent is updated; the Initialized event then makes
    // the first loads.
    if (!m_Is_Init_Ads) return;
    Load(Ad_Format::Banner);
    Load(Ad_Format::Interstitial);
}

void AdsManager::Release_Start_Screen()
{
    if (!m_Is_Loading_Start_Game) return;
    // Cleared before the listener runs, so the several paths that end the start screen call
    // m_Loading_Done once per start.
    m_Is_Loading_Start_Game = false;
    if (m_Start_Listener.m_Loading_Done) m_Start_Listener.m_Loading_Done();
}

void AdsManager::Start_Check_Internet()
{
    // Home is up: the start screen is gone.
    m_Is_Loading_Start_Game = false;
    if (m_Is_Init_Ads || m_Is_Checking_Internet) return;
    m_Is_Checking_Internet = true;
    // Polls until the provider is either initialised or reachable. On the first reachable poll it
    // stops, fetches the remote settings again and, if consent is already stored, starts or
    // updates the provider. Without stored consent it requests no ads.
    Invoke_Repeating(
        k_Call_Check_Internet, k_Check_Internet_Interval, k_Check_Internet_Interval,
        [this] {
            if (m_Is_Init_Ads) {
                Cancel_Invoke(k_Call_Check_Internet);
                return;
            }
            if (!m_Provider || !m_Provider->Is_Reachable()) return;
            Cancel_Invoke(k_Call_Check_Internet);
            if (m_Run_Remote_Settings) m_Run_Remote_Settings();
            if (isCMPConsent()) Decide_Consent(true);
        },
        engine::Time_Kind::Real);
}

// ---- Loads ----

void AdsManager::Load(Ad_Format format)
{
    // Before the consent step has an answer nothing is requested at all.
    if (!m_Provider || !m_Is_Init_Ads) return;
    m_Provider->Load(format);
}

void AdsManager::LoadAppOpen(bool show)
{
    // Kept even when the load cannot start yet: the Initialized event makes the postponed load,
    // and its Loaded event still finds this mark.
    m_Is_App_Open_Show_When_Loaded = show;
    // Every new load gets a full set of retries; the retries in Handle_App_Open bypass this method
    // so that they do not reset the count.
    CountADLoadAOA = 0;
    if (!m_Provider || !m_Is_Consent_Known) return;
    if (!m_Is_Init_Ads) return;   // loaded once the provider is up
    m_Provider->Load(Ad_Format::App_Open);
}

// ---- Banner ----

bool AdsManager::showBanner()
{
    // Remembered even when nothing can be shown now, so a banner that loads later appears by
    // itself until Hide_Banner withdraws the wish.
    m_Is_Banner_Wanted = true;
    if (Is_Removed() || !m_Provider || !m_Provider->Is_Reachable()) {
        if (m_Provider) m_Provider->Hide_Banner();
        return false;
    }
    if (!m_Is_Init_Ads) return false;
    if (m_Is_Load_Banner_Success && m_Provider->Is_Ready(Ad_Format::Banner)) {
        m_Provider->Show(Ad_Format::Banner);
        // The result tells whether a new load was started, so showing a banner that is already
        // loaded also answers false.
        return false;
    }
    CountLoadBanner = 0;
    Load(Ad_Format::Banner);
    return true;
}

void AdsManager::Hide_Banner()
{
    m_Is_Banner_Wanted = false;
    if (m_Provider) m_Provider->Hide_Banner();
}

void AdsManager::Handle_Banner(const Provider_Event& event)
{
    using Kind = Provider_Event::Kind;
    if (event.m_Kind == Kind::Loaded) {
        CountLoadBanner = 0;
        m_Is_Load_Banner_Success = true;
        if (m_Is_Banner_Wanted && !Is_Removed()) m_Provider->Show(Ad_Format::Banner);
    } else if (event.m_Kind == Kind::Load_Failed) {
        ++CountLoadBanner;
        // With a stop value of 3, the first and second failures in a row load again and the third
        // gives up until showBanner resets the count.
        if (CountLoadBanner < k_Banner_Failures_Stop) Load(Ad_Format::Banner);
        else m_Is_Load_Banner_Success = false;
    }
}

// ---- Interstitials ----

void AdsManager::Show_Intertital(bool isInGame, bool isWin, const std::function<void()>& status)
{
    (void)isWin;
    if (!RootManager::Check_Is_Build_For_Marketing()) {
        CheckReloadCMP_With_Time();
        showIntertital(isInGame);
    }
    // The caller goes on at once; the card, if any, shows over what it opens.
    if (status) status();
}

void AdsManager::showIntertital(bool isInGame)
{
    if (!m_Provider || !m_Is_Init_Ads || Is_Removed()) return;
    // A card that is not ready is only requested; this opportunity passes without one, and the
    // caller does not wait for it.
    if (!m_Provider->Is_Ready(Ad_Format::Interstitial)) {
        Load(Ad_Format::Interstitial);
        return;
    }
    if (!m_Provider->Is_Reachable() || Is_Card_On_Screen()) return;
    // A call from inside a game skips the cooldown, while other calls need the cooldown flag or an
    // app-open card marked as shown on a return.
    if (isInGame || m_Cooldown_Ready[Index_Of(Cooldown::Interstitial)] || isResumeShowAD) {
        // Set before the Opened event, which is handled on a later frame at the earliest, so an
        // app return in between cannot bring up another card.
        isShowingIntertitial = true;
        m_Provider->Show(Ad_Format::Interstitial);
    }
}

// Shows an interstitial for a close button under its own cooldown and level threshold. Whatever is
// decided, the callback runs before this returns.
void AdsManager::Show_IntertitalClose(const std::function<void()>& status)
{
    const int highest = DataSaved::Get_Max_Level_Unlocked_Index();
    const RootManager* root = RootManager::Instance();
    const bool is_Level_1_On = root && root->m_Is_Show_Intertital_Close_LV_1;
    if (!RootManager::Check_Is_Build_For_Marketing() && (highest > 0 || is_Level_1_On)) {
        CheckReloadCMP_With_Time();
        if (Show_Intertital_Close_FormLevel > 0) {
            const bool is_Ready_Flag = m_Cooldown_Ready[Index_Of(Cooldown::Button_Close)];
            engine::Log::Debug("showAdIntertitcalButtonClose :", is_Ready_Flag);
            if (is_Ready_Flag && m_Provider && m_Is_Init_Ads && m_Provider->Is_Reachable() && !Is_Removed() &&
                mTime_AD_ShowButton_Close > 0) {
                if (!m_Provider->Is_Ready(Ad_Format::Interstitial)) {
                    // The load does not depend on the level threshold, so a card can be ready by
                    // the time the player reaches it.
                    Load(Ad_Format::Interstitial);
                } else if (highest >= Show_Intertital_Close_FormLevel && !Is_Card_On_Screen()) {
                    // With a threshold of 5, a highest index of 4 shows nothing and 5 does.
                    isShowingIntertitial = true;
                    m_Provider->Show(Ad_Format::Interstitial);
                    // Starts with the show request, not with the close, so this cooldown also runs
                    // while the card is open.
                    AOAResume(Cooldown::Button_Close, mTime_AD_ShowButton_Close);
                }
            }
        }
    }
    if (status) status();
}

void AdsManager::Handle_Interstitial(const Provider_Event& event)
{
    using Kind = Provider_Event::Kind;
    switch (event.m_Kind) {
    case Kind::Loaded: countLoadIntertitical = 0; break;
    case Kind::Load_Failed:
        // Retried on the next frame while the failures in a row stay within the limit.
        if (++countLoadIntertitical <= k_Interstitial_Retries) m_Is_Retry_Interstitial = true;
        break;
    case Kind::Show_Failed:
        // Cleared before Resume_After_Card, which does nothing while a card still counts as being
        // on screen.
        isShowingIntertitial = false;
        Resume_After_Card();
        Load(Ad_Format::Interstitial);
        break;
    case Kind::Opened:
        isShowingIntertitial = true;
        Pause_For_Card();
        HandleAnalytics::LogEventWithString("AD_INTERSTITIAL_OPEN", "");
        break;
    case Kind::Clicked:
        // A click starts both cooldowns early; the close starts them again from their full length.
        AOAResume(Cooldown::Interstitial, ADtimeNormal);
        AOAResume(Cooldown::Resume, Timer_Resume);
        break;
    case Kind::Closed:
        // Reuses the retry mark to load the next card on the following frame, with the failure
        // count back at 0.
        m_Is_Retry_Interstitial = true;
        countLoadIntertitical = 0;
        AOAResume(Cooldown::Interstitial, ADtimeNormal);
        AOAResume(Cooldown::Resume, Timer_Resume);
        isShowingIntertitial = false;
        Resume_After_Card();
        break;
    default: break;
    }
}

// ---- Rewarded videos ----

bool AdsManager::Is_Avable_Video() const
{
    if (RootManager::Check_Is_Build_For_Marketing()) return true;
    return m_Provider && m_Provider->Is_Reachable() && Is_Avable_Video_Alone();
}

bool AdsManager::Is_Avable_Video_Alone() const
{
    return m_Provider && m_Is_Init_Ads && m_Provider->Is_Ready(Ad_Format::Rewarded);
}

// Holds one request at a time and answers it through the callback: at once in marketing and test
// builds, on a later frame when refused, unreachable or cancelled, and otherwise from the video's
// events or the wait in Update.
void AdsManager::Show_Video_Reward(std::function<void(bool)> action)
{
    if (RootManager::Check_Is_Build_For_Marketing() || RootManager::Check_Is_Test_AD()) {
        if (action) action(true);
        return;
    }
    if (m_Video) {
        engine::Log::Warning("AdsManager: a rewarded video was asked for while another one is on its way; it is refused");
        Answer_Later(std::move(action), false);
        return;
    }
    m_Video = Video_Request{std::move(action)};
    if (!m_Provider || !m_Provider->Is_Reachable()) {
        Finish_Video(false, true);
        return;
    }
    if (m_Provider->Is_Ready(Ad_Format::Rewarded)) {
        Show_Video_Now();
        return;
    }
    Load(Ad_Format::Rewarded);
    // From here Update polls for readiness and ends the wait after k_Wait_Video_Seconds, so a load
    // that fails still gets an answer.
    m_Video->m_Is_Waiting = true;
    m_Video->m_Wait_Start = Now();
    if (Ads_Screens* screens = Ads_Screens::Instance()) {
        engine::Handle<AdsManager> self(this);
        screens->Show_Wait([self] {
            AdsManager* manager = self.Get();
            // A late cancel must not answer for a video that is already showing or a request that
            // has been answered; both leave m_Is_Waiting false or m_Video empty.
            if (!manager || !manager->m_Video || !manager->m_Video->m_Is_Waiting) return;
            manager->m_Video->m_Is_Waiting = false;
            manager->Finish_Video(false, true);
        });
    }
}

// Needs an open request and a provider; both callers check them first. Ending the wait here also
// disarms the cancel button and the time limit.
void AdsManager::Show_Video_Now()
{
    if (Ads_Screens* screens = Ads_Screens::Instance()) screens->Hide_Wait();
    m_Video->m_Is_Waiting = false;
    isShowingVideoReweard = true;
    m_Provider->Show(Ad_Format::Rewarded);
}

void AdsManager::Finish_Video(bool is_Earned, bool is_Deferred)
{
    if (!m_Video) return;
    // The callback is taken out and the request cleared before it runs, so one request is answered
    // once, however many events follow.
    std::function<void(bool)> action = std::move(m_Video->m_Action);
    m_Video.reset();
    if (Ads_Screens* screens = Ads_Screens::Instance()) screens->Hide_Wait();
    if (is_Deferred) Answer_Later(std::move(action), is_Earned);
    else if (action) action(is_Earned);
}

void AdsManager::Answer_Later(std::function<void(bool)> action, bool result)
{
    // The frame stamp delays the callback until a later frame's Update, so the caller's own call
    // has returned before the answer arrives.
    m_Answers.push_back({std::move(action), result, engine::Engine::Get().Get_Time().Get_Frame_Count()});
}

void AdsManager::Handle_Video(const Provider_Event& event)
{
    using Kind = Provider_Event::Kind;
    switch (event.m_Kind) {
    case Kind::Opened:
        if (Ads_Screens* screens = Ads_Screens::Instance()) screens->Hide_Wait();
        isShowingVideoReweard = true;
        Pause_For_Card();
        HandleAnalytics::LogEventWithString("AD_REWAREDVIDEO_OPEN", "");
        break;
    case Kind::Rewarded:
        // Only this event pays: a video that merely started, or was closed early, never does.
        if (m_Video) m_Video->m_Is_Earned = true;
        // The reward is answered before the card closes. The Closed event that follows finds no
        // request and so sends no false, but still starts the cooldown and loads the next video.
        Finish_Video(true, false);
        break;
    case Kind::Closed:
        isShowingVideoReweard = false;
        AOAResume(Cooldown::Resume, Timer_Resume);
        Resume_After_Card();
        // Answers false only if no Rewarded event came first.
        Finish_Video(false, false);
        Load(Ad_Format::Rewarded);
        break;
    case Kind::Show_Failed:
        isShowingVideoReweard = false;
        Resume_After_Card();
        Finish_Video(false, false);
        Load(Ad_Format::Rewarded);
        break;
    case Kind::Clicked: AOAResume(Cooldown::Resume, Timer_Resume); break;
    default: break;
    }
}

// ---- App-open cards ----

bool AdsManager::IsAdAvailable() const
{
    return !Is_Removed() && _appOpenAd && m_Provider && m_Provider->Is_Ready(Ad_Format::App_Open);
}

// The callback runs in either case: immediately when no card can be shown now, else from
// Finish_App_Open after the card closes or fails to show.
void AdsManager::ShowAdIfAvailable(std::function<void()> closed)
{
    if (!IsAdAvailable() || isShowingAd) {
        if (closed) closed();
        return;
    }
    if (closed) m_App_Open_Closed.push_back(std::move(closed));
    isShowingAd = true;
    m_Provider->Show(Ad_Format::App_Open);
}

void AdsManager::On_App_Return()
{
    // Returning from an interstitial or a video is also an app return, so their flags keep an
    // app-open card from following on top.
    if (!m_Cooldown_Ready[Index_Of(Cooldown::Resume)] || isShowingIntertitial || isShowingVideoReweard) return;
    if (AdSetting_Resume <= 0 || !IsAdAvailable()) return;
    isResumeShowAD = true;
    ShowAdIfAvailable();
}

void AdsManager::Finish_App_Open()
{
    _appOpenAd = false;
    isShowingAd = false;
    Resume_After_Card();
    Release_Start_Screen();
    // Moved out first, because a callback may call ShowAdIfAvailable and add to the member list
    // while this loop runs.
    std::vector<std::function<void()>> closed = std::move(m_App_Open_Closed);
    m_App_Open_Closed.clear();
    for (auto& call : closed)
        if (call) call();
}

void AdsManager::Handle_App_Open(const Provider_Event& event)
{
    using Kind = Provider_Event::Kind;
    switch (event.m_Kind) {
    case Kind::Loaded:
        _appOpenAd = true;
        // The handler does not show the card itself; it lets the loading go on and tells the start
        // listener. If the start screen has gone meanwhile, the card is just kept for later.
        if (m_Is_App_Open_Show_When_Loaded && m_Is_Loading_Start_Game) {
            m_Is_App_Open_Show_When_Loaded = false;
            if (m_Start_Listener.m_Set_Is_Stop_Loading) m_Start_Listener.m_Set_Is_Stop_Loading(false);
            if (m_Start_Listener.m_Set_Is_Agree_CMP) m_Start_Listener.m_Set_Is_Agree_CMP();
        }
        break;
    case Kind::Load_Failed:
        // With a limit of 3, the first load is followed by three retries, and the fourth failure
        // lets the start screen go without a card.
        if (++CountADLoadAOA <= k_App_Open_Retries) {
            m_Provider->Load(Ad_Format::App_Open);
            break;
        }
        Release_Start_Screen();
        break;
    case Kind::Opened:
        isShowingAd = true;
        Pause_For_Card();
        break;
    case Kind::Closed:
        // Read before the mark is cleared below; only cards shown on a return start this cooldown.
        if (isResumeShowAD) AOAResume(Cooldown::Resume, Timer_Resume);
        // The mark belongs to the card that closed; the next one was not shown on a return.
        isResumeShowAD = false;
        Finish_App_Open();
        LoadAppOpen(false);
        break;
    case Kind::Show_Failed:
        isResumeShowAD = false;
        Finish_App_Open();
        LoadAppOpen(false);
        break;
    default: break;
    }
}

// ---- Cooldowns ----

bool AdsManager::Get_Is_Cooldown_Ready(Cooldown kind) const { return m_Cooldown_Ready[Index_Of(kind)]; }

// Clears the flag at once, then counts down in one-second steps; the step that brings the remainder
// to 0 or less sets it again, so a cooldown of N seconds sets its flag N - 1 seconds after it starts
// (deliberate: the first step runs at once). A cooldown of 0 or less leaves the flag cleared.
void AdsManager::AOAResume(Cooldown kind, int seconds)
{
    const std::size_t index = Index_Of(kind);
    // A restart replaces the running countdown; two under one index would both lower the same
    // counter and end it too early.
    Cancel_Invoke(k_Cooldown_Calls[index]);
    m_Cooldown_Ready[index] = false;
    m_Cooldown_Left[index] = seconds;
    if (seconds <= 0) return;
    Invoke_Repeating(
        k_Cooldown_Calls[index], 0.0, 1.0,
        [this, index] {
            // For 3 seconds, the steps at 0, 1 and 2 seconds leave 2, 1 and 0, so the flag is set
            // at the third step.
            --m_Cooldown_Left[index];
            engine::Log::Debug("ADTIME Resume --- ", k_Cooldown_Names[index], " ", m_Cooldown_Left[index]);
            if (m_Cooldown_Left[index] > 0) return;
            m_Cooldown_Ready[index] = true;
            Cancel_Invoke(k_Cooldown_Calls[index]);
        },
        engine::Time_Kind::Real);
}

void AdsManager::RecallADTime()
{
    // The stop happens once. If no countdown is running, the mark stays unset and the next
    // settings update tries again.
    if (isStartTimeAD || Is_Removed()) return;
    const char* call = k_Cooldown_Calls[Index_Of(Cooldown::Interstitial)];
    if (!Is_Invoking(call)) return;
    // Stopped for good: the flag stays cleared until another interstitial closes.
    Cancel_Invoke(call);
    isStartTimeAD = true;
}

// ---- A full-screen card pauses the game ----

void AdsManager::Pause_For_Card()
{
    // A second Opened must not save the scale again: it would store the 0 set by the first, and
    // the game would stay frozen afterwards.
    if (m_Is_Paused_By_Card) return;
    engine::Game_Time& time = engine::Engine::Get().Get_Time();
    m_Is_Paused_By_Card = true;
    m_Time_Scale_Before_Card = time.Get_Time_Scale();
    if (m_Time_Scale_Before_Card > 0.0f) time.Set_Time_Scale(0.0f);
}

// Gives back only what the card took: a panel that froze the game itself keeps it frozen.
void AdsManager::Resume_After_Card()
{
    if (!m_Is_Paused_By_Card || Is_Card_On_Screen()) return;
    m_Is_Paused_By_Card = false;
    engine::Game_Time& time = engine::Engine::Get().Get_Time();
    // A scale that something else changed from 0 while the card was up is kept, not overwritten
    // with the saved one.
    if (time.Get_Time_Scale() == 0.0f && m_Time_Scale_Before_Card > 0.0f) time.Set_Time_Scale(m_Time_Scale_Before_Card);
}

// ---- Rating ----

void AdsManager::Show_Rate_App()
{
    // Counts the coming match: with 4 played and 5 in the list, the message is logged. An empty
    // list never matches.
    const int next = DataSaved::Get_Sum_Played() + 1;
    if (std::find(SettingShowRate.begin(), SettingShowRate.end(), next) == SettingShowRate.end()) return;
    engine::Log::Info("AdsManager: a rating would be asked for after match ", next, "; this platform has no store to rate in");
}

// ---- Provider events ----

void AdsManager::Queue(Provider_Event event)
{
    // Providers may call back from inside Load, Show or Initialize. Stamping the frame puts the
    // handling off to a later Update, so those calls finish before any state changes.
    event.m_Frame = engine::Engine::Get().Get_Time().Get_Frame_Count();
    m_Events.push_back(std::move(event));
}

void AdsManager::On_Ad_Initialized() { Queue({Provider_Event::Kind::Initialized}); }
void AdsManager::On_Ad_Loaded(Ad_Format format) { Queue({Provider_Event::Kind::Loaded, format}); }
void AdsManager::On_Ad_Load_Failed(Ad_Format format, std::string_view error)
{
    Queue({Provider_Event::Kind::Load_Failed, format, std::string(error)});
}
void AdsManager::On_Ad_Opened(Ad_Format format) { Queue({Provider_Event::Kind::Opened, format}); }
void AdsManager::On_Ad_Show_Failed(Ad_Format format, std::string_view error)
{
    Queue({Provider_Event::Kind::Show_Failed, format, std::string(error)});
}
void AdsManager::On_Ad_Clicked(Ad_Format format) { Queue({Provider_Event::Kind::Clicked, format}); }
void AdsManager::On_Ad_Rewarded() { Queue({Provider_Event::Kind::Rewarded, Ad_Format::Rewarded}); }
void AdsManager::On_Ad_Closed(Ad_Format format) { Queue({Provider_Event::Kind::Closed, format}); }
void AdsManager::On_Ad_Impression(const Ad_Impression& impression)
{
    Queue({Provider_Event::Kind::Impression, impression.m_Format, {}, impression});
}

void AdsManager::Handle(const Provider_Event& event)
{
    using Kind = Provider_Event::Kind;
    if (event.m_Kind == Kind::Initialized) {
        m_Is_Init_Ads = true;
        Load(Ad_Format::Banner);
        Load(Ad_Format::Interstitial);
        Load(Ad_Format::Rewarded);
        // Makes the load that LoadAppOpen put off because the provider was not up yet.
        if (m_Is_Consent_Known) m_Provider->Load(Ad_Format::App_Open);
        return;
    }
    if (event.m_Kind == Kind::Impression) {
        Report_Impression(event.m_Impression);
        return;
    }
    if (event.m_Kind == Kind::Load_Failed || event.m_Kind == Kind::Show_Failed)
        engine::Log::Debug("AdsManager: ", static_cast<int>(event.m_Format), " failed: ", event.m_Error);
    switch (event.m_Format) {
    case Ad_Format::Banner: Handle_Banner(event); break;
    case Ad_Format::Interstitial: Handle_Interstitial(event); break;
    case Ad_Format::Rewarded: Handle_Video(event); break;
    case Ad_Format::App_Open: Handle_App_Open(event); break;
    }
}

void AdsManager::Report_Impression(const Ad_Impression& impression)
{
    engine::Log::Debug("AdsManager: impression ", impression.m_Network, " ", impression.m_Unit, " ", impression.m_Instance);
    // Without a revenue value the impression is only logged; this also guards the dereferences
    // below.
    if (!impression.m_Revenue) return;
    // The game's own cards are counted in the local statistics only; no attribution service exists.
    std::vector<Analytics_Service::Parameter> parameters;
    // App-open cards report the network as both platform and source and leave out the unit and
    // format.
    if (impression.m_Format == Ad_Format::App_Open) {
        parameters = {{"ad_platform", impression.m_Network}, {"ad_source", impression.m_Network},
                      {"value", *impression.m_Revenue}, {"currency", std::string("USD")}};
    } else {
        parameters = {{"ad_platform", impression.m_Platform}, {"ad_source", impression.m_Network},
                      {"ad_unit_name", impression.m_Unit},    {"ad_format", impression.m_Instance},
                      {"currency", std::string("USD")},       {"value", *impression.m_Revenue}};
    }
    Analytics_Service::Log_Event("ad_impression", parameters);
}

void AdsManager::Update()
{
    engine::Engine& engine = engine::Engine::Get();
    const std::int64_t frame = engine.Get_Time().Get_Frame_Count();
    if (auto* input = engine.Get_System<engine::Input_System>(); input && input->Was_App_Returned()) On_App_Return();

    // Runs before the events are handled, so a retry marked by this frame's events waits until the
    // next Update.
    if (m_Is_Retry_Interstitial) {
        m_Is_Retry_Interstitial = false;
        Load(Ad_Format::Interstitial);
    }
    // Events of an earlier frame only; handling one may queue more, which wait for the next frame.
    std::vector<Provider_Event> due;
    // An event queued in frame 41 is left alone by an Update in frame 41 and taken in frame 42.
    // The due ones are collected first because Handle may add to m_Events, which must not happen
    // while it is being traversed.
    std::erase_if(m_Events, [&](Provider_Event& event) {
        if (event.m_Frame >= frame) return false;
        due.push_back(std::move(event));
        return true;
    });
    for (const Provider_Event& event : due) Handle(event);

    if (m_Video && m_Video->m_Is_Waiting) {
        // Readiness is tested before the time limit, so a video that becomes ready in the last
        // frame of the wait is still shown.
        if (m_Provider && m_Provider->Is_Ready(Ad_Format::Rewarded)) {
            Show_Video_Now();
        } else if (Now() - m_Video->m_Wait_Start >= k_Wait_Video_Seconds) {
            m_Video->m_Is_Waiting = false;
            // Answered directly, since this already runs in Update rather than inside the caller's
            // request.
            Finish_Video(false, false);
        }
    }

    std::vector<Pending_Answer> answers;
    // Taken out before the callbacks run, because a callback may ask for another video and queue a
    // new answer; that one carries this frame's number and waits for the next.
    std::erase_if(m_Answers, [&](Pending_Answer& answer) {
        if (answer.m_Frame >= frame) return false;
        answers.push_back(std::move(answer));
        return true;
    });
    for (Pending_Answer& answer : answers)
        if (answer.m_Action) answer.m_Action(answer.m_Result);
}
