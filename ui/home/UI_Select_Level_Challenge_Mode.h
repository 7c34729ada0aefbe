// UI_Select_Level_Challenge_Mode: the challenge level list, one wide card to a row.
#pragma once

#include "ui/home/UI_Level_List.h"

class UI_Select_Level_Challenge_Mode final : public UI_Level_List {
public:
    static UI_Select_Level_Challenge_Mode& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    int Get_Max_Unlocked() const override;
    engine::UI_Button* Get_Cell_Button(int level) const override;
    // "<color=#0FEB8D>1250</color> <color=#FFFFFF>players survived</color>" for a level record.
    std::string Get_Txt_Survivors(int level) const;
    // The difficulty name of a level in the saved language.
    std::string Get_Txt_Difficulty(int level) const;

    void On_Enable() override;

protected:
    bool Read_Is_Complete(int level_Index) const override;
    int Read_Total_Level() const override;
    std::string Title_Text() const override;
    void Store_Level(int level_Index) override;
    LevelCellData Make_Cell_Data(int level) const override;
    engine::Scene_Object& Make_Row(engine::Scene_Object& content) override;
    void Bind_Row(engine::Scene_Object& row, int row_Index) override;
};
