// Map_Grid: door shifts, placement capture and the flood fill behind the reachability checks.
#include "data/Map_Grid.h"

#include "core/Enum_Names.h"

#include <cmath>
#include <deque>

// Stateless helpers for the tile grid, covering directions, rounding to cells, cell codes and
// reachability. Capture_Placement and Cell_Of share the rounding in Capture_Coordinate, so a
// placement and a point at the same x and y land in the same cell. Flood decides what blocks
// through Is_Walkable and thus Is_Wall, so a change to the wall range also changes reachability.
Type_Direction Map_Grid::Get_Reflect_Direction(Type_Direction input)
{
    int v = static_cast<int>(input);
    if (v >= 1 && v <= 4) return static_cast<Type_Direction>(5 - v);
    return Type_Direction::None;
}

engine::Vec2_Int Map_Grid::Get_Direction_Offset(Type_Direction direction)
{
    switch (direction) {
    case Type_Direction::Top: return {0, 1};
    case Type_Direction::Left: return {-1, 0};
    case Type_Direction::Right: return {1, 0};
    case Type_Direction::Bottom: return {0, -1};
    default: return {0, 0};
    }
}

engine::Vec3 Map_Grid::Get_Build_Position(const Prefap_Holder& holder)
{
    // Only doors are shifted: one recorded at (3, 4) that moves Top is built at (3, 5).
    if (holder.type_Tile != Type_Tile::Door) return holder.position;
    engine::Vec2_Int offset = Get_Direction_Offset(holder.type_Direction_Move_Door);
    return {holder.position.x + static_cast<float>(offset.x), holder.position.y + static_cast<float>(offset.y),
            holder.position.z};
}

int Map_Grid::Capture_Coordinate(float value)
{
    // Converting NaN or infinity to int is undefined, so both become 0.
    if (!std::isfinite(value)) return 0;
    // Halves round up: 2.5 gives 3 and -2.5 gives -2. The sum is done in double because in float a
    // value just below 0.5 could round up to 1.
    return static_cast<int>(std::floor(static_cast<double>(value) + 0.5));
}

Prefap_Holder Map_Grid::Capture_Placement(Type_Tile type_Tile, engine::Vec3 local_Position, Type_Direction move_Door,
                                          Type_Direction direction_Door)
{
    // Only x and y snap to the grid; z is kept as given.
    engine::Vec3 cell{static_cast<float>(Capture_Coordinate(local_Position.x)),
                      static_cast<float>(Capture_Coordinate(local_Position.y)), local_Position.z};
    return Prefap_Holder(type_Tile, cell, move_Door, direction_Door);
}

std::optional<Type_Tile> Map_Grid::Get_Tile_Of_Cell(int cell_Code)
{
    if (cell_Code == 0 || !Enum_Is_Defined<Type_Tile_ID>(cell_Code)) return std::nullopt;
    // Matched by name, so the two enumerations need not share numbers.
    return Enum_From_Name<Type_Tile>(Enum_Name(static_cast<Type_Tile_ID>(cell_Code)));
}

bool Map_Grid::Is_Wall(Type_Tile_ID cell)
{
    int v = static_cast<int>(cell);
    // Relies on the wall codes being contiguous; a code inserted between these two counts as a
    // wall.
    return v >= static_cast<int>(Type_Tile_ID::Wall_Left) && v <= static_cast<int>(Type_Tile_ID::Wall_Bottom_Right_Out);
}

engine::Vec2_Int Map_Grid::Cell_Of(engine::Vec2 point)
{
    return {Capture_Coordinate(point.x), Capture_Coordinate(point.y)};
}

std::vector<char> Map_Grid::Flood(const Data_Map_Layout& map, engine::Vec2_Int start,
                                  std::optional<engine::Vec2_Int> blocked)
{
    std::vector<char> seen(static_cast<std::size_t>(map.m_Width) * static_cast<std::size_t>(map.m_Height), 0);
    auto inside = [&](engine::Vec2_Int c) { return c.x >= 0 && c.y >= 0 && c.x < map.m_Width && c.y < map.m_Height; };
    auto open = [&](engine::Vec2_Int c) {
        // The bounds test must come first, so that Get_Cell is asked only about cells inside the
        // map.
        return inside(c) && Is_Walkable(map.Get_Cell(c.x, c.y)) && !(blocked && *blocked == c);
    };
    // A start that is outside, a wall or the blocked cell gives a result of all zeros.
    if (!open(start)) return seen;
    std::deque<engine::Vec2_Int> queue{start};
    seen[static_cast<std::size_t>(start.y * map.m_Width + start.x)] = 1;
    const engine::Vec2_Int steps[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!queue.empty()) {
        engine::Vec2_Int c = queue.front();
        queue.pop_front();
        for (auto step : steps) {
            engine::Vec2_Int n = c + step;
            if (!open(n)) continue;
            char& mark = seen[static_cast<std::size_t>(n.y * map.m_Width + n.x)];
            if (mark) continue;
            // Marked when queued, not when taken out, so a cell enters the queue at most once.
            mark = 1;
            queue.push_back(n);
        }
    }
    return seen;
}
