// UI_Shop: building the shop, its tab routing and origins, the counting effects and the tutorial hints.
#include "ui/home/UI_Shop.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Grid_Layout.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Scroll_List.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "save/Shop_Purchase.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Home_Notice_Line.h"
#include "ui/home/Item_Buy_Money.h"
#include "ui/home/Item_Shop.h"
#include "ui/home/Item_Shop_Support.h"
#include "ui/home/Item_Shop_Turret.h"
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Home.h"
#include "ui/match/Fit_Width.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Invoke_Repeating and both Cancel_Invoke calls find the timer by this name, so all three must use
// the same one.
constexpr const char* k_Call_Check_Ads = "Check_Ads";
constexpr double k_Seconds_Check_Ads = 0.25;
// Length in seconds of the balance count that Play_Count asks a counter to run.
constexpr double k_Seconds_Count = 0.8;
constexpr float k_Tile_Spacing = 16.0f;
// Returned by reference from Get_Txt_Notice when the notice line is gone, so it must outlive the
// call.
const std::string k_No_Text;

// The enum value is used directly as the position in m_Layout_Tab and m_Tab_Coin, so reordering
// the enum moves the slots. Code that takes a tab from outside compares the result with k_Tabs
// before indexing.
std::size_t Index_Of(Type_Tab_Shop tab) { return static_cast<std::size_t>(tab); }

// The pack tab has no offers of its own; asking for it shows the items.
Type_Tab_Shop Shown_Tab(Type_Tab_Shop tab) { return tab == Type_Tab_Shop::Pack ? Type_Tab_Shop::Item : tab; }

} // namespace

