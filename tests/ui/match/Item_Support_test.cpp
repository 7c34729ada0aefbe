// The display's support items: when they stand, a use from the stock, its effect and cooldown, and buying one more.
#include "ui/match/Item_Support.h"

#include <gtest/gtest.h>

#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/UI_Button.h"
#include "match/Match_Pause.h"
#include "save/DataSaved.h"
#include "tests/support/Fake_Ads.h"
#include "tests/ui/match/Match_UI_Fixture.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Buy_Item_Support.h"
#include "ui/match/UI_GamePlay.h"

#include <string>

namespace {

class Item_Support_Test : public ui_test::Match_UI_Fixture {
protected:
    Item_Support_Test()
    {
        // A table in the order of the kinds: 10 s of effect and cooldown, 10 gems each.
        for (Type_Item_Support kind : {Type_Item_Support::Door_Protect, Type_Item_Support::Stun, Type_Item_Support::Speed_X2,
                                       Type_Item_Support::Meteorite, Type_Item_Support::Money_X2}) {
            Data_Item_Support entry;
            entry.m_Type_Item_Support = kind;
            entry.m_Des = {"Does its part.", "Làm phần việc của nó."};
            entry.m_Price = 10;
            entry.m_Time_Active = 10.0f;
            entry.m_CD = 10.0f;
            m_Content.m_All_Item_Supports.push_back(entry);
        }
    }
    Item_Support& Item(Type_Item_Support kind) { return *Display().Get_Item_Support(kind); }
    void Set_Gems(int gems)
    {
        DataSaved::Decrease_Coin(DataSaved::Get_Sum_Coin(), false);
        DataSaved::Increase_Coin(gems, false);
    }
    test_support::Fake_Ads m_Ads;
};

// What is tested: the five buttons over a match, and the double coins used from a stock of 2.
// Expected: none while the human walks, all five once it lies down; a use takes one from the save,
// doubles the bed's pay for the table's 10 s of game time and blocks the button as long (a pause holds
// both); at the end the pay is single again and the button takes taps; the door shield is greyed while
// nothing attacks the door and a tap on it uses nothing.
TEST_F(Item_Support_Test, a_use_takes_one_from_the_stock_and_its_effect_lasts_the_tables_time)
{
    for (Type_Item_Support kind : {Type_Item_Support::Money_X2, Type_Item_Support::Door_Protect}) DataSaved::Set_Sum_Item_Support(kind, 2);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Run_Frames(2);
    for (Type_Item_Support kind : {Type_Item_Support::Door_Protect, Type_Item_Support::Speed_X2, Type_Item_Support::Stun,
                                   Type_Item_Support::Meteorite, Type_Item_Support::Money_X2})
        EXPECT_TRUE(Display().Get_Is_Item_Shown(kind)) << static_cast<int>(kind);
    Item_Support& money = Item(Type_Item_Support::Money_X2);
    EXPECT_EQ(money.Get_Txt_Value(), "2");
    EXPECT_FALSE(money.Get_Is_Plus_Shown());

    Bed_Controller& bed = *room->Get_Bed_Controller();
    const int pay = bed.Get_Coin_Per_Payment();
    Tap(*money.Get_Button());
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Money_X2), 1);
    EXPECT_EQ(money.Get_Txt_Value(), "1");
    EXPECT_EQ(bed.Get_Coin_Per_Payment(), 2 * pay);
    EXPECT_TRUE(money.Get_Is_Cooling());
    money._Btn_Item_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Money_X2), 1) << "a tap while in use takes nothing";

    Run_Seconds(4.0);
    const float fill = money.Get_Fill_Cooldown();
    EXPECT_NEAR(fill, 0.6f, 0.02f);
    Match_Pause::Hold(Pause_Reason::Panel);
    Run_Seconds(20.0);
    EXPECT_FLOAT_EQ(money.Get_Fill_Cooldown(), fill);
    EXPECT_EQ(bed.Get_Coin_Per_Payment(), 2 * pay) << "a pause holds the effect";
    Match_Pause::Release(Pause_Reason::Panel);
    const double start = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return !money.Get_Is_Cooling(); }, 10.0));
    EXPECT_NEAR(Game_Time() - start, 6.0, 0.05);
    EXPECT_EQ(bed.Get_Coin_Per_Payment(), pay);

    Item_Support& shield = Item(Type_Item_Support::Door_Protect);
    EXPECT_TRUE(shield.Get_Is_Overlay_Shown()) << "nothing attacks the door";
    shield._Btn_Item_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Door_Protect), 2);
    EXPECT_FALSE(shield.Get_Is_Cooling());
}

