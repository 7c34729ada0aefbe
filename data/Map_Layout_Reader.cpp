// Map_Layout_Reader: reading, converting and checking the map layouts.
#include "data/Map_Layout_Reader.h"

#include "core/Enum_Names.h"
#include "data/Level_Sheet_Rows.h"
#include "data/Map_Grid.h"
#include "engine/Json_Text.h"

#include <set>

namespace {

// Gives cells one form in the messages, such as "(3, 7)" for x = 3 and y = 7.
std::string Cell_Text(engine::Vec2_Int c)
{
    // Appended piece by piece: g++ 12 warns wrongly (-Wrestrict) about a chain of "literal" + string.
    std::string text = "(";
    text.append(std::to_string(c.x)).append(", ").append(std::to_string(c.y)).append(")");
    return text;
}

// Returns true when the node holds exactly two elements; otherwise `out` keeps the value the
// caller gave it. The span of -1000 to 1000 is a coarse limit that knows nothing of the map, so
// callers still have to test the cell against the map or the room.
bool Read_Cell(const Json_Reader& node, engine::Vec2_Int& out)
{
    std::vector<Json_Reader> xy = node.Elements(2);
    if (xy.size() != 2) {
        // A wrong element count is reported here for an array; a node of another kind gets no
        // message from this function, just the false result.
        if (node.Is_Array()) node.Problem("expected a cell [x, y]");
        return false;
    }
    out = {xy[0].As_Int(-1000, 1000), xy[1].As_Int(-1000, 1000)};
    return true;
}

// The counterpart of Read_Cell for positions that may lie between cells; it has the same contract
// for `out` and the return value.
bool Read_Point(const Json_Reader& node, engine::Vec2& out)
{
    std::vector<Json_Reader> xy = node.Elements(2);
    if (xy.size() != 2) {
        if (node.Is_Array()) node.Problem("expected a point [x, y]");
        return false;
    }
    out = {xy[0].As_Float(-1000.0f, 1000.0f), xy[1].As_Float(-1000.0f, 1000.0f)};
    return true;
}

// Both corners are inclusive, so the wall cells on the edge of a room count as inside it.
bool Inside(engine::Vec2_Int c, engine::Vec2_Int bl, engine::Vec2_Int tr)
{
    return c.x >= bl.x && c.x <= tr.x && c.y >= bl.y && c.y <= tr.y;
}

// The export lists rows from the top; the game's y grows upwards.
void Read_Cells(const Json_Reader& tile_Map, Data_Map_Layout& map)
{
    // Leaving here keeps the width and height at 0 and m_Cells empty, which Read takes as the
    // signal to stop.
    if (!tile_Map.Expect_Object()) return;
    tile_Map.Expect_Only_Keys({"width", "height", "layers"});
    map.m_Width = tile_Map.Int("width", 4, 96, 0);
    map.m_Height = tile_Map.Int("height", 4, 96, 0);
    // A zero width or height gives an empty vector. Otherwise each cell starts as None, so a
    // skipped layer or a zero code leaves no unset cell behind.
    map.m_Cells.assign(static_cast<std::size_t>(map.m_Width) * static_cast<std::size_t>(map.m_Height), Type_Tile_ID::None);
    for (const Json_Reader& layer : tile_Map.Array("layers", 1)) {
        if (!layer.Expect_Object()) continue;
        layer.Expect_Only_Keys({"data", "height", "id", "name", "opacity", "type", "visible", "width", "x", "y"});
        int w = layer.Int("width", 0, 96);
        int h = layer.Int("height", 0, 96);
        // The results of these reads are dropped: nothing from id, name, opacity, type, visible, x
        // or y reaches the map.
        layer.Int("id", 0, 1000);
        layer.Text("name");
        layer.Int("opacity", 0, 1);
        layer.Text("type");
        layer.Bool("visible");
        layer.Int("x", 0, 0);
        layer.Int("y", 0, 0);
        // The index arithmetic below divides by the map's width, so a layer of another size would
        // land on wrong cells; it is skipped whole and the next layer is still read.
        if (w != map.m_Width || h != map.m_Height) {
            layer.Problem("expected a layer of the map's size " + std::to_string(map.m_Width) + " x " +
                          std::to_string(map.m_Height) + ", found " + std::to_string(w) + " x " + std::to_string(h));
            continue;
        }
        Json_Reader data = layer.Child("data");
        if (!data.Expect_Array()) continue;
        // An exact count keeps every index i within the map: the row stays below the height, and
        // the flipped y can't drop below 0.
        if (data.Size() != map.m_Cells.size()) {
            data.Problem("expected " + std::to_string(map.m_Cells.size()) + " cell codes (width x height), found " +
                         std::to_string(data.Size()));
            continue;
        }
        const nlohmann::json& cells = *data.Get_Node();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const nlohmann::json& value = cells[i];
            // A value that is not an integer becomes -1, so text or a fraction goes through the
            // same unknown-code check as a number.
            int code = value.is_number_integer() || value.is_number_unsigned() ? value.get<int>() : -1;
            if (!Enum_Is_Defined<Type_Tile_ID>(code)) {
                data.Element(i).Problem("unknown cell code " + engine::Json_Text::Excerpt(value) + " (expected a Type_Tile_ID value)");
                continue;
            }
            // Zero means nothing drawn in this layer, so it must not erase what an earlier layer
            // put there. Where two layers both have a code, the later one wins.
            if (code == 0) continue;
            int row = static_cast<int>(i) / map.m_Width;
            int col = static_cast<int>(i) % map.m_Width;
            // Flips the row. In a map 10 wide and 6 high, i = 23 is row 2, column 3; y becomes 6 -
            // 1 - 2 = 3 and the code is stored at 3 * 10 + 3 = 33.
            int y = map.m_Height - 1 - row;
            map.m_Cells[static_cast<std::size_t>(y * map.m_Width + col)] = static_cast<Type_Tile_ID>(code);
        }
    }
}

} // namespace

