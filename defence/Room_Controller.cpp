// Room_Controller: ownership, item lists, gift and computer builds, attackers, traps, turrets, the line.
#include "defence/Room_Controller.h"

#include "core/MyExtensions.h"
#include "core/Tags.h"
#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Trigger_System.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Boss.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"

#include <algorithm>

namespace {

// Keeps the live state of one room: its owner, its free tiles, the items standing in it and the
// monsters attacking or waiting at its door. Set_Player_Owner hands the items to the new owner
// and, when that owner builds by plan, starts a step that repeats every second and buys or
// upgrades. Free tiles are split between a plain list and one reserved for turrets. The lists hold
// handles that go empty when their object departs, so empty ones are dropped before counting or
// indexing. Attack calls feed a counter and a list, which drive player notices, the Witch skill
// and the waiting line.
constexpr engine::Vec3 k_No_Bed{-999.0f, -999.0f, -999.0f};
constexpr const char* k_Call_Reserve = "Update_Ground_To_Build_Turret";
constexpr const char* k_Call_Follow_Up = "Follow_Up_Owner";
constexpr const char* k_Call_Build_Step = "Update_Check_Can_Build_Target";
constexpr const char* k_Call_Meteorite = "Delay_Inactive_Meteorite";
constexpr const char* k_Call_Witch = "CD_Skill_2_Witch";
constexpr int k_Max_Reserved_Turret_Tiles = 6;

// Positions are compared as integer cells with z ignored, so a planned location and a tile need
// not be exactly equal to match.
bool Same_Cell(engine::Vec3 a, engine::Vec3 b)
{
    return MyExtensions::To_Vector2Int(a.XY()) == MyExtensions::To_Vector2Int(b.XY());
}

} // namespace

// ---- Lists ----

template <class T>
void Room_Controller::Drop_Departed(std::vector<engine::Handle<T>>& list)
{
    // Walking backwards means an erase does not shift the indexes still to be visited. The
    // survivors keep their order, which the attacker list and the waiting line depend on.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (!list[static_cast<std::size_t>(i)]) list.erase(list.begin() + i);
}

// Registering an item twice leaves one entry. A duplicate would raise the turret count and make
// that turret likelier to be chosen by Get_Random_Turret.
void Room_Controller::Add_Unique(Turret_List& list, Base_Turret& item)
{
    Drop_Departed(list);
    if (std::none_of(list.begin(), list.end(), [&](const auto& h) { return h.Get() == &item; })) list.emplace_back(&item);
}

// The same pass clears empty handles, and an item that is not listed is simply ignored.
void Room_Controller::Remove_From(Turret_List& list, const Base_Turret& item)
{
    std::erase_if(list, [&](const auto& h) { return !h || h.Get() == &item; });
}

void Room_Controller::Add_Turret_In_Room(Base_Turret& turret) { Add_Unique(m_All_Turret_In_Room, turret); }
void Room_Controller::Remove_Turret_In_Room(const Base_Turret& turret) { Remove_From(m_All_Turret_In_Room, turret); }
void Room_Controller::Add_Energy_Tower_In_Room(Base_Turret& tower) { Add_Unique(m_All_Energy_Tower_In_Room, tower); }
void Room_Controller::Remove_Energy_Tower_In_Room(const Base_Turret& tower) { Remove_From(m_All_Energy_Tower_In_Room, tower); }
void Room_Controller::Add_Trap_In_Room(Base_Turret& trap) { Add_Unique(m_All_Trap_In_Room, trap); }
void Room_Controller::Remove_Trap_In_Room(const Base_Turret& trap) { Remove_From(m_All_Trap_In_Room, trap); }
void Room_Controller::Add_Mirror_In_Room(Base_Turret& mirror) { Add_Unique(m_All_Mirror_In_Room, mirror); }
void Room_Controller::Remove_Mirror_In_Room(const Base_Turret& mirror) { Remove_From(m_All_Mirror_In_Room, mirror); }

// The pointers are non-null when returned because the list was purged just before. They are plain
// pointers, so a caller that keeps them past a turret's removal has no way to notice it, unlike
// with a handle.
std::vector<Base_Turret*> Room_Controller::Get_All_Turret_In_Room()
{
    Drop_Departed(m_All_Turret_In_Room);
    std::vector<Base_Turret*> turrets;
    for (const auto& handle : m_All_Turret_In_Room) turrets.push_back(handle.Get());
    return turrets;
}

int Room_Controller::Get_Sum_Turret_In_Room()
{
    Drop_Departed(m_All_Turret_In_Room);
    return static_cast<int>(m_All_Turret_In_Room.size());
}

std::vector<Base_Turret*> Room_Controller::Get_All_Energy_Tower_In_Room()
{
    Drop_Departed(m_All_Energy_Tower_In_Room);
    std::vector<Base_Turret*> towers;
    for (const auto& handle : m_All_Energy_Tower_In_Room) towers.push_back(handle.Get());
    return towers;
}

// Duplicates are looked for in this list alone. Code that moves a tile here must also take it off
// the reserved list, as Update_Ground_To_Build_Turret does by clearing that list afterwards.
void Room_Controller::Add_Ground_In_Room(Ground_Controller& tile)
{
    Drop_Departed(m_All_Ground_Can_Build);
    for (const auto& handle : m_All_Ground_Can_Build)
        if (handle.Get() == &tile) return;
    m_All_Ground_Can_Build.emplace_back(&tile);
}

void Room_Controller::Remove_Ground_In_Room(const Ground_Controller& tile)
{
    const auto before = m_All_Ground_Can_Build.size();
    // This predicate leaves empty handles in place on purpose of the size test below: if it purged
    // them too, the list could shrink although the tile is a reserved one, and the tile would then
    // stay in the reserved list.
    std::erase_if(m_All_Ground_Can_Build, [&](const auto& h) { return h.Get() == &tile; });
    if (m_All_Ground_Can_Build.size() == before) Remove_Ground_To_Build_Turret(tile);
    Drop_Departed(m_All_Ground_Can_Build);
}

