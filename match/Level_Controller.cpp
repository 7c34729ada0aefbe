// Level_Controller: the room lists, the searches for occupants and monsters, and the map's points.
#include "match/Level_Controller.h"

#include "core/MyExtensions.h"
#include "core/Tags.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Nav_Surface.h"
#include "match/Data_In_Game.h"
#include "match/Game_Controller.h"
#include "match/Match_Boss.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"

#include <algorithm>
#include <numeric>

namespace {

// Searches start from 2^31, and a room wins only with a strictly smaller value, so ties go to the
// earlier room.
constexpr float k_Far = 2147483648.0f;

// Keeps the map's rooms in lists and picks from them a room for an occupant to take or a monster
// to attack. Rooms register as empty, Start sets the tutorial room aside and copies the empty list
// into the walk list, and a room gaining an owner moves from both free lists to the occupied list,
// which the monster searches read. Start copies once, so a room registered later is absent from
// the walk list. In the line-up variant a shared pulse lets waiting monsters advance. The class
// also hands out start points, restore points and the walking grid. Human_Slot answers Player_1
// while no match controller exists.
Type_Player Human_Slot()
{
    Game_Controller* controller = Game_Controller::Instance();
    return controller ? controller->Get_Player_Curr() : Type_Player::Player_1;
}

// Lists hold handles that turn empty when their room is destroyed. Purging before indexing or
// counting keeps an index from landing on a room that is gone.
void Drop_Gone(std::vector<engine::Handle<Room_Controller>>& list)
{
    std::erase_if(list, [](const auto& handle) { return !handle; });
}

} // namespace

// The id is signed so that a value such as -1 can stand for no room, as Find_Room_V2 uses it.
std::int64_t Level_Controller::Id_Of(const Room_Controller& room)
{
    return static_cast<std::int64_t>(room.Get_Object().Get_Instance_Id());
}

// Empty handles are swept out in the same pass. Removing a room that is not listed is harmless,
// which lets callers clear several lists without asking first.
void Level_Controller::Remove_From(Room_List& list, const Room_Controller& room)
{
    std::erase_if(list, [&](const auto& handle) { return handle.Refers_To(&room) || !handle; });
}

bool Level_Controller::Contains(const Room_List& list, const Room_Controller& room)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& handle) { return handle.Get() == &room; });
}

bool Level_Controller::Has_Bed(const Room_Controller& room) const { return room.Get_Bed_Controller() != nullptr; }

// All three conditions must hold, so replaying story level 0 after the tutorial is complete counts
// as an ordinary level.
bool Level_Controller::Is_Tutorial_Level() const
{
    return DataSaved::Get_Type_Mode_Gameplay_Playing() == Type_Mode_Gameplay::Story &&
           DataSaved::Get_Current_Loading_Level() == 0 && !DataSaved::Get_Is_Complete_Tutorial();
}

// ---- Set-up ----

void Level_Controller::Add_Data_To_Room_Empty(Room_Controller& room)
{
    // The two lists are checked separately: a room already known to the map can still return to
    // the empty list, and registering it twice adds no second entry that would raise its odds of
    // being picked.
    if (!Contains(m_All_Room, room)) m_All_Room.emplace_back(&room);
    if (!Contains(m_All_Room_Empty, room)) m_All_Room_Empty.emplace_back(&room);
}

// Only stores the cells. The grid is baked later by Start_Spawn_Character, so calling this after
// that step changes nothing until another bake.
void Level_Controller::Set_Nav_Mesh(int width, int height, engine::Vec2 origin, std::vector<bool> walkable)
{
    m_Nav_Width = width;
    m_Nav_Height = height;
    m_Nav_Origin = origin;
    m_Nav_Walkable = std::move(walkable);
}

void Level_Controller::Set_Point_Display_Player(std::vector<engine::Vec2> points)
{
    m_All_Pos_Player = std::move(points);
    m_All_Id_Pos_Empty.resize(m_All_Pos_Player.size());
    // The free list holds indices into the points, so 3 points give 0, 1, 2. Setting new points
    // makes all of them available again.
    std::iota(m_All_Id_Pos_Empty.begin(), m_All_Id_Pos_Empty.end(), 0);
}

void Level_Controller::Set_All_Point_Restore_Health(std::vector<engine::Vec2> points)
{
    m_All_Point_Restore_Health = std::move(points);
}

