// The turret: range and detection, the door's hand-over, cooldown and damage composition, the firing loop
// and what stops it, the ATM's coins, stun, scare and charm, the upgrade arrow and the tutorial hand.
#include "defence/Turret_Controller.h"

#include <gtest/gtest.h>

#include "defence/Bed_Controller.h"
#include "defence/Bullet_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/World_Text.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Player_Manager.h"
#include "monsters/Boss_Manager.h"
#include "save/DataSaved.h"
#include "tests/defence/Defence_Fixture.h"
#include "tests/support/Fake_Boss.h"

#include <cmath>
#include <vector>

namespace {

using defence_test::Turret_Fixture;
using test_support::Fake_Boss;

class Turret_Test : public Turret_Fixture {
protected:
    // A level-0 turret (damage 10, range 3 + 1, one shot a second) of `owner` playing `character`.
    Turret_Controller& Turret(Type_Player owner = Type_Player::Player_2, Type_Character character = Type_Character::Student)
    {
        m_Room = &Owned_Room(owner, character);
        Turret_Controller& turret = Build_Turret(*m_Room);
        m_At = turret.Get_Object().Get_Position();
        return turret;
    }
    // Runs the next detection beats.
    void Beat() { Run_Seconds(0.26); }

    Room_Controller* m_Room = nullptr;
    engine::Vec3 m_At;
};

// ---- Range ----

enum class Range_Way { Scan, Door, Tracked };

struct Range_Case {
    const char* name;
    Range_Way way;
    float distance;
    bool is_Target;
};

class Range_Test : public Turret_Test, public ::testing::WithParamInterface<Range_Case> {};

// What is tested: a monster at the case's distance from a level-0 turret (range 4) is found by the
// detection scan, handed over by the door, or walks there while tracked. Expected: the scan takes only
// what is strictly inside, the door's hand-over takes up to the range, a tracked one is dropped only beyond.
TEST_P(Range_Test, the_range_is_strict_for_the_scan_inclusive_for_the_door_and_the_tracked_target)
{
    const Range_Case& c = GetParam();
    Turret_Controller& turret = Turret();
    ASSERT_FLOAT_EQ(turret.Get_Range(), 4.0f);
    Fake_Boss& boss = Monster(m_At, {c.way == Range_Way::Tracked ? 1.0f : c.distance, 0.0f});
    if (c.way == Range_Way::Door) {
        turret.Update_Target_To_Turret(boss);
    } else {
        Beat();
    }
    if (c.way == Range_Way::Tracked) {
        ASSERT_EQ(turret.Get_Target(), &boss);
        boss.Get_Object().Set_Position(engine::Vec3{m_At.x + c.distance, m_At.y, 0.0f});
        Beat();
    }
    EXPECT_EQ(turret.Get_Target() == &boss, c.is_Target);
}

INSTANTIATE_TEST_SUITE_P(Cases, Range_Test,
                         ::testing::Values(Range_Case{"scan_inside", Range_Way::Scan, 3.99f, true},
                                           Range_Case{"scan_at_range", Range_Way::Scan, 4.0f, false},
                                           Range_Case{"door_at_range", Range_Way::Door, 4.0f, true},
                                           Range_Case{"door_beyond", Range_Way::Door, 4.01f, false},
                                           Range_Case{"tracked_at_range", Range_Way::Tracked, 4.0f, true},
                                           Range_Case{"tracked_beyond", Range_Way::Tracked, 4.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Turret_Test, the_scan_takes_the_nearest_and_of_equals_the_first_in_the_roster)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& far = Monster(m_At, {3.0f, 0.0f}, "Far");
    Fake_Boss& first = Monster(m_At, {0.0f, 2.0f}, "First");
    Fake_Boss& second = Monster(m_At, {0.0f, -2.0f}, "Second");
    (void)far;
    (void)second;
    Beat();
    EXPECT_EQ(turret.Get_Target(), &first);
}

TEST_F(Turret_Test, a_compass_of_the_owner_reaches_half_as_far_again)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& boss = Monster(m_At, {5.5f, 0.0f});
    Beat();
    EXPECT_EQ(turret.Get_Target(), nullptr);
    ASSERT_NE(Gift(*m_Room, Type_Turret::Compass), nullptr);
    EXPECT_FLOAT_EQ(turret.Get_Range(), 6.0f);
    Beat();
    EXPECT_EQ(turret.Get_Target(), &boss);
}

// What is tested: the door hands over the monster hitting it. Expected: a turret whose target attacks
// this room (or no room) keeps it; one whose target attacks another room takes the door's attacker.
TEST_F(Turret_Test, the_doors_attacker_replaces_only_a_target_that_attacks_another_room)
{
    Turret_Controller& turret = Turret();
    Room_Controller& other = Make_Room(1, {20.0f, 0.0f});
    Fake_Boss& tracked = Monster(m_At, {1.0f, 0.0f}, "Tracked");
    Fake_Boss& attacker = Monster(m_At, {-1.0f, -1.0f}, "Attacker");
    attacker.Set_Room_Attacking(m_Room);
    Beat();
    ASSERT_EQ(turret.Get_Target(), &tracked);
    turret.Update_Target_To_Turret(attacker);   // the target attacks no room
    EXPECT_EQ(turret.Get_Target(), &tracked);
    tracked.Set_Room_Attacking(m_Room);
    turret.Update_Target_To_Turret(attacker);   // the same room
    EXPECT_EQ(turret.Get_Target(), &tracked);
    tracked.Set_Room_Attacking(&other);
    m_Room->Get_Door_Of_Room()->Take_Damage(5.0f, &attacker);
    EXPECT_EQ(turret.Get_Target(), &attacker);
}

// ---- Cooldown ----

struct Cooldown_Case {
    const char* name;
    Type_Character character;
    std::vector<Type_Skill_Tree> perks;
    std::vector<Type_Turret> buildings;
    float distance;
    bool is_Speed_X2;
    float factor;   // of the table's 1 s
};

class Cooldown_Test : public Turret_Test, public ::testing::WithParamInterface<Cooldown_Case> {};

// What is tested: the human's level-0 turret (table speed 1 s) with the case's character, perks, support
// buildings, target distance and speed-doubling item fires at a monster. Expected: the next shot is armed
// after the table's time multiplied by every factor that applies.
TEST_P(Cooldown_Test, the_cooldown_multiplies_every_factor)
{
    const Cooldown_Case& c = GetParam();
    for (Type_Skill_Tree perk : c.perks) Unlock(perk);
    Turret_Controller& turret = Turret(Type_Player::Player_1, c.character);
    for (Type_Turret building : c.buildings) ASSERT_NE(Gift(*m_Room, building), nullptr);
    if (c.is_Speed_X2) Player(Type_Player::Player_1).Notify_Item_Support_Speed_X2(true);
    Fake_Boss& boss = Monster(m_At, {c.distance, 0.0f});
    turret.Update_Target_To_Turret(boss);
    EXPECT_NEAR(turret.Get_CD(), c.factor, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cooldown_Test,
    ::testing::Values(
        Cooldown_Case{"plain", Type_Character::Student, {}, {}, 2.0f, false, 1.0f},
        Cooldown_Case{"robot_cyborg", Type_Character::Robot_Cyborg, {}, {}, 2.0f, false, 0.8f},
        Cooldown_Case{"perk_5_per", Type_Character::Student, {Type_Skill_Tree::Skill_3_Speed_Atk_5_Per}, {}, 2.0f, false, 0.95f},
        Cooldown_Case{"perk_15_per_wins", Type_Character::Student,
                      {Type_Skill_Tree::Skill_3_Speed_Atk_5_Per, Type_Skill_Tree::Skill_11_Speed_Atk_15_Per}, {}, 2.0f, false, 0.85f},
        Cooldown_Case{"bible", Type_Character::Student, {}, {Type_Turret::Bible}, 2.0f, false, 0.5f},
        Cooldown_Case{"bible_and_electrical_close", Type_Character::Student, {}, {Type_Turret::Bible, Type_Turret::Electrical},
                      1.5f, false, 0.25f},
        Cooldown_Case{"electrical_far", Type_Character::Student, {}, {Type_Turret::Electrical}, 3.2f, false, 1.0f - 1.0f / 3.2f},
        Cooldown_Case{"speed_x2", Type_Character::Student, {}, {}, 2.0f, true, 0.5f},
        Cooldown_Case{"everything", Type_Character::Robot_Cyborg, {Type_Skill_Tree::Skill_11_Speed_Atk_15_Per},
                      {Type_Turret::Bible, Type_Turret::Electrical}, 1.0f, true, 0.8f * 0.85f * 0.5f * 0.5f * 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Turret_Test, a_turret_fires_once_per_cooldown_while_it_has_a_target)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& boss = Monster(m_At, {2.0f, 0.0f});
    turret.Update_Target_To_Turret(boss);   // at 0, then 1, 2 and 3
    Run_Seconds(3.3);
    EXPECT_EQ(boss.m_Blows.size(), 4u);
}

// ---- Damage ----

struct Damage_Case {
    const char* name;
    Type_Player owner;
    Type_Character character;
    std::vector<Type_Skill_Tree> perks;
    float door_Lost;   // fraction of the door's health lost; above 1: the door is gone
    float damage;      // of one bullet, before the critical roll
};

class Damage_Test : public Turret_Test, public ::testing::WithParamInterface<Damage_Case> {};

// What is tested: a level-0 turret (table damage 10) with the case's owner, character, perks and door.
// Expected: the bullet carries the composed damage and the monster receives exactly that.
TEST_P(Damage_Test, the_damage_composes_character_perks_and_the_lost_door)
{
    const Damage_Case& c = GetParam();
    for (Type_Skill_Tree perk : c.perks) Unlock(perk);
    Turret_Controller& turret = Turret(c.owner, c.character);
    Door_Controller* door = m_Room->Get_Door_Of_Room();
    ASSERT_NE(door, nullptr);
    if (c.door_Lost > 1.0f) {
        door->Get_Object().Destroy();
        Run_Frames(1);
    } else if (c.door_Lost > 0.0f) {
        door->Take_Damage(door->Get_Max_HP() * c.door_Lost, nullptr);
    }
    EXPECT_NEAR(turret.Get_Damage_Bullet(), c.damage, 1e-4f);
    Fake_Boss& boss = Monster(m_At, {2.0f, 0.0f});
    turret.Update_Target_To_Turret(boss);
    Run_Seconds(0.3);
    ASSERT_EQ(boss.m_Blows.size(), 1u);
    EXPECT_NEAR(boss.m_Blows[0].damage, c.damage, 1e-4f);
    EXPECT_EQ(boss.m_Blows[0].is_From_Player, Utils::Is_Human(c.owner));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Damage_Test,
    ::testing::Values(
        Damage_Case{"plain", Type_Player::Player_2, Type_Character::Student, {}, 0.0f, 10.0f},
        Damage_Case{"vampire_hunter", Type_Player::Player_2, Type_Character::Vampire_Hunter, {}, 0.0f, 13.0f},
        Damage_Case{"human_vampire_hunter_with_its_perk", Type_Player::Player_1, Type_Character::Vampire_Hunter,
                    {Type_Skill_Tree::Skill_22_Skill_2_Vampire_Hunter}, 0.0f, 13.0f},
        Damage_Case{"computer_vampire_hunter_with_the_perk", Type_Player::Player_2, Type_Character::Vampire_Hunter,
                    {Type_Skill_Tree::Skill_22_Skill_2_Vampire_Hunter}, 0.0f, 15.0f},
        Damage_Case{"perk_5_per", Type_Player::Player_2, Type_Character::Student, {Type_Skill_Tree::Skill_2_Damage_5_Per}, 0.0f, 10.5f},
        Damage_Case{"perk_15_per_wins", Type_Player::Player_2, Type_Character::Student,
                    {Type_Skill_Tree::Skill_2_Damage_5_Per, Type_Skill_Tree::Skill_10_Damage_15_Per}, 0.0f, 12.0f},
        Damage_Case{"lost_door_perk_full_door", Type_Player::Player_2, Type_Character::Student,
                    {Type_Skill_Tree::Skill_28_Lose_10_Per_Door_Add_10_Per_Damage}, 0.0f, 10.0f},
        Damage_Case{"lost_door_perk_door_at_70", Type_Player::Player_2, Type_Character::Student,
                    {Type_Skill_Tree::Skill_28_Lose_10_Per_Door_Add_10_Per_Damage}, 0.3f, 11.5f},
        Damage_Case{"lost_door_perk_door_gone", Type_Player::Player_2, Type_Character::Student,
                    {Type_Skill_Tree::Skill_28_Lose_10_Per_Door_Add_10_Per_Damage}, 2.0f, 15.0f},
        Damage_Case{"everything", Type_Player::Player_2, Type_Character::Vampire_Hunter,
                    {Type_Skill_Tree::Skill_22_Skill_2_Vampire_Hunter, Type_Skill_Tree::Skill_10_Damage_15_Per,
                     Type_Skill_Tree::Skill_28_Lose_10_Per_Door_Add_10_Per_Damage},
                    2.0f, 10.0f * 1.5f * 1.2f * 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Turret_Test, a_higher_level_reads_its_own_record_and_keeps_the_bonuses)
{
    Unlock(Type_Skill_Tree::Skill_2_Damage_5_Per);
    Turret_Controller& turret = Turret();
    Player(Type_Player::Player_2).Increase_Coin(70, false);
    ASSERT_TRUE(Utils::Update_Turret(true, &Player(Type_Player::Player_2), Type_Player::Player_2, turret.Get_Price_Upgrade(), &turret));
    EXPECT_FLOAT_EQ(turret.Get_Range(), 3.1f + 1.0f);
    EXPECT_FLOAT_EQ(turret.Get_Damage(), 12.5f * 1.05f);
    EXPECT_FLOAT_EQ(turret.Get_Cooldown(), 0.97f);
}

// ---- Kinds of bullet ----

TEST_F(Turret_Test, a_witchs_turret_fires_witch_bullets_with_its_identity_and_zeus_half_the_time)
{
    Turret_Controller& witch = Turret(Type_Player::Player_2, Type_Character::Witch);
    Fake_Boss& boss = Monster(m_At, {2.0f, 0.0f});
    witch.Update_Target_To_Turret(boss);
    Run_Seconds(2.3);
    ASSERT_EQ(boss.m_Blows.size(), 3u);
    for (const Fake_Boss::Blow& blow : boss.m_Blows) {
        EXPECT_TRUE(blow.is_With_Effect);
        EXPECT_EQ(blow.type_Bullet_Skill, Type_Bullet_Skill::Witch);
        EXPECT_EQ(blow.id_Turret, witch.Get_Id());
        EXPECT_FLOAT_EQ(blow.damage, 10.0f);
    }

    Room_Controller& zeus_Room = Owned_Room(Type_Player::Player_3, Type_Character::Zues);
    zeus_Room.Get_Object().Set_Position(engine::Vec3{30.0f, 0.0f, 0.0f});
    Turret_Controller& zeus = Build_Turret(zeus_Room);
    Fake_Boss& target = Monster(zeus.Get_Object().Get_Position(), {2.0f, 0.0f}, "Zeus_Target");
    target.m_Health = 1e9f;
    zeus.Update_Target_To_Turret(target);
    Run_Seconds(100.0);
    int lightning = 0;
    for (const Fake_Boss::Blow& blow : target.m_Blows) {
        if (blow.type_Bullet_Skill == Type_Bullet_Skill::Zeus) {
            ++lightning;
            EXPECT_FLOAT_EQ(blow.damage, 20.0f);   // doubled at the hit
            EXPECT_EQ(blow.id_Turret, -1);
        } else {
            EXPECT_FLOAT_EQ(blow.damage, 10.0f);
        }
    }
    ASSERT_GE(target.m_Blows.size(), 99u);
    EXPECT_NEAR(static_cast<double>(lightning) / static_cast<double>(target.m_Blows.size()), 0.5, 0.15);
}

// ---- What stops the firing ----

// What is tested: a turret shooting once a second is stunned for 1.3 s between two shots. Expected: no
// bullet while stunned, no attacking, and the first shot after the release comes on the old rhythm.
TEST_F(Turret_Test, a_stunned_turret_keeps_its_rhythm_and_fires_at_the_next_shot_after_the_stun)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& boss = Monster(m_At, {2.0f, 0.0f});
    turret.Update_Target_To_Turret(boss);   // fires at 0
    Run_Seconds(0.5);
    ASSERT_EQ(boss.m_Blows.size(), 1u);
    turret.Set_Stun(true);
    EXPECT_FALSE(turret.Get_Is_Attacking());
    EXPECT_FALSE(turret.m_Pos_Effect_Stun->Get_Children().empty());
    Run_Seconds(1.3);   // the shot due at 1 is skipped
    EXPECT_EQ(boss.m_Blows.size(), 1u);
    turret.Set_Stun(false);
    EXPECT_TRUE(turret.Get_Is_Attacking());
    Run_Seconds(0.45);   // the shot due at 2 fires
    EXPECT_EQ(boss.m_Blows.size(), 2u);
}

TEST_F(Turret_Test, a_scared_turret_fires_nothing_until_released)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& boss = Monster(m_At, {2.0f, 0.0f});
    turret.Set_Scare(true);
    turret.Update_Target_To_Turret(boss);
    Run_Seconds(2.5);
    EXPECT_TRUE(boss.m_Blows.empty());
    EXPECT_EQ(turret.Get_Target(), &boss);
    turret.Set_Scare(false);
    Run_Seconds(1.0);
    EXPECT_EQ(boss.m_Blows.size(), 1u);
}

// What is tested: a charm flies in for 0.5 s before it takes; one released while the heart is still on
// its way never takes. Expected: firing goes on during the flight; after arrival none; a release in flight
// leaves the turret free.
TEST_F(Turret_Test, a_charm_takes_only_when_its_heart_arrives_and_a_release_in_flight_cancels_it)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& boss = Monster(m_At, {2.0f, 0.0f});
    turret.Set_Charm(boss.Get_Object().Get_Position(), true);
    Run_Seconds(0.4);
    EXPECT_FALSE(turret.Get_Is_Charm());
    Run_Seconds(0.2);
    EXPECT_TRUE(turret.Get_Is_Charm());
    EXPECT_FALSE(turret.Get_Is_Attacking());
    turret.Set_Charm(boss.Get_Object().Get_Position(), false);
    EXPECT_FALSE(turret.Get_Is_Charm());

    turret.Set_Charm(boss.Get_Object().Get_Position(), true);
    Run_Seconds(0.2);
    turret.Set_Charm(boss.Get_Object().Get_Position(), false);
    Run_Seconds(1.0);
    EXPECT_FALSE(turret.Get_Is_Charm());
}

TEST_F(Turret_Test, a_target_that_leaves_the_range_stops_the_loop_until_another_comes)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& boss = Monster(m_At, {2.0f, 0.0f});
    Beat();
    ASSERT_EQ(turret.Get_Target(), &boss);
    Run_Seconds(0.5);   // the first bullet lands
    boss.Get_Object().Set_Position(engine::Vec3{m_At.x + 10.0f, m_At.y, 0.0f});
    Beat();
    const std::size_t blows = boss.m_Blows.size();
    EXPECT_EQ(blows, 1u);
    EXPECT_EQ(turret.Get_Target(), nullptr);
    Run_Seconds(3.0);
    EXPECT_EQ(boss.m_Blows.size(), blows);
    EXPECT_EQ(Count_Bullets(), 0);
}

TEST_F(Turret_Test, a_turret_whose_bed_is_gone_neither_detects_nor_fires)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& boss = Monster(m_At, {2.0f, 0.0f});
    m_Room->Get_Bed_Controller()->On_Died();
    Run_Frames(1);
    Beat();
    turret.Update_Target_To_Turret(boss);
    turret.Fight_Bullet();
    Run_Seconds(2.0);
    EXPECT_EQ(turret.Get_Target(), nullptr);
    EXPECT_TRUE(boss.m_Blows.empty());
}

