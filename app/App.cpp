// Running the game: options, folders, the engine and its loop, windowed, headless or for one screenshot.
#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "Build_Info.h"
#include "app/App_Paths.h"
#include "app/App_Runtime.h"
#include "app/Balance_Report.h"
#include "app/Browser_Save_Menu.h"
#include "app/Headless_Runner.h"
#include "app/Render_Test_Scene.h"
#include "app/Screen_Scenes.h"
#include "app/Showcase_Scene.h"
#include "match/Game_Controller.h"
#include "match/In_Game_Scene.h"
#include "match/Match_Report.h"
#include "app/Start_Screen_Scene.h"
#include "engine/Engine.h"
#include "engine/Frame_Overlay.h"
#include "engine/Input_Log.h"
#include "engine/Input_System.h"
#include "engine/Log.h"
#include "engine/Render_System.h"
#include "engine/Sprite_Atlas.h"
#include "engine/Sqlite_Preferences.h"
#include "engine/Web_Platform.h"
#include "data/Content_Loader.h"
#include "save/Save_Transfer.h"

namespace {

constexpr const char* k_Start_Scene = "Start";

std::uint64_t Seed_From_Clock()
{
    // Only the choice of seed reads the clock; the match itself never does.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

const std::vector<std::string>& Scene_Names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {k_Start_Scene, "Home", "In_Game", std::string(k_Render_Test_Scene),
                                         std::string(k_Showcase_Scene)};
        for (const std::string& screen : Screen_Scenes::Get_Names()) list.push_back(screen);
        return list;
    }();
    return names;
}



// The scene to start in, or an error naming the known ones.
std::string Check_Scene_Name(const std::string& name)
{
    for (const std::string& known : Scene_Names())
        if (known == name) return {};
    std::string list;
    for (const std::string& known : Scene_Names()) list += (list.empty() ? "" : ", ") + known;
    return "there is no scene '" + name + "' (scenes: " + list + ")";
}

// Runs frames at the pace of real time (times the pace and the engine's play speed, which the match's
// speed control sets); several frames per picture when drawing falls behind or the game runs faster.
// `should_Stop`, asked after every frame, ends the run early.
class Frame_Pacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit Frame_Pacer(int pace) : m_Pace(std::max(pace, 1)) {}

    // Runs the frames that are due now; answers false once the run is over.
    bool Run_Due_Frames(engine::Engine& engine, engine::Render_System& renderer, const std::function<bool()>& should_Stop)
    {
        int caught_Up = 0;
        // Read before each frame: a frame may change the speed, and the next one then comes sooner or later.
        auto frame = [&] { return Frame_Length(engine); };
        auto limit = [&] { return 5 * m_Pace * engine.Get_Time().Get_Play_Speed(); };
        while (Clock::now() >= m_Next && caught_Up < limit() && !engine.Is_Quit_Requested()) {
            // Only the frame that catches up is drawn; the pictures of the others would never be seen.
            renderer.Set_Drawing_Enabled(caught_Up == limit() - 1 || Clock::now() < m_Next + frame());
            engine.Step_Frame();
            m_Next += frame();
            ++caught_Up;
            if (should_Stop && should_Stop()) engine.Request_Quit();
        }
        if (caught_Up >= limit()) m_Next = Clock::now();   // too far behind: drop the debt rather than spiral
        return !engine.Is_Quit_Requested();
    }

    Clock::time_point Get_Next() const { return m_Next; }

private:
    std::chrono::nanoseconds Frame_Length(engine::Engine& engine) const
    {
        return std::chrono::microseconds(engine::Game_Time::k_Frame_Us) / (m_Pace * engine.Get_Time().Get_Play_Speed());
    }

    int m_Pace;
    Clock::time_point m_Next = Clock::now();
};

// What a windowed run keeps until its loop ends: in a browser that is long after Run_App returned, so
// nothing here may point into Run_App's stack.
struct Windowed_Session {
    // In this order, so that the engine goes before the runtime it points into.
    std::unique_ptr<App_Runtime> m_Runtime;
    std::unique_ptr<engine::Engine> m_Engine;
    engine::Render_System* m_Render = nullptr;
    int m_Pace = 1;
    // Unpaced (a measuring run), every frame is drawn and the next one starts at once.
    bool m_Is_Paced = true;
    std::function<bool()> m_Should_Stop;
    // Runs once after the last frame and answers the exit code.
    std::function<int()> m_Finish;
};

