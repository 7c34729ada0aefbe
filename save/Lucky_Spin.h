// Lucky_Spin: the lucky wheel's rules — the weighted segment, the free turn every four hours, the payout.
#pragma once

#include "data/Table_Records_type.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Random;
}

// Six segments, each with a chance in per cent (adding up to 100, checked when the content loads) and
// an amount: segments 1, 3 and 4 pay gems, 0, 2 and 5 Money. One turn is free every
// k_Free_Spin_Seconds after the last free one ("KEY_Is_Free_Spin", "KEY_Last_Time_Claim_Free_Spin");
// more turns are by rewarded video. Time comes from the save's one device clock.
class Lucky_Spin {
public:
    Lucky_Spin() = delete;

    static constexpr int k_Segments = 6;
    static constexpr std::int64_t k_Free_Spin_Seconds = 14400;

    // One draw of a turn: the segment (by its chance), the whole turns of the wheel and the seconds it
    // spins, from the game's generator.
    struct Draw {
        int m_Draw = 0;  // 0 to 99
        int m_Segment = 0;
        int m_Turns = 8;  // 8 or 9
        double m_Seconds = 5.0;  // 5 or 6
        // Degrees the wheel stands at when it stops: the segment under the pointer, after the turns.
        float Get_Target_Angle() const;
    };
    static Draw Make_Draw(const Data_Home_Rewards& rewards, engine::Random& random, int previous_Segment);

    // The segment of draw `r` (0 to 99): the first whose running sum of chances is above r, so every
    // segment wins exactly its chance and one of 0 % never wins. With chances adding up to less than
    // 100 a draw past them keeps `previous_Segment`.
    static int Pick_Segment(const std::vector<float>& chances, int r, int previous_Segment);
    static bool Is_Coin_Segment(int segment);

    // The free-turn clock: stores the free turn once a whole period has passed since the last free
    // one (moving that time back by what passed beyond whole periods), and answers the seconds still
    // to wait, or nothing while a free turn is there. A last free turn at a later time than now (the
    // clock was moved back) is left as it is: the wait never starts again from a time that did not
    // pass, and never shows more than a period.
    static std::optional<std::int64_t> Check_Time_Spin();

    // The turn's payout, before the wheel moves: the free turn spent (with now as its time) when
    // `is_Free`, and the segment's amount credited without notification, as one change. False,
    // changing nothing, when a free turn was asked for and none is there, or the save refused it.
    static bool Take_Turn(const Data_Home_Rewards& rewards, int segment, bool is_Free);
};
