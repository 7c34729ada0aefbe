// Layout_Shop_Character: building the strip, filling its tiles and the paging order.
#include "ui/home/Layout_Shop_Character.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Grid_Layout.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "ui/home/Character_Kit.h"
#include "ui/home/Item_Shop_Home.h"
#include "ui/match/Screen_Kit.h"

namespace {

constexpr int k_Columns = 5;
constexpr float k_Spacing = 12.0f;
constexpr float k_Box_Width = 640.0f;
// Room for the header above the tiles and a margin below them.
constexpr float k_Box_Top = 70.0f;
constexpr float k_Box_Bottom = 22.0f;

} // namespace

Layout_Shop_Character& Layout_Shop_Character::Create(engine::Scene_Object& canvas_Root, const Game_Content& content)
{
    const Character_Kit::Panel panel = Character_Kit::Build_Panel(canvas_Root, "Layout_Shop_Character", {k_Box_Width, 400.0f});
    Layout_Shop_Character& strip = panel.m_Root->Get_Object().Add_Component<Layout_Shop_Character>();
    strip.m_Content = &content;
    strip.m_All_Type_Characters = content.m_Data_Character_Screens.m_All_Type_Characters;
    strip.m_Box = panel.m_Box;
    strip.m_Animator = panel.m_Animator;
    strip.m_Txt_Title = panel.m_Title;
    panel.m_Close->Add_On_Click(strip, [&strip] { strip._Btn_Close_OnClick(); });
    engine::Scene_Object& body = panel.m_Box->Get_Object();

    engine::UI_Rect& cells = Screen_Kit::Stretch(body, "Grid");
    cells.Set_Top(k_Box_Top);
    cells.Set_Bottom(k_Box_Bottom);
    engine::UI_Grid_Layout& grid = cells.Get_Object().Add_Component<engine::UI_Grid_Layout>();
    grid.Set_Cell_Size({Item_Shop_Home::k_Width, Item_Shop_Home::k_Height});
    grid.Set_Spacing({k_Spacing, k_Spacing});
    grid.Set_Constraint(engine::UI_Grid_Constraint::Fixed_Column_Count, k_Columns);
    grid.Set_Child_Alignment(engine::UI_Align::Upper_Center);
    for (std::size_t i = 0; i < strip.m_All_Type_Characters.size(); ++i)
        strip.m_All_Item_Character.emplace_back(&Item_Shop_Home::Create(cells.Get_Object(), content, true));
    for (Type_Player boss : content.m_Data_Character_Screens.m_All_Type_Boss) {
        Item_Shop_Home& tile = Item_Shop_Home::Create(cells.Get_Object(), content, false);
        tile.m_Type_Boss = boss;
        strip.m_All_Item_Character.emplace_back(&tile);
    }
    for (auto& tile : strip.m_All_Item_Character) tile->Get_Object().Set_Active(false);
    return strip;
}

void Layout_Shop_Character::OnReadyOpenUI()
{
    const bool is_Player = DataSaved::Is_Player_Mode();
    std::size_t next_Character = 0;
    int shown = 0;
    for (auto& handle : m_All_Item_Character) {
        Item_Shop_Home* tile = handle.Get();
        if (!tile) continue;
        if (tile->m_Is_Character) {
            tile->m_Type_Character = next_Character < m_All_Type_Characters.size() ? m_All_Type_Characters[next_Character]
                                                                                   : Type_Character::None;
            ++next_Character;
        }
        const bool is_Shown = tile->m_Is_Character == is_Player;
        shown += is_Shown ? 1 : 0;
        // A tile that was already showing refreshes here; one that shows now refreshes as it wakes.
        if (tile->Get_Object().Is_Active_Self() && is_Shown) tile->Update_State_Data();
        tile->Get_Object().Set_Active(is_Shown);
    }
    if (m_Content) {
        const Data_Texts_Character_Screens& texts = m_Content->m_Data_Character_Screens.m_Texts;
        Character_Kit::Set_Fitted_Text(m_Txt_Title, Screen_Kit::Pick(is_Player ? texts.m_Txt_Characters : texts.m_Txt_Monsters), 34.0f, 18.0f);
    }
    Place_Box(shown);
    if (engine::UI_Animator* animator = m_Animator.Get()) animator->Play(engine::UI_Animator::k_Open);
}

void Layout_Shop_Character::Place_Box(int shown_Tiles)
{
    engine::UI_Rect* box = m_Box.Get();
    if (!box) return;
    const int rows = std::max(1, (shown_Tiles + k_Columns - 1) / k_Columns);
    const float height = k_Box_Top + k_Box_Bottom + static_cast<float>(rows) * Item_Shop_Home::k_Height +
                         static_cast<float>(rows - 1) * k_Spacing;
    box->Set_Size_Delta({k_Box_Width, height});
}

void Layout_Shop_Character::Update_State_Data()
{
    for (auto& handle : m_All_Item_Character)
        if (Item_Shop_Home* tile = handle.Get()) tile->Update_State_Data();
}

int Layout_Shop_Character::Get_Index_Type_Character(Type_Character type_Character) const
{
    for (std::size_t i = 0; i < m_All_Type_Characters.size(); ++i)
        if (m_All_Type_Characters[i] == type_Character) return static_cast<int>(i);
    return 0;
}

Type_Character Layout_Shop_Character::Get_Next_Character(Type_Character type_Character) const
{
    const int n = static_cast<int>(m_All_Type_Characters.size());
    if (n == 0) return type_Character;
    const int p = Get_Index_Type_Character(type_Character);
    // Deliberate: the last two entries are never paged to.
    const int next = p + 1 < n - 2 ? p + 1 : 0;
    return m_All_Type_Characters[static_cast<std::size_t>(next)];
}

Type_Character Layout_Shop_Character::Get_Prev_Character(Type_Character type_Character) const
{
    const int n = static_cast<int>(m_All_Type_Characters.size());
    if (n == 0) return type_Character;
    const int p = Get_Index_Type_Character(type_Character);
    int previous = p - 1;
    // n - 3 is the last entry paging reaches; a list of fewer than three has none past the first, and
    // reading n - 3 there would read before the list.
    if (previous < 0) previous = std::max(0, n - 3);
    return m_All_Type_Characters[static_cast<std::size_t>(previous)];
}

const std::string& Layout_Shop_Character::Get_Txt_Title() const { return Screen_Kit::Text_Of(m_Txt_Title); }

std::vector<Item_Shop_Home*> Layout_Shop_Character::Get_Shown_Items() const
{
    std::vector<Item_Shop_Home*> shown;
    for (const auto& handle : m_All_Item_Character)
        if (Item_Shop_Home* tile = handle.Get(); tile && tile->Get_Object().Is_Active_Self()) shown.push_back(tile);
    return shown;
}
