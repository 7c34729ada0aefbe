// Room_Controller: one defended room — owner, bed, door, tiles, items, builds, attackers and waiting line.
#pragma once

#include "core/Bool_Global_Variable.h"
#include "core/Enums_type.h"
#include "data/Table_Records_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/Routine.h"

#include <functional>
#include <memory>
#include <vector>

class Base_Turret;
class Bed_Controller;
class Data_Player;
class Door_Controller;
class Ground_Controller;
class Level_Controller;
class Match_Boss;

// Rooms and defences (defence/): rooms, doors, beds, buildables and their build rules. The room is the
// hub the rest of the match reaches its items through: it hands its owner to every item it holds,
// keeps the lists of its build tiles, turrets, energy towers, traps and mirrors, runs the computer
// occupant's build step once a second, counts the monsters at its door and lines up the extra ones,
// and answers the monsters' questions (traps, mirrors, turrets a skill may take, where the bed is).
//
// Items and monsters are kept through handles and told apart by identity; every search first drops
// entries whose object is gone.
class Room_Controller final : public engine::Component {
public:
    using Turret_List = std::vector<engine::Handle<Base_Turret>>;

    // The physics layer of the "Collider_Line_Up" markers that keep waiting-line slots out of rooms and
    // walls: they meet no other shape and are only ever queried.
    static constexpr int k_Layer_Line_Up = 11;

    // ---- Authored with the room ----
    float m_CD_Skill_2_Witch = 15.0f;

    // ---- Ownership and structure ----
    // Takes the room for an occupant (or frees it with None): the owner's character and enter-room
    // signal, every item's owner, the registry's occupied list; for a computer occupant the build step
    // and its perk gifts one second later; the Priest's holy water; the Witch's poison.
    void Set_Player_Owner(Type_Player owner);
    Type_Player Get_Player_Owner() const { return m_Player_Owner; }
    Type_Player Get_Type_Player() const { return m_Player_Owner; }
    Type_Character Get_Type_Character() const;
    // The owner's match state, looked up afresh.
    Data_Player* Get_Data_Player() const;

    void Set_Level_Controller(Level_Controller* level_Controller);
    Level_Controller* Get_Level_Controller() const;
    void Assign_Door(Door_Controller* door);
    void Set_Bed_In_Room(Bed_Controller* bed);
    Bed_Controller* Get_Bed_Controller() const;
    Door_Controller* Get_Door_Of_Room() const;
    // Map cells (world positions) where a computer occupant puts its turrets, in priority order.
    void Set_All_Location_Of_Turret_AI(std::vector<engine::Vec3> locations) { m_All_Location_Of_Turret_AI = std::move(locations); }

    // Corners of the room rectangle in world units.
    void Set_Bounds(engine::Vec2 bottom_Left, engine::Vec2 top_Right);
    // Strictly inside the rectangle (all four comparisons strict).
    bool Check_Inside_In_Room(float x, float y) const;
    bool Get_Has_Character_Inside_Room() const { return m_Has_Character_Inside_Room; }
    void Set_Has_Character_In_Room(bool is_Inside) { m_Has_Character_Inside_Room = is_Inside; }
    bool Check_Player_Is_Full_Health() const;
    // The door is gone while the bed still stands: the sleeper is exposed.
    bool Check_Bed_Not_Kill() const;
    bool Check_Has_Air_Conditioner() const;
    bool Check_Has_Holy_Water_Conditioner() const;
    // What the room's air conditioners do to a monster attacking it: its attack interval is multiplied
    // by this (1 without one; 1.3, or 1.5 with the perk, less 0.1 per level of the monster's skill H up
    // to 2 when it has learnt H). The monster side reads it when it times its next blow.
    float Get_Ratio_Attack_Interval_Air_Conditioner(bool has_Skill_H, int level_Skill_H) const;
    // The share of its maximum health a monster loses to the room's holy water (0 without one; 0.10,
    // or 0.15 with the perk, and 0.05 more for a Priest owner with the Priest's second skill). The
    // monster side applies it once, when its health falls below a quarter while attacking the room.
    float Get_Percent_Holy_Water() const;

