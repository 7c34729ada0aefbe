// The door: closing, health by level and perks, the blow pipeline (garlic, protection, the Cross),
// repairs and the repair skill, burning, alerts, the human's saves and the one death.
#include "defence/Door_Controller.h"

#include <gtest/gtest.h>

#include <set>

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Room_Controller.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "match/Match_Boss.h"
#include "save/DataSaved.h"
#include "services/Ads_Controller.h"
#include "tests/defence/Defence_Fixture.h"

namespace {

using defence_test::Match_Room_Fixture;
using defence_test::Rules_Fixture;

// A monster that remembers what the door did to it.
class Fake_Boss : public Match_Boss {
public:
    // The share is stored and no health is taken, so a test can compare the number, order and size
    // of the reflected blows.
    void Take_Damage_Percent(float fraction) override { m_Percents.push_back(fraction); }
    // A count instead of a flag, so that being told twice is visible.
    void Destroy_Door_Complete() override { ++m_Door_Broken; }
    std::vector<float> m_Percents;
    int m_Door_Broken = 0;
};

// Base of the door tests. Owned_Door gives a closed door at full health, Tick stands in for the
// match clock, and Boss makes a new recording monster on each call. Computer and human owners
// behave differently, so the slot passed to Owned_Door matters: Player_1 is the human and gets
// alerts and save offers, while Player_2 starts the repair skill by itself.
class Door_Test : public Rules_Fixture {
protected:
    // A closed door of a room owned by `owner`.
    Door_Controller& Owned_Door(Type_Player owner, int tiles = 4)
    {
        // Kept so that a test can add gifts to the same room afterwards; another call replaces it
        // with the newer room.
        m_Room = &Make_Room(tiles);
        Run_Frames(1);
        // Giving the bed an owner is what makes the door slide shut and get its health.
        m_Room->Get_Bed_Controller()->Set_Player_Owner(owner);
        // The sleeper's income does not matter here.
        m_Room->Get_Bed_Controller()->Set_Enabled(false);
        // The slide takes one second; the extra 0.05 keeps frame rounding from leaving the door
        // barely open.
        Run_Seconds(1.05);
        return *m_Room->Get_Door_Of_Room();
    }
    // There is no match controller here to raise the tick. The value is already true after the
    // first call, and the tests that tick in a loop rely on each call notifying the listeners all
    // the same.
    void Tick() { Data_In_Game::Instance()->Get_Live_Data_Loop_Time()->Set_Value(true); }
    Fake_Boss& Boss() { return Make_Object("Boss").Add_Component<Fake_Boss>(); }
    Room_Controller* m_Room = nullptr;
};

// ---- Closing and health ----

TEST_F(Door_Test, the_door_slides_one_cell_shut_in_a_second_when_the_room_first_gets_an_owner)
{
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    Door_Controller* door = room.Get_Door_Of_Room();
    // The open door stands one cell left of where it closes, and it must not move before the room
    // has an owner.
    EXPECT_EQ(door->Get_Object().Get_Position(), (engine::Vec3{-1.0f, -1.0f, 0.0f}));
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    Run_Seconds(0.5);
    EXPECT_FALSE(door->Get_Is_Door_Closed());
    Run_Seconds(0.55);
    EXPECT_TRUE(door->Get_Is_Door_Closed());
    EXPECT_EQ(door->Get_Object().Get_Position(), door->Get_Pos_Closed());
    EXPECT_EQ(door->Get_Max_HP(), 400.0f);
    EXPECT_EQ(door->Get_Curr_Percent_HP(), 1.0f);
    EXPECT_TRUE(room.Check_Player_Is_Full_Health());
}

// One row of the health table: the perks unlocked before the room is made, the number of upgrades
// bought from level 0, and the maximum health expected after them.
struct Health_Case {
    const char* name;
    std::vector<Type_Skill_Tree> perks;
    int upgrades;
    float expected;
};

class Door_Health_Test : public Door_Test, public ::testing::WithParamInterface<Health_Case> {};

// Expected health is the level's table value times the best single perk. Level 1 with the 10 %
// perk gives 510 x 1.1 = 561, and level 2 with the 20 % perk 650 x 1.2 = 780. With both perks at
// level 1 the result is 510 x 1.2 = 612, so perks neither add up nor multiply. Level 0 stays at
// 400 whatever is unlocked.
TEST_P(Door_Health_Test, maximum_health_is_the_levels_table_hp_with_the_best_hp_perk_from_the_first_upgrade_on)
{
    const Health_Case& c = GetParam();
    for (Type_Skill_Tree perk : c.perks) Unlock(perk);
    Door_Controller& door = Owned_Door(Type_Player::Player_2);
    Data_Player& owner = Player(Type_Player::Player_2);
    owner.Increase_Coin(10000, false);
    // The price is read again on each pass because it changes with the level: 40 coins, then 55.
    for (int i = 0; i < c.upgrades; ++i) ASSERT_TRUE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, door.Get_Price_Upgrade(), &door));
    EXPECT_FLOAT_EQ(door.Get_Max_HP(), c.expected);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), c.expected);   // an upgrade repairs the door fully
}

