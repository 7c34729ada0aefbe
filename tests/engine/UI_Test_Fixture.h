// A fresh engine with an input system and a 1280x720 canvas, with helpers to build elements and to press and drag.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Input_System.h"
#include "engine/Screen.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "tests/support/Engine_Fixture.h"

namespace test_support {

// The canvas's reference resolution equals the default screen, so one canvas unit is one window pixel
// and canvas y is 720 minus window y.
class UI_Test_Fixture : public Engine_Fixture {
public:
    // Window point of a canvas point while the scale is 1.
    static engine::Vec2 Window(engine::Vec2 canvas_Point) { return {canvas_Point.x, 720.0f - canvas_Point.y}; }

protected:
    UI_Test_Fixture()
    {
        engine::Screen::Set_Size(engine::Screen::k_Default_Size);
        m_Input = &Get_Engine().Add_System(std::make_unique<engine::Input_System>());
    }
    ~UI_Test_Fixture() override { engine::Screen::Set_Size(engine::Screen::k_Default_Size); }

    engine::UI_Canvas& Make_Canvas(const char* name = "Canvas")
    {
        return Make_Object(name).Add_Component<engine::UI_Canvas>();
    }
    // An element whose lower-left corner sits at (x, y) of its parent's rectangle.
    engine::UI_Rect& Make_Element(engine::Scene_Object& parent, const std::string& name, engine::Rect area)
    {
        engine::UI_Rect& rect = engine::UI_Rect::Create(parent, name);
        rect.Set_Anchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.Set_Pivot({0.0f, 0.0f});
        rect.Set_Anchored_Position({area.x, area.y});
        rect.Set_Size_Delta({area.width, area.height});
        return rect;
    }
    engine::UI_Image& Make_Image(engine::Scene_Object& parent, const std::string& name, engine::Rect area)
    {
        return Make_Element(parent, name, area).Get_Object().Add_Component<engine::UI_Image>();
    }

    void Inject(const engine::Input_Event& event) { m_Input->Inject(event); }
    void Mouse_Down(engine::Vec2 window_Point) { Inject(engine::Input_Event::Mouse_Down(engine::Mouse_Button::Left, window_Point)); }
    void Mouse_Move(engine::Vec2 window_Point) { Inject(engine::Input_Event::Mouse_Move(window_Point)); }
    void Mouse_Up(engine::Vec2 window_Point) { Inject(engine::Input_Event::Mouse_Up(engine::Mouse_Button::Left, window_Point)); }
    // Press, one frame held, release.
    void Tap(engine::Vec2 window_Point)
    {
        Mouse_Down(window_Point);
        Run_Frames(1);
        Mouse_Up(window_Point);
        Run_Frames(1);
    }
    // Press at `from`, move to `to` over `steps` frames, release there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 5)
    {
        Mouse_Down(from);
        Run_Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Mouse_Move(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            Run_Frames(1);
        }
        Mouse_Up(to);
        Run_Frames(1);
    }

    engine::Input_System* m_Input = nullptr;
};

// One panel with an animator on a canvas; every state end the animator reports is kept in order.
class Animated_Panel_Fixture : public UI_Test_Fixture {
protected:
    Animated_Panel_Fixture()
    {
        m_Animator.Add_On_State_End(m_Owner, [this](std::string_view state) { m_Ended.emplace_back(state); });
    }

    engine::UI_Canvas& m_Canvas = Make_Canvas();
    engine::UI_Image& m_Panel = Make_Image(m_Canvas.Get_Object(), "Panel", {0, 0, 100, 100});
    engine::UI_Animator& m_Animator = m_Panel.Get_Object().Add_Component<engine::UI_Animator>();
    Plain_Component& m_Owner = Make_Object("Owner").Add_Component<Plain_Component>();
    std::vector<std::string> m_Ended;
};

} // namespace test_support
