// Tweens: easing ends, delays, loops, sequences, clocks, and killing with owner or target.
#include "engine/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;
using test_support::Plain_Component;

// Tweens are started through the engine's Tween_Manager, the engine is stepped a set number of
// frames, and the values their callbacks or targets received are compared with hand-worked ones.
// The expected numbers rest on a step of 0.02 seconds, so a 0.1 second tween lasts 5 frames;
// another step would shift nearly all of them. The fixture supplies the engine and an owner
// component that tweens are tied to. The presentation test builds its own engines instead, because
// skipping is chosen when an engine is constructed.
class Tween_Test : public test_support::Engine_Fixture {
protected:
    // Initialised after the Engine_Fixture base has been constructed, which is what allows
    // Make_Object to be called here.
    Plain_Component& m_Owner = Make_Object("Owner").Add_Component<Plain_Component>();
    Tween_Manager& Tweens() { return Get_Engine().Get_Tweens(); }
};

TEST(Ease, every_curve_starts_at_zero_and_ends_at_one)
{
    // Walks the enum by number, so it covers the curves only while Linear stays first,
    // In_Out_Bounce stays last and the values between have no gaps.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::In_Out_Bounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_FLOAT_EQ(Evaluate_Ease(static_cast<Ease>(e), 0.0f), 0.0f);
        EXPECT_NEAR(Evaluate_Ease(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f);
        // Catches a curve that is far from 1 just before the end and only jumps there at exactly
        // 1.
        EXPECT_NEAR(Evaluate_Ease(static_cast<Ease>(e), 0.999f), 1.0f, 0.05f);
    }
    EXPECT_FLOAT_EQ(Evaluate_Ease(Ease::Linear, 0.25f), 0.25f);
}

TEST_F(Tween_Test, number_tween_reaches_its_end_and_completes_once)
{
    // Starts outside the 0 to 10 range, so a callback that never ran could not pass for a tween
    // value.
    float value = -1.0f;
    int completed = 0;
    Tweens().To(m_Owner, 0.0f, 10.0f, 0.1, [&](float v) { value = v; }).Set_Ease(Ease::Linear).On_Complete([&] {
        ++completed;
    });
    Run_Frames(1);
    // One frame is 0.02 of 0.1 seconds, a fifth of the way from 0 to 10.
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Four frames would finish it; the extra ones show that On_Complete is not called again.
    Run_Frames(10);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens().Get_Active_Count(), 0u);
}

TEST_F(Tween_Test, delay_then_start_value_read_when_the_tween_begins)
{
    Scene_Object& target = Make_Object("Target");
    Tween move = Tweens().Move(m_Owner, target, Vec3{4.0f, 0.0f, 0.0f}, 0.2).Set_Ease(Ease::Linear).Set_Delay(0.1);
    target.Set_Position(Vec3{2.0f, 0.0f, 0.0f});   // moved before the delay ends
    Run_Frames(5);
    EXPECT_FLOAT_EQ(target.Get_Position().x, 2.0f);
    // Frames 6 to 10 cover half of the 0.2 second move: 2 + (4 - 2) * 0.5 = 3. A start read when
    // the tween was created would have been 0 and given 2 here.
    Run_Frames(5);
    EXPECT_FLOAT_EQ(target.Get_Position().x, 3.0f);
    Run_Frames(5);
    EXPECT_FLOAT_EQ(target.Get_Position().x, 4.0f);
    EXPECT_FALSE(move.Is_Active());
}

TEST_F(Tween_Test, yoyo_loops_go_there_and_back)
{
    float value = 0.0f;
    // Each direction counts as one loop, so two loops are one trip there and back, 10 frames in
    // all.
    Tweens().To(m_Owner, 0.0f, 1.0f, 0.1, [&](float v) { value = v; }).Set_Ease(Ease::Linear).Set_Loops(2, Loop_Type::Yoyo);
    Run_Frames(5);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    // Three frames into the way back is 0.06 of 0.1 seconds, so the value is 1 - 0.6 = 0.4.
    Run_Frames(3);
    EXPECT_NEAR(value, 0.4f, 1e-5f);
    Run_Frames(2);
    EXPECT_NEAR(value, 0.0f, 1e-5f);
    EXPECT_EQ(Tweens().Get_Active_Count(), 0u);
}

