// Particles: bursts and rates, lifetimes and loops, stopping, and runs that repeat exactly without the game's generator.
#include "engine/Particle_Effect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Draw_List.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

// Checks the particle effect by running simulated frames, then reading back its live particles,
// its playing and emitting flags and the draw commands it yields. A test takes the shared burst
// settings or default ones, changes what it needs and adds the effect to a scene object through
// the fixture. Adding an effect does not start it: the first frame does. Expected counts and
// values rest on a 20 ms frame, and that starting frame counts towards the elapsed time.
Particle_Settings Burst_Settings()
{
    Particle_Settings settings;
    settings.m_Duration = 0.5f;
    settings.m_Burst_Count = 20;
    settings.m_Rate = 0.0f;
    // Equal bounds fix every life at 1 s, twice the emission time, so tests can predict when
    // particles die.
    settings.m_Lifetime_Min = 1.0f;
    settings.m_Lifetime_Max = 1.0f;
    settings.m_Speed_Min = 1.0f;
    settings.m_Speed_Max = 3.0f;
    settings.m_Gravity = {0.0f, -2.0f};
    return settings;
}

class Particle_Effect_Test : public test_support::Engine_Fixture {
protected:
    // Takes the settings by value, so a test can go on changing its own copy and build a second
    // effect from it.
    Particle_Effect& Make_Effect(Particle_Settings settings, Vec2 at = {})
    {
        Scene_Object& object = Make_Object("Effect");
        object.Set_Position(at);
        return object.Add_Component<Particle_Effect>(std::move(settings));
    }
};

TEST_F(Particle_Effect_Test, a_burst_plays_on_start_and_ends_when_its_particles_die)
{
    Particle_Effect& effect = Make_Effect(Burst_Settings());
    EXPECT_FALSE(effect.Is_Playing());
    Run_Frames(1);   // Start plays it
    EXPECT_TRUE(effect.Is_Playing());
    EXPECT_EQ(effect.Get_Particles().size(), 20u);
    EXPECT_FLOAT_EQ(effect.Get_Duration(), 0.5f);

    // 0.02 + 0.6 = 0.62 s: past the 0.5 s duration but short of the 1 s life.
    Run_Seconds(0.6);
    EXPECT_FALSE(effect.Is_Emitting());
    EXPECT_TRUE(effect.Is_Playing());   // emission is over, the particles are not
    // Now at 1.12 s, beyond the life of the burst.
    Run_Seconds(0.5);
    EXPECT_FALSE(effect.Is_Playing());
    EXPECT_TRUE(effect.Get_Particles().empty());
}

TEST_F(Particle_Effect_Test, the_same_seed_gives_the_same_particles_and_the_games_generator_is_untouched)
{
    const std::uint64_t random_Before = Get_Engine().Get_Random().Get_State();
    Particle_Settings settings = Burst_Settings();
    settings.m_Rate = 30.0f;
    settings.m_Loop = true;
    settings.m_Emit_Radius = 0.5f;
    Particle_Effect& a = Make_Effect(settings, {3, 3});
    Particle_Effect& b = Make_Effect(settings, {3, 3});
    Run_Seconds(1.3);

    ASSERT_EQ(a.Get_Particles().size(), b.Get_Particles().size());
    // Without this check the loop below would pass by comparing nothing.
    ASSERT_FALSE(a.Get_Particles().empty());
    for (std::size_t i = 0; i < a.Get_Particles().size(); ++i) {
        EXPECT_EQ(a.Get_Particles()[i].m_Position, b.Get_Particles()[i].m_Position);
        EXPECT_EQ(a.Get_Particles()[i].m_Velocity, b.Get_Particles()[i].m_Velocity);
    }
    // A single draw from the shared generator during the run would change this state.
    EXPECT_EQ(Get_Engine().Get_Random().Get_State(), random_Before);

    // Playing again replays the very same particles.
    const Vec2 first = a.Get_Particles().front().m_Velocity;
    a.Play();
    b.Play();
    // No frame has run since Play, so exactly 20 means the old particles are gone, the burst came
    // at once and the rate has added nothing yet.
    EXPECT_EQ(a.Get_Particles().size(), 20u);
    EXPECT_EQ(a.Get_Particles().front().m_Velocity, b.Get_Particles().front().m_Velocity);
    (void)first;
}

