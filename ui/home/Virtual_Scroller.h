// Virtual_Scroller: a vertical list that keeps only the rows on screen, re-filling them as it scrolls.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <functional>
#include <vector>

namespace engine {
class Scene_Object;
class UI_Rect;
class UI_Scroll_List;
}

// Sits on the viewport element beside its scroll list. Rows are made on demand (as many as fit the
// viewport, and two more) and each is bound to the row index it shows whenever the list moves, so a
// list of any length costs the same few rows. Rows are laid from the top, one row height apart.
class Virtual_Scroller final : public engine::Component {
public:
    using Row_Maker = std::function<engine::Scene_Object&(engine::Scene_Object& content)>;
    using Row_Binder = std::function<void(engine::Scene_Object& row, int row_Index)>;

    // A viewport filling `parent` (set its offsets after) with its clipped, clamped scroll list.
    static Virtual_Scroller& Create(engine::Scene_Object& parent, std::string name, float row_Height, Row_Maker make,
                                    Row_Binder bind);

    void Set_Row_Count(int rows);
    int Get_Row_Count() const { return m_Row_Count; }
    float Get_Row_Height() const { return m_Row_Height; }
    // Binds every shown row again (after the data behind them changed).
    void Refresh();
    // Puts `row` at the top without animation; a row before the first or after the last is taken
    // as that end, and the list never scrolls past its content.
    void Scroll_To_Row(int row);
    // The row index shown at the top of the viewport.
    int Get_Top_Row() const;
    // The row objects made so far, and the row index each shows (-1: none).
    int Get_Pool_Size() const { return static_cast<int>(m_Pool.size()); }
    int Get_Row_Shown(int pool_Index) const;
    engine::Scene_Object* Get_Row_Object(int pool_Index) const;
    engine::UI_Scroll_List* Get_Scroll_List() const { return m_Scroll.Get(); }
    engine::UI_Rect* Get_Content() const { return m_Content.Get(); }

    void Late_Update() override;

private:
    struct Pooled {
        engine::Handle<engine::Scene_Object> m_Object;
        int m_Row = -1;
    };
    void Layout_Rows(bool rebind_All);
    float Get_View_Height() const;

    float m_Row_Height = 100.0f;
    int m_Row_Count = 0;
    Row_Maker m_Make;
    Row_Binder m_Bind;
    std::vector<Pooled> m_Pool;
    engine::Handle<engine::UI_Scroll_List> m_Scroll;
    engine::Handle<engine::UI_Rect> m_Content;
    float m_Last_Offset = -1.0f;
    engine::Vec2_Int m_Last_Screen;
};
