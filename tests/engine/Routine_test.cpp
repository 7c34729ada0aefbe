// Routines: stages across frames, each kind of wait, stopping, and ending with the owner.
#include "engine/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// A component whose routine writes down each stage with the frame it ran in.
class Staged : public Component {
public:
    // Each entry pairs a stage with the frame count at which it ran, so subtracting two second
    // values gives the length of a wait in frames.
    std::vector<std::pair<std::string, std::int64_t>> m_Log;
    // Wait_Until reads this through the captured this pointer, so a test can open the gate while
    // the routine is already waiting on it.
    bool m_Gate = false;

    Routine Run_Stages()
    {
        Note("start");
        co_await Wait_For_End_Of_Frame{};
        Note("end of frame");
        co_await Wait_Next_Frame{};
        Note("next frame");
        co_await Wait_Until{[this] { return m_Gate; }};
        Note("gate");
        co_await Wait_For_Seconds{0.5};
        Note("half second");
        co_await Wait_For_Seconds_Realtime{0.1};
        Note("real tenth");
    }

    Routine Forever()
    {
        for (;;) {
            Note("tick");
            co_await Wait_For_Seconds{0.1};
        }
    }

    Routine Stops_Itself()
    {
        Note("before");
        // Stops the very routine that is executing. The body goes on only to its next co_await and
        // is not resumed from there, so "after" must never reach the log.
        Stop_All_Routines();
        co_await Wait_Next_Frame{};
        Note("after");
    }

    void Note(const char* what) { m_Log.emplace_back(what, Engine::Get().Get_Time().Get_Frame_Count()); }
};

class Routine_Test : public test_support::Engine_Fixture {
protected:
    // Built by a member initializer, so it relies on the base fixture having its engine and scene
    // ready once its constructor has finished.
    Staged& m_Owner = Make_Object("Owner").Add_Component<Staged>();
};

TEST_F(Routine_Test, stages_run_in_order_across_frames)
{
    m_Owner.Start_Routine(m_Owner.Run_Stages());
    ASSERT_EQ(m_Owner.m_Log.size(), 1u);   // runs at once up to its first wait
    Run_Frames(1);
    ASSERT_EQ(m_Owner.m_Log.size(), 2u);
    EXPECT_EQ(m_Owner.m_Log[1].first, "end of frame");
    Run_Frames(1);
    ASSERT_EQ(m_Owner.m_Log.size(), 3u);
    EXPECT_EQ(m_Owner.m_Log[2].first, "next frame");
    // Ten frames with the gate shut add nothing. The condition has to be true before the routine
    // moves on, however many frames pass.
    Run_Frames(10);
    EXPECT_EQ(m_Owner.m_Log.size(), 3u);   // the gate is closed
    m_Owner.m_Gate = true;
    Run_Frames(1);
    ASSERT_EQ(m_Owner.m_Log.size(), 4u);
    std::int64_t gate_Frame = m_Owner.m_Log[3].second;
    // Thirty frames are just enough for both timed waits: 0.5 s takes 25 frames and 0.1 s takes 5.
    Run_Frames(30);
    ASSERT_EQ(m_Owner.m_Log.size(), 6u);
    EXPECT_EQ(m_Owner.m_Log[4].second - gate_Frame, 25);   // 0.5 s at 20 ms a frame
    EXPECT_EQ(m_Owner.m_Log[5].second - m_Owner.m_Log[4].second, 5);
}

TEST_F(Routine_Test, game_wait_freezes_with_time_scale_but_real_wait_runs_on)
{
    // With the gate open from the start the condition still costs a frame. "start" is logged at
    // once, then three frames bring "end of frame", "next frame" and "gate", which makes the four
    // entries expected below.
    m_Owner.m_Gate = true;
    m_Owner.Start_Routine(m_Owner.Run_Stages());
    Run_Frames(3);
    ASSERT_EQ(m_Owner.m_Log.size(), 4u);
    // The routine now stands at its half-second game wait. At scale 0 that clock gains nothing in
    // 100 frames, so no later stage can be logged.
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Frames(100);
    EXPECT_EQ(m_Owner.m_Log.size(), 4u);
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    // Forty frames are 0.8 s, more than the 0.6 s that the two remaining waits need together.
    Run_Frames(40);
    EXPECT_EQ(m_Owner.m_Log.size(), 6u);
}

TEST_F(Routine_Test, routine_ends_when_its_owner_is_destroyed_or_deactivated)
{
    m_Owner.Start_Routine(m_Owner.Forever());
    Run_Frames(10);
    // The count is taken just before deactivation so that any later tick shows up as a difference.
    // Ten frames are 0.2 s, enough for a second tick after the immediate one.
    std::size_t ticks = m_Owner.m_Log.size();
    EXPECT_GT(ticks, 1u);
    m_Owner.Get_Object().Set_Active(false);
    Run_Frames(20);
    EXPECT_EQ(m_Owner.m_Log.size(), ticks);
    EXPECT_EQ(Get_Engine().Get_Routines().Get_Running_Count(), 0u);

    auto& other = Make_Object("Other").Add_Component<Staged>();
    other.Start_Routine(other.Forever());
    EXPECT_EQ(Get_Engine().Get_Routines().Get_Running_Count(), 1u);
    // The running count falls to 0 before another frame runs, so ending a routine does not wait
    // for the end-of-frame clean-up of its owner.
    other.Get_Object().Destroy();
    EXPECT_EQ(Get_Engine().Get_Routines().Get_Running_Count(), 0u);
    Run_Frames(20);
}

TEST_F(Routine_Test, stop_by_id_and_stop_from_inside)
{
    Routine_Id id = m_Owner.Start_Routine(m_Owner.Forever());
    EXPECT_TRUE(Get_Engine().Get_Routines().Is_Running(id));
    m_Owner.Stop_Routine(id);
    EXPECT_FALSE(Get_Engine().Get_Routines().Is_Running(id));
    Run_Frames(20);
    // The single entry is the tick written inside Start_Routine, before the stop. The 20 frames
    // that follow would have added more at one every 0.1 s.
    EXPECT_EQ(m_Owner.m_Log.size(), 1u);

    m_Owner.m_Log.clear();
    m_Owner.Start_Routine(m_Owner.Stops_Itself());
    Run_Frames(5);
    ASSERT_EQ(m_Owner.m_Log.size(), 1u);
    EXPECT_EQ(m_Owner.m_Log[0].first, "before");
}

} // namespace
