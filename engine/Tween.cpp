// The tween manager: stepping, loops, sequences, and the built-in actions on scene objects.
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Scene_Object.h"

namespace engine {

// Runs tweens: each Core holds one tween's state, is owned by the manager and is reached from
// outside through a handle of manager and id. Once per Step a tween that no sequence drives is
// checked for a dead owner, target or link, then Advance adds the time and Go_To turns the elapsed
// time into a loop and a position, eases it and hands it to the action. A sequence is itself a
// tween, whose action moves its children through Go_To. Killing only marks a core; the memory is
// released at the end of the outermost Step, so callbacks may kill tweens while they are being
// stepped.
struct Tween_Manager::Core {
    std::uint64_t m_Id = 0;
    Weak_Life m_Owner;
    std::uint64_t m_Owner_Id = 0;
    Weak_Life m_Target;
    // Tells "no target was given" apart from "the target died"; Lives looks at m_Target only when
    // this is set.
    bool m_Has_Target = false;
    std::vector<Weak_Life> m_Links;
    // Whole microseconds, like the clocks, so that a tween ends on the frame its length says.
    std::int64_t m_Duration = 0;
    std::int64_t m_Delay = 0;
    // Adding the delay to this count lets the time left over when the delay ends flow into the
    // tween.
    std::int64_t m_Elapsed = 0;      // including the delay
    Ease m_Ease = k_Default_Ease;
    int m_Loops = 1;
    Loop_Type m_Loop_Type = Loop_Type::Restart;
    Time_Kind m_Kind = Time_Kind::Game;
    // Counts the Advance_Loop calls made so far, so that Go_To can catch up when one step crosses
    // several loops.
    int m_Current_Loop = 0;
    std::unique_ptr<Tween_Action> m_Action;
    std::function<void()> m_On_Update;
    std::function<void()> m_On_Complete;
    std::function<void()> m_On_Kill;
    // Step passes over a tween with this set; otherwise it would be moved twice, once by Step and
    // once by the sequence.
    Core* m_Sequence = nullptr;      // set when a sequence drives this tween
    bool m_Begun = false;
    // Begin and Apply are skipped, but time, loops and callbacks go on, so game code waiting on
    // On_Complete still hears it at the same step.
    bool m_Unseen = false;           // moves a presentation-only object while presentation is skipped
    bool m_Paused = false;
    bool m_Completed = false;
    bool m_Killed = false;

