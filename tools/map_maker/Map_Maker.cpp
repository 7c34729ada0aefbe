// Map_Maker: the authoring tool that draws the story and challenge layouts as tile-map exports plus side files.
//
// Usage: map-maker OUTPUT_DIR   (normally content/maps). The output is deterministic; commit it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Cell codes of the tile grid (the Type_Tile_ID values).
enum Code : int {
    // These numbers go unchanged into the exported data array, so altering one changes what the
    // maps say. None is also the open floor: the halls and the lane from a door to its bed hold
    // it.
    None = 0, Ground = 5, Bed = 10, Door = 20, Wall_Left = 30, Wall_Right = 40, Wall_Top = 50, Wall_Bottom = 60,
    Wall_Top_Left = 70, Wall_Top_Right = 80, Wall_Bottom_Left = 90, Wall_Bottom_Right = 100,
    Wall_Top_Left_Out = 110, Wall_Top_Right_Out = 120, Wall_Bottom_Left_Out = 130, Wall_Bottom_Right_Out = 140,
    Restore = 150,
};

// The wall that holds the door. It also decides where the bed stands, which cells are cleared and
// where the line-up cells lie.
enum class Side { Top, Bottom, Left, Right };

struct Cell {
    int x = 0;
    int y = 0;
};

// One room in map coordinates, filled in by Add_Room. Write_Layout exports the bounds, the two
// direction words and the two cell lists; the door cell is not among them, but Make_Story reads it
// to keep pillars away.
struct Room {
    std::string name;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // outer bounds, walls included
    Side door_Side = Side::Bottom;
    Cell door;
    // Runs along the door's wall: Right for a top or bottom wall, Top for a left or right one.
    std::string move;
    std::string facing;
    // At most five build cells, nearest to the door first.
    std::vector<Cell> ai_Spots;
    std::vector<Cell> line_Up;
};

// The grid and the lists that describe it, built side by side. A restore point needs both its cell
// and its entry in restores, because the two go to different output files.
struct Layout {
    int width = 0;
    int height = 0;
    std::vector<int> cells;  // [y * width + x], y up
    std::vector<Room> rooms;
    std::vector<Cell> starts;
    std::vector<Cell> restores;

    // There is no range check: with a width of 32, At(32, 0) would reach cell (0, 1).
    int& At(int x, int y) { return cells[static_cast<std::size_t>(y * width + x)]; }
    void Init(int w, int h)
    {
        width = w;
        height = h;
        cells.assign(static_cast<std::size_t>(w * h), None);
        for (int x = 0; x < w; ++x) {
            At(x, 0) = Wall_Bottom;
            At(x, h - 1) = Wall_Top;
        }
        for (int y = 0; y < h; ++y) {
            At(0, y) = Wall_Left;
            At(w - 1, y) = Wall_Right;
        }
        // Both loops above write the corner cells, so the corner codes have to come last.
        At(0, 0) = Wall_Bottom_Left_Out;
        At(w - 1, 0) = Wall_Bottom_Right_Out;
        At(0, h - 1) = Wall_Top_Left_Out;
        At(w - 1, h - 1) = Wall_Top_Right_Out;
    }
};

