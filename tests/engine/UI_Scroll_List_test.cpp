// Scroll lists: dragging under the finger, ends that clamp or spring back, the wheel, inertia, and buttons inside.
#include "engine/UI_Scroll_List.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/UI_Button.h"
#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;
using test_support::Plain_Component;

class UI_Scroll_List_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();
    // A 200x300 viewport at (100, 100) over a 1000-high content resting against its top.
    UI_Image& m_Viewport = Make_Image(m_Canvas.Get_Object(), "Viewport", {100, 100, 200, 300});
    UI_Scroll_List& m_List = m_Viewport.Get_Object().Add_Component<UI_Scroll_List>();
    UI_Rect& m_Content = UI_Rect::Create(m_Viewport.Get_Object(), "Content");

    UI_Scroll_List_Test()
    {
        m_Content.Set_Anchors({0, 1}, {1, 1});
        m_Content.Set_Pivot({0.5f, 1});
        m_Content.Set_Size_Delta({0, 1000});
        m_List.Set_Content(&m_Content);
        m_List.Set_Inertia(false);
    }
    float Scrolled() const { return m_Content.Get_Anchored_Position().y; }
};

TEST_F(UI_Scroll_List_Test, a_drag_moves_the_content_with_the_finger)
{
    Drag(Window({200, 150}), Window({200, 300}));
    EXPECT_NEAR(Scrolled(), 150.0f, 1e-3f);
    Drag(Window({200, 300}), Window({200, 240}));
    EXPECT_NEAR(Scrolled(), 90.0f, 1e-3f);
    // Sideways movement does nothing to a list that scrolls only up and down.
    Drag(Window({120, 200}), Window({280, 200}));
    EXPECT_NEAR(m_Content.Get_Anchored_Position().x, 0.0f, 1e-3f);
}

TEST_F(UI_Scroll_List_Test, clamped_lists_stop_at_their_ends_and_elastic_ones_spring_back)
{
    m_List.Set_Movement(UI_Scroll_Movement::Clamped);
    Drag(Window({200, 300}), Window({200, 150}));   // pulling down at the top
    EXPECT_NEAR(Scrolled(), 0.0f, 1e-3f);
    Drag(Window({200, 110}), Window({200, 390}), 2);
    Drag(Window({200, 110}), Window({200, 390}), 2);
    Drag(Window({200, 110}), Window({200, 390}), 2);
    EXPECT_NEAR(Scrolled(), 700.0f, 1e-3f);   // 1000 content - 300 view

    m_List.Set_Movement(UI_Scroll_Movement::Elastic);
    Mouse_Down(Window({200, 110}));
    Run_Frames(1);
    Mouse_Move(Window({200, 390}));
    Run_Frames(1);
    float stretched = Scrolled();
    EXPECT_GT(stretched, 700.0f);
    EXPECT_LT(stretched, 700.0f + 280.0f);   // the rubber band gives less than the finger moved
    Mouse_Up(Window({200, 390}));
    Run_Frames(1);
    Run_Frames(30);
    EXPECT_NEAR(Scrolled(), 700.0f, 0.5f);
}

TEST_F(UI_Scroll_List_Test, the_wheel_scrolls_the_list_under_the_mouse_within_its_ends)
{
    Mouse_Move(Window({200, 200}));
    Inject(Input_Event::Wheel({0, -2}));   // towards the user: further down the list
    Run_Frames(1);
    EXPECT_NEAR(Scrolled(), 60.0f, 1e-3f);
    Inject(Input_Event::Wheel({0, 5}));
    Run_Frames(1);
    EXPECT_NEAR(Scrolled(), 0.0f, 1e-3f);
    Mouse_Move(Window({600, 600}));
    Inject(Input_Event::Wheel({0, -2}));
    Run_Frames(1);
    EXPECT_NEAR(Scrolled(), 0.0f, 1e-3f);
}

TEST_F(UI_Scroll_List_Test, normalized_position_reads_one_at_the_top_and_zero_at_the_bottom)
{
    auto& owner = Make_Object("Owner").Add_Component<Plain_Component>();
    std::vector<Vec2> heard;
    m_List.Add_On_Value_Changed(owner, [&](Vec2 position) { heard.push_back(position); });
    Run_Frames(1);
    EXPECT_NEAR(m_List.Get_Normalized_Position().y, 1.0f, 1e-5f);
    m_List.Set_Vertical_Normalized_Position(0.0f);
    EXPECT_NEAR(Scrolled(), 700.0f, 1e-3f);
    m_List.Set_Vertical_Normalized_Position(0.25f);
    EXPECT_NEAR(Scrolled(), 525.0f, 1e-3f);
    EXPECT_NEAR(m_List.Get_Normalized_Position().y, 0.25f, 1e-5f);
    Run_Frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0].y, 0.25f, 1e-5f);
    // Content that fits the viewport cannot scroll and rests at the top.
    m_Content.Set_Size_Delta({0, 100});
    Run_Frames(30);
    EXPECT_NEAR(Scrolled(), 0.0f, 0.5f);
    EXPECT_EQ(m_List.Get_Normalized_Position(), (Vec2{0, 1}));
}

TEST_F(UI_Scroll_List_Test, a_flick_glides_on_after_release_and_slows_down_on_real_time)
{
    m_List.Set_Inertia(true);
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);   // a paused game still scrolls its lists
    Drag(Window({200, 120}), Window({200, 320}), 4);
    float released = Scrolled();
    Run_Frames(5);
    float gliding = Scrolled();
    EXPECT_GT(gliding, released + 5.0f);
    Run_Frames(300);
    float stopped = Scrolled();
    EXPECT_NEAR(m_List.Get_Velocity().y, 0.0f, 1e-6f);
    EXPECT_LE(stopped, 700.0f + 0.5f);
}

TEST_F(UI_Scroll_List_Test, a_drag_that_starts_on_a_button_scrolls_and_does_not_click)
{
    UI_Rect& row = Make_Element(m_Content.Get_Object(), "Row", {0, 900, 200, 80});   // at canvas y 300..380
    row.Get_Object().Add_Component<UI_Image>();
    auto& button = row.Get_Object().Add_Component<UI_Button>();
    auto& owner = Make_Object("Owner").Add_Component<Plain_Component>();
    int clicks = 0;
    button.Add_On_Click(owner, [&] { ++clicks; });
    Drag(Window({200, 340}), Window({200, 360}), 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Scrolled(), 20.0f, 1e-3f);
    EXPECT_FALSE(button.Is_Pressed());
    Tap(Window({200, 370}));   // the row moved up with the content
    EXPECT_EQ(clicks, 1);
    // A small wobble under the drag threshold is still a tap.
    Drag(Window({200, 370}), Window({203, 374}), 2);
    EXPECT_EQ(clicks, 2);
}

} // namespace