    // One dead link is enough to end the tween. This is asked before the action runs, since the
    // actions on scene objects hold plain references to their target.
    bool Lives() const
    {
        if (!m_Owner.Is_Alive()) return false;
        if (m_Has_Target && !m_Target.Is_Alive()) return false;
        for (const Weak_Life& link : m_Links)
            if (!link.Is_Alive()) return false;
        return true;
    }
    std::int64_t Total() const
    {
        // The largest value stands for "no end" and keeps the negative loop count out of the
        // product. With 3 loops of 500000 us the total is 1500000 us.
        if (m_Loops < 0) return std::numeric_limits<std::int64_t>::max();
        return m_Duration * m_Loops;
    }
    bool Is_Endless() const { return m_Loops < 0; }
};

namespace {

class Float_Action final : public Tween_Action {
public:
    Float_Action(float from, float to, std::function<float()> read, std::function<void(float)> apply)
        : m_From(from), m_To(to), m_Read(std::move(read)), m_Apply(std::move(apply)) {}
    // With a reader, the start value is taken when the tween first moves, after any delay, and
    // replaces the one given to the constructor. Without a reader the given value stays.
    void Begin() override { if (m_Read) m_From = m_Read(); }
    void Apply(float eased) override { if (m_Apply) m_Apply(Lerp(m_From, m_To, eased)); }
    // Shifts the range by its own length: 2 to 5 becomes 5 to 8, so the next loop goes on from
    // where this one ended.
    void Advance_Loop() override { float d = m_To - m_From; m_From = m_To; m_To += d; }
private:
    float m_From;
    float m_To;
    std::function<float()> m_Read;
    std::function<void(float)> m_Apply;
};

class Color_Action final : public Tween_Action {
public:
    Color_Action(std::function<Color()> read, std::function<void(Color)> apply, Color to)
        : m_To(to), m_Read(std::move(read)), m_Apply(std::move(apply)) {}
    void Begin() override { if (m_Read) m_From = m_Read(); }
    void Apply(float eased) override { if (m_Apply) m_Apply(Lerp(m_From, m_To, eased)); }
private:
    Color m_From;
    Color m_To;
    std::function<Color()> m_Read;
    std::function<void(Color)> m_Apply;
};

// The target pointer stays valid: the manager kills the tween before stepping it once the target is gone.
class Move_Action final : public Tween_Action {
public:
    Move_Action(Scene_Object& target, Vec3 to, bool local) : m_Target(target), m_To(to), m_Local(local) {}
    // Begin and Apply must use the same space, or the start point would be in world coordinates
    // and the writes in local ones, or the reverse.
    void Begin() override { m_From = m_Local ? m_Target.Get_Local_Position() : m_Target.Get_Position(); }
    void Apply(float eased) override
    {
        Vec3 p = Lerp(m_From, m_To, eased);
        if (m_Local) m_Target.Set_Local_Position(p);
        else m_Target.Set_Position(p);
    }
    // Keeps the step and moves its start: from x 0 to 4 becomes from 4 to 8.
    void Advance_Loop() override { Vec3 d = m_To - m_From; m_From = m_To; m_To = m_To + d; }
private:
    Scene_Object& m_Target;
    Vec3 m_From;
    Vec3 m_To;
    bool m_Local;
};

class Scale_Action final : public Tween_Action {
public:
    Scale_Action(Scene_Object& target, Vec2 to) : m_Target(target), m_To(to) {}
    void Begin() override { m_From = m_Target.Get_Local_Scale(); }
    void Apply(float eased) override { m_Target.Set_Local_Scale(Lerp(m_From, m_To, eased)); }
private:
    Scene_Object& m_Target;
    Vec2 m_From;
    Vec2 m_To;
};

// Blends the plain angle and does not look for the shorter way round: from 350 to 10 it turns back
// through 180. A target of 370 would turn forward by 20.
class Rotate_Action final : public Tween_Action {
public:
    Rotate_Action(Scene_Object& target, float to) : m_Target(target), m_To(to) {}
    void Begin() override { m_From = m_Target.Get_Local_Rotation(); }
    void Apply(float eased) override { m_Target.Set_Local_Rotation(Lerp(m_From, m_To, eased)); }
private:
    Scene_Object& m_Target;
    float m_From = 0.0f;
    float m_To;
};

// Moves the target along straight lines between random points around the place where it stood at
// Begin, then puts it back exactly there. The points depend on the seed alone, so equal seeds and
// settings give equal shakes.
class Shake_Action final : public Tween_Action {
public:
    // At least one segment is needed, so a vibrato of zero or less becomes 1. With 1 there are
    // just the two zero end points, and the target stays still.
    Shake_Action(Scene_Object& target, float strength, int vibrato, bool fade_Out, std::uint32_t seed)
        : m_Target(target), m_Strength(strength), m_Vibrato(std::max(vibrato, 1)), m_Fade_Out(fade_Out), m_Seed(seed) {}
    void Begin() override
    {
        m_Origin = m_Target.Get_Local_Position();
        // A vibrato of n makes n segments and so n + 1 points. The first and last stay zero, so
        // the shake leaves from the origin and comes back to it.
        m_Points.assign(static_cast<std::size_t>(m_Vibrato) + 1, Vec2{});
        std::uint32_t s = m_Seed;
        for (int i = 1; i < m_Vibrato; ++i) {
            s = s * 1664525u + 1013904223u;
            // Drops the low 8 bits; the 24 left fit a float exactly. Dividing by 2^24 gives 0 up
            // to but not including 1, which is then scaled to a full turn in radians.
            float angle = static_cast<float>(s >> 8) / 16777216.0f * 6.2831853f;
            m_Points[static_cast<std::size_t>(i)] = Vec2{std::cos(angle), std::sin(angle)} * m_Strength;
        }
    }
    void Apply(float eased) override
    {
        float t = Clamp01(eased);
        // The end is handled apart because index + 1 below would run past the last point at t = 1.
        // It also restores the origin with no rounding left over.
        if (t >= 1.0f) {
            m_Target.Set_Local_Position(m_Origin);
            return;
        }
        // With vibrato 10 and t = 0.25 the segment is 2.5: halfway between points 2 and 3. With
        // fade out the offset is then scaled by 0.75.
        float segment = t * static_cast<float>(m_Vibrato);
        auto index = static_cast<std::size_t>(segment);
        Vec2 offset = Lerp(m_Points[index], m_Points[index + 1], segment - static_cast<float>(index));
        if (m_Fade_Out) offset *= 1.0f - t;
        m_Target.Set_Local_Position({m_Origin.x + offset.x, m_Origin.y + offset.y, m_Origin.z});
    }
private:
    Scene_Object& m_Target;
    float m_Strength;
    int m_Vibrato;
    bool m_Fade_Out;
    std::uint32_t m_Seed;
    Vec3 m_Origin;
    std::vector<Vec2> m_Points;
};

// Stands in when Add gets no action, so Go_To can call the action without a null check.
// Delayed_Call relies on it.
class Nothing_Action final : public Tween_Action {
public:
    void Apply(float) override {}
};

} // namespace

// The action of a sequence: maps the eased position onto a timeline in microseconds and brings
// callbacks and children to that time. Children go in the order they were inserted.
struct Tween_Manager::Sequence_Action final : public Tween_Action {
    struct Child {
        std::int64_t m_Start;
        std::int64_t m_Total;
        Core* m_Core;
    };
    struct Callback {
        std::int64_t m_At;
        std::function<void()> m_Call;
        bool m_Fired = false;
    };

