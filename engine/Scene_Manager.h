// Scene_Manager: loads scenes by name, keeps app-wide objects across loads, and runs component phases.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Scene.h"

namespace engine {

struct Scene_Load_Operation {
    std::string m_Scene_Name;
    float m_Progress = 0.0f;   // 0 when asked, 1 once the scene is built
    bool m_Is_Done = false;
    bool m_Failed = false;     // no scene of that name
};

class Scene_Manager {
public:
    using Scene_Builder = std::function<void(Scene&)>;

    Scene_Manager();
    ~Scene_Manager();
    Scene_Manager(const Scene_Manager&) = delete;
    Scene_Manager& operator=(const Scene_Manager&) = delete;

    void Register_Scene(std::string name, Scene_Builder builder);
    bool Has_Scene(std::string_view name) const;

    // The scene is swapped at the end of the current frame: every object of the active scene is
    // destroyed (app-wide objects excepted) and the new scene's builder runs.
    std::shared_ptr<const Scene_Load_Operation> Load_Scene(std::string_view name);
    bool Is_Loading() const { return m_Pending_Load != nullptr; }

    Scene& Get_Active_Scene() { return *m_Active; }
    Scene& Get_Persistent_Scene() { return *m_Persistent; }
    const std::string& Get_Active_Scene_Name() const { return m_Active->Get_Name(); }

    // Moves a root object and its children to the app-wide scene, which no load destroys.
    void Keep_Across_Scenes(Scene_Object& object);

    Scene_Object* Find_With_Tag(std::string_view tag) const;
    void Find_Objects_With_Tag(std::string_view tag, std::vector<Scene_Object*>& out) const;
    Scene_Object* Find_Object_By_Name(std::string_view name) const;
    template <class T>
    T* Find_Object_Of_Type() const;

    void Destroy_Object(Scene_Object& object);
    void Destroy_Component(Component& component);

    // Frame loop phases.
    void Run_Starts();
    void Run_Fixed_Update();
    void Run_Update();
    void Run_Late_Update();
    // Releases what was destroyed this frame, then performs a pending scene load.
    void Run_End_Of_Frame();
    // Destroys every object of every scene (engine shutdown).
    void Destroy_All();

private:
    friend class Scene_Object;
    friend class Component;
    friend class Scene;

    void Register_Component(Component& component);
    void Finish_Building(Scene_Object& object);
    void Activate_Components(Scene_Object& object);
    void Deactivate_Components(Scene_Object& object);
    void Queue_Start(Component& component);
    void Request_Destroy(Scene_Object& object);
    void Process_Destroys();
    void Teardown(Scene_Object& object);
    void Free_Destroyed();
    template <class Fn>
    void For_Each_Object(Fn&& fn) const;
    static void Tear_Down_Component(Component& component);
    template <class Call>
    static void Run_List(const std::vector<Component*>& list, Call call);

    std::map<std::string, Scene_Builder, std::less<>> m_Builders;
    std::unique_ptr<Scene> m_Persistent;
    std::unique_ptr<Scene> m_Active;
    std::shared_ptr<Scene_Load_Operation> m_Pending_Load;

    std::vector<Component*> m_Update_List;
    std::vector<Component*> m_Fixed_List;
    std::vector<Component*> m_Late_List;
    std::vector<Handle<Component>> m_Start_Queue;
    std::vector<Scene_Object*> m_Destroy_Queue;       // roots asked to be destroyed, in order
    std::vector<Component*> m_Component_Destroy_Queue;
    std::vector<Scene_Object*> m_Torn_Down;           // waiting to be freed
    std::vector<Component*> m_Torn_Down_Components;
    bool m_Has_Freed_Components = false;
};

template <class Fn>
void Scene_Manager::For_Each_Object(Fn&& fn) const
{
    for (const Scene* scene : {m_Persistent.get(), m_Active.get()})
        for (const auto& object : scene->Get_Objects())
            if (object->Is_Alive() && fn(*object)) return;
}

template <class T>
T* Scene_Manager::Find_Object_Of_Type() const
{
    T* found = nullptr;
    For_Each_Object([&](Scene_Object& object) {
        if (!object.Is_Active_In_Hierarchy()) return false;
        found = object.Get_Component<T>();
        return found != nullptr;
    });
    return found;
}

} // namespace engine