using S = Type_Skill_Tree;
// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, Door_Health_Test,
    ::testing::Values(Health_Case{"level_0", {}, 0, 400.0f}, Health_Case{"level_0_perks_not_yet", {S::Skill_12_Hp_Door_20_Per}, 0, 400.0f},
                      Health_Case{"level_1", {}, 1, 510.0f}, Health_Case{"skill_1", {S::Skill_1_Hp_Door_10_Per}, 1, 561.0f},
                      Health_Case{"skill_4", {S::Skill_4_Hp_Door_15_Per}, 1, 586.5f},
                      Health_Case{"skill_12", {S::Skill_12_Hp_Door_20_Per}, 2, 780.0f},
                      Health_Case{"only_the_best_perk", {S::Skill_1_Hp_Door_10_Per, S::Skill_12_Hp_Door_20_Per}, 1, 612.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Blows ----

TEST_F(Door_Test, garlic_reflects_its_share_of_every_blow_even_while_the_door_is_protected)
{
    // Two garlics answer a blow with one call of 0.04, not with a call each, so two blows leave
    // two entries.
    Unlock(Type_Skill_Tree::Skill_16_Garlic_Skill_1_Per);
    Door_Controller& door = Owned_Door(Type_Player::Player_1);
    Gift(*m_Room, Type_Turret::Garlic);
    Gift(*m_Room, Type_Turret::Garlic);
    Fake_Boss& boss = Boss();
    door.Take_Damage(10.0f, &boss);
    // Protection stops the loss of health but not the reflection: after two blows of 10 the door
    // has 390, and the monster has been answered twice.
    Player(Type_Player::Player_1).Notify_Item_Support_Door_Protect(true);
    door.Take_Damage(10.0f, &boss);
    EXPECT_EQ(boss.m_Percents, (std::vector<float>{0.04f, 0.04f}));
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 390.0f);
    EXPECT_EQ(door.Get_Last_Boss(), &boss);
    Player(Type_Player::Player_1).Notify_Item_Support_Door_Protect(false);
    // A blow without an attacker still costs health and reflects nothing.
    door.Take_Damage(10.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 380.0f);
}

// What is tested: a door of 400 with a Cross. Expected: a blow leaving 31 % lands; the next that would
// leave 30 % or less sets exactly 30 % and makes the door immune for 3 s; afterwards blows land again,
// and the Cross fires again only after its 30 s cooldown.
TEST_F(Door_Test, the_cross_holds_the_door_at_thirty_percent_for_three_seconds_then_cools_down)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_2);
    Data_Player& owner = Player(Type_Player::Player_2);
    Gift(*m_Room, Type_Turret::Cross);
    // 400 - 276 = 124, which is 31 % and just above the Cross's limit of 120.
    door.Take_Damage(276.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 124.0f);
    // This would leave 114, so the Cross sets 120 instead.
    door.Take_Damage(10.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 120.0f);
    EXPECT_TRUE(owner.Get_Immortal());
    door.Take_Damage(100.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 120.0f);
    Run_Seconds(3.05);
    EXPECT_FALSE(owner.Get_Immortal());
    // The immunity is over but the Cross is still cooling down, so the door may drop below 30 %:
    // 120 - 100 = 20.
    door.Take_Damage(100.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 20.0f);
    // By now 33.05 seconds have passed since the Cross fired and 30.05 since its immunity ended,
    // so the cooldown is over from whichever moment it is counted.
    Run_Seconds(30.0);
    door.Take_Damage(1.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 120.0f);   // fired again; deliberately lifts a low door to 30 %
    EXPECT_FLOAT_EQ(door.Get_Time_Immortal(), 3.0f);
}

