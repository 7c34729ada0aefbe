// The panel life cycle: opening hooks run once per opening, and the animated close waits for game time.
#include "core/Base_UI.h"

#include <gtest/gtest.h>

#include "core/Ui_Sound_Hook.h"
#include "tests/support/Engine_Fixture.h"

namespace {

// Follows a panel through opening, starting and closing by counting its hook calls. The tests read
// the counters between frames, because a component starts when a frame runs: an opening made
// before that holds its hook back until the start, while a later one runs it at once. The animated
// close depends on the engine's time scale, so its test freezes and then releases game time.
class Counting_Panel : public Base_UI {
public:
    void OnReadyOpenUI() override { ++m_Opened; }
    void OnThemeChange() override { ++m_Themed; }
    void Perpare_Before_Close_UI() override { ++m_Closing; }
    int m_Opened = 0;
    int m_Themed = 0;
    int m_Closing = 0;
};

class Base_UI_Test : public test_support::Engine_Fixture {
protected:
    // The callback is static and the sound test's lambda refers to a local counter, so it must be
    // cleared before a later test could call it.
    ~Base_UI_Test() override { Ui_Sound_Hook::s_Play_Back = nullptr; }
};

TEST_F(Base_UI_Test, panel_opened_before_it_ever_started_runs_its_hook_once_when_it_starts)
{
    engine::Scene_Object& object = Make_Object("Panel");
    object.Set_Active(false);
    auto& panel = object.Add_Component<Counting_Panel>();
    panel.Open_UI();
    EXPECT_TRUE(object.Is_Active_Self());
    EXPECT_EQ(panel.m_Opened, 0);
    Run_Frames(1);
    EXPECT_EQ(panel.m_Opened, 1);
    EXPECT_EQ(panel.m_Themed, 1);
    Run_Frames(3);
    EXPECT_EQ(panel.m_Opened, 1);
}

TEST_F(Base_UI_Test, every_later_opening_runs_the_hook_again_and_closing_hides)
{
    auto& panel = Make_Object("Panel").Add_Component<Counting_Panel>();
    Run_Frames(1);
    EXPECT_EQ(panel.m_Opened, 1);   // shown from the beginning: once when it starts
    panel.Close_UI();
    EXPECT_EQ(panel.m_Closing, 1);
    EXPECT_FALSE(panel.Get_Object().Is_Active_Self());
    panel.Open_UI();
    EXPECT_EQ(panel.m_Opened, 2);
    panel.OnReadyStart();   // the hook already ran for this opening
    EXPECT_EQ(panel.m_Opened, 2);
}

TEST_F(Base_UI_Test, animated_close_plays_back_sound_and_waits_while_game_time_is_frozen)
{
    int backs = 0;
    Ui_Sound_Hook::s_Play_Back = [&] { ++backs; };
    auto& panel = Make_Object("Panel").Add_Component<Counting_Panel>();
    Run_Frames(1);
    // At scale 0 the click still sounds at once, but three seconds of frames do not finish the
    // close; half a second at scale 1 does.
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    panel._Btn_Close_With_Anim_OnClick();
    EXPECT_EQ(backs, 1);
    Run_Seconds(3.0);
    EXPECT_TRUE(panel.Get_Object().Is_Active_Self());
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    Run_Seconds(0.5);
    EXPECT_FALSE(panel.Get_Object().Is_Active_Self());
}

} // namespace
