// The SDL2_mixer backend: device opening with a silent fallback, channel allotment and clip chunks.
#include "engine/Sdl_Audio_Service.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#if defined(BEDLOCK_HAVE_ALSA)
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// The mixer is one per process; a second service opening it would share its channels with the first.
bool g_Mixer_Taken = false;

constexpr int k_First_Channel_Count = 16;

int Mixer_Volume(const Audio_Source& source)
{
    return static_cast<int>(std::lround(source.Get_Volume() * MIX_MAX_VOLUME));
}

#if defined(BEDLOCK_HAVE_ALSA)
// The service says once, in the log, that sounds are silent; ALSA's own lines add nothing to that.
void Quiet_Alsa(const char*, int, const char*, int, const char*, ...) {}
#endif

} // namespace

Sdl_Audio_Service::Sdl_Audio_Service()
{
    if (g_Mixer_Taken) {
        Log::Warning("audio: the sound device is held by another audio service; this one stays silent");
        return;
    }
#if defined(BEDLOCK_HAVE_ALSA)
    snd_lib_error_set_handler(&Quiet_Alsa);
#endif
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("audio: no sound device (", SDL_GetError(), "); sounds are silent");
        return;
    }
    m_Subsystem_Started = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver == nullptr || std::string_view(driver) == "dummy") {
        Log::Info("audio: the \"dummy\" sound driver has no device; sounds are silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_Subsystem_Started = false;
        return;
    }
    // No format changes allowed: SDL converts for the device, so every chunk can be plain 16-bit stereo.
    if (Mix_OpenAudioDevice(Audio_Clip::k_Sample_Rate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning("audio: cannot open the sound device of driver \"", driver, "\" (", Mix_GetError(),
                     "); sounds are silent");
        // The subsystem is left to SDL_Quit at exit: stopping a driver that watches for devices (ALSA)
        // waits for its watcher to wake, about 0.1 s, which here would delay the first picture.
        m_Subsystem_Started = false;
        return;
    }
    m_Device_Open = true;
    g_Mixer_Taken = true;
    m_Channel_Count = Mix_AllocateChannels(k_First_Channel_Count);
    for (int channel = m_Channel_Count - 1; channel >= 0; --channel) m_Free_Channels.push_back(channel);
    m_Channel_Looping.assign(static_cast<std::size_t>(m_Channel_Count), false);
    Log::Info("audio: sound device open on driver \"", driver, "\"");
}

Sdl_Audio_Service::~Sdl_Audio_Service()
{
    if (m_Device_Open) {
        Mix_HaltChannel(-1);
        for (Cached_Chunk& cached : m_Chunks) Mix_FreeChunk(cached.chunk);
        m_Chunks.clear();
        Mix_CloseAudio();
        g_Mixer_Taken = false;
    }
    if (m_Subsystem_Started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* Sdl_Audio_Service::Get_Backend_Name() const { return m_Device_Open ? "sdl" : "null"; }

void Sdl_Audio_Service::On_Attach(Audio_Source& source)
{
    if (!m_Device_Open) return;
    if (m_Free_Channels.empty()) {
        const int wanted = m_Channel_Count * 2;
        const int got = Mix_AllocateChannels(wanted);
        for (int channel = got - 1; channel >= m_Channel_Count; --channel) m_Free_Channels.push_back(channel);
        m_Channel_Count = std::max(m_Channel_Count, got);
        m_Channel_Looping.resize(static_cast<std::size_t>(m_Channel_Count), false);
        if (m_Free_Channels.empty()) {
            Log::Warning_Once("audio.channels", "audio: no more mixer channels; new sources stay silent");
            return;
        }
    }
    Set_Slot(source, m_Free_Channels.back());
    m_Free_Channels.pop_back();
}

void Sdl_Audio_Service::On_Detach(Audio_Source& source)
{
    const int channel = Get_Slot(source);
    if (channel < 0) return;
    // Halting waits for the mixer thread, so once this returns nothing reads the source's clip.
    Mix_HaltChannel(channel);
    m_Channel_Looping[static_cast<std::size_t>(channel)] = false;
    m_Free_Channels.push_back(channel);
    Set_Slot(source, -1);
}

void Sdl_Audio_Service::Start_Channel(Audio_Source& source)
{
    const int channel = Get_Slot(source);
    if (channel < 0) return;
    Mix_Chunk* chunk = Get_Chunk(source.Get_Clip());
    if (chunk == nullptr) return;
    Mix_Volume(channel, Mixer_Volume(source));
    const bool loop = source.Get_Loop();
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning_Once("audio.play", "audio: the mixer refused to play '", source.Get_Clip()->Get_Name(), "' (",
                          Mix_GetError(), ")");
        return;
    }
    m_Channel_Looping[static_cast<std::size_t>(channel)] = loop;
}

void Sdl_Audio_Service::On_Play(Audio_Source& source) { Start_Channel(source); }

void Sdl_Audio_Service::On_Stop(Audio_Source& source)
{
    const int channel = Get_Slot(source);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    m_Channel_Looping[static_cast<std::size_t>(channel)] = false;
}

void Sdl_Audio_Service::On_Pause(Audio_Source& source)
{
    if (Get_Slot(source) >= 0) Mix_Pause(Get_Slot(source));
}

void Sdl_Audio_Service::On_Un_Pause(Audio_Source& source)
{
    if (Get_Slot(source) >= 0) Mix_Resume(Get_Slot(source));
}

void Sdl_Audio_Service::On_Volume(Audio_Source& source)
{
    if (Get_Slot(source) >= 0) Mix_Volume(Get_Slot(source), Mixer_Volume(source));
}

void Sdl_Audio_Service::On_Looped(Audio_Source& source)
{
    const int channel = Get_Slot(source);
    // Looping was switched on during a one-shot pass, which the mixer has already finished.
    if (channel >= 0 && !m_Channel_Looping[static_cast<std::size_t>(channel)]) Start_Channel(source);
}

void Sdl_Audio_Service::On_Ended(Audio_Source& source)
{
    const int channel = Get_Slot(source);
    if (channel < 0) return;
    // A one-shot is left to finish its last few milliseconds in the device buffer; a channel started
    // with endless repeats (looping switched off during play) has to be halted here.
    if (m_Channel_Looping[static_cast<std::size_t>(channel)]) {
        Mix_HaltChannel(channel);
        m_Channel_Looping[static_cast<std::size_t>(channel)] = false;
    }
}

void Sdl_Audio_Service::On_Update()
{
    // A chunk whose clip only this cache still holds is played by no source; freeing it halts any
    // channel still on it.
    auto unused = [](const Cached_Chunk& cached) { return cached.clip.use_count() == 1; };
    for (Cached_Chunk& cached : m_Chunks) {
        if (unused(cached)) Mix_FreeChunk(cached.chunk);
    }
    m_Chunks.erase(std::remove_if(m_Chunks.begin(), m_Chunks.end(), unused), m_Chunks.end());
}

Mix_Chunk* Sdl_Audio_Service::Get_Chunk(const std::shared_ptr<const Audio_Clip>& clip)
{
    if (!clip) return nullptr;
    for (const Cached_Chunk& cached : m_Chunks) {
        if (cached.clip == clip) return cached.chunk;
    }
    Cached_Chunk cached;
    cached.clip = clip;
    const std::vector<std::int16_t>& samples = clip->Get_Samples();
    const std::int16_t* data = samples.data();
    std::size_t count = samples.size();
    if (clip->Get_Channels() == 1) {
        cached.stereo.reserve(count * 2);
        for (std::int16_t sample : samples) {
            cached.stereo.push_back(sample);
            cached.stereo.push_back(sample);
        }
        data = cached.stereo.data();
        count = cached.stereo.size();
    }
    const std::size_t bytes = count * sizeof(std::int16_t);
    if (bytes > std::numeric_limits<Uint32>::max()) {
        Log::Warning_Once("audio.too_long", "audio: clip '", clip->Get_Name(), "' is too long for the mixer");
        return nullptr;
    }
    // The mixer only reads a chunk's buffer; the cast drops a const its interface lacks.
    cached.chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(reinterpret_cast<const Uint8*>(data)), static_cast<Uint32>(bytes));
    if (cached.chunk == nullptr) {
        Log::Warning_Once("audio.chunk", "audio: the mixer refused clip '", clip->Get_Name(), "' (", Mix_GetError(), ")");
        return nullptr;
    }
    // Moving the entry keeps the stereo buffer where the chunk points.
    m_Chunks.push_back(std::move(cached));
    return m_Chunks.back().chunk;
}

} // namespace engine
