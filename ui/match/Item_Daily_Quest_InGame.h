// Item_Daily_Quest_InGame: one daily quest's row in the match's quest panel, with its state label.
#pragma once

#include "core/Enums_type.h"
#include "defence/Signal_Subscription_type.h"
#include "engine/Component.h"
#include "ui/match/Quest_Row_Kit.h"

#include <string>

class Game_Content;

// Refreshed from the save whenever it is enabled and on every change of the quest manager's signal:
// the description, the reward, the progress and "Completed" or "In progress".
class Item_Daily_Quest_InGame final : public engine::Component {
public:
    static Item_Daily_Quest_InGame& Create(engine::Scene_Object& rows, Type_Mission_Daily slot, const Game_Content& content);

    Type_Mission_Daily Get_Type_Mission_Daily() const { return m_Type_Mission_Daily; }
    const std::string& Get_Txt_Des() const;
    const std::string& Get_Txt_Progress() const;
    const std::string& Get_Txt_State() const;

    void Refresh();
    void On_Enable() override;
    void On_Disable() override;

private:
    Type_Mission_Daily m_Type_Mission_Daily = Type_Mission_Daily::Mission_1;
    const Game_Content* m_Content = nullptr;
    Quest_Row_Kit::Row m_Row;
    engine::Handle<engine::UI_Text> m_Txt_State;
    Signal_Subscription m_Live_Data_Quest_Daily_Change;
};