    explicit Sequence_Action(Tween_Manager& manager) : m_Manager(manager) {}

    void Apply(float eased) override
    {
        // Reads the eased value as a share of the timeline, which is why Create_Sequence sets a
        // linear ease: any other would bend the time of all children.
        std::int64_t local = std::llround(static_cast<double>(eased) * static_cast<double>(m_Duration));
        // Time went back, through a new loop or a yoyo's return, so callbacks that lie ahead again
        // are armed again. With callbacks at 1 s and 3 s, going back to 2 s arms only the one at 3
        // s.
        if (local < m_Last_Local)
            for (Callback& callback : m_Callbacks) callback.m_Fired = callback.m_At > local ? false : callback.m_Fired;
        m_Last_Local = local;
        // Children and callbacks run in timeline order; a callback may kill the sequence, so stop then.
        std::size_t next_Callback = 0;
        std::vector<Callback*> due;
        for (Callback& callback : m_Callbacks)
            if (!callback.m_Fired && callback.m_At <= local) due.push_back(&callback);
        // The stable sort keeps callbacks with equal times in the order they were added.
        std::stable_sort(due.begin(), due.end(), [](const Callback* a, const Callback* b) { return a->m_At < b->m_At; });
        for (Child& child : m_Children) {
            // A callback due at or before a child's start runs ahead of that child. With both at 1
            // s, the child's Begin already reads what the callback set, if the child has not begun
            // yet.
            while (next_Callback < due.size() && due[next_Callback]->m_At <= child.m_Start) {
                Callback* callback = due[next_Callback++];
                // Marked before the call, so a callback that leads back here does not fire twice.
                callback->m_Fired = true;
                if (callback->m_Call) callback->m_Call();
                if (m_Self->m_Killed) return;
            }
            if (child.m_Core->m_Killed || local < child.m_Start) continue;
            if (!child.m_Core->Lives()) {
                m_Manager.Finish_Kill(*child.m_Core, false);
                continue;
            }
            // Time is cut at the child's length: a child starting at 2 s and lasting 1 s gets 1 s
            // when the sequence stands at 5 s. This lets it finish even when a step jumps over its
            // end, and holds it at its end value afterwards. Calling Go_To directly passes by the
            // child's own delay, pause and time kind.
            m_Manager.Go_To(*child.m_Core, std::min(local - child.m_Start, child.m_Total));
            if (m_Self->m_Killed) return;
        }
        // Callbacks later than the start of every child, such as one appended at the end, are left
        // for here, after the children have moved.
        while (next_Callback < due.size()) {
            Callback* callback = due[next_Callback++];
            callback->m_Fired = true;
            if (callback->m_Call) callback->m_Call();
            if (m_Self->m_Killed) return;
        }
    }

