// Benchmarks of the trigger system on a match-sized map: 450 still shapes (room areas, tiles) and 50 moving ones.
#include "engine/Trigger_System.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Scene_Object;
using engine::Trigger_Shape;
using engine::Trigger_System;
using engine::Vec2;

enum Layer { k_Room = 1, k_Tile = 2, k_Body = 3, k_Monster = 4, k_Bullet = 5 };

constexpr int k_Rooms = 20;          // a 5 x 4 block of 8 x 8 rooms, 10 units apart
constexpr int k_Tiles = 430;         // spread over the rooms, abutting, one unit each
constexpr int k_Movers = 50;         // 20 bodies, 10 monsters, 20 bullets
constexpr int k_Path_Steps = 256;

// Something to call: a contact call costs a virtual call per component on each side.
class Counter : public Component {
public:
    void On_Trigger_Enter(Trigger_Shape&) override { ++m_Calls; }
    void On_Trigger_Stay(Trigger_Shape&) override { ++m_Calls; }
    void On_Trigger_Exit(Trigger_Shape&) override { ++m_Calls; }
    long long m_Calls = 0;
};

Vec2 Room_Center(int room)
{
    return {static_cast<float>((room % 5) * 10 + 5), static_cast<float>((room / 5) * 10 + 5)};
}

struct Match_Map {
    explicit Match_Map(bool game_Layers)
        : m_Engine(std::make_unique<Engine>()),
          m_Triggers(m_Engine->Add_System(std::make_unique<Trigger_System>()))
    {
        if (game_Layers) {
            // Still shapes only meet moving ones: rooms and tiles never ask about each other.
            for (int a : {k_Room, k_Tile})
                for (int b : {k_Room, k_Tile}) m_Triggers.Set_Layers_Interact(a, b, false);
        }
        engine::Scene& scene = m_Engine->Get_Scenes().Get_Active_Scene();
        auto add = [&](Vec2 at, int layer) -> Scene_Object& {
            Scene_Object& object = scene.Create_Object("Shape");
            object.Set_Position(at);
            object.Set_Layer(layer);
            m_Counters.push_back(&object.Add_Component<Counter>());
            return object;
        };
        for (int room = 0; room < k_Rooms; ++room)
            add(Room_Center(room), k_Room).Add_Component<Trigger_Shape>().Set_Box({8, 8});
        for (int tile = 0; tile < k_Tiles; ++tile) {
            const Vec2 corner = Room_Center(tile % k_Rooms) - Vec2{3.5f, 3.5f};
            const int cell = tile / k_Rooms;
            add(corner + Vec2{static_cast<float>(cell % 8), static_cast<float>(cell / 8)}, k_Tile)
                .Add_Component<Trigger_Shape>()
                .Set_Box({1, 1});
        }
        for (int mover = 0; mover < k_Movers; ++mover) {
            const int layer = mover < 20 ? k_Body : (mover < 30 ? k_Monster : k_Bullet);
            Scene_Object& object = add(Room_Center(mover % k_Rooms), layer);
            object.Add_Component<Trigger_Shape>().Set_Circle(layer == k_Bullet ? 0.15f : 0.4f);
            m_Movers.push_back(&object);
        }
        // Each mover circles its own centre: bodies slowly, bullets fast, crossing tiles and room edges.
        m_Path.resize(static_cast<std::size_t>(k_Movers * k_Path_Steps));
        for (int mover = 0; mover < k_Movers; ++mover) {
            const Vec2 center = Room_Center((mover * 7) % k_Rooms) + Vec2{5.0f, 0.0f};
            const float speed = mover < 30 ? 0.02f : 0.15f;
            for (int step = 0; step < k_Path_Steps; ++step) {
                const float angle = static_cast<float>(mover) + speed * static_cast<float>(step);
                m_Path[static_cast<std::size_t>(mover * k_Path_Steps + step)] =
                    center + Vec2{std::cos(angle), std::sin(angle)} * 4.0f;
            }
        }
        Move(0);
        m_Triggers.Fixed_Step();
    }

