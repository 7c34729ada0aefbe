// UI_Horizontal_Layout: places an element's children in one row, left to right.
#pragma once

#include "engine/UI_Layout_Group.h"

namespace engine {

// Children keep their own sizes unless forced to expand: across the row they then take the whole inner
// height, along it they share the width left over. The child alignment places the run and each child.
class UI_Horizontal_Layout final : public UI_Layout_Group {
public:
    float Get_Spacing() const { return m_Spacing; }
    void Set_Spacing(float spacing);
    bool Is_Child_Force_Expand_Width() const { return m_Expand_Width; }
    bool Is_Child_Force_Expand_Height() const { return m_Expand_Height; }
    void Set_Child_Force_Expand(bool width, bool height);

    Vec2 Get_Content_Size(std::span<const Vec2> child_Sizes, Vec2 own_Size) const override;
    void Arrange(const Rect& area, std::span<const Vec2> child_Sizes, std::vector<Rect>& out) const override;

private:
    float m_Spacing = 0.0f;
    bool m_Expand_Width = false;
    bool m_Expand_Height = false;
};

} // namespace engine
