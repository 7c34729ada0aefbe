// Canvas scaling, the layout pass, hit testing, pointer routing to controls, and drawing.
#include "engine/UI_Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/Screen.h"
#include "engine/UI_Canvas_Group.h"
#include "engine/UI_Graphic.h"
#include "engine/UI_Layout_Group.h"
#include "engine/UI_Pointer_Handler.h"
#include "engine/UI_Scroll_List.h"
#include "engine/UI_Text.h"

namespace engine {

namespace {

// Lays out a tree of interface elements, draws it and routes pointers to its controls, all from
// one flat node list. Visit fills the list depth first, parents before children, and records where
// each branch ends, so drawing walks it forwards and can skip or clip whole branches, while hit
// testing walks it backwards to meet the topmost element first. Queries reuse the last layout
// while its key still matches; drawing always lays out afresh. Update turns input into hover,
// press, drag and wheel calls, holding a capture for each pressed pointer until it is released,
// vanishes or the canvas is disabled.
Rect Intersect(const Rect& a, const Rect& b)
{
    float left = std::max(a.x, b.x);
    float bottom = std::max(a.y, b.y);
    float right = std::min(a.Right(), b.Right());
    float top = std::min(a.Top(), b.Top());
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

UI_Pointer_Handler* As_Handler(Component* component) { return dynamic_cast<UI_Pointer_Handler*>(component); }

// Equal anchors leave no span on that axis, so the size delta is the size itself.
bool Is_Point_Anchored(float min, float max) { return min == max; }

} // namespace

void UI_Canvas::Set_Reference_Resolution(Vec2 resolution)
{
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes.
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f) || !std::isfinite(resolution.x) || !std::isfinite(resolution.y)) return;
    m_Reference_Resolution = resolution;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Canvas::Set_Match_Width_Or_Height(float match)
{
    m_Match = std::isfinite(match) ? Clamp01(match) : 0.5f;
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Canvas::Set_Scale_With_Screen(bool scale)
{
    m_Scale_With_Screen = scale;
    UI_Rect::Mark_Layout_Dirty();
}

float UI_Canvas::Compute_Scale(Vec2 screen, Vec2 reference, float match, bool scale_With_Screen)
{
    // A missing or empty screen or reference gives scale 1, which keeps the logarithms defined and
    // the later divisions by the scale away from zero.
    if (!scale_With_Screen || !(screen.x > 0.0f) || !(screen.y > 0.0f) || !(reference.x > 0.0f) || !(reference.y > 0.0f))
        return 1.0f;
    // Blending the logarithms treats doubling and halving as equal and opposite. A 2000x500 screen
    // against a 1000x1000 reference gives 1 and -1; a match of 0.5 gives 0 and so scale 1, where
    // averaging the ratios 2 and 0.5 would give 1.25.
    float log_Width = std::log2(screen.x / reference.x);
    float log_Height = std::log2(screen.y / reference.y);
    return std::exp2(Lerp(log_Width, log_Height, Clamp01(match)));
}

float UI_Canvas::Get_Scale()
{
    Ensure_Layout();
    return m_Scale;
}

Vec2 UI_Canvas::Get_Canvas_Size()
{
    Ensure_Layout();
    return m_Canvas_Size;
}

Vec2 UI_Canvas::Window_To_Canvas(Vec2 window_Point)
{
    Ensure_Layout();
    // Window y grows downward and canvas y upward, hence the flip. With scale 2 and a canvas 500
    // high, window point (100, 200) becomes (50, 400).
    return {window_Point.x / m_Scale, m_Canvas_Size.y - window_Point.y / m_Scale};
}

Vec2 UI_Canvas::Canvas_To_Window(Vec2 canvas_Point)
{
    Ensure_Layout();
    return {canvas_Point.x * m_Scale, (m_Canvas_Size.y - canvas_Point.y) * m_Scale};
}

UI_Canvas::Layout_Key UI_Canvas::Current_Key() const
{
    Engine* engine = Engine::Get_If_Exists();
    // A new frame, a bumped layout generation or a resized window makes the key differ. Without an
    // engine the frame part stays 0, so only the other two can.
    return {engine ? engine->Get_Time().Get_Frame_Count() : 0, UI_Rect::Get_Layout_Generation(), Screen::Get_Size()};
}

void UI_Canvas::Ensure_Layout()
{
    // While a layout is running, queries return at once and read the values reached so far,
    // instead of starting a second pass inside the first.
    if (m_In_Layout || Current_Key() == m_Layout_Key) return;
    Update_Layout();
}

void UI_Canvas::Update_Layout()
{
    if (m_In_Layout) return;
    m_In_Layout = true;
    Vec2 screen = Screen::Get_Size().To_Vec2();
    m_Scale = Compute_Scale(screen, m_Reference_Resolution, m_Match, m_Scale_With_Screen);
    m_Canvas_Size = screen / m_Scale;
    m_Nodes.clear();
    Parent_Frame root;
    root.m_Rect = {0.0f, 0.0f, m_Canvas_Size.x, m_Canvas_Size.y};
    Scene_Object& self = Get_Object();
    // With an element of its own, the canvas object is the single root and covers the canvas.
    // Otherwise each child element is laid out directly against the canvas rectangle, with its own
    // anchors and fitting applied.
    if (UI_Rect* own = UI_Rect::Find_On(self)) {
        Visit(*own, root, true, 0);
    } else {
        std::vector<UI_Rect*> top;
        Collect_Children(self, false, top);
        for (UI_Rect* rect : top) Visit(*rect, root, false, 0);
    }
    // Read after the visits, so a generation change made during the pass does not by itself cause
    // another one.
    m_Layout_Key = Current_Key();
    m_In_Layout = false;
}

void UI_Canvas::Collect_Children(const Scene_Object& object, bool layout_Only, std::vector<UI_Rect*>& out)
{
    out.clear();
    for (Scene_Object* child : object.Get_Children()) {
        // Skipping a child skips everything below it. The same goes for a child without a UI_Rect:
        // elements deeper in its branch are not reached.
        if (!child->Is_Alive() || !child->Is_Active_In_Hierarchy()) continue;
        UI_Rect* rect = UI_Rect::Find_On(*child);
        if (rect && !(layout_Only && rect->Is_Ignore_Layout())) out.push_back(rect);
    }
}

void UI_Canvas::Visit(UI_Rect& rect, const Parent_Frame& parent, bool is_Root, std::size_t depth)
{
    Scene_Object& object = rect.Get_Object();
    const UI_Rect::Siblings& siblings = rect.Get_Siblings();
    if (!is_Root && siblings.m_Is_Canvas) return;   // a nested canvas lays out, hit-tests and draws itself
    UI_Layout_Group* layout = siblings.m_Layout.Get();
    if (layout && !layout->Is_Enabled()) layout = nullptr;
    UI_Canvas_Group* group = siblings.m_Group.Get();
    if (group && !group->Is_Enabled()) group = nullptr;
    UI_Scroll_List* scroll = siblings.m_Scroll.Get();
    if (scroll && !scroll->Is_Enabled()) scroll = nullptr;

    // The canvas's own element always covers the canvas, whatever its settings.
    if (!is_Root) Apply_Fit(rect, parent.m_Rect);
    // Must follow Apply_Fit, which rewrites the size delta this rectangle is computed from.
    Rect area = is_Root ? parent.m_Rect : rect.Compute_Rect(parent.m_Rect);
    Vec2 pivot_Position{area.x + area.width * rect.m_Pivot.x, area.y + area.height * rect.m_Pivot.y};
    UI_Transform transform;
    if (is_Root) {
        transform.m_Origin = pivot_Position;
    } else {
        // The object's local position is an offset added to where the anchors put the pivot, so
        // animating it shifts the element without touching its layout.
        Vec3 moved = object.Get_Local_Position();
        transform = parent.m_Transform.Child(pivot_Position - parent.m_Pivot_Position + Vec2{moved.x, moved.y},
                                             object.Get_Local_Rotation(), object.Get_Local_Scale());
    }
    // m_Rect is the area before the transform; m_Local_Rect is the same area seen from the pivot.
    // A 100x40 element with a centred pivot gets the local rectangle (-50, -20, 100, 40), which
    // the transform then places on the canvas.
    rect.m_Rect = area;
    rect.m_Local_Rect = {area.x - pivot_Position.x, area.y - pivot_Position.y, area.width, area.height};
    rect.m_Transform = transform;
    // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 shows at 0.25. Blocking
    // can only be switched off on the way down, since a child cannot restore it under a parent
    // that does not block.
    float alpha = parent.m_Alpha * (group ? group->Get_Alpha() : 1.0f);
    bool blocks = parent.m_Blocks && (!group || group->Is_Blocking_Raycasts());
    rect.m_Alpha = alpha;

    // Kept as an index because visiting the children grows m_Nodes and may move its storage; the
    // reference below must not be used after that point.
    const std::size_t index = m_Nodes.size();
    Node& node = m_Nodes.emplace_back();
    node.m_Rect = &rect;
    node.m_Graphic = siblings.m_Graphic;
    node.m_Alpha = alpha;
    node.m_Blocks = blocks;
    node.m_Has_Clip = parent.m_Has_Clip;
    node.m_Clip = parent.m_Clip;

    Parent_Frame frame{area, pivot_Position, transform, alpha, blocks, parent.m_Has_Clip, parent.m_Clip};
    if (scroll && scroll->Is_Clipping()) {
        // The clip is the upright rectangle around the transformed viewport, so a rotated list
        // clips to its bounds rather than its exact outline. It applies to the children only; the
        // node itself keeps its parent's clip.
        Rect bounds = transform.Bounds_Of(rect.m_Local_Rect);
        frame.m_Clip = parent.m_Has_Clip ? Intersect(parent.m_Clip, bounds) : bounds;
        frame.m_Has_Clip = true;
        node.m_Clips_Children = true;
        node.m_Child_Clip = frame.m_Clip;
    }

    // Deeper visits add scratch lists, so this level's list is reached by index, never by reference.
    if (m_Children_By_Depth.size() <= depth) m_Children_By_Depth.resize(depth + 1);
    Collect_Children(object, false, m_Children_By_Depth[depth]);
    if (layout && !m_Children_By_Depth[depth].empty()) {
        // Children that ignore layout are left out of the arrangement but are still visited below.
        std::vector<UI_Rect*> placed;
        placed.reserve(m_Children_By_Depth[depth].size());
        for (UI_Rect* child : m_Children_By_Depth[depth])
            if (!child->Is_Ignore_Layout()) placed.push_back(child);
        // Runs before the children are visited, as it writes the anchors, sizes and positions that
        // their own visits read.
        Arrange_Children(placed, *layout, area);
    }
    for (std::size_t i = 0; i < m_Children_By_Depth[depth].size(); ++i)
        Visit(*m_Children_By_Depth[depth][i], frame, false, depth + 1);
    // One past the last descendant: node 3 with two childless children at 4 and 5 gets 6. Drawing
    // relies on this to jump over a branch and to close its clip.
    m_Nodes[index].m_End = static_cast<int>(m_Nodes.size());
}

// Content-size fitting: the fitted axes take the preferred size, whatever the anchors span.
void UI_Canvas::Apply_Fit(UI_Rect& rect, const Rect& parent_Rect)
{
    const UI_Rect::Siblings& siblings = rect.Get_Siblings();
    bool fit_Width = false;
    bool fit_Height = false;
    if (UI_Layout_Group* layout = siblings.m_Layout.Get(); layout && layout->Is_Enabled()) {
        fit_Width = layout->Is_Fit_Width();
        fit_Height = layout->Is_Fit_Height();
    } else if (UI_Text* text = siblings.m_Text.Get()) {
        fit_Width = text->Is_Fit_Width();
        fit_Height = text->Is_Fit_Height();
    }
    if (!fit_Width && !fit_Height) return;
    // The delta holds only what the anchors do not already span: a preferred width of 300 over a
    // span of 200 stores 100.
    Vec2 span{parent_Rect.width * (rect.m_Anchor_Max.x - rect.m_Anchor_Min.x),
              parent_Rect.height * (rect.m_Anchor_Max.y - rect.m_Anchor_Min.y)};
    if (fit_Width) rect.m_Size_Delta.x = Preferred_Size(rect, 0.0f).x - span.x;
    // Height comes second because Compute_Rect here already includes the fitted width, and the
    // preferred height can depend on that width, as with wrapped text.
    if (fit_Height) rect.m_Size_Delta.y = Preferred_Size(rect, rect.Compute_Rect(parent_Rect).width).y - span.y;
}

Vec2 UI_Canvas::Preferred_Size(UI_Rect& rect, float width_Hint)
{
    const UI_Rect::Siblings& siblings = rect.Get_Siblings();
    // Without a parent rectangle at hand, a stretched axis keeps the size it had at the last layout.
    Vec2 own{Is_Point_Anchored(rect.m_Anchor_Min.x, rect.m_Anchor_Max.x) ? rect.m_Size_Delta.x : rect.m_Rect.width,
             Is_Point_Anchored(rect.m_Anchor_Min.y, rect.m_Anchor_Max.y) ? rect.m_Size_Delta.y : rect.m_Rect.height};
    // A positive hint replaces the element's own width; zero or less means no hint.
    if (width_Hint > 0.0f) own.x = width_Hint;
    UI_Layout_Group* layout = siblings.m_Layout.Get();
    if (layout && layout->Is_Enabled()) {
        // A group that fits neither axis keeps its own size, so its children need not be measured.
        if (!layout->Is_Fit_Width() && !layout->Is_Fit_Height()) return own;
        std::vector<UI_Rect*> children;
        Collect_Children(rect.Get_Object(), true, children);
        float child_Hint = layout->Get_Child_Width_Hint({0.0f, 0.0f, own.x, own.y});
        std::vector<Vec2> sizes;
        sizes.reserve(children.size());
        // Measures from the leaves up: nested groups and texts answer first, each with the width
        // this group would give its children, and the group then sums up their sizes.
        for (UI_Rect* child : children) sizes.push_back(Preferred_Size(*child, child_Hint));
        Vec2 content = layout->Get_Content_Size(sizes, own);
        return {layout->Is_Fit_Width() ? content.x : own.x, layout->Is_Fit_Height() ? content.y : own.y};
    }
    if (UI_Text* text = siblings.m_Text.Get(); text && (text->Is_Fit_Width() || text->Is_Fit_Height())) {
        Vec2 size = text->Get_Preferred_Size(text->Is_Fit_Width() ? 0.0f : own.x, m_Scale);
        return {text->Is_Fit_Width() ? size.x : own.x, text->Is_Fit_Height() ? size.y : own.y};
    }
    return own;
}

// Children placed by a group hang from the group's top-left corner and keep their pivots.
void UI_Canvas::Arrange_Children(const std::vector<UI_Rect*>& children, UI_Layout_Group& layout, const Rect& area)
{
    if (children.empty()) return;
    float hint = layout.Get_Child_Width_Hint(area);
    // Sharing this list between groups works because measuring uses local lists and each
    // arrangement is finished before any child is visited. A call back into Arrange_Children from
    // within this loop would overwrite it.
    std::vector<Vec2>& sizes = m_Size_Scratch;
    sizes.clear();
    for (UI_Rect* child : children) sizes.push_back(Preferred_Size(*child, hint));
    std::vector<Rect>& placed = m_Placed_Scratch;
    layout.Arrange(area, sizes, placed);
    // Bounded by both lists, so children for which the group returned no rectangle keep their
    // previous settings.
    for (std::size_t i = 0; i < children.size() && i < placed.size(); ++i) {
        UI_Rect& child = *children[i];
        const Rect& r = placed[i];
        // Overwrites whatever anchors the child had, so a group's placement replaces its own
        // settings for good.
        child.m_Anchor_Min = {0.0f, 1.0f};
        child.m_Anchor_Max = {0.0f, 1.0f};
        child.m_Size_Delta = {r.width, r.height};
        // The offset runs from the area's top-left corner to the child's pivot, so y is normally
        // negative. In an area at x 0 with its top at 500, a 100x50 child placed at (10, 400) with
        // a centred pivot gets (60, -75).
        child.m_Anchored_Position = {r.x + r.width * child.m_Pivot.x - area.x, r.y + r.height * child.m_Pivot.y - area.Top()};
    }
}

void UI_Canvas::Raycast(Vec2 window_Point, std::vector<Handle<UI_Graphic>>& out)
{
    Ensure_Layout();
    Vec2 point = Window_To_Canvas(window_Point);
    // Children and later siblings come after what they are drawn over, so walking backwards yields
    // the topmost hit first, which Raycast_Top depends on. Hits are appended, and out is not
    // cleared.
    for (std::size_t i = m_Nodes.size(); i-- > 0;) {
        const Node& node = m_Nodes[i];
        UI_Rect* rect = node.m_Rect.Get();
        UI_Graphic* graphic = node.m_Graphic.Get();
        if (!rect || !graphic || !node.m_Blocks || !graphic->Is_Enabled() || !graphic->Is_Raycast_Target()) continue;
        // Checked again because the object may have been deactivated since the nodes were built.
        if (!rect->Get_Object().Is_Active_In_Hierarchy()) continue;
        if (node.m_Has_Clip && !node.m_Clip.Contains(point)) continue;
        Vec2 local;
        // Taking the point into the element's own space lets rotated and scaled elements be tested
        // against a plain rectangle.
        if (!rect->m_Transform.Inverse_Apply(point, local) || !rect->m_Local_Rect.Contains(local)) continue;
        out.emplace_back(graphic);
    }
}

UI_Graphic* UI_Canvas::Raycast_Top(Vec2 window_Point)
{
    std::vector<Handle<UI_Graphic>> hits;
    Raycast(window_Point, hits);
    return hits.empty() ? nullptr : hits.front().Get();
}

bool UI_Canvas::Is_Point_Over_UI(Vec2 window_Point) { return Raycast_Top(window_Point) != nullptr; }

bool UI_Canvas::Is_Pointer_Over_UI()
{
    Input_System* input = Input_System::Find();
    return input && input->Has_Pointer_Position() && Is_Point_Over_UI(input->Get_Pointer_Position());
}

bool UI_Canvas::Is_Point_Over_Any_Canvas(Vec2 window_Point)
{
    std::vector<UI_Canvas*> canvases = s_Canvases;
    for (UI_Canvas* canvas : canvases)
        if (canvas->Is_Point_Over_UI(window_Point)) return true;
    return false;
}

UI_Canvas* UI_Canvas::Find_Top_Canvas_At(Vec2 window_Point)
{
    std::vector<UI_Canvas*> canvases = s_Canvases;
    // Priority is compared before the hit test, so canvases that cannot win are not tested.
    UI_Canvas* top = nullptr;
    // Later canvases of one priority draw over earlier ones, as the draw registry orders them.
    for (UI_Canvas* canvas : canvases)
        if ((!top || canvas->m_Draw_Priority >= top->m_Draw_Priority) && canvas->Is_Point_Over_UI(window_Point)) top = canvas;
    return top;
}

void UI_Canvas::Raycast_All(Vec2 window_Point, std::vector<Handle<UI_Graphic>>& out)
{
    // Reversing first and then sorting stably puts later canvases ahead among equals. With A at
    // priority 0 and then B and C at 5, the result is C, B, A, matching the choice made by
    // Find_Top_Canvas_At.
    std::vector<UI_Canvas*> canvases(s_Canvases.rbegin(), s_Canvases.rend());
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const UI_Canvas* a, const UI_Canvas* b) { return a->m_Draw_Priority > b->m_Draw_Priority; });
    for (UI_Canvas* canvas : canvases) canvas->Raycast(window_Point, out);
}

