// UI_Grid_Layout: places an element's children in cells of one size, row by row from the top left.
#pragma once

#include "engine/UI_Layout_Group.h"

namespace engine {

enum class UI_Grid_Constraint : unsigned char {
    Flexible,            // as many columns as the width holds (at least one)
    Fixed_Column_Count,
    Fixed_Row_Count,
};

// Every child takes the cell size. The child alignment places the whole block of cells inside the
// padded rectangle.
class UI_Grid_Layout final : public UI_Layout_Group {
public:
    Vec2 Get_Cell_Size() const { return m_Cell_Size; }
    void Set_Cell_Size(Vec2 size);
    Vec2 Get_Spacing() const { return m_Spacing; }
    void Set_Spacing(Vec2 spacing);
    UI_Grid_Constraint Get_Constraint() const { return m_Constraint; }
    int Get_Constraint_Count() const { return m_Constraint_Count; }
    // Counts below 1 are taken as 1.
    void Set_Constraint(UI_Grid_Constraint constraint, int count = 1);

    // Columns used for `children` children in a group `width` wide.
    int Get_Column_Count(int children, float width) const;

    Vec2 Get_Content_Size(std::span<const Vec2> child_Sizes, Vec2 own_Size) const override;
    void Arrange(const Rect& area, std::span<const Vec2> child_Sizes, std::vector<Rect>& out) const override;

private:
    Vec2 Block_Size(int children, int columns) const;

    Vec2 m_Cell_Size{100.0f, 100.0f};
    Vec2 m_Spacing;
    UI_Grid_Constraint m_Constraint = UI_Grid_Constraint::Flexible;
    int m_Constraint_Count = 2;
};

} // namespace engine
