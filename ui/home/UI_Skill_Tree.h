// UI_Skill_Tree: the perk tree — every perk's tile on a scrolling page, its detail pop-up and the balance.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "save/Data_Skill_Tree_Manager.h"

#include <string>
#include <vector>

namespace engine {
class UI_Scroll_List;
class UI_Text;
}
class Game_Content;
class Home_Counter;
class Item_Skill_Tree;
class UI_Detail_Skill_Tree;

// Opening it closes the home panel and puts the list back at its top; its back button (and Escape)
// opens the home panel again and closes the detail. A tap on a tile stops the list and opens the detail
// on that tile; any scroll of the list closes it. The tiles are laid in rows, as many to a row as the
// screen holds, in the order of the tree.
class UI_Skill_Tree final : public Base_UI {
public:
    static UI_Skill_Tree& Create(engine::Scene_Object& canvas_Root, const Game_Content& content);
    explicit UI_Skill_Tree(const Game_Content& content);

    const Data_Skill_Tree_Manager& Get_Tree() const { return m_Tree; }
    Item_Skill_Tree* Get_Item(Type_Skill_Tree perk) const;
    UI_Detail_Skill_Tree* Get_UI_Detail() const { return m_UI_Detail.Get(); }
    engine::UI_Scroll_List* Get_Scroll_List() const { return m_Scroll.Get(); }
    Home_Counter* Get_Counter_Coin() const { return m_Counter_Coin.Get(); }
    const std::string& Get_Txt_Title() const;

    void Open_Detail(Item_Skill_Tree& item);
    void _Btn_Close_OnClick() override;

    void OnReadyOpenUI() override;

private:
    void Refresh_Texts();

    Data_Skill_Tree_Manager m_Tree;
    const Game_Content* m_Content = nullptr;
    std::vector<engine::Handle<Item_Skill_Tree>> m_Items;
    engine::Handle<UI_Detail_Skill_Tree> m_UI_Detail;
    engine::Handle<engine::UI_Scroll_List> m_Scroll;
    engine::Handle<engine::UI_Text> m_Txt_Title;
    engine::Handle<Home_Counter> m_Counter_Coin;
};
