// Records of the level sets: one level, its monsters and arrival times, and the ordered sets.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"

#include <vector>

struct Model_Time {
    int minute = 0;
    int seconds = 0;
    int level_Jump = 0;
};

struct Model_Info_Level_Boss {
    Type_Player type_Boss = Type_Player::None;
    int amount = 0;
};

struct Model_Info_Level_Player {
    Type_Level m_Level_Player = Type_Level::Easy;
    int amount = 0;
};

struct Data_Info_Level {
    Type_Player m_Showdow_Boss = Type_Player::Boss_Dracula;
    Model_Name m_Name_Level;
    Type_Map m_Type_Map = Type_Map::Map_1;
    Model_Time m_Time_Complete;
    int m_Fake_Number = 0;
    Type_Level m_Level_Boss = Type_Level::Easy;
    int m_Level_Start = 0;
    std::vector<Model_Info_Level_Boss> m_All_Boss;
    // One entry per monster, in the order of m_All_Boss expanded by count.
    std::vector<Model_Time> m_Time_Spawner_Boss;
    std::vector<Model_Info_Level_Player> m_All_Player;

    // A challenge level has the human alone; a story level fills six rooms.
    void Add_Data_Player(Type_Level type_Level, bool is_Challenge)
    {
        m_All_Player.assign(1, Model_Info_Level_Player{type_Level, is_Challenge ? 1 : 6});
    }
    void Add_Boss(const std::vector<Model_Info_Level_Boss>& list) { m_All_Boss = list; }
    void Add_Time_Spawner_Boss(const std::vector<Model_Time>& list) { m_Time_Spawner_Boss = list; }
};

enum class Level_Set_Kind : int { Normal = 0, Very_Hard = 1, Challenge = 2 };

struct Data_Info_Level_Manager {
    std::vector<Data_Info_Level> m_All_Level;

    // Level indices past the set wrap round to its start (a negative index too, never a fault).
    const Data_Info_Level& Get_Data_Info_Level(int level) const
    {
        static const Data_Info_Level k_Empty;
        if (m_All_Level.empty()) return k_Empty;
        int n = static_cast<int>(m_All_Level.size());
        return m_All_Level[static_cast<std::size_t>(((level % n) + n) % n)];
    }
};
