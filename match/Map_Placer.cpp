// Map_Placer: placing rooms and tiles, door shifts, and handing the map's points to the registry.
#include "match/Map_Placer.h"

#include "core/Tags.h"
#include "data/Game_Content.h"
#include "data/Map_Grid.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Trigger_Shape.h"
#include "engine/Trigger_System.h"
#include "match/Data_In_Game.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"

namespace {

// Turns a layout point into a world point. Only x and y are added, so the map origin's z never
// reaches the bounds, points or turret cells built with it.
engine::Vec2 Plus(engine::Vec2 point, engine::Vec3 origin) { return {point.x + origin.x, point.y + origin.y}; }

engine::Vec2 To_Vec2(engine::Vec2_Int cell) { return cell.To_Vec2(); }

} // namespace

// Answers null when there is no Data_In_Game or the content has no name for this tile type, so
// callers must check before using the tile.
engine::Scene_Object* Map_Placer::Create_Tile(engine::Scene& scene, const Prefap_Holder& holder,
                                              engine::Scene_Object& parent)
{
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    const std::string* name = data_In_Game ? data_In_Game->Get_Content().Get_Pref_Tile(holder.type_Tile) : nullptr;
    if (!name) return nullptr;
    engine::Scene_Object* tile = engine::Engine::Get().Get_Templates().Instantiate(scene, *name, &parent);
    // A name with no usable template still yields a bare object, so the room logic can attach its
    // components even when nothing draws the tile.
    if (!tile) tile = &scene.Create_Object(*name, &parent);
    // The position is local to the parent: a room's tiles count from the room's bottom-left cell,
    // while tiles outside rooms count from the map's cell (0, 0).
    tile->Set_Local_Position(Map_Grid::Get_Build_Position(holder));
    return tile;
}

// Fills one room that Place_Map has already registered and given its bounds. A tile that cannot be
// made is skipped, and the room still reports itself done.
void Map_Placer::Create_Data_Room(engine::Scene& scene, const Data_Room_Layout& room_Layout, Room_Controller& room)
{
    if (Data_In_Game::Instance()) {
        for (const Prefap_Holder& holder : room_Layout.list_Prefap_Holder) {
            engine::Scene_Object* tile = Create_Tile(scene, holder, room.Get_Object());
            if (!tile) continue;
            if (holder.type_Tile == Type_Tile::Ground) {
                // Joins the room's free list at once, so the room has its build tiles from placement on.
                Ground_Controller* ground = tile->Get_Component<Ground_Controller>();
                // A component brought by the template is kept and reused; adding another without
                // looking first would leave two on one tile. Beds and doors below follow the same
                // pattern.
                if (!ground) ground = &tile->Add_Component<Ground_Controller>();
                ground->Set_Room_Controller(&room);
            } else if (holder.type_Tile == Type_Tile::Bed) {
                Bed_Controller* bed = tile->Get_Component<Bed_Controller>();
                if (!bed) bed = &tile->Add_Component<Bed_Controller>();
                bed->Set_Room_Controller(&room);
            } else if (holder.type_Tile == Type_Tile::Door) {
                Door_Controller* door = tile->Get_Component<Door_Controller>();
                if (!door) door = &tile->Add_Component<Door_Controller>();
                door->Set_Room_Controller(&room);
                // The layout stores the way the door moves, and the door is given the reflected
                // direction first and its facing second.
                door->Set_Directions(Map_Grid::Get_Reflect_Direction(holder.type_Direction_Move_Door),
                                     holder.type_Direction_Door);
            }
        }
    }
    // Whether or not tiles were built: the controller waits for every room.
    if (Game_Controller* controller = Game_Controller::Instance()) controller->Notify_Create_Room_Done();
}

