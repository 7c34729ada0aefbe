// Monster walks on the first story map: arrivals, facing, stop and resume, drawing order, the chase and its hand-over.
#include "monsters/Boss_Movement.h"

#include <gtest/gtest.h>

#include "characters/Character_Controller.h"
#include "defence/Bed_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Room_Controller.h"
#include "engine/Nav_Agent.h"
#include "engine/Skeleton_Renderer.h"
#include "engine/Sprite_Renderer.h"
#include "engine/World_Text.h"
#include "match/Game_Controller.h"
#include "match/Level_Controller.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Animation.h"
#include "tests/support/Monster_Fixture.h"
#include "ui/match/UI_Win_Lose.h"

#include <algorithm>
#include <vector>

namespace {

using engine::Vec2;

class Boss_Movement_Test : public test_support::Monster_Fixture {
protected:
    // A walkable corridor point between the two rows of rooms.
    static constexpr Vec2 k_Corridor{10.0f, 9.0f};
};

// What is tested: one monster of each kind, spawned at target levels 0..2 while the occupants sleep.
// Actions: each walks to the attack spot of a different occupied room's door, then into that room to
// its bed. Expected: it appears on a restore point, reaches its target level, never stands off the
// baked grid, faces the next corner of its path, arrives within 0.1 of each goal with exactly one
// callback each, and walks at its kind's speed from the content.
TEST_F(Boss_Movement_Test, each_kind_spawns_at_a_restore_point_and_walks_the_grid_to_a_door_spot_and_to_a_bed)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    const auto& rooms = Registry()->Get_All_Room_Has_Player();
    ASSERT_GE(rooms.size(), 3u);
    const std::vector<Vec2>& restores = m_Content.m_All_Maps[0].m_All_Point_Restore_Health;

    struct Walker {
        Base_Boss* boss;
        Room_Controller* room;
        Vec2 spot;
        int at_Door = 0;
        int at_Bed = 0;
        int off_Grid = 0;
        int wrong_Facing = 0;
    };
    std::vector<Walker> walkers;
    const Type_Player kinds[] = {Type_Player::Boss_Dracula, Type_Player::Boss_Succubus, Type_Player::Boss_Baital_Vampire,
                                 Type_Player::Boss_Were_Wolf, Type_Player::Boss_Minotaurus, Type_Player::Boss_Medusa};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        Base_Boss& boss = Spawn(kinds[i], static_cast<int>(i % 3));
        const Vec2 at = Position(boss);
        EXPECT_TRUE(std::any_of(restores.begin(), restores.end(), [&](Vec2 p) { return engine::Distance(p, at) < 1e-4f; }))
            << "kind " << static_cast<int>(kinds[i]) << " appeared at (" << at.x << ", " << at.y << ")";
        walkers.push_back({&boss, rooms[i % rooms.size()].Get()});
    }
    // Catch-up: two steps 0.2 s apart, then the announcement.
    Run_Seconds(1.0);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        EXPECT_EQ(walkers[i].boss->Get_Level_Curr(), static_cast<int>(i % 3));
        EXPECT_FALSE(walkers[i].boss->Get_Is_Increasing_Level_Auto());
    }

    for (Walker& w : walkers) {
        w.spot = w.room->Get_Position_Door_Attack(w.boss->m_Type_Boss).XY();
        Movement(*w.boss).Set_Start_Move_To_Point(w.spot, [&w] { ++w.at_Door; });
        const Data_Body_Boss* body = m_Content.Get_Body_Boss(w.boss->m_Type_Boss);
        ASSERT_NE(body, nullptr);
        EXPECT_FLOAT_EQ(Movement(*w.boss).m_Agent->m_Speed, body->m_Speed);
    }
    Run_Frames(1);
    const engine::Nav_Grid& grid = Registry()->Get_Nav_Mesh();
    auto watch = [&] {
        bool all = true;
        for (Walker& w : walkers) {
            Boss_Movement& movement = Movement(*w.boss);
            const Vec2 at = Position(*w.boss);
            if (!grid.Is_Walkable(at)) ++w.off_Grid;
            engine::Nav_Agent& agent = *movement.m_Agent;
            if (agent.Has_Path() && std::abs(agent.Get_Steering_Target().x - at.x) > 0.05f) {
                const Type_Direction expected = agent.Get_Steering_Target().x > at.x ? Type_Direction::Right : Type_Direction::Left;
                if (movement.Get_Curr_Direction() != expected || movement.Get_Direction_Look_At() != expected) ++w.wrong_Facing;
            }
            all = all && (w.at_Bed > 0 || (w.at_Door > 0 && !movement.Get_Is_Walking()));
        }
        return all;
    };
    ASSERT_TRUE(Run_Until([&] {
        watch();
        return std::all_of(walkers.begin(), walkers.end(), [](const Walker& w) { return w.at_Door > 0; });
    }, 40.0));
    for (Walker& w : walkers) {
        EXPECT_LT(engine::Distance(Position(*w.boss), w.spot), Boss_Movement::k_Distance_Arrived);
        Bed_Controller* bed = w.room->Get_Bed_Controller();
        ASSERT_NE(bed, nullptr);
        Movement(*w.boss).Set_Start_Move_To_Target(&bed->Get_Object(), [&w] { ++w.at_Bed; });
    }
    // The facing follows a new path from the next frame on.
    Run_Frames(1);
    ASSERT_TRUE(Run_Until([&] {
        watch();
        return std::all_of(walkers.begin(), walkers.end(), [](const Walker& w) { return w.at_Bed > 0; });
    }, 40.0));
    Run_Seconds(1.0);
    for (const Walker& w : walkers) {
        SCOPED_TRACE(static_cast<int>(w.boss->m_Type_Boss));
        EXPECT_EQ(w.at_Door, 1);
        EXPECT_EQ(w.at_Bed, 1);
        EXPECT_EQ(w.off_Grid, 0);
        EXPECT_EQ(w.wrong_Facing, 0);
        EXPECT_LT(engine::Distance(Position(*w.boss), w.room->Get_Bed_Controller()->Get_Pos_Character().XY()), 0.1f);
        EXPECT_FALSE(Movement(*w.boss).m_Agent->Is_Enabled());
    }
}

