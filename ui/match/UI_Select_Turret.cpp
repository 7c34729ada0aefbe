// UI_Select_Turret: rounds of offers, the real-time gates, taking an offer as a gift build, and the buildings kept for a free tile.
#include "ui/match/UI_Select_Turret.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "defence/Room_Controller.h"
#include "engine/Log.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Level_Controller.h"
#include "match/Match_Pause.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Event.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Item_Card.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_GamePlay.h"

namespace {

// Runs a pick of one or more rounds in which the player takes one building per round. Open_UI sets
// the number of rounds, Start_Round draws offers into the cards, and a tap leads through
// On_Item_Click to Take_Offer, at once for a free offer or from the video's callback. Take_Offer
// queues the building, tries to place it and starts the close; Complete_Close then opens the next
// round or ends the pick. m_Total_Open counts the rounds left, the open one included, and the
// pause is held until it falls to zero. Buildings that cannot be placed stay in m_Kept and are
// retried on a timer.
constexpr const char* k_Call_Close = "Close_UI_Complete";
// Name of the repeating retry, used to stop it once nothing is kept and to replace it when another
// building has to wait.
constexpr const char* k_Call_Kept = "Place_Kept";

} // namespace

UI_Select_Turret& UI_Select_Turret::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Select_Turret");
    UI_Select_Turret& panel = rect.Get_Object().Add_Component<UI_Select_Turret>();
    // Only the address is kept, so the content must outlive the panel.
    panel.m_Content = &content;
    // A choice to make: no close button, and the backdrop takes taps without closing anything.
    panel.m_Frame = Panel_Frame::Create(rect.Get_Object(), {.m_Max_Width = 760.0f,
                                                            .m_Header_Height = 100.0f,
                                                            .m_Min_Card_Width = 180.0f,
                                                            .m_Max_Card_Width = 224.0f,
                                                            .m_Max_Columns = 3,
                                                            .m_Has_Close = false});
    // One card for the free offer plus one for each video offer. A card's tap passes its position,
    // not an offer, because the offers behind the cards are drawn anew each round.
    for (int i = 0; i < 1 + Select_Turret_View_Model::k_Count_Ads_Offers; ++i) {
        Item_Card& card = panel.m_Frame.Add_Card("Item_Select_Turret");
        card.Get_Button()->Add_On_Click(panel, [&panel, i] { panel._Btn_Item_On_Click(i); });
    }
    engine::UI_Animator& animator = panel.m_Frame.m_Body->Add_Component<engine::UI_Animator>();
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    engine::UI_Panel_Clips::Add_To(animator);
    panel.m_Anim_Layout = &animator;
    rect.Get_Object().Set_Active(false);
    return panel;
}

// Null when the round has no offer at that position, even if a card exists there.
Item_Card* UI_Select_Turret::Get_Item(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_All_Data_Item.size()) || index >= static_cast<int>(m_Frame.m_Cards.size()))
        return nullptr;
    return m_Frame.m_Cards[static_cast<std::size_t>(index)].Get();
}

// ---- Rounds ----

void UI_Select_Turret::Open_UI(int total_Open)
{
    if (total_Open <= 0) return;
    // The count stays above zero until the last round has fully closed, so a call during the
    // closing clip is also added and gets its own round.
    if (m_Total_Open > 0) {
        m_Total_Open += total_Open;
        return;
    }
    m_Total_Open = total_Open;
    m_Round = 0;
    Start_Round();
}

void UI_Select_Turret::Start_Round()
{
    ++m_Round;
    // Held again at each round but released only when the pick ends, so game time does not run
    // between two rounds.
    Match_Pause::Hold(Pause_Reason::Turret_Pick);
    Base_UI::Open_UI();
    m_Is_Lock_Click = false;
    m_Is_Start_Close_UI = false;
    m_Is_Waiting_Video = false;
    if (m_Content) m_All_Data_Item = Select_Turret_View_Model::Draw_Offers(m_Content->m_Data_Turret_Free, m_Content->m_Data_Turret_Ads);
    if (m_All_Data_Item.empty()) {
        engine::Log::Warning("UI_Select_Turret: the pick tables offer no building; the pick is skipped");
        // With one round left, Complete_Close takes its ending branch and releases the pause. A
        // count of 2 would only start another round from the same tables.
        m_Total_Open = 1;
        Complete_Close();
        return;
    }
    if (engine::UI_Text* title = m_Frame.m_Txt_Title.Get()) title->Set_Text(Screen_Kit::Get_Text("Pick_Title"));
    // The second number is the total, worked out from the rounds left: with two rounds it reads 1
    // and 1+2-1=2, then 2 and 2+1-1=2.
    if (engine::UI_Text* line = m_Frame.m_Txt_Line.Get())
        line->Set_Text(Screen_Kit::Format_Text("Pick_Count", {std::to_string(m_Round), std::to_string(m_Round + m_Total_Open - 1)}));
    Refresh_Cards();
    Fit_To_Screen();
    if (engine::UI_Animator* animator = m_Anim_Layout.Get()) animator->Play(engine::UI_Animator::k_Open);
    // Whether a video can be shown may change while the round is open.
    Start_Gates(k_Time_Ready, [this] { Refresh_Cards(); });
}

// Offer i goes on card i, the same pairing that the cards' taps rely on.
void UI_Select_Turret::Refresh_Cards()
{
    for (std::size_t i = 0; i < m_All_Data_Item.size() && i < m_Frame.m_Cards.size(); ++i)
        if (Item_Card* card = m_Frame.m_Cards[i].Get()) card->Show(Select_Turret_View_Model::Evaluate(m_All_Data_Item[i]));
}

