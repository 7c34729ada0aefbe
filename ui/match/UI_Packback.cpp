// UI_Packback: the backpack's frame and cards, its taps, and placing through the rules.
#include "ui/match/UI_Packback.h"

#include "core/Ui_Sound_Hook.h"
#include "defence/Base_Turret.h"
#include "defence/Utils.h"
#include "engine/UI_Button.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_Player.h"
#include "services/Analytics_Event.h"
#include "ui/match/Item_Card.h"
#include "ui/match/Screen_Kit.h"
#include "ui/match/UI_Build.h"

#include <algorithm>

// Lists the backpack's entries for one tile as cards and places the tapped kind there through
// Utils. Open_UI stores the tile and owner, fills the cards through Refresh and starts the gates;
// taps on the cards, the backdrop and the building button do nothing until m_Is_Ready_Clickable is
// true. Refresh rebuilds m_Entries so that card i shows entry i, which is why a tap carries only
// an index. While the panel is open, Late_Update closes it once the tile is gone and refreshes it
// when the owner's building count changes.
UI_Packback& UI_Packback::Create(engine::Scene_Object& parent, int kinds)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(parent, "UI_Packback");
    UI_Packback& panel = rect.Get_Object().Add_Component<UI_Packback>();
    // The upper-left button's label is set on every opening, in the saved language.
    panel.m_Frame = Panel_Frame::Create(rect.Get_Object(),
                                        {.m_Header_Height = 100.0f, .m_Left_Label = " ", .m_Left_Sprite = "ui/button_green"});
    Panel_Frame& frame = panel.m_Frame;
    frame.m_Btn_Close->Add_On_Click(panel, [&panel] { panel._Btn_Close_Inter_OnClick(); });
    frame.m_Btn_Backdrop->Add_On_Click(panel, [&panel] {
        if (panel.m_Is_Ready_Clickable) panel._Btn_Close_OnClick();
    });
    frame.m_Btn_Left->Add_On_Click(panel, [&panel] { panel._Btn_Building_On_Click(); });
    // Cards are made once, at least one even for a count of 0, and their number later caps the
    // entries. The index is captured by value because i no longer exists when the tap comes.
    for (int i = 0; i < std::max(1, kinds); ++i) {
        Item_Card& card = frame.Add_Card("Item_Packback");
        card.Get_Button()->Add_On_Click(panel, [&panel, i] { panel._Btn_Item_OnClick(i); });
    }
    // Shown alone when nothing waits in the backpack.
    engine::UI_Rect& nothing = Screen_Kit::Area(*frame.m_Viewport, "Nothings", {0.05f, 0.0f}, {0.95f, 1.0f});
    Screen_Kit::Text(nothing, "", 24.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Greyed);
    panel.m_Obj_Nothings = &nothing.Get_Object();
    rect.Get_Object().Set_Active(false);
    return panel;
}

void UI_Packback::Set_UI_Build(UI_Build* build) { m_UI_Build = build; }

Item_Card* UI_Packback::Get_Item(int index) const
{
    // There can be more cards than entries, and a card past the last entry holds nothing current.
    // With 3 entries and 8 cards, index 3 gives null.
    if (index < 0 || index >= static_cast<int>(m_Entries.size()) || index >= static_cast<int>(m_Frame.m_Cards.size()))
        return nullptr;
    return m_Frame.m_Cards[static_cast<std::size_t>(index)].Get();
}

bool UI_Packback::Get_Is_Nothing_Shown() const
{
    const engine::Scene_Object* nothing = m_Obj_Nothings.Get();
    return nothing && nothing->Is_Active_Self();
}

// ---- Opening and closing ----

void UI_Packback::Open_UI(Base_Turret* base_Turret, Type_Player type_Player)
{
    m_Base_Turret = base_Turret;
    m_Type_Player = type_Player;
    m_Is_Ready_Clickable = false;
    Base_UI::Open_UI();
    if (engine::UI_Text* title = m_Frame.m_Txt_Title.Get()) title->Set_Text(Screen_Kit::Get_Text("Backpack"));
    if (engine::UI_Text* label = m_Frame.m_Txt_Left.Get()) label->Set_Text(Screen_Kit::Get_Text("Build_Title"));
    if (engine::Scene_Object* nothing = m_Obj_Nothings.Get())
        if (engine::UI_Text* text = nothing->Get_Component<engine::UI_Text>()) text->Set_Text(Screen_Kit::Get_Text("Backpack_Empty"));
    Refresh();
    Fit_To_Screen();
    Start_Gates(k_Time_Ready_Clickable, [this] { Refresh(); });
}

