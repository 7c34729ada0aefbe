// The shop in the home scene: origins and tabs, the not-enough detour, the offers and the shop tutorial.
#include "ui/home/UI_Shop.h"

#include <gtest/gtest.h>

#include "core/Base_UI.h"
#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Item_Buy_Money.h"
#include "ui/home/Item_Shop.h"
#include "ui/home/Item_Shop_Support.h"
#include "ui/home/Item_Shop_Turret.h"
#include "ui/home/Shop_Kit.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Not_Enough_Gem.h"

namespace {

class UI_Shop_Test : public test_support::Home_Fixture {
protected:
    Canvas_Home& Start_Home()
    {
        Canvas_Home& home = Load_Home();
        Run_Seconds(0.7);
        return home;
    }
    UI_Shop& Shop(Canvas_Home& home) { return *dynamic_cast<UI_Shop*>(home.m_UI_Shop.Get()); }
    UI_Not_Enough_Gem& Not_Enough(Canvas_Home& home) { return *dynamic_cast<UI_Not_Enough_Gem*>(home.m_UI_Not_Enough_Gem.Get()); }
    static bool Shown(const engine::Component& panel) { return panel.Get_Object().Is_Active_Self(); }
};

// What is tested: the ways into the shop and out again. Expected: the home shop button opens the item
// tab, the gem counter the gem tab and the Money counter the gem tab with its Money offer marked; each
// hides the home panel, and closing (with the back sound) shows it again. From the perk tree the shop
// hides the tree and gives it back.
TEST_F(UI_Shop_Test, the_shop_hides_where_it_came_from_and_gives_it_back)
{
    struct Case {
        const char* what;
        std::function<void(UI_Home&)> open;
        Type_Tab_Shop tab;
        bool money_Marked;
    };
    const Case cases[] = {
        {"shop button", [this](UI_Home& panel) { Tap(*panel.Get_Btn_Shop()); }, Type_Tab_Shop::Item, false},
        {"gem counter", [this](UI_Home& panel) { Tap(*panel.Get_Counter_Coin()->Get_Button()); }, Type_Tab_Shop::Coin, false},
        {"Money counter", [this](UI_Home& panel) { Tap(*panel.Get_Counter_Money()->Get_Button()); }, Type_Tab_Shop::Coin, true},
    };
    Canvas_Home& home = Start_Home();
    UI_Shop& shop = Shop(home);
    UI_Home& panel = *home.Get_UI_Home();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open(panel);
        Run_Frames(1);
        ASSERT_TRUE(Shown(shop));
        EXPECT_FALSE(Shown(panel));
        EXPECT_EQ(shop.Get_From_UI(), From_UI::UI_Home);
        EXPECT_EQ(shop.Get_Curr_Tab(), c.tab);
        EXPECT_TRUE(shop.Get_Is_Tab_Shown(c.tab));
        EXPECT_EQ(shop.Get_Item_Buy_Money()->Get_Is_Highlight(), c.money_Marked);
        Tap(*shop.Get_Btn_Close());
        EXPECT_FALSE(Shown(shop));
        EXPECT_TRUE(Shown(panel));
        EXPECT_EQ(m_Sounds.back(), "back");
        Run_Frames(1);
    }

    Base_UI& tree = *home.m_UI_Skill_Tree.Get();
    Tap(*panel.Get_Btn_Perk());
    Run_Frames(1);
    ASSERT_TRUE(Shown(tree));
    shop.Open_UI(From_UI::UI_Skill_Tree);
    Run_Frames(1);
    EXPECT_FALSE(Shown(tree));
    shop._Btn_Close_OnClick();
    EXPECT_TRUE(Shown(tree));
}

