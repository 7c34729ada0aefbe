// Fit_Width: keeps a stretched panel no wider than it is drawn for, and a margin inside narrow windows.
#pragma once

#include "ui/match/Screen_Fit.h"

// On an element stretched across its parent: its left and right insets grow so that it is at most
// `max_Width` canvas units wide, and never shrink below `margin`. Worked out again whenever the
// window changes size.
class Fit_Width final : public Screen_Fit {
public:
    static Fit_Width& Add_To(engine::Scene_Object& object, float max_Width, float margin);

protected:
    void Fit(engine::UI_Rect& rect, engine::Vec2 canvas_Size) override;

private:
    float m_Max_Width = 800.0f;
    float m_Margin = 12.0f;
};