void UI_Packback::Perpare_Before_Close_UI()
{
    Stop_Gates();
    m_Base_Turret.Reset();
}

void UI_Packback::_Btn_Building_On_Click()
{
    if (!m_Is_Ready_Clickable) return;
    Ui_Sound_Hook::Play_Click();
    // Tile and owner are copied before closing, because the close hook resets m_Base_Turret.
    Base_Turret* tile = m_Base_Turret.Get();
    const Type_Player owner = m_Type_Player;
    Close_UI();
    if (UI_Build* build = m_UI_Build.Get(); build && tile) build->Open_UI(tile, owner);
}

void UI_Packback::Late_Update()
{
    Base_Turret* tile = m_Base_Turret.Get();
    // The return is needed as well as the close: the lines below dereference the tile.
    if (Is_Target_Gone(tile)) {
        Close_UI();
        return;
    }
    if (Is_Canvas_Resized()) Fit_To_Screen();
    const Data_Player* data_Player = tile->Get_Data_Player();
    // Refresh stores this same sum, so one change causes one refresh: with 3 turrets and 1 station
    // the stored value is 4, a new turret makes it 5, and Refresh then stores 5. The -1 means no
    // player data.
    const int count = data_Player ? data_Player->Get_Sum_Turret_Builded() + data_Player->Get_Sum_Repair_Station_Builded() : -1;
    if (count != m_Seen_Count) Refresh();
}

void UI_Packback::Refresh()
{
    Base_Turret* tile = m_Base_Turret.Get();
    const std::size_t shown_Before = m_Entries.size();
    m_Entries = Build_View_Model::Get_Packback_Entries(tile, m_Type_Player);
    // Entries beyond the last card are dropped, so an index into m_Entries is also valid in
    // m_Cards.
    if (m_Entries.size() > m_Frame.m_Cards.size()) m_Entries.resize(m_Frame.m_Cards.size());
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (Item_Card* card = m_Frame.m_Cards[i].Get()) card->Show(m_Entries[i].card);
    if (engine::Scene_Object* nothing = m_Obj_Nothings.Get(); nothing && nothing->Is_Active_Self() != m_Entries.empty())
        nothing->Set_Active(m_Entries.empty());
    const Data_Player* data_Player = tile ? tile->Get_Data_Player() : nullptr;
    m_Seen_Count = data_Player ? data_Player->Get_Sum_Turret_Builded() + data_Player->Get_Sum_Repair_Station_Builded() : -1;
    // The arrangement depends on the number of entries, so going from 3 to 2 lays the cards out
    // again while an equal count skips it. Open_UI fits the panel itself for that reason.
    if (m_Entries.size() != shown_Before) Fit_To_Screen();
}

void UI_Packback::Fit_To_Screen()
{
    m_Frame.Arrange(Get_Canvas_Size(), static_cast<int>(m_Entries.size()));
}

// ---- Placing ----

bool UI_Packback::_Btn_Item_OnClick(int index)
{
    if (!m_Is_Ready_Clickable || index < 0 || index >= static_cast<int>(m_Entries.size())) return false;
    Base_Turret* tile = m_Base_Turret.Get();
    const Type_Turret kind = m_Entries[static_cast<std::size_t>(index)].card.type_Turret;
    // Judged again at the tap, since the card may be older than the current state. The test below
    // stops at the first failure, so the build call is never made with a null tile or a refused
    // kind.
    const bool can = Build_View_Model::Evaluate_Packback(kind, tile, m_Type_Player).card.is_Can_Take;
    // The placing plays its own sound; the click is kept for a refused tap.
    if (!tile || !can || !Utils::Build_Turret_From_Packback(tile, kind)) {
        Ui_Sound_Hook::Play_Click();
        Refresh();
        return false;
    }
    Analytics_Event::Log_Event_Use_Turret(kind);
    Close_UI();
    return true;
}
