// Ads_Controller: handing each call to a test's video provider, the AdsManager or the stand-in, and counting requests.
#include "services/Ads_Controller.h"

#include "services/AdsManager.h"
#include "services/Local_Consent_Service.h"

namespace {
// Each call is answered by the first responder that exists: for rewarded calls the installed video
// provider, then the AdsManager, then a fixed fallback. These file-level values are shared by
// every screen. The counters go up before a responder is picked, so they record requests made, not
// cards shown.
int s_Count_Interstitial = 0;
int s_Count_Interstitial_Close = 0;
int s_Count_Video_Requests = 0;
int s_Count_Banner = 0;
Ads_Controller::Interstitial_Request s_Last_Interstitial;
Ads_Controller::Video_Provider s_Video_Provider;
// Read only while no AdsManager exists; with one, the consent step is the manager's.
Ads_Controller::Start_Answer s_Start = Ads_Controller::Start_Answer::Loading_Done;
} // namespace

int Ads_Controller::Get_Count_Interstitial() { return s_Count_Interstitial; }
int Ads_Controller::Get_Count_Interstitial_Close() { return s_Count_Interstitial_Close; }
int Ads_Controller::Get_Count_Video_Requests() { return s_Count_Video_Requests; }
Ads_Controller::Interstitial_Request Ads_Controller::Get_Last_Interstitial() { return s_Last_Interstitial; }
int Ads_Controller::Get_Count_Banner_Request() { return s_Count_Banner; }

void Ads_Controller::Show_Intertital(bool isInGame, bool isWin, std::function<void()> status)
{
    ++s_Count_Interstitial;
    s_Last_Interstitial = {isInGame, isWin};
    // The instance is looked up on each call, so a manager created or destroyed between two calls
    // is noticed. The test of `status` is needed because calling an empty std::function throws.
    if (AdsManager* manager = AdsManager::Instance()) manager->Show_Intertital(isInGame, isWin, status);
    else if (status) status();
}

void Ads_Controller::Show_IntertitalClose(std::function<void()> status)
{
    ++s_Count_Interstitial_Close;
    if (AdsManager* manager = AdsManager::Instance()) manager->Show_IntertitalClose(status);
    else if (status) status();
}

bool Ads_Controller::Is_Avable_Video()
{
    // The two halves of a provider are tested separately: one that sets only m_Show answers
    // requests, while availability still comes from the manager.
    if (s_Video_Provider.m_Is_Ready) return s_Video_Provider.m_Is_Ready();
    if (const AdsManager* manager = AdsManager::Instance()) return manager->Is_Avable_Video();
    return false;
}

bool Ads_Controller::Is_Avable_Video_Alone()
{
    if (s_Video_Provider.m_Is_Ready) return s_Video_Provider.m_Is_Ready();
    if (const AdsManager* manager = AdsManager::Instance()) return manager->Is_Avable_Video_Alone();
    return false;
}

void Ads_Controller::Show_Video_Reward(std::function<void(bool)> action)
{
    ++s_Count_Video_Requests;
    if (s_Video_Provider.m_Show) {
        // `action` is moved away here, so the return matters: falling through would hand an
        // emptied callback to the next responder.
        s_Video_Provider.m_Show(std::move(action));
        return;
    }
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->Show_Video_Reward(std::move(action));
        return;
    }
    if (action) action(false);
}

void Ads_Controller::Show_Video_Reward(std::function<void()> on_Success, std::function<void()> on_Fail)
{
    // Folding both callbacks into one bool callback leaves the routing and the count to the other
    // overload, so a request made this way counts once. With is_Earned false and an empty on_Fail,
    // nothing runs.
    Show_Video_Reward([on_Success = std::move(on_Success), on_Fail = std::move(on_Fail)](bool is_Earned) {
        if (is_Earned) {
            if (on_Success) on_Success();
        } else if (on_Fail) {
            on_Fail();
        }
    });
}

void Ads_Controller::StarCMP_Ads(const Start_Listener& listener)
{
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->StarCMP_Ads(listener);
        return;
    }
    // Agree_CMP calls its own callback and not m_Loading_Done, so a test sees exactly one listener
    // call at most.
    switch (s_Start) {
    case Start_Answer::Loading_Done:
        if (listener.m_Loading_Done) listener.m_Loading_Done();
        break;
    case Start_Answer::Agree_CMP:
        if (listener.m_Set_Is_Agree_CMP) listener.m_Set_Is_Agree_CMP();
        break;
    case Start_Answer::Hold:
        if (listener.m_Set_Is_Stop_Loading) listener.m_Set_Is_Stop_Loading(true);
        break;
    case Start_Answer::None: break;
    }
}

bool Ads_Controller::Is_App_Open_Available()
{
    const AdsManager* manager = AdsManager::Instance();
    return manager && manager->IsAdAvailable();
}

void Ads_Controller::Show_App_Open(std::function<void()> closed)
{
    if (AdsManager* manager = AdsManager::Instance()) manager->ShowAdIfAvailable(std::move(closed));
    else if (closed) closed();
}

void Ads_Controller::Show_Banner() { Show_Banner({}); }

void Ads_Controller::Show_Banner(std::function<void(bool)> action)
{
    ++s_Count_Banner;
    AdsManager* manager = AdsManager::Instance();
    // Without a manager the && stops early and the answer is false. False from a manager means no
    // load was requested, which is not the same as a failed banner.
    const bool is_Load_Requested = manager && manager->showBanner();
    if (action) action(is_Load_Requested);
}

void Ads_Controller::Hide_Banner()
{
    if (AdsManager* manager = AdsManager::Instance()) manager->Hide_Banner();
}

void Ads_Controller::Start_Check_Internet()
{
    if (AdsManager* manager = AdsManager::Instance()) manager->Start_Check_Internet();
}

void Ads_Controller::Show_Rate_App()
{
    if (AdsManager* manager = AdsManager::Instance()) manager->Show_Rate_App();
}

bool Ads_Controller::Get_Is_Cards_On() { return Local_Consent_Service::Is_Agreed(); }

void Ads_Controller::Set_Is_Cards_On(bool is_On)
{
    // Stored before the manager hears of it, so the answer is kept without a manager too, and
    // Get_Is_Cards_On already agrees during On_Consent_Changed.
    Local_Consent_Service::Store_Answer(is_On);
    if (AdsManager* manager = AdsManager::Instance()) manager->On_Consent_Changed(is_On);
}

void Ads_Controller::Set_Video_Provider(Video_Provider provider) { s_Video_Provider = std::move(provider); }

void Ads_Controller::Set_Stand_In_Video(Video_Answer answer)
{
    if (answer == Video_Answer::No_Video) {
        s_Video_Provider = {};
        return;
    }
    const bool is_Earned = answer == Video_Answer::Earned;
    // `is_Earned` is captured by value because the lambda outlives this call. Failed still reports
    // ready: the offer appears, then its request answers false.
    s_Video_Provider = {[] { return true; }, [is_Earned](std::function<void(bool)> action) {
                            if (action) action(is_Earned);
                        }};
}

void Ads_Controller::Set_Stand_In_Start(Start_Answer answer) { s_Start = answer; }

void Ads_Controller::Reset_Stand_In()
{
    s_Count_Interstitial = 0;
    s_Count_Interstitial_Close = 0;
    s_Count_Video_Requests = 0;
    s_Count_Banner = 0;
    s_Last_Interstitial = {};
    // Assigning an empty provider also destroys whatever its callbacks captured. The stored
    // consent answer is not reset here.
    s_Video_Provider = {};
    s_Start = Start_Answer::Loading_Done;
}