void Room_Controller::Add_Ground_To_Build_Turret(Ground_Controller& tile)
{
    Drop_Departed(m_All_Ground_Using_Build_Turret);
    for (const auto& handle : m_All_Ground_Using_Build_Turret)
        if (handle.Get() == &tile) return;
    m_All_Ground_Using_Build_Turret.emplace_back(&tile);
}

void Room_Controller::Remove_Ground_To_Build_Turret(const Ground_Controller& tile)
{
    std::erase_if(m_All_Ground_Using_Build_Turret, [&](const auto& h) { return !h || h.Get() == &tile; });
}

int Room_Controller::Get_Count_Ground_Can_Build()
{
    Drop_Departed(m_All_Ground_Can_Build);
    return static_cast<int>(m_All_Ground_Can_Build.size());
}

int Room_Controller::Get_Count_Ground_Using_Build_Turret()
{
    Drop_Departed(m_All_Ground_Using_Build_Turret);
    return static_cast<int>(m_All_Ground_Using_Build_Turret.size());
}

// A const method cannot purge the lists, so it looks for a live handle instead. Testing for a
// non-empty list would report a slot when nothing but departed tiles remain.
bool Room_Controller::Check_Is_Empty_Slot_To_Build() const
{
    const auto live = [](const auto& handle) { return static_cast<bool>(handle); };
    return std::any_of(m_All_Ground_Can_Build.begin(), m_All_Ground_Can_Build.end(), live) ||
           std::any_of(m_All_Ground_Using_Build_Turret.begin(), m_All_Ground_Using_Build_Turret.end(), live);
}

std::vector<Ground_Controller*> Room_Controller::Get_All_Ground_Can_Build()
{
    Drop_Departed(m_All_Ground_Can_Build);
    std::vector<Ground_Controller*> tiles;
    for (const auto& handle : m_All_Ground_Can_Build) tiles.push_back(handle.Get());
    return tiles;
}

std::vector<Ground_Controller*> Room_Controller::Get_All_Ground_Using_Build_Turret()
{
    Drop_Departed(m_All_Ground_Using_Build_Turret);
    std::vector<Ground_Controller*> tiles;
    for (const auto& handle : m_All_Ground_Using_Build_Turret) tiles.push_back(handle.Get());
    return tiles;
}

// The chosen tile stays in the list, so two picks in a row can return the same one unless it is
// removed in between, as On_Tutorial_Cross does. The result is null when no live tile is left.
Ground_Controller* Room_Controller::Pick_Random_Tile(std::vector<engine::Handle<Ground_Controller>>& list)
{
    Drop_Departed(list);
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    const int index = engine::Engine::Get().Get_Random().Range(0, count - 1);
    return list[static_cast<std::size_t>(index)].Get();
}

// Moves the free tiles that lie on the planned turret locations into the reserved list. Start
// schedules this one second late, so the tiles must have registered themselves by then to be
// found.
void Room_Controller::Update_Ground_To_Build_Turret()
{
    // A second reservation gives the earlier reserved tiles back rather than losing them.
    for (const auto& handle : m_All_Ground_Using_Build_Turret)
        if (Ground_Controller* tile = handle.Get()) Add_Ground_In_Room(*tile);
    m_All_Ground_Using_Build_Turret.clear();
    Drop_Departed(m_All_Ground_Can_Build);
    // Limits the walk to the shorter of the plan and the maximum: 4 planned locations give 4
    // rounds, 9 give 6, and an empty plan reserves nothing.
    const int walk = std::min<int>(k_Max_Reserved_Turret_Tiles, static_cast<int>(m_All_Location_Of_Turret_AI.size()));
    for (int i = 0; i < walk; ++i) {
        const engine::Vec3 location = m_All_Location_Of_Turret_AI[static_cast<std::size_t>(i)];
        bool found = false;
        for (int j = static_cast<int>(m_All_Ground_Can_Build.size()) - 1; j >= 0; --j) {
            Ground_Controller* tile = m_All_Ground_Can_Build[static_cast<std::size_t>(j)].Get();
            if (!tile || !Same_Cell(tile->Get_Object().Get_Position(), location)) continue;
            m_All_Ground_Can_Build.erase(m_All_Ground_Can_Build.begin() + j);
            m_All_Ground_Using_Build_Turret.emplace_back(tile);
            found = true;
            break;
        }
        // The walk ends at the first location without a free tile, and later locations are not
        // tried. With matches at 0 and 1 but none at 2, two tiles are reserved even if location 3
        // is free.
        if (!found) break;
    }
    // The shuffle decides where planned turrets go first, because Check_Can_Build_Target takes the
    // front of this list.
    MyExtensions::Shuffle(m_All_Ground_Using_Build_Turret);
}

// ---- Ownership and structure ----

Data_Player* Room_Controller::Get_Data_Player() const { return Utils::Get_Data_Player(m_Player_Owner); }

Type_Character Room_Controller::Get_Type_Character() const { return Utils::Get_Type_Character(m_Player_Owner); }

void Room_Controller::Start()
{
    m_Total_Boss_Attack = 0;
    Invoke(k_Call_Reserve, 1.0, [this] { Update_Ground_To_Build_Turret(); });
}

void Room_Controller::On_Disable() { Drop_Tutorial(); }

