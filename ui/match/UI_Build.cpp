// UI_Build: building the panel, its tabs and entries, working out each entry, and buying through the rules.
#include "ui/match/UI_Build.h"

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
#include "ui/match/Screen_Kit.h"

#include <algorithm>

namespace {

// Builds a hidden panel once, with a fixed pool of tab buttons and entry cards, and refills the
// cards when the panel opens, the tab changes, the owner's coins or energy move, or a tap is
// refused. Update_Data_Tab is the centre: it copies the chosen tab's models, has Evaluate run the
// rules over each, and Show_Entry writes the result to a card. Models, entries and cards share one
// index, which is also what a card's click carries. The tile is held by handle and looked up again
// at each use, since it can vanish while the panel is open.
constexpr const char* k_Call_Ready = "Ready_Clickable";
// Get_Txt_Price answers by reference, so its empty answer has to be an object that outlives the
// call.
const std::string k_No_Text;
constexpr engine::Color k_Card_Greyed{0.55f, 0.55f, 0.62f, 1.0f};
constexpr engine::Color k_Icon_Greyed{1.0f, 1.0f, 1.0f, 0.45f};

// Answers null both when the object is gone and when it has no rectangle, so callers need a single
// test.
engine::UI_Rect* Rect_Of(const engine::Handle<engine::Scene_Object>& object)
{
    engine::Scene_Object* target = object.Get();
    return target ? target->Get_Component<engine::UI_Rect>() : nullptr;
}

// The tab of that kind: the table is kept by kind, but the one that names the kind itself is taken
// first, so a table listing fewer tabs still shows what it lists.
const Data_Tab_Buy_Turret* Find_Tab(const Game_Content* content, Type_Tab_Buy_Turret type_Tab)
{
    if (!content || content->m_All_Tab.empty()) return nullptr;
    for (const Data_Tab_Buy_Turret& tab : content->m_All_Tab)
        if (tab.type_Tab == type_Tab) return &tab;
    return &content->Get_Data_Tab(type_Tab);
}

} // namespace

