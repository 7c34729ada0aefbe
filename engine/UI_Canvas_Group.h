// UI_Canvas_Group: fades, disables or lets pointers through a whole branch of the interface at once.
#pragma once

#include "engine/Component.h"

namespace engine {

// Alpha multiplies down through nested groups; a group that is not interactable makes every control
// below it refuse input; one that does not block raycasts lets pointers fall through to what lies
// beneath. A branch at alpha 0 is not drawn, but still takes pointer hits unless it stops blocking.
class UI_Canvas_Group final : public Component {
public:
    float Get_Alpha() const { return m_Alpha; }
    void Set_Alpha(float alpha);
    bool Is_Interactable() const { return m_Interactable; }
    void Set_Interactable(bool interactable);
    bool Is_Blocking_Raycasts() const { return m_Blocks_Raycasts; }
    void Set_Blocks_Raycasts(bool blocks);

    // Whether every enabled group from `object` up to the root lets controls there take input.
    static bool Allows_Interaction(const Scene_Object& object);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_Blocks_Raycasts = true;
};

} // namespace engine
