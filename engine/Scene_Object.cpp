// Scene_Object transform math, hierarchy and activation.
#include "engine/Scene_Object.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/Scene_Manager.h"

namespace engine {

namespace {

constexpr float k_Degrees_To_Radians = 0.017453292519943295f;

Vec2 Rotate(Vec2 v, float degrees)
{
    if (degrees == 0.0f) return v;
    float r = degrees * k_Degrees_To_Radians;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

Scene_Object::Scene_Object(Scene& scene, std::string name) : m_Scene(&scene), m_Name(std::move(name)) {}

Scene_Object::~Scene_Object() = default;

void Scene_Object::Set_Mirrored(bool mirrored)
{
    float x = std::fabs(m_Local_Scale.x);
    m_Local_Scale.x = mirrored ? -x : x;
}

float Scene_Object::Get_World_Rotation_Sum() const
{
    float sum = 0.0f;
    for (const Scene_Object* node = this; node; node = node->m_Parent) sum += node->m_Local_Rotation;
    return sum;
}

Vec2 Scene_Object::Get_Lossy_Scale() const
{
    Vec2 scale = m_Local_Scale;
    for (const Scene_Object* node = m_Parent; node; node = node->m_Parent) {
        scale.x *= node->m_Local_Scale.x;
        scale.y *= node->m_Local_Scale.y;
    }
    return scale;
}

float Scene_Object::Get_Rotation() const { return Get_World_Rotation_Sum(); }

void Scene_Object::Set_Rotation(float degrees)
{
    m_Local_Rotation = degrees - (m_Parent ? m_Parent->Get_World_Rotation_Sum() : 0.0f);
}

Vec3 Scene_Object::Transform_Point(Vec3 local_Point) const
{
    Vec3 point = local_Point;
    for (const Scene_Object* node = this; node; node = node->m_Parent) {
        Vec2 scaled{point.x * node->m_Local_Scale.x, point.y * node->m_Local_Scale.y};
        Vec2 rotated = Rotate(scaled, node->m_Local_Rotation);
        point = {rotated.x + node->m_Local_Position.x, rotated.y + node->m_Local_Position.y,
                 point.z + node->m_Local_Position.z};
    }
    return point;
}

Vec3 Scene_Object::Inverse_Transform_Point(Vec3 world_Point) const
{
    // Undo the chain from the root down to this node.
    std::vector<const Scene_Object*> chain;
    for (const Scene_Object* node = this; node; node = node->m_Parent) chain.push_back(node);
    Vec3 point = world_Point;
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

Vec3 Scene_Object::Get_Position() const
{
    return m_Parent ? m_Parent->Transform_Point(m_Local_Position) : m_Local_Position;
}

void Scene_Object::Set_Position(Vec3 position)
{
    m_Local_Position = m_Parent ? m_Parent->Inverse_Transform_Point(position) : position;
}

Scene_Object* Scene_Object::Get_Child(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Children.size())) return nullptr;
    return m_Children[static_cast<std::size_t>(index)];
}

Scene_Object* Scene_Object::Find_Child(std::string_view name) const
{
    for (Scene_Object* child : m_Children)
        if (child->Is_Alive() && child->m_Name == name) return child;
    return nullptr;
}

bool Scene_Object::Is_Descendant_Of(const Scene_Object& ancestor) const
{
    for (const Scene_Object* node = m_Parent; node; node = node->m_Parent)
        if (node == &ancestor) return true;
    return false;
}

void Scene_Object::Set_Parent(Scene_Object* parent, bool keep_World_Transform)
{
    if (parent == m_Parent || parent == this || (parent && parent->Is_Descendant_Of(*this))) return;
    if (parent && parent->m_Scene != m_Scene) return;   // children live in their parent's scene
    Vec3 world_Position = Get_Position();
    Vec2 world_Scale = Get_Lossy_Scale();
    float world_Rotation = Get_Rotation();
    if (m_Parent) {
        auto& siblings = m_Parent->m_Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_Parent = parent;
    if (parent) parent->m_Children.push_back(this);
    if (keep_World_Transform) {
        Set_Position(world_Position);
        Set_Rotation(world_Rotation);
        Vec2 parent_Scale = parent ? parent->Get_Lossy_Scale() : Vec2{1.0f, 1.0f};
        m_Local_Scale = {parent_Scale.x != 0.0f ? world_Scale.x / parent_Scale.x : world_Scale.x,
                         parent_Scale.y != 0.0f ? world_Scale.y / parent_Scale.y : world_Scale.y};
    }
    bool parent_Active = !parent || parent->m_Active_In_Hierarchy;
    if (!m_Building) Update_Active_In_Hierarchy(parent_Active);
}

void Scene_Object::Set_Active(bool active)
{
    if (m_Active_Self == active) return;
    m_Active_Self = active;
    if (m_Building || !Is_Alive()) return;
    Update_Active_In_Hierarchy(!m_Parent || m_Parent->m_Active_In_Hierarchy);
}

void Scene_Object::Update_Active_In_Hierarchy(bool parent_Active)
{
    bool now_Active = parent_Active && m_Active_Self;
    if (now_Active == m_Active_In_Hierarchy) return;
    m_Active_In_Hierarchy = now_Active;
    Scene_Manager& manager = m_Scene->Get_Manager();
    if (now_Active) manager.Activate_Components(*this);
    else manager.Deactivate_Components(*this);
    for (std::size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Update_Active_In_Hierarchy(now_Active);
}

Component& Scene_Object::Attach(std::unique_ptr<Component> component, std::uint8_t frame_Calls)
{
    Component& ref = *component;
    ref.m_Object = this;
    ref.m_Frame_Calls = frame_Calls;
    m_Components.push_back(std::move(component));
    Scene_Manager& manager = m_Scene->Get_Manager();
    manager.Register_Component(ref);
    if (!m_Building && m_Active_In_Hierarchy && Is_Alive()) {
        ref.m_Awoken = true;
        ref.Awake();
        if (ref.Is_Alive() && ref.m_Enabled && m_Active_In_Hierarchy && !ref.m_Enable_Called) {
            ref.m_Enable_Called = true;
            ref.On_Enable();
        }
        if (ref.Is_Alive() && ref.m_Enabled) manager.Queue_Start(ref);
    }
    return ref;
}

void Scene_Object::Destroy() { m_Scene->Get_Manager().Destroy_Object(*this); }

} // namespace engine