TEST_F(Tween_Test, killed_with_target_or_owner_and_kill_does_not_complete)
{
    Scene_Object& target = Make_Object("Target");
    int completed = 0;
    Tween by_Target = Tweens().Scale(m_Owner, target, 2.0f, 1.0).On_Complete([&] { ++completed; });
    auto& owner = Make_Object("Other").Add_Component<Plain_Component>();
    float value = 0.0f;
    Tween by_Owner = Tweens().To(owner, 0.0f, 1.0f, 1.0, [&](float v) { value = v; });
    Tween killed = Tweens().To(m_Owner, 0.0f, 1.0f, 1.0, [&](float) {}).On_Complete([&] { ++completed; });
    // Gets all three tweens under way before each is ended differently: by its target, by its
    // owner and by a direct Kill.
    Run_Frames(2);
    target.Destroy();
    owner.Get_Object().Destroy();
    killed.Kill();
    float frozen = value;
    // 100 frames are 2 seconds, twice the tweens' length, so one that survived would have
    // completed or moved the value by now.
    Run_Frames(100);
    EXPECT_FALSE(by_Target.Is_Active());
    EXPECT_FALSE(by_Owner.Is_Active());
    EXPECT_FALSE(killed.Is_Active());
    EXPECT_EQ(completed, 0);
    EXPECT_FLOAT_EQ(value, frozen);
}

