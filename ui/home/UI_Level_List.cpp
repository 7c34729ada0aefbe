// UI_Level_List: building the list frame, the first scroll, the cell states and the pick of a level.
#include "ui/home/UI_Level_List.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/RootManager.h"
#include "save/SoundController.h"
#include "ui/home/Canvas_Home.h"
#include "ui/match/Fit_Width.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/UI_Home.h"
#include "ui/home/Virtual_Scroller.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_Waiting_Room.h"

#include <algorithm>

namespace {
// Runs the shared part of a level list: derived classes supply the rows, the saved progress and
// the title, while this code lays out the frame, works out the cell states and moves between
// panels. Build_Frame has to come first, since it sets the scroller and title handles and the
// cells per row that the other methods read. Opening then sizes the scroller from the level total
// and schedules the first scroll. Cells number levels from 1, but the unlock limit, the completion
// reads and Pick_Level use indexes from 0, so each conversion by one matters.
const std::string k_No_Text;
constexpr const char* k_Call_First_Scroll = "First_Scroll";
} // namespace

// Integer division finds the newest level's row, then one is taken off: with 3 cells per row,
// index 7 lies in row 2 and gives 1, while index 2 lies in row 0 and the resulting -1 becomes 0.
int UI_Level_List::Get_First_Scroll_Row(int max_Unlocked, int cells_Per_Row)
{
    const int per_Row = std::max(1, cells_Per_Row);
    return std::max(0, std::max(0, max_Unlocked) / per_Row - 1);
}

void UI_Level_List::Build_Frame(const Game_Content& content, int cells_Per_Row, float row_Height, float max_Width)
{
    m_Content = &content;
    // Kept at 1 or more because Get_Cell and OnReadyOpenUI divide by it.
    m_Cells_Per_Row = std::max(1, cells_Per_Row);
    engine::Scene_Object& self = Get_Object();
    engine::UI_Rect* rect = engine::UI_Rect::Find_On(self);
    if (rect) Screen_Kit::Plain(*rect, engine::Color::From_Bytes(8, 6, 20, 120));
    engine::UI_Rect& panel = Screen_Kit::Stretch(self, "Panel");
    panel.Set_Top(70.0f);
    panel.Set_Bottom(18.0f);
    Screen_Kit::Image(panel, "ui/panel", true);
    Fit_Width::Add_To(panel.Get_Object(), max_Width, 12.0f);
    m_Txt_Title = &Screen_Kit::Header(panel.Get_Object(), 420.0f, 50.0f);
    engine::UI_Button& back = Home_Kit::Round_Button(self, "Btn_Back", {0.0f, 1.0f}, {14.0f, -10.0f}, "icon/back", 76.0f);
    back.Add_On_Click(*this, [this] { _Btn_Close_OnClick(); });
    Virtual_Scroller& scroller = Virtual_Scroller::Create(
        panel.Get_Object(), "Scroll_View", row_Height, [this](engine::Scene_Object& content_Object) -> engine::Scene_Object& {
            return Make_Row(content_Object);
        },
        [this](engine::Scene_Object& row, int row_Index) { Bind_Row(row, row_Index); });
    if (engine::UI_Rect* view = scroller.Get_Object().Get_Component<engine::UI_Rect>()) {
        view->Set_Top(44.0f);
        view->Set_Bottom(20.0f);
        view->Set_Left(16.0f);
        view->Set_Right(16.0f);
    }
    m_Scroller = &scroller;
    // A hidden list ignores the language change, since OnReadyOpenUI calls Refresh_Texts at the
    // next opening anyway.
    engine::Localization::Add_Listener(*this, [this] {
        if (Get_Object().Is_Active_In_Hierarchy()) Refresh_Texts();
    });
}

int UI_Level_List::Get_Total_Level() const { return std::max(0, Read_Total_Level()); }

