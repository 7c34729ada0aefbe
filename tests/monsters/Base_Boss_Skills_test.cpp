// The monsters' growth and skills on the shipped first story map: experience and level-ups, the skill draw, each skill's effect on a room with turrets, the skill lock and the mirror's answer.
#include "monsters/Base_Boss.h"

#include <gtest/gtest.h>

#include "data/Game_Content.h"
#include "defence/Room_Controller.h"
#include "defence/Stun_Building.h"
#include "defence/Turret_Controller.h"
#include "engine/Nav_Agent.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "monsters/Boss_Manager.h"
#include "monsters/Boss_Movement.h"
#include "monsters/Health_Bar.h"
#include "save/DataSaved.h"
#include "ui/match/Canvas_In_Game.h"
#include "ui/match/UI_Fix_Door_Now.h"
#include "tests/support/Monster_Fixture.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Skill = Type_Skill_Boss;

// What is tested: one Dracula in the human's room's reach, its pool replaced by the case's skills (any
// level, no limit unless a case sets one), standing where it was spawned unless a test sends it.
class Skills_Test : public test_support::Monster_Fixture {
protected:
    Data_Info_Boss& Dracula_Table()
    {
        for (Data_Info_Boss& table : m_Content.m_All_Info_Boss)
            if (table.type_Boss == Type_Player::Boss_Dracula) return table;
        return m_Content.m_All_Info_Boss.front();
    }
    Data_Skill_Boss& Skill_Table(Skill skill) { return m_Content.m_All_Data_Skill_Boss[static_cast<std::size_t>(skill)]; }

    Base_Boss& Start_With(const std::vector<Skill>& pool, Type_Mode_Gameplay mode = Type_Mode_Gameplay::Story,
                          bool is_Walking = false)
    {
        DataSaved::Set_Type_Mode_Gameplay_Playing(mode);
        Set_Record(1, 600);
        m_Record->m_Type_Level = Type_Level::Easy;
        Dracula_Table().m_Pool_Skill = pool;
        Dracula_Table().XP_By_Levels = {20};
        for (Data_Skill_Boss& skill : m_Content.m_All_Data_Skill_Boss) {
            skill.min_Level_Boss = 0;
            skill.max_Number_Upgrade = 0;
        }
        Start_Until_Clock();
        Put_Human_To_Bed();
        Base_Boss& boss = Spawn(Type_Player::Boss_Dracula);
        Run_Frames(1);
        // Kept from walking, so that no strike of its own tries a skill while a test drives them.
        if (!is_Walking) {
            Movement(boss).Set_Enabled(false);
            if (auto* agent = boss.Get_Component<engine::Nav_Agent>()) agent->Set_Enabled(false);
        }
        return boss;
    }
    Room_Controller& Human_Room() { return *Registry()->Get_Room_Curr_Player(); }
    std::vector<Turret_Controller*> Build_Turrets(int count)
    {
        std::vector<Turret_Controller*> turrets;
        for (int i = 0; i < count; ++i) {
            auto* turret = dynamic_cast<Turret_Controller*>(Human_Room().Build_Turret_From_Gift(Type_Turret::Turret, 1, false));
            EXPECT_NE(turret, nullptr);
            if (turret) turrets.push_back(turret);
        }
        Run_Frames(1);
        return turrets;
    }
    // Game seconds pass.
    void Advance(double seconds)
    {
        ASSERT_FALSE(Game_Controller::Get_Is_End_Level()) << "the match ended under the test";
        const double end = Game_Time() + seconds;
        int frames_Frozen = 0;
        while (Game_Time() < end - 1e-6 && !Game_Controller::Get_Is_End_Level()) {
            // A monster may break the human's door: the player lets it go rather than mend it, so the
            // offer's pause does not hold the clock.
            if (Canvas_In_Game* canvas = Canvas_In_Game::Instance())
                if (UI_Fix_Door_Now* offer = canvas->Get_UI_Fix_Door_Now(); offer && offer->Get_Object().Is_Active_Self())
                    offer->_Btn_Close_OnClick();
            const double before = Game_Time();
            Run_Frames(1);
            frames_Frozen = Game_Time() > before ? 0 : frames_Frozen + 1;
            ASSERT_LT(frames_Frozen, 500) << "the match's clock stopped under the test";
        }
    }
    static Health_Bar& Bar(Base_Boss& boss) { return *boss.m_Health_Bar.Get(); }
    static void Hurt_To(Base_Boss& boss, float fraction)
    {
        boss.Take_Damage(Bar(boss).Get_Curr_Health() - fraction * boss.Get_Max_Health(), false, false);
    }
    template <typename Check>
    static int Count(const std::vector<Turret_Controller*>& turrets, Check check)
    {
        int n = 0;
        for (const Turret_Controller* turret : turrets) n += check(*turret) ? 1 : 0;
        return n;
    }
};

