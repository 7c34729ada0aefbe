// UI_Event: a list of callbacks, each owned by a live object and dropped when that object ends.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Lifetime.h"

namespace engine {

using UI_Event_Id = std::uint64_t;

// Interface events (clicks, value changes, joystick moves) call game code that often closes panels or
// destroys the very element that raised them. A callback whose owner has ended is never called, and
// listeners may be added or removed from inside a callback: those added wait for the next raise.
template <class... Args>
class UI_Event {
public:
    UI_Event_Id Add(const Life_Owner& owner, std::function<void(Args...)> call)
    {
        UI_Event_Id id = m_Next_Id++;
        m_Entries.push_back({id, owner.Get_Weak_Life(), std::move(call), false});
        return id;
    }
    void Remove(UI_Event_Id id)
    {
        for (Entry& entry : m_Entries)
            if (entry.m_Id == id) entry.m_Removed = true;
        Compact();
    }
    void Clear()
    {
        for (Entry& entry : m_Entries) entry.m_Removed = true;
        Compact();
    }
    void Invoke(Args... args)
    {
        ++m_Depth;
        const std::size_t count = m_Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (m_Entries[i].m_Removed || !m_Entries[i].m_Owner.Is_Alive()) continue;
            // A copy: the callback may add listeners, which can move the stored ones.
            std::function<void(Args...)> call = m_Entries[i].m_Call;
            if (call) call(args...);
        }
        --m_Depth;
        Compact();
    }
    // Listeners whose owners still live.
    std::size_t Count() const
    {
        std::size_t count = 0;
        for (const Entry& entry : m_Entries)
            if (!entry.m_Removed && entry.m_Owner.Is_Alive()) ++count;
        return count;
    }

private:
    struct Entry {
        UI_Event_Id m_Id;
        Weak_Life m_Owner;
        std::function<void(Args...)> m_Call;
        bool m_Removed;
    };
    void Compact()
    {
        if (m_Depth > 0) return;
        std::erase_if(m_Entries, [](const Entry& entry) { return entry.m_Removed || !entry.m_Owner.Is_Alive(); });
    }

    std::vector<Entry> m_Entries;
    UI_Event_Id m_Next_Id = 1;
    int m_Depth = 0;
};

} // namespace engine