void Room_Controller::Set_Player_Owner(Type_Player owner)
{
    // The owner is stored before anything else because Get_Data_Player and Get_Type_Character look
    // the player up through this field.
    m_Player_Owner = owner;
    Data_Player* data_Player = Get_Data_Player();
    if (data_Player) {
        Player_Manager* roster = Player_Manager::Instance();
        data_Player->Set_Type_Character(roster->Get_Type_Character(owner), Utils::Get_Player_Human(),
                                        roster->Get_Is_Using_Skin_2(owner));
        data_Player->Notify_Enter_Room(true);
    }
    // A copy: an owner change can make items replace themselves.
    std::vector<engine::Handle<Base_Turret>> items;
    for (engine::Scene_Object* child : Get_Object().Get_Children())
        if (Base_Turret* item = child->Get_Component<Base_Turret>()) items.emplace_back(item);
    for (const auto& handle : items)
        if (Base_Turret* item = handle.Get()) item->Set_Type_Player(owner);
    if (owner != Type_Player::None)
        if (Level_Controller* registry = m_Level_Controller.Get()) registry->Add_Data_To_Room_Has_Player(*this);
    // Leaving a room empty stops the follow-up call and the tutorial. A build step that is already
    // scheduled is not cancelled here; it ends by itself, since Update_Check_Can_Build_Target
    // returns without rescheduling when there is no owner.
    if (owner == Type_Player::None) {
        m_Has_Player = false;
        Cancel_Invoke(k_Call_Follow_Up);
        Drop_Tutorial();
        m_Is_Unlock_Skill_2_Witch = false;
        return;
    }
    const bool is_Computer = data_Player && data_Player->Get_Is_AI();
    // The build step repeats while the room builds by the plan: a computer's, or the autopilot's
    // (which gets no computer perks, so it only starts the step).
    m_Has_Player = data_Player && data_Player->Get_Builds_By_Plan();
    if (is_Computer) {
        // The owner is captured by value so that the delayed call can tell whether the room
        // changed hands during that second.
        Invoke(k_Call_Follow_Up, 1.0, [this, owner] { Follow_Up_Owner(owner); });
    } else if (m_Has_Player) {
        Invoke(k_Call_Build_Step, 1.0, [this] { Update_Check_Can_Build_Target(); });
    } else if (Utils::Is_Human(owner) && DataSaved::Get_Current_Loading_Level() == 0) {
        Listen_Tutorial();
    }
    Check_Skill_1_Priest();
    m_Is_Unlock_Skill_2_Witch =
        Get_Type_Character() == Type_Character::Witch && DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Witch);
}

// Runs once for a computer owner, a second after it takes the room. The first build step sets off
// the repeating cycle, which then reschedules itself, while the perk turrets are granted in this
// one call.
void Room_Controller::Follow_Up_Owner(Type_Player owner)
{
    if (owner != m_Player_Owner || Game_Controller::Get_Is_End_Level()) return;
    Update_Check_Can_Build_Target();
    int grants = 0;
    // The two perks do not add up: with both unlocked the first branch wins and the room gets 2
    // turrets, not 3.
    if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_24_Get_2_Random_Turret)) {
        grants = 2;
    } else if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_9_Get_1_Random_Turret)) {
        grants = 1;
    }
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    if (!data_In_Game) return;
    for (int i = 0; i < grants; ++i)
        if (auto reward = Utils::Get_Random_Reward(data_In_Game->Get_Data_Random_Turret_AI()))
            Build_Turret_From_Gift(reward->type_Turret, reward->level + 1, false);
}

void Room_Controller::Set_Level_Controller(Level_Controller* level_Controller) { m_Level_Controller = level_Controller; }
Level_Controller* Room_Controller::Get_Level_Controller() const { return m_Level_Controller.Get(); }

void Room_Controller::Assign_Door(Door_Controller* door)
{
    m_Door = door;
    // The position outlives the door. The position getters below fall back on it once the handle
    // is empty, so monsters still have a point to walk to after the door has fallen. Assigning
    // null keeps the last known value.
    if (door) m_Last_Pos_Door = door->Get_Position_Door();
}

void Room_Controller::Set_Bed_In_Room(Bed_Controller* bed) { m_Bed = bed; }
Bed_Controller* Room_Controller::Get_Bed_Controller() const { return m_Bed.Get(); }
Door_Controller* Room_Controller::Get_Door_Of_Room() const { return m_Door.Get(); }

void Room_Controller::Set_Bounds(engine::Vec2 bottom_Left, engine::Vec2 top_Right)
{
    m_Pos_Bound_Bottom_Left = bottom_Left;
    m_Pos_Bound_Top_Right = top_Right;
}

// The comparisons are strict, so a point exactly on a boundary is outside, and two rooms that
// share an edge cannot both claim it.
bool Room_Controller::Check_Inside_In_Room(float x, float y) const
{
    return x > m_Pos_Bound_Bottom_Left.x && x < m_Pos_Bound_Top_Right.x && y > m_Pos_Bound_Bottom_Left.y &&
           y < m_Pos_Bound_Top_Right.y;
}

bool Room_Controller::Check_Player_Is_Full_Health() const
{
    Door_Controller* door = m_Door.Get();
    // The limit sits just under 1 to absorb float rounding in the health ratio. A room without a
    // door counts as not at full health.
    return door && door->Get_Curr_Percent_HP() >= 0.9999999f;
}

// True while the bed stands without a door. A door that was not assigned yet reads the same as a
// destroyed one, since both leave the handle empty.
bool Room_Controller::Check_Bed_Not_Kill() const { return !m_Door && m_Bed; }

bool Room_Controller::Check_Has_Air_Conditioner() const
{
    const Data_Player* data_Player = Get_Data_Player();
    return data_Player && data_Player->Get_Sum_Air_Conditioner_Builded() > 0;
}

bool Room_Controller::Check_Has_Holy_Water_Conditioner() const
{
    const Data_Player* data_Player = Get_Data_Player();
    return data_Player && data_Player->Get_Sum_Holy_Water_Builded() > 0;
}

float Room_Controller::Get_Ratio_Attack_Interval_Air_Conditioner(bool has_Skill_H, int level_Skill_H) const
{
    if (!Check_Has_Air_Conditioner()) return 1.0f;
    const float ratio = Utils::Is_Unlocked(Type_Skill_Tree::Skill_25_Air_Conditioner_20_Per) ? 1.5f : 1.3f;
    // The clamp keeps the result above 1 however high the level: without the perk, level 5 counts
    // as 2 and gives 1.3 - 0.2 = 1.1, and with the perk level 1 gives 1.5 - 0.1 = 1.4.
    return has_Skill_H ? ratio - 0.1f * static_cast<float>(std::clamp(level_Skill_H, 0, 2)) : ratio;
}

float Room_Controller::Get_Percent_Holy_Water() const
{
    if (!Check_Has_Holy_Water_Conditioner()) return 0.0f;
    float percent = Utils::Is_Unlocked(Type_Skill_Tree::Skill_29_Holy_Water_15_Per) ? 0.15f : 0.10f;
    if (Get_Type_Character() == Type_Character::Priest && DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Priest)) percent += 0.05f;
    return percent;
}

