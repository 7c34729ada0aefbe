// UI_Rect: the rectangle of one interface element (anchors, pivot, position, size) and where layout put it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

namespace engine {

class UI_Canvas;
class UI_Canvas_Group;
class UI_Graphic;
class UI_Layout_Group;
class UI_Scroll_List;
class UI_Text;

// Maps an element's own space (canvas units, origin at its pivot) to canvas space. Scene object scale
// and rotation build it, so a panel scaled by its opening animation scales its children with it.
struct UI_Transform {
    Vec2 m_Origin;
    Vec2 m_X_Axis{1.0f, 0.0f};
    Vec2 m_Y_Axis{0.0f, 1.0f};

    Vec2 Apply(Vec2 local) const { return m_Origin + m_X_Axis * local.x + m_Y_Axis * local.y; }
    Vec2 Apply_Vector(Vec2 local) const { return m_X_Axis * local.x + m_Y_Axis * local.y; }
    // False when the transform squashes space flat (a scale of 0), where nothing can be hit.
    bool Inverse_Apply(Vec2 canvas_Point, Vec2& local) const;
    // This transform followed by a child's: moved by `offset`, then rotated, then scaled.
    UI_Transform Child(Vec2 offset, float rotation_Degrees, Vec2 scale) const;
    // Axis-aligned bounds of a local rectangle in canvas space.
    Rect Bounds_Of(const Rect& local) const;
};

// Canvas units grow upward from the canvas's lower-left corner. The element's rectangle comes from its
// parent's: the anchors pick two corners of the parent as fractions, the size delta adds to the span
// between them, and the anchored position moves the pivot from its anchor reference point.
// The scene object's own transform does not take part in layout: its local position (x, y) moves the
// element and its local scale and rotation act about the pivot, which is what animations change.
class UI_Rect final : public Component {
public:
    // A new child element with a rectangle, in the parent's scene.
    static UI_Rect& Create(Scene_Object& parent, std::string name);

    Vec2 Get_Anchor_Min() const { return m_Anchor_Min; }
    Vec2 Get_Anchor_Max() const { return m_Anchor_Max; }
    Vec2 Get_Pivot() const { return m_Pivot; }
    Vec2 Get_Anchored_Position() const { return m_Anchored_Position; }
    Vec2 Get_Size_Delta() const { return m_Size_Delta; }
    void Set_Anchor_Min(Vec2 anchor);
    void Set_Anchor_Max(Vec2 anchor);
    void Set_Anchors(Vec2 min, Vec2 max);
    void Set_Pivot(Vec2 pivot);
    void Set_Anchored_Position(Vec2 position);
    void Set_Size_Delta(Vec2 size);
    // Anchors at the parent's corners and no offsets: the element fills its parent.
    void Set_Stretch();

    // The lower-left and upper-right corners relative to their anchors.
    Vec2 Get_Offset_Min() const { return m_Anchored_Position - Vec2{m_Size_Delta.x * m_Pivot.x, m_Size_Delta.y * m_Pivot.y}; }
    Vec2 Get_Offset_Max() const
    {
        return m_Anchored_Position + Vec2{m_Size_Delta.x * (1.0f - m_Pivot.x), m_Size_Delta.y * (1.0f - m_Pivot.y)};
    }
    void Set_Offset_Min(Vec2 offset);
    void Set_Offset_Max(Vec2 offset);
    // One edge's inset from its anchor: left and bottom as given, right and top measured inward (so
    // stored negated), the other coordinate of the same corner kept.
    void Set_Left(float left) { Set_Offset_Min({left, Get_Offset_Min().y}); }
    void Set_Right(float right) { Set_Offset_Max({-right, Get_Offset_Max().y}); }
    void Set_Top(float top) { Set_Offset_Max({Get_Offset_Max().x, -top}); }
    void Set_Bottom(float bottom) { Set_Offset_Min({Get_Offset_Min().x, bottom}); }

    // Moves the element under another parent, keeping its anchors and pivot. With `keep_Place` its
    // position and size change so that it stays where it is on the screen (a button lifted into a
    // tutorial frame); without, it takes the same settings inside the new parent. The scene object's
    // own offset, scale and rotation are kept as they are either way.
    void Reparent(Scene_Object& parent, bool keep_Place);

    // Layout groups leave an element that ignores layout where its own rectangle puts it.
    bool Is_Ignore_Layout() const { return m_Ignore_Layout; }
    void Set_Ignore_Layout(bool ignore);

    // The rectangle inside `parent` that these settings give (canvas units).
    Rect Compute_Rect(const Rect& parent) const;

    // Where the last layout put the element, canvas units, before its scene-object transform; brings
    // the canvas's layout up to date first.
    Rect Get_Rect() const;
    // Whether a canvas point lies on the element as drawn (its transform included).
    bool Contains_Canvas_Point(Vec2 canvas_Point) const;
    const UI_Transform& Get_Transform() const { return m_Transform; }
    // The last layout's rectangle relative to the pivot: the space Get_Transform() maps from.
    const Rect& Get_Local_Rect() const { return m_Local_Rect; }
    // Group alpha of the element and its ancestors, as of the last layout.
    float Get_Alpha() const { return m_Alpha; }
    UI_Canvas* Find_Canvas() const;
    // The object's element, found without a cast: layout asks this for every child of every element.
    static UI_Rect* Find_On(const Scene_Object& object);

    // Any change to an interface element calls this so canvases lay out again before they are used.
    static void Mark_Layout_Dirty() { ++s_Layout_Generation; }
    static std::uint64_t Get_Layout_Generation() { return s_Layout_Generation; }

    // Elements shown, hidden, made or destroyed change the layout too.
    void On_Enable() override { Mark_Layout_Dirty(); }
    void On_Disable() override { Mark_Layout_Dirty(); }

private:
    friend class UI_Canvas;

    // The interface components next to this one, found once and found again when components change.
    struct Siblings {
        std::size_t m_Component_Count = static_cast<std::size_t>(-1);
        Handle<UI_Graphic> m_Graphic;
        Handle<UI_Layout_Group> m_Layout;
        Handle<UI_Canvas_Group> m_Group;
        Handle<UI_Scroll_List> m_Scroll;
        Handle<UI_Text> m_Text;        // the graphic, when it is a text
        bool m_Is_Canvas = false;      // a canvas of its own, which an outer canvas leaves alone
        bool m_Had_Graphic = false;
        bool m_Had_Layout = false;
        bool m_Had_Group = false;
        bool m_Had_Scroll = false;
    };
    const Siblings& Get_Siblings();

    Vec2 m_Anchor_Min{0.5f, 0.5f};
    Vec2 m_Anchor_Max{0.5f, 0.5f};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_Anchored_Position;
    Vec2 m_Size_Delta{100.0f, 100.0f};
    bool m_Ignore_Layout = false;

    // Written by the canvas's layout.
    Rect m_Rect;
    Rect m_Local_Rect;          // m_Rect relative to the pivot, the space m_Transform maps from
    UI_Transform m_Transform;
    float m_Alpha = 1.0f;
    Siblings m_Siblings;

    static inline std::uint64_t s_Layout_Generation = 1;
};

} // namespace engine
