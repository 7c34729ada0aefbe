// Named templates and their instantiation.
#include "engine/Template_Registry.h"

#include "engine/Log.h"

namespace engine {

// Keeps object templates in a map keyed by name and builds scene objects from them. Registration
// refuses an empty name or an empty body, so a pointer from Find leads to a usable template;
// Instantiate goes through Find and hands the body to the scene.
void Template_Registry::Register(std::string name, Object_Template build)
{
    if (name.empty() || !build) {
        Log::Warning("a template needs a name and a body; '", name, "' was not registered");
        return;
    }
    // Registering a name again replaces its earlier template.
    m_Templates[std::move(name)] = std::move(build);
}

bool Template_Registry::Has(std::string_view name) const { return m_Templates.find(name) != m_Templates.end(); }

const Object_Template* Template_Registry::Find(std::string_view name) const
{
    auto it = m_Templates.find(name);
    return it == m_Templates.end() ? nullptr : &it->second;
}

Scene_Object* Template_Registry::Instantiate(Scene& scene, std::string_view name, Scene_Object* parent) const
{
    const Object_Template* build = Find(name);
    if (!build) {
        Log::Warning_Once(std::string("template:") + std::string(name), "there is no template named '", name, "'");
        return nullptr;
    }
    std::string object_Name(name);
    // Only the part after the last slash names the object: "enemies/bat" gives "bat".
    if (auto slash = object_Name.rfind('/'); slash != std::string::npos) object_Name = object_Name.substr(slash + 1);
    return &scene.Instantiate(*build, parent, object_Name);
}

} // namespace engine
