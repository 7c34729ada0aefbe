// UI_Daily_Quest_InGame: the day's quests during a match — the three rows and the time left until midnight.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "ui/match/Quest_Row_Kit.h"

#include <string>
#include <vector>

class Game_Content;
class Item_Daily_Quest_InGame;

// Opened by the display's quest button; the match runs on beneath it. Its countdown runs on real
// time and only shows the manager's clock: at midnight it asks the manager for a day check, and the
// rows follow the manager's signal.
class UI_Daily_Quest_InGame final : public Base_UI {
public:
    static UI_Daily_Quest_InGame& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    Item_Daily_Quest_InGame* Get_Item(int index) const;
    const std::string& Get_Txt_Time() const;

    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

private:
    const Game_Content* m_Content = nullptr;
    Quest_Row_Kit::Box m_Box;
    std::vector<engine::Handle<Item_Daily_Quest_InGame>> m_Item_Daily_Quest;
};
