// UI_Build: the build panel's frame, tabs and cards, its taps and gates, and buying through the rules.
#include "ui/match/UI_Build.h"

#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "defence/Base_Turret.h"
#include "defence/Utils.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_Player.h"
#include "ui/match/Item_Card.h"
#include "ui/match/Panel_Frame.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_Packback.h"

#include <algorithm>

namespace {

// Builds a hidden panel in code, shows one tab of building entries for a tile, and buys the tapped
// one. Create wires the widgets once; Open_UI stores the tile and owner, picks the tab and starts
// the gates. Update_UI_Tab then restyles the tabs, has Update_Data_Tab work out the entries and
// fill the cards, and ends with the layout in Fit_To_Screen. While the panel is open, Late_Update
// and Check_Status refresh the entries. Cards, m_Entries and the tab's models are matched by
// index, so their order has to stay the same.
constexpr float k_Header_Height = 150.0f;
constexpr float k_Tab_Height = 54.0f;
// Lets Get_Txt_Price answer a reference even when there is no card at the index.
const std::string k_No_Text;

} // namespace

UI_Build& UI_Build::Create(engine::Scene_Object& parent, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Build");
    UI_Build& panel = rect.Get_Object().Add_Component<UI_Build>();
    // The upper-left button's label is set on every opening, in the saved language.
    panel.m_Frame = Panel_Frame::Create(rect.Get_Object(), {.m_Header_Height = k_Header_Height, .m_Left_Label = " "});
    Panel_Frame& frame = panel.m_Frame;
    frame.m_Btn_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_Inter_OnClick(); });
    frame.m_Btn_Backdrop->Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });
    frame.m_Btn_Left->Add_On_Click(panel, [&panel] { panel._Btn_Packback_On_Click(); });

    // The backpack button beats while its hint is on, with the hand pointing at it.
    engine::Scene_Object& backpack = frame.m_Btn_Left->Get_Object();
    engine::UI_Animator& beat = backpack.Add_Component<engine::UI_Animator>();
    beat.Set_Time_Kind(engine::Time_Kind::Real);
    engine::UI_Animation_Clip clip;
    clip.m_Loop = true;
    // Grows by 7% over 0.4 s, then shrinks back over the next 0.4 s. The second track begins where
    // the first ends and finishes at its starting scale, so the loop has no jump.
    clip.m_Tracks = {{engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.07f, 1.07f}, 0.0, 0.4, engine::Ease::Out_Quad},
                     {engine::UI_Animation_Property::Scale, {1.07f, 1.07f}, {1.0f, 1.0f}, 0.4, 0.4, engine::Ease::In_Quad}};
    beat.Set_Clip(std::string(engine::UI_Animator::k_Play), std::move(clip));
    panel.m_Anim_Btn_Backpack = &beat;
    engine::UI_Rect& hand = Screen_Kit::Area(backpack, "Tut_Hand", {0.84f, -0.7f}, {1.16f, 0.3f});
    engine::UI_Image& hand_Image = Screen_Kit::Image(hand, "icon/hand");
    hand_Image.Set_Preserve_Aspect(true);
    // The hand's area overlaps the button's lower right corner (from 0.84 of its width), so it
    // must not catch the taps meant for the button.
    hand_Image.Set_Raycast_Target(false);
    hand.Get_Object().Set_Active(false);
    panel.m_Pos_Tut_Hand = &hand.Get_Object();

    engine::Scene_Object& body = *frame.m_Body;
    engine::UI_Rect& tabs = Screen_Kit::Area(body, "Layout_Tabs", {0.0f, 1.0f}, {1.0f, 1.0f});
    tabs.Set_Pivot({0.5f, 1.0f});
    tabs.Set_Anchored_Position({0.0f, -78.0f});
    // The row is anchored across the full width of the body's top edge, so -40 is taken off that
    // width (20 on each side), while the second value is the height itself.
    tabs.Set_Size_Delta({-40.0f, k_Tab_Height});
    panel.m_Layout_Tabs = &tabs.Get_Object();
    for (const Data_Tab_Buy_Turret& data_Tab : content.m_All_Tab) {
        Tab tab;
        tab.m_Type_Tab = data_Tab.type_Tab;
        // The width of 150 and the empty position hold until Fit_To_Screen places the tabs.
        engine::UI_Button& button = Screen_Kit::Button(tabs.Get_Object(), "Item_Tab_Build", {0.0f, 1.0f}, {}, {150.0f, k_Tab_Height},
                                                       "ui/tab_off", {}, 0.0f);
        const Type_Tab_Buy_Turret type_Tab = data_Tab.type_Tab;
        // The click keeps the tab's kind by value, so it depends neither on `content` nor on
        // m_All_Tab, whose elements may move as the list grows.
        button.Add_On_Click(panel, [&panel, type_Tab] { panel.Btn_Tab_OnClick(type_Tab); });
        tab.m_Button = &button;
        tab.m_Image = button.Get_Object().Get_Component<engine::UI_Image>();
        engine::UI_Rect& icon = Screen_Kit::Area(button.Get_Object(), "Icon", {0.0f, 0.0f}, {0.0f, 1.0f});
        icon.Set_Pivot({0.0f, 0.5f});
        icon.Set_Anchored_Position({6.0f, 0.0f});
        // The icon is 36 wide and stretches with the button's height less 14: 40 on a tab of 54.
        icon.Set_Size_Delta({36.0f, -14.0f});
        engine::UI_Image& icon_Image = Screen_Kit::Image(icon, "");
        icon_Image.Set_Preserve_Aspect(true);
        icon_Image.Set_Raycast_Target(false);
        tab.m_Icon = &icon_Image;
        engine::UI_Rect& label = Screen_Kit::Area(button.Get_Object(), "Label", {0.0f, 0.0f}, {1.0f, 1.0f});
        // Clears the icon, which ends at 6 + 36 = 42. Fit_To_Screen sets this left edge again when
        // the icon is hidden, so the 44 appears in both places.
        label.Set_Offset_Min({44.0f, 4.0f});
        label.Set_Offset_Max({-6.0f, -4.0f});
        engine::UI_Text& label_Text = Screen_Kit::Text(label, "", 21.0f, engine::UI_Align::Middle_Center);
        label_Text.Set_Bold(true);
        tab.m_Label = &label_Text;
        panel.m_All_Tab.push_back(tab);
    }

    std::size_t slots = 1;
    // Cards are made once, for the largest tab: tabs of 4, 7 and 5 entries give 7 cards, which all
    // tabs share. Starting from 1 leaves one card even when the content has no entries.
    for (const Data_Tab_Buy_Turret& data_Tab : content.m_All_Tab) slots = std::max(slots, data_Tab.m_All_Data_In_Tab.size());
    for (std::size_t i = 0; i < slots; ++i) {
        Item_Card& card = frame.Add_Card("Item_Build");
        const int index = static_cast<int>(i);
        // A card stands for a position and not for a building; what its tap buys depends on the
        // tab selected at that moment.
        card.Get_Button()->Add_On_Click(panel, [&panel, index] { panel._Btn_Item_OnClick(index); });
    }
    rect.Get_Object().Set_Active(false);
    return panel;
}