// What is tested: the target dies, and another monster is in range. Expected: the next beat takes the
// other; a bullet already on its way to the dead one ends without a blow.
TEST_F(Turret_Test, a_dead_target_gives_way_to_the_next_monster_in_range)
{
    Turret_Controller& turret = Turret();
    Fake_Boss& first = Monster(m_At, {1.0f, 0.0f}, "First");
    Fake_Boss& second = Monster(m_At, {3.0f, 0.0f}, "Second");
    Beat();
    ASSERT_EQ(turret.Get_Target(), &first);
    first.Force_Boss_Die();
    EXPECT_EQ(turret.Get_Target(), nullptr);
    EXPECT_FALSE(turret.Get_Is_Attacking());
    Beat();
    EXPECT_EQ(turret.Get_Target(), &second);
    Run_Seconds(0.5);
    EXPECT_FALSE(second.m_Blows.empty());
}

// ---- ATM ----

struct Atm_Case {
    const char* name;
    Type_Character character;
    int level;
    bool is_Perk;
    bool has_ATM;
    int coins;   // per shot
};

class Atm_Test : public Turret_Test, public ::testing::WithParamInterface<Atm_Case> {};

TEST_P(Atm_Test, each_shot_with_an_atm_pays_the_level_plus_one)
{
    const Atm_Case& c = GetParam();
    if (c.is_Perk) Unlock(Type_Skill_Tree::Skill_19_ATM_Add_1);
    m_Room = &Owned_Room(Type_Player::Player_2, c.character);
    m_Room->Get_Bed_Controller()->Set_Enabled(false);   // only the shots pay
    if (c.has_ATM) {
        ASSERT_NE(Gift(*m_Room, Type_Turret::ATM), nullptr);
    }
    Turret_Controller& turret = Build_Turret(*m_Room, c.level);
    Data_Player& owner = Player(Type_Player::Player_2);
    const int before = owner.Get_Sum_Coin();
    Fake_Boss& boss = Monster(turret.Get_Object().Get_Position(), {1.0f, 0.0f});
    boss.m_Health = 1e9f;
    turret.Update_Target_To_Turret(boss);
    EXPECT_EQ(owner.Get_Sum_Coin(), before);   // paid at the end of the frame of the shot
    Run_Frames(1);
    EXPECT_EQ(owner.Get_Sum_Coin(), before + c.coins);
    if (c.has_ATM) {
        EXPECT_EQ(turret.m_Value_Add_Coin->Get_Text(), "+" + std::to_string(c.coins));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Atm_Test,
                         ::testing::Values(Atm_Case{"no_atm", Type_Character::Student, 0, true, false, 0},
                                           Atm_Case{"level_0", Type_Character::Student, 0, false, true, 1},
                                           Atm_Case{"level_3_perk", Type_Character::Student, 3, true, true, 5},
                                           Atm_Case{"manager_level_3_perk", Type_Character::Manager, 3, true, true, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Upgrade arrow and tutorial ----

TEST_F(Turret_Test, the_humans_turret_shows_its_arrow_exactly_while_an_upgrade_is_affordable)
{
    Turret_Controller& turret = Turret(Type_Player::Player_1);
    m_Room->Get_Bed_Controller()->Set_Enabled(false);
    Data_Player& human = Player(Type_Player::Player_1);
    EXPECT_FALSE(turret.m_Obj_Upgrade->Is_Active_Self());
    human.Increase_Coin(70, true);
    EXPECT_TRUE(turret.m_Obj_Upgrade->Is_Active_Self());
    human.Decrease_Coin(1);
    EXPECT_FALSE(turret.m_Obj_Upgrade->Is_Active_Self());
}

TEST_F(Turret_Test, the_turret_tutorial_places_its_hand_an_eighth_of_a_second_later)
{
    m_Content.m_Data_Prefap_In_Game.m_Pref_Hand_Tut = "hand/tutorial";
    Get_Engine().Get_Templates().Register("hand/tutorial", [](engine::Scene_Object&) {});
    Turret_Controller& turret = Turret(Type_Player::Player_1);
    turret.Show_Tut_5();
    Run_Seconds(0.1);
    EXPECT_TRUE(turret.m_Pos_Tut->Get_Children().empty());
    Run_Seconds(0.05);
    EXPECT_EQ(turret.m_Pos_Tut->Get_Children().size(), 1u);
}

} // namespace
