// Playing_Energy: crediting the periods, the countdown and the refills, each one change of the save.
#include "save/Playing_Energy.h"

#include "engine/Log.h"
#include "save/DataSaved.h"
#include "save/RootManager.h"
#include "save/Save_Batch.h"

#include <algorithm>

namespace {

std::int64_t Seconds_Since_Period_Start() { return DataSaved::Get_TimeStamp_Now() - DataSaved::Get_Last_Time_Claim_Energy(); }

bool Is_Refilling()
{
    return !DataSaved::Get_Is_Energy_Infinity() && DataSaved::Get_Sum_Energy() < RootManager::Get_Max_Energy();
}

} // namespace

int Playing_Energy::Credit_Over_Time()
{
    if (!Is_Refilling()) return 0;
    if (DataSaved::Get_Is_Full_Energy()) {
        // Without this the first display would pay every period since the stamp of the last time the
        // bar was full, which may be days old.
        Save_Batch batch;
        DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now());
        DataSaved::Set_Is_Full_Energy(false);
        if (!batch.Commit()) engine::Log::Warning("Playing_Energy: the save did not take the start of the refill clock");
        return 0;
    }
    const std::int64_t elapsed = Seconds_Since_Period_Start();
    if (elapsed < k_Refill_Seconds) return 0;
    const int energy = DataSaved::Get_Sum_Energy();
    const int units = static_cast<int>(std::min<std::int64_t>(elapsed / k_Refill_Seconds, RootManager::Get_Max_Energy() - energy));
    Save_Batch batch;
    DataSaved::Increase_Energy(units, true);
    DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now() - elapsed % k_Refill_Seconds);
    if (!batch.Commit()) {
        engine::Log::Warning("Playing_Energy: the save did not take the refilled energy");
        return 0;
    }
    return units;
}

std::optional<std::int64_t> Playing_Energy::Get_Seconds_To_Next()
{
    if (!Is_Refilling()) return std::nullopt;
    return k_Refill_Seconds - std::clamp<std::int64_t>(Seconds_Since_Period_Start(), 0, k_Refill_Seconds);
}

Playing_Energy::Refill_Result Playing_Energy::Refill_By_Coin(int price)
{
    const int cap = RootManager::Get_Max_Energy();
    if (DataSaved::Get_Sum_Energy() >= cap) return Refill_Result::Already_Full;
    if (DataSaved::Get_Sum_Coin() < price) return Refill_Result::Short_Of_Coin;
    // The full flag and the period start go with the energy: with the flag down the next match start
    // would not restart the clock, and the old stamp would pay periods that were already refilled.
    const bool bought = DataSaved::Try_Spend_Coin_And(price, [cap] {
        DataSaved::Set_Energy(cap, true);
        DataSaved::Set_Is_Full_Energy(true);
        DataSaved::Set_Last_Time_Claim_Energy(DataSaved::Get_TimeStamp_Now());
        return true;
    });
    if (!bought) {
        engine::Log::Warning("Playing_Energy: the save did not take the energy refill; nothing was spent");
        return Refill_Result::Not_Saved;
    }
    return Refill_Result::Refilled;
}

bool Playing_Energy::Refill_One_By_Video()
{
    if (DataSaved::Get_Sum_Energy() >= RootManager::Get_Max_Energy()) return false;
    DataSaved::Increase_Energy(1, true);
    return true;
}
