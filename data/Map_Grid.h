// Map_Grid: rules of the tile grid: door shifts and reflections, placement capture, walkability, reachability.
#pragma once

#include "core/Enums_type.h"
#include "data/Map_Records_type.h"
#include "engine/Math_Types.h"

#include <optional>
#include <vector>

class Map_Grid {
public:
    // Top <-> Bottom, Left <-> Right (5 - value for 1..4); every other direction gives None.
    static Type_Direction Get_Reflect_Direction(Type_Direction input);
    // One cell in the direction: Top y + 1, Left x - 1, Right x + 1, Bottom y - 1, otherwise no shift.
    static engine::Vec2_Int Get_Direction_Offset(Type_Direction direction);
    // Where a placement is built: a door stands one cell off its recorded cell, in its move direction.
    static engine::Vec3 Get_Build_Position(const Prefap_Holder& holder);

    // Nearest whole cell, for negative coordinates too: "add 0.5 and cut toward zero" would record -0.6
    // as 0 and shift every tile left of or below the origin by one cell.
    static int Capture_Coordinate(float value);
    static Prefap_Holder Capture_Placement(Type_Tile type_Tile, engine::Vec3 local_Position,
                                           Type_Direction move_Door, Type_Direction direction_Door);

    // The Type_Tile of the same name as a cell code; nothing for None (0) and for numbers that are no code.
    static std::optional<Type_Tile> Get_Tile_Of_Cell(int cell_Code);
    static bool Is_Wall(Type_Tile_ID cell);
    // Walls block; empty floor, build tiles, beds, doors and restore points do not.
    static bool Is_Walkable(Type_Tile_ID cell) { return !Is_Wall(cell); }

    // Cells reachable from `start` with 4-neighbour steps over walkable cells, [y * width + x];
    // `blocked` (when given) is treated as a wall.
    static std::vector<char> Flood(const Data_Map_Layout& map, engine::Vec2_Int start,
                                   std::optional<engine::Vec2_Int> blocked = std::nullopt);
    static engine::Vec2_Int Cell_Of(engine::Vec2 point);
};