// Doubling turns 3 seconds into 6, checked just before at 5.9 and just after at 6.1.
// Get_Is_Timing_Immortal stays true beyond the immunity because it covers the cooldown too.
TEST_F(Door_Test, perk_27_doubles_the_immunity_and_an_upgrade_ends_the_cooldown_at_once)
{
    Unlock(Type_Skill_Tree::Skill_27_Cross_Add_3s);
    Door_Controller& door = Owned_Door(Type_Player::Player_2);
    Data_Player& owner = Player(Type_Player::Player_2);
    Gift(*m_Room, Type_Turret::Cross);
    door.Take_Damage(300.0f, nullptr);
    Run_Seconds(5.9);
    EXPECT_TRUE(owner.Get_Immortal());
    Run_Seconds(0.2);
    EXPECT_FALSE(owner.Get_Immortal());
    EXPECT_TRUE(door.Get_Is_Timing_Immortal());
    // 40 coins is the price of the first door upgrade.
    owner.Increase_Coin(40, false);
    ASSERT_TRUE(Utils::Update_Turret(true, &owner, Type_Player::Player_2, door.Get_Price_Upgrade(), &door));
    EXPECT_FALSE(door.Get_Is_Timing_Immortal());
    // The upgrade filled the door to 510; 510 - 450 = 60 is under 30 %, so a Cross that is ready
    // lifts it to 153. One still cooling down would leave 60.
    door.Take_Damage(450.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 0.3f * 510.0f);
}

// Selling the Cross while the door is immune cancels the end of the immunity; without the timer being
// cleared too, a Cross built later could never fire.
TEST_F(Door_Test, a_cross_removed_during_its_immunity_leaves_a_later_cross_able_to_fire)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_2);
    Base_Turret* cross = Gift(*m_Room, Type_Turret::Cross);
    door.Take_Damage(300.0f, nullptr);
    ASSERT_TRUE(door.Get_Is_Timing_Immortal());
    // At this point the door stands at 120, where the first Cross held it. Removal has to clear
    // both the immunity and its timer.
    cross->Remove_Item_Success();
    EXPECT_FALSE(door.Get_Is_Immortal());
    EXPECT_FALSE(door.Get_Is_Timing_Immortal());
    // With no Cross in the room nothing holds the door: 120 - 30 = 90.
    door.Take_Damage(30.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 90.0f);
    ASSERT_NE(Gift(*m_Room, Type_Turret::Cross), nullptr);
    // 90 - 30 = 60 is below the limit, so the new Cross fires and sets 120 without waiting for the
    // old one's cooldown.
    door.Take_Damage(30.0f, nullptr);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 120.0f);
}

// ---- The shake ----

// What is tested: blows on a closed door, one of them in the middle of the previous shake, then blows
// while the door-protect item is on. Expected: a blow shakes the door model for half a second in its
// own plane and leaves it exactly where it rests; a protected door does not shake.
TEST_F(Door_Test, a_blow_shakes_the_door_for_half_a_second_and_leaves_it_where_it_rests)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_1);
    engine::Scene_Object* part = door.m_Model_Shake.Get();
    ASSERT_NE(part, nullptr);
    // Measured after the door has closed, so this is the spot each shake has to return to.
    const engine::Vec3 rest = part->Get_Local_Position();
    door.Take_Damage(10.0f, nullptr);
    Run_Seconds(0.2);
    EXPECT_NE(part->Get_Local_Position(), rest);
    // The shake must stay in the door's own plane; a change in z could alter what it is drawn in
    // front of.
    EXPECT_EQ(part->Get_Local_Position().z, rest.z);
    door.Take_Damage(10.0f, nullptr);   // mid-shake: starts again from rest
    EXPECT_EQ(part->Get_Local_Position(), rest);
    // This is 0.65 seconds after the first blow but only 0.45 after the second, so the door still
    // shaking proves that the second blow restarted the half second.
    Run_Seconds(0.45);
    EXPECT_NE(part->Get_Local_Position(), rest);
    Run_Seconds(0.1);
    EXPECT_EQ(part->Get_Local_Position(), rest);

    // Protection stops both the shake and the loss of health, so the position and the health are
    // compared together.
    Player(Type_Player::Player_1).Notify_Item_Support_Door_Protect(true);
    ASSERT_TRUE(door.Get_Is_Using_Item_SP_Door_Protect());
    const float health = door.Get_Curr_HP();
    door.Take_Damage(10.0f, nullptr);
    Run_Seconds(0.2);
    EXPECT_EQ(part->Get_Local_Position(), rest);
    EXPECT_EQ(door.Get_Curr_HP(), health);
}

