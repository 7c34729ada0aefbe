// Binding the animation stand-in's pose to a sprite.
#include "engine/Skeleton_Renderer.h"

#include "engine/Scene.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Sprite_Renderer.h"

namespace engine {

void Skeleton_Renderer::Awake()
{
    Scene_Object& body = Get_Object().Get_Scene().Create_Object("Body", &Get_Object());
    // Only the picture reads the pose's offset, turn and scale; the rules read the object above.
    body.Set_Presentation_Only(true);
    m_Body = body;
    m_Renderer = &body.Add_Component<Sprite_Renderer>();
    m_Animation = Get_Object().Get_Component<Skeleton_Animation>();
    if (Skeleton_Animation* animation = m_Animation.Get()) {
        Handle<Scene_Object> body_Handle = m_Body;
        Handle<Sprite_Renderer> renderer = m_Renderer;
        // Handles, not pointers: the body may be destroyed before the animation stops calling.
        animation->m_Apply_Pose = [body_Handle, renderer](const Skeleton_Pose& pose) {
            Scene_Object* target = body_Handle.Get();
            Sprite_Renderer* sprite = renderer.Get();
            if (!target || !sprite) return;
            target->Set_Local_Position(Vec3{pose.m_Offset, target->Get_Local_Position().z});
            target->Set_Local_Rotation(pose.m_Rotation);
            target->Set_Local_Scale(pose.m_Scale);
            if (sprite->Get_Sprite_Name() != pose.m_Sprite_Name) sprite->Set_Sprite(pose.m_Sprite_Name);
            sprite->Set_Alpha(pose.m_Alpha);
        };
        animation->m_Apply_Pose(animation->Get_Pose());
    }
}

void Skeleton_Renderer::On_Destroy()
{
    if (Skeleton_Animation* animation = m_Animation.Get()) animation->m_Apply_Pose = nullptr;
}

void Skeleton_Renderer::Set_Sorting(Sorting_Layer layer, int order)
{
    if (Sprite_Renderer* sprite = m_Renderer.Get()) {
        sprite->Set_Sorting_Layer(layer);
        sprite->Set_Order_In_Layer(order);
    }
}

Sprite_Renderer* Skeleton_Renderer::Get_Body_Renderer() const { return m_Renderer.Get(); }

} // namespace engine
