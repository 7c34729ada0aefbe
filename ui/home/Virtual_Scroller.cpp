// Virtual_Scroller: the pooled rows, their places, and binding them to the rows on screen.
#include "ui/home/Virtual_Scroller.h"

#include "engine/Scene_Object.h"
#include "engine/Screen.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Scroll_List.h"

#include <algorithm>
#include <cmath>

// Shows a long list through a small pool of row objects that are moved and refilled as the content
// slides under the viewport. Create only wires viewport, scroll list and content together; rows
// are made once Set_Row_Count has given a count above 0. Set_Row_Count, Refresh, Scroll_To_Row and
// Late_Update lead to Layout_Rows, which reads the content's offset, grows the pool, places the
// rows and calls the binder. It gets true when the data may have changed and false when only the
// position did. The offset and screen size it stores let Late_Update skip idle frames.
Virtual_Scroller& Virtual_Scroller::Create(engine::Scene_Object& parent, std::string name, float row_Height, Row_Maker make,
                                           Row_Binder bind)
{
    engine::UI_Rect& viewport = engine::UI_Rect::Create(parent, std::move(name));
    viewport.Set_Stretch();
    engine::UI_Scroll_List& scroll = viewport.Get_Object().Add_Component<engine::UI_Scroll_List>();
    scroll.Set_Axes(false, true);
    scroll.Set_Movement(engine::UI_Scroll_Movement::Clamped);
    scroll.Set_Clipping(true);
    engine::UI_Rect& content = engine::UI_Rect::Create(viewport.Get_Object(), "Content");
    // Anchored and pivoted at the top edge, the content grows downwards and its anchored y is the
    // distance scrolled: 0 at the top, larger further down. The offset arithmetic below depends on
    // this.
    content.Set_Anchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.Set_Pivot({0.5f, 1.0f});
    content.Set_Size_Delta({0.0f, 0.0f});
    scroll.Set_Content(&content);
    Virtual_Scroller& scroller = viewport.Get_Object().Add_Component<Virtual_Scroller>();
    // The height is a divisor in Layout_Rows and Get_Top_Row, so 1 or less becomes 1.
    scroller.m_Row_Height = row_Height > 1.0f ? row_Height : 1.0f;
    scroller.m_Make = std::move(make);
    scroller.m_Bind = std::move(bind);
    scroller.m_Scroll = &scroll;
    scroller.m_Content = &content;
    return scroller;
}

void Virtual_Scroller::Set_Row_Count(int rows)
{
    m_Row_Count = std::max(0, rows);
    if (engine::UI_Rect* content = m_Content.Get()) content->Set_Size_Delta({0.0f, m_Row_Height * static_cast<float>(m_Row_Count)});
    // After a change of count the same index may stand for other data, so rows that keep their
    // index are bound again too.
    Layout_Rows(true);
}

void Virtual_Scroller::Refresh() { Layout_Rows(true); }

float Virtual_Scroller::Get_View_Height() const
{
    const engine::UI_Rect* viewport = Get_Component<engine::UI_Rect>();
    return viewport ? viewport->Get_Rect().height : 0.0f;
}

void Virtual_Scroller::Scroll_To_Row(int row)
{
    engine::UI_Rect* content = m_Content.Get();
    if (!content) return;
    const int target = std::clamp(row, 0, std::max(0, m_Row_Count - 1));
    // The largest offset that still fills the view: 20 rows of 100 in a view of 500 leave 1500, so
    // asking for row 18 (1800) stops at 1500 with row 19 at the bottom. A list shorter than the
    // view leaves 0.
    const float room = std::max(0.0f, m_Row_Height * static_cast<float>(m_Row_Count) - Get_View_Height());
    const float offset = std::min(m_Row_Height * static_cast<float>(target), room);
    // Movement left from a swipe would otherwise carry the content away from the row just chosen.
    if (engine::UI_Scroll_List* scroll = m_Scroll.Get()) scroll->Stop_Movement();
    content->Set_Anchored_Position({content->Get_Anchored_Position().x, offset});
    Layout_Rows(false);
}

