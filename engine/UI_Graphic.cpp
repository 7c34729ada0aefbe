// Placing element rectangles on the screen, and the colour a graphic is drawn in.
#include "engine/UI_Graphic.h"

#include <cmath>

#include "engine/UI_Rect.h"
#include "engine/UI_Selectable.h"

namespace engine {

// Turns element-space rectangles into window-pixel commands and mixes the colour a graphic draws
// with. Place scales by the canvas and flips y, as canvas space runs upward and window space
// downward. The colour is worked out at draw time from the graphic's own colour, its tint and the
// group alpha, so a control's state change shows without being pushed to the graphic.
void UI_Draw_Context::Place(const Rect& local, Draw_Command& command) const
{
    static const UI_Transform k_Identity;
    const UI_Transform& m = m_Transform ? *m_Transform : k_Identity;
    command.m_Space = Draw_Space::Screen;
    if (m.m_X_Axis.y == 0.0f && m.m_Y_Axis.x == 0.0f && m.m_X_Axis.x > 0.0f && m.m_Y_Axis.y > 0.0f) {
        // Neither turned nor mirrored, the usual case: no trigonometry.
        float left = m.m_Origin.x + local.x * m.m_X_Axis.x;
        float top = m.m_Origin.y + local.Top() * m.m_Y_Axis.y;
        // The window rectangle starts at its top edge: with canvas height 720 and scale 2, a top
        // at 700 gives y = 40.
        command.m_Rect = {left * m_Scale, (m_Canvas_Height - top) * m_Scale, local.width * m.m_X_Axis.x * m_Scale,
                          local.height * m.m_Y_Axis.y * m_Scale};
        command.m_Rotation = 0.0f;
        command.m_Pivot_Point = {m.m_Origin.x * m_Scale, (m_Canvas_Height - m.m_Origin.y) * m_Scale};
        command.m_Flip_X = false;
        return;
    }
    // A negative determinant means the axes are mirrored. That is expressed as a flip in x, so the
    // x axis is negated before the angle is taken: axes (-1, 0) and (0, 1) give angle 0 plus a
    // flip, not half a turn.
    float det = m.m_X_Axis.x * m.m_Y_Axis.y - m.m_Y_Axis.x * m.m_X_Axis.y;
    bool mirrored = det < 0.0f;
    Vec2 x_Axis = mirrored ? -m.m_X_Axis : m.m_X_Axis;
    float scale_X = m.m_X_Axis.Length();
    float scale_Y = m.m_Y_Axis.Length();
    float angle = (x_Axis.y == 0.0f && x_Axis.x >= 0.0f) ? 0.0f : std::atan2(x_Axis.y, x_Axis.x);
    // Un-rotate the rectangle's centre about the element's origin; the renderer turns it back.
    Vec2 centre = m.Apply(local.Center());
    Vec2 origin = m.m_Origin;
    if (angle != 0.0f) {
        // Rotating by the negative angle undoes the turn for the centre only; width and height
        // already come from the axis lengths, which rotation does not change.
        float c = std::cos(-angle);
        float s = std::sin(-angle);
        Vec2 d = centre - origin;
        centre = origin + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    float width = local.width * scale_X;
    float height = local.height * scale_Y;
    command.m_Rect = {(centre.x - width * 0.5f) * m_Scale, (m_Canvas_Height - (centre.y + height * 0.5f)) * m_Scale,
                      width * m_Scale, height * m_Scale};
    // The command takes degrees, while atan2 gives radians.
    command.m_Rotation = angle * 57.29577951308232f;
    command.m_Pivot_Point = {origin.x * m_Scale, (m_Canvas_Height - origin.y) * m_Scale};
    command.m_Flip_X = mirrored;
}

float UI_Draw_Context::Get_Pixel_Scale() const
{
    return m_Scale * (m_Transform ? m_Transform->m_Y_Axis.Length() : 1.0f);
}

void UI_Graphic::Set_Color(Color color) { m_Color = color; }

Color UI_Graphic::Get_Tint() const
{
    // Without a live control the graphic falls back to its own tint.
    const UI_Selectable* control = m_Tint_Source.Get();
    return control ? control->Get_State_Color() : m_Tint;
}

void UI_Graphic::Set_Tint_Source(const UI_Selectable* control) { m_Tint_Source = control; }

Color UI_Graphic::Tinted(Color color, const UI_Draw_Context& context) const
{
    Color tint = Get_Tint();
    // Group alpha scales only the alpha channel: 0.5 colour, 0.5 tint and 0.5 group give 0.125.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * context.m_Alpha};
}

Color UI_Graphic::Get_Draw_Color(const UI_Draw_Context& context) const { return Tinted(m_Color, context); }

} // namespace engine