UI_Build& UI_Build::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Build");
    // The backdrop keeps taps meant for the panel off the map under it.
    Screen_Kit::Plain(rect, Screen_Kit::k_Backdrop);
    UI_Build& panel = rect.Get_Object().Add_Component<UI_Build>();

    engine::UI_Rect& body = Screen_Kit::Element(rect.Get_Object(), "Panel", {0.5f, 0.5f}, {}, {900.0f, 500.0f});
    Screen_Kit::Image(body, "ui/panel", true);
    panel.m_Panel = &body.Get_Object();
    engine::UI_Rect& title = Screen_Kit::Element(body.Get_Object(), "Title", {0.5f, 1.0f}, {0.0f, -16.0f}, {600.0f, 46.0f});
    engine::UI_Text& title_Text = Screen_Kit::Text(title, "", 34.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    title_Text.Set_Bold(true);
    panel.m_Txt_Title = &title_Text;
    engine::UI_Button& close = Screen_Kit::Close_Button(body.Get_Object());
    close.Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    panel.m_Btn_Close = &close;

    engine::UI_Rect& tabs = Screen_Kit::Element(body.Get_Object(), "Layout_Tabs", {0.5f, 1.0f}, {0.0f, -72.0f}, {852.0f, 56.0f});
    auto& tab_Layout = tabs.Get_Object().Add_Component<engine::UI_Horizontal_Layout>();
    tab_Layout.Set_Spacing(8.0f);
    tab_Layout.Set_Child_Alignment(engine::UI_Align::Middle_Center);
    panel.m_Layout_Tabs = &tabs.Get_Object();
    for (const Data_Tab_Buy_Turret& data_Tab : content.m_All_Tab) {
        Tab tab;
        tab.m_Type_Tab = data_Tab.type_Tab;
        // A non-empty caption is what makes Button add the label child that m_Label picks up
        // below. The English name is a first value, replaced by Open_UI.
        engine::UI_Button& button = Screen_Kit::Button(tabs.Get_Object(), "Tab", {0.0f, 1.0f}, {}, {150.0f, 52.0f},
                                                       "ui/tab_off", data_Tab.name_Tab.name_EN, 22.0f);
        // The handler copies just the kind, so it does not depend on the loop's data_Tab later on.
        const Type_Tab_Buy_Turret type_Tab = data_Tab.type_Tab;
        button.Add_On_Click(panel, [&panel, type_Tab] { panel.Btn_Tab_OnClick(type_Tab); });
        tab.m_Button = &button;
        tab.m_Image = button.Get_Object().Get_Component<engine::UI_Image>();
        tab.m_Label = button.Get_Object().Get_Component_In_Children<engine::UI_Text>();
        panel.m_All_Tab.push_back(tab);
    }

    engine::UI_Rect& items = Screen_Kit::Element(body.Get_Object(), "Layout_Items", {0.5f, 0.0f}, {0.0f, 22.0f}, {852.0f, 330.0f});
    auto& item_Layout = items.Get_Object().Add_Component<engine::UI_Horizontal_Layout>();
    item_Layout.Set_Spacing(16.0f);
    item_Layout.Set_Child_Alignment(engine::UI_Align::Middle_Center);
    panel.m_Layout_Items = &items.Get_Object();
    // Starting from 1 gives the panel a card even when every tab is empty. Tabs of 3, 5 and 4
    // kinds make 5 cards, which all tabs then share.
    std::size_t slots = 1;
    for (const Data_Tab_Buy_Turret& data_Tab : content.m_All_Tab) slots = std::max(slots, data_Tab.m_All_Data_In_Tab.size());
    for (std::size_t i = 0; i < slots; ++i) {
        Slot slot;
        engine::UI_Button& button = Screen_Kit::Button(items.Get_Object(), "Item_Build", {0.0f, 1.0f}, {}, {196.0f, 310.0f},
                                                       "ui/slot", {}, 0.0f);
        // The click carries a position, not a kind, because the same card stands for another kind
        // after a change of tab.
        const int index = static_cast<int>(i);
        button.Add_On_Click(panel, [&panel, index] { panel._Btn_Item_OnClick(index); });
        engine::Scene_Object& card = button.Get_Object();
        slot.m_Button = &button;
        slot.m_Frame = card.Get_Component<engine::UI_Image>();
        engine::UI_Rect& icon = Screen_Kit::Element(card, "Icon", {0.5f, 1.0f}, {0.0f, -14.0f}, {88.0f, 88.0f});
        engine::UI_Image& icon_Image = Screen_Kit::Image(icon, "");
        icon_Image.Set_Preserve_Aspect(true);
        icon_Image.Set_Raycast_Target(false);
        slot.m_Icon = &icon_Image;
        engine::UI_Rect& name = Screen_Kit::Element(card, "Name", {0.5f, 1.0f}, {0.0f, -108.0f}, {180.0f, 56.0f});
        engine::UI_Text& name_Text = Screen_Kit::Text(name, "", 22.0f, engine::UI_Align::Middle_Center);
        name_Text.Set_Bold(true);
        slot.m_Txt_Name = &name_Text;
        engine::UI_Rect& price = Screen_Kit::Element(card, "Price", {0.5f, 1.0f}, {0.0f, -168.0f}, {180.0f, 32.0f});
        engine::UI_Text& price_Text = Screen_Kit::Text(price, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
        // Gives the label the pictures behind the <sprite=N> tags that Price_Text writes.
        price_Text.Set_Sprites(Screen_Kit::Currency_Sprites());
        slot.m_Txt_Price = &price_Text;
        engine::UI_Rect& limit = Screen_Kit::Element(card, "Limit", {0.5f, 1.0f}, {0.0f, -202.0f}, {180.0f, 28.0f});
        slot.m_Txt_Limit = &Screen_Kit::Text(limit, "", 20.0f, engine::UI_Align::Middle_Center);
        // The reason hangs from the bottom edge and moves with the card height set in
        // Fit_To_Screen, while the other parts keep their distance from the top, the limit ending
        // at 230. On a card 330 tall the reason spans 264 to 320.
        engine::UI_Rect& reason = Screen_Kit::Element(card, "Reason", {0.5f, 0.0f}, {0.0f, 10.0f}, {180.0f, 56.0f});
        slot.m_Txt_Reason = &Screen_Kit::Text(reason, "", 18.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);
        panel.m_All_Item_Builds.push_back(slot);
    }
    rect.Get_Object().Set_Active(false);
    return panel;
}

// The range is that of the entries, not the cards, so a card left over on a short tab answers
// null. Entries never outnumber cards, because Update_Data_Tab cuts the models to fit, which keeps
// the index valid for both.
engine::UI_Button* UI_Build::Get_Btn_Item(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Entries.size())) return nullptr;
    return m_All_Item_Builds[static_cast<std::size_t>(index)].m_Button.Get();
}