void Level_Controller::Set_Tutorial(std::string name_Room_Tut, engine::Scene_Object* marker)
{
    m_Name_Room_Tut = std::move(name_Room_Tut);
    m_Obj_Tut_Find_Room = marker;
}

void Level_Controller::Start()
{
    m_All_Room_Not_Has_Player_Move.clear();
    m_Map_Turn_Force_Boss_Attack_Player.clear();
    m_Map_Count_Room_Has_Player.clear();
    m_Room_Tut.Reset();
    // Gone rooms leave before the tutorial search and before the copy below, so both work on live
    // rooms.
    Drop_Gone(m_All_Room_Empty);
    if (engine::Scene_Object* marker = m_Obj_Tut_Find_Room.Get()) {
        // The tutorial room is looked for only when the map has a marker object; without one,
        // m_Room_Tut stays empty even on the tutorial level.
        if (Is_Tutorial_Level()) {
            DataSaved::Set_Index_Claimed_Mission_Tutorial(0);
            for (int i = static_cast<int>(m_All_Room_Empty.size()) - 1; i >= 0; --i) {
                Room_Controller* room = m_All_Room_Empty[static_cast<std::size_t>(i)].Get();
                if (room && room->Get_Object().Get_Name() == m_Name_Room_Tut) {
                    m_Room_Tut = room;
                    // Taken out before the walk list is copied, so neither free list can offer
                    // this room to a computer occupant. Get_Room_Empty hands it to the human
                    // directly. Erasing inside the loop is fine because the break follows at once.
                    m_All_Room_Empty.erase(m_All_Room_Empty.begin() + i);
                    break;
                }
            }
            marker->Set_Active(true);
        } else {
            marker->Set_Active(false);
        }
    }
    // The copy must come after the tutorial room is removed. It is made before the shuffle, so it
    // keeps registration order until a random request in Get_Room_Empty shuffles it.
    m_All_Room_Not_Has_Player_Move = m_All_Room_Empty;
    m_All_Room_Has_Player.clear();
    // One shuffle here is what makes Get_Random_Room random; that method merely steps through the
    // list from index 0.
    MyExtensions::Shuffle(m_All_Room_Empty);
    index_Random = 0;
    if (RootManager::Check_AB_Boss_Line_Up()) {
        if (Data_In_Game* data_In_Game = Data_In_Game::Instance()) {
            // The signal is kept as a member so that On_Disable can unsubscribe from the same
            // object without going through Data_In_Game again.
            m_Live_Data_Loop_Time = data_In_Game->Get_Live_Data_Loop_Time();
            m_Live_Data_Loop_Time->OnValueChanged.Add_Listener(*this, [this] { Loop_Line_Up(); });
        }
    }
}

void Level_Controller::On_Disable()
{
    // The pointer is null when the line-up variant is off, and null again after the first call, so
    // repeated disabling does nothing.
    if (m_Live_Data_Loop_Time) m_Live_Data_Loop_Time->OnValueChanged.Remove_Listeners(*this);
    m_Live_Data_Loop_Time.reset();
}

// ---- Bookkeeping ----

void Level_Controller::Add_Data_To_Room_Has_Player(Room_Controller& room)
{
    // A second entry would distort the room count, and Find_Room_Normal switches its rule on
    // counts of 1 and 2.
    if (Contains(m_All_Room_Has_Player, room)) return;
    m_All_Room_Has_Player.emplace_back(&room);
    Remove_From(m_All_Room_Empty, room);
    Remove_From(m_All_Room_Not_Has_Player_Move, room);
}

// This does not make the room available again; a return to the empty list takes a separate
// Add_Data_To_Room_Empty call.
void Level_Controller::Remove_Data_To_Room_Has_Player(Room_Controller& room) { Remove_From(m_All_Room_Has_Player, room); }

// Rebuilds the occupied list from the beds in the scene instead of trusting earlier bookkeeping. A
// room counts when its bed has a player and the room itself has an owner. The free lists are left
// as they are, and the new order follows the tag search.
void Level_Controller::Recheck_Room_Has_Player()
{
    m_All_Room_Has_Player.clear();
    std::vector<engine::Scene_Object*> beds;
    engine::Engine::Get().Get_Scenes().Find_Objects_With_Tag(Tags::Bed, beds);
    for (engine::Scene_Object* object : beds) {
        Bed_Controller* bed = object->Get_Component<Bed_Controller>();
        if (!bed || bed->Get_Type_Player() == Type_Player::None) continue;
        Room_Controller* room = bed->Get_Room_Controller();
        if (room && room->Get_Player_Owner() != Type_Player::None) m_All_Room_Has_Player.emplace_back(room);
    }
}

