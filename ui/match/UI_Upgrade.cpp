// UI_Upgrade: building the panel, working out its entries by kind, and upgrading or removing through the rules.
#include "ui/match/UI_Upgrade.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "defence/Base_Turret.h"
#include "defence/Utils.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Horizontal_Layout.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "save/SoundController.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>
#include <string_view>

namespace {

// Shows up to two cards for one built item and carries out the chosen upgrade or removal. Open_UI
// stores the item, then Refresh turns its state into m_Offers and draws offer i on slot i, so the
// two must keep the same order. Late_Update compares coins, energy and level with the values last
// drawn, refreshing on a difference and closing once the item is gone. A click goes through
// Btn_Upgrade_Item_OnClick, which refuses early taps, evaluates again and leaves payment and
// refund to Utils. The item is held by Handle because it can vanish between frames.
constexpr const char* k_Call_Ready = "Ready_Clickable";
// Get_Txt_Title returns a reference, so the fallback for a missing label needs static lifetime; a
// temporary would dangle.
const std::string k_No_Text;
constexpr engine::Color k_Icon_Greyed{1.0f, 1.0f, 1.0f, 0.45f};

bool Is_Upgradable(Type_Turret kind)
{
    // A kind left out here gets no upgrade card at all, not even a greyed one.
    return kind == Type_Turret::Bed || kind == Type_Turret::Door || kind == Type_Turret::Turret ||
           kind == Type_Turret::Energy_Tower;
}

// The turret's first upgrade is a tutorial step; its removal is kept out of reach meanwhile.
bool Is_Turret_Upgrade_Tutorial(const Base_Turret& item)
{
    // All four conditions must hold, so the removal card comes back on the next Refresh after the
    // claimed mission index moves on.
    return item.Get_Type_Turret() == Type_Turret::Turret && Utils::Is_Human(item.Get_Type_Player()) &&
           Utils::Is_Tutorial_Level() && Utils::Get_Index_Claimed_Mission_Tutorial() == 4;
}

engine::UI_Rect* Rect_Of(const engine::Handle<engine::Scene_Object>& object)
{
    // Null covers both a destroyed object and one without a rect, so callers need a single check.
    engine::Scene_Object* target = object.Get();
    return target ? target->Get_Component<engine::UI_Rect>() : nullptr;
}

} // namespace

