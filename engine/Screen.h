// Screen: the size of the picture the game draws into, for layout and for pointer positions.
#pragma once

#include "engine/Math_Types.h"

namespace engine {

// Set by the renderer when the window opens or changes size; headless runs keep the default so that
// interface layout (and so hit testing) behaves the same in tests as in a window of that size.
class Screen {
public:
    static Vec2_Int Get_Size() { return s_Size; }
    static void Set_Size(Vec2_Int size) { if (size.x > 0 && size.y > 0) s_Size = size; }
    static constexpr Vec2_Int k_Default_Size{1280, 720};

private:
    static inline Vec2_Int s_Size = k_Default_Size;
};

} // namespace engine