// A room box with its door on `side`, `door_Along` cells from the wall's start; the bed stands against the
// far wall in line with the door so the way to it stays free of build tiles.
void Add_Room(Layout& map, int x0, int y0, int w, int h, Side side, int door_Along)
{
    Room room;
    // Numbered from 1 in the order of the calls. Write_Layout names Room_4 as the tutorial room,
    // so reordering the calls moves the tutorial.
    room.name = "Room_" + std::to_string(map.rooms.size() + 1);
    room.x0 = x0;
    room.y0 = y0;
    // The bounds are inclusive: x0 = 1 with w = 6 ends at x1 = 6.
    room.x1 = x0 + w - 1;
    room.y1 = y0 + h - 1;
    room.door_Side = side;
    for (int x = room.x0; x <= room.x1; ++x) {
        map.At(x, room.y0) = Wall_Bottom;
        map.At(x, room.y1) = Wall_Top;
    }
    for (int y = room.y0; y <= room.y1; ++y) {
        map.At(room.x0, y) = Wall_Left;
        map.At(room.x1, y) = Wall_Right;
    }
    map.At(room.x0, room.y0) = Wall_Bottom_Left;
    map.At(room.x1, room.y0) = Wall_Bottom_Right;
    map.At(room.x0, room.y1) = Wall_Top_Left;
    map.At(room.x1, room.y1) = Wall_Top_Right;
    for (int y = room.y0 + 1; y < room.y1; ++y) {
        for (int x = room.x0 + 1; x < room.x1; ++x) map.At(x, y) = Ground;
    }
    Cell bed;
    Cell out;  // one step out of the room
    bool horizontal = side == Side::Top || side == Side::Bottom;
    if (horizontal) {
        // Limits the door to 1..w-4 cells from the corner, so a width of 6 allows 1 or 2. The
        // upper limit is applied last and would win in a tiny room, so w must be at least 5 to
        // keep the door off the corner.
        int max_Along = w - 3;
        if (door_Along < 1) door_Along = 1;
        if (door_Along > max_Along - 1) door_Along = max_Along - 1;
        int x = room.x0 + door_Along;
        room.door = {x, side == Side::Bottom ? room.y0 : room.y1};
        out = {0, side == Side::Bottom ? -1 : 1};
        bed = {x, side == Side::Bottom ? room.y1 - 1 : room.y0 + 1};
        room.move = "Right";
        room.facing = side == Side::Bottom ? "Bottom" : "Top";
        int step = side == Side::Bottom ? 1 : -1;
        // Clears the lane from door to bed. For a bottom door at y = 1 in a room 6 high, the bed
        // is at y = 5 and cells 2, 3 and 4 become None. The loop ends by meeting the bed, so step
        // must point towards it.
        for (int y = room.door.y + step; y != bed.y; y += step) map.At(x, y) = None;
    } else {
        // Same limits as for a top or bottom door, but measured along the height.
        int max_Along = h - 3;
        if (door_Along < 1) door_Along = 1;
        if (door_Along > max_Along - 1) door_Along = max_Along - 1;
        int y = room.y0 + door_Along;
        room.door = {side == Side::Left ? room.x0 : room.x1, y};
        out = {side == Side::Left ? -1 : 1, 0};
        bed = {side == Side::Left ? room.x1 - 1 : room.x0 + 1, y};
        room.move = "Top";
        room.facing = side == Side::Left ? "Left" : "Right";
        int step = side == Side::Left ? 1 : -1;
        for (int x = room.door.x + step; x != bed.x; x += step) map.At(x, y) = None;
    }
    map.At(room.door.x, room.door.y) = Door;
    map.At(bed.x, bed.y) = Bed;
    // Computer turrets go nearest the door first: they meet the monsters earliest there.
    std::vector<Cell> grounds;
    // Runs after the lane and the bed are written, so what is still Ground is exactly the set of
    // build cells.
    for (int y = room.y0 + 1; y < room.y1; ++y) {
        for (int x = room.x0 + 1; x < room.x1; ++x) {
            if (map.At(x, y) == Ground) grounds.push_back({x, y});
        }
    }
    auto dist = [&](Cell c) { return (c.x - room.door.x) * (c.x - room.door.x) + (c.y - room.door.y) * (c.y - room.door.y); };
    // Sorts by squared distance, then lower y, then lower x, which leaves no ties and keeps the
    // output repeatable. With x0 = 1, w = h = 6 and a bottom door at (3, 1), the first five are
    // (2, 2), (4, 2), (5, 2), (2, 3) and (4, 3).
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        for (std::size_t j = i + 1; j < grounds.size(); ++j) {
            int di = dist(grounds[i]);
            int dj = dist(grounds[j]);
            bool swap_Them = dj < di || (dj == di && (grounds[j].y < grounds[i].y || (grounds[j].y == grounds[i].y && grounds[j].x < grounds[i].x)));
            if (swap_Them) std::swap(grounds[i], grounds[j]);
        }
    }
    for (std::size_t i = 0; i < grounds.size() && i < 5; ++i) room.ai_Spots.push_back(grounds[i]);
    Cell side_Step = horizontal ? Cell{1, 0} : Cell{0, 1};
    // Two steps out from the door, its two neighbours along the wall, then three steps out: a
    // bottom door at (3, 12) gives (3, 10), (4, 10), (2, 10) and (3, 9). The map is not consulted,
    // so the caller must leave a hall at least three cells deep.
    room.line_Up.push_back({room.door.x + 2 * out.x, room.door.y + 2 * out.y});
    room.line_Up.push_back({room.door.x + 2 * out.x + side_Step.x, room.door.y + 2 * out.y + side_Step.y});
    room.line_Up.push_back({room.door.x + 2 * out.x - side_Step.x, room.door.y + 2 * out.y - side_Step.y});
    room.line_Up.push_back({room.door.x + 3 * out.x, room.door.y + 3 * out.y});
    map.rooms.push_back(room);
}

