// Turning a shape component into a world draw command.
#include "engine/Shape_Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Turns the shape's settings and its object's position and scale into at most one draw command per
// call. A colour with no alpha, or a size, radius or thickness that is not above zero, adds
// nothing to the list. Otherwise the branch for m_Kind decides what the four numbers of m_Rect
// mean.
void Shape_Renderer::Emit_World_Commands(Draw_List& list)
{
    if (m_Color.a <= 0.0f) return;
    const Scene_Object& object = Get_Object();
    const Vec2 position = object.Get_Position_2D();
    const Vec2 scale = object.Get_Lossy_Scale();
    switch (m_Kind) {
    case Shape_Kind::Rect: {
        const Vec2 size{m_Size.x * std::fabs(scale.x), m_Size.y * std::fabs(scale.y)};
        if (size.x <= 0.0f || size.y <= 0.0f) return;
        // A mirrored bar keeps its pivot end in place and grows the other way.
        const Vec2 pivot{scale.x < 0.0f ? 1.0f - m_Pivot.x : m_Pivot.x, scale.y < 0.0f ? 1.0f - m_Pivot.y : m_Pivot.y};
        Draw_Command command = Make_Command(Draw_Kind::Filled_Rect);
        // With m_Size.x 4, scale x -1, m_Pivot.x 0 and position x 10, pivot.x is 1, so the left
        // edge is 10 - 4 = 6 and the bar spans 6 to 10.
        command.m_Rect = {position.x - pivot.x * size.x, position.y - pivot.y * size.y, size.x, size.y};
        command.m_Pivot_Point = position;
        command.m_Rotation = object.Get_Rotation();
        command.m_Flip_X = scale.x < 0.0f;
        command.m_Flip_Y = scale.y < 0.0f;
        command.m_Color = m_Color;
        command.m_Fill_Method = m_Fill_Method;
        command.m_Fill_Amount = m_Fill_Amount;
        list.Add(std::move(command));
        return;
    }
    case Shape_Kind::Circle: {
        const float radius = m_Radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        if (radius <= 0.0f) return;
        Draw_Command command = Make_Command(Draw_Kind::Filled_Circle);
        // For a circle m_Rect holds the centre and then the radius twice, not a corner and a size.
        command.m_Rect = {position.x, position.y, radius, radius};
        command.m_Pivot_Point = position;
        command.m_Rotation = object.Get_Rotation();
        command.m_Color = m_Color;
        command.m_Fill_Method = m_Fill_Method;
        command.m_Fill_Amount = m_Fill_Amount;
        list.Add(std::move(command));
        return;
    }
    case Shape_Kind::Line: {
        if (m_Thickness <= 0.0f) return;
        // The end is turned into a world point here, so the command needs no rotation; the
        // thickness is not scaled.
        const Vec2 end = object.Transform_Point(Vec3{m_Line_End}).XY();
        Draw_Command command = Make_Command(Draw_Kind::Line);
        command.m_Rect = {position.x, position.y, end.x, end.y};
        command.m_Thickness = m_Thickness;
        command.m_Color = m_Color;
        list.Add(std::move(command));
        return;
    }
    }
}

} // namespace engine
