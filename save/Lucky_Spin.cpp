// Lucky_Spin: the segment pick, the free-turn clock and the payout as one change of the save.
#include "save/Lucky_Spin.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"

#include <algorithm>

// Make_Draw settles a spin's result and its motion without touching the save, and Take_Turn then
// pays the segment it is given. The free turn lives in two saved values, a flag and a time stamp,
// which Check_Time_Spin and Take_Turn both change inside a Save_Batch. Take_Turn runs
// Check_Time_Spin itself, so a free turn need not have been looked up beforehand.
float Lucky_Spin::Draw::Get_Target_Angle() const
{
    // Segment 2 with 9 turns gives 120 - 3240 = -3120 degrees, which is nine turns backwards from
    // 120.
    return static_cast<float>(m_Segment * 60 - m_Turns * 360);
}

Lucky_Spin::Draw Lucky_Spin::Make_Draw(const Data_Home_Rewards& rewards, engine::Random& random, int previous_Segment)
{
    Draw draw;
    draw.m_Draw = random.Range(0, 100);
    draw.m_Turns = random.Range(8, 10);
    draw.m_Segment = Pick_Segment(rewards.m_Data_Rate_Rewards, draw.m_Draw, previous_Segment);
    draw.m_Seconds = static_cast<double>(random.Range(5, 7));
    return draw;
}

int Lucky_Spin::Pick_Segment(const std::vector<float>& chances, int r, int previous_Segment)
{
    float sum = 0.0f;
    for (std::size_t i = 0; i < chances.size() && i < static_cast<std::size_t>(k_Segments); ++i) {
        sum += chances[i];
        // The comparison is strict: with chances 10 and 20, draw 9 picks segment 0, and draws 10
        // to 29 pick segment 1.
        if (static_cast<float>(r) < sum) return static_cast<int>(i);
    }
    return previous_Segment;
}

bool Lucky_Spin::Is_Coin_Segment(int segment) { return segment == 1 || segment == 3 || segment == 4; }

std::optional<std::int64_t> Lucky_Spin::Check_Time_Spin()
{
    const std::int64_t now = DataSaved::Get_TimeStamp_Now();
    const std::int64_t elapsed = now - DataSaved::Get_Last_Time_Claim_Free_Spin();
    if (DataSaved::Get_Is_Free_Spin()) return std::nullopt;
    if (elapsed >= k_Free_Spin_Seconds) {
        Save_Batch batch;
        DataSaved::Set_Is_Free_Spin(true);
        // After 30000 seconds the stamp becomes now - 1200, so the started period still counts;
        // the two full periods give one turn, since the flag cannot stack.
        DataSaved::Set_Last_Time_Claim_Free_Spin(now - elapsed % k_Free_Spin_Seconds);
        if (!batch.Commit()) {
            engine::Log::Warning("Lucky_Spin: the save did not take the free turn");
            return k_Free_Spin_Seconds;
        }
        return std::nullopt;
    }
    // A negative elapsed time counts as 0, which caps the wait at 14400.
    return k_Free_Spin_Seconds - std::max<std::int64_t>(elapsed, 0);
}

bool Lucky_Spin::Take_Turn(const Data_Home_Rewards& rewards, int segment, bool is_Free)
{
    if (segment < 0 || segment >= static_cast<int>(rewards.m_Data_Rewards.size())) return false;
    // This may commit a newly due free turn, so it stays stored even if the payout below fails.
    if (is_Free && Check_Time_Spin().has_value()) return false;
    const int amount = rewards.m_Data_Rewards[static_cast<std::size_t>(segment)];
    // Credited before the 5 or 6 seconds of the wheel: spending the turn at the start and paying at
    // the end would lose the reward to a kill in between.
    Save_Batch batch;
    if (is_Free) {
        DataSaved::Set_Is_Free_Spin(false);
        DataSaved::Set_Last_Time_Claim_Free_Spin(DataSaved::Get_TimeStamp_Now());
    }
    if (Is_Coin_Segment(segment)) DataSaved::Increase_Coin(amount, false);
    else DataSaved::Increase_Money(amount, false);
    if (!batch.Commit()) {
        engine::Log::Warning("Lucky_Spin: the save did not take the turn; nothing was spent or paid");
        return false;
    }
    return true;
}
