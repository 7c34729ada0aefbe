// Scheduler: delayed and repeating calls on game or real time, each owned by a live object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Game_Time.h"
#include "engine/Lifetime.h"

namespace engine {

struct Scheduled_Call_Id {
    std::uint64_t m_Value = 0;
    explicit operator bool() const { return m_Value != 0; }
    bool operator==(const Scheduled_Call_Id&) const = default;
};

// Calls fire in the frame's scheduler phase (after Update) once their clock reaches the due time;
// calls due at the same moment fire in the order they were made. A call whose owner has been
// destroyed never fires. Game-time calls wait while the time scale is 0; real-time calls do not.
class Scheduler {
public:
    explicit Scheduler(const Game_Time& time) : m_Time(time) {}

    // Adds a call; an earlier pending call of the same name stays pending (both fire).
    Scheduled_Call_Id Invoke(const Life_Owner& owner, std::string_view name, double delay,
                             std::function<void()> call, Time_Kind kind = Time_Kind::Game);
    // Cancels every pending call of that name and owner, then adds the new one: the usual way to
    // (re)arm a timer, so that a second arming cannot make it fire twice.
    Scheduled_Call_Id Schedule_Call(const Life_Owner& owner, std::string_view name, double delay,
                                    std::function<void()> call, Time_Kind kind = Time_Kind::Game);
    // First after `delay`, then every `interval` (at least one frame apart) until cancelled.
    Scheduled_Call_Id Invoke_Repeating(const Life_Owner& owner, std::string_view name, double delay,
                                       double interval, std::function<void()> call,
                                       Time_Kind kind = Time_Kind::Game);

    void Cancel(const Life_Owner& owner, std::string_view name);
    void Cancel(Scheduled_Call_Id id);
    void Cancel_All(const Life_Owner& owner);
    bool Is_Pending(const Life_Owner& owner, std::string_view name) const;
    bool Is_Pending(Scheduled_Call_Id id) const;
    std::size_t Get_Pending_Count() const { return m_Live_Count; }

    // Frame loop only.
    void Run_Due();
    void Forget_Owner(std::uint64_t owner_Id);
    void Clear();

private:
    struct Entry {
        std::uint64_t m_Id = 0;          // 0: free slot
        std::uint64_t m_Owner_Id = 0;
        Weak_Life m_Owner;
        std::string m_Name;
        std::function<void()> m_Call;
        std::int64_t m_Due_Us = 0;
        std::int64_t m_Interval_Us = -1;  // < 0: once
        Time_Kind m_Kind = Time_Kind::Game;
    };
    struct Heap_Item {
        std::int64_t m_Due_Us;
        std::uint64_t m_Sequence;
        std::uint32_t m_Slot;
        std::uint64_t m_Id;
    };

    Scheduled_Call_Id Add(const Life_Owner& owner, std::string_view name, double delay, double interval,
                          std::function<void()> call, Time_Kind kind);
    void Push(std::uint32_t slot);
    void Free_Slot(std::uint32_t slot);
    void Run_Heap(std::vector<Heap_Item>& heap, std::int64_t now_Us, std::uint64_t sequence_Limit);

    std::vector<Entry> m_Entries;
    std::vector<std::uint32_t> m_Free_Slots;
    std::vector<Heap_Item> m_Game_Heap;
    std::vector<Heap_Item> m_Real_Heap;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_By_Owner;
    std::unordered_map<std::uint64_t, std::uint32_t> m_Slot_By_Id;
    std::uint64_t m_Next_Id = 1;
    std::uint64_t m_Next_Sequence = 1;
    std::size_t m_Live_Count = 0;
    const Game_Time& m_Time;
};

} // namespace engine
