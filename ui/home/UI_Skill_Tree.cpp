// UI_Skill_Tree: building the perk tree page, opening it over the home and the detail on a tile.
#include "ui/home/UI_Skill_Tree.h"

#include "core/Enum_Names.h"
#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Localization.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Grid_Layout.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Scroll_List.h"
#include "engine/UI_Text.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/Item_Skill_Tree.h"
#include "ui/home/UI_Detail_Skill_Tree.h"
#include "ui/home/UI_Home.h"
#include "ui/match/Fit_Width.h"
#include "ui/match/Screen_Kit.h"

// Runs the perk tree page: Create builds one tile per perk in a scrolling grid with a single
// detail panel drawn over it, and all of them read the one m_Tree held here. Opening the page
// closes the home panel, puts the list back at its top and refreshes every text, and the back
// button reverses the path by opening the home panel again. A tapped tile goes through
// Open_Detail, and any movement of the list closes the detail, so the list has to be still before
// the detail opens.
UI_Skill_Tree::UI_Skill_Tree(const Game_Content& content) : m_Tree(content.m_All_Data_Skill_Tree), m_Content(&content) {}

UI_Skill_Tree& UI_Skill_Tree::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    engine::UI_Rect& rect = Screen_Kit::Stretch(canvas_Root, "UI_Skill_Tree");
    // Built hidden, so that every tile wakes wired.
    rect.Get_Object().Set_Active(false);
    Screen_Kit::Plain(rect, engine::Color::From_Bytes(8, 6, 20, 120));
    UI_Skill_Tree& tree = rect.Get_Object().Add_Component<UI_Skill_Tree>(content);
    engine::Scene_Object& self = rect.Get_Object();

    engine::UI_Rect& panel = Screen_Kit::Stretch(self, "Panel");
    panel.Set_Top(92.0f);
    panel.Set_Bottom(18.0f);
    Screen_Kit::Image(panel, "ui/panel", true);
    Fit_Width::Add_To(panel.Get_Object(), 1010.0f, 12.0f);
    tree.m_Txt_Title = &Screen_Kit::Header(panel.Get_Object(), 300.0f, 50.0f);
    engine::UI_Button& back = Home_Kit::Round_Button(self, "Btn_Back", {0.0f, 1.0f}, {14.0f, -10.0f}, "icon/back", 76.0f);
    back.Add_On_Click(tree, [&tree] { tree._Btn_Close_OnClick(); });
    tree.m_Counter_Coin = &Home_Counter::Create(self, "Gem", Home_Counter::Kind::Coin, {1.0f, 1.0f}, {-16.0f, -16.0f}, 170.0f);

    engine::UI_Rect& view = Screen_Kit::Stretch(panel.Get_Object(), "Scroll_View");
    view.Set_Top(44.0f);
    view.Set_Bottom(18.0f);
    view.Set_Left(14.0f);
    view.Set_Right(14.0f);
    engine::UI_Scroll_List& scroll = view.Get_Object().Add_Component<engine::UI_Scroll_List>();
    scroll.Set_Axes(false, true);
    scroll.Set_Movement(engine::UI_Scroll_Movement::Clamped);
    scroll.Set_Clipping(true);
    engine::UI_Rect& list = engine::UI_Rect::Create(view.Get_Object(), "Content");
    // Anchored along the view's top edge with the pivot there too, so the list keeps the view's
    // width and grows downward as rows are added.
    list.Set_Anchors({0.0f, 1.0f}, {1.0f, 1.0f});
    list.Set_Pivot({0.5f, 1.0f});
    list.Set_Size_Delta({0.0f, 0.0f});
    engine::UI_Grid_Layout& grid = list.Get_Object().Add_Component<engine::UI_Grid_Layout>();
    grid.Set_Cell_Size({Item_Skill_Tree::k_Width, Item_Skill_Tree::k_Height});
    grid.Set_Spacing({14.0f, 16.0f});
    grid.Set_Padding({8.0f, 8.0f, 12.0f, 12.0f});
    grid.Set_Child_Alignment(engine::UI_Align::Upper_Center);
    // Only the height follows the content. The width stays that of the view, and it decides how
    // many tiles fit in a row.
    grid.Set_Fit_To_Content(false, true);
    scroll.Set_Content(&list);
    tree.m_Scroll = &scroll;
    for (Type_Skill_Tree perk : Enum_Values<Type_Skill_Tree>()) {
        Item_Skill_Tree& item = Item_Skill_Tree::Create(list.Get_Object(), perk, tree.m_Tree, content,
                                                        [&tree](Item_Skill_Tree& tapped) { tree.Open_Detail(tapped); });
        // Tiles are stored in enum order because Get_Item uses the perk's value as the index.
        tree.m_Items.emplace_back(&item);
    }
    // Over the list, so it is drawn on top of the tiles.
    tree.m_UI_Detail = &UI_Detail_Skill_Tree::Create(self, tree.m_Tree, content);
    // The detail is a child of the page and not of the list, so it would stay in place while its
    // tile scrolled away. The active check keeps the stream of scroll events from closing it again
    // and again.
    scroll.Add_On_Value_Changed(tree, [&tree](engine::Vec2) {
        if (UI_Detail_Skill_Tree* detail = tree.m_UI_Detail.Get(); detail && detail->Get_Object().Is_Active_Self()) detail->Close_UI();
    });
    engine::Localization::Add_Listener(tree, [&tree] {
        // A hidden page can skip a language change, since OnReadyOpenUI picks the texts anew at
        // each opening.
        if (tree.Get_Object().Is_Active_In_Hierarchy()) tree.Refresh_Texts();
    });
    return tree;
}

