// Daily_Gift: working out today's day from the save, the rewards by day and the claim as one change.
#include "save/Daily_Gift.h"

#include "core/MyExtensions.h"
#include "engine/Log.h"
#include "save/DataSaved.h"
#include "save/Save_Batch.h"

namespace {

constexpr int k_Day_3 = 2;
constexpr int k_Day_7 = 6;

int Amount_Of(const Data_Home_Rewards& rewards, int day)
{
    if (day < 0 || day >= static_cast<int>(rewards.m_Reward_Day_1_6.size())) return 0;
    return rewards.m_Reward_Day_1_6[static_cast<std::size_t>(day)];
}

} // namespace

Daily_Gift::State Daily_Gift::Load_Data(const Data_Home_Rewards& rewards)
{
    State state;
    state.m_Position = DataSaved::Get_Index_Claimed_Daily_Gift();
    const std::int64_t days =
        MyExtensions::Get_Sub_Day(DataSaved::Get_Now(), MyExtensions::TimeStamp_To_Date(DataSaved::Get_Last_Claim_Date()));
    Save_Batch batch;
    if (days < 0) {
        state.m_Today_Claimed = true;
    } else if (days == 0) {
        state.m_Today_Claimed = DataSaved::Get_Claimed_Gift_Today();
    } else {
        DataSaved::Set_Claimed_Gift_Today(false);
        if (days == 1) {
            ++state.m_Position;
            if (state.m_Position % k_Days == 0) {
                DataSaved::Set_Day_7_Claimed_Skin(true);
                DataSaved::Set_Reset_Day_3_Claimed(true);
            }
        } else {
            // The restart is stored with the deleted claim date: storing only the deletion would read
            // the old position back on the next opening, and the streak would never restart.
            state.m_Position = 0;
            DataSaved::Set_Index_Claimed_Daily_Gift(0);
            DataSaved::Reset_Last_Claim_Date();
            if (DataSaved::Get_Day_3_Claimed_Skin()) DataSaved::Set_Reset_Day_3_Claimed(true);
        }
    }
    if (!DataSaved::Get_Day_3_Claimed_Skin() && state.Get_Day() >= 3) DataSaved::Set_Day_3_Claimed_Skin(true);
    // A character the player already owns would be no gift: its day pays Money (and shows it) instead.
    if (!DataSaved::Get_Day_3_Claimed_Skin() && DataSaved::Get_Skin_Character_Bought(rewards.m_Character_Day_3)) {
        DataSaved::Set_Day_3_Claimed_Skin(true);
        DataSaved::Set_Reset_Day_3_Claimed(true);
    }
    if (!DataSaved::Get_Day_7_Claimed_Skin() && (DataSaved::Check_Is_Bought_All_Skin_Character() ||
                                                 DataSaved::Get_Skin_Character_Bought(rewards.m_Character_Day_7))) {
        DataSaved::Set_Day_7_Claimed_Skin(true);
    }
    if (!batch.Commit()) engine::Log::Warning("Daily_Gift: the save did not take today's place in the gift sequence");

    const int today = state.Get_Day();
    for (int day = 0; day < k_Days; ++day) {
        Status_Collect_Daily& status = state.m_All_Status_Collect[static_cast<std::size_t>(day)];
        if (day < today) status = Status_Collect_Daily::Collected;
        else if (day == today) status = state.m_Today_Claimed ? Status_Collect_Daily::Collected : Status_Collect_Daily::Prepare_Collect;
        else status = Status_Collect_Daily::Not_Collect;
    }
    return state;
}

bool Daily_Gift::Is_Day_3_Character_Shown() { return !DataSaved::Get_Day_3_Claimed_Skin() || !DataSaved::Get_Reset_Day_3_Claimed(); }
bool Daily_Gift::Is_Day_7_Character_Shown() { return !DataSaved::Get_Day_7_Claimed_Skin(); }

bool Daily_Gift::Is_Character_Day(int day)
{
    return (day == k_Day_3 && !DataSaved::Get_Day_3_Claimed_Skin()) || (day == k_Day_7 && !DataSaved::Get_Day_7_Claimed_Skin());
}

Daily_Gift::Reward Daily_Gift::Get_Reward(const Data_Home_Rewards& rewards, int day, bool by_Video)
{
    Reward reward;
    if (Is_Character_Day(day)) {
        reward.m_Kind = Reward_Kind::Character;
        reward.m_Character = day == k_Day_3 ? rewards.m_Character_Day_3 : rewards.m_Character_Day_7;
        reward.m_Is_Equip = day == k_Day_7;
        return reward;
    }
    reward.m_Kind = day == 1 || day == 4 ? Reward_Kind::Coin : Reward_Kind::Money;
    reward.m_Amount = Amount_Of(rewards, day) * (by_Video ? rewards.m_Ads_Multiplier_Daily_Gift : 1);
    return reward;
}

std::optional<Daily_Gift::Reward> Daily_Gift::Claim(const Data_Home_Rewards& rewards, bool by_Video)
{
    const State state = Load_Data(rewards);
    if (state.m_Today_Claimed) return std::nullopt;
    const int day = state.Get_Day();
    const Reward reward = Get_Reward(rewards, day, by_Video);
    // Paid in the same change as the claim: a kill during the counting effect that follows can
    // neither lose the reward nor let the day be claimed again.
    Save_Batch batch;
    DataSaved::Set_Claimed_Gift_Today(true);
    DataSaved::Set_Last_Claim_Date(DataSaved::Get_TimeStamp_Now());
    DataSaved::Set_Index_Claimed_Daily_Gift(state.m_Position);
    switch (reward.m_Kind) {
    case Reward_Kind::Coin: DataSaved::Increase_Coin(reward.m_Amount, false); break;
    case Reward_Kind::Money: DataSaved::Increase_Money(reward.m_Amount, false); break;
    case Reward_Kind::Character:
        // The same unlock as a purchase; a character the save cannot take leaves the day unclaimed
        // rather than marked as given.
        if (!DataSaved::Unlock_Character(reward.m_Character, reward.m_Is_Equip)) {
            batch.Abandon();
            engine::Log::Warning("Daily_Gift: the save did not take today's character; nothing was given");
            return std::nullopt;
        }
        if (day == k_Day_3) DataSaved::Set_Day_3_Claimed_Skin(true);
        else DataSaved::Set_Day_7_Claimed_Skin(true);
        break;
    }
    if (!batch.Commit()) {
        engine::Log::Warning("Daily_Gift: the save did not take today's claim; nothing was given");
        return std::nullopt;
    }
    return reward;
}