// A blow can land while the door is still sliding shut (a monster that followed its occupant).
TEST_F(Door_Test, a_blow_while_the_door_slides_shut_leaves_its_model_where_it_rests)
{
    // The room is set up by hand because Owned_Door returns only once the door has closed, and the
    // blow has to land before that.
    Room_Controller& room = Make_Room(2);
    Door_Controller& door = *room.Get_Door_Of_Room();
    engine::Scene_Object* part = door.m_Model_Shake.Get();
    ASSERT_NE(part, nullptr);
    // A rest position other than zero catches a shake that ends by setting the model to the
    // origin. It is set before the first frame so that first-run steps already find it.
    const engine::Vec3 rest{0.0f, 0.1f, 0.0f};
    part->Set_Local_Position(rest);
    Run_Frames(1);
    room.Get_Bed_Controller()->Set_Player_Owner(Type_Player::Player_2);
    room.Get_Bed_Controller()->Set_Enabled(false);
    Run_Seconds(0.3);
    door.Take_Damage(10.0f, nullptr);
    EXPECT_EQ(part->Get_Local_Position(), rest);
    // The second blow lands 0.75 seconds into the slide. Its shake runs until about 1.25, past the
    // closing at 1.0, so the two movements overlap.
    Run_Seconds(0.45);
    door.Take_Damage(10.0f, nullptr);   // still shaking when the door has closed
    Run_Seconds(0.4);
    ASSERT_TRUE(door.Get_Is_Door_Closed());
    Run_Seconds(0.2);
    EXPECT_EQ(part->Get_Local_Position(), rest);
    // One more blow on the closed door shows that the rest position was not changed by the
    // overlap.
    door.Take_Damage(10.0f, nullptr);
    Run_Seconds(0.6);
    EXPECT_EQ(part->Get_Local_Position(), rest);
}

// Before a room has an owner its door has no maximum health and stands at 0. A blow must be
// dropped before the death check, or this door would count as broken at once.
TEST_F(Door_Test, a_door_whose_owner_has_no_match_state_takes_no_damage)
{
    Room_Controller& room = Make_Room(2);
    Run_Frames(1);
    Door_Controller* door = room.Get_Door_Of_Room();
    Fake_Boss& boss = Boss();
    door->Take_Damage(50.0f, &boss);
    EXPECT_EQ(door->Get_Curr_HP(), 0.0f);
    EXPECT_TRUE(boss.m_Percents.empty());
    EXPECT_NE(room.Get_Door_Of_Room(), nullptr);
}

// ---- Repairs ----

TEST_F(Door_Test, three_repair_stations_heal_six_percent_a_match_tick_and_stop_at_full_health)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_2, 5);
    // Gifts are not held to the build panel's limit of one repair station, which is how three can
    // stand in one room.
    for (int i = 0; i < 3; ++i) ASSERT_NE(Gift(*m_Room, Type_Turret::Repair_Station), nullptr);
    door.Take_Damage(200.0f, nullptr);
    // Each station heals 2 % of the maximum, so three lift 50 % to 56 %. No game time passes in
    // this test, so nothing that heals by the second is mixed in.
    Tick();
    EXPECT_FLOAT_EQ(door.Get_Curr_Percent_HP(), 0.56f);
    // Ten more ticks offer 60 % where only 44 % is lacking, so the health has to stop at 400.
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 400.0f);
}

TEST_F(Door_Test, a_computer_owner_uses_the_repair_skill_at_half_health_ten_percent_a_second_for_five_seconds)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_2);
    door.Take_Damage(220.0f, nullptr);   // 45 %
    Tick();
    EXPECT_TRUE(door.Get_Is_Lock_Skill_1());
    // Five steps of 10 % lift 45 % to 95 %; the further second below shows that there is no sixth
    // step.
    Run_Seconds(5.1);
    EXPECT_FLOAT_EQ(door.Get_Curr_Percent_HP(), 0.95f);
    Run_Seconds(1.0);
    EXPECT_FLOAT_EQ(door.Get_Curr_Percent_HP(), 0.95f);
    // 380 - 300 = 80, which is low enough to call for the skill again while it is cooling down.
    door.Take_Damage(300.0f, nullptr);
    Tick();   // still cooling down
    Run_Seconds(2.0);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 80.0f);
    // 30.1 seconds have now passed since the skill started, so the next tick may start it again.
    // One step of 40 then makes 120.
    Run_Seconds(22.0);
    Tick();
    EXPECT_TRUE(door.Get_Is_Lock_Skill_1());
    Run_Seconds(1.05);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 120.0f);
}

// No tick is sent here: the button signal alone starts the repair, at any health, and two steps of
// 40 lift 200 to 280.
TEST_F(Door_Test, the_humans_skill_button_starts_the_repair_whenever_it_is_pressed)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_1);
    door.Take_Damage(200.0f, nullptr);
    Player(Type_Player::Player_1).Notify_Active_Skill_1(true);
    Run_Seconds(2.05);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 280.0f);
}

// ---- Burning ----