    void Move(int step)
    {
        for (int mover = 0; mover < k_Movers; ++mover)
            m_Movers[static_cast<std::size_t>(mover)]->Set_Position(
                m_Path[static_cast<std::size_t>(mover * k_Path_Steps + step % k_Path_Steps)]);
    }

    long long Calls() const
    {
        long long calls = 0;
        for (const Counter* counter : m_Counters) calls += counter->m_Calls;
        return calls;
    }

    std::unique_ptr<Engine> m_Engine;
    Trigger_System& m_Triggers;
    std::vector<Scene_Object*> m_Movers;
    std::vector<Counter*> m_Counters;
    std::vector<Vec2> m_Path;
};

// One fixed step: 50 shapes moved (or none), contacts found and every call delivered.
void Step(benchmark::State& state, bool game_Layers, bool move = true)
{
    Match_Map map(game_Layers);
    const long long calls_Before = map.Calls();
    int step = 1;
    for (auto _ : state) {
        if (move) map.Move(step++);
        map.m_Triggers.Fixed_Step();
    }
    state.counters["shapes"] = map.m_Triggers.Get_Shape_Count();
    state.counters["contacts"] = map.m_Triggers.Get_Contact_Count();
    state.counters["calls_per_step"] =
        static_cast<double>(map.Calls() - calls_Before) / static_cast<double>(state.iterations());
}

void BM_Trigger_Step_500_Shapes_All_Layers(benchmark::State& state) { Step(state, false); }
void BM_Trigger_Step_500_Shapes_Game_Layers(benchmark::State& state) { Step(state, true); }
void BM_Trigger_Step_500_Shapes_Nothing_Moved(benchmark::State& state) { Step(state, true, false); }
BENCHMARK(BM_Trigger_Step_500_Shapes_All_Layers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Trigger_Step_500_Shapes_Game_Layers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Trigger_Step_500_Shapes_Nothing_Moved)->Unit(benchmark::kMicrosecond);

// A meteorite-sized circle query for monsters, after the movers have moved (so it brings every shape
// up to date first, as a query inside the frame does).
void BM_Trigger_Overlap_Circle_After_Moves(benchmark::State& state)
{
    Match_Map map(true);
    std::vector<Trigger_Shape*> found;
    int step = 1;
    for (auto _ : state) {
        map.Move(step);
        found.clear();
        map.m_Triggers.Overlap_Circle(Room_Center(step % k_Rooms), 2.0f, Trigger_System::Layer_Bit(k_Monster), found);
        benchmark::DoNotOptimize(found.data());
        ++step;
    }
}
BENCHMARK(BM_Trigger_Overlap_Circle_After_Moves)->Unit(benchmark::kMicrosecond);

// Queries with nothing moved since the last one: the cost of the lookup itself.
void BM_Trigger_Overlap_Circle_Still(benchmark::State& state)
{
    Match_Map map(true);
    std::vector<Trigger_Shape*> found;
    int step = 0;
    for (auto _ : state) {
        found.clear();
        map.m_Triggers.Overlap_Circle(Room_Center(step++ % k_Rooms), 2.0f, Trigger_System::k_All_Layers, found);
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(BM_Trigger_Overlap_Circle_Still)->Unit(benchmark::kMicrosecond);

// A tap: an endless ray across the map and a point pick.
void BM_Trigger_Tap(benchmark::State& state)
{
    Match_Map map(true);
    int step = 0;
    for (auto _ : state) {
        const Vec2 at = Room_Center(step++ % k_Rooms) + Vec2{0.3f, -1.2f};
        benchmark::DoNotOptimize(map.m_Triggers.Pick_Point(at, Trigger_System::Layer_Bit(k_Tile)));
        benchmark::DoNotOptimize(map.m_Triggers.Raycast(at, {1, 0.25f}, std::numeric_limits<float>::infinity(),
                                                        Trigger_System::Layer_Bit(k_Tile)));
    }
}
BENCHMARK(BM_Trigger_Tap)->Unit(benchmark::kMicrosecond);

} // namespace