TEST_F(Tween_Test, kill_with_complete_jumps_to_the_end)
{
    float value = 0.0f;
    int completed = 0;
    Tween tween = Tweens().To(m_Owner, 0.0f, 5.0f, 3.0, [&](float v) { value = v; }).On_Complete([&] { ++completed; });
    Run_Frames(1);
    // Only one frame of the 3 seconds has run. Passing true must set the end value and call
    // On_Complete inside this call, as no frame follows it.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tween_Test, real_time_tween_runs_while_game_time_is_frozen)
{
    float game = 0.0f;
    float real = 0.0f;
    Tweens().To(m_Owner, 0.0f, 1.0f, 0.1, [&](float v) { game = v; });
    // The tween above keeps the default clock, which follows the time scale; only this one is
    // moved to real time.
    Tweens().To(m_Owner, 0.0f, 1.0f, 0.1, [&](float v) { real = v; }).Set_Update(Time_Kind::Real);
    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    Run_Frames(10);
    EXPECT_FLOAT_EQ(game, 0.0f);
    EXPECT_FLOAT_EQ(real, 1.0f);
}

TEST_F(Tween_Test, sequence_runs_tweens_and_callbacks_in_timeline_order)
{
    Scene_Object& target = Make_Object("Target");
    std::string order;
    Sequence sequence = Tweens().Create_Sequence(m_Owner);
    // The timeline is: move from 0 to 0.1 s, "moved;" at 0.1, scale and rotate side by side from
    // 0.1 to 0.2, a pause until 0.3, then "end;". Join shares the start of the tween appended
    // before it, while Append waits for what came earlier. The whole takes 15 frames, checked in
    // three blocks of 5.
    sequence.Append(Tweens().Move(m_Owner, target, Vec3{1.0f, 0.0f, 0.0f}, 0.1).Set_Ease(Ease::Linear))
        .Append_Callback([&] { order += "moved;"; })
        .Append(Tweens().Scale(m_Owner, target, 3.0f, 0.1).Set_Ease(Ease::Linear))
        .Join(Tweens().Rotate(m_Owner, target, 90.0f, 0.1).Set_Ease(Ease::Linear))
        .Append_Interval(0.1)
        .Append_Callback([&] { order += "end;"; })
        .On_Complete([&] { order += "complete;"; });
    Run_Frames(5);
    EXPECT_FLOAT_EQ(target.Get_Position().x, 1.0f);
    EXPECT_EQ(order, "moved;");
    EXPECT_FLOAT_EQ(target.Get_Local_Scale().x, 1.0f);
    Run_Frames(5);
    EXPECT_FLOAT_EQ(target.Get_Local_Scale().x, 3.0f);
    EXPECT_FLOAT_EQ(target.Get_Local_Rotation(), 90.0f);
    Run_Frames(5);
    // The last callback and the completion fall on the same frame, and the callback must come
    // first.
    EXPECT_EQ(order, "moved;end;complete;");
    EXPECT_EQ(Tweens().Get_Active_Count(), 0u);
}

TEST_F(Tween_Test, delayed_call_fires_after_its_delay_and_can_be_killed)
{
    int fired = 0;
    Tweens().Delayed_Call(m_Owner, 0.1, [&] { ++fired; });
    // Adds 10 instead of 1, so if the killed call fired, the total would show which of the two was
    // at fault.
    Tween killed = Tweens().Delayed_Call(m_Owner, 0.1, [&] { fired += 10; });
    killed.Kill();
    // Four frames make 0.08 seconds, just short of the delay; the fifth reaches 0.1.
    Run_Frames(4);
    EXPECT_EQ(fired, 0);
    Run_Frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(Tween_Test, shake_returns_to_its_start_and_leaves_the_game_generator_alone)
{
    Scene_Object& target = Make_Object("Target");
    target.Set_Local_Position(Vec3{3.0f, 4.0f, 0.0f});
    // Taken before the shake starts and compared at the end: a shake that drew from the game's
    // generator would change every random result the rules get afterwards.
    std::uint64_t state = Get_Engine().Get_Random().Get_State();
    Tweens().Shake_Position(m_Owner, target, 0.2, 0.5f);
    Run_Frames(3);
    EXPECT_NE(target.Get_Local_Position(), (Vec3{3.0f, 4.0f, 0.0f}));
    Run_Frames(20);
    // Compared exactly, without a tolerance, so the start position has to be put back as it was
    // and not merely approached.
    EXPECT_EQ(target.Get_Local_Position(), (Vec3{3.0f, 4.0f, 0.0f}));
    EXPECT_EQ(Get_Engine().Get_Random().Get_State(), state);
}

// What is tested: a move while presentation is skipped, on an object the picture alone reads and on
// one the rules read. Expected: the tween ends on the same frame with the same calls in every case;
// only a presentation-only object in a run that skips presentation stays where it was.
TEST(Tween_Presentation, a_skipped_tween_keeps_its_timing_and_leaves_a_presentation_object_alone)
{
    struct Case {
        bool skip;
        bool presentation_Only;
        float expected_X;
    };
    // Only the last row, with both flags set, leaves the label at 0; either flag alone must still
    // move it to 2.
    const Case cases[] = {{false, false, 2.0f}, {false, true, 2.0f}, {true, false, 2.0f}, {true, true, 0.0f}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.skip) + " " + std::to_string(test.presentation_Only));
        Engine engine(Engine_Config{1, true, test.skip});
        Scene_Object& parent = engine.Get_Scenes().Get_Active_Scene().Create_Object("Parent");
        Scene_Object& label = engine.Get_Scenes().Get_Active_Scene().Create_Object("Label", &parent);
        auto& owner = parent.Add_Component<Plain_Component>();
        parent.Set_Presentation_Only(test.presentation_Only);   // its children are presentation too
        int updates = 0;
        // Stays at -1 if On_Complete never runs, a frame number the engine would not be expected
        // to report.
        std::int64_t completed_At = -1;
        engine.Get_Tweens()
            .Move_Local(owner, label, Vec3{2.0f, 0.0f, 0.0f}, 0.5)
            .On_Update([&] { ++updates; })
            .On_Complete([&] { completed_At = engine.Get_Time().Get_Frame_Count(); });
        // The move takes 0.5 / 0.02 = 25 frames. The 15 frames after that would expose an update
        // that arrives once the tween has ended.
        engine.Run_Frames(40);
        EXPECT_EQ(completed_At, 25);
        EXPECT_EQ(updates, 25);
        EXPECT_FLOAT_EQ(label.Get_Local_Position().x, test.expected_X);
    }
}

} // namespace
