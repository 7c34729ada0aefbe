// Game_Window_Fixture: the whole game in a hidden window from its start screen, played with taps as a window delivers them.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/App_Runtime.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Render_System.h"
#include "save/UtilGame.h"
#include "services/Ads_Screens.h"
#include "tests/support/Bedlock_Process.h"
#include "tests/support/Hidden_Window.h"
#include "tests/support/Save_Fixture.h"
#include "tests/support/Ui_Finger.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/UI_Ads_Cards.h"

namespace test_support {

// Only the app's tests use it (the runtime is the app's), so it lives in this header alone. A test
// loads the content and opens the save in `m_Dir` before it opens the window.
class Game_Window_Fixture : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_Engine.reset();
        UtilGame::Release_Store();
    }

    // The game in a hidden window at its start screen (false: no window could be opened). Pictures
    // take time and change nothing, so only the frames of a tap are drawn.
    bool Open_Start_Window(std::uint64_t seed)
    {
        std::string error;
        std::unique_ptr<engine::Render_System> renderer = Open_Hidden_Window(error);
        EXPECT_NE(renderer, nullptr) << error;
        if (!renderer) return false;
        m_Engine = std::make_unique<engine::Engine>(engine::Engine_Config{seed, false});
        m_Input = &m_Engine->Add_System(std::make_unique<engine::Input_System>());
        m_Render = &m_Engine->Add_System(std::move(renderer));
        m_Render->Set_Drawing_Enabled(false);
        m_Runtime.Add_Game_Systems(*m_Engine, false);
        m_Runtime.Register_Scenes(m_Engine->Get_Scenes());
        m_Runtime.Begin(*m_Engine, "Start");
        return true;
    }
    // The game from the start screen on to Home (false: it never got there). A first start asks about
    // the game's own cards; the answer is declined here, so that no card stands in the way of a loop.
    bool Open_Game_Window(std::uint64_t seed)
    {
        if (!Open_Start_Window(seed)) return false;
        auto* cards = dynamic_cast<UI_Ads_Cards*>(Ads_Screens::Instance());
        EXPECT_NE(cards, nullptr);
        if (cards && Run_Until(*m_Engine, [cards] { return cards->Is_Consent_Shown(); }, 2.0)) Tap(cards->Get_Btn_Decline());
        if (!Run_Until(*m_Engine, [] { return Canvas_Home::Instance() != nullptr; }, 10.0)) return false;
        m_Engine->Run_Real_Seconds(1.0);
        return true;
    }
    // A tap as a window delivers it, read at once after its frames.
    void Tap_Now(const engine::Component* element)
    {
        ASSERT_NE(element, nullptr);
        m_Render->Set_Drawing_Enabled(true);
        test_support::Tap(*m_Engine, *m_Input, *element);
        m_Render->Set_Drawing_Enabled(false);
    }
    // A tap, and the 0.3 s a player takes before the next.
    void Tap(const engine::Component* element)
    {
        Tap_Now(element);
        m_Engine->Run_Real_Seconds(0.3);
    }

    // Closes the game and reads its save back the way a player's backup does, through the game's own
    // `--export-save` (null when the export fails, which the test is told).
    nlohmann::json Close_And_Export_Save()
    {
        m_Engine.reset();
        UtilGame::Release_Store();
        const std::filesystem::path exported = m_Dir.Path() / "export.json";
        const Process_Result run =
            Run_Process(BEDLOCK_EXE, "--data-dir '" + m_Dir.Path().string() + "' --export-save '" + exported.string() + "'");
        EXPECT_EQ(run.exit_Code, 0) << run.output;
        if (run.exit_Code != 0) return nullptr;
        return nlohmann::json::parse(Read_File(exported));
    }
    // The value of the save key `key` in such an export; null when it is not there.
    static nlohmann::json Saved_Value(const nlohmann::json& save, const std::string& key)
    {
        if (!save.is_object() || !save.contains("values")) return nullptr;
        const std::string name = UtilGame::Compose_Plain_Name(key);
        for (const auto& entry : save["values"])
            if (entry["key"] == name) return entry["value"];
        return nullptr;
    }

    Temp_Dir m_Dir;
    App_Runtime m_Runtime;
    std::unique_ptr<engine::Engine> m_Engine;
    engine::Input_System* m_Input = nullptr;
    engine::Render_System* m_Render = nullptr;
};

} // namespace test_support
