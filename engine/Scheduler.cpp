// Delayed calls kept in two binary heaps (game and real time) with lazy removal of cancelled entries.
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// Min-heap on (due, sequence): equal due times keep the order in which the calls were made.
bool Later(const auto& a, const auto& b)
{
    // Returns true when a should run after b. The standard heap algorithms put the greatest
    // element at the front, so this inverted order brings the earliest call there. With equal due
    // times the lower sequence wins: of (100, 7) and (100, 5), the second runs first.
    if (a.m_Due_Us != b.m_Due_Us) return a.m_Due_Us > b.m_Due_Us;
    return a.m_Sequence > b.m_Sequence;
}

} // namespace

Scheduled_Call_Id Scheduler::Invoke(const Life_Owner& owner, std::string_view name, double delay,
                                    std::function<void()> call, Time_Kind kind)
{
    // A negative interval marks a call that fires once.
    return Add(owner, name, delay, -1.0, std::move(call), kind);
}

Scheduled_Call_Id Scheduler::Schedule_Call(const Life_Owner& owner, std::string_view name, double delay,
                                           std::function<void()> call, Time_Kind kind)
{
    // Cancelling has to come first, since after Add the new entry would match the name too and be
    // cancelled with the old ones.
    Cancel(owner, name);
    return Add(owner, name, delay, -1.0, std::move(call), kind);
}

Scheduled_Call_Id Scheduler::Invoke_Repeating(const Life_Owner& owner, std::string_view name, double delay,
                                              double interval, std::function<void()> call, Time_Kind kind)
{
    // Clamped to 0 because Add would take a negative interval for a one-time call.
    return Add(owner, name, delay, std::max(interval, 0.0), std::move(call), kind);
}

Scheduled_Call_Id Scheduler::Add(const Life_Owner& owner, std::string_view name, double delay, double interval,
                                 std::function<void()> call, Time_Kind kind)
{
    // A dead owner or an empty function adds nothing and yields the id 0, which converts to false.
    if (!owner.Is_Alive() || !call) return {};
    std::uint32_t slot;
    if (!m_Free_Slots.empty()) {
        slot = m_Free_Slots.back();
        m_Free_Slots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_Entries.size());
        m_Entries.emplace_back();
    }
    Entry& entry = m_Entries[slot];
    entry.m_Id = m_Next_Id++;
    entry.m_Owner_Id = owner.Get_Instance_Id();
    entry.m_Owner = owner.Get_Weak_Life();
    entry.m_Name.assign(name);
    entry.m_Call = std::move(call);
    // The due time is counted on the clock of the call's own kind, the same clock Run_Due later
    // compares it with.
    entry.m_Due_Us = m_Time.Get_Now_Us(kind) + Game_Time::Seconds_To_Us(delay);
    // A repeating call fires at most once a frame, so an interval of 0 cannot spin the phase.
    entry.m_Interval_Us = interval < 0.0 ? -1 : std::max<std::int64_t>(Game_Time::Seconds_To_Us(interval), 1);
    entry.m_Kind = kind;
    m_By_Owner[entry.m_Owner_Id].push_back(slot);
    m_Slot_By_Id[entry.m_Id] = slot;
    ++m_Live_Count;
    Push(slot);
    return {entry.m_Id};
}

void Scheduler::Push(std::uint32_t slot)
{
    const Entry& entry = m_Entries[slot];
    auto& heap = entry.m_Kind == Time_Kind::Game ? m_Game_Heap : m_Real_Heap;
    // The item keeps a copy of the id, so it can be told apart from a later entry in the same
    // slot. Each push takes a fresh sequence, which places a re-armed call behind those already
    // waiting for the same moment.
    heap.push_back({entry.m_Due_Us, m_Next_Sequence++, slot, entry.m_Id});
    std::push_heap(heap.begin(), heap.end(), [](const Heap_Item& a, const Heap_Item& b) { return Later(a, b); });
}

void Scheduler::Free_Slot(std::uint32_t slot)
{
    Entry& entry = m_Entries[slot];
    // Freeing a slot twice would list it twice in m_Free_Slots and hand it to two entries.
    if (entry.m_Id == 0) return;
    if (auto it = m_By_Owner.find(entry.m_Owner_Id); it != m_By_Owner.end()) {
        auto& slots = it->second;
        slots.erase(std::remove(slots.begin(), slots.end(), slot), slots.end());
        if (slots.empty()) m_By_Owner.erase(it);
    }
    m_Slot_By_Id.erase(entry.m_Id);
    // With the id at 0, the item still in the heap no longer matches, and Run_Heap drops it when
    // it reaches the front.
    entry.m_Id = 0;
    entry.m_Owner.Reset();
    entry.m_Call = nullptr;
    entry.m_Name.clear();
    m_Free_Slots.push_back(slot);
    --m_Live_Count;
}