UI_Upgrade& UI_Upgrade::Create(engine::Scene_Object& parent)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Upgrade");
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Upgrade& panel = rect.Get_Object().Add_Component<UI_Upgrade>();

    // The sizes given to the body, the item row and the cards are only starting values:
    // Fit_To_Screen sets them again at each opening.
    engine::UI_Rect& body = Screen_Kit::Element(rect.Get_Object(), "Panel", {0.5f, 0.5f}, {}, {760.0f, 460.0f});
    Screen_Kit::Image(body, "ui/panel", true);
    panel.m_Panel = &body.Get_Object();
    engine::UI_Rect& title = Screen_Kit::Element(body.Get_Object(), "Title", {0.5f, 1.0f}, {0.0f, -16.0f}, {560.0f, 44.0f});
    engine::UI_Text& title_Text = Screen_Kit::Text(title, "", 32.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    title_Text.Set_Bold(true);
    panel.m_Txt_Title = &title_Text;
    engine::UI_Rect& description = Screen_Kit::Element(body.Get_Object(), "Description", {0.5f, 1.0f}, {0.0f, -62.0f}, {660.0f, 56.0f});
    panel.m_Txt_Description = &Screen_Kit::Text(description, "", 20.0f, engine::UI_Align::Middle_Center);
    engine::UI_Button& close = Screen_Kit::Close_Button(body.Get_Object());
    close.Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    panel.m_Btn_Close = &close;

    engine::UI_Rect& items = Screen_Kit::Element(body.Get_Object(), "Layout_Items", {0.5f, 0.0f}, {0.0f, 22.0f}, {712.0f, 310.0f});
    auto& layout = items.Get_Object().Add_Component<engine::UI_Horizontal_Layout>();
    layout.Set_Spacing(16.0f);
    layout.Set_Child_Alignment(engine::UI_Align::Middle_Center);
    // The count must match the length of m_All_Item_Upgrade and the limits in Refresh and
    // Get_Btn_Offer.
    for (std::size_t i = 0; i < 2; ++i) {
        Slot& slot = panel.m_All_Item_Upgrade[i];
        // The button's own label stays empty because the card's texts are separate children that
        // Show_Offer fills.
        engine::UI_Button& button = Screen_Kit::Button(items.Get_Object(), "Item_Upgrade", {0.0f, 1.0f}, {}, {348.0f, 300.0f},
                                                       "ui/button_blue", {}, 0.0f);
        // A slot shows whichever entry the item's kind puts there, so it asks for its current one.
        button.Add_On_Click(panel, [&panel, i] { panel.Btn_Upgrade_Item_OnClick(panel.m_All_Item_Upgrade[i].m_Type); });
        engine::Scene_Object& card = button.Get_Object();
        slot.m_Button = &button;
        slot.m_Frame = card.Get_Component<engine::UI_Image>();
        engine::UI_Rect& icon = Screen_Kit::Element(card, "Icon", {0.5f, 1.0f}, {0.0f, -12.0f}, {72.0f, 72.0f});
        engine::UI_Image& icon_Image = Screen_Kit::Image(icon, "");
        icon_Image.Set_Preserve_Aspect(true);
        // The icon lies over the button, so it must not catch the pointer or a tap on the picture
        // would miss the card.
        icon_Image.Set_Raycast_Target(false);
        slot.m_Icon = &icon_Image;
        engine::UI_Rect& name = Screen_Kit::Element(card, "Name", {0.5f, 1.0f}, {0.0f, -88.0f}, {320.0f, 34.0f});
        engine::UI_Text& name_Text = Screen_Kit::Text(name, "", 24.0f, engine::UI_Align::Middle_Center);
        name_Text.Set_Bold(true);
        slot.m_Txt_Name = &name_Text;
        engine::UI_Rect& price = Screen_Kit::Element(card, "Price", {0.5f, 1.0f}, {0.0f, -124.0f}, {320.0f, 32.0f});
        engine::UI_Text& price_Text = Screen_Kit::Text(price, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
        // Lets the price line draw currency pictures inline; the other texts of the card get no
        // sprite set.
        price_Text.Set_Sprites(Screen_Kit::Currency_Sprites());
        slot.m_Txt_Price = &price_Text;
        engine::UI_Rect& stat = Screen_Kit::Element(card, "Stat", {0.5f, 1.0f}, {0.0f, -160.0f}, {320.0f, 90.0f});
        slot.m_Txt_Stat = &Screen_Kit::Text(stat, "", 18.0f, engine::UI_Align::Upper_Center);
        engine::UI_Rect& reason = Screen_Kit::Element(card, "Reason", {0.5f, 0.0f}, {0.0f, 8.0f}, {320.0f, 40.0f});
        slot.m_Txt_Reason = &Screen_Kit::Text(reason, "", 18.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);
    }
    // Hidden only after the whole tree and its handles are in place; Open_UI brings it up later.
    rect.Get_Object().Set_Active(false);
    return panel;
}

const UI_Upgrade::Offer* UI_Upgrade::Find_Offer(Type_Item_Upgrade type_Item_Upgrade) const
{
    // The result points into m_Offers, so it holds only until the next Refresh clears that vector.
    for (const Offer& offer : m_Offers)
        if (offer.type_Item_Upgrade == type_Item_Upgrade) return &offer;
    return nullptr;
}

engine::UI_Button* UI_Upgrade::Get_Btn_Offer(Type_Item_Upgrade type_Item_Upgrade) const
{
    // Relies on offer i being drawn on slot i. For an item with removal alone, Remove_Item is
    // offer 0 and its button is the first card, not the second.
    for (std::size_t i = 0; i < m_Offers.size() && i < 2; ++i)
        if (m_Offers[i].type_Item_Upgrade == type_Item_Upgrade) return m_All_Item_Upgrade[i].m_Button.Get();
    return nullptr;
}

const std::string& UI_Upgrade::Get_Txt_Title() const
{
    const engine::UI_Text* title = m_Txt_Title.Get();
    return title ? title->Get_Text() : k_No_Text;
}

std::string UI_Upgrade::Adapt_Colour_Names(std::string line)
{
    struct Name {
        std::string_view word;
        std::string_view hex;
    };
    // Each pair replaces a whole opening tag, so a plain word such as "red" in a stat line is left
    // alone, and a colour not listed passes through unchanged.
    static constexpr Name k_Names[] = {
        {"<color=green>", "<color=#7CFC8A>"}, {"<color=red>", "<color=#FF7878>"},
        {"<color=yellow>", "<color=#FFD678>"}, {"<color=white>", "<color=#FFFFFF>"},
    };
    // The search resumes behind the inserted tag. With "<color=red>" at 0, its 11 characters
    // become 15 and the next search starts at 15, so replaced text is not scanned again.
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
    m_Model_Info_Turret = model_Info_Turret;
    m_Price_Curr = price_Current;
    // Cleared before the panel shows, so a reopened panel does not inherit the ready state of its
    // last opening.
    m_Is_Ready_Clickable = false;
    Base_UI::Open_UI();
    // Sized at each opening rather than in Create, so a canvas that changed in between is picked
    // up.
    Fit_To_Screen();
    Refresh();
    // Drops a timer still pending from an earlier opening. Opened at 0 s and again at 0.2 s, the
    // old timer would otherwise allow taps at 0.25 s, only 0.05 s into the second opening.
    Cancel_Invoke(k_Call_Ready);
    Invoke(k_Call_Ready, k_Time_Ready_Clickable, [this] { m_Is_Ready_Clickable = true; }, engine::Time_Kind::Real);
}

void UI_Upgrade::Perpare_Before_Close_UI()
{
    // Without this the timer could set the ready flag on a panel that is already closed.
    Cancel_Invoke(k_Call_Ready);
    m_Is_Ready_Clickable = false;
    // Letting go of the item makes Refresh and the click handler do nothing until the next
    // Open_UI.
    m_Curr_Turret.Reset();
}

void UI_Upgrade::Late_Update()
{
    Base_Turret* item = m_Curr_Turret.Get();
    // The item may go while the panel is open (a monster skill destroys it, the match ends).
    if (!item || item->Get_Is_Removed() || Game_Controller::Get_Is_End_Level()) {
        // Returns straight after closing, because item may be null and is read below.
        Close_UI();
        return;
    }
    // An item without player data gives -1 here and in Refresh alike, so the values match and the
    // panel is not rebuilt every frame.
    const Data_Player* data_Player = item->Get_Data_Player();
    const int coin = data_Player ? data_Player->Get_Sum_Coin() : -1;
    const int energy = data_Player ? data_Player->Get_Sum_Energy() : -1;
    // Refresh stores the new values itself: coins going from 100 to 130 cause one rebuild, and the
    // next frame compares 130 with 130. The level is watched too, since the item may be upgraded
    // by other means.
    if (coin != m_Seen_Coin || energy != m_Seen_Energy || item->Get_Level_Curr() != m_Seen_Level) Refresh();
}

void UI_Upgrade::Fit_To_Screen()
{
    const engine::UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    const engine::Vec2 screen = canvas ? Screen_Kit::Get_Canvas_Size(*canvas) : engine::Vec2{1280.0f, 720.0f};
    // Leaves 12 units free on each side of a small canvas. At 1280 x 720 the panel keeps 760 x
    // 460; at 600 x 400 it shrinks to 576 x 376.
    const float width = std::min(760.0f, screen.x - 24.0f);
    const float height = std::min(460.0f, screen.y - 24.0f);
    if (engine::UI_Rect* panel = Rect_Of(m_Panel)) panel->Set_Size_Delta({width, height});
    const float inner = width - 48.0f;
    // The 150 units taken off leave room for the title and description above the cards. Height 460
    // gives cards of 310, height 376 gives 226, and below 350 the floor of 200 applies.
    const float card_Height = std::max(200.0f, height - 150.0f);
    // The 16 is the row's spacing set in Create and must change with it: an inner width of 712
    // gives two cards of 348.
    const float card_Width = (inner - 16.0f) * 0.5f;
    for (Slot& slot : m_All_Item_Upgrade)
        if (engine::UI_Button* button = slot.m_Button.Get()) {
            engine::UI_Rect* card = button->Get_Object().Get_Component<engine::UI_Rect>();
            card->Set_Size_Delta({card_Width, card_Height});
            // The row is reached through the card's parent as no handle to it is kept; both cards
            // set it to the same size, which does no harm.
            if (engine::Scene_Object* layout = card->Get_Object().Get_Parent())
                if (engine::UI_Rect* items = layout->Get_Component<engine::UI_Rect>()) items->Set_Size_Delta({inner, card_Height + 10.0f});
        }
}

// ---- Entries ----

void UI_Upgrade::Refresh()
{
    // Cleared before the item check, so a vanished item leaves no offers behind for a click to
    // find.
    m_Offers.clear();
    const Base_Turret* item = m_Curr_Turret.Get();
    if (!item) return;
    m_Model_Info_Turret = item->Get_Model_Info_Turret_Upgrade();
    m_Price_Curr = item->Get_Model_Info_Turret_Curr().price_Upgrades;
    const Type_Turret kind = item->Get_Type_Turret();
    // The push order decides the slots: upgrade first, removal second, or removal in slot 0 when
    // it stands alone.
    if (Is_Upgradable(kind)) m_Offers.push_back(Evaluate_Upgrade(*item));
    if (Utils::Is_Buildable(kind) && !Is_Turret_Upgrade_Tutorial(*item)) m_Offers.push_back(Evaluate_Remove(*item));

    const Model_Info_Turret& current = item->Get_Model_Info_Turret_Curr();
    if (engine::UI_Text* title = m_Txt_Title.Get())
        title->Set_Text(Screen_Kit::Pick(current.model_Names) + "  " + Screen_Kit::Level_Text(item->Get_Level_Curr()));
    if (engine::UI_Text* description = m_Txt_Description.Get())
        description->Set_Text(Screen_Kit::Pick(current.description_EN, current.description_VI));
    for (std::size_t i = 0; i < 2; ++i) {
        Slot& slot = m_All_Item_Upgrade[i];
        engine::UI_Button* button = slot.m_Button.Get();
        if (!button) continue;
        const bool is_Used = i < m_Offers.size();
        // Switches the card only on a real change, so an ordinary refresh does not toggle its
        // active state.
        if (button->Get_Object().Is_Active_Self() != is_Used) button->Get_Object().Set_Active(is_Used);
        if (is_Used) Show_Offer(slot, m_Offers[i], *item);
    }
    const Data_Player* data_Player = item->Get_Data_Player();
    // Taken at the end as a record of what the cards now show, which Late_Update compares against.
    m_Seen_Coin = data_Player ? data_Player->Get_Sum_Coin() : -1;
    m_Seen_Energy = data_Player ? data_Player->Get_Sum_Energy() : -1;
    m_Seen_Level = item->Get_Level_Curr();
}

// Checked in the order a player would fix them: the last level, the requirement, then the price. The
// requirement is checked for every kind, as the item's own upgrade marker does.
UI_Upgrade::Offer UI_Upgrade::Evaluate_Upgrade(const Base_Turret& item) const
{
    // Starts with is_Can_Buy false, so each early return below yields a refused entry as long as
    // it fills in a reason.
    Offer offer;
    offer.type_Item_Upgrade = Type_Item_Upgrade::Upgrade_Normal;
    offer.name = Screen_Kit::Pick("Upgrade to ", "Nâng lên ") + Screen_Kit::Level_Text(item.Get_Level_Curr() + 1);
    // Must come before the next level's record is read. The price keeps its default, and
    // Show_Offer leaves the price line blank in this case.
    if (!item.Get_Has_Next_Level()) {
        offer.name = Screen_Kit::Pick("Upgrade", "Nâng cấp");
        offer.reason = Screen_Kit::Pick("Max level", "Cấp tối đa");
        return offer;
    }
    const Model_Info_Turret& next = item.Get_Model_Info_Turret_Upgrade();
    // A free upgrade carries a default price, so the shortfall check below is made against that
    // and not the listed cost.
    offer.price = Utils::Check_Upgrade_Free(item)
                      ? Model_Price{}
                      : Utils::Get_Price(item.Get_Type_Character(), item.Get_Type_Turret(), item.Get_Price_Upgrade());
    const Model_Requirement* requirement = item.Get_Requirement_Upgrade();
    // Filled before the checks that can refuse, so a greyed card still tells what the next level
    // brings. The requirement may be null here.
    for (std::string& line : Utils::Get_Des_Stat_Update(next.has_Skill ? &next.model_Skills : nullptr, requirement))
        offer.stat_Lines.push_back(Adapt_Colour_Names(std::move(line)));
    const Data_Player* data_Player = item.Get_Data_Player();
    if (!data_Player) {
        offer.reason = Screen_Kit::Pick("Not available", "Không khả dụng");
        return offer;
    }
    // Only one reason is shown: an unmet requirement hides a shortage of coins until it is
    // fulfilled.
    if (requirement && !Utils::Check_Requirement(item.Get_Type_Player(), requirement))
        offer.reason = Screen_Kit::Requirement_Text(*requirement);
    else
        offer.reason = Screen_Kit::Shortfall_Text(*data_Player, offer.price);
    // Derived from the reason alone, so a new check only has to write a reason to block the
    // purchase.
    offer.is_Can_Buy = offer.reason.empty();
    return offer;
}

UI_Upgrade::Offer UI_Upgrade::Evaluate_Remove(const Base_Turret& item) const
{
    Offer offer;
    offer.type_Item_Upgrade = Type_Item_Upgrade::Remove_Item;
    offer.name = Screen_Kit::Pick("Remove", "Phá huỷ");
    // Here price is what the player receives; Show_Offer tells the two meanings apart by the
    // entry's type.
    offer.price = Utils::Get_Refund(item.Get_Model_Info_Turret_Curr().price_Upgrades);
    offer.stat_Lines.push_back(
        Screen_Kit::Pick("Remove and return certain resources", "Phá huỷ và trả lại một số tài nguyên nhất định"));
    offer.is_Can_Buy = true;
    return offer;
}

void UI_Upgrade::Show_Offer(Slot& slot, const Offer& offer, const Base_Turret& item) const
{
    // The click handler set in Create reads this field, so it has to follow the offer drawn on the
    // card.
    slot.m_Type = offer.type_Item_Upgrade;
    const bool is_Remove = offer.type_Item_Upgrade == Type_Item_Upgrade::Remove_Item;
    // Grey takes precedence over the colour of the kind.
    if (engine::UI_Image* frame = slot.m_Frame.Get())
        frame->Set_Sprite(!offer.is_Can_Buy ? "ui/button_grey" : (is_Remove ? "ui/button_red" : "ui/button_blue"));
    if (engine::UI_Image* icon = slot.m_Icon.Get()) {
        const Game_Content* content = Utils::Get_Content();
        // The upgrade card pictures the level being bought: an item at level 3 shows level 4, and
        // at the last level it shows its present look.
        const int level = item.Get_Has_Next_Level() ? item.Get_Level_Curr() + 1 : item.Get_Level_Curr();
        icon->Set_Sprite(is_Remove ? std::string("icon/remove")
                                   : (content ? content->Get_Sprite_Turret(item.Get_Type_Turret(), level) : std::string()));
        icon->Set_Color(offer.is_Can_Buy ? engine::Color{} : k_Icon_Greyed);
    }
    if (engine::UI_Text* name = slot.m_Txt_Name.Get()) name->Set_Text(offer.name);
    if (engine::UI_Text* price = slot.m_Txt_Price.Get())
        price->Set_Text(is_Remove ? Screen_Kit::Refund_Text(offer.price)
                                  : (item.Get_Has_Next_Level() ? Screen_Kit::Price_Text(offer.price) : std::string()));
    if (engine::UI_Text* stat = slot.m_Txt_Stat.Get()) {
        std::string lines;
        // The break goes in front of each line but the first, so "a" and "b" give "a\nb" with no
        // empty line at the end.
        for (const std::string& line : offer.stat_Lines) lines += (lines.empty() ? "" : "\n") + line;
        stat->Set_Text(lines);
    }
    if (engine::UI_Text* reason = slot.m_Txt_Reason.Get()) reason->Set_Text(offer.reason);
}

// ---- Buying and removing ----

bool UI_Upgrade::Btn_Upgrade_Item_OnClick(Type_Item_Upgrade type_Item_Upgrade)
{
    // Too early a tap ends silently, with neither a click sound nor a refresh.
    if (!m_Is_Ready_Clickable) return false;
    Base_Turret* item = m_Curr_Turret.Get();
    // Worked out afresh: the coins may have changed since the entry was drawn.
    Refresh();
    // Must be looked up after the Refresh above, which replaces the entries, and not used past the
    // one below for the same reason.
    const Offer* offer = Find_Offer(type_Item_Upgrade);
    bool is_Done = false;
    // Each success plays its own sound (the upgrade's, or the removal's back sound); the click is kept
    // for a refused tap, since two sounds in the same instant would leave only the first to be heard.
    if (item && offer && offer->is_Can_Buy) {
        if (type_Item_Upgrade == Type_Item_Upgrade::Remove_Item) {
            is_Done = Utils::Remove_Item_With_Refund(item);
        } else if (type_Item_Upgrade == Type_Item_Upgrade::Upgrade_Normal) {
            // Passes the item's own upgrade price, not offer.price, which already has the discount
            // or free step worked in for display.
            is_Done = Utils::Update_Turret(false, item->Get_Data_Player(), m_Type_Player, item->Get_Price_Upgrade(), item);
            if (is_Done) SoundController::Play_Sounds(Type_Sound::Upgrade_Turret);
        }
    }
    if (!is_Done) {
        Ui_Sound_Hook::Play_Click();
        // The rules can still refuse an entry that looked payable, so the cards are drawn again
        // from the present state.
        Refresh();
        return false;
    }
    // After a removal the item must not be touched any more, so nothing past this point reads it.
    Close_UI();
    return true;
}
