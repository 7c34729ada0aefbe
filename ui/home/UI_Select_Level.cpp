// UI_Select_Level: the story cards (number, name, lock, highlight, tutorial hand) and the story pick.
#include "ui/home/UI_Select_Level.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/Save_Batch.h"
#include "ui/home/Home_Level_Card.h"
#include "ui/home/Virtual_Scroller.h"
#include "ui/match/Screen_Kit.h"

#include <array>

namespace {

// The size of the fixed array in each row. Create caps the configured number of cards with it,
// which keeps the cell indexes in Make_Row and Bind_Row inside the array.
constexpr int k_Max_Cells = 6;

// One row of story cards (LevelCellView): the level number each card shows, and its parts
// (LevelRowCellView).
class LevelCellView final : public engine::Component {
public:
    struct Cell {
        Home_Level_Card m_Card;
        engine::Handle<engine::UI_Text> m_Txt_Name;
        // The level number as shown, counted from 1; 0 means that no level has been bound yet.
        int m_Level = 0;
    };
    std::array<Cell, k_Max_Cells> m_Cells;
    // Only the first m_Count cells are built; the rest of the array keeps empty handles, so loops
    // must stop here and not at k_Max_Cells.
    int m_Count = 0;
};

} // namespace

UI_Select_Level& UI_Select_Level::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Select_Level");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    UI_Select_Level& list = rect.Get_Object().Add_Component<UI_Select_Level>();
    // A configured width of 2 is used as it is, while 8 would be cut to 6.
    list.Build_Frame(content, std::min(k_Max_Cells, content.m_Data_Home_Screens.m_Cells_Per_Row_Story), 210.0f, 820.0f);
    return list;
}

int UI_Select_Level::Get_Max_Unlocked() const { return DataSaved::Get_Max_Level_Unlocked_Index(); }
bool UI_Select_Level::Read_Is_Complete(int level_Index) const { return DataSaved::Get_Level_Complete(level_Index); }

int UI_Select_Level::Read_Total_Level() const
{
    // The manager's total comes first; with no RootManager instance the total is counted from the
    // same level set that Bind_Row takes the names from.
    if (const RootManager* root = RootManager::Instance()) return root->Get_Total_Level();
    return static_cast<int>(Get_Content().Get_Data_Info_Level_Manager(false, RootManager::Check_AB_Level_Very_Hard()).m_All_Level.size());
}

std::string UI_Select_Level::Title_Text() const { return Screen_Kit::Pick("Story", "Cốt truyện"); }

// The mode and the level are written under one batch and committed together, so the save does not
// pair the story mode with a level from an earlier pick. The index counts from 0.
void UI_Select_Level::Store_Level(int level_Index)
{
    Save_Batch batch;
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    DataSaved::Set_Current_Loading_Level(level_Index);
    batch.Commit();
}

// Builds an empty row that belongs to no level yet. Bind_Row gives it its numbers and can do so
// again whenever the row is reused for another place in the list.
engine::Scene_Object& UI_Select_Level::Make_Row(engine::Scene_Object& content)
{
    engine::UI_Rect& row = engine::UI_Rect::Create(content, "LevelCellView");
    LevelCellView& view = row.Get_Object().Add_Component<LevelCellView>();
    view.m_Count = Get_Cells_Per_Row();
    for (int c = 0; c < view.m_Count; ++c) {
        LevelCellView::Cell& cell = view.m_Cells[static_cast<std::size_t>(c)];
        cell.m_Card = Home_Level_Card::Build(row.Get_Object(), "LevelRowCellView", c, view.m_Count, 64.0f);
        engine::UI_Rect& name = Screen_Kit::Element(cell.m_Card.m_Card->Get_Object(), "Name", {0.5f, 0.0f},
                                                    {0.0f, 18.0f}, {240.0f, 34.0f});
        cell.m_Txt_Name = &Screen_Kit::Text(name, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
        engine::Handle<LevelCellView> self(&view);
        // The level is looked up at the tap and not captured here, because the same card shows
        // different levels as rows are bound again. The handle covers a row that no longer exists.
        // Cards count from 1 and Pick_Level from 0, so the card of level 7 picks index 6.
        cell.m_Card.m_Button->Add_On_Click(*this, [this, self, c] {
            if (const LevelCellView* cells = self.Get()) Pick_Level(cells->m_Cells[static_cast<std::size_t>(c)].m_Level - 1);
        });
    }
    return row.Get_Object();
}

void UI_Select_Level::Bind_Row(engine::Scene_Object& row, int row_Index)
{
    LevelCellView* view = row.Get_Component<LevelCellView>();
    if (!view) return;
    const Data_Info_Level_Manager& set = Get_Content().Get_Data_Info_Level_Manager(false, RootManager::Check_AB_Level_Very_Hard());
    for (int c = 0; c < view->m_Count; ++c) {
        LevelCellView::Cell& cell = view->m_Cells[static_cast<std::size_t>(c)];
        // With two cards to a row, row 2 and cell 1 give 2 * 2 + 1 + 1 = level 6.
        const int level = row_Index * view->m_Count + c + 1;
        engine::Scene_Object* object = cell.m_Card.m_Object.Get();
        if (!object) continue;
        cell.m_Level = level;
        // The last row may be only partly filled: with 5 levels and two cards to a row, row 2
        // shows level 5 and hides the card for 6. Setting the state both ways also brings a card
        // back when its row is reused higher up.
        object->Set_Active(level <= Get_Total_Level());
        // Stops before the name lookup below, which would otherwise ask the set for a level past
        // its end.
        if (level > Get_Total_Level()) continue;
        const LevelCellData data = Make_Cell_Data(level);
        Home_Level_Card::Show_State(cell.m_Card, data, data.m_Is_Complete ? "home/cell_story_done" : "home/cell_story",
                                    "home/cell_story_locked");
        if (engine::UI_Text* name = cell.m_Txt_Name.Get())
            name->Set_Text(Screen_Kit::Pick(set.Get_Data_Info_Level(level - 1).m_Name_Level));
    }
}

// Searches only the rows the scroller has built, so a level scrolled out of view gives nullptr, as
// does a list without a scroller; callers must check.
engine::UI_Button* UI_Select_Level::Get_Cell_Button(int level) const
{
    const Virtual_Scroller* scroller = Get_Scroller();
    for (int i = 0; scroller && i < scroller->Get_Pool_Size(); ++i) {
        const engine::Scene_Object* row = scroller->Get_Row_Object(i);
        // A pooled row with a negative shown index is not in use, but its cells still hold the
        // levels of their last binding, so it has to be skipped.
        const LevelCellView* view = row && scroller->Get_Row_Shown(i) >= 0 ? row->Get_Component<LevelCellView>() : nullptr;
        for (int c = 0; view && c < view->m_Count; ++c)
            if (view->m_Cells[static_cast<std::size_t>(c)].m_Level == level) return view->m_Cells[static_cast<std::size_t>(c)].m_Card.m_Button.Get();
    }
    return nullptr;
}
