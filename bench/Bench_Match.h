// Bench_Match: the runtime the benchmarks share and the matches they measure.
#pragma once

struct Data_Info_Level;
class Game_Content;
class App_Runtime;
namespace engine {
class Engine;
}

namespace bench {

// Loaded once per benchmark program (BEDLOCK_CONTENT_DIR, else the source tree's content).
App_Runtime& Runtime();

// The first story level, moved onto the map with the most rooms and filled with eight occupants; with
// `is_All_Monsters` its monsters are replaced by one of each kind arriving with the clock.
Data_Info_Level Full_Size_Level(const Game_Content& content, bool is_All_Monsters = false);

// Builds the match scene of `level` in `engine` on a fresh save; the scene loads at the next frame.
void Start_Match(engine::Engine& engine, App_Runtime& runtime, const Data_Info_Level& level);

// Start_Match with the full-size level.
void Start_Full_Size_Match(engine::Engine& engine, App_Runtime& runtime, bool is_All_Monsters = false);

} // namespace bench
