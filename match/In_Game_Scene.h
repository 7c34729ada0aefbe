// In_Game_Scene: the builder of the "In_Game" scene and the templates a match needs.
#pragma once

#include "match/Data_Character_Join_Game.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
class Scene_Manager;
class Template_Registry;
}
class Game_Content;

// The scene's own settings (what a designer sets on the match scene).
struct In_Game_Scene_Settings {
    int m_Time_Spawn_Boss_Start_Game = 30;
    // Seconds between a challenge wave's release and the next countdown.
    int m_Time_Delay_Each_Wave = 5;
    std::vector<int> m_Data_AB_Easy_Count_Down;
    std::vector<int> m_Data_AB_Normal_Count_Down;
    std::vector<int> m_Data_AB_Hard_Count_Down;
};

// The app hands the loaded content and its one set-up record here once; both must outlive every
// load of the scene. The builder makes the scene's singletons and panels and places nothing else:
// the match controller places the map when its start routine reaches stage 1.
class In_Game_Scene {
public:
    static constexpr const char* k_Scene_Name = "In_Game";

    In_Game_Scene() = delete;

    static void Register(engine::Scene_Manager& scenes, engine::Template_Registry& templates, const Game_Content& content,
                         std::shared_ptr<const Data_Character_Join_Game> record, In_Game_Scene_Settings settings = {});
    static void Build(engine::Scene& scene, const Game_Content& content,
                      std::shared_ptr<const Data_Character_Join_Game> record, const In_Game_Scene_Settings& settings);
    // Placeholders for every tile and character body the content names that has no template yet.
    static void Register_Templates(engine::Template_Registry& templates, const Game_Content& content);
};
