// Item_Daily_Quest_InGame: building the row and showing its quest.
#include "ui/match/Item_Daily_Quest_InGame.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"

// Builds one quest row and keeps its texts in step with the quest manager. Create sets the slot,
// the content and the parts while the object is inactive; activating it runs On_Enable, which
// subscribes to changes and draws the row. Disabling drops the subscription, and the refresh on
// the next enable catches up with whatever changed in between.
Item_Daily_Quest_InGame& Item_Daily_Quest_InGame::Create(engine::Scene_Object& rows, Type_Mission_Daily slot,
                                                         const Game_Content& content)
{
    engine::UI_Rect& rect = engine::UI_Rect::Create(rows, "Item_Daily_Quest_InGame");
    // Enabled any earlier, the row would refresh before its content is set, return at once and
    // stay blank until the next change.
    rect.Get_Object().Set_Active(false);
    Item_Daily_Quest_InGame& item = rect.Get_Object().Add_Component<Item_Daily_Quest_InGame>();
    item.m_Type_Mission_Daily = slot;
    item.m_Content = &content;
    item.m_Row = Quest_Row_Kit::Build_Row(rect.Get_Object(), 150.0f);
    // The state label fills the row's action area, so without that area there is no label and
    // Refresh passes over it.
    if (engine::Scene_Object* action = item.m_Row.m_Action.Get()) {
        engine::UI_Rect& state = Screen_Kit::Stretch(*action, "State");
        item.m_Txt_State = &Screen_Kit::Text(state, "", 22.0f, engine::UI_Align::Middle_Center);
        item.m_Txt_State->Set_Bold(true);
        item.m_Txt_State->Set_Wrapping(true);
    }
    rect.Get_Object().Set_Active(true);
    return item;
}

const std::string& Item_Daily_Quest_InGame::Get_Txt_Des() const { return Screen_Kit::Text_Of(m_Row.m_Txt_Des); }
const std::string& Item_Daily_Quest_InGame::Get_Txt_Progress() const { return Screen_Kit::Text_Of(m_Row.m_Txt_Progress); }
const std::string& Item_Daily_Quest_InGame::Get_Txt_State() const { return Screen_Kit::Text_Of(m_Txt_State); }

void Item_Daily_Quest_InGame::On_Enable()
{
    if (Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance())
        m_Live_Data_Quest_Daily_Change.Listen(*this, manager->m_Live_Data_Quest_Daily_Change, [this] { Refresh(); });
    Refresh();
}

void Item_Daily_Quest_InGame::On_Disable() { m_Live_Data_Quest_Daily_Change.Drop(); }

void Item_Daily_Quest_InGame::Refresh()
{
    const Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance();
    if (!manager || !m_Content) return;
    const Daily_Quest_Manager::Quest_Row row = manager->Get_Row(m_Type_Mission_Daily);
    Quest_Row_Kit::Show(m_Row, row);
    // Any state other than In_Progress reads as completed, so a state added to Row_State would
    // show as completed too.
    const bool is_Done = row.m_State != Daily_Quest_Manager::Row_State::In_Progress;
    const Data_Texts_Perk_Quest& texts = m_Content->m_Data_Texts_Perk_Quest;
    if (engine::UI_Text* state = m_Txt_State.Get()) {
        state->Set_Text(Screen_Kit::Pick(is_Done ? texts.m_Txt_Completed : texts.m_Txt_In_Progress));
        state->Set_Color(is_Done ? Screen_Kit::k_Gold : Screen_Kit::k_Soft);
    }
}
