// Fit_Width: the insets of a stretched panel for the window's width.
#include "ui/match/Fit_Width.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Rect.h"

#include <algorithm>

Fit_Width& Fit_Width::Add_To(engine::Scene_Object& object, float max_Width, float margin)
{
    Fit_Width& fit = object.Add_Component<Fit_Width>();
    fit.m_Max_Width = max_Width;
    fit.m_Margin = margin;
    return fit;
}

void Fit_Width::Fit(engine::UI_Rect& rect, engine::Vec2 canvas_Size)
{
    // The parent spans the canvas for every panel this is used on, so the canvas width is its width.
    const float inset = std::max(m_Margin, (canvas_Size.x - m_Max_Width) * 0.5f);
    rect.Set_Left(inset);
    rect.Set_Right(inset);
}
