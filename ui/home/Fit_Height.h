// Fit_Height: shrinks an element in windows shorter than the screen it is laid out for.
#pragma once

#include "engine/Component.h"
#include "engine/Math_Types.h"

// On an element stretched across its canvas: in a window whose canvas is lower than `design_Height`
// units, the element and everything under it are scaled by canvas height / design_Height about the
// element's pivot, so that a column laid out for that height still fits. Never grows. Worked out again
// whenever the window changes size.
class Fit_Height final : public engine::Component {
public:
    static Fit_Height& Add_To(engine::Scene_Object& object, float design_Height);

    float Get_Scale() const { return m_Scale; }

    void On_Enable() override;
    void Update() override;

private:
    void Fit();

    float m_Design_Height = 720.0f;
    float m_Scale = 1.0f;
    engine::Vec2_Int m_Fitted_Screen;
};
