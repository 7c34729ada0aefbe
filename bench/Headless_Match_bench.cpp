// Whole headless matches on the biggest story map with eight occupants, and the frame update alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

#include "Build_Info.h"
#include "app/App_Runtime.h"
#include "app/Headless_Runner.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "match/Game_Controller.h"
#include "match/In_Game_Scene.h"
#include "match/Match_Setup.h"

namespace {

App_Runtime& Runtime()
{
    static App_Runtime runtime;
    static const bool loaded = [] {
        const char* dir = std::getenv("BEDLOCK_CONTENT_DIR");
        return runtime.Load_Content(dir ? dir : BEDLOCK_SOURCE_CONTENT_DIR, std::cerr);
    }();
    (void)loaded;
    return runtime;
}

// The first story level, moved onto the map with the most rooms and filled with eight occupants.
Data_Info_Level Full_Size_Level(const Game_Content& content)
{
    Data_Info_Level level = content.m_Data_Info_Level_Normal_Manager.Get_Data_Info_Level(0);
    std::size_t best = 0;
    for (std::size_t i = 0; i < content.m_All_Maps.size(); ++i)
        if (content.m_All_Maps[i].m_All_Room.size() > content.m_All_Maps[best].m_All_Room.size()) best = i;
    level.m_Type_Map = static_cast<Type_Map>(best);
    level.m_All_Player.assign(1, Model_Info_Level_Player{Type_Level::Easy, 8});
    return level;
}

// Builds the match scene of `level` in `engine` and runs it until its clock starts. Presentation is
// skipped, as in the headless runner.
void Start_Match(engine::Engine& engine, App_Runtime& runtime, const Data_Info_Level& level)
{
    Prepare_Fresh_Match_Save(0, false);
    engine.Add_System(std::make_unique<engine::Input_System>());
    runtime.Add_Game_Systems(engine, false);
    runtime.Register_Scenes(engine.Get_Scenes());
    runtime.Build_App_Wide_Objects(engine.Get_Scenes().Get_Persistent_Scene());
    Match_Setup::Build(level, runtime.Get_Content(), engine.Get_Random(), *runtime.Get_Setup_Record());
    engine.Get_Scenes().Load_Scene(In_Game_Scene::k_Scene_Name);
}

void Start_Full_Size_Match(engine::Engine& engine, App_Runtime& runtime)
{
    Start_Match(engine, runtime, Full_Size_Level(runtime.Get_Content()));
}

// Whole matches of `level`, one seed after another, until each shows its result; reports how many
// simulated seconds pass per wall second (real time is 1).
void Run_Whole_Matches(benchmark::State& state, const Data_Info_Level& level)
{
    App_Runtime& runtime = Runtime();
    double simulated = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        engine::Engine engine(engine::Engine_Config{seed++, true, true});
        Start_Match(engine, runtime, level);
        int after = 0;
        for (int frame = 0; frame < 200000; ++frame) {
            engine.Step_Frame();
            Game_Controller* controller = Game_Controller::Instance();
            if (controller && controller->Get_Is_Show_UI_Win_Lose() && ++after > 10) break;
        }
        simulated += engine.Get_Time().Get_Time();
    }
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["simulated_s_per_match"] =
        benchmark::Counter(simulated / static_cast<double>(state.iterations()));
}

void BM_Whole_Match_Eight_Occupants(benchmark::State& state)
{
    Run_Whole_Matches(state, Full_Size_Level(Runtime().Get_Content()));
}
BENCHMARK(BM_Whole_Match_Eight_Occupants)->Unit(benchmark::kMillisecond);

// The twentieth story level as the level list has it, with its own map, occupants and monsters. The
// goal is at least 2000 simulated seconds per wall second on one core.
void BM_Whole_Match_Level_20(benchmark::State& state)
{
    Run_Whole_Matches(state, Runtime().Get_Content().m_Data_Info_Level_Normal_Manager.Get_Data_Info_Level(19));
}
BENCHMARK(BM_Whole_Match_Level_20)->Unit(benchmark::kMillisecond);

void BM_Frame_Update_Mid_Match(benchmark::State& state)
{
    App_Runtime& runtime = Runtime();
    engine::Engine engine(engine::Engine_Config{7, true, true});
    Start_Full_Size_Match(engine, runtime);
    // Two minutes in: every occupant sleeps and builds; the clock runs.
    engine.Run_Frames(120 * 50);
    for (auto _ : state) engine.Step_Frame();
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Frame_Update_Mid_Match)->Unit(benchmark::kMicrosecond);

} // namespace