void UI_Canvas::Emit_Draw_Commands(Draw_List& list)
{
    // Lays out whatever the key says, so changes that did not mark the layout dirty, such as a
    // moved object, still show in this frame.
    Update_Layout();
    UI_Draw_Context context;
    context.m_Scale = m_Scale;
    context.m_Canvas_Height = m_Canvas_Size.y;
    std::vector<int> clip_Ends;
    // A canvas rectangle starts at its bottom edge and a window rectangle at its top, so the flip
    // uses r.Top().
    auto window_Rect = [&](const Rect& r) {
        return Rect{r.x * m_Scale, (m_Canvas_Size.y - r.Top()) * m_Scale, r.width * m_Scale, r.height * m_Scale};
    };
    const int count = static_cast<int>(m_Nodes.size());
    for (int i = 0; i < count; ++i) {
        // Closes each clip whose branch ended before this node; nested lists that end together are
        // all popped here. It has to come before the visibility test, or a hidden node after a
        // list would delay the pop.
        while (!clip_Ends.empty() && clip_Ends.back() <= i) {
            list.Add({.m_Kind = Draw_Kind::Clip_Pop, .m_Space = Draw_Space::Screen});
            clip_Ends.pop_back();
        }
        const Node& node = m_Nodes[static_cast<std::size_t>(i)];
        UI_Rect* rect = node.m_Rect.Get();
        if (!rect || !rect->Get_Object().Is_Active_In_Hierarchy() || node.m_Alpha <= 0.0f) {
            // The loop's own increment then lands on m_End, the first node outside the branch.
            i = node.m_End - 1;   // the whole branch is hidden
            continue;
        }
        UI_Graphic* graphic = node.m_Graphic.Get();
        // Rows scrolled out of a list's viewport cost nothing to draw.
        if (graphic && node.m_Has_Clip && !node.m_Clip.Overlaps(rect->m_Transform.Bounds_Of(rect->m_Local_Rect))) graphic = nullptr;
        // Culling drops only this graphic. Its children are still walked, since they may reach
        // into the clip when their parent does not.
        if (graphic && graphic->Is_Enabled()) {
            context.m_Alpha = node.m_Alpha;
            context.m_Transform = &rect->m_Transform;
            context.m_Local_Rect = rect->m_Local_Rect;
            graphic->Emit(list, context);
        }
        // Pushed after the node's own graphic, so a list's background is not cut by the clip meant
        // for its rows. A node without children pushes nothing, because there would be nothing to
        // clip.
        if (node.m_Clips_Children && node.m_End > i + 1) {
            list.Add({.m_Kind = Draw_Kind::Clip_Push, .m_Space = Draw_Space::Screen, .m_Rect = window_Rect(node.m_Child_Clip)});
            clip_Ends.push_back(node.m_End);
        }
    }
    // Branches that run to the end of the list never meet the check above, so their clips are
    // popped here to keep pushes and pops paired.
    for (std::size_t i = 0; i < clip_Ends.size(); ++i) list.Add({.m_Kind = Draw_Kind::Clip_Pop, .m_Space = Draw_Space::Screen});
}