void UI_Build::Set_UI_Packback(UI_Packback* packback) { m_UI_Packback = packback; }

Item_Card* UI_Build::Get_Item(int index) const
{
    // A card beyond the current entries can exist, left over from a larger tab, and counts as
    // missing here.
    if (index < 0 || index >= static_cast<int>(m_Entries.size()) || index >= static_cast<int>(m_Frame.m_Cards.size()))
        return nullptr;
    return m_Frame.m_Cards[static_cast<std::size_t>(index)].Get();
}

engine::UI_Button* UI_Build::Get_Btn_Item(int index) const
{
    Item_Card* card = Get_Item(index);
    return card ? card->Get_Button() : nullptr;
}

engine::UI_Button* UI_Build::Get_Btn_Tab(Type_Tab_Buy_Turret type_Tab) const
{
    for (const Tab& tab : m_All_Tab)
        if (tab.m_Type_Tab == type_Tab) return tab.m_Button.Get();
    return nullptr;
}

const std::string& UI_Build::Get_Txt_Price(int index) const
{
    const Item_Card* card = Get_Item(index);
    return card ? card->Get_Txt_Price() : k_No_Text;
}

bool UI_Build::Get_Is_Close_Shown() const
{
    const engine::UI_Button* close = m_Frame.m_Btn_Close.Get();
    return close && close->Get_Object().Is_Active_Self();
}

