// Tests of data/Map_Grid: door shifts and reflections, placement capture, and reachability of the shipped maps.
#include "data/Map_Grid.h"

#include "data/Content_Loader.h"
#include "tests/support/Content_Fixtures.h"

#include <gtest/gtest.h>

namespace {

// Takes one recorded door at (4, 7) through each move direction. A straight move shifts it one
// cell that way, so Left gives x = 4 - 1 = 3, and the door closes the opposite way. None and the
// two diagonals listed leave the position alone and reflect to None. The height 0.25 must come
// through unchanged.
TEST(Map_Grid, door_stands_one_cell_off_its_record_and_closes_towards_the_reflection)
{
    struct Case { Type_Direction move; float x, y; Type_Direction closes; };
    const Case cases[] = {
        {Type_Direction::Left, 3, 7, Type_Direction::Right},  {Type_Direction::Right, 5, 7, Type_Direction::Left},
        {Type_Direction::Top, 4, 8, Type_Direction::Bottom},  {Type_Direction::Bottom, 4, 6, Type_Direction::Top},
        {Type_Direction::None, 4, 7, Type_Direction::None},   {Type_Direction::Top_Left, 4, 7, Type_Direction::None},
        {Type_Direction::Right_Bottom, 4, 7, Type_Direction::None},
    };
    for (const Case& c : cases) {
        Prefap_Holder door(Type_Tile::Door, {4, 7, 0.25f}, c.move, Type_Direction::Bottom);
        engine::Vec3 at = Map_Grid::Get_Build_Position(door);
        EXPECT_EQ(at, engine::Vec3(c.x, c.y, 0.25f)) << static_cast<int>(c.move);
        EXPECT_EQ(Map_Grid::Get_Reflect_Direction(c.move), c.closes) << static_cast<int>(c.move);
    }
}

TEST(Map_Grid, only_doors_are_shifted)
{
    // The wall is given a Left move on purpose: a door with the same record would stand at (3, 7).
    Prefap_Holder wall(Type_Tile::Wall_Top, {4, 7, 0}, Type_Direction::Left, Type_Direction::None);
    EXPECT_EQ(Map_Grid::Get_Build_Position(wall), engine::Vec3(4, 7, 0));
}

TEST(Map_Grid, capture_rounds_to_the_nearest_cell_also_below_zero)
{
    struct Case { float in; int out; };
    // Halves round upwards, as floor(x + 0.5) does: -1.5 gives floor(-1.0) = -1, where rounding
    // away from zero would give -2. A plain cast to int would turn -0.6 into 0 instead of -1.
    const Case cases[] = {{2.49f, 2}, {-0.6f, -1}, {-0.4f, 0}, {0.5f, 1}, {-1.5f, -1}, {-2.51f, -3}, {7.0f, 7}, {-7.0f, -7}};
    for (const Case& c : cases) EXPECT_EQ(Map_Grid::Capture_Coordinate(c.in), c.out) << c.in;
    Prefap_Holder h = Map_Grid::Capture_Placement(Type_Tile::Ground, {2.49f, -0.6f, 0.3f}, Type_Direction::None,
                                                  Type_Direction::None);
    // Only x and y snap to the grid; the height stays 0.3.
    EXPECT_EQ(h.position, engine::Vec3(2, -1, 0.3f));
    EXPECT_EQ(h.type_Tile, Type_Tile::Ground);
}

TEST(Map_Grid, cell_codes_name_the_tile_of_the_same_name)
{
    EXPECT_EQ(Map_Grid::Get_Tile_Of_Cell(5), Type_Tile::Ground);
    EXPECT_EQ(Map_Grid::Get_Tile_Of_Cell(20), Type_Tile::Door);
    EXPECT_EQ(Map_Grid::Get_Tile_Of_Cell(140), Type_Tile::Wall_Bottom_Right_Out);
    EXPECT_EQ(Map_Grid::Get_Tile_Of_Cell(150), Type_Tile::Point_Restore_Health);
    // Codes without a tile, such as the empty cell 0, give an empty optional, so a caller has to
    // test the result before using it.
    EXPECT_FALSE(Map_Grid::Get_Tile_Of_Cell(0).has_value());
    EXPECT_FALSE(Map_Grid::Get_Tile_Of_Cell(15).has_value());
    EXPECT_TRUE(Map_Grid::Is_Wall(Type_Tile_ID::Wall_Top_Left_Out));
    EXPECT_FALSE(Map_Grid::Is_Wall(Type_Tile_ID::Door));
    EXPECT_FALSE(Map_Grid::Is_Wall(Type_Tile_ID::Point_Restore_Health));
}

TEST(Map_Grid, flood_goes_through_doors_and_around_walls_never_through_them)
{
    // 5 x 3: a wall column at x = 2 with a door in its middle.
    Data_Map_Layout map;
    map.m_Width = 5;
    map.m_Height = 3;
    map.m_Cells.assign(15, Type_Tile_ID::None);
    // Cells are stored row by row, so cell (x, y) has index y * 5 + x. The door at (2, 1) is index
    // 7 and is written after this loop, which would otherwise overwrite it with a wall.
    for (int y = 0; y < 3; ++y) map.m_Cells[static_cast<std::size_t>(y * 5 + 2)] = Type_Tile_ID::Wall_Left;
    map.m_Cells[static_cast<std::size_t>(1 * 5 + 2)] = Type_Tile_ID::Door;
    auto reached = Map_Grid::Flood(map, {0, 0});
    // Cell (4, 2) lies beyond the wall column, so the one way to it from (0, 0) is the door cell.
    EXPECT_TRUE(reached[static_cast<std::size_t>(2 * 5 + 4)]);
    // The third argument names a cell the flood may not enter. With the door closed the far side
    // is cut off, while (1, 2) on the starting side is still reached.
    auto blocked = Map_Grid::Flood(map, {0, 0}, engine::Vec2_Int{2, 1});
    EXPECT_FALSE(blocked[static_cast<std::size_t>(2 * 5 + 4)]);
    EXPECT_TRUE(blocked[static_cast<std::size_t>(2 * 5 + 1)]);
    EXPECT_FALSE(Map_Grid::Flood(map, {2, 0})[0]);  // starting on a wall reaches nothing
}

TEST(Map_Grid, every_shipped_map_reaches_each_bed_door_start_and_restore_point)
{
    Game_Content content;
    Content_Report report;
    ASSERT_TRUE(Content_Loader::Load(Content_Fixtures::Shipped_Dir(), content, report));
    std::vector<const Data_Map_Layout*> maps;
    for (const auto& m : content.m_All_Maps) maps.push_back(&m);
    for (const auto& m : content.m_All_Map_Challenges) maps.push_back(&m);
    for (const Data_Map_Layout* map : maps) {
        SCOPED_TRACE(map->m_Name);
        // An assertion, because the flood below starts from element 0.
        ASSERT_EQ(map->m_All_Pos_Player.size(), 8u);
        // One flood from the first start point serves all checks of this map: whatever it reaches
        // is connected to that start.
        auto reached = Map_Grid::Flood(*map, Map_Grid::Cell_Of(map->m_All_Pos_Player[0]));
        auto ok = [&](engine::Vec2_Int c) { return reached[static_cast<std::size_t>(c.y * map->m_Width + c.x)] != 0; };
        for (auto p : map->m_All_Pos_Player) EXPECT_TRUE(ok(Map_Grid::Cell_Of(p)));
        for (auto p : map->m_All_Point_Restore_Health) EXPECT_TRUE(ok(Map_Grid::Cell_Of(p)));
        for (const auto& room : map->m_All_Room) {
            EXPECT_TRUE(ok(room.m_Pos_Bed)) << room.m_Name;
            EXPECT_TRUE(ok(room.m_Pos_Door)) << room.m_Name;
            EXPECT_GE(room.m_Count_Ground, 3) << room.m_Name;
            // Built where the grid shows it: the recorded door cell plus the move shift is the wall it opens into.
            for (const auto& holder : room.list_Prefap_Holder) {
                if (holder.type_Tile != Type_Tile::Door) continue;
                engine::Vec3 open = Map_Grid::Get_Build_Position(holder);
                // Placements are local to their room, so the room's bottom-left bound is added to
                // get a map cell. With a bound of (10, 4), a door at local (2, 0) that moves Right
                // opens at (3, 0), which is map cell (13, 4).
                int x = room.m_Pos_Bound_Bottom_Left.x + static_cast<int>(open.x);
                int y = room.m_Pos_Bound_Bottom_Left.y + static_cast<int>(open.y);
                EXPECT_TRUE(Map_Grid::Is_Wall(map->Get_Cell(x, y))) << room.m_Name;
            }
        }
        EXPECT_GE(map->m_Width, 26);
        EXPECT_LE(map->m_Width, 50);
    }
    // The minimum of eight rooms holds for the ordinary maps alone; challenge maps go through the
    // loop above but are not held to it.
    for (const auto& map : content.m_All_Maps) EXPECT_GE(map.m_All_Room.size(), 8u) << map.m_Name;
}

} // namespace
