// The audio service: creates sources, keeps their play positions and hands them to a mixing backend.
#pragma once

#include "engine/Audio_Source.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Backends differ only in what they do with a source's state changes; the state rules themselves live in
// `Audio_Source` and in `Update`, so a headless run keeps exactly the play state a run with a device has.
class Audio_Service {
public:
    virtual ~Audio_Service();
    Audio_Service(const Audio_Service&) = delete;
    Audio_Service& operator=(const Audio_Service&) = delete;

    std::unique_ptr<Audio_Source> Create_Source();

    // Moves every playing source on by `real_dt` seconds of unscaled time: a one-shot stops once its
    // clip's length has passed, a loop wraps. Call once per frame.
    void Update(double real_dt);

    virtual const char* Get_Backend_Name() const = 0;
    // False when nothing reaches a speaker (the null backend, or no usable device).
    virtual bool Has_Device() const = 0;

    std::size_t Get_Source_Count() const { return m_Sources.size(); }
    std::size_t Get_Playing_Count() const;

protected:
    Audio_Service() = default;

    // Backend hooks, called after the source's state has changed.
    virtual void On_Attach(Audio_Source&) {}
    virtual void On_Detach(Audio_Source&) {}
    virtual void On_Play(Audio_Source&) {}
    virtual void On_Stop(Audio_Source&) {}
    virtual void On_Pause(Audio_Source&) {}
    virtual void On_Un_Pause(Audio_Source&) {}
    virtual void On_Volume(Audio_Source&) {}
    virtual void On_Looped(Audio_Source&) {}
    virtual void On_Ended(Audio_Source&) {}
    virtual void On_Update() {}

    static int Get_Slot(const Audio_Source& source) { return source.m_Backend_Slot; }
    static void Set_Slot(Audio_Source& source, int slot) { source.m_Backend_Slot = slot; }

private:
    friend class Audio_Source;
    void Unregister(Audio_Source& source);

    std::vector<Audio_Source*> m_Sources; // every live source; each removes itself when destroyed
};

// With `want_Device` tries the SDL2_mixer backend and falls back to the null one when no usable device
// opens; without it always answers the null backend.
std::unique_ptr<Audio_Service> Create_Audio_Service(bool want_Device);

} // namespace engine
