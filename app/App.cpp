// Running the game: options, folders, the engine and its loop, windowed or headless.
#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "Build_Info.h"
#include "app/App_Paths.h"
#include "app/Start_Screen_Window.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

std::uint64_t Seed_From_Clock()
{
    // Only the choice of seed reads the clock; the match itself never does.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void Register_Scenes(engine::Scene_Manager& scenes)
{
    scenes.Register_Scene("Start", [](engine::Scene& scene) { scene.Create_Object("Start_Loading"); });
    scenes.Register_Scene("Home", [](engine::Scene& scene) { scene.Create_Object("Canvas_Home"); });
    scenes.Register_Scene("In_Game", [](engine::Scene& scene) { scene.Create_Object("Game_Controller"); });
}

// Runs frames at the pace of real time; several frames per picture when drawing falls behind.
void Run_Windowed(engine::Engine& engine)
{
    using clock = std::chrono::steady_clock;
    constexpr auto frame = std::chrono::microseconds(engine::Game_Time::k_Frame_Us);
    auto next = clock::now();
    while (!engine.Is_Quit_Requested()) {
        int caught_Up = 0;
        while (clock::now() >= next && caught_Up < 5 && !engine.Is_Quit_Requested()) {
            engine.Step_Frame();
            next += frame;
            ++caught_Up;
        }
        if (caught_Up == 5) next = clock::now();   // too far behind: drop the debt rather than spiral
        std::this_thread::sleep_until(next);
    }
}

} // namespace

int Run_App(const App_Options& options, std::ostream& out, std::ostream& err)
{
    if (options.m_Show_Help) {
        out << Get_App_Usage();
        return 0;
    }
    if (options.m_Show_Version) {
        out << "bedlock " << BEDLOCK_VERSION << "\n";
        return 0;
    }
    App_Path_Result data_Dir = Resolve_Data_Dir(options.m_Data_Dir);
    if (!data_Dir.m_Error.empty()) {
        err << "bedlock: " << data_Dir.m_Error << "\n";
        return 1;
    }

    engine::Engine_Config config;
    config.m_Seed = options.m_Seed ? *options.m_Seed : Seed_From_Clock();
    config.m_Headless = options.m_Headless;

    if (options.m_Headless) {
        engine::Engine engine(config);
        Register_Scenes(engine.Get_Scenes());
        engine.Get_Scenes().Load_Scene("Start");
        engine.Run_Real_Seconds(options.m_Headless_Seconds);
        out << "bedlock: headless run of " << engine.Get_Time().Get_Frame_Count() << " frames ("
            << engine.Get_Time().Get_Unscaled_Time() << " s), seed " << config.m_Seed << "\n";
        return 0;
    }

    std::string error;
    std::unique_ptr<Start_Screen_Window> window = Start_Screen_Window::Open(error);
    if (!window) {
        err << "bedlock: " << error << "\n";
        return 1;
    }
    engine::Engine engine(config);
    engine.Add_System(std::move(window));
    Register_Scenes(engine.Get_Scenes());
    engine.Get_Scenes().Load_Scene("Start");
    Run_Windowed(engine);
    return 0;
}
