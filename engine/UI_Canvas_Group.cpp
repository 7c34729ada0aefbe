// Canvas group settings and the interaction test along an element's ancestors.
#include "engine/UI_Canvas_Group.h"

#include <cmath>

#include "engine/UI_Rect.h"

namespace engine {

// Stores a branch's fade, input and raycast settings. Each change marks the layout dirty, since
// the canvas's layout nodes hold alpha and blocking; interaction is instead read live from the
// ancestors.
void UI_Canvas_Group::Set_Alpha(float alpha)
{
    // NaN and infinities become fully opaque; 1.5 is stored as 1.
    m_Alpha = std::isfinite(alpha) ? Clamp01(alpha) : 1.0f;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Canvas_Group::Set_Interactable(bool interactable)
{
    m_Interactable = interactable;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Canvas_Group::Set_Blocks_Raycasts(bool blocks)
{
    m_Blocks_Raycasts = blocks;
    UI_Rect::Mark_Layout_Dirty();
}

bool UI_Canvas_Group::Allows_Interaction(const Scene_Object& object)
{
    // The walk starts at the object itself, so its own group counts too.
    for (const Scene_Object* node = &object; node; node = node->Get_Parent())
        if (const UI_Canvas_Group* group = node->Get_Component<UI_Canvas_Group>())
            if (group->Is_Enabled() && !group->m_Interactable) return false;
    return true;
}

} // namespace engine
