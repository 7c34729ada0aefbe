// Audio_System: the frame loop's hold on the audio service, and the bank of synthesised clips by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Audio_Clip.h"
#include "engine/Audio_Service.h"
#include "engine/Engine_System.h"
#include "engine/Synth_Recipe_type.h"

namespace engine {

// Clips are rendered once at start from the recipes of content/audio/sounds.json. Sources are moved on
// by real time, so a paused game's panels still sound and a frozen match does not stretch a clip.
class Audio_System final : public Engine_System {
public:
    explicit Audio_System(std::unique_ptr<Audio_Service> service);
    ~Audio_System() override;

    Audio_Service& Get_Service() { return *m_Service; }
    void Render_Clips(const std::map<std::string, Synth_Recipe>& recipes);
    // nullptr for a clip that was never rendered.
    std::shared_ptr<const Audio_Clip> Find_Clip(std::string_view name) const;
    std::size_t Get_Clip_Count() const { return m_Clips.size(); }

    void Update() override;

private:
    std::unique_ptr<Audio_Service> m_Service;
    std::map<std::string, std::shared_ptr<const Audio_Clip>, std::less<>> m_Clips;
};

} // namespace engine