int Virtual_Scroller::Get_Top_Row() const
{
    const engine::UI_Rect* content = m_Content.Get();
    if (!content || m_Row_Count == 0) return 0;
    const float offset = std::max(0.0f, content->Get_Anchored_Position().y);
    // The small addition absorbs rounding: an offset of 299.99 with rows of 100 gives 2.9999,
    // which would floor to row 2 instead of 3.
    return std::clamp(static_cast<int>(std::floor(offset / m_Row_Height + 0.001f)), 0, m_Row_Count - 1);
}

int Virtual_Scroller::Get_Row_Shown(int pool_Index) const
{
    if (pool_Index < 0 || pool_Index >= Get_Pool_Size()) return -1;
    const Pooled& entry = m_Pool[static_cast<std::size_t>(pool_Index)];
    return entry.m_Object && entry.m_Object->Is_Active_Self() ? entry.m_Row : -1;
}

engine::Scene_Object* Virtual_Scroller::Get_Row_Object(int pool_Index) const
{
    if (pool_Index < 0 || pool_Index >= Get_Pool_Size()) return nullptr;
    return m_Pool[static_cast<std::size_t>(pool_Index)].m_Object.Get();
}

void Virtual_Scroller::Late_Update()
{
    const engine::UI_Rect* content = m_Content.Get();
    if (!content) return;
    // Only a move or a new window size can change which rows show; an idle list lays nothing out.
    if (content->Get_Anchored_Position().y == m_Last_Offset && engine::Screen::Get_Size() == m_Last_Screen) return;
    Layout_Rows(false);
}

void Virtual_Scroller::Layout_Rows(bool rebind_All)
{
    engine::UI_Rect* content = m_Content.Get();
    if (!content || !m_Make) return;
    // Kept as read, before the clamp to 0, because Late_Update compares it with the raw position.
    m_Last_Offset = content->Get_Anchored_Position().y;
    m_Last_Screen = engine::Screen::Get_Size();
    const float offset = std::max(0.0f, m_Last_Offset);
    // A view of 450 with rows of 100 needs 5 rows, and 2 more cover the rows cut at both edges. A
    // shorter list needs only its own count.
    const int needed = std::min(m_Row_Count, static_cast<int>(std::ceil(Get_View_Height() / m_Row_Height)) + 2);
    while (Get_Pool_Size() < needed) {
        engine::Scene_Object& row = m_Make(content->Get_Object());
        m_Pool.push_back({engine::Handle<engine::Scene_Object>(&row), -1});
    }
    // Keeps the window inside the list: with 20 rows and 7 needed, the first is at most 13.
    const int first = std::clamp(static_cast<int>(std::floor(offset / m_Row_Height)), 0, std::max(0, m_Row_Count - needed));
    for (int i = 0; i < Get_Pool_Size(); ++i) {
        Pooled& entry = m_Pool[static_cast<std::size_t>(i)];
        engine::Scene_Object* object = entry.m_Object.Get();
        if (!object) continue;
        const int row = first + i;
        // The pool does not shrink, so surplus rows are switched off. Their index of -1 makes them
        // bind again when they return.
        if (i >= needed || row >= m_Row_Count) {
            object->Set_Active(false);
            entry.m_Row = -1;
            continue;
        }
        if (engine::UI_Rect* rect = engine::UI_Rect::Find_On(*object)) {
            rect->Set_Anchors({0.0f, 1.0f}, {1.0f, 1.0f});
            rect->Set_Pivot({0.5f, 1.0f});
            rect->Set_Size_Delta({0.0f, m_Row_Height});
            rect->Set_Anchored_Position({0.0f, -m_Row_Height * static_cast<float>(row)});
        }
        object->Set_Active(true);
        // Pool entry i holds row first + i, so scrolling by one row changes the index of every
        // shown entry and binds them all again.
        if ((rebind_All || entry.m_Row != row) && m_Bind) m_Bind(*object, row);
        entry.m_Row = row;
    }
}
