// Level_Sheet_Rows: the JSON rows of the level sheets, their validation and their conversion to level records.
#pragma once

#include "data/Content_Report.h"
#include "data/Json_Reader.h"
#include "data/Level_Records_type.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

struct Model_Item_Vampire_Json {
    std::string Vampire;
    int SL = 0;
    int Time = 0;
    int Level_Jump = 0;
};

// The grouped row: one level. `Sum_Time` and `Time` are whole seconds of match time; `Mode` and the monster
// texts are enumeration names; `Map` is the Type_Map value; `Id_Level` is the 0-based position in the set.
struct Model_Item_Level_Json {
    int Id_Level = 0;
    std::string Mode;
    int Sum_Time = 0;
    int Map = 0;
    int Level_Start = 0;
    std::string Shadow;
    int Fake_Number = 0;
    std::vector<Model_Item_Vampire_Json> Data_Vampire;

    void Add_Data_Vampire(const std::vector<Model_Item_Vampire_Json>& list) { Data_Vampire = list; }
};

class Level_Sheet_Rows {
public:
    static constexpr int k_Max_Id_Level = 999;
    static constexpr int k_Max_Seconds = 7200;
    static constexpr int k_Max_Group_Size = 50;
    static constexpr int k_Max_Level_Jump = 20;
    static constexpr int k_Max_Level_Start = 30;
    static constexpr int k_Max_Fake_Number = 1000000;

    // Reads {"Items": [...]} or a bare array; each row may be grouped (with Data_Vampire) or flat (one monster
    // group per row, rows of one level joined by Id_Level in order of appearance). Every bad value is reported.
    static std::vector<Model_Item_Level_Json> Read_Sheet(const Json_Reader& root);

    // The set as a whole: Id_Level 0..n-1 each once, maps within `map_Count`, and in story sets every
    // arrival before the end of the match. Rows come back sorted by Id_Level.
    static void Check_Level_Set(std::vector<Model_Item_Level_Json>& rows, const Json_Reader& root, bool is_Challenge,
                                int map_Count);

    // Empty when the record's monster kinds with their counts add up to its arrival times, one per
    // monster, and every kind is a monster kind; otherwise what is wrong. The waiting room reads one
    // time per monster, and the kill-all win counts the kinds' monsters: a monster without an
    // arrival, or of a kind no monster can be made of, would keep that win from ever coming.
    static std::string Check_Arrivals(const Data_Info_Level& level);

    static Data_Info_Level Convert(const Model_Item_Level_Json& row, bool is_Challenge);
    static Model_Time To_Model_Time(int seconds, int level_Jump);

    // The grouped rows in the wrapper form {"Items": [...]}.
    static nlohmann::ordered_json To_Json(const std::vector<Model_Item_Level_Json>& rows);

    // Letters, digits, '_' and '-' only, 1 to 64 of them: a name that can become part of a file name safely.
    static bool Is_Safe_Name(const std::string& name);

private:
    static Model_Item_Level_Json Read_Level_Fields(const Json_Reader& row);
    static Model_Item_Vampire_Json Read_Vampire(const Json_Reader& row);
};
