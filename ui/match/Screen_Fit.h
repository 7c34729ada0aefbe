// Screen_Fit: the common part of the components that fit an element to the window's size.
#pragma once

#include "engine/Component.h"
#include "engine/Math_Types.h"

namespace engine {
class UI_Rect;
}

// Works the fit out when the element is enabled and again whenever the window changes size; an element
// without a rect or outside a canvas is left as it is.
class Screen_Fit : public engine::Component {
public:
    void On_Enable() override;
    void Update() override;

protected:
    // `canvas_Size` is the element's canvas in canvas units for the current window.
    virtual void Fit(engine::UI_Rect& rect, engine::Vec2 canvas_Size) = 0;

private:
    void Refit();

    engine::Vec2_Int m_Fitted_Screen;
};
