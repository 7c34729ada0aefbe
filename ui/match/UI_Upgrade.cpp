// UI_Upgrade: the upgrade panel's frame and cards, its taps and gates, upgrading by price or video, and removing.
#include "ui/match/UI_Upgrade.h"

#include "core/Ui_Sound_Hook.h"
#include "defence/Base_Turret.h"
#include "defence/Utils.h"
#include "engine/Log.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas_Group.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Match_Pause.h"
#include "save/SoundController.h"
#include "services/Ads_Controller.h"
#include "services/Analytics_Event.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/Item_Card.h"
#include "ui/match/Screen_Kit.h"

#include <string_view>

namespace {

// Shows what can be done with one placed item and carries it out: upgrade by price, upgrade for a
// video, or remove with a refund. Open_UI stores the target, and Refresh rebuilds m_Offers and the
// cards from the item's present state. Late_Update calls Refresh again when coins, energy or level
// change, and closes the panel when the target is gone. A tap refreshes first, then acts on the
// entry it finds. A video hides the panel without closing it and holds a pause, and its callback
// finishes the upgrade through its own handle to the item.
const std::string k_No_Text;

} // namespace

UI_Upgrade& UI_Upgrade::Create(engine::Scene_Object& parent)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Upgrade");
    UI_Upgrade& panel = rect.Get_Object().Add_Component<UI_Upgrade>();
    // The canvas group lets the panel disappear during a video while its object stays active.
    panel.m_Canvas = &rect.Get_Object().Add_Component<engine::UI_Canvas_Group>();
    panel.m_Frame = Panel_Frame::Create(rect.Get_Object(), {.m_Max_Width = 760.0f,
                                                            .m_Header_Height = 108.0f,
                                                            .m_Card_Height = 330.0f,
                                                            .m_Min_Card_Width = 220.0f,
                                                            .m_Max_Card_Width = 330.0f,
                                                            .m_Max_Columns = 2});
    Panel_Frame& frame = panel.m_Frame;
    // The two ways out differ: the close button works as soon as the panel opens, while a backdrop
    // tap also waits for the ready gate, so a stray tap right after opening does not close it.
    frame.m_Btn_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_Inter_OnClick(); });
    frame.m_Btn_Backdrop->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    for (std::size_t i = 0; i < 2; ++i) {
        Item_Card& card = frame.Add_Card("Item_Upgrade");
        // A slot shows whichever entry the item's kind puts there, so it asks for its current one.
        card.Get_Button()->Add_On_Click(panel, [&panel, i] {
            if (i < panel.m_Offers.size()) panel.Btn_Upgrade_Item_OnClick(panel.m_Offers[i].type_Item_Upgrade);
        });
    }
    rect.Get_Object().Set_Active(false);
    return panel;
}

// The pointer leads into m_Offers and is good only until the next Refresh, which replaces the
// list.
const Model_Item_Upgrade* UI_Upgrade::Find_Offer(Type_Item_Upgrade type_Item_Upgrade) const
{
    for (const Model_Item_Upgrade& offer : m_Offers)
        if (offer.type_Item_Upgrade == type_Item_Upgrade) return &offer;
    return nullptr;
}

Item_Card* UI_Upgrade::Get_Item(Type_Item_Upgrade type_Item_Upgrade) const
{
    for (std::size_t i = 0; i < m_Offers.size() && i < m_Frame.m_Cards.size(); ++i)
        if (m_Offers[i].type_Item_Upgrade == type_Item_Upgrade) return m_Frame.m_Cards[i].Get();
    return nullptr;
}

engine::UI_Button* UI_Upgrade::Get_Btn_Offer(Type_Item_Upgrade type_Item_Upgrade) const
{
    Item_Card* card = Get_Item(type_Item_Upgrade);
    return card ? card->Get_Button() : nullptr;
}

// Returns a reference, so the fallback is a string that lives as long as the program rather than a
// temporary.
const std::string& UI_Upgrade::Get_Txt_Title() const
{
    const engine::UI_Text* title = m_Frame.m_Txt_Title.Get();
    return title ? title->Get_Text() : k_No_Text;
}

// False during a video, when the object is still active but its alpha is 0.
bool UI_Upgrade::Get_Is_Shown() const
{
    const engine::UI_Canvas_Group* group = m_Canvas.Get();
    return Get_Object().Is_Active_Self() && (!group || group->Get_Alpha() > 0.0f);
}

// Swaps four named colour tags for fixed hex ones, leaving other text and closing tags alone:
// "<color=red>5</color>" becomes "<color=#FF7878>5</color>". The next search starts past the
// inserted tag, here 15 characters on rather than the 11 of the old one, so replaced text is not
// scanned again.
std::string UI_Upgrade::Adapt_Colour_Names(std::string line)
{
    struct Name {
        std::string_view word;
        std::string_view hex;
    };
    static constexpr Name k_Names[] = {
        {"<color=green>", "<color=#7CFC8A>"}, {"<color=red>", "<color=#FF7878>"},
        {"<color=yellow>", "<color=#FFD678>"}, {"<color=white>", "<color=#FFFFFF>"},
    };
    for (const Name& name : k_Names)
        for (std::size_t at = line.find(name.word); at != std::string::npos; at = line.find(name.word, at + name.hex.size()))
            line.replace(at, name.word.size(), name.hex);
    return line;
}