    Tween_Manager& m_Manager;
    // The core that owns this action; its m_Killed tells Apply that a callback has killed the
    // sequence.
    Core* m_Self = nullptr;
    std::vector<Child> m_Children;
    std::vector<Callback> m_Callbacks;
    std::int64_t m_Duration = 0;
    // Where the last inserted tween starts, which is where Join puts the next one. Intervals and
    // callbacks leave it alone.
    std::int64_t m_Last_Start = 0;
    std::int64_t m_Last_Local = 0;
};

Tween_Manager::Tween_Manager(const Game_Time& time) : m_Time(time) {}
Tween_Manager::~Tween_Manager() = default;

// Every tween is made here. Ids count upwards and are not handed out again, so an old handle
// cannot reach a newer tween. For a tween born killed Find returns null: later setters on its
// handle do nothing and its callbacks are not stored.
Tween Tween_Manager::Add(const Life_Owner& owner, const Life_Owner* target, double duration,
                         std::unique_ptr<Tween_Action> action)
{
    auto core = std::make_unique<Core>();
    core->m_Id = m_Next_Id++;
    core->m_Owner = owner.Get_Weak_Life();
    core->m_Owner_Id = owner.Get_Instance_Id();
    if (target) {
        core->m_Target = target->Get_Weak_Life();
        core->m_Has_Target = true;
    }
    core->m_Duration = Game_Time::Seconds_To_Us(duration);
    core->m_Action = action ? std::move(action) : std::make_unique<Nothing_Action>();
    // Taken before the move into the list. The core lives on the heap, so this pointer holds when
    // the list grows.
    Core* raw = core.get();
    m_Tweens.push_back(std::move(core));
    m_By_Id[raw->m_Id] = raw;
    // A tween made for a dead owner or target is born killed rather than never stepping.
    if (!raw->Lives()) raw->m_Killed = true;
    return Tween(this, raw->m_Id);
}

Tween Tween_Manager::Add_On(const Life_Owner& owner, Scene_Object& target, double duration,
                            std::unique_ptr<Tween_Action> action)
{
    Tween tween = Add(owner, &target, duration, std::move(action));
    // Decided once, at creation; changing the skip setting later does not alter tweens already
    // made.
    if (m_Skip_Presentation && target.Is_Presentation_Only())
        if (Core* core = Find(tween.m_Id)) core->m_Unseen = true;
    return tween;
}

Tween Tween_Manager::To(const Life_Owner& owner, float from, float to, double duration, std::function<void(float)> apply)
{
    return Add(owner, nullptr, duration, std::make_unique<Float_Action>(from, to, nullptr, std::move(apply)));
}

Tween Tween_Manager::To(const Life_Owner& owner, std::function<float()> read, std::function<void(float)> apply, float to,
                        double duration)
{
    return Add(owner, nullptr, duration, std::make_unique<Float_Action>(0.0f, to, std::move(read), std::move(apply)));
}

Tween Tween_Manager::To_Color(const Life_Owner& owner, std::function<Color()> read, std::function<void(Color)> apply,
                              Color to, double duration)
{
    return Add(owner, nullptr, duration, std::make_unique<Color_Action>(std::move(read), std::move(apply), to));
}

Tween Tween_Manager::To_Alpha(const Life_Owner& owner, std::function<float()> read, std::function<void(float)> apply,
                              float to, double duration)
{
    return To(owner, std::move(read), std::move(apply), to, duration);
}

Tween Tween_Manager::Move(const Life_Owner& owner, Scene_Object& target, Vec3 to, double duration)
{
    return Add_On(owner, target, duration, std::make_unique<Move_Action>(target, to, false));
}

Tween Tween_Manager::Move_Local(const Life_Owner& owner, Scene_Object& target, Vec3 to, double duration)
{
    return Add_On(owner, target, duration, std::make_unique<Move_Action>(target, to, true));
}

Tween Tween_Manager::Scale(const Life_Owner& owner, Scene_Object& target, Vec2 to, double duration)
{
    return Add_On(owner, target, duration, std::make_unique<Scale_Action>(target, to));
}

Tween Tween_Manager::Scale(const Life_Owner& owner, Scene_Object& target, float to, double duration)
{
    return Scale(owner, target, Vec2{to, to}, duration);
}

Tween Tween_Manager::Rotate(const Life_Owner& owner, Scene_Object& target, float to_Degrees, double duration)
{
    return Add_On(owner, target, duration, std::make_unique<Rotate_Action>(target, to_Degrees));
}

Tween Tween_Manager::Shake_Position(const Life_Owner& owner, Scene_Object& target, double duration, float strength,
                                    int vibrato, bool fade_Out)
{
    Tween tween = Add_On(owner, target, duration,
                         std::make_unique<Shake_Action>(target, strength, vibrato, fade_Out, Next_Shake_Seed()));
    // Linear time gives each segment of the shake an equal share of the duration.
    return tween.Set_Ease(Ease::Linear);
}

// A tween of zero length: it finishes in the first Step in which the delay has run out. Even with
// no delay the call waits for a Step, and it is dropped if the owner dies first.
Tween Tween_Manager::Delayed_Call(const Life_Owner& owner, double delay, std::function<void()> call)
{
    Tween tween = Add(owner, nullptr, 0.0, nullptr);
    return tween.Set_Delay(delay).On_Complete(std::move(call));
}

Sequence Tween_Manager::Create_Sequence(const Life_Owner& owner)
{
    auto action = std::make_unique<Sequence_Action>(*this);
    Sequence_Action* raw = action.get();
    Tween tween = Add(owner, nullptr, 0.0, std::move(action));
    // Must be set before the sequence is first applied, since Apply reads it after each callback.
    // It stays null for a dead owner, whose sequence is born killed and not stepped.
    raw->m_Self = Find(tween.m_Id);
    tween.Set_Ease(Ease::Linear);
    return Sequence(tween);
}

// Hides killed tweens that are still in the list, so to a handle a tween is gone from the moment
// it is killed.
Tween_Manager::Core* Tween_Manager::Find(std::uint64_t id) const
{
    auto it = m_By_Id.find(id);
    if (it == m_By_Id.end() || it->second->m_Killed) return nullptr;
    return it->second;
}

// Puts a tween at a time counted from the end of its delay. Step reaches it through Advance, a
// sequence calls it for its children, and Finish_Kill uses it to complete a tween.
void Tween_Manager::Go_To(Core& core, std::int64_t elapsed)
{
    // Begin waits until here so that start values are read when movement starts, not when the
    // tween is made.
    if (!core.m_Begun) {
        core.m_Begun = true;
        if (!core.m_Unseen) core.m_Action->Begin();
    }
    const bool finished = !core.Is_Endless() && elapsed >= core.Total();
    int loop = 0;
    // Stays at 1 for a finished tween and for one of zero length, which also avoids dividing by
    // zero below.
    double position = 1.0;
    if (finished) {
        // The last loop, not one past it, so the end shows that loop's end value: with 3 loops
        // this is loop 2.
        loop = std::max(core.m_Loops - 1, 0);
    } else if (core.m_Duration > 0) {
        // With a length of 400000 us and 1000000 us elapsed, this is loop 2 at position 0.5.
        loop = static_cast<int>(elapsed / core.m_Duration);
        position = static_cast<double>(elapsed - loop * core.m_Duration) / static_cast<double>(core.m_Duration);
    }
    if (core.m_Loop_Type == Loop_Type::Incremental)
        while (core.m_Current_Loop < loop) {
            core.m_Action->Advance_Loop();
            ++core.m_Current_Loop;
        }
    // Odd loops run backwards, so a yoyo with an even number of loops ends at its start value.
    if (core.m_Loop_Type == Loop_Type::Yoyo && loop % 2 == 1) position = 1.0 - position;
    if (!core.m_Unseen) core.m_Action->Apply(Evaluate_Ease(core.m_Ease, static_cast<float>(position)));
    // Applying may run user code that kills this tween; its update and completion are then
    // dropped.
    if (core.m_Killed) return;
    if (core.m_On_Update) core.m_On_Update();
    if (finished && !core.m_Completed && !core.m_Killed) {
        // Set before the call, so completion is announced once, even if the callback kills the
        // tween with complete or a sequence brings it to its end again.
        core.m_Completed = true;
        if (core.m_On_Complete) {
            // Runs a copy, so the callback may replace On_Complete without destroying the function
            // that is running.
            auto call = core.m_On_Complete;
            call();
        }
    }
}

void Tween_Manager::Advance(Core& core, std::int64_t delta)
{
    if (core.m_Paused) return;
    core.m_Elapsed += delta;
    // With a delay of 100000 us, 90000 us elapsed and a step of 16000 us, the tween starts 6000 us
    // in rather than at zero.
    if (core.m_Elapsed < core.m_Delay) return;
    Go_To(core, core.m_Elapsed - core.m_Delay);
}

// The one way a living tween ends, after completion too, so On_Kill follows On_Complete. When
// asked to complete, it first goes to the end, but not if the owner, target or a link is dead, as
// the action could then touch a freed object.
void Tween_Manager::Finish_Kill(Core& core, bool complete)
{
    if (core.m_Killed) return;
    if (complete && !core.m_Completed && core.Lives()) Go_To(core, core.Is_Endless() ? core.m_Duration : core.Total());
    // Asked again because a callback run by Go_To may already have killed this tween.
    if (core.m_Killed) return;
    // Set before the children and On_Kill, so a kill from inside a callback returns at once.
    core.m_Killed = true;
    if (auto* sequence = dynamic_cast<Sequence_Action*>(core.m_Action.get()))
        for (auto& child : sequence->m_Children) Finish_Kill(*child.m_Core, false);
    if (core.m_On_Kill) {
        // Moved out, so it runs once and stays whole while it runs, whatever the callback does to
        // the tween.
        auto call = std::move(core.m_On_Kill);
        call();
    }
}

void Tween_Manager::Step()
{
    ++m_Step_Depth;
    // Tweens added by callbacks lie past this count and take their first step in the next Step.
    // Indexes are used because adding may move the list's storage.
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Core& core = *m_Tweens[i];
        if (core.m_Killed || core.m_Sequence) continue;
        if (!core.Lives()) {
            Finish_Kill(core, false);
            continue;
        }
        // Game tweens follow the clock's delta; the others take a fixed frame length, whatever
        // that delta is.
        Advance(core, core.m_Kind == Time_Kind::Game ? m_Time.Get_Delta_Us() : Game_Time::k_Frame_Us);
        if (core.m_Completed) Finish_Kill(core, false);
    }
    --m_Step_Depth;
    // A callback may call Step again; only the outermost call releases memory, as the outer loops
    // still hold references and indexes into the list.
    if (m_Step_Depth == 0) {
        // Children of a live sequence stay; everything killed is released.
        auto dead = [](const std::unique_ptr<Core>& core) { return core->m_Killed; };
        for (const auto& core : m_Tweens)
            if (core->m_Killed) m_By_Id.erase(core->m_Id);
        m_Tweens.erase(std::remove_if(m_Tweens.begin(), m_Tweens.end(), dead), m_Tweens.end());
    }
}

