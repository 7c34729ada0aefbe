// Ads_Controller: the stand-in requests.
#include "services/Ads_Controller.h"

namespace {
// Counts interstitial requests and keeps the latest pair of flags in file-level state, then runs
// the given completion before returning. Show_IntertitalClose runs its completion without touching
// that record, so the count covers Show_Intertital alone.
int s_Count_Interstitial = 0;
Ads_Controller::Interstitial_Request s_Last_Interstitial;
} // namespace

int Ads_Controller::Get_Count_Interstitial() { return s_Count_Interstitial; }
Ads_Controller::Interstitial_Request Ads_Controller::Get_Last_Interstitial() { return s_Last_Interstitial; }

void Ads_Controller::Show_Intertital(bool isInGame, bool isWin, std::function<void()> status)
{
    ++s_Count_Interstitial;
    s_Last_Interstitial = {isInGame, isWin};
    if (status) status();
}

void Ads_Controller::Show_IntertitalClose(std::function<void()> status)
{
    if (status) status();
}

void Ads_Controller::Reset_Stand_In()
{
    s_Count_Interstitial = 0;
    s_Last_Interstitial = {};
}
