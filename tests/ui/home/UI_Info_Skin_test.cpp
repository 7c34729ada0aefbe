// The info panel: buying with gems and Money, equipping, the second skill, paging and balance refreshes.
#include "ui/home/UI_Info_Skin.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "services/Analytics_Service.h"
#include "data/Game_Content.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Item_Shop_Home.h"
#include "ui/home/Layout_Shop_Character.h"
#include "ui/home/Layout_Skin.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Not_Enough_Gem.h"
#include "ui/match/Screen_Kit.h"

namespace {

class UI_Info_Skin_Test : public test_support::Home_Fixture {
protected:
    UI_Info_Skin_Test()
    {
        Analytics_Service::Use_Memory_Sink();
        Analytics_Service::Set_Analytics_Collection_Enabled(true);
    }
    ~UI_Info_Skin_Test() override { Analytics_Service::Shutdown(); }

    UI_Info_Skin& Open_Info(bool is_Character, Type_Player boss, Type_Character character)
    {
        Canvas_Home& home = Load_Home();
        Run_Seconds(0.2);
        home.Get_Layout_Shop_Character()->Open_UI();
        UI_Info_Skin& info = *home.Get_UI_Info_Skin();
        info.Open_UI(is_Character, boss, character);
        Run_Frames(1);
        return info;
    }
    static bool Logged(const std::string& event)
    {
        const std::vector<std::string>& lines = Analytics_Service::Get_Memory_Lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find("\"" + event + "\"") != std::string::npos; });
    }
};

// What is tested: the buy button for each currency with enough and too little of it, a monster's
// purchase and a daily-gift character, on the shipped prices. Expected: a purchase takes exactly
// the price and stores the entry owned and equipped (the panel then shows it equipped, its strip
// tile is highlighted without a price and the home figure shows it), with its analytics event;
// too little of either currency changes nothing and says why (too few gems open the not-enough
// panel over the info); a daily-gift entry has no price and cannot be bought.
TEST_F(UI_Info_Skin_Test, buying_takes_the_price_once_and_equips_or_changes_nothing)
{
    struct Case {
        const char* what;
        bool is_Character;
        Type_Character character;
        Type_Player boss;
        int coins;
        int money;
        bool bought;
        int coins_After;
        int money_After;
        const char* notice;
        bool short_Of_Gems;
        const char* event;
    };
    const Case cases[] = {
        {"Manager for 50 gems", true, Type_Character::Manager, Type_Player::None, 60, 0, true, 10, 0, "", false, "BUY_CHARACTER_MANAGER"},
        {"Manager with 49 gems", true, Type_Character::Manager, Type_Player::None, 49, 5000, false, 49, 5000, "", true, ""},
        {"Miner for 20000 Money", true, Type_Character::Miner, Type_Player::None, 7, 20000, true, 7, 0, "", false, "BUY_CHARACTER_MINER"},
        {"Miner with 19999 Money", true, Type_Character::Miner, Type_Player::None, 900, 19999, false, 900, 19999, "Not enough Money", false, ""},
        {"Zeus from the daily gift", true, Type_Character::Zues, Type_Player::None, 900, 90000, false, 900, 90000, "", false, ""},
        {"Succubus for 30000 Money", false, Type_Character::None, Type_Player::Boss_Succubus, 0, 30001, true, 0, 1, "", false, "BUY_VAMPIRE_SUCCUBUS"},
        {"Werewolf with 99 gems", false, Type_Character::None, Type_Player::Boss_Were_Wolf, 99, 0, false, 99, 0, "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        DataSaved::Set_Coin(c.coins, false);
        DataSaved::Set_Money(c.money, false);
        UI_Info_Skin& info = Open_Info(c.is_Character, c.boss, c.character);
        EXPECT_TRUE(info.Get_Is_Buy_Shown());
        EXPECT_EQ(info.Get_Is_Daily_Gift_Shown(), c.character == Type_Character::Zues);
        EXPECT_EQ(info.Get_Txt_Price().empty(), c.character == Type_Character::Zues);
        EXPECT_EQ(info.Get_Is_Buy_Active(), c.bought);
        Tap(*info.Get_Btn_Buy());

        EXPECT_EQ(DataSaved::Get_Sum_Coin(), c.coins_After);
        EXPECT_EQ(DataSaved::Get_Sum_Money(), c.money_After);
        EXPECT_EQ(info.Get_Txt_Notice(), c.notice);
        const auto* short_Panel = dynamic_cast<const UI_Not_Enough_Gem*>(Home().m_UI_Not_Enough_Gem.Get());
        ASSERT_NE(short_Panel, nullptr);
        EXPECT_EQ(short_Panel->Get_Object().Is_Active_Self(), c.short_Of_Gems);
        if (c.short_Of_Gems) {
            EXPECT_EQ(short_Panel->Get_From_UI(), From_UI::UI_Home);
            EXPECT_EQ(short_Panel->Get_Type_Money(), Type_Money::Coin);
        }
        if (c.is_Character) {
            EXPECT_EQ(DataSaved::Get_Skin_Character_Bought(c.character), c.bought);
            EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), c.bought ? c.character : Type_Character::Student);
        } else {
            EXPECT_EQ(DataSaved::Get_Skin_Boss_Bought(c.boss), c.bought);
            EXPECT_EQ(DataSaved::Get_Skin_Boss_Equipped(), c.bought ? c.boss : Type_Player::Boss_Dracula);
        }
        EXPECT_EQ(info.Get_Is_Picked_Shown(), c.bought);
        EXPECT_EQ(info.Get_Is_Buy_Shown(), !c.bought);
        if (c.bought) {
            EXPECT_TRUE(Logged(c.event)) << c.event;
        }
        if (c.bought && c.is_Character) {
            for (Item_Shop_Home* tile : Home().Get_Layout_Shop_Character()->Get_Shown_Items()) {
                if (tile->m_Type_Character != c.character) continue;
                EXPECT_TRUE(tile->Get_Is_Highlight());
                EXPECT_FALSE(tile->Get_Is_Price_Shown());
            }
            EXPECT_EQ(Home().Get_UI_Home()->Get_Sprite_Figure(),
                      Content_Fixtures::Shipped_Content().Get_Icon_Skin_Character(c.character, false));
        }
        Tap(*info.Get_Btn_Buy());
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), c.coins_After) << "a second tap spends nothing more";
        EXPECT_EQ(DataSaved::Get_Sum_Money(), c.money_After);
    }
}

