// Baking the walkable grid and finding the default surface.
#include "engine/Nav_Surface.h"

#include "engine/Engine.h"

namespace engine {

bool Nav_Surface::Bake(int width, int height, Vec2 origin, const std::vector<bool>& walkable)
{
    return m_Grid.Bake(width, height, origin, walkable);
}

Nav_Surface* Nav_Surface::Find_Default()
{
    Engine* engine = Engine::Get_If_Exists();
    return engine ? engine->Get_Scenes().Find_Object_Of_Type<Nav_Surface>() : nullptr;
}

} // namespace engine
