// Routine: a resumable piece of game logic (a C++20 coroutine) that waits on game or real time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Coroutine_Support.h"
#include "engine/Lifetime.h"

namespace engine {

class Game_Time;

struct Routine_Id {
    std::uint64_t m_Value = 0;
    explicit operator bool() const { return m_Value != 0; }
    bool operator==(const Routine_Id&) const = default;
};

enum class Routine_Wait { None, Next_Frame, Game_Until, Real_Until, Condition, End_Of_Frame };

// What a routine may wait for, with `co_await`:
//   co_await Wait_Next_Frame{};            the next frame's routine phase
//   co_await Wait_For_Seconds{1.5};        1.5 s of game time (frozen while the time scale is 0)
//   co_await Wait_For_Seconds_Realtime{1}; 1 s of real time
//   co_await Wait_Until{[this] { return m_Done; }};   checked once a frame, from the next frame on
//   co_await Wait_For_End_Of_Frame{};      after rendering, before destroyed objects are released
struct Wait_Next_Frame {};
struct Wait_For_Seconds { double m_Seconds = 0.0; };
struct Wait_For_Seconds_Realtime { double m_Seconds = 0.0; };
struct Wait_Until { std::function<bool()> m_Condition; };
struct Wait_For_End_Of_Frame {};

class Routine {
public:
    struct promise_type {
        Routine_Wait m_Wait = Routine_Wait::None;
        std::int64_t m_Until_Us = 0;
        std::int64_t m_Since_Frame = 0;
        std::function<bool()> m_Condition;

        Routine get_return_object() { return Routine(Coroutine_Handle<promise_type>::from_promise(*this)); }
        Suspend_Always initial_suspend() noexcept { return {}; }
        Suspend_Always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        Suspend_Always await_transform(Wait_Next_Frame);
        Suspend_Always await_transform(Wait_For_Seconds wait);
        Suspend_Always await_transform(Wait_For_Seconds_Realtime wait);
        Suspend_Always await_transform(Wait_Until wait);
        Suspend_Always await_transform(Wait_For_End_Of_Frame);
    };
    using Handle_Type = Coroutine_Handle<promise_type>;

    Routine(Routine&& other) noexcept : m_Handle(other.m_Handle) { other.m_Handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the runner.
    Handle_Type Release()
    {
        Handle_Type handle = m_Handle;
        m_Handle = nullptr;
        return handle;
    }

private:
    explicit Routine(Handle_Type handle) : m_Handle(handle) {}
    Handle_Type m_Handle;
};

// Runs every started routine once per frame in the order they were started.
class Routine_Runner {
public:
    explicit Routine_Runner(const Game_Time& time) : m_Time(time) {}
    ~Routine_Runner();
    Routine_Runner(const Routine_Runner&) = delete;
    Routine_Runner& operator=(const Routine_Runner&) = delete;

    // Runs the routine at once up to its first wait, like any call, then resumes it frame by frame.
    Routine_Id Start(const Life_Owner& owner, Routine routine);
    // Stopping a routine from inside itself takes effect when it next waits.
    void Stop(Routine_Id id);
    void Stop_All(std::uint64_t owner_Id);
    bool Is_Running(Routine_Id id) const;
    std::size_t Get_Running_Count() const;

    // Frame loop only.
    void Run_Frame_Phase();
    void Run_End_Of_Frame_Phase();
    void Clear();

    const Game_Time& Get_Time() const { return m_Time; }

private:
    struct Entry {
        std::uint64_t m_Id = 0;
        std::uint64_t m_Owner_Id = 0;
        Weak_Life m_Owner;
        Routine::Handle_Type m_Handle;
        bool m_Running_Now = false;
        bool m_Stop_Requested = false;
    };

    void Resume(std::size_t index);
    void Run_Phase(bool end_Of_Frame);
    void Compact();

    const Game_Time& m_Time;
    std::vector<Entry> m_Entries;
    std::uint64_t m_Next_Id = 1;
    int m_Depth = 0;
};

} // namespace engine
