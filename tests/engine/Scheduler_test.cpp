// Delayed and repeating calls: naming, cancelling, ownership and the two clocks.
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Engine_Fixture.h"

namespace {

using engine::Time_Kind;
using test_support::Plain_Component;

// Checks when delayed and repeating calls fire by advancing the clocks in 20 ms frames and looking
// at what the callbacks wrote. Calls are made on a component, which owns them, and are found again
// by name for cancelling. Each callback changes locals it captured by reference, so every test
// runs its frames while those locals are still in scope. Game calls follow the time scale and real
// calls do not.
class Scheduler_Test : public test_support::Engine_Fixture {
protected:
    Plain_Component& m_Owner = Make_Object("Owner").Add_Component<Plain_Component>();
    engine::Scheduler& Get_Scheduler() { return Get_Engine().Get_Scheduler(); }
};

TEST_F(Scheduler_Test, call_fires_once_at_its_due_time)
{
    std::vector<double> fired_At;
    m_Owner.Invoke("Ping", 0.1, [&] { fired_At.push_back(Game_Time()); });
    // Four frames reach 0.08 s, short of the 0.1 s delay. The fifth lands on 0.1 s and fires the
    // call.
    Run_Frames(4);
    EXPECT_TRUE(fired_At.empty());
    Run_Frames(1);
    ASSERT_EQ(fired_At.size(), 1u);
    EXPECT_DOUBLE_EQ(fired_At[0], 0.1);
    Run_Frames(20);
    EXPECT_EQ(fired_At.size(), 1u);
}

TEST_F(Scheduler_Test, call_cancelled_by_name_never_fires_and_others_still_do)
{
    int cancelled = 0;
    int kept = 0;
    m_Owner.Invoke("Result", 0.5, [&] { ++cancelled; });
    m_Owner.Invoke("Clock", 0.5, [&] { ++kept; });
    Run_Frames(10);
    // Cancelled at 0.2 s, before either call is due. The 50 further frames reach 1.2 s, well past
    // the 0.5 s at which both would fire.
    m_Owner.Cancel_Invoke("Result");
    EXPECT_FALSE(m_Owner.Is_Invoking("Result"));
    EXPECT_TRUE(m_Owner.Is_Invoking("Clock"));
    Run_Frames(50);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(kept, 1);
}

TEST_F(Scheduler_Test, schedule_call_re_arms_instead_of_stacking)
{
    int fired = 0;
    auto& scheduler = Get_Scheduler();
    scheduler.Schedule_Call(m_Owner, "Spawn", 0.1, [&] { ++fired; });
    // The same owner and name replace the pending call, so one firing is left from two requests.
    scheduler.Schedule_Call(m_Owner, "Spawn", 0.1, [&] { ++fired; });
    Run_Frames(20);
    EXPECT_EQ(fired, 1);
    // Plain Invoke keeps both, as the platform's named calls do.
    m_Owner.Invoke("Twice", 0.1, [&] { ++fired; });
    m_Owner.Invoke("Twice", 0.1, [&] { ++fired; });
    Run_Frames(20);
    // One firing from the re-armed call plus two from the plain ones.
    EXPECT_EQ(fired, 3);
}

TEST_F(Scheduler_Test, time_scale_zero_freezes_game_calls_but_not_real_ones)
{
    int game = 0;
    int real = 0;
    m_Owner.Invoke("Game", 0.2, [&] { ++game; }, Time_Kind::Game);
    m_Owner.Invoke("Real", 0.2, [&] { ++real; }, Time_Kind::Real);
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Seconds(5.0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Get_Engine().Get_Time().Set_Time_Scale(1.0f);
    // No game time passed during the freeze, so the whole 0.2 s was still to run and is covered
    // here.
    Run_Seconds(0.2);
    EXPECT_EQ(game, 1);
}

TEST_F(Scheduler_Test, repeating_call_keeps_its_beat_and_may_cancel_itself)
{
    std::vector<double> beats;
    m_Owner.Invoke_Repeating("Tick", 1.0, 1.0, [&] {
        beats.push_back(Game_Time());
        // The cancel comes from inside the call being cancelled. The run lasts 10 s, so without it
        // there would be beats well after the third.
        if (beats.size() == 3) m_Owner.Cancel_Invoke("Tick");
    });
    Run_Seconds(10.0);
    EXPECT_EQ(beats, (std::vector<double>{1.0, 2.0, 3.0}));
}

TEST_F(Scheduler_Test, calls_due_together_fire_in_the_order_they_were_made)
{
    std::string order;
    m_Owner.Invoke("B", 0.1, [&] { order += 'b'; });
    m_Owner.Invoke("A", 0.1, [&] { order += 'a'; });
    // Made last but due first, at 0.04 s. The other two share 0.1 s and keep the order in which
    // they were made, b before a, whatever their names would sort to.
    m_Owner.Invoke("C", 0.04, [&] { order += 'c'; });
    Run_Frames(10);
    EXPECT_EQ(order, "cba");
}

TEST_F(Scheduler_Test, call_of_a_destroyed_owner_never_fires)
{
    int fired = 0;
    m_Owner.Invoke("Late", 0.1, [&] { ++fired; });
    m_Owner.Get_Object().Destroy();
    Run_Frames(20);
    EXPECT_EQ(fired, 0);
    // The destroyed owner's call is removed from the scheduler as well as kept from firing, so it
    // does not linger as pending.
    EXPECT_EQ(Get_Scheduler().Get_Pending_Count(), 0u);
}

TEST_F(Scheduler_Test, call_made_by_a_call_waits_for_the_next_frame)
{
    std::vector<std::int64_t> frames;
    m_Owner.Invoke("First", 0.0, [&] {
        frames.push_back(Get_Engine().Get_Time().Get_Frame_Count());
        // The delay is zero, yet the call waits for the next frame. This rule keeps a call that
        // schedules itself without delay from looping forever inside one frame.
        m_Owner.Invoke("Second", 0.0, [&] { frames.push_back(Get_Engine().Get_Time().Get_Frame_Count()); });
    });
    Run_Frames(3);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

} // namespace
