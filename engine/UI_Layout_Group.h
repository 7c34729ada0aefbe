// UI_Layout_Group: the shared settings and the interface of the vertical, horizontal and grid layouts.
#pragma once

#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/UI_Align_type.h"

namespace engine {

// A layout group places its active children (those that do not ignore layout) inside its rectangle
// minus padding, in child order, anchoring them at its top-left corner. With content-size fitting it
// also sizes its own element to what the children need, which is how scroll contents grow with lists.
// The canvas runs groups during layout; the geometry below is pure so it can be checked alone.
class UI_Layout_Group : public Component {
public:
    const UI_Padding& Get_Padding() const { return m_Padding; }
    void Set_Padding(UI_Padding padding);
    UI_Align Get_Child_Alignment() const { return m_Child_Alignment; }
    void Set_Child_Alignment(UI_Align alignment);
    bool Is_Fit_Width() const { return m_Fit_Width; }
    bool Is_Fit_Height() const { return m_Fit_Height; }
    void Set_Fit_To_Content(bool width, bool height);

    // The size that holds children of these sizes, padding included; `own_Size` is the group's present
    // size, for what the group does not decide (a flexible grid's width).
    virtual Vec2 Get_Content_Size(std::span<const Vec2> child_Sizes, Vec2 own_Size) const = 0;
    // The children's rectangles (canvas units, y up) inside the group's rectangle `area`.
    virtual void Arrange(const Rect& area, std::span<const Vec2> child_Sizes, std::vector<Rect>& out) const = 0;
    // The width a child may take, when the group decides it (<= 0: the child's own).
    virtual float Get_Child_Width_Hint(const Rect& area) const { (void)area; return 0.0f; }

protected:
    Rect Get_Inner(const Rect& area) const;
    // A row or column of children: `vertical` lays them top to bottom, else left to right.
    void Arrange_Line(bool vertical, float spacing, bool expand_Main, bool expand_Cross, const Rect& area,
                      std::span<const Vec2> child_Sizes, std::vector<Rect>& out) const;
    Vec2 Line_Content_Size(bool vertical, float spacing, std::span<const Vec2> child_Sizes) const;

    UI_Padding m_Padding;
    UI_Align m_Child_Alignment = UI_Align::Upper_Left;
    bool m_Fit_Width = false;
    bool m_Fit_Height = false;
};

} // namespace engine
