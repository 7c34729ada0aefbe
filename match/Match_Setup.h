// Match_Setup: builds the match set-up record from a level record, as the waiting room does.
#pragma once

#include "core/Enums_type.h"
#include "match/Data_Character_Join_Game.h"

#include <vector>

namespace engine {
class Random;
}
class Game_Content;
struct Data_Info_Level;

// Lets a match start from any level without the waiting-room screen. Every draw comes from the given
// generator in a fixed order (names, build-limit case, then per occupant its character and skin), so
// one seed gives one record.
class Match_Setup {
public:
    Match_Setup() = delete;

    // Seconds = trunc((60 x minute + seconds) x time factor), split again into minutes and seconds.
    static Model_Time Convert_Model_Time(const Model_Time& input, int level_Jump, double time_Factor);

    // One entry per monster, in kind order, consuming one arrival time each; in monster play mode the
    // human's own kind gets a single entry without a time (its times are passed over, not reused).
    static std::vector<Model_Boss> Create_Data_Boss(const Data_Info_Level& level, Type_Mode_Play type_Mode_Play,
                                                    Type_Player boss_Equipped, double time_Factor);
    // The occupants: entry 0 is the human in occupant play mode (`human_Character`, `human_Skin_2`);
    // the others get a drawn character (never the Witch), a name, a build limit and a skin.
    static std::vector<Model_Player_Join_Game> Create_Data_Player(const Data_Info_Level& level, const Game_Content& content,
                                                                  engine::Random& random, Type_Mode_Play type_Mode_Play,
                                                                  Type_Character human_Character, bool human_Skin_2);

    // The whole record for `level`, reading the play mode, equipped character and monster, the skin
    // being tried and its skin flag from the save store and the time factor from the remote settings.
    static void Build(const Data_Info_Level& level, const Game_Content& content, engine::Random& random,
                      Data_Character_Join_Game& record);
    // The level being entered: the current challenge level in challenge play, else the current story
    // level of the story set (the very-hard set while that remote variant is on).
    static const Data_Info_Level& Get_Level_Selected(const Game_Content& content);
    static void Build_For_Current_Level(const Game_Content& content, engine::Random& random, Data_Character_Join_Game& record);

    static constexpr int k_Max_Occupants = 8;
};