void Scheduler::Cancel(const Life_Owner& owner, std::string_view name)
{
    auto it = m_By_Owner.find(owner.Get_Instance_Id());
    if (it == m_By_Owner.end()) return;
    // Matches are collected first because Free_Slot removes from the very list being walked, and
    // drops the list itself once it is empty.
    std::vector<std::uint32_t> matches;
    for (std::uint32_t slot : it->second)
        if (m_Entries[slot].m_Name == name) matches.push_back(slot);
    for (std::uint32_t slot : matches) Free_Slot(slot);
}

void Scheduler::Cancel(Scheduled_Call_Id id)
{
    if (auto it = m_Slot_By_Id.find(id.m_Value); it != m_Slot_By_Id.end()) Free_Slot(it->second);
}

void Scheduler::Cancel_All(const Life_Owner& owner) { Forget_Owner(owner.Get_Instance_Id()); }

void Scheduler::Forget_Owner(std::uint64_t owner_Id)
{
    auto it = m_By_Owner.find(owner_Id);
    if (it == m_By_Owner.end()) return;
    // Works on a copy for the same reason: Free_Slot edits the owner's list.
    std::vector<std::uint32_t> slots = it->second;
    for (std::uint32_t slot : slots) Free_Slot(slot);
}

bool Scheduler::Is_Pending(const Life_Owner& owner, std::string_view name) const
{
    auto it = m_By_Owner.find(owner.Get_Instance_Id());
    if (it == m_By_Owner.end()) return false;
    for (std::uint32_t slot : it->second)
        if (m_Entries[slot].m_Name == name && m_Entries[slot].m_Owner.Is_Alive()) return true;
    return false;
}

bool Scheduler::Is_Pending(Scheduled_Call_Id id) const
{
    auto it = m_Slot_By_Id.find(id.m_Value);
    // An entry outlives its owner until it comes due or is forgotten, so finding the id is not
    // enough. The id 0 is never stored, as ids start at 1.
    return it != m_Slot_By_Id.end() && m_Entries[it->second].m_Owner.Is_Alive();
}

void Scheduler::Run_Due()
{
    // Calls made while this phase runs wait for the next frame, even when they are already due.
    std::uint64_t limit = m_Next_Sequence;
    // Both heaps share one limit, so a real-time call made by a game-time call also waits for the
    // next run.
    Run_Heap(m_Game_Heap, m_Time.Get_Time_Us(), limit);
    Run_Heap(m_Real_Heap, m_Time.Get_Unscaled_Time_Us(), limit);
}

void Scheduler::Run_Heap(std::vector<Heap_Item>& heap, std::int64_t now_Us, std::uint64_t sequence_Limit)
{
    auto later = [](const Heap_Item& a, const Heap_Item& b) { return Later(a, b); };
    while (!heap.empty() && heap.front().m_Due_Us <= now_Us && heap.front().m_Sequence < sequence_Limit) {
        std::pop_heap(heap.begin(), heap.end(), later);
        Heap_Item item = heap.back();
        heap.pop_back();
        Entry& entry = m_Entries[item.m_Slot];
        if (entry.m_Id != item.m_Id) continue;   // cancelled or slot reused
        if (!entry.m_Owner.Is_Alive()) {
            Free_Slot(item.m_Slot);
            continue;
        }
        std::function<void()> call;
        // A late repeat is not made up for. Due at 1000 with interval 250 and the clock at 1600,
        // the next due time is max(1250, 1601) = 1601, so the missed turns merge into one.
        if (entry.m_Interval_Us >= 0) {
            // Re-armed before the call runs, so the call may cancel itself by name.
            entry.m_Due_Us = std::max(entry.m_Due_Us + entry.m_Interval_Us, now_Us + 1);
            // Copied, since the entry needs its function for the next turn, and the running copy
            // must survive if the call cancels itself.
            call = entry.m_Call;
            Push(item.m_Slot);
        } else {
            call = std::move(entry.m_Call);
            // Freed before the call runs, so inside it the name is no longer pending and can be
            // scheduled again.
            Free_Slot(item.m_Slot);
        }
        // The call may add entries and so move m_Entries in memory; the entry reference must not
        // be used after this.
        call();
    }
}

void Scheduler::Clear()
{
    m_Entries.clear();
    m_Free_Slots.clear();
    m_Game_Heap.clear();
    m_Real_Heap.clear();
    m_By_Owner.clear();
    m_Slot_By_Id.clear();
    // The id and sequence counters keep running, so an id handed out before the clear cannot match
    // a later call.
    m_Live_Count = 0;
}

} // namespace engine
