// Headless_Runner: plays whole matches without a window, one engine per match, and reports each one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <iosfwd>

#include "app/App_Options.h"
#include "match/Match_Report.h"

class App_Runtime;
class Game_Content;
namespace engine {
class Engine;
class Input_Log;
}

struct Match_Run {
    int m_Level_Index = 0;          // 0-based
    bool m_Is_Challenge = false;
    bool m_Is_Very_Hard = false;    // the story list's very-hard variant (and its monster policy)
    std::uint64_t m_Seed = 1;
    const engine::Input_Log* m_Replay = nullptr;
    // Simulated seconds (frames of 20 ms) a match may run before it is stopped and reported without a
    // result; such a stop is marked in the report and said on the error stream.
    double m_Max_Seconds = 3600.0;
    // The level's occupants alone, its monsters left out: the economy and the plans measured without a
    // fight that could end the night early (tests and tuning).
    bool m_Without_Monsters = false;
    // Called after every frame while the match runs (the soak's checks); empty: nothing.
    std::function<void()> m_After_Frame;
};

struct Match_Run_Result {
    Match_Report m_Report;
    double m_Wall_Milliseconds = 0.0;
};

// Each match starts from a fresh in-memory save (the player's own save is never touched), with the
// tutorial marked done and the human's room building by the computer planner (the autopilot); its
// body walks to the nearest room by auto-sleep.
Match_Run_Result Play_Headless_Match(App_Runtime& runtime, const Match_Run& run);

// --headless: K matches with seeds S, S+1, ...; one line per match (JSON with --json). Exit code 0, 1
// when a recorded input cannot be read, 2 when it was recorded with another seed, level, mode or content
// than the command line or this game asks for.
int Run_Headless_Matches(const App_Options& options, App_Runtime& runtime, std::uint64_t seed, std::ostream& out,
                         std::ostream& err);

// Empty when `level` (from 1) is in the mode's level list, else the message naming the valid range.
std::string Check_Level_In_Set(const Game_Content& content, int level, bool is_Challenge, bool is_Very_Hard);

// What a recording keeps about itself: the seed, level, mode and the content's identity.
void Tag_Recording(engine::Input_Log& log, const Match_Run& run, const std::string& content_Id);
// Fills `run` from a recording's tags, the command line filling in what an older recording lacks. Answers
// the message for a recording that cannot replay the match asked for (another seed, level, mode or
// content than given), or empty.
std::string Read_Recording(const engine::Input_Log& log, const App_Options& options, const std::string& content_Id,
                           Match_Run& run);

// Turns the very-hard variant on for the match about to begin in `engine` (before App_Runtime::Begin).
void Use_Very_Hard_Variant(App_Runtime& runtime, engine::Engine& engine);

// The JSON line of one match as --json prints it.
nlohmann::json Match_Line_Json(const Match_Run& run, const Match_Run_Result& result);

// Puts a fresh save in place and sets it up to play the given level (used by recorded window runs too).
void Prepare_Fresh_Match_Save(int level_Index, bool is_Challenge);
