// Buttons: when a press and release make a click, interactable rules, callback owners, and state tints.
#include "engine/UI_Button.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/UI_Canvas_Group.h"
#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;
using test_support::Plain_Component;

// Feeds mouse and touch events to a button on a panel and counts the clicks that come out. The
// fixture builds canvas, panel, image, button and owner in that order, each initialiser using
// members declared above it, so the declarations must not be reordered. Its constructor adds one
// listener that raises m_Clicks, the count the tests compare. Injected events are handled when a
// frame runs, while Click() works at once.
class UI_Button_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();
    UI_Image& m_Panel = Make_Image(m_Canvas.Get_Object(), "Panel", {0, 0, 1280, 720});
    UI_Image& m_Image = Make_Image(m_Panel.Get_Object(), "Button", {100, 100, 200, 80});
    UI_Button& m_Button = m_Image.Get_Object().Add_Component<UI_Button>();
    Plain_Component& m_Owner = Make_Object("Owner").Add_Component<Plain_Component>();
    int m_Clicks = 0;

    UI_Button_Test()
    {
        m_Button.Add_On_Click(m_Owner, [this] { ++m_Clicks; });
    }
};

// Canvas points turned into window points. The button covers x 100 to 300 and y 100 to 180, so
// (200, 140) is its centre, while (600, 400) is still on the panel but clear of the button.
const Vec2 k_On = test_support::UI_Test_Fixture::Window({200, 140});
const Vec2 k_Off = test_support::UI_Test_Fixture::Window({600, 400});

