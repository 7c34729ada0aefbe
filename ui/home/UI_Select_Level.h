// UI_Select_Level: the story level list, two cards to a row.
#pragma once

#include "ui/home/UI_Level_List.h"

// The story side of UI_Level_List: it supplies the progress reads, the saved pick and the rows.
// Parameters named level_Index count from 0, while Get_Cell_Button takes the card's number,
// counted from 1.
class UI_Select_Level final : public UI_Level_List {
public:
    static UI_Select_Level& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    int Get_Max_Unlocked() const override;
    engine::UI_Button* Get_Cell_Button(int level) const override;

protected:
    bool Read_Is_Complete(int level_Index) const override;
    int Read_Total_Level() const override;
    std::string Title_Text() const override;
    void Store_Level(int level_Index) override;
    engine::Scene_Object& Make_Row(engine::Scene_Object& content) override;
    void Bind_Row(engine::Scene_Object& row, int row_Index) override;
};
