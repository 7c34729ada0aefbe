// Fit_Height: the scale of an element for the window's height.
#include "ui/home/Fit_Height.h"

#include "engine/Scene_Object.h"
#include "engine/Screen.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

Fit_Height& Fit_Height::Add_To(engine::Scene_Object& object, float design_Height)
{
    Fit_Height& fit = object.Add_Component<Fit_Height>();
    fit.m_Design_Height = std::max(1.0f, design_Height);
    return fit;
}

void Fit_Height::On_Enable() { Fit(); }

void Fit_Height::Update()
{
    if (engine::Screen::Get_Size() != m_Fitted_Screen) Fit();
}

void Fit_Height::Fit()
{
    m_Fitted_Screen = engine::Screen::Get_Size();
    engine::UI_Rect* rect = Get_Component<engine::UI_Rect>();
    engine::UI_Canvas* canvas = rect ? rect->Find_Canvas() : nullptr;
    if (!rect || !canvas) return;
    const float height = Screen_Kit::Get_Canvas_Size(*canvas).y;
    m_Scale = height > 0.0f ? std::min(1.0f, height / m_Design_Height) : 1.0f;
    Get_Object().Set_Local_Scale(m_Scale);
    engine::UI_Rect::Mark_Layout_Dirty();
}