engine::Vec3 Room_Controller::Get_Position_Door() const
{
    if (Door_Controller* door = m_Door.Get()) return door->Get_Position_Door();
    return m_Last_Pos_Door;
}

// Once the door is gone, the monster's type no longer matters and all of them get the same
// remembered point.
engine::Vec3 Room_Controller::Get_Position_Door_Attack(Type_Player type_Boss) const
{
    if (Door_Controller* door = m_Door.Get()) return door->Get_Position_Door_Attack(type_Boss);
    return m_Last_Pos_Door;
}

engine::Vec3 Room_Controller::Get_Pos_Lock_Move() const
{
    if (Door_Controller* door = m_Door.Get()) return door->Get_Pos_Lock_Move();
    return m_Last_Pos_Door;
}

engine::Vec3 Room_Controller::Get_Position_Bed(const std::function<void()>& on_Missing) const
{
    if (Bed_Controller* bed = m_Bed.Get()) return bed->Get_Pos_Character();
    // The callback tells the caller that there is no bed. The value returned after it is a far-off
    // marker and must not be used as a destination.
    if (on_Missing) on_Missing();
    return k_No_Bed;
}

// ---- Building ----

Base_Turret* Room_Controller::Build_Turret_From_Gift(Type_Turret type_Turret, int level, bool is_From_Skill)
{
    if (Game_Controller::Get_Is_End_Level()) return nullptr;
    // Turrets try the reserved tiles first and other items the plain ones, and each falls back on
    // the other list, so a gift fails for want of space when neither holds a live tile. These are
    // references because Pick_Random_Tile purges the list it is given.
    auto& first = type_Turret == Type_Turret::Turret ? m_All_Ground_Using_Build_Turret : m_All_Ground_Can_Build;
    auto& second = type_Turret == Type_Turret::Turret ? m_All_Ground_Can_Build : m_All_Ground_Using_Build_Turret;
    Ground_Controller* tile = Pick_Random_Tile(first);
    if (!tile) tile = Pick_Random_Tile(second);
    if (!tile) return nullptr;
    // Counted only once the item stands: a refused build (no owner, no template) must not count one.
    Base_Turret* item = tile->Start_Build_New_Turret(type_Turret, level, is_From_Skill);
    if (item) Utils::Increase_Number_Turret(Get_Data_Player(), type_Turret);
    return item;
}

// Set_Player_Owner calls this for each new owner, so a Priest receives a level 1 holy water on
// taking the room. If no tile is free at that moment, nothing is built and no later attempt is
// scheduled here.
void Room_Controller::Check_Skill_1_Priest()
{
    if (Get_Type_Character() == Type_Character::Priest) Build_Turret_From_Gift(Type_Turret::Holy_Water, 1, true);
}

// One beat of the build cycle: it starts the background check, then schedules itself a second
// later while m_Has_Player holds. Both early returns come before the Invoke, so the end of the
// level, the loss of the owner or the loss of the plan ends the cycle until something starts it
// again.
void Room_Controller::Update_Check_Can_Build_Target()
{
    if (Game_Controller::Get_Is_End_Level()) return;
    Data_Player* data_Player = Get_Data_Player();
    m_Is_AI = data_Player && data_Player->Get_Is_AI();
    if (!(data_Player && data_Player->Get_Builds_By_Plan()) || m_Player_Owner == Type_Player::None) return;
    Start_Routine(Check_In_Background());
    if (m_Has_Player) Invoke(k_Call_Build_Step, 1.0, [this] { Update_Check_Can_Build_Target(); });
}

engine::Routine Room_Controller::Check_In_Background()
{
    // Waits two frame times at the current rate, about 0.033 s at 60 frames per second.
    co_await engine::Wait_For_Seconds{2.0 * engine::Engine::Get().Get_Time().Get_Delta_Time()};
    Check_Can_Build_Target();
    co_await engine::Wait_For_Seconds{2.0 * engine::Engine::Get().Get_Time().Get_Delta_Time()};
    // The match may have ended or the owner left during the wait, so both are tested again, and
    // the player's data is looked up afresh instead of being held across the wait.
    if (Game_Controller::Get_Is_End_Level() || m_Player_Owner == Type_Player::None) co_return;
    if (Data_Player* data_Player = Get_Data_Player()) data_Player->Check_To_Next_Phase();
}

void Room_Controller::Check_Can_Build_Target()
{
    if (Game_Controller::Get_Is_End_Level() || m_Player_Owner == Type_Player::None) return;
    Data_Player* data_Player = Get_Data_Player();
    if (!data_Player || !data_Player->Get_Builds_By_Plan()) return;
    const Status_Action_Turrert status = data_Player->Get_Status_Action_Turrert();
    const Type_Turret target = data_Player->Get_Target_Build_Or_Update();
    // Without a target this step does nothing but ask for one; buying or upgrading waits for the
    // next beat.
    if (target == Type_Turret::None) {
        data_Player->Start_Get_New_Target();
        return;
    }
    if (status == Status_Action_Turrert::Buy) {
        // The price row is kept between beats and fetched again when the target changes or the
        // kept row is not at level 0, the level a new item is bought at.
        if (!m_Has_Info_Turret_Curr || model_Info_Turret_Curr.type_Turret != target || model_Info_Turret_Curr.level != 0) {
            model_Info_Turret_Curr = Utils::Get_Data_Info_Turret(target, 0);
            // Written explicitly so that the test above matches on the next beat; a row carrying
            // another type would be fetched again each time.
            model_Info_Turret_Curr.type_Turret = target;
            m_Has_Info_Turret_Curr = true;
        }
        const Model_Price& price = model_Info_Turret_Curr.price_Upgrades;
        if (target != Type_Turret::Turret) {
            Ground_Controller* tile = Pick_Random_Tile(m_All_Ground_Can_Build);
            if (!tile) {
                // With no plain tile left, passing true swaps the planned item for a random bed,
                // door or turret upgrade, so the beat is not tied to a purchase that has no place
                // to go.
                Upgrade_Turret_AI(true);
                return;
            }
            Utils::Check_Can_Build_Turret(data_Player, m_Player_Owner, Get_Type_Character(), target, price, tile);
            return;
        }
        Drop_Departed(m_All_Ground_Using_Build_Turret);
        // Both limits must hold. With a maximum of 6 and 6 turrets already counted, a free
        // reserved tile does not allow a seventh, and the code goes on to upgrading.
        if (!m_All_Ground_Using_Build_Turret.empty() &&
            data_Player->Get_Sum_Turret_Builded() < data_Player->Get_Max_Turret_Can_Build()) {
            Utils::Check_Can_Build_Turret(data_Player, m_Player_Owner, Get_Type_Character(), target, price,
                                          m_All_Ground_Using_Build_Turret.front().Get());
            return;
        }
        // No turret slot left and no turret to upgrade instead (monsters can destroy turrets, and their
        // tiles come back as plain ones): upgrading "the lowest turret" would find none, cycle after
        // cycle, and the occupant would build nothing more for the rest of the match.
        Drop_Departed(m_All_Turret_In_Room);
        if (m_All_Turret_In_Room.empty()) {
            Upgrade_Turret_AI(true);
            return;
        }
    }
    // Reached when the plan asks for an upgrade, and also when a turret was to be bought but no
    // slot is left while turrets still stand. In that second case the target is still Turret, so
    // the lowest one is upgraded.
    Upgrade_Turret_AI(false);
}