// Builds in a fixed order: map object and registry, empty rooms, room tiles, loose tiles, line-up
// markers, then points, walkable cells and tutorial. The returned registry is a component of the
// map object, so it lives only as long as that object does.
Level_Controller* Map_Placer::Place_Map(engine::Scene& scene, const Data_Map_Layout& layout, engine::Vec3 origin)
{
    engine::Scene_Object& map = scene.Create_Object(layout.m_Name.empty() ? "Map" : layout.m_Name);
    map.Set_Tag(Tags::Map);
    map.Set_Position(origin);
    Level_Controller& registry = map.Add_Component<Level_Controller>();
    engine::Scene_Object& rooms = scene.Create_Object("Rooms", &map);
    // Keeps the container on the map's origin, so that a room's local position is simply its
    // bottom-left cell.
    rooms.Set_Local_Position(engine::Vec3{});
    registry.Set_Parent_Room(&rooms);

    // Rooms first, so the registry counts every room before the first one reports.
    std::vector<Room_Controller*> placed;
    for (const Data_Room_Layout& room_Layout : layout.m_All_Room) {
        engine::Scene_Object& object = scene.Create_Object(room_Layout.m_Name.empty() ? "Room" : room_Layout.m_Name, &rooms);
        object.Set_Local_Position(engine::Vec3{To_Vec2(room_Layout.m_Pos_Bound_Bottom_Left)});
        Room_Controller& room = object.Add_Component<Room_Controller>();
        room.Set_Level_Controller(&registry);
        // Bounds are world coordinates while the object's position is local. With the origin at
        // (100, 0) and a bottom-left cell of (2, 3), the object sits at local (2, 3) and the
        // bounds start at (102, 3).
        room.Set_Bounds(Plus(To_Vec2(room_Layout.m_Pos_Bound_Bottom_Left), origin),
                        Plus(To_Vec2(room_Layout.m_Pos_Bound_Top_Right), origin));
        std::vector<engine::Vec3> turret_Cells;
        for (engine::Vec2_Int cell : room_Layout.m_All_Location_Of_Turret_AI)
            turret_Cells.emplace_back(Plus(To_Vec2(cell), origin));
        room.Set_All_Location_Of_Turret_AI(std::move(turret_Cells));
        registry.Add_Data_To_Room_Empty(room);
        placed.push_back(&room);
    }
    // The first loop pushes exactly one room per layout entry, so index i names the same room in
    // both lists. Skipping an entry there would give rooms the wrong tiles.
    for (std::size_t i = 0; i < placed.size(); ++i) Create_Data_Room(scene, layout.m_All_Room[i], *placed[i]);

    // Tiles outside rooms: a door there only gets its closing direction.
    for (const Prefap_Holder& holder : layout.list_Prefap_Holder) {
        engine::Scene_Object* tile = Create_Tile(scene, holder, map);
        // Unlike room doors, no component is added here: a door whose template brings none stays a
        // plain tile. Its own facing is passed back unchanged.
        if (tile && holder.type_Tile == Type_Tile::Door)
            if (Door_Controller* door = tile->Get_Component<Door_Controller>())
                door->Set_Directions(Map_Grid::Get_Reflect_Direction(holder.type_Direction_Move_Door),
                                     door->Get_Type_Direction_Door());
    }

    Place_Line_Up_Markers(scene, layout, map);

    std::vector<engine::Vec2> starts;
    for (engine::Vec2 point : layout.m_All_Pos_Player) starts.push_back(Plus(point, origin));
    registry.Set_Point_Display_Player(std::move(starts));
    std::vector<engine::Vec2> restores;
    for (engine::Vec2 point : layout.m_All_Point_Restore_Health) restores.push_back(Plus(point, origin));
    registry.Set_All_Point_Restore_Health(std::move(restores));
    registry.Set_Ground_Bounds(Plus(layout.m_Ground_Min, origin), Plus(layout.m_Ground_Max, origin));

    std::vector<bool> walkable(layout.m_Cells.size());
    // Keeps the order of the layout's cells, which the registry expects row by row from the
    // bottom.
    for (std::size_t i = 0; i < layout.m_Cells.size(); ++i) walkable[i] = Map_Grid::Is_Walkable(layout.m_Cells[i]);
    registry.Set_Nav_Mesh(layout.m_Width, layout.m_Height, origin.XY(), std::move(walkable));

    // An empty name, or one that matches no room in the layout, leaves the registry without a
    // tutorial room and creates no marker.
    if (const Data_Room_Layout* tutorial = layout.m_Tutorial_Room.empty() ? nullptr : layout.Find_Room(layout.m_Tutorial_Room)) {
        engine::Scene_Object& marker = scene.Create_Object("Tut_Find_Room", &map);
        // The midpoint of the two corner cells: corners (2, 3) and (6, 9) give (4, 6). It stays in
        // map cells because the marker is a child of the map.
        engine::Vec2 centre = (To_Vec2(tutorial->m_Pos_Bound_Bottom_Left) + To_Vec2(tutorial->m_Pos_Bound_Top_Right)) * 0.5f;
        marker.Set_Local_Position(engine::Vec3{centre});
        // The marker starts hidden; the registry receives it and decides when it shows.
        marker.Set_Active(false);
        registry.Set_Tutorial(layout.m_Tutorial_Room, &marker);
    }
    return &registry;
}

