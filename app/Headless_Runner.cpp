// Whole matches without a window: a fresh engine and save per match, the autopilot, and the report lines.
#include "app/Headless_Runner.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "app/App_Runtime.h"
#include "engine/Engine.h"
#include "engine/Input_Log.h"
#include "engine/Input_System.h"
#include "engine/Memory_Preferences.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/In_Game_Scene.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "services/Analytics_Service.h"

void Prepare_Fresh_Match_Save(int level_Index, bool is_Challenge)
{
    UtilGame::Use_Store(std::make_unique<engine::Memory_Preferences>());
    Analytics_Service::Use_Memory_Sink();
    DataSaved::Set_Is_Complete_Tutorial(true);
    DataSaved::Set_Type_Mode_Gameplay_Playing(is_Challenge ? Type_Mode_Gameplay::Challenge : Type_Mode_Gameplay::Story);
    if (is_Challenge) DataSaved::Set_Current_Loading_Level_Mode_Challenge(level_Index);
    else DataSaved::Set_Current_Loading_Level(level_Index);
}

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
        runtime.Begin(engine, In_Game_Scene::k_Scene_Name);
        if (run.m_Without_Monsters) {
            // The record is read when the scene loads, at the end of the first frame.
            runtime.Get_Setup_Record()->m_All_Boss_Join_Game.clear();
            runtime.Get_Setup_Record()->m_All_Boss_By_Type.clear();
        }
        bool autopilot = false;
        int frames_After_Result = 0;
        bool is_Shown = false;
        const std::int64_t max_Frames = static_cast<std::int64_t>(run.m_Max_Seconds * 50.0);
        for (std::int64_t frame = 0; frame < max_Frames; ++frame) {
            engine.Step_Frame();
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
            if (is_Shown && ++frames_After_Result > 10) break;
        }
        result.m_Report = Match_Report::Collect();
        result.m_Report.m_Is_Stopped_At_Cap = !is_Shown;
    }
    result.m_Wall_Milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return result;
}

nlohmann::json Match_Line_Json(const Match_Run& run, const Match_Run_Result& result)
{
    nlohmann::json line = result.m_Report.To_Json();
    line["level"] = run.m_Level_Index + 1;
    line["mode"] = run.m_Is_Challenge ? "challenge" : "story";
    line["seed"] = run.m_Seed;
    line["wall_ms"] = static_cast<std::int64_t>(result.m_Wall_Milliseconds + 0.5);
    char checksum[17];
    std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(result.m_Report.m_Checksum));
    line["checksum"] = checksum;
    return line;
}

int Run_Headless_Matches(const App_Options& options, App_Runtime& runtime, std::uint64_t seed, std::ostream& out,
                         std::ostream& err)
{
    engine::Input_Log replay;
    if (!options.m_Replay_Input_Path.empty()) {
        std::string error;
        if (!engine::Input_Log::Load_File(options.m_Replay_Input_Path, replay, error)) {
            err << "bedlock: cannot replay '" << options.m_Replay_Input_Path << "': " << error << "\n";
            return 1;
        }
    }
    for (int i = 0; i < options.m_Matches; ++i) {
        Match_Run run;
        run.m_Level_Index = options.m_Level > 0 ? options.m_Level - 1 : 0;
        run.m_Is_Challenge = options.m_Is_Challenge;
        run.m_Seed = seed + static_cast<std::uint64_t>(i);
        run.m_Replay = options.m_Replay_Input_Path.empty() ? nullptr : &replay;
        const Match_Run_Result result = Play_Headless_Match(runtime, run);
        const nlohmann::json line = Match_Line_Json(run, result);
        // A match that never ended is a fault of the game, not a result; say so beside the line.
        if (result.m_Report.m_Is_Stopped_At_Cap)
            err << "bedlock: match " << (i + 1) << " (level " << run.m_Level_Index + 1 << " "
                << (run.m_Is_Challenge ? "challenge" : "story") << ", seed " << run.m_Seed << ") was stopped at the "
                << run.m_Max_Seconds << " s safety cap without a result\n";
        if (options.m_Json) {
            out << line.dump() << "\n";
        } else {
            out << "match " << (i + 1) << ": level " << line["level"] << " " << std::string(line["mode"]) << ", seed "
                << run.m_Seed << ": " << std::string(line["result"]) << " after " << result.m_Report.m_Clock_Seconds
                << " s of clock (simulated in " << line["wall_ms"] << " ms), checksum " << std::string(line["checksum"])
                << "\n";
        }
        out.flush();
    }
    return 0;
}
