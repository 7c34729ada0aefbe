// A player whose process is killed at random moments never loses or doubles currency, energy or progress.
#include "save/DataSaved.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sqlite_Preferences.h"
#include "save/Save_Batch.h"
#include "save/UtilGame.h"
#include "tests/support/Save_Fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int k_Ready = -1;
constexpr int k_Collected = 1;
constexpr int k_Reward = 7;
constexpr int k_Start_Coins = 1000;
constexpr std::string_view k_Started_Marker = "Kill_Test_Started";

// Runs in the child: the first-install grants, then an endless mix of the store's multi-key actions.
// Each collected reward is acknowledged through the pipe once its call has returned. Never returns.
[[noreturn]] void Run_Player(const fs::path& path, int ack_fd)
{
    engine::Log::Set_Min_Level(engine::Log_Level::Error);
    auto store = engine::Open_Sqlite_Preferences(path, nullptr);
    if (!store) _exit(2);
    UtilGame::Use_Store(std::move(store));
    auto send = [&](int ack) {
        if (write(ack_fd, &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) _exit(4);
    };
    engine::Engine engine(engine::Engine_Config{7, true});
    engine.Get_Scenes().Get_Active_Scene().Create_Object("DataSaved").Add_Component<DataSaved>();
    if (!UtilGame::isHashkey(k_Started_Marker)) {
        Save_Batch start;
        DataSaved::Set_Coin(k_Start_Coins, false);
        UtilGame::SetBool(k_Started_Marker, true);
        if (!start.Commit()) _exit(3);
    }
    send(k_Ready);
    const auto started = std::chrono::steady_clock::now();
    for (int step = 0;; ++step) {
        switch (step % 6) {
        case 0:
            DataSaved::Try_Spend_Coin_And(10, [] {
                DataSaved::Increase_Sum_Item_Support(Type_Item_Support::Stun, 1);
                return true;
            });
            break;
        case 1: {
            // The documented batch pattern for an action the store has no helper for: selling back.
            Save_Batch sell;
            if (DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun) > 0) {
                DataSaved::Decrease_Sum_Item_Support(Type_Item_Support::Stun, 1);
                DataSaved::Increase_Coin(10);
            }
            sell.Commit();
            break;
        }
        case 2:
            if (!DataSaved::Get_Is_Collecting_Reward()) DataSaved::Store_Pending_Reward(k_Reward, k_Reward);
            break;
        case 3:
            if (DataSaved::Collect_Pending_Reward()) send(k_Collected);
            break;
        case 4: DataSaved::Decrease_Energy(1); break;
        case 5:
            DataSaved::Increase_Energy(1);
            DataSaved::Set_Level_Complete(DataSaved::Get_Max_Level_Unlocked_Index());
            break;
        }
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(10)) _exit(5);
    }
}

// Reads every acknowledgement available within `timeout_ms`; false at end of stream.
bool Read_Acks(int fd, int timeout_ms, std::vector<int>& acks)
{
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, timeout_ms) <= 0) return true;
    int buffer[256];
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    acks.insert(acks.end(), buffer, buffer + got / static_cast<ssize_t>(sizeof(int)));
    return true;
}