// Builds the shop once and returns it hidden: frame, tab buttons, three tab areas, balances,
// notice line and the back hint. Captions stay empty until Refresh_All runs on opening. The
// address of content is kept and its texts are read on each refresh, so content must outlive the
// shop.
UI_Shop& UI_Shop::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Shop");
    // Built hidden, so that no component wakes before its parts are wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Shop& shop = rect.Get_Object().Add_Component<UI_Shop>();
    shop.m_Content = &content;
    engine::UI_Rect& panel = Screen_Kit::Stretch(rect.Get_Object(), "Panel");
    panel.Set_Top(70.0f);
    panel.Set_Bottom(16.0f);
    Screen_Kit::Image(panel, "ui/panel", true);
    Fit_Width::Add_To(panel.Get_Object(), 1160.0f, 12.0f);
    engine::UI_Animator& animator = panel.Get_Object().Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(animator);
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    engine::Scene_Object& body = panel.Get_Object();
    shop.m_Txt_Title = &Screen_Kit::Header(body, 420.0f, 50.0f);
    engine::UI_Button& close = Screen_Kit::Close_Button(body);
    close.Add_On_Click(shop, [&shop] { shop._Btn_Close_OnClick(); });
    shop.m_Btn_Close = &close;
    shop.Build_Tabs(body);

    engine::UI_Rect& area = Screen_Kit::Stretch(body, "Tab_Area");
    area.Set_Top(142.0f);
    area.Set_Bottom(94.0f);
    area.Set_Left(18.0f);
    area.Set_Right(18.0f);

    // The gem tab: the note that nothing costs real money, then its two offers side by side.
    engine::UI_Rect& coin_Tab = Screen_Kit::Stretch(area.Get_Object(), "Layout_Tab_Coin");
    shop.m_Rec_Tab_Coin = &coin_Tab;
    // Each tab area is stored under its enum value, which is how Refresh_Tabs finds the one to
    // show.
    shop.m_Layout_Tab[Index_Of(Type_Tab_Shop::Coin)] = &coin_Tab.Get_Object();
    engine::UI_Rect& note = engine::UI_Rect::Create(coin_Tab.Get_Object(), "Note");
    note.Set_Anchors({0.0f, 1.0f}, {1.0f, 1.0f});
    note.Set_Pivot({0.5f, 1.0f});
    note.Set_Size_Delta({-24.0f, 56.0f});
    shop.m_Txt_Note = &Screen_Kit::Text(note, "", 21.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    shop.m_Txt_Note->Set_Wrapping(true);
    const engine::Vec2 tile = Shop_Kit::k_Tile_Size;
    // The row is two tiles and one gap wide, and each tile is moved half a tile plus half a gap
    // from the middle. With a tile 200 wide, the row is 416 and the offsets are -108 and 108: the
    // centres lie 216 apart, which leaves the gap of 16.
    engine::UI_Rect& row = Screen_Kit::Element(coin_Tab.Get_Object(), "Offers", {0.5f, 1.0f}, {0.0f, -64.0f},
                                               {tile.x * 2.0f + k_Tile_Spacing, tile.y});
    Item_Shop& free_Gem = Item_Shop::Create(row.Get_Object(), shop, content);
    Item_Buy_Money& exchange = Item_Buy_Money::Create(row.Get_Object(), shop, content);
    const float offset = (tile.x + k_Tile_Spacing) * 0.5f;
    if (auto* r = free_Gem.Get_Object().Get_Component<engine::UI_Rect>()) r->Set_Anchored_Position({-offset, 0.0f});
    if (auto* r = exchange.Get_Object().Get_Component<engine::UI_Rect>()) r->Set_Anchored_Position({offset, 0.0f});
    shop.m_All_Item_Shops.push_back(&free_Gem);
    shop.m_Item_Buy_Money = &exchange;

    engine::UI_Rect& items = shop.Build_Scroll_Tab(area.Get_Object(), Type_Tab_Shop::Item);
    // One tile is made for each record, in the order of the content, so the data decides both the
    // stock and its layout.
    for (const Data_Item_Support& record : content.m_All_Item_Supports)
        shop.m_All_Item_Shop_Supports.push_back(&Item_Shop_Support::Create(items.Get_Object(), shop, content, record.m_Type_Item_Support));
    engine::UI_Rect& turrets = shop.Build_Scroll_Tab(area.Get_Object(), Type_Tab_Shop::Turret);
    for (Type_Turret kind : content.m_Data_Shop.m_All_Item_Shop_Turrets) {
        Item_Shop_Turret& item = Item_Shop_Turret::Create(turrets.Get_Object(), shop, content, kind);
        shop.m_All_Item_Shop_Turrets.push_back(&item);
        // The repair station tile is also kept on its own, so that it can be reached without a
        // search. If the kind were listed twice, the later tile would be the one kept.
        if (kind == Type_Turret::Repair_Station) shop.m_Item_Shop_Turret_Repair_Station = &item;
    }

    // The balances the offers spend, along the bottom; the home panel's own are hidden with it.
    shop.m_Counter_Coin = &Home_Counter::Create(body, "Gem", Home_Counter::Kind::Coin, {0.0f, 0.0f}, {20.0f, 18.0f}, 190.0f);
    shop.m_Counter_Money = &Home_Counter::Create(body, "Money", Home_Counter::Kind::Money, {0.0f, 0.0f}, {222.0f, 18.0f}, 190.0f);
    shop.m_Notice = &Home_Notice_Line::Create(body, {0.5f, 0.0f}, {0.0f, 100.0f}, 560.0f);

    // A holder of zero size at the middle of the close button carries both the text and the hand,
    // so they follow the button and Refresh_Tut shows or hides them with one flag.
    engine::UI_Rect& back = Screen_Kit::Element(close.Get_Object(), "Tut_Back_Shop", {0.5f, 0.5f}, {}, {0.0f, 0.0f});
    engine::UI_Rect& back_Line = Screen_Kit::Element(back.Get_Object(), "Line", {0.5f, 0.5f}, {-170.0f, -92.0f}, {300.0f, 60.0f});
    // The hint lies close to the close button, so its picture must not take the presses meant for
    // what is beneath it.
    Screen_Kit::Image(back_Line, "ui/panel_inner", true).Set_Raycast_Target(false);
    engine::UI_Rect& back_Text = Screen_Kit::Stretch(back_Line.Get_Object(), "Text");
    back_Text.Set_Left(10.0f);
    back_Text.Set_Right(10.0f);
    shop.m_Txt_Tut_Back = &Screen_Kit::Text(back_Text, "", 20.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    shop.m_Txt_Tut_Back->Set_Wrapping(true);
    engine::Scene_Object& back_Hand = Shop_Kit::Hand(back.Get_Object(), {0.5f, 0.5f}, {-6.0f, -10.0f});
    // The hand's own flag stays on for good; whether it is seen depends on the holder, which
    // starts hidden.
    back_Hand.Set_Active(true);
    back.Get_Object().Set_Active(false);
    shop.m_Tut_Back_Shop = &back.Get_Object();

    // While hidden, the shop ignores a language change; OnReadyOpenUI rewrites all texts at the
    // next opening.
    engine::Localization::Add_Listener(shop, [&shop] {
        if (shop.Get_Object().Is_Active_In_Hierarchy()) shop.Refresh_All();
    });
    return shop;
}

// Makes the three tab buttons and files each under its enum value. A tab absent from the list
// below keeps an empty slot, which Refresh_Tabs skips.
void UI_Shop::Build_Tabs(engine::Scene_Object& body)
{
    struct Tab_Look {
        Type_Tab_Shop m_Tab;
        const char* m_Icon;
        float m_X;
    };
    // Buttons are 202 wide and 210 apart, which leaves 8 between neighbours.
    constexpr float k_Step = 210.0f;
    for (const Tab_Look& look : {Tab_Look{Type_Tab_Shop::Coin, "icon/gem", -k_Step}, Tab_Look{Type_Tab_Shop::Item, "icon/item/door_protect", 0.0f},
                                 Tab_Look{Type_Tab_Shop::Turret, "icon/backpack", k_Step}}) {
        // The button gets no caption of its own. The separate label beside the icon is what
        // Refresh_Tabs fills in the current language.
        engine::UI_Button& button = Screen_Kit::Button(body, "Tab_" + std::to_string(static_cast<int>(look.m_Tab)), {0.5f, 1.0f},
                                                       {look.m_X, -60.0f}, {202.0f, 72.0f}, "ui/tab_off", {}, 0.0f);
        engine::UI_Rect& icon = Screen_Kit::Element(button.Get_Object(), "Icon", {0.0f, 0.5f}, {10.0f, 2.0f}, {44.0f, 44.0f});
        Screen_Kit::Image(icon, look.m_Icon).Set_Raycast_Target(false);
        engine::UI_Rect& label = Screen_Kit::Element(button.Get_Object(), "Label", {1.0f, 0.5f}, {-6.0f, 2.0f}, {144.0f, 44.0f});
        engine::UI_Text& text = Screen_Kit::Text(label, "", 21.0f, engine::UI_Align::Middle_Center);
        text.Set_Bold(true);
        // The value is copied because the callback outlives the loop, and the list that look
        // refers to is gone by then.
        const Type_Tab_Shop tab = look.m_Tab;
        button.Add_On_Click(*this, [this, tab] {
            Ui_Sound_Hook::Play_Click();
            On_Change_Tab(tab);
        });
        m_Tab_Coin[Index_Of(tab)] = Tab_Shop{&button, &text};
        if (tab == Type_Tab_Shop::Turret) m_Tut_UI_Hand_Tab_Turret = &Shop_Kit::Hand(button.Get_Object(), {0.5f, 0.0f}, {30.0f, 20.0f});
    }
}

// Builds a scrolling grid and returns the content object that the caller fills with tiles, while
// the viewport is what gets shown and hidden as the tab. Any tab other than Item is named as the
// turret tab, so a third scrolling tab would need its own name here.
engine::UI_Rect& UI_Shop::Build_Scroll_Tab(engine::Scene_Object& area, Type_Tab_Shop tab)
{
    engine::UI_Rect& viewport = Screen_Kit::Stretch(area, tab == Type_Tab_Shop::Item ? "Layout_Tab_Item" : "Layout_Tab_Turret");
    engine::UI_Scroll_List& scroll = viewport.Get_Object().Add_Component<engine::UI_Scroll_List>();
    scroll.Set_Axes(false, true);
    scroll.Set_Movement(engine::UI_Scroll_Movement::Clamped);
    scroll.Set_Clipping(true);
    engine::UI_Rect& content = engine::UI_Rect::Create(viewport.Get_Object(), "Content");
    // Anchored along the top edge with its pivot there, the content takes the viewport's width and
    // grows downwards as the grid fits its height to the rows. A zero size is therefore enough at
    // the start.
    content.Set_Anchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.Set_Pivot({0.5f, 1.0f});
    content.Set_Size_Delta({0.0f, 0.0f});
    engine::UI_Grid_Layout& grid = content.Get_Object().Add_Component<engine::UI_Grid_Layout>();
    grid.Set_Cell_Size(Shop_Kit::k_Tile_Size);
    grid.Set_Spacing({k_Tile_Spacing, k_Tile_Spacing});
    grid.Set_Child_Alignment(engine::UI_Align::Upper_Center);
    grid.Set_Padding({0.0f, 0.0f, 4.0f, 4.0f});
    grid.Set_Fit_To_Content(false, true);
    scroll.Set_Content(&content);
    m_Layout_Tab[Index_Of(tab)] = &viewport.Get_Object();
    return content;
}

// ---- Opening, tabs and closing ----

void UI_Shop::Open_UI(From_UI from_UI) { Open_UI(From_UI::None, from_UI, Type_Tab_Shop::Item, Type_Money::Coin); }

// The fields are set before the base call because OnReadyOpenUI chooses the origin to close, the
// tab and the highlight from them. Calling this while the shop is already open replaces its origin
// and tab.
void UI_Shop::Open_UI(From_UI prev_UI, From_UI from_UI, Type_Tab_Shop type_Tab_Shop, Type_Money type_Money)
{
    m_Prev_UI = prev_UI;
    m_From_UI = from_UI;
    m_Curr_Tab = Shown_Tab(type_Tab_Shop);
    m_Type_Money = type_Money;
    Base_UI::Open_UI();
}

// Closes the panel the shop was opened from, then draws the shop for the chosen tab. The exchange
// offer is highlighted when the gem tab was asked for because Money ran short; a request for the
// same tab with Coin leaves it plain.
void UI_Shop::OnReadyOpenUI()
{
    Close_Origin();
    if (Item_Buy_Money* exchange = m_Item_Buy_Money.Get())
        exchange->Set_Highlight(m_Curr_Tab == Type_Tab_Shop::Coin && m_Type_Money == Type_Money::Money);
    if (auto* animator = Get_Object().Get_Component_In_Children<engine::UI_Animator>(true)) animator->Play(engine::UI_Animator::k_Open);
    Refresh_All();
    // Opened again while open (a detour, a refresh): one check, not one more each time.
    Cancel_Invoke(k_Call_Check_Ads);
    // The first check comes a quarter of a second after opening and then four times a second. It
    // touches just the covers of the offers in m_All_Item_Shops, which is far less work than
    // Refresh_All.
    Invoke_Repeating(
        k_Call_Check_Ads, k_Seconds_Check_Ads, k_Seconds_Check_Ads,
        [this] {
            for (const auto& item : m_All_Item_Shops)
                if (Item_Shop* offer = item.Get()) offer->Refresh_Cover();
        },
        engine::Time_Kind::Real);
}

// Handles a press on any tab button, including the one already shown. The origin is settled before
// Refresh_All because that call passes m_From_UI on to the tiles. For example, with UI_Home as the
// previous origin and UI_Shop as the current one, a press leaves UI_Home and None, and the next
// close leaves the shop at once instead of stepping back to the items.
void UI_Shop::On_Change_Tab(Type_Tab_Shop type_Tab_Shop)
{
    m_Curr_Tab = Shown_Tab(type_Tab_Shop);
    // Away from the gem tab the not-enough detour is over: the shop belongs to its earlier origin again.
    if (m_Prev_UI != From_UI::None) {
        m_From_UI = m_Prev_UI;
        m_Prev_UI = From_UI::None;
    }
    // The highlight belongs to the request that opened the shop, so the first tab press removes
    // it.
    if (Item_Buy_Money* exchange = m_Item_Buy_Money.Get()) exchange->Set_Highlight(false);
    Refresh_All();
}

// After a not-enough detour the first press steps back and the second one leaves. With UI_Shop as
// the origin and UI_Skill_Tree before it, the shop reopens on the items with UI_Skill_Tree as its
// origin; the previous origin is then None, so the next press falls through to the base close.
void UI_Shop::_Btn_Close_OnClick()
{
    if (m_From_UI == From_UI::UI_Shop && m_Prev_UI != From_UI::None) {
        Ui_Sound_Hook::Play_Back();
        // m_Prev_UI is passed by value, so Open_UI can overwrite the field without losing the
        // origin it was given.
        Open_UI(From_UI::None, m_Prev_UI, Type_Tab_Shop::Item, Type_Money::Coin);
        return;
    }
    Base_UI::_Btn_Close_OnClick();
}

// Stops the timer, hides the notice and brings back the panel the shop replaced. The tutorial flag
// is saved before Open_Origin, so the returning panel already finds it set.
void UI_Shop::Perpare_Before_Close_UI()
{
    Cancel_Invoke(k_Call_Check_Ads);
    if (m_Notice) m_Notice->Hide();
    // Leaving the shop while the back hint shows ends the shop tutorial.
    if (Screen_Kit::Is_Shown(m_Tut_Back_Shop)) DataSaved::Set_Complete_Tut_Back_Shop(true);
    Open_Origin();
}

// Hides the panel that opened the shop, and Open_Origin is its mirror: an origin added to one
// needs a branch in the other, or the player would return to an empty screen. Other origins, such
// as None or UI_Shop, have nothing to close.
void UI_Shop::Close_Origin()
{
    Canvas_Home* canvas = Canvas_Home::Instance();
    if (!canvas) return;
    if (m_From_UI == From_UI::UI_Skill_Tree) {
        if (Base_UI* tree = canvas->m_UI_Skill_Tree.Get()) tree->Close_UI();
    } else if (m_From_UI == From_UI::UI_Home) {
        // The shop can be reopened while home is already closed, so home is closed just when it is
        // still active.
        if (UI_Home* home = canvas->Get_UI_Home(); home && home->Get_Object().Is_Active_Self()) home->Close_UI();
    }
}

// Uses m_From_UI as it stands at closing time, which may differ from the origin at opening because
// On_Change_Tab can put the earlier one back.
void UI_Shop::Open_Origin()
{
    Canvas_Home* canvas = Canvas_Home::Instance();
    if (!canvas) return;
    if (m_From_UI == From_UI::UI_Skill_Tree) {
        if (Base_UI* tree = canvas->m_UI_Skill_Tree.Get()) tree->Open_UI();
    } else if (m_From_UI == From_UI::UI_Home) {
        if (UI_Home* home = canvas->Get_UI_Home()) home->Open_UI();
    }
}

// ---- Looks ----

void UI_Shop::Refresh_All()
{
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick(texts.m_Title_Shop));
    Screen_Kit::Set_Text(m_Txt_Note, Screen_Kit::Pick(texts.m_Note_No_Real_Money));
    Screen_Kit::Set_Text(m_Txt_Tut_Back, Screen_Kit::Pick(texts.m_Tut_Back_Shop));
    for (const auto& item : m_All_Item_Shops)
        if (Item_Shop* offer = item.Get()) offer->Refresh();
    if (Item_Buy_Money* exchange = m_Item_Buy_Money.Get()) exchange->Refresh();
    // The tiles hand their short balances back to where the shop came from.
    for (const auto& item : m_All_Item_Shop_Supports)
        if (Item_Shop_Support* offer = item.Get()) {
            // The origin is set before the tile refreshes, and again each time, because a tab
            // press can change it while the shop stays open.
            offer->Set_From_UI(m_From_UI);
            offer->Refresh();
        }
    for (const auto& item : m_All_Item_Shop_Turrets)
        if (Item_Shop_Turret* offer = item.Get()) {
            offer->Set_From_UI(m_From_UI);
            offer->Refresh();
        }
    Refresh_Tabs();
    Refresh_Tut();
}