void UI_Canvas::On_Enable()
{
    // The order of enabling decides which canvas of equal priority is on top, and the check keeps
    // a canvas from being listed twice.
    if (std::find(s_Canvases.begin(), s_Canvases.end(), this) == s_Canvases.end()) s_Canvases.push_back(this);
    Draw_Sources::Add(this);
    UI_Rect::Mark_Layout_Dirty();
}

void UI_Canvas::On_Disable()
{
    std::erase(s_Canvases, this);
    Draw_Sources::Remove(this);
    // Controls held or hovered at this point get no up, end-drag or exit call from the canvas; one
    // that keeps pressed state has to reset it itself.
    m_Captures.clear();
    m_Hovered.Reset();
}

// ---- pointer routing ----

Component* UI_Canvas::Find_Handler(UI_Graphic* hit, bool needs_Drag, bool needs_Wheel) const
{
    if (!hit) return nullptr;
    const Scene_Object* top = &Get_Object();
    // Climbs from the hit graphic to the canvas object, so pressing a label inside a button finds
    // the button. Handlers that do not take the wanted drag or wheel are passed over, which lets a
    // scroll list receive a drag begun on a button in one of its rows.
    for (const Scene_Object* node = &hit->Get_Object(); node; node = node->Get_Parent()) {
        for (const auto& component : node->Get_All_Components()) {
            if (!component->Is_Active_And_Enabled()) continue;
            UI_Pointer_Handler* handler = As_Handler(component.get());
            if (!handler) continue;
            if ((needs_Drag && !handler->Handles_Drag()) || (needs_Wheel && !handler->Handles_Wheel())) continue;
            return component.get();
        }
        if (node == top) break;
    }
    return nullptr;
}

