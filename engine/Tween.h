// Tweens: values, positions, scales, rotations, shakes and colours changed over time, and sequences of them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ease.h"
#include "engine/Game_Time.h"
#include "engine/Lifetime.h"
#include "engine/Math_Types.h"

namespace engine {

class Scene_Object;
class Tween_Manager;

enum class Loop_Type {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every second loop runs backwards
    Incremental,  // each loop continues from where the last one ended
};

// What a tween changes. Begin runs once, when the tween first starts after its delay, and captures
// start values; Apply receives eased progress (0..1, beyond for overshooting eases).
class Tween_Action {
public:
    virtual ~Tween_Action() = default;
    virtual void Begin() {}
    virtual void Apply(float eased) = 0;
    // Incremental loops: move the start and end on by one whole change.
    virtual void Advance_Loop() {}
};

// A handle to a tween in the manager; copying it copies the handle, not the tween. A handle whose tween
// completed or was killed reads as inactive and its setters do nothing.
class Tween {
public:
    Tween() = default;

    bool Is_Active() const;
    bool Is_Playing() const;
    explicit operator bool() const { return Is_Active(); }

    Tween& Set_Ease(Ease ease);
    Tween& Set_Delay(double seconds);
    // loops < 0: forever. Yoyo with 2 loops goes there and back.
    Tween& Set_Loops(int loops, Loop_Type type = Loop_Type::Restart);
    Tween& Set_Update(Time_Kind kind);
    // Ends the tween also when `life` ends (besides its owner and target).
    Tween& Set_Link(const Life_Owner& life);
    Tween& On_Update(std::function<void()> call);
    Tween& On_Complete(std::function<void()> call);
    Tween& On_Kill(std::function<void()> call);

    void Pause();
    void Play();
    // Kills without completing unless asked; a killed tween leaves its target where it was.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    double Get_Duration() const;   // one loop, without the delay
    double Get_Elapsed() const;    // since the delay ended

    std::uint64_t Get_Id() const { return m_Id; }

private:
    friend class Tween_Manager;
    friend class Sequence;
    Tween(Tween_Manager* manager, std::uint64_t id) : m_Manager(manager), m_Id(id) {}
    Tween_Manager* m_Manager = nullptr;
    std::uint64_t m_Id = 0;
};

// A timeline of tweens and callbacks. Tweens put into a sequence are driven by it and no longer run on
// their own; their delays and infinite loops are ignored there.
class Sequence {
public:
    Sequence() = default;
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);              // starts together with the last appended or joined one
    Sequence& Insert(double at_Seconds, Tween tween);
    Sequence& Append_Interval(double seconds);
    Sequence& Append_Callback(std::function<void()> call);
    Sequence& Insert_Callback(double at_Seconds, std::function<void()> call);

    Tween As_Tween() const { return m_Tween; }
    bool Is_Active() const { return m_Tween.Is_Active(); }
    void Kill(bool complete = false) { m_Tween.Kill(complete); }

    Sequence& Set_Delay(double seconds) { m_Tween.Set_Delay(seconds); return *this; }
    Sequence& Set_Loops(int loops, Loop_Type type = Loop_Type::Restart) { m_Tween.Set_Loops(loops, type); return *this; }
    Sequence& Set_Update(Time_Kind kind) { m_Tween.Set_Update(kind); return *this; }
    Sequence& On_Complete(std::function<void()> call) { m_Tween.On_Complete(std::move(call)); return *this; }

private:
    friend class Tween_Manager;
    explicit Sequence(Tween tween) : m_Tween(tween) {}
    Tween m_Tween;
};

// Every tween has an owner (the component whose callbacks it calls) and usually a target (the object it
// moves); it is killed, without completing, as soon as either is destroyed. Tweens step once per frame
// after the scheduler, in the order they were made.
class Tween_Manager {
public:
    explicit Tween_Manager(const Game_Time& time);
    ~Tween_Manager();
    Tween_Manager(const Tween_Manager&) = delete;
    Tween_Manager& operator=(const Tween_Manager&) = delete;

    Tween Add(const Life_Owner& owner, const Life_Owner* target, double duration, std::unique_ptr<Tween_Action> action);

    // A number from `from` to `to`, handed to `apply` on every step.
    Tween To(const Life_Owner& owner, float from, float to, double duration, std::function<void(float)> apply);
    // Starts from whatever `read` answers when the tween begins.
    Tween To(const Life_Owner& owner, std::function<float()> read, std::function<void(float)> apply, float to,
             double duration);
    Tween To_Color(const Life_Owner& owner, std::function<Color()> read, std::function<void(Color)> apply, Color to,
                   double duration);
    Tween To_Alpha(const Life_Owner& owner, std::function<float()> read, std::function<void(float)> apply, float to,
                   double duration);

    Tween Move(const Life_Owner& owner, Scene_Object& target, Vec3 to, double duration);
    Tween Move_Local(const Life_Owner& owner, Scene_Object& target, Vec3 to, double duration);
    Tween Scale(const Life_Owner& owner, Scene_Object& target, Vec2 to, double duration);
    Tween Scale(const Life_Owner& owner, Scene_Object& target, float to, double duration);
    Tween Rotate(const Life_Owner& owner, Scene_Object& target, float to_Degrees, double duration);
    // Random offsets around the start position, returning to it at the end. The offsets come from the
    // manager's own generator, so presentation never draws from the game's random generator.
    Tween Shake_Position(const Life_Owner& owner, Scene_Object& target, double duration, float strength,
                         int vibrato = 10, bool fade_Out = true);
    Tween Delayed_Call(const Life_Owner& owner, double delay, std::function<void()> call);
    Sequence Create_Sequence(const Life_Owner& owner);

    // Tweens that move, scale or turn a presentation-only object keep their timing and callbacks but
    // change nothing while presentation is skipped.
    void Set_Skip_Presentation(bool skip) { m_Skip_Presentation = skip; }

    void Kill_Owner(std::uint64_t owner_Id);
    void Kill_All();
    std::size_t Get_Active_Count() const;

    // Frame loop only.
    void Step();

private:
    friend class Tween;
    friend class Sequence;
    struct Core;
    struct Sequence_Action;

    Core* Find(std::uint64_t id) const;
    Tween Add_On(const Life_Owner& owner, Scene_Object& target, double duration, std::unique_ptr<Tween_Action> action);
    void Advance(Core& core, std::int64_t delta);
    void Go_To(Core& core, std::int64_t elapsed);
    void Finish_Kill(Core& core, bool complete);
    std::uint32_t Next_Shake_Seed() { return m_Shake_Seed = m_Shake_Seed * 1664525u + 1013904223u; }

    const Game_Time& m_Time;
    std::vector<std::unique_ptr<Core>> m_Tweens;
    std::unordered_map<std::uint64_t, Core*> m_By_Id;
    std::uint64_t m_Next_Id = 1;
    std::uint32_t m_Shake_Seed = 12345u;
    int m_Step_Depth = 0;
    bool m_Skip_Presentation = false;
};

} // namespace engine