// Ends the owner's tweens without completing them: On_Kill runs, On_Complete does not.
void Tween_Manager::Kill_Owner(std::uint64_t owner_Id)
{
    for (const auto& core : m_Tweens)
        if (core->m_Owner_Id == owner_Id) Finish_Kill(*core, false);
}

void Tween_Manager::Kill_All()
{
    for (const auto& core : m_Tweens) Finish_Kill(*core, false);
}

std::size_t Tween_Manager::Get_Active_Count() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& core) { return !core->m_Killed; }));
}

// --- Tween handle ---

bool Tween::Is_Active() const { return m_Manager && m_Manager->Find(m_Id) != nullptr; }

bool Tween::Is_Playing() const
{
    auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr;
    return core && !core->m_Paused;
}

Tween& Tween::Set_Ease(Ease ease)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) core->m_Ease = ease;
    return *this;
}

Tween& Tween::Set_Delay(double seconds)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr)
        core->m_Delay = Game_Time::Seconds_To_Us(seconds);
    return *this;
}

// Zero loops would give a total length of zero, so it counts as one. A negative count means
// endless.
Tween& Tween::Set_Loops(int loops, Loop_Type type)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) {
        core->m_Loops = loops == 0 ? 1 : loops;
        core->m_Loop_Type = type;
    }
    return *this;
}

