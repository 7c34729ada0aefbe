// Ui_Finger: the tap, in window pixels worked out from the element's laid-out rectangle.
#include "tests/support/Ui_Finger.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"

namespace test_support {

// Works out one window point and uses it for both press and lift, so an element that moves in
// between is still lifted at the old place. Without a rectangle or a parent canvas the test fails
// and no event is sent.
void Tap(engine::Engine& engine, engine::Input_System& input, const engine::Component& element)
{
    engine::UI_Rect* rect = element.Get_Object().Get_Component<engine::UI_Rect>();
    engine::UI_Canvas* canvas = element.Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    ASSERT_TRUE(rect && canvas);
    rect->Get_Rect();
    const engine::Vec2 middle = canvas->Canvas_To_Window(rect->Get_Transform().Apply(rect->Get_Local_Rect().Center()));
    input.Inject(engine::Input_Event::Mouse_Down(engine::Mouse_Button::Left, middle));
    // The frame between the two events lets the press be handled before the lift arrives.
    engine.Run_Frames(1);
    input.Inject(engine::Input_Event::Mouse_Up(engine::Mouse_Button::Left, middle));
    engine.Run_Frames(1);
}

} // namespace test_support
