// The monster roster: spawning at a level, announcements, the kind records, mass orders over monsters that die.
#include "monsters/Boss_Manager.h"

#include <gtest/gtest.h>

#include "core/Enum_Names.h"
#include "engine/World_Text.h"
#include "match/Game_Controller.h"
#include "match/Match_Boss.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Movement.h"
#include "monsters/Health_Bar.h"
#include "tests/support/Monster_Fixture.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Announcements = std::vector<std::pair<std::string, int>>;

class Boss_Manager_Test : public test_support::Monster_Fixture {
protected:
    Boss_Manager& Roster() { return *Boss_Manager::Instance(); }
};

// What is tested: a Dracula spawned aiming for level 3. Expected: level-ups at 0, 0.2 and 0.4 s (each
// doubling the damage, raising health 1.9 times and learning a skill; skill E adds its tenth), one
// announcement showing level 4 at 0.6 s and none while the steps run, the label "Lv 4", and the hunt
// starting 0.1 to 0.3 s after that.
TEST_F(Boss_Manager_Test, a_catch_up_to_level_three_announces_level_four_once)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Base_Boss& boss = Spawn(Type_Player::Boss_Dracula, 3);
    Run_Frames(1);
    const double started = Game_Time();
    const Model_Stat_Boss stat =
        m_Content.Get_Data_Info_Boss(Type_Player::Boss_Dracula, Type_Level::Easy, Type_AI_Boss::Normal)->stat_Boss;
    EXPECT_EQ(boss.Get_Level_Curr(), 1);
    EXPECT_TRUE(boss.Get_Is_Increasing_Level_Auto());
    ASSERT_TRUE(Run_Until([&] { return boss.Get_Level_Curr() == 3; }, 2.0));
    EXPECT_NEAR(Game_Time() - started, 0.4, 0.021);
    EXPECT_TRUE(Roster().Get_Level_Announcements().empty());
    ASSERT_TRUE(Run_Until([&] { return !Roster().Get_Level_Announcements().empty(); }, 2.0));
    EXPECT_NEAR(Game_Time() - started, 0.6, 0.021);
    EXPECT_EQ(Roster().Get_Level_Announcements(), (Announcements{{"Dracula", 4}}));
    EXPECT_FLOAT_EQ(boss.Get_Damage(), 8.0f * stat.damage * std::pow(1.1f, boss.Get_Level_Skill(Type_Skill_Boss::Skill_E)));
    EXPECT_NEAR(boss.Get_Max_Health(), 6.859f * stat.HP, 0.01f * stat.HP);
    EXPECT_FLOAT_EQ(boss.m_Health_Bar->Get_Percent_Curr_Health(), 1.0f);
    int learnt = 0;
    for (Type_Skill_Boss skill : Enum_Values<Type_Skill_Boss>()) learnt += boss.Get_Level_Skill(skill);
    EXPECT_EQ(learnt, 3);
    EXPECT_EQ(boss.m_Txt_Level->Get_Text(), "Lv 4");
    EXPECT_EQ(Roster().Get_Max_Level_Boss(), 3);
    ASSERT_TRUE(Run_Until([&] { return Movement(boss).Get_Is_Walking(); }, 1.0));
    EXPECT_GE(Game_Time() - started, 0.7 - 0.001);
    EXPECT_LE(Game_Time() - started, 0.9 + 0.021);
}

// What is tested: the announcement rules. Expected: an ordinary level-up above the match's highest
// announces that level plus one; a catch-up step, level 0 and a level not above the highest do not;
// the end of a catch-up announces at most once a second.
TEST_F(Boss_Manager_Test, level_announcements_follow_the_highest_level_and_wait_a_second_between_catch_ups)
{
    Start_Until_Clock();
    Boss_Manager& roster = Roster();
    roster.Set_Max_Level_Boss("Medusa", 2, true);
    roster.Set_Max_Level_Boss("Medusa", 0, false);
    roster.Set_Max_Level_Boss("Medusa", 1, false);   // not above the highest (2)
    EXPECT_TRUE(roster.Get_Level_Announcements().empty());
    roster.Set_Max_Level_Boss("Medusa", 3, false);
    EXPECT_EQ(roster.Get_Level_Announcements(), (Announcements{{"Medusa", 4}}));
    roster.Show_Alerts_Vampire_Level_Up("Minotaurus", 2);   // below the highest
    roster.Show_Alerts_Vampire_Level_Up("Minotaurus", 3);
    roster.Show_Alerts_Vampire_Level_Up("Minotaurus", 3);   // less than a second later
    Run_Seconds(1.05);
    roster.Show_Alerts_Vampire_Level_Up("Minotaurus", 4);
    EXPECT_EQ(roster.Get_Level_Announcements(), (Announcements{{"Medusa", 4}, {"Minotaurus", 4}, {"Minotaurus", 4}}));
}