// What is tested: equipping an owned character that is not the equipped one. Expected: the equip
// button shows instead of buy; equipping stores it, shows the equipped state and moves the strip's
// highlight and the home figure to it.
TEST_F(UI_Info_Skin_Test, equip_moves_the_equipment_the_strip_highlight_and_the_figure)
{
    DataSaved::Set_Skin_Character_Bought(Type_Character::Scientist, true);
    UI_Info_Skin& info = Open_Info(true, Type_Player::None, Type_Character::Scientist);
    EXPECT_TRUE(info.Get_Is_Pick_Shown());
    EXPECT_FALSE(info.Get_Is_Buy_Shown());
    Tap(*info.Get_Btn_Pick());
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Scientist);
    EXPECT_TRUE(info.Get_Is_Picked_Shown());
    EXPECT_EQ(Home().Get_UI_Home()->Get_Sprite_Figure(), "home/figure/character/scientist/skin_1");
    for (Item_Shop_Home* tile : Home().Get_Layout_Shop_Character()->Get_Shown_Items())
        EXPECT_EQ(tile->Get_Is_Highlight(), tile->m_Type_Character == Type_Character::Scientist) << static_cast<int>(tile->m_Type_Character);
}

// What is tested: the second skill's layout and its purchase for coins. Expected: Student shows no
// second-skill part; a character not owned shows it locked without the buy-skill button; an owned
// one with a locked skill shows the button with its price, inactive while the gems are short; too
// few gems change nothing and open the not-enough panel; enough unlock it for exactly its price (lock
// and button gone, event sent).
TEST_F(UI_Info_Skin_Test, the_second_skill_is_bought_for_its_price_by_an_owner_only)
{
    UI_Info_Skin& info = Open_Info(true, Type_Player::None, Type_Character::Student);
    EXPECT_FALSE(info.Get_Is_Skill_2_Shown());

    info.Open_UI(true, Type_Player::None, Type_Character::Miner);
    EXPECT_TRUE(info.Get_Is_Skill_2_Shown());
    EXPECT_TRUE(info.Get_Is_Lock_Skill_2_Shown());
    EXPECT_FALSE(info.Get_Is_Buy_Skill_2_Shown());
    info._Btn_Buy_Skill_2_On_Click();
    EXPECT_FALSE(DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Miner)) << "not owned";

    DataSaved::Set_Skin_Character_Bought(Type_Character::Miner, true);
    DataSaved::Set_Coin(39, true);
    EXPECT_TRUE(info.Get_Is_Buy_Skill_2_Shown()) << "the coin signal refreshes the panel";
    EXPECT_FALSE(info.Get_Is_Buy_Skill_2_Active());
    EXPECT_EQ(Screen_Kit::Text_Of(info.Get_Card().m_Txt_Price_Skill_2), "<sprite=0> 40");
    info._Btn_Buy_Skill_2_On_Click();
    EXPECT_FALSE(DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Miner));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 39);
    ASSERT_TRUE(Home().m_UI_Not_Enough_Gem->Get_Object().Is_Active_Self()) << "short of gems, the not-enough panel opens";
    Home().m_UI_Not_Enough_Gem->Close_UI();

    DataSaved::Set_Coin(45, true);
    EXPECT_TRUE(info.Get_Is_Buy_Skill_2_Active());
    info._Btn_Buy_Skill_2_On_Click();
    EXPECT_TRUE(DataSaved::Get_Is_Unlock_Skill_2(Type_Character::Miner));
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 5);
    EXPECT_FALSE(info.Get_Is_Lock_Skill_2_Shown());
    EXPECT_FALSE(info.Get_Is_Buy_Skill_2_Shown());
    EXPECT_TRUE(Logged("BUY_CHARACTER_SKILL2_MINER"));
    info._Btn_Buy_Skill_2_On_Click();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 5) << "an unlocked skill is not sold again";
}