UI_Pointer_Event UI_Canvas::Make_Event(const Capture& capture, Vec2 window_Position, Vec2 previous)
{
    UI_Pointer_Event event;
    event.m_Pointer_Id = capture.m_Pointer_Id;
    event.m_Position = Window_To_Canvas(window_Position);
    event.m_Press_Position = Window_To_Canvas(capture.m_Press_Position);
    // Both ends are converted, so the delta is in canvas units with y upward: at scale 2, moving
    // 20 window units down gives a y of -10.
    event.m_Delta = event.m_Position - Window_To_Canvas(previous);
    return event;
}

void UI_Canvas::Begin_Press(const Pointer_State& pointer)
{
    // Uses where the pointer went down, not where it is now, as it may have moved within the
    // frame.
    Vec2 at = pointer.m_Press_Position;
    if (Find_Top_Canvas_At(at) != this) return;
    UI_Graphic* hit = Raycast_Top(at);
    Component* press = Find_Handler(hit, false, false);
    Component* drag = Find_Handler(hit, true, false);
    if (!press && !drag) return;
    Capture capture{pointer.m_Id, press, drag, at, at, false};
    // Stored before the control is called, so if the callback disables the canvas, this capture is
    // cleared along with the others.
    m_Captures.push_back(capture);
    if (UI_Pointer_Handler* handler = As_Handler(press)) handler->On_Pointer_Down(Make_Event(capture, at, at));
}

