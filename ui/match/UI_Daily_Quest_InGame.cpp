// UI_Daily_Quest_InGame: building the match's quest panel and its once-a-second countdown.
#include "ui/match/UI_Daily_Quest_InGame.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Item_Daily_Quest_InGame.h"
#include "ui/match/Screen_Kit.h"

// Builds the quest popup of a match and runs its countdown while it is open. Quest_Row_Kit does
// the shared work: it builds the box, calls back once for each row to create, and starts and stops
// the clock. The panel keeps a bare pointer to the content, so the content must outlive it.
UI_Daily_Quest_InGame& UI_Daily_Quest_InGame::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Daily_Quest_InGame");
    rect.Get_Object().Set_Active(false);
    UI_Daily_Quest_InGame& panel = rect.Get_Object().Add_Component<UI_Daily_Quest_InGame>();
    panel.m_Content = &content;
    panel.m_Box = Quest_Row_Kit::Build_Box(panel, [&panel, &content](engine::Scene_Object& rows, Type_Mission_Daily slot) {
        panel.m_Item_Daily_Quest.emplace_back(&Item_Daily_Quest_InGame::Create(rows, slot, content));
    });
    return panel;
}

Item_Daily_Quest_InGame* UI_Daily_Quest_InGame::Get_Item(int index) const
{
    // The range is tested before the cast, since a negative index would turn into a huge unsigned
    // one; out of range gives null.
    return index >= 0 && index < static_cast<int>(m_Item_Daily_Quest.size()) ? m_Item_Daily_Quest[static_cast<std::size_t>(index)].Get()
                                                                              : nullptr;
}

const std::string& UI_Daily_Quest_InGame::Get_Txt_Time() const { return Screen_Kit::Text_Of(m_Box.m_Txt_Time); }

void UI_Daily_Quest_InGame::OnReadyOpenUI()
{
    if (m_Content) Quest_Row_Kit::Start_Countdown(*this, m_Box, m_Content->m_Data_Texts_Perk_Quest);
}

// Pairs with the start in OnReadyOpenUI.
void UI_Daily_Quest_InGame::Perpare_Before_Close_UI() { Quest_Row_Kit::Stop_Countdown(*this); }
