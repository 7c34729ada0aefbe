// Whole headless matches (the biggest story map with eight occupants, with its own monster or one of
// each kind; story levels 1, 10 and 20 as the headless runner plays them) and the frame update alone.
#include <benchmark/benchmark.h>

#include "app/App_Runtime.h"
#include "app/Headless_Runner.h"
#include "bench/Bench_Match.h"
#include "engine/Engine.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"

namespace {

using bench::Runtime;

// Whole matches of `level`, one seed after another, until each shows its result; reports how many
// simulated seconds pass per wall second (real time is 1). Presentation is skipped, as in the headless
// runner.
void Run_Whole_Matches(benchmark::State& state, const Data_Info_Level& level)
{
    App_Runtime& runtime = Runtime();
    double simulated = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        engine::Engine engine(engine::Engine_Config{seed++, true, true});
        bench::Start_Match(engine, runtime, level);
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

// range(0): 1 for a monster of each kind, 0 for the level's own monsters.
void BM_Whole_Match_Eight_Occupants(benchmark::State& state)
{
    Run_Whole_Matches(state, bench::Full_Size_Level(Runtime().Get_Content(), state.range(0) != 0));
}
BENCHMARK(BM_Whole_Match_Eight_Occupants)->Arg(0)->Arg(1)->ArgName("all_monster_kinds")->Unit(benchmark::kMillisecond);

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
    bench::Start_Full_Size_Match(engine, runtime);
    // Two minutes in: every occupant sleeps and builds; the clock runs.
    engine.Run_Frames(120 * 50);
    if (Game_Controller* controller = Game_Controller::Instance(); !controller || controller->Get_Is_End_Level()) {
        state.SkipWithError("the match was over before the measured frames");
        return;
    }
    for (auto _ : state) engine.Step_Frame();
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// A fixed count of frames: left to itself the library would run on past the end of the match, where a
// frozen frame costs next to nothing. 5000 frames are the 100 s from 2 minutes in.
BENCHMARK(BM_Frame_Update_Mid_Match)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// Story level range(0) played whole as the headless runner and the balance report play it: the
// level's own monsters, the human on autopilot, one seed after another.
void BM_Whole_Story_Match(benchmark::State& state)
{
    App_Runtime& runtime = Runtime();
    double simulated = 0.0;
    Match_Run run;
    run.m_Level_Index = static_cast<int>(state.range(0)) - 1;
    for (auto _ : state) {
        simulated += Play_Headless_Match(runtime, run).m_Report.m_Simulated_Seconds;
        ++run.m_Seed;
    }
    state.counters["simulated_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["simulated_s_per_match"] = benchmark::Counter(simulated / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Whole_Story_Match)->Arg(1)->Arg(10)->Arg(20)->ArgName("level")->Unit(benchmark::kMillisecond);

// One frame late in a long night: story level 13 (ten minutes, usually survived) eight minutes in, every
// room built up, the human on autopilot and the night's monsters out.
void BM_Frame_Update_Late_Match(benchmark::State& state)
{
    App_Runtime& runtime = Runtime();
    engine::Engine engine(engine::Engine_Config{7, true, true});
    bench::Start_Match(engine, runtime, runtime.Get_Content().m_Data_Info_Level_Normal_Manager.Get_Data_Info_Level(12));
    bool autopilot = false;
    for (int frame = 0; frame < 480 * 50; ++frame) {
        engine.Step_Frame();
        if (Game_Controller* controller = Game_Controller::Instance();
            !autopilot && controller && controller->Check_Spawn_Character_Done() && Player_Manager::Instance())
            if (Data_Player* human = Player_Manager::Instance()->Get_Data_Player(controller->Get_Player_Curr())) {
                human->Set_Autopilot(true);
                autopilot = true;
            }
    }
    if (Game_Controller* controller = Game_Controller::Instance(); !controller || controller->Get_Is_End_Level()) {
        state.SkipWithError("the match was over before the measured frames");
        return;
    }
    for (auto _ : state) engine.Step_Frame();
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// 2500 frames are 50 s of the last two minutes.
BENCHMARK(BM_Frame_Update_Late_Match)->Iterations(2500)->Unit(benchmark::kMicrosecond);

} // namespace