    // Where monsters stand to hit the door; the last known spot once the door is gone.
    engine::Vec3 Get_Position_Door() const;
    engine::Vec3 Get_Position_Door_Attack(Type_Player type_Boss) const;
    engine::Vec3 Get_Pos_Lock_Move() const;
    // Where the sleeper lies; once the bed is gone, calls `on_Missing` and answers (-999, -999, -999).
    engine::Vec3 Get_Position_Bed(const std::function<void()>& on_Missing = {}) const;

    // ---- Items (each add ignores duplicates, each remove ignores absent entries) ----
    void Add_Turret_In_Room(Base_Turret& turret);
    void Remove_Turret_In_Room(const Base_Turret& turret);
    void Add_Energy_Tower_In_Room(Base_Turret& tower);
    void Remove_Energy_Tower_In_Room(const Base_Turret& tower);
    void Add_Trap_In_Room(Base_Turret& trap);
    void Remove_Trap_In_Room(const Base_Turret& trap);
    void Add_Mirror_In_Room(Base_Turret& mirror);
    void Remove_Mirror_In_Room(const Base_Turret& mirror);
    std::vector<Base_Turret*> Get_All_Turret_In_Room();
    int Get_Sum_Turret_In_Room();
    std::vector<Base_Turret*> Get_All_Energy_Tower_In_Room();

    // Free tiles and the free tiles kept for the computer occupant's turrets.
    void Add_Ground_In_Room(Ground_Controller& tile);
    // From the free list, or from the reserved list when the tile is not free.
    void Remove_Ground_In_Room(const Ground_Controller& tile);
    void Add_Ground_To_Build_Turret(Ground_Controller& tile);
    void Remove_Ground_To_Build_Turret(const Ground_Controller& tile);
    int Get_Count_Ground_Can_Build();
    int Get_Count_Ground_Using_Build_Turret();
    bool Check_Is_Empty_Slot_To_Build() const;
    std::vector<Ground_Controller*> Get_All_Ground_Can_Build();
    std::vector<Ground_Controller*> Get_All_Ground_Using_Build_Turret();
    // One second after the room first runs: up to six authored turret cells, in order, move from the
    // free list to the reserved list (stopping at the first cell that is no free tile), then shuffled.
    void Update_Ground_To_Build_Turret();

    // ---- Building ----
    // A free item on a random tile (turrets from the reserved tiles first, the rest from the free ones
    // first); counted, never paid, no limit. `level` is one-based. Answers the item, or nullptr when
    // nothing could be built (the match over, no tile, no owner) — then nothing is counted.
    Base_Turret* Build_Turret_From_Gift(Type_Turret type_Turret, int level, bool is_From_Skill);
    void Check_Skill_1_Priest();
    // The computer occupant's build step: about once a second while it owns the room.
    void Update_Check_Can_Build_Target();
    void Check_Can_Build_Target();
    void Upgrade_Turret_AI(bool is_Need_Change_Target);

    // ---- Monsters at the door ----
    void Set_Status_Attacking(Match_Boss& boss);
    void Stop_Status_Attacking(Match_Boss& boss);
    int Get_Total_Boss_Attack() const { return m_Total_Boss_Attack; }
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
    // Asks the first attacker still here whether the support-item tutorial applies; false without one.
    bool Check_Tut_Use_Item();
    // Stun seconds of the first ready trap (put into its cooldown), or -1; also -1 without match
    // state or bed. The mirror query is the same over the mirrors, without the bed condition.
    float Check_Is_Stun_By_Trap();
    float Check_Stun_By_Mirror();
    // The door hands its attacker to every turret of the room.
    void Update_Target_To_Turret(Match_Boss& boss);
    bool Check_Has_Turret_Is_Attacking();
    bool Check_Can_Remove_Random_Turret_In_Room();
    // Destroys up to `count` random turrets (a failure on one does not stop the others).
    void Remove_Random_Turret_In_Room(int count);
    // Up to `count` random turrets; the list is the caller's own copy, so a later call cannot change it.
    Turret_List Get_Random_Turret(int count);
    // The x the monster turns toward so that it faces the door.
    float Get_Pos_Look_At(const Match_Boss& boss);

