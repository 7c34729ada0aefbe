// Layout_Mode_Defence: the occupant and monster columns, made again for each match.
#include "ui/match/Layout_Mode_Defence.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Rect.h"
#include "match/Game_Controller.h"
#include "ui/match/Item_UI_Boss.h"
#include "ui/match/Item_UI_Player.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_GamePlay.h"

namespace {

// Fills two columns with one row per occupant and one per monster kind present in the level.
// Create only ties the component to its display and columns; the rows appear when Set_Data reads
// the match controller, which must therefore hold the new match's lists by then. The rows are kept
// as handles, so readers test each one before use.
constexpr float k_Gap = 6.0f;

} // namespace

Layout_Mode_Defence& Layout_Mode_Defence::Create(UI_GamePlay& display, engine::Scene_Object& players_Parent,
                                                 engine::Scene_Object& boss_Parent)
{
    Layout_Mode_Defence& layout = players_Parent.Add_Component<Layout_Mode_Defence>();
    layout.m_Display = &display;
    layout.m_Layout_Info_Player = &players_Parent;
    layout.m_Layout_Info_Boss = &boss_Parent;
    return layout;
}

// Searches the rows in order and returns the first whose model has this type. Rows that no longer
// exist are skipped, and nullptr means no row matched, as before the first Set_Data.
Item_UI_Player* Layout_Mode_Defence::Get_Item_Player(Type_Player type_Player) const
{
    for (const auto& handle : m_All_Item_PLayer)
        if (Item_UI_Player* row = handle.Get(); row && row->Get_Model_Player().type_Player == type_Player) return row;
    return nullptr;
}

void Layout_Mode_Defence::Set_Shown(bool is_Shown)
{
    Screen_Kit::Set_Shown(m_Layout_Info_Player, is_Shown);
    Screen_Kit::Set_Shown(m_Layout_Info_Boss, is_Shown);
}

// Old rows go before the checks below, so if the controller, display or a column is missing both
// lists end up empty rather than showing the last match.
void Layout_Mode_Defence::Set_Data()
{
    for (const auto& handle : m_All_Item_PLayer)
        if (Item_UI_Player* row = handle.Get()) row->Get_Object().Destroy();
    for (const auto& handle : m_All_Item_Boss)
        if (Item_UI_Boss* row = handle.Get()) row->Get_Object().Destroy();
    m_All_Item_PLayer.clear();
    m_All_Item_Boss.clear();
    const Game_Controller* controller = Game_Controller::Instance();
    UI_GamePlay* display = m_Display.Get();
    engine::Scene_Object* players = m_Layout_Info_Player.Get();
    engine::Scene_Object* bosses = m_Layout_Info_Boss.Get();
    if (!controller || !display || !players || !bosses) return;
    float y = 0.0f;
    for (const Model_Player_Join_Game& model : controller->Get_All_Character_Player_Join_Game()) {
        Item_UI_Player& row = Item_UI_Player::Create(*display, *players, model, model.type_Player == controller->Get_Player_Curr());
        if (engine::UI_Rect* rect = row.Get_Object().Get_Component<engine::UI_Rect>()) rect->Set_Anchored_Position({0.0f, y});
        // Rows hang down from the top: the first is at 0, the second at -(k_Height + 6).
        y -= Item_UI_Player::k_Height + k_Gap;
        m_All_Item_PLayer.emplace_back(&row);
    }
    y = 0.0f;
    for (const Model_Info_Level_Boss& model : controller->Get_All_Boss_By_Type()) {
        // Skipped before y moves, so an absent kind leaves no hole: amounts 3, 0, 2 give two
        // adjacent rows.
        if (model.amount <= 0) continue;
        Item_UI_Boss& row = Item_UI_Boss::Create(*bosses, model);
        if (engine::UI_Rect* rect = row.Get_Object().Get_Component<engine::UI_Rect>()) rect->Set_Anchored_Position({0.0f, y});
        y -= Item_UI_Boss::k_Height + k_Gap;
        m_All_Item_Boss.emplace_back(&row);
    }
}
