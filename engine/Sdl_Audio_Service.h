// The SDL2_mixer audio backend: one mixer channel per source.
#pragma once

#include "engine/Audio_Service.h"

#include <cstdint>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

// Opens the sound device when constructed. With no device, the "dummy" driver, or another instance
// already holding the mixer it says so in one log line and behaves exactly like the null backend.
class Sdl_Audio_Service final : public Audio_Service {
public:
    Sdl_Audio_Service();
    ~Sdl_Audio_Service() override;

    const char* Get_Backend_Name() const override;
    bool Has_Device() const override { return m_Device_Open; }

private:
    // The mixer's form of a clip: always stereo, so a mono clip gets an expanded copy.
    struct Cached_Chunk {
        std::shared_ptr<const Audio_Clip> clip;
        std::vector<std::int16_t> stereo;
        Mix_Chunk* chunk = nullptr;
    };

    void On_Attach(Audio_Source& source) override;
    void On_Detach(Audio_Source& source) override;
    void On_Play(Audio_Source& source) override;
    void On_Stop(Audio_Source& source) override;
    void On_Pause(Audio_Source& source) override;
    void On_Un_Pause(Audio_Source& source) override;
    void On_Volume(Audio_Source& source) override;
    void On_Looped(Audio_Source& source) override;
    void On_Ended(Audio_Source& source) override;
    void On_Update() override;

    Mix_Chunk* Get_Chunk(const std::shared_ptr<const Audio_Clip>& clip);
    void Start_Channel(Audio_Source& source);

    bool m_Device_Open = false;
    bool m_Subsystem_Started = false;
    int m_Channel_Count = 0;
    std::vector<int> m_Free_Channels;
    std::vector<bool> m_Channel_Looping; // started with endless repeats, so the mixer will not stop it
    std::vector<Cached_Chunk> m_Chunks;
};

} // namespace engine