TEST_F(Door_Test, a_burning_door_with_three_repair_stations_loses_sixteen_percent_a_second_and_burns_stack)
{
    // A bare door burns at 10 % a second, and each repair station adds its 2 % to the loss instead
    // of healing it. Three stations make 16 %, which is 64 of 400.
    Door_Controller& door = Owned_Door(Type_Player::Player_1, 5);
    for (int i = 0; i < 3; ++i) ASSERT_NE(Gift(*m_Room, Type_Turret::Repair_Station), nullptr);
    // The first loss comes with the call itself, the next a second later: 400, 336, 272.
    door.Update_Status_Burn_Door();
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 336.0f);
    Run_Seconds(1.01);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 272.0f);
    // A second burn has its own timer and also bites at once: 272 - 64 = 208. In the following
    // second both take their share: 208 - 128 = 80.
    door.Update_Status_Burn_Door();
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 208.0f);
    Run_Seconds(1.0);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 80.0f);
}

// ---- Alerts ----

TEST_F(Door_Test, the_humans_door_alerts_below_half_and_below_thirty_percent_at_most_once_in_ten_seconds)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_1);
    door.Take_Damage(210.0f, nullptr);   // 47.5 %
    door.Take_Damage(80.0f, nullptr);    // 27.5 %
    using A = Type_Alert;
    EXPECT_EQ(Screens().Get_Alerts_Shown(), (std::vector<A>{A::Door_HP_Lower_50, A::Door_HP_Lower_30}));
    // The door is already under both limits, so these blows cross none and show no further banner.
    for (int i = 0; i < 4; ++i) door.Take_Damage(1.0f, nullptr);
    EXPECT_EQ(Screens().Get_Alerts_Shown().size(), 2u);
    // Repaired above half and hit again within ten seconds: the flag is set again, the banner waits.
    Gift(*m_Room, Type_Turret::Repair_Station);
    // The blows left 106. One station gives 8 a tick, so 15 ticks make 226, or 56.5 %, which is
    // above half again.
    for (int i = 0; i < 15; ++i) Tick();
    // 226 - 100 = 126 is 31.5 %, so only the limit at half is crossed a second time. No game time
    // has passed since the first banner, so it is held back.
    door.Take_Damage(100.0f, nullptr);
    EXPECT_EQ(Screens().Get_Alerts_Shown().size(), 2u);
}

TEST_F(Door_Test, a_computers_door_raises_no_alerts)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_2);
    // This leaves 25 %, under both limits, so a human's door would have shown both banners.
    door.Take_Damage(300.0f, nullptr);
    EXPECT_TRUE(Screens().Get_Alerts_Shown().empty());
}

// ---- Death and saves ----

// What is tested: a computer's door breaks while a monster hits it and two wait in line, then it is hit
// and burnt again. Expected: the door is gone (no tile replaces it), the hitter and both waiting monsters
// are told once, and every later blow or burn tick does nothing.
TEST_F(Door_Test, a_door_dies_once_and_tells_its_monsters_once)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_2);
    Room_Controller& room = *m_Room;
    Fake_Boss& hitter = Boss();
    Fake_Boss& first = Boss();
    Fake_Boss& second = Boss();
    room.Add_Boss_Line_Up(first);
    room.Add_Boss_Line_Up(second);
    const int tiles = room.Get_Count_Ground_Can_Build();
    // The burn starts first so that its timer is still pending when the door dies. It takes 40 at
    // once, so the blow of 400 is more than the remaining 360.
    door.Update_Status_Burn_Door();
    door.Take_Damage(400.0f, &hitter);
    EXPECT_TRUE(door.Get_Is_Die());
    EXPECT_EQ(room.Get_Door_Of_Room(), nullptr);
    EXPECT_TRUE(room.Check_Bed_Not_Kill());
    EXPECT_EQ(room.Get_Count_Ground_Can_Build(), tiles);
    EXPECT_FALSE(Player(Type_Player::Player_2).Check_Has_Turret(Type_Turret::Door));
    door.Take_Damage(5.0f, &hitter);
    // Calling the death step directly must do nothing a second time either, since the burn and the
    // blows can both lead to it.
    door.On_Died();
    door.Update_Status_Burn_Door();
    EXPECT_EQ(hitter.m_Door_Broken, 1);
    EXPECT_EQ(first.m_Door_Broken, 1);
    EXPECT_EQ(second.m_Door_Broken, 1);
    // Long enough for several burn steps; a timer that outlived the door would report its death
    // again here.
    Run_Seconds(3.0);
    EXPECT_EQ(hitter.m_Door_Broken, 1);
    EXPECT_EQ(room.Get_Position_Door(), (engine::Vec3{0.0f, -1.8f, 0.0f}));   // the last known spot
}

