// The browser's hooks as the native build sees them: the page's view of the game, elements found by name, no loop to run.
#include "engine/Web_Platform.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;

class Web_Platform_Test : public test_support::UI_Test_Fixture {
protected:
    // The reader is set through a static call and would outlast the test. An empty one replaces
    // it, so that no later test calls a lambda holding a reference to a local that is gone.
    ~Web_Platform_Test() override { Web_Platform::Set_Match_Over_Reader({}); }
};

TEST_F(Web_Platform_Test, the_page_reads_the_scene_the_frames_and_whether_the_match_is_over)
{
    Run_Frames(3);
    nlohmann::json state = nlohmann::json::parse(Web_Platform::Describe_State());
    EXPECT_EQ(state["scene"], Get_Engine().Get_Scenes().Get_Active_Scene_Name());
    EXPECT_EQ(state["frames"], 3);
    EXPECT_EQ(state["match_over"], false);
    EXPECT_FALSE(state.contains("pictures"));   // headless: no renderer

    bool over = false;
    Web_Platform::Set_Match_Over_Reader([&over] { return over; });
    // Changed after the reader was handed over, so the check below passes only if the reader is
    // asked when the state is described.
    over = true;
    EXPECT_EQ(nlohmann::json::parse(Web_Platform::Describe_State())["match_over"], true);
}

TEST_F(Web_Platform_Test, an_element_is_found_at_its_middle_only_while_it_is_on_screen)
{
    UI_Canvas& canvas = Make_Canvas();
    UI_Rect& button = Make_Element(canvas.Get_Object(), "Btn_Continue", {100.0f, 200.0f, 50.0f, 40.0f});
    Run_Frames(1);
    std::optional<Vec2> center = Web_Platform::Find_Element_Center("Btn_Continue");
    ASSERT_TRUE(center.has_value());
    EXPECT_FLOAT_EQ(center->x, 125.0f);
    // The element's middle is (100 + 25, 200 + 20) = (125, 220) on the canvas. The answer is in
    // window coordinates, so the expected y goes through Window.
    EXPECT_FLOAT_EQ(center->y, Window({0.0f, 220.0f}).y);
    EXPECT_FALSE(Web_Platform::Find_Element_Center("Btn_Nothing").has_value());

    // No frame runs before the next lookup, so hiding must take effect at once.
    button.Get_Object().Set_Active(false);
    EXPECT_FALSE(Web_Platform::Find_Element_Center("Btn_Continue").has_value());
}

TEST_F(Web_Platform_Test, natively_there_is_no_page_loop_and_no_download)
{
    bool called = false;
    // Either callback would set the flag, and the frame run afterwards would also reveal a call
    // that was merely put off.
    Web_Platform::Run_Main_Loop([&called] { return called = true; }, [&called] { called = true; return 0; });
    Run_Frames(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Web_Platform::Is_Main_Loop_Running());
    EXPECT_FALSE(Web_Platform::Offer_Download("/tmp/none", "none", "text/plain"));
    EXPECT_EQ(Web_Platform::Read_Safe_Area(), Screen_Insets{});
}

} // namespace
