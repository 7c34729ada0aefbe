// Interface alignment within a rectangle and padding around its content.
#pragma once

#include "engine/Math_Types.h"

namespace engine {

enum class UI_Align : unsigned char {
    Upper_Left, Upper_Center, Upper_Right,
    Middle_Left, Middle_Center, Middle_Right,
    Lower_Left, Lower_Center, Lower_Right,
};

// Where the aligned thing sits across the free space: x 0 left .. 1 right, y 0 bottom .. 1 top
// (canvas units grow upward).
constexpr Vec2 Align_Fraction(UI_Align align)
{
    int index = static_cast<int>(align);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

struct UI_Padding {
    float m_Left = 0.0f;
    float m_Right = 0.0f;
    float m_Top = 0.0f;
    float m_Bottom = 0.0f;

    constexpr bool operator==(const UI_Padding&) const = default;
};

} // namespace engine
