// Component: behaviour attached to a scene object, with the engine's life-cycle calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/Game_Time.h"
#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Scene_Object.h"

namespace engine {

class Trigger_Shape;
class Routine;
struct Routine_Id;

// Which per-frame calls a component class overrides, found at compile time so that the frame loop
// only visits components that do something in that phase.
enum Frame_Calls : std::uint8_t {
    k_Calls_None = 0,
    k_Calls_Update = 1,
    k_Calls_Fixed_Update = 2,
    k_Calls_Late_Update = 4,
};

// Life cycle, in this order for one component (docs/ARCHITECTURE.md gives the whole frame):
//   Awake            once, when its object is first active in the hierarchy (after a whole template
//                    has been built, so siblings and children exist)
//   On_Enable        each time it becomes enabled and active in the hierarchy
//   Start            once, at the start of the first frame in which it is enabled, before any update
//   Fixed_Update     every fixed step; Update and Late_Update every frame
//   On_Disable       each time it stops being enabled and active (also when destroyed)
//   On_Destroy       once, at the end of the frame in which it was destroyed, if it was awake
// A destroyed component's handles read as missing at once; its memory lives until the frame ends.
class Component : public Life_Owner {
public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void On_Enable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void Fixed_Update() {}
    virtual void Late_Update() {}
    virtual void On_Disable() {}
    virtual void On_Destroy() {}

    // Trigger contacts, delivered after each fixed step in a fixed order.
    virtual void On_Trigger_Enter(Trigger_Shape& other) { (void)other; }
    virtual void On_Trigger_Stay(Trigger_Shape& other) { (void)other; }
    virtual void On_Trigger_Exit(Trigger_Shape& other) { (void)other; }

    Scene_Object& Get_Object() const { return *m_Object; }
    bool Is_Enabled() const { return m_Enabled; }
    void Set_Enabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool Is_Active_And_Enabled() const;

    template <class T>
    T* Get_Component() const;

    // Named delayed calls owned by this component; they end with it (a dead owner's call never fires).
    // Calls of one name stack, as the platform's do; Schedule_Call cancels the pending ones of its name
    // first, for a call that must be pending at most once.
    void Schedule_Call(std::string_view name, double delay, std::function<void()> call, Time_Kind kind = Time_Kind::Game);
    void Invoke(std::string_view name, double delay, std::function<void()> call, Time_Kind kind = Time_Kind::Game);
    void Invoke_Repeating(std::string_view name, double delay, double interval, std::function<void()> call,
                          Time_Kind kind = Time_Kind::Game);
    void Cancel_Invoke(std::string_view name);
    void Cancel_Invoke();
    bool Is_Invoking(std::string_view name) const;

    // Resumable routines owned by this component: they stop when it is destroyed or its object is
    // deactivated. Write them as member functions returning Routine (never as capturing lambdas,
    // whose captures die before the routine does).
    Routine_Id Start_Routine(Routine routine);
    void Stop_Routine(Routine_Id id);
    void Stop_All_Routines();

    std::uint8_t Get_Frame_Calls() const { return m_Frame_Calls; }

private:
    friend class Scene_Object;
    friend class Scene_Manager;

    Scene_Object* m_Object = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Enable_Called = false;   // On_Enable ran more recently than On_Disable
    bool m_Destroy_Requested = false;
    bool m_Start_Queued = false;
    bool m_Torn_Down = false;
    std::uint8_t m_Frame_Calls = k_Calls_None;
};

template <class T>
constexpr std::uint8_t Frame_Calls_Of()
{
    std::uint8_t calls = k_Calls_None;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) calls |= k_Calls_Update;
    if constexpr (!std::is_same_v<decltype(&T::Fixed_Update), void (Component::*)()>) calls |= k_Calls_Fixed_Update;
    if constexpr (!std::is_same_v<decltype(&T::Late_Update), void (Component::*)()>) calls |= k_Calls_Late_Update;
    return calls;
}

// Scene_Object's component templates need the complete Component, so they live here.
template <class T, class... Args>
T& Scene_Object::Add_Component(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), Frame_Calls_Of<T>());
    return ref;
}

template <class T>
T* Scene_Object::Get_Component() const
{
    for (const auto& component : m_Components)
        if (component->Is_Alive())
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T>
void Scene_Object::Get_Components(std::vector<T*>& out) const
{
    for (const auto& component : m_Components)
        if (component->Is_Alive())
            if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
}

template <class T>
T* Scene_Object::Get_Component_In_Children(bool include_Inactive) const
{
    if (!include_Inactive && !m_Active_In_Hierarchy) return nullptr;
    if (T* own = Get_Component<T>()) return own;
    for (Scene_Object* child : m_Children)
        if (child->Is_Alive())
            if (T* found = child->Get_Component_In_Children<T>(include_Inactive)) return found;
    return nullptr;
}

template <class T>
void Scene_Object::Get_Components_In_Children(std::vector<T*>& out, bool include_Inactive) const
{
    if (!include_Inactive && !m_Active_In_Hierarchy) return;
    Get_Components<T>(out);
    for (Scene_Object* child : m_Children)
        if (child->Is_Alive()) child->Get_Components_In_Children<T>(out, include_Inactive);
}

template <class T>
T* Scene_Object::Get_Component_In_Parent() const
{
    for (const Scene_Object* node = this; node; node = node->m_Parent)
        if (T* found = node->Get_Component<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::Get_Component() const
{
    return m_Object->Get_Component<T>();
}
} // namespace engine
