// Match_Fixture: a small map, content that names it, a set-up record and the match scene, per test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Game_Content.h"
#include "match/Data_Character_Join_Game.h"
#include "match/In_Game_Scene.h"
#include "tests/support/Save_Fixture.h"

class Game_Controller;
class Level_Controller;
class Player_Manager;
class UI_Loading;
class UI_Win_Lose;

namespace test_support {

// `rooms` rooms in a row above a corridor, built as the layout reader builds a layout. Room i spans
// cells x 1 + 6i .. 5 + 6i, y 4 .. 8; its bed is at (3 + 6i, 7) and its door in the bottom wall at
// (3 + 6i, 4), sliding right and facing down. The eight start points lie in the corridor at y = 2.
Data_Map_Layout Make_Row_Map(int rooms, const std::string& tutorial_Room = {});

// Content whose only story and challenge map is `map`, with names for every tile and body template.
void Fill_Match_Content(Game_Content& content, Data_Map_Layout map);

// What is tested: whole matches on the small map. Bodies are the match core's own stub bodies, made
// from templates that count how often they are made.
class Match_Fixture : public Save_Fixture {
protected:
    Match_Fixture();
    ~Match_Fixture() override;

    // `occupants` occupants (slot 0 the human) on Map_1, `seconds` long, with these monster kinds.
    void Set_Record(int occupants, int seconds, const std::vector<Model_Info_Level_Boss>& monsters = {});
    void Use_Map(Data_Map_Layout map);
    // Registers and loads "In_Game"; the scene is built at the end of the first frame.
    void Start_Match();
    // Runs frames until `done` answers true or `max_Seconds` of real time have passed; answers `done`.
    bool Run_Until(const std::function<bool()>& done, double max_Seconds);

    Game_Controller& Controller();
    Level_Controller* Registry();
    Player_Manager& Players();
    UI_Loading& Loading();
    UI_Win_Lose& Result();
    double Real_Time();

    Game_Content m_Content;
    std::shared_ptr<Data_Character_Join_Game> m_Record = std::make_shared<Data_Character_Join_Game>();
    In_Game_Scene_Settings m_Settings;
    int m_Bodies_Created = 0;
};

} // namespace test_support
