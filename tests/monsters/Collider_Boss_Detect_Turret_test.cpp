// The item detector of a monster going for a sleeper: the smash, a stun during it, and its checks ending.
#include "monsters/Collider_Boss_Detect_Turret.h"

#include <gtest/gtest.h>

#include "defence/Base_Turret.h"
#include "defence/Bed_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Nav_Agent.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Animation.h"
#include "monsters/Boss_Manager.h"
#include "monsters/Boss_Movement.h"
#include "tests/support/Monster_Fixture.h"

namespace {

using engine::Vec2;

class Detect_Turret_Test : public test_support::Monster_Fixture {
protected:
    // A monster inside a computer occupant's room, beside an item built there, going for the sleeper.
    Base_Boss& Go_For_Sleeper_Past_An_Item()
    {
        Start_Until_Clock();
        Put_Human_To_Bed();
        m_Room = Registry()->Get_Room_Has_Player_By_Index(0);
        m_Occupant = m_Room->Get_Player_Owner();
        Base_Turret* item = m_Room->Build_Turret_From_Gift(Type_Turret::ATM, 1, false);
        EXPECT_NE(item, nullptr);
        m_Item = item;
        Base_Boss& boss = Spawn(Type_Player::Boss_Dracula);
        Run_Frames(2);
        const Vec2 at = item->Get_Object().Get_Position_2D();
        const Vec2 bed = m_Room->Get_Bed_Controller()->Get_Pos_Character().XY();
        // Half a cell from the item, on its far side from the bed, inside the room.
        const Vec2 away = (at - bed).Normalized();
        Vec2 start = at + away * 0.55f;
        if (!Registry()->Get_Nav_Mesh().Is_Walkable(start) || !m_Room->Check_Inside_In_Room(start.x, start.y))
            start = at - away * 0.55f;
        boss.Get_Object().Set_Position(start);
        boss.Set_Room_Attacking(m_Room);
        boss.Start_Move_Attack_Player();
        return boss;
    }
    static Collider_Boss_Detect_Turret& Detector(Base_Boss& boss) { return *boss.m_Collider_Detect_Target.Get(); }

    Room_Controller* m_Room = nullptr;
    Type_Player m_Occupant = Type_Player::None;
    engine::Handle<Base_Turret> m_Item;
};

// What is tested: a monster on its way to a sleeper bumps into an item, then into the bed. Expected: it
// stops, strikes the item without harming a door, and a second later the item is gone and the walk goes
// on, with none of the detector's checks left running; the bed then dies the same way, and the kill is
// the monster's (its occupant and the clock second in the report).
TEST_F(Detect_Turret_Test, an_item_in_the_way_is_smashed_and_the_walk_resumes_with_no_check_left_running)
{
    Base_Boss& boss = Go_For_Sleeper_Past_An_Item();
    ASSERT_TRUE(Run_Until([&] { return Detector(boss).Get_Is_Lock_Target(); }, 1.0));
    EXPECT_EQ(Detector(boss).Get_Turret_Attacking(), m_Item.Get());
    EXPECT_FALSE(Movement(boss).m_Agent->Is_Enabled());
    EXPECT_EQ(Animation(boss).Get_Current_Anim(), Type_Animation::Attack);
    EXPECT_TRUE(Animation(boss).Get_Is_Force_Attack());
    const double locked = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return !m_Item; }, 2.0));
    EXPECT_NEAR(Game_Time() - locked, 1.0, 0.03);
    EXPECT_TRUE(Movement(boss).Get_Is_Moving());
    EXPECT_TRUE(Movement(boss).m_Agent->Is_Enabled());
    EXPECT_FALSE(Detector(boss).Get_Is_Checking());

    ASSERT_TRUE(Run_Until([&] { return Detector(boss).Get_Is_Lock_Target(); }, 5.0));
    EXPECT_EQ(Detector(boss).Get_Turret_Attacking(), m_Room->Get_Bed_Controller());
    ASSERT_TRUE(Run_Until([&] { return !m_Room->Get_Bed_Controller(); }, 3.0));
    Run_Seconds(1.0);
    EXPECT_FALSE(Detector(boss).Get_Is_Checking());
    const std::vector<Boss_Report>& reports = Boss_Manager::Instance()->Get_Reports();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_EQ(reports[0].m_Kills.size(), 1u);
    EXPECT_EQ(reports[0].m_Kills[0].m_Occupant, m_Occupant);
    EXPECT_GT(reports[0].m_Kills[0].m_Clock_Second, 0);
    EXPECT_LE(reports[0].m_Kills[0].m_Clock_Second, Controller().Get_Time_Increase());
}

// What is tested: detection switched off while an item is locked. Expected: every check ends at once; the
// item lives on and the walk is not resumed by a leftover check.
TEST_F(Detect_Turret_Test, switching_detection_off_ends_every_check)
{
    Base_Boss& boss = Go_For_Sleeper_Past_An_Item();
    ASSERT_TRUE(Run_Until([&] { return Detector(boss).Get_Is_Lock_Target(); }, 1.0));
    ASSERT_TRUE(Detector(boss).Get_Is_Checking());
    boss.Set_Active_Collider_Detect_Target(false);
    EXPECT_FALSE(Detector(boss).Get_Is_Checking());
    EXPECT_FALSE(Detector(boss).Get_Is_Lock_Target());
    Run_Seconds(2.0);
    EXPECT_TRUE(m_Item);
    EXPECT_FALSE(Movement(boss).m_Agent->Is_Enabled());
}

// What is tested: the monster is stunned as it locks on the item. Expected: it waits out the stun, then
// strikes, and the item dies a second after the strike, not before.
TEST_F(Detect_Turret_Test, a_monster_stunned_at_an_item_strikes_once_the_stun_ends_and_the_item_dies_a_second_later)
{
    Base_Boss& boss = Go_For_Sleeper_Past_An_Item();
    ASSERT_TRUE(Run_Until([&] { return Detector(boss).Get_Is_Lock_Target(); }, 1.0));
    boss.Set_Stun_Boss();
    Run_Seconds(3.0);
    EXPECT_TRUE(m_Item);
    EXPECT_EQ(Animation(boss).Get_Current_Anim(), Type_Animation::Idle);
    boss.Reset_Status_Stun();
    ASSERT_TRUE(Run_Until([&] { return Animation(boss).Get_Current_Anim() == Type_Animation::Attack; }, 0.5));
    const double strike = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return !m_Item; }, 2.0));
    EXPECT_NEAR(Game_Time() - strike, 1.0, 0.03);
}

} // namespace
