// Scene loading, component phases, activation and the deferred destruction of objects.
#include "engine/Scene_Manager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// Runs the life of scenes, objects and components. Attached components sit in per-phase lists that
// the frame phases walk, while starts, destroys and scene loads are queued when asked for.
// Run_Starts drains the start queue; Run_End_Of_Frame tears down and frees what was destroyed,
// then swaps the active scene if a load is pending. The lists hold raw pointers, so Free_Destroyed
// drops components from them before releasing any. An active scene exists from construction on, so
// m_Active can be dereferenced before the first load.
Scene_Manager::Scene_Manager()
    : m_Persistent(new Scene(*this, "Persistent")), m_Active(new Scene(*this, ""))
{
}

Scene_Manager::~Scene_Manager() = default;

void Scene_Manager::Register_Scene(std::string name, Scene_Builder builder)
{
    m_Builders[std::move(name)] = std::move(builder);
}

bool Scene_Manager::Has_Scene(std::string_view name) const { return m_Builders.find(name) != m_Builders.end(); }

std::shared_ptr<const Scene_Load_Operation> Scene_Manager::Load_Scene(std::string_view name)
{
    auto operation = std::make_shared<Scene_Load_Operation>();
    operation->m_Scene_Name = name;
    // An unknown name fails at once and leaves an earlier pending load in place. Failure sets
    // m_Is_Done too, so callers must also read m_Failed.
    if (!Has_Scene(name)) {
        Log::Error("there is no scene named '", name, "'");
        operation->m_Failed = true;
        operation->m_Is_Done = true;
        return operation;
    }
    // The last request of a frame wins; an earlier one reports that it did not happen.
    if (m_Pending_Load) {
        m_Pending_Load->m_Failed = true;
        m_Pending_Load->m_Is_Done = true;
    }
    m_Pending_Load = operation;
    return operation;
}

void Scene_Manager::Keep_Across_Scenes(Scene_Object& object)
{
    if (!object.Is_Alive() || object.m_Scene == m_Persistent.get()) return;
    if (object.m_Parent) object.Set_Parent(nullptr);
    Scene& from = *object.m_Scene;
    std::vector<Scene_Object*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Scene_Object* child : subtree[i]->m_Children) subtree.push_back(child);
    // Retargeting m_Scene first lets the partition below pick out the subtree by comparing scenes.
    // Only ownership moves, not the objects in memory, so pointers to them stay valid, and their
    // relative order is kept.
    for (Scene_Object* node : subtree) node->m_Scene = m_Persistent.get();
    auto& objects = from.m_Objects;
    auto moved = std::stable_partition(objects.begin(), objects.end(), [&](const auto& o) { return o->m_Scene == &from; });
    for (auto it = moved; it != objects.end(); ++it) m_Persistent->m_Objects.push_back(std::move(*it));
    objects.erase(moved, objects.end());
}

Scene_Object* Scene_Manager::Find_With_Tag(std::string_view tag) const
{
    Scene_Object* found = nullptr;
    // Searches the persistent scene before the active one; returning true ends the walk at the
    // first match.
    For_Each_Object([&](Scene_Object& object) {
        if (object.Is_Active_In_Hierarchy() && object.m_Tag == tag) found = &object;
        return found != nullptr;
    });
    return found;
}

void Scene_Manager::Find_Objects_With_Tag(std::string_view tag, std::vector<Scene_Object*>& out) const
{
    For_Each_Object([&](Scene_Object& object) {
        if (object.Is_Active_In_Hierarchy() && object.m_Tag == tag) out.push_back(&object);
        return false;
    });
}

Scene_Object* Scene_Manager::Find_Object_By_Name(std::string_view name) const
{
    Scene_Object* found = nullptr;
    For_Each_Object([&](Scene_Object& object) {
        if (object.Is_Active_In_Hierarchy() && object.m_Name == name) found = &object;
        return found != nullptr;
    });
    return found;
}

void Scene_Manager::Register_Component(Component& component)
{
    // The flags are a bit set, so one component can join several lists or none. It stays listed
    // while disabled; Run_List filters at call time.
    if (component.m_Frame_Calls & k_Calls_Update) m_Update_List.push_back(&component);
    if (component.m_Frame_Calls & k_Calls_Fixed_Update) m_Fixed_List.push_back(&component);
    if (component.m_Frame_Calls & k_Calls_Late_Update) m_Late_List.push_back(&component);
}

void Scene_Manager::Queue_Start(Component& component)
{
    if (component.m_Started || component.m_Start_Queued) return;
    component.m_Start_Queued = true;
    m_Start_Queue.emplace_back(&component);
}

