// Ads_Controller: the stand-in requests and the video provider.
#include "services/Ads_Controller.h"

namespace {
int s_Count_Interstitial = 0;
int s_Count_Interstitial_Close = 0;
int s_Count_Video_Requests = 0;
Ads_Controller::Interstitial_Request s_Last_Interstitial;
Ads_Controller::Video_Provider s_Video_Provider;
} // namespace

int Ads_Controller::Get_Count_Interstitial() { return s_Count_Interstitial; }
int Ads_Controller::Get_Count_Interstitial_Close() { return s_Count_Interstitial_Close; }
int Ads_Controller::Get_Count_Video_Requests() { return s_Count_Video_Requests; }
Ads_Controller::Interstitial_Request Ads_Controller::Get_Last_Interstitial() { return s_Last_Interstitial; }

void Ads_Controller::Show_Intertital(bool isInGame, bool isWin, std::function<void()> status)
{
    ++s_Count_Interstitial;
    s_Last_Interstitial = {isInGame, isWin};
    if (status) status();
}

void Ads_Controller::Show_IntertitalClose(std::function<void()> status)
{
    ++s_Count_Interstitial_Close;
    if (status) status();
}

bool Ads_Controller::Is_Avable_Video() { return s_Video_Provider.m_Is_Ready && s_Video_Provider.m_Is_Ready(); }

void Ads_Controller::Show_Video_Reward(std::function<void(bool)> action)
{
    ++s_Count_Video_Requests;
    if (s_Video_Provider.m_Show) {
        s_Video_Provider.m_Show(std::move(action));
        return;
    }
    if (action) action(false);
}

void Ads_Controller::Set_Video_Provider(Video_Provider provider) { s_Video_Provider = std::move(provider); }

void Ads_Controller::Reset_Stand_In()
{
    s_Count_Interstitial = 0;
    s_Count_Interstitial_Close = 0;
    s_Count_Video_Requests = 0;
    s_Last_Interstitial = {};
    s_Video_Provider = {};
}
