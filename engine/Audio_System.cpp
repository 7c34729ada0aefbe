// Clip bank rendering and the per-frame audio step.
#include "engine/Audio_System.h"

#include "engine/Engine.h"
#include "engine/Synth.h"

namespace engine {

Audio_System::Audio_System(std::unique_ptr<Audio_Service> service) : m_Service(std::move(service)) {}

Audio_System::~Audio_System() = default;

void Audio_System::Render_Clips(const std::map<std::string, Synth_Recipe>& recipes)
{
    // A successful render replaces the clip already stored under that name, while a null result
    // leaves the old entry alone. Clips handed out earlier stay alive through their shared
    // pointers.
    for (const auto& [name, recipe] : recipes)
        if (auto clip = Synth::Render(recipe)) m_Clips[name] = std::move(clip);
}

std::shared_ptr<const Audio_Clip> Audio_System::Find_Clip(std::string_view name) const
{
    // The map's transparent comparator lets a string_view be looked up without building a string.
    auto it = m_Clips.find(name);
    return it == m_Clips.end() ? nullptr : it->second;
}

void Audio_System::Update() { m_Service->Update(Engine::Get().Get_Time().Get_Unscaled_Delta_Time()); }

} // namespace engine