bool UI_Build::Get_Is_Packback_Shown() const
{
    const engine::UI_Button* packback = m_Frame.m_Btn_Left.Get();
    return packback && packback->Get_Object().Is_Active_Self();
}

bool UI_Build::Get_Is_Packback_Hand_Shown() const
{
    const engine::Scene_Object* hand = m_Pos_Tut_Hand.Get();
    // The hand is a child of the button and keeps its own flag while the button is hidden, so both
    // are asked.
    return Get_Is_Packback_Shown() && hand && hand->Is_Active_Self();
}

// ---- Opening and closing ----

void UI_Build::Open_UI(Base_Turret* base_Turret, Type_Player type_Player)
{
    m_Base_Turret = base_Turret;
    m_Type_Player = type_Player;
    // Each opening starts with taps refused. A flag left up from the last opening would let the
    // first tap through at once.
    m_Is_Ready_Clickable = false;
    Base_UI::Open_UI();
    if (engine::UI_Text* title = m_Frame.m_Txt_Title.Get()) title->Set_Text(Screen_Kit::Get_Text("Build_Title"));
    if (engine::UI_Text* label = m_Frame.m_Txt_Left.Get()) label->Set_Text(Screen_Kit::Get_Text("Backpack"));
    // The tab is chosen anew on each opening, so the last one used is not remembered.
    // Update_UI_Tab reads this choice, the tile and the owner, so all three are set before it.
    m_Tab_Selected = Build_View_Model::Get_Tab_Opened_First(type_Player);
    Update_UI_Tab();
    Update_Buttons();
    Start_Gates(k_Time_Ready_Clickable, [this] { Check_Status(); });
}

void UI_Build::Perpare_Before_Close_UI()
{
    Stop_Gates();
    m_Base_Turret.Reset();
}

void UI_Build::_Btn_Close_OnClick()
{
    // The tutorial's build step keeps the panel until its build is made.
    if (!m_Is_Ready_Clickable || Build_View_Model::Is_Build_Tutorial_Step(m_Type_Player)) return;
    Base_UI::_Btn_Close_OnClick();
}

void UI_Build::_Btn_Close_Inter_OnClick()
{
    if (Build_View_Model::Is_Build_Tutorial_Step(m_Type_Player)) return;
    UI_Entry_Panel::_Btn_Close_Inter_OnClick();
}

void UI_Build::_Btn_Packback_On_Click()
{
    if (!m_Is_Ready_Clickable || Build_View_Model::Is_Build_Tutorial_Step(m_Type_Player)) return;
    Ui_Sound_Hook::Play_Click();
    // Tile and owner are read before closing, because Perpare_Before_Close_UI resets
    // m_Base_Turret.
    Base_Turret* tile = m_Base_Turret.Get();
    const Type_Player owner = m_Type_Player;
    Close_UI();
    if (UI_Packback* packback = m_UI_Packback.Get(); packback && tile) packback->Open_UI(tile, owner);
}

void UI_Build::Late_Update()
{
    Base_Turret* tile = m_Base_Turret.Get();
    // The tile may go while the panel is open (a gift built on it, the match ended): nothing is left
    // to build on.
    if (Is_Target_Gone(tile)) {
        Close_UI();
        return;
    }
    if (Is_Canvas_Resized()) Fit_To_Screen();
    // Comparing two sums is cheap enough for each frame, unlike working out the entries.
    // Update_Data_Tab stores the new sums, so one change causes one refresh.
    if (const Data_Player* data_Player = tile->Get_Data_Player();
        data_Player && (data_Player->Get_Sum_Coin() != m_Seen_Coin || data_Player->Get_Sum_Energy() != m_Seen_Energy))
        Update_Data_Tab();
}

