// The loop of play in a window: start, home, story night 1, waiting room, match, result, home — and a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "app/App_Runtime.h"
#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Render_System.h"
#include "engine/UI_Button.h"
#include "match/Game_Controller.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "tests/support/Bedlock_Process.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Hidden_Window.h"
#include "tests/support/Save_Fixture.h"
#include "tests/support/Ui_Finger.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Select_Level.h"
#include "ui/home/UI_Setting.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Reward_Mission_Complete.h"
#include "ui/match/UI_Waiting_Room.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

namespace fs = std::filesystem;
using test_support::Run_Until;

class Loop_Play : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ostringstream err;
        ASSERT_TRUE(m_Runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
        // A tenth of the authored length, so the first night lasts 30 s.
        test_support::Write_File(m_Dir.Path() / "remote_settings.json", R"({"Time_Full_Level_pencent": "1"})");
        m_Runtime.Open_Save(m_Dir.Path().string(), err);
    }
    void TearDown() override { UtilGame::Release_Store(); }

    test_support::Temp_Dir m_Dir;
    App_Runtime m_Runtime;
};

// What is tested: a new player's first loop, played with taps as a window delivers them. Actions: the
// start screen goes on to Home; the settings switch the language to Vietnamese; play opens the story
// list, night 1 opens the waiting room, ready waits for everyone and loads the match; the night runs
// its clock out; the tutorial reward and the result are claimed; Home pays. Expected: every screen on
// the way reads Vietnamese; back home the reward is paid (first clear and tutorial gems, Money), night
// 2 is unlocked and shown; after the game is closed, the save read by `--export-save` still holds it.
TEST_F(Loop_Play, a_first_night_played_from_the_start_screen_pays_home_and_survives_a_restart)
{
    std::string error;
    std::unique_ptr<engine::Render_System> renderer = test_support::Open_Hidden_Window(error);
    ASSERT_NE(renderer, nullptr) << error;
    {
        engine::Engine engine(engine::Engine_Config{21, false});
        auto& input = engine.Add_System(std::make_unique<engine::Input_System>());
        engine::Render_System& render = engine.Add_System(std::move(renderer));
        // Pictures take time and change nothing; a few are drawn on the way all the same.
        render.Set_Drawing_Enabled(false);
        m_Runtime.Add_Game_Systems(engine, false);
        m_Runtime.Register_Scenes(engine.Get_Scenes());
        m_Runtime.Begin(engine, "Start");
        auto tap = [&](const engine::Component* element) {
            ASSERT_NE(element, nullptr);
            render.Set_Drawing_Enabled(true);
            test_support::Tap(engine, input, *element);
            render.Set_Drawing_Enabled(false);
            engine.Run_Real_Seconds(0.3);
        };

        ASSERT_TRUE(Run_Until(engine, [] { return Canvas_Home::Instance() != nullptr; }, 10.0)) << "the start screen never went home";
        engine.Run_Real_Seconds(1.0);
        Canvas_Home* home = Canvas_Home::Instance();
        tap(home->Get_UI_Home()->Get_Btn_Setting());
        UI_Setting& setting = *home->Get_UI_Setting();
        setting._Btn_Language_OnClick();
        setting._Btn_Vietnamese_OnClick();
        setting._Btn_Close_OnClick();
        engine.Run_Real_Seconds(0.5);
        EXPECT_EQ(home->Get_UI_Home()->Get_Txt_Night(), "Đêm 1");

        tap(home->Get_UI_Home()->Get_Btn_Play());
        UI_Select_Level& list = *home->Get_UI_Select_Level();
        ASSERT_TRUE(list.Get_Object().Is_Active_Self());
        EXPECT_EQ(list.Get_Txt_Title(), "Cốt truyện");
        tap(list.Get_Cell_Button(1));
        UI_Waiting_Room& room = *home->Get_UI_Waiting_Room();
        ASSERT_TRUE(room.Get_Object().Is_Active_Self());
        EXPECT_EQ(room.Get_Txt_Title().rfind("Đêm 1", 0), 0u) << room.Get_Txt_Title();
        tap(room.Get_Btn_Ready());
        EXPECT_TRUE(room.Get_Is_Waiting());

        ASSERT_TRUE(Run_Until(engine, [] { return Game_Controller::Instance() && Game_Controller::Instance()->Get_Is_Show_UI_Win_Lose(); },
                              120.0))
            << "the match never ended";
        engine.Run_Real_Seconds(0.5);
        UI_Win_Lose& result = *Canvas_In_Game::Instance()->Get_UI_Win_Lose();
        ASSERT_EQ(result.Get_Status(), Status_Win_Lose::Player_Mode_Win_Out_Of_Time) << "the first night is won on time";
        EXPECT_EQ(result.Get_Txt_Title(), "Chiến thắng!");
        UI_Reward_Mission_Complete* mission = result.Get_UI_Reward_Mission_Complete();
        ASSERT_TRUE(mission && mission->Get_Object().Is_Active_Self()) << "the first night ends the tutorial";
        tap(mission->Get_Btn_Claim());
        tap(result.Get_Btn_Claim());

        ASSERT_TRUE(Run_Until(engine, [] { return Canvas_Home::Instance() != nullptr; }, 5.0)) << "the claim did not go home";
        engine.Run_Real_Seconds(4.0);
        EXPECT_EQ(Canvas_Home::Instance()->Get_UI_Home()->Get_Txt_Night(), "Đêm 2");
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 15);
        EXPECT_EQ(DataSaved::Get_Sum_Money(), 300);
        EXPECT_FALSE(DataSaved::Get_Is_Collecting_Reward());
    }
    UtilGame::Release_Store();

    const fs::path exported = m_Dir.Path() / "export.json";
    test_support::Process_Result run = test_support::Run_Process(
        BEDLOCK_EXE, "--data-dir '" + m_Dir.Path().string() + "' --export-save '" + exported.string() + "'");
    ASSERT_EQ(run.exit_Code, 0) << run.output;
    const nlohmann::json save = nlohmann::json::parse(test_support::Read_File(exported));
    auto value = [&](const std::string& key) -> nlohmann::json {
        const std::string name = UtilGame::Compose_Plain_Name(key);
        for (const auto& entry : save["values"])
            if (entry["key"] == name) return entry["value"];
        return nullptr;
    };
    EXPECT_EQ(value("key_coin"), 15);
    EXPECT_EQ(value("key_Money"), 300);
    EXPECT_EQ(value("Max_level_unlocked"), 1);
    EXPECT_EQ(value("KEY_LEVEL_COMPLETE_0"), 1);
    EXPECT_EQ(value("KEY_Is_Collecting_Reward"), 0);
    EXPECT_EQ(value("Current_Language"), "Vietnamese");
}

} // namespace
