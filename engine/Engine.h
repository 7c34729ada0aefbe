// Engine: owns the clocks, scenes, scheduler, routines, tweens, random generator and systems, and runs frames.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine_System.h"
#include "engine/Game_Time.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Scene_Manager.h"
#include "engine/Scheduler.h"
#include "engine/Template_Registry.h"
#include "engine/Tween.h"

namespace engine {

struct Engine_Config {
    std::uint64_t m_Seed = 1;
    bool m_Headless = true;
    // A run that never draws (headless matches) works out nothing only a picture needs: skeleton
    // poses, tweens of presentation-only objects, purely visual motion that game code leaves out.
    // Every timing a rule reads (clip events, the payment beat) stays exactly the same.
    bool m_Skip_Presentation = false;
};

// One engine exists at a time (the game reaches it through Engine::Get(), as components reach the
// platform); tests make a fresh one per case. Destroying it destroys every object first, with their
// On_Disable and On_Destroy calls, then the systems.
class Engine {
public:
    explicit Engine(Engine_Config config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Get_If_Exists();

    Game_Time& Get_Time() { return m_Time; }
    Scheduler& Get_Scheduler() { return m_Scheduler; }
    Routine_Runner& Get_Routines() { return m_Routines; }
    Tween_Manager& Get_Tweens() { return m_Tweens; }
    Random& Get_Random() { return m_Random; }
    Scene_Manager& Get_Scenes() { return *m_Scenes; }
    Template_Registry& Get_Templates() { return m_Templates; }
    const Engine_Config& Get_Config() const { return m_Config; }
    bool Is_Headless() const { return m_Config.m_Headless; }
    bool Skips_Presentation() const { return m_Config.m_Skip_Presentation; }

    template <class T>
    T& Add_System(std::unique_ptr<T> system)
    {
        T& ref = *system;
        m_Systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* Get_System() const
    {
        for (const auto& system : m_Systems)
            if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
        return nullptr;
    }

    // Runs one frame of 20 ms (see docs/ARCHITECTURE.md for the order of its phases).
    void Step_Frame();
    void Run_Frames(std::int64_t frames);
    // Runs frames until this much real (unscaled) time has passed.
    void Run_Real_Seconds(double seconds);

    void Request_Quit() { m_Quit_Requested = true; }
    bool Is_Quit_Requested() const { return m_Quit_Requested; }

    // Ends every delayed call, routine and tween of an owner; called when it is destroyed.
    void Forget_Owner(std::uint64_t owner_Id);

private:
    Engine_Config m_Config;
    Game_Time m_Time;
    Random m_Random;
    Scheduler m_Scheduler{m_Time};
    Routine_Runner m_Routines{m_Time};
    Tween_Manager m_Tweens{m_Time};
    std::unique_ptr<Scene_Manager> m_Scenes;
    Template_Registry m_Templates;
    std::vector<std::unique_ptr<Engine_System>> m_Systems;
    bool m_Quit_Requested = false;
};

} // namespace engine
