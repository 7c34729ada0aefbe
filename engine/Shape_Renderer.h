// Shape_Renderer: a filled rectangle, circle or line in the world (health bars, ranges, markers).
#pragma once

#include "engine/Draw_List.h"
#include "engine/Math_Types.h"
#include "engine/World_Renderer.h"

namespace engine {

enum class Shape_Kind : std::uint8_t {
    Rect,     // m_Size around the pivot, turned and scaled with the object
    Circle,   // m_Radius around the object's position, scaled by the larger of its scales
    Line,     // from the object's position to m_Line_End (a point local to the object), m_Thickness wide
};

class Shape_Renderer final : public World_Renderer {
public:
    Shape_Renderer() = default;
    explicit Shape_Renderer(Shape_Kind kind) : m_Kind(kind) {}

    Shape_Kind Get_Kind() const { return m_Kind; }
    void Set_Kind(Shape_Kind kind) { m_Kind = kind; }
    Color Get_Color() const { return m_Color; }
    void Set_Color(Color color) { m_Color = color; }
    Vec2 Get_Size() const { return m_Size; }
    void Set_Size(Vec2 size) { m_Size = size; }
    // 0..1 from the rectangle's lower-left; (0, 0.5) makes a bar that shrinks toward its left end.
    Vec2 Get_Pivot() const { return m_Pivot; }
    void Set_Pivot(Vec2 pivot) { m_Pivot = pivot; }
    float Get_Radius() const { return m_Radius; }
    void Set_Radius(float radius) { m_Radius = radius; }
    Vec2 Get_Line_End() const { return m_Line_End; }
    void Set_Line_End(Vec2 local_End) { m_Line_End = local_End; }
    float Get_Thickness() const { return m_Thickness; }
    void Set_Thickness(float world_Units) { m_Thickness = world_Units; }
    // Rectangles and circles only.
    void Set_Fill(Fill_Method method, float amount) { m_Fill_Method = method; m_Fill_Amount = Clamp01(amount); }
    float Get_Fill_Amount() const { return m_Fill_Amount; }

protected:
    void Emit_World_Commands(Draw_List& list) override;

private:
    Shape_Kind m_Kind = Shape_Kind::Rect;
    Color m_Color;
    Vec2 m_Size{1.0f, 1.0f};
    Vec2 m_Pivot{0.5f, 0.5f};
    float m_Radius = 0.5f;
    Vec2 m_Line_End{1.0f, 0.0f};
    float m_Thickness = 0.05f;
    Fill_Method m_Fill_Method = Fill_Method::None;
    float m_Fill_Amount = 1.0f;
};

} // namespace engine
