// UI_Daily_Quest: the home quest panel — the day's three quests, the time left until midnight, go and claim.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "ui/match/Quest_Row_Kit.h"

#include <string>
#include <vector>

class Game_Content;
class Item_Daily_Quest;

// Opens over the home panel. Its countdown runs once a second on real time from the manager's clock
// and at midnight asks the manager for a day check; it never starts a day itself, so an open panel
// cannot draw a second set, nor one for the old date. The rows follow the manager's signal.
class UI_Daily_Quest final : public Base_UI {
public:
    static UI_Daily_Quest& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);

    Item_Daily_Quest* Get_Item(int index) const;
    const std::string& Get_Txt_Time() const;
    const std::string& Get_Txt_Title() const;

    // A quest's go: past the energy gate, the story at its newest night (with the day's character for
    // the character quest) stored in one change, then the waiting room instead of the home panels.
    void Go_To_Match(Type_Mission_Daily slot);

    void OnReadyOpenUI() override;
    void Perpare_Before_Close_UI() override;

private:
    void Open_Waiting_Room(Type_Mission_Daily slot);

    const Game_Content* m_Content = nullptr;
    Quest_Row_Kit::Box m_Box;
    std::vector<engine::Handle<Item_Daily_Quest>> m_Item_Daily_Quest;
};
