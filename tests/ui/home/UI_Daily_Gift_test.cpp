// The daily gift panel: what each tile shows, the claims and their effects, the way to the spin.
#include "ui/home/UI_Daily_Gift.h"

#include <gtest/gtest.h>

#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Item_Daily_Gift.h"
#include "ui/home/UI_Home.h"
#include "ui/home/UI_Home_Notice_Manager.h"
#include "ui/home/UI_Notice_Reward_Skin.h"

namespace {

constexpr std::int64_t k_Day = 24 * 3600;

class UI_Daily_Gift_Test : public test_support::Home_Fixture {
protected:
    // The last claim was yesterday at position `position` (0-based), today's gift unclaimed.
    void Claimed_Yesterday(int position)
    {
        DataSaved::Set_Index_Claimed_Daily_Gift(position);
        DataSaved::Set_Last_Claim_Date(DataSaved::Get_TimeStamp_Now() - k_Day);
        DataSaved::Set_Claimed_Gift_Today(true);
    }
    UI_Daily_Gift& Open_Gift(Canvas_Home& home)
    {
        UI_Daily_Gift& gift = *dynamic_cast<UI_Daily_Gift*>(home.m_UI_Daily_Gift.Get());
        Tap(*home.Get_UI_Home()->Get_Btn_Daily_Gift());
        Run_Frames(1);
        return gift;
    }
    Canvas_Home& Start_Home()
    {
        Canvas_Home& home = Load_Home();
        Run_Seconds(0.7);
        return home;
    }
};

// What is tested: the tiles of a first week and of a later one. Expected: in the first week day 3 shows
// Repairer and day 7 Vampire Hunter by name; once both were given and a new week began, day 3 shows the
// Money pile with the third amount and day 7 the Money pile with the seventh amount — what they pay.
TEST_F(UI_Daily_Gift_Test, each_tile_shows_what_its_day_pays)
{
    Canvas_Home& home = Start_Home();
    UI_Daily_Gift& gift = Open_Gift(home);
    ASSERT_TRUE(gift.Get_Object().Is_Active_Self());
    EXPECT_TRUE(DataSaved::Get_Is_Show_UI_Daily_Gift());
    EXPECT_EQ(gift.Get_Item(0)->Get_Status(), Status_Collect_Daily::Prepare_Collect);
    EXPECT_EQ(gift.Get_Item(0)->Get_Txt_Amount(), "+1000");
    EXPECT_EQ(gift.Get_Item(1)->Get_Icon(), "shop/gem_pile");
    EXPECT_EQ(gift.Get_Item(1)->Get_Txt_Amount(), "+5");
    EXPECT_TRUE(gift.Get_Item(2)->Get_Is_Character());
    EXPECT_EQ(gift.Get_Item(2)->Get_Txt_Amount(), "Repairer");
    EXPECT_EQ(gift.Get_Item(6)->Get_Txt_Amount(), "Vampire Hunter");
    gift._Btn_Close_OnClick();

    DataSaved::Set_Day_3_Claimed_Skin(true);
    DataSaved::Set_Day_7_Claimed_Skin(true);
    DataSaved::Set_Reset_Day_3_Claimed(true);
    Claimed_Yesterday(6);
    Run_Frames(1);
    gift.Open_UI();
    Run_Frames(1);
    EXPECT_EQ(gift.Get_Current_Claimed_Day_Index(), 7);
    EXPECT_EQ(gift.Get_Item(0)->Get_Status(), Status_Collect_Daily::Prepare_Collect);
    EXPECT_FALSE(gift.Get_Item(2)->Get_Is_Character());
    EXPECT_EQ(gift.Get_Item(2)->Get_Icon(), "shop/money_pile");
    EXPECT_EQ(gift.Get_Item(2)->Get_Txt_Amount(), "+2000");
    EXPECT_EQ(gift.Get_Item(6)->Get_Icon(), "shop/money_pile");
    EXPECT_EQ(gift.Get_Item(6)->Get_Txt_Amount(), "+5000");
}

// What is tested: claiming day 1 on a fresh save, with a free spin there. Expected: the 1000 Money are
// saved at the tap, the panel's counter counts up, the panel closes by itself, counts one more home
// opening, turns the home badge off and brings up the spin; reopened, it says to come back tomorrow.
TEST_F(UI_Daily_Gift_Test, a_claim_is_saved_at_once_counts_up_and_hands_over_to_the_spin)
{
    Canvas_Home& home = Start_Home();
    UI_Daily_Gift& gift = Open_Gift(home);
    EXPECT_TRUE(home.Get_UI_Home()->Get_Is_Gift_Badge());
    const int openings = DataSaved::Get_Count_Open_UI_Home();
    Tap(*gift.Get_Btn_Claim());
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 1000);
    EXPECT_TRUE(DataSaved::Get_Claimed_Gift_Today());
    EXPECT_FALSE(home.Get_UI_Home()->Get_Is_Gift_Badge());
    gift._Btn_Claim_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 1000) << "a second tap claims nothing";
    Run_Seconds(0.4);
    EXPECT_TRUE(gift.Get_Object().Is_Active_Self());
    Run_Seconds(1.2);
    EXPECT_FALSE(gift.Get_Object().Is_Active_Self());
    EXPECT_EQ(gift.Get_Counter_Money()->Get_Text(), "1000");
    EXPECT_EQ(DataSaved::Get_Count_Open_UI_Home(), openings + 1);
    EXPECT_TRUE(home.m_UI_Spin->Get_Object().Is_Active_Self());

    home.m_UI_Spin->_Btn_Close_OnClick();
    gift.Open_UI();
    Run_Frames(1);
    EXPECT_FALSE(gift.Get_Is_Claim_Shown());
    EXPECT_FALSE(gift.Get_Is_Claim_Ads_Shown());
    EXPECT_EQ(gift.Get_Item(0)->Get_Status(), Status_Collect_Daily::Collected);
}

