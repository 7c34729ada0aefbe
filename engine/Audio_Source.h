// One playing voice: a clip, its loop flag, volume and play state, owned by whoever created it.
#pragma once

#include "engine/Audio_Clip.h"

#include <memory>

namespace engine {

class Audio_Service;

// Created by an `Audio_Service` and owned through a std::unique_ptr. The play state is kept here, the
// same for every backend; the backend only turns it into sound. Destroying a source silences it at once,
// and a source that outlives its service stays silent and stopped.
class Audio_Source {
public:
    ~Audio_Source();
    Audio_Source(const Audio_Source&) = delete;
    Audio_Source& operator=(const Audio_Source&) = delete;

    // Giving a different clip stops the current one first, so no backend keeps reading a clip that
    // its last holder may be about to release. The same clip again leaves the play state alone.
    void Set_Clip(std::shared_ptr<const Audio_Clip> clip);
    const std::shared_ptr<const Audio_Clip>& Get_Clip() const { return m_Clip; }

    // A change while playing applies at the end of the current pass.
    void Set_Loop(bool loop);
    bool Get_Loop() const { return m_Loop; }

    // Clamped to 0..1; a value that is not a number counts as 0.
    void Set_Volume(float volume);
    float Get_Volume() const { return m_Volume; }

    // From the start, also when paused or already playing. Without a clip, while inactive or after the
    // service is gone it does nothing.
    void Play();
    void Stop();
    // Only a playing source pauses; only a paused one resumes, from where it paused.
    void Pause();
    void Un_Pause();

    // A paused source is not playing.
    bool Is_Playing() const { return m_State == State::Playing; }
    bool Is_Paused() const { return m_State == State::Paused; }
    // Seconds into the clip; 0 when stopped.
    double Get_Time() const { return m_Time; }
    double Get_Clip_Length() const { return m_Clip ? m_Clip->Get_Length() : 0.0; }

    // An inactive source stops and ignores Play and Un_Pause until it is active again; turning it back
    // on does not restart it.
    void Set_Active(bool active);
    bool Is_Active() const { return m_Active; }

private:
    friend class Audio_Service;
    enum class State { Stopped, Playing, Paused };

    explicit Audio_Source(Audio_Service& service);
    // Moves the play position on by `real_dt` seconds; a one-shot stops at its end, a loop wraps.
    void Advance(double real_dt);

    Audio_Service* m_Service = nullptr; // cleared by the service when it is destroyed first
    std::shared_ptr<const Audio_Clip> m_Clip;
    State m_State = State::Stopped;
    double m_Time = 0.0;
    float m_Volume = 1.0f;
    bool m_Loop = false;
    bool m_Active = true;
    int m_Backend_Slot = -1; // the backend's voice for this source (a mixer channel)
};

} // namespace engine
