// Loading content, art and saves at start, and making the app-wide objects.
#include "app/App_Runtime.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>
#include <ostream>

#include "app/Render_Test_Scene.h"
#include "app/Screen_Scenes.h"
#include "app/Showcase_Scene.h"
#include "app/Start_Screen_Scene.h"
#include "data/Content_Loader.h"
#include "engine/Audio_System.h"
#include "engine/Trigger_System.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "match/In_Game_Scene.h"
#include "monsters/Base_Boss.h"
#include "match/Match_Setup.h"
#include "engine/Memory_Preferences.h"
#include "engine/Sqlite_Preferences.h"
#include "save/DataSaved.h"
#include "save/Daily_Quest_Manager.h"
#include "save/HandleAnalytics.h"
#include "save/Language_Manager.h"
#include "save/Remote_Config.h"
#include "save/Remote_Settings.h"
#include "save/RootManager.h"
#include "save/SoundController.h"
#include "save/UI_Log.h"
#include "save/UtilGame.h"
#include "services/AdsManager.h"
#include "services/Analytics_Service.h"
#include "services/Desktop_Notifications.h"
#include "services/Local_Ads_Provider.h"
#include "services/Local_Consent_Service.h"
#include "services/SampleNotificationController.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/UI_Ads_Cards.h"
#include "ui/match/UI_Win_Lose.h"

namespace fs = std::filesystem;