// The strict comparison gives ties to the earliest entry: levels 3, 1, 1 return the second item.
// The purge is needed because the loop dereferences the handles after the first without testing
// them.
Base_Turret* Room_Controller::Get_Lowest_Level(Turret_List& list)
{
    Drop_Departed(list);
    Base_Turret* lowest = nullptr;
    for (const auto& handle : list)
        if (Base_Turret* item = handle.Get(); !lowest || item->Get_Level_Curr() < lowest->Get_Level_Curr()) lowest = item;
    return lowest;
}

void Room_Controller::Upgrade_Turret_AI(bool is_Need_Change_Target)
{
    if (Game_Controller::Get_Is_End_Level() || m_Player_Owner == Type_Player::None) return;
    Data_Player* data_Player = Get_Data_Player();
    if (!data_Player) return;
    Type_Turret target = data_Player->Get_Target_Build_Or_Update();
    // Bed, door or turret; the energy tower is upgraded only when the plan names it.
    if (static_cast<int>(target) > static_cast<int>(Type_Turret::Energy_Tower) || is_Need_Change_Target)
        target = static_cast<Type_Turret>(engine::Engine::Get().Get_Random().Range(0, 3));
    Base_Turret* item = nullptr;
    if (target == Type_Turret::Bed) {
        if (Bed_Controller* bed = m_Bed.Get()) item = bed;
    } else if (target == Type_Turret::Door) {
        if (Door_Controller* door = m_Door.Get()) item = door;
    } else if (target == Type_Turret::Turret) {
        item = Get_Lowest_Level(m_All_Turret_In_Room);
    } else if (target == Type_Turret::Energy_Tower) {
        item = Get_Lowest_Level(m_All_Energy_Tower_In_Room);
    }
    // The item stays null when the bed or door is gone or the room has no turret or tower of the
    // wanted kind, and this beat then passes without an upgrade.
    if (item) Utils::Update_Turret(true, data_Player, item->Get_Type_Player(), item->Get_Price_Upgrade(), item);
}

// ---- Monsters at the door ----

void Room_Controller::Set_Status_Attacking(Match_Boss& boss)
{
    // The counter and the attacker list are kept separately. The counter rises on every call, even
    // for a monster already listed, so each call needs its own Stop_Status_Attacking.
    ++m_Total_Boss_Attack;
    Add_Boss_Attacking(boss, false);
    Notify_Attacking();
    // The first attacker starts the Witch's skill. Later ones need no start, because the skill
    // repeats by itself after its cooldown while the counter is above zero.
    if (m_Total_Boss_Attack <= 1) Loop_Active_Skill_2_Witch();
}

void Room_Controller::Stop_Status_Attacking(Match_Boss& boss)
{
    // Clamped because a surplus stop would otherwise leave -1, and the next attacker would raise
    // it to just 0, which Notify_Attacking reports as no attack.
    m_Total_Boss_Attack = std::max(0, m_Total_Boss_Attack - 1);
    Notify_Attacking();
    Remove_Boss_Attacking(boss);
}

void Room_Controller::Notify_Attacking()
{
    Data_Player* data_Player = Get_Data_Player();
    if (!data_Player) return;
    data_Player->Notify_Attacking(m_Total_Boss_Attack > 0);
    // A pending switch-off is cancelled on every notice. Switching on is immediate and switching
    // off waits one second, so a monster that attacks again within that second leaves the state on
    // without interruption.
    Cancel_Invoke(k_Call_Meteorite);
    if (m_Total_Boss_Attack > 0) {
        data_Player->Notify_Check_Can_Active_Meteorite(true);
        return;
    }
    // The owner is copied so that the delayed switch-off reaches the player who was under attack,
    // even if the room has changed hands by then. The data is looked up when the call runs, as it
    // may no longer exist.
    const Type_Player owner = m_Player_Owner;
    Invoke(k_Call_Meteorite, 1.0, [owner] {
        if (Data_Player* later = Utils::Get_Data_Player(owner)) later->Notify_Check_Can_Active_Meteorite(false);
    });
}

// Does nothing during the cooldown, without the unlock or once the door is gone. When the cooldown
// ends, the flag is cleared before the repeat, because the call would otherwise stop at its own
// test. With no attacker left the chain ends, and the next first attacker starts it again.
void Room_Controller::Loop_Active_Skill_2_Witch()
{
    Door_Controller* door = m_Door.Get();
    if (!m_Is_Unlock_Skill_2_Witch || !door || m_Is_CD_Skill_2_Witch) return;
    m_Is_CD_Skill_2_Witch = true;
    door->Active_Skill_2_Witch();
    Invoke(k_Call_Witch, m_CD_Skill_2_Witch, [this] {
        m_Is_CD_Skill_2_Witch = false;
        if (m_Total_Boss_Attack > 0) Loop_Active_Skill_2_Witch();
    });
}