// Natively the loop runs here and its exit code is answered; in a browser the page calls one frame per
// picture and this returns 0 at once (the session ends after the loop does).
int Run_Windowed(std::shared_ptr<Windowed_Session> session)
{
    engine::Engine& engine = *session->m_Engine;
    engine::Render_System& renderer = *session->m_Render;
    // The first frame only loads the first scene (at its end): it is not drawn, and the pace starts
    // after it, so the first picture shown is that scene's and it comes at once.
    renderer.Set_Drawing_Enabled(false);
    engine.Step_Frame();
    if (session->m_Should_Stop && session->m_Should_Stop()) engine.Request_Quit();
    renderer.Set_Drawing_Enabled(true);
    if (!session->m_Is_Paced && !engine::Web_Platform::Is_Browser()) {
        while (!engine.Is_Quit_Requested()) {
            engine.Step_Frame();
            if (session->m_Should_Stop && session->m_Should_Stop()) engine.Request_Quit();
        }
        return session->m_Finish ? session->m_Finish() : 0;
    }
    auto pacer = std::make_shared<Frame_Pacer>(session->m_Pace);
    auto finish = [session] { return session->m_Finish ? session->m_Finish() : 0; };
    if (engine::Web_Platform::Is_Browser()) {
        engine::Web_Platform::Run_Main_Loop(
            [session, pacer] { return pacer->Run_Due_Frames(*session->m_Engine, *session->m_Render, session->m_Should_Stop); },
            [session, finish]() mutable {
                const int code = finish();
                session->m_Engine.reset();
                session->m_Runtime.reset();
                return code;
            });
        return 0;
    }
    while (pacer->Run_Due_Frames(*session->m_Engine, *session->m_Render, session->m_Should_Stop))
        std::this_thread::sleep_until(pacer->Get_Next());
    return finish();
}

// When a measuring run ends: after its frames, or with the first picture of its first scene (the scene
// arrives at the end of a frame, so the picture after that is the first the player can act on). That
// moment is printed on the steady clock, which bench/startup.py compares with the moment it started us.
std::function<bool()> Measuring_Stop(const App_Options& options, engine::Engine& engine,
                                     const engine::Render_System& renderer, const std::string& scene, std::ostream& out)
{
    if (options.m_Frames > 0)
        return [&engine, frames = options.m_Frames] { return engine.Get_Time().Get_Frame_Count() >= frames; };
    if (!options.m_Quit_After_First_Frame) return {};
    return [&engine, &renderer, &out, scene, shown_Before = std::optional<std::uint64_t>()]() mutable {
        if (!shown_Before) {
            if (engine.Get_Scenes().Get_Active_Scene_Name() == scene) shown_Before = renderer.Get_Stats().m_Pictures;
            return false;
        }
        if (renderer.Get_Stats().m_Pictures == *shown_Before) return false;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        out << "bedlock: the first picture of scene " << scene << " was shown (steady clock "
            << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << " ns)" << std::endl;
        return true;
    };
}

int Run_Screenshot(const App_Options& options, engine::Engine& engine, App_Runtime& runtime,
                   engine::Render_System& renderer, std::ostream& out, std::ostream& err)
{
    const std::string scene = options.m_Scene.empty() ? k_Start_Scene : options.m_Scene;
    // Pictures nobody sees are skipped; the simulation runs exactly as it would in the window. With
    // --frames every frame is drawn, as in a window, and the last picture is the one saved.
    renderer.Set_Drawing_Enabled(false);
    runtime.Begin(engine, scene);
    engine.Step_Frame();   // the load happens at the end of this frame
    if (options.m_Frames > 0) {
        renderer.Set_Drawing_Enabled(true);
        engine.Run_Frames(options.m_Frames - 1);
    } else {
        engine.Run_Real_Seconds(options.m_Screenshot_After);
        renderer.Draw_Picture();
    }
    std::string error;
    if (!renderer.Save_Screenshot(options.m_Screenshot_Path, error)) {
        err << "bedlock: cannot take the screenshot: " << error << "\n";
        return 1;
    }
    const engine::Vec2_Int size = renderer.Get_Output_Size();
    out << "bedlock: screenshot of scene " << scene << " after ";
    if (options.m_Frames > 0) out << options.m_Frames << " frames";
    else out << options.m_Screenshot_After << " s";
    out << " written to " << options.m_Screenshot_Path << " (" << size.x << "x" << size.y << ", " << renderer.Get_Renderer_Name()
        << " renderer)\n";
    return 0;
}

} // namespace