engine::UI_Button* UI_Build::Get_Btn_Tab(Type_Tab_Buy_Turret type_Tab) const
{
    for (const Tab& tab : m_All_Tab)
        if (tab.m_Type_Tab == type_Tab) return tab.m_Button.Get();
    return nullptr;
}

const std::string& UI_Build::Get_Txt_Price(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Entries.size())) return k_No_Text;
    const engine::UI_Text* price = m_All_Item_Builds[static_cast<std::size_t>(index)].m_Txt_Price.Get();
    return price ? price->Get_Text() : k_No_Text;
}

// ---- Opening and closing ----

void UI_Build::Open_UI(Base_Turret* base_Turret, Type_Player type_Player)
{
    // Tile and player are set first, because the tutorial lookup and Evaluate further down both
    // read them.
    m_Base_Turret = base_Turret;
    m_Type_Player = type_Player;
    m_Is_Ready_Clickable = false;
    Base_UI::Open_UI();
    Fit_To_Screen();
    if (engine::UI_Text* title = m_Txt_Title.Get()) title->Set_Text(Screen_Kit::Pick("Build", "Xây dựng"));
    // Captions are written at each opening, not just at creation, so they follow a language
    // changed in between.
    for (const Tab& tab : m_All_Tab) {
        const Data_Tab_Buy_Turret* data_Tab = Find_Tab(Utils::Get_Content(), tab.m_Type_Tab);
        if (engine::UI_Text* label = tab.m_Label.Get(); label && data_Tab) label->Set_Text(Screen_Kit::Pick(data_Tab->name_Tab));
    }
    // The tab holding the tutorial's build opens first (its step is free and needs that entry);
    // otherwise the first tab.
    m_Tab_Selected = Type_Tab_Buy_Turret::Tab_Basic;
    const Type_Turret tutorial = Get_Tutorial_Build_Kind();
    // The loops run to the end without a break, so a kind listed in two tabs opens the later one.
    if (const Game_Content* content = Utils::Get_Content(); content && tutorial != Type_Turret::None)
        for (const Data_Tab_Buy_Turret& data_Tab : content->m_All_Tab)
            for (const Model_Tab_Buy_Turret& model : data_Tab.m_All_Data_In_Tab)
                if (model.type_Turret == tutorial) m_Tab_Selected = data_Tab.type_Tab;
    Update_UI_Tab();
    // A timer left from an earlier opening would allow taps too soon: opened at 0 s and again at
    // 0.2 s, the old one would fire at 0.25 s, just 0.05 s into the second opening.
    Cancel_Invoke(k_Call_Ready);
    // On real time, like every notice timer: taps right after the opening tap are not meant for it.
    Invoke(k_Call_Ready, k_Time_Ready_Clickable, [this] { m_Is_Ready_Clickable = true; }, engine::Time_Kind::Real);
}

void UI_Build::Perpare_Before_Close_UI()
{
    // The timer is stopped before the flag is lowered, so it cannot raise it again. Once the tile
    // is dropped, Evaluate answers "Not available" for every kind until the next Open_UI.
    Cancel_Invoke(k_Call_Ready);
    m_Is_Ready_Clickable = false;
    m_Base_Turret.Reset();
}

