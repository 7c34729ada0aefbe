// A monster's body clips: names by kind, their pace, the hit flash, and the blow that lands on the door.
#include "monsters/Boss_Animation.h"

#include <gtest/gtest.h>

#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Skeleton_Animation.h"
#include "match/Level_Controller.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Movement.h"
#include "tests/support/Monster_Fixture.h"

#include <string>

namespace {

using engine::Vec2;

class Boss_Animation_Test : public test_support::Monster_Fixture {
protected:
    // A monster that stands at the attack spot of the human's door and strikes it (the human builds
    // nothing, so the door's health changes only by the blows).
    Base_Boss& Strike_A_Door(Type_Player kind)
    {
        Start_Until_Clock();
        Put_Human_To_Bed();
        m_Room = Room_Of(Type_Player::Player_1);
        m_Door = m_Room->Get_Door_Of_Room();
        EXPECT_TRUE(Run_Until([&] { return m_Door->Get_Is_Door_Closed(); }, 2.0));
        Base_Boss& boss = Spawn(kind);
        Run_Frames(2);
        boss.Set_Room_Attacking(m_Room);
        boss.Get_Object().Set_Position(m_Room->Get_Position_Door_Attack(kind).XY());
        boss.Move_And_Attack_Door();
        Run_Frames(1);
        return boss;
    }
    Room_Controller* m_Room = nullptr;
    Door_Controller* m_Door = nullptr;
};

// What is tested: each kind of request on the body. Expected: the clip the kind names (the werewolf's
// second strike is "attack-2"), looping but for the death, strikes and runs paced so that one cycle
// lasts the seconds asked for, the others at their own pace; a repeated request changes nothing, a new
// pace restarts the clip; the hit flash shows exactly while a strike plays.
TEST_F(Boss_Animation_Test, a_request_plays_the_kinds_clip_paced_to_the_seconds_asked_for)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    struct Case {
        Type_Player kind;
        Type_Animation type;
        float seconds;
        const char* clip;
        bool loops;
        float time_Scale;   // 0: the clip keeps the pace it had
        bool flash;
    };
    const Case cases[] = {
        {Type_Player::Boss_Dracula, Type_Animation::Attack, 0.5f, "attack", true, 0.8f / 0.5f, true},
        {Type_Player::Boss_Dracula, Type_Animation::Run, 0.5f, "run", true, 0.4f / 0.5f, false},
        {Type_Player::Boss_Dracula, Type_Animation::Move, 1.2f, "move", true, 0.6f / 1.2f, false},
        {Type_Player::Boss_Medusa, Type_Animation::Attack2, 2.0f, "attack2", true, 1.0f / 2.0f, true},
        {Type_Player::Boss_Were_Wolf, Type_Animation::Attack2, 0.5f, "attack-2", true, 1.0f / 0.5f, true},
        {Type_Player::Boss_Were_Wolf, Type_Animation::Attack_SKill_C, 1.0f, "attack-2", true, 1.0f, true},
        {Type_Player::Boss_Succubus, Type_Animation::Idle, 3.0f, "idle", true, 0.0f, false},
        {Type_Player::Boss_Minotaurus, Type_Animation::Die, 3.0f, "die", false, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        Base_Boss& boss = Spawn(c.kind);
        Run_Frames(1);
        boss.Set_Stun_Boss();   // the brain asks for nothing more meanwhile
        Boss_Animation& animation = Animation(boss);
        engine::Skeleton_Animation& body = *animation.m_Anim;
        body.Set_Time_Scale(0.25f);
        animation.Play_Animation(c.type, c.seconds, false);
        EXPECT_EQ(body.Get_Current_Name(), c.clip);
        EXPECT_EQ(animation.Get_Name_Anim(), c.clip);
        EXPECT_EQ(body.Is_Looping(), c.loops);
        EXPECT_FLOAT_EQ(body.Get_Time_Scale(), c.time_Scale > 0.0f ? c.time_Scale : 0.25f);
        EXPECT_EQ(animation.Get_Is_Active_Anim_Door_Attack(), c.flash);
        Run_Frames(3);
        const float time = body.Get_Time();
        animation.Play_Animation(c.type, c.seconds, false);
        EXPECT_FLOAT_EQ(body.Get_Time(), time) << "a repeated request restarted the clip";
        animation.Play_Animation(c.type, c.seconds * 2.0f, false);
        EXPECT_FLOAT_EQ(body.Get_Time(), 0.0f) << "a new pace did not restart the clip";
        boss.Force_Boss_Die();
    }
}

// What is tested: a Dracula (Easy: 10 a blow, a strike a second) at a door. Expected: one blow a
// second, each on the clip's "attack" event, the hit flash on the door; a forced strike deals nothing.
TEST_F(Boss_Animation_Test, the_attack_event_of_a_strike_damages_the_door_unless_the_strike_is_forced)
{
    Base_Boss& boss = Strike_A_Door(Type_Player::Boss_Dracula);
    ASSERT_NE(m_Door, nullptr);
    EXPECT_TRUE(boss.Get_Is_Registered_Attacking());
    EXPECT_EQ(Animation(boss).Get_Current_Anim(), Type_Animation::Attack);
    EXPECT_TRUE(Animation(boss).Get_Is_Active_Anim_Door_Attack());
    EXPECT_EQ(Animation(boss).m_Anim_Attack->Get_Object().Get_Position_2D(), m_Door->Get_Object().Get_Position_2D());
    const float start = m_Door->Get_Curr_HP();
    Run_Seconds(3.0);
    EXPECT_FLOAT_EQ(start - m_Door->Get_Curr_HP(), 3 * boss.Get_Damage());

    boss.Cancel_Invoke("Start_Attack");
    Animation(boss).Play_Animation(Type_Animation::Attack, 1.0f, true);
    const float held = m_Door->Get_Curr_HP();
    Run_Seconds(3.0);
    EXPECT_FLOAT_EQ(m_Door->Get_Curr_HP(), held);
}

// What is tested: strikes begun at a door, then, before the blow (half a second in), a stun, and later a
// death. Expected: neither strike deals anything; the end of the stun starts the strikes again.
TEST_F(Boss_Animation_Test, a_monster_stunned_or_dead_before_the_blow_of_its_strike_deals_nothing)
{
    Base_Boss& boss = Strike_A_Door(Type_Player::Boss_Dracula);
    ASSERT_NE(m_Door, nullptr);
    const float start = m_Door->Get_Curr_HP();
    Run_Seconds(0.2);
    boss.Set_Stun_Boss();
    Run_Seconds(1.5);
    EXPECT_FLOAT_EQ(m_Door->Get_Curr_HP(), start);
    boss.Reset_Status_Stun();
    Run_Seconds(0.6);
    EXPECT_FLOAT_EQ(start - m_Door->Get_Curr_HP(), boss.Get_Damage());
    Run_Seconds(0.6);   // the next strike has begun
    const float before_Death = m_Door->Get_Curr_HP();
    boss.Force_Boss_Die();
    Run_Seconds(2.0);
    EXPECT_FLOAT_EQ(m_Door->Get_Curr_HP(), before_Death);
    EXPECT_FALSE(m_Room->Check_Contain_In_Boss_Attacking(boss));
}

} // namespace
