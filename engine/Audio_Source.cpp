// The play-state rules of an audio source, shared by every backend.
#include "engine/Audio_Source.h"

#include "engine/Audio_Service.h"

#include <algorithm>
#include <cmath>

namespace engine {

Audio_Source::Audio_Source(Audio_Service& service) : m_Service(&service) {}

// The members are destroyed after this body, so the backend's detach hook still finds the clip
// held.
Audio_Source::~Audio_Source()
{
    if (m_Service) m_Service->Unregister(*this);
}

void Audio_Source::Set_Clip(std::shared_ptr<const Audio_Clip> clip)
{
    if (clip == m_Clip) return;
    Stop();
    m_Clip = std::move(clip);
}

void Audio_Source::Set_Loop(bool loop)
{
    m_Loop = loop;
}

void Audio_Source::Set_Volume(float volume)
{
    // NaN is tested first because std::clamp would pass it through, as its comparisons are false.
    m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (m_Service) m_Service->On_Volume(*this);
}

void Audio_Source::Play()
{
    if (!m_Service || !m_Active || !m_Clip) return;
    m_State = State::Playing;
    m_Time = 0.0;
    m_Service->On_Play(*this);
}

void Audio_Source::Stop()
{
    m_State = State::Stopped;
    m_Time = 0.0;
    // Also when already stopped: a one-shot's tail may still be sounding in the backend.
    if (m_Service) m_Service->On_Stop(*this);
}

void Audio_Source::Pause()
{
    if (m_State != State::Playing) return;
    m_State = State::Paused;
    if (m_Service) m_Service->On_Pause(*this);
}

void Audio_Source::Un_Pause()
{
    // Pausing left m_Time untouched, so playback goes on from that position.
    if (m_State != State::Paused || !m_Active || !m_Service) return;
    m_State = State::Playing;
    m_Service->On_Un_Pause(*this);
}

void Audio_Source::Set_Active(bool active)
{
    if (!active) Stop();
    m_Active = active;
}

void Audio_Source::Advance(double real_dt)
{
    if (m_State != State::Playing || !m_Clip) return;
    // An infinite step would make fmod return NaN and spoil a loop's position for good.
    if (!(real_dt > 0.0) || !std::isfinite(real_dt)) return; // NaN fails the first test
    const double length = m_Clip->Get_Length();
    m_Time += real_dt;
    if (m_Time < length) return;
    if (m_Loop) {
        // The overshoot is kept: in a 2.0 s clip, 1.5 + 5.0 = 6.5 wraps to 0.5, with one On_Looped
        // call although three passes ended.
        m_Time = std::fmod(m_Time, length);
        m_Service->On_Looped(*this);
    } else {
        // State and time are reset before the hook, so the backend sees a stopped source.
        m_State = State::Stopped;
        m_Time = 0.0;
        m_Service->On_Ended(*this);
    }
}

} // namespace engine
