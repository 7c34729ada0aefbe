// Template_Registry: object templates by name, so content can say which template a tile or item uses.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Scene.h"

namespace engine {

// The game registers its templates (C++ functions that fill an object with components) under the
// names its content uses; content never holds code, only those names.
class Template_Registry {
public:
    void Register(std::string name, Object_Template build);
    bool Has(std::string_view name) const;
    const Object_Template* Find(std::string_view name) const;
    // nullptr, with one log line per name, for a template that was never registered.
    Scene_Object* Instantiate(Scene& scene, std::string_view name, Scene_Object* parent = nullptr) const;
    std::size_t Count() const { return m_Templates.size(); }
    void Clear() { m_Templates.clear(); }

private:
    std::map<std::string, Object_Template, std::less<>> m_Templates;
};

} // namespace engine
