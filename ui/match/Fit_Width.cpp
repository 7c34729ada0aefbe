// Fit_Width: the insets of a stretched panel for the window's width.
#include "ui/match/Fit_Width.h"

#include "engine/Scene_Object.h"
#include "engine/Screen.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

Fit_Width& Fit_Width::Add_To(engine::Scene_Object& object, float max_Width, float margin)
{
    Fit_Width& fit = object.Add_Component<Fit_Width>();
    fit.m_Max_Width = max_Width;
    fit.m_Margin = margin;
    return fit;
}

void Fit_Width::On_Enable() { Fit(); }

void Fit_Width::Update()
{
    if (engine::Screen::Get_Size() != m_Fitted_Screen) Fit();
}

void Fit_Width::Fit()
{
    m_Fitted_Screen = engine::Screen::Get_Size();
    engine::UI_Rect* rect = Get_Component<engine::UI_Rect>();
    engine::UI_Canvas* canvas = rect ? rect->Find_Canvas() : nullptr;
    if (!rect || !canvas) return;
    // The parent spans the canvas for every panel this is used on, so the canvas width is its width.
    const float width = Screen_Kit::Get_Canvas_Size(*canvas).x;
    const float inset = std::max(m_Margin, (width - m_Max_Width) * 0.5f);
    rect->Set_Left(inset);
    rect->Set_Right(inset);
}