// Shows the current tab's area, hides the others and restyles the buttons. The area is handled
// before the button check, so a slot without a button still has its area hidden.
void UI_Shop::Refresh_Tabs()
{
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    for (std::size_t i = 0; i < k_Tabs; ++i) {
        const auto tab = static_cast<Type_Tab_Shop>(i);
        const bool is_Current = tab == m_Curr_Tab;
        Screen_Kit::Set_Shown(m_Layout_Tab[i], is_Current);
        engine::UI_Button* button = m_Tab_Coin[i].m_Button.Get();
        if (!button) continue;
        if (auto* image = button->Get_Object().Get_Component<engine::UI_Image>()) image->Set_Sprite(is_Current ? "ui/tab_on" : "ui/tab_off");
        // Every tab other than Coin and Item takes the turret name, so a new tab needs its own
        // case here.
        const Model_Name& name = tab == Type_Tab_Shop::Coin ? texts.m_Tab_Coin : tab == Type_Tab_Shop::Item ? texts.m_Tab_Item : texts.m_Tab_Turret;
        Screen_Kit::Set_Text(m_Tab_Coin[i].m_Txt_Name, Screen_Kit::Pick(name));
    }
}

void UI_Shop::Refresh_Tut()
{
    // The hand points to the turret tab once the door item step is done and until the repair step
    // is, provided the shop came straight from home. It goes away while the turret tab is open and
    // comes back if the player leaves that tab with the repair step still undone. During a detour
    // the origin is UI_Shop, so the hand stays hidden.
    const bool hand_Turret = DataSaved::Get_Complete_Tut_Home_Buy_Item_Door() && m_From_UI == From_UI::UI_Home &&
                             !DataSaved::Get_Complete_Tut_Home_Shop_Item_Repair() && m_Curr_Tab != Type_Tab_Shop::Turret;
    Screen_Kit::Set_Shown(m_Tut_UI_Hand_Tab_Turret, hand_Turret);
    const bool back = Shop_Purchase::Is_Tut_Back_Pending();
    Screen_Kit::Set_Shown(m_Tut_Back_Shop, back);
    // Showing the back hint also completes the shop item step. The check first avoids writing the
    // flag again on each refresh.
    if (back && !DataSaved::Get_Complete_Tut_Home_Shop_Item()) DataSaved::Set_Complete_Tut_Home_Shop_Item(true);
}

