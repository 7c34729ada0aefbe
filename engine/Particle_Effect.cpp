// Particle emission, motion and drawing.
#include "engine/Particle_Effect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Sprite_Atlas.h"

namespace engine {

namespace {
constexpr float k_Degrees_To_Radians = 3.14159265358979f / 180.0f;
// A looping cycle shorter than this would spin the cycle loop; nobody authors one on purpose.
constexpr float k_Shortest_Loop = 0.01f;
} // namespace

// Play may already have been called by the code that created the component; m_Has_Played then
// keeps this from clearing the particles and firing the first burst twice.
void Particle_Effect::Start()
{
    if (m_Settings.m_Play_On_Start && !m_Has_Played) Play();
}

// Resets everything that shapes the emission, generator included, so a replay with unchanged
// settings and time steps repeats the same draws. The first burst is spawned here rather than in
// Step, which only adds the bursts of later cycles.
void Particle_Effect::Play()
{
    m_Particles.clear();
    m_Random.Set_Seed(m_Settings.m_Seed);
    m_Emitting = true;
    m_Cycle_Time = 0.0f;
    m_Rate_Debt = 0.0f;
    m_Has_Played = true;
    Spawn(m_Settings.m_Burst_Count);
}

void Particle_Effect::Stop()
{
    m_Emitting = false;
    m_Has_Played = true;   // stopped before it started: it stays quiet
}

// Leaves m_Emitting and the cycle clock alone, so an effect that is still emitting goes on
// producing new particles.
void Particle_Effect::Clear() { m_Particles.clear(); }

void Particle_Effect::Update()
{
    const Game_Time& time = Engine::Get().Get_Time();
    Step(static_cast<float>(m_Settings.m_Use_Unscaled_Time ? time.Get_Unscaled_Delta_Time() : time.Get_Delta_Time()));
}

// Existing particles move before new ones are spawned, so a newborn is drawn once at its spawn
// point with age zero. A step of zero, as when game time stands still, freezes motion, ageing and
// emission together.
void Particle_Effect::Step(float dt)
{
    if (dt <= 0.0f) return;
    for (Particle& particle : m_Particles) {
        particle.m_Age += dt;
        // Velocity is updated before position, so the order matters: swapping the two lines would
        // change every trajectory under gravity.
        particle.m_Velocity += m_Settings.m_Gravity * dt;
        particle.m_Position += particle.m_Velocity * dt;
    }
    // Keeps the survivors in order, so overlapping particles do not swap places between frames.
    std::erase_if(m_Particles, [](const Particle& p) { return p.m_Age >= p.m_Lifetime; });

    if (!m_Emitting) return;
    // Carries the fraction of a particle between frames. At a rate of 10 and steps of 0.016 each
    // frame adds 0.16; the seventh reaches 1.12, spawns one and keeps 0.12. Truncating without the
    // carry would emit nothing at all.
    m_Rate_Debt += std::max(0.0f, m_Settings.m_Rate) * dt;
    const int due = static_cast<int>(m_Rate_Debt);
    m_Rate_Debt -= static_cast<float>(due);
    Spawn(due);
    m_Cycle_Time += dt;
    if (m_Cycle_Time < m_Settings.m_Duration) return;
    if (!m_Settings.m_Loop) {
        m_Emitting = false;
        return;
    }
    // The floor keeps the subtraction below from being by zero, which would never end. With a
    // duration of 1 and a clock at 2.3, two bursts fire and 0.3 carries into the next cycle.
    const float cycle = std::max(m_Settings.m_Duration, k_Shortest_Loop);
    while (m_Cycle_Time >= cycle) {
        m_Cycle_Time -= cycle;
        Spawn(m_Settings.m_Burst_Count);
    }
}

void Particle_Effect::Spawn(int count)
{
    if (count <= 0 || !Get_Object().Is_Alive()) return;
    const Scene_Object& object = Get_Object();
    const Vec2 origin = object.Get_Position_2D();
    const float base_Direction = m_Settings.m_Direction + object.Get_Rotation();
    const float half_Spread = std::clamp(m_Settings.m_Spread, 0.0f, 360.0f) * 0.5f;
    // The live count can exceed the limit after the settings were lowered, hence the floor at
    // zero. Particles that find no room are dropped, since the caller has already deducted them
    // from its debt.
    const int room = std::max(0, m_Settings.m_Max_Particles - static_cast<int>(m_Particles.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands at
        // half the radius, which encloses a quarter of the area. Without it they would crowd the
        // centre.
        Particle particle;
        // Always the same draws in the same order, so a seed fixes the whole effect.
        const float ring = m_Settings.m_Emit_Radius * std::sqrt(m_Random.Value());
        const float ring_Angle = m_Random.Range(0.0f, 360.0f) * k_Degrees_To_Radians;
        const float angle = (base_Direction + m_Random.Range(-half_Spread, half_Spread)) * k_Degrees_To_Radians;
        const float speed = m_Random.Range(m_Settings.m_Speed_Min, m_Settings.m_Speed_Max);
        // The minimum keeps the age-to-lifetime division in drawing away from zero.
        particle.m_Lifetime = std::max(1e-3f, m_Random.Range(m_Settings.m_Lifetime_Min, m_Settings.m_Lifetime_Max));
        particle.m_Position = origin + Vec2{std::cos(ring_Angle), std::sin(ring_Angle)} * ring;
        particle.m_Velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
        m_Particles.push_back(particle);
    }
}

void Particle_Effect::Emit_World_Commands(Draw_List& list)
{
    if (m_Particles.empty()) return;
    const Sprite_Frame* frame = nullptr;
    if (!m_Settings.m_Sprite_Name.empty()) {
        const Sprite_Atlas* atlas = Sprite_Atlas::Get_Active();
        // The name lookup runs only when the active atlas changes, not on every draw. With no
        // atlas from the beginning both pointers are null, so dots are drawn without a warning.
        if (atlas != m_Frame_Atlas) {
            m_Frame_Atlas = atlas;
            m_Frame = atlas ? atlas->Find(m_Settings.m_Sprite_Name) : nullptr;
            if (!m_Frame)
                Log::Warning_Once("particle sprite missing: " + m_Settings.m_Sprite_Name, "particle sprite '",
                                  m_Settings.m_Sprite_Name, "' is not in the atlas; drawing dots instead");
        }
        frame = m_Frame;
    }
    for (const Particle& particle : m_Particles) {
        const float t = Clamp01(particle.m_Age / particle.m_Lifetime);
        const float size = Lerp(m_Settings.m_Start_Size, m_Settings.m_End_Size, t);
        const Color color = Lerp(m_Settings.m_Start_Color, m_Settings.m_End_Color, t);
        if (size <= 0.0f || color.a <= 0.0f) continue;
        Draw_Command command = Make_Command(frame ? Draw_Kind::Sprite : Draw_Kind::Filled_Circle);
        command.m_Color = color;
        command.m_Pivot_Point = particle.m_Position;
        // The two kinds read the rectangle differently: a sprite takes its lower corner and full
        // size, a circle its centre and radius. For size 0.2 at (3, 4) that is {2.9, 3.9, 0.2,
        // 0.2} against {3, 4, 0.1, 0.1}.
        if (frame) {
            command.m_Sprite = frame;
            command.m_Rect = {particle.m_Position.x - size * 0.5f, particle.m_Position.y - size * 0.5f, size, size};
        } else {
            command.m_Rect = {particle.m_Position.x, particle.m_Position.y, size * 0.5f, size * 0.5f};
        }
        list.Add(std::move(command));
    }
}

} // namespace engine
