// Scene_Object transform math, hierarchy and activation.
#include "engine/Scene_Object.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"

namespace engine {

namespace {

// Keeps each object's world transform as a cached 2x2 matrix plus translation: a local change only
// marks the subtree stale, and the next world read composes the local map with the parent's,
// climbing through stale ancestors. World-space setters turn their value into a local one through
// the parent and hand it to the local setters, which invalidate the cache. Activation runs the
// other way, pushed down from parent to children, with the Scene_Manager told of each object whose
// effective state flips. While m_Building is set, activation changes and Awake are held back.
constexpr float k_Degrees_To_Radians = 0.017453292519943295f;

Vec2 Rotate(Vec2 v, float degrees)
{
    // Skips the trigonometry and returns the vector bit for bit; otherwise (1, 0) turned by 90
    // gives about (0, 1).
    if (degrees == 0.0f) return v;
    float r = degrees * k_Degrees_To_Radians;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Scene_Object::Scene_Object(Scene& scene, std::string name) : m_Scene(&scene), m_Name(std::move(name)) {}

// Defined here because destroying the vector of unique_ptr<Component> needs the complete Component
// type, which the header only forward-declares.
Scene_Object::~Scene_Object() = default;

void Scene_Object::Set_Mirrored(bool mirrored)
{
    // Dropping the sign first makes repeated calls harmless: x = -2 stays -2 when mirrored and
    // becomes 2 when not.
    const float x = std::fabs(m_Local_Scale.x);
    Set_Local_Scale(Vec2{mirrored ? -x : x, m_Local_Scale.y});
}

void Scene_Object::Invalidate_World()
{
    // Counts even when the cache is already stale, so a version comparison notices a second move
    // made before anyone read the first.
    ++m_World_Version;
    if (m_Watchers) ++s_Watched_Changes;
    if (!m_World_Valid) {
        // Descendants are stale already; they only need to know they may have moved.
        for (Scene_Object* child : m_Children) child->Bump_World_Version();
        return;
    }
    m_World_Valid = false;
    for (Scene_Object* child : m_Children) child->Invalidate_World();
}

const Scene_Object::World_Transform& Scene_Object::Get_World() const
{
    if (m_World_Valid) return m_World;
    const float radians = m_Local_Rotation * k_Degrees_To_Radians;
    // An unrotated object gets exact axes and costs no trigonometry.
    const float c = m_Local_Rotation == 0.0f ? 1.0f : std::cos(radians);
    const float s = m_Local_Rotation == 0.0f ? 0.0f : std::sin(radians);
    // The local map: scale, then rotate, then move.
    const float lxx = c * m_Local_Scale.x, lxy = s * m_Local_Scale.x;
    // Each pair is the image of one local axis: with rotation 90 and scale (2, 3), x maps to about
    // (0, 2) and y to about (-3, 0).
    const float lyx = -s * m_Local_Scale.y, lyy = c * m_Local_Scale.y;
    if (!m_Parent) {
        m_World = {lxx, lxy, lyx, lyy, m_Local_Position, m_Local_Scale, m_Local_Rotation};
    } else {
        // Reading the parent first makes every ancestor valid before this object is, which is what
        // lets Invalidate_World stop at a stale object.
        const World_Transform& p = m_Parent->Get_World();
        World_Transform w;
        w.m_X_Axis_X = p.m_X_Axis_X * lxx + p.m_Y_Axis_X * lxy;
        w.m_X_Axis_Y = p.m_X_Axis_Y * lxx + p.m_Y_Axis_Y * lxy;
        w.m_Y_Axis_X = p.m_X_Axis_X * lyx + p.m_Y_Axis_X * lyy;
        w.m_Y_Axis_Y = p.m_X_Axis_Y * lyx + p.m_Y_Axis_Y * lyy;
        // The offset passes through the parent's matrix, while depth is only added, untouched by
        // scale or rotation.
        w.m_Translation = {p.m_X_Axis_X * m_Local_Position.x + p.m_Y_Axis_X * m_Local_Position.y + p.m_Translation.x,
                           p.m_X_Axis_Y * m_Local_Position.x + p.m_Y_Axis_Y * m_Local_Position.y + p.m_Translation.y,
                           p.m_Translation.z + m_Local_Position.z};
        // Scale and angle are accumulated beside the matrix, so skew from a rotated child under an
        // unevenly scaled parent shows only in the matrix. Angles are not wrapped: 200 under 200
        // reads 400.
        w.m_Lossy_Scale = {p.m_Lossy_Scale.x * m_Local_Scale.x, p.m_Lossy_Scale.y * m_Local_Scale.y};
        w.m_Rotation = p.m_Rotation + m_Local_Rotation;
        m_World = w;
    }
    m_World_Valid = true;
    return m_World;
}

Vec2 Scene_Object::Get_Lossy_Scale() const { return Get_World().m_Lossy_Scale; }

float Scene_Object::Get_Rotation() const { return Get_World().m_Rotation; }

void Scene_Object::Set_Rotation(float degrees)
{
    Set_Local_Rotation(degrees - (m_Parent ? m_Parent->Get_World().m_Rotation : 0.0f));
}

Vec3 Scene_Object::Transform_Point(Vec3 local_Point) const
{
    const World_Transform& w = Get_World();
    return {w.m_X_Axis_X * local_Point.x + w.m_Y_Axis_X * local_Point.y + w.m_Translation.x,
            w.m_X_Axis_Y * local_Point.x + w.m_Y_Axis_Y * local_Point.y + w.m_Translation.y,
            w.m_Translation.z + local_Point.z};
}

Vec3 Scene_Object::Inverse_Transform_Point(Vec3 world_Point) const
{
    const World_Transform& w = Get_World();
    const float det = w.m_X_Axis_X * w.m_Y_Axis_Y - w.m_Y_Axis_X * w.m_X_Axis_Y;
    const float dx = world_Point.x - w.m_Translation.x;
    const float dy = world_Point.y - w.m_Translation.y;
    if (std::fabs(det) > 1e-12f) {
        return {(w.m_Y_Axis_Y * dx - w.m_Y_Axis_X * dy) / det, (-w.m_X_Axis_Y * dx + w.m_X_Axis_X * dy) / det,
                world_Point.z - w.m_Translation.z};
    }
    // A flattened chain (a scale of 0 somewhere) has no inverse; undo it level by level instead,
    // reading a zero scale as 1 so that placing a child under it still works.
    std::vector<const Scene_Object*> chain;
    for (const Scene_Object* node = this; node; node = node->m_Parent) chain.push_back(node);
    Vec3 point = world_Point;
    // The chain was collected from this object upwards, so the reverse walk undoes the root first,
    // and each level undoes move, rotation and scale in that order. With a parent at x = 5 and x
    // scale 0, world x = 8 gives 3.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Scene_Object* node = *it;
        Vec2 moved{point.x - node->m_Local_Position.x, point.y - node->m_Local_Position.y};
        Vec2 unrotated = Rotate(moved, -node->m_Local_Rotation);
        float sx = node->m_Local_Scale.x != 0.0f ? node->m_Local_Scale.x : 1.0f;
        float sy = node->m_Local_Scale.y != 0.0f ? node->m_Local_Scale.y : 1.0f;
        point = {unrotated.x / sx, unrotated.y / sy, point.z - node->m_Local_Position.z};
    }
    return point;
}

Vec3 Scene_Object::Get_Position() const { return Get_World().m_Translation; }

void Scene_Object::Set_Position(Vec3 position)
{
    Set_Local_Position(m_Parent ? m_Parent->Inverse_Transform_Point(position) : position);
}

Scene_Object* Scene_Object::Get_Child(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Children.size())) return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

Scene_Object* Scene_Object::Find_Child(std::string_view name) const
{
    // Searches direct children only, in list order; destroyed ones may still be listed, so they
    // are passed over.
    for (Scene_Object* child : m_Children)
        if (child->Is_Alive() && child->m_Name == name) return child;
    return nullptr;
}

bool Scene_Object::Is_Presentation_Only() const
{
    for (const Scene_Object* object = this; object; object = object->m_Parent)
        if (object->m_Presentation_Only) return true;
    return false;
}

bool Scene_Object::Is_Descendant_Of(const Scene_Object& ancestor) const
{
    for (const Scene_Object* node = m_Parent; node; node = node->m_Parent)
        if (node == &ancestor) return true;
    return false;
}

void Scene_Object::Set_Parent(Scene_Object* parent, bool keep_World_Transform)
{
    // Parenting to itself or to a descendant would close a loop, and every walk along m_Parent
    // would then never end.
    if (parent == m_Parent || parent == this || (parent && parent->Is_Descendant_Of(*this))) return;
    if (parent && parent->m_Scene != m_Scene) return;   // children live in their parent's scene
    // Must be read before relinking, since world values are computed through m_Parent.
    Vec3 world_Position = Get_Position();
    Vec2 world_Scale = Get_Lossy_Scale();
    float world_Rotation = Get_Rotation();
    if (m_Parent) {
        auto& siblings = m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    // Needed even if no local value changes below: the setters return early on equal values, yet
    // the cached world still reflects the old parent.
    Invalidate_World();
    if (keep_World_Transform) {
        Set_Position(world_Position);
        Set_Rotation(world_Rotation);
        // World scale 2 under a parent of scale 4 becomes local 0.5; on an axis where the parent's
        // scale is 0, the world scale is used as the local one.
        Vec2 parent_Scale = parent ? parent->Get_Lossy_Scale() : Vec2{1.0f, 1.0f};
        Set_Local_Scale(Vec2{parent_Scale.x != 0.0f ? world_Scale.x / parent_Scale.x : world_Scale.x,
                             parent_Scale.y != 0.0f ? world_Scale.y / parent_Scale.y : world_Scale.y});
    }
    bool parent_Active = !parent || parent->m_Active_In_Hierarchy;
    if (!m_Building) Update_Active_In_Hierarchy(parent_Active);
}

void Scene_Object::Set_Active(bool active)
{
    if (m_Active_Self == active) return;
    m_Active_Self = active;
    // The flag is still recorded, but nothing is passed on while the object is being built or once
    // it is destroyed.
    if (m_Building || !Is_Alive()) return;
    Update_Active_In_Hierarchy(!m_Parent || m_Parent->m_Active_In_Hierarchy);
}

void Scene_Object::Update_Active_In_Hierarchy(bool parent_Active)
{
    bool now_Active = parent_Active && m_Active_Self;
    // Children depend on this object only through this flag, so an unchanged value ends the walk.
    if (now_Active == m_Active_In_Hierarchy) return;
    m_Active_In_Hierarchy = now_Active;
    Scene_Manager& manager = m_Scene->Get_Manager();
    if (now_Active) manager.Activate_Components(*this);
    else manager.Deactivate_Components(*this);
    // Indexed with the size read afresh, because component callbacks may change the child list and
    // invalidate iterators.
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Update_Active_In_Hierarchy(now_Active);
}

Component& Scene_Object::Attach(std::unique_ptr<Component> component, std::uint8_t frame_Calls)
{
    // Taken before the move below empties the pointer.
    Component& ref = *component;
    ref.m_Object = this;
    ref.m_Frame_Calls = frame_Calls;
    m_Components.push_back(std::move(component));
    Scene_Manager& manager = m_Scene->Get_Manager();
    manager.Register_Component(ref);
    if (!m_Building && m_Active_In_Hierarchy && Is_Alive()) {
        ref.m_Awoken = true;
        ref.Awake();
        // Awake can destroy or disable the component, deactivate the object or already lead to
        // On_Enable, so everything is tested again.
        if (ref.Is_Alive() && ref.m_Enabled && m_Active_In_Hierarchy && !ref.m_Enable_Called) {
            ref.m_Enable_Called = true;
            ref.On_Enable();
        }
        // On_Enable may have changed the state too, hence another test before Start is queued.
        if (ref.Is_Alive() && ref.m_Enabled) manager.Queue_Start(ref);
    }
    return ref;
}

void Scene_Object::Destroy() { m_Scene->Get_Manager().Destroy_Object(*this); }

} // namespace engine