// Splits `total` cells into `count` room widths that differ by at most one.
std::vector<int> Split(int total, int count)
{
    std::vector<int> out(static_cast<std::size_t>(count), total / count);
    // The first rooms take the remainder: 30 cells over 4 rooms give 8, 8, 7, 7. The widths add up
    // to total again, so a row fills its span exactly.
    for (int i = 0; i < total % count; ++i) out[static_cast<std::size_t>(i)] += 1;
    return out;
}

// Places rooms wall to wall from left to right, all with the door on the same side, and lets
// variant shift the door pattern between rows and maps.
void Add_Row(Layout& map, int x_Start, int inner_Width, int y0, int h, int count, Side side, int variant)
{
    std::vector<int> widths = Split(inner_Width, count);
    int x = x_Start;
    for (int i = 0; i < count; ++i) {
        int w = widths[static_cast<std::size_t>(i)];
        // Moves the door one cell further with each room. For a width of 6 and variant 0 this asks
        // for 1, 2, 3, 1, and Add_Room lowers the 3 to 2. The inner choice keeps the divisor at 1
        // or more.
        Add_Room(map, x, y0, w, h, side, 1 + (variant + i) % (w - 3 > 1 ? w - 3 : 1));
        x += w;
    }
}

// Puts eight starts and three restore points into the hall given by inclusive bounds. Call it
// after the rooms are placed, since it writes Restore cells over whatever is there.
void Add_Corridor_Points(Layout& map, int y_Low, int y_High, int x_Low, int x_High)
{
    int mid = (y_Low + y_High) / 2;
    int cx = (x_Low + x_High) / 2;
    for (int i = 0; i < 8; ++i) {
        // Skips the centre column and alternates between two rows. For y 7..11 and x 1..30, mid is
        // 9 and cx is 15, so the starts run (11, 9), (12, 10), (13, 9), (14, 10), (16, 9) and on
        // to (19, 10).
        int x = cx - 4 + i + (i >= 4 ? 1 : 0);
        int y = (i % 2 == 0) ? mid : (mid + 1 <= y_High ? mid + 1 : mid);
        map.starts.push_back({x, y});
    }
    map.restores.push_back({x_Low + 1, mid});
    map.restores.push_back({x_High - 1, mid});
    map.restores.push_back({cx, y_High});
    for (const Cell& c : map.restores) map.At(c.x, c.y) = Restore;
}