// What is tested: every multi-key action of the store lands whole or not at all under SIGKILL.
// Actions: over several rounds a forked player runs purchases (coins for a stun item), sales back,
// stored and collected result rewards, energy drops and refills, and level completions on one SQLite
// save; the parent kills it after a delay drawn from a fixed seed and then reads the save itself.
// Expected: coins + 10 per stun item - the start equals Money (nothing lost or doubled); Money counts
// exactly the collections that landed; a pending reward is wholly there or wholly gone; the full flag
// agrees with the energy and a non-full store has its refill stamp; the unlocked maximum sits right
// after the last completed level.
TEST(DataSaved_Kill, a_killed_player_keeps_every_multi_key_action_whole)
{
    constexpr int k_Rounds = 20;
    test_support::Temp_Dir dir;
    const fs::path path = dir.Path() / "save.db";
    std::mt19937 moments(20260314);
    std::uniform_int_distribution<int> delay_ms(5, 150);
    int acknowledged_collects = 0;
    int actions_seen = 0;

    for (int round = 0; round < k_Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipe_fds[2];
        ASSERT_EQ(pipe(pipe_fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_fds[0]);
            Run_Player(path, pipe_fds[1]);
        }
        close(pipe_fds[1]);

        std::vector<int> acks;
        while (acks.empty() && Read_Acks(pipe_fds[0], 5000, acks)) {}
        ASSERT_FALSE(acks.empty()) << "the player never became ready";
        ASSERT_EQ(acks[0], k_Ready);
        const auto kill_at = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay_ms(moments));
        while (std::chrono::steady_clock::now() < kill_at) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(kill_at - std::chrono::steady_clock::now());
            if (!Read_Acks(pipe_fds[0], static_cast<int>(left.count()) + 1, acks)) break;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (Read_Acks(pipe_fds[0], 200, acks)) {}
        close(pipe_fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player stopped by itself with status " << WEXITSTATUS(status);
        for (int ack : acks) acknowledged_collects += ack == k_Collected ? 1 : 0;

        engine::Open_Report report;
        auto store = engine::Open_Sqlite_Preferences(path, &report);
        ASSERT_NE(store, nullptr) << report.detail;
        ASSERT_EQ(report.status, engine::Open_Status::Opened) << report.detail;
        ASSERT_TRUE(UtilGame::Use_Store(std::move(store)));

        EXPECT_TRUE(UtilGame::GetBool(k_Started_Marker, false));
        EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(Type_Character::Student));
        EXPECT_TRUE(DataSaved::Get_Skin_Boss_Bought(Type_Player::Boss_Dracula));
        EXPECT_EQ(DataSaved::Get_Sum_Item_Shop_Turret(Type_Turret::Repair_Station), 1);

        const int coins = DataSaved::Get_Sum_Coin();
        const int money = DataSaved::Get_Sum_Money();
        const int stun = DataSaved::Get_Sum_Item_Support(Type_Item_Support::Stun);
        EXPECT_EQ(coins + 10 * stun - (k_Start_Coins + 10), money)
            << "coins " << coins << ", stun items " << stun << ", Money " << money;
        EXPECT_EQ(money % k_Reward, 0);
        const int landed_collects = money / k_Reward;
        EXPECT_GE(landed_collects, acknowledged_collects);
        EXPECT_LE(landed_collects, acknowledged_collects + round + 1) << "a reward was paid twice";

        if (DataSaved::Get_Is_Collecting_Reward()) {
            EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), k_Reward);
            EXPECT_EQ(DataSaved::Get_Blood_Reward_In_Game(), k_Reward);
        } else {
            EXPECT_EQ(DataSaved::Get_Coin_Reward_In_Game(), 0);
            EXPECT_EQ(DataSaved::Get_Blood_Reward_In_Game(), 0);
        }

        const int energy = DataSaved::Get_Sum_Energy();
        EXPECT_EQ(DataSaved::Get_Is_Full_Energy(), energy >= 10) << "energy " << energy;
        if (!DataSaved::Get_Is_Full_Energy()) {
            EXPECT_TRUE(UtilGame::isHashkey("KEY_Last_Time_Claim_Energy"));
        }

        const int unlocked = DataSaved::Get_Max_Level_Unlocked_Index();
        if (unlocked > 0) {
            EXPECT_TRUE(DataSaved::Get_Level_Complete(unlocked - 1)) << unlocked;
        }
        EXPECT_FALSE(DataSaved::Get_Level_Complete(unlocked)) << unlocked;
        actions_seen = unlocked + landed_collects;

        UtilGame::Release_Store();
    }
    // Guards against a test that passes because the player never got to act.
    EXPECT_GT(actions_seen, 3 * k_Rounds);
}

} // namespace
