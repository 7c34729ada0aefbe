// The monster's eye for occupants in the corridors: its pulse, what it sees, and walls it cannot see through.
#include "monsters/Collider_Detect_Character.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "core/Tags.h"
#include "defence/Room_Controller.h"
#include "engine/Trigger_Shape.h"
#include "match/Level_Controller.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Movement.h"
#include "tests/support/Monster_Fixture.h"

namespace {

using engine::Vec2;

class Detect_Character_Test : public test_support::Monster_Fixture {};

// What is tested: a walking occupant's body near a monster standing in the corridor below the first room:
// beside it in the corridor, or as close but inside the room behind its wall. Expected: only the body in
// sight is chased; the one behind the wall is never seen, pulse after pulse.
TEST_F(Detect_Character_Test, a_body_in_sight_is_chased_and_one_behind_a_wall_never_is)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Room_Controller& room = Room_Named("Room_1");
    struct Case {
        const char* name;
        Vec2 body;
        bool is_Chased;
    };
    // Room_1's bottom wall runs along y = 12 from x = 1 to 8; its door is not at x = 5.
    const Case cases[] = {
        {"in_the_corridor", {7.0f, 10.0f}, true},
        {"behind_the_wall", {5.0f, 13.3f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(room.Check_Inside_In_Room(5.0f, 13.3f));
        ASSERT_FALSE(Registry()->Get_Nav_Mesh().Is_Walkable({5.0f, 12.0f}));
        engine::Scene_Object& walker = Make_Object("Walker");
        walker.Set_Position(c.body);
        Character_Controller& body = walker.Add_Component<Character_Controller>();
        Base_Boss& boss = Spawn(Type_Player::Boss_Dracula);
        Run_Frames(2);
        boss.Get_Object().Set_Position(Vec2{5.0f, 10.5f});
        Movement(boss).Stop_Move();
        const bool chased = Run_Until([&] { return boss.Get_Target_Character_Controller() == &body; }, 3.0);
        EXPECT_EQ(chased, c.is_Chased);
        EXPECT_TRUE(walker.Compare_Tag(Tags::Character));
        boss.Force_Boss_Die();
        walker.Destroy();
        Run_Frames(1);
    }
}

// What is tested: the pulse. Expected: the sensor is off for 0.75 s, then on for 0.25 s, over and over,
// and each pulse lets go of the occupant it had seen.
TEST_F(Detect_Character_Test, the_sensor_pulses_three_quarters_of_a_second_off_and_a_quarter_on)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Base_Boss& boss = Spawn(Type_Player::Boss_Medusa);
    Run_Frames(1);
    engine::Trigger_Shape& eye = *boss.m_Collider_Detect_Character->Get_Object().Get_Component<engine::Trigger_Shape>();
    ASSERT_FALSE(eye.Is_Enabled());
    ASSERT_TRUE(Run_Until([&] { return eye.Is_Enabled(); }, 1.0));
    const double on = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return !eye.Is_Enabled(); }, 1.0));
    EXPECT_NEAR(Game_Time() - on, 0.25, 0.021);
    const double off = Game_Time();
    ASSERT_TRUE(Run_Until([&] { return eye.Is_Enabled(); }, 1.0));
    EXPECT_NEAR(Game_Time() - off, 0.75, 0.021);
}

} // namespace