void Level_Controller::Start_Spawn_Character()
{
    // A size of zero or less means no grid was supplied, which is accepted silently. A failed bake
    // is logged but does not stop the match.
    if (m_Nav_Width <= 0 || m_Nav_Height <= 0) return;
    if (!m_Nav_Mesh.Bake(m_Nav_Width, m_Nav_Height, m_Nav_Origin, m_Nav_Walkable))
        engine::Log::Warning("Level_Controller: the walkable cells of the map could not be baked (", m_Nav_Width, " x ",
                             m_Nav_Height, "); bodies walk in straight lines");
}

// A baked surface already on the map object wins. Otherwise the grid baked here is copied into a
// surface component, which is added if missing. The result is null when neither is baked, so
// callers need a path without a surface. Since it is a copy, baking m_Nav_Mesh again later does
// not alter a surface that is already baked.
engine::Nav_Surface* Level_Controller::Get_Walk_Surface()
{
    engine::Scene_Object& map = Get_Object();
    engine::Nav_Surface* surface = map.Get_Component<engine::Nav_Surface>();
    if (surface && surface->Is_Baked()) return surface;
    if (!m_Nav_Mesh.Is_Baked()) return nullptr;
    if (!surface) surface = &map.Add_Component<engine::Nav_Surface>();
    surface->Get_Grid() = m_Nav_Mesh;
    return surface;
}

// ---- Start and restore points ----

engine::Vec2 Level_Controller::Get_First_Position_Player_Start_Game()
{
    if (m_All_Pos_Player.empty()) {
        engine::Log::Warning_Once("Level_Controller:no start points", "Level_Controller: the map has no start points");
        return {};
    }
    // Erases the value 0, not the first element: the list is shuffled by random draws, so index 0
    // may sit anywhere in it. This keeps the next random draws off the first point.
    std::erase(m_All_Id_Pos_Empty, 0);
    return m_All_Pos_Player.front();
}

engine::Vec2 Level_Controller::Get_Random_Position_Player_Start_Game()
{
    if (m_All_Pos_Player.empty()) {
        engine::Log::Warning_Once("Level_Controller:no start points", "Level_Controller: the map has no start points");
        return {};
    }
    // Once each index has been drawn the list is refilled, so more bodies than points is allowed.
    // With 4 points and no other request, the fifth draw refills it and points begin to repeat,
    // index 0 included.
    if (m_All_Id_Pos_Empty.empty()) {
        m_All_Id_Pos_Empty.resize(m_All_Pos_Player.size());
        std::iota(m_All_Id_Pos_Empty.begin(), m_All_Id_Pos_Empty.end(), 0);
    }
    MyExtensions::Shuffle(m_All_Id_Pos_Empty);
    int index = m_All_Id_Pos_Empty.front();
    m_All_Id_Pos_Empty.erase(m_All_Id_Pos_Empty.begin());
    return m_All_Pos_Player[static_cast<std::size_t>(index)];
}

engine::Vec2 Level_Controller::Get_Random_Pos_Point_Restore_Health()
{
    const int count = static_cast<int>(m_All_Point_Restore_Health.size());
    if (count == 0) return {};
    // With a single point no random number is drawn.
    int index = count >= 2 ? engine::Engine::Get().Get_Random().Range(0, count - 1) : 0;
    return m_All_Point_Restore_Health[static_cast<std::size_t>(index)];
}