// Everything the entries depend on besides the purse: requirements met meanwhile, the tutorial's
// energy step, the credits of the free-upgrade perk.
void UI_Build::Check_Status()
{
    // A missing tile is left to Late_Update, which closes the panel.
    if (!m_Base_Turret) return;
    Update_Data_Tab();
    Update_Buttons();
}

void UI_Build::Update_Buttons()
{
    const bool is_Tutorial = Build_View_Model::Is_Build_Tutorial_Step(m_Type_Player);
    // Being active while the tutorial step runs, or inactive while it does not, is the wrong state
    // in both cases, so Set_Active is called just when something changes and not on each check.
    if (engine::UI_Button* close = m_Frame.m_Btn_Close.Get(); close && close->Get_Object().Is_Active_Self() == is_Tutorial)
        close->Get_Object().Set_Active(!is_Tutorial);
    if (engine::UI_Button* packback = m_Frame.m_Btn_Left.Get(); packback && packback->Get_Object().Is_Active_Self() == is_Tutorial)
        packback->Get_Object().Set_Active(!is_Tutorial);
    const bool is_Hint = !is_Tutorial && Build_View_Model::Is_Backpack_Hint(m_Type_Player);
    if (engine::Scene_Object* hand = m_Pos_Tut_Hand.Get(); hand && hand->Is_Active_Self() != is_Hint) hand->Set_Active(is_Hint);
    if (engine::UI_Animator* beat = m_Anim_Btn_Backpack.Get()) {
        // The repeated check comes through here again and again, so a beat already playing is left
        // to run.
        if (is_Hint && !beat->Is_Playing()) {
            beat->Play(engine::UI_Animator::k_Play);
        } else if (!is_Hint && beat->Is_Playing()) {
            beat->Stop();
            // The beat may be stopped midway, at a scale such as 1.04, so the button's size is put
            // back by hand.
            beat->Get_Object().Set_Local_Scale(1.0f);
        }
    }
}

void UI_Build::Fit_To_Screen()
{
    m_Frame.Arrange(Get_Canvas_Size(), static_cast<int>(m_Entries.size()));
    // The 40 matches the width taken off the tab row in Create; the two have to change together.
    const float inner = m_Frame.m_Body_Width - 40.0f;
    // At least 1, since the count is a divisor below.
    const float count = static_cast<float>(std::max<std::size_t>(1, m_All_Tab.size()));
    constexpr float k_Tab_Gap = 8.0f;
    // With 600 units inside, 5 tabs get (600 - 32) / 5 = 113.6 each and lose their icons, 4 get
    // 144 and keep them, and 3 would get 194.7 but are held at 180.
    const float tab_Width = std::min(180.0f, (inner - k_Tab_Gap * (count - 1.0f)) / count);
    const float row_Width = tab_Width * count + k_Tab_Gap * (count - 1.0f);
    // Narrow tabs show their label alone: the picture would leave the words no room.
    const bool is_Icon_Shown = tab_Width >= 140.0f;
    for (std::size_t i = 0; i < m_All_Tab.size(); ++i) {
        const Tab& tab = m_All_Tab[i];
        engine::UI_Button* button = tab.m_Button.Get();
        if (!button) continue;
        engine::UI_Rect* rect = button->Get_Object().Get_Component<engine::UI_Rect>();
        rect->Set_Size_Delta({tab_Width, k_Tab_Height});
        // Half of the spare width goes to the left, which centres the row. Three tabs of 180 in
        // 600 units take 556, so they start at 22, 210 and 398.
        rect->Set_Anchored_Position({(inner - row_Width) * 0.5f + static_cast<float>(i) * (tab_Width + k_Tab_Gap), 0.0f});
        if (engine::UI_Image* icon = tab.m_Icon.Get(); icon && icon->Get_Object().Is_Active_Self() != is_Icon_Shown)
            icon->Get_Object().Set_Active(is_Icon_Shown);
        // Without the icon the label starts at 6, the same margin as on its right.
        if (engine::UI_Text* label = tab.m_Label.Get())
            label->Get_Object().Get_Component<engine::UI_Rect>()->Set_Offset_Min({is_Icon_Shown ? 44.0f : 6.0f, 4.0f});
    }
}