// What is tested: a stun in the middle of a walk. Expected: the monster stands still (agent off) for the
// whole stun, keeps its walk, and the end of the stun resumes the same walk, which arrives once.
TEST_F(Boss_Movement_Test, a_stun_mid_walk_stops_the_monster_and_its_end_resumes_the_same_walk)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Base_Boss& boss = Spawn(Type_Player::Boss_Dracula);
    Run_Frames(2);
    Room_Controller* room = Registry()->Get_Room_Has_Player_By_Index(0);
    ASSERT_NE(room, nullptr);
    const Vec2 goal = room->Get_Position_Door_Attack(Type_Player::Boss_Dracula).XY();
    int arrived = 0;
    Movement(boss).Set_Start_Move_To_Point(goal, [&] { ++arrived; });
    Run_Seconds(1.0);
    boss.Set_Stun_Boss();
    const Vec2 held = Position(boss);
    Run_Seconds(2.0);
    EXPECT_EQ(Position(boss), held);
    EXPECT_FALSE(Movement(boss).m_Agent->Is_Enabled());
    EXPECT_TRUE(Movement(boss).Get_Is_Moving_To_Point());
    EXPECT_EQ(Animation(boss).Get_Current_Anim(), Type_Animation::Idle);
    boss.Reset_Status_Stun();
    EXPECT_EQ(Animation(boss).Get_Current_Anim(), Type_Animation::Run);
    ASSERT_TRUE(Run_Until([&] { return arrived > 0; }, 30.0));
    Run_Seconds(0.5);
    EXPECT_EQ(arrived, 1);
    EXPECT_LT(engine::Distance(Position(boss), goal), Boss_Movement::k_Distance_Arrived);
}

