// Tests of data/Map_Layout_Reader: a tile-map export and its side file become room and map placements.
#include "data/Map_Layout_Reader.h"

#include "tests/support/Content_Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// 9 x 7, one room in the top-left corner (walls x 0..5, y 2..6) whose door at (2, 2) opens downwards.
// Rows are listed from the top, as the export lists them.
const char* k_Tiles = R"({"width": 9, "height": 7, "layers": [{"id": 1, "name": "Tiles", "type": "tilelayer",
  "visible": true, "opacity": 1, "x": 0, "y": 0, "width": 9, "height": 7, "data": [
   70, 50, 50, 50, 50, 80,  0,  0,  0,
   30, 10,  0,  5,  5, 40,  0,  0,  0,
   30,  5,  0,  5,  5, 40,  0,  0,  0,
   30,  5,  0,  5,  5, 40,  0,  0,  0,
   90, 60, 20, 60, 60, 100, 0,  0,  0,
    0,  0,  0,  0,  0,  0,  0, 150, 0,
   60, 60, 60, 60, 60, 60, 60, 60, 60]}]})";

// Positions here count y from the bottom, while the tile rows are listed from the top. The door at
// (2, 2) slides Right into the wall cell (3, 2) and faces Bottom onto the free cell (2, 1). The
// turret spot (3, 3) is a build tile with code 5, and the start points leave out (7, 1), where the
// restore marker stands.
const char* k_Side = R"({"m_Ground_Tile": "tile/ground", "m_Ground_Bounds": {"x_Min": -0.5, "y_Min": -0.5, "x_Max": 8.5, "y_Max": 6.5},
  "m_Tutorial_Room": "Room_1",
  "m_All_Room": [{"name": "Room_1", "m_Pos_Bound_Bottom_Left": [0, 2], "m_Pos_Bound_Top_Right": [5, 6],
     "type_Direction_Move_Door": "Right", "type_Direction_Door": "Bottom",
     "m_All_Location_Of_Turret_AI": [[3, 3]], "m_Data_Pos_Line_Up": [[2, 1]]}],
  "m_All_Pos_Player": [[1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1], [8, 1], [0, 1]],
  "m_All_Point_Restore_Health": [[7, 1]]})";

// Each test builds its own copy, so it can edit one side-file entry without touching the others.
// The readers get pointers to these documents, so a Parsed must outlive the call to Read.
struct Parsed {
    nlohmann::json tiles = nlohmann::json::parse(k_Tiles);
    nlohmann::json side = nlohmann::json::parse(k_Side);
    std::string tiles_File = "tiles.json";
    std::string side_File = "side.json";
};

Data_Map_Layout Read(Parsed& p, Content_Report& report)
{
    Json_Reader tiles(&p.tiles, p.tiles_File, "", report);
    Json_Reader side(&p.side, p.side_File, "", report);
    // The callback hands back the text stored under the key as it stands, so the test needs no
    // asset lookup.
    return Map_Layout_Reader::Read(tiles, side, "test/map", [](const Json_Reader& n, std::string_view k) { return n.Text(k); },
                                   false);
}

TEST(Map_Layout_Reader, room_cells_become_placements_local_to_the_room_and_the_rest_belongs_to_the_map)
{
    Parsed p;
    Content_Report report;
    Data_Map_Layout map = Read(p, report);
    std::ostringstream out;
    report.Print(out);
    ASSERT_TRUE(report.Is_Clean()) << out.str();
    ASSERT_EQ(map.m_All_Room.size(), 1u);
    const Data_Room_Layout& room = map.m_All_Room[0];
    // The bed has code 10 in the second listed row, which is y = 6 - 1 = 5.
    EXPECT_EQ(room.m_Pos_Bed, (engine::Vec2_Int{1, 5}));
    EXPECT_EQ(room.m_Pos_Door, (engine::Vec2_Int{2, 2}));
    // Code 5 appears twice in row y = 5 and three times in each of rows 4 and 3: 2 + 3 + 3 = 8.
    EXPECT_EQ(room.m_Count_Ground, 8);
    // 17 walls + 8 build tiles + bed + door; the empty path cells carry no placement.
    EXPECT_EQ(room.list_Prefap_Holder.size(), 27u);
    bool found_Door = false;
    for (const auto& h : room.list_Prefap_Holder) {
        if (h.type_Tile == Type_Tile::Door) {
            found_Door = true;
            EXPECT_EQ(h.position, engine::Vec3(2, 0, 0));  // room origin is its bottom-left bound (0, 2)
            // The tile export marks only the door's cell; both directions come from the room's
            // entry in the side file.
            EXPECT_EQ(h.type_Direction_Move_Door, Type_Direction::Right);
            EXPECT_EQ(h.type_Direction_Door, Type_Direction::Bottom);
        } else {
            EXPECT_EQ(h.type_Direction_Move_Door, Type_Direction::None);
        }
        if (h.type_Tile == Type_Tile::Wall_Top_Left) {
            // The corner is at map cell (0, 6), and taking away the room's origin (0, 2) leaves
            // (0, 4).
            EXPECT_EQ(h.position, engine::Vec3(0, 4, 0));
        }
    }
    // Without this check the door expectations above would also pass if no door had been placed at
    // all.
    EXPECT_TRUE(found_Door);
    // Outside: the bottom wall row and the restore marker.
    EXPECT_EQ(map.list_Prefap_Holder.size(), 10u);
    // The marker is in the sixth of seven listed rows, so y = 6 - 5 = 1.
    EXPECT_EQ(map.Get_Cell(7, 1), Type_Tile_ID::Point_Restore_Health);
    EXPECT_EQ(map.m_All_Point_Restore_Health.size(), 1u);
    EXPECT_EQ(map.m_All_Pos_Player.size(), 8u);
}