// What is tested: the human's door falls three times with the fix-door panel always accepting.
// Expected: the first two falls are saved (an interstitial, then the panel with 2 and 1 saves left; a
// level up, full health, game time running again); the third is final.
TEST_F(Door_Test, the_humans_door_is_saved_twice_a_match_and_the_third_fall_is_final)
{
    // The counter of shown interstitials is shared by the whole program, so it is reset before the
    // count and again after it.
    Ads_Controller::Reset_Stand_In();
    Door_Controller& door = Owned_Door(Type_Player::Player_1);
    door.Take_Damage(400.0f, nullptr);
    EXPECT_FALSE(door.Get_Is_Die());
    EXPECT_EQ(door.Get_Level_Curr(), 1);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 510.0f);
    // The game must not stay paused once the panel has been answered.
    EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 1.0f);
    door.Take_Damage(510.0f, nullptr);
    EXPECT_EQ(door.Get_Level_Curr(), 2);
    // No saves are left after the second fall, so the third makes no offer and the list below
    // stays at two entries.
    EXPECT_EQ(door.Get_Count_Save_Door_By_Ads(), 0);
    door.Take_Damage(650.0f, nullptr);
    EXPECT_TRUE(door.Get_Is_Die());
    EXPECT_EQ(Screens().m_Fix_Door_Offers, (std::vector<int>{2, 1}));
    EXPECT_EQ(Ads_Controller::Get_Count_Interstitial(), 2);
    Ads_Controller::Reset_Stand_In();
}

// Each case takes away one condition for a save: the player's consent, a human owner, the normal
// play mode, or screens to ask through. The door must die within the blow itself.
TEST_F(Door_Test, a_save_refused_a_computers_door_or_the_monster_mode_breaks_the_door_at_once)
{
    struct Case { const char* name; Type_Player owner; bool is_Fix; bool is_Boss_Mode; bool has_Screens; };
    for (const Case& c : {Case{"refused", Type_Player::Player_1, false, false, true},
                          Case{"computer", Type_Player::Player_2, true, false, true},
                          Case{"monster_mode", Type_Player::Player_1, true, true, true},
                          Case{"no_screens", Type_Player::Player_1, true, false, false}}) {
        // The answer, the mode and the screens are set before the door is made, so nothing in the
        // case runs under the previous case's settings.
        Screens().m_Fix_Door = c.is_Fix;
        DataSaved::Set_Type_Mode_Play(c.is_Boss_Mode ? Type_Mode_Play::Boss : Type_Mode_Play::Player);
        if (!c.has_Screens) Screens().Get_Object().Set_Active(false);
        Door_Controller& door = Owned_Door(c.owner);
        door.Take_Damage(400.0f, nullptr);
        EXPECT_TRUE(door.Get_Is_Die()) << c.name;
        EXPECT_EQ(Get_Engine().Get_Time().Get_Time_Scale(), 1.0f) << c.name;
        Screens().Get_Object().Set_Active(true);
        // Player_1 is used in three of the cases, so the room is given up before the next case
        // hands that slot another one.
        m_Room->Set_Player_Owner(Type_Player::None);
    }
    DataSaved::Set_Type_Mode_Play(Type_Mode_Play::Player);
}

// A save at the last level has no level to rise to: the door keeps its level and is repaired.
TEST_F(Door_Test, a_save_at_the_last_level_repairs_the_door_without_reading_past_the_table)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_1);
    Data_Player& human = Player(Type_Player::Player_1);
    human.Increase_Coin(1000, false);
    // The three upgrades cost 40 + 55 + 75 = 170 coins and lead to level 3, the last of the four
    // entries counted from 0.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Utils::Update_Turret(false, &human, Type_Player::Player_1, door.Get_Price_Upgrade(), &door));
    ASSERT_EQ(door.Get_Level_Curr(), 3);
    // The blow takes all 800, so the full health afterwards can only come from the save.
    door.Take_Damage(800.0f, nullptr);
    EXPECT_FALSE(door.Get_Is_Die());
    EXPECT_EQ(door.Get_Level_Curr(), 3);
    EXPECT_FLOAT_EQ(door.Get_Curr_HP(), 800.0f);
}

// ---- Attack spots and tutorial ----