// Story layout families, chosen by index: two rows round a hall; two rows with end rooms; four rows with two halls.
Layout Make_Story(int index)
{
    Layout map;
    // The index interleaves the families: 17 gives family 2 at step 5.
    int family = index % 3;
    int step = index / 3;  // 0..9: later maps are larger
    // Gives 6, 7 or 8: step 0 stays at 6, step 2 and step 6 reach 7, and step 8 collects both
    // additions.
    int room_W = 6 + (step % 3 == 2 ? 1 : 0) + (step >= 6 ? 1 : 0);
    int room_H = 6 + (step % 2);
    if (family == 0) {
        int top = 4 + step % 2;
        int bottom = 4 + (step + 1) % 2 + (step >= 5 ? 1 : 0);
        // The fuller row sets the width with rooms of exactly room_W; the other row shares the
        // same span among fewer, wider rooms.
        int cols = top > bottom ? top : bottom;
        int inner = cols * room_W;
        int hall = 5 + step % 2;
        // The extra 2 is the outer border. Step 0 has 5 columns of 6 and a hall of 5, so the map
        // is 32 by 19: bottom rooms at y 1..6, hall 7..11, top rooms 12..17.
        map.Init(inner + 2, 2 + 2 * room_H + hall);
        Add_Row(map, 1, inner, map.height - 1 - room_H, room_H, top, Side::Bottom, step);
        Add_Row(map, 1, inner, 1, room_H, bottom, Side::Top, step + 1);
        int y_Low = 1 + room_H;
        int y_High = y_Low + hall - 1;
        // Pillars break up the open hall of the larger maps; the checks prove they block no way.
        if (hall >= 6) {
            // One row above the two start rows, so a pillar cannot cover a start.
            int y = (y_Low + y_High) / 2 + 2;
            for (int x = 6; x < map.width - 6; x += 7) {
                bool clear = true;
                for (const Room& room : map.rooms) {
                    // A pillar has to be at least two columns from each door, in both rows, which
                    // keeps the way out of the rooms open.
                    clear = clear && (room.door.x - x > 1 || x - room.door.x > 1);
                    for (const Cell& c : room.line_Up) clear = clear && !(c.x == x && c.y == y);
                }
                if (clear) map.At(x, y) = Wall_Top;
            }
        }
        Add_Corridor_Points(map, y_Low, y_High, 1, map.width - 2);
    } else if (family == 1) {
        // End rooms stand in their own columns at both ends of the hall, so no door opens onto a wall.
        int per_Row = 4 + step % 2;
        int row_W = room_W > 7 ? 7 : room_W;  // keeps the widest of these maps within a phone's view
        int side_W = 6;
        int inner = per_Row * row_W;
        // Leaves one free row below and one above the end rooms: with room_H = 6 the hall covers y
        // 7..14 and the end rooms 8..13.
        int hall = room_H + 2;
        map.Init(inner + 2 * side_W + 2, 2 + 2 * room_H + hall);
        int x_Rows = 1 + side_W;
        Add_Row(map, x_Rows, inner, map.height - 1 - room_H, room_H, per_Row, Side::Bottom, step);
        Add_Row(map, x_Rows, inner, 1, room_H, per_Row, Side::Top, step + 2);
        int y_Low = 1 + room_H;
        int y_High = y_Low + hall - 1;
        // Fills the side columns above and below the hall, where no room stands; the second write
        // mirrors the first to the right end.
        for (int x = 1; x <= side_W; ++x) {
            for (int y = 1; y < map.height - 1; ++y) {
                if (y < y_Low || y > y_High) {
                    map.At(x, y) = Wall_Top;
                    map.At(map.width - 1 - x, y) = Wall_Top;
                }
            }
        }
        Add_Room(map, 1, y_Low + 1, side_W, room_H, Side::Right, 1 + step % 2);
        // The two end doors sit at different heights, 1 and 2 cells up on even steps and the
        // reverse on odd ones, so they do not face each other.
        Add_Room(map, map.width - 1 - side_W, y_Low + 1, side_W, room_H, Side::Left, 2 - step % 2);
        Add_Corridor_Points(map, y_Low, y_High, x_Rows, x_Rows + inner - 1);
    } else {
        int per_Row = 4 + (step >= 5 ? 1 : 0);
        int inner = per_Row * room_W;
        int hall = 4;
        // Free columns at both ends of the rows. The two middle rows stand back to back, so these
        // are the links between the lower and the upper hall.
        int passage = 2;
        int mid_H = room_H - 1;
        // From the bottom at step 0: rooms 1..6, hall 7..10, middle rows 11..15 and 16..20, hall
        // 21..24, rooms 25..30, inside a height of 32.
        map.Init(inner + 2 + 2 * passage, 2 + 2 * room_H + 2 * mid_H + 2 * hall);
        int x_Rooms = 1 + passage;
        int y = 1;
        Add_Row(map, x_Rooms, inner, y, room_H, per_Row, Side::Top, step);
        y += room_H + hall;
        int y_Hall_Low = 1 + room_H;
        Add_Row(map, x_Rooms, inner, y, mid_H, per_Row, Side::Bottom, step + 1);
        y += mid_H;
        Add_Row(map, x_Rooms, inner, y, mid_H, per_Row, Side::Top, step + 2);
        y += mid_H;
        int y_Hall_High_Low = y;
        Add_Row(map, x_Rooms, inner, y + hall, room_H, per_Row, Side::Bottom, step + 3);
        (void)y_Hall_Low;
        Add_Corridor_Points(map, y_Hall_High_Low, y_Hall_High_Low + hall - 1, x_Rooms, x_Rooms + inner - 1);
        // A second set of restore points in the lower hall.
        Cell extra{x_Rooms + inner / 2, 1 + room_H + hall / 2};
        // Add_Corridor_Points has already marked its own list, so this later point must set its
        // cell itself.
        map.At(extra.x, extra.y) = Restore;
        map.restores.push_back(extra);
    }
    return map;
}

