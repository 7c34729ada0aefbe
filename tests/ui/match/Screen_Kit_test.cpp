// The screens' shared texts: prices, refunds and levels as the panels write them, in both languages.
#include "ui/match/Screen_Kit.h"

#include <gtest/gtest.h>

#include "defence/Utils.h"
#include "engine/Localization.h"
#include "tests/support/Content_Holder_Fixture.h"

namespace {

// The words come from the shipped content, through the match's content holder.
using Screen_Kit_Test = test_support::Content_Holder_Fixture;

TEST_F(Screen_Kit_Test, a_price_names_only_what_it_asks_and_nothing_at_all_is_free)
{
    struct Case {
        Model_Price price;
        const char* english;
        const char* vietnamese;
    };
    // A part that is zero is left out, and a price below zero, as {-5, 0}, reads as free and not
    // as a negative number.
    const Case cases[] = {
        {{80, 0}, "<sprite=0> 80", "<sprite=0> 80"},
        {{0, 10}, "<sprite=1> 10", "<sprite=1> 10"},
        {{95, 10}, "<sprite=0> 95  <sprite=1> 10", "<sprite=0> 95  <sprite=1> 10"},
        {{0, 0}, "Free", "Miễn phí"},
        {{-5, 0}, "Free", "Miễn phí"},
    };
    for (const Case& c : cases) {
        engine::Localization::Set_Current_Language("English");
        EXPECT_EQ(Screen_Kit::Price_Text(c.price), c.english);
        engine::Localization::Set_Current_Language("Vietnamese");
        EXPECT_EQ(Screen_Kit::Price_Text(c.price), c.vietnamese);
    }
}

// A refund of an item bought for 1 coin is 0 coins: nothing is written for it.
TEST_F(Screen_Kit_Test, a_refund_writes_what_comes_back_and_nothing_when_nothing_does)
{
    EXPECT_EQ(Screen_Kit::Refund_Text(Utils::Get_Refund({1, 0})), "");
    EXPECT_EQ(Screen_Kit::Refund_Text(Utils::Get_Refund({3, 0})), "+ <sprite=0> 1");
    // Each part is halved and rounded down by itself: 95 coins give 47 and 11 energy give 5.
    EXPECT_EQ(Screen_Kit::Refund_Text(Utils::Get_Refund({95, 11})), "+ <sprite=0> 47  <sprite=1> 5");
}

TEST_F(Screen_Kit_Test, levels_are_written_counted_from_one)
{
    // The argument counts from zero, so 0 is written as 1 and 4 as 5.
    EXPECT_EQ(Screen_Kit::Level_Text(0), "Lv 1");
    engine::Localization::Set_Current_Language("Vietnamese");
    EXPECT_EQ(Screen_Kit::Level_Text(4), "Cấp 5");
}

TEST_F(Screen_Kit_Test, a_panel_word_fills_its_places_in_order_and_a_missing_word_shows_its_key)
{
    EXPECT_EQ(Screen_Kit::Format_Text("Free_Perk", {"Inheritance", "2"}), "Free: Inheritance (2 left)");
    EXPECT_EQ(Screen_Kit::Format_Text("Pick_Count", {"1"}), "Pick 1 of {1}");   // a value not given stays a mark
    engine::Localization::Set_Current_Language("Vietnamese");
    EXPECT_EQ(Screen_Kit::Format_Text("Pick_Count", {"1", "2"}), "Lượt chọn 1/2");
    EXPECT_EQ(Screen_Kit::Get_Text("No_Such_Word"), "No_Such_Word");
}

} // namespace
