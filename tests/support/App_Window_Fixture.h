// App_Window_Fixture: the game's runtime on the shipped content and a fresh data folder, played in a hidden window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/App_Runtime.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Render_System.h"
#include "save/UtilGame.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Hidden_Window.h"
#include "tests/support/Save_Fixture.h"

namespace test_support {

// Header-only: it needs the app's library, which only the app's tests link.
class App_Window_Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ostringstream err;
        ASSERT_TRUE(m_Runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
        Before_Open_Save();
        m_Runtime.Open_Save(m_Dir.Path().string(), err);
    }
    void TearDown() override { UtilGame::Release_Store(); }

    // Files the data folder should hold before the save opens.
    virtual void Before_Open_Save() {}

    // Opens the hidden window into `engine` (drawing off; a test turns it on for the pictures it
    // wants), adds the game's systems and scenes and begins at `scene`. nullptr (and `error`) without
    // a display.
    engine::Input_System* Open_Window(engine::Engine& engine, const std::string& scene, std::string& error)
    {
        std::unique_ptr<engine::Render_System> renderer = Open_Hidden_Window(error);
        if (!renderer) return nullptr;
        auto& input = engine.Add_System(std::make_unique<engine::Input_System>());
        m_Render = &engine.Add_System(std::move(renderer));
        m_Render->Set_Drawing_Enabled(false);
        m_Runtime.Add_Game_Systems(engine, false);
        m_Runtime.Register_Scenes(engine.Get_Scenes());
        m_Runtime.Begin(engine, scene);
        return &input;
    }

    // Runs frames until `done` answers true, at most `seconds` of game frames; answers `done`.
    static bool Run_Until(engine::Engine& engine, const std::function<bool()>& done, double seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 50.0); ++frame) {
            if (done()) return true;
            engine.Step_Frame();
        }
        return done();
    }

    Temp_Dir m_Dir;
    App_Runtime m_Runtime;
    engine::Render_System* m_Render = nullptr;
};

} // namespace test_support
