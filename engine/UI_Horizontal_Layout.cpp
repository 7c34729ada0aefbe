// The horizontal layout's settings, content size and arrangement.
#include "engine/UI_Horizontal_Layout.h"

#include "engine/UI_Rect.h"

namespace engine {

// Lays children out in a row by passing its spacing and expand flags to the line helpers, which do
// the measuring and placing. Changed settings mark the layout dirty.
void UI_Horizontal_Layout::Set_Spacing(float spacing)
{
    m_Spacing = spacing;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Horizontal_Layout::Set_Child_Force_Expand(bool width, bool height)
{
    m_Expand_Width = width;
    m_Expand_Height = height;
    UI_Rect::Mark_Layout_Dirty();
}

Vec2 UI_Horizontal_Layout::Get_Content_Size(std::span<const Vec2> child_Sizes, Vec2 own_Size) const
{
    (void)own_Size;
    // The row's own size plays no part in its content size. The false selects the horizontal
    // direction, and must match the one in Arrange.
    return Line_Content_Size(false, m_Spacing, child_Sizes);
}

void UI_Horizontal_Layout::Arrange(const Rect& area, std::span<const Vec2> child_Sizes, std::vector<Rect>& out) const
{
    Arrange_Line(false, m_Spacing, m_Expand_Width, m_Expand_Height, area, child_Sizes, out);
}

} // namespace engine
