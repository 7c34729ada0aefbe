// Sliders: value rules, pressing and dragging along the track, and the fill that shows the value.
#include "engine/UI_Slider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine/UI_Test_Fixture.h"

namespace {

using namespace engine;
using test_support::Plain_Component;

// Checks a slider from two sides: values set by code against its range and rounding, and values
// that come from presses on the track. The members build in declaration order, each needing an
// earlier one: canvas, track, slider on the track, fill as the track's child. The constructor then
// hands the fill to the slider, so both tests start with it attached.
class UI_Slider_Test : public test_support::UI_Test_Fixture {
protected:
    UI_Canvas& m_Canvas = Make_Canvas();
    // A 400-wide track at (100, 100) with a fill inside it.
    UI_Image& m_Track = Make_Image(m_Canvas.Get_Object(), "Volume", {100, 100, 400, 40});
    UI_Slider& m_Slider = m_Track.Get_Object().Add_Component<UI_Slider>();
    UI_Rect& m_Fill = UI_Rect::Create(m_Track.Get_Object(), "Fill");
    Plain_Component& m_Owner = Make_Object("Owner").Add_Component<Plain_Component>();

    UI_Slider_Test()
    {
        m_Fill.Set_Stretch();
        m_Slider.Set_Fill(&m_Fill);
    }
};

TEST_F(UI_Slider_Test, values_stay_in_range_and_whole_numbers_round)
{
    struct Case {
        float m_Min, m_Max;
        bool m_Whole;
        float m_Set;
        float m_Expected;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f},
        {0, 1, false, 2.0f, 1.0f},
        {0, 1, false, -1.0f, 0.0f},
        {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {0, 10, true, 3.6f, 4.0f},
        {10, 0, false, 5.0f, 5.0f},   // a range given backwards is turned round
        {0.5f, 2.5f, true, 0.6f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Min << ".." << c.m_Max << " set " << c.m_Set);
        // One slider serves all cases, so rounding left on by the 0..10 case goes off before the
        // next range is set.
        m_Slider.Set_Whole_Numbers(false);
        m_Slider.Set_Range(c.m_Min, c.m_Max);
        m_Slider.Set_Whole_Numbers(c.m_Whole);
        m_Slider.Set_Value(c.m_Set);
        EXPECT_FLOAT_EQ(m_Slider.Get_Value(), c.m_Expected);
    }
}

TEST_F(UI_Slider_Test, pressing_and_dragging_along_the_track_sets_the_value_and_the_fill)
{
    std::vector<float> heard;
    m_Slider.Add_On_Value_Changed(m_Owner, [&](float value) { heard.push_back(value); });
    // The track spans x 100 to 500, so 200 gives (200 - 100) / 400 = 0.25 and a fill 100 wide.
    Tap(Window({200, 120}));
    EXPECT_NEAR(m_Slider.Get_Value(), 0.25f, 1e-5f);
    EXPECT_NEAR(m_Fill.Get_Rect().width, 100.0f, 1e-3f);
    Drag(Window({200, 120}), Window({450, 130}));
    EXPECT_NEAR(m_Slider.Get_Value(), 0.875f, 1e-5f);
    // The drag ends 400 past the track's right end, where the value holds at 1.
    Drag(Window({450, 120}), Window({900, 120}));
    EXPECT_NEAR(m_Slider.Get_Value(), 1.0f, 1e-5f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), 1.0f, 1e-5f);
    // Values now count from the right end: (500 - 400) / 400 = 0.25, with the fill's left edge at
    // 400.
    m_Slider.Set_Direction(UI_Slider_Direction::Right_To_Left);
    Tap(Window({400, 120}));
    EXPECT_NEAR(m_Slider.Get_Value(), 0.25f, 1e-5f);
    EXPECT_NEAR(m_Fill.Get_Rect().x, 400.0f, 1e-3f);
}

} // namespace
