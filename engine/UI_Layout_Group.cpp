// Shared layout-group settings and the row/column arrangement behind the vertical and horizontal layouts.
#include "engine/UI_Layout_Group.h"

#include <algorithm>

#include "engine/UI_Rect.h"

namespace engine {

// Holds the settings that layouts share and turns a list of child sizes into rectangles along one
// row or column. Each setter bumps the layout generation through UI_Rect::Mark_Layout_Dirty, so a
// changed setting takes effect at the next layout. Line_Content_Size and Arrange_Line count
// padding and spacing the same way, so an area of exactly the computed content size leaves no free
// space along the line.
void UI_Layout_Group::Set_Padding(UI_Padding padding)
{
    m_Padding = padding;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Layout_Group::Set_Child_Alignment(UI_Align alignment)
{
    m_Child_Alignment = alignment;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Layout_Group::Set_Fit_To_Content(bool width, bool height)
{
    m_Fit_Width = width;
    m_Fit_Height = height;
    UI_Rect::Mark_Layout_Dirty();
}

Rect UI_Layout_Group::Get_Inner(const Rect& area) const
{
    // y grows upward, so the bottom padding moves the origin while the top padding only shortens
    // the height.
    return {area.x + m_Padding.m_Left, area.y + m_Padding.m_Bottom, area.width - m_Padding.m_Left - m_Padding.m_Right,
            area.height - m_Padding.m_Top - m_Padding.m_Bottom};
}

Vec2 UI_Layout_Group::Line_Content_Size(bool vertical, float spacing, std::span<const Vec2> child_Sizes) const
{
    float main = 0.0f;
    float cross = 0.0f;
    for (const Vec2& size : child_Sizes) {
        main += vertical ? size.y : size.x;
        cross = std::max(cross, vertical ? size.x : size.y);
    }
    // Gaps lie between children only: three children with spacing 10 add 20. The test also keeps
    // the unsigned size() - 1 from wrapping round on an empty list.
    if (child_Sizes.size() > 1) main += spacing * static_cast<float>(child_Sizes.size() - 1);
    float pad_X = m_Padding.m_Left + m_Padding.m_Right;
    float pad_Y = m_Padding.m_Top + m_Padding.m_Bottom;
    return vertical ? Vec2{cross + pad_X, main + pad_Y} : Vec2{main + pad_X, cross + pad_Y};
}

void UI_Layout_Group::Arrange_Line(bool vertical, float spacing, bool expand_Main, bool expand_Cross, const Rect& area,
                                   std::span<const Vec2> child_Sizes, std::vector<Rect>& out) const
{
    out.clear();
    if (child_Sizes.empty()) return;
    Rect inner = Get_Inner(area);
    Vec2 align = Align_Fraction(m_Child_Alignment);
    const float inner_Main = vertical ? inner.height : inner.width;
    const float inner_Cross = vertical ? inner.width : inner.height;
    const float count = static_cast<float>(child_Sizes.size());
    float total = spacing * (count - 1.0f);
    for (const Vec2& size : child_Sizes) total += vertical ? size.y : size.x;
    float grow = 0.0f;
    // Spare room is shared equally, and children are never shrunk. Two children of 100 with
    // spacing 20 in 300 total 220, so each grows by 40; the total then equals the inner size and
    // alignment has nothing left to move.
    if (expand_Main && inner_Main > total) {
        grow = (inner_Main - total) / count;
        total = inner_Main;
    }
    // Where the run of children starts along the main axis: from the top for columns, the left for rows.
    float free_Main = inner_Main - total;
    float cursor = vertical ? inner.Top() - free_Main * (1.0f - align.y) : inner.x + free_Main * align.x;
    for (const Vec2& size : child_Sizes) {
        float main = (vertical ? size.y : size.x) + grow;
        float cross = expand_Cross ? inner_Cross : (vertical ? size.x : size.y);
        if (vertical) {
            float x = inner.x + (inner_Cross - cross) * align.x;
            // A rectangle starts at its lower edge, so a child hanging from the cursor begins its
            // own height below it.
            out.push_back({x, cursor - main, cross, main});
            cursor -= main + spacing;
        } else {
            float y = inner.y + (inner_Cross - cross) * align.y;
            out.push_back({cursor, y, main, cross});
            cursor += main + spacing;
        }
    }
}

} // namespace engine