// What is tested: a walk with a point to face on arrival, whose last step heads the other way.
// Expected: the monster ends facing that point.
TEST_F(Boss_Movement_Test, a_walk_with_a_look_at_point_ends_facing_it_whatever_its_last_step)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Base_Boss& boss = Spawn(Type_Player::Boss_Medusa);
    Run_Frames(2);
    boss.Get_Object().Set_Position(Vec2{8.0f, 9.0f});
    bool arrived = false;
    Movement(boss).Set_Start_Move_To_Point({12.0f, 9.0f}, {3.0f, 9.0f}, [&] { arrived = true; });
    Run_Frames(5);
    EXPECT_EQ(Movement(boss).Get_Curr_Direction(), Type_Direction::Right);
    ASSERT_TRUE(Run_Until([&] { return arrived; }, 10.0));
    EXPECT_EQ(Movement(boss).Get_Curr_Direction(), Type_Direction::Left);
    EXPECT_EQ(Movement(boss).Get_Direction_Look_At(), Type_Direction::Left);
}

TEST(Boss_Movement, the_drawing_order_puts_lower_monsters_and_hurt_ones_in_front)
{
    struct Case {
        int order_Default;
        float y;
        int real_Id;
        bool is_Hurt;
        int expected;
    };
    const Case cases[] = {
        {28, 3.7f, 5, false, 691},      // 28 - 37 + 200 + 500
        {28, 3.7f, 5, true, 1691},
        {32, -2.25f, 0, false, 254},    // trunc(22.5) = 22
        {40, 0.0f, 3, false, 540},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Boss_Movement::Compute_Sorting_Order(c.order_Default, c.y, c.real_Id, c.is_Hurt), c.expected) << c.y;
}

// What is tested: the live orders of a Medusa moved to y = 3.7: its body, label and bar follow the formula.
TEST_F(Boss_Movement_Test, the_body_label_and_bar_take_their_orders_every_frame)
{
    Start_Until_Clock();
    Put_Human_To_Bed();
    Base_Boss& boss = Spawn(Type_Player::Boss_Medusa);
    Run_Frames(2);
    Movement(boss).Stop_Move();
    boss.Get_Object().Set_Position(Vec2{10.0f, 3.7f});
    Run_Frames(1);
    const int base = Movement(boss).Get_Order_Layer_Default();
    const int order = base - 37 + 200 + 500;
    EXPECT_EQ(Movement(boss).Get_Order_In_Layer(), order);
    const engine::Scene_Object& look = *Movement(boss).m_Obj_Look_At;
    EXPECT_EQ(look.Get_Component<engine::Skeleton_Renderer>()->Get_Body_Renderer()->Get_Order_In_Layer(), order);
    EXPECT_EQ(Movement(boss).m_Label_Level->Get_Order_In_Layer(), order + 1980);
    EXPECT_EQ(Movement(boss).m_Bg_Health_Bar->Get_Order_In_Layer(), order + 2981);
    EXPECT_EQ(Movement(boss).m_Progress_Health_Bar->Get_Order_In_Layer(), order + 2982);
    EXPECT_EQ(base % 4, 0);
    EXPECT_GE(base, 4 * 7);
}

// ---- The chase ----

class Boss_Chase_Test : public Boss_Movement_Test {
protected:
    // The human stands in the corridor, `distance` to the left of a Dracula that had set off for a door
    // and stands still (its walk kept).
    Base_Boss& Set_Up_Chase(float distance)
    {
        Start_Until_Clock();
        Base_Boss& boss = Spawn(Type_Player::Boss_Dracula);
        Run_Frames(2);
        Human()->Get_Object().Set_Position(k_Corridor);
        boss.Get_Object().Set_Position(Vec2{k_Corridor.x + distance, k_Corridor.y});
        Movement(boss).Stop_Move();
        return boss;
    }
};