void UI_Build::Late_Update()
{
    Base_Turret* tile = m_Base_Turret.Get();
    // The tile may go while the panel is open (a gift built on it, the match ended): nothing is left
    // to build on.
    if (!tile || tile->Get_Is_Removed() || Game_Controller::Get_Is_End_Level()) {
        Close_UI();
        return;
    }
    // Compares with the totals noted by the last refresh, so the cards are reworked on a change
    // and not in each frame. A change that moves neither total does not trigger this; a tap still
    // evaluates afresh.
    if (const Data_Player* data_Player = tile->Get_Data_Player();
        data_Player && (data_Player->Get_Sum_Coin() != m_Seen_Coin || data_Player->Get_Sum_Energy() != m_Seen_Energy))
        Update_Data_Tab();
}

// Narrow screens (a phone held upright) get a narrower panel and narrower cards.
void UI_Build::Fit_To_Screen()
{
    // Without a canvas above the panel, a 1280x720 screen is assumed.
    const engine::UI_Canvas* canvas = Get_Object().Get_Component_In_Parent<engine::UI_Canvas>();
    const engine::Vec2 screen = canvas ? Screen_Kit::Get_Canvas_Size(*canvas) : engine::Vec2{1280.0f, 720.0f};
    // The 24 units leave a margin of 12 on each side. A screen 720 wide and 1280 high gives a
    // panel of 696 by 500.
    const float width = std::min(900.0f, screen.x - 24.0f);
    const float height = std::min(500.0f, screen.y - 24.0f);
    if (engine::UI_Rect* panel = Rect_Of(m_Panel)) panel->Set_Size_Delta({width, height});
    // Takes 24 units off each side: the full width of 900 leaves 852, the row width used in
    // Create.
    const float inner = width - 48.0f;
    if (engine::UI_Rect* tabs = Rect_Of(m_Layout_Tabs)) tabs->Set_Size_Delta({inner, 56.0f});
    // Counting at least one tab avoids a division by zero when the content lists none.
    const float tab_Count = static_cast<float>(std::max<std::size_t>(1, m_All_Tab.size()));
    // The gaps of 8 come off before the width is shared. Five tabs in 852 units would get (852 -
    // 32) / 5 = 164 and are held to 150; in 648 units they get 123.2. The 8 must match the spacing
    // set in Create.
    const float tab_Width = std::min(150.0f, (inner - 8.0f * (tab_Count - 1.0f)) / tab_Count);
    for (const Tab& tab : m_All_Tab)
        if (engine::UI_Button* button = tab.m_Button.Get())
            button->Get_Object().Get_Component<engine::UI_Rect>()->Set_Size_Delta({tab_Width, 52.0f});
    // At height 500 the cards are 330 tall and their row 350. Standing 22 above the bottom, the
    // row ends at 372, exactly where the tab strip begins, 128 below the top. Under a height of
    // 350 the floor of 180 takes over.
    const float card_Height = std::max(180.0f, height - 170.0f);
    if (engine::UI_Rect* items = Rect_Of(m_Layout_Items)) items->Set_Size_Delta({inner, card_Height + 20.0f});
    const float slot_Count = static_cast<float>(std::max<std::size_t>(1, m_All_Item_Builds.size()));
    // Same sharing as for the tabs, with gaps of 16: four cards in 852 units would get 201 and are
    // held to 196, while six get about 128.7. The count is that of the whole pool, so cards keep
    // their width from tab to tab.
    const float card_Width = std::min(196.0f, (inner - 16.0f * (slot_Count - 1.0f)) / slot_Count);
    for (const Slot& slot : m_All_Item_Builds)
        if (engine::UI_Button* button = slot.m_Button.Get())
            button->Get_Object().Get_Component<engine::UI_Rect>()->Set_Size_Delta({card_Width, card_Height});
}

// ---- Tabs and entries ----

void UI_Build::Btn_Tab_OnClick(Type_Tab_Buy_Turret type_Tab)
{
    Ui_Sound_Hook::Play_Click();
    m_Tab_Selected = type_Tab;
    Update_UI_Tab();
}

// Changes the tab pictures and the entries together, so the highlighted tab is the one whose kinds
// are shown.
void UI_Build::Update_UI_Tab()
{
    for (const Tab& tab : m_All_Tab)
        if (engine::UI_Image* image = tab.m_Image.Get()) image->Set_Sprite(tab.m_Type_Tab == m_Tab_Selected ? "ui/tab_on" : "ui/tab_off");
    Update_Data_Tab();
}

