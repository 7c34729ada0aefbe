// Match_UI_Fixture: a whole match on the small row map with the round-number tables, and a finger to tap the interface.
#pragma once

#include "tests/support/Match_Fixture.h"

#include <string>
#include <vector>

namespace engine {
class Component;
class Input_System;
}
class Canvas_In_Game;
class Data_Player;
class Ground_Controller;
class Room_Controller;
class UI_Build;
class UI_GamePlay;
class UI_Packback;
class UI_Select_Turret;
class UI_Upgrade;

namespace ui_test {

// What is tested here: the in-match screens in a real match scene. Three occupants on the three-room
// row map, ten minutes long, with the defence tests' tables (turret 80 coins limited to 4, energy tower
// 60, repair station 300 + 20 energy limited to 1; bed 4 coins a second, door 400 HP; see
// tests/defence/Defence_Fixture.h), the shipped panel words, shop list and perks, and a building pick
// that always offers an energy tower at level 2 for free and a turret at level 3 and a garlic for a
// video. The window is 1280 x 720, so one canvas unit is one pixel.
class Match_UI_Fixture : public test_support::Match_Fixture {
protected:
    Match_UI_Fixture();
    ~Match_UI_Fixture() override;
    // Every word a panel asked for during the test is one the shipped content names.
    void TearDown() override;

    // Runs until the clock starts, then lays the human down in a free room and answers it.
    Room_Controller* Start_And_Sleep();
    // The match scene built anew, with game time running, for the next case of a table.
    void Restart_Match();
    Data_Player& Human();
    // The human's coins and energy set to exactly these, with game time frozen so that the bed pays
    // nothing while a test counts.
    void Set_Purse(int coins, int energy);
    // A free build tile of the room (the reserved ones too, once the free ones are used up).
    Ground_Controller* Free_Tile(Room_Controller& room, int index = 0);

    Canvas_In_Game& Canvas();
    UI_GamePlay& Display();
    UI_Build& Build();
    UI_Upgrade& Upgrade();
    UI_Packback& Packback();
    UI_Select_Turret& Pick();

    // A finger on the middle of an interface element, pressed for a frame and lifted.
    void Tap(const engine::Component& element);
    // Real seconds pass, so that a panel opened now takes taps.
    void Wait_Ready() { Run_Seconds(0.3); }

    // Every click and back sound the panels asked for, in order ("click", "back").
    std::vector<std::string> m_Sounds;
    engine::Input_System* m_Input = nullptr;
};

} // namespace ui_test
