// Room_Controller: one defended room — its owner, bed, door, attackers and waiting line.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <vector>

class Bed_Controller;
class Door_Controller;
class Level_Controller;
class Match_Boss;

// Rooms and defences (defence/): rooms, doors, beds, buildables, turrets and support buildings. This
// room carries what the room registry and the match controller read — owner, bed and door, the
// occupant-inside flag, attackers and the waiting line — and taking an owner. Payments, damage,
// building and the computer build step join it with the rooms' own work.
class Room_Controller final : public engine::Component {
public:
    // ---- Ownership and structure ----
    // Takes the room for an occupant (or frees it with None): sets the owner's character, raises its
    // enter-room signal, hands the owner to the bed and the door, and tells the registry.
    void Set_Player_Owner(Type_Player owner);
    Type_Player Get_Player_Owner() const { return m_Player_Owner; }
    Type_Player Get_Type_Player() const { return m_Player_Owner; }
    Type_Character Get_Type_Character() const;

    void Set_Level_Controller(Level_Controller* level_Controller);
    Level_Controller* Get_Level_Controller() const;
    void Assign_Door(Door_Controller* door);
    void Set_Bed_In_Room(Bed_Controller* bed);
    Bed_Controller* Get_Bed_Controller() const;
    Door_Controller* Get_Door_Of_Room() const;

    // Corners of the room rectangle in world units.
    void Set_Bounds(engine::Vec2 bottom_Left, engine::Vec2 top_Right);
    // Strictly inside the rectangle (all four comparisons strict).
    bool Check_Inside_In_Room(float x, float y) const;
    bool Get_Has_Character_Inside_Room() const { return m_Has_Character_Inside_Room; }
    void Set_Has_Character_In_Room(bool is_Inside) { m_Has_Character_Inside_Room = is_Inside; }
    // The door is gone while the bed still stands: the sleeper is exposed.
    bool Check_Bed_Not_Kill() const;

    // Free and reserved build tiles; the building rules keep these counts.
    void Set_Count_Ground(int free_Tiles, int reserved_Tiles);
    bool Check_Is_Empty_Slot_To_Build() const { return m_Count_Ground_Can_Build + m_Count_Ground_Using_Build_Turret > 0; }

    // Where monsters stand to hit the door; the last known spot once the door is gone.
    engine::Vec3 Get_Position_Door() const;
    // Where the sleeper lies; (-999, -999, -999) once the bed is gone.
    engine::Vec3 Get_Position_Bed() const;

    // ---- Monsters at the door ----
    // Registers an attacker once; under the Line_Up policy a third attacker makes the registry thin
    // the crowd.
    void Add_Boss_Attacking(Match_Boss& boss, bool is_From_Boss_Manager);
    void Remove_Boss_Attacking(const Match_Boss& boss);
    int Get_Count_Boss_Attacking();
    bool Check_Contain_In_Boss_Attacking(const Match_Boss& boss);
    // Removes and returns the last attacker, or nothing.
    Match_Boss* Get_Last_Boss_Attacking();
    // Drops every attacker whose current target is no longer this room.
    void Loop_Check_Boss_Attacking();

    // ---- The waiting line (slot 0 nearest the door) ----
    void Add_Boss_Line_Up(Match_Boss& boss);
    void Remove_Boss_Line_Up(const Match_Boss& boss);
    int Get_Count_Boss_Line_Up();
    void Remove_First_Boss_Line_Up();
    // Moves everyone behind `boss` up one slot, then sends `boss` to the door.
    void Remove_And_Sort_Line_Up(Match_Boss& boss);
    bool Check_Pos_Has_Exist_In_Line_Up(engine::Vec3 position) const;
    void Add_Pos_Line_Up(engine::Vec3 position) { m_Data_Pos_Line_Up.push_back(position); }
    const std::vector<engine::Vec3>& Get_Data_Pos_Line_Up() const { return m_Data_Pos_Line_Up; }

private:
    static void Drop_Departed(std::vector<engine::Handle<Match_Boss>>& list);

    Type_Player m_Player_Owner = Type_Player::None;
    // Set while a computer occupant owns the room; keeps its build step re-arming.
    bool m_Has_Player = false;
    engine::Handle<Level_Controller> m_Level_Controller;
    engine::Handle<Door_Controller> m_Door;
    engine::Handle<Bed_Controller> m_Bed;
    engine::Vec3 m_Last_Pos_Door;
    engine::Vec2 m_Pos_Bound_Bottom_Left;
    engine::Vec2 m_Pos_Bound_Top_Right;
    bool m_Has_Character_Inside_Room = false;
    int m_Count_Ground_Can_Build = 0;
    int m_Count_Ground_Using_Build_Turret = 0;
    std::vector<engine::Handle<Match_Boss>> m_All_Boss_Attacking;
    std::vector<engine::Handle<Match_Boss>> m_All_Boss_Line_Up;
    std::vector<engine::Vec3> m_Data_Pos_Line_Up;
};