void UI_Canvas::Track(Capture& capture, const Pointer_State& pointer)
{
    Vec2 now = pointer.m_Position;
    if (now == capture.m_Last_Position) return;
    Vec2 previous = capture.m_Last_Position;
    // Updated even below the threshold, so the first drag event's delta covers only the latest
    // step. With a threshold of 10 and steps of 6, the drag starts at 12 with a delta of 6; the
    // full distance can be had from the press position.
    capture.m_Last_Position = now;
    UI_Pointer_Handler* drag = As_Handler(capture.m_Drag.Get());
    if (!drag) return;
    if (!capture.m_Dragging) {
        if (Distance(now, capture.m_Press_Position) < m_Drag_Threshold) return;
        capture.m_Dragging = true;
        Component* press = capture.m_Press.Get();
        // A control that takes both press and drag keeps its press, so its release can still count
        // as a click after dragging.
        if (press && press != capture.m_Drag.Get()) {
            // The drag takes the press over: the control pressed first lets go, without a click.
            capture.m_Press.Reset();
            if (UI_Pointer_Handler* pressed = As_Handler(press)) pressed->On_Pointer_Up(Make_Event(capture, now, previous), false);
        }
        // Looked up again after each callback, since the callback may have destroyed the dragged
        // control.
        drag = As_Handler(capture.m_Drag.Get());
        if (!drag) return;
        drag->On_Begin_Drag(Make_Event(capture, now, previous));
        drag = As_Handler(capture.m_Drag.Get());
        if (!drag) return;
    }
    drag->On_Drag(Make_Event(capture, now, previous));
}