// ---- Opening and closing ----

void UI_Upgrade::Open_UI(Base_Turret* base_Turret, Type_Player type_Player, const Model_Info_Turret& model_Info_Turret,
                         const Model_Price& price_Current)
{
    m_Curr_Turret = base_Turret;
    m_Type_Player = type_Player;
    // These two are starting values; Refresh below reads both again from the item itself.
    m_Model_Info_Turret = model_Info_Turret;
    m_Price_Curr = price_Current;
    // Taps are refused from the start of each opening, even if the previous one had left the gate
    // open.
    m_Is_Ready_Clickable = false;
    Base_UI::Open_UI();
    Set_Shown(true);
    Refresh();
    Fit_To_Screen();
    Start_Gates(k_Time_Ready_Clickable, [this] { Refresh(); });
}

void UI_Upgrade::Perpare_Before_Close_UI()
{
    Stop_Gates();
    // Without a target, a later Refresh clears the offers instead of drawing an item the panel no
    // longer serves.
    m_Curr_Turret.Reset();
}

void UI_Upgrade::_Btn_Close_OnClick()
{
    // During a video the panel must stay open, since the callback is what shows it again and
    // closes it.
    if (!m_Is_Ready_Clickable || m_Is_Waiting_Video) return;
    Base_UI::_Btn_Close_OnClick();
}

void UI_Upgrade::_Btn_Close_Inter_OnClick()
{
    if (m_Is_Waiting_Video) return;
    UI_Entry_Panel::_Btn_Close_Inter_OnClick();
}

// Changes only alpha and interaction, not the active state, so the video's callback can still tell
// from Is_Active_Self whether the panel was closed meanwhile.
void UI_Upgrade::Set_Shown(bool is_Shown)
{
    if (engine::UI_Canvas_Group* group = m_Canvas.Get()) {
        group->Set_Alpha(is_Shown ? 1.0f : 0.0f);
        group->Set_Interactable(is_Shown);
    }
}

void UI_Upgrade::Late_Update()
{
    Base_Turret* item = m_Curr_Turret.Get();
    // The item may go while the panel is open (a monster skill destroys it, the door breaks, the
    // match ends): nothing is left to upgrade or to give back.
    if (Is_Target_Gone(item)) {
        Close_UI();
        // The lines below read through item, so this exit has to stay ahead of them.
        return;
    }
    if (Is_Canvas_Resized()) Fit_To_Screen();
    const Data_Player* data_Player = item->Get_Data_Player();
    // The -1 stands for an item without player data. Refresh stores the same -1, so such an item
    // does not look changed on every frame.
    const int coin = data_Player ? data_Player->Get_Sum_Coin() : -1;
    const int energy = data_Player ? data_Player->Get_Sum_Energy() : -1;
    // Redraws only on a change: with 100 coins seen and 120 now, Refresh runs once and stores 120,
    // and the next frame finds nothing new.
    if (coin != m_Seen_Coin || energy != m_Seen_Energy || item->Get_Level_Curr() != m_Seen_Level) Refresh();
}

void UI_Upgrade::Fit_To_Screen()
{
    m_Frame.Arrange(Get_Canvas_Size(), static_cast<int>(m_Offers.size()));
}

// ---- Entries ----

void UI_Upgrade::Refresh()
{
    const Base_Turret* item = m_Curr_Turret.Get();
    if (!item) {
        m_Offers.clear();
        return;
    }
    // Kept to notice a change in the number of entries, say from two to one, which needs the cards
    // arranged again; new texts alone do not.
    const std::size_t shown_Before = m_Offers.size();
    m_Model_Info_Turret = item->Get_Model_Info_Turret_Upgrade();
    m_Price_Curr = item->Get_Model_Info_Turret_Curr().price_Upgrades;
    m_Offers = Upgrade_View_Model::Get_Entries(*item);
    // Entries beyond the cards are dropped, so each remaining offer has a card at its own index
    // and the loop below stays in range.
    if (m_Offers.size() > m_Frame.m_Cards.size()) m_Offers.resize(m_Frame.m_Cards.size());
    if (engine::UI_Text* title = m_Frame.m_Txt_Title.Get()) title->Set_Text(Upgrade_View_Model::Get_Title(*item));
    if (engine::UI_Text* line = m_Frame.m_Txt_Line.Get()) line->Set_Text(Upgrade_View_Model::Get_Description(*item));
    for (std::size_t i = 0; i < m_Offers.size(); ++i)
        if (Item_Card* card = m_Frame.m_Cards[i].Get()) card->Show(m_Offers[i].card);
    const Data_Player* data_Player = item->Get_Data_Player();
    // Recorded together with the drawing, so Late_Update compares against what the cards now show.
    m_Seen_Coin = data_Player ? data_Player->Get_Sum_Coin() : -1;
    m_Seen_Energy = data_Player ? data_Player->Get_Sum_Energy() : -1;
    m_Seen_Level = item->Get_Level_Curr();
    if (m_Offers.size() != shown_Before) Fit_To_Screen();
}

