// Item_Daily_Quest: building the row, its three ends, going to the match and claiming.
#include "ui/home/Item_Daily_Quest.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/UI_Daily_Quest.h"
#include "ui/home/UI_Home.h"
#include "ui/match/Screen_Kit.h"

namespace {
// Builds a quest row with three alternative ends (go, claim, completed) and switches between them
// by the state the quest manager reports. Refresh alone picks the end: it runs on enabling, on the
// manager's change signal, after a refused claim and when a claim ends. A claim is made through
// the manager first, then the coin counter runs, and End_Claim sends the signals. Between those
// two points m_Is_Claiming makes both buttons deaf.
constexpr float k_Action_Width = 150.0f;
}

Item_Daily_Quest& Item_Daily_Quest::Create(engine::Scene_Object& rows, Type_Mission_Daily slot, const Game_Content& content,
                                           UI_Daily_Quest& panel)
{
    engine::UI_Rect& rect = engine::UI_Rect::Create(rows, "Item_Daily_Quest");
    // Kept inactive while the component is filled in, so that On_Enable and its Refresh find the
    // slot, the content and the three ends already set when the row is switched on below.
    rect.Get_Object().Set_Active(false);
    Item_Daily_Quest& item = rect.Get_Object().Add_Component<Item_Daily_Quest>();
    item.m_Type_Mission_Daily = slot;
    item.m_Content = &content;
    item.m_Panel = &panel;
    item.m_Row = Quest_Row_Kit::Build_Row(rect.Get_Object(), k_Action_Width);
    engine::Scene_Object* action = item.m_Row.m_Action.Get();
    if (action) {
        const engine::Vec2 size{k_Action_Width, 70.0f};
        engine::UI_Button& go = Screen_Kit::Button(*action, "Btn_Go", {0.5f, 0.5f}, {}, size, "ui/button_green", " ", 30.0f);
        // The click is registered with the row itself as owner and captures it by reference, so it
        // must not be called once the row is gone.
        go.Add_On_Click(item, [&item] { item._Btn_Go_OnClick(); });
        item.m_Btn_Go = &go;
        engine::UI_Button& claim = Screen_Kit::Button(*action, "Btn_Claim", {0.5f, 0.5f}, {}, size, "ui/button_orange", " ", 30.0f);
        claim.Add_On_Click(item, [&item] { item._Btn_Claim_OnClick(); });
        item.m_Btn_Claim = &claim;
        engine::UI_Rect& done = Screen_Kit::Stretch(*action, "Completed");
        item.m_Txt_Completed = &Screen_Kit::Text(done, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
        item.m_Txt_Completed->Set_Bold(true);
        item.m_Txt_Completed->Set_Wrapping(true);
    }
    rect.Get_Object().Set_Active(true);
    return item;
}

const std::string& Item_Daily_Quest::Get_Txt_Des() const { return Screen_Kit::Text_Of(m_Row.m_Txt_Des); }
const std::string& Item_Daily_Quest::Get_Txt_Reward() const { return Screen_Kit::Text_Of(m_Row.m_Txt_Reward); }
const std::string& Item_Daily_Quest::Get_Txt_Progress() const { return Screen_Kit::Text_Of(m_Row.m_Txt_Progress); }

bool Item_Daily_Quest::Get_Is_Go_Shown() const
{
    const engine::UI_Button* go = m_Btn_Go.Get();
    return go && go->Get_Object().Is_Active_Self();
}

bool Item_Daily_Quest::Get_Is_Claim_Shown() const
{
    const engine::UI_Button* claim = m_Btn_Claim.Get();
    return claim && claim->Get_Object().Is_Active_Self();
}

bool Item_Daily_Quest::Get_Is_Completed_Shown() const
{
    const engine::UI_Text* done = m_Txt_Completed.Get();
    return done && done->Get_Object().Is_Active_Self();
}

void Item_Daily_Quest::On_Enable()
{
    // With no manager there is nothing to listen to, and the Refresh below returns early as well,
    // leaving the row as it was built.
    if (Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance())
        m_Live_Data_Quest_Daily_Change.Listen(*this, manager->m_Live_Data_Quest_Daily_Change, [this] { Refresh(); });
    Refresh();
}

void Item_Daily_Quest::On_Disable() { m_Live_Data_Quest_Daily_Change.Drop(); }

void Item_Daily_Quest::Refresh()
{
    const Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance();
    // Without a manager or content the row keeps whatever it last showed.
    if (!manager || !m_Content) return;
    const Daily_Quest_Manager::Quest_Row row = manager->Get_Row(m_Type_Mission_Daily);
    Quest_Row_Kit::Show(m_Row, row);
    const Data_Texts_Perk_Quest& texts = m_Content->m_Data_Texts_Perk_Quest;
    const bool is_Claimed = row.m_State == Daily_Quest_Manager::Row_State::Claimed;
    const bool is_Claimable = row.m_State == Daily_Quest_Manager::Row_State::Claimable;
    if (engine::UI_Button* go = m_Btn_Go.Get()) {
        // Go also needs a record. A row that is neither claimed nor claimable and has no record
        // therefore shows none of the three ends.
        go->Get_Object().Set_Active(!is_Claimed && !is_Claimable && row.m_Has_Record);
        Home_Kit::Set_Label(go, Screen_Kit::Pick(texts.m_Txt_Go));
    }
    if (engine::UI_Button* claim = m_Btn_Claim.Get()) {
        claim->Get_Object().Set_Active(is_Claimable);
        Home_Kit::Set_Label(claim, Screen_Kit::Pick(texts.m_Txt_Claim));
    }
    if (engine::UI_Text* done = m_Txt_Completed.Get()) {
        done->Get_Object().Set_Active(is_Claimed);
        done->Set_Text(Screen_Kit::Pick(texts.m_Txt_Completed));
    }
}

void Item_Daily_Quest::_Btn_Go_OnClick()
{
    if (m_Is_Claiming) return;
    Ui_Sound_Hook::Play_Click();
    if (UI_Daily_Quest* panel = m_Panel.Get()) panel->Go_To_Match(m_Type_Mission_Daily);
}

void Item_Daily_Quest::_Btn_Claim_OnClick()
{
    if (m_Is_Claiming) return;
    Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance();
    if (!manager) return;
    Ui_Sound_Hook::Play_Click();
    // The manager decides whether the quest can be claimed. An empty result means nothing was
    // paid, so the row is only redrawn, and since the flag is not raised yet there is nothing to
    // undo.
    const std::optional<Daily_Quest_Manager::Claim> claim = manager->Claim_Quest(m_Type_Mission_Daily);
    if (!claim) {
        Refresh();
        return;
    }
    // Raised before the count starts because without a counter `done` runs right here, and
    // End_Claim must be the last to write the flag.
    m_Is_Claiming = true;
    Home_Counter* counter = nullptr;
    if (const Canvas_Home* canvas = Canvas_Home::Instance())
        if (const UI_Home* home = canvas->Get_UI_Home()) counter = home->Get_Counter_Coin();
    // The count outlasts this call, so the callback holds a handle instead of `this`: if the row
    // is destroyed meanwhile, Get gives null and nothing is touched.
    engine::Handle<Item_Daily_Quest> self(this);
    auto done = [self] {
        if (Item_Daily_Quest* item = self.Get()) item->End_Claim();
    };
    // With 120 before and 150 after, the counter runs from 120 to 150 over one second and then
    // calls `done`. With no canvas, home or counter the claim ends at once.
    if (counter) counter->Play_Count(claim->m_Coin_Before, claim->m_Coin_After, k_Time_Count_Coin, done);
    else done();
}

// The claim is already stored: what is left is telling the balances and the badges.
void Item_Daily_Quest::End_Claim()
{
    // Lowered before the signals go out, so listeners already find the row ready for taps. The
    // direct Refresh at the end redraws the row even if it is not subscribed at that moment.
    m_Is_Claiming = false;
    if (DataSaved* saved = DataSaved::Instance()) saved->Notify_Data_Coin_Change();
    if (Daily_Quest_Manager* manager = Daily_Quest_Manager::Instance()) manager->Notify_Data_Quest_Change();
    Refresh();
}