// Works in a fixed order: the cells first, then the rooms, which claim their cells in `owner`,
// then the tiles no room has claimed, then the points, and last the checks that walk the grid.
// Problems are reported and reading mostly goes on, so one run shows as many as possible; the
// returned map may therefore be incomplete and must not be taken as proof that the layout is
// valid.
Data_Map_Layout Map_Layout_Reader::Read(const Json_Reader& tile_Map, const Json_Reader& side, const std::string& name,
                                        const Sprite_Fn& sprite, bool is_Story)
{
    Data_Map_Layout map;
    map.m_Name = name;
    Read_Cells(tile_Map, map);
    // Without cells there is nothing to place or check, and the map goes back with little more
    // than its name.
    if (!side.Expect_Object() || map.m_Cells.empty()) return map;
    side.Expect_Only_Keys({"m_Ground_Tile", "m_Ground_Bounds", "m_Tutorial_Room", "m_All_Room", "m_All_Pos_Player",
                           "m_All_Point_Restore_Health"});
    map.m_Ground_Tile = sprite(side, "m_Ground_Tile");
    Json_Reader bounds = side.Child("m_Ground_Bounds");
    if (bounds.Expect_Object()) {
        bounds.Expect_Only_Keys({"x_Min", "y_Min", "x_Max", "y_Max"});
        map.m_Ground_Min = {bounds.Float("x_Min", -1000.0f, 1000.0f), bounds.Float("y_Min", -1000.0f, 1000.0f)};
        map.m_Ground_Max = {bounds.Float("x_Max", -1000.0f, 1000.0f), bounds.Float("y_Max", -1000.0f, 1000.0f)};
        // Equal edges are refused too, since they would leave an area of zero width or height.
        if (map.m_Ground_Min.x >= map.m_Ground_Max.x || map.m_Ground_Min.y >= map.m_Ground_Max.y) {
            bounds.Problem("expected x_Min < x_Max and y_Min < y_Max");
        }
    }
    map.m_Tutorial_Room = side.Text("m_Tutorial_Room");

    // Which room owns each cell (-1: outside every room).
    std::vector<int> owner(map.m_Cells.size(), -1);
    // Does no range check. Callers must know that the cell is in the map, from in_Map, from
    // checked room bounds or from a loop over the map's own size.
    auto index_Of = [&](engine::Vec2_Int c) { return static_cast<std::size_t>(c.y * map.m_Width + c.x); };
    auto in_Map = [&](engine::Vec2_Int c) { return c.x >= 0 && c.y >= 0 && c.x < map.m_Width && c.y < map.m_Height; };

    std::vector<Json_Reader> rooms = side.Array("m_All_Room", is_Story ? k_Min_Story_Rooms : 1);
    std::vector<char> complete(rooms.size(), 0);  // one bed and one door: worth the reachability checks
    std::set<std::string> names;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        const Json_Reader& node = rooms[r];
        Data_Room_Layout room;
        // An empty room is stored for a bad entry because `rooms`, `complete`, m_All_Room and the
        // numbers in `owner` share one index; dropping the entry would shift all later rooms.
        if (!node.Expect_Object()) {
            map.m_All_Room.push_back(room);
            continue;
        }
        node.Expect_Only_Keys({"name", "m_Pos_Bound_Bottom_Left", "m_Pos_Bound_Top_Right", "type_Direction_Move_Door",
                               "type_Direction_Door", "m_All_Location_Of_Turret_AI", "m_Data_Pos_Line_Up"});
        room.m_Name = node.Text("name");
        // insert(...).second is false when the name is already in the set. Empty names stay out of
        // it, so two unnamed rooms are not reported as duplicates.
        if (!room.m_Name.empty() && !names.insert(room.m_Name).second) {
            node.Problem_At("name", "the room name " + Json_Reader::Quote(room.m_Name) + " is used twice");
        }
        // The second corner is not read when the first one fails, and bounds_Ok then switches off
        // the steps that need a valid rectangle.
        bool bounds_Ok = Read_Cell(node.Child("m_Pos_Bound_Bottom_Left"), room.m_Pos_Bound_Bottom_Left) &&
                         Read_Cell(node.Child("m_Pos_Bound_Top_Right"), room.m_Pos_Bound_Top_Right);
        room.m_Type_Direction_Move_Door = node.Enum<Type_Direction>("type_Direction_Move_Door", Type_Direction::None);
        room.m_Type_Direction_Door = node.Enum<Type_Direction>("type_Direction_Door", Type_Direction::None);
        auto bl = room.m_Pos_Bound_Bottom_Left;
        auto tr = room.m_Pos_Bound_Top_Right;
        // The sides must differ by at least 2 so that a cell fits between the walls: x from 4 to 6
        // leaves column 5, while 4 to 5 is refused. With both corners in the map, the whole
        // rectangle is in it as well.
        if (bounds_Ok && (!in_Map(bl) || !in_Map(tr) || bl.x + 2 > tr.x || bl.y + 2 > tr.y)) {
            node.Problem("expected room bounds inside the map with a floor between the walls, found " + Cell_Text(bl) +
                         " .. " + Cell_Text(tr));
            bounds_Ok = false;
        }
        int beds = 0;
        int doors = 0;
        if (bounds_Ok) {
            for (int y = bl.y; y <= tr.y; ++y) {
                for (int x = bl.x; x <= tr.x; ++x) {
                    engine::Vec2_Int c{x, y};
                    // Each cell is visited once per room, so an owner found here is an earlier
                    // room, which is already in m_All_Room and can be named.
                    if (owner[index_Of(c)] >= 0) {
                        node.Problem("overlaps room " + map.m_All_Room[static_cast<std::size_t>(owner[index_Of(c)])].m_Name +
                                     " at " + Cell_Text(c));
                        // Ends both loops and turns off the later checks of this room. Cells
                        // claimed up to this point keep this room as their owner.
                        bounds_Ok = false;
                        break;
                    }
                    // The claim comes before the tile lookup, so that cells without a tile, such
                    // as plain floor, belong to the room too; the sealing check at the end depends
                    // on that.
                    owner[index_Of(c)] = static_cast<int>(r);
                    Type_Tile_ID code = map.Get_Cell(x, y);
                    auto tile = Map_Grid::Get_Tile_Of_Cell(static_cast<int>(code));
                    if (!tile) continue;
                    // Turns map cells into room cells: with the bottom-left bound at (10, 4), the
                    // cell (12, 5) is placed at (2, 1). The directions stay None except for a
                    // door, which gets the room's below.
                    Prefap_Holder holder(*tile, {static_cast<float>(x - bl.x), static_cast<float>(y - bl.y), 0.0f},
                                         Type_Direction::None, Type_Direction::None);
                    if (code == Type_Tile_ID::Bed) {
                        ++beds;
                        // With several beds or doors the last one scanned stays recorded, so these
                        // positions may be relied on only when the count is exactly 1.
                        room.m_Pos_Bed = c;
                    } else if (code == Type_Tile_ID::Door) {
                        ++doors;
                        room.m_Pos_Door = c;
                        holder.type_Direction_Move_Door = room.m_Type_Direction_Move_Door;
                        holder.type_Direction_Door = room.m_Type_Direction_Door;
                    } else if (code == Type_Tile_ID::Ground) {
                        ++room.m_Count_Ground;
                    }
                    room.list_Prefap_Holder.push_back(holder);
                }
                if (!bounds_Ok) break;
            }
        }
        // Marks the rooms whose bed and door positions are both meaningful; the grid checks at the
        // end skip the others.
        complete[r] = bounds_Ok && beds == 1 && doors == 1;
        if (bounds_Ok && (beds != 1 || doors != 1)) {
            node.Problem("room " + room.m_Name + " has " + std::to_string(beds) + " bed(s) and " + std::to_string(doors) +
                         " door(s); expected exactly one bed and one door");
        }
        // Counted over the whole rectangle, which is why it needs a scan that was not cut short by
        // an overlap.
        if (bounds_Ok && room.m_Count_Ground < k_Min_Ground_Per_Room) {
            node.Problem("room " + room.m_Name + " has " + std::to_string(room.m_Count_Ground) +
                         " build tiles; expected at least " + std::to_string(k_Min_Ground_Per_Room));
        }
        // Asks for one door but not for one bed, so a room with a missing bed still has its door
        // checked.
        if (bounds_Ok && doors == 1) {
            // The door closes onto its recorded cell in the wall line; opened, it slides into the wall beside it.
            engine::Vec2_Int d = room.m_Pos_Door;
            bool on_Edge = d.x == bl.x || d.x == tr.x || d.y == bl.y || d.y == tr.y;
            // A direction of None gives no shift and leaves the cell equal to `d`, which the tests
            // below refuse. A door at (5, 3) that moves Left opens onto (4, 3), which must then be
            // a wall.
            engine::Vec2_Int open = d + Map_Grid::Get_Direction_Offset(room.m_Type_Direction_Move_Door);
            engine::Vec2_Int front = d + Map_Grid::Get_Direction_Offset(room.m_Type_Direction_Door);
            if (!on_Edge) node.Problem("the door of " + room.m_Name + " at " + Cell_Text(d) + " is not in the room's wall");
            if (open == d || !Inside(open, bl, tr) || !Map_Grid::Is_Wall(map.Get_Cell(open.x, open.y))) {
                node.Problem_At("type_Direction_Move_Door", "the door of " + room.m_Name +
                                                                " must slide into a wall cell of the room, found " +
                                                                Cell_Text(open));
            }
            // For a door at (5, 3) in a bottom wall at y = 3, Bottom gives (5, 2), outside the
            // bounds and accepted; Top gives (5, 4), inside and refused.
            if (front == d || Inside(front, bl, tr)) {
                node.Problem_At("type_Direction_Door", "the door of " + room.m_Name + " must face out of the room");
            }
        }
        for (const Json_Reader& cell : node.Array("m_All_Location_Of_Turret_AI", 1)) {
            engine::Vec2_Int c;
            if (!Read_Cell(cell, c)) continue;
            // When the bounds are bad, every listed cell is reported, as there is no valid room to
            // hold it. A reported cell is still stored below; one that could not be read is
            // dropped.
            if (!bounds_Ok || !Inside(c, bl, tr) || map.Get_Cell(c.x, c.y) != Type_Tile_ID::Ground) {
                cell.Problem("expected a build tile of " + room.m_Name + ", found " + Cell_Text(c));
            }
            room.m_All_Location_Of_Turret_AI.push_back(c);
        }
        for (const Json_Reader& point : node.Array("m_Data_Pos_Line_Up", 1)) {
            engine::Vec2 p;
            if (Read_Point(point, p)) room.m_Data_Pos_Line_Up.push_back(p);
        }
        map.m_All_Room.push_back(std::move(room));
    }
    // An empty name passes without a message here. The lookup has to wait until all rooms have
    // been stored.
    if (!map.m_Tutorial_Room.empty() && map.Find_Room(map.m_Tutorial_Room) == nullptr) {
        side.Problem_At("m_Tutorial_Room", "no room is named " + Json_Reader::Quote(map.m_Tutorial_Room));
    }

    // Tiles outside rooms belong to the map itself.
    for (int y = 0; y < map.m_Height; ++y) {
        for (int x = 0; x < map.m_Width; ++x) {
            engine::Vec2_Int c{x, y};
            // Claimed cells were placed by their room already; adding them here would place the
            // tile twice.
            if (owner[index_Of(c)] >= 0) continue;
            Type_Tile_ID code = map.Get_Cell(x, y);
            // Reports the stray cell but does not skip it: its tile is still added to the map's
            // list below.
            if (code == Type_Tile_ID::Bed || code == Type_Tile_ID::Door || code == Type_Tile_ID::Ground) {
                side.Problem("a " + std::string(Enum_Name(code)) + " cell at " + Cell_Text(c) +
                             " lies outside every room");
            }
            auto tile = Map_Grid::Get_Tile_Of_Cell(static_cast<int>(code));
            if (tile) map.list_Prefap_Holder.emplace_back(*tile, engine::Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f),
                                                          Type_Direction::None, Type_Direction::None);
        }
    }

    std::vector<Json_Reader> starts = side.Array("m_All_Pos_Player", k_Start_Points);
    // The count passed to Array is the lower limit, so a surplus is tested separately. Surplus
    // points are reported and still read.
    if (starts.size() > static_cast<std::size_t>(k_Start_Points)) {
        side.Problem_At("m_All_Pos_Player", "expected exactly 8 start points, found " + std::to_string(starts.size()));
    }
    for (const Json_Reader& point : starts) {
        engine::Vec2 p;
        if (Read_Point(point, p)) map.m_All_Pos_Player.push_back(p);
    }
    std::vector<Json_Reader> restores = side.Array("m_All_Point_Restore_Health", 1);
    for (const Json_Reader& point : restores) {
        engine::Vec2 p;
        if (!Read_Point(point, p)) continue;
        engine::Vec2_Int c = Map_Grid::Cell_Of(p);
        // Get_Cell answers None for a cell outside the map, so a point far off the grid ends in
        // this message and not in a read past the vector.
        if (map.Get_Cell(c.x, c.y) != Type_Tile_ID::Point_Restore_Health) {
            point.Problem("expected a Point_Restore_Health cell (150) at " + Cell_Text(c));
        }
        map.m_All_Point_Restore_Health.push_back(p);
    }
    // The reverse of the loop above: that one wants a cell for each listed point, this one a
    // listed point for each cell. Together they keep the list and the grid in step.
    for (int y = 0; y < map.m_Height; ++y) {
        for (int x = 0; x < map.m_Width; ++x) {
            if (map.Get_Cell(x, y) != Type_Tile_ID::Point_Restore_Health) continue;
            bool listed = false;
            for (auto p : map.m_All_Point_Restore_Health) listed = listed || Map_Grid::Cell_Of(p) == engine::Vec2_Int{x, y};
            if (!listed) side.Problem_At("m_All_Point_Restore_Health", "the restore cell " + Cell_Text({x, y}) + " is not listed");
        }
    }

    // Reachability on the walkable grid, from the first start point.
    if (map.m_All_Pos_Player.empty()) return map;
    engine::Vec2_Int start = Map_Grid::Cell_Of(map.m_All_Pos_Player[0]);
    std::vector<char> reached = Map_Grid::Flood(map, start);
    // in_Map must come first, since points may lie outside the map and index_Of would then give a
    // wrong or out-of-range index. A true result also means that `owner` may be indexed with the
    // same cell.
    auto reachable = [&](engine::Vec2_Int c) { return in_Map(c) && reached[index_Of(c)] != 0; };
    // Point 0 is tested as well, because the origin itself may lie inside a room.
    for (std::size_t i = 0; i < map.m_All_Pos_Player.size(); ++i) {
        engine::Vec2_Int c = Map_Grid::Cell_Of(map.m_All_Pos_Player[i]);
        if (!reachable(c)) {
            side.Problem_Below("m_All_Pos_Player/" + std::to_string(i), "start point " + std::to_string(i) + " at " +
                                                                      Cell_Text(c) + " cannot be reached from start point 0");
        } else if (owner[index_Of(c)] >= 0) {
            side.Problem_Below("m_All_Pos_Player/" + std::to_string(i), "start point " + std::to_string(i) + " lies inside a room");
        }
    }
    for (std::size_t i = 0; i < map.m_All_Point_Restore_Health.size(); ++i) {
        engine::Vec2_Int c = Map_Grid::Cell_Of(map.m_All_Point_Restore_Health[i]);
        if (!reachable(c)) {
            side.Problem_Below("m_All_Point_Restore_Health/" + std::to_string(i),
                            "restore point at " + Cell_Text(c) + " cannot be reached from start point 0");
        }
    }
    for (std::size_t r = 0; r < map.m_All_Room.size() && r < rooms.size(); ++r) {
        const Data_Room_Layout& room = map.m_All_Room[r];
        // Without exactly one bed and one door, the positions used below could be unset or one of
        // several.
        if (!complete[r]) continue;
        const Json_Reader& node = rooms[r];
        if (!reachable(room.m_Pos_Door)) {
            node.Problem("the door of " + room.m_Name + " at " + Cell_Text(room.m_Pos_Door) +
                         " cannot be reached from start point 0");
        }
        // Door cells count as walkable, so this walk passes through a closed door; the bed is cut
        // off when walls block the way, not because of the door.
        if (!reachable(room.m_Pos_Bed)) {
            node.Problem("the bed of " + room.m_Name + " at " + Cell_Text(room.m_Pos_Bed) +
                         " cannot be reached from start point 0");
        }
        // A gap in the walls would let monsters reach the sleeper without breaking the door.
        std::vector<char> behind = Map_Grid::Flood(map, room.m_Pos_Bed, room.m_Pos_Door);
        // This second walk starts at the bed and treats the door as a wall, so in a sealed room it
        // stays on cells the room owns. Reaching any other cell, owned by nobody (-1) or by
        // another room, reveals a gap.
        for (std::size_t i = 0; i < behind.size(); ++i) {
            if (behind[i] && owner[i] != static_cast<int>(r)) {
                // Turns the index back into a cell: 33 in a map 10 wide is x = 3, y = 3.
                node.Problem(room.m_Name + " is open: its bed can be reached without passing its door (at " +
                             Cell_Text({static_cast<int>(i) % map.m_Width, static_cast<int>(i) / map.m_Width}) + ")");
                // One leaked cell is enough; without the break a single gap would be reported for
                // each cell outside that the walk reached.
                break;
            }
        }
        for (std::size_t i = 0; i < room.m_Data_Pos_Line_Up.size(); ++i) {
            engine::Vec2_Int c = Map_Grid::Cell_Of(room.m_Data_Pos_Line_Up[i]);
            // The order matters: `owner` is read only after reachable has confirmed that the cell
            // is in the map.
            if (!reachable(c) || owner[index_Of(c)] >= 0) {
                node.Problem_Below("m_Data_Pos_Line_Up/" + std::to_string(i),
                                "expected a reachable cell outside the rooms, found " + Cell_Text(c));
            }
        }
    }
    return map;
}

