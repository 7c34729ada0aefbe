// Content_Loader: reads the whole content folder once into a validated Game_Content, reporting every problem.
#pragma once

#include "data/Content_Files.h"
#include "data/Content_Report.h"
#include "data/Game_Content.h"
#include "engine/Skeleton_Asset.h"
#include "engine/Sprite_Atlas.h"
#include "engine/Synth_Recipe_type.h"

#include <map>
#include <ostream>
#include <string>

// What the game reads besides the tables: the animation clips, the sound recipes and, in a build's
// content folder, the packed art.
struct Content_Assets {
    engine::Skeleton_Library m_Skeletons;
    std::map<std::string, engine::Synth_Recipe> m_Sound_Recipes;
    engine::Sprite_Atlas m_Atlas;
    bool m_Has_Atlas = false;   // false for a source folder, which holds no art/atlas.json
};

// The one reader of every file the game reads at start and in a match: the game and --check-content
// both load through it, so whatever the check accepts the game starts on, and whatever the game
// refuses the check reports.
class Content_Loader {
public:
    // Every file is read even after problems, so one run reports them all; `content` and `assets`
    // are usable only when the answer is true (a clean report).
    static bool Load(const std::string& dir, Game_Content& content, Content_Assets& assets, Content_Report& report);
    static bool Load(const Content_Files& files, Game_Content& content, Content_Assets& assets, Content_Report& report);
    // The tables alone, for callers that need no clips, sounds or art (every file is still checked).
    static bool Load(const std::string& dir, Game_Content& content, Content_Report& report);

    static constexpr std::size_t k_Max_File_Bytes = 1024 * 1024;
};

// Prints the report of the folder (or "content is clean") and answers 0 when clean, 2 otherwise.
int Run_Content_Check(const std::string& dir, std::ostream& out);
