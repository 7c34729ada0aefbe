// The start loading screen: every answer of the consent step, and none at all, ends in the home scene.
#include "ui/home/UI_Loading_Start_Game.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/UI_Button.h"
#include "services/Ads_Controller.h"
#include "tests/support/Save_Fixture.h"

namespace {

class UI_Loading_Start_Game_Test : public test_support::Save_Fixture {
protected:
    UI_Loading_Start_Game_Test()
    {
        Get_Engine().Get_Scenes().Register_Scene(UI_Loading_Start_Game::k_Scene_Home, [this](engine::Scene&) {
            m_Home_At = Real_Seconds();
        });
        Get_Engine().Get_Scenes().Register_Scene("Start", [](engine::Scene& scene) { UI_Loading_Start_Game::Create(scene, {}); });
    }
    ~UI_Loading_Start_Game_Test() override { Ads_Controller::Reset_Stand_In(); }

    double Real_Seconds() { return Get_Engine().Get_Time().Get_Unscaled_Time(); }

    double m_Home_At = -1.0;
};

// What is tested: the start screen under each answer of the consent step. Expected: the bar reads
// "Loading..." and a whole percentage; the home scene loads once, never before a second has passed,
// and within the bound of each case — at once after "loading done", by the bar's own steps otherwise,
// and after the hold's timeout when the step holds the bar and never answers again.
TEST_F(UI_Loading_Start_Game_Test, every_answer_of_the_consent_step_and_none_at_all_reach_the_home_scene)
{
    struct Case {
        Ads_Controller::Start_Answer answer;
        double latest;
    };
    const Case cases[] = {
        {Ads_Controller::Start_Answer::Loading_Done, 1.1},
        {Ads_Controller::Start_Answer::None, 30.0},
        {Ads_Controller::Start_Answer::Agree_CMP, 60.0},
        {Ads_Controller::Start_Answer::Hold, UI_Loading_Start_Game::k_Time_Out_Hold + 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Ads_Controller::Set_Stand_In_Start(c.answer);
        m_Home_At = -1.0;
        Get_Engine().Get_Scenes().Load_Scene("Start");
        Run_Frames(2);
        const double started = Real_Seconds();
        UI_Loading_Start_Game* screen = UI_Loading_Start_Game::Instance();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Get_Txt_Loading().rfind("Loading...", 0), 0u) << screen->Get_Txt_Loading();
        EXPECT_EQ(screen->Get_Txt_Loading().back(), '%');
        if (c.answer == Ads_Controller::Start_Answer::Hold) {
            Run_Seconds(UI_Loading_Start_Game::k_Time_Out_Hold - 1.0);
            EXPECT_EQ(screen->Get_Progress(), 0.0f) << "the bar waits while the step holds it";
        }
        for (int frame = 0; frame < 50 * 100 && m_Home_At < 0.0; ++frame) Run_Frames(1);
        ASSERT_GT(m_Home_At, 0.0) << "the start screen never went on";
        EXPECT_GE(m_Home_At - started, UI_Loading_Start_Game::k_Min_Loading - 0.05);
        EXPECT_LE(m_Home_At - started, c.latest);
    }
}

// What is tested: a start with a notice the player must read. Expected: once the bar is full the
// screen waits with its continue button, and goes home when it is pressed.
TEST_F(UI_Loading_Start_Game_Test, a_notice_keeps_the_start_screen_until_the_player_goes_on)
{
    UI_Loading_Start_Game& screen = UI_Loading_Start_Game::Create(Get_Scene(), "Your save was damaged and moved aside.");
    Run_Seconds(3.0);
    EXPECT_LT(m_Home_At, 0.0);
    ASSERT_NE(screen.Get_Btn_Continue(), nullptr);
    EXPECT_TRUE(screen.Get_Btn_Continue()->Get_Object().Is_Active_Self());
    screen._Btn_Continue_OnClick();
    Run_Frames(1);
    EXPECT_GT(m_Home_At, 0.0);
}

} // namespace
