// Playing_Energy: the one refill model of playing energy — units back over time, and the two refills.
#pragma once

#include <cstdint>
#include <optional>

// Energy comes back one unit every k_Refill_Seconds below the cap (RootManager::Get_Max_Energy),
// counted from the stored start of the current period ("KEY_Last_Time_Claim_Energy"). Every display
// reads this one model and nothing keeps a count of its own, so two counters on screen at once, or a
// counter shown again after the game was closed, credit each period exactly once.
//
// Time comes from the save's one device clock (DataSaved::Get_Now). A period start that lies in the
// future, because the clock was moved back, is left where it is: nothing is credited until the clock
// has passed it again, so energy is never given for time that did not pass.
class Playing_Energy {
public:
    Playing_Energy() = delete;

    static constexpr std::int64_t k_Refill_Seconds = 1800;

    enum class Refill_Result { Already_Full, Short_Of_Coin, Refilled, Not_Saved };

    // Credits the whole periods since the period start (up to the cap) and moves the start back by
    // the rest of a period, as one change; answers the units added. Nothing while energy is unlimited
    // or at the cap. A bar below the cap whose full flag is still up (energy written by other means)
    // starts its clock now instead of paying for the time since an old stamp.
    static int Credit_Over_Time();
    // Seconds until the next unit, counted from the stored start; nothing at or above the cap or
    // while energy is unlimited. Never more than a period, also while the clock stands behind the start.
    static std::optional<std::int64_t> Get_Seconds_To_Next();

    // The refill for gems: the price, a full bar, the full flag and a new period start, as one change.
    static Refill_Result Refill_By_Coin(int price);
    // The refill by rewarded video: one unit through the capped increase. False at or above the cap.
    static bool Refill_One_By_Video();
};
