// The home's rewards in a window: the daily gift claimed, the wheel spun, energy refilled, a shop purchase.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>

#include "app/App_Runtime.h"
#include "engine/Device_Clock.h"
#include "engine/Engine.h"
#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Game_Window_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Item_Shop_Support.h"
#include "ui/home/UI_Daily_Gift.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Refill_Energy.h"
#include "ui/home/UI_Shop.h"
#include "ui/home/UI_Spin.h"

namespace {

using test_support::Run_Until;

class Home_Rewards_Play : public test_support::Game_Window_Fixture {
protected:
    void SetUp() override
    {
        DataSaved::Use_Device_Clock(m_Clock);
        std::ostringstream err;
        ASSERT_TRUE(m_Runtime.Load_Content(Content_Fixtures::Shipped_Dir(), err)) << err.str();
        m_Runtime.Open_Save(m_Dir.Path().string(), err);
    }
    void TearDown() override
    {
        Game_Window_Fixture::TearDown();
        DataSaved::Use_Device_Clock(nullptr);
    }

    std::shared_ptr<engine::Fixed_Device_Clock> m_Clock =
        std::make_shared<engine::Fixed_Device_Clock>(engine::Date_Time::From_Civil(2026, 5, 2, 9, 30, 0));
};

// What is tested: a player's visit home, with taps as a window delivers them. Actions: the start screen
// goes home; the gift button opens the gift and claim takes day 1, after which the wheel comes up by
// itself and its free turn is taken; with energy down to 3 and 40 gems, a tap on the energy counter
// opens the refill and gems buy a full bar; the shop button opens the items and a stun is bought.
// Expected: each step is in the save at once — 1000 Money of the gift, the wheel's segment, 10 energy
// for 20 gems, one stun for 10 — and still there after the game is closed, read by `--export-save`.
TEST_F(Home_Rewards_Play, the_gift_the_wheel_the_refill_and_a_purchase_are_kept)
{
    int spin_Coin = 0;
    int spin_Money = 0;
    {
        ASSERT_TRUE(Open_Game_Window(5)) << "the start screen never went home";
        engine::Engine& engine = *m_Engine;
        Canvas_Home& home = *Canvas_Home::Instance();
        UI_Home& panel = *home.Get_UI_Home();

        Tap(panel.Get_Btn_Daily_Gift());
        auto& gift = dynamic_cast<UI_Daily_Gift&>(*home.m_UI_Daily_Gift.Get());
        ASSERT_TRUE(gift.Get_Object().Is_Active_Self());
        Tap(gift.Get_Btn_Claim());
        EXPECT_EQ(DataSaved::Get_Sum_Money(), 1000);
        auto& spin = dynamic_cast<UI_Spin&>(*home.m_UI_Spin.Get());
        ASSERT_TRUE(Run_Until(engine, [&] { return spin.Get_Object().Is_Active_Self(); }, 3.0)) << "the wheel did not come up";
        engine.Run_Real_Seconds(0.5);
        const int coin = DataSaved::Get_Sum_Coin();
        const int money = DataSaved::Get_Sum_Money();
        ASSERT_TRUE(spin.Get_Is_Free_Shown());
        // Read at once after the tap (before the wheel has finished): the turn is paid when taken.
        Tap_Now(spin.Get_Btn_Free());
        spin_Coin = DataSaved::Get_Sum_Coin() - coin;
        spin_Money = DataSaved::Get_Sum_Money() - money;
        EXPECT_GT(spin_Coin + spin_Money, 0) << "the turn is paid at the tap";
        ASSERT_TRUE(Run_Until(engine, [&] { return !spin.Get_Is_Spinning(); }, 8.0));
        Tap(spin.Get_Btn_Close());
        EXPECT_FALSE(spin.Get_Object().Is_Active_Self());

        DataSaved::Set_Energy(3, true);
        DataSaved::Set_Is_Full_Energy(false);
        DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now());
        DataSaved::Set_Coin(40, true);
        engine.Run_Real_Seconds(0.3);
        Tap(panel.Get_Counter_Energy()->Get_Button());
        UI_Refill_Energy& refill = *home.Get_UI_Refill_Energy();
        ASSERT_TRUE(refill.Get_Object().Is_Active_Self());
        refill._Btn_Refill_By_Coin_OnClick();
        EXPECT_EQ(DataSaved::Get_Sum_Energy(), 10);
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 20);
        engine.Run_Real_Seconds(0.3);

        Tap(panel.Get_Btn_Shop());
        auto& shop = dynamic_cast<UI_Shop&>(*home.m_UI_Shop.Get());
        ASSERT_TRUE(shop.Get_Object().Is_Active_Self());
        Tap(shop.Get_Item_Shop_Support(Type_Item_Support::Stun)->Get_Button());
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 10);
        EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun), 2);
    }
    const nlohmann::json save = Close_And_Export_Save();
    auto value = [&](const std::string& key) { return Saved_Value(save, key); };
    EXPECT_EQ(value("KEY_Claimed_Gift_Today"), 1);
    EXPECT_EQ(value("KEY_Is_Free_Spin"), 0);
    EXPECT_EQ(value("key_Money"), 1000 + spin_Money);
    EXPECT_EQ(value("key_coin"), 10);
    EXPECT_EQ(value("key_Energy"), 10);
    EXPECT_EQ(value("KEY_Sum_Item_Support_Stun"), 2);
}

} // namespace
