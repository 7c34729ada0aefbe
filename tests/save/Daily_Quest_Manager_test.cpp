// The daily quests: the day check on a moving clock, the day sequence of draws, counting and testing the
// match's steps, what a row shows, and claims that survive a kill.
#include "save/Daily_Quest_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/MyExtensions.h"
#include "data/Game_Content.h"
#include "engine/Date_Time.h"
#include "engine/Localization.h"
#include "save/DataSaved.h"
#include "save/UtilGame.h"
#include "services/Analytics_Service.h"
#include "tests/support/Content_Fixtures.h"
#include "tests/support/Killable_Preferences.h"
#include "tests/support/Quest_Support.h"
#include "tests/support/Save_Fixture.h"

namespace {

using M = Type_Mission_Daily;
using Q = Type_Quest_Daily;
using C = Type_Condition_Quest;
using engine::Date_Time;

constexpr M k_Slots[] = {M::Mission_1, M::Mission_2, M::Mission_3};

class Daily_Quest_Manager_Test : public test_support::Save_Fixture {
protected:
    Daily_Quest_Manager_Test()
    {
        Analytics_Service::Use_Memory_Sink();
        Make_Data_Saved();
        m_Manager = &test_support::Make_Daily_Quest_Manager(Get_Scene());
    }

    const Game_Content& Content() const { return Content_Fixtures::Shipped_Content(); }
    std::vector<Q> Kinds() const
    {
        std::vector<Q> kinds;
        for (M slot : k_Slots) kinds.push_back(DataSaved::Get_Type_Quest_Mission_Daily(slot));
        return kinds;
    }
    static bool In(const std::vector<Q>& pool, Q kind) { return std::find(pool.begin(), pool.end(), kind) != pool.end(); }
    std::size_t Events_Starting(std::string_view prefix) const
    {
        const auto& lines = Analytics_Service::Get_Memory_Lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [prefix](const std::string& line) {
            return line.find(prefix) != std::string::npos;
        }));
    }
    // A match at `current`, with `max` the highest unlocked story level and `quest` the quest level.
    static void Playing(int current, int max, int quest)
    {
        DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
        DataSaved::Set_Max_Level_Unlocked(max);
        DataSaved::Set_Current_Loading_Level(current);
        DataSaved::Set_Level_Night_Story_Quest(quest);
    }

    Daily_Quest_Manager* m_Manager = nullptr;
};

// ---- The day ----

// What is tested: nine quest days in a row, one calendar day apart, each begun by the once-a-second
// day check. Expected: the counter counts each day once; days 1 to 3 draw the fixed lists; the seventh
// (counter 6 before its draw) puts the character quest first; every other day draws one quest of each
// pool in order; every draw clears the slots and takes today's highest night as the quest level.
TEST_F(Daily_Quest_Manager_Test, the_day_sequence_draws_the_fixed_lists_then_the_pools_with_day_seven_first)
{
    Run_Frames(1);
    for (int day = 0; day < 9; ++day) {
        SCOPED_TRACE("quest day " + std::to_string(day + 1));
        EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), day + 1);
        EXPECT_EQ(DataSaved::Get_Last_Date_Played(), DataSaved::Get_TimeStamp_Today());
        EXPECT_EQ(DataSaved::Get_Level_Night_Story_Quest(), day);
        EXPECT_TRUE(DataSaved::Get_Skin_Character_Bought(DataSaved::Get_Type_Character_Mission_Daily()));
        const std::vector<Q> kinds = Kinds();
        if (day < 3) {
            const std::vector<Q>* fixed[] = {&Content().m_Quest_Day_1, &Content().m_Quest_Day_2, &Content().m_Quest_Day_3};
            EXPECT_EQ(kinds, *fixed[day]);
        } else {
            if (day == 6) {
                EXPECT_EQ(kinds[0], Q::Win_And_Use_Character);
            } else {
                EXPECT_TRUE(In(Content().m_Data_Daily_Quest_Level_1, kinds[0]));
            }
            EXPECT_TRUE(In(Content().m_Data_Daily_Quest_Level_2, kinds[1]));
            EXPECT_TRUE(In(Content().m_Data_Daily_Quest_Level_3, kinds[2]));
        }
        for (M slot : k_Slots) {
            EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(slot), 0);
            EXPECT_FALSE(DataSaved::Get_Is_Complete_Mission_Daily(slot));
            EXPECT_FALSE(DataSaved::Get_Is_Claimed_Mission_Daily(slot));
            DataSaved::Set_Progress_Mission_Daily(slot, 2);
            DataSaved::Set_Is_Complete_Mission_Daily(slot, true);
            DataSaved::Set_Is_Claimed_Mission_Daily(slot, true);
        }
        DataSaved::Set_Max_Level_Unlocked(day + 1);
        Run_Seconds(3.0);
        EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), day + 1) << "the same date draws once";
        m_Clock->Set(m_Clock->Now().Add_Days(1));
        Run_Seconds(1.0);
    }
    EXPECT_EQ(Events_Starting("QUEST_DAILY_"), 30u) << "three events a day";
}