// What is tested: a support item tapped with too few gems in a shop opened from home, then "Get more",
// then the close button twice; and a buildable short of Money, then a change of tab. Expected: the
// not-enough panel opens over the shop with the tile's origin; "Get more" shows the gem tab, which
// belongs to the shop itself until the player leaves it: the first close goes back to the item tab,
// the second to the home panel. Short of Money, the gem tab opens at its Money offer and a new tab
// hands the shop back to the home panel. Nothing is bought along the way.
TEST_F(UI_Shop_Test, the_not_enough_detour_leads_to_the_gems_and_back_to_where_the_player_was)
{
    DataSaved::Set_Coin(5, false);
    Canvas_Home& home = Start_Home();
    UI_Shop& shop = Shop(home);
    UI_Not_Enough_Gem& short_Panel = Not_Enough(home);
    Tap(*home.Get_UI_Home()->Get_Btn_Shop());
    Run_Frames(1);
    Item_Shop_Support& stun = *shop.Get_Item_Shop_Support(Type_Item_Support::Stun);
    EXPECT_FALSE(Shop_Kit::Get_Is_Affordable(stun.Get_Button()));
    const auto before = m_Contents->values;
    Tap(*stun.Get_Button());
    ASSERT_TRUE(Shown(short_Panel));
    Run_Frames(1);
    EXPECT_EQ(short_Panel.Get_From_UI(), From_UI::UI_Shop);
    EXPECT_EQ(short_Panel.Get_Prev_UI(), From_UI::UI_Home);
    EXPECT_EQ(short_Panel.Get_Type_Money(), Type_Money::Coin);
    EXPECT_EQ(short_Panel.Get_Txt_Title(), "Not enough gems");
    Tap(*short_Panel.Get_Btn_Get_More());
    EXPECT_FALSE(Shown(short_Panel));
    EXPECT_EQ(shop.Get_Curr_Tab(), Type_Tab_Shop::Coin);
    EXPECT_EQ(shop.Get_From_UI(), From_UI::UI_Shop);
    EXPECT_EQ(shop.Get_Prev_UI(), From_UI::UI_Home);
    Run_Frames(1);
    Tap(*shop.Get_Btn_Close());
    EXPECT_TRUE(Shown(shop));
    EXPECT_EQ(shop.Get_Curr_Tab(), Type_Tab_Shop::Item);
    EXPECT_EQ(shop.Get_From_UI(), From_UI::UI_Home);
    EXPECT_EQ(shop.Get_Prev_UI(), From_UI::None);
    Run_Frames(1);
    Tap(*shop.Get_Btn_Close());
    EXPECT_TRUE(Shown(*home.Get_UI_Home()));
    EXPECT_EQ(m_Contents->values.at(Name("key_coin")), before.at(Name("key_coin")));

    Run_Frames(1);
    Tap(*home.Get_UI_Home()->Get_Btn_Shop());
    Run_Frames(1);
    Tap(*shop.Get_Tab_Button(Type_Tab_Shop::Turret));
    Item_Shop_Turret& trap = *shop.Get_Item_Shop_Turret(Type_Turret::Turret);
    Tap(*trap.Get_Button());
    ASSERT_TRUE(Shown(short_Panel));
    Run_Frames(1);
    EXPECT_EQ(short_Panel.Get_Type_Money(), Type_Money::Money);
    EXPECT_EQ(short_Panel.Get_Txt_Title(), "Not enough Money");
    short_Panel._Btn_Get_More_OnClick();
    Run_Frames(1);
    EXPECT_TRUE(shop.Get_Item_Buy_Money()->Get_Is_Highlight());
    Tap(*shop.Get_Tab_Button(Type_Tab_Shop::Item));
    EXPECT_EQ(shop.Get_From_UI(), From_UI::UI_Home);
    EXPECT_EQ(shop.Get_Prev_UI(), From_UI::None);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Turret), 0);
}

// What is tested: the exchange of gems for Money with 9 and with 10 gems, and a purchase of each kind.
// Expected: with 9 the button is grey and a tap only says so; with 10 the gems go to 0, 1000 Money
// arrive and the shop's counter counts up to them; the home's counters show the new balances.
// A support item costs its gems and adds one to its stock; a buildable costs its Money and adds one to
// the backpack; a shop opened from nowhere says a short balance in its notice line.
TEST_F(UI_Shop_Test, the_offers_take_their_price_and_give_what_they_say)
{
    DataSaved::Set_Coin(9, false);
    Canvas_Home& home = Start_Home();
    UI_Shop& shop = Shop(home);
    shop.Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop::Coin, Type_Money::Coin);
    Run_Frames(1);
    Item_Buy_Money& exchange = *shop.Get_Item_Buy_Money();
    EXPECT_FALSE(Shop_Kit::Get_Is_Affordable(exchange.Get_Button()));
    Tap(*exchange.Get_Button());
    EXPECT_EQ(shop.Get_Txt_Notice(), "Not enough gems");
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 9);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 0);

    DataSaved::Set_Coin(10, true);
    Run_Frames(1);
    EXPECT_TRUE(Shop_Kit::Get_Is_Affordable(exchange.Get_Button()));
    Tap(*exchange.Get_Button());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 1000);
    Run_Seconds(0.3);
    EXPECT_NE(shop.Get_Counter_Money()->Get_Text(), "1000") << "still counting";
    Run_Seconds(0.8);
    EXPECT_EQ(shop.Get_Counter_Money()->Get_Text(), "1000");

    DataSaved::Set_Coin(30, true);
    DataSaved::Set_Money(3500, true);
    shop.On_Change_Tab(Type_Tab_Shop::Item);
    Run_Frames(1);
    Item_Shop_Support& meteor = *shop.Get_Item_Shop_Support(Type_Item_Support::Meteorite);
    const int stones = DataSaved::Get_Sum_Item_Support(Type_Item_Support::Meteorite);
    meteor._Btn_Buy_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 15);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Meteorite), stones + 1);
    EXPECT_EQ(meteor.Get_Txt_Owned(), "x" + std::to_string(stones + 1));
    shop.On_Change_Tab(Type_Tab_Shop::Turret);
    Item_Shop_Turret& mine = *shop.Get_Item_Shop_Turret(Type_Turret::Mine_Silver);
    EXPECT_EQ(mine.Get_Txt_Owned(), "") << "no badge while the backpack holds none";
    mine._Btn_Buy_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 500);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Mine_Silver), 1);
    EXPECT_EQ(mine.Get_Txt_Owned(), "x1");

    shop._Btn_Close_OnClick();
    EXPECT_EQ(home.Get_UI_Home()->Get_Counter_Money()->Get_Text(), "500");
    EXPECT_EQ(home.Get_UI_Home()->Get_Counter_Coin()->Get_Text(), "15");
    shop.Open_UI(From_UI::None, From_UI::None, Type_Tab_Shop::Turret, Type_Money::Coin);
    Run_Frames(1);
    const auto before = m_Contents->values;
    mine._Btn_Buy_OnClick();
    EXPECT_FALSE(Shown(Not_Enough(home)));
    EXPECT_EQ(shop.Get_Txt_Notice(), "Not enough Money");
    EXPECT_EQ(m_Contents->values, before);
}