void UI_Build::Update_Data_Tab()
{
    m_Models.clear();
    m_Entries.clear();
    if (const Data_Tab_Buy_Turret* data_Tab = Find_Tab(Utils::Get_Content(), m_Tab_Selected)) m_Models = data_Tab->m_All_Data_In_Tab;
    // The cards were counted from the content given to Create, while the models come from the
    // content Utils holds now. Cutting the list here keeps each entry matched to an existing card.
    if (m_Models.size() > m_All_Item_Builds.size()) m_Models.resize(m_All_Item_Builds.size());
    for (const Model_Tab_Buy_Turret& model : m_Models) m_Entries.push_back(Evaluate(model));
    for (std::size_t i = 0; i < m_All_Item_Builds.size(); ++i) {
        const Slot& slot = m_All_Item_Builds[i];
        engine::UI_Button* button = slot.m_Button.Get();
        if (!button) continue;
        // On a tab of 3 kinds with 5 cards, cards 0 to 2 are filled and 3 and 4 are hidden. The
        // active state is touched only where it differs.
        const bool is_Used = i < m_Entries.size();
        if (button->Get_Object().Is_Active_Self() != is_Used) button->Get_Object().Set_Active(is_Used);
        if (is_Used) Show_Entry(slot, m_Entries[i]);
    }
    const Base_Turret* tile = m_Base_Turret.Get();
    const Data_Player* data_Player = tile ? tile->Get_Data_Player() : nullptr;
    // Noted with the entries they belong to, for Late_Update to compare against. Without a tile or
    // owner, -1 stands for nothing seen.
    m_Seen_Coin = data_Player ? data_Player->Get_Sum_Coin() : -1;
    m_Seen_Energy = data_Player ? data_Player->Get_Sum_Energy() : -1;
}

Type_Turret UI_Build::Get_Tutorial_Build_Kind() const
{
    if (!Utils::Is_Human(m_Type_Player) || !Utils::Is_Tutorial_Level()) return Type_Turret::None;
    // Indexes 3 and 5 are settled before the mission 7 check is asked, so that check has a say
    // only at other indexes.
    const int index = Utils::Get_Index_Claimed_Mission_Tutorial();
    if (index == 3) return Type_Turret::Turret;
    if (index == 5) return Type_Turret::Energy_Tower;
    if (Utils::Check_Tut_Mission_7(m_Type_Player)) return Type_Turret::Cross;
    return Type_Turret::None;
}

// The rules' own checks, in the order a player would fix them: whether the kind can stand here at all,
// its requirement, its limit, then the price. The tutorial's build is free and always allowed, as the
// purchase itself allows it.
UI_Build::Entry UI_Build::Evaluate(const Model_Tab_Buy_Turret& model) const
{
    // A fresh entry starts as not buildable, so each early return below leaves a refused entry
    // that needs just its reason.
    Entry entry;
    entry.type_Turret = model.type_Turret;
    // A new build starts at level 0, so name and requirement come from that record.
    const Model_Info_Turret record = Utils::Get_Data_Info_Turret(model.type_Turret, 0);
    entry.name = Screen_Kit::Pick(record.model_Names);
    entry.limit = Utils::Get_Max_Number_Can_Builded(model.type_Turret, model.number_Limited);
    // The count is shown for limited kinds, except the Turret kind in challenge mode. This decides
    // the display alone; the limit check below runs either way.
    entry.is_Limit_Shown = model.type_Buy_Turret == Type_Buy_Turret::Limited &&
                           !(model.type_Turret == Type_Turret::Turret && Utils::Is_Challenge_Mode());
    Base_Turret* tile = m_Base_Turret.Get();
    const Data_Player* data_Player = tile ? tile->Get_Data_Player() : nullptr;
    if (!tile || !data_Player || !tile->Check_Can_Build_New_Turret(model.type_Turret)) {
        entry.reason = Screen_Kit::Pick("Not available", "Không khả dụng");
        return entry;
    }
    // Price and count are filled in before the remaining checks, so a card refused for its
    // requirement or limit still shows both.
    entry.price = Utils::Get_Price_Build_Player(*tile, model.type_Turret);
    entry.count = Utils::Get_Count_For_Limit(*data_Player, model.type_Turret);
    // The tutorial's kind skips requirement, limit and price, but not the check above on whether
    // it can stand on this tile.
    const bool is_Tutorial_Step = model.type_Turret == Get_Tutorial_Build_Kind();
    if (!is_Tutorial_Step) {
        if (record.has_Requirement && !Utils::Check_Requirement(m_Type_Player, &record.requirement_Upgrades)) {
            entry.reason = Screen_Kit::Requirement_Text(record.requirement_Upgrades);
            return entry;
        }
        if (!Utils::Check_Limit_Build_Player(*data_Player, model.type_Turret)) {
            entry.reason = Screen_Kit::Pick("Limit reached", "Đã đạt giới hạn");
            return entry;
        }
        entry.reason = Screen_Kit::Shortfall_Text(*data_Player, entry.price);
    }
    // The reason alone decides: a price of 80 gold with 60 in hand leaves "Not enough gold" and
    // the entry refused, while 80 in hand leaves the reason empty and the entry buildable.
    entry.is_Can_Build = entry.reason.empty();
    return entry;
}