TEST_F(Door_Test, monsters_at_a_door_facing_down_stand_at_tenths_from_minus_four_to_plus_three)
{
    Door_Controller& door = Owned_Door(Type_Player::Player_2);
    const float x = door.Get_Position_Door().x;
    std::set<int> tenths;
    bool left = false;
    bool right = false;
    // The spot is drawn anew on each call. With eight possible spots, 400 draws make it
    // practically certain that each turns up, so the whole set can be compared.
    for (int i = 0; i < 400; ++i) {
        // Rounding to whole tenths removes the float error of the subtraction; cutting off instead
        // could turn 0.3 into 2.
        tenths.insert(static_cast<int>(std::lround((door.Get_Position_Door_Attack(Type_Player::Boss_Dracula).x - x) * 10.0f)));
        const float shift = door.Get_Position_Door_Attack(Type_Player::Boss_Minotaurus).x - x;
        // Boss_Minotaurus stands 0.4 to 0.6 to one side and not in front of the middle. The small
        // margin allows for float error at both ends.
        EXPECT_GE(std::abs(shift), 0.4f - 1e-5f);
        EXPECT_LE(std::abs(shift), 0.6f + 1e-5f);
        left = left || shift < 0.0f;
        right = right || shift > 0.0f;
    }
    EXPECT_EQ(tenths, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
    EXPECT_TRUE(left && right);
    // A door facing left has no spread: the attack spot is the door position itself.
    door.Set_Direction_Door(Type_Direction::Left);
    EXPECT_EQ(door.Get_Position_Door_Attack(Type_Player::Boss_Dracula), door.Get_Position_Door());
}

// The check is not a plain question: a true answer uses up the threshold, so asking again at the
// same health gives false. A caller should ask once and keep the answer.
TEST_F(Door_Test, the_tutorial_monster_is_sent_on_at_each_health_threshold_once)
{
    DataSaved::Set_Is_Complete_Tutorial(false);
    DataSaved::Set_Current_Loading_Level(0);
    Door_Controller& door = Owned_Door(Type_Player::Player_1);
    EXPECT_FALSE(door.Check_Tut_Move_Other_Door());
    door.Take_Damage(100.0f, nullptr);   // 75 %
    EXPECT_TRUE(door.Check_Tut_Move_Other_Door());
    EXPECT_FALSE(door.Check_Tut_Move_Other_Door());
    door.Take_Damage(100.0f, nullptr);   // 50 %
    EXPECT_TRUE(door.Check_Tut_Move_Other_Door());
    EXPECT_FALSE(door.Check_Tut_Move_Other_Door());
}

// ---- In a match ----

class Door_Match_Test : public Match_Room_Fixture {};

TEST_F(Door_Match_Test, a_repairers_door_gains_ten_percent_for_the_human_and_thirty_for_a_computer_with_its_perk)
{
    // The perk and both characters are set before the match starts, because the occupants are made
    // from the record.
    DataSaved::Set_Unlock_Skill_Tree_Player(Type_Skill_Tree::Skill_23_Skill_2_Repairer, true);
    Set_Record(2, 120);
    m_Record->m_All_Player_Join_Game[0].type_Character = Type_Character::Repairer;
    m_Record->m_All_Player_Join_Game[1].type_Character = Type_Character::Repairer;
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    // The human's room is ready first; the computer has to walk to its own, so the loop waits
    // until both are occupied.
    ASSERT_TRUE(Run_Until([&] { return Registry()->Get_Count_All_Room_Has_Player() == 2; }, 20.0));
    for (const auto& handle : Registry()->Get_All_Room_Has_Player()) {
        Door_Controller* door = handle->Get_Door_Of_Room();
        Data_Player& owner = Player(door->Get_Type_Player());
        owner.Increase_Coin(100, false);
        ASSERT_TRUE(Utils::Update_Turret(owner.Get_Is_AI(), &owner, door->Get_Type_Player(), door->Get_Price_Upgrade(), door));
        // One upgrade brings the table value to 510, so the human's door gets 561 and the
        // computer's 663.
        EXPECT_FLOAT_EQ(door->Get_Max_HP(), owner.Get_Is_AI() ? 510.0f * 1.3f : 510.0f * 1.1f);
    }
}

TEST_F(Door_Match_Test, the_humans_door_burns_when_the_challenge_burn_signal_fires)
{
    DataSaved::Set_Type_Mode_Gameplay_Playing(Type_Mode_Gameplay::Challenge);
    Set_Record(1, 120);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Door_Controller* door = room->Get_Door_Of_Room();
    // Gives the door time to close and get its health before the signal comes.
    Run_Seconds(1.1);
    Controller().Get_Live_Data_Start_Burn_Door()->Set_Value(true);
    // The first burn step comes with the signal, and without repair stations it takes 10 %.
    EXPECT_FLOAT_EQ(door->Get_Curr_Percent_HP(), 0.9f);
}

TEST_F(Door_Match_Test, the_witchs_poison_is_thrown_once_per_fifteen_seconds_while_monsters_attack)
{
    DataSaved::Set_Is_Unlock_Skill_2(Type_Character::Witch, true);
    Set_Record(1, 120);
    m_Record->m_All_Player_Join_Game[0].type_Character = Type_Character::Witch;
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->Get_Is_Unlock_Skill_2_Witch());
    Match_Boss& boss = Get_Scene().Create_Object("Boss").Add_Component<Match_Boss>();
    // An attacker joining while the skill is ready triggers the throw at once, which is seen here
    // through the cooldown it starts.
    room->Set_Status_Attacking(boss);
    EXPECT_TRUE(room->Get_Is_CD_Skill_2_Witch());
    Run_Seconds(14.9);
    EXPECT_TRUE(room->Get_Is_CD_Skill_2_Witch());
    // The attacker leaves just before the 15 seconds are up; had it stayed, the end of the
    // cooldown would have started another throw and the flag would still be set.
    room->Stop_Status_Attacking(boss);
    Run_Seconds(0.2);
    EXPECT_FALSE(room->Get_Is_CD_Skill_2_Witch());   // nobody attacks: no new throw
    room->Set_Status_Attacking(boss);
    EXPECT_TRUE(room->Get_Is_CD_Skill_2_Witch());
}

