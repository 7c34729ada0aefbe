// UI_Detail_Skill_Tree: building the perk pop-up, placing it by its tile, its three states and the purchase.
#include "ui/home/UI_Detail_Skill_Tree.h"

#include "core/MyExtensions.h"
#include "core/Ui_Sound_Hook.h"
#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Horizontal_Layout.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/Data_Skill_Tree_Manager.h"
#include "save/DataSaved.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Item_Skill_Tree.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

namespace {

// Shows one perk in a pop-up beside its tile and handles the purchase. Open_UI notes the tile's
// perk, the opening fills the box through Refresh, and Place_Next_To then moves it. Refresh reads
// the record and the saved unlocks each time and shows one of three lower parts: owned, for sale,
// or the prerequisites still needed. A purchase is decided by the tree manager, and its result
// tells the pop-up whether to close, redraw or report too few gems.
constexpr engine::Vec2 k_Box_Size{400.0f, 300.0f};
// Room kept between the box and the tile, and between the box and the screen's edges.
constexpr float k_Gap = 10.0f;
constexpr float k_Require_Icon = 52.0f;

} // namespace

// Leaves the pop-up hidden with all its parts made. The tree and the content are kept by address
// and must outlive it. The buy button, the requirement block and the owned line share the bottom
// of the box, so no two of them may be shown together.
UI_Detail_Skill_Tree& UI_Detail_Skill_Tree::Create(engine::Scene_Object& parent, const Data_Skill_Tree_Manager& tree,
                                                   const Game_Content& content)
{
    engine::UI_Rect& root = Screen_Kit::Stretch(parent, "UI_Detail_Skill_Tree");
    root.Get_Object().Set_Active(false);
    UI_Detail_Skill_Tree& panel = root.Get_Object().Add_Component<UI_Detail_Skill_Tree>();
    panel.m_Tree = &tree;
    panel.m_Content = &content;
    engine::UI_Rect& box = Screen_Kit::Element(root.Get_Object(), "Box", {0.0f, 0.0f}, {}, k_Box_Size);
    // With the anchor in the root's lower left corner and the pivot in the middle, the anchored
    // position is the box's centre measured from that corner. Place_Next_To and Get_Box_Centre
    // depend on this.
    box.Set_Pivot({0.5f, 0.5f});
    Screen_Kit::Image(box, "ui/panel", true);
    panel.m_Box = &box;
    engine::Scene_Object& body = box.Get_Object();
    engine::UI_Button& close = Screen_Kit::Close_Button(body);
    close.Add_On_Click(panel, [&panel] { panel._Btn_Close_OnClick(); });

    engine::UI_Rect& icon = Screen_Kit::Element(body, "Icon", {0.0f, 1.0f}, {20.0f, -16.0f}, {72.0f, 72.0f});
    panel.m_Icon = &Screen_Kit::Image(icon, "");
    panel.m_Icon->Set_Raycast_Target(false);
    panel.m_Icon->Set_Preserve_Aspect(true);
    // Starts at 104, just past the icon that ends at 20 + 72 = 92, and with a width of 220 stops
    // at 324 of the box's 400.
    engine::UI_Rect& name = Screen_Kit::Element(body, "Name", {0.0f, 1.0f}, {104.0f, -30.0f}, {k_Box_Size.x - 180.0f, 44.0f});
    panel.m_Txt_Name = &Screen_Kit::Text(name, "", 25.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold);
    panel.m_Txt_Name->Set_Bold(true);
    engine::UI_Rect& description = Screen_Kit::Element(body, "Description", {0.5f, 1.0f}, {0.0f, -98.0f}, {k_Box_Size.x - 44.0f, 76.0f});
    panel.m_Txt_Description = &Screen_Kit::Text(description, "", 20.0f, engine::UI_Align::Upper_Left, Screen_Kit::k_Soft);
    panel.m_Txt_Description->Set_Wrapping(true);

    engine::UI_Rect& notice = Screen_Kit::Element(body, "Notice", {0.5f, 0.0f}, {0.0f, 102.0f}, {k_Box_Size.x - 40.0f, 28.0f});
    panel.m_Txt_Notice = &Screen_Kit::Text(notice, "", 20.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);
    // Stays hidden until a purchase fails for lack of gems and there is no separate panel to say
    // so.
    notice.Get_Object().Set_Active(false);

    engine::UI_Button& buy = Screen_Kit::Button(body, "Btn_Buy", {0.5f, 0.0f}, {0.0f, 22.0f}, {220.0f, 76.0f}, "ui/button_green", {}, 0.0f);
    // The background is kept as well as the button, because its sprite shows whether the price can
    // be paid.
    panel.m_BG_Buy = buy.Get_Object().Get_Component<engine::UI_Image>();
    engine::UI_Rect& price = Screen_Kit::Stretch(buy.Get_Object(), "Label");
    panel.m_Txt_Price = &Screen_Kit::Text(price, "", 32.0f, engine::UI_Align::Middle_Center);
    panel.m_Txt_Price->Set_Bold(true);
    // This list gives "<sprite=0>" in the price text its picture, so the gem must stay first.
    panel.m_Txt_Price->Set_Sprites({"icon/gem"});
    buy.Add_On_Click(panel, [&panel] { panel._Btn_Buy_OnClick(); });
    panel.m_Btn_Buy = &buy;

    engine::UI_Rect& require = Screen_Kit::Element(body, "Layout_Require", {0.5f, 0.0f}, {0.0f, 22.0f}, {k_Box_Size.x - 40.0f, 96.0f});
    panel.m_Layout_Require = &require.Get_Object();
    engine::UI_Rect& require_Label = Screen_Kit::Element(require.Get_Object(), "Label", {0.5f, 1.0f}, {}, {k_Box_Size.x - 40.0f, 30.0f});
    panel.m_Txt_Require = &Screen_Kit::Text(require_Label, "", 20.0f, engine::UI_Align::Middle_Center);
    engine::UI_Rect& icons = Screen_Kit::Element(require.Get_Object(), "Content", {0.5f, 0.0f}, {}, {k_Box_Size.x - 40.0f, k_Require_Icon + 8.0f});
    // The layout centres the icons, so Refresh can add any number without working out positions.
    engine::UI_Horizontal_Layout& row = icons.Get_Object().Add_Component<engine::UI_Horizontal_Layout>();
    row.Set_Spacing(10.0f);
    row.Set_Child_Alignment(engine::UI_Align::Middle_Center);
    panel.m_Content_Require = &icons.Get_Object();

    engine::UI_Rect& owned = Screen_Kit::Element(body, "Owned", {0.5f, 0.0f}, {0.0f, 34.0f}, {k_Box_Size.x - 40.0f, 50.0f});
    panel.m_Txt_Owned = &Screen_Kit::Text(owned, "", 28.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    panel.m_Txt_Owned->Set_Bold(true);
    return panel;
}

// ---- Queries ----

bool UI_Detail_Skill_Tree::Get_Is_Buy_Shown() const
{
    const engine::UI_Button* buy = m_Btn_Buy.Get();
    return buy && buy->Get_Object().Is_Active_Self();
}

// Judges by the sprite that Refresh chose, so the name here and the one there must be changed
// together. A hidden button counts as not active, whatever its colour.
bool UI_Detail_Skill_Tree::Get_Is_Buy_Active() const
{
    const engine::UI_Image* background = m_BG_Buy.Get();
    return Get_Is_Buy_Shown() && background && background->Get_Sprite_Name() == "ui/button_green";
}

bool UI_Detail_Skill_Tree::Get_Is_Require_Shown() const { return Screen_Kit::Is_Shown(m_Layout_Require); }

bool UI_Detail_Skill_Tree::Get_Is_Owned_Shown() const
{
    const engine::UI_Text* owned = m_Txt_Owned.Get();
    return owned && owned->Get_Object().Is_Active_Self();
}

std::vector<std::string> UI_Detail_Skill_Tree::Get_Sprites_Require() const
{
    std::vector<std::string> sprites;
    if (const engine::Scene_Object* content = m_Content_Require.Get())
        for (const engine::Scene_Object* child : content->Get_Children())
            if (child->Is_Alive() && child->Is_Active_Self())
                if (const auto* icon = child->Get_Component<engine::UI_Image>()) sprites.push_back(icon->Get_Sprite_Name());
    return sprites;
}

const std::string& UI_Detail_Skill_Tree::Get_Txt_Description() const { return Screen_Kit::Text_Of(m_Txt_Description); }
const std::string& UI_Detail_Skill_Tree::Get_Txt_Price() const { return Screen_Kit::Text_Of(m_Txt_Price); }

// The notice keeps its last text while hidden, so a hidden one is reported as empty. The fallback
// is static because a reference to it is returned.
const std::string& UI_Detail_Skill_Tree::Get_Txt_Notice() const
{
    static const std::string k_No_Text;
    const engine::UI_Text* notice = m_Txt_Notice.Get();
    return notice && notice->Get_Object().Is_Active_Self() ? notice->Get_Text() : k_No_Text;
}

engine::Vec2 UI_Detail_Skill_Tree::Get_Box_Centre() const
{
    const engine::UI_Rect* box = m_Box.Get();
    return box ? box->Get_Anchored_Position() : engine::Vec2{};
}

// ---- Opening ----

void UI_Detail_Skill_Tree::Open_UI(Item_Skill_Tree* item_Skill_Tree)
{
    // Without a tile there is no perk to show, and the pop-up stays as it was.
    if (!item_Skill_Tree) return;
    // Must be set before the opening, because Refresh looks up the record by this type.
    m_Type_Skill_Tree = item_Skill_Tree->Get_Type_Skill_Tree();
    Base_UI::Open_UI();
    // A tile without a rectangle still opens the pop-up, and the box keeps its last position.
    if (const engine::UI_Rect* tile = item_Skill_Tree->Get_Component<engine::UI_Rect>()) Place_Next_To(*tile);
}

void UI_Detail_Skill_Tree::OnReadyOpenUI() { Refresh(); }

// Below the tile when the box fits there, else above it; never past the screen's edges.
void UI_Detail_Skill_Tree::Place_Next_To(const engine::UI_Rect& tile)
{
    engine::UI_Rect* box = m_Box.Get();
    const engine::UI_Rect* root = Get_Component<engine::UI_Rect>();
    if (!box || !root) return;
    // Both rectangles must be in the same coordinates. Subtracting the root's corner turns the
    // tile's position into one measured from that corner, as the box's anchor needs.
    const engine::Rect screen = root->Get_Rect();
    const engine::Rect at = tile.Get_Rect();
    const float half_W = k_Box_Size.x * 0.5f;
    const float half_H = k_Box_Size.y * 0.5f;
    // Here y is the box's centre. With the root at 0 and a tile whose lower edge is at 400, it
    // becomes 400 - 10 - 150 = 240, and the box reaches down to 90, which fits.
    float y = at.y - screen.y - k_Gap - half_H;
    // For a tile from 250 to 350 the centre below would be 90 and the lower edge -60, less than
    // the gap of 10. The box then goes above, at 350 + 10 + 150 = 510.
    if (y - half_H < k_Gap) y = at.Top() - screen.y + k_Gap + half_H;
    const float x = at.Center().x - screen.x;
    // std::clamp needs an upper limit no smaller than the lower one, and std::max ensures it on a
    // small screen. At a width of 400 the limits would be 210 and 190, so both become 210 and the
    // box stays against the left edge's gap.
    box->Set_Anchored_Position({std::clamp(x, half_W + k_Gap, std::max(half_W + k_Gap, screen.width - half_W - k_Gap)),
                                std::clamp(y, half_H + k_Gap, std::max(half_H + k_Gap, screen.height - half_H - k_Gap))});
}

// Fills the box for the current perk from the record and the save, so it can be repeated after any
// change. It also clears an old notice. Without a record or content there is nothing to show and
// the pop-up closes.
void UI_Detail_Skill_Tree::Refresh()
{
    const Data_Skill_Tree* record = m_Tree ? m_Tree->Get_Data_Skill_Tree(m_Type_Skill_Tree) : nullptr;
    if (!record || !m_Content) {
        Close_UI();
        return;
    }
    const Data_Texts_Perk_Quest& texts = m_Content->m_Data_Texts_Perk_Quest;
    Screen_Kit::Set_Text(m_Txt_Name, Screen_Kit::Pick(record->name_Skill));
    if (engine::UI_Image* icon = m_Icon.Get()) icon->Set_Sprite(m_Content->Get_Icon_Skill_Tree(record->type_Icon_Skill_Tree));
    Screen_Kit::Set_Text(m_Txt_Description, Screen_Kit::Pick(record->description_Skill));
    if (engine::UI_Text* notice = m_Txt_Notice.Get()) notice->Get_Object().Set_Active(false);
    const bool is_Owned = DataSaved::Get_Unlock_Skill_Tree_Player(m_Type_Skill_Tree);
    // An owned perk never counts as open, which keeps the three states apart.
    const bool is_Open = !is_Owned && Data_Skill_Tree_Manager::Check_Condition_Unlock_Skill_Tree(record->conditions);
    if (engine::UI_Button* buy = m_Btn_Buy.Get()) buy->Get_Object().Set_Active(is_Open);
    // The colour only informs: a grey button can still be clicked, and Buy gives the answer. Gems
    // equal to the price are enough for green.
    if (engine::UI_Image* background = m_BG_Buy.Get())
        background->Set_Sprite(DataSaved::Get_Sum_Coin() >= record->price ? "ui/button_green" : "ui/button_grey");
    Screen_Kit::Set_Text(m_Txt_Price, "<sprite=0> " + std::to_string(record->price));
    if (engine::UI_Text* owned = m_Txt_Owned.Get()) {
        owned->Get_Object().Set_Active(is_Owned);
        owned->Set_Text(Screen_Kit::Pick(texts.m_Txt_Owned));
    }
    // The state left over: neither owned nor open, so a prerequisite is missing.
    Screen_Kit::Set_Shown(m_Layout_Require, !is_Owned && !is_Open);
    Screen_Kit::Set_Text(m_Txt_Require, Screen_Kit::Pick(texts.m_Txt_Requires));
    // Rebuilt from nothing on every opening, one icon per prerequisite in list order.
    engine::Scene_Object* content = m_Content_Require.Get();
    if (!content) return;
    // Hidden first, so the row's layout leaves them out in this frame already.
    for (engine::Scene_Object* child : content->Get_Children()) child->Set_Active(false);
    MyExtensions::Destroy_All_Children(content);
    // Placed after the clearing, so a perk that is owned or for sale keeps no icons from the one
    // shown before.
    if (is_Owned || is_Open) return;
    for (Type_Skill_Tree need : record->conditions) {
        const Data_Skill_Tree* needed = m_Tree->Get_Data_Skill_Tree(need);
        engine::UI_Rect& icon = engine::UI_Rect::Create(*content, "Item_Require_Skill");
        icon.Set_Size_Delta({k_Require_Icon, k_Require_Icon});
        // A prerequisite without a record still gets its place in the row, but no picture is
        // looked up for it.
        engine::UI_Image& picture = Screen_Kit::Image(icon, needed ? m_Content->Get_Icon_Skill_Tree(needed->type_Icon_Skill_Tree) : "");
        picture.Set_Raycast_Target(false);
        picture.Set_Preserve_Aspect(true);
        // A prerequisite already owned is shown bright, the missing ones dimmed.
        if (!DataSaved::Get_Unlock_Skill_Tree_Player(need)) picture.Set_Color(Screen_Kit::k_Greyed);
    }
}

// ---- Buying ----

void UI_Detail_Skill_Tree::_Btn_Buy_OnClick()
{
    Ui_Sound_Hook::Play_Click();
    if (!m_Tree) return;
    switch (m_Tree->Buy(m_Type_Skill_Tree)) {
    case Data_Skill_Tree_Manager::Buy_Result::Bought:
        // Redrawn before closing, so the parts and the queries on them already agree with the new
        // ownership.
        Refresh();
        Close_UI();
        return;
    case Data_Skill_Tree_Manager::Buy_Result::Not_Enough_Coin: {
        const Canvas_Home* canvas = Canvas_Home::Instance();
        // The separate gem panel comes first. The line inside the box is used only when that panel
        // is absent, and the pop-up stays open either way.
        if (canvas && canvas->m_UI_Not_Enough_Gem) {
            canvas->m_UI_Not_Enough_Gem->Open_UI(From_UI::UI_Skill_Tree);
        } else if (engine::UI_Text* notice = m_Txt_Notice.Get(); notice && m_Content) {
            notice->Set_Text(Screen_Kit::Pick(m_Content->m_Data_Texts_Perk_Quest.m_Txt_Not_Enough_Gem));
            notice->Get_Object().Set_Active(true);
        }
        return;
    }
    // With no record behind the perk there is nothing left to display.
    case Data_Skill_Tree_Manager::Buy_Result::Missing_Record: Close_UI(); return;
    // Any other outcome keeps the pop-up open and draws it again from the current save.
    default: Refresh(); return;
    }
}
