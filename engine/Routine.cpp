// The routine runner: resumes coroutines when what they wait for has come, and ends them with their owner.
#include "engine/Routine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Drives coroutines through frames. Each `co_await` goes through an `await_transform` overload
// that records in the promise what the routine waits for and the frame it began waiting, then
// suspends. `Start` takes over the coroutine, runs it to its first wait and keeps it as an entry;
// `Run_Phase` later tests the recorded waits and calls `Resume` on those that are due. An entry
// with a null handle is finished or stopped and stays in the list until `Compact` erases it.
// `m_Depth` counts nested `Resume` calls, so that a routine may start or stop others without
// positions shifting under the ones still running.
Routine_Runner& Current_Runner() { return Engine::Get().Get_Routines(); }

} // namespace

void Routine::promise_type::unhandled_exception() noexcept
{
    // Game logic throws nothing; an escaping exception is a programming fault, not a state to recover.
    Log::Error("a routine let an exception escape");
    // The program ends here, so `Resume` needs no path for a routine that failed.
    std::abort();
}

Suspend_Always Routine::promise_type::await_transform(Wait_Next_Frame)
{
    m_Wait = Routine_Wait::Next_Frame;
    m_Since_Frame = Current_Runner().Get_Time().Get_Frame_Count();
    return {};
}

Suspend_Always Routine::promise_type::await_transform(Wait_For_Seconds wait)
{
    const Game_Time& time = Current_Runner().Get_Time();
    m_Wait = Routine_Wait::Game_Until;
    // The deadline counts from the moment of the await. With 1.5 s awaited at 2,000,000 us it is
    // 3,500,000, and the routine resumes in the first frame phase at or past that time.
    m_Until_Us = time.Get_Time_Us() + Game_Time::Seconds_To_Us(wait.m_Seconds);
    m_Since_Frame = time.Get_Frame_Count();
    return {};
}

Suspend_Always Routine::promise_type::await_transform(Wait_For_Seconds_Realtime wait)
{
    const Game_Time& time = Current_Runner().Get_Time();
    m_Wait = Routine_Wait::Real_Until;
    m_Until_Us = time.Get_Unscaled_Time_Us() + Game_Time::Seconds_To_Us(wait.m_Seconds);
    m_Since_Frame = time.Get_Frame_Count();
    return {};
}

Suspend_Always Routine::promise_type::await_transform(Wait_Until wait)
{
    m_Wait = Routine_Wait::Condition;
    m_Condition = std::move(wait.m_Condition);
    m_Since_Frame = Current_Runner().Get_Time().Get_Frame_Count();
    return {};
}

Suspend_Always Routine::promise_type::await_transform(Wait_For_End_Of_Frame)
{
    m_Wait = Routine_Wait::End_Of_Frame;
    m_Since_Frame = Current_Runner().Get_Time().Get_Frame_Count();
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        // The frame already held is destroyed before the new one is taken; without the self check
        // this would destroy the very frame being assigned.
        if (m_Handle) m_Handle.destroy();
        m_Handle = other.m_Handle;
        other.m_Handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    if (m_Handle) m_Handle.destroy();
}

Routine_Runner::~Routine_Runner() { Clear(); }

Routine_Id Routine_Runner::Start(const Life_Owner& owner, Routine routine)
{
    // `Release` empties the parameter, so its destructor will not destroy the frame; from here
    // this function must store the handle or destroy it.
    Routine::Handle_Type handle = routine.Release();
    if (!handle) return {};
    if (!owner.Is_Alive()) {
        handle.destroy();
        return {};
    }
    Entry entry;
    entry.m_Id = m_Next_Id++;
    entry.m_Owner_Id = owner.Get_Instance_Id();
    entry.m_Owner = owner.Get_Weak_Life();
    entry.m_Handle = handle;
    Routine_Id id{entry.m_Id};
    m_Entries.push_back(std::move(entry));
    // The body first runs here, because a routine is created suspended. It may finish at once, in
    // which case the returned id is already that of a routine no longer running.
    Resume(m_Entries.size() - 1);
    if (m_Depth == 0) Compact();
    return id;
}

void Routine_Runner::Resume(std::size_t index)
{
    ++m_Depth;
    m_Entries[index].m_Running_Now = true;
    // A copy is kept because the routine may start others and so reallocate `m_Entries` while it
    // runs.
    Routine::Handle_Type handle = m_Entries[index].m_Handle;
    handle.promise().m_Wait = Routine_Wait::None;
    handle.resume();
    // The vector may have grown while the routine ran; look the entry up again by position, which
    // is stable because entries are only removed by Compact at depth 0.
    Entry& entry = m_Entries[index];
    entry.m_Running_Now = false;
    // A finished routine stays suspended at its end, so its frame must be destroyed by hand. A
    // stop requested while it ran is carried out here too, now that it has suspended.
    if (handle.done() || entry.m_Stop_Requested) {
        handle.destroy();
        entry.m_Handle = nullptr;
    }
    --m_Depth;
}

