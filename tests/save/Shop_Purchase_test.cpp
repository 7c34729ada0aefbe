// The shop's purchases: short balances change nothing, purchases land whole, the tutorial's free items.
#include "save/Shop_Purchase.h"

#include <gtest/gtest.h>

#include <functional>

#include "save/DataSaved.h"
#include "save/Playing_Energy.h"
#include "tests/support/Save_Fixture.h"

namespace {

class Shop_Purchase_Test : public test_support::Save_Fixture {
protected:
    Shop_Purchase_Test() { Make_Data_Saved(); }
};

// What is tested: every purchase of the home screens with one less than its price, then with exactly
// its price. Expected: short, nothing at all in the save changes; with the price, the balance goes to 0
// and the one thing bought arrives.
TEST_F(Shop_Purchase_Test, every_purchase_short_of_its_currency_changes_nothing)
{
    struct Case {
        const char* what;
        bool is_Coin;
        int price;
        std::function<bool()> buy;  // true when bought
        std::function<int()> got;
    };
    const Model_Exchange_Money exchange;
    const Case cases[] = {
        {"gems for Money", true, exchange.m_Price_Coin,
         [&] { return Shop_Purchase::Buy_Money(exchange) == Shop_Purchase::Result::Bought; }, [] { return DataSaved::Get_Sum_Money(); }},
        {"a support item", true, 15,
         [] { return Shop_Purchase::Buy_Item_Support(Type_Item_Support::Meteorite, 15) == Shop_Purchase::Result::Bought; },
         [] { return DataSaved::Get_Sum_Item_Support(Type_Item_Support::Meteorite); }},
        {"a buildable for the backpack", false, 3000,
         [] { return Shop_Purchase::Buy_Turret(Type_Turret::Mine_Silver, 3000) == Shop_Purchase::Result::Bought; },
         [] { return DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Mine_Silver); }},
        {"a full bar of energy", true, 20,
         [] { return Playing_Energy::Refill_By_Coin(20) == Playing_Energy::Refill_Result::Refilled; },
         [] { return DataSaved::Get_Sum_Energy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        DataSaved::Set_Energy(2, false);
        DataSaved::Set_Is_Full_Energy(false);
        if (c.is_Coin) DataSaved::Set_Coin(c.price - 1, false);
        else DataSaved::Set_Money(c.price - 1, false);
        const auto before = m_Contents->values;
        EXPECT_FALSE(c.buy());
        EXPECT_EQ(m_Contents->values, before);

        const int had = c.got();
        if (c.is_Coin) DataSaved::Set_Coin(c.price, false);
        else DataSaved::Set_Money(c.price, false);
        EXPECT_TRUE(c.buy());
        EXPECT_EQ(c.is_Coin ? DataSaved::Get_Sum_Coin() : DataSaved::Get_Sum_Money(), 0);
        EXPECT_GT(c.got(), had);
    }
}

// What is tested: a purchase whose write fails. Expected: nothing is spent and nothing given.
TEST_F(Shop_Purchase_Test, a_purchase_the_save_refuses_spends_nothing)
{
    DataSaved::Set_Money(5000, false);
    const auto before = m_Contents->values;
    Fail_Writes_Touching("KEY_Sum_Item_Shop_Turret_Trap");
    EXPECT_EQ(Shop_Purchase::Buy_Turret(Type_Turret::Trap, 2000), Shop_Purchase::Result::Not_Saved);
    EXPECT_EQ(m_Contents->values, before);
}

// What is tested: the tutorial's steps in order. Expected: nothing is free before the support-item hint
// is done; then the door shield is free once, then the repair station once, and the back hint is due
// until it is marked; the stock grows by one each time and no balance moves.
TEST_F(Shop_Purchase_Test, the_tutorial_gives_its_two_items_once_each_in_order)
{
    DataSaved::Set_Coin(100, false);
    EXPECT_FALSE(Shop_Purchase::Take_Tut_Door_Item()) << "before the match's support-item hint";
    DataSaved::Set_Complete_Tut_Use_Item(true);
    EXPECT_FALSE(Shop_Purchase::Take_Tut_Repair_Station()) << "the door comes first";
    const int doors = DataSaved::Get_Sum_Item_Support(Type_Item_Support::Door_Protect);
    EXPECT_TRUE(Shop_Purchase::Take_Tut_Door_Item());
    EXPECT_FALSE(Shop_Purchase::Take_Tut_Door_Item());
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Door_Protect), doors + 1);
    EXPECT_FALSE(Shop_Purchase::Is_Tut_Back_Pending());
    const int stations = DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station);
    EXPECT_TRUE(Shop_Purchase::Take_Tut_Repair_Station());
    EXPECT_FALSE(Shop_Purchase::Take_Tut_Repair_Station());
    EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), stations + 1);
    EXPECT_TRUE(Shop_Purchase::Is_Tut_Back_Pending());
    DataSaved::Set_Complete_Tut_Back_Shop(true);
    EXPECT_FALSE(Shop_Purchase::Is_Tut_Back_Pending());
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 100);
}

} // namespace
