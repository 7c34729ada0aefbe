// Toggles: a tap flips the value and the mark, listeners hear real changes only.
#include "engine/UI_Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;
using test_support::Plain_Component;

// Drives one toggle by taps and by code, and compares its value, its mark and what a listener
// heard. The mark is a child of the box that carries the toggle, so the box must be built first.
class UI_Toggle_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();
    UI_Image& m_Box = Make_Image(m_Canvas.Get_Object(), "Sound", {100, 100, 60, 60});
    UI_Toggle& m_Toggle = m_Box.Get_Object().Add_Component<UI_Toggle>();
    UI_Image& m_Mark = Make_Image(m_Box.Get_Object(), "Mark", {10, 10, 40, 40});
    Plain_Component& m_Owner = Make_Object("Owner").Add_Component<Plain_Component>();
};

TEST_F(UI_Toggle_Test, taps_flip_the_value_and_show_the_mark_only_while_on)
{
    std::vector<bool> heard;
    m_Toggle.Add_On_Value_Changed(m_Owner, [&](bool on) { heard.push_back(on); });
    // The toggle is still off, so attaching the mark hides it before any tap.
    m_Toggle.Set_Checkmark(&m_Mark.Get_Object());
    EXPECT_FALSE(m_Mark.Get_Object().Is_Active_Self());
    Tap(Window({130, 130}));
    EXPECT_TRUE(m_Toggle.Is_On());
    EXPECT_TRUE(m_Mark.Get_Object().Is_Active_Self());
    Tap(Window({110, 110}));
    EXPECT_FALSE(m_Toggle.Is_On());
    m_Toggle.Set_Is_On(false);          // no change, nothing heard
    m_Toggle.Set_Is_On(true, false);    // quiet change
    EXPECT_TRUE(m_Mark.Get_Object().Is_Active_Self());
    // Only the two taps were heard; neither call to Set_Is_On added an entry.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The quiet change left the toggle on, so a tap that still worked would turn it off.
    m_Toggle.Set_Interactable(false);
    Tap(Window({130, 130}));
    EXPECT_TRUE(m_Toggle.Is_On());
}

} // namespace
