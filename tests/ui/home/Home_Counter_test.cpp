// The home counters: the energy refill clock, credited for time away and counted down to the next unit.
#include "ui/home/Home_Counter.h"

#include <gtest/gtest.h>

#include "engine/UI_Canvas.h"
#include "save/DataSaved.h"
#include "save/Playing_Energy.h"
#include "tests/support/Save_Fixture.h"

namespace {

using Home_Counter_Test = test_support::Save_Fixture;

// What is tested: energy 3 of 10 with the last unit 95 minutes ago, then the clock running. Expected:
// enabling the counter credits the three whole periods and moves the period start to 5 minutes ago
// (the countdown reads 25:00); a period later one more unit comes; at the cap there is no countdown.
TEST_F(Home_Counter_Test, energy_comes_back_for_each_whole_period_away_and_counts_down_to_the_next)
{
    Make_Data_Saved();
    DataSaved::Set_Energy(3, false);
    DataSaved::Set_Is_Full_Energy(false);
    DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now() - 95 * 60);
    engine::Scene_Object& root = Make_Object("Canvas");
    root.Add_Component<engine::UI_Canvas>();
    Home_Counter& counter = Home_Counter::Create(root, "Energy", Home_Counter::Kind::Energy, {1.0f, 1.0f}, {});
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 6);
    EXPECT_EQ(counter.Get_Text(), "6/10");
    EXPECT_EQ(counter.Get_Txt_Count_Down(), "25:00");
    EXPECT_EQ(DataSaved::Get_TimeStamp_Now() - DataSaved::Get_Last_Time_Claim_Energy(), 5 * 60);

    m_Clock->Advance_Seconds(25 * 60);
    Run_Seconds(1.05);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 7);
    EXPECT_EQ(counter.Get_Txt_Count_Down(), "30:00");

    DataSaved::Set_Energy(10, true);
    Run_Seconds(1.05);
    EXPECT_EQ(counter.Get_Text(), "10/10");
    EXPECT_EQ(counter.Get_Txt_Count_Down(), "");
    m_Clock->Advance_Seconds(5 * 3600);
    EXPECT_EQ(Playing_Energy::Credit_Over_Time(), 0) << "a full bar gains nothing";
}

TEST_F(Home_Counter_Test, a_counting_effect_holds_the_number_until_it_ends)
{
    Make_Data_Saved();
    engine::Scene_Object& root = Make_Object("Canvas");
    root.Add_Component<engine::UI_Canvas>();
    Home_Counter& counter = Home_Counter::Create(root, "Gem", Home_Counter::Kind::Coin, {1.0f, 1.0f}, {});
    DataSaved::Set_Coin(40, true);
    EXPECT_EQ(counter.Get_Text(), "40");
    bool done = false;
    counter.Play_Count(0, 40, 0.8, [&] { done = true; });
    DataSaved::Instance()->Notify_Data_Coin_Change();
    EXPECT_EQ(counter.Get_Text(), "0");
    Run_Seconds(0.4);
    EXPECT_NE(counter.Get_Text(), "40");
    EXPECT_FALSE(done);
    Run_Seconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(counter.Get_Text(), "40");
}


// What is tested: two energy counters on screen at once (the home's and a panel's), at 5 of 10, as a
// period ends. Expected: the unit comes once, not once per counter, and both show the same.
TEST_F(Home_Counter_Test, two_energy_counters_credit_each_period_once)
{
    Make_Data_Saved();
    DataSaved::Set_Energy(5, false);
    DataSaved::Set_Is_Full_Energy(false);
    DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now() - 1790);
    engine::Scene_Object& root = Make_Object("Canvas");
    root.Add_Component<engine::UI_Canvas>();
    Home_Counter& first = Home_Counter::Create(root, "Energy", Home_Counter::Kind::Energy, {1.0f, 1.0f}, {});
    Home_Counter& second = Home_Counter::Create(root, "Energy_2", Home_Counter::Kind::Energy, {0.0f, 1.0f}, {});
    EXPECT_EQ(first.Get_Txt_Count_Down(), "00:10");
    m_Clock->Advance_Seconds(10);
    Run_Seconds(1.05);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 6);
    EXPECT_EQ(first.Get_Text(), "6/10");
    EXPECT_EQ(second.Get_Text(), "6/10");
    EXPECT_EQ(first.Get_Txt_Count_Down(), second.Get_Txt_Count_Down());
    m_Clock->Advance_Seconds(5);
    Run_Seconds(3.0);
    EXPECT_EQ(DataSaved::Get_Sum_Energy(), 6);
}

} // namespace
