// Headless_Runner: plays whole matches without a window, one engine per match, and reports each one.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "app/App_Options.h"
#include "match/Match_Report.h"

class App_Runtime;
namespace engine {
class Input_Log;
}

struct Match_Run {
    int m_Level_Index = 0;          // 0-based
    bool m_Is_Challenge = false;
    std::uint64_t m_Seed = 1;
    const engine::Input_Log* m_Replay = nullptr;
    // Simulated seconds (frames of 20 ms) a match may run before it is stopped and reported without a
    // result; such a stop is marked in the report and said on the error stream.
    double m_Max_Seconds = 3600.0;
    // The level's occupants alone, its monsters left out: the economy and the plans measured without a
    // fight that could end the night early (tests and tuning).
    bool m_Without_Monsters = false;
};

struct Match_Run_Result {
    Match_Report m_Report;
    double m_Wall_Milliseconds = 0.0;
};

// Each match starts from a fresh in-memory save (the player's own save is never touched), with the
// tutorial marked done and the human's room building by the computer planner (the autopilot); its
// body walks to the nearest room by auto-sleep.
Match_Run_Result Play_Headless_Match(App_Runtime& runtime, const Match_Run& run);

// --headless: K matches with seeds S, S+1, ...; one line per match (JSON with --json). Exit code 0, or
// 1 when a recorded input cannot be read.
int Run_Headless_Matches(const App_Options& options, App_Runtime& runtime, std::uint64_t seed, std::ostream& out,
                         std::ostream& err);

// The JSON line of one match as --json prints it.
nlohmann::json Match_Line_Json(const Match_Run& run, const Match_Run_Result& result);

// Puts a fresh save in place and sets it up to play the given level (used by recorded window runs too).
void Prepare_Fresh_Match_Save(int level_Index, bool is_Challenge);