// ---- For the offer tiles ----

void UI_Shop::Show_Notice(const std::string& text)
{
    if (Home_Notice_Line* notice = m_Notice.Get()) notice->Show(text);
}

// Tells the player that a balance is too small. A tile with a known origin opens the not-enough
// panel; without an origin, or without that panel, the message goes to the shop's own notice line.
void UI_Shop::Say_Short(From_UI tile_From_UI, Type_Money type_Money)
{
    const Data_Texts_Shop& texts = m_Content->m_Texts_Shop;
    Canvas_Home* canvas = Canvas_Home::Instance();
    Base_UI* panel = canvas ? canvas->m_UI_Not_Enough_Gem.Get() : nullptr;
    if (tile_From_UI == From_UI::None || !panel) {
        Show_Notice(Screen_Kit::Pick(type_Money == Type_Money::Money ? texts.m_Not_Enough_Money : texts.m_Not_Enough_Gem));
        return;
    }
    // The tile's origin goes first and UI_Shop second, the order in which the shop's own Open_UI
    // takes the previous and the current origin.
    panel->Open_UI(tile_From_UI, From_UI::UI_Shop, type_Money);
}

// Runs the matching counter from the old balance to the new one and gives it the change notice to
// raise. If the counter is missing or hidden there is no count to wait for, so the notice is
// raised at once.
void UI_Shop::Play_Count(Type_Money type_Money, int from, int to)
{
    const bool is_Money = type_Money == Type_Money::Money;
    Home_Counter* counter = is_Money ? m_Counter_Money.Get() : m_Counter_Coin.Get();
    // The currency is captured by value because the counter may call this after Play_Count has
    // returned. DataSaved is looked up when the notice is raised, so a save that has gone by then
    // is skipped.
    auto raise = [is_Money] {
        if (DataSaved* saved = DataSaved::Instance()) {
            if (is_Money) saved->Notify_Data_Money_Change();
            else saved->Notify_Data_Coin_Change();
        }
    };
    if (counter && counter->Get_Object().Is_Active_In_Hierarchy()) counter->Play_Count(from, to, k_Seconds_Count, raise);
    else raise();
}