TEST(Map_Layout_Reader, a_door_that_slides_into_the_floor_or_faces_inwards_is_refused)
{
    Parsed p;
    // Above the door is (2, 3), an empty path cell inside the room. Moving Top therefore finds no
    // wall to slide into, and facing Top looks into the room. Both problems must come out of one
    // read, so the first may not stop the second from being reported.
    p.side["m_All_Room"][0]["type_Direction_Move_Door"] = "Top";
    p.side["m_All_Room"][0]["type_Direction_Door"] = "Top";
    Content_Report report;
    Read(p, report);
    EXPECT_TRUE(report.Has_Problem("side.json", "/m_All_Room/0/type_Direction_Move_Door", "must slide into a wall cell"));
    EXPECT_TRUE(report.Has_Problem("side.json", "/m_All_Room/0/type_Direction_Door", "must face out of the room"));
}

TEST(Map_Layout_Reader, computer_turret_spots_must_be_build_tiles_of_their_room)
{
    Parsed p;
    // Cell (2, 4) is inside Room_1 but has code 0: it is path, not a build tile, so lying within
    // the bounds is not enough.
    p.side["m_All_Room"][0]["m_All_Location_Of_Turret_AI"] = nlohmann::json::array({nlohmann::json::array({2, 4})});
    Content_Report report;
    Read(p, report);
    EXPECT_TRUE(report.Has_Problem("side.json", "/m_All_Room/0/m_All_Location_Of_Turret_AI/0", "expected a build tile of Room_1"));
}

TEST(Map_Layout_Reader, a_start_point_inside_a_room_is_refused)
{
    Parsed p;
    // Cell (3, 4) falls within the room's bounds (0, 2) to (5, 6). The index 3 of the replaced
    // point must turn up in the reported path.
    p.side["m_All_Pos_Player"][3] = nlohmann::json::array({3, 4});
    Content_Report report;
    Read(p, report);
    EXPECT_TRUE(report.Has_Problem("side.json", "/m_All_Pos_Player/3", "lies inside a room"));
}

TEST(Map_Layout_Reader, the_committed_layouts_are_exactly_what_map_maker_writes)
{
    fs::path tool = fs::path(Content_Fixtures::Build_Dir()) / "tools" / "map_maker" / "map-maker";
    // The tool is a separate build target, so its absence skips the test instead of failing it.
    if (!fs::exists(tool)) GTEST_SKIP() << "map-maker not built at " << tool;
    // The process id keeps runs at the same time apart. Clearing the directory first matters
    // because a leftover file would be compared and counted too.
    fs::path out = fs::temp_directory_path() / ("map_maker_" + std::to_string(::getpid()));
    fs::remove_all(out);
    ASSERT_EQ(std::system((tool.string() + " " + out.string() + " > /dev/null").c_str()), 0);
    fs::path shipped = fs::path(Content_Fixtures::Shipped_Dir()) / "maps";
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) continue;
        fs::path relative = fs::relative(entry.path(), out);
        std::ifstream a(entry.path());
        // A layout with no committed counterpart leaves this stream unopened and reads as an empty
        // string, so it shows up as a difference.
        std::ifstream b(shipped / relative);
        std::string made((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
        std::string committed((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
        EXPECT_EQ(made, committed) << relative << " differs: run map-maker content/maps and commit the result";
        ++compared;
    }
    // The count also catches a tool that succeeds but writes nothing, which would leave the loop
    // with nothing to compare.
    EXPECT_EQ(compared, 71);  // 35 layouts of two files each, and the index
    fs::remove_all(out);
}

} // namespace
