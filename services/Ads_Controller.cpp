// Ads_Controller: the stand-in requests.
#include "services/Ads_Controller.h"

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
    if (status) status();
}

void Ads_Controller::Show_IntertitalClose(std::function<void()> status)
{
    if (status) status();
}

bool Ads_Controller::Is_Avable_Video() { return s_Video != Video_Answer::No_Video; }

void Ads_Controller::Show_Video_Reward(std::function<void()> on_Success, std::function<void()> on_Fail)
{
    ++s_Count_Video;
    if (s_Video == Video_Answer::Earned) {
        if (on_Success) on_Success();
    } else if (on_Fail) {
        on_Fail();
    }
}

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
