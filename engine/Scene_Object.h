// Scene_Object: a named node of a scene with a 2D transform, children and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Math_Types.h"

namespace engine {

class Component;
class Scene;
class Scene_Manager;
template <class T> constexpr std::uint8_t Frame_Calls_Of();

// Objects are created by a Scene and owned by it; game code holds them through Handle<Scene_Object>.
// The transform is 2D with a depth: position (x, y, z), scale (x, y; a negative x mirrors) and a
// rotation about z in degrees, each relative to the parent.
class Scene_Object final : public Life_Owner {
public:
    ~Scene_Object() override;

    const std::string& Get_Name() const { return m_Name; }
    void Set_Name(std::string name) { m_Name = std::move(name); }
    const std::string& Get_Tag() const { return m_Tag; }
    void Set_Tag(std::string_view tag) { m_Tag = tag; }
    bool Compare_Tag(std::string_view tag) const { return m_Tag == tag; }
    int Get_Layer() const { return m_Layer; }
    void Set_Layer(int layer)
    {
        if (layer != m_Layer && m_Watchers) ++s_Watched_Changes;
        m_Layer = layer;
    }

    // Objects something keeps looking at every step (a trigger shape on it): their moves and layer
    // changes also count in one process-wide number, so the watcher sees at a glance that none of
    // them changed and need not look at each.
    void Add_Watcher() { ++m_Watchers; }
    void Remove_Watcher()
    {
        if (m_Watchers > 0) --m_Watchers;
    }
    static std::uint64_t Get_Watched_Changes() { return s_Watched_Changes; }

    // What only the picture reads (a body's pose, a rising coin label): no rule looks at its place, so
    // a run that draws nothing may leave it where it is, and the match checksum skips it and
    // everything below it.
    void Set_Presentation_Only(bool only) { m_Presentation_Only = only; }
    bool Is_Presentation_Only() const;   // it or an ancestor

    bool Is_Active_Self() const { return m_Active_Self; }
    bool Is_Active_In_Hierarchy() const { return m_Active_In_Hierarchy; }
    // Deactivating disables every component below (On_Disable) and stops their routines.
    void Set_Active(bool active);

    // Transform, local to the parent.
    Vec3 Get_Local_Position() const { return m_Local_Position; }
    void Set_Local_Position(Vec3 position)
    {
        if (position == m_Local_Position) return;
        m_Local_Position = position;
        Invalidate_World();
    }
    Vec2 Get_Local_Scale() const { return m_Local_Scale; }
    void Set_Local_Scale(Vec2 scale)
    {
        if (scale == m_Local_Scale) return;
        m_Local_Scale = scale;
        Invalidate_World();
    }
    void Set_Local_Scale(float uniform) { Set_Local_Scale(Vec2{uniform, uniform}); }
    float Get_Local_Rotation() const { return m_Local_Rotation; }
    void Set_Local_Rotation(float degrees)
    {
        if (degrees == m_Local_Rotation) return;
        m_Local_Rotation = degrees;
        Invalidate_World();
    }
    bool Is_Mirrored() const { return m_Local_Scale.x < 0.0f; }
    void Set_Mirrored(bool mirrored);

    // Transform in the world.
    Vec3 Get_Position() const;
    void Set_Position(Vec3 position);
    void Set_Position(Vec2 position) { Set_Position(Vec3{position, Get_Position().z}); }
    Vec2 Get_Position_2D() const { return Get_Position().XY(); }
    Vec2 Get_Lossy_Scale() const;
    float Get_Rotation() const;
    void Set_Rotation(float degrees);
    Vec3 Transform_Point(Vec3 local_point) const;
    Vec3 Inverse_Transform_Point(Vec3 world_point) const;
    // Changes whenever the world transform may have changed (its own or an ancestor's), so per-step
    // work such as the trigger broad phase can skip objects that stayed put without reading them.
    std::uint64_t Get_World_Version() const { return m_World_Version; }

    Scene_Object* Get_Parent() const { return m_Parent; }
    const std::vector<Scene_Object*>& Get_Children() const { return m_Children; }
    int Get_Child_Count() const { return static_cast<int>(m_Children.size()); }
    Scene_Object* Get_Child(int index) const;
    Scene_Object* Find_Child(std::string_view name) const;
    // Keeps the world transform by default, as re-parenting a picture should not make it jump.
    void Set_Parent(Scene_Object* parent, bool keep_World_Transform = true);
    bool Is_Descendant_Of(const Scene_Object& ancestor) const;

    template <class T, class... Args>
    T& Add_Component(Args&&... args);
    template <class T>
    T* Get_Component() const;
    template <class T>
    void Get_Components(std::vector<T*>& out) const;
    template <class T>
    T* Get_Component_In_Children(bool include_Inactive = false) const;
    template <class T>
    void Get_Components_In_Children(std::vector<T*>& out, bool include_Inactive = false) const;
    template <class T>
    T* Get_Component_In_Parent() const;
    const std::vector<std::unique_ptr<Component>>& Get_All_Components() const { return m_Components; }

    Scene& Get_Scene() const { return *m_Scene; }
    Handle<Scene_Object> Get_Handle() { return Handle<Scene_Object>(this); }
    // Destroys this object, its children and their components at the end of the frame; handles read
    // them as missing at once.
    void Destroy();
    bool Is_Destroy_Requested() const { return m_Destroy_Requested; }

private:
    friend class Scene;
    friend class Scene_Manager;
    friend class Component;

    Scene_Object(Scene& scene, std::string name);
    Component& Attach(std::unique_ptr<Component> component, std::uint8_t frame_Calls);
    void Update_Active_In_Hierarchy(bool parent_Active);

    // The world transform as an affine map (2x2 matrix and translation), kept until the object or
    // an ancestor moves: reading positions is the hottest path of a match.
    struct World_Transform {
        float m_X_Axis_X = 1.0f, m_X_Axis_Y = 0.0f, m_Y_Axis_X = 0.0f, m_Y_Axis_Y = 1.0f;
        Vec3 m_Translation;
        Vec2 m_Lossy_Scale{1.0f, 1.0f};
        float m_Rotation = 0.0f;
    };
    const World_Transform& Get_World() const;
    // While an object's cache is stale, so are its descendants', so a stale object ends the walk.
    void Invalidate_World();
    void Bump_World_Version()
    {
        ++m_World_Version;
        if (m_Watchers) ++s_Watched_Changes;
        for (Scene_Object* child : m_Children) child->Bump_World_Version();
    }

    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    std::uint32_t m_Watchers = 0;
    static inline std::uint64_t s_Watched_Changes = 0;
    bool m_Active_Self = true;
    bool m_Active_In_Hierarchy = true;
    bool m_Building = false;          // inside a template: life-cycle calls wait until it is complete
    bool m_Destroy_Requested = false;
    bool m_Torn_Down = false;
    bool m_Presentation_Only = false;
    Vec3 m_Local_Position;
    Vec2 m_Local_Scale{1.0f, 1.0f};
    float m_Local_Rotation = 0.0f;
    mutable World_Transform m_World;
    mutable bool m_World_Valid = false;
    std::uint64_t m_World_Version = 1;
    Scene_Object* m_Parent = nullptr;
    std::vector<Scene_Object*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
};

} // namespace engine
