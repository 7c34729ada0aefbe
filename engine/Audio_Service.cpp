// Source registry and per-frame play-position bookkeeping shared by the audio backends.
#include "engine/Audio_Service.h"

#include "engine/Null_Audio_Service.h"
#include "engine/Sdl_Audio_Service.h"

#include <algorithm>

namespace engine {

Audio_Service::~Audio_Service()
{
    // Sources may outlive the service; they must not call back into it. A derived backend has already
    // silenced its voices in its own destructor, so no hook is called here.
    for (Audio_Source* source : m_Sources) {
        source->m_Service = nullptr;
        source->m_State = Audio_Source::State::Stopped;
        source->m_Time = 0.0;
        source->m_Backend_Slot = -1;
    }
}

std::unique_ptr<Audio_Source> Audio_Service::Create_Source()
{
    // The constructor is private to keep every source registered, so make_unique cannot reach it.
    std::unique_ptr<Audio_Source> source(new Audio_Source(*this));
    m_Sources.push_back(source.get());
    On_Attach(*source);
    return source;
}

void Audio_Service::Update(double real_dt)
{
    for (Audio_Source* source : m_Sources) source->Advance(real_dt);
    On_Update();
}

std::size_t Audio_Service::Get_Playing_Count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Sources.begin(), m_Sources.end(), [](const Audio_Source* s) { return s->Is_Playing(); }));
}

void Audio_Service::Unregister(Audio_Source& source)
{
    On_Detach(source);
    m_Sources.erase(std::remove(m_Sources.begin(), m_Sources.end(), &source), m_Sources.end());
}

std::unique_ptr<Audio_Service> Create_Audio_Service(bool want_Device)
{
    if (want_Device) {
        auto sdl = std::make_unique<Sdl_Audio_Service>();
        if (sdl->Has_Device()) return sdl;
    }
    return std::make_unique<Null_Audio_Service>();
}

} // namespace engine