Tween& Tween::Set_Update(Time_Kind kind)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) core->m_Kind = kind;
    return *this;
}

// Links add up: each call adds one more life whose end kills the tween.
Tween& Tween::Set_Link(const Life_Owner& life)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) core->m_Links.push_back(life.Get_Weak_Life());
    return *this;
}

Tween& Tween::On_Update(std::function<void()> call)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) core->m_On_Update = std::move(call);
    return *this;
}

Tween& Tween::On_Complete(std::function<void()> call)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) core->m_On_Complete = std::move(call);
    return *this;
}

Tween& Tween::On_Kill(std::function<void()> call)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) core->m_On_Kill = std::move(call);
    return *this;
}

void Tween::Pause()
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) core->m_Paused = true;
}

void Tween::Play()
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) core->m_Paused = false;
}

void Tween::Kill(bool complete)
{
    if (auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr) m_Manager->Finish_Kill(*core, complete);
}

double Tween::Get_Duration() const
{
    auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr;
    return core ? static_cast<double>(core->m_Duration) * Game_Time::k_Us : 0.0;
}

double Tween::Get_Elapsed() const
{
    auto* core = m_Manager ? m_Manager->Find(m_Id) : nullptr;
    // Does not count the delay, so it reads 0 until that has passed. It goes on growing over the
    // loops instead of starting again with each.
    return core ? static_cast<double>(std::max<std::int64_t>(core->m_Elapsed - core->m_Delay, 0)) * Game_Time::k_Us : 0.0;
}

