// The grid layout's settings, column count, content size and arrangement.
#include "engine/UI_Grid_Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/UI_Rect.h"

namespace engine {

// Arranges children in equal cells, row by row from the top left. Measuring and arranging both go
// through Get_Column_Count and Block_Size, so for the same width the reported size and the placed
// block agree. Child sizes matter only by their number. Setters mark the layout dirty so that the
// next pass uses the new values.
void UI_Grid_Layout::Set_Cell_Size(Vec2 size)
{
    m_Cell_Size = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Grid_Layout::Set_Spacing(Vec2 spacing)
{
    m_Spacing = spacing;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Grid_Layout::Set_Constraint(UI_Grid_Constraint constraint, int count)
{
    m_Constraint = constraint;
    // At least 1, because the count is used as a divisor.
    m_Constraint_Count = std::max(count, 1);
    UI_Rect::Mark_Layout_Dirty();
}

int UI_Grid_Layout::Get_Column_Count(int children, float width) const
{
    // Also keeps the clamp below valid, whose upper bound is the number of children.
    if (children <= 0) return 1;
    switch (m_Constraint) {
    case UI_Grid_Constraint::Fixed_Column_Count:
        return m_Constraint_Count;
    case UI_Grid_Constraint::Fixed_Row_Count:
        // Rounds up: 7 children in 3 rows need 3 columns. The row count is an upper limit, since 4
        // children get 2 columns and so fill only 2 rows.
        return (children + m_Constraint_Count - 1) / m_Constraint_Count;
    case UI_Grid_Constraint::Flexible:
        break;
    }
    float inner = width - m_Padding.m_Left - m_Padding.m_Right;
    float step = m_Cell_Size.x + m_Spacing.x;
    // The last column has no spacing after it, so one spacing is added to the width: 320 inner,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The small addition keeps rounding from
    // losing a column that just fits.
    int fits = step > 0.0f ? static_cast<int>(std::floor((inner + m_Spacing.x + 1e-3f) / step)) : children;
    return std::clamp(fits, 1, children);
}

Vec2 UI_Grid_Layout::Block_Size(int children, int columns) const
{
    if (children <= 0) return {};
    int rows = (children + columns - 1) / columns;
    // Unused columns do not widen the block, so 2 children in 5 columns are aligned as two cells.
    int used_Columns = std::min(columns, children);
    return {static_cast<float>(used_Columns) * m_Cell_Size.x + static_cast<float>(used_Columns - 1) * m_Spacing.x,
            static_cast<float>(rows) * m_Cell_Size.y + static_cast<float>(rows - 1) * m_Spacing.y};
}

Vec2 UI_Grid_Layout::Get_Content_Size(std::span<const Vec2> child_Sizes, Vec2 own_Size) const
{
    int children = static_cast<int>(child_Sizes.size());
    Vec2 block = Block_Size(children, Get_Column_Count(children, own_Size.x));
    return {block.x + m_Padding.m_Left + m_Padding.m_Right, block.y + m_Padding.m_Top + m_Padding.m_Bottom};
}

void UI_Grid_Layout::Arrange(const Rect& area, std::span<const Vec2> child_Sizes, std::vector<Rect>& out) const
{
    out.clear();
    int children = static_cast<int>(child_Sizes.size());
    if (children == 0) return;
    int columns = Get_Column_Count(children, area.width);
    Rect inner = Get_Inner(area);
    Vec2 block = Block_Size(children, columns);
    Vec2 align = Align_Fraction(m_Child_Alignment);
    float left = inner.x + (inner.width - block.x) * align.x;
    // Slack is taken from the top down: inner height 300, block 210 and a fraction of 0.5 lower
    // the top by 45. A block taller than the area has negative slack and overflows.
    float top = inner.Top() - (inner.height - block.y) * (1.0f - align.y);
    for (int i = 0; i < children; ++i) {
        int column = i % columns;
        int row = i / columns;
        float x = left + static_cast<float>(column) * (m_Cell_Size.x + m_Spacing.x);
        float cell_Top = top - static_cast<float>(row) * (m_Cell_Size.y + m_Spacing.y);
        // A Rect starts at its lower edge, hence the cell height subtracted from the top.
        out.push_back({x, cell_Top - m_Cell_Size.y, m_Cell_Size.x, m_Cell_Size.y});
    }
}

} // namespace engine
