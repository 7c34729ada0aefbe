// Bench_Match: the shared runtime and the matches on the biggest story map.
#include "bench/Bench_Match.h"

#include <cstdlib>
#include <iostream>

#include "Build_Info.h"
#include "app/App_Runtime.h"
#include "app/Headless_Runner.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "match/In_Game_Scene.h"
#include "match/Match_Setup.h"

namespace bench {

// Function-local statics make the first call construct the runtime and load its content; later
// calls return the same object without loading again.
App_Runtime& Runtime()
{
    static App_Runtime runtime;
    static const bool loaded = [] {
        const char* dir = std::getenv("BEDLOCK_CONTENT_DIR");
        return runtime.Load_Content(dir ? dir : BEDLOCK_SOURCE_CONTENT_DIR, std::cerr);
    }();
    (void)loaded;
    return runtime;
}

Data_Info_Level Full_Size_Level(const Game_Content& content, bool is_All_Monsters)
{
    // A copy, so the changes below leave the shared content tables untouched.
    Data_Info_Level level = content.m_Data_Info_Level_Normal_Manager.Get_Data_Info_Level(0);
    // Only a strictly larger room count replaces the best, so the earliest map wins a tie: counts
    // 5, 8, 8 give index 1. The index becomes the Type_Map, which needs the maps stored in enum
    // order.
    std::size_t best = 0;
    for (std::size_t i = 0; i < content.m_All_Maps.size(); ++i)
        if (content.m_All_Maps[i].m_All_Room.size() > content.m_All_Maps[best].m_All_Room.size()) best = i;
    level.m_Type_Map = static_cast<Type_Map>(best);
    level.m_All_Player.assign(1, Model_Info_Level_Player{Type_Level::Easy, 8});
    if (is_All_Monsters) {
        // Both lists are cleared and refilled together, keeping one spawn time for each monster
        // entry.
        level.m_All_Boss.clear();
        level.m_Time_Spawner_Boss.clear();
        // The range includes both ends and relies on the monster kinds being consecutive in the
        // enum.
        for (int kind = static_cast<int>(Type_Player::Boss_Dracula); kind <= static_cast<int>(Type_Player::Boss_Medusa); ++kind) {
            level.m_All_Boss.push_back(Model_Info_Level_Boss{static_cast<Type_Player>(kind), 1});
            level.m_Time_Spawner_Boss.push_back(Model_Time{});
        }
    }
    return level;
}

void Start_Match(engine::Engine& engine, App_Runtime& runtime, const Data_Info_Level& level)
{
    Prepare_Fresh_Match_Save(0, false);
    engine.Add_System(std::make_unique<engine::Input_System>());
    runtime.Add_Game_Systems(engine, false);
    runtime.Register_Scenes(engine.Get_Scenes());
    runtime.Build_App_Wide_Objects(engine.Get_Scenes().Get_Persistent_Scene());
    // The setup record must be filled before the scene that plays from it loads.
    Match_Setup::Build(level, runtime.Get_Content(), engine.Get_Random(), *runtime.Get_Setup_Record());
    engine.Get_Scenes().Load_Scene(In_Game_Scene::k_Scene_Name);
}

void Start_Full_Size_Match(engine::Engine& engine, App_Runtime& runtime, bool is_All_Monsters)
{
    Start_Match(engine, runtime, Full_Size_Level(runtime.Get_Content(), is_All_Monsters));
}

} // namespace bench