// The draw is seeded by the date and the day count: the same day draws the same set.
TEST_F(Daily_Quest_Manager_Test, the_same_day_draws_the_same_set)
{
    DataSaved::Set_Sum_Day_Played(9);
    DataSaved::Set_Is_New_Day(true);
    m_Manager->Check_New_Day();
    const std::vector<Q> first = Kinds();
    m_Contents->values.clear();
    DataSaved::Set_Sum_Day_Played(9);
    DataSaved::Set_Is_New_Day(true);
    m_Manager->Check_New_Day();
    EXPECT_EQ(Kinds(), first);
}

// What is tested: the day check as the device clock moves (each case starts on a fresh save whose
// first quest day the first check begins, at 2026-03-14 15:09:26). Expected: a new quest day exactly
// when the date passes the last quest day's date; a clock set back draws nothing and keeps the day's
// quests, also when it then returns (daylight saving over midnight, a wrong date put right); a clock
// set back by days starts the next quest day at the following midnight; a day start cut short by a
// kill (its marker left up) is done at the next check.
TEST_F(Daily_Quest_Manager_Test, the_day_check_begins_a_quest_day_once_per_date)
{
    const Date_Time start = Date_Time::From_Civil(2026, 3, 14, 15, 9, 26);
    struct Step {
        Date_Time clock;
        int days_Counted;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool is_Marker_Left = false;
    };
    const Case cases[] = {
        {"later the same day", {{Date_Time::From_Civil(2026, 3, 14, 23, 59, 59), 1}}},
        {"one second past midnight", {{Date_Time::From_Civil(2026, 3, 15, 0, 0, 1), 2}, {Date_Time::From_Civil(2026, 3, 15, 18), 2}}},
        {"a week away", {{Date_Time::From_Civil(2026, 3, 21, 9), 2}}},
        {"set back a day and returned", {{Date_Time::From_Civil(2026, 3, 13, 15), 1}, {start, 1}, {Date_Time::From_Civil(2026, 3, 15, 8), 2}}},
        {"daylight saving back over midnight",
         {{Date_Time::From_Civil(2026, 3, 15, 0, 30), 2}, {Date_Time::From_Civil(2026, 3, 14, 23, 30), 2},
          {Date_Time::From_Civil(2026, 3, 15, 0, 0, 5), 2}, {Date_Time::From_Civil(2026, 3, 16, 0, 0, 5), 3}}},
        {"daylight saving forward over midnight", {{Date_Time::From_Civil(2026, 3, 15, 1, 0, 1), 2}}},
        {"a wrong date put right",
         {{Date_Time::From_Civil(2025, 2, 1, 12), 1}, {Date_Time::From_Civil(2025, 2, 1, 23), 1}, {Date_Time::From_Civil(2025, 2, 2, 0, 0, 1), 2}}},
        {"a start cut short", {{start, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        m_Clock->Set(start);
        ASSERT_TRUE(m_Manager->Check_New_Day());
        const std::vector<Q> first = Kinds();
        if (c.is_Marker_Left) DataSaved::Set_Is_New_Day(true);
        for (const Step& step : c.steps) {
            m_Clock->Set(step.clock);
            Run_Seconds(1.0);
            EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), step.days_Counted);
            if (step.days_Counted == 1) {
                EXPECT_EQ(Kinds(), first);
            }
        }
        EXPECT_FALSE(DataSaved::Get_Is_New_Day());
    }
}

// The panels count down to the next local midnight of the same clock.
TEST_F(Daily_Quest_Manager_Test, the_countdown_ends_at_local_midnight)
{
    EXPECT_EQ(Daily_Quest_Manager::Get_Seconds_To_Midnight(), 8 * 3600 + 50 * 60 + 34);
    m_Clock->Set(Date_Time::From_Civil(2026, 3, 14, 23, 59, 59));
    EXPECT_EQ(Daily_Quest_Manager::Get_Seconds_To_Midnight(), 1);
    m_Clock->Set(Date_Time::From_Civil(2026, 3, 15));
    EXPECT_EQ(Daily_Quest_Manager::Get_Seconds_To_Midnight(), 86400);
}

// A day start the save refuses leaves nothing behind and is tried again at the next check.
TEST_F(Daily_Quest_Manager_Test, a_refused_day_start_is_tried_again)
{
    Fail_Writes_Touching("KEY_Sum_Day_Played");
    EXPECT_FALSE(m_Manager->Check_New_Day());
    EXPECT_FALSE(DataSaved::Get_Has_Is_New_Day());
    EXPECT_FALSE(Has("KEY_Type_Quest_Mission_DailyMission_1"));
    m_Contents->failing_key.clear();
    EXPECT_TRUE(m_Manager->Check_New_Day());
    EXPECT_EQ(DataSaved::Get_Sum_Day_Played(), 1);
}

// ---- Steps ----

// What is tested: the steps a match reports, for the quests of the day, in a story match whose level
// and quest level are given. Expected: the slot completes exactly when its quest says so; progress
// counts wins (survival only, never on a replay) and kills; other steps carry their own level.
TEST_F(Daily_Quest_Manager_Test, steps_advance_and_complete_the_quests_that_hold_them)
{
    struct Step {
        C condition;
        Type_Turret building = Type_Turret::None;
        int level = 0;
    };
    struct Case {
        const char* what;
        std::array<Q, 3> kinds;
        int current, max, quest;
        bool same_Character;
        std::vector<Step> steps;
        std::array<bool, 3> complete;
        std::array<int, 3> progress;
    };
    const Case cases[] = {
        {"a win at the newest night", {Q::Survive_1_Night, Q::Kill_1_Monster, Q::Upgrade_Bed_LV_8}, 3, 3, 3, false,
         {{C::Win}}, {true, false, false}, {1, 0, 0}},
        {"a replay advances kills, never survival", {Q::Survive_1_Night, Q::Kill_2_Monster, Q::Survive_3_Night}, 1, 4, 1, false,
         {{C::Win}, {C::Kill_Monster}, {C::Kill_Monster}}, {false, true, false}, {0, 2, 0}},
        {"two nights need two wins", {Q::Survive_2_Night, Q::Kill_3_Monster, Q::Kill_1_Monster}, 0, 0, 0, false,
         {{C::Win}, {C::Kill_Monster}, {C::Kill_Monster}}, {false, false, true}, {1, 2, 2}},
        {"the second win", {Q::Survive_2_Night, Q::Kill_3_Monster, Q::Kill_1_Monster}, 0, 0, 0, false,
         {{C::Win}, {C::Win}, {C::Kill_Monster}, {C::Kill_Monster}, {C::Kill_Monster}}, {true, true, true}, {2, 3, 3}},
        {"an upgrade to level 8 of the right item", {Q::Upgrade_Bed_LV_8, Q::Upgrade_Door_LV_8, Q::Energy_Tower_LV_3}, 2, 2, 2, false,
         {{C::Upgrade, Type_Turret::Door, 8}, {C::Upgrade, Type_Turret::Energy_Tower, 3}}, {false, true, true}, {0, 0, 0}},
        {"either building of two", {Q::Build_1_Of_2_Turret, Q::Kill_1_Monster, Q::Survive_1_Night}, 0, 0, 0, false,
         {{C::Build, Type_Turret::Turret}, {C::Build, Type_Turret::Electrical}}, {true, false, false}, {0, 0, 0}},
        {"a win with the day's character", {Q::Win_And_Use_Character, Q::Survive_1_Night, Q::Kill_1_Monster}, 0, 0, 0, true,
         {{C::Win}, {C::Use_Character}}, {true, true, false}, {0, 1, 0}},
        {"a win with another character", {Q::Win_And_Use_Character, Q::Survive_1_Night, Q::Kill_1_Monster}, 0, 0, 0, false,
         {{C::Win}, {C::Use_Character}}, {false, true, false}, {0, 1, 0}},
        {"the no-build quests are the result screen's", {Q::Win_And_No_Build_Turret, Q::Win_And_No_Use_Fix_Door_Now, Q::Kill_All_Monster}, 0, 0, 0, true,
         {{C::Win}, {C::Use_Character}}, {false, false, false}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Contents->values.clear();
        test_support::Set_Quest_Day(c.kinds);
        Playing(c.current, c.max, c.quest);
        DataSaved::Set_Is_Same_Character_Quest_Daily(c.same_Character);
        for (const Step& step : c.steps) m_Manager->Check_Quest(step.condition, step.building, step.level);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(DataSaved::Get_Is_Complete_Mission_Daily(k_Slots[i]), c.complete[static_cast<std::size_t>(i)]) << "slot " << i + 1;
            EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(k_Slots[i]), c.progress[static_cast<std::size_t>(i)]) << "slot " << i + 1;
        }
    }
}

