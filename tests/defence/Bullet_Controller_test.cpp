// The bullet: the critical roll on seeded draws, its picture, size and colour, the homing flight, the hit
// by kind, and its end when the monster dies or vanishes first.
#include "defence/Bullet_Controller.h"

#include <gtest/gtest.h>

#include "core/Recycle_Bin.h"
#include "defence/Room_Controller.h"
#include "defence/Turret_Controller.h"
#include "engine/Engine.h"
#include "engine/Particle_Effect.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"
#include "match/Data_In_Game.h"
#include "tests/defence/Defence_Fixture.h"
#include "tests/support/Fake_Boss.h"

namespace {

using defence_test::Turret_Fixture;
using test_support::Fake_Boss;

class Bullet_Test : public Turret_Fixture {
protected:
    Bullet_Test()
    {
        m_Content.m_Data_Sprite_In_Game.m_All_Sprite_Bullet_Player.m_All_Sprite_By_Level = {"bullet/normal", "bullet/normal",
                                                                                            "bullet/big"};
        m_Content.m_Data_Sprite_In_Game.m_All_Sprite_Bullet_Witch.m_All_Sprite_By_Level = {"bullet/witch"};
        m_Content.m_Color_Model_Boss = {Colour_RGBA{250, 250, 250, 255}, Colour_RGBA{255, 60, 40, 255}};
    }

