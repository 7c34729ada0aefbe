// Fit_Width: keeps a stretched panel no wider than it is drawn for, and a margin inside narrow windows.
#pragma once

#include "engine/Component.h"
#include "engine/Math_Types.h"

// On an element stretched across its parent: its left and right insets grow so that it is at most
// `max_Width` canvas units wide, and never shrink below `margin`. Worked out again whenever the
// window changes size.
class Fit_Width final : public engine::Component {
public:
    static Fit_Width& Add_To(engine::Scene_Object& object, float max_Width, float margin);

    void On_Enable() override;
    void Update() override;

private:
    void Fit();

    float m_Max_Width = 800.0f;
    float m_Margin = 12.0f;
    engine::Vec2_Int m_Fitted_Screen;
};
