// The perk tree on the home screens: from the home button to a purchase, the detail's states and
// placement, the shortfall, and a list that lacks a perk's record.
#include "ui/home/UI_Skill_Tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/Game_Content.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Scroll_List.h"
#include "save/DataSaved.h"
#include "services/Analytics_Service.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Item_Skill_Tree.h"
#include "ui/home/UI_Detail_Skill_Tree.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Not_Enough_Gem.h"
#include "ui/home/UI_Shop.h"

namespace {

using S = Type_Skill_Tree;

class UI_Skill_Tree_Test : public test_support::Home_Fixture {
protected:
    UI_Skill_Tree& Tree() { return *dynamic_cast<UI_Skill_Tree*>(Home().m_UI_Skill_Tree.Get()); }
    Item_Skill_Tree& Tile(S perk) { return *Tree().Get_Item(perk); }
    UI_Detail_Skill_Tree& Detail() { return *Tree().Get_UI_Detail(); }
    // Loads the home and opens the tree through its button.
    void Open_Tree()
    {
        Load_Home();
        Run_Seconds(0.2);
        Tap(*Home().Get_UI_Home()->Get_Btn_Perk());
        Run_Frames(1);
    }
};

// What is tested: a player with 45 gems buys the first perk through the home button, its tile and its
// detail, then goes back. Expected: the tap is logged and the tree replaces the home panel; the tile
// is open with its badge and the detail offers it at 10; the purchase takes exactly 10 gems, closes
// the detail, shows the tile owned and opens the perk it led to; the perk is owned for the next
// match; back opens the home panel again, its perk badge still up for the next affordable perk.
TEST_F(UI_Skill_Tree_Test, a_perk_bought_on_the_tree_costs_its_price_and_opens_the_next)
{
    Analytics_Service::Use_Memory_Sink();
    DataSaved::Set_Coin(45, false);
    Load_Home();
    Run_Seconds(0.2);
    UI_Home& home = *Home().Get_UI_Home();
    ASSERT_TRUE(home.Get_Btn_Perk()->Get_Object().Is_Active_Self());
    EXPECT_TRUE(home.Get_Is_Perk_Badge());
    Tap(*home.Get_Btn_Perk());
    Run_Frames(1);
    ASSERT_TRUE(Tree().Get_Object().Is_Active_Self());
    EXPECT_FALSE(home.Get_Object().Is_Active_Self());
    EXPECT_EQ(Tree().Get_Txt_Title(), "Perks");
    const auto& events = Analytics_Service::Get_Memory_Lines();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) { return e.find("PERK_CLICK") != std::string::npos; }));

    Item_Skill_Tree& door = Tile(S::Skill_1_Hp_Door_10_Per);
    EXPECT_EQ(door.Get_Txt_Name(), "Sturdy Door");
    EXPECT_EQ(door.Get_Sprite_Icon(), "icon/perk/door");
    EXPECT_TRUE(door.Get_Is_Lock_Overlay_Shown());
    EXPECT_FALSE(door.Get_Is_Lock_Icon_Shown());
    EXPECT_TRUE(door.Get_Is_Badge_Shown());
    EXPECT_TRUE(Tile(S::Skill_4_Hp_Door_15_Per).Get_Is_Lock_Icon_Shown());
    m_Sounds.clear();
    Tap(*door.Get_Button());
    Run_Frames(1);
    ASSERT_TRUE(Detail().Get_Object().Is_Active_Self());
    EXPECT_EQ(Detail().Get_Type_Skill_Tree(), S::Skill_1_Hp_Door_10_Per);
    EXPECT_TRUE(Detail().Get_Is_Buy_Active());
    EXPECT_FALSE(Detail().Get_Is_Require_Shown());
    EXPECT_EQ(Detail().Get_Txt_Price(), "<sprite=0> 10");
    EXPECT_EQ(Detail().Get_Txt_Description(), "Door health +10%.");

    Tap(*Detail().Get_Btn_Buy());
    Run_Frames(1);
    EXPECT_EQ(m_Sounds, (std::vector<std::string>{"click", "click"}));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 35);
    EXPECT_TRUE(DataSaved::Get_Unlock_Skill_Tree_Player(S::Skill_1_Hp_Door_10_Per));
    EXPECT_FALSE(Detail().Get_Object().Is_Active_Self());
    EXPECT_FALSE(door.Get_Is_Lock_Overlay_Shown());
    EXPECT_FALSE(door.Get_Is_Badge_Shown());
    EXPECT_FALSE(Tile(S::Skill_4_Hp_Door_15_Per).Get_Is_Lock_Icon_Shown());
    EXPECT_TRUE(Tile(S::Skill_4_Hp_Door_15_Per).Get_Is_Badge_Shown());
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const std::string& e) { return e.find("BUY_PERK") != std::string::npos && e.find("001") != std::string::npos; }));

    Tree()._Btn_Close_OnClick();
    Run_Frames(1);
    EXPECT_FALSE(Tree().Get_Object().Is_Active_Self());
    EXPECT_TRUE(home.Get_Object().Is_Active_Self());
    EXPECT_TRUE(home.Get_Is_Perk_Badge()) << "Sharp Shots (15) is next and affordable";
}

