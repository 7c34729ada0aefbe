// Level_Controller: the room registry — free, targeted and occupied rooms, every room search, start points.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "core/Singleton.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Nav_Grid.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Nav_Surface;
}
class Bed_Controller;
class Door_Controller;
class Match_Boss;
class Room_Controller;

// Comes with each placed map. A room starts free and untargeted; handing it to a computer occupant
// makes it targeted; getting an owner moves it to the occupied list, and its occupant's death removes
// it from there for good. Every search answers none rather than failing, and skips rooms and monsters
// that are gone. Rooms are told apart by their object's identity.
class Level_Controller final : public Singleton<Level_Controller> {
public:
    // ---- Set up by the map placer ----
    void Add_Data_To_Room_Empty(Room_Controller& room);
    void Set_Parent_Room(engine::Scene_Object* parent) { m_Parent_Room = parent; }
    engine::Scene_Object* Get_Parent_Room() const { return m_Parent_Room.Get(); }
    // Walkable cells, width x height, bottom row first; cell (0, 0)'s centre at `origin`.
    void Set_Nav_Mesh(int width, int height, engine::Vec2 origin, std::vector<bool> walkable);
    void Set_Point_Display_Player(std::vector<engine::Vec2> points);
    void Set_All_Point_Restore_Health(std::vector<engine::Vec2> points);
    void Set_Ground_Bounds(engine::Vec2 min, engine::Vec2 max) { m_Ground_Min = min; m_Ground_Max = max; }
    engine::Vec2 Get_Ground_Min() const { return m_Ground_Min; }
    engine::Vec2 Get_Ground_Max() const { return m_Ground_Max; }
    // The first level's tutorial points the human at the room of this name, shown by the marker.
    void Set_Tutorial(std::string name_Room_Tut, engine::Scene_Object* marker);

    // ---- Bookkeeping ----
    // Every room of the map until the registry starts (the match controller reads it right after
    // the map is placed).
    int Get_Sum_Room() const { return static_cast<int>(m_All_Room_Empty.size()); }
    void Add_Data_To_Room_Has_Player(Room_Controller& room);
    void Remove_Data_To_Room_Has_Player(Room_Controller& room);
    // Rebuilds the occupied list from the owned beds, in scene order.
    void Recheck_Room_Has_Player();
    // Bakes the navigation grid from the map's walkable cells.
    void Start_Spawn_Character();
    engine::Nav_Grid& Get_Nav_Mesh() { return m_Nav_Mesh; }
    // The surface bodies and monsters walk on: the baked grid on a surface of the map's object, so that
    // it goes with the map. None while the map has no baked grid.
    engine::Nav_Surface* Get_Walk_Surface();

    // ---- Start and restore points ----
    // A fresh round of the eight points once all are used; the first point is kept for the tutorial.
    engine::Vec2 Get_Random_Position_Player_Start_Game();
    engine::Vec2 Get_First_Position_Player_Start_Game();
    // Never the last point while there are two or more: deliberate, the last is the spare.
    engine::Vec2 Get_Random_Pos_Point_Restore_Health();
    engine::Vec2 Get_Nearest_Point_Health(engine::Vec2 position) const;

    // ---- Queries ----
    const std::vector<engine::Handle<Room_Controller>>& Get_All_Room_Has_Player() const { return m_All_Room_Has_Player; }
    int Get_Count_All_Room_Has_Player() const { return static_cast<int>(m_All_Room_Has_Player.size()); }
    Room_Controller* Get_Room_Has_Player_By_Index(int index) const;
    Room_Controller* Get_Room_Curr_Player() const;
    bool Check_Is_Empty_Slot_To_Build() const;
    bool Check_Has_Room_Has_Player() const;
    bool Check_Exist_Pos_Line_Up_In_Other_Room(std::int64_t id_Room, engine::Vec3 position) const;
    // The room whose rectangle holds the point (what a body's inside-room sensor reports), or none.
    Room_Controller* Find_Room_Contains(engine::Vec2 point) const;

    // ---- Rooms for occupants ----
    // The next room of the shuffled free list for a computer occupant at match start.
    Room_Controller* Get_Random_Room();
    // A free room for a body of `type_Player`: the nearest by door (auto-sleep) or any untargeted one.
    // The tutorial room goes only to the human and only while nobody owns it.
    Room_Controller* Get_Room_Empty(engine::Vec2 pos_Player, bool m_Is_Nearest, Type_Player type_Player);