LevelCellData UI_Level_List::Make_Cell_Data(int level) const
{
    LevelCellData cell;
    cell.m_Level = level;
    cell.m_Max_Unlocked = Get_Max_Unlocked();
    // Level 4 has index 3, so it is locked while the limit is 2 and opens once the limit reaches
    // 3.
    cell.m_Is_Locked = level - 1 > cell.m_Max_Unlocked;
    // The short circuit asks for completion only on unlocked levels, so a locked cell is neither
    // complete nor highlighted.
    cell.m_Is_Complete = !cell.m_Is_Locked && Read_Is_Complete(level - 1);
    cell.m_Is_Highlight = !cell.m_Is_Locked && !cell.m_Is_Complete;
    // A limit of 0 puts the hand on level 1 and a limit of 1 on level 2; from 2 on no cell has it.
    cell.m_Is_Hand = cell.m_Max_Unlocked < 2 && level == cell.m_Max_Unlocked + 1;
    return cell;
}

std::optional<LevelCellData> UI_Level_List::Get_Cell(int level) const
{
    const Virtual_Scroller* scroller = m_Scroller.Get();
    if (!scroller || level < 1 || level > Get_Total_Level()) return std::nullopt;
    const int row = (level - 1) / m_Cells_Per_Row;
    // Pooled rows are reused for different row indexes, so the search compares the row each one
    // shows now, not its place in the pool.
    for (int i = 0; i < scroller->Get_Pool_Size(); ++i)
        if (scroller->Get_Row_Shown(i) == row) return Make_Cell_Data(level);
    return std::nullopt;
}

const std::string& UI_Level_List::Get_Txt_Title() const
{
    const engine::UI_Text* title = m_Txt_Title.Get();
    return title ? title->Get_Text() : k_No_Text;
}

void UI_Level_List::OnReadyOpenUI()
{
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Home* home = canvas->Get_UI_Home(); home && home->Get_Object().Is_Active_Self()) home->Close_UI();
    Refresh_Texts();
    if (Virtual_Scroller* scroller = m_Scroller.Get()) {
        // Rounds up so that a partly filled last row counts: 10 levels at 3 per row give (10 + 2)
        // / 3 = 4 rows.
        scroller->Set_Row_Count((Get_Total_Level() + m_Cells_Per_Row - 1) / m_Cells_Per_Row);
        scroller->Refresh();
    }
    // The unlock limit and the scroller are read when the call fires, not when it is scheduled.
    Schedule_Call(
        k_Call_First_Scroll, k_Delay_First_Scroll,
        [this] {
            if (Virtual_Scroller* scroller = m_Scroller.Get())
                scroller->Scroll_To_Row(Get_First_Scroll_Row(Get_Max_Unlocked(), m_Cells_Per_Row));
        },
        engine::Time_Kind::Real);
}

void UI_Level_List::Refresh_Texts()
{
    if (engine::UI_Text* title = m_Txt_Title.Get()) title->Set_Text(Title_Text());
    if (Virtual_Scroller* scroller = m_Scroller.Get()) scroller->Refresh();
}

void UI_Level_List::_Btn_Close_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    Close_UI();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Home* home = canvas->Get_UI_Home()) home->Open_UI();
}

void UI_Level_List::Pick_Level(int level_Index)
{
    // The limit itself passes, being the newest unlocked index; a refused pick leaves the list
    // open and the stored level unchanged.
    if (level_Index < 0 || level_Index >= Get_Total_Level() || level_Index > Get_Max_Unlocked()) return;
    SoundController::Play_Sound_Plays();
    // Stored before any panel changes, so whatever opens next finds the new choice in place.
    Store_Level(level_Index);
    Close_UI();
    Canvas_Home* canvas = Canvas_Home::Instance();
    if (!canvas) return;
    if (UI_Home* home = canvas->Get_UI_Home(); home && home->Get_Object().Is_Active_Self()) home->Close_UI();
    if (UI_Waiting_Room* room = canvas->Get_UI_Waiting_Room()) room->Open_UI();
}
