// Scene: one loaded level of objects ("Home", "In_Game", or the persistent app-wide scene).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene_Object.h"

namespace engine {

class Scene_Manager;

// A template fills a fresh object with components and children; the engine runs the life-cycle calls
// only after the whole template is built, so components can find their siblings in Awake.
using Object_Template = std::function<void(Scene_Object&)>;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Get_Name() const { return m_Name; }
    Scene_Manager& Get_Manager() const { return m_Manager; }

    Scene_Object& Create_Object(std::string name, Scene_Object* parent = nullptr);
    Scene_Object& Instantiate(const Object_Template& build, Scene_Object* parent = nullptr, std::string name = {});

    // Every object of the scene, children included, in creation order.
    const std::vector<std::unique_ptr<Scene_Object>>& Get_Objects() const { return m_Objects; }
    int Count_Live_Objects() const;

private:
    friend class Scene_Manager;
    friend class Scene_Object;

    Scene(Scene_Manager& manager, std::string name) : m_Manager(manager), m_Name(std::move(name)) {}

    Scene_Manager& m_Manager;
    std::string m_Name;
    std::vector<std::unique_ptr<Scene_Object>> m_Objects;
};

} // namespace engine