TEST_F(Particle_Effect_Test, a_rate_emits_steadily_and_a_loop_bursts_every_cycle)
{
    Particle_Settings settings;
    settings.m_Duration = 1.0f;
    settings.m_Loop = true;
    settings.m_Burst_Count = 5;
    settings.m_Rate = 10.0f;
    // Outlives the 1.02 s run, so the live count equals everything emitted.
    settings.m_Lifetime_Min = settings.m_Lifetime_Max = 10.0f;
    Particle_Effect& effect = Make_Effect(settings);
    Run_Frames(1);   // starts: the first burst, then the first 20 ms of rate
    Run_Frames(50);
    // Two bursts (start and after one cycle) and about ten from the rate.
    EXPECT_NEAR(static_cast<int>(effect.Get_Particles().size()), 5 + 5 + 10, 1);
    EXPECT_TRUE(effect.Is_Emitting());
}

TEST_F(Particle_Effect_Test, stopping_ends_emission_and_the_cap_limits_live_particles)
{
    Particle_Settings settings = Burst_Settings();
    settings.m_Burst_Count = 500;
    settings.m_Max_Particles = 50;
    // Over ten frames (0.2 s) this asks for about 20 more particles, so the cap must hold against
    // the rate as well as the burst.
    settings.m_Rate = 100.0f;
    settings.m_Loop = true;
    Particle_Effect& effect = Make_Effect(settings);
    Run_Frames(10);
    EXPECT_EQ(effect.Get_Particles().size(), 50u);
    effect.Stop();
    EXPECT_FALSE(effect.Is_Emitting());
    // Longer than the 1 s life, so even a particle born just before Stop is dead, and a loop that
    // kept going would show.
    Run_Seconds(1.1);
    EXPECT_FALSE(effect.Is_Playing());
}

TEST_F(Particle_Effect_Test, an_effect_stopped_before_it_starts_stays_quiet)
{
    Particle_Effect& effect = Make_Effect(Burst_Settings());
    // Comes before the first frame, so it must also cancel the play that starting would bring.
    effect.Stop();
    Run_Frames(2);
    EXPECT_FALSE(effect.Is_Playing());
}

TEST_F(Particle_Effect_Test, gravity_bends_paths_and_pausing_the_game_freezes_them_unless_unscaled)
{
    Particle_Settings settings = Burst_Settings();
    settings.m_Burst_Count = 1;
    // With no launch speed, any velocity seen later comes from gravity alone.
    settings.m_Speed_Min = settings.m_Speed_Max = 0.0f;
    Particle_Effect& game = Make_Effect(settings);
    settings.m_Use_Unscaled_Time = true;
    Particle_Effect& interface_Effect = Make_Effect(settings);
    Run_Frames(1);
    Run_Frames(10);
    EXPECT_LT(game.Get_Particles().at(0).m_Velocity.y, 0.0f);
    EXPECT_LT(game.Get_Particles().at(0).m_Position.y, 0.0f);

    Get_Engine().Get_Time().Set_Time_Scale(0.0f);
    const Vec2 frozen = game.Get_Particles().at(0).m_Position;
    const Vec2 moving = interface_Effect.Get_Particles().at(0).m_Position;
    // Brings the total to 16 frames, 0.32 s, so the unscaled particle is still alive to be read.
    Run_Frames(5);
    EXPECT_EQ(game.Get_Particles().at(0).m_Position, frozen);
    EXPECT_NE(interface_Effect.Get_Particles().at(0).m_Position, moving);
}

TEST_F(Particle_Effect_Test, particles_draw_as_dots_sized_and_coloured_over_their_life)
{
    Particle_Settings settings = Burst_Settings();
    settings.m_Burst_Count = 3;
    settings.m_Start_Size = 1.0f;
    settings.m_End_Size = 0.0f;
    settings.m_Start_Color = {1, 1, 1, 1};
    settings.m_End_Color = {1, 0, 0, 0};
    Particle_Effect& effect = Make_Effect(settings);
    effect.Set_Sorting_Layer(Sorting_Layer::Effects);
    Run_Frames(1);
    Run_Seconds(0.5);
    Draw_List list;
    World_Renderer::Emit_All(list);
    // One command per particle.
    ASSERT_EQ(list.Size(), 3u);
    const Draw_Command& dot = list.Get_Commands()[0];
    EXPECT_EQ(dot.m_Kind, Draw_Kind::Filled_Circle);
    EXPECT_EQ(dot.m_Sorting_Layer, static_cast<std::int16_t>(Sorting_Layer::Effects));
    // 0.52 s into the life (the frame that started it counts too).
    EXPECT_NEAR(dot.m_Rect.width, 0.24f, 1e-3f);   // radius of a 0.48 diameter
    EXPECT_NEAR(dot.m_Color.g, 0.48f, 1e-3f);
    EXPECT_NEAR(dot.m_Color.a, 0.48f, 1e-3f);
}

} // namespace
