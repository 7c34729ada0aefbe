// Fit_Height: the scale of an element for the window's height.
#include "ui/home/Fit_Height.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Rect.h"

#include <algorithm>

// Shrinks an element for low windows, through the Fit call it overrides from Screen_Fit. Add_To
// keeps the design height at 1 or more, so Fit never divides by zero.
Fit_Height& Fit_Height::Add_To(engine::Scene_Object& object, float design_Height)
{
    Fit_Height& fit = object.Add_Component<Fit_Height>();
    fit.m_Design_Height = std::max(1.0f, design_Height);
    return fit;
}

void Fit_Height::Fit(engine::UI_Rect&, engine::Vec2 canvas_Size)
{
    // A canvas 360 high against a design height of 720 gives 0.5; one 900 high is held at 1. A
    // canvas without height leaves the scale at 1.
    Get_Object().Set_Local_Scale(canvas_Size.y > 0.0f ? std::min(1.0f, canvas_Size.y / m_Design_Height) : 1.0f);
    engine::UI_Rect::Mark_Layout_Dirty();
}
