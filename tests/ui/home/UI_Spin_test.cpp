// The lucky wheel panel: a turn paid before the wheel moves, the wheel's stop, the countdown, videos.
#include "ui/home/UI_Spin.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/Game_Content.h"
#include "engine/UI_Button.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Home_Fixture.h"
#include "ui/home/Canvas_Home.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Spin_Counter.h"
#include "ui/home/UI_Home.h"

namespace {

class UI_Spin_Test : public test_support::Home_Fixture {
protected:
    UI_Spin& Open_Spin(Canvas_Home& home)
    {
        UI_Spin& spin = *dynamic_cast<UI_Spin*>(home.m_UI_Spin.Get());
        Tap(*home.Get_UI_Home()->Get_Btn_Spin());
        Run_Frames(1);
        return spin;
    }
    Canvas_Home& Start_Home()
    {
        Canvas_Home& home = Load_Home();
        Run_Seconds(0.7);
        return home;
    }
};

// What is tested: the free turn of a fresh save. Expected: only the free button shows; the tap pays
// the drawn segment and spends the free turn at once, before the wheel moves (so a kill during the
// turn loses nothing); while it turns no button shows and closing is refused; it stops with the paid
// segment under the pointer, counts up, and offers the video turn with four hours to wait, on the
// panel and on the home spin button.
TEST_F(UI_Spin_Test, the_free_turn_is_paid_before_the_wheel_turns_to_it)
{
    Canvas_Home& home = Start_Home();
    UI_Spin& spin = Open_Spin(home);
    ASSERT_TRUE(spin.Get_Object().Is_Active_Self());
    EXPECT_TRUE(spin.Get_Is_Free_Shown());
    EXPECT_FALSE(spin.Get_Is_Ads_Shown());
    const Lucky_Spin::Draw draw = spin.Get_Draw();
    const int amount = Content_Fixtures::Shipped_Content().m_Data_Home_Rewards.m_Data_Rewards[static_cast<std::size_t>(draw.m_Segment)];
    const bool is_Coin = Lucky_Spin::Is_Coin_Segment(draw.m_Segment);

    spin._Btn_Free_Spin_OnClick();
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), is_Coin ? amount : 0);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), is_Coin ? 0 : amount);
    EXPECT_FALSE(DataSaved::Get_Is_Free_Spin());
    EXPECT_TRUE(spin.Get_Is_Spinning());
    EXPECT_FALSE(spin.Get_Is_Close_Shown());
    EXPECT_FALSE(spin.Get_Is_Free_Shown());
    Run_Seconds(2.0);
    spin._Btn_Close_OnClick();
    EXPECT_TRUE(spin.Get_Object().Is_Active_Self()) << "the wheel finishes its turn first";
    EXPECT_EQ(DataSaved::Get_Sum_Coin() + DataSaved::Get_Sum_Money(), amount) << "paid once";

    Run_Seconds(draw.m_Seconds - 2.0 + 0.1);
    EXPECT_FALSE(spin.Get_Is_Spinning());
    EXPECT_NEAR(std::fmod(spin.Get_Curr_Angle() + 3600.0f, 360.0f), static_cast<float>(draw.m_Segment * 60), 0.01f);
    EXPECT_TRUE(spin.Get_Is_Close_Shown());
    EXPECT_TRUE(spin.Get_Is_Ads_Shown());
    EXPECT_FALSE(spin.Get_Is_Ads_Available_Look());
    Run_Seconds(1.0);
    EXPECT_EQ((is_Coin ? spin.Get_Counter_Coin() : spin.Get_Counter_Money())->Get_Text(), std::to_string(amount));
    EXPECT_EQ(spin.Get_Txt_Count_Down(), "Free spin in 04:00:00");
    m_Clock->Advance_Seconds(7);
    Run_Seconds(1.05);
    EXPECT_EQ(spin.Get_Txt_Count_Down(), "Free spin in 03:59:53");
    EXPECT_EQ(home.Get_UI_Home()->Get_Txt_Spin(), "03:59:53");
    EXPECT_EQ(DataSaved::Get_Sum_Coin() + DataSaved::Get_Sum_Money(), amount);
}

// What is tested: the wait running out while the panel is open, one second before the four hours.
// Expected: within a second of the home clock the free turn is back: the free button, no countdown,
// and the home button says "Spin" again.
TEST_F(UI_Spin_Test, the_free_turn_comes_back_while_the_wheel_is_open)
{
    DataSaved::Set_Is_Free_Spin(false);
    DataSaved::Set_Last_Time_Claim_Free_Spin(DataSaved::Get_TimeStamp_Now() - Lucky_Spin::k_Free_Spin_Seconds + 1);
    Canvas_Home& home = Start_Home();
    UI_Spin& spin = Open_Spin(home);
    EXPECT_FALSE(spin.Get_Is_Free_Shown());
    EXPECT_TRUE(home.Get_Spin_Counter()->Get_Is_Counting());
    m_Clock->Advance_Seconds(1);
    Run_Seconds(1.05);
    EXPECT_TRUE(DataSaved::Get_Is_Free_Spin());
    EXPECT_FALSE(home.Get_Spin_Counter()->Get_Is_Counting());
    EXPECT_TRUE(spin.Get_Is_Free_Shown());
    EXPECT_EQ(spin.Get_Txt_Count_Down(), "");
    EXPECT_EQ(home.Get_UI_Home()->Get_Txt_Spin(), "Spin");
}

// What is tested: the video turn without a free one, without a video and with one. Expected: without a
// video a tap only says so and pays nothing; with one the drawn segment is paid and the wheel turns,
// and the next turn waits on the video button again.
TEST_F(UI_Spin_Test, a_video_turn_needs_a_video_and_is_paid_like_a_free_one)
{
    DataSaved::Set_Is_Free_Spin(false);
    DataSaved::Set_Last_Time_Claim_Free_Spin(DataSaved::Get_TimeStamp_Now());
    Canvas_Home& home = Start_Home();
    UI_Spin& spin = Open_Spin(home);
    ASSERT_TRUE(spin.Get_Is_Ads_Shown());
    spin._Btn_Ads_Spin_OnClick();
    EXPECT_EQ(spin.Get_Txt_Notice(), "No video available right now");
    EXPECT_FALSE(spin.Get_Is_Spinning());
    EXPECT_EQ(DataSaved::Get_Sum_Coin() + DataSaved::Get_Sum_Money(), 0);

    Ads_Controller::Set_Stand_In_Video(Ads_Controller::Video_Answer::Earned);
    Run_Seconds(0.3);
    EXPECT_TRUE(spin.Get_Is_Ads_Available_Look());
    const int segment = spin.Get_Index_Reward();
    spin._Btn_Ads_Spin_OnClick();
    EXPECT_TRUE(spin.Get_Is_Spinning());
    EXPECT_EQ(DataSaved::Get_Sum_Coin() + DataSaved::Get_Sum_Money(),
              Content_Fixtures::Shipped_Content().m_Data_Home_Rewards.m_Data_Rewards[static_cast<std::size_t>(segment)]);
    EXPECT_FALSE(DataSaved::Get_Is_Free_Spin());
    Run_Seconds(6.2);
    EXPECT_FALSE(spin.Get_Is_Spinning());
    EXPECT_TRUE(spin.Get_Is_Ads_Shown());
}

} // namespace
