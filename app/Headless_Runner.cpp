// Whole matches without a window: a fresh engine and save per match, the autopilot, and the report lines.
#include "app/Headless_Runner.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ostream>

#include "app/App_Runtime.h"
#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Input_Log.h"
#include "engine/Input_System.h"
#include "engine/Memory_Preferences.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/In_Game_Scene.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/UtilGame.h"
#include "services/Analytics_Service.h"

// Called at the start of each headless match, so that nothing saved by an earlier match or by a
// real player shapes this one. The level index counts from 0 and goes to the setter of the chosen
// mode only. The previous store is not put back afterwards.
void Prepare_Fresh_Match_Save(int level_Index, bool is_Challenge)
{
    // The empty in-memory store goes in before the setters below, so that their values land in it.
    UtilGame::Use_Store(std::make_unique<engine::Memory_Preferences>());
    Analytics_Service::Use_Memory_Sink();
    DataSaved::Set_Is_Complete_Tutorial(true);
    DataSaved::Set_Type_Mode_Gameplay_Playing(is_Challenge ? Type_Mode_Gameplay::Challenge : Type_Mode_Gameplay::Story);
    if (is_Challenge) DataSaved::Set_Current_Loading_Level_Mode_Challenge(level_Index);
    else DataSaved::Set_Current_Loading_Level(level_Index);
}

// Has to run between registering the scenes and Begin.
void Use_Very_Hard_Variant(App_Runtime& runtime, engine::Engine& engine)
{
    // The variant is a remote setting: the app-wide objects are made early so that the switch is on
    // before the level record is read; Begin then finds them and makes none.
    runtime.Build_App_Wide_Objects(engine.Get_Scenes().Get_Persistent_Scene());
    if (RootManager* root = RootManager::Instance()) root->Update_Data_AB_Level_Very_Hard(true);
}

// Returns an empty string when the level exists, otherwise the sentence to show. The level counts
// from 1 here, unlike the index kept in Match_Run, and the upper limit depends on both mode flags.
std::string Check_Level_In_Set(const Game_Content& content, int level, bool is_Challenge, bool is_Very_Hard)
{
    const int count =
        static_cast<int>(content.Get_Data_Info_Level_Manager(is_Challenge, is_Very_Hard).m_All_Level.size());
    if (level >= 1 && level <= count) return {};
    const std::string mode = Mode_Name(is_Challenge, is_Very_Hard);
    // An empty set gets its own message, since the general one would claim that levels run from 1
    // to 0.
    if (count == 0) return "there are no " + mode + " levels in this content";
    return "--level " + std::to_string(level) + " is not a " + mode + " level: the " + mode + " levels run from 1 to " +
           std::to_string(count);
}

// Writes the tags that Read_Recording looks up, all as text. The level is stored counting from 1,
// so index 4 becomes "5". An empty content id leaves its tag out.
void Tag_Recording(engine::Input_Log& log, const Match_Run& run, const std::string& content_Id)
{
    log.Set_Tag("seed", std::to_string(run.m_Seed));
    log.Set_Tag("level", std::to_string(run.m_Level_Index + 1));
    log.Set_Tag("mode", Mode_Name(run.m_Is_Challenge, run.m_Is_Very_Hard));
    if (!content_Id.empty()) log.Set_Tag("content", content_Id);
}

