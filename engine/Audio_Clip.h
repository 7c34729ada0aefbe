// A clip of sound: 16-bit PCM at 44100 Hz, mono or stereo, shared and immutable once made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Clips are shared between every source that plays them and never change after creation, so a
// mixing backend may read their samples without copying or locking.
class Audio_Clip {
public:
    static constexpr int k_Sample_Rate = 44100;

    // `samples` are interleaved frames of `channels` (1 or 2) values. Answers none, with a log line,
    // for a channel count other than 1 or 2, an empty buffer or one that does not hold whole frames.
    static std::shared_ptr<const Audio_Clip> Create(std::string name, int channels, std::vector<std::int16_t> samples);

    const std::string& Get_Name() const { return m_Name; }
    int Get_Channels() const { return m_Channels; }
    std::size_t Get_Frame_Count() const { return m_Samples.size() / static_cast<std::size_t>(m_Channels); }
    double Get_Length() const { return m_Length; }
    const std::vector<std::int16_t>& Get_Samples() const { return m_Samples; }

private:
    Audio_Clip(std::string name, int channels, std::vector<std::int16_t> samples);

    std::string m_Name;
    int m_Channels = 1;
    std::vector<std::int16_t> m_Samples;
    double m_Length = 0.0;
};

} // namespace engine