void Routine_Runner::Stop(Routine_Id id)
{
    for (Entry& entry : m_Entries) {
        if (entry.m_Id != id.m_Value || !entry.m_Handle) continue;
        if (entry.m_Running_Now) {
            // A coroutine may only be destroyed while suspended, so one that is still running is
            // only marked and `Resume` destroys it.
            entry.m_Stop_Requested = true;
        } else {
            entry.m_Handle.destroy();
            entry.m_Handle = nullptr;
        }
    }
    if (m_Depth == 0) Compact();
}

// Matches the owner id saved by `Start`, so it needs no living owner object.
void Routine_Runner::Stop_All(std::uint64_t owner_Id)
{
    for (Entry& entry : m_Entries) {
        if (entry.m_Owner_Id != owner_Id || !entry.m_Handle) continue;
        if (entry.m_Running_Now) {
            entry.m_Stop_Requested = true;
        } else {
            entry.m_Handle.destroy();
            entry.m_Handle = nullptr;
        }
    }
    if (m_Depth == 0) Compact();
}

bool Routine_Runner::Is_Running(Routine_Id id) const
{
    // Ids start at 1 and are not reused, so an empty id matches nothing and an old id cannot match
    // a newer routine.
    for (const Entry& entry : m_Entries)
        if (entry.m_Id == id.m_Value) return entry.m_Handle && !entry.m_Stop_Requested && entry.m_Owner.Is_Alive();
    return false;
}

std::size_t Routine_Runner::Get_Running_Count() const
{
    return static_cast<std::size_t>(std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) {
        return e.m_Handle && !e.m_Stop_Requested && e.m_Owner.Is_Alive();
    }));
}

void Routine_Runner::Run_Frame_Phase() { Run_Phase(false); }
void Routine_Runner::Run_End_Of_Frame_Phase() { Run_Phase(true); }

void Routine_Runner::Run_Phase(bool end_Of_Frame)
{
    const std::int64_t frame = m_Time.Get_Frame_Count();
    // Routines started during this phase already ran up to their first wait; they resume next frame.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_Entries[i];
        if (!entry.m_Handle || entry.m_Running_Now) continue;
        // Tested before the wait, so a condition that captures its owner is not called once the
        // owner is gone.
        if (!entry.m_Owner.Is_Alive()) {
            entry.m_Handle.destroy();
            entry.m_Handle = nullptr;
            continue;
        }
        Routine::promise_type& promise = entry.m_Handle.promise();
        bool ready = false;
        switch (promise.m_Wait) {
        case Routine_Wait::None: ready = !end_Of_Frame; break;
        // The frame must have advanced: a wait begun in frame 10 is due in frame 11 at the
        // earliest. The timed waits below share this test, so even a wait of zero seconds gives up
        // the rest of the frame.
        case Routine_Wait::Next_Frame: ready = !end_Of_Frame && frame > promise.m_Since_Frame; break;
        case Routine_Wait::Game_Until:
            ready = !end_Of_Frame && frame > promise.m_Since_Frame && m_Time.Get_Time_Us() >= promise.m_Until_Us;
            break;
        case Routine_Wait::Real_Until:
            ready = !end_Of_Frame && frame > promise.m_Since_Frame &&
                    m_Time.Get_Unscaled_Time_Us() >= promise.m_Until_Us;
            break;
        case Routine_Wait::Condition:
            // The order matters: the condition is called only in the frame phase and from the next
            // frame on, and an empty one counts as met instead of being called, which would throw.
            ready = !end_Of_Frame && frame > promise.m_Since_Frame && (!promise.m_Condition || promise.m_Condition());
            break;
        // No frame test here: a routine that begins this wait in the frame phase resumes at the
        // end of the same frame.
        case Routine_Wait::End_Of_Frame: ready = end_Of_Frame; break;
        }
        if (ready) Resume(i);
    }
    Compact();
}

void Routine_Runner::Compact()
{
    // `remove_if` keeps the remaining entries in order, which preserves the start order that
    // `Run_Phase` follows.
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.m_Handle; }),
                    m_Entries.end());
}

void Routine_Runner::Clear()
{
    // Destroying a suspended frame also runs the destructors of the routine's local variables.
    for (Entry& entry : m_Entries)
        if (entry.m_Handle) entry.m_Handle.destroy();
    m_Entries.clear();
}

} // namespace engine