// Fills the run from the recording's tags, which win over the options; an option that contradicts
// its tag is refused rather than ignored. Empty means success. On an error the run may already be
// partly changed, so the caller must drop it.
std::string Read_Recording(const engine::Input_Log& log, const App_Options& options, const std::string& content_Id,
                           Match_Run& run)
{
    const std::string& path = options.m_Replay_Input_Path;
    // A recording without this tag is let through, as there is nothing to compare.
    if (const std::string* content = log.Find_Tag("content"); content && *content != content_Id)
        return "'" + path + "' was recorded with other content (" + *content + ") than this game's (" + content_Id +
               "); it would replay another match";
    const std::string* seed = log.Find_Tag("seed");
    if (seed) {
        std::uint64_t recorded = 0;
        const char* end = seed->data() + seed->size();
        // Checking the end pointer as well as the error code refuses trailing text: "12x" parses
        // as 12 but stops before the x.
        if (auto [ptr, ec] = std::from_chars(seed->data(), end, recorded); ec != std::errc() || ptr != end)
            return "'" + path + "' keeps an unreadable seed '" + *seed + "'";
        if (options.m_Seed && *options.m_Seed != recorded)
            return "'" + path + "' was recorded with seed " + *seed + "; --seed " + std::to_string(*options.m_Seed) +
                   " would play another match (leave --seed out to use the recorded one)";
        run.m_Seed = recorded;
    } else if (options.m_Seed) {
        run.m_Seed = *options.m_Seed;
    } else {
        return "'" + path + "' keeps no seed (it was recorded before recordings kept one); give the seed it was "
               "recorded with: --seed N";
    }
    // Starting values for recordings that lack a level or mode tag. A level option of 0 means none
    // was given and selects the first level.
    run.m_Level_Index = options.m_Level > 0 ? options.m_Level - 1 : 0;
    run.m_Is_Challenge = options.m_Is_Challenge;
    run.m_Is_Very_Hard = options.m_Is_Very_Hard;
    if (const std::string* level = log.Find_Tag("level")) {
        int recorded = 0;
        const char* end = level->data() + level->size();
        // Below 1 is refused here because the index is the level minus 1 and would turn negative.
        // The upper limit is left to Check_Level_In_Set, which knows the content.
        if (auto [ptr, ec] = std::from_chars(level->data(), end, recorded); ec != std::errc() || ptr != end || recorded < 1)
            return "'" + path + "' keeps an unreadable level '" + *level + "'";
        if (options.m_Level > 0 && options.m_Level != recorded)
            return "'" + path + "' was recorded on level " + *level + "; --level " + std::to_string(options.m_Level) +
                   " would play another match (leave --level out to use the recorded one)";
        run.m_Level_Index = recorded - 1;
    }
    if (const std::string* mode = log.Find_Tag("mode")) {
        if (*mode != "story" && *mode != "very-hard" && *mode != "challenge")
            return "'" + path + "' keeps an unknown mode '" + *mode + "'";
        // The two mode flags are both false for story and also when no mode was given, so a
        // separate flag tells whether there is a choice to compare.
        if (options.m_Has_Mode && *mode != Mode_Name(options.m_Is_Challenge, options.m_Is_Very_Hard))
            return "'" + path + "' was recorded in mode " + *mode + "; --mode " +
                   Mode_Name(options.m_Is_Challenge, options.m_Is_Very_Hard) +
                   " would play another match (leave --mode out to use the recorded one)";
        // Both flags are overwritten, so a "story" tag clears them.
        run.m_Is_Challenge = *mode == "challenge";
        run.m_Is_Very_Hard = *mode == "very-hard";
    }
    return {};
}

// Plays one match from setup to report inside its own engine. The order matters: the save before
// the engine, the replay before the first frame, the very hard switch before Begin.
Match_Run_Result Play_Headless_Match(App_Runtime& runtime, const Match_Run& run)
{
    Prepare_Fresh_Match_Save(run.m_Level_Index, run.m_Is_Challenge);
    Match_Run_Result result;
    const auto started = std::chrono::steady_clock::now();
    {
        engine::Engine engine(engine::Engine_Config{run.m_Seed, true, true});
        auto& input = engine.Add_System(std::make_unique<engine::Input_System>());
        if (run.m_Replay) input.Start_Replay(*run.m_Replay);
        runtime.Add_Game_Systems(engine, false);
        runtime.Register_Scenes(engine.Get_Scenes());
        if (run.m_Is_Very_Hard) Use_Very_Hard_Variant(runtime, engine);
        runtime.Begin(engine, In_Game_Scene::k_Scene_Name);
        if (run.m_Without_Monsters) {
            // The record is read when the scene loads, at the end of the first frame.
            runtime.Get_Setup_Record()->m_All_Boss_Join_Game.clear();
            runtime.Get_Setup_Record()->m_All_Boss_By_Type.clear();
        }
        bool autopilot = false;
        int frames_After_Result = 0;
        bool is_Shown = false;
        // The cap is counted in frames, 50 to a simulated second, so 10 seconds allow 500 frames
        // however fast the machine runs.
        const std::int64_t max_Frames = static_cast<std::int64_t>(run.m_Max_Seconds * 50.0);
        for (std::int64_t frame = 0; frame < max_Frames; ++frame) {
            engine.Step_Frame();
            // Tried again each frame until the characters have spawned and the human is found,
            // then left alone. A replay gets no autopilot, because the recorded input plays the
            // human.
            if (!autopilot && !run.m_Replay)
                if (Game_Controller* controller = Game_Controller::Instance(); controller && controller->Check_Spawn_Character_Done())
                    if (Player_Manager* roster = Player_Manager::Instance())
                        if (Data_Player* human = roster->Get_Data_Player(controller->Get_Player_Curr())) {
                            human->Set_Autopilot(true);
                            autopilot = true;
                        }
            // The controller's flag, not a scene-wide search each frame (that would cost more than a frame).
            // The result screen opens once the advertisement step is done, a frame or two later.
            Game_Controller* controller = Game_Controller::Instance();
            is_Shown = controller && controller->Get_Is_Show_UI_Win_Lose();
            if (run.m_After_Frame) run.m_After_Frame();
            // Runs ten more frames after the first one that shows the result, then leaves on the
            // eleventh.
            if (is_Shown && ++frames_After_Result > 10) break;
        }
        // Collected before the block closes, because the engine and its scenes are destroyed
        // there.
        result.m_Report = Match_Report::Collect();
        // Judged by the last frame played: a result that appears just before the cap still counts,
        // even if the ten extra frames did not fit.
        result.m_Report.m_Is_Stopped_At_Cap = !is_Shown;
    }
    // Measured after the block, so the time includes building and tearing down the engine.
    result.m_Wall_Milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return result;
}