void Scene_Manager::Finish_Building(Scene_Object& object)
{
    // A template instantiated inside another template is finished together with the outer one.
    if (object.m_Parent && object.m_Parent->m_Building) return;
    // The list grows while it is walked, giving level order: a root with children A and B, and C
    // under A, yields root, A, B, C. A parent's activity is thus settled before its child reads
    // it.
    std::vector<Scene_Object*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Scene_Object* child : subtree[i]->m_Children) subtree.push_back(child);
    // Settle the whole subtree before any Awake runs, so that an Awake which attaches components
    // or toggles objects here takes effect at once.
    for (Scene_Object* node : subtree) {
        node->m_Building = false;
        bool parent_Active = !node->m_Parent || node->m_Parent->m_Active_In_Hierarchy;
        node->m_Active_In_Hierarchy = parent_Active && node->m_Active_Self;
    }
    // Depth-first, parents before children, components in the order they were added.
    for (Scene_Object* node : subtree)
        if (node->Is_Alive() && node->m_Active_In_Hierarchy) Activate_Components(*node);
}

void Scene_Manager::Activate_Components(Scene_Object& object)
{
    // Indexed because Awake or On_Enable may attach components and reallocate the vector. Attach
    // may already have woken such a newcomer; the per-component flags stop this loop from
    // repeating its calls.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        if (!component.Is_Alive() || !object.Is_Alive()) continue;
        if (!component.m_Awoken) {
            component.m_Awoken = true;
            component.Awake();
        }
        // Awake may have destroyed the component or deactivated its object, so test again. A
        // disabled component gets Awake but neither On_Enable nor a place in the start queue.
        if (!component.Is_Alive() || !object.m_Active_In_Hierarchy) continue;
        if (component.m_Enabled && !component.m_Enable_Called) {
            component.m_Enable_Called = true;
            component.On_Enable();
        }
        if (component.Is_Alive() && component.m_Enabled) Queue_Start(component);
    }
}

void Scene_Manager::Deactivate_Components(Scene_Object& object)
{
    Routine_Runner& routines = Engine::Get().Get_Routines();
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        // On_Disable answers only an earlier On_Enable. m_Awoken and m_Started stay set, so
        // reactivation repeats neither Awake nor Start.
        if (component.m_Enable_Called) {
            component.m_Enable_Called = false;
            component.On_Disable();
        }
        routines.Stop_All(component.Get_Instance_Id());
    }
}

void Scene_Manager::Run_Starts()
{
    while (!m_Start_Queue.empty()) {
        std::vector<Handle<Component>> queue;
        // Swapping gives Start calls an empty queue to add to; the outer loop then serves those
        // additions in the same phase.
        queue.swap(m_Start_Queue);
        for (const Handle<Component>& handle : queue) {
            Component* component = handle.Get();
            if (!component) continue;
            // Cleared before the activity test, so a component dropped here for being inactive can
            // be queued again by its next activation.
            component->m_Start_Queued = false;
            if (component->m_Started || !component->Is_Active_And_Enabled()) continue;
            component->m_Started = true;
            component->Start();
        }
    }
}

template <class Call>
void Scene_Manager::Run_List(const std::vector<Component*>& list, Call call)
{
    // Components added during the phase wait for the next frame (and their Start).
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Callbacks may grow the list and move its storage, so each element is read afresh by
        // index. A component destroyed mid-phase is still allocated, as freeing waits for
        // Free_Destroyed.
        Component* component = list[i];
        if (component->m_Started && component->Is_Active_And_Enabled()) call(*component);
    }
}

void Scene_Manager::Run_Fixed_Update() { Run_List(m_Fixed_List, [](Component& c) { c.Fixed_Update(); }); }
void Scene_Manager::Run_Update() { Run_List(m_Update_List, [](Component& c) { c.Update(); }); }
void Scene_Manager::Run_Late_Update() { Run_List(m_Late_List, [](Component& c) { c.Late_Update(); }); }

void Scene_Manager::Destroy_Object(Scene_Object& object)
{
    if (object.m_Destroy_Requested) return;
    Request_Destroy(object);
}

void Scene_Manager::Request_Destroy(Scene_Object& object)
{
    // Marks the whole subtree at once but queues only its root, since Teardown reaches the
    // children itself. On_Disable and On_Destroy wait for Process_Destroys.
    std::vector<Scene_Object*> subtree{&object};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Scene_Object* child : subtree[i]->m_Children) subtree.push_back(child);
    Engine& engine = Engine::Get();
    for (Scene_Object* node : subtree) {
        if (node->m_Destroy_Requested && node != &object) continue;
        node->m_Destroy_Requested = true;
        node->End_Life();
        engine.Forget_Owner(node->Get_Instance_Id());
        for (auto& component : node->m_Components) {
            if (!component->Is_Alive()) continue;
            component->m_Destroy_Requested = true;
            component->End_Life();
            engine.Forget_Owner(component->Get_Instance_Id());
        }
    }
    m_Destroy_Queue.push_back(&object);
}