// ---- Buying, watching and removing ----

bool UI_Upgrade::Btn_Upgrade_Item_OnClick(Type_Item_Upgrade type_Item_Upgrade)
{
    if (!m_Is_Ready_Clickable || m_Is_Waiting_Video) return false;
    // Worked out afresh: the coins may have changed since the entry was drawn, and the item may be gone.
    Refresh();
    Base_Turret* item = m_Curr_Turret.Get();
    // Looked up only after Refresh, which rebuilds the list; a pointer taken earlier would be left
    // dangling. Null means the tapped entry no longer exists, and the tap is refused.
    const Model_Item_Upgrade* offer = Find_Offer(type_Item_Upgrade);
    bool is_Done = false;
    // Each success plays its own sound (the upgrade's, or the removal's back sound); the click is kept
    // for a refused tap, since two sounds in the same instant would leave only the first to be heard.
    if (item && offer && type_Item_Upgrade == Type_Item_Upgrade::Upgrade_By_Ads) {
        // True means that a video was asked for, not that the item rose, so the panel is left for
        // the callback to close. On false the tap falls through to the refusal below.
        if (Upgrade_By_Ads(*item)) return true;
    } else if (item && offer && offer->card.is_Can_Take) {
        if (type_Item_Upgrade == Type_Item_Upgrade::Remove_Item) {
            is_Done = Utils::Remove_Item_With_Refund(item);
        } else if (type_Item_Upgrade == Type_Item_Upgrade::Upgrade_Normal) {
            // The price is read from the item now rather than taken from the card.
            is_Done = Utils::Update_Turret(false, item->Get_Data_Player(), m_Type_Player, item->Get_Price_Upgrade(), item);
            if (is_Done) SoundController::Play_Sounds(Type_Sound::Upgrade_Turret);
        }
    }
    if (!is_Done) {
        Ui_Sound_Hook::Play_Click();
        // Redraws after a refusal, so the cards match the state that caused it.
        Refresh();
        return false;
    }
    Close_UI();
    return true;
}

bool UI_Upgrade::Upgrade_By_Ads(Base_Turret& item)
{
    // An item at its top level or a finished match could not use the reward, so no video is
    // offered.
    if (!item.Get_Has_Next_Level() || Game_Controller::Get_Is_End_Level()) return false;
    if (!Ads_Controller::Is_Avable_Video()) {
        if (Canvas_In_Game* canvas = Canvas_In_Game::Instance()) canvas->Show_Notice_No_Internet();
        return false;
    }
    // The flag, the pause and the hiding all come before the request, so a callback that ran at
    // once would still find them in place to undo.
    m_Is_Waiting_Video = true;
    Match_Pause::Hold(Pause_Reason::Panel);
    Set_Shown(false);
    engine::Handle<UI_Upgrade> self = this;
    // The target gets its own handle because closing the panel resets m_Curr_Turret. If the panel
    // closes during the video, an earned upgrade still reaches the item.
    engine::Handle<Base_Turret> target = &item;
    Ads_Controller::Show_Video_Reward([self, target](bool is_Earned) {
        // Only the panel's own reason: the end of the match, or another pause, keeps the game frozen.
        Match_Pause::Release(Pause_Reason::Panel);
        UI_Upgrade* panel = self.Get();
        // The panel is restored before the reward is looked at, so both outcomes leave it visible
        // and taking taps again.
        if (panel) {
            panel->m_Is_Waiting_Video = false;
            panel->Set_Shown(true);
        }
        Base_Turret* upgraded = target.Get();
        if (!is_Earned) {
            if (panel && panel->Get_Object().Is_Active_Self()) panel->Refresh();
            return;
        }
        // A video earned for an item that went meanwhile, or after the end, grants nothing.
        if (!upgraded || upgraded->Get_Is_Removed() || !upgraded->Get_Has_Next_Level() || Game_Controller::Get_Is_End_Level()) {
            engine::Log::Info("UI_Upgrade: a video was earned for an item that can no longer rise; nothing is granted");
            if (panel && panel->Get_Object().Is_Active_Self()) panel->Close_UI();
            return;
        }
        const Type_Turret kind = upgraded->Get_Type_Turret();
        upgraded->Upgrade_Item_Success();
        SoundController::Play_Sounds(Type_Sound::Upgrade_Turret);
        // Only doors and beds send an event here; other kinds rise without one.
        if (kind == Type_Turret::Door) Analytics_Event::Log_Event_ADS_DOOR_IN_GAME();
        if (kind == Type_Turret::Bed) Analytics_Event::Log_Event_ADS_BED_IN_GAME();
        // Skipped when the panel was already closed during the video, so it is not closed twice.
        if (panel && panel->Get_Object().Is_Active_Self()) panel->Close_UI();
    });
    return true;
}
