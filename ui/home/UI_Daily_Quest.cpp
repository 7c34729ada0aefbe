// UI_Daily_Quest: building the home quest panel, its countdown and the way from a quest to its match.
#include "ui/home/UI_Daily_Quest.h"

#include "data/Game_Content.h"
#include "engine/Log.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Item_Daily_Quest.h"
#include "ui/home/UI_Home.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_Waiting_Room.h"

// Builds a hidden panel of quest rows and turns a row's go into a stored choice of match.
// Quest_Row_Kit lays out the box and calls back with a slot for each row, and the handles are kept
// in call order, which is the index Get_Item takes. The countdown starts on opening and must be
// stopped before closing. Go_To_Match leads to Open_Waiting_Room, which saves first and changes
// panels only afterwards.
UI_Daily_Quest& UI_Daily_Quest::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Daily_Quest");
    rect.Get_Object().Set_Active(false);
    UI_Daily_Quest& panel = rect.Get_Object().Add_Component<UI_Daily_Quest>();
    panel.m_Content = &content;
    panel.m_Box = Quest_Row_Kit::Build_Box(panel, [&panel, &content](engine::Scene_Object& rows, Type_Mission_Daily slot) {
        panel.m_Item_Daily_Quest.emplace_back(&Item_Daily_Quest::Create(rows, slot, content, panel));
    });
    return panel;
}

Item_Daily_Quest* UI_Daily_Quest::Get_Item(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Item_Daily_Quest.size()) ? m_Item_Daily_Quest[static_cast<std::size_t>(index)].Get()
                                                                              : nullptr;
}

const std::string& UI_Daily_Quest::Get_Txt_Time() const { return Screen_Kit::Text_Of(m_Box.m_Txt_Time); }
const std::string& UI_Daily_Quest::Get_Txt_Title() const { return Screen_Kit::Text_Of(m_Box.m_Txt_Title); }

void UI_Daily_Quest::OnReadyOpenUI()
{
    if (m_Content) Quest_Row_Kit::Start_Countdown(*this, m_Box, m_Content->m_Data_Texts_Perk_Quest);
}

void UI_Daily_Quest::Perpare_Before_Close_UI() { Quest_Row_Kit::Stop_Countdown(*this); }

void UI_Daily_Quest::Go_To_Match(Type_Mission_Daily slot)
{
    Canvas_Home* canvas = Canvas_Home::Instance();
    UI_Home* home = canvas ? canvas->Get_UI_Home() : nullptr;
    // With no home panel there is no energy gate to pass, so the way leads straight on.
    if (!home) {
        Open_Waiting_Room(slot);
        return;
    }
    // The gate decides when to call back, so the panel is held by handle and may be gone by then.
    engine::Handle<UI_Daily_Quest> self(this);
    home->Through_Energy_Gate([self, slot] {
        if (UI_Daily_Quest* panel = self.Get()) panel->Open_Waiting_Room(slot);
    });
}

void UI_Daily_Quest::Open_Waiting_Room(Type_Mission_Daily slot)
{
    // Gathers the writes below so that they are committed together.
    Save_Batch batch;
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    // Only this kind of quest changes the equipped character. The others keep the player's own
    // choice.
    if (DataSaved::Get_Type_Quest_Mission_Daily(slot) == Type_Quest_Daily::Win_And_Use_Character)
        DataSaved::Set_Skin_Character_Equipped(DataSaved::Get_Type_Character_Mission_Daily());
    DataSaved::Set_Current_Loading_Level(DataSaved::Get_Max_Level_Unlocked_Index());
    // Checked before any panel moves, so a failed save leaves the player where they were.
    if (!batch.Commit()) {
        engine::Log::Warning("UI_Daily_Quest: the save did not take the quest's night; staying on the home screen");
        return;
    }
    Canvas_Home* canvas = Canvas_Home::Instance();
    // The home panel is closed only if it is active.
    if (canvas)
        if (UI_Home* home = canvas->Get_UI_Home(); home && home->Get_Object().Is_Active_Self()) home->Close_UI();
    if (canvas)
        if (UI_Waiting_Room* room = canvas->Get_UI_Waiting_Room()) room->Open_UI();
    Close_UI();
}