void Room_Controller::Add_Boss_Attacking(Match_Boss& boss, bool is_From_Boss_Manager)
{
    if (Check_Contain_In_Boss_Attacking(boss)) return;
    m_All_Boss_Attacking.emplace_back(&boss);
    // The newcomer is already in the list here, so sizes 1 and 2 pass quietly and the third
    // attacker is the first to be reported. A monster that was listed before returned above and is
    // not reported twice.
    if (RootManager::Check_AB_Boss_Line_Up() && m_All_Boss_Attacking.size() > 2)
        if (Level_Controller* registry = m_Level_Controller.Get())
            registry->Room_Is_Full_Attacking(*this, boss, is_From_Boss_Manager);
}

// This leaves m_Total_Boss_Attack alone; Stop_Status_Attacking is what lowers the counter along
// with the list.
void Room_Controller::Remove_Boss_Attacking(const Match_Boss& boss)
{
    Drop_Departed(m_All_Boss_Attacking);
    std::erase_if(m_All_Boss_Attacking, [&](const auto& handle) { return handle.Get() == &boss; });
}

int Room_Controller::Get_Count_Boss_Attacking()
{
    Drop_Departed(m_All_Boss_Attacking);
    return static_cast<int>(m_All_Boss_Attacking.size());
}

bool Room_Controller::Check_Contain_In_Boss_Attacking(const Match_Boss& boss)
{
    Drop_Departed(m_All_Boss_Attacking);
    return std::any_of(m_All_Boss_Attacking.begin(), m_All_Boss_Attacking.end(),
                       [&](const auto& handle) { return handle.Get() == &boss; });
}

// Takes the monster out as well as returning it, so two calls in a row give two different
// monsters. The attack counter is not changed, and the result is null when nobody is attacking.
Match_Boss* Room_Controller::Get_Last_Boss_Attacking()
{
    Drop_Departed(m_All_Boss_Attacking);
    if (m_All_Boss_Attacking.empty()) return nullptr;
    Match_Boss* last = m_All_Boss_Attacking.back().Get();
    m_All_Boss_Attacking.pop_back();
    return last;
}

bool Room_Controller::Check_Tut_Use_Item()
{
    Drop_Departed(m_All_Boss_Attacking);
    return !m_All_Boss_Attacking.empty() && m_All_Boss_Attacking.front()->Check_Tut_Use_Item();
}

void Room_Controller::Loop_Check_Boss_Attacking()
{
    // The purge has to come first, because the predicate below dereferences each handle without a
    // test. What remains are the monsters that still name this room as the one they attack.
    Drop_Departed(m_All_Boss_Attacking);
    std::erase_if(m_All_Boss_Attacking, [&](const auto& handle) { return handle->Get_Room_Attacking() != this; });
}

// Returns the stun time of the first ready trap, or -1 when there is none, no player or no bed.
// The search ends at that trap, so the others are left for later calls.
float Room_Controller::Check_Is_Stun_By_Trap()
{
    if (!Get_Data_Player() || !m_Bed) return -1.0f;
    Drop_Departed(m_All_Trap_In_Room);
    // A copy is walked because the calls on a trap could change the room's own list in the middle
    // of the loop.
    for (const auto& handle : Turret_List(m_All_Trap_In_Room)) {
        Base_Turret* trap = handle.Get();
        if (!trap || !trap->Get_Is_Ready()) continue;
        trap->Set_Is_Ready(true);
        return trap->Get_Time_Stun();
    }
    return -1.0f;
}

// Asking a mirror draws its chance, so each one gets its own try until one succeeds. Two mirrors
// off cooldown at 49 chances in 98 both fail one time in four. Unlike the traps, mirrors do not
// need the bed.
float Room_Controller::Check_Stun_By_Mirror()
{
    if (!Get_Data_Player()) return -1.0f;
    Drop_Departed(m_All_Mirror_In_Room);
    for (const auto& handle : Turret_List(m_All_Mirror_In_Room)) {
        Base_Turret* mirror = handle.Get();
        if (!mirror || !mirror->Get_Is_Ready()) continue;
        mirror->Set_Is_Ready(true);
        return mirror->Get_Time_Stun();
    }
    return -1.0f;
}

void Room_Controller::Update_Target_To_Turret(Match_Boss& boss)
{
    Drop_Departed(m_All_Turret_In_Room);
    // The monster is held through a handle because one turret's reaction could remove it; the
    // remaining turrets are then skipped instead of being given a dead reference.
    engine::Handle<Match_Boss> target = &boss;
    for (const auto& handle : Turret_List(m_All_Turret_In_Room))
        if (Base_Turret* turret = handle.Get(); turret && target) turret->Update_Target_To_Turret(*target);
}

bool Room_Controller::Check_Has_Turret_Is_Attacking()
{
    Drop_Departed(m_All_Turret_In_Room);
    return std::any_of(m_All_Turret_In_Room.begin(), m_All_Turret_In_Room.end(),
                       [](const auto& handle) { return handle->Get_Is_Attacking(); });
}

bool Room_Controller::Check_Can_Remove_Random_Turret_In_Room() { return Get_Sum_Turret_In_Room() > 0; }

Room_Controller::Turret_List Room_Controller::Get_Random_Turret(int count)
{
    Drop_Departed(m_All_Turret_In_Room);
    Turret_List chosen = m_All_Turret_In_Room;
    MyExtensions::Shuffle(chosen);
    // Bounded at both ends: asking for 5 of 3 turrets gives 3, and -1 gives none. Without the
    // lower bound, -1 would convert to a huge size and select all of them.
    chosen.resize(std::min<std::size_t>(chosen.size(), static_cast<std::size_t>(std::max(0, count))));
    return chosen;
}

void Room_Controller::Remove_Random_Turret_In_Room(int count)
{
    for (const auto& handle : Get_Random_Turret(count)) {
        Base_Turret* turret = handle.Get();
        if (!turret) continue;
        // Taken off the list before the item itself is removed, so that code running during the
        // removal no longer counts it.
        Remove_Turret_In_Room(*turret);
        turret->Remove_Item_By_Boss();
    }
}