    // A bullet leaving the origin for `boss`, as a turret of `character` at `level` fires it.
    Bullet_Controller& Fire(Fake_Boss& boss, float damage = 10.0f, Type_Bullet_Skill kind = Type_Bullet_Skill::None,
                            int level = 0, Type_Character character = Type_Character::Student)
    {
        engine::Scene_Object* object =
            Get_Engine().Get_Templates().Instantiate(Get_Scene(), "prefab/bullet_player", Recycle_Bin::Get_Bin_Object());
        EXPECT_NE(object, nullptr);
        Bullet_Controller& bullet = *object->Get_Component<Bullet_Controller>();
        bullet.Set_Target(77, true, character, boss, 15.0f, damage, level, kind);
        return bullet;
    }
    Fake_Boss& Target(engine::Vec2 at = {3.0f, 0.0f}) { return Monster({}, at); }
};

// ---- The critical roll ----

struct Critical_Case {
    const char* name;
    std::vector<Type_Skill_Tree> perks;
    int threshold;
    double share;   // of bullets that are critical: the draws from 1 to 98 below the threshold
};

class Critical_Test : public Bullet_Test, public ::testing::WithParamInterface<Critical_Case> {};

// What is tested: 3000 bullets rolled with the game's seeded generator under the case's perks. Expected:
// the share of critical ones is the share of draws in 1..98 below the threshold; each critical bullet has
// twice the damage and the critical colour, every other one its damage and the normal colour.
TEST_P(Critical_Test, the_critical_roll_doubles_the_damage_as_often_as_the_perk_says)
{
    const Critical_Case& c = GetParam();
    for (Type_Skill_Tree perk : c.perks) Unlock(perk);
    Fake_Boss& boss = Target();
    const engine::Color critical = engine::Color::From_Bytes(255, 60, 40);
    int count = 0;
    constexpr int k_Bullets = 3000;
    for (int i = 0; i < k_Bullets; ++i) {
        Bullet_Controller& bullet = Fire(boss);
        EXPECT_EQ(bullet.Get_Max_Range(), c.threshold);
        const bool is_Critical = bullet.Get_Is_Critical();
        count += is_Critical ? 1 : 0;
        EXPECT_FLOAT_EQ(bullet.Get_Damage(), is_Critical ? 20.0f : 10.0f);
        const engine::Color colour = bullet.m_Icon->Get_Color();
        EXPECT_EQ(colour.r == critical.r && colour.g == critical.g, is_Critical);
        bullet.Get_Object().Destroy();
    }
    EXPECT_NEAR(static_cast<double>(count) / k_Bullets, c.share, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Critical_Test,
    ::testing::Values(Critical_Case{"no_perk", {}, 0, 0.0},
                      Critical_Case{"ten_percent", {Type_Skill_Tree::Skill_14_Critical_Damage_10_Per}, 10, 9.0 / 98.0},
                      Critical_Case{"twenty_percent_wins",
                                    {Type_Skill_Tree::Skill_14_Critical_Damage_10_Per, Type_Skill_Tree::Skill_30_Critical_Damage_20_Per},
                                    20, 19.0 / 98.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Picture ----

TEST_F(Bullet_Test, the_picture_follows_the_character_and_level_and_grows_from_level_three_to_six)
{
    const struct {
        int level;
        float scale;
    } cases[] = {{0, 1.0f}, {2, 1.0f}, {3, 1.5f}, {4, 1.65f}, {5, 1.85f}, {6, 2.0f}, {7, 1.0f}, {19, 1.0f}};
    Fake_Boss& boss = Target();
    for (const auto& c : cases) {
        Bullet_Controller& bullet = Fire(boss, 10.0f, Type_Bullet_Skill::None, c.level);
        EXPECT_FLOAT_EQ(bullet.m_Icon->Get_Object().Get_Local_Scale().x, c.scale) << c.level;
        EXPECT_EQ(bullet.m_Icon->Get_Sprite_Name(), c.level >= 2 ? "bullet/big" : "bullet/normal") << c.level;
    }
    Bullet_Controller& witch = Fire(boss, 10.0f, Type_Bullet_Skill::Witch, 5, Type_Character::Witch);
    EXPECT_EQ(witch.m_Icon->Get_Sprite_Name(), "bullet/witch");
}

TEST_F(Bullet_Test, the_bullet_stays_under_its_turret_until_it_has_left_it)
{
    Bullet_Controller& bullet = Fire(Target());
    EXPECT_EQ(bullet.m_Icon->Get_Order_In_Layer(), -7);
    Run_Seconds(0.06);
    EXPECT_EQ(bullet.m_Icon->Get_Order_In_Layer(), -7);
    Run_Seconds(0.04);
    EXPECT_EQ(bullet.m_Icon->Get_Sorting_Layer(), engine::Sorting_Layer::Effects);
    EXPECT_EQ(bullet.m_Icon->Get_Order_In_Layer(), 5006);
}

// ---- Flight and hit ----

struct Hit_Case {
    const char* name;
    Type_Bullet_Skill kind;
    bool is_Critical_Perk;
    float expected;   // damage the monster receives for a bullet of 10
    bool is_With_Effect;
    int id_Turret;
};

class Hit_Test : public Bullet_Test, public ::testing::WithParamInterface<Hit_Case> {};

// What is tested: one bullet of 10 of the case's kind flies 3 units to a monster. Expected: it lands
// within the flight time with exactly one blow (a Witch bullet with its turret, a Zeus one doubled without),
// and ends; with a critical perk the first critical bullet is doubled again.
TEST_P(Hit_Test, one_bullet_lands_one_blow_by_its_kind_and_ends)
{
    const Hit_Case& c = GetParam();
    if (c.is_Critical_Perk) Unlock(Type_Skill_Tree::Skill_30_Critical_Damage_20_Per);
    Fake_Boss& boss = Target();
    Bullet_Controller* bullet = &Fire(boss, 10.0f, c.kind);
    while (c.is_Critical_Perk && !bullet->Get_Is_Critical()) {
        bullet->Get_Object().Destroy();
        bullet = &Fire(boss, 10.0f, c.kind);
    }
    engine::Handle<Bullet_Controller> handle = bullet;
    Run_Seconds(0.18);
    EXPECT_TRUE(boss.m_Blows.empty());
    Run_Seconds(0.06);
    ASSERT_EQ(boss.m_Blows.size(), 1u);
    EXPECT_FLOAT_EQ(boss.m_Blows[0].damage, c.expected);
    EXPECT_EQ(boss.m_Blows[0].is_With_Effect, c.is_With_Effect);
    EXPECT_EQ(boss.m_Blows[0].type_Bullet_Skill, c.kind);
    EXPECT_EQ(boss.m_Blows[0].id_Turret, c.id_Turret);
    EXPECT_TRUE(boss.m_Blows[0].is_From_Player);
    EXPECT_FALSE(handle);
    Run_Seconds(1.0);
    EXPECT_EQ(boss.m_Blows.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Hit_Test,
                         ::testing::Values(Hit_Case{"plain", Type_Bullet_Skill::None, false, 10.0f, false, -1},
                                           Hit_Case{"witch", Type_Bullet_Skill::Witch, false, 10.0f, true, 77},
                                           Hit_Case{"zeus", Type_Bullet_Skill::Zeus, false, 20.0f, true, -1},
                                           Hit_Case{"critical_zeus", Type_Bullet_Skill::Zeus, true, 40.0f, true, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bullet_Test, a_bullet_follows_a_moving_monster_to_its_hit_point)
{
    Fake_Boss& boss = Target({3.0f, 0.0f});
    Fire(boss);
    Run_Frames(3);
    boss.Get_Object().Set_Position(engine::Vec3{0.0f, 4.0f, 0.0f});
    Run_Seconds(1.0);
    ASSERT_EQ(boss.m_Blows.size(), 1u);
}

// What is tested: a bullet in flight whose monster dies, or whose monster's object is destroyed, or whose
// turret is destroyed. Expected: the first two end at the next physics step without a blow (and without
// reaching a freed monster); the last still lands.
TEST_F(Bullet_Test, a_bullet_whose_monster_dies_or_vanishes_in_flight_ends_without_a_blow)
{
    Fake_Boss& dying = Target({3.0f, 0.0f});
    engine::Handle<Bullet_Controller> first = &Fire(dying);
    Run_Frames(3);
    dying.Force_Boss_Die();
    Run_Frames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(dying.m_Blows.empty());

    Fake_Boss& vanishing = Target({0.0f, 3.0f});
    engine::Handle<Bullet_Controller> second = &Fire(vanishing);
    Run_Frames(3);
    vanishing.Get_Object().Destroy();
    Run_Frames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(Count_Bullets(), 0);
}

TEST_F(Bullet_Test, a_bullet_lands_after_its_turret_is_gone)
{
    Room_Controller& room = Owned_Room();
    Turret_Controller& turret = Build_Turret(room);
    Fake_Boss& boss = Monster(turret.Get_Object().Get_Position(), {3.0f, 0.0f});
    turret.Update_Target_To_Turret(boss);
    ASSERT_EQ(Count_Bullets(), 1);
    turret.Remove_Item_Success();
    Run_Seconds(0.3);
    EXPECT_EQ(boss.m_Blows.size(), 1u);
}

TEST_F(Bullet_Test, a_critical_hit_leaves_a_larger_spark_in_the_critical_colour_that_ends_by_itself)
{
    Unlock(Type_Skill_Tree::Skill_30_Critical_Damage_20_Per);
    Fake_Boss& boss = Target({1.0f, 0.0f});
    Bullet_Controller* bullet = &Fire(boss);
    while (!bullet->Get_Is_Critical()) {
        bullet->Get_Object().Destroy();
        bullet = &Fire(boss);
    }
    engine::Handle<engine::Particle_Effect> spark = bullet->m_Effect_Hit;
    const float plain_Size = spark->Get_Settings().m_Start_Size;
    Run_Seconds(0.1);
    ASSERT_TRUE(spark);
    EXPECT_TRUE(spark->Is_Playing());
    EXPECT_EQ(spark->Get_Settings().m_Start_Color.r, engine::Color::From_Bytes(255, 60, 40).r);
    EXPECT_GT(spark->Get_Settings().m_Start_Size, plain_Size);
    Run_Seconds(0.5);
    EXPECT_FALSE(spark);
}

} // namespace