// --- Sequence ---

Sequence& Sequence::Insert(double at_Seconds, Tween tween)
{
    Tween_Manager* manager = m_Tween.m_Manager;
    auto* self = manager ? manager->Find(m_Tween.m_Id) : nullptr;
    auto* child = manager && tween.m_Manager == manager ? manager->Find(tween.m_Id) : nullptr;
    // A tween of another manager, a dead one, the sequence itself or one already in a sequence is
    // refused, and the sequence stays as it was.
    if (!self || !child || child == self || child->m_Sequence) return *this;
    auto& action = static_cast<Tween_Manager::Sequence_Action&>(*self->m_Action);
    std::int64_t start = Game_Time::Seconds_To_Us(at_Seconds);
    // An endless child counts as one loop, or the sequence would have no end. The length is fixed
    // here, so set the child's loops before inserting it.
    std::int64_t total = child->m_Duration * std::max(child->m_Loops, 1);
    child->m_Sequence = self;
    action.m_Children.push_back({start, total, child});
    action.m_Last_Start = start;
    action.m_Duration = std::max(action.m_Duration, start + total);
    // The length is kept twice: the core's times the loops, the action's maps a position onto the
    // timeline. Every change must write both.
    self->m_Duration = action.m_Duration;
    return *this;
}

// Starts the tween at the current end. Appending A (1 s), joining B (2 s) and appending C puts A
// and B at 0 and C at 2 s, as the longer of the two sets the end.
Sequence& Sequence::Append(Tween tween)
{
    Tween_Manager* manager = m_Tween.m_Manager;
    auto* self = manager ? manager->Find(m_Tween.m_Id) : nullptr;
    if (!self) return *this;
    std::int64_t end = static_cast<Tween_Manager::Sequence_Action&>(*self->m_Action).m_Duration;
    return Insert(static_cast<double>(end) * Game_Time::k_Us, tween);
}