float Room_Controller::Get_Pos_Look_At(const Match_Boss& boss)
{
    const engine::Vec3 at = boss.Get_Object().Get_Position();
    // Gives an x one unit to the door's side of the monster: at x = 4, a door to the left gives 3
    // and every other direction gives 5.
    return MyExtensions::Get_Type_Direction(at, Get_Position_Door()) == Type_Direction::Left ? at.x - 1.0f : at.x + 1.0f;
}

// ---- The waiting line ----

void Room_Controller::Add_Boss_Line_Up(Match_Boss& boss)
{
    if (Check_Contain_In_Boss_Line_Up(boss)) return;
    // Arrival order is line order: the monster at index i belongs on m_Data_Pos_Line_Up[i].
    m_All_Boss_Line_Up.emplace_back(&boss);
}

// Those behind move up one index but get no order to walk. Remove_And_Sort_Line_Up sends them to
// their new places before calling this.
void Room_Controller::Remove_Boss_Line_Up(const Match_Boss& boss)
{
    Drop_Departed(m_All_Boss_Line_Up);
    std::erase_if(m_All_Boss_Line_Up, [&](const auto& handle) { return handle.Get() == &boss; });
}

int Room_Controller::Get_Count_Boss_Line_Up()
{
    Drop_Departed(m_All_Boss_Line_Up);
    return static_cast<int>(m_All_Boss_Line_Up.size());
}

bool Room_Controller::Check_Contain_In_Boss_Line_Up(const Match_Boss& boss)
{
    Drop_Departed(m_All_Boss_Line_Up);
    return std::any_of(m_All_Boss_Line_Up.begin(), m_All_Boss_Line_Up.end(),
                       [&](const auto& handle) { return handle.Get() == &boss; });
}

// A place is free when no line-up collider lies within 0.2 of it and no other room already uses
// it. If the trigger system or the level controller is absent, the test that needs it counts as
// passed.
bool Room_Controller::Check_Can_Line_Up(engine::Vec3 candidate) const
{
    if (auto* triggers = engine::Engine::Get().Get_System<engine::Trigger_System>()) {
        std::vector<engine::Trigger_Shape*> shapes;
        triggers->Overlap_Circle(candidate.XY(), 0.2f, engine::Trigger_System::k_All_Layers, shapes);
        for (engine::Trigger_Shape* shape : shapes)
            if (shape->Get_Object().Compare_Tag(Tags::Collider_Line_Up)) return false;
    }
    const Level_Controller* registry = m_Level_Controller.Get();
    return !registry ||
           !registry->Check_Exist_Pos_Line_Up_In_Other_Room(static_cast<std::int64_t>(Get_Object().Get_Instance_Id()), candidate);
}

// Tries to continue in the same direction first and then the two corner directions, so the line
// bends round an obstacle instead of stopping. On failure it returns the door's position, which
// looks like a normal place, so the caller has to read found.
engine::Vec3 Room_Controller::Step_Line_Up(engine::Vec3 from, engine::Vec3 to, bool& found) const
{
    const Type_Direction straight = MyExtensions::Get_Type_Direction(from, to);
    for (Type_Direction direction : {straight, MyExtensions::Get_Corner_Direction_By_Reflect_Clock(straight),
                                     MyExtensions::Get_Corner_Direction_By_Clock(straight)}) {
        engine::Vec3 candidate = MyExtensions::Get_Straight_Pos(to, direction);
        if (Check_Can_Line_Up(candidate)) {
            found = true;
            return candidate;
        }
    }
    found = false;
    return Get_Position_Door();
}

engine::Vec3 Room_Controller::Get_Position_Line_Up()
{
    const std::size_t waiting = static_cast<std::size_t>(Get_Count_Boss_Line_Up());
    // Known places are reused: with 2 monsters waiting and 3 places stored, the second is returned
    // and nothing is computed. The index is the count minus one, which is the asker's own place if
    // it has already joined the end of the line.
    if (waiting > 0 && m_Data_Pos_Line_Up.size() >= waiting) return m_Data_Pos_Line_Up[waiting - 1];
    engine::Vec3 from;
    engine::Vec3 to;
    const std::size_t slots = m_Data_Pos_Line_Up.size();
    Drop_Departed(m_All_Boss_Attacking);
    const engine::Vec3 first_Attacker =
        m_All_Boss_Attacking.empty() ? Get_Position_Door() : m_All_Boss_Attacking.front()->Get_Object().Get_Position();
    // A new place extends the line through its last two points. With none stored these are the
    // door and the first attacker, with one stored the first attacker and that place, and after
    // that the last two places. With no attacker, the door stands in for it.
    if (slots == 0) {
        from = Get_Position_Door();
        to = first_Attacker;
    } else if (slots == 1) {
        from = first_Attacker;
        to = m_Data_Pos_Line_Up[0];
    } else {
        from = m_Data_Pos_Line_Up[slots - 2];
        to = m_Data_Pos_Line_Up[slots - 1];
    }
    bool found = false;
    engine::Vec3 slot = Step_Line_Up(from, to, found);
    // A blocked step is not stored, so the list holds usable places and the search is made again
    // on the next call.
    if (!found) return Get_Position_Door();
    slot.z = 0.0f;
    m_Data_Pos_Line_Up.push_back(slot);
    return slot;
}

void Room_Controller::Remove_First_Boss_Line_Up()
{
    Drop_Departed(m_All_Boss_Line_Up);
    if (m_All_Boss_Line_Up.empty()) return;
    Remove_And_Sort_Line_Up(*m_All_Boss_Line_Up.front());
}

