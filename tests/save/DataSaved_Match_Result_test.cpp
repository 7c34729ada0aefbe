// A finished match's result in the save: stored whole when decided, topped up by the video bonus, paid once.
#include "save/DataSaved.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "save/UtilGame.h"
#include "tests/support/Killable_Preferences.h"
#include "tests/support/Save_Fixture.h"

namespace {

using test_support::Killable_Preferences;

class DataSaved_Match_Result : public test_support::Save_Fixture {
protected:
    // A store over the fixture's contents that dies after `writes` writes.
    Killable_Preferences& Use_Killable_Store(std::size_t writes = Killable_Preferences::k_Never)
    {
        auto store = std::make_unique<Killable_Preferences>(m_Contents, writes);
        Killable_Preferences& kept = *store;
        UtilGame::Use_Store(std::move(store));
        return kept;
    }

    static DataSaved::Match_Result First_Story_Win()
    {
        DataSaved::Match_Result result;
        result.m_Mode = Type_Mode_Gameplay::Story;
        result.m_Level = 0;
        result.m_Is_Win = true;
        result.m_Is_Level_Complete = true;
        result.m_Is_First_Time = true;
        result.m_Coin = 5;
        result.m_Money = 500;
        return result;
    }
};

// What is tested: each step of the hand-over is one write of the store, so no kill can split it.
// Expected: deciding the result, adding the video bonus and the home's payment each reach the store
// as exactly one write.
TEST_F(DataSaved_Match_Result, deciding_topping_up_and_paying_are_one_write_each)
{
    Killable_Preferences& store = Use_Killable_Store();
    ASSERT_TRUE(DataSaved::Store_Match_Result(First_Story_Win()));
    EXPECT_EQ(store.Get_Write_Count(), 1u);
    ASSERT_TRUE(DataSaved::Add_Pending_Reward(10, 1000));
    EXPECT_EQ(store.Get_Write_Count(), 2u);
    ASSERT_TRUE(DataSaved::Collect_Pending_Reward());
    EXPECT_EQ(store.Get_Write_Count(), 3u);
    EXPECT_EQ(DataSaved::Get_Sum_Coin(), 15);
    EXPECT_EQ(DataSaved::Get_Sum_Money(), 1500);
}

// What is tested: quitting on the result screen, before any claim. Expected: everything decided is
// kept — the level cleared, the next one unlocked, the first-clear key spent — and the home pays the
// reward with its bonus at the next start, once.
TEST_F(DataSaved_Match_Result, a_quit_on_the_result_screen_keeps_the_reward_for_the_next_start)
{
    ASSERT_TRUE(DataSaved::Store_Match_Result(First_Story_Win()));
    Reopen();
    EXPECT_TRUE(DataSaved::Get_Level_Complete(0));
    EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), 1);
    EXPECT_TRUE(DataSaved::Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Story, 0));
    auto paid = DataSaved::Collect_Pending_Reward();
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->m_Coin, 5);
    EXPECT_EQ(paid->m_Money, 500);
    EXPECT_EQ(paid->m_Energy, 1);
    EXPECT_FALSE(DataSaved::Collect_Pending_Reward());
}

TEST_F(DataSaved_Match_Result, a_reward_still_waiting_is_added_to_and_a_challenge_win_clears_its_own_level)
{
    DataSaved::Match_Result loss;
    loss.m_Coin = 1;
    loss.m_Money = 100;
    ASSERT_TRUE(DataSaved::Store_Match_Result(loss));
    EXPECT_FALSE(DataSaved::Get_Is_Win_Game());
    DataSaved::Match_Result challenge = First_Story_Win();
    challenge.m_Mode = Type_Mode_Gameplay::Challenge;
    challenge.m_Level = 3;
    challenge.m_Coin = 10;
    ASSERT_TRUE(DataSaved::Store_Match_Result(challenge));
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 11);
    EXPECT_EQ(DataSaved::Get_Blood_Reward_In_Game(), 600);
    EXPECT_TRUE(DataSaved::Get_Is_Win_Game());
    EXPECT_TRUE(DataSaved::Get_Level_Complete_Mode_Challenge(3));
    EXPECT_FALSE(DataSaved::Get_Level_Complete(3));
    EXPECT_TRUE(DataSaved::Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Challenge, 3));
    EXPECT_FALSE(DataSaved::Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Story, 3));

    ASSERT_TRUE(DataSaved::Collect_Pending_Reward());
    EXPECT_FALSE(DataSaved::Add_Pending_Reward(5, 5)) << "no bonus without a waiting reward";
    EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 0);
}

// What is tested: the whole hand-over of a first story win (result decided, the video bonus, the
// home's payment, then two more starts) with the game killed after each possible write, and started
// again on what the store held. Expected, for every kill: either the match left nothing at all, or
// the level is cleared, its successor unlocked, its first-clear key spent and the reward paid exactly
// once — with or without the bonus, never twice, never half.
TEST_F(DataSaved_Match_Result, a_kill_after_any_write_pays_the_reward_exactly_once_or_not_at_all)
{
    std::size_t kill_After = 0;
    for (;; ++kill_After) {
        SCOPED_TRACE("killed after write " + std::to_string(kill_After));
        m_Contents->values.clear();
        Killable_Preferences& store = Use_Killable_Store(kill_After);
        DataSaved::Store_Match_Result(First_Story_Win());
        DataSaved::Add_Pending_Reward(10, 1000);
        DataSaved::Collect_Pending_Reward();
        const bool killed = store.Is_Killed();
        for (int start = 0; start < 2; ++start) {
            Reopen();
            DataSaved::Collect_Pending_Reward();
        }

        const bool recorded = DataSaved::Get_Is_First_Time_Collect_Reward(Type_Mode_Gameplay::Story, 0);
        EXPECT_EQ(DataSaved::Get_Level_Complete(0), recorded);
        EXPECT_EQ(DataSaved::Get_Max_Level_Unlocked_Index(), recorded ? 1 : 0);
        EXPECT_FALSE(DataSaved::Get_Is_Collecting_Reward());
        EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 0);
        const int coin = DataSaved::Get_Sum_Coin();
        const int money = DataSaved::Get_Sum_Money();
        if (!recorded) {
            EXPECT_EQ(coin, 0);
            EXPECT_EQ(money, 0);
        } else {
            EXPECT_TRUE((coin == 5 && money == 500) || (coin == 15 && money == 1500)) << coin << " / " << money;
        }
        if (!killed) break;
    }
    // Every write of the road was a kill point, and the road has several.
    EXPECT_GE(kill_After, 3u);
}

} // namespace
