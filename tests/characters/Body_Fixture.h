// Body_Fixture: the row map's match with input and trigger contacts, for the bodies, the camera and taps.
#pragma once

#include <cmath>
#include <memory>

#include "characters/Character_Controller.h"
#include "characters/Character_Screens.h"
#include "defence/Bed_Controller.h"
#include "defence/Defence_Screens.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Screen.h"
#include "engine/Trigger_System.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "tests/support/Match_Fixture.h"
#include "ui/match/Canvas_In_Game.h"

namespace test_support {

// The row map of Match_Fixture: room i spans x 1 + 6i .. 5 + 6i, y 4 .. 8, its bed at (3 + 6i, 7)
// and its door in the bottom wall at (3 + 6i, 4), facing down; the corridor below is open. Input is
// injected and sensors touch, as in a window. Screen requests of the items and bodies are recorded.
class Body_Fixture : public Match_Fixture {
protected:
    Body_Fixture()
    {
        engine::Screen::Set_Size(engine::Screen::k_Default_Size);
        m_Input = &Get_Engine().Add_System(std::make_unique<engine::Input_System>());
        Get_Engine().Add_System(std::make_unique<engine::Trigger_System>());
    }

    // Starts the match and runs until every body exists; installs the recording screens.
    void Start_Until_Bodies()
    {
        Start_Match();
        ASSERT_TRUE(Run_Until(
            [&] { return Game_Controller::Instance() && Controller().Check_Spawn_Character_Done(); }, 3.0));
        // The match's own interface already answers for the rooms' items; the bodies' requests get a
        // recorder only where nothing answers yet.
        m_Defence_Screens = Defence_Screens::Instance();
        if (!m_Defence_Screens) m_Defence_Screens = &Make_Object("Defence_Screens").Add_Component<Defence_Screens>();
        m_Character_Screens = Character_Screens::Instance();
        if (!m_Character_Screens)
            m_Character_Screens = &Make_Object("Character_Screens").Add_Component<Character_Screens>();
        Run_Frames(1);
    }

    Character_Controller* Human() { return Controller().Get_Curr_Character_Controller(); }
    Room_Controller& Room(int index)
    {
        Room_Controller* room = Registry()->Find_Room_Contains({3.0f + 6.0f * static_cast<float>(index), 6.0f});
        EXPECT_NE(room, nullptr);
        return *room;
    }
    Bed_Controller& Bed(int index) { return *Room(index).Get_Bed_Controller(); }
    Door_Controller& Door(int index) { return *Room(index).Get_Door_Of_Room(); }

    // Moves the human's body at once (as if it had walked there), with its walk dropped.
    void Put_Human(engine::Vec2 position)
    {
        Character_Controller* human = Human();
        ASSERT_NE(human, nullptr);
        human->End_Move_By_Joystick();
        human->Get_Object().Set_Position(position);
    }
    engine::Vec2 Human_Position() { return Human()->Get_Object().Get_Position_2D(); }

    void Key_Down(engine::Key key) { m_Input->Inject(engine::Input_Event::Key_Down(key)); }
    void Key_Up(engine::Key key) { m_Input->Inject(engine::Input_Event::Key_Up(key)); }

    // Window point of a world point through the main camera as it stands now.
    engine::Vec2 Window_Of(engine::Vec2 world) { return engine::Camera::Get_Main()->World_To_Screen(world); }
    void Mouse_Down(engine::Vec2 window)
    {
        m_Input->Inject(engine::Input_Event::Mouse_Down(engine::Mouse_Button::Left, window));
    }
    void Mouse_Move(engine::Vec2 window) { m_Input->Inject(engine::Input_Event::Mouse_Move(window)); }
    void Mouse_Up(engine::Vec2 window)
    {
        m_Input->Inject(engine::Input_Event::Mouse_Up(engine::Mouse_Button::Left, window));
    }
    // A press on a world point held for `frames` frames (0: pressed and released in one frame).
    // A panel the previous tap opened is closed first, as a player would, so the press lands on the world.
    void Tap_World(engine::Vec2 world, int frames)
    {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Close_Build_Panels();
        const engine::Vec2 window = Window_Of(world);
        Mouse_Down(window);
        if (frames > 0) {
            Run_Frames(frames);
        }
        Mouse_Up(window);
        Run_Frames(1);
    }
    // Every request a tap on an item can make of the screens.
    int Screen_Requests() const
    {
        return m_Defence_Screens->Get_Count_Open_UI_Build() + m_Defence_Screens->Get_Count_Open_UI_Upgrade() +
               m_Defence_Screens->Get_Count_Max_Level();
    }

    engine::Input_System* m_Input = nullptr;
    Defence_Screens* m_Defence_Screens = nullptr;
    Character_Screens* m_Character_Screens = nullptr;
};

} // namespace test_support