// What is tested: an empty stock and the purchase panel, a case each way. Expected: the plus shows
// and a tap opens the panel (the match runs on); gems buy one in one write (10 gems less, one more);
// too few gems or no video only say so; an earned video gives one without gems and holds the match
// while it plays; a video not earned gives nothing.
TEST_F(Item_Support_Test, an_empty_stock_offers_one_more_for_gems_or_a_video)
{
    enum class Way { Gems, Too_Few_Gems, Video_Earned, Video_Lost, No_Video };
    struct Case {
        const char* name;
        Way way;
        int gems;
        int gems_After;
        int stock_After;
        bool is_Still_Open;
    };
    const Case cases[] = {
        {"gems", Way::Gems, 25, 15, 1, false},
        {"too_few_gems", Way::Too_Few_Gems, 9, 9, 0, true},
        {"video_earned", Way::Video_Earned, 0, 0, 1, false},
        {"video_not_earned", Way::Video_Lost, 0, 0, 0, true},
        {"no_video", Way::No_Video, 0, 0, 0, true},
    };
    bool is_First = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!is_First) Restart_Match();
        is_First = false;
        DataSaved::Set_Sum_Item_Support(Type_Item_Support::Money_X2, 0);
        Set_Gems(c.gems);
        m_Ads.Set_Ready(c.way != Way::No_Video);
        ASSERT_NE(Start_And_Sleep(), nullptr);
        Run_Frames(2);
        Item_Support& money = Item(Type_Item_Support::Money_X2);
        EXPECT_TRUE(money.Get_Is_Plus_Shown());
        Tap(*money.Get_Button());
        UI_Buy_Item_Support& shop = *Canvas().Get_UI_Buy_Item_Support();
        ASSERT_TRUE(shop.Get_Object().Is_Active_Self());
        EXPECT_FALSE(Match_Pause::Is_Paused()) << "the match runs on under the offer";
        EXPECT_EQ(shop.Get_Price(), 10);
        Wait_Ready();
        EXPECT_EQ(shop.Get_Txt_Description(), "Does its part.");
        if (c.way == Way::Gems || c.way == Way::Too_Few_Gems) {
            Tap(*shop.Get_Btn_Buy());
        } else {
            Tap(*shop.Get_Btn_Ads());
            if (c.way != Way::No_Video) {
                EXPECT_TRUE(Match_Pause::Is_Held(Pause_Reason::Buy_Item));
                m_Ads.Finish(c.way == Way::Video_Earned);
                EXPECT_FALSE(Match_Pause::Is_Held(Pause_Reason::Buy_Item));
            }
        }
        Run_Frames(2);
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), c.gems_After);
        EXPECT_EQ(DataSaved::Get_Sum_Item_Support(Type_Item_Support::Money_X2), c.stock_After);
        EXPECT_EQ(shop.Get_Object().Is_Active_Self(), c.is_Still_Open);
        EXPECT_EQ(money.Get_Txt_Value(), std::to_string(c.stock_After));
        if (c.way == Way::Too_Few_Gems || c.way == Way::No_Video) {
            EXPECT_TRUE(Display().Get_Is_Notice_Shown());
        }
    }
}

} // namespace
