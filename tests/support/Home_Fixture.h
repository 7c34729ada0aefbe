// Home_Fixture: the home scene on the shipped content, a fresh save, a finger, and a stub match scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/Save_Fixture.h"

namespace engine {
class Component;
class Input_System;
}
class Canvas_Home;
class Data_Character_Join_Game;

namespace test_support {

// What is tested here: the home screens as the game builds them (Canvas_Home::Create with the shipped
// content) on a fresh in-memory save with its DataSaved component, in a 1280 x 720 window where one
// canvas unit is one pixel. "In_Game" is a stub that counts its loads; "Home" can be loaded again.
class Home_Fixture : public Save_Fixture {
protected:
    Home_Fixture();
    ~Home_Fixture() override;

    // Loads "Home" and runs the frame that builds it; the canvas starts on the next frame.
    Canvas_Home& Load_Home();
    Canvas_Home& Home();
    void Tap(const engine::Component& element);

    std::shared_ptr<Data_Character_Join_Game> m_Record;
    engine::Input_System* m_Input = nullptr;
    int m_Match_Loads = 0;
    // Every click and back sound the panels asked for, in order ("click", "back").
    std::vector<std::string> m_Sounds;
};

} // namespace test_support
