// Walking agents: reaching the exact point around walls, acceleration, stopping distance, stop and resume.
#include "engine/Nav_Agent.h"

#include <gtest/gtest.h>

#include "engine/Nav_Surface.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// A 9 x 5 floor with a wall across the middle column, open only at the top row.
class Nav_Agent_Test : public test_support::Engine_Fixture {
protected:
    Nav_Agent_Test()
    {
        std::vector<bool> walkable(9 * 5, true);
        for (int y = 0; y < 4; ++y) walkable[static_cast<std::size_t>(y * 9 + 4)] = false;
        EXPECT_TRUE(m_Surface.Bake(9, 5, {0.0f, 0.0f}, walkable));
        m_Agent.Get_Object().Set_Position(Vec2{1.0f, 0.0f});
    }
    Nav_Surface& m_Surface = Make_Object("Map").Add_Component<Nav_Surface>();
    Nav_Agent& m_Agent = Make_Object("Body").Add_Component<Nav_Agent>();
};

TEST_F(Nav_Agent_Test, walks_around_the_wall_to_the_exact_point)
{
    ASSERT_TRUE(m_Agent.Set_Destination({7.3f, 0.2f}));
    EXPECT_TRUE(m_Agent.Has_Path());
    EXPECT_GT(m_Agent.Get_Remaining_Distance(), 6.3f + 2.0f);   // longer than straight: over the wall's end
    EXPECT_GT(m_Agent.Get_Steering_Target().y, 0.5f);           // heads up toward the gap first
    float highest = 0.0f;
    for (int i = 0; i < 400 && !m_Agent.Has_Arrived(); ++i) {
        Run_Frames(1);
        Vec2 p = m_Agent.Get_Object().Get_Position_2D();
        highest = std::max(highest, p.y);
        ASSERT_TRUE(m_Surface.Get_Grid().Is_Walkable(p)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(m_Agent.Has_Arrived());
    EXPECT_FALSE(m_Agent.Has_Path());
    EXPECT_EQ(m_Agent.Get_Object().Get_Position_2D(), (Vec2{7.3f, 0.2f}));
    EXPECT_GT(highest, 3.4f);
}

TEST_F(Nav_Agent_Test, accelerates_to_its_speed_and_stops_short_by_the_stopping_distance)
{
    m_Agent.m_Speed = 2.0f;
    m_Agent.m_Acceleration = 4.0f;
    m_Agent.m_Stopping_Distance = 0.5f;
    ASSERT_TRUE(m_Agent.Set_Destination({1.0f, 3.0f}));
    Run_Frames(1);
    EXPECT_NEAR(m_Agent.Get_Velocity().Length(), 0.08f, 1e-4f);   // 4 u/s² for one 20 ms frame
    Run_Frames(25);
    EXPECT_NEAR(m_Agent.Get_Velocity().Length(), 2.0f, 1e-3f);
    Run_Frames(100);
    EXPECT_TRUE(m_Agent.Has_Arrived());
    EXPECT_NEAR(m_Agent.Get_Object().Get_Position_2D().y, 2.5f, 1e-3f);
}

TEST_F(Nav_Agent_Test, stop_keeps_the_path_and_resume_walks_on_and_time_scale_freezes_it)
{
    ASSERT_TRUE(m_Agent.Set_Destination({1.0f, 4.0f}));
    Run_Frames(10);
    m_Agent.Stop();
    Vec2 held = m_Agent.Get_Object().Get_Position_2D();
    Run_Frames(10);
    EXPECT_EQ(m_Agent.Get_Object().Get_Position_2D(), held);
    EXPECT_TRUE(m_Agent.Has_Path());
    m_Agent.Resume();
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Frames(10);
    EXPECT_EQ(m_Agent.Get_Object().Get_Position_2D(), held);
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    Run_Frames(100);
    EXPECT_TRUE(m_Agent.Has_Arrived());
}

// What is tested: switching the agent off mid-walk (a body lying down, a stunned one). Expected: it stands
// still and loses its speed but keeps its path; switched on again it starts from rest and arrives.
TEST_F(Nav_Agent_Test, a_disabled_agent_stands_still_and_walks_on_from_rest_when_enabled)
{
    m_Agent.m_Acceleration = 4.0f;
    ASSERT_TRUE(m_Agent.Set_Destination({1.0f, 4.0f}));
    Run_Frames(20);
    ASSERT_GT(m_Agent.Get_Velocity().Length(), 0.5f);
    m_Agent.Set_Enabled(false);
    const Vec2 held = m_Agent.Get_Object().Get_Position_2D();
    Run_Frames(10);
    EXPECT_EQ(m_Agent.Get_Object().Get_Position_2D(), held);
    EXPECT_EQ(m_Agent.Get_Velocity().Length(), 0.0f);
    EXPECT_TRUE(m_Agent.Has_Path());
    m_Agent.Set_Enabled(true);
    Run_Frames(1);
    EXPECT_NEAR(m_Agent.Get_Velocity().Length(), 0.08f, 1e-4f);
    Run_Frames(200);
    EXPECT_TRUE(m_Agent.Has_Arrived());
    EXPECT_EQ(m_Agent.Get_Object().Get_Position_2D(), (Vec2{1.0f, 4.0f}));
}

TEST_F(Nav_Agent_Test, destinations_in_walls_snap_and_sealed_ones_fail)
{
    EXPECT_TRUE(m_Agent.Set_Destination({4.0f, 1.0f}));   // inside the wall: snapped beside it
    EXPECT_NE(m_Agent.Get_Destination().x, 4.0f);
    EXPECT_FALSE(m_Agent.Set_Destination({40.0f, 40.0f}));
    EXPECT_FALSE(m_Agent.Has_Path());
}

} // namespace