TEST_F(UI_Button_Test, a_click_needs_the_press_and_the_release_both_on_the_button)
{
    // The m_Clicks in here is the expected count; inside the lambdas the same name means the
    // fixture's counter, since they capture the fixture.
    struct Case {
        const char* m_Name;
        std::function<void()> m_Act;
        int m_Clicks;
    };
    // The cases share one button and run in this order, so a case that changes interactable,
    // visibility or the hierarchy has to put it back before it returns.
    const Case cases[] = {
        {"tap", [this] { Tap(k_On); }, 1},
        {"press and release inside one frame",
         [this] {
             // Both events wait for the same frame, so a button that only looked at the pointer's
             // state once per frame would miss this click.
             Mouse_Down(k_On);
             Mouse_Up(k_On);
             Run_Frames(1);
         },
         1},
        {"held a while", [this] {
             Mouse_Down(k_On);
             Run_Frames(30);
             Mouse_Up(k_On);
             Run_Frames(1);
         }, 1},
        {"released off the button", [this] { Drag(k_On, k_Off); }, 0},
        {"pressed off the button", [this] { Drag(k_Off, k_On); }, 0},
        {"slid off and back on", [this] {
             // Leaving the button does not cancel the press; what counts is where the pointer is
             // when it is released.
             Mouse_Down(k_On);
             Run_Frames(1);
             Mouse_Move(k_Off);
             Run_Frames(1);
             Mouse_Move(k_On);
             Run_Frames(1);
             Mouse_Up(k_On);
             Run_Frames(1);
         }, 1},
        {"finger tap", [this] {
             Inject(Input_Event::Touch_Down(4, k_On));
             Run_Frames(1);
             Inject(Input_Event::Touch_Up(4, k_On));
             Run_Frames(1);
         }, 1},
        {"a second finger tapping elsewhere does not end the first finger's press", [this] {
             Inject(Input_Event::Touch_Down(1, k_On));
             Run_Frames(1);
             Inject(Input_Event::Touch_Down(2, k_Off));
             Run_Frames(1);
             Inject(Input_Event::Touch_Up(2, k_Off));
             Run_Frames(1);
             // Checked while the first finger is still down: the second finger's release must not
             // count as the release of this press.
             EXPECT_EQ(m_Clicks, 0);
             Inject(Input_Event::Touch_Up(1, k_On));
             Run_Frames(1);
         }, 1},
        {"right button", [this] {
             Inject(Input_Event::Mouse_Down(Mouse_Button::Right, k_On));
             Run_Frames(1);
             Inject(Input_Event::Mouse_Up(Mouse_Button::Right, k_On));
             Run_Frames(1);
         }, 0},
        {"not interactable", [this] {
             m_Button.Set_Interactable(false);
             Tap(k_On);
             m_Button.Set_Interactable(true);
         }, 0},
        {"made not interactable while held", [this] {
             Mouse_Down(k_On);
             Run_Frames(1);
             // The rule is applied again at the release, so a press that began while allowed gives
             // no click.
             m_Button.Set_Interactable(false);
             Mouse_Up(k_On);
             Run_Frames(1);
             m_Button.Set_Interactable(true);
         }, 0},
        {"made interactable while held", [this] {
             // The reverse case: a press that was refused stays refused, even though the button
             // accepts input by the time of the release.
             m_Button.Set_Interactable(false);
             Mouse_Down(k_On);
             Run_Frames(1);
             m_Button.Set_Interactable(true);
             Mouse_Up(k_On);
             Run_Frames(1);
         }, 0},
        {"a canvas group above refuses input", [this] {
             // The group stays on the panel for the remaining cases, so it must be left
             // interactable.
             auto& group = m_Panel.Get_Object().Add_Component<UI_Canvas_Group>();
             group.Set_Interactable(false);
             Tap(k_On);
             group.Set_Interactable(true);
         }, 0},
        {"covered by another element", [this] {
             // Covers x 150 to 250 and y 100 to 200, which includes k_On. It is added to the
             // canvas after the panel, so it lies on top and takes the press.
             UI_Image& cover = Make_Image(m_Canvas.Get_Object(), "Cover", {150, 100, 100, 100});
             Tap(k_On);
             cover.Get_Object().Destroy();
             // Lets the destruction finish, so the cover cannot block the next case.
             Run_Frames(1);
         }, 0},
        {"a hidden button", [this] {
             m_Image.Get_Object().Set_Active(false);
             Tap(k_On);
             m_Image.Get_Object().Set_Active(true);
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        m_Clicks = 0;
        c.m_Act();
        Run_Frames(1);
        EXPECT_EQ(m_Clicks, c.m_Clicks);
        // Holds for the refused and abandoned presses too, so no case hands a held button on to
        // the next.
        EXPECT_FALSE(m_Button.Is_Pressed());
    }
}

TEST_F(UI_Button_Test, callbacks_end_with_their_owner_and_can_be_removed)
{
    auto& other = Make_Object("Other").Add_Component<Plain_Component>();
    int other_Clicks = 0;
    UI_Event_Id id = m_Button.Add_On_Click(other, [&] { ++other_Clicks; });
    Tap(k_On);
    EXPECT_EQ(other_Clicks, 1);
    m_Button.Remove_On_Click(id);
    Tap(k_On);
    EXPECT_EQ(other_Clicks, 1);
    m_Button.Add_On_Click(other, [&] { ++other_Clicks; });
    other.Get_Object().Destroy();
    Run_Frames(1);
    Tap(k_On);
    EXPECT_EQ(other_Clicks, 1);
    // The fixture's own listener heard all three taps, so removing the other one or losing its
    // owner did not disturb it.
    EXPECT_EQ(m_Clicks, 3);
    // The listener whose owner died is gone from the count and not merely skipped.
    EXPECT_EQ(m_Button.Get_Listener_Count(), 1u);
}

TEST_F(UI_Button_Test, a_click_that_closes_the_panel_holding_the_button_is_safe)
{
    // The click destroys the button's panel, and a second listener adds a listener while it runs.
    int later = 0;
    m_Button.Add_On_Click(m_Owner, [&] {
        m_Panel.Get_Object().Destroy();
        // The button is still used after its panel was told to go, so destruction must not free it
        // before the callback returns. The listener added here must not be called for the click in
        // progress.
        m_Button.Add_On_Click(m_Owner, [&] { ++later; });
    });
    Tap(k_On);
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_EQ(later, 0);
    // The panel is gone by now, so this tap finds no button and the count stays at 1.
    Tap(k_On);
    Run_Frames(2);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(UI_Button_Test, the_graphic_is_tinted_by_the_button_state)
{
    const UI_Tint_Colors& colors = m_Button.Get_Colors();
    Run_Frames(1);
    EXPECT_EQ(m_Image.Get_Tint(), colors.m_Normal);
    Mouse_Move(k_On);
    Run_Frames(1);
    EXPECT_TRUE(m_Button.Is_Hovered());
    EXPECT_EQ(m_Image.Get_Tint(), colors.m_Highlighted);
    Mouse_Down(k_On);
    Run_Frames(1);
    // The pointer is still over the button, so pressed takes precedence over highlighted.
    EXPECT_EQ(m_Image.Get_Tint(), colors.m_Pressed);
    Mouse_Up(k_On);
    // Release and move are handled in the same frame, so the button goes straight back to its
    // normal tint.
    Mouse_Move(k_Off);
    Run_Frames(1);
    EXPECT_EQ(m_Image.Get_Tint(), colors.m_Normal);
    m_Button.Set_Interactable(false);
    Run_Frames(1);
    EXPECT_EQ(m_Image.Get_Tint(), colors.m_Disabled);
    Draw_List list;
    m_Canvas.Emit_Draw_Commands(list);
    // Command 0 is the panel's image and command 1 the button's, because a parent is drawn before
    // its children.
    EXPECT_NEAR(list.Get_Commands()[1].m_Color.a, colors.m_Disabled.a, 1e-6f);
}

TEST_F(UI_Button_Test, a_click_from_code_follows_the_interactable_rule)
{
    m_Button.Click();
    EXPECT_EQ(m_Clicks, 1);
    m_Button.Set_Interactable(false);
    m_Button.Click();
    EXPECT_EQ(m_Clicks, 1);
}

} // namespace