void UI_Canvas::End_Press(Capture& capture, Vec2 window_Position, bool allow_Click)
{
    UI_Pointer_Event event = Make_Event(capture, window_Position, capture.m_Last_Position);
    if (capture.m_Dragging)
        if (UI_Pointer_Handler* drag = As_Handler(capture.m_Drag.Get())) drag->On_End_Drag(event);
    // Read only after the drag has ended, because that callback may have destroyed the pressed
    // control.
    Component* press = capture.m_Press.Get();
    if (UI_Pointer_Handler* handler = As_Handler(press)) {
        // A click needs the release to lead to the same control on the same top canvas. Pressing a
        // button's label and releasing on its edge counts, as both lead to the button; sliding off
        // it does not.
        bool is_Click = allow_Click && Find_Top_Canvas_At(window_Position) == this &&
                        Find_Handler(Raycast_Top(window_Position), false, false) == press;
        handler->On_Pointer_Up(event, is_Click);
    }
}

void UI_Canvas::Update_Hover(Vec2 mouse, bool has_Mouse)
{
    Component* now = nullptr;
    if (has_Mouse && Find_Top_Canvas_At(mouse) == this) now = Find_Handler(Raycast_Top(mouse), false, false);
    Component* before = m_Hovered.Get();
    if (now == before) return;
    m_Hovered = now;
    if (UI_Pointer_Handler* handler = As_Handler(before)) handler->On_Pointer_Exit();
    if (UI_Pointer_Handler* handler = As_Handler(now)) handler->On_Pointer_Enter();
}

