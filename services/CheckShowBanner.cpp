// CheckShowBanner: the first show, the repeated check, and the removal of the advertisements.
#include "services/CheckShowBanner.h"

#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "services/AdsManager.h"
#include "services/Ads_Controller.h"

namespace {
// Enabling runs one check at once and then a repeating one on real time, and each check either
// shows the banner or hides it. This name is the key that ties the repeat to the two places that
// cancel it, so all three must use the same one.
constexpr const char* k_Call_Check = "Check_Show_Banner";
}

void CheckShowBanner::On_Enable()
{
    if (RootManager::Check_Is_Build_For_Marketing()) {
        Ads_Controller::Hide_Banner();
        return;
    }
    Check();
    Invoke_Repeating(k_Call_Check, AdsManager::k_Check_Banner_Delay, AdsManager::k_Check_Banner_Interval, [this] { Check(); },
                     engine::Time_Kind::Real);
}

void CheckShowBanner::On_Disable()
{
    // Cancelled before hiding, so that no later check can bring the banner back.
    Cancel_Invoke(k_Call_Check);
    Ads_Controller::Hide_Banner();
}

void CheckShowBanner::Check()
{
    if (RootManager::Check_Is_Build_For_Marketing()) {
        Ads_Controller::Hide_Banner();
        return;
    }
    if (DataSaved::Get_Is_Remove_Ads()) {
        Cancel_Invoke(k_Call_Check);
        if (RootManager* root = RootManager::Instance()) root->Set_Remove_Ads();
        Ads_Controller::Hide_Banner();
        return;
    }
    Ads_Controller::Show_Banner();
}