// Fills both lists of `content` by appending, one entry per listed name, so a map's position in
// its list equals its position in the index file.
void Map_Layout_Reader::Load_All(const Json_Reader& index, const Open_Fn& open, const Sprite_Fn& sprite,
                                 Game_Content& content)
{
    if (!index.Expect_Object()) return;
    index.Expect_Only_Keys({"m_All_Maps", "m_All_Map_Challenges"});
    // `is_Story` is handed on to Read, where it picks the minimum number of rooms: 8 for a story
    // map, 1 for a challenge.
    auto load_List = [&](std::string_view key, std::size_t min_Count, bool is_Story, std::vector<Data_Map_Layout>& out) {
        std::vector<Json_Reader> names = index.Array(key, min_Count);
        for (const Json_Reader& entry : names) {
            std::string name = entry.As_Text();
            auto slash = name.find('/');
            // Splits at the first slash, so "story/map_01" gives "story" and "map_01". In "a/b/c"
            // the second part is "b/c", which fails the name test because of its slash. Dots fail
            // as well, so a name can't lead out of the maps folder through "..".
            bool safe = slash != std::string::npos && Level_Sheet_Rows::Is_Safe_Name(name.substr(0, slash)) &&
                        Level_Sheet_Rows::Is_Safe_Name(name.substr(slash + 1));
            if (!safe) {
                if (!name.empty()) entry.Problem("expected a layout name \"folder/name\" of letters, digits, '_' and '-'");
                // An empty layout holds the place of the refused name; without it the later maps
                // would move up and be picked by the wrong number.
                out.emplace_back();
                continue;
            }
            Json_Reader tiles = open("maps/" + name + ".json");
            Json_Reader side = open("maps/" + name + ".rooms.json");
            // Both files are needed; if either is absent, the position is again held by an empty
            // layout and the next name is read.
            if (!tiles.Is_Present() || !side.Is_Present()) {
                out.emplace_back();
                continue;
            }
            out.push_back(Read(tiles, side, name, sprite, is_Story));
        }
    };
    // The story list needs at least one map per Type_Map value, because level rows choose their
    // map by that value; the minimum grows when the enumeration does.
    load_List("m_All_Maps", static_cast<std::size_t>(Enum_Values<Type_Map>().size()), true, content.m_All_Maps);
    load_List("m_All_Map_Challenges", 5, false, content.m_All_Map_Challenges);
}