// What is tested: day 3 with its character not yet given. Expected: no video claim is offered; the
// claim gives Repairer at once, shows the new character and the panel again with today claimed.
TEST_F(UI_Daily_Gift_Test, the_third_day_gives_its_character_and_shows_it)
{
    Claimed_Yesterday(1);
    Canvas_Home& home = Start_Home();
    UI_Daily_Gift& gift = Open_Gift(home);
    EXPECT_TRUE(gift.Get_Is_Claim_Shown());
    EXPECT_FALSE(gift.Get_Is_Claim_Ads_Shown());
    Tap(*gift.Get_Btn_Claim());
    EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(Type_Character::Repairer));
    Run_Frames(2);
    UI_Notice_Reward_Skin* notice = home.Get_UI_Home_Notice_Manager()->Get_UI_Notice_Reward_Skin();
    EXPECT_TRUE(notice->Get_Object().Is_Active_Self());
    EXPECT_EQ(notice->Get_Character(), Type_Character::Repairer);
    EXPECT_TRUE(gift.Get_Object().Is_Active_Self());
    EXPECT_FALSE(gift.Get_Is_Claim_Shown());
    EXPECT_EQ(gift.Get_Item(2)->Get_Status(), Status_Collect_Daily::Collected);
}

// What is tested: day 7 with its character not yet given. Expected: the claim unlocks Vampire Hunter
// and puts it on, as a purchase would, and the home figure wears it at once.
TEST_F(UI_Daily_Gift_Test, the_seventh_day_character_is_worn_on_home_at_once)
{
    Claimed_Yesterday(5);
    Canvas_Home& home = Start_Home();
    UI_Daily_Gift& gift = Open_Gift(home);
    Tap(*gift.Get_Btn_Claim());
    EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(Type_Character::Vampire_Hunter));
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Vampire_Hunter);
    EXPECT_EQ(home.Get_UI_Home()->Get_Sprite_Figure(), "home/figure/character/vampire_hunter/skin_1");
}

// What is tested: the claim by video on day 2 (gems), without a video and with one. Expected: without
// one the button is covered and a tap only says so, claiming nothing; with one the day pays three
// times its gems.
TEST_F(UI_Daily_Gift_Test, the_video_claim_triples_the_day_and_needs_a_video)
{
    Claimed_Yesterday(0);
    Canvas_Home& home = Start_Home();
    UI_Daily_Gift& gift = Open_Gift(home);
    ASSERT_TRUE(gift.Get_Is_Claim_Ads_Shown());
    EXPECT_TRUE(gift.Get_Is_Ads_Covered());
    Tap(*gift.Get_Btn_Claim_Ads());
    EXPECT_EQ(gift.Get_Txt_Notice(), "No video available right now");
    EXPECT_FALSE(DataSaved::Get_Claimed_Gift_Today());
    Ads_Controller::Set_Stand_In_Video(Ads_Controller::Video_Answer::Earned);
    Run_Seconds(0.3);
    EXPECT_FALSE(gift.Get_Is_Ads_Covered());
    gift._Btn_Claim_Ads_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 15);
    EXPECT_TRUE(DataSaved::Get_Claimed_Gift_Today());
}

} // namespace
