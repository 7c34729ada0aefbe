// One late-game frame of the full-size match: eight rooms full of turrets shooting at a dozen monsters.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/App_Runtime.h"
#include "bench/Bench_Match.h"
#include "defence/Bullet_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Boss.h"
#include "monsters/Boss_Manager.h"

namespace {

// A monster that never dies and paces slowly back and forth in front of a door, so the turrets keep
// aiming, firing, losing it and finding it again.
class Pacing_Monster final : public Match_Boss {
public:
    engine::Vec3 m_Home;
    float m_Phase = 0.0f;
    int m_Hits = 0;

    void Take_Damage(float, bool, bool) override { ++m_Hits; }
    void Take_Damage_With_Effect(bool, float, Type_Bullet_Skill, int) override { ++m_Hits; }
    void Fixed_Update() override
    {
        m_Phase += 0.02f;
        Get_Object().Set_Position(engine::Vec3{m_Home.x + 3.0f * std::sin(m_Phase * 0.5f), m_Home.y, 0.0f});
    }
};

constexpr int k_Monsters = 12;
constexpr int k_Turret_Level = 10;

int Count_Bullets(engine::Engine& engine)
{
    int count = 0;
    for (const auto& object : engine.Get_Scenes().Get_Active_Scene().Get_Objects())
        if (object->Is_Alive() && object->Get_Component<Bullet_Controller>()) ++count;
    return count;
}

// What is measured: the whole frame (rules, bullets, the detection beat, the monsters' stand-ins) two
// minutes into the full-size match, after every occupied room has filled each free tile with a turret of
// level 10 and twelve monsters pace in front of the doors. Goal: under 2 ms a frame in a release build.
// The shots are counted as hits on the monsters, which never die.
void BM_Late_Game_Frame_Turrets(benchmark::State& state)
{
    App_Runtime& runtime = bench::Runtime();
    engine::Engine engine(engine::Engine_Config{11, true});
    bench::Start_Full_Size_Match(engine, runtime);
    engine.Run_Frames(120 * 50);
    Level_Controller* registry = Level_Controller::Instance();
    Boss_Manager* roster = Boss_Manager::Instance();
    if (!registry || !roster) {
        state.SkipWithError("the match scene did not load");
        return;
    }
    int turrets = 0;
    std::vector<Room_Controller*> rooms;
    for (const auto& handle : registry->Get_All_Room_Has_Player())
        if (Room_Controller* room = handle.Get()) rooms.push_back(room);
    for (Room_Controller* room : rooms) {
        while (room->Build_Turret_From_Gift(Type_Turret::Turret, k_Turret_Level + 1, false)) {}
        turrets += room->Get_Sum_Turret_In_Room();
    }
    // The level's own monsters leave without counting: killed by these turrets, the last of them would
    // win the night in the middle of the measured frames. Later groups still come and fall.
    const std::vector<engine::Handle<Match_Boss>> own = roster->Get_All_Boss();
    for (const auto& handle : own)
        if (Match_Boss* boss = handle.Get()) boss->Force_Boss_Die();
    engine::Scene& scene = engine.Get_Scenes().Get_Active_Scene();
    for (int i = 0; i < k_Monsters && !rooms.empty(); ++i) {
        Room_Controller* room = rooms[static_cast<std::size_t>(i) % rooms.size()];
        auto& monster = scene.Create_Object("Pacing_Monster").Add_Component<Pacing_Monster>();
        monster.m_Home = room->Get_Position_Door();
        monster.m_Phase = static_cast<float>(i);
        monster.Get_Object().Set_Position(monster.m_Home);
        roster->Add_Boss(monster);
    }
    engine.Run_Frames(100);
    for (auto _ : state) engine.Step_Frame();
    if (Game_Controller::Get_Is_End_Level()) state.SkipWithError("the match ended while it was measured");
    state.counters["rooms"] = static_cast<double>(rooms.size());
    state.counters["turrets"] = turrets;
    state.counters["monsters"] = k_Monsters;
    state.counters["bullets_in_flight"] = Count_Bullets(engine);
    int hits = 0;
    for (const auto& handle : roster->Get_All_Boss())
        if (const auto* monster = dynamic_cast<const Pacing_Monster*>(handle.Get())) hits += monster->m_Hits;
    state.counters["hits_per_frame"] = static_cast<double>(hits) / static_cast<double>(state.iterations() + 100);
}
// A fixed count of frames (a minute of play), so the measured frames all lie before the night's end.
BENCHMARK(BM_Late_Game_Frame_Turrets)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace
