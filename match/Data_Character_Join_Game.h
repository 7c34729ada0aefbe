// Data_Character_Join_Game: the match set-up record the waiting room writes and the match controller reads.
#pragma once

#include "core/Enums_type.h"
#include "data/Level_Records_type.h"

#include <string>
#include <vector>

// One occupant of the match; `name` is empty for the human.
struct Model_Player_Join_Game {
    std::string name;
    Type_Level type_Level = Type_Level::Easy;
    Type_Player type_Player = Type_Player::None;
    Type_Character type_Character = Type_Character::Student;
    int max_Turret_Can_Build = 0;
    bool is_Using_Skin_2 = false;
};

// One monster of the match. An entry the human controls carries no spawn time and is never released
// by the schedule.
struct Model_Boss {
    bool is_Player_Control = false;
    Type_Level type_Level = Type_Level::Easy;
    Type_Player type_Boss = Type_Player::None;
    Model_Time time_Spawn;
};

// Shared by the two scenes: the app owns one record for the whole run, the waiting room (or
// Match_Setup) fills it just before "In_Game" loads, and the match controller copies what it needs.
class Data_Character_Join_Game {
public:
    Type_Map type_Map = Type_Map::Map_1;
    Type_Player m_Type_Player_Current = Type_Player::Player_1;
    Type_Level m_Type_Level = Type_Level::Easy;
    int m_Level_Boss_Start = 0;
    Model_Time max_Time_Play;
    std::vector<Model_Player_Join_Game> m_All_Player_Join_Game;
    std::vector<Model_Info_Level_Boss> m_All_Boss_By_Type;
    std::vector<Model_Boss> m_All_Boss_Join_Game;
    bool m_Is_Player_Mode = true;

    const std::vector<Model_Player_Join_Game>& Get_All_Player_Join_Game() const { return m_All_Player_Join_Game; }
    const std::vector<Model_Boss>& Get_All_Boss_Join_Game() const { return m_All_Boss_Join_Game; }
    const std::vector<Model_Info_Level_Boss>& Get_All_Boss_By_Type() const { return m_All_Boss_By_Type; }

    void Set_Data_Player_Join_Game(const std::vector<Model_Player_Join_Game>& list);
    void Set_Data_Boss_Join_Game(const std::vector<Model_Boss>& list);
    // Reads the saved play mode first; in monster mode the human's own kind counts one monster.
    void Set_Data_Boss_By_Type(const std::vector<Model_Info_Level_Boss>& list);

    // Length of a time in seconds (minute x 60 + seconds).
    static int Get_Second_By_Time(const Model_Time& time) { return time.minute * 60 + time.seconds; }
};
