// The daily gift's rules on a fake clock: consecutive and missed days, the character days, claims.
#include "save/Daily_Gift.h"

#include <gtest/gtest.h>

#include "core/Enum_Names.h"
#include "save/DataSaved.h"
#include "data/Game_Content.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Save_Fixture.h"

namespace {

using Kind = Daily_Gift::Reward_Kind;
constexpr std::int64_t k_Day = 24 * 3600;

class Daily_Gift_Test : public test_support::Save_Fixture {
protected:
    Daily_Gift_Test() { Make_Data_Saved(); }

    const Data_Home_Rewards& Rewards() const { return Content_Fixtures::Shipped_Content().m_Data_Home_Rewards; }
    void Next_Day(int days = 1) { m_Clock->Advance_Seconds(static_cast<double>(days * k_Day)); }
    Daily_Gift::Reward Claim(bool by_Video = false)
    {
        std::optional<Daily_Gift::Reward> reward = Daily_Gift::Claim(Rewards(), by_Video);
        EXPECT_TRUE(reward.has_value());
        return reward.value_or(Daily_Gift::Reward{});
    }
};

// What is tested: fifteen days in a row, claiming each, from a fresh save. Expected: each day moves on
// by one and pays the shipped amounts — gems on days 2 and 5, Money on the others — with Repairer on
// the first day 3 and Vampire_Hunter (put on) on the first day 7; the second week pays Money on both,
// the seventh day its own amount, and the tile states follow the day.
TEST_F(Daily_Gift_Test, consecutive_days_move_on_one_by_one_and_give_the_characters_once)
{
    struct Day {
        Kind kind;
        int amount;
        Type_Character character;
    };
    const Day days[] = {
        {Kind::Money, 1000, Type_Character::None}, {Kind::Coin, 5, Type_Character::None},
        {Kind::Character, 0, Type_Character::Repairer}, {Kind::Money, 1500, Type_Character::None},
        {Kind::Coin, 10, Type_Character::None}, {Kind::Money, 3000, Type_Character::None},
        {Kind::Character, 0, Type_Character::Vampire_Hunter},
        {Kind::Money, 1000, Type_Character::None}, {Kind::Coin, 5, Type_Character::None},
        {Kind::Money, 2000, Type_Character::None}, {Kind::Money, 1500, Type_Character::None},
        {Kind::Coin, 10, Type_Character::None}, {Kind::Money, 3000, Type_Character::None},
        {Kind::Money, 5000, Type_Character::None}, {Kind::Money, 1000, Type_Character::None},
    };
    for (int n = 0; n < static_cast<int>(std::size(days)); ++n) {
        SCOPED_TRACE("day " + std::to_string(n + 1));
        if (n > 0) Next_Day();
        const Daily_Gift::State state = Daily_Gift::Load_Data(Rewards());
        EXPECT_EQ(state.m_Position, n);
        EXPECT_FALSE(state.m_Today_Claimed);
        const int today = n % 7;
        for (int d = 0; d < 7; ++d) {
            const Status_Collect_Daily want = d < today    ? Status_Collect_Daily::Collected
                                              : d == today ? Status_Collect_Daily::Prepare_Collect
                                                           : Status_Collect_Daily::Not_Collect;
            EXPECT_EQ(state.m_All_Status_Collect[static_cast<std::size_t>(d)], want) << "tile " << d + 1;
        }
        const int coin = DataSaved::Get_Sum_Coin();
        const int money = DataSaved::Get_Sum_Money();
        const Daily_Gift::Reward reward = Claim();
        EXPECT_EQ(reward.m_Kind, days[n].kind);
        EXPECT_EQ(DataSaved::Get_Sum_Coin() - coin, days[n].kind == Kind::Coin ? days[n].amount : 0);
        EXPECT_EQ(DataSaved::Get_Sum_Money() - money, days[n].kind == Kind::Money ? days[n].amount : 0);
        if (days[n].kind == Kind::Character) {
            EXPECT_EQ(reward.m_Character, days[n].character);
            EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(days[n].character));
        }
        EXPECT_TRUE(Daily_Gift::Load_Data(Rewards()).m_Today_Claimed);
    }
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Vampire_Hunter);
    EXPECT_FALSE(Daily_Gift::Is_Day_3_Character_Shown()) << "the week after, day 3 shows its Money";
    EXPECT_FALSE(Daily_Gift::Is_Day_7_Character_Shown());
}

