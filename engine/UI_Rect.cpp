// Rect transform settings, edge helpers, the rectangle they give and the element's transform.
#include "engine/UI_Rect.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/Scene.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Canvas_Group.h"
#include "engine/UI_Graphic.h"
#include "engine/UI_Layout_Group.h"
#include "engine/UI_Scroll_List.h"
#include "engine/UI_Text.h"

namespace engine {

// Turns anchors, pivot and offsets into rectangles and maps points between element and canvas
// space. The layout setters store their values and bump one static generation counter shared by
// all elements; Get_Rect and Contains_Canvas_Point then have the canvas bring its layout up to
// date before they read what it wrote. Compute_Rect is the forward formula, and Reparent solves
// the same formula backward to keep an element in place. Get_Siblings caches the neighbouring
// components so that they are not searched for on each call.
bool UI_Transform::Inverse_Apply(Vec2 canvas_Point, Vec2& local) const
{
    float det = m_X_Axis.x * m_Y_Axis.y - m_Y_Axis.x * m_X_Axis.y;
    // The determinant is the signed area spanned by the two axes: scale (2, 3) gives 6, and a
    // scale of 0 on either axis gives 0. Returning here avoids the division and leaves `local`
    // unwritten.
    if (std::fabs(det) < 1e-12f) return false;
    Vec2 d = canvas_Point - m_Origin;
    // Cramer's rule for d = X * local.x + Y * local.y. With axes (2, 0) and (0, 3), d = (4, 6)
    // gives (12 / 6, 12 / 6) = (2, 2).
    local = {(d.x * m_Y_Axis.y - m_Y_Axis.x * d.y) / det, (m_X_Axis.x * d.y - d.x * m_X_Axis.y) / det};
    return true;
}

UI_Transform UI_Transform::Child(Vec2 offset, float rotation_Degrees, Vec2 scale) const
{
    UI_Transform child;
    child.m_Origin = Apply(offset);
    Vec2 x_Axis{scale.x, 0.0f};
    Vec2 y_Axis{0.0f, scale.y};
    // Unrotated elements skip the sine and cosine. A positive angle turns counterclockwise: at 90
    // degrees the x axis becomes (0, scale.x) and the y axis (-scale.y, 0).
    if (rotation_Degrees != 0.0f) {
        float r = rotation_Degrees * 0.017453292519943295f;
        float c = std::cos(r);
        float s = std::sin(r);
        x_Axis = {c * scale.x, s * scale.x};
        y_Axis = {-s * scale.y, c * scale.y};
    }
    // Axes are directions, so they go through Apply_Vector; Apply would add the parent's origin to
    // them.
    child.m_X_Axis = Apply_Vector(x_Axis);
    child.m_Y_Axis = Apply_Vector(y_Axis);
    return child;
}

Rect UI_Transform::Bounds_Of(const Rect& local) const
{
    // Under rotation any of the four corners can be the outermost one, so two opposite corners
    // would not be enough.
    Vec2 corners[4] = {Apply({local.x, local.y}), Apply({local.Right(), local.y}), Apply({local.x, local.Top()}),
                       Apply({local.Right(), local.Top()})};
    float min_X = corners[0].x, max_X = corners[0].x, min_Y = corners[0].y, max_Y = corners[0].y;
    for (const Vec2& corner : corners) {
        min_X = std::min(min_X, corner.x);
        max_X = std::max(max_X, corner.x);
        min_Y = std::min(min_Y, corner.y);
        max_Y = std::max(max_Y, corner.y);
    }
    return {min_X, min_Y, max_X - min_X, max_Y - min_Y};
}

UI_Rect& UI_Rect::Create(Scene_Object& parent, std::string name)
{
    Scene_Object& object = parent.Get_Scene().Create_Object(std::move(name), &parent);
    return object.Add_Component<UI_Rect>();
}

void UI_Rect::Set_Anchor_Min(Vec2 anchor)
{
    m_Anchor_Min = anchor;
    Mark_Layout_Dirty();
}

void UI_Rect::Set_Anchor_Max(Vec2 anchor)
{
    m_Anchor_Max = anchor;
    Mark_Layout_Dirty();
}

void UI_Rect::Set_Anchors(Vec2 min, Vec2 max)
{
    m_Anchor_Min = min;
    m_Anchor_Max = max;
    Mark_Layout_Dirty();
}

void UI_Rect::Set_Pivot(Vec2 pivot)
{
    m_Pivot = pivot;
    Mark_Layout_Dirty();
}

void UI_Rect::Set_Anchored_Position(Vec2 position)
{
    m_Anchored_Position = position;
    Mark_Layout_Dirty();
}

void UI_Rect::Set_Size_Delta(Vec2 size)
{
    m_Size_Delta = size;
    Mark_Layout_Dirty();
}

void UI_Rect::Set_Stretch()
{
    m_Anchor_Min = {0.0f, 0.0f};
    m_Anchor_Max = {1.0f, 1.0f};
    m_Anchored_Position = {};
    m_Size_Delta = {};
    Mark_Layout_Dirty();
}

// Moving one corner keeps the other where it is, so the size and the pivot's position both change.
void UI_Rect::Set_Offset_Min(Vec2 offset)
{
    Vec2 change = offset - Get_Offset_Min();
    // With pivot 0.5, size 100 and position 0, moving the lower offset from -50 to -30 gives size
    // 80 and position 10, so the upper offset stays at 50.
    m_Size_Delta -= change;
    m_Anchored_Position += Vec2{change.x * (1.0f - m_Pivot.x), change.y * (1.0f - m_Pivot.y)};
    Mark_Layout_Dirty();
}

void UI_Rect::Set_Offset_Max(Vec2 offset)
{
    Vec2 change = offset - Get_Offset_Max();
    m_Size_Delta += change;
    // The lower corner stays put here, so the pivot moves by its own fraction of the change: not
    // at all for pivot 0, fully for pivot 1.
    m_Anchored_Position += Vec2{change.x * m_Pivot.x, change.y * m_Pivot.y};
    Mark_Layout_Dirty();
}

void UI_Rect::Reparent(Scene_Object& parent, bool keep_Place)
{
    // Read before the parent changes, since Get_Rect may run a layout and would then answer for
    // the new place.
    Rect before = Get_Rect();
    // Scene-object world transforms mean nothing to interface elements, so they are not kept.
    Get_Object().Set_Parent(&parent, false);
    Mark_Layout_Dirty();
    if (!keep_Place) return;
    const UI_Rect* parent_Rect = Find_On(parent);
    if (!parent_Rect) return;
    Rect area = parent_Rect->Get_Rect();
    Vec2 anchor_Min{area.x + area.width * m_Anchor_Min.x, area.y + area.height * m_Anchor_Min.y};
    Vec2 anchor_Max{area.x + area.width * m_Anchor_Max.x, area.y + area.height * m_Anchor_Max.y};
    // Compute_Rect solved for the size delta: a width of 200 under a parent 500 wide with anchors
    // 0 and 1 gives -300.
    m_Size_Delta = Vec2{before.width, before.height} - (anchor_Max - anchor_Min);
    Vec2 reference{Lerp(anchor_Min.x, anchor_Max.x, m_Pivot.x), Lerp(anchor_Min.y, anchor_Max.y, m_Pivot.y)};
    Vec2 pivot_Position{before.x + before.width * m_Pivot.x, before.y + before.height * m_Pivot.y};
    m_Anchored_Position = pivot_Position - reference;
    // Marked a second time because the parent's Get_Rect above may have laid out the canvas with
    // the old position and size.
    Mark_Layout_Dirty();
}

void UI_Rect::Set_Ignore_Layout(bool ignore)
{
    m_Ignore_Layout = ignore;
    Mark_Layout_Dirty();
}

Rect UI_Rect::Compute_Rect(const Rect& parent) const
{
    Vec2 anchor_Min{parent.x + parent.width * m_Anchor_Min.x, parent.y + parent.height * m_Anchor_Min.y};
    Vec2 anchor_Max{parent.x + parent.width * m_Anchor_Max.x, parent.y + parent.height * m_Anchor_Max.y};
    Vec2 size = anchor_Max - anchor_Min + m_Size_Delta;
    // For a parent at x 0 and 400 wide, anchors 0.25 and 0.75, size delta 20, pivot 0.5 and
    // position 10: the anchors fall at 100 and 300, the width is 220, the reference 200, the pivot
    // 210 and the left edge 100.
    Vec2 reference{Lerp(anchor_Min.x, anchor_Max.x, m_Pivot.x), Lerp(anchor_Min.y, anchor_Max.y, m_Pivot.y)};
    Vec2 pivot_Position = reference + m_Anchored_Position;
    return {pivot_Position.x - size.x * m_Pivot.x, pivot_Position.y - size.y * m_Pivot.y, size.x, size.y};
}

Rect UI_Rect::Get_Rect() const
{
    // Without a canvas above it, the element returns the rectangle stored last.
    if (UI_Canvas* canvas = Find_Canvas()) canvas->Ensure_Layout();
    return m_Rect;
}

bool UI_Rect::Contains_Canvas_Point(Vec2 canvas_Point) const
{
    if (UI_Canvas* canvas = Find_Canvas()) canvas->Ensure_Layout();
    Vec2 local;
    // The order matters: `local` is filled in only when the inverse exists.
    return m_Transform.Inverse_Apply(canvas_Point, local) && m_Local_Rect.Contains(local);
}

UI_Rect* UI_Rect::Find_On(const Scene_Object& object)
{
    // UI_Rect is final, so comparing the exact type misses no derived class and makes the static
    // cast valid.
    for (const auto& component : object.Get_All_Components())
        if (typeid(*component) == typeid(UI_Rect) && component->Is_Alive()) return static_cast<UI_Rect*>(component.get());
    return nullptr;
}

UI_Canvas* UI_Rect::Find_Canvas() const { return Get_Object().Get_Component_In_Parent<UI_Canvas>(); }

const UI_Rect::Siblings& UI_Rect::Get_Siblings()
{
    Siblings& s = m_Siblings;
    const Scene_Object& object = Get_Object();
    // The starting count of -1 makes the first call search. Later a changed count shows additions
    // and removals, while a handle that was filled and is now empty shows a component replaced at
    // an equal count. The m_Had flags keep an element that never had a graphic from searching
    // every time.
    bool stale = s.m_Component_Count != object.Get_All_Components().size() || (s.m_Had_Graphic && !s.m_Graphic) ||
                 (s.m_Had_Layout && !s.m_Layout) || (s.m_Had_Group && !s.m_Group) || (s.m_Had_Scroll && !s.m_Scroll);
    if (!stale) return s;
    s.m_Component_Count = object.Get_All_Components().size();
    s.m_Graphic = object.Get_Component<UI_Graphic>();
    s.m_Layout = object.Get_Component<UI_Layout_Group>();
    s.m_Group = object.Get_Component<UI_Canvas_Group>();
    s.m_Scroll = object.Get_Component<UI_Scroll_List>();
    s.m_Text = dynamic_cast<UI_Text*>(s.m_Graphic.Get());
    s.m_Is_Canvas = object.Get_Component<UI_Canvas>() != nullptr;
    s.m_Had_Graphic = static_cast<bool>(s.m_Graphic);
    s.m_Had_Layout = static_cast<bool>(s.m_Layout);
    s.m_Had_Group = static_cast<bool>(s.m_Group);
    s.m_Had_Scroll = static_cast<bool>(s.m_Scroll);
    return s;
}

} // namespace engine
