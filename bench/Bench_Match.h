// Bench_Match: the runtime the benchmarks share and the full-size match they measure.
#pragma once

class App_Runtime;
namespace engine {
class Engine;
}

namespace bench {

// Loaded once per benchmark program (BEDLOCK_CONTENT_DIR, else the source tree's content).
App_Runtime& Runtime();

// Builds the match scene of the first story level, moved onto the map with the most rooms and filled with
// eight occupants, in `engine` on a fresh save; the scene loads at the next frame. With
// `is_All_Monsters` the level's monsters are replaced by one of each kind arriving with the clock.
void Start_Full_Size_Match(engine::Engine& engine, App_Runtime& runtime, bool is_All_Monsters = false);

} // namespace bench
