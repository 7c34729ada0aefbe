// Match_Boss: the monster's queue of rooms to visit and the default answers to the orders.
#include "match/Match_Boss.h"

#include "core/MyExtensions.h"
#include "defence/Room_Controller.h"

void Match_Boss::Check_Data_Room_Will_Attacking()
{
    for (int i = static_cast<int>(m_List_Room_Will_Attacking.size()) - 1; i >= 0; --i) {
        Room_Controller* room = m_List_Room_Will_Attacking[static_cast<std::size_t>(i)].Get();
        if (!room || room->Get_Player_Owner() == Type_Player::None)
            m_List_Room_Will_Attacking.erase(m_List_Room_Will_Attacking.begin() + i);
    }
}

void Match_Boss::Add_Data_List_Room_Will_Attacking(const std::vector<engine::Handle<Room_Controller>>& list)
{
    m_List_Room_Will_Attacking.assign(list.begin(), list.end());
    MyExtensions::Shuffle(m_List_Room_Will_Attacking);
}

Room_Controller* Match_Boss::Get_Room_Has_Player_In_List_Room_Will_Attacking() const
{
    for (const auto& handle : m_List_Room_Will_Attacking)
        if (Room_Controller* room = handle.Get(); room && room->Get_Has_Character_Inside_Room()) return room;
    return nullptr;
}

Room_Controller* Match_Boss::Get_Room_In_List_Room_Will_Attacking(int index) const
{
    if (index < 0 || index >= Get_Count_List_Room_Will_Attacking()) return nullptr;
    return m_List_Room_Will_Attacking[static_cast<std::size_t>(index)].Get();
}

void Match_Boss::Remove_Room_In_List_Room_Will_Attacking(int index)
{
    if (index < 0 || index >= Get_Count_List_Room_Will_Attacking()) return;
    m_List_Room_Will_Attacking.erase(m_List_Room_Will_Attacking.begin() + index);
}

void Match_Boss::Set_Room_Attacking(Room_Controller* room) { m_Room_Attacking = room; }

// The default only retargets: it must never register the monster at the room again, since the room
// calls this while it is thinning a crowd and a re-registration would start the thinning over.
void Match_Boss::Force_Move_And_Attack_Door(Room_Controller& room) { Set_Room_Attacking(&room); }

void Match_Boss::Moving_To_Line_Up(engine::Vec3 position, engine::Vec3 look_At)
{
    (void)position;
    (void)look_At;
}
