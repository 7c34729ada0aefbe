// UI_Detail_Skill_Tree: the pop-up of one perk — what it does, its price and buy button, or what it needs.
#pragma once

#include "core/Base_UI.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <string>
#include <vector>

namespace engine {
class UI_Button;
class UI_Image;
class UI_Rect;
class UI_Text;
}
class Data_Skill_Tree_Manager;
class Game_Content;
struct Data_Skill_Tree;

// Opened on a tile (Open_UI(Item_Skill_Tree*)) and moved next to it, kept inside the screen. Every
// opening reads the perk's record again: an owned perk shows neither price nor requirements, an open
// one its buy button (the active picture while the coins reach the price), a closed one the icons of
// its prerequisites in list order. A perk without a record closes the pop-up at once.
class UI_Detail_Skill_Tree final : public Base_UI {
public:
    static UI_Detail_Skill_Tree& Create(engine::Scene_Object& parent, const Data_Skill_Tree_Manager& tree,
                                        const Game_Content& content);

    using Base_UI::Open_UI;
    void Open_UI(Item_Skill_Tree* item_Skill_Tree) override;

    Type_Skill_Tree Get_Type_Skill_Tree() const { return m_Type_Skill_Tree; }
    bool Get_Is_Buy_Shown() const;
    bool Get_Is_Buy_Active() const;
    bool Get_Is_Require_Shown() const;
    bool Get_Is_Owned_Shown() const;
    // The prerequisites' icons, in the order shown.
    std::vector<std::string> Get_Sprites_Require() const;
    const std::string& Get_Txt_Description() const;
    const std::string& Get_Txt_Price() const;
    const std::string& Get_Txt_Notice() const;
    engine::UI_Button* Get_Btn_Buy() const { return m_Btn_Buy.Get(); }
    // Where the box stands on the canvas (its centre, canvas units from the lower left).
    engine::Vec2 Get_Box_Centre() const;

    // Plays the click; buys the perk when it can, opens the not-enough-gems panel (or says so) when
    // the coins fall short, and closes the pop-up after a purchase.
    void _Btn_Buy_OnClick();

    void OnReadyOpenUI() override;

private:
    void Refresh();
    void Place_Next_To(const engine::UI_Rect& tile);

    const Data_Skill_Tree_Manager* m_Tree = nullptr;
    const Game_Content* m_Content = nullptr;
    Type_Skill_Tree m_Type_Skill_Tree = Type_Skill_Tree::Skill_1_Hp_Door_10_Per;
    engine::Handle<engine::UI_Rect> m_Box;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Name;
    engine::Handle<engine::UI_Text> m_Txt_Description;
    engine::Handle<engine::UI_Button> m_Btn_Buy;
    engine::Handle<engine::UI_Image> m_BG_Buy;
    engine::Handle<engine::UI_Text> m_Txt_Price;
    engine::Handle<engine::Scene_Object> m_Layout_Require;
    engine::Handle<engine::Scene_Object> m_Content_Require;
    engine::Handle<engine::UI_Text> m_Txt_Require;
    engine::Handle<engine::UI_Text> m_Txt_Owned;
    engine::Handle<engine::UI_Text> m_Txt_Notice;
};