// ---- Growth ----

// What is tested: strikes' experience with XP 20. Expected: the first level after 20 strikes, the second
// after 20 + 15 more — 39 when skill G was learnt at the first level-up ((20 + 15) x 1.1 = 38.5) — and
// none at all in a challenge level.
struct Exp_Case {
    const char* name;
    Skill learnt;
    Type_Mode_Gameplay mode;
    int to_Level_1;
    int to_Level_2;
};

class Exp_Test : public Skills_Test, public ::testing::WithParamInterface<Exp_Case> {};

TEST_P(Exp_Test, strikes_level_the_monster_up_at_the_bars_end)
{
    const Exp_Case& c = GetParam();
    Base_Boss& boss = Start_With({c.learnt}, c.mode);
    const auto strikes_To_Next = [&](int limit) {
        const int from = boss.Get_Level_Curr();
        for (int i = 1; i <= limit; ++i) {
            boss.Increase_Exp();
            if (boss.Get_Level_Curr() != from) return i;
        }
        return -1;
    };
    EXPECT_EQ(strikes_To_Next(100), c.to_Level_1);
    if (c.to_Level_1 < 0) return;
    EXPECT_EQ(boss.Get_Curr_Exp(), 0);
    EXPECT_EQ(strikes_To_Next(100), c.to_Level_2);
}

