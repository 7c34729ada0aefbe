// The pool's request, return and shrink rules.
#include "save/Multi_Sound_Controller.h"

#include "engine/Audio_Service.h"
#include "engine/Engine.h"
#include "save/DataSaved.h"

namespace {

double Now() { return engine::Engine::Get().Get_Time().Get_Unscaled_Time(); }

} // namespace

std::unique_ptr<engine::Audio_Source> Multi_Sound_Controller::Make_Source() const
{
    if (!m_Service) return nullptr;
    auto source = m_Service->Create_Source();
    source->Set_Volume(m_Volume);
    return source;
}

void Multi_Sound_Controller::Init_Audio_Source()
{
    m_Is_Timing_Spam = false;
    m_All_Audio_Waiting.clear();
    m_All_Audio_Playing.clear();
    m_Time_Start_Playing.clear();
    m_Time_End_Playing.clear();
    for (int i = 0; i < m_Min_Sound; ++i)
        if (auto source = Make_Source()) m_All_Audio_Waiting.push_back(std::move(source));
    if (m_Is_On_Clear_Data)
        Invoke("Clear_Temp_Source", m_Time_Clear_Data, [this] { Clear_Temp_Source(); }, engine::Time_Kind::Real);
}

void Multi_Sound_Controller::Play_Sound(bool is_Force_Spam, std::shared_ptr<const engine::Audio_Clip> clip)
{
    if (!DataSaved::Get_Status_Sound()) return;
    if (!is_Force_Spam && m_Is_Timing_Spam) return;
    if (!clip) clip = m_Clip;
    // Nothing to play: taking a source for it would only hold the source until the next frame.
    if (!clip) return;
    m_Is_Timing_Spam = true;
    m_Time_Start_Spam = Now();
    if (!m_All_Audio_Waiting.empty()) {
        std::unique_ptr<engine::Audio_Source> source = std::move(m_All_Audio_Waiting.back());
        m_All_Audio_Waiting.pop_back();
        source->Set_Loop(false);
        source->Set_Clip(clip);
        source->Play();
        m_All_Audio_Playing.push_back(std::move(source));
        m_Time_Start_Playing.push_back(Now());
        m_Time_End_Playing.push_back(clip->Get_Length());
        return;
    }
    // No free source: grow by one for the next request, if the pool may; this one plays nothing.
    if (static_cast<int>(m_All_Audio_Waiting.size() + m_All_Audio_Playing.size()) >= m_Max_Sound) return;
    if (auto source = Make_Source()) m_All_Audio_Waiting.push_back(std::move(source));
}

void Multi_Sound_Controller::Update_Status_Waiting()
{
    if (m_All_Audio_Playing.empty()) return;
    m_All_Audio_Waiting.push_back(std::move(m_All_Audio_Playing.front()));
    m_All_Audio_Playing.erase(m_All_Audio_Playing.begin());
    Schedule_Clear_Temp_Source();
}

void Multi_Sound_Controller::Schedule_Clear_Temp_Source()
{
    Cancel_Invoke("Clear_Temp_Source");
    Invoke("Clear_Temp_Source", m_Time_Clear_Data, [this] { Clear_Temp_Source(); }, engine::Time_Kind::Real);
}

void Multi_Sound_Controller::Clear_Temp_Source()
{
    while (static_cast<int>(m_All_Audio_Waiting.size()) > m_Min_Sound && !m_All_Audio_Waiting.empty())
        m_All_Audio_Waiting.pop_back();
}

// A stopped source is free again at once: waiting for its clip's end would keep silent sources booked.
// Sources coming back start the quiet period as a finished use does; without it a pool grown before the
// switch kept its surplus until some later sound ended.
void Multi_Sound_Controller::Stop_All()
{
    if (m_All_Audio_Playing.empty()) return;
    for (auto& source : m_All_Audio_Playing) {
        source->Stop();
        m_All_Audio_Waiting.push_back(std::move(source));
    }
    m_All_Audio_Playing.clear();
    m_Time_Start_Playing.clear();
    m_Time_End_Playing.clear();
    Schedule_Clear_Temp_Source();
}

void Multi_Sound_Controller::Update()
{
    const double now = Now();
    if (m_Is_Timing_Spam && now - m_Time_Start_Spam > m_Time_Avoid_Spam) m_Is_Timing_Spam = false;
    // Only the oldest use is looked at in one frame.
    if (!m_All_Audio_Playing.empty() && now - m_Time_Start_Playing.front() >= m_Time_End_Playing.front()) {
        Update_Status_Waiting();
        m_Time_Start_Playing.erase(m_Time_Start_Playing.begin());
        m_Time_End_Playing.erase(m_Time_End_Playing.begin());
    }
}
