// Nav_Surface: the walkable grid of a map, baked once per match, that navigation agents walk on.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Nav_Grid.h"

namespace engine {

// Owned by the map's object, so agents reach it through a handle and a map that goes takes its grid
// with it. Path searches share the grid's scratch buffers; everything runs on the one thread.
class Nav_Surface : public Component {
public:
    bool Bake(int width, int height, Vec2 origin, const std::vector<bool>& walkable);
    Nav_Grid& Get_Grid() { return m_Grid; }
    const Nav_Grid& Get_Grid() const { return m_Grid; }
    bool Is_Baked() const { return m_Grid.Is_Baked(); }

    // The surface agents use when none was given: the first live one in the loaded scenes.
    static Nav_Surface* Find_Default();

private:
    Nav_Grid m_Grid;
};

} // namespace engine
