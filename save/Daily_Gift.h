// Daily_Gift: the seven-day gift — today's place in the sequence, the tiles' states and the claim.
#pragma once

#include "core/Enums_type.h"
#include "data/Table_Records_type.h"

#include <array>
#include <optional>

// The sequence moves on one day for each consecutive calendar day with a claim and starts again at
// day 1 after a missed day. Days are the device's local midnights from the save's one clock
// (DataSaved::Get_Now). The position counts on past 7 ("KEY_Index_Claimed_Daily_Gift"); the day shown
// is the position modulo 7, 0-based here and counted from 1 on screen.
//
// Day 3 and day 7 give a character the first time (the day-3 one once, the day-7 one until a full
// week has passed); afterwards, and whenever the player already owns that character, they pay Money.
// Days 2 and 5 pay gems, the others Money.
class Daily_Gift {
public:
    Daily_Gift() = delete;

    static constexpr int k_Days = 7;

    struct State {
        int m_Position = 0;
        bool m_Today_Claimed = false;
        std::array<Status_Collect_Daily, k_Days> m_All_Status_Collect{};
        int Get_Day() const { return m_Position % k_Days; }
    };

    // What a day pays: gems, Money, or its character.
    enum class Reward_Kind { Coin, Money, Character };
    struct Reward {
        Reward_Kind m_Kind = Reward_Kind::Money;
        int m_Amount = 0;
        Type_Character m_Character = Type_Character::None;
        // The day-7 character is also put on.
        bool m_Is_Equip = false;
    };

    // Today's place, worked out from the save, with what that decides stored at once as one change:
    // a new day clears today's claim, a day after a full week marks the day-7 character as given, a
    // missed day stores the restart at day 1. A last claim on a later day than today (the clock was
    // moved back) counts as today's: nothing can be claimed until that day has come.
    static State Load_Data(const Data_Home_Rewards& rewards);

    // What day `day` (0-based) pays now, by the save's character flags; `by_Video` multiplies amounts.
    static Reward Get_Reward(const Data_Home_Rewards& rewards, int day, bool by_Video);
    // The day-3 tile shows the character until it has been given in an earlier sequence.
    static bool Is_Day_3_Character_Shown();
    static bool Is_Day_7_Character_Shown();
    // Whether `day` gives a character now (no video claim is offered on those days).
    static bool Is_Character_Day(int day);

    // Today's claim: the claim flag, the claim time, the position and the reward, as one change.
    // Nothing (and no change) when today is already claimed or the save refused the change.
    static std::optional<Reward> Claim(const Data_Home_Rewards& rewards, bool by_Video);
};