// What is tested: a missed day after two claims, and opening the gift twice on the day after it.
// Expected: the sequence restarts at day 1 and stays there — the restart is stored, so the second
// opening does not read the old place back — and the restart pays day 1 again.
TEST_F(Daily_Gift_Test, a_missed_day_restarts_at_day_one_and_the_restart_is_kept)
{
    Claim();
    Next_Day();
    Claim();
    Next_Day(2);
    Daily_Gift::State state = Daily_Gift::Load_Data(Rewards());
    EXPECT_EQ(state.m_Position, 0);
    EXPECT_FALSE(state.m_Today_Claimed);
    EXPECT_EQ(DataSaved::Get_Index_Claimed_Daily_Gift(), 0);
    EXPECT_FALSE(Has("KEY_Last_Claim_Date"));
    state = Daily_Gift::Load_Data(Rewards());
    EXPECT_EQ(state.m_Position, 0) << "opened again the same day";
    const int money = DataSaved::Get_Sum_Money();
    EXPECT_EQ(Claim().m_Kind, Kind::Money);
    EXPECT_EQ(DataSaved::Get_Sum_Money() - money, 1000);
    Next_Day();
    EXPECT_EQ(Daily_Gift::Load_Data(Rewards()).m_Position, 1);
}

// What is tested: a claim made, then the device clock moved back two days, and then forward to the
// next real day, with the claim flag also cleared by a day change before the clock went back.
// Expected: while the clock stands before the last claim nothing can be claimed and nothing moves;
// on the next real day the sequence moves on by one as usual.
TEST_F(Daily_Gift_Test, a_clock_moved_back_gives_no_gift_for_days_that_did_not_pass)
{
    Claim();
    m_Clock->Advance_Seconds(-2.0 * k_Day);
    EXPECT_TRUE(Daily_Gift::Load_Data(Rewards()).m_Today_Claimed);
    const auto before = m_Contents->values;
    EXPECT_FALSE(Daily_Gift::Claim(Rewards(), false).has_value());
    EXPECT_EQ(m_Contents->values, before);

    DataSaved::Set_Claimed_Gift_Today(false);
    EXPECT_TRUE(Daily_Gift::Load_Data(Rewards()).m_Today_Claimed) << "a later last claim counts as today's";
    EXPECT_FALSE(Daily_Gift::Claim(Rewards(), false).has_value());

    Next_Day(3);
    const Daily_Gift::State state = Daily_Gift::Load_Data(Rewards());
    EXPECT_EQ(state.m_Position, 1);
    EXPECT_FALSE(state.m_Today_Claimed);
}

// What is tested: the character days when the player owns the character already, and the video claim.
// Expected: an owned day-3 character makes day 3 pay (and show) its Money, every character owned makes
// day 7 pay Money; a claim by video on a gem day pays three times the amount.
TEST_F(Daily_Gift_Test, an_owned_character_day_pays_money_and_a_video_triples_the_amount)
{
    DataSaved::Set_Skin_Character_Bought(Type_Character::Repairer, true);
    Claim();
    Next_Day();
    const int coin = DataSaved::Get_Sum_Coin();
    EXPECT_EQ(Claim(true).m_Kind, Kind::Coin);
    EXPECT_EQ(DataSaved::Get_Sum_Coin() - coin, 15);
    Next_Day();
    EXPECT_FALSE(Daily_Gift::Is_Day_3_Character_Shown());
    const Daily_Gift::Reward day_3 = Claim();
    EXPECT_EQ(day_3.m_Kind, Kind::Money);
    EXPECT_EQ(day_3.m_Amount, 2000);

    for (Type_Character character : Enum_Values<Type_Character>())
        if (character != Type_Character::None) DataSaved::Set_Skin_Character_Bought(character, true);
    for (int n = 3; n < 7; ++n) {
        Next_Day();
        const Daily_Gift::Reward reward = Claim();
        if (n == 6) {
            EXPECT_EQ(reward.m_Kind, Kind::Money);
            EXPECT_EQ(reward.m_Amount, 5000);
        }
    }
    EXPECT_EQ(DataSaved::Get_Skin_Character_Equipped(), Type_Character::Student) << "no character was put on";
}

// What is tested: a claim whose write fails. Expected: nothing is given and nothing is marked, so the
// day can still be claimed once the save takes it.
TEST_F(Daily_Gift_Test, a_claim_the_save_refuses_gives_nothing_and_marks_nothing)
{
    Daily_Gift::Load_Data(Rewards());
    const auto before = m_Contents->values;
    Fail_Writes_Touching("key_Money");
    EXPECT_FALSE(Daily_Gift::Claim(Rewards(), false).has_value());
    EXPECT_EQ(m_Contents->values, before);
    m_Contents->failing_key.clear();
    EXPECT_EQ(Claim().m_Amount, 1000);
}

} // namespace
