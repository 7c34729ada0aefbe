// Particle_Effect: a small deterministic emitter of dots or sprites (hits, sparks, upgrades, bursts).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math_Types.h"
#include "engine/Random.h"
#include "engine/World_Renderer.h"

namespace engine {

class Sprite_Atlas;
struct Sprite_Frame;

struct Particle_Settings {
    float m_Duration = 1.0f;          // seconds of one emission cycle
    bool m_Loop = false;              // start a new cycle when one ends
    bool m_Play_On_Start = true;
    int m_Burst_Count = 0;            // particles at the start of every cycle
    float m_Rate = 10.0f;             // particles per second during a cycle
    int m_Max_Particles = 200;        // alive at once; emission waits while full
    float m_Lifetime_Min = 0.5f;      // seconds
    float m_Lifetime_Max = 1.0f;
    float m_Speed_Min = 1.0f;         // world units per second
    float m_Speed_Max = 2.0f;
    float m_Direction = 90.0f;        // degrees, counter-clockwise from +x, turned with the object
    float m_Spread = 360.0f;          // full angle of the cone around the direction
    float m_Emit_Radius = 0.0f;       // particles start anywhere in this disc around the object
    Vec2 m_Gravity;                   // world units per second squared
    float m_Start_Size = 0.2f;        // diameter in world units
    float m_End_Size = 0.0f;
    Color m_Start_Color;
    Color m_End_Color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    std::string m_Sprite_Name;        // empty: round dots
    bool m_Use_Unscaled_Time = false; // keeps running while the game is paused (interface effects)
    std::uint64_t m_Seed = 0x5eed;    // the same seed gives the same particles on every Play
};

// Simulated in Update with the frame's time step, so the picture after N seconds is the same in every
// run and in a screenshot. It draws from its own generator, never from the game's, so effects cannot
// change the outcome of a match. Particles live in the world: moving the object moves the emitter,
// not the particles already out.
class Particle_Effect final : public World_Renderer {
public:
    struct Particle {
        Vec2 m_Position;
        Vec2 m_Velocity;
        float m_Age = 0.0f;
        float m_Lifetime = 1.0f;
    };

    Particle_Effect() = default;
    explicit Particle_Effect(Particle_Settings settings) : m_Settings(std::move(settings)) {}

    const Particle_Settings& Get_Settings() const { return m_Settings; }
    // Takes effect for particles emitted from now on.
    void Set_Settings(Particle_Settings settings) { m_Settings = std::move(settings); }

    // Restarts from the first cycle with the generator reseeded; live particles are cleared.
    void Play();
    // Stops emitting; particles already out live their lives.
    void Stop();
    void Clear();
    // Emitting, or particles still alive.
    bool Is_Playing() const { return m_Emitting || !m_Particles.empty(); }
    bool Is_Emitting() const { return m_Emitting; }
    // One cycle's length; a looping effect never ends by itself.
    float Get_Duration() const { return m_Settings.m_Duration; }
    const std::vector<Particle>& Get_Particles() const { return m_Particles; }

    void Start() override;
    void Update() override;

protected:
    void Emit_World_Commands(Draw_List& list) override;

private:
    void Step(float dt);
    void Spawn(int count);

    Particle_Settings m_Settings;
    Random m_Random{m_Settings.m_Seed};
    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    bool m_Has_Played = false;   // played before Start: Start must not restart it
    float m_Cycle_Time = 0.0f;
    float m_Rate_Debt = 0.0f;
    const Sprite_Frame* m_Frame = nullptr;
    const Sprite_Atlas* m_Frame_Atlas = nullptr;
};

} // namespace engine
