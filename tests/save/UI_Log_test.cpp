// The diagnostics panel: its switch drives the log overlay, never in release, and its texts stay bounded.
#include "save/UI_Log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "save/RootManager.h"
#include "tests/support/Save_Fixture.h"

namespace {

// Builds a panel in the fixture's scene, calls the class-level print functions and compares the
// panel's texts and the engine's overlay flag with what the build's rules allow. The panel has to
// exist before a printed text can be read back from it. Tests that expect stored texts are skipped
// where developer switches are not allowed.
class UI_Log_Test : public test_support::Save_Fixture {
protected:
    UI_Log& Make_Panel() { return Make_Object("UI_Log").Add_Component<UI_Log>(); }
};

TEST_F(UI_Log_Test, the_panel_turns_the_overlay_on_in_a_developer_build)
{
    if (!RootManager::Developer_Switches_Allowed()) GTEST_SKIP() << "this build has no developer switches";
    UI_Log& panel = Make_Panel();
    EXPECT_TRUE(panel.Is_Overlay_On());
    EXPECT_TRUE(engine::Log::Is_Overlay_Enabled());
    UI_Log::Print_Logs("main", true);
    UI_Log::Print_Logs_2("second", true);
    UI_Log::Print_Logs_FB("analytics", true);
    UI_Log::Print_Logs("ignored", false);
    EXPECT_EQ(panel.Get_Text_Main(), "main");
    EXPECT_EQ(panel.Get_Text_Second(), "second");
    EXPECT_EQ(panel.Get_Text_Analytics(), "analytics");
    UI_Log::Add_Logs("more", true);
    EXPECT_EQ(panel.Get_Text_Main(), "main\nmore");
    panel.Get_Object().Destroy();
    // One frame runs before the check, so the overlay has to be off by the end of that frame, not
    // at the Destroy call itself.
    Run_Frames(1);
    EXPECT_FALSE(engine::Log::Is_Overlay_Enabled());
}

TEST_F(UI_Log_Test, a_release_build_keeps_the_overlay_off_and_the_texts_empty)
{
    // The release rules are forced before the panel is made, so they already hold when it decides
    // about the overlay.
    RootManager::Set_Release_Rules_Forced(true);
    UI_Log& panel = Make_Panel();
    EXPECT_FALSE(panel.Is_Overlay_On());
    EXPECT_FALSE(engine::Log::Is_Overlay_Enabled());
    UI_Log::Print_Logs("secret", true);
    UI_Log::Add_Logs("secret", true);
    EXPECT_EQ(panel.Get_Text_Main(), "");
}

TEST_F(UI_Log_Test, the_scene_can_switch_the_panel_off_and_nothing_happens_without_a_panel)
{
    UI_Log::Print_Logs("no panel", true);
    UI_Log::Add_Logs("no panel", true);
    UI_Log* panel = nullptr;
    Get_Scene().Instantiate([&](engine::Scene_Object& object) {
        panel = &object.Add_Component<UI_Log>();
        panel->m_Is_Show_Overlay = false;
    });
    EXPECT_FALSE(panel->Is_Overlay_On());
    EXPECT_FALSE(engine::Log::Is_Overlay_Enabled());
}

TEST_F(UI_Log_Test, the_accumulated_text_keeps_only_its_newest_whole_lines)
{
    if (!RootManager::Developer_Switches_Allowed()) GTEST_SKIP() << "this build has no developer switches";
    UI_Log& panel = Make_Panel();
    // The lines take 16,890 bytes plus 1,999 line breaks, 18,889 in all; a limit above that would
    // leave nothing to trim here.
    for (int line = 0; line < 2000; ++line) UI_Log::Add_Logs("line " + std::to_string(line), true);
    const std::string& text = panel.Get_Text_Main();
    EXPECT_LE(text.size(), UI_Log::k_Max_Main_Bytes);
    EXPECT_EQ(text.rfind("line 1999"), text.size() - 9);
    EXPECT_EQ(text.rfind("line ", 0), 0u) << "the text starts at a whole line";
}

} // namespace
