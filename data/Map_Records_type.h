// Records of the map layouts: tile placements per room and outside, start and restore points, bounds.
#pragma once

#include "core/Enums_type.h"
#include "engine/Math_Types.h"

#include <string>
#include <vector>

// One placed tile; x and y are whole cell numbers local to the room (or map) origin.
struct Prefap_Holder {
    Type_Tile type_Tile = Type_Tile::None;
    engine::Vec3 position;
    Type_Direction type_Direction_Move_Door = Type_Direction::None;
    Type_Direction type_Direction_Door = Type_Direction::None;

    Prefap_Holder() = default;
    Prefap_Holder(Type_Tile tile, engine::Vec3 pos, Type_Direction move, Type_Direction door)
        : type_Tile(tile), position(pos), type_Direction_Move_Door(move), type_Direction_Door(door)
    {
    }
};

struct Data_Room_Layout {
    std::string m_Name;
    // The room's origin in the map is its bottom-left bound; its placements are local to it.
    engine::Vec2_Int m_Pos_Bound_Bottom_Left;
    engine::Vec2_Int m_Pos_Bound_Top_Right;
    std::vector<Prefap_Holder> list_Prefap_Holder;
    engine::Vec2_Int m_Pos_Bed;   // map cells
    engine::Vec2_Int m_Pos_Door;  // recorded (closed) door cell
    Type_Direction m_Type_Direction_Move_Door = Type_Direction::None;
    Type_Direction m_Type_Direction_Door = Type_Direction::None;
    int m_Count_Ground = 0;
    // Map cells where a computer occupant puts its turrets, in priority order (all are build tiles).
    std::vector<engine::Vec2_Int> m_All_Location_Of_Turret_AI;
    // Waiting-line slots in front of the door, slot 0 nearest.
    std::vector<engine::Vec2> m_Data_Pos_Line_Up;
};

struct Data_Map_Layout {
    std::string m_Name;
    int m_Width = 0;
    int m_Height = 0;
    // Cell codes indexed [y * width + x] with y growing upwards (the export's top row is y = height - 1).
    std::vector<Type_Tile_ID> m_Cells;
    std::vector<Data_Room_Layout> m_All_Room;
    std::vector<Prefap_Holder> list_Prefap_Holder;  // tiles outside rooms, local to the map origin
    std::vector<engine::Vec2> m_All_Pos_Player;     // the eight start points
    std::vector<engine::Vec2> m_All_Point_Restore_Health;
    std::string m_Ground_Tile;  // picture that covers the ground bounds
    engine::Vec2 m_Ground_Min;
    engine::Vec2 m_Ground_Max;
    std::string m_Tutorial_Room;  // room the first level's tutorial points to

    Type_Tile_ID Get_Cell(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return Type_Tile_ID::None;
        return m_Cells[static_cast<std::size_t>(y * m_Width + x)];
    }
    const Data_Room_Layout* Find_Room(const std::string& name) const
    {
        for (const auto& room : m_All_Room) {
            if (room.m_Name == name) return &room;
        }
        return nullptr;
    }
};