// What is tested: the match's report functions on the human's steps. Expected: nothing is counted in a
// challenge match, below the quest level or without a manager; upgrades below the goal keep the next
// level as progress and the goal level completes; a completed quest is reported to analytics once.
TEST_F(Daily_Quest_Manager_Test, reports_count_only_in_a_story_match_at_the_quest_level)
{
    test_support::Set_Quest_Day({Q::Kill_2_Monster, Q::Upgrade_Door_LV_8, Q::Energy_Tower_LV_3});
    Playing(1, 3, 2);
    Daily_Quest_Manager::Report_Monster_Kill();
    DataSaved::Set_Current_Loading_Level(2);
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    Daily_Quest_Manager::Report_Monster_Kill();
    EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(M::Mission_1), 0);

    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Story);
    int changes = 0;
    m_Manager->m_Live_Data_Quest_Daily_Change->OnValueChanged.Add_Listener([&changes] { ++changes; });
    for (int kill = 0; kill < 3; ++kill) Daily_Quest_Manager::Report_Monster_Kill();
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_1));
    EXPECT_EQ(Events_Starting("QUEST_COMPLETE_QUEST_KILL_2_MONSTER"), 1u);

    Daily_Quest_Manager::Report_Upgrade(Type_Turret::Door, 5);
    EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(M::Mission_2), 6);
    EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(M::Mission_3), 0);
    Daily_Quest_Manager::Report_Upgrade(Type_Turret::Energy_Tower, 1);
    EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(M::Mission_3), 2);
    EXPECT_FALSE(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_3));
    Daily_Quest_Manager::Report_Upgrade(Type_Turret::Energy_Tower, 2);
    Daily_Quest_Manager::Report_Upgrade(Type_Turret::Door, 7);
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_2));
    EXPECT_TRUE(DataSaved::Get_Is_Complete_Mission_Daily(M::Mission_3));
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(m_Manager->Contain_Quest(C::Upgrade), M::Mission_2);
    EXPECT_EQ(m_Manager->Contain_Quest(C::Win), M::None);

    m_Manager->Get_Object().Destroy();
    Run_Frames(1);
    test_support::Set_Quest_Day({Q::Kill_1_Monster, Q::Kill_2_Monster, Q::Kill_3_Monster});
    Daily_Quest_Manager::Report_Monster_Kill();
    EXPECT_EQ(DataSaved::Get_Progress_Mission_Daily(M::Mission_1), 0) << "without a manager nothing is counted";
}