// What is tested: the human stands in the corridor within sight. Expected: the monster chases it, and at
// contact the 0.125 s repetition ends, the human is held and dies a second later, which loses the match.
TEST_F(Boss_Chase_Test, a_chase_ends_at_contact_and_the_caught_occupant_dies_a_second_later)
{
    Base_Boss& boss = Set_Up_Chase(3.0f);
    ASSERT_TRUE(Run_Until([&] { return Movement(boss).Get_Is_Moving_Attack_Character(); }, 3.0));
    EXPECT_TRUE(Movement(boss).Get_Is_Chase_Repeating());
    EXPECT_EQ(Human()->Get_Boss_Follow(), &boss);
    ASSERT_TRUE(Run_Until([&] { return !Movement(boss).Get_Is_Moving_Attack_Character(); }, 3.0));
    const double contact = Game_Time();
    EXPECT_FALSE(Movement(boss).Get_Is_Chase_Repeating());
    EXPECT_LT(engine::Distance_Squared(Position(boss), Human()->Get_Object().Get_Position_2D()), 4.0f);
    EXPECT_EQ(Animation(boss).Get_Current_Anim(), Type_Animation::Attack);
    EXPECT_TRUE(Animation(boss).Get_Is_Force_Attack());
    EXPECT_TRUE(Human()->Get_Is_Lock_Move());
    ASSERT_TRUE(Run_Until([&] { return Controller().Get_Is_Show_UI_Win_Lose(); }, 3.0));
    EXPECT_NEAR(Game_Time() - contact, 1.0, 0.03);
    EXPECT_EQ(Result().Get_Status(), Status_Win_Lose::Player_Mode_Lose);
}

// What is tested: a stun while chasing. Expected: the chase and its repetition end at once, the human is
// let go (no longer followed), and the end of the stun sends the monster back to a door, never after it.
TEST_F(Boss_Chase_Test, a_stun_ends_the_chase_for_good)
{
    Base_Boss& boss = Set_Up_Chase(3.4f);
    ASSERT_TRUE(Run_Until([&] { return Movement(boss).Get_Is_Moving_Attack_Character(); }, 3.0));
    boss.Set_Stun_Boss();
    EXPECT_FALSE(Movement(boss).Get_Is_Moving_Attack_Character());
    EXPECT_FALSE(Movement(boss).Get_Is_Chase_Repeating());
    EXPECT_EQ(boss.Get_Target_Character_Controller(), nullptr);
    EXPECT_EQ(Human()->Get_Boss_Follow(), nullptr);
    Run_Seconds(0.5);
    // The human walks off while the monster is stunned.
    Human()->Get_Object().Set_Position(Vec2{2.0f, 9.0f});
    boss.Reset_Status_Stun();
    Run_Seconds(0.3);
    EXPECT_FALSE(Movement(boss).Get_Is_Chase_Repeating());
    EXPECT_TRUE(Movement(boss).Get_Is_Walking());
    ASSERT_NE(boss.Get_Room_Attacking(), nullptr);
    EXPECT_NEAR(Movement(boss).Get_Pos_Target().x,
                boss.Get_Room_Attacking()->Get_Position_Door_Attack(boss.m_Type_Boss).x, 0.5f);
    EXPECT_FALSE(Controller().Get_Is_Show_UI_Win_Lose());
}

// What is tested: the chased human lies down in a free room. Expected: the chase is handed to that
// room's door: the repetition ends and the monster walks to the door's attack spot for that room.
TEST_F(Boss_Chase_Test, an_occupant_reaching_its_room_hands_the_chase_to_the_rooms_door)
{
    Base_Boss& boss = Set_Up_Chase(3.4f);
    ASSERT_TRUE(Run_Until([&] { return Movement(boss).Get_Is_Moving_Attack_Character(); }, 3.0));
    Room_Controller* room = Registry()->Get_Room_Empty(Human()->Get_Object().Get_Position_2D(), true, Type_Player::Player_1);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Human()->End_Move_To_Bed(*room->Get_Bed_Controller()));
    EXPECT_FALSE(Movement(boss).Get_Is_Moving_Attack_Character());
    EXPECT_FALSE(Movement(boss).Get_Is_Chase_Repeating());
    EXPECT_EQ(boss.Get_Room_Attacking(), room);
    EXPECT_TRUE(Movement(boss).Get_Is_Moving_To_Point());
    const Vec2 spot = room->Get_Door_Of_Room()->Get_Position_Door().XY();
    EXPECT_NEAR(Movement(boss).Get_Pos_Target().y, spot.y, 0.01f);
    EXPECT_NEAR(Movement(boss).Get_Pos_Target().x, spot.x, 0.41f);
}

} // namespace
