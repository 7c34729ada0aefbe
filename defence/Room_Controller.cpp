// Room_Controller: taking the room, the attacker list and the waiting line.
#include "defence/Room_Controller.h"

#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Boss.h"
#include "match/Player_Manager.h"
#include "save/RootManager.h"

#include <algorithm>

namespace {
constexpr engine::Vec3 k_No_Bed{-999.0f, -999.0f, -999.0f};
}

void Room_Controller::Set_Player_Owner(Type_Player owner)
{
    m_Player_Owner = owner;
    Player_Manager* roster = Player_Manager::Instance();
    Data_Player* data_Player = roster ? roster->Get_Data_Player(owner) : nullptr;
    if (data_Player) {
        Type_Player human = Game_Controller::Instance() ? Game_Controller::Instance()->Get_Player_Curr()
                                                        : Type_Player::Player_1;
        data_Player->Set_Type_Character(roster->Get_Type_Character(owner), human, roster->Get_Is_Using_Skin_2(owner));
        data_Player->Notify_Enter_Room(true);
    }
    if (Bed_Controller* bed = m_Bed.Get()) bed->Set_Type_Player(owner);
    if (Door_Controller* door = m_Door.Get()) door->Set_Type_Player(owner);
    if (owner != Type_Player::None)
        if (Level_Controller* registry = m_Level_Controller.Get()) registry->Add_Data_To_Room_Has_Player(*this);
    m_Has_Player = owner != Type_Player::None && data_Player && data_Player->Get_Is_AI();
}

Type_Character Room_Controller::Get_Type_Character() const
{
    Player_Manager* roster = Player_Manager::Instance();
    return roster ? roster->Get_Type_Character(m_Player_Owner) : Type_Character::None;
}

void Room_Controller::Set_Level_Controller(Level_Controller* level_Controller) { m_Level_Controller = level_Controller; }
Level_Controller* Room_Controller::Get_Level_Controller() const { return m_Level_Controller.Get(); }

void Room_Controller::Assign_Door(Door_Controller* door)
{
    m_Door = door;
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

bool Room_Controller::Check_Inside_In_Room(float x, float y) const
{
    return x > m_Pos_Bound_Bottom_Left.x && x < m_Pos_Bound_Top_Right.x && y > m_Pos_Bound_Bottom_Left.y &&
           y < m_Pos_Bound_Top_Right.y;
}

bool Room_Controller::Check_Bed_Not_Kill() const { return !m_Door && m_Bed; }

void Room_Controller::Set_Count_Ground(int free_Tiles, int reserved_Tiles)
{
    m_Count_Ground_Can_Build = std::max(0, free_Tiles);
    m_Count_Ground_Using_Build_Turret = std::max(0, reserved_Tiles);
}

engine::Vec3 Room_Controller::Get_Position_Door() const
{
    if (Door_Controller* door = m_Door.Get()) return door->Get_Position_Door();
    return m_Last_Pos_Door;
}

engine::Vec3 Room_Controller::Get_Position_Bed() const
{
    if (Bed_Controller* bed = m_Bed.Get()) return bed->Get_Pos_Character();
    return k_No_Bed;
}

void Room_Controller::Drop_Departed(std::vector<engine::Handle<Match_Boss>>& list)
{
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
        if (!list[static_cast<std::size_t>(i)]) list.erase(list.begin() + i);
}

void Room_Controller::Add_Boss_Attacking(Match_Boss& boss, bool is_From_Boss_Manager)
{
    if (Check_Contain_In_Boss_Attacking(boss)) return;
    m_All_Boss_Attacking.emplace_back(&boss);
    if (RootManager::Check_AB_Boss_Line_Up() && m_All_Boss_Attacking.size() > 2)
        if (Level_Controller* registry = m_Level_Controller.Get())
            registry->Room_Is_Full_Attacking(*this, boss, is_From_Boss_Manager);
}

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

Match_Boss* Room_Controller::Get_Last_Boss_Attacking()
{
    Drop_Departed(m_All_Boss_Attacking);
    if (m_All_Boss_Attacking.empty()) return nullptr;
    Match_Boss* last = m_All_Boss_Attacking.back().Get();
    m_All_Boss_Attacking.pop_back();
    return last;
}

void Room_Controller::Loop_Check_Boss_Attacking()
{
    Drop_Departed(m_All_Boss_Attacking);
    std::erase_if(m_All_Boss_Attacking, [&](const auto& handle) { return handle->Get_Room_Attacking() != this; });
}

void Room_Controller::Add_Boss_Line_Up(Match_Boss& boss)
{
    Drop_Departed(m_All_Boss_Line_Up);
    for (const auto& handle : m_All_Boss_Line_Up)
        if (handle.Get() == &boss) return;
    m_All_Boss_Line_Up.emplace_back(&boss);
}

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
    for (std::size_t j = index + 1; j < line.size(); ++j) {
        Match_Boss* behind = line[j].Get();
        if (!behind) continue;
        const std::size_t slot = j - 1;
        if (slot >= m_Data_Pos_Line_Up.size()) continue;
        engine::Vec3 look_At = slot == 0 ? Get_Position_Door() : m_Data_Pos_Line_Up[slot - 1];
        behind->Moving_To_Line_Up(m_Data_Pos_Line_Up[slot], look_At);
    }
    boss.Force_Move_And_Attack_Door(*this);
    Remove_Boss_Line_Up(boss);
}

bool Room_Controller::Check_Pos_Has_Exist_In_Line_Up(engine::Vec3 position) const
{
    return std::any_of(m_Data_Pos_Line_Up.begin(), m_Data_Pos_Line_Up.end(), [&](engine::Vec3 slot) {
        return slot.x == position.x && slot.y == position.y;
    });
}