// ---- Rows ----

// What a row shows for its quest, in both languages, at quest level 4 (night 5).
TEST_F(Daily_Quest_Manager_Test, a_row_shows_the_filled_description_the_reward_and_capped_progress)
{
    test_support::Set_Quest_Day({Q::Survive_3_Night, Q::Win_And_Use_Character, Q::Upgrade_Door_LV_8});
    DataSaved::Set_Level_Night_Story_Quest(4);
    DataSaved::Set_Type_Character_Mission_Daily(Type_Character::Priest);
    DataSaved::Set_Progress_Mission_Daily(M::Mission_1, 7);
    DataSaved::Set_Progress_Mission_Daily(M::Mission_3, 6);
    const std::string priest_EN = Content().Get_Data_Info_Character(Type_Character::Priest).name_Character.name_EN;
    const std::string priest_VI = Content().Get_Data_Info_Character(Type_Character::Priest).name_Character.name_VI;

    Daily_Quest_Manager::Quest_Row survive = m_Manager->Get_Row(M::Mission_1);
    EXPECT_EQ(survive.m_Description, "Survive nights 5, 6 and 7");
    EXPECT_EQ(survive.m_Reward, 15);
    EXPECT_EQ(survive.m_Current, 3);
    EXPECT_EQ(survive.m_Total, 3);
    EXPECT_EQ(survive.m_State, Daily_Quest_Manager::Row_State::In_Progress);
    Daily_Quest_Manager::Quest_Row character = m_Manager->Get_Row(M::Mission_2);
    EXPECT_EQ(character.m_Description, "Win night 5 playing " + priest_EN);
    EXPECT_EQ(character.m_Total, 1) << "two conditions show one step";
    Daily_Quest_Manager::Quest_Row door = m_Manager->Get_Row(M::Mission_3);
    EXPECT_EQ(door.m_Current, 0) << "the kept level is not shown";
    EXPECT_EQ(door.m_Total, 1);

    DataSaved::Set_Is_Complete_Mission_Daily(M::Mission_3, true);
    EXPECT_EQ(m_Manager->Get_Row(M::Mission_3).m_Current, 1);
    EXPECT_EQ(m_Manager->Get_Row(M::Mission_3).m_State, Daily_Quest_Manager::Row_State::Claimable);
    DataSaved::Set_Is_Claimed_Mission_Daily(M::Mission_3, true);
    EXPECT_EQ(m_Manager->Get_Row(M::Mission_3).m_State, Daily_Quest_Manager::Row_State::Claimed);

    engine::Localization::Set_Current_Language("Vietnamese");
    EXPECT_EQ(m_Manager->Get_Row(M::Mission_1).m_Description, "Sống sót qua các đêm 5, 6 và 7");
    EXPECT_EQ(m_Manager->Get_Row(M::Mission_2).m_Description, "Thắng đêm 5 khi chơi " + priest_VI);
}

