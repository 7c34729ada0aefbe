// Fit_Height: shrinks an element in windows shorter than the screen it is laid out for.
#pragma once

#include "ui/match/Screen_Fit.h"

// On an element stretched across its canvas: in a window whose canvas is lower than `design_Height`
// units, the element and everything under it are scaled by canvas height / design_Height about the
// element's pivot, so that a column laid out for that height still fits. Never grows. Worked out again
// whenever the window changes size.
class Fit_Height final : public Screen_Fit {
public:
    static Fit_Height& Add_To(engine::Scene_Object& object, float design_Height);

protected:
    void Fit(engine::UI_Rect& rect, engine::Vec2 canvas_Size) override;

private:
    float m_Design_Height = 720.0f;
};