// What is tested: the free gems with no video (the players' case today) and with a watched one.
// Expected: without a video the tile is covered and a tap only says so; after a watched video the
// pack's 5 gems arrive.
TEST_F(UI_Shop_Test, free_gems_come_only_with_a_watched_video)
{
    Canvas_Home& home = Start_Home();
    UI_Shop& shop = Shop(home);
    shop.Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop::Coin, Type_Money::Coin);
    Run_Frames(1);
    Item_Shop& free_Gem = *shop.Get_Item_Shop();
    EXPECT_TRUE(free_Gem.Get_Is_Covered());
    Tap(*free_Gem.Get_Button());
    EXPECT_EQ(shop.Get_Txt_Notice(), "No video available right now");
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 0);
    Ads_Controller::Set_Stand_In_Video(Ads_Controller::Video_Answer::Earned);
    Run_Seconds(0.3);
    EXPECT_FALSE(free_Gem.Get_Is_Covered());
    free_Gem._Btn_Free_Gem_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), free_Gem.Get_Amount());
    EXPECT_EQ(free_Gem.Get_Amount(), 5);
}

// What is tested: the shop tutorial after the first support item used in a match, with 100 gems and no
// Money. Expected: the home shows its shop hint; in the shop only the door shield is free (a stun costs
// its gems), taking it points a hand at the backpack tab; there the repair station is free; then the
// hand points at the close button, and leaving the shop ends the tutorial: the next home start shows
// no hint. No Money is asked for anything free.
TEST_F(UI_Shop_Test, the_shop_tutorial_gives_the_door_shield_and_the_repair_station_once)
{
    DataSaved::Set_Coin(100, false);
    DataSaved::Set_Complete_Tut_Use_Item(true);
    Canvas_Home& home = Start_Home();
    UI_Home& panel = *home.Get_UI_Home();
    EXPECT_TRUE(panel.Get_Is_Tut_Shop_Shown());
    EXPECT_FALSE(panel.Get_Is_Hand_Play_Shown());
    Tap(*panel.Get_Btn_Shop());
    Run_Frames(1);
    UI_Shop& shop = Shop(home);
    Item_Shop_Support& door = *shop.Get_Item_Shop_Support(Type_Item_Support::Door_Protect);
    Item_Shop_Support& stun = *shop.Get_Item_Shop_Support(Type_Item_Support::Stun);
    EXPECT_EQ(Shop_Kit::Get_Price_Text(door.Get_Button()), "Free");
    EXPECT_TRUE(door.Get_Is_Hand_Shown());
    EXPECT_FALSE(stun.Get_Is_Hand_Shown());
    EXPECT_FALSE(shop.Get_Is_Hand_Tab_Turret());
    Tap(*stun.Get_Button());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 90) << "only the tutorial's own item is free";
    const int doors = DataSaved::Get_Sum_Item_Support(Type_Item_Support::Door_Protect);
    Tap(*door.Get_Button());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 90);
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Door_Protect), doors + 1);
    EXPECT_NE(Shop_Kit::Get_Price_Text(door.Get_Button()), "Free");
    EXPECT_TRUE(shop.Get_Is_Hand_Tab_Turret());

    Tap(*shop.Get_Tab_Button(Type_Tab_Shop::Turret));
    EXPECT_FALSE(shop.Get_Is_Hand_Tab_Turret());
    Item_Shop_Turret& repair = *shop.Get_Item_Shop_Turret(Type_Turret::Repair_Station);
    EXPECT_EQ(Shop_Kit::Get_Price_Text(repair.Get_Button()), "Free");
    EXPECT_TRUE(repair.Get_Is_Hand_Shown());
    EXPECT_FALSE(shop.Get_Is_Tut_Back_Shop());
    const int stations = DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station);
    Tap(*repair.Get_Button());
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), stations + 1);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 0);
    EXPECT_TRUE(shop.Get_Is_Tut_Back_Shop());
    EXPECT_TRUE(DataSaved::Get_Complete_Tut_Home_Shop_Item());
    Tap(*shop.Get_Btn_Close());
    EXPECT_TRUE(DataSaved::Get_Complete_Tut_Back_Shop());

    Canvas_Home& again = Start_Home();
    EXPECT_FALSE(again.Get_UI_Home()->Get_Is_Tut_Shop_Shown());
}

} // namespace
