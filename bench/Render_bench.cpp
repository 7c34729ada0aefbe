// Benchmarks of making a picture's command list: 2000 world sprites collected from their renderers and sorted.
#include "engine/Render_System.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Sprite_Atlas.h"
#include "engine/Sprite_Renderer.h"

namespace {

using namespace engine;

constexpr int k_Sprites = 2000;

// A match-sized world: 2000 sprites spread over the layers, orders like the monsters' y-based ones
// (thousands apart, many equal), positions on a 60 x 60 map. Layout is fixed by a formula, not drawn.
struct Sprite_World {
    explicit Sprite_World(bool moving_Orders)
    {
        m_Frame.m_Name = "bench";
        m_Frame.m_Width = 64;
        m_Frame.m_Height = 64;
        Scene& scene = m_Engine->Get_Scenes().Get_Active_Scene();
        for (int i = 0; i < k_Sprites; ++i) {
            Scene_Object& object = scene.Create_Object("Sprite");
            object.Set_Position(Vec2{static_cast<float>((i * 37) % 60) - 30.0f, static_cast<float>((i * 53) % 60) - 30.0f});
            auto& sprite = object.Add_Component<Sprite_Renderer>();
            sprite.Set_Frame(&m_Frame);
            sprite.Set_Sorting_Layer(static_cast<Sorting_Layer>(i % 8));
            sprite.Set_Order_In_Layer(moving_Orders ? (28 + (i * 7919) % 600) - 10 * ((i * 53) % 60) : 0);
        }
    }

    std::unique_ptr<Engine> m_Engine = std::make_unique<Engine>(Engine_Config{7, true});
    Sprite_Frame m_Frame;
};

void Collect_And_Order(benchmark::State& state, bool moving_Orders)
{
    Sprite_World world(moving_Orders);
    Draw_List list;
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> screen;
    for (auto _ : state) {
        list.Clear();
        Render_System::Collect_Commands(list);
        Render_System::Order_Commands(list, order, screen);
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * k_Sprites);
}

void BM_Collect_And_Sort_2000_Sprites(benchmark::State& state) { Collect_And_Order(state, true); }
BENCHMARK(BM_Collect_And_Sort_2000_Sprites)->Unit(benchmark::kMicrosecond);

// Everything on one order per layer: the sort is close to a pass over the keys.
void BM_Collect_And_Sort_2000_Sprites_Few_Orders(benchmark::State& state) { Collect_And_Order(state, false); }
BENCHMARK(BM_Collect_And_Sort_2000_Sprites_Few_Orders)->Unit(benchmark::kMicrosecond);

// The sort alone, on a list already collected.
void BM_Sort_2000_World_Commands(benchmark::State& state)
{
    Sprite_World world(true);
    Draw_List list;
    Render_System::Collect_Commands(list);
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> screen;
    for (auto _ : state) {
        Render_System::Order_Commands(list, order, screen);
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * k_Sprites);
}
BENCHMARK(BM_Sort_2000_World_Commands)->Unit(benchmark::kMicrosecond);

} // namespace
