// Screen_Fit: refitting an element when the window changes size.
#include "ui/match/Screen_Fit.h"

#include "engine/Screen.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "ui/match/Screen_Kit.h"

// Refits an element when it is enabled and when the screen size differs from the last one fitted.
void Screen_Fit::On_Enable() { Refit(); }

void Screen_Fit::Update()
{
    if (engine::Screen::Get_Size() != m_Fitted_Screen) Refit();
}

void Screen_Fit::Refit()
{
    // Noted before the checks, so an element without a rect or canvas isn't tried again on each
    // update.
    m_Fitted_Screen = engine::Screen::Get_Size();
    engine::UI_Rect* rect = Get_Component<engine::UI_Rect>();
    engine::UI_Canvas* canvas = rect ? rect->Find_Canvas() : nullptr;
    if (!rect || !canvas) return;
    Fit(*rect, Screen_Kit::Get_Canvas_Size(*canvas));
}
