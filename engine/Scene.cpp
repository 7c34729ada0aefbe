// Scene object creation and template instantiation.
#include "engine/Scene.h"

#include "engine/Log.h"
#include "engine/Scene_Manager.h"

namespace engine {

// Creates the objects of a scene, which owns them through m_Objects while parent and child links
// are plain pointers. Create_Object links a node and copies its parent's state; Instantiate builds
// on it and holds back life-cycle calls until the template has run and Finish_Building releases
// them.
Scene::~Scene() = default;

Scene_Object& Scene::Create_Object(std::string name, Scene_Object* parent)
{
    std::unique_ptr<Scene_Object> object(new Scene_Object(*this, std::move(name)));
    Scene_Object& ref = *object;
    if (parent && parent->m_Scene != this) {
        Log::Error("object '", ref.m_Name, "' cannot be a child of '", parent->m_Name, "' from another scene");
        parent = nullptr;
    }
    m_Objects.push_back(std::move(object));
    if (parent) {
        ref.m_Parent = parent;
        parent->m_Children.push_back(&ref);
        ref.m_Building = parent->m_Building;
        ref.m_Active_In_Hierarchy = parent->m_Active_In_Hierarchy;
        // A child made under a dying parent goes with it.
        if (parent->m_Destroy_Requested) m_Manager.Request_Destroy(ref);
    }
    return ref;
}

Scene_Object& Scene::Instantiate(const Object_Template& build, Scene_Object* parent, std::string name)
{
    Scene_Object& object = Create_Object(name.empty() ? std::string("Object") : std::move(name), parent);
    // Set before the template runs so that Attach defers Awake. A nested Instantiate also inherits
    // it from its parent, and Finish_Building leaves that case to the outer call.
    object.m_Building = true;
    if (build) build(object);
    m_Manager.Finish_Building(object);
    return object;
}

int Scene::Count_Live_Objects() const
{
    int count = 0;
    for (const auto& object : m_Objects)
        if (object->Is_Alive()) ++count;
    return count;
}

} // namespace engine
