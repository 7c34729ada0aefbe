// Match_UI_Fixture: the row map match with the defence tables, the input system and the recorded panel sounds.
#include "tests/ui/match/Match_UI_Fixture.h"

#include "characters/Character_Controller.h"
#include "core/Ui_Sound_Hook.h"
#include "defence/Bed_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Input_System.h"
#include "engine/Localization.h"
#include "engine/Screen.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "match/Game_Controller.h"
#include "match/Data_Player.h"
#include "match/Level_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"
#include "tests/defence/Defence_Fixture.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Ui_Finger.h"
#include "ui/match/Canvas_In_Game.h"

#include <gtest/gtest.h>

namespace ui_test {

// Prepares the content and the record before a match exists, then drives a real match for the
// tests. Start_And_Sleep comes first in a test, because Human, Set_Purse and the screen accessors
// reach through objects of the running match. The accessors go through the one canvas, and Tap
// presses an element through the input system added here. Panel sounds arrive by static hooks that
// write into this fixture, so the destructor has to undo them.
Match_UI_Fixture::Match_UI_Fixture()
{
    engine::Screen::Set_Size(engine::Screen::k_Default_Size);
    m_Input = &Get_Engine().Add_System(std::make_unique<engine::Input_System>());
    Use_Map(test_support::Make_Row_Map(3));
    defence_test::Fill_Tables(m_Content);
    const Game_Content& shipped = Content_Fixtures::Shipped_Content();
    m_Content.m_Panel_Texts = shipped.m_Panel_Texts;
    m_Content.m_All_Item_Shop_Turrets = shipped.m_All_Item_Shop_Turrets;
    m_Content.m_All_Data_Skill_Tree = shipped.m_All_Data_Skill_Tree;
    // The second number is a level counted from 0: 1 offers the energy tower at level 2, and 2
    // below offers the turret at level 3.
    m_Content.m_Data_Turret_Free.m_All_Item = {{Type_Turret::Energy_Tower, 1, 100, Type_Turret::None}};
    m_Content.m_Data_Turret_Ads.m_All_Item = {{Type_Turret::Turret, 2, 50, Type_Turret::None},
                                              {Type_Turret::Garlic, 0, 50, Type_Turret::None}};
    DataSaved::Set_Is_Complete_Tutorial(true);
    Set_Record(3, 600);
    Ui_Sound_Hook::s_Play_Click = [this] { m_Sounds.push_back("click"); };
    Ui_Sound_Hook::s_Play_Back = [this] { m_Sounds.push_back("back"); };
}

Match_UI_Fixture::~Match_UI_Fixture()
{
    // The hooks are static and hold this fixture's address, so they are emptied before m_Sounds
    // goes.
    Ui_Sound_Hook::s_Play_Click = nullptr;
    Ui_Sound_Hook::s_Play_Back = nullptr;
    // The engine is inherited and would otherwise outlive this class's own members; ending it here
    // takes the scene down while they still exist.
    m_Engine.reset();
    engine::Localization::Reset();
    engine::Screen::Set_Size(engine::Screen::k_Default_Size);
}

void Match_UI_Fixture::TearDown()
{
    EXPECT_EQ(Count_Warnings_Containing("names no panel text"), 0u);
}

// Gives null when the clock does not start within 15 s, when the human, room or bed is missing, or
// when the room did not end up the human's, so callers assert on the result.
Room_Controller* Match_UI_Fixture::Start_And_Sleep()
{
    Start_Match();
    // The instance is tested first because the controller may not exist in the first frames.
    if (!Run_Until([&] { return Game_Controller::Instance() && Controller().Get_Is_Clock_Started(); }, 15.0)) return nullptr;
    Character_Controller* human = Controller().Get_Curr_Character_Controller();
    Room_Controller* room = Registry()->Get_Room_Empty({0.0f, 0.0f}, false, Controller().Get_Player_Curr());
    if (!human || !room || !room->Get_Bed_Controller()) return nullptr;
    // Ends the walk at once instead of waiting for the human to reach the bed.
    human->End_Move_To_Bed(*room->Get_Bed_Controller());
    // A frame for the room's items to take their owner and start.
    Run_Frames(2);
    return room->Get_Player_Owner() == Controller().Get_Player_Curr() ? room : nullptr;
}

// Only loads the scene: a test calls Start_And_Sleep again and fetches its panels and rooms anew.
void Match_UI_Fixture::Restart_Match()
{
    Get_Engine().Get_Scenes().Load_Scene(In_Game_Scene::k_Scene_Name);
    Run_Frames(1);
    // Set_Purse froze game time outside the pause owner.
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
}

Data_Player& Match_UI_Fixture::Human() { return *Players().Get_Data_Player(Controller().Get_Player_Curr()); }

// Empties each purse before filling it, so 70 coins set to 25 go 70, 0, 25. Game time stays frozen
// afterwards, so waits on game time do not advance until the scale is set back.
void Match_UI_Fixture::Set_Purse(int coins, int energy)
{
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Human().Decrease_Coin(Human().Get_Sum_Coin());
    Human().Increase_Coin(coins, true);
    Human().Decrease_Energy(Human().Get_Sum_Energy());
    Human().Increase_Energy(energy);
}

Ground_Controller* Match_UI_Fixture::Free_Tile(Room_Controller& room, int index)
{
    // Reserved tiles are appended after the free ones: with 3 free, index 3 is the first reserved
    // tile, and an index past both lists gives null.
    std::vector<Ground_Controller*> tiles = room.Get_All_Ground_Can_Build();
    for (Ground_Controller* reserved : room.Get_All_Ground_Using_Build_Turret()) tiles.push_back(reserved);
    return index < static_cast<int>(tiles.size()) ? tiles[static_cast<std::size_t>(index)] : nullptr;
}

Canvas_In_Game& Match_UI_Fixture::Canvas()
{
    Canvas_In_Game* canvas = Canvas_In_Game::Instance();
    EXPECT_NE(canvas, nullptr);
    return *canvas;
}

UI_GamePlay& Match_UI_Fixture::Display() { return *Canvas().Get_UI_GamePlay(); }
UI_Build& Match_UI_Fixture::Build() { return *Canvas().Get_UI_Build(); }
UI_Upgrade& Match_UI_Fixture::Upgrade() { return *Canvas().Get_UI_Upgrade(); }
UI_Packback& Match_UI_Fixture::Packback() { return *Canvas().Get_UI_Packback(); }
UI_Select_Turret& Match_UI_Fixture::Pick() { return *Canvas().Get_UI_Select_Turret(); }

void Match_UI_Fixture::Tap(const engine::Component& element) { test_support::Tap(Get_Engine(), *m_Input, element); }

} // namespace ui_test