// ---- Claims ----

// What is tested: claiming a complete quest worth 10 coins with a kill after every write of the claim
// (then a restart and a second claim). Expected: the coins and the claimed mark land together: after
// the restart either both or neither show, and the claim is paid exactly once in all.
TEST_F(Daily_Quest_Manager_Test, a_claim_is_paid_exactly_once_whenever_the_game_is_killed)
{
    std::size_t kill_After = 0;
    for (;; ++kill_After) {
        SCOPED_TRACE("killed after write " + std::to_string(kill_After));
        m_Contents->values.clear();
        test_support::Set_Quest_Day({Q::Kill_1_Monster, Q::Kill_2_Monster, Q::Survive_2_Night});
        DataSaved::Set_Coin(40, false);
        DataSaved::Set_Is_Complete_Mission_Daily(M::Mission_2, true);
        auto store = std::make_unique<test_support::Killable_Preferences>(m_Contents, kill_After);
        test_support::Killable_Preferences& killable = *store;
        UtilGame::Use_Store(std::move(store));
        const auto claim = m_Manager->Claim_Quest(M::Mission_2);
        const bool killed = killable.Is_Killed();
        if (!killed) {
            ASSERT_TRUE(claim.has_value());
            EXPECT_EQ(claim->m_Coin_Before, 40);
            EXPECT_EQ(claim->m_Coin_After, 50);
        }
        Reopen();
        EXPECT_EQ(DataSaved::Get_Sum_Coin() == 50, DataSaved::Get_Is_Claimed_Mission_Daily(M::Mission_2));
        m_Manager->Claim_Quest(M::Mission_2);
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 50);
        EXPECT_FALSE(m_Manager->Claim_Quest(M::Mission_2).has_value());
        EXPECT_EQ(DataSaved::Get_Sum_Coin(), 50);
        if (!killed) break;
    }
    EXPECT_GE(kill_After, 1u);
    EXPECT_FALSE(m_Manager->Claim_Quest(M::Mission_1).has_value()) << "an incomplete quest pays nothing";
}

} // namespace