Sequence& Sequence::Join(Tween tween)
{
    Tween_Manager* manager = m_Tween.m_Manager;
    auto* self = manager ? manager->Find(m_Tween.m_Id) : nullptr;
    if (!self) return *this;
    std::int64_t start = static_cast<Tween_Manager::Sequence_Action&>(*self->m_Action).m_Last_Start;
    return Insert(static_cast<double>(start) * Game_Time::k_Us, tween);
}

Sequence& Sequence::Append_Interval(double seconds)
{
    Tween_Manager* manager = m_Tween.m_Manager;
    auto* self = manager ? manager->Find(m_Tween.m_Id) : nullptr;
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!self || !(seconds > 0.0)) return *this;
    auto& action = static_cast<Tween_Manager::Sequence_Action&>(*self->m_Action);
    // Only the end moves; the gap needs no child, because the next Append starts from this length.
    action.m_Duration += Game_Time::Seconds_To_Us(seconds);
    self->m_Duration = action.m_Duration;
    return *this;
}

Sequence& Sequence::Insert_Callback(double at_Seconds, std::function<void()> call)
{
    Tween_Manager* manager = m_Tween.m_Manager;
    auto* self = manager ? manager->Find(m_Tween.m_Id) : nullptr;
    if (!self) return *this;
    auto& action = static_cast<Tween_Manager::Sequence_Action&>(*self->m_Action);
    std::int64_t at = Game_Time::Seconds_To_Us(at_Seconds);
    action.m_Callbacks.push_back({at, std::move(call)});
    // A callback past the end lengthens the sequence, so that its time is reached.
    action.m_Duration = std::max(action.m_Duration, at);
    self->m_Duration = action.m_Duration;
    return *this;
}

Sequence& Sequence::Append_Callback(std::function<void()> call)
{
    Tween_Manager* manager = m_Tween.m_Manager;
    auto* self = manager ? manager->Find(m_Tween.m_Id) : nullptr;
    if (!self) return *this;
    std::int64_t end = static_cast<Tween_Manager::Sequence_Action&>(*self->m_Action).m_Duration;
    return Insert_Callback(static_cast<double>(end) * Game_Time::k_Us, std::move(call));
}

} // namespace engine
