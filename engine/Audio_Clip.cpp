// Creation and checks of audio clips.
#include "engine/Audio_Clip.h"

#include "engine/Log.h"

namespace engine {

Audio_Clip::Audio_Clip(std::string name, int channels, std::vector<std::int16_t> samples)
    : m_Name(std::move(name)), m_Channels(channels), m_Samples(std::move(samples))
{
    // Runs in the body because Get_Frame_Count reads m_Samples and divides by m_Channels, so both
    // must be set first. For example, 88200 stereo samples are 44100 frames, a length of 1.0
    // second.
    m_Length = static_cast<double>(Get_Frame_Count()) / k_Sample_Rate;
}

std::shared_ptr<const Audio_Clip> Audio_Clip::Create(std::string name, int channels, std::vector<std::int16_t> samples)
{
    if (channels != 1 && channels != 2) {
        Log::Warning("audio clip '", name, "': ", channels, " channels; only mono (1) or stereo (2) can be played");
        return nullptr;
    }
    // An empty clip would have length 0, and a looping source wraps its position with fmod by that
    // length, which would give NaN.
    if (samples.empty()) {
        Log::Warning("audio clip '", name, "': no samples");
        return nullptr;
    }
    // Mono always passes here; 5 stereo samples leave a remainder of 1 and are refused.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Warning("audio clip '", name, "': ", samples.size(), " samples do not make whole stereo frames");
        return nullptr;
    }
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<const Audio_Clip>(new Audio_Clip(std::move(name), channels, std::move(samples)));
}

} // namespace engine