int Run_App(const App_Options& options, std::ostream& out, std::ostream& err)
{
    if (options.m_Show_Help) {
        out << Get_App_Usage();
        return 0;
    }
    if (options.m_Show_Version) {
        out << "bedlock " << BEDLOCK_VERSION << "\n";
        return 0;
    }
    if (!options.m_Scene.empty()) {
        if (std::string error = Check_Scene_Name(options.m_Scene); !error.empty()) {
            err << "bedlock: " << error << "\n";
            return 2;
        }
    }
    std::error_code ec;
    const std::string executable = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    if (options.m_Check_Content) {
        App_Path_Result content = Resolve_Content_Dir(options.m_Check_Content_Dir, executable);
        if (!content.m_Error.empty()) {
            err << "bedlock: " << content.m_Error << "\n";
            return 2;
        }
        return Run_Content_Check(content.m_Path, out);
    }
    App_Path_Result data_Dir = Resolve_Data_Dir(options.m_Data_Dir);
    if (!data_Dir.m_Error.empty()) {
        err << "bedlock: " << data_Dir.m_Error << "\n";
        return 1;
    }
    if (!options.m_Export_Save_Path.empty() || !options.m_Import_Save_Path.empty()) {
        engine::Open_Report report;
        auto store = engine::Open_Sqlite_Preferences(std::filesystem::path(data_Dir.m_Path) / "save.db", &report);
        if (!store) {
            err << "bedlock: cannot open the save in '" << data_Dir.m_Path << "': " << report.detail << "\n";
            return 1;
        }
        if (!report.message.empty()) err << "bedlock: " << report.message << "\n";
        if (!options.m_Export_Save_Path.empty()) return Save_Transfer::Export_Save(*store, options.m_Export_Save_Path, err);
        return Save_Transfer::Import_Save(*store, options.m_Import_Save_Path, err);
    }
    App_Path_Result content_Dir = Resolve_Content_Dir(options.m_Content_Dir, executable);
    if (!content_Dir.m_Error.empty()) {
        err << "bedlock: " << content_Dir.m_Error << "\n";
        return 2;
    }
    // Made before the engine so that it outlives every object that points into it; on the heap, because
    // a browser's windowed run keeps it after this function returns.
    auto runtime_Owner = std::make_unique<App_Runtime>();
    App_Runtime& runtime = *runtime_Owner;
    if (!runtime.Load_Content(content_Dir.m_Path, err)) return 2;
    const std::uint64_t seed = options.m_Seed ? *options.m_Seed : Seed_From_Clock();
    // Headless matches play on fresh saves of their own; only a scene run uses the player's save.
    if (!options.m_Balance_Path.empty()) return Run_Balance_Report(options, runtime, out, err);
    if (options.m_Headless && options.m_Scene.empty()) return Run_Headless_Matches(options, runtime, seed, out, err);
    const bool recording = !options.m_Record_Input_Path.empty();
    if (recording)
        if (std::string problem = Check_Level_In_Set(runtime.Get_Content(), options.m_Level > 0 ? options.m_Level : 1,
                                                     options.m_Is_Challenge, options.m_Is_Very_Hard);
            !problem.empty()) {
            err << "bedlock: " << problem << "\n";
            return 2;
        }
    // A recorded match plays on a fresh save, so that anyone can replay it headless with its seed.
    if (recording) Prepare_Fresh_Match_Save(options.m_Level > 0 ? options.m_Level - 1 : 0, options.m_Is_Challenge);
    else runtime.Open_Save(data_Dir.m_Path, err);
    if (!recording) Browser_Save_Menu::Register();
    engine::Web_Platform::Set_Match_Over_Reader([] {
        const Game_Controller* controller = Game_Controller::Instance();
        return controller && controller->Get_Is_Show_UI_Win_Lose();
    });
    const std::string start_Scene = recording ? In_Game_Scene::k_Scene_Name : (options.m_Scene.empty() ? k_Start_Scene : options.m_Scene);

    engine::Engine_Config config;
    config.m_Seed = seed;
    config.m_Headless = options.m_Headless;
    config.m_Skip_Presentation = options.m_Headless;

    if (options.m_Headless) {
        engine::Engine engine(config);
        engine.Add_System(std::make_unique<engine::Input_System>());
        runtime.Add_Game_Systems(engine, false);
        runtime.Register_Scenes(engine.Get_Scenes());
        runtime.Begin(engine, start_Scene);
        engine.Run_Real_Seconds(options.m_Headless_Seconds);
        out << "bedlock: headless run of " << engine.Get_Time().Get_Frame_Count() << " frames ("
            << engine.Get_Time().Get_Unscaled_Time() << " s), seed " << config.m_Seed << "\n";
        return 0;
    }

    const bool screenshot = !options.m_Screenshot_Path.empty();
    engine::Render_Options render_Options;
    render_Options.m_Hidden = screenshot;
    render_Options.m_Vsync = !screenshot;
    render_Options.m_Keep_Pictures = screenshot;
    if (options.m_Window_Width > 0) render_Options.m_Size = {options.m_Window_Width, options.m_Window_Height};
    std::string error;
    std::unique_ptr<engine::Render_System> renderer = engine::Render_System::Open_Window(render_Options, error);
    if (!renderer) {
        err << "bedlock: " << error << "\n";
        return 1;
    }
    runtime.Load_Art(content_Dir.m_Path);

    auto session = std::make_shared<Windowed_Session>();
    session->m_Engine = std::make_unique<engine::Engine>(config);
    engine::Engine& engine = *session->m_Engine;
    // Input first: it reads the frame's events before anything else looks at them.
    engine.Add_System(std::make_unique<engine::Input_System>());
    // Before the renderer: its Render marks where the frame's update ends and the picture begins.
    engine.Add_System(std::make_unique<engine::Frame_Overlay>(*renderer, options.m_Show_Frame_Overlay));
    engine::Render_System& render = engine.Add_System(std::move(renderer));
    runtime.Add_Game_Systems(engine, !screenshot);
    runtime.Register_Scenes(engine.Get_Scenes());
    if (screenshot) {
        const int code = Run_Screenshot(options, engine, runtime, render, out, err);
        session->m_Engine.reset();
        return code;
    }

    auto* input = engine.Get_System<engine::Input_System>();
    if (recording) input->Start_Recording();
    if (recording && options.m_Is_Very_Hard) Use_Very_Hard_Variant(runtime, engine);
    runtime.Begin(engine, start_Scene);
    session->m_Runtime = std::move(runtime_Owner);
    session->m_Render = &render;
    session->m_Pace = options.m_Pace;
    if (!recording) {
        session->m_Should_Stop = Measuring_Stop(options, engine, render, start_Scene, out);
        session->m_Is_Paced = options.m_Frames == 0;
        return Run_Windowed(session);
    }

    // A recorded match ends by itself a few seconds after its result, so its log covers all of it; its
    // report line is what the headless replay of the log must print again.
    auto run = std::make_shared<Match_Run>();
    run->m_Level_Index = options.m_Level > 0 ? options.m_Level - 1 : 0;
    run->m_Is_Challenge = options.m_Is_Challenge;
    run->m_Is_Very_Hard = options.m_Is_Very_Hard;
    run->m_Seed = seed;
    auto result = std::make_shared<Match_Run_Result>();
    auto frames_After_Result = std::make_shared<int>(0);
    session->m_Should_Stop = [result, frames_After_Result] {
        Game_Controller* controller = Game_Controller::Instance();
        if (!controller || !controller->Get_Is_Show_UI_Win_Lose() || ++*frames_After_Result <= 10) return false;
        result->m_Report = Match_Report::Collect();
        return true;
    };
    session->m_Finish = [input, run, result, path = options.m_Record_Input_Path, content_Id = runtime.Get_Content_Id(), &out,
                         &err] {
        std::string error;
        // The recording says what it was played with, so that its replay needs nothing more.
        engine::Input_Log log = input->Get_Recording();
        Tag_Recording(log, *run, content_Id);
        if (!log.Save_File(path, error)) {
            err << "bedlock: cannot write the recorded input: " << error << "\n";
            return 1;
        }
        out << Match_Line_Json(*run, *result).dump() << std::endl;
        return 0;
    };
    return Run_Windowed(session);
}