void Room_Controller::Remove_And_Sort_Line_Up(Match_Boss& boss)
{
    Drop_Departed(m_All_Boss_Line_Up);
    auto found = std::find_if(m_All_Boss_Line_Up.begin(), m_All_Boss_Line_Up.end(),
                              [&](const auto& handle) { return handle.Get() == &boss; });
    if (found == m_All_Boss_Line_Up.end()) return;
    const std::size_t index = static_cast<std::size_t>(found - m_All_Boss_Line_Up.begin());
    // A copy: the orders below may change the line.
    std::vector<engine::Handle<Match_Boss>> line = m_All_Boss_Line_Up;
    // Everyone behind the leaver moves one place forward and those ahead stay. In a line A, B, C,
    // when B leaves, C goes to place 1 and looks toward place 0; whoever gets place 0 looks at the
    // door.
    for (std::size_t j = index + 1; j < line.size(); ++j) {
        Match_Boss* behind = line[j].Get();
        if (!behind) continue;
        const std::size_t slot = j - 1;
        // There can be fewer places than monsters, since a blocked step stores none; a monster
        // without a place gets no order.
        if (slot >= m_Data_Pos_Line_Up.size()) continue;
        engine::Vec3 look_At = slot == 0 ? Get_Position_Door() : m_Data_Pos_Line_Up[slot - 1];
        behind->Moving_To_Line_Up(m_Data_Pos_Line_Up[slot], look_At);
    }
    boss.Force_Move_And_Attack_Door(*this);
    // The monster leaves the line last, after the others have their orders. The stored places are
    // kept, so the next arrival can take the freed one at the end.
    Remove_Boss_Line_Up(boss);
}

// Compares x and y exactly and ignores z, so points that differ by a rounding error count as
// different places.
bool Room_Controller::Check_Pos_Has_Exist_In_Line_Up(engine::Vec3 position) const
{
    return std::any_of(m_Data_Pos_Line_Up.begin(), m_Data_Pos_Line_Up.end(), [&](engine::Vec3 slot) {
        return slot.x == position.x && slot.y == position.y;
    });
}

void Room_Controller::On_Kill_Door_Success()
{
    Drop_Departed(m_All_Boss_Line_Up);
    // A copy is walked because a monster's reaction to the fallen door may take it off the line.
    std::vector<engine::Handle<Match_Boss>> line = m_All_Boss_Line_Up;
    for (const auto& handle : line)
        if (Match_Boss* boss = handle.Get()) boss->Destroy_Door_Complete();
}

// ---- Tutorial ----

void Room_Controller::Listen_Tutorial()
{
    Data_In_Game* data_In_Game = Data_In_Game::Instance();
    // A non-zero id means the room is already listening. Without that test a second call would
    // register the callbacks twice and lose the first ids, leaving nothing to remove them with.
    if (!data_In_Game || !Utils::Is_Tutorial_Level() || m_Id_Tutorial_Progress || m_Id_Tutorial_Cross) return;
    // Both sources are kept in members so that Drop_Tutorial removes the listeners from the very
    // objects they were added to, without asking Data_In_Game again.
    m_Live_Data_Index_Claimed_Mission_Tutorial = data_In_Game->Get_Live_Data_Index_Claimed_Mission_Tutorial();
    m_Live_Data_Can_Build_Crucific_Tutorial = data_In_Game->Get_Live_Data_Can_Build_Crucific_Tutorial();
    if (m_Live_Data_Index_Claimed_Mission_Tutorial)
        m_Id_Tutorial_Progress =
            m_Live_Data_Index_Claimed_Mission_Tutorial->OnValueChanged.Add_Listener(*this, [this] { On_Tutorial_Progress(); });
    if (m_Live_Data_Can_Build_Crucific_Tutorial)
        m_Id_Tutorial_Cross =
            m_Live_Data_Can_Build_Crucific_Tutorial->OnValueChanged.Add_Listener(*this, [this] { On_Tutorial_Cross(); });
}

// Listeners are removed while their sources are still held, and then sources and ids are cleared
// so that Listen_Tutorial can subscribe again. With nothing subscribed it has no effect, so it can
// be called repeatedly.
void Room_Controller::Drop_Tutorial()
{
    if (m_Live_Data_Index_Claimed_Mission_Tutorial && m_Id_Tutorial_Progress)
        m_Live_Data_Index_Claimed_Mission_Tutorial->OnValueChanged.Remove_Listener(m_Id_Tutorial_Progress);
    if (m_Live_Data_Can_Build_Crucific_Tutorial && m_Id_Tutorial_Cross)
        m_Live_Data_Can_Build_Crucific_Tutorial->OnValueChanged.Remove_Listener(m_Id_Tutorial_Cross);
    m_Live_Data_Index_Claimed_Mission_Tutorial.reset();
    m_Live_Data_Can_Build_Crucific_Tutorial.reset();
    m_Id_Tutorial_Progress = 0;
    m_Id_Tutorial_Cross = 0;
}

void Room_Controller::On_Tutorial_Progress()
{
    const int index = Utils::Get_Index_Claimed_Mission_Tutorial();
    // Step 3 points at a reserved turret tile, while step 5 below points at a plain one. The tile
    // stays in its list in both cases, so it remains open to other builds.
    if (index == 3) {
        if (Ground_Controller* tile = Pick_Random_Tile(m_All_Ground_Using_Build_Turret)) tile->Show_Tut_4();
    } else if (index == 4) {
        // The step after building the first turret: its upgrade.
        Drop_Departed(m_All_Turret_In_Room);
        if (!m_All_Turret_In_Room.empty()) m_All_Turret_In_Room.front()->Show_Tut_5();
    }
    if (index == 5)
        if (Ground_Controller* tile = Pick_Random_Tile(m_All_Ground_Can_Build)) tile->Show_Tut_4();
}

// The held tile acts as the state: a repeated notice with the same value changes nothing. If no
// tile was free when the flag came on, nothing is held and the next such notice tries again.
void Room_Controller::On_Tutorial_Cross()
{
    const bool can_Build = m_Live_Data_Can_Build_Crucific_Tutorial && m_Live_Data_Can_Build_Crucific_Tutorial->Value();
    Ground_Controller* held = m_Ground_Build_Crucific.Get();
    if (can_Build && !held) {
        Ground_Controller* tile = Pick_Random_Tile(m_All_Ground_Can_Build);
        if (!tile) return;
        // Taken off the plain list while the hint shows, so that gifts and other picks cannot
        // choose this tile. It goes back through Add_Ground_In_Room when the flag turns off.
        std::erase_if(m_All_Ground_Can_Build, [&](const auto& h) { return h.Get() == tile; });
        m_Ground_Build_Crucific = tile;
        tile->Show_Tut_4();
    } else if (!can_Build && held) {
        held->Remove_Tut();
        Add_Ground_In_Room(*held);
        m_Ground_Build_Crucific.Reset();
    }
}
