// Benchmarks of the navigation grid on a 60 x 60 map of rooms joined by one-cell door gaps.
#include "engine/Nav_Grid.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

using engine::Nav_Grid;
using engine::Vec2;

constexpr int k_Side = 60;
constexpr int k_Room_Pitch = 15;
// Maps are placed around the world origin, so the grid's own origin is negative.
constexpr Vec2 k_Origin{-30.0f, -30.0f};

// An outer wall and a 4 x 4 block of rooms, every wall between two rooms pierced by one door. The
// doors alternate between the two ends of their walls, so a cross-map walk zigzags from door to door
// the way it does on a real map. With `seal_last_room` the top-right room has no doors at all.
std::vector<bool> Rooms_Map(bool seal_last_room)
{
    std::vector<bool> walkable(k_Side * k_Side, true);
    auto wall = [&](int x, int y) { walkable[y * k_Side + x] = false; };
    auto open = [&](int x, int y) { walkable[y * k_Side + x] = true; };
    for (int i = 0; i < k_Side; ++i) {
        wall(i, 0);
        wall(i, k_Side - 1);
        wall(0, i);
        wall(k_Side - 1, i);
        for (int line = 1; line <= 3; ++line) {
            wall(line * k_Room_Pitch, i);
            wall(i, line * k_Room_Pitch);
        }
    }
    for (int line = 1; line <= 3; ++line) {
        for (int segment = 0; segment < 4; ++segment) {
            const bool near_end = (line + segment) % 2 == 0;
            const int along = segment * k_Room_Pitch + (near_end ? 3 : 11);
            const int across = segment * k_Room_Pitch + (near_end ? 11 : 3);
            const bool into_last_room_x = seal_last_room && line == 3 && segment == 3;
            if (!into_last_room_x) open(line * k_Room_Pitch, along);
            if (!into_last_room_x) open(across, line * k_Room_Pitch);
        }
    }
    return walkable;
}

Nav_Grid Baked(bool seal_last_room)
{
    Nav_Grid grid;
    grid.Bake(k_Side, k_Side, k_Origin, Rooms_Map(seal_last_room));
    return grid;
}

const Vec2 k_Start = k_Origin + Vec2{2.0f, 2.0f};
const Vec2 k_Goal = k_Origin + Vec2{57.3f, 56.6f};

void Report_Path(benchmark::State& state, const std::vector<Vec2>& path)
{
    const float length = Nav_Grid::Path_Length(path);
    const float straight = engine::Distance(k_Start, k_Goal);
    state.counters["corners"] = static_cast<double>(path.size());
    state.counters["path_length"] = length;
    state.counters["straight"] = straight;
    state.counters["ratio"] = length / straight;
}

// The figure that matters: a corner-to-corner walk through six doors, into a reused corner list.
void BM_Nav_Grid_Path_Across_Rooms(benchmark::State& state)
{
    Nav_Grid grid = Baked(false);
    std::vector<Vec2> path;
    for (auto _ : state) {
        const bool found = grid.Find_Path(k_Start, k_Goal, path);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(path.data());
    }
    if (path.empty()) {
        state.SkipWithError("no path across the rooms");
        return;
    }
    Report_Path(state, path);
}
BENCHMARK(BM_Nav_Grid_Path_Across_Rooms)->Unit(benchmark::kMicrosecond);

// The same walk through the convenience call that returns a fresh corner list each time.
void BM_Nav_Grid_Path_Across_Rooms_New_List(benchmark::State& state)
{
    Nav_Grid grid = Baked(false);
    std::optional<std::vector<Vec2>> path;
    for (auto _ : state) {
        path = grid.Find_Path(k_Start, k_Goal);
        benchmark::DoNotOptimize(path);
    }
    if (!path) {
        state.SkipWithError("no path across the rooms");
        return;
    }
    Report_Path(state, *path);
}
BENCHMARK(BM_Nav_Grid_Path_Across_Rooms_New_List)->Unit(benchmark::kMicrosecond);

// A goal in a doorless room is refused by its region label, before any search.
void BM_Nav_Grid_Path_Into_Sealed_Room(benchmark::State& state)
{
    Nav_Grid grid = Baked(true);
    std::vector<Vec2> path;
    for (auto _ : state) {
        const bool found = grid.Find_Path(k_Start, k_Goal, path);
        benchmark::DoNotOptimize(found);
    }
    if (!path.empty()) state.SkipWithError("the sealed room was reached");
}
BENCHMARK(BM_Nav_Grid_Path_Into_Sealed_Room)->Unit(benchmark::kMicrosecond);

void BM_Nav_Grid_Raycast_Across_A_Room(benchmark::State& state)
{
    Nav_Grid grid = Baked(false);
    const Vec2 a = k_Origin + Vec2{1.0f, 1.0f};
    const Vec2 b = k_Origin + Vec2{14.0f, 9.0f};
    for (auto _ : state) {
        const bool clear = grid.Raycast_Walkable(a, b, Nav_Grid::k_Default_Clearance);
        benchmark::DoNotOptimize(clear);
    }
}
BENCHMARK(BM_Nav_Grid_Raycast_Across_A_Room)->Unit(benchmark::kMicrosecond);

// Once per match; shown so that nobody is tempted to re-bake per search.
void BM_Nav_Grid_Bake(benchmark::State& state)
{
    const std::vector<bool> walkable = Rooms_Map(false);
    Nav_Grid grid;
    for (auto _ : state) {
        const bool baked = grid.Bake(k_Side, k_Side, k_Origin, walkable);
        benchmark::DoNotOptimize(baked);
    }
}
BENCHMARK(BM_Nav_Grid_Bake)->Unit(benchmark::kMicrosecond);

} // namespace
