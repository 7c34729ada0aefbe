// App_Runtime: what one run of the game owns from start to exit — content, art, animation tables, saves.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "data/Content_Loader.h"
#include "data/Game_Content.h"
#include "match/Data_Character_Join_Game.h"
#include "save/Remote_Settings.h"

namespace engine {
class Engine;
class Scene;
class Scene_Manager;
}

// Made before the engine and destroyed after it, so that every object that points into the content,
// the atlas or the animation tables is gone first. Its destructor clears the process-wide pointers.
class App_Runtime {
public:
    App_Runtime() = default;
    ~App_Runtime();
    App_Runtime(const App_Runtime&) = delete;
    App_Runtime& operator=(const App_Runtime&) = delete;

    // The tables, level sets, maps, animation clips, sounds and (in a build's folder) the atlas.
    // Broken content refuses the start: the report goes to `err` and the answer is false.
    bool Load_Content(const std::string& content_Dir, std::ostream& err);
    // Makes the atlas loaded with the content the one drawn from (windowed runs only: headless runs
    // never draw). Without one nothing is drawn; the rules still run.
    void Load_Art(const std::string& content_Dir);
    // Opens the save in the data folder. A damaged save is moved aside and the player is told; a
    // save that cannot be opened at all leaves the game running on a memory store, also told.
    void Open_Save(const std::string& data_Dir, std::ostream& err);

    const Game_Content& Get_Content() const { return *m_Content; }
    // Who the loaded content is: a hash of every data file it was read from (16 hex digits), kept in
    // recordings so that a replay on other content is refused instead of silently playing another match.
    const std::string& Get_Content_Id() const { return m_Content_Id; }
    // The one match set-up record: written before "In_Game" loads, read by the match controller.
    const std::shared_ptr<Data_Character_Join_Game>& Get_Setup_Record() const { return m_Setup_Record; }
    // Builds the record for the saved current level, as the waiting room does, and loads the match.
    void Start_Match_For_Current_Level(engine::Engine& engine);
    const std::string& Get_Data_Dir() const { return m_Data_Dir; }
    // What the player should read at start (a moved-aside save, progress not kept); empty when fine.
    const std::string& Get_Start_Notice() const { return m_Start_Notice; }
    // The settings of this run's remote step (advertisement timings, rating levels, consent resets).
    const Remote_Settings& Get_Remote_Settings() const { return m_Remote_Settings; }

    // The systems every run of the game needs after input: triggers, and audio — a real device in a
    // window (silent without one), silence headless; clips are synthesised only when they can be heard.
    void Add_Game_Systems(engine::Engine& engine, bool want_Audio_Device);

    // Every scene of the game, with the runtime's content behind them.
    void Register_Scenes(engine::Scene_Manager& scenes);
    // The app-wide objects first (they live in the persistent scene), then the first scene; a match is
    // set up from the saved current level before it loads.
    void Begin(engine::Engine& engine, const std::string& scene);

    // The app-wide objects of the first scene: save store, settings, language, analytics, log
    // switch. Made once; a later start scene finds them and makes none.
    void Build_App_Wide_Objects(engine::Scene& scene);

    static App_Runtime* Get_Current() { return s_Current; }

private:
    std::unique_ptr<Game_Content> m_Content = std::make_unique<Game_Content>();
    std::shared_ptr<Data_Character_Join_Game> m_Setup_Record = std::make_shared<Data_Character_Join_Game>();
    Content_Assets m_Assets;
    std::string m_Data_Dir;
    std::string m_Content_Id;
    std::string m_Start_Notice;
    Remote_Settings m_Remote_Settings;
    static inline App_Runtime* s_Current = nullptr;
};
