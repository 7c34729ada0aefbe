// Screen: the size of the picture the game draws into, for layout and for pointer positions.
#pragma once

#include "engine/Math_Types.h"

namespace engine {

// Margins of the picture, in its pixels, that the device itself may cover (a notch, rounded corners,
// a home bar): the interface keeps what the player must reach inside them.
struct Screen_Insets {
    float m_Left = 0.0f;
    float m_Top = 0.0f;
    float m_Right = 0.0f;
    float m_Bottom = 0.0f;

    bool operator==(const Screen_Insets&) const = default;
};

// Set by the renderer when the window opens or changes size; headless runs keep the default so that
// interface layout (and so hit testing) behaves the same in tests as in a window of that size.
class Screen {
public:
    static Vec2_Int Get_Size() { return s_Size; }
    static void Set_Size(Vec2_Int size) { if (size.x > 0 && size.y > 0) s_Size = size; }
    static constexpr Vec2_Int k_Default_Size{1280, 720};

    // None on a desktop window and headless; a phone's browser reports its own.
    static Screen_Insets Get_Safe_Area() { return s_Safe_Area; }
    static void Set_Safe_Area(Screen_Insets insets) { s_Safe_Area = insets; }

private:
    static inline Vec2_Int s_Size = k_Default_Size;
    static inline Screen_Insets s_Safe_Area;
};

} // namespace engine
