// The game's own cards in a window: the first start's consent, a result bonus and the shop's free gems watched to the end or closed early.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Input_System.h"
#include "engine/UI_Button.h"
#include "match/Game_Controller.h"
#include "save/DataSaved.h"
#include "services/AdsManager.h"
#include "services/Ads_Screens.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Game_Window_Fixture.h"
#include "tests/support/Ui_Finger.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Item_Shop.h"
#include "ui/home/UI_Ads_Cards.h"
#include "ui/home/UI_Shop.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Win_Lose.h"

namespace {

using test_support::Run_Until;

class Ads_Loop : public test_support::Game_Window_Fixture {
protected:
    void SetUp() override
    {
        std::ostringstream err;
        ASSERT_TRUE(m_Runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
        m_Runtime.Open_Save(m_Dir.Path().string(), err);
    }
};

// What is tested: the cards as a player meets them. Actions: the first start asks for consent and the
// player agrees; a won night's result shows its card at the end of the match, which the player closes;
// the x3 bonus plays a rewarded card to its end; a second won night's bonus card is closed at once and
// the night claimed plainly. Expected: the first bonus pays three times the Money, the second once;
// every card is gone and the game's time runs again at Home.
TEST_F(Ads_Loop, the_first_start_asks_and_a_result_bonus_pays_three_times_when_watched_and_once_when_closed)
{
    ASSERT_TRUE(Open_Start_Window(5));
    engine::Engine& engine = *m_Engine;
    engine::Input_System& input = *m_Input;
    auto tap = [&](const engine::Component* element) {
        ASSERT_NE(element, nullptr);
        test_support::Tap(engine, input, *element);
        engine.Run_Real_Seconds(0.2);
    };
    auto* cards = dynamic_cast<UI_Ads_Cards*>(Ads_Screens::Instance());
    ASSERT_NE(cards, nullptr);

    ASSERT_TRUE(Run_Until(engine, [cards] { return cards->Is_Consent_Shown(); }, 2.0)) << "the first start asks";
    EXPECT_FALSE(AdsManager::Instance()->Get_Is_Init_Ads()) << "nothing is asked of the cards before the answer";
    tap(cards->Get_Btn_Agree());
    ASSERT_TRUE(Run_Until(engine, [] { return Canvas_Home::Instance() != nullptr; }, 20.0)) << "the start never went home";
    EXPECT_TRUE(AdsManager::Instance()->Check_Is_Agree_CMP());
    DataSaved::Set_Is_Complete_Tutorial(true);

    // A won night: its result, with the card of the match's end over it.
    auto win_Night = [&]() -> UI_Win_Lose* {
        engine.Get_Scenes().Load_Scene("Result_Win");
        UI_Win_Lose* result = nullptr;
        const bool is_Shown = Run_Until(engine, [&] {
            Canvas_In_Game* canvas = Canvas_In_Game::Instance();
            result = canvas ? canvas->Get_UI_Win_Lose() : nullptr;
            return result && result->Get_Object().Is_Active_Self() && cards->Is_Card_Shown();
        }, 10.0);
        EXPECT_TRUE(is_Shown) << "the result and its card";
        if (!is_Shown) return nullptr;
        engine.Run_Real_Seconds(2.2);
        EXPECT_NE(cards->Get_Btn_Close_Card(), nullptr);
        test_support::Tap(engine, input, *cards->Get_Btn_Close_Card());
        engine.Run_Real_Seconds(0.2);
        EXPECT_FALSE(cards->Is_Card_Shown());
        return result;
    };
    auto go_Home = [&] {
        EXPECT_TRUE(Run_Until(engine, [] { return Canvas_Home::Instance() != nullptr; }, 5.0)) << "home again";
        engine.Run_Real_Seconds(4.0);
    };

    UI_Win_Lose* result = win_Night();
    ASSERT_NE(result, nullptr);
    const int money = result->Get_Blood_Reward();
    ASSERT_GT(money, 0);
    tap(result->Get_Btn_Claim_Ads());
    ASSERT_TRUE(cards->Is_Card_Shown()) << "the x3 bonus plays a card";
    engine.Run_Real_Seconds(4.5);
    EXPECT_TRUE(cards->Is_Card_Shown()) << "watched to its end";
    go_Home();
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 3 * money);

