// UI_Level_List: what the story and challenge level lists share — the frame, the scroller, the pick.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"

#include <optional>
#include <string>

namespace engine {
class UI_Button;
class UI_Text;
}
class Game_Content;
class Virtual_Scroller;

// What one level cell shows (the lists' LevelCellData): the level number from 1, the highest unlocked
// index of its mode, and the states worked out from them.
struct LevelCellData {
    int m_Level = 1;
    int m_Max_Unlocked = 0;
    bool m_Is_Locked = false;
    bool m_Is_Complete = false;
    bool m_Is_Highlight = false;
    bool m_Is_Hand = false;
};

// A full-screen list of level cards, several to a row, over the home background. Opening it closes
// the home panel and its back button opens the home panel again; picking an unlocked level stores it
// as the level to play, closes the list and opens the waiting room. Only the rows on screen exist
// (Virtual_Scroller); a short while after opening, the list scrolls without animation so that the
// newest unlocked level shows.
class UI_Level_List : public Base_UI {
public:
    // Real seconds after the opening before the first scroll.
    static constexpr double k_Delay_First_Scroll = 0.05;

    // The row the first scroll brings to the top: the newest level's row less one, so one row of
    // cleared levels shows above it. Clamped at the first row: the newest level's row is 0 for the
    // first levels, and row -1 does not exist.
    static int Get_First_Scroll_Row(int max_Unlocked, int cells_Per_Row);

    int Get_Cells_Per_Row() const { return m_Cells_Per_Row; }
    int Get_Total_Level() const;
    virtual int Get_Max_Unlocked() const = 0;
    Virtual_Scroller* Get_Scroller() const { return m_Scroller.Get(); }
    // The cell of a level as it is bound now; nullopt while its row is not on screen.
    std::optional<LevelCellData> Get_Cell(int level) const;
    const std::string& Get_Txt_Title() const;
    // The card's button of a level while its row is on screen (a finger's target); nullptr otherwise.
    virtual engine::UI_Button* Get_Cell_Button(int level) const = 0;

    // Stores the level (index from 0) as the one to play and opens the waiting room; nothing for a
    // locked or unknown level.
    void Pick_Level(int level_Index);
    void _Btn_Close_OnClick() override;

    void OnReadyOpenUI() override;

protected:
    // Builds the frame under `self` (already a stretched element with this component).
    void Build_Frame(const Game_Content& content, int cells_Per_Row, float row_Height, float max_Width);
    const Game_Content& Get_Content() const { return *m_Content; }
    // Locked past the highest unlocked index; the story lists highlight every unlocked level not yet
    // cleared and put the tutorial hand on the newest while the story is in its first two nights.
    virtual LevelCellData Make_Cell_Data(int level) const;
    virtual bool Read_Is_Complete(int level_Index) const = 0;
    virtual int Read_Total_Level() const = 0;
    virtual std::string Title_Text() const = 0;
    virtual void Store_Level(int level_Index) = 0;
    virtual engine::Scene_Object& Make_Row(engine::Scene_Object& content) = 0;
    virtual void Bind_Row(engine::Scene_Object& row, int row_Index) = 0;
    // Draws the list's texts again in the saved language.
    virtual void Refresh_Texts();

private:
    const Game_Content* m_Content = nullptr;
    int m_Cells_Per_Row = 1;
    engine::Handle<Virtual_Scroller> m_Scroller;
    engine::Handle<engine::UI_Text> m_Txt_Title;
};