// What is tested: three monsters at a win on time. Expected: the two later ones die without reward and
// leave the live list at once (their objects 3 s later), the first is returned alive; the kind's
// death signal fires for each death; the reports keep all three.
TEST_F(Boss_Manager_Test, three_monsters_at_a_time_out_win_keep_the_first_and_force_the_others_to_die)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Base_Boss& first = Spawn(Type_Player::Boss_Dracula);
    Base_Boss& second = Spawn(Type_Player::Boss_Succubus);
    Base_Boss& third = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(2);
    int deaths = 0;
    Roster().Get_Data_Boss(Type_Player::Boss_Dracula)->Get_Live_Data_Boss_Die()->OnValueChanged.Add_Listener([&] { ++deaths; });
    engine::Handle<Base_Boss> later[] = {&second, &third};
    EXPECT_EQ(Roster().Get_First_Boss_Live(), &first);
    EXPECT_EQ(Roster().Get_Count_Boss_In_Game(), 1);
    EXPECT_TRUE(first.Get_Is_Live());
    EXPECT_FALSE(second.Get_Is_Live());
    EXPECT_FALSE(third.Get_Is_Live());
    EXPECT_EQ(deaths, 1);
    Run_Seconds(3.1);
    for (const auto& handle : later) EXPECT_FALSE(handle);
    const std::vector<Boss_Report>& reports = Roster().Get_Reports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_TRUE(reports[0].m_Is_Alive);
    EXPECT_FALSE(reports[1].m_Is_Alive);
    EXPECT_EQ(reports[1].m_Kind, Type_Player::Boss_Succubus);
    EXPECT_FALSE(reports[2].m_Is_Alive);
}

// A listed monster whose order kills the next one in the list, as a death in mid-loop would.
class Killing_Boss : public Match_Boss {
public:
    void Force_Attack_PLayer() override
    {
        ++m_Ordered;
        if (Match_Boss* victim = m_Victim.Get()) victim->Force_Boss_Die();
        if (Match_Boss* gone = m_Destroyed.Get()) gone->Get_Object().Destroy();
    }
    engine::Handle<Match_Boss> m_Victim;
    engine::Handle<Match_Boss> m_Destroyed;
    int m_Ordered = 0;
};

// What is tested: a mass order during which monsters die and are destroyed. Expected: the order runs
// over a copy, every monster still there takes it once, the dead ones are skipped, nothing reads freed
// memory (this runs under the address sanitizer in CI).
TEST_F(Boss_Manager_Test, a_mass_order_over_monsters_that_die_during_it_is_safe)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Killing_Boss& killer = Make_Object("Killer").Add_Component<Killing_Boss>();
    Roster().Add_Boss(killer);
    Base_Boss& victim = Spawn(Type_Player::Boss_Dracula);
    Base_Boss& destroyed = Spawn(Type_Player::Boss_Medusa);
    Base_Boss& survivor = Spawn(Type_Player::Boss_Baital_Vampire);
    Run_Frames(2);
    killer.m_Victim = &victim;
    killer.m_Destroyed = &destroyed;
    engine::Handle<Base_Boss> destroyed_Handle = &destroyed;
    Roster().Force_All_Boss_Attack_Player();
    EXPECT_EQ(killer.m_Ordered, 1);
    EXPECT_FALSE(destroyed_Handle);
    EXPECT_FALSE(victim.Get_Is_Live());
    EXPECT_TRUE(survivor.Get_Is_Live());
    Roster().Set_Active_Skill_2_Vampire_Hunter();
    EXPECT_TRUE(survivor.Get_Is_Stunning());
    EXPECT_FALSE(victim.Get_Is_Stunning());
    Run_Frames(2);
    EXPECT_EQ(Roster().Get_Count_Boss_In_Game(), 2);   // the killer and the survivor
}

TEST_F(Boss_Manager_Test, each_kind_has_one_record_and_values_below_the_first_kind_have_none)
{
    Start_Until_Clock();
    Boss_Manager& roster = Roster();
    EXPECT_EQ(roster.Get_Data_Boss(Type_Player::Player_8), nullptr);
    EXPECT_EQ(roster.Get_Data_Boss(Type_Player::None), nullptr);
    EXPECT_NE(roster.Get_Data_Boss(Type_Player::Boss_Dracula), roster.Get_Data_Boss(Type_Player::Boss_Medusa));
    EXPECT_EQ(roster.Get_Data_Boss(Type_Player::Boss_Dracula), roster.Get_Data_Boss(Type_Player::Boss_Dracula));
    Data_Boss& record = *roster.Get_Data_Boss(Type_Player::Boss_Were_Wolf);
    record.Increase_Level(2);
    EXPECT_EQ(record.Get_Level_Boss(), 2);
    roster.On_Restart(0);
    EXPECT_EQ(record.Get_Level_Boss(), 0);
}

} // namespace