    // ---- Rooms for monsters (the Line_Up policy) ----
    Room_Controller* Find_Room_V2(Room_Controller* prev_Room, Match_Boss& base_Boss);
    Room_Controller* Find_Room_Normal(Match_Boss& base_Boss);
    Room_Controller* Find_Room_To_Line_Up(Room_Controller* prev_Room, Match_Boss& base_Boss);
    bool Check_Has_Room_Line_Up(Room_Controller* prev_Room) const;
    // -1 excludes no room.
    Room_Controller* Find_Room_Has_Lower_2_Player(std::int64_t id_Room) const;
    void Room_Is_Full_Attacking(Room_Controller& room_Controller, Match_Boss& base_Boss, bool is_From_Boss_Manager);
    int Get_Turn_Force_Boss_Attack_Player(std::uint64_t key, Type_Level level_Boss);
    int Init_Turn_Force_Has_Player(Type_Level type_Level) const;
    // The first use stores 0, every later use adds 1; answers the stored value.
    int Add_Data_Map_Count_Room_Has_Player(std::uint64_t key);
    // The line-up beat, run on every clock tick while the variant is on.
    void Loop_Line_Up();

    // ---- Tutorial ----
    Room_Controller* Get_Room_Tut() const { return m_Room_Tut.Get(); }
    bool Is_Tutorial_Room(const Room_Controller& room) const;
    void Set_Bed_Empty(Bed_Controller* bed);
    void Set_Door_Empty(Door_Controller* door, engine::Vec3 position);
    Bed_Controller* Get_Bed_Empty() const { return m_Bed_Empty.Get(); }
    Door_Controller* Get_Door_Empty() const { return m_Door_Empty.Get(); }
    // Where the tutorial hand should point (the bed or the door of the tutorial room).
    void Move_To_Bed_Empty();
    void Move_To_Door_Empty();
    engine::Vec3 Get_Pos_Tut_Hand() const { return m_Pos_Tut_Hand; }
    void Hide_Tut_Find_Empty_Room();

    // For tests and diagnostics.
    const std::vector<engine::Handle<Room_Controller>>& Get_All_Room_Empty() const { return m_All_Room_Empty; }
    const std::vector<engine::Handle<Room_Controller>>& Get_All_Room_Not_Has_Player_Move() const
    {
        return m_All_Room_Not_Has_Player_Move;
    }

    void Start() override;
    void On_Disable() override;

private:
    using Room_List = std::vector<engine::Handle<Room_Controller>>;
    static std::int64_t Id_Of(const Room_Controller& room);
    static void Remove_From(Room_List& list, const Room_Controller& room);
    static bool Contains(const Room_List& list, const Room_Controller& room);
    static Room_Controller* Nearest_By_Door(const Room_List& list, engine::Vec2 position);
    bool Has_Bed(const Room_Controller& room) const;
    bool Is_Tutorial_Level() const;

    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Loop_Time;
    engine::Handle<engine::Scene_Object> m_Parent_Room;
    engine::Nav_Grid m_Nav_Mesh;
    int m_Nav_Width = 0;
    int m_Nav_Height = 0;
    engine::Vec2 m_Nav_Origin;
    std::vector<bool> m_Nav_Walkable;
    std::vector<engine::Vec2> m_All_Pos_Player;
    std::vector<int> m_All_Id_Pos_Empty;
    std::vector<engine::Vec2> m_All_Point_Restore_Health;
    engine::Vec2 m_Ground_Min;
    engine::Vec2 m_Ground_Max;
    engine::Handle<engine::Scene_Object> m_Obj_Tut_Find_Room;
    std::string m_Name_Room_Tut;
    Room_List m_All_Room;
    Room_List m_All_Room_Empty;
    Room_List m_All_Room_Not_Has_Player_Move;
    Room_List m_All_Room_Has_Player;
    engine::Handle<Room_Controller> m_Room_Tut;
    engine::Handle<Bed_Controller> m_Bed_Empty;
    engine::Handle<Door_Controller> m_Door_Empty;
    engine::Vec3 m_Pos_Door;
    engine::Vec3 m_Pos_Tut_Hand;
    int index_Random = 0;
    engine::Handle<Room_Controller> m_Room_Player_Will_Move;
    std::map<std::uint64_t, int> m_Map_Turn_Force_Boss_Attack_Player;
    std::map<std::uint64_t, int> m_Map_Count_Room_Has_Player;
};
