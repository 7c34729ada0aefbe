// The pause menu: Esc and the pause button, the switches and the language, and the way home.
#include "ui/match/UI_Pause.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Scene_Manager.h"
#include "engine/UI_Button.h"
#include "match/Game_Controller.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_GamePlay.h"

#include <string>

namespace {

class UI_Pause_Test : public ui_test::Match_UI_Fixture {
protected:
    void Press(engine::Key key)
    {
        m_Input->Inject(engine::Input_Event::Key_Down(key));
        Run_Frames(1);
        m_Input->Inject(engine::Input_Event::Key_Up(key));
        Run_Frames(1);
    }
    UI_Pause& Menu() { return *Canvas().Get_UI_Pause(); }
    float Scale() { return Get_Engine().Get_Time().Get_Time_Scale(); }
};

// What is tested: opening and closing the menu by key and button at 2x. Expected: Esc opens it and
// freezes the match, Esc again resumes at 2x; the pause button opens it too and resume closes it;
// the speed keys and the speed button step the match's speed and its label.
TEST_F(UI_Pause_Test, esc_and_the_pause_button_open_the_menu_and_resume_at_the_chosen_speed)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Press(engine::Key::Num_2);
    EXPECT_EQ(Match_Pause::Get_Speed(), 2);
    EXPECT_EQ(Display().Get_Txt_Speed(), "x2");
    Press(engine::Key::Escape);
    EXPECT_TRUE(Menu().Get_Object().Is_Active_Self());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Play_Speed(), 1);
    Wait_Ready();
    Press(engine::Key::Escape);
    EXPECT_FALSE(Menu().Get_Object().Is_Active_Self());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Play_Speed(), 2);

    Tap(*Display().Get_Btn_Pause());
    ASSERT_TRUE(Menu().Get_Object().Is_Active_Self());
    Wait_Ready();
    Tap(*Menu().Get_Btn_Resume());
    EXPECT_FALSE(Menu().Get_Object().Is_Active_Self());
    EXPECT_FALSE(Match_Pause::Is_Paused());

    const std::pair<int, std::string> steps[] = {{4, "x4"}, {1, "x1"}, {2, "x2"}};
    for (const auto& [speed, label] : steps) {
        Tap(*Display().Get_Btn_Speed());
        EXPECT_EQ(Match_Pause::Get_Speed(), speed);
        EXPECT_EQ(Display().Get_Txt_Speed(), label);
    }
    Press(engine::Key::Num_3);
    EXPECT_EQ(Match_Pause::Get_Speed(), 2) << "3x is not one of the speeds";
}

// What is tested: the switches and the language inside the menu. Expected: each switch flips the
// saved setting and its picture; choosing Vietnamese rewrites the menu's and the display's words at
// once, and English brings them back.
TEST_F(UI_Pause_Test, the_switches_and_the_language_apply_at_once)
{
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Canvas().Open_UI_Pause();
    Wait_Ready();
    const bool sound = DataSaved::Get_Status_Sound();
    const bool music = DataSaved::Get_Status_Music();
    Tap(*Menu().Get_Btn_Sound());
    Tap(*Menu().Get_Btn_Music());
    EXPECT_EQ(DataSaved::Get_Status_Sound(), !sound);
    EXPECT_EQ(DataSaved::Get_Status_Music(), !music);
    EXPECT_EQ(Menu().Get_Sprite_Sound(), sound ? "icon/sound_off" : "icon/sound");
    EXPECT_EQ(Menu().Get_Sprite_Music(), music ? "icon/music_off" : "icon/music");
    ASSERT_EQ(Menu().Get_Txt_Title(), "Paused");
    Tap(*Menu().Get_Btn_Vietnamese());
    EXPECT_TRUE(DataSaved::Is_Vietnamese_Lang());
    EXPECT_EQ(Menu().Get_Txt_Title(), "Tạm dừng");
    Tap(*Menu().Get_Btn_English());
    EXPECT_FALSE(DataSaved::Is_Vietnamese_Lang());
    EXPECT_EQ(Menu().Get_Txt_Title(), "Paused");
}

// What is tested: the way home. Expected: home first asks, stay takes the question back; leave
// abandons the match (no result, nothing counted) and loads the start screen with time running at 1x.
TEST_F(UI_Pause_Test, leaving_asks_once_and_returns_to_the_start_screen_running)
{
    int home_Builds = 0;
    Get_Engine().Get_Scenes().Register_Scene(UI_Pause::k_Scene_Home, [&](engine::Scene&) { ++home_Builds; });
    ASSERT_NE(Start_And_Sleep(), nullptr);
    Match_Pause::Set_Speed(4);
    Canvas().Open_UI_Pause();
    Wait_Ready();
    Tap(*Menu().Get_Btn_Home());
    EXPECT_TRUE(Menu().Get_Is_Confirm_Shown());
    Tap(*Menu().Get_Btn_Stay());
    EXPECT_FALSE(Menu().Get_Is_Confirm_Shown());
    EXPECT_TRUE(Menu().Get_Object().Is_Active_Self());
    Tap(*Menu().Get_Btn_Home());
    Menu()._Btn_Leave_OnClick();
    EXPECT_TRUE(Get_Engine().Get_Scenes().Is_Loading());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Get_Engine().Get_Time().Get_Play_Speed(), 1);
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose()) << "an abandoned match shows no result";
    Run_Frames(3);
    EXPECT_EQ(home_Builds, 1);
    EXPECT_EQ(Game_Controller::Instance(), nullptr);
}

} // namespace