// What is tested: a change of the balance while the panel is open. Expected: the buy button of a
// character for sale turns active when the gems reach its price and inactive when they drop, as
// does a Money price with the Money.
TEST_F(UI_Info_Skin_Test, a_balance_change_refreshes_the_looks_of_the_buy_button)
{
    DataSaved::Set_Coin(49, false);
    UI_Info_Skin& info = Open_Info(true, Type_Player::None, Type_Character::Manager);
    EXPECT_FALSE(info.Get_Is_Buy_Active());
    DataSaved::Increase_Coin(1, true);
    EXPECT_TRUE(info.Get_Is_Buy_Active());
    DataSaved::Decrease_Coin(1, true);
    EXPECT_FALSE(info.Get_Is_Buy_Active());
    info.Open_UI(true, Type_Player::None, Type_Character::Miner);
    EXPECT_FALSE(info.Get_Is_Buy_Active());
    DataSaved::Increase_Money(20000, true);
    EXPECT_TRUE(info.Get_Is_Buy_Active());
}

// What is tested: the arrows on characters and on monsters. Expected: characters follow the strip's
// order, the preview flag read again for each (the Miner wears skin 2, the Student skin 1);
// monsters page over the first four kinds: next from Minotaurus (id 4) gives Succubus, previous from
// Dracula gives Werewolf.
TEST_F(UI_Info_Skin_Test, the_arrows_page_characters_by_the_strip_and_monsters_by_kind)
{
    DataSaved::Set_Is_Using_Skin_2(Type_Character::Miner, true);
    UI_Info_Skin& info = Open_Info(true, Type_Player::None, Type_Character::Student);
    Tap(*info.Get_Btn_Next());
    EXPECT_EQ(info.m_Type_Character, Type_Character::Miner);
    EXPECT_TRUE(info.m_Is_Using_Skin_2);
    EXPECT_EQ(info.Get_Sprite_Icon(), "home/figure/character/miner/skin_2");
    Tap(*info.Get_Btn_Prev());
    EXPECT_EQ(info.m_Type_Character, Type_Character::Student);
    EXPECT_FALSE(info.m_Is_Using_Skin_2);

    struct Case {
        Type_Player from;
        bool is_Next;
        Type_Player to;
    };
    const Case cases[] = {
        {Type_Player::Boss_Minotaurus, true, Type_Player::Boss_Succubus},
        {Type_Player::Boss_Dracula, false, Type_Player::Boss_Were_Wolf},
        {Type_Player::Boss_Were_Wolf, true, Type_Player::Boss_Dracula},
        {Type_Player::Boss_Succubus, false, Type_Player::Boss_Dracula},
    };
    for (const Case& c : cases) {
        info.Open_UI(false, c.from, Type_Character::None);
        info.Update_Type(c.is_Next);
        EXPECT_EQ(info.m_Type_Boss, c.to) << static_cast<int>(c.from) << (c.is_Next ? " next" : " previous");
    }
    EXPECT_FALSE(info.Get_Layout_Skin(false)->Get_Object().Is_Active_Self()) << "a monster has no skin tiles";
}

} // namespace