void UI_Select_Turret::Fit_To_Screen()
{
    m_Frame.Arrange(Get_Canvas_Size(), static_cast<int>(m_All_Data_Item.size()));
}

void UI_Select_Turret::Late_Update()
{
    if (Is_Canvas_Resized()) Fit_To_Screen();
}

// ---- Picking ----

bool UI_Select_Turret::_Btn_Item_On_Click(int index)
{
    if (index < 0 || index >= static_cast<int>(m_All_Data_Item.size())) return false;
    return On_Item_Click(m_All_Data_Item[static_cast<std::size_t>(index)]);
}

bool UI_Select_Turret::On_Item_Click(const Model_Item_Select_Turret& offer)
{
    // Refuses taps before the round is ready, after an offer was taken, and while a video is being
    // awaited, so a round yields at most one building.
    if (!m_Is_Ready_Clickable || m_Is_Lock_Click || m_Is_Waiting_Video) return false;
    Ui_Sound_Hook::Play_Click();
    if (offer.m_Type_Item == Type_Item_Select_Turret::Free) {
        Take_Offer(offer);
        return true;
    }
    if (!Ads_Controller::Is_Avable_Video()) {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Show_Notice_No_Internet();
        return false;
    }
    m_Is_Waiting_Video = true;
    // The callback may come after the panel is gone, so it holds a handle, and it captures the
    // offer by value because the list it came from is replaced by the next round.
    engine::Handle<UI_Select_Turret> self = this;
    Ads_Controller::Show_Video_Reward([self, offer](bool is_Earned) {
        UI_Select_Turret* panel = self.Get();
        if (!panel) return;
        panel->m_Is_Waiting_Video = false;
        // Not earned: nothing happens and the round stays open.
        if (!is_Earned || !panel->Get_Object().Is_Active_Self() || panel->m_Is_Lock_Click) return;
        Analytics_Event::Log_Event_ADS_TURRET_PERK();
        panel->Take_Offer(offer);
    });
    return true;
}

void UI_Select_Turret::Take_Offer(const Model_Item_Select_Turret& offer)
{
    // Locked before anything else, so no second offer can be taken while the closing clip plays.
    m_Is_Lock_Click = true;
    // The new building joins the end of the queue even when a tile is free, so those already
    // waiting are placed first.
    m_Kept.push_back(offer);
    if (!Place_Kept()) {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance())
            if (UI_GamePlay* display = canvas->Get_UI_GamePlay()) display->Show_Notice(Screen_Kit::Get_Text("Room_Full_Kept"));
        engine::Log::Info("UI_Select_Turret: the human's room has no free tile; the building waits for one");
        // Clears a retry left from an earlier kept building, so that one timer serves the whole
        // queue.
        Cancel_Invoke(k_Call_Kept);
        Invoke_Repeating(k_Call_Kept, k_Time_Check_Kept, k_Time_Check_Kept, [this] {
            if (Place_Kept()) Cancel_Invoke(k_Call_Kept);
        });
    }
    Start_Close();
}

bool UI_Select_Turret::Place_Kept()
{
    const Level_Controller* registry = Level_Controller::Instance();
    Room_Controller* room = registry ? registry->Get_Room_Curr_Player() : nullptr;
    // Places from the front and stops at the first refusal, removing an entry only once it is
    // built. With three kept and two free tiles, two are built and the third stays, answering
    // false. An empty queue answers true even without a room.
    while (!m_Kept.empty()) {
        const Model_Item_Select_Turret& next = m_Kept.front();
        if (!room || !room->Build_Turret_From_Gift(next.m_Type_Turret, Select_Turret_View_Model::Get_Gift_Level(next), false))
            return false;
        m_Kept.erase(m_Kept.begin());
    }
    return true;
}

void UI_Select_Turret::Start_Close()
{
    m_Is_Start_Close_UI = true;
    if (engine::UI_Animator* animator = m_Anim_Layout.Get()) animator->Play(engine::UI_Animator::k_Close);
    Cancel_Invoke(k_Call_Close);
    Invoke(k_Call_Close, k_Time_Close, [this] { Complete_Close(); }, engine::Time_Kind::Real);
}

void UI_Select_Turret::Complete_Close()
{
    // The flag makes Perpare_Before_Close_UI return early, so closing one round neither clears the
    // rounds left nor releases the pause.
    m_Is_Closing_Round = true;
    Close_UI();
    m_Is_Closing_Round = false;
    // The round just closed is still counted: 1 means it was the last, while 2 drops to 1 and
    // opens the next.
    if (m_Total_Open <= 1) {
        m_Total_Open = 0;
        Match_Pause::Release(Pause_Reason::Turret_Pick);
        return;
    }
    --m_Total_Open;
    Start_Round();
}

void UI_Select_Turret::Perpare_Before_Close_UI()
{
    Stop_Gates();
    // An outside close may come during the closing clip; the pending Complete_Close must not run
    // for a pick that has already ended. m_Kept is left as it is, since those buildings were
    // already taken.
    Cancel_Invoke(k_Call_Close);
    if (m_Is_Closing_Round) return;
    // Closed from outside (the result takes the screen): the pick ends and lets go of its pause.
    m_Total_Open = 0;
    m_Is_Waiting_Video = false;
    Match_Pause::Release(Pause_Reason::Turret_Pick);
}
