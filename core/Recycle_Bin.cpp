// Recycle_Bin emptying.
#include "core/Recycle_Bin.h"

// Destroys the bin's living children from last to first, leaving the bin itself in place to take
// new debris.
void Recycle_Bin::On_Restart()
{
    const auto& children = Get_Object().Get_Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->Is_Alive()) (*it)->Destroy();
}

engine::Scene_Object* Recycle_Bin::Get_Bin_Object()
{
    Recycle_Bin* bin = Instance();
    return bin ? &bin->Get_Object() : nullptr;
}
