// Map_Placer: builds a map layout into the match scene — registry, rooms, tiles, beds, doors and points.
#pragma once

#include "core/Enums_type.h"
#include "data/Map_Records_type.h"
#include "engine/Math_Types.h"

namespace engine {
class Scene;
class Scene_Object;
class Template_Registry;
}
class Game_Content;
class Level_Controller;
class Room_Controller;

// Tiles are made from the templates their content names ("tile/ground", "bed/level_1"), so how a
// tile looks is whatever template is registered under its name; the placer itself only adds what the
// rules need — the build tile, bed and door components and the tags — when the template did not
// bring them.
class Map_Placer {
public:
    Map_Placer() = delete;

    // Places the layout with its cell (0, 0) at `origin` and answers its room registry. Each room
    // reports to the match controller once its tiles are built.
    static Level_Controller* Place_Map(engine::Scene& scene, const Data_Map_Layout& layout, engine::Vec3 origin);

    // Registers a plain placeholder under every tile name the content uses that has no template yet;
    // a template registered later under the same name (one that draws the tile) replaces it.
    static void Register_Tile_Templates(engine::Template_Registry& templates, const Game_Content& content);

private:
    // Markers are children of the map's object, placed by cell.
    static void Place_Line_Up_Markers(engine::Scene& scene, const Data_Map_Layout& layout, engine::Scene_Object& map);
    static void Create_Data_Room(engine::Scene& scene, const Data_Room_Layout& room_Layout, Room_Controller& room);
    static engine::Scene_Object* Create_Tile(engine::Scene& scene, const Prefap_Holder& holder,
                                             engine::Scene_Object& parent);
};