// What is tested: the detail of a perk in each state, with 100 gems. Expected: an owned perk shows only
// that it is owned; an open one its buy button, grey when the gems fall short; a closed one its
// prerequisites' icons in list order, the owned ones bright; the box stands next to its tile, inside
// the screen; a scroll of the list closes it.
TEST_F(UI_Skill_Tree_Test, the_detail_shows_the_price_the_prerequisites_or_the_ownership)
{
    DataSaved::Set_Unlock_Skill_Tree_Player(S::Skill_1_Hp_Door_10_Per, true);
    DataSaved::Set_Unlock_Skill_Tree_Player(S::Skill_28_Lose_10_Per_Door_Add_10_Per_Damage, true);
    Open_Tree();
    const Game_Content& content = Content_Fixtures::Shipped_Content();
    struct Case {
        const char* what;
        S perk;
        bool owned;
        bool buy;
        bool buy_Active;
        int coins;
        std::vector<S> require;
    };
    const Case cases[] = {
        {"owned", S::Skill_1_Hp_Door_10_Per, true, false, false, 100, {}},
        {"open and affordable", S::Skill_4_Hp_Door_15_Per, false, true, true, 100, {}},
        {"open and too dear", S::Skill_2_Damage_5_Per, false, true, false, 14, {}},
        {"closed by three", S::Skill_31_Upgrade_Free, false, false, false, 100,
         {S::Skill_28_Lose_10_Per_Door_Add_10_Per_Damage, S::Skill_29_Holy_Water_15_Per, S::Skill_30_Critical_Damage_20_Per}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSaved::Set_Coin(c.coins, true);
        Tree().Open_Detail(Tile(c.perk));
        Run_Frames(1);
        ASSERT_TRUE(Detail().Get_Object().Is_Active_Self());
        EXPECT_EQ(Detail().Get_Is_Owned_Shown(), c.owned);
        EXPECT_EQ(Detail().Get_Is_Buy_Shown(), c.buy);
        EXPECT_EQ(Detail().Get_Is_Buy_Active(), c.buy_Active);
        EXPECT_EQ(Detail().Get_Is_Require_Shown(), !c.require.empty());
        std::vector<std::string> icons;
        for (S need : c.require) icons.push_back(content.Get_Icon_Skill_Tree(content.Get_Data_Skill_Tree(need).type_Icon_Skill_Tree));
        EXPECT_EQ(Detail().Get_Sprites_Require(), icons);

        const engine::Rect tile = Tile(c.perk).Get_Component<engine::UI_Rect>()->Get_Rect();
        const engine::Rect screen = Detail().Get_Component<engine::UI_Rect>()->Get_Rect();
        ASSERT_GT(tile.width, 100.0f);
        ASSERT_GT(screen.height, 600.0f);
        const engine::Vec2 centre = Detail().Get_Box_Centre();
        const engine::Rect box{screen.x + centre.x - 200.0f, screen.y + centre.y - 150.0f, 400.0f, 300.0f};
        EXPECT_FALSE(box.Overlaps(tile));
        EXPECT_GE(box.x, screen.x);
        EXPECT_LE(box.Right(), screen.Right());
        EXPECT_GE(box.y, screen.y);
        EXPECT_LE(box.Top(), screen.Top());
    }
    Tree().Get_Scroll_List()->Set_Vertical_Normalized_Position(0.5f);
    Run_Frames(1);
    EXPECT_FALSE(Detail().Get_Object().Is_Active_Self()) << "a scroll closes the detail";
}

// What is tested: a perk bought with too few gems, then the way to more gems and back. Expected:
// nothing is charged; the not-enough panel opens over the detail with the tree as its origin; "Get
// more" opens the shop on its gem tab in the tree's place; closing the shop gives the tree back.
TEST_F(UI_Skill_Tree_Test, short_of_gems_the_buy_leads_to_the_shop_and_back_and_charges_nothing)
{
    DataSaved::Set_Coin(9, false);
    Open_Tree();
    Tree().Open_Detail(Tile(S::Skill_1_Hp_Door_10_Per));
    Run_Frames(1);
    EXPECT_FALSE(Detail().Get_Is_Buy_Active());
    Detail()._Btn_Buy_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 9);
    EXPECT_FALSE(DataSaved::Get_Unlock_Skill_Tree_Player(S::Skill_1_Hp_Door_10_Per));
    auto& short_Panel = *dynamic_cast<UI_Not_Enough_Gem*>(Home().m_UI_Not_Enough_Gem.Get());
    ASSERT_TRUE(short_Panel.Get_Object().Is_Active_Self());
    EXPECT_EQ(short_Panel.Get_From_UI(), From_UI::UI_Skill_Tree);
    Run_Frames(1);

    Tap(*short_Panel.Get_Btn_Get_More());
    Run_Frames(1);
    auto& shop = *dynamic_cast<UI_Shop*>(Home().m_UI_Shop.Get());
    ASSERT_TRUE(shop.Get_Object().Is_Active_Self());
    EXPECT_EQ(shop.Get_Curr_Tab(), Type_Tab_Shop::Coin);
    EXPECT_FALSE(Tree().Get_Object().Is_Active_Self());
    EXPECT_FALSE(short_Panel.Get_Object().Is_Active_Self());

    Tap(*shop.Get_Btn_Close());
    Run_Frames(1);
    EXPECT_FALSE(shop.Get_Object().Is_Active_Self());
    EXPECT_TRUE(Tree().Get_Object().Is_Active_Self());
    EXPECT_FALSE(Detail().Get_Object().Is_Active_Self());
    EXPECT_FALSE(Home().Get_UI_Home()->Get_Object().Is_Active_Self());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 9);
}

