// The result screen: opened once on real time while the match is frozen, its texts, and the way back to the start.
#include "ui/match/UI_Win_Lose.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Text.h"
#include "engine/Virtual_Joystick.h"
#include "match/Game_Controller.h"
#include "tests/support/Save_Fixture.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_GamePlay.h"

namespace {

using UI_Win_Lose_Test = ui_test::Match_UI_Fixture;

// What is tested: a five-second match that times out with no monster. Expected: the result opens once,
// while game time stays frozen, over a hidden display; a second result asked for meanwhile is ignored;
// its button works on the frozen game, clicks once, and loads the start scene with time running again.
TEST_F(UI_Win_Lose_Test, the_result_opens_once_while_the_game_is_frozen_and_continue_loads_the_start_scene)
{
    int start_Builds = 0;
    Get_Engine().Get_Scenes().Register_Scene(UI_Win_Lose::k_Scene_Continue, [&](engine::Scene&) { ++start_Builds; });
    Set_Record(3, 5);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 30.0));
    UI_Win_Lose& screen = Result();
    const double opened = Real_Time();
    Run_Frames(1);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 0.0f);
    EXPECT_TRUE(screen.Get_Object().Is_Active_Self());
    EXPECT_EQ(screen.Get_Count_Open(), 1);
    EXPECT_NEAR(screen.Get_Real_Time_Opened(), opened, 0.021);
    EXPECT_EQ(screen.Get_Txt_Title(), "You win!");
    EXPECT_EQ(screen.Get_Txt_Status(), "You slept safely until morning");
    EXPECT_EQ(screen.Get_Txt_Night(), "Night 1\nSurvived 00:05");
    EXPECT_FALSE(Display().Get_Object().Is_Active_Self());
    EXPECT_FALSE(Canvas().Get_Joystick()->Is_Shown());

    screen.Open_UI(Status_Win_Lose::Player_Mode_Lose);
    EXPECT_EQ(screen.Get_Count_Open(), 1);
    EXPECT_EQ(screen.Get_Status(), Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    EXPECT_EQ(Count_Warnings_Containing("second result"), 1u);

    const double game_Time = Game_Time();
    Run_Seconds(2.0);
    EXPECT_EQ(Game_Time(), game_Time);
    EXPECT_EQ(start_Builds, 0);

    m_Sounds.clear();
    Tap(*screen.Get_Btn_Continue());
    // The start scene is built at the end of the frame of the tap; the match scene is gone with it.
    EXPECT_EQ(start_Builds, 1);
    EXPECT_EQ(Get_Engine().Get_Scenes().Get_Active_Scene_Name(), UI_Win_Lose::k_Scene_Continue);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 1.0f);
    EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
}

TEST_F(UI_Win_Lose_Test, a_second_continue_before_the_scene_changes_does_nothing)
{
    Get_Engine().Get_Scenes().Register_Scene(UI_Win_Lose::k_Scene_Continue, [](engine::Scene&) {});
    Set_Record(3, 5);
    Start_Match();
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 30.0));
    Run_Frames(1);
    m_Sounds.clear();
    Result()._Btn_Continue_OnClick();
    Result()._Btn_Continue_OnClick();
    EXPECT_EQ(m_Sounds, std::vector<std::string>{"click"});
    EXPECT_TRUE(Get_Engine().Get_Scenes().Is_Loading());
}

class UI_Win_Lose_Texts : public test_support::Save_Fixture {
protected:
    ~UI_Win_Lose_Texts() override { engine::Localization::Reset(); }
};

TEST_F(UI_Win_Lose_Texts, every_result_has_its_title_and_status_in_both_languages)
{
    struct Case {
        Status_Win_Lose status;
        const char* language;
        const char* title;
        const char* line;
    };
    const auto continue_Label = [](const UI_Win_Lose& screen) {
        return screen.Get_Btn_Continue()->Get_Object().Get_Component_In_Children<engine::UI_Text>()->Get_Text();
    };
    const Case cases[] = {
        {Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire, "English", "You win!", "Every monster was destroyed"},
        {Status_Win_Lose::Player_Mode_Win_Kill_All_Vampire, "Vietnamese", "Chiến thắng!", "Mọi quái vật đã bị tiêu diệt"},
        {Status_Win_Lose::Player_Mode_Win_Out_Of_Time, "English", "You win!", "You slept safely until morning"},
        {Status_Win_Lose::Player_Mode_Win_Out_Of_Time, "Vietnamese", "Chiến thắng!", "Bạn đã ngủ yên đến sáng"},
        {Status_Win_Lose::Player_Mode_Lose, "English", "You lose", "A monster reached your bed"},
        {Status_Win_Lose::Player_Mode_Lose, "Vietnamese", "Thất bại", "Quái vật đã đến giường của bạn"},
        {Status_Win_Lose::Vampire_Mode_Win, "English", "You win!", "Every sleeper was caught"},
        {Status_Win_Lose::Vampire_Mode_Lose, "Vietnamese", "Thất bại", "Những người ngủ đã cầm cự đến sáng"},
        // A damaged status value reads as the loss.
        {static_cast<Status_Win_Lose>(42), "English", "You lose", "A monster reached your bed"},
    };
    engine::Scene_Object& root = Make_Object("Canvas");
    root.Add_Component<engine::UI_Canvas>();
    for (const Case& c : cases) {
        engine::Localization::Set_Current_Language(c.language);
        UI_Win_Lose& screen = UI_Win_Lose::Create(root);
        screen.Open_UI(c.status);
        Run_Frames(1);
        EXPECT_EQ(screen.Get_Txt_Title(), c.title) << static_cast<int>(c.status) << " " << c.language;
        EXPECT_EQ(screen.Get_Txt_Status(), c.line) << static_cast<int>(c.status) << " " << c.language;
        EXPECT_EQ(continue_Label(screen), std::string(c.language) == "English" ? "Continue" : "Tiếp tục");
        screen.Get_Object().Destroy();
    }
}

} // namespace