Item_Skill_Tree* UI_Skill_Tree::Get_Item(Type_Skill_Tree perk) const
{
    const auto index = static_cast<std::size_t>(perk);
    // A value past the last tile gives null, and so does a negative one, which the cast turns into
    // a huge index.
    return index < m_Items.size() ? m_Items[index].Get() : nullptr;
}

const std::string& UI_Skill_Tree::Get_Txt_Title() const { return Screen_Kit::Text_Of(m_Txt_Title); }

void UI_Skill_Tree::OnReadyOpenUI()
{
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Home* home = canvas->Get_UI_Home(); home && home->Get_Object().Is_Active_Self()) home->Close_UI();
    if (UI_Detail_Skill_Tree* detail = m_UI_Detail.Get(); detail && detail->Get_Object().Is_Active_Self()) detail->Close_UI();
    if (engine::UI_Scroll_List* scroll = m_Scroll.Get()) {
        // The glide left from the last visit is stopped first, or it could carry the list away
        // from the top just set.
        scroll->Stop_Movement();
        scroll->Set_Vertical_Normalized_Position(1.0f);
    }
    Refresh_Texts();
}

void UI_Skill_Tree::Refresh_Texts()
{
    if (m_Content) Screen_Kit::Set_Text(m_Txt_Title, Screen_Kit::Pick(m_Content->m_Data_Texts_Perk_Quest.m_Txt_Perks));
    for (const auto& item : m_Items)
        if (Item_Skill_Tree* tile = item.Get()) tile->Refresh();
}

void UI_Skill_Tree::Open_Detail(Item_Skill_Tree& item)
{
    // A list still gliding would raise a value change right after the tap and close the detail
    // that is about to open.
    if (engine::UI_Scroll_List* scroll = m_Scroll.Get()) scroll->Stop_Movement();
    if (UI_Detail_Skill_Tree* detail = m_UI_Detail.Get()) detail->Open_UI(&item);
}

void UI_Skill_Tree::_Btn_Close_OnClick()
{
    Ui_Sound_Hook::Play_Back();
    // The detail has its own open state, so it is closed before the page and does not come back
    // with it.
    if (UI_Detail_Skill_Tree* detail = m_UI_Detail.Get(); detail && detail->Get_Object().Is_Active_Self()) detail->Close_UI();
    Close_UI();
    if (Canvas_Home* canvas = Canvas_Home::Instance())
        if (UI_Home* home = canvas->Get_UI_Home()) home->Open_UI();
}
