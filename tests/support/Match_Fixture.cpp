// Match_Fixture: the row map, its content and the match scene for the match tests.
#include "tests/support/Match_Fixture.h"

#include "characters/Character_Controller.h"
#include "engine/Engine.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Player_Manager.h"
#include "services/Ads_Controller.h"
#include "ui/match/UI_Loading.h"
#include "ui/match/UI_Win_Lose.h"

#include <gtest/gtest.h>

namespace test_support {

// Builds a small map in code, fills the content tables around it and starts the match scene on
// them. The constructor prepares a three-room map, the settings and a default record; a test may
// replace the map or the record before Start_Match registers the templates and the scene and loads
// it. After that, Run_Until steps frames towards a condition, and the accessors reach the running
// match through its instances, so they need a started match.
Data_Map_Layout Make_Row_Map(int rooms, const std::string& tutorial_Room)
{
    Data_Map_Layout map;
    map.m_Name = "Row_Map";
    // Each room is five cells wide with a free column after it, plus one free column at either
    // edge: three rooms give 20 columns, with walls from x = 1 to 17.
    map.m_Width = 6 * rooms + 2;
    map.m_Height = 10;
    map.m_Cells.assign(static_cast<std::size_t>(map.m_Width * map.m_Height), Type_Tile_ID::None);
    // Cells are stored row by row with y = 0 first, so (3, 4) on a 20-wide map is index 83; no row
    // is flipped here.
    auto cell = [&](int x, int y) -> Type_Tile_ID& { return map.m_Cells[static_cast<std::size_t>(y * map.m_Width + x)]; };
    for (int i = 0; i < rooms; ++i) {
        Data_Room_Layout room;
        room.m_Name = "Room_" + std::to_string(i + 1);
        room.m_Pos_Bound_Bottom_Left = {1 + 6 * i, 4};
        room.m_Pos_Bound_Top_Right = {5 + 6 * i, 8};
        room.m_Pos_Bed = {3 + 6 * i, 7};
        room.m_Pos_Door = {3 + 6 * i, 4};
        room.m_Type_Direction_Move_Door = Type_Direction::Right;
        room.m_Type_Direction_Door = Type_Direction::Bottom;
        for (int y = 4; y <= 8; ++y) {
            for (int x = 1 + 6 * i; x <= 5 + 6 * i; ++x) {
                const bool is_Wall = y == 4 || y == 8 || x == 1 + 6 * i || x == 5 + 6 * i;
                Type_Tile_ID code = is_Wall ? Type_Tile_ID::Wall_Top : Type_Tile_ID::Ground;
                Type_Tile tile = is_Wall ? Type_Tile::Wall_Top : Type_Tile::Ground;
                // Bed and door are decided after the wall test and override it. The door needs
                // this, as it lies in the bottom wall row, y = 4.
                if (engine::Vec2_Int{x, y} == room.m_Pos_Bed) {
                    code = Type_Tile_ID::Bed;
                    tile = Type_Tile::Bed;
                } else if (engine::Vec2_Int{x, y} == room.m_Pos_Door) {
                    code = Type_Tile_ID::Door;
                    tile = Type_Tile::Door;
                }
                cell(x, y) = code;
                // Positions are relative to the room's bottom left corner: the door of the second
                // room, at map cell (9, 4), is held as (2, 0).
                Prefap_Holder holder(tile, engine::Vec3(static_cast<float>(x - (1 + 6 * i)), static_cast<float>(y - 4), 0.0f),
                                     Type_Direction::None, Type_Direction::None);
                if (tile == Type_Tile::Door) {
                    holder.type_Direction_Move_Door = room.m_Type_Direction_Move_Door;
                    holder.type_Direction_Door = room.m_Type_Direction_Door;
                }
                // The inside is 3 by 3 cells and the bed takes one, so a room counts 8 ground
                // cells.
                if (tile == Type_Tile::Ground) ++room.m_Count_Ground;
                room.list_Prefap_Holder.push_back(holder);
            }
        }
        // Three places two rows below the door, middle first, then left and right. They are map
        // positions, unlike the holders' room positions: x = 3, 2 and 4 for the first room.
        room.m_Data_Pos_Line_Up = {{3.0f + 6 * i, 2.0f}, {2.0f + 6 * i, 2.0f}, {4.0f + 6 * i, 2.0f}};
        map.m_All_Room.push_back(room);
    }
    // Eight start places are spread evenly from x = 1 to the width minus 2; on a 20-wide map that
    // is 1 to 18, about 2.43 apart.
    for (int k = 0; k < 8; ++k)
        map.m_All_Pos_Player.push_back({1.0f + static_cast<float>(k * (map.m_Width - 3)) / 7.0f, 2.0f});
    for (int x : {0, map.m_Width - 1}) {
        cell(x, 0) = Type_Tile_ID::Point_Restore_Health;
        map.m_All_Point_Restore_Health.push_back({static_cast<float>(x), 0.0f});
        map.list_Prefap_Holder.emplace_back(Type_Tile::Point_Restore_Health, engine::Vec3(static_cast<float>(x), 0.0f, 0.0f),
                                            Type_Direction::None, Type_Direction::None);
    }
    // Cell centres lie on whole numbers, so the ground reaches half a cell further on each side:
    // -0.5 to 19.5 for 20 columns.
    map.m_Ground_Min = {-0.5f, -0.5f};
    map.m_Ground_Max = {static_cast<float>(map.m_Width) - 0.5f, static_cast<float>(map.m_Height) - 0.5f};
    map.m_Tutorial_Room = tutorial_Room;
    return map;
}

void Fill_Match_Content(Game_Content& content, Data_Map_Layout map)
{
    Data_Prefap_In_Game& prefabs = content.m_Data_Prefap_In_Game;
    prefabs.m_All_Pref_Tiles.clear();
    // The bound is included, so an entry's index equals the Type_Tile value it belongs to. The two
    // character lists below keep the same rule.
    for (int tile = 0; tile <= static_cast<int>(Type_Tile::Wall_Bottom_Right_Corner_C); ++tile)
        prefabs.m_All_Pref_Tiles.push_back("tile/kind_" + std::to_string(tile));
    prefabs.m_All_Prefap_Characters.clear();
    prefabs.m_All_Prefap_Characters_V2.clear();
    for (int character = 0; character <= static_cast<int>(Type_Character::Witch); ++character) {
        prefabs.m_All_Prefap_Characters.push_back("body/character_" + std::to_string(character));
        prefabs.m_All_Prefap_Characters_V2.push_back("body/character_" + std::to_string(character) + "_skin_2");
    }
    // Both lists get the same single map, so a normal and a challenge match find the same rooms.
    content.m_All_Maps = {map};
    content.m_All_Map_Challenges = {map};
}

Match_Fixture::Match_Fixture()
{
    // Ads_Controller is reset through a static call, so its state can outlast a fixture; it is
    // cleared here and again in the destructor.
    Ads_Controller::Reset_Stand_In();
    Fill_Match_Content(m_Content, Make_Row_Map(3));
    m_Settings.m_Time_Spawn_Boss_Start_Game = 3;
    Set_Record(3, 20);
}

Match_Fixture::~Match_Fixture() { Ads_Controller::Reset_Stand_In(); }

void Match_Fixture::Set_Record(int occupants, int seconds, const std::vector<Model_Info_Level_Boss>& monsters)
{
    Data_Character_Join_Game& record = *m_Record;
    // Assigning through the reference clears the old occupants and monsters but keeps the object
    // m_Record refers to.
    record = Data_Character_Join_Game{};
    record.type_Map = Type_Map::Map_1;
    record.m_Type_Player_Current = Type_Player::Player_1;
    // Seconds are split into minutes and seconds: 150 becomes 2 and 30, the default 20 becomes 0
    // and 20.
    record.max_Time_Play = Model_Time{seconds / 60, seconds % 60, 0};
    for (int i = 0; i < occupants; ++i) {
        Model_Player_Join_Game entry;
        entry.name = i == 0 ? "" : "Occupant " + std::to_string(i);
        entry.type_Player = static_cast<Type_Player>(i);
        // Characters repeat after nine occupants, so the tenth gets the first character again.
        entry.type_Character = static_cast<Type_Character>(i % 9);
        entry.max_Turret_Can_Build = 2;
        record.m_All_Player_Join_Game.push_back(entry);
    }
    record.m_All_Boss_By_Type = monsters;
    for (const Model_Info_Level_Boss& kind : monsters)
        for (int k = 0; k < kind.amount; ++k) {
            Model_Boss entry;
            entry.type_Boss = kind.type_Boss;
            // The count starts again for each kind, so kinds appear side by side: an amount of 3
            // gives 0, 30 and 60 in the seconds field.
            entry.time_Spawn = Model_Time{0, 30 * k, 0};
            record.m_All_Boss_Join_Game.push_back(entry);
        }
}

void Match_Fixture::Use_Map(Data_Map_Layout map) { Fill_Match_Content(m_Content, std::move(map)); }

void Match_Fixture::Start_Match()
{
    engine::Template_Registry& templates = Get_Engine().Get_Templates();
    // Both name lists are registered, so a body can be built whichever skin a character uses.
    for (const auto* list : {&m_Content.m_Data_Prefap_In_Game.m_All_Prefap_Characters,
                             &m_Content.m_Data_Prefap_In_Game.m_All_Prefap_Characters_V2})
        for (const std::string& name : *list)
            templates.Register(name, [this](engine::Scene_Object& body) {
                ++m_Bodies_Created;
                body.Add_Component<Character_Controller>();
            });
    In_Game_Scene::Register(Get_Engine().Get_Scenes(), templates, m_Content, m_Record, m_Settings);
    Get_Engine().Get_Scenes().Load_Scene(In_Game_Scene::k_Scene_Name);
    // One frame lets the requested scene come up before a test uses the accessors.
    Run_Frames(1);
}

bool Match_Fixture::Run_Until(const std::function<bool()>& done, double max_Seconds)
{
    // The limit is measured in unscaled time, so a match that slows or pauses game time still
    // reaches it.
    const double end = Real_Time() + max_Seconds;
    // The condition is tested before the limit, so one that already holds returns true without
    // running a frame, even with a limit of zero.
    while (!done()) {
        if (Real_Time() >= end) return false;
        Run_Frames(1);
    }
    return true;
}

double Match_Fixture::Real_Time() { return Get_Engine().Get_Time().Get_Unscaled_Time(); }

Game_Controller& Match_Fixture::Controller()
{
    Game_Controller* controller = Game_Controller::Instance();
    EXPECT_NE(controller, nullptr);
    return *controller;
}

// Returned as a pointer, unlike its neighbours, so a caller can compare it with null.
Level_Controller* Match_Fixture::Registry() { return Level_Controller::Instance(); }

Player_Manager& Match_Fixture::Players() { return *Player_Manager::Instance(); }

UI_Loading& Match_Fixture::Loading() { return *Controller().m_UI_Loading.Get(); }

UI_Win_Lose& Match_Fixture::Result() { return *Controller().m_UI_Win_Lose.Get(); }

} // namespace test_support
