// Map_Layout_Reader: turns a tile-map export and its side file into a checked Data_Map_Layout.
#pragma once

#include "data/Game_Content.h"
#include "data/Json_Reader.h"

#include <functional>
#include <string>
#include <string_view>

class Map_Layout_Reader {
public:
    using Open_Fn = std::function<Json_Reader(const std::string& relative)>;
    using Sprite_Fn = std::function<std::string(const Json_Reader& node, std::string_view key)>;

    static constexpr int k_Min_Story_Rooms = 8;
    static constexpr int k_Min_Ground_Per_Room = 3;
    static constexpr int k_Start_Points = 8;

    // Reads maps/maps.json and every layout it lists ("story/map_01" -> maps/story/map_01.json and
    // maps/story/map_01.rooms.json) into the story and challenge lists of `content`.
    static void Load_All(const Json_Reader& index, const Open_Fn& open, const Sprite_Fn& sprite, Game_Content& content);

    // One layout: placements per room and outside, start and restore points, then every check
    // (one bed and one door per room, sealed rooms, reachability from the first start point).
    static Data_Map_Layout Read(const Json_Reader& tile_Map, const Json_Reader& side, const std::string& name,
                                const Sprite_Fn& sprite, bool is_Story);
};