// Starts from the report's own fields and adds what identifies the run; a key set here replaces
// one of the same name.
nlohmann::json Match_Line_Json(const Match_Run& run, const Match_Run_Result& result)
{
    nlohmann::json line = result.m_Report.To_Json();
    line["level"] = run.m_Level_Index + 1;
    line["mode"] = Mode_Name(run.m_Is_Challenge, run.m_Is_Very_Hard);
    line["seed"] = run.m_Seed;
    // Adding a half before the cast rounds to the nearest millisecond: 12.6 becomes 13, 12.4
    // becomes 12.
    line["wall_ms"] = static_cast<std::int64_t>(result.m_Wall_Milliseconds + 0.5);
    // Sixteen hexadecimal digits and the terminator. The checksum travels as text because many
    // JSON readers hold numbers as doubles, which lose digits above 2^53.
    char checksum[17];
    std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(result.m_Report.m_Checksum));
    line["checksum"] = checksum;
    return line;
}

// Returns 1 when the recording cannot be loaded and 2 when the recording, options or level do not
// fit together. Otherwise it returns 0, even if a match hit the cap.
int Run_Headless_Matches(const App_Options& options, App_Runtime& runtime, std::uint64_t seed, std::ostream& out,
                         std::ostream& err)
{
    // Declared at function level because each run only points to it.
    engine::Input_Log replay;
    if (!options.m_Replay_Input_Path.empty()) {
        std::string error;
        if (!engine::Input_Log::Load_File(options.m_Replay_Input_Path, replay, error)) {
            err << "bedlock: cannot replay '" << options.m_Replay_Input_Path << "': " << error << "\n";
            return 1;
        }
    }
    Match_Run first;
    first.m_Level_Index = options.m_Level > 0 ? options.m_Level - 1 : 0;
    first.m_Is_Challenge = options.m_Is_Challenge;
    first.m_Is_Very_Hard = options.m_Is_Very_Hard;
    first.m_Seed = seed;
    if (!options.m_Replay_Input_Path.empty()) {
        if (std::string problem = Read_Recording(replay, options, runtime.Get_Content_Id(), first); !problem.empty()) {
            err << "bedlock: cannot replay: " << problem << "\n";
            return 2;
        }
        first.m_Replay = &replay;
    }
    // Checked after the recording is read, since its tags may have replaced the level and mode.
    if (std::string problem = Check_Level_In_Set(runtime.Get_Content(), first.m_Level_Index + 1, first.m_Is_Challenge,
                                                 first.m_Is_Very_Hard);
        !problem.empty()) {
        err << "bedlock: " << problem << "\n";
        return 2;
    }
    for (int i = 0; i < options.m_Matches; ++i) {
        Match_Run run = first;
        // Each match gets the next seed: starting at 7, three matches use 7, 8 and 9. Any one can
        // be repeated alone from its printed seed.
        run.m_Seed = first.m_Seed + static_cast<std::uint64_t>(i);
        const Match_Run_Result result = Play_Headless_Match(runtime, run);
        const nlohmann::json line = Match_Line_Json(run, result);
        // A match that never ended is a fault of the game, not a result; say so beside the line.
        if (result.m_Report.m_Is_Stopped_At_Cap)
            err << "bedlock: match " << (i + 1) << " (level " << run.m_Level_Index + 1 << " "
                << Mode_Name(run.m_Is_Challenge, run.m_Is_Very_Hard) << ", seed " << run.m_Seed << ") was stopped at the "
                << run.m_Max_Seconds << " s safety cap without a result\n";
        if (options.m_Json) {
            out << line.dump() << "\n";
        } else {
            // Text values are converted to std::string first, as streaming a JSON string directly
            // would print its quotes; numbers need no conversion.
            out << "match " << (i + 1) << ": level " << line["level"] << " " << std::string(line["mode"]) << ", seed "
                << run.m_Seed << ": " << std::string(line["result"]) << " after " << result.m_Report.m_Clock_Seconds
                << " s of clock (simulated in " << line["wall_ms"] << " ms), checksum " << std::string(line["checksum"])
                << "\n";
        }
        // Flushed per match so that a reader on a pipe sees each result as it finishes.
        out.flush();
    }
    return 0;
}