void Scene_Manager::Destroy_Component(Component& component)
{
    if (component.m_Destroy_Requested) return;
    component.m_Destroy_Requested = true;
    component.End_Life();
    Engine::Get().Forget_Owner(component.Get_Instance_Id());
    m_Component_Destroy_Queue.push_back(&component);
}

void Scene_Manager::Tear_Down_Component(Component& component)
{
    if (component.m_Torn_Down) return;
    component.m_Torn_Down = true;
    if (component.m_Enable_Called) {
        component.m_Enable_Called = false;
        component.On_Disable();
    }
    if (component.m_Awoken) component.On_Destroy();
}

void Scene_Manager::Teardown(Scene_Object& object)
{
    // A child destroyed before its parent in the same frame is queued on its own and also reached
    // from the parent; this guard lets its callbacks run once.
    if (object.m_Torn_Down) return;
    object.m_Torn_Down = true;
    m_Torn_Down.push_back(&object);
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) Tear_Down_Component(*object.m_Components[i]);
    for (std::size_t i = 0; i < object.m_Children.size(); ++i) Teardown(*object.m_Children[i]);
}

void Scene_Manager::Process_Destroys()
{
    // On_Destroy may destroy more; keep going until nothing new was asked.
    while (!m_Destroy_Queue.empty() || !m_Component_Destroy_Queue.empty()) {
        std::vector<Component*> components;
        // Work on swapped-out batches: On_Destroy may push to the member queues, which would
        // invalidate a loop over them.
        components.swap(m_Component_Destroy_Queue);
        std::vector<Scene_Object*> objects;
        objects.swap(m_Destroy_Queue);
        for (Component* component : components) {
            if (component->m_Object->m_Destroy_Requested) continue;   // goes with its object
            Tear_Down_Component(*component);
            m_Torn_Down_Components.push_back(component);
        }
        for (Scene_Object* object : objects) Teardown(*object);
    }
}

void Scene_Manager::Free_Destroyed()
{
    if (m_Torn_Down.empty() && m_Torn_Down_Components.empty()) return;
    // Components attached after an object's own teardown loop ended are not marked yet. Mark them
    // so the phase lists drop them before their object frees them.
    for (Scene_Object* object : m_Torn_Down)
        for (auto& component : object->m_Components) component->m_Torn_Down = true;
    auto torn = [](const Component* c) { return c->m_Torn_Down; };
    std::erase_if(m_Update_List, torn);
    std::erase_if(m_Fixed_List, torn);
    std::erase_if(m_Late_List, torn);

    // Must come before the objects are erased, because component->m_Object is needed to reach the
    // owning list.
    for (Component* component : m_Torn_Down_Components) {
        auto& list = component->m_Object->m_Components;
        std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == component; });
    }
    m_Torn_Down_Components.clear();

    for (Scene_Object* object : m_Torn_Down) {
        Scene_Object* parent = object->m_Parent;
        if (parent && !parent->m_Torn_Down) std::erase(parent->m_Children, object);
    }
    for (Scene* scene : {m_Persistent.get(), m_Active.get()})
        std::erase_if(scene->m_Objects, [](const std::unique_ptr<Scene_Object>& o) { return o->m_Torn_Down; });
    m_Torn_Down.clear();
}

void Scene_Manager::Run_End_Of_Frame()
{
    Process_Destroys();
    Free_Destroyed();
    if (!m_Pending_Load) return;
    // Taken out before the builder runs, so a Load_Scene call made by the builder becomes a new
    // pending load for the next frame's end instead of failing this one.
    std::shared_ptr<Scene_Load_Operation> operation = std::move(m_Pending_Load);
    m_Pending_Load = nullptr;
    // Empty the old scene through the normal teardown before the reset, or the phase lists would
    // keep pointers to freed components. Roots are enough, as Request_Destroy covers their
    // subtrees.
    for (const auto& object : m_Active->m_Objects)
        if (!object->m_Parent && !object->m_Destroy_Requested) Request_Destroy(*object);
    Process_Destroys();
    Free_Destroyed();
    m_Active.reset(new Scene(*this, operation->m_Scene_Name));
    operation->m_Progress = 0.5f;
    auto builder = m_Builders.find(operation->m_Scene_Name);
    if (builder != m_Builders.end() && builder->second) builder->second(*m_Active);
    operation->m_Progress = 1.0f;
    operation->m_Is_Done = true;
}

void Scene_Manager::Destroy_All()
{
    // Among the roots queued here the active scene's come first, so its objects are torn down
    // before those of the persistent scene.
    for (Scene* scene : {m_Active.get(), m_Persistent.get()})
        for (const auto& object : scene->m_Objects)
            if (!object->m_Parent && !object->m_Destroy_Requested) Request_Destroy(*object);
    Process_Destroys();
    Free_Destroyed();
    m_Start_Queue.clear();
}

} // namespace engine