engine::Vec2 Level_Controller::Get_Nearest_Point_Health(engine::Vec2 position) const
{
    if (m_All_Point_Restore_Health.empty()) return {};
    float best = k_Far;
    std::size_t index = 0;
    for (std::size_t i = 0; i < m_All_Point_Restore_Health.size(); ++i) {
        // Squared distances rank the points in the same order as real ones, so no square root is
        // needed.
        float distance = engine::Distance_Squared(m_All_Point_Restore_Health[i], position);
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return m_All_Point_Restore_Health[index];
}

// ---- Queries ----

Room_Controller* Level_Controller::Get_Room_Has_Player_By_Index(int index) const
{
    // An index in range can still give null, because the occupied list may hold a handle whose
    // room is gone.
    if (index < 0 || index >= Get_Count_All_Room_Has_Player()) return nullptr;
    return m_All_Room_Has_Player[static_cast<std::size_t>(index)].Get();
}

// Returns null until the human owns an occupied room, so callers must check the result.
Room_Controller* Level_Controller::Get_Room_Curr_Player() const
{
    const Type_Player human = Human_Slot();
    for (const auto& handle : m_All_Room_Has_Player)
        if (Room_Controller* room = handle.Get(); room && room->Get_Player_Owner() == human) return room;
    return nullptr;
}

bool Level_Controller::Check_Is_Empty_Slot_To_Build() const
{
    Room_Controller* room = Get_Room_Curr_Player();
    return room && room->Check_Is_Empty_Slot_To_Build();
}

bool Level_Controller::Check_Has_Room_Has_Player() const
{
    return std::any_of(m_All_Room_Has_Player.begin(), m_All_Room_Has_Player.end(), [](const auto& handle) {
        return handle && handle->Get_Has_Character_Inside_Room();
    });
}

// Looks for a waiting spot already taken at another room; id_Room names the room to leave out.
// Rooms without a bed are passed over.
bool Level_Controller::Check_Exist_Pos_Line_Up_In_Other_Room(std::int64_t id_Room, engine::Vec3 position) const
{
    for (const auto& handle : m_All_Room_Has_Player) {
        Room_Controller* room = handle.Get();
        if (!room || !Has_Bed(*room) || Id_Of(*room) == id_Room) continue;
        if (room->Check_Pos_Has_Exist_In_Line_Up(position)) return true;
    }
    return false;
}

// Searches all registered rooms, taken or not, and returns the first one that contains the point,
// or null for a point outside them all.
Room_Controller* Level_Controller::Find_Room_Contains(engine::Vec2 point) const
{
    for (const auto& handle : m_All_Room)
        if (Room_Controller* room = handle.Get(); room && room->Check_Inside_In_Room(point.x, point.y)) return room;
    return nullptr;
}

// ---- Rooms for occupants ----

Room_Controller* Level_Controller::Get_Random_Room()
{
    Drop_Gone(m_All_Room_Empty);
    const int n = static_cast<int>(m_All_Room_Empty.size());
    if (n == 0) return nullptr;
    // The counter runs on and wraps by the current size: with 5 rooms, calls give indices 0 to 4
    // and the sixth returns to 0. The purge above ensures the handle is live when it is
    // dereferenced below.
    Room_Controller* room = m_All_Room_Empty[static_cast<std::size_t>(index_Random % n)].Get();
    // Leaves the walk list so that Get_Room_Empty will not choose it from there for another body.
    // It stays in the empty list until someone owns it.
    Remove_From(m_All_Room_Not_Has_Player_Move, *room);
    ++index_Random;
    m_Room_Player_Will_Move = room;
    return room;
}

// Measures to the door, not to the middle of the room. Returns null when the list has no live
// room.
Room_Controller* Level_Controller::Nearest_By_Door(const Room_List& list, engine::Vec2 position)
{
    float best = k_Far;
    Room_Controller* found = nullptr;
    for (const auto& handle : list) {
        Room_Controller* room = handle.Get();
        if (!room) continue;
        float distance = engine::Distance_Squared(room->Get_Position_Door().XY(), position);
        if (distance < best) {
            best = distance;
            found = room;
        }
    }
    return found;
}

// Tries the human's tutorial room first, then the nearest or a random room of the walk list. A
// random pick is removed from that list so that the next request gets another room, while a
// nearest pick stays listed.
Room_Controller* Level_Controller::Get_Room_Empty(engine::Vec2 pos_Player, bool m_Is_Nearest, Type_Player type_Player)
{
    // Handing the tutorial room to anyone else, or once it is owned, would send the body to a bed it
    // can never take, and the tutorial would point the human at somebody else's room.
    if (Room_Controller* tutorial = m_Room_Tut.Get();
        tutorial && type_Player == Human_Slot() && tutorial->Get_Player_Owner() == Type_Player::None &&
        tutorial->Get_Bed_Controller()) {
        return tutorial;
    }
    Drop_Gone(m_All_Room_Not_Has_Player_Move);
    if (m_Is_Nearest) return Nearest_By_Door(m_All_Room_Not_Has_Player_Move, pos_Player);
    if (!m_All_Room_Not_Has_Player_Move.empty()) {
        MyExtensions::Shuffle(m_All_Room_Not_Has_Player_Move);
        Room_Controller* room = m_All_Room_Not_Has_Player_Move.front().Get();
        m_All_Room_Not_Has_Player_Move.erase(m_All_Room_Not_Has_Player_Move.begin());
        return room;
    }
    // The walk list is used up, but rooms that bodies are still heading for may have no owner yet.
    // The nearest of these is offered, so two bodies can aim for the same room. Null means no room
    // is left.
    return Nearest_By_Door(m_All_Room_Empty, pos_Player);
}

// ---- Rooms for monsters ----

int Level_Controller::Init_Turn_Force_Has_Player(Type_Level type_Level) const
{
    // The level class is not consulted: deliberate, the turn depends only on how many rooms are taken.
    (void)type_Level;
    // With 1 or 2 taken rooms the forced turn is 2, and from 3 rooms on it is 3.
    return Get_Count_All_Room_Has_Player() < 3 ? 2 : 3;
}

// The turn is worked out on a monster's first request and then remembered, so a change in the
// number of taken rooms matters only when Find_Room_Normal stores a new turn.
int Level_Controller::Get_Turn_Force_Boss_Attack_Player(std::uint64_t key, Type_Level level_Boss)
{
    auto found = m_Map_Turn_Force_Boss_Attack_Player.find(key);
    if (found == m_Map_Turn_Force_Boss_Attack_Player.end())
        found = m_Map_Turn_Force_Boss_Attack_Player.emplace(key, Init_Turn_Force_Has_Player(level_Boss)).first;
    return found->second;
}

int Level_Controller::Add_Data_Map_Count_Room_Has_Player(std::uint64_t key)
{
    // The first call for a monster inserts and returns 0, later ones return 1, 2, 3 and so on.
    // Taken modulo 2 this alternates between the two rooms, starting with the first.
    auto [found, is_New] = m_Map_Count_Room_Has_Player.emplace(key, 0);
    if (!is_New) ++found->second;
    return found->second;
}

// Picks a monster's target by working through its own list of rooms, with the human's room forced
// at intervals. The number of taken rooms selects the rule: one or two are handled directly, and
// larger counts use the list and the turn.
Room_Controller* Level_Controller::Find_Room_Normal(Match_Boss& base_Boss)
{
    const std::uint64_t key = base_Boss.Get_Instance_Id();
    int turn = Get_Turn_Force_Boss_Attack_Player(key, base_Boss.m_Type_Level);
    // Read before any increase below, so c is the number of counted searches before this one.
    const int c = base_Boss.Get_Count_Room_Has_Player();
    // A room that passes Check_Bed_Not_Kill is taken ahead of the rules below, and no counter or
    // list changes.
    for (const auto& handle : m_All_Room_Has_Player)
        if (Room_Controller* room = handle.Get(); room && room->Check_Bed_Not_Kill()) return room;
    const int count = Get_Count_All_Room_Has_Player();
    if (count == 2) return Get_Room_Has_Player_By_Index(Add_Data_Map_Count_Room_Has_Player(key) % 2);
    if (count == 1) return Get_Room_Has_Player_By_Index(0);

    base_Boss.Check_Data_Room_Will_Attacking();
    // An exhausted list is refilled with all taken rooms, which starts a new round. The turn is
    // capped at the list's length for this call; the stored turn is not changed.
    if (base_Boss.Get_Count_List_Room_Will_Attacking() == 0) {
        base_Boss.Add_Data_List_Room_Will_Attacking(m_All_Room_Has_Player);
        turn = std::min(turn, base_Boss.Get_Count_List_Room_Will_Attacking());
    }
    // Still empty after the refill means there is no room to offer, so the monster gets no target.
    if (base_Boss.Get_Count_List_Room_Will_Attacking() == 0) return nullptr;

    if (Room_Controller* inside = base_Boss.Get_Room_Has_Player_In_List_Room_Will_Attacking()) {
        base_Boss.Increase_Count_Room_Has_Player();
        // Such a room is returned for c = 0, 1, 3, 5 and so on. For c = 2, 4, 6 the search ends
        // with null even though a room was found, so callers must accept a null result here.
        return (c == 0 || c % 2 == 1) ? inside : nullptr;
    }

    Room_Controller* room = base_Boss.Get_Room_In_List_Room_Will_Attacking(0);
    Game_Controller* controller = Game_Controller::Instance();
    const bool human_Plays_Monster = controller && controller->Get_Type_Mode_Play() == Type_Mode_Play::Boss;
    // When the human plays the monster, the first listed room is returned at once; no turn is
    // counted and the room stays in the list.
    if (count == 1 || human_Plays_Monster) return room;
    if (room && room->Get_Player_Owner() == Human_Slot()) {
        // The human's room is dropped from the front and the next one considered, leaving that
        // room to the forced turn below.
        base_Boss.Remove_Room_In_List_Room_Will_Attacking(0);
        room = base_Boss.Get_Room_In_List_Room_Will_Attacking(0);
    }
    base_Boss.Increase_Count_Room_Has_Player();
    // With a turn of 3 and a count starting at 0, c = 0 and c = 1 go on to a listed room, while c
    // = 2 gives 3 >= 3 and sends the monster to the human's room. The count then restarts, and the
    // next turn is set from the rooms taken now.
    if (c + 1 >= turn) {
        base_Boss.Reset_Count_Room_Has_Player();
        m_Map_Turn_Force_Boss_Attack_Player[key] = Init_Turn_Force_Has_Player(base_Boss.m_Type_Level);
        return Get_Room_Curr_Player();
    }
    // Removing the chosen room makes the next search move on to another, until the list is empty
    // and refilled.
    base_Boss.Remove_Room_In_List_Room_Will_Attacking(0);
    return room;
}

// Tells whether a monster should queue: true if another room already has a queue, or if all other
// rooms have at least 2 attackers. Attackers of 2 and 2 give true, 2 and 1 give false. With no
// other room to look at it also gives true, and Find_Room_To_Line_Up then falls back to the normal
// search.
bool Level_Controller::Check_Has_Room_Line_Up(Room_Controller* prev_Room) const
{
    bool all_Crowded = true;
    for (const auto& handle : m_All_Room_Has_Player) {
        Room_Controller* room = handle.Get();
        if (!room || !Has_Bed(*room) || room == prev_Room) continue;
        if (room->Get_Count_Boss_Line_Up() >= 1) return true;
        if (room->Get_Count_Boss_Attacking() <= 1) all_Crowded = false;
    }
    return all_Crowded;
}

Room_Controller* Level_Controller::Find_Room_To_Line_Up(Room_Controller* prev_Room, Match_Boss& base_Boss)
{
    std::map<int, std::vector<std::int64_t>> by_Waiting;
    for (const auto& handle : m_All_Room_Has_Player) {
        Room_Controller* room = handle.Get();
        if (!room || !Has_Bed(*room) || room == prev_Room) continue;
        // The map sorts by queue length, so its first entry holds the shortest queues. Lengths 2,
        // 0, 0 leave the two rooms with 0, and the shuffle below decides between them.
        by_Waiting[room->Get_Count_Boss_Line_Up()].push_back(Id_Of(*room));
    }
    if (by_Waiting.empty()) return Find_Room_Normal(base_Boss);
    std::vector<std::int64_t> ids = by_Waiting.begin()->second;
    MyExtensions::Shuffle(ids);
    for (const auto& handle : m_All_Room_Has_Player)
        if (Room_Controller* room = handle.Get(); room && Id_Of(*room) == ids.front()) return room;
    return Find_Room_Normal(base_Boss);
}

// Queues take precedence: as soon as one exists at another room, the monster joins the shortest
// instead of attacking directly. Otherwise the normal search decides, and its choice stands while
// that room has fewer than 2 attackers.
Room_Controller* Level_Controller::Find_Room_V2(Room_Controller* prev_Room, Match_Boss& base_Boss)
{
    if (Check_Has_Room_Line_Up(prev_Room)) return Find_Room_To_Line_Up(prev_Room, base_Boss);
    Room_Controller* room = Find_Room_Normal(base_Boss);
    if (!room) return nullptr;
    if (room->Get_Count_Boss_Attacking() < 2) return room;
    // The chosen room is full. The check at the top came out false because another room has at
    // most 1 attacker, so there is a candidate here. The id -1 excludes no room.
    return Find_Room_Has_Lower_2_Player(-1);
}

Room_Controller* Level_Controller::Find_Room_Has_Lower_2_Player(std::int64_t id_Room) const
{
    std::vector<Room_Controller*> candidates;
    for (const auto& handle : m_All_Room_Has_Player) {
        Room_Controller* room = handle.Get();
        // At most 1 attacker means there is space for a second. The caller's room is left out by
        // id, and a shuffle picks among the rest.
        if (room && Has_Bed(*room) && room->Get_Count_Boss_Attacking() <= 1 && Id_Of(*room) != id_Room)
            candidates.push_back(room);
    }
    if (candidates.empty()) return nullptr;
    MyExtensions::Shuffle(candidates);
    return candidates.front();
}

void Level_Controller::Room_Is_Full_Attacking(Room_Controller& room_Controller, Match_Boss& base_Boss,
                                              bool is_From_Boss_Manager)
{
    // With several taken rooms it is the full room's last attacker that moves away, not base_Boss,
    // which serves only the fallback search. A room with space is preferred, then the shortest
    // queue. If neither search gives a room, everyone stays put.
    if (Get_Count_All_Room_Has_Player() > 1) {
        Room_Controller* target = Find_Room_Has_Lower_2_Player(Id_Of(room_Controller));
        if (!target) target = Find_Room_To_Line_Up(&room_Controller, base_Boss);
        if (!target) return;
        if (Match_Boss* last = room_Controller.Get_Last_Boss_Attacking()) last->Force_Move_And_Attack_Door(*target);
        return;
    }
    // No second room to move to: the last attacker is sent to this same door again, or base_Boss
    // itself when the call comes from the manager.
    if (!is_From_Boss_Manager) {
        if (Match_Boss* last = room_Controller.Get_Last_Boss_Attacking()) last->Force_Move_And_Attack_Door(room_Controller);
        return;
    }
    base_Boss.Force_Move_And_Attack_Door(room_Controller);
}

void Level_Controller::Loop_Line_Up()
{
    // A copy: releasing a monster may change the occupied list.
    Room_List rooms = m_All_Room_Has_Player;
    for (const auto& handle : rooms) {
        Room_Controller* room = handle.Get();
        if (!room || !Has_Bed(*room)) continue;
        // One waiting monster at most advances per pulse across the whole map, because of the
        // break. With 1 attacker and 3 waiting, the queue drops to 2, and other rooms wait for a
        // later pulse. Rooms earlier in the list are served first.
        if (room->Get_Count_Boss_Attacking() <= 1 && room->Get_Count_Boss_Line_Up() >= 1) {
            room->Remove_First_Boss_Line_Up();
            break;
        }
    }
    // Runs on each pulse whether or not a monster advanced. Handles are resolved again because the
    // release above may have changed the rooms.
    for (const auto& handle : rooms)
        if (Room_Controller* room = handle.Get(); room && Has_Bed(*room)) room->Loop_Check_Boss_Attacking();
}

// ---- Tutorial ----

bool Level_Controller::Is_Tutorial_Room(const Room_Controller& room) const { return m_Room_Tut.Get() == &room; }

// The bed and door report themselves when they first run, which is after the registry has started
// (it is created before them), so the tutorial room is known by then.
void Level_Controller::Set_Bed_Empty(Bed_Controller* bed)
{
    // Outside the tutorial m_Room_Tut is empty and the report is ignored.
    if (m_Room_Tut) m_Bed_Empty = bed;
}

void Level_Controller::Set_Door_Empty(Door_Controller* door, engine::Vec3 position)
{
    if (!m_Room_Tut) return;
    m_Door_Empty = door;
    // The position is stored separately, so the hand can return to the door later without asking
    // the door object.
    m_Pos_Door = position;
    Move_To_Door_Empty();
}

void Level_Controller::Move_To_Bed_Empty()
{
    // If the bed is gone or was never reported, the hand keeps its last position.
    if (Bed_Controller* bed = m_Bed_Empty.Get()) m_Pos_Tut_Hand = bed->Get_Pos_Character();
}

void Level_Controller::Move_To_Door_Empty() { m_Pos_Tut_Hand = m_Pos_Door; }

void Level_Controller::Hide_Tut_Find_Empty_Room()
{
    if (engine::Scene_Object* marker = m_Obj_Tut_Find_Room.Get()) marker->Set_Active(false);
}