    // ---- The waiting line (slot 0 nearest the door) ----
    void Add_Boss_Line_Up(Match_Boss& boss);
    void Remove_Boss_Line_Up(const Match_Boss& boss);
    int Get_Count_Boss_Line_Up();
    bool Check_Contain_In_Boss_Line_Up(const Match_Boss& boss);
    // The slot for the newest monster in line; computes and stores a new slot when needed, or answers
    // the door's attack spot (stored nowhere) when every candidate is blocked.
    engine::Vec3 Get_Position_Line_Up();
    void Remove_First_Boss_Line_Up();
    // Moves everyone behind `boss` up one slot, then sends `boss` to the door.
    void Remove_And_Sort_Line_Up(Match_Boss& boss);
    bool Check_Pos_Has_Exist_In_Line_Up(engine::Vec3 position) const;
    void Add_Pos_Line_Up(engine::Vec3 position) { m_Data_Pos_Line_Up.push_back(position); }
    const std::vector<engine::Vec3>& Get_Data_Pos_Line_Up() const { return m_Data_Pos_Line_Up; }
    // The door broke: every monster in line goes for the sleeper.
    void On_Kill_Door_Success();

    bool Get_Is_Unlock_Skill_2_Witch() const { return m_Is_Unlock_Skill_2_Witch; }
    bool Get_Is_CD_Skill_2_Witch() const { return m_Is_CD_Skill_2_Witch; }

    void Start() override;
    void On_Disable() override;

private:
    template <class T>
    static void Drop_Departed(std::vector<engine::Handle<T>>& list);
    static void Add_Unique(Turret_List& list, Base_Turret& item);
    static void Remove_From(Turret_List& list, const Base_Turret& item);
    // The rule of every random tile pick: an index from 0 to count - 2, so with two or more tiles the
    // last is never taken (deliberate); with one tile, that tile.
    static Ground_Controller* Pick_Random_Tile(std::vector<engine::Handle<Ground_Controller>>& list);
    engine::Routine Check_In_Background();
    void Notify_Attacking();
    void Loop_Active_Skill_2_Witch();
    void Follow_Up_Owner(Type_Player owner);
    void Listen_Tutorial();
    void Drop_Tutorial();
    void On_Tutorial_Progress();
    void On_Tutorial_Cross();
    bool Check_Can_Line_Up(engine::Vec3 candidate) const;
    engine::Vec3 Step_Line_Up(engine::Vec3 from, engine::Vec3 to, bool& found) const;
    Base_Turret* Get_Lowest_Level(Turret_List& list);

    Type_Player m_Player_Owner = Type_Player::None;
    // Set while a computer occupant owns the room; keeps its build step re-arming.
    bool m_Has_Player = false;
    bool m_Is_AI = false;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Index_Claimed_Mission_Tutorial;
    std::shared_ptr<Bool_Global_Variable> m_Live_Data_Can_Build_Crucific_Tutorial;
    Signal_Event::Listener_Id m_Id_Tutorial_Progress = 0;
    Signal_Event::Listener_Id m_Id_Tutorial_Cross = 0;
    engine::Handle<Level_Controller> m_Level_Controller;
    engine::Handle<Door_Controller> m_Door;
    engine::Handle<Bed_Controller> m_Bed;
    engine::Vec3 m_Last_Pos_Door;
    engine::Vec2 m_Pos_Bound_Bottom_Left;
    engine::Vec2 m_Pos_Bound_Top_Right;
    std::vector<engine::Vec3> m_All_Location_Of_Turret_AI;
    Turret_List m_All_Turret_In_Room;
    Turret_List m_All_Energy_Tower_In_Room;
    Turret_List m_All_Trap_In_Room;
    Turret_List m_All_Mirror_In_Room;
    std::vector<engine::Handle<Ground_Controller>> m_All_Ground_Can_Build;
    std::vector<engine::Handle<Ground_Controller>> m_All_Ground_Using_Build_Turret;
    Model_Info_Turret model_Info_Turret_Curr;
    bool m_Has_Info_Turret_Curr = false;
    bool m_Has_Character_Inside_Room = false;
    int m_Total_Boss_Attack = 0;
    bool m_Is_Unlock_Skill_2_Witch = false;
    bool m_Is_CD_Skill_2_Witch = false;
    engine::Handle<Ground_Controller> m_Ground_Build_Crucific;
    std::vector<engine::Handle<Match_Boss>> m_All_Boss_Attacking;
    std::vector<engine::Handle<Match_Boss>> m_All_Boss_Line_Up;
    std::vector<engine::Vec3> m_Data_Pos_Line_Up;
};