namespace {

// FNV-1a over the rules' data files, their names and bytes in name order: the same folder gives the same
// id on every machine, and any changed number changes it. Pictures, sounds and the browser page's texts
// change no rule (a windowed match and its headless replay, which loads no art, end alike), so their
// folders are left out: a build's packed atlas index, or the browser's, leaves the id as it is.
std::string Content_Id_Of(const std::string& content_Dir)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(content_Dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string top = fs::relative(it->path(), content_Dir, ec).begin()->string();
        if (it->is_directory(ec) && (top == "art" || top == "audio" || top == "web")) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    std::uint64_t hash = 1469598103934665603ULL;
    auto add = [&hash](const char* data, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= static_cast<unsigned char>(data[i]);
            hash *= 1099511628211ULL;
        }
    };
    for (const fs::path& file : files) {
        const std::string name = fs::relative(file, content_Dir, ec).generic_string();
        add(name.data(), name.size() + 1);
        std::ifstream in(file, std::ios::binary);
        char buffer[8192];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) add(buffer, static_cast<std::size_t>(in.gcount()));
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace

// Loads what a run owns and connects it to the engine, partly through process-wide pointers to
// this object's own members. Load_Content comes first, since scenes, match set-up and audio clips
// draw on its results; Open_Save has to precede Begin, which builds objects that use the data
// folder. The destructor withdraws the pointers before the members they point to are destroyed,
// and clears s_Current only if it still names this runtime.
App_Runtime::~App_Runtime()
{
    engine::Sprite_Atlas::Set_Active(nullptr);
    engine::Skeleton_Library::Set_Active(nullptr);
    if (s_Current == this) s_Current = nullptr;
}

bool App_Runtime::Load_Content(const std::string& content_Dir, std::ostream& err)
{
    s_Current = this;
    Content_Report report;
    // The same load as --check-content: tables, levels, maps, clips, sounds, the art index and atlas.
    if (!Content_Loader::Load(content_Dir, *m_Content, m_Assets, report)) {
        err << "bedlock: the game's content in '" << content_Dir << "' is broken:\n";
        report.Print(err);
        return false;
    }
    engine::Skeleton_Library::Set_Active(&m_Assets.m_Skeletons);
    m_Content_Id = Content_Id_Of(content_Dir);
    return true;
}

void App_Runtime::Load_Art(const std::string& content_Dir)
{
    // Loaded and checked with the content; a folder without a packed atlas (a source folder) runs
    // with nothing drawn.
    if (m_Assets.m_Has_Atlas) engine::Sprite_Atlas::Set_Active(&m_Assets.m_Atlas);
    else engine::Log::Info("no sprite atlas in ", (fs::path(content_Dir) / "art").string(), "; sprites are not drawn");
}

void App_Runtime::Open_Save(const std::string& data_Dir, std::ostream& err)
{
    // Kept for Build_App_Wide_Objects, which reads the remote settings from this folder.
    m_Data_Dir = data_Dir;
    engine::Open_Report report;
    auto store = engine::Open_Sqlite_Preferences(fs::path(data_Dir) / "save.db", &report);
    if (store) {
        // A store can be opened and still bring a message. The player gets the message; the detail
        // goes to the log.
        if (!report.message.empty()) {
            m_Start_Notice = report.message;
            err << "bedlock: " << report.message << "\n";
            engine::Log::Warning("save: ", report.detail);
        }
        UtilGame::Use_Store(std::move(store));
    } else {
        m_Start_Notice = "Your save could not be opened (" + report.detail +
                         "); this session's progress will not be kept. Your earlier progress is untouched.";
        err << "bedlock: " << m_Start_Notice << "\n";
        // UtilGame receives a store on either path, so the game stays playable; what goes into
        // this one is gone when the process ends.
        UtilGame::Use_Store(std::make_unique<engine::Memory_Preferences>());
    }
    Analytics_Service::Use_File_Sink(data_Dir);
}

void App_Runtime::Add_Game_Systems(engine::Engine& engine, bool want_Audio_Device)
{
    engine.Add_System(std::make_unique<engine::Trigger_System>());
    auto& audio =
        engine.Add_System(std::make_unique<engine::Audio_System>(engine::Create_Audio_Service(want_Audio_Device)));
    if (audio.Get_Service().Has_Device()) audio.Render_Clips(m_Assets.m_Sound_Recipes);
}

void App_Runtime::Register_Scenes(engine::Scene_Manager& scenes)
{
    scenes.Register_Scene("Start", [this](engine::Scene& scene) { Build_Start_Screen(scene, m_Start_Notice); });
    scenes.Register_Scene("Home", [this](engine::Scene& scene) { Canvas_Home::Create(scene, *m_Content, m_Setup_Record); });
    In_Game_Scene::Register(scenes, engine::Engine::Get().Get_Templates(), *m_Content, m_Setup_Record);
    scenes.Register_Scene(std::string(k_Render_Test_Scene), Build_Render_Test_Scene);
    scenes.Register_Scene(std::string(k_Showcase_Scene), Build_Showcase_Scene);
    Screen_Scenes::Register(scenes, *m_Content, m_Setup_Record);
}

void App_Runtime::Begin(engine::Engine& engine, const std::string& scene)
{
    Build_App_Wide_Objects(engine.Get_Scenes().Get_Persistent_Scene());
    if (scene == In_Game_Scene::k_Scene_Name) Start_Match_For_Current_Level(engine);
    else engine.Get_Scenes().Load_Scene(scene);
}

void App_Runtime::Start_Match_For_Current_Level(engine::Engine& engine)
{
    // The record is filled in place before the load is requested, so whoever shares the pointer
    // sees the new match without being handed another record.
    Match_Setup::Build_For_Current_Level(*m_Content, engine.Get_Random(), *m_Setup_Record);
    engine.Get_Scenes().Load_Scene(In_Game_Scene::k_Scene_Name);
}

void App_Runtime::Build_App_Wide_Objects(engine::Scene& scene)
{
    if (RootManager::instanceExists()) return;
    engine::Scene_Manager& scenes = scene.Get_Manager();
    engine::Scene_Object& root = scene.Create_Object("App");
    root.Add_Component<RootManager>();
    root.Add_Component<DataSaved>();
    root.Add_Component<Language_Manager>();
    root.Add_Component<HandleAnalytics>();
    root.Add_Component<UI_Log>();
    root.Add_Component<SoundController>();
    root.Add_Component<Daily_Quest_Manager>().Set_Content(m_Content.get());
    // The result screen judges the end-of-match quests through the manager that lives for the run.
    UI_Win_Lose::Set_Quest_Hook(UI_Win_Lose::Get_Daily_Quest_Hook());
    Base_Boss::Set_Quest_Hook_Kill_Monster([] { Daily_Quest_Manager::Report_Monster_Kill(); });
    scenes.Keep_Across_Scenes(root);
    // The remote step reads the settings file of the data folder once per run.
    auto run_Remote_Settings = [this] {
        if (m_Data_Dir.empty()) return;
        Remote_Config config{fs::path(m_Data_Dir)};
        m_Remote_Settings.initRemoteConfig(config);
    };
    run_Remote_Settings();

    // The game's own cards and the policy that places them; built headless too, so that a window's
    // recorded run replays alike. The cards draw from a generator of their own, never the game's.
    UI_Ads_Cards::Create(scene, m_Content->m_Data_Ads_Cards);
    engine::Scene_Object& ads = scene.Create_Object("AdsManager");
    const std::uint64_t seed = engine::Engine::Get().Get_Random().Get_Seed() ^ 0x2545f4914f6cdd1dULL;
    AdsManager& manager = ads.Add_Component<AdsManager>(std::make_unique<Local_Ads_Provider>(m_Content->m_Data_Ads_Cards, seed),
                                                        std::make_unique<Local_Consent_Service>());
    manager.Apply_Remote_Settings(m_Remote_Settings);
    manager.Set_Remote_Settings_Runner([this, run_Remote_Settings] {
        run_Remote_Settings();
        if (AdsManager* again = AdsManager::Instance()) again->Apply_Remote_Settings(m_Remote_Settings);
    });
    // Reminders reach the desktop; a headless run has none.
    if (!engine::Engine::Get().Is_Headless()) {
        engine::Scene_Object& reminders = scene.Create_Object("SampleNotificationController");
        reminders.Add_Component<SampleNotificationController>(&m_Content->m_Notification_Data, std::make_unique<Desktop_Notifications>());
        scenes.Keep_Across_Scenes(reminders);
    }
}