void UI_Build::Show_Entry(const Slot& slot, const Entry& entry) const
{
    const Game_Content* content = Utils::Get_Content();
    if (engine::UI_Image* icon = slot.m_Icon.Get()) {
        icon->Set_Sprite(content ? content->Get_Sprite_Turret(entry.type_Turret, 0) : std::string());
        // Both outcomes set a colour, because the card is reused and may still carry the grey of
        // an earlier entry.
        icon->Set_Color(entry.is_Can_Build ? engine::Color{} : k_Icon_Greyed);
    }
    if (engine::UI_Image* frame = slot.m_Frame.Get()) frame->Set_Color(entry.is_Can_Build ? engine::Color{} : k_Card_Greyed);
    if (engine::UI_Text* name = slot.m_Txt_Name.Get()) {
        name->Set_Text(entry.name);
        name->Set_Color(entry.is_Can_Build ? Screen_Kit::k_White : Screen_Kit::k_Greyed);
    }
    if (engine::UI_Text* price = slot.m_Txt_Price.Get()) price->Set_Text(Screen_Kit::Price_Text(entry.price));
    // Writes for example "1/3". A kind without a shown limit gets empty text, which clears what
    // the previous tab left on the card.
    if (engine::UI_Text* limit = slot.m_Txt_Limit.Get())
        limit->Set_Text(entry.is_Limit_Shown ? std::to_string(entry.count) + "/" + std::to_string(entry.limit) : std::string());
    if (engine::UI_Text* reason = slot.m_Txt_Reason.Get()) reason->Set_Text(entry.reason);
}

// ---- Buying ----

bool UI_Build::_Btn_Item_OnClick(int index)
{
    // Taps before the ready time, or on an index outside the shown models, are dropped silently,
    // without the click sound or the refresh a refused purchase gets.
    if (!m_Is_Ready_Clickable || index < 0 || index >= static_cast<int>(m_Models.size())) return false;
    Base_Turret* tile = m_Base_Turret.Get();
    // Worked out afresh: the coins may have changed since the entry was drawn.
    const Entry entry = Evaluate(m_Models[static_cast<std::size_t>(index)]);
    // A build plays its own sound; the click is kept for a refused tap, since two sounds in the same
    // instant would leave only the first to be heard.
    if (!tile || !entry.is_Can_Build || !Utils::Buy_Turret_By_Player(tile, entry.type_Turret)) {
        // The purchase is the last of the three conditions, so nothing is paid when the tile is
        // gone or the entry refused. The refresh then shows the reason that holds now.
        Ui_Sound_Hook::Play_Click();
        Update_Data_Tab();
        return false;
    }
    // Reached once the purchase has gone through. The tile is taken by then, so the panel has
    // nothing left to offer.
    Close_UI();
    return true;
}