// ---- Tabs and entries ----

void UI_Build::Btn_Tab_OnClick(Type_Tab_Buy_Turret type_Tab)
{
    if (Build_View_Model::Is_Build_Tutorial_Step(m_Type_Player)) return;
    Ui_Sound_Hook::Play_Click();
    m_Tab_Selected = type_Tab;
    Update_UI_Tab();
}

void UI_Build::Update_UI_Tab()
{
    m_Tabs = Build_View_Model::Get_Tabs(m_Tab_Selected);
    for (const Tab& tab : m_All_Tab) {
        const bool is_Selected = tab.m_Type_Tab == m_Tab_Selected;
        if (engine::UI_Image* image = tab.m_Image.Get()) image->Set_Sprite(is_Selected ? "ui/tab_on" : "ui/tab_off");
        // Models are matched to buttons by kind and not by position. A button whose kind has no
        // model keeps the label and icon it had.
        for (const Model_Tab_Build& model : m_Tabs) {
            if (model.type_Tab != tab.m_Type_Tab) continue;
            if (engine::UI_Text* label = tab.m_Label.Get()) {
                label->Set_Text(model.name);
                label->Set_Color(is_Selected ? Screen_Kit::k_White : Screen_Kit::k_Greyed);
            }
            if (engine::UI_Image* icon = tab.m_Icon.Get()) icon->Set_Sprite(model.sprite);
        }
    }
    // The entries come before the layout, because Fit_To_Screen arranges the cards by the size of
    // m_Entries.
    Update_Data_Tab();
    Fit_To_Screen();
}

void UI_Build::Update_Data_Tab()
{
    Base_Turret* tile = m_Base_Turret.Get();
    m_Entries = Build_View_Model::Get_Entries(m_Tab_Selected, tile, m_Type_Player);
    // This panel adds cards in Create alone, so entries beyond them are cut; the loop below can
    // then index both lists.
    if (m_Entries.size() > m_Frame.m_Cards.size()) m_Entries.resize(m_Frame.m_Cards.size());
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (Item_Card* card = m_Frame.m_Cards[i].Get()) card->Show(m_Entries[i].card);
    const Data_Player* data_Player = tile ? tile->Get_Data_Player() : nullptr;
    // With no owner to read, -1 is stored, so a sum of 0 or more read later counts as a change and
    // refreshes the entries.
    m_Seen_Coin = data_Player ? data_Player->Get_Sum_Coin() : -1;
    m_Seen_Energy = data_Player ? data_Player->Get_Sum_Energy() : -1;
}

// ---- Buying ----

bool UI_Build::_Btn_Item_OnClick(int index)
{
    if (!m_Is_Ready_Clickable || index < 0 || index >= static_cast<int>(m_Entries.size())) return false;
    Base_Turret* tile = m_Base_Turret.Get();
    // Worked out afresh: the coins may have changed since the entry was drawn.
    const Data_Tab_Buy_Turret* tab = Build_View_Model::Find_Tab(m_Tab_Selected);
    // The index is looked up in the content's tab, not in m_Entries. A tab or model that is not
    // found leaves `can` false and the tap is refused.
    const Model_Tab_Buy_Turret* model = tab ? Game_Content::Get_Model_Tab_Buy_Turret(*tab, index) : nullptr;
    const bool can = model && Build_View_Model::Evaluate(*model, tile, m_Type_Player).card.is_Can_Take;
    // A build plays its own sound; the click is kept for a refused tap, since two sounds in the same
    // instant would leave only the first to be heard.
    if (!tile || !can || !Utils::Buy_Turret_By_Player(tile, model->type_Turret)) {
        Ui_Sound_Hook::Play_Click();
        // Redraws the cards, so that they show the state the tap was refused in.
        Update_Data_Tab();
        return false;
    }
    Close_UI();
    return true;
}
