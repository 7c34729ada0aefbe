// Ads_Controller: the stand-in requests and the video provider.
#include "services/Ads_Controller.h"

namespace {
int s_Count_Interstitial = 0;
int s_Count_Interstitial_Close = 0;
int s_Count_Video_Requests = 0;
int s_Count_Banner = 0;
Ads_Controller::Interstitial_Request s_Last_Interstitial;
Ads_Controller::Video_Provider s_Video_Provider;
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

void Ads_Controller::Set_Video_Provider(Video_Provider provider) { s_Video_Provider = std::move(provider); }

void Ads_Controller::StarCMP_Ads(const Start_Listener& listener)
{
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

bool Ads_Controller::Is_App_Open_Available() { return false; }

void Ads_Controller::Show_App_Open(std::function<void()> closed)
{
    if (closed) closed();
}

void Ads_Controller::Show_Banner() { ++s_Count_Banner; }

void Ads_Controller::Start_Check_Internet() {}

void Ads_Controller::Set_Stand_In_Video(Video_Answer answer)
{
    if (answer == Video_Answer::No_Video) {
        s_Video_Provider = {};
        return;
    }
    const bool is_Earned = answer == Video_Answer::Earned;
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
    s_Video_Provider = {};
    s_Start = Start_Answer::Loading_Done;
}