    result = win_Night();
    ASSERT_NE(result, nullptr);
    tap(result->Get_Btn_Claim_Ads());
    ASSERT_TRUE(cards->Is_Card_Shown());
    tap(cards->Get_Btn_Close_Card());
    EXPECT_FALSE(cards->Is_Card_Shown());
    engine.Run_Real_Seconds(UI_Win_Lose::k_Time_Countdown);
    tap(result->Get_Btn_Claim());
    go_Home();
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 4 * money) << "closed early: the night pays once";
    EXPECT_EQ(engine.Get_Time().Get_Time_Scale(), 1.0f);
}

// What is tested: an offer of the shop, written against the advertisement calls before the cards
// existed, now answered by a card. Actions: the first start agreed to; the shop's gem tab; free gems
// taken with the card watched to its end, then again with the card closed at once. Expected: the
// cover is off the offer; the first card pays the pack's gems, the closed one nothing.
TEST_F(Ads_Loop, the_shops_free_gems_are_paid_for_a_card_watched_to_its_end_and_not_for_one_closed)
{
    // Today's gift and free turn already taken, so that neither pops up over the shop.
    DataSaved::Set_Claimed_Gift_Today(true);
    DataSaved::Set_Last_Claim_Date(DataSaved::Get_TimeStamp_Now());
    DataSaved::Set_Is_Free_Spin(false);
    DataSaved::Set_Last_Time_Claim_Free_Spin(DataSaved::Get_TimeStamp_Now());
    ASSERT_TRUE(Open_Start_Window(9));
    engine::Engine& engine = *m_Engine;
    auto* cards = dynamic_cast<UI_Ads_Cards*>(Ads_Screens::Instance());
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(Run_Until(engine, [cards] { return cards->Is_Consent_Shown(); }, 2.0)) << "the first start asks";
    Tap(cards->Get_Btn_Agree());
    ASSERT_TRUE(Run_Until(engine, [] { return Canvas_Home::Instance() != nullptr; }, 20.0)) << "the start never went home";
    // An app-open card may greet the agreed start; it goes first.
    engine.Run_Real_Seconds(1.0);
    if (cards->Is_Card_Shown()) {
        engine.Run_Real_Seconds(2.2);
        Tap(cards->Get_Btn_Close_Card());
    }
    ASSERT_FALSE(cards->Is_Card_Shown());

    auto* shop = dynamic_cast<UI_Shop*>(Canvas_Home::Instance()->m_UI_Shop.Get());
    ASSERT_NE(shop, nullptr);
    shop->Open_UI(From_UI::None, From_UI::UI_Home, Type_Tab_Shop::Coin, Type_Money::Coin);
    Item_Shop* free_Gems = shop->Get_Item_Shop();
    ASSERT_NE(free_Gems, nullptr);
    ASSERT_TRUE(Run_Until(engine, [free_Gems] { return !free_Gems->Get_Is_Covered(); }, 10.0)) << "a card is there to watch";
    const int gems = DataSaved::Get_Sum_Coin();
    ASSERT_GT(free_Gems->Get_Amount(), 0);

    Tap(free_Gems->Get_Button());
    ASSERT_TRUE(cards->Is_Card_Shown()) << "the offer plays a card";
    ASSERT_TRUE(Run_Until(engine, [cards] { return !cards->Is_Card_Shown(); }, 10.0)) << "the card ends by itself";
    engine.Run_Real_Seconds(0.5);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), gems + free_Gems->Get_Amount());

    ASSERT_TRUE(Run_Until(engine, [free_Gems] { return !free_Gems->Get_Is_Covered(); }, 10.0));
    Tap(free_Gems->Get_Button());
    ASSERT_TRUE(cards->Is_Card_Shown());
    Tap(cards->Get_Btn_Close_Card());
    engine.Run_Real_Seconds(0.5);
    EXPECT_FALSE(cards->Is_Card_Shown());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), gems + free_Gems->Get_Amount()) << "closed early: nothing more";
}

} // namespace