TEST_F(Door_Match_Test, a_priest_gets_a_holy_water_that_cannot_be_tapped_when_it_takes_its_room)
{
    Set_Record(1, 120);
    m_Record->m_All_Player_Join_Game[0].type_Character = Type_Character::Priest;
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Player(Type_Player::Player_1).Get_Sum_Holy_Water_Builded(), 1);
    Base_Turret* holy_Water = nullptr;
    // The item is found among the room's children by its type, since it is given when the room is
    // taken and no call here returns it.
    for (engine::Scene_Object* child : room->Get_Object().Get_Children())
        if (Base_Turret* item = child->Get_Component<Base_Turret>(); item && item->Get_Type_Turret() == Type_Turret::Holy_Water)
            holy_Water = item;
    ASSERT_NE(holy_Water, nullptr);
    EXPECT_FALSE(holy_Water->Get_Is_Can_Click());
    // The match's interface records every panel request it is asked for.
    ASSERT_NE(Defence_Screens::Instance(), nullptr);
    Defence_Screens& screens = *Defence_Screens::Instance();
    // The count is compared with its value before the click, so panels requested earlier in the
    // match do not matter.
    const int before = screens.Get_Count_Open_UI_Upgrade();
    holy_Water->On_Ready_Click_Turret();
    EXPECT_EQ(screens.Get_Count_Open_UI_Upgrade(), before);
    // The same click on the door does open a panel, which proves that the unchanged count above
    // comes from the holy water and not from screens that ignore requests.
    room->Get_Door_Of_Room()->On_Ready_Click_Turret();
    EXPECT_EQ(screens.Get_Count_Open_UI_Upgrade(), before + 1);
}

TEST_F(Door_Match_Test, builds_and_upgrades_do_nothing_once_the_match_has_ended)
{
    Set_Record(1, 120);
    Room_Controller* room = Start_And_Sleep();
    ASSERT_NE(room, nullptr);
    Data_Player& human = Player(Type_Player::Player_1);
    Run_Seconds(1.1);
    // With 1000 coins the turret at 80 and the bed upgrade at 50 are affordable, so a refusal
    // cannot be for lack of money.
    human.Increase_Coin(1000, false);
    const int free_Tiles = room->Get_Count_Ground_Can_Build();
    Controller().Show_UI_Win_Lose(Status_Win_Lose::Player_Mode_Win_Out_Of_Time);
    // Read after the match has ended, so that the comparison covers only the refused purchases and
    // not anything the ending itself might pay.
    const int coins = human.Get_Sum_Coin();
    EXPECT_FALSE(Utils::Buy_Turret_By_Player(room->Get_All_Ground_Can_Build()[0], Type_Turret::Turret));
    // A gift costs nothing and is refused as well, so the block does not depend on the price.
    EXPECT_EQ(room->Build_Turret_From_Gift(Type_Turret::Garlic, 1, false), nullptr);
    Bed_Controller* bed = room->Get_Bed_Controller();
    EXPECT_FALSE(Utils::Update_Turret(false, &human, Type_Player::Player_1, bed->Get_Price_Upgrade(), bed));
    EXPECT_EQ(human.Get_Sum_Coin(), coins);
    EXPECT_EQ(room->Get_Count_Ground_Can_Build(), free_Tiles);
    EXPECT_EQ(human.Get_Sum_Turret_Builded(), 0);
}

} // namespace