void UI_Canvas::Update()
{
    Input_System* input = Input_System::Find();
    if (!input) return;
    // Without a mouse, or while touches are down, nothing is hovered and the last hovered control
    // is told that the pointer left.
    Update_Hover(input->Get_Mouse_Position(), input->Has_Mouse() && input->Get_Touch_Count() == 0);

    // Copies: controls called below may open panels, which can change what the canvas holds.
    const std::vector<Pointer_State> pointers = input->Get_Pointers();
    for (const Pointer_State& pointer : pointers) {
        // Searched afresh on each use, because callbacks may add or drop captures and so make an
        // earlier pointer into the list stale.
        auto find = [&]() -> Capture* {
            for (Capture& capture : m_Captures)
                if (capture.m_Pointer_Id == pointer.m_Id) return &capture;
            return nullptr;
        };
        auto drop = [&](std::int64_t id) {
            std::erase_if(m_Captures, [&](const Capture& c) { return c.m_Pointer_Id == id; });
        };
        bool release_Used = false;
        if (Capture* earlier = find(); earlier && pointer.m_Pressed_This_Frame) {
            // Let go and pressed again within the frame: the release ends the earlier press.
            Capture ended = *earlier;
            drop(pointer.m_Id);
            End_Press(ended, pointer.m_Press_Position, true);
            // The release flag of this frame belongs to the earlier press, so it must not end the
            // new one as well.
            release_Used = true;
        }
        // Tested again here because a callback from the earlier press may have disabled the
        // canvas.
        if (pointer.m_Pressed_This_Frame && Is_Active_And_Enabled()) Begin_Press(pointer);
        if (Capture* stored = find()) {
            // Worked on as a copy: a control's callback may disable the canvas, which drops every capture.
            Capture capture = *stored;
            Track(capture, pointer);
            // If the capture is gone, a callback dropped it, and writing it back would revive a
            // press that has already been given up.
            if (Capture* again = find()) *again = capture;
            else continue;
            // A tap shorter than a frame passes through Begin_Press, Track and End_Press in this
            // one pass.
            if (pointer.m_Released_This_Frame && !release_Used) {
                // Dropped before the control is called, so code run from the click no longer finds
                // this press among the captures.
                drop(pointer.m_Id);
                End_Press(capture, pointer.m_Position, true);
            }
        }
    }
    // Pointers that vanished without a release (a replay started, the input was reset) end unclicked.
    std::vector<Capture> orphans;
    for (const Capture& capture : m_Captures)
        if (!input->Find_Pointer(capture.m_Pointer_Id)) orphans.push_back(capture);
    for (Capture& orphan : orphans) {
        std::erase_if(m_Captures, [&](const Capture& c) { return c.m_Pointer_Id == orphan.m_Pointer_Id; });
        End_Press(orphan, orphan.m_Last_Position, false);
    }

    Vec2 wheel = input->Get_Wheel_Delta();
    if ((wheel.x != 0.0f || wheel.y != 0.0f) && input->Has_Mouse() && Find_Top_Canvas_At(input->Get_Mouse_Position()) == this) {
        // Goes to the nearest control that takes the wheel, so a list scrolls even with the mouse
        // over a button in its row.
        Component* target = Find_Handler(Raycast_Top(input->Get_Mouse_Position()), false, true);
        if (UI_Pointer_Handler* handler = As_Handler(target)) handler->On_Wheel(wheel);
    }
}

} // namespace engine
