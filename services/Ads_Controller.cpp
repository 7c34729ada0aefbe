// Ads_Controller: handing each call to the AdsManager, or to the stand-in when there is none, and counting requests.
#include "services/Ads_Controller.h"

#include "services/AdsManager.h"
#include "services/Local_Consent_Service.h"

namespace {
int s_Count_Interstitial = 0;
int s_Count_Video = 0;
int s_Count_Banner = 0;
Ads_Controller::Interstitial_Request s_Last_Interstitial;
Ads_Controller::Video_Answer s_Video = Ads_Controller::Video_Answer::No_Video;
Ads_Controller::Start_Answer s_Start = Ads_Controller::Start_Answer::Loading_Done;
} // namespace

int Ads_Controller::Get_Count_Interstitial() { return s_Count_Interstitial; }
Ads_Controller::Interstitial_Request Ads_Controller::Get_Last_Interstitial() { return s_Last_Interstitial; }
int Ads_Controller::Get_Count_Video_Request() { return s_Count_Video; }
int Ads_Controller::Get_Count_Banner_Request() { return s_Count_Banner; }

void Ads_Controller::Show_Intertital(bool isInGame, bool isWin, std::function<void()> status)
{
    ++s_Count_Interstitial;
    s_Last_Interstitial = {isInGame, isWin};
    if (AdsManager* manager = AdsManager::Instance()) manager->Show_Intertital(isInGame, isWin, status);
    else if (status) status();
}

void Ads_Controller::Show_IntertitalClose(std::function<void()> status)
{
    if (AdsManager* manager = AdsManager::Instance()) manager->Show_IntertitalClose(status);
    else if (status) status();
}

bool Ads_Controller::Is_Avable_Video()
{
    if (const AdsManager* manager = AdsManager::Instance()) return manager->Is_Avable_Video();
    return s_Video != Video_Answer::No_Video;
}

bool Ads_Controller::Is_Avable_Video_Alone()
{
    if (const AdsManager* manager = AdsManager::Instance()) return manager->Is_Avable_Video_Alone();
    return s_Video != Video_Answer::No_Video;
}

void Ads_Controller::Show_Video_Reward(std::function<void()> on_Success, std::function<void()> on_Fail)
{
    Show_Video_Reward([on_Success = std::move(on_Success), on_Fail = std::move(on_Fail)](bool is_Earned) {
        if (is_Earned) {
            if (on_Success) on_Success();
        } else if (on_Fail) {
            on_Fail();
        }
    });
}

void Ads_Controller::Show_Video_Reward(std::function<void(bool)> action)
{
    ++s_Count_Video;
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->Show_Video_Reward(std::move(action));
        return;
    }
    if (action) action(s_Video == Video_Answer::Earned);
}

void Ads_Controller::StarCMP_Ads(const Start_Listener& listener)
{
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->StarCMP_Ads(listener);
        return;
    }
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
    Local_Consent_Service::Store_Answer(is_On);
    if (AdsManager* manager = AdsManager::Instance()) manager->On_Consent_Changed(is_On);
}

void Ads_Controller::Set_Stand_In_Video(Video_Answer answer) { s_Video = answer; }
void Ads_Controller::Set_Stand_In_Start(Start_Answer answer) { s_Start = answer; }

void Ads_Controller::Reset_Stand_In()
{
    s_Count_Interstitial = 0;
    s_Count_Video = 0;
    s_Count_Banner = 0;
    s_Last_Interstitial = {};
    s_Video = Video_Answer::No_Video;
    s_Start = Start_Answer::Loading_Done;
}
