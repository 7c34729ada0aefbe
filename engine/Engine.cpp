// The frame loop and the engine's single current instance.
#include "engine/Engine.h"

#include <cassert>
#include <cstdlib>

#include "engine/Log.h"

namespace engine {

namespace {
// Construction publishes the engine through g_Current, and creating a second one while the first
// lives aborts the program. Step_Frame then takes scenes, scheduler, routines, tweens and systems
// through one fixed order, and both Run_ loops repeat it until their limit or a quit request.
// Forget_Owner drops what a dying owner left pending.
Engine* g_Current = nullptr;
}

Engine::Engine(Engine_Config config) : m_Config(config), m_Random(config.m_Seed)
{
    if (g_Current) {
        Log::Error("a second engine was created while one exists");
        std::abort();
    }
    // Set before the scene manager is built, so its constructor can already call Get(), though
    // Get_Scenes() has nothing to return yet.
    g_Current = this;
    m_Tweens.Set_Skip_Presentation(config.m_Skip_Presentation);
    m_Scenes = std::make_unique<Scene_Manager>();
}

Engine::~Engine()
{
    // Objects go first, while the scheduler, routines, tweens and systems they may call on still
    // exist and Get() still works.
    m_Scenes->Destroy_All();
    m_Routines.Clear();
    m_Tweens.Kill_All();
    m_Tweens.Step();
    m_Scheduler.Clear();
    m_Systems.clear();
    m_Scenes.reset();
    g_Current = nullptr;
}

Engine& Engine::Get()
{
    assert(g_Current && "no engine exists");
    return *g_Current;
}

Engine* Engine::Get_If_Exists() { return g_Current; }

void Engine::Step_Frame()
{
    for (auto& system : m_Systems) system->Frame_Begin();
    const int fixed_Steps = m_Time.Begin_Frame();
    m_Scenes->Run_Starts();
    for (int i = 0; i < fixed_Steps; ++i) {
        m_Time.Begin_Fixed_Step();
        m_Scenes->Run_Fixed_Update();
        for (auto& system : m_Systems) system->Fixed_Step();
        m_Time.End_Fixed_Step();
    }
    m_Scenes->Run_Update();
    m_Scheduler.Run_Due();
    m_Routines.Run_Frame_Phase();
    m_Tweens.Step();
    for (auto& system : m_Systems) system->Update();
    m_Scenes->Run_Late_Update();
    for (auto& system : m_Systems) system->Late_Update();
    if (!m_Config.m_Headless)
        for (auto& system : m_Systems) system->Render();
    m_Routines.Run_End_Of_Frame_Phase();
    m_Scenes->Run_End_Of_Frame();
    for (auto& system : m_Systems) system->Frame_End();
}

void Engine::Run_Frames(std::int64_t frames)
{
    for (std::int64_t i = 0; i < frames && !m_Quit_Requested; ++i) Step_Frame();
}

void Engine::Run_Real_Seconds(double seconds)
{
    // The limit is in engine time, which moves on as frames run: with 20 ms frames, 0.05 s takes
    // three.
    const std::int64_t until = m_Time.Get_Unscaled_Time_Us() + Game_Time::Seconds_To_Us(seconds);
    while (m_Time.Get_Unscaled_Time_Us() < until && !m_Quit_Requested) Step_Frame();
}

void Engine::Forget_Owner(std::uint64_t owner_Id)
{
    m_Scheduler.Forget_Owner(owner_Id);
    m_Routines.Stop_All(owner_Id);
    m_Tweens.Kill_Owner(owner_Id);
    for (auto& system : m_Systems) system->Forget_Owner(owner_Id);
}

} // namespace engine
