// World text placement: measuring, alignment about the anchor, and the draw command.
#include "engine/World_Text.h"

#include <cmath>

namespace engine {

namespace {
// Texts are measured at this pixel size and scaled to the world size: large enough that hinting
// does not skew the proportions, small enough to be cheap.
constexpr float k_Measure_Pixel_Size = 64.0f;
// The share of the line height above the baseline, for placing the baseline when aligning to the
// top, middle or bottom (DejaVu Sans: ascent 0.928 em of a 1.164 em line).
constexpr float k_Ascent_Share = 0.8f;
} // namespace

void World_Text::Set_Text(std::string_view text)
{
    if (text == m_Text) return;
    m_Text = text;
    m_Measure_Dirty = true;
}

void World_Text::Set_Font_Size(float world_Units)
{
    if (!(world_Units > 0.0f) || !std::isfinite(world_Units)) return;
    m_Font_Size = world_Units;
}

void World_Text::Set_Weight(Font_Weight weight)
{
    if (weight == m_Weight) return;
    m_Weight = weight;
    m_Measure_Dirty = true;
}

Vec2 World_Text::Get_Measured_Size() const
{
    const Text_Shaper& shaper = Get_Active_Text_Shaper();
    if (m_Measure_Dirty || m_Measured_By != &shaper) {
        m_Measured = shaper.Measure(m_Text, k_Measure_Pixel_Size, m_Weight) / k_Measure_Pixel_Size;
        m_Measured.y = shaper.Get_Line_Height(k_Measure_Pixel_Size) / k_Measure_Pixel_Size;
        m_Measured_By = &shaper;
        m_Measure_Dirty = false;
    }
    return m_Measured * m_Font_Size;
}

void World_Text::Emit_World_Commands(Draw_List& list)
{
    if (m_Text.empty() || m_Color.a <= 0.0f) return;
    const Scene_Object& object = Get_Object();
    const Vec2 scale = object.Get_Lossy_Scale();
    // Texts never mirror: a label on a monster that turns left must stay readable.
    const float factor = std::fabs(scale.y);
    if (factor <= 0.0f) return;
    const Vec2 size = Get_Measured_Size() * factor;
    const Vec2 anchor = object.Get_Position_2D();

    float left = anchor.x;
    if (m_Align_X == Text_Align_X::Center) left -= size.x * 0.5f;
    else if (m_Align_X == Text_Align_X::Right) left -= size.x;
    float baseline = anchor.y;
    const float ascent = size.y * k_Ascent_Share;
    switch (m_Align_Y) {
    case Text_Align_Y::Top: baseline -= ascent; break;
    case Text_Align_Y::Middle: baseline -= ascent - size.y * 0.5f; break;
    case Text_Align_Y::Baseline: break;
    case Text_Align_Y::Bottom: baseline += size.y - ascent; break;
    }

    Draw_Command command = Make_Command(Draw_Kind::Text);
    command.m_Text = m_Text;
    command.m_Font_Size = m_Font_Size * factor;
    command.m_Font_Weight = m_Weight;
    command.m_Color = m_Color;
    command.m_Rect = {left, baseline, size.x, size.y};
    command.m_Pivot_Point = anchor;
    command.m_Rotation = object.Get_Rotation();
    list.Add(std::move(command));
}

} // namespace engine