// ---- Queries ----

bool UI_Shop::Get_Is_Tab_Shown(Type_Tab_Shop tab) const
{
    // The range test must come first: it keeps a value outside the table from being used as an
    // index.
    return Index_Of(tab) < k_Tabs && Screen_Kit::Is_Shown(m_Layout_Tab[Index_Of(tab)]);
}

engine::UI_Button* UI_Shop::Get_Tab_Button(Type_Tab_Shop tab) const
{
    return Index_Of(tab) < k_Tabs ? m_Tab_Coin[Index_Of(tab)].m_Button.Get() : nullptr;
}

const std::string& UI_Shop::Get_Txt_Notice() const
{
    const Home_Notice_Line* notice = m_Notice.Get();
    return notice ? notice->Get_Text() : k_No_Text;
}

bool UI_Shop::Get_Is_Hand_Tab_Turret() const { return Screen_Kit::Is_Shown(m_Tut_UI_Hand_Tab_Turret); }
bool UI_Shop::Get_Is_Tut_Back_Shop() const { return Screen_Kit::Is_Shown(m_Tut_Back_Shop); }
// The empty test guards front(), which is undefined on an empty vector. The result can also be
// null when the tile behind the handle no longer exists.
Item_Shop* UI_Shop::Get_Item_Shop() const { return m_All_Item_Shops.empty() ? nullptr : m_All_Item_Shops.front().Get(); }
Item_Buy_Money* UI_Shop::Get_Item_Buy_Money() const { return m_Item_Buy_Money.Get(); }

// Searches the tiles in order and returns the first of the given type, passing over handles whose
// tile is gone. The result is null when the content lists no such item, so callers must check it.
Item_Shop_Support* UI_Shop::Get_Item_Shop_Support(Type_Item_Support type_Item_Support) const
{
    for (const auto& item : m_All_Item_Shop_Supports)
        if (Item_Shop_Support* offer = item.Get(); offer && offer->Get_Type() == type_Item_Support) return offer;
    return nullptr;
}

// Works like the support search, and is likewise null for a turret the shop does not sell.
Item_Shop_Turret* UI_Shop::Get_Item_Shop_Turret(Type_Turret type_Turret) const
{
    for (const auto& item : m_All_Item_Shop_Turrets)
        if (Item_Shop_Turret* offer = item.Get(); offer && offer->Get_Type() == type_Turret) return offer;
    return nullptr;
}
