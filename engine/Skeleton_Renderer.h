// Skeleton_Renderer: draws a Skeleton_Animation's pose as a sprite on a child "Body" object.
#pragma once

#include "engine/Component.h"
#include "engine/Sorting_Layer_type.h"

namespace engine {

class Skeleton_Animation;
class Sprite_Renderer;

// Put it on the same object as the Skeleton_Animation. The pose's offset, rotation and scale move the
// body relative to the object, so the object itself stays where the game logic put it (its position
// is what navigation, triggers and distances read).
class Skeleton_Renderer : public Component {
public:
    void Awake() override;
    void On_Destroy() override;

    void Set_Sorting(Sorting_Layer layer, int order);
    Sprite_Renderer* Get_Body_Renderer() const;
    Scene_Object* Get_Body() const { return m_Body.Get(); }

private:
    Handle<Scene_Object> m_Body;
    Handle<Sprite_Renderer> m_Renderer;
    Handle<Skeleton_Animation> m_Animation;
};

} // namespace engine
