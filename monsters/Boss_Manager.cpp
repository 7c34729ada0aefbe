// Boss_Manager: restart, the live list and the start warnings.
#include "monsters/Boss_Manager.h"

#include "engine/Log.h"
#include "match/Data_Character_Join_Game.h"
#include "match/Game_Controller.h"
#include "match/Match_Boss.h"
#include "save/DataSaved.h"

#include <algorithm>

// Handles whose monster no longer exists test false and are removed here. The methods that count,
// add or pick run this first, so a monster that vanished without Remove_Boss is not counted as
// alive.
void Boss_Manager::Drop_Departed()
{
    std::erase_if(m_All_Obj_Boss, [](const auto& handle) { return !handle; });
}

void Boss_Manager::On_Restart(int max_Level_Boss)
{
    m_Max_Level_Boss = max_Level_Boss;
    for (const auto& handle : m_All_Obj_Boss)
        if (Match_Boss* boss = handle.Get()) boss->Get_Object().Destroy();
    m_All_Obj_Boss.clear();
    m_Alerts_Played.clear();
    Game_Controller* controller = Game_Controller::Instance();
    // The current monster is cleared only in player mode or without a controller; in the other
    // mode the earlier value survives the restart.
    if (!controller || controller->Get_Type_Mode_Play() == Type_Mode_Play::Player) m_Boss_Curent = Type_Player::None;
}

void Boss_Manager::Start_Create_Boss()
{
    Game_Controller* controller = Game_Controller::Instance();
    if (!controller) return;
    for (const Model_Boss& entry : controller->Get_All_Boss_In_Map()) Spawn_Boss(entry, m_Max_Level_Boss);
}

void Boss_Manager::Spawn_Boss(const Model_Boss& item, int level)
{
    // Monster bodies come with the monsters' own work; until then a release only says so.
    engine::Log::Debug("Boss_Manager: monster ", static_cast<int>(item.type_Boss), " released at level ", level);
}

void Boss_Manager::Add_Boss(Match_Boss& boss)
{
    Drop_Departed();
    // Adding the same monster twice keeps a single entry, so the live count stays right.
    if (std::none_of(m_All_Obj_Boss.begin(), m_All_Obj_Boss.end(), [&](const auto& h) { return h.Get() == &boss; }))
        m_All_Obj_Boss.emplace_back(&boss);
}

void Boss_Manager::Remove_Boss(const Match_Boss& boss)
{
    std::erase_if(m_All_Obj_Boss, [&](const auto& handle) { return !handle || handle.Get() == &boss; });
}

bool Boss_Manager::Check_Is_Kill_All_Boss() { return Get_Count_Boss_In_Game() == 0; }

int Boss_Manager::Get_Count_Boss_In_Game()
{
    Drop_Departed();
    return static_cast<int>(m_All_Obj_Boss.size());
}

Match_Boss* Boss_Manager::Get_First_Boss_Live()
{
    Drop_Departed();
    if (m_All_Obj_Boss.empty()) return nullptr;
    // The loop walks a copy because a dying monster may take itself off the list, which would
    // shift the entries being visited.
    std::vector<engine::Handle<Match_Boss>> copy = m_All_Obj_Boss;
    for (std::size_t i = 1; i < copy.size(); ++i)
        if (Match_Boss* boss = copy[i].Get()) boss->Force_Boss_Die();
    // Read through the handle at the very end, so the result is null if the kept monster went away
    // during the loop.
    return copy.front().Get();
}

void Boss_Manager::Force_All_Boss_Attack_Player()
{
    Drop_Departed();
    std::vector<engine::Handle<Match_Boss>> clone_Boss = m_All_Obj_Boss;
    for (const auto& handle : clone_Boss)
        if (Match_Boss* boss = handle.Get()) boss->Force_Attack_PLayer();
}

void Boss_Manager::Check_Alert_Boss()
{
    // Level 0 raises no warning, 1 raises the first kind and 2 or more the second.
    if (m_Max_Level_Boss > 0)
        Play_Alert(m_Max_Level_Boss == 1 ? Type_Alert_Boss::Monster_Level_Is_Higher : Type_Alert_Boss::Monster_Crazy);
    Game_Controller* controller = Game_Controller::Instance();
    if (!controller) return;
    const Type_Level level = controller->Get_Level();
    // The record is raised before the warning, so another match at the same level class stays
    // silent; only a class above the saved one warns again.
    if (static_cast<int>(DataSaved::Get_Type_Max_Level_Boss()) < static_cast<int>(level)) {
        DataSaved::Set_Type_Max_Level_Boss(level);
        Play_Alert(Type_Alert_Boss::Monster_Is_Stronger);
    }
}

void Boss_Manager::Play_Alert(Type_Alert_Boss type_Alert) { m_Alerts_Played.push_back(type_Alert); }