INSTANTIATE_TEST_SUITE_P(Growth, Exp_Test,
                         ::testing::Values(Exp_Case{"story", Skill::Skill_E, Type_Mode_Gameplay::Story, 20, 35},
                                           Exp_Case{"story_with_skill_G", Skill::Skill_G, Type_Mode_Gameplay::Story, 20, 39},
                                           Exp_Case{"challenge", Skill::Skill_E, Type_Mode_Gameplay::Challenge, -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// What is tested: a level-up at half health with skills whose learning changes the stats at once.
// Expected: damage x 2 (x 1.1 more for E), maximum health x 1.9 with the fraction kept, 15 more
// experience needed (x 1.1 for G), and skill F setting the interval to 0.9 s after E whatever the
// kind's own.
TEST_F(Skills_Test, a_level_up_doubles_the_damage_keeps_the_health_fraction_and_applies_the_skill_learnt)
{
    Base_Boss& boss = Start_With({Skill::Skill_E});
    const float damage = boss.Get_Damage();
    const float health = boss.Get_Max_Health();
    const float exp = boss.Get_Max_Exp();
    Hurt_To(boss, 0.5f);
    boss.InCrease_Level(false);
    EXPECT_EQ(boss.Get_Level_Curr(), 1);
    EXPECT_EQ(boss.Get_Level_Skill(Skill::Skill_E), 1);
    EXPECT_FLOAT_EQ(boss.Get_Damage(), damage * 2.0f * 1.1f);
    EXPECT_FLOAT_EQ(boss.Get_Max_Health(), health * 1.9f);
    EXPECT_NEAR(Bar(boss).Get_Percent_Curr_Health(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(boss.Get_Max_Exp(), exp + 15.0f);

    // E and F, each learnt once, in either order.
    Dracula_Table().m_Pool_Skill = {Skill::Skill_E, Skill::Skill_F};
    Skill_Table(Skill::Skill_E).max_Number_Upgrade = 1;
    Skill_Table(Skill::Skill_F).max_Number_Upgrade = 1;
    Base_Boss& quick = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    EXPECT_NE(quick.Get_Speed_Attack(), Base_Boss::k_Speed_Attack_Skill_F);
    quick.InCrease_Level(false);
    quick.InCrease_Level(false);
    EXPECT_EQ(quick.Get_Level_Skill(Skill::Skill_E) + quick.Get_Level_Skill(Skill::Skill_F), 2);
    EXPECT_FLOAT_EQ(quick.Get_Speed_Attack(), 0.9f);
}

// What is tested: many draws on the seeded generator from the pool A (from level 3), B (learnt at most
// twice), E listed twice, G. Expected: A never below level 3, B exactly twice, E about twice as often as
// G; at level 3 A can be drawn too; a level-up with nothing learnable still levels up.
TEST_F(Skills_Test, the_draw_filters_by_level_and_limit_and_weighs_a_listed_twice_skill_double)
{
    Base_Boss& boss = Start_With({Skill::Skill_A, Skill::Skill_B, Skill::Skill_E, Skill::Skill_E, Skill::Skill_G});
    Skill_Table(Skill::Skill_A).min_Level_Boss = 3;
    Skill_Table(Skill::Skill_B).max_Number_Upgrade = 2;
    constexpr int k_Draws = 300;
    for (int i = 0; i < k_Draws; ++i) boss.Increase_Skill();
    EXPECT_EQ(boss.Get_Level_Skill(Skill::Skill_A), 0);
    EXPECT_EQ(boss.Get_Level_Skill(Skill::Skill_B), 2);
    const int e = boss.Get_Level_Skill(Skill::Skill_E);
    const int g = boss.Get_Level_Skill(Skill::Skill_G);
    EXPECT_EQ(e + g, k_Draws - 2);
    // Two thirds expected; the bounds are over five standard deviations wide.
    EXPECT_GT(e, 165);
    EXPECT_LT(e, 230);
    for (int i = 0; i < 3; ++i) boss.InCrease_Level(false);
    for (int i = 0; i < 60; ++i) boss.Increase_Skill();
    EXPECT_GT(boss.Get_Level_Skill(Skill::Skill_A), 0);

    Base_Boss& unlucky = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    Skill_Table(Skill::Skill_A).min_Level_Boss = 5;
    Skill_Table(Skill::Skill_B).max_Number_Upgrade = 1;
    Skill_Table(Skill::Skill_E).min_Level_Boss = 5;
    Skill_Table(Skill::Skill_G).min_Level_Boss = 5;
    unlucky.Increase_Skill();  // B, its one learning
    const float damage = unlucky.Get_Damage();
    unlucky.InCrease_Level(false);
    EXPECT_EQ(unlucky.Get_Level_Curr(), 1);
    EXPECT_FLOAT_EQ(unlucky.Get_Damage(), damage * 2.0f);
    int learnt = 0;
    for (Skill skill : {Skill::Skill_A, Skill::Skill_B, Skill::Skill_E, Skill::Skill_G}) learnt += unlucky.Get_Level_Skill(skill);
    EXPECT_EQ(learnt, 1);
}

// ---- Skills on a room with turrets ----

// What is tested: skill A next to three turrets of the human's room. Expected: every turret within 5 is
// stunned (at least one), the others not; released when its active time ends and cooling; ready again
// after its cooldown.
TEST_F(Skills_Test, skill_A_stuns_the_turrets_in_reach_for_its_active_time)
{
    Base_Boss& boss = Start_With({Skill::Skill_A});
    Skill_Table(Skill::Skill_A).time_Exist = 3.0f;
    Skill_Table(Skill::Skill_A).time_CD = 4.0f;
    boss.InCrease_Level(false);
    const std::vector<Turret_Controller*> turrets = Build_Turrets(3);
    boss.Get_Object().Set_Position(turrets.front()->Get_Object().Get_Position_2D());
    boss.Set_Room_Attacking(&Human_Room());
    boss.Set_Active_Skill_A();
    const engine::Vec2 at = boss.Get_Object().Get_Position_2D();
    for (const Turret_Controller* turret : turrets) {
        const engine::Vec2 to = turret->Get_Object().Get_Position_2D();
        EXPECT_EQ(turret->Get_Is_Stun(), std::hypot(to.x - at.x, to.y - at.y) <= Base_Boss::k_Radius_Skill_A);
    }
    EXPECT_TRUE(turrets.front()->Get_Is_Stun());
    EXPECT_EQ(boss.Get_All_Turret_Effect_By_Skill(Skill::Skill_A).size(),
              static_cast<std::size_t>(Count(turrets, [](const Turret_Controller& t) { return t.Get_Is_Stun(); })));
    EXPECT_TRUE(boss.Get_Is_Active_Skill(Skill::Skill_A));
    Advance(2.9);
    EXPECT_TRUE(turrets.front()->Get_Is_Stun());
    Advance(0.2);
    EXPECT_EQ(Count(turrets, [](const Turret_Controller& t) { return t.Get_Is_Stun(); }), 0);
    EXPECT_TRUE(boss.Get_Is_CD_Skill(Skill::Skill_A));
    Advance(4.0);
    EXPECT_FALSE(boss.Get_Is_CD_Skill(Skill::Skill_A));
    EXPECT_FALSE(boss.Get_Is_Active_Skill(Skill::Skill_A));
}

// What is tested: skill K on the attacked room at levels 1 and 2. Expected: min(level, 2) random
// turrets scared — one of three at level 1, the only one when the room has one at level 2 — released
// after the active time; nothing at all when the room has none.
TEST_F(Skills_Test, skill_K_scares_as_many_turrets_as_its_level_for_its_active_time)
{
    Base_Boss& boss = Start_With({Skill::Skill_K});
    Skill_Table(Skill::Skill_K).time_Exist = 2.0f;
    Skill_Table(Skill::Skill_K).time_CD = 1.0f;
    boss.InCrease_Level(false);
    boss.Set_Room_Attacking(&Human_Room());
    boss.Set_Active_Skill_K();
    EXPECT_FALSE(boss.Get_Is_Active_Skill(Skill::Skill_K)) << "no turret to scare";

    std::vector<Turret_Controller*> turrets = Build_Turrets(1);
    boss.InCrease_Level(false);
    ASSERT_EQ(boss.Get_Level_Skill(Skill::Skill_K), 2);
    boss.Set_Active_Skill_K();
    EXPECT_TRUE(turrets.front()->Get_Is_Scare());
    Advance(2.1);
    EXPECT_FALSE(turrets.front()->Get_Is_Scare());
    Advance(1.0);
    ASSERT_FALSE(boss.Get_Is_CD_Skill(Skill::Skill_K));

    const std::vector<Turret_Controller*> more = Build_Turrets(2);
    turrets.insert(turrets.end(), more.begin(), more.end());
    const auto scared = [&] { return Count(turrets, [](const Turret_Controller& t) { return t.Get_Is_Scare(); }); };
    boss.Set_Active_Skill_K();
    EXPECT_EQ(scared(), 2);
    // Learnt a third time, it scares no more than at level 2.
    Advance(3.1);
    boss.InCrease_Level(false);
    boss.Set_Active_Skill_K();
    EXPECT_EQ(scared(), 2);
}

// What is tested: skill N. Expected: with no turret in the room it does not start and marks no charm
// strike; with turrets the strike is marked and its blow charms every turret of the room (each when its
// heart arrives) for 3 s at level 1; then they are free and the skill cools.
TEST_F(Skills_Test, skill_N_charms_every_turret_of_the_room_when_its_strike_lands)
{
    Base_Boss& boss = Start_With({Skill::Skill_N});
    Skill_Table(Skill::Skill_N).time_CD = 10.0f;
    boss.InCrease_Level(false);
    boss.Set_Room_Attacking(&Human_Room());
    boss.Set_Active_Skill_N();
    EXPECT_FALSE(boss.Get_Is_Active_Skill(Skill::Skill_N));
    EXPECT_FALSE(boss.Get_Is_Play_Anim_Skill());

    const std::vector<Turret_Controller*> turrets = Build_Turrets(3);
    boss.Set_Active_Skill_N();
    EXPECT_TRUE(boss.Get_Is_Play_Anim_Skill());
    EXPECT_EQ(Count(turrets, [](const Turret_Controller& t) { return t.Get_Is_Charm(); }), 0);
    boss.On_Ready_Play_Skill_N();
    // Each charm lands with its heart, half a second after the blow.
    Advance(0.6);
    EXPECT_EQ(Count(turrets, [](const Turret_Controller& t) { return t.Get_Is_Charm(); }), 3);
    Advance(2.3);
    EXPECT_EQ(Count(turrets, [](const Turret_Controller& t) { return t.Get_Is_Charm(); }), 3);
    Advance(0.2);
    EXPECT_EQ(Count(turrets, [](const Turret_Controller& t) { return t.Get_Is_Charm(); }), 0);
    EXPECT_TRUE(boss.Get_Is_CD_Skill(Skill::Skill_N));
}

// What is tested: a monster with skill J sent to the human's room holding three turrets, J's cooldown
// set to 8 s. Expected: once it has struck the door, one turret (level 1) is destroyed on a tick and the
// skill lock taken; no other within the cooldown; another after it.
TEST_F(Skills_Test, skill_J_destroys_a_turret_of_the_struck_room_once_per_cooldown)
{
    Base_Boss& boss = Start_With({Skill::Skill_J}, Type_Mode_Gameplay::Story, true);
    Skill_Table(Skill::Skill_J).time_CD = 8.0f;
    boss.InCrease_Level(false);
    Build_Turrets(3);
    Room_Controller& room = Human_Room();
    boss.Set_Room_Attacking(&room);
    boss.Move_And_Attack_Door();
    ASSERT_TRUE(Run_Until([&] { return boss.Get_Is_Take_Damaged_To_Room(); }, 60.0));
    ASSERT_TRUE(Run_Until([&] { return room.Get_Sum_Turret_In_Room() == 2; }, 1.5));
    EXPECT_TRUE(boss.Get_Lock_Use_Skill());
    const double first = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return room.Get_Sum_Turret_In_Room() < 2 || !boss.Get_Is_Live(); }, 12.0));
    ASSERT_TRUE(boss.Get_Is_Live());
    EXPECT_GE(Game_Time() - first, 8.0 - 1e-6);
    EXPECT_LE(Game_Time() - first, 9.1);
}

// What is tested: the strike interval and the blow with skills B, C and L and the room's air
// conditioner. Expected: B halves the interval from its start for its active time; C doubles the blow
// that starts it and not the next while its lock holds; L at level 1 strikes 1.5 times as often at half
// health; an air conditioner makes the interval 1.3 times as long, 1.2 with skill H.
TEST_F(Skills_Test, skills_B_C_L_H_and_the_air_conditioner_change_interval_and_blow)
{
    Base_Boss& boss = Start_With({Skill::Skill_B});
    Skill_Table(Skill::Skill_B).time_Exist = 2.0f;
    Skill_Table(Skill::Skill_B).time_CD = 30.0f;
    const float base = boss.Get_Speed_Attack();
    boss.InCrease_Level(false);
    EXPECT_FLOAT_EQ(boss.Get_Speed_Attack(), base * 0.5f);
    EXPECT_TRUE(boss.Get_Lock_Use_Skill());
    EXPECT_FLOAT_EQ(boss.Get_Speed_Attack(), base * 0.5f);
    Advance(2.1);
    EXPECT_FLOAT_EQ(boss.Get_Speed_Attack(), base);

    Dracula_Table().m_Pool_Skill = {Skill::Skill_C};
    Base_Boss& crusher = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    crusher.InCrease_Level(false);
    EXPECT_FLOAT_EQ(crusher.Get_Damage_Attack(), 2.0f * crusher.Get_Damage());
    EXPECT_FLOAT_EQ(crusher.Get_Damage_Attack(), crusher.Get_Damage());

    Dracula_Table().m_Pool_Skill = {Skill::Skill_L};
    Base_Boss& rager = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    rager.InCrease_Level(false);
    Hurt_To(rager, 0.5f);
    EXPECT_NEAR(rager.Get_Speed_Attack(), base / 1.5f, 1e-4f);

    Dracula_Table().m_Pool_Skill = {Skill::Skill_H};
    Base_Boss& cold = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    ASSERT_NE(Human_Room().Build_Turret_From_Gift(Type_Turret::Air_Conditioner, 1, false), nullptr);
    Run_Frames(1);
    cold.Set_Room_Attacking(&Human_Room());
    EXPECT_FLOAT_EQ(cold.Get_Speed_Attack(), base * 1.3f);
    cold.InCrease_Level(false);
    EXPECT_FLOAT_EQ(cold.Get_Speed_Attack(), base * 1.2f);
}

// What is tested: the healing skills on a hurt monster. Expected: I heals damage x 0.1 per strike; D
// heals 1 % of the maximum on learning and every period, and with a period of 0 once only; M below 40 %
// heals 30 % of the maximum over 3 s and not again before its cooldown.
TEST_F(Skills_Test, skills_I_D_and_M_heal_as_their_rules_say)
{
    Base_Boss& boss = Start_With({Skill::Skill_I});
    boss.InCrease_Level(false);
    Hurt_To(boss, 0.5f);
    float before = Bar(boss).Get_Curr_Health();
    boss.Set_Active_Skill_I();
    EXPECT_NEAR(Bar(boss).Get_Curr_Health() - before, 0.1f * boss.Get_Damage(), 1e-3f);

    Dracula_Table().m_Pool_Skill = {Skill::Skill_D};
    Skill_Table(Skill::Skill_D).time_CD = 2.0f;
    Base_Boss& regen = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    Hurt_To(regen, 0.5f);
    before = Bar(regen).Get_Curr_Health();
    regen.InCrease_Level(false);
    const float step = 0.01f * regen.Get_Max_Health();
    // The level-up's larger maximum keeps the fraction; the heal came first, on the old maximum.
    const float after_Learning = Bar(regen).Get_Percent_Curr_Health();
    EXPECT_NEAR(after_Learning, (before + 0.01f * regen.Get_Max_Health() / 1.9f) / (regen.Get_Max_Health() / 1.9f), 1e-4f);
    before = Bar(regen).Get_Curr_Health();
    Advance(2.05);
    EXPECT_NEAR(Bar(regen).Get_Curr_Health() - before, step, step * 0.01f);

    Skill_Table(Skill::Skill_D).time_CD = 0.0f;
    Base_Boss& broken = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    Hurt_To(broken, 0.5f);
    broken.InCrease_Level(false);
    before = Bar(broken).Get_Curr_Health();
    Advance(1.0);
    EXPECT_FLOAT_EQ(Bar(broken).Get_Curr_Health(), before) << "a period of 0 repeats nothing";

    Dracula_Table().m_Pool_Skill = {Skill::Skill_M};
    Skill_Table(Skill::Skill_M).time_CD = 10.0f;
    Base_Boss& medic = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    medic.InCrease_Level(false);
    Hurt_To(medic, 0.3f);
    EXPECT_TRUE(medic.Get_Is_Active_Skill(Skill::Skill_M));
    Advance(3.1);
    EXPECT_NEAR(Bar(medic).Get_Percent_Curr_Health(), 0.6f, 1e-3f);
    Advance(0.1);  // its lock is over
    Hurt_To(medic, 0.3f);
    Advance(1.0);
    EXPECT_NEAR(Bar(medic).Get_Percent_Curr_Health(), 0.3f, 1e-3f) << "M again within its cooldown";
    Advance(6.0);
    Hurt_To(medic, 0.3f);
    Advance(3.1);
    EXPECT_NEAR(Bar(medic).Get_Percent_Curr_Health(), 0.6f, 1e-3f);
}

// ---- The lock and the mirror ----

// What is tested: the 3 s skill lock. Expected: taken again after 2 s it holds until 5 s; while it holds
// skill C does not double and skill M does not start.
TEST_F(Skills_Test, the_skill_lock_holds_three_seconds_from_its_last_taking_and_blocks_other_skills)
{
    Base_Boss& boss = Start_With({Skill::Skill_C});
    boss.InCrease_Level(false);
    Dracula_Table().m_Pool_Skill = {Skill::Skill_M};
    boss.Lock_Use_Skill();
    Advance(2.0);
    boss.Lock_Use_Skill();
    Advance(2.9);
    EXPECT_TRUE(boss.Get_Lock_Use_Skill());
    EXPECT_FLOAT_EQ(boss.Get_Damage_Attack(), boss.Get_Damage());
    EXPECT_FALSE(boss.Get_Is_Active_Skill(Skill::Skill_C));
    Advance(0.15);
    EXPECT_FALSE(boss.Get_Lock_Use_Skill());
    EXPECT_FLOAT_EQ(boss.Get_Damage_Attack(), 2.0f * boss.Get_Damage());

    Base_Boss& medic = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    medic.InCrease_Level(false);
    medic.Lock_Use_Skill();
    Hurt_To(medic, 0.3f);
    EXPECT_FALSE(medic.Get_Is_Active_Skill(Skill::Skill_M));
}

// What is tested: a mirror in the attacked room answering skill K's activations, which are repeated
// until it fires (its chance is 50 %), and skill M's, which no mirror answers. Expected: the monster is
// stunned and the mirror cools; M never stuns it.
TEST_F(Skills_Test, a_ready_mirror_answers_a_skill_with_a_stun_but_never_skill_M)
{
    Base_Boss& boss = Start_With({Skill::Skill_K});
    Skill_Table(Skill::Skill_K).time_Exist = 0.05f;
    Skill_Table(Skill::Skill_K).time_CD = 0.05f;
    Skill_Table(Skill::Skill_M).time_CD = 0.05f;
    boss.InCrease_Level(false);
    Turret_Controller* turret = Build_Turrets(1).front();
    auto* mirror = dynamic_cast<Stun_Building*>(Human_Room().Build_Turret_From_Gift(Type_Turret::Mirror, 1, false));
    ASSERT_NE(mirror, nullptr);
    Run_Frames(1);
    boss.Set_Room_Attacking(&Human_Room());
    for (int i = 0; i < 40 && !boss.Get_Is_Stunning(); ++i) {
        boss.Set_Active_Skill_K();
        Advance(0.15);
    }
    EXPECT_TRUE(boss.Get_Is_Stunning());
    EXPECT_TRUE(mirror->Get_Is_Cooling());
    // Its shots would end the night under the rest of the test.
    turret->Get_Object().Destroy();

    Dracula_Table().m_Pool_Skill = {Skill::Skill_M};
    Base_Boss& medic = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(1);
    medic.InCrease_Level(false);
    medic.Set_Room_Attacking(&Human_Room());
    mirror->Reset_Status_Trap();
    int started = 0;
    for (int i = 0; i < 10; ++i) {
        Hurt_To(medic, 0.3f);
        started += medic.Get_Is_Active_Skill(Skill::Skill_M) ? 1 : 0;
        EXPECT_FALSE(medic.Get_Is_Stunning());
        Advance(3.2);
    }
    EXPECT_EQ(started, 10);
}

// What is tested: the skills a monster learns and uses are recorded for its report and its alerts for
// the banners. Expected: the report lists B learnt and used once; the roster holds the alert with the
// monster's name.
TEST_F(Skills_Test, learnt_and_used_skills_reach_the_report_and_the_alerts)
{
    Base_Boss& boss = Start_With({Skill::Skill_B});
    boss.InCrease_Level(false);
    (void)boss.Get_Speed_Attack();
    const std::vector<Boss_Report>& reports = Boss_Manager::Instance()->Get_Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().m_Skills_Learnt, std::vector<Skill>{Skill::Skill_B});
    EXPECT_EQ(reports.back().m_Skills_Used, (std::map<Skill, int>{{Skill::Skill_B, 1}}));
    ASSERT_FALSE(Boss_Manager::Instance()->Get_Skill_Alerts().empty());
    EXPECT_EQ(Boss_Manager::Instance()->Get_Skill_Alerts().back(),
              (std::pair<std::string, Type_Alert>{"Dracula", Type_Alert::Vampire_Use_Skill_B}));
}

} // namespace
