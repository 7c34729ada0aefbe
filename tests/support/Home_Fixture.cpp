// Home_Fixture: registering the two scenes, the input system and the panel sounds.
#include "tests/support/Home_Fixture.h"

#include <gtest/gtest.h>

#include "core/Ui_Sound_Hook.h"
#include "engine/Input_System.h"
#include "engine/Localization.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "match/Data_Character_Join_Game.h"
#include "services/Ads_Controller.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Ui_Finger.h"
#include "ui/home/Canvas_Home.h"

namespace test_support {

// Sets up what Load_Home and Tap rely on. The scene builders and sound hooks capture this fixture,
// and the "Home" builder reads m_Record only when the scene is built, so a test can still change
// the record before Load_Home. Save_Fixture's constructor has run by now, so DataSaved is made on
// the test's own store.
Home_Fixture::Home_Fixture() : m_Record(std::make_shared<Data_Character_Join_Game>())
{
    engine::Screen::Set_Size(engine::Screen::k_Default_Size);
    Ads_Controller::Reset_Stand_In();
    m_Input = &Get_Engine().Add_System(std::make_unique<engine::Input_System>());
    Make_Data_Saved();
    Get_Engine().Get_Scenes().Register_Scene("Home", [this](engine::Scene& scene) {
        Canvas_Home::Create(scene, Content_Fixtures::Shipped_Content(), m_Record);
    });
    Get_Engine().Get_Scenes().Register_Scene("In_Game", [this](engine::Scene&) { ++m_Match_Loads; });
    Ui_Sound_Hook::s_Play_Click = [this] { m_Sounds.push_back("click"); };
    Ui_Sound_Hook::s_Play_Back = [this] { m_Sounds.push_back("back"); };
}

Home_Fixture::~Home_Fixture()
{
    // Both hooks are static and write into this fixture's m_Sounds, so they are cleared before
    // that vector is gone.
    Ui_Sound_Hook::s_Play_Click = nullptr;
    Ui_Sound_Hook::s_Play_Back = nullptr;
    // m_Engine belongs to a base class and would otherwise outlive m_Record and m_Sounds, which
    // its scenes may still use.
    m_Engine.reset();
    Ads_Controller::Reset_Stand_In();
    engine::Localization::Reset();
}

Canvas_Home& Home_Fixture::Load_Home()
{
    Get_Engine().Get_Scenes().Load_Scene("Home");
    Run_Frames(1);
    return Home();
}

Canvas_Home& Home_Fixture::Home()
{
    Canvas_Home* home = Canvas_Home::Instance();
    EXPECT_NE(home, nullptr) << "the home scene is not loaded";
    return *home;
}

// The qualified name is needed: inside the class a plain Tap finds this member, not the free
// function.
void Home_Fixture::Tap(const engine::Component& element) { test_support::Tap(Get_Engine(), *m_Input, element); }

} // namespace test_support
