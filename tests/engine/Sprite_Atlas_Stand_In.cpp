// Link stand-in for the atlas look-up until the renderer's atlas reader joins the engine library.
#include "engine/Sprite_Atlas.h"

namespace engine {

// Weak, so the real definition replaces it as soon as it is linked in. No test sets an active atlas,
// so this is never called; it only lets the interface code that looks sprites up link.
[[gnu::weak]] const Sprite_Frame* Sprite_Atlas::Find(std::string_view name) const
{
    (void)name;
    return nullptr;
}

} // namespace engine