// Challenge layouts: the human alone against waves, so fewer, larger rooms with many build tiles.
Layout Make_Challenge(int index)
{
    Layout map;
    int rooms = 4 + index % 2;
    int room_W = 8 + (index >= 3 ? 1 : 0);
    int room_H = 7 + index % 2;
    int inner = rooms * room_W;
    int hall = 7;
    // Only maps from index 2 on have a second row and the height for it. The hall stays 7 deep
    // either way: y 1..7 at index 0, 8..14 at index 2.
    map.Init(inner + 2, 2 + room_H + hall + (index >= 2 ? room_H : 0));
    Add_Row(map, 1, inner, map.height - 1 - room_H, room_H, rooms, Side::Bottom, index);
    int y_Low = 1;
    if (index >= 2) {
        // Two rooms fewer over the same span, so these are wider: 32 cells make two rooms of 16 at
        // index 2.
        Add_Row(map, 1, inner, 1, room_H, rooms - 2, Side::Top, index + 1);
        y_Low = 1 + room_H;
    }
    int y_High = map.height - 2 - room_H;
    Add_Corridor_Points(map, y_Low, y_High, 1, map.width - 2);
    return map;
}


// Writes the grid to base.json and the rooms and points to base.rooms.json. The base carries no
// extension, as both are appended here.
void Write_Layout(const Layout& map, const std::filesystem::path& base)
{
    {
        std::ofstream out(base.string() + ".json");
        out << "{\n  \"width\": " << map.width << ",\n  \"height\": " << map.height << ",\n  \"layers\": [\n    {\n"
            << "      \"id\": 1,\n      \"name\": \"Tiles\",\n      \"type\": \"tilelayer\",\n      \"visible\": true,\n"
            << "      \"opacity\": 1,\n      \"x\": 0,\n      \"y\": 0,\n      \"width\": " << map.width
            << ",\n      \"height\": " << map.height << ",\n      \"data\": [\n";
        for (int row = 0; row < map.height; ++row) {
            // The file lists the top row first while the grid counts y upwards, so in a map 19
            // high row 0 is y = 18.
            int y = map.height - 1 - row;
            out << "        ";
            for (int x = 0; x < map.width; ++x) {
                out << map.cells[static_cast<std::size_t>(y * map.width + x)];
                bool last = row == map.height - 1 && x == map.width - 1;
                if (!last) out << ",";
                if (x + 1 < map.width) out << " ";
            }
            out << "\n";
        }
        out << "      ]\n    }\n  ]\n}\n";
    }
    std::ofstream out(base.string() + ".rooms.json");
    auto cell = [](Cell c) { return "[" + std::to_string(c.x) + ", " + std::to_string(c.y) + "]"; };
    out << "{\n  \"m_Ground_Tile\": \"tile/ground\",\n";
    // Cells are centred on whole coordinates, so the outer edges lie half a cell further out: a
    // width of 32 spans -0.5 to 31.5.
    out << "  \"m_Ground_Bounds\": {\"x_Min\": -0.5, \"y_Min\": -0.5, \"x_Max\": " << map.width - 0.5
        << ", \"y_Max\": " << map.height - 0.5 << "},\n";
    // The name must exist in the list below. It does, because the first row added to each layout
    // has at least four rooms.
    out << "  \"m_Tutorial_Room\": \"Room_4\",\n  \"m_All_Room\": [\n";
    for (std::size_t i = 0; i < map.rooms.size(); ++i) {
        const Room& r = map.rooms[i];
        out << "    {\"name\": \"" << r.name << "\", \"m_Pos_Bound_Bottom_Left\": " << cell({r.x0, r.y0})
            << ", \"m_Pos_Bound_Top_Right\": " << cell({r.x1, r.y1}) << ",\n     \"type_Direction_Move_Door\": \""
            << r.move << "\", \"type_Direction_Door\": \"" << r.facing << "\",\n     \"m_All_Location_Of_Turret_AI\": [";
        for (std::size_t k = 0; k < r.ai_Spots.size(); ++k) out << (k ? ", " : "") << cell(r.ai_Spots[k]);
        out << "],\n     \"m_Data_Pos_Line_Up\": [";
        for (std::size_t k = 0; k < r.line_Up.size(); ++k) out << (k ? ", " : "") << cell(r.line_Up[k]);
        out << "]}" << (i + 1 < map.rooms.size() ? "," : "") << "\n";
    }
    out << "  ],\n  \"m_All_Pos_Player\": [";
    for (std::size_t k = 0; k < map.starts.size(); ++k) out << (k ? ", " : "") << cell(map.starts[k]);
    out << "],\n  \"m_All_Point_Restore_Health\": [";
    for (std::size_t k = 0; k < map.restores.size(); ++k) out << (k ? ", " : "") << cell(map.restores[k]);
    out << "]\n}\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: map-maker OUTPUT_DIR\n";
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir / "story", ec);
    std::filesystem::create_directories(dir / "challenge", ec);
    if (ec) {
        std::cerr << "map-maker: cannot create " << dir << ": " << ec.message() << "\n";
        return 1;
    }
    // Collected in memory while the layouts are written and saved as maps.json at the end, with
    // entries in generation order.
    std::ostringstream index;
    index << "{\n  \"m_All_Maps\": [\n";
    for (int i = 0; i < 30; ++i) {
        char name[32];
        // File numbers start at 1 while the generators count from 0, so map_01 is Make_Story(0).
        std::snprintf(name, sizeof name, "map_%02d", i + 1);
        Write_Layout(Make_Story(i), dir / "story" / name);
        index << "    \"story/" << name << "\"" << (i + 1 < 30 ? "," : "") << "\n";
    }
    index << "  ],\n  \"m_All_Map_Challenges\": [\n";
    for (int i = 0; i < 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "challenge_%02d", i + 1);
        Write_Layout(Make_Challenge(i), dir / "challenge" / name);
        index << "    \"challenge/" << name << "\"" << (i + 1 < 5 ? "," : "") << "\n";
    }
    index << "  ]\n}\n";
    std::ofstream(dir / "maps.json") << index.str();
    std::cout << "map-maker: wrote 30 story and 5 challenge layouts to " << dir << "\n";
    return 0;
}