// Waiting-line slots are computed from the first attacker outwards, one tile at a time, turning away
// from whatever a "Collider_Line_Up" marker covers: every room (its walls and door included) and every
// other wall, so a slot always lies on open floor outside the rooms. One box per room and one per run of
// wall cells in a row keep the markers few.
void Map_Placer::Place_Line_Up_Markers(engine::Scene& scene, const Data_Map_Layout& layout, engine::Scene_Object& map)
{
    // Switches the marker layer off against every layer, its own included, so these large boxes do
    // not interact with bodies or with each other. Without a trigger system this step is skipped
    // and the boxes are still made.
    if (auto* triggers = engine::Engine::Get().Get_System<engine::Trigger_System>())
        for (int layer = 0; layer < engine::Trigger_System::k_Layer_Count; ++layer)
            triggers->Set_Layers_Interact(Room_Controller::k_Layer_Line_Up, layer, false);
    engine::Scene_Object& markers = scene.Create_Object("Line_Up_Markers", &map);
    markers.Set_Local_Position(engine::Vec3{});
    // Takes the centres of the two corner cells, both inclusive. The extra 1 adds the half cell on
    // each side: cells 3 to 5 give centre 4 and width 3, covering 2.5 to 5.5.
    const auto add_Box = [&](engine::Vec2 bottom_Left, engine::Vec2 top_Right) {
        engine::Scene_Object& marker = scene.Create_Object("Collider_Line_Up", &markers);
        marker.Set_Tag(Tags::Collider_Line_Up);
        marker.Set_Layer(Room_Controller::k_Layer_Line_Up);
        marker.Set_Local_Position(engine::Vec3{(bottom_Left + top_Right) * 0.5f});
        marker.Add_Component<engine::Trigger_Shape>().Set_Box(top_Right - bottom_Left + engine::Vec2{1.0f, 1.0f});
    };
    // Both corners count as inside, matching the area of the room boxes, so walls already covered
    // by a room get no second marker.
    const auto in_Room = [&](int x, int y) {
        for (const Data_Room_Layout& room : layout.m_All_Room)
            if (x >= room.m_Pos_Bound_Bottom_Left.x && x <= room.m_Pos_Bound_Top_Right.x &&
                y >= room.m_Pos_Bound_Bottom_Left.y && y <= room.m_Pos_Bound_Top_Right.y)
                return true;
        return false;
    };
    for (const Data_Room_Layout& room : layout.m_All_Room)
        add_Box(To_Vec2(room.m_Pos_Bound_Bottom_Left), To_Vec2(room.m_Pos_Bound_Top_Right));
    // A frame just outside the map: the cells beyond its edge are walls too.
    const float right = static_cast<float>(layout.m_Width);
    const float top = static_cast<float>(layout.m_Height);
    // The bottom and top strips run from -1 to the width and so include the corners; the side
    // strips cover only rows 0 to height - 1. For a map 10 cells wide, the bottom strip is 12 by
    // 1.
    add_Box({-1.0f, -1.0f}, {right, -1.0f});
    add_Box({-1.0f, top}, {right, top});
    add_Box({-1.0f, 0.0f}, {-1.0f, top - 1.0f});
    add_Box({right, 0.0f}, {right, top - 1.0f});
    for (int y = 0; y < layout.m_Height; ++y) {
        int run_Start = -1;
        // Goes one step past the last column, where is_Wall is false, so a run that touches the
        // right edge is still closed. The width test must stay first, as it keeps that extra step
        // from reading a cell.
        for (int x = 0; x <= layout.m_Width; ++x) {
            const bool is_Wall = x < layout.m_Width &&
                                 !Map_Grid::Is_Walkable(layout.m_Cells[static_cast<std::size_t>(y * layout.m_Width + x)]) &&
                                 !in_Room(x, y);
            if (is_Wall && run_Start < 0) run_Start = x;
            if (!is_Wall && run_Start >= 0) {
                // The run ended at the previous cell. In a row 5 wide with walls at 3 and 4, the
                // run starts at 3, closes at x = 5 and makes a box from 3 to 4.
                add_Box({static_cast<float>(run_Start), static_cast<float>(y)}, {static_cast<float>(x - 1), static_cast<float>(y)});
                run_Start = -1;
            }
        }
    }
}

void Map_Placer::Register_Tile_Templates(engine::Template_Registry& templates, const Game_Content& content)
{
    for (const std::string& name : content.m_Data_Prefap_In_Game.m_All_Pref_Tiles) {
        // Leaves existing templates alone, so real ones registered earlier are not overwritten by
        // placeholders.
        if (name.empty() || templates.Has(name)) continue;
        // The placeholder adds nothing to its object; Create_Data_Room then supplies the ground,
        // bed or door component.
        templates.Register(name, [](engine::Scene_Object&) {});
    }
}
