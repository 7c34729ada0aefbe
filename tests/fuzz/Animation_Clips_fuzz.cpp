// Fuzz target: the animation clip tables through their reader. Input: the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Skeleton_Asset.h"
#include "tests/fuzz/Fuzz_Support.h"

// What the animation player relies on: every clip it can play has a first pose at 0 and poses and
// events in time order inside the clip.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::Quiet_Log();
    engine::Skeleton_Library library;
    std::vector<std::string> errors;
    const bool clean = library.Load_Text(std::string(reinterpret_cast<const char*>(data), size), "skeletons.json", errors);
    fuzz_support::Require(clean == errors.empty(), "a clean load reports nothing");
    for (const auto& [name, asset] : library.Get_Assets()) {
        for (const auto& [clip_Name, clip] : asset->m_Clips) {
            fuzz_support::Require(!clip.m_Poses.empty() && clip.m_Poses.front().m_Time == 0.0f, "a clip starts with a pose");
            for (std::size_t i = 1; i < clip.m_Poses.size(); ++i) {
                fuzz_support::Require(clip.m_Poses[i - 1].m_Time <= clip.m_Poses[i].m_Time, "poses in time order");
                fuzz_support::Require(clip.m_Poses[i].m_Time < clip.m_Duration, "poses inside the clip");
            }
            for (const auto& event : clip.m_Events) {
                fuzz_support::Require(event.m_Time >= 0.0f && event.m_Time <= clip.m_Duration, "events inside the clip");
            }
            (void)asset->Get_Sprite_Name(asset->m_Skins.empty() ? "" : asset->m_Skins.front(), clip.m_Poses.front().m_Pose);
        }
    }
    return 0;
}