// A tree built on a list that ends before a perk: that perk's tile shows nothing to buy, and its
// detail closes at once rather than show another perk's record.
TEST_F(UI_Skill_Tree_Test, a_perk_without_a_record_closes_its_detail_at_once)
{
    Game_Content content = Content_Fixtures::Shipped_Content();
    content.m_All_Data_Skill_Tree.resize(10);
    engine::Scene_Object& root = Make_Object("Canvas");
    root.Add_Component<engine::UI_Canvas>();
    UI_Skill_Tree& tree = UI_Skill_Tree::Create(root, content);
    tree.Open_UI();
    Run_Frames(1);
    DataSaved::Set_Coin(5000, false);
    Item_Skill_Tree& missing = *tree.Get_Item(S::Skill_20_Turret_Add_Max_2);
    EXPECT_EQ(missing.Get_Txt_Name(), "");
    EXPECT_TRUE(missing.Get_Is_Lock_Icon_Shown());
    tree.Open_Detail(missing);
    Run_Frames(1);
    EXPECT_FALSE(tree.Get_UI_Detail()->Get_Object().Is_Active_Self());
    tree.Get_UI_Detail()->_Btn_Buy_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 5000);
    EXPECT_FALSE(DataSaved::Get_Unlock_Skill_Tree_Player(S::Skill_20_Turret_Add_Max_2));
}

} // namespace
