// UI_Canvas: the root of an interface tree; scales it to the window, lays it out, hit-tests, routes pointers and draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Draw_List.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"
#include "engine/UI_Rect.h"

namespace engine {

class UI_Graphic;
class UI_Layout_Group;
struct Pointer_State;
struct UI_Pointer_Event;
class UI_Pointer_Handler;

// The canvas works in canvas units: the reference resolution scaled to the window, keeping the width
// (match 0), the height (match 1) or a blend in between (taken in log space, so a tall phone and a wide
// desktop both keep their layout). Canvas space has y upward from the lower-left corner; window pixels
// have y downward from the top-left.
//
// Layout runs when something is asked of it (a rectangle, a hit test, a picture) and an interface
// setting changed or a new frame began; a picture always lays out afresh so that animations of the
// frame show. Drawing happens only when the renderer asks (Emit_Draw_Commands), in hierarchy order:
// an element, then its children. Inactive objects and branches at alpha 0 draw nothing.
//
// A canvas inside another canvas's tree is left to itself: it covers the whole screen with its own
// scale and draws at its own priority.
//
// Each frame the canvas routes the input system's pointers to its controls: presses, drags past the
// drag threshold, releases, hover (mouse only) and the wheel. Only the topmost canvas under a point
// takes a press there.
class UI_Canvas final : public Component, public Draw_Source {
public:
    // Above the world's sprites, which draw at priority 0.
    static constexpr int k_Default_Draw_Priority = 100;

    Vec2 Get_Reference_Resolution() const { return m_Reference_Resolution; }
    // Sizes that are not positive are refused.
    void Set_Reference_Resolution(Vec2 resolution);
    float Get_Match_Width_Or_Height() const { return m_Match; }
    void Set_Match_Width_Or_Height(float match);
    bool Is_Scale_With_Screen() const { return m_Scale_With_Screen; }
    // Off: one canvas unit per window pixel.
    void Set_Scale_With_Screen(bool scale);
    int Get_Draw_Priority() const override { return m_Draw_Priority; }
    void Set_Draw_Priority(int priority) { m_Draw_Priority = priority; }
    // Window pixels a pointer must travel before a press turns into a drag.
    float Get_Drag_Threshold() const { return m_Drag_Threshold; }
    void Set_Drag_Threshold(float pixels) { m_Drag_Threshold = pixels >= 0.0f ? pixels : 0.0f; }

    // Window pixels per canvas unit for a window of `screen` pixels.
    static float Compute_Scale(Vec2 screen, Vec2 reference, float match, bool scale_With_Screen);
    float Get_Scale();
    Vec2 Get_Canvas_Size();
    Vec2 Window_To_Canvas(Vec2 window_Point);
    Vec2 Canvas_To_Window(Vec2 canvas_Point);

    void Ensure_Layout();
    void Update_Layout();

    // Graphics that take pointer hits under a window point, topmost first.
    void Raycast(Vec2 window_Point, std::vector<Handle<UI_Graphic>>& out);
    bool Is_Point_Over_UI(Vec2 window_Point);
    bool Is_Pointer_Over_UI();

    // Across every enabled canvas, the topmost canvas first.
    static bool Is_Point_Over_Any_Canvas(Vec2 window_Point);
    static void Raycast_All(Vec2 window_Point, std::vector<Handle<UI_Graphic>>& out);
    static UI_Canvas* Find_Top_Canvas_At(Vec2 window_Point);

    void Emit_Draw_Commands(Draw_List& list) override;

    // Elements laid out at the last layout.
    int Get_Element_Count() const { return static_cast<int>(m_Nodes.size()); }

    void On_Enable() override;
    void On_Disable() override;
    void Update() override;

private:
    struct Node {
        Handle<UI_Rect> m_Rect;
        Handle<UI_Graphic> m_Graphic;
        int m_End = 0;                  // one past the last node of this element's branch
        float m_Alpha = 1.0f;
        bool m_Blocks = true;
        bool m_Has_Clip = false;        // clipped by a scroll list above it
        bool m_Clips_Children = false;
        Rect m_Clip;                    // canvas units
        Rect m_Child_Clip;
    };
    struct Parent_Frame {
        Rect m_Rect;
        Vec2 m_Pivot_Position;
        UI_Transform m_Transform;
        float m_Alpha = 1.0f;
        bool m_Blocks = true;
        bool m_Has_Clip = false;
        Rect m_Clip;
    };
    struct Layout_Key {
        std::int64_t m_Frame = -1;
        std::uint64_t m_Generation = 0;
        Vec2_Int m_Screen;
        bool operator==(const Layout_Key&) const = default;
    };
    struct Capture {
        std::int64_t m_Pointer_Id = 0;
        Handle<Component> m_Press;
        Handle<Component> m_Drag;
        Vec2 m_Press_Position;       // window pixels
        Vec2 m_Last_Position;
        bool m_Dragging = false;
    };

    Layout_Key Current_Key() const;
    void Visit(UI_Rect& rect, const Parent_Frame& parent, bool is_Root, std::size_t depth);
    void Apply_Fit(UI_Rect& rect, const Rect& parent_Rect);
    Vec2 Preferred_Size(UI_Rect& rect, float width_Hint);
    void Arrange_Children(const std::vector<UI_Rect*>& children, UI_Layout_Group& layout, const Rect& area);
    // Active children that are interface elements, in order; `layout_Only` leaves out those ignoring layout.
    static void Collect_Children(const Scene_Object& object, bool layout_Only, std::vector<UI_Rect*>& out);

    UI_Graphic* Raycast_Top(Vec2 window_Point);
    Component* Find_Handler(UI_Graphic* hit, bool needs_Drag, bool needs_Wheel) const;
    UI_Pointer_Event Make_Event(const Capture& capture, Vec2 window_Position, Vec2 previous);
    void Begin_Press(const Pointer_State& pointer);
    void Track(Capture& capture, const Pointer_State& pointer);
    void End_Press(Capture& capture, Vec2 window_Position, bool allow_Click);
    void Update_Hover(Vec2 mouse, bool has_Mouse);

    Vec2 m_Reference_Resolution{1280.0f, 720.0f};
    float m_Match = 0.5f;
    bool m_Scale_With_Screen = true;
    int m_Draw_Priority = k_Default_Draw_Priority;
    float m_Drag_Threshold = 10.0f;

    float m_Scale = 1.0f;
    Vec2 m_Canvas_Size;
    Layout_Key m_Layout_Key;
    bool m_In_Layout = false;
    std::vector<Node> m_Nodes;
    std::vector<std::vector<UI_Rect*>> m_Children_By_Depth;   // scratch of the layout pass, kept to spare allocations
    std::vector<Vec2> m_Size_Scratch;
    std::vector<Rect> m_Placed_Scratch;

    std::vector<Capture> m_Captures;
    Handle<Component> m_Hovered;

    static inline std::vector<UI_Canvas*> s_Canvases;
};

} // namespace engine
