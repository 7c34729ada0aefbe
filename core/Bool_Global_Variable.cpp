// Live signals: listener bookkeeping that stays safe while listeners change the list.
#include "core/Bool_Global_Variable.h"

#include <algorithm>

#include "engine/Log.h"

// Keeps callbacks in the order they were added and runs them on each write of a boolean. Removal
// only empties a callback and sets a flag; erasing waits until m_Depth is back at zero, so the
// indexes used by a running or nested Invoke stay valid. Set_Value stores first, then notifies,
// then logs.
Signal_Event::Listener_Id Signal_Event::Add_Listener(const engine::Life_Owner& owner, std::function<void()> call)
{
    // The id 0 reports that nothing was added; real ids start at 1, so it never matches a
    // listener.
    if (!call || !owner.Is_Alive()) return 0;
    Listener listener;
    listener.m_Id = m_Next_Id++;
    listener.m_Owner_Id = owner.Get_Instance_Id();
    listener.m_Owner = owner.Get_Weak_Life();
    listener.m_Call = std::move(call);
    m_Listeners.push_back(std::move(listener));
    return m_Listeners.back().m_Id;
}

Signal_Event::Listener_Id Signal_Event::Add_Listener(std::function<void()> call)
{
    if (!call) return 0;
    Listener listener;
    listener.m_Id = m_Next_Id++;
    listener.m_Call = std::move(call);
    m_Listeners.push_back(std::move(listener));
    return m_Listeners.back().m_Id;
}

void Signal_Event::Remove_Listener(Listener_Id id)
{
    for (Listener& listener : m_Listeners)
        if (listener.m_Id == id && listener.m_Call) {
            listener.m_Call = nullptr;
            m_Needs_Compact = true;
        }
    if (m_Depth == 0) Compact();
}

void Signal_Event::Remove_Listeners(const engine::Life_Owner& owner)
{
    for (Listener& listener : m_Listeners)
        if (listener.m_Owner_Id == owner.Get_Instance_Id() && listener.m_Call) {
            listener.m_Call = nullptr;
            m_Needs_Compact = true;
        }
    if (m_Depth == 0) Compact();
}

void Signal_Event::Remove_All_Listeners()
{
    for (Listener& listener : m_Listeners) listener.m_Call = nullptr;
    m_Needs_Compact = true;
    if (m_Depth == 0) Compact();
}

void Signal_Event::Invoke()
{
    ++m_Depth;
    // Fixed before the loop, so listeners appended by a callback are left out of this pass.
    const std::size_t count = m_Listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Index access: a listener may add listeners and grow the vector.
        if (!m_Listeners[i].m_Call) continue;
        // A dead owner's listener is dropped lazily, by the first Invoke that reaches it.
        if (m_Listeners[i].m_Owner_Id != 0 && !m_Listeners[i].m_Owner.Is_Alive()) {
            m_Listeners[i].m_Call = nullptr;
            m_Needs_Compact = true;
            continue;
        }
        // A copy: the listener may remove itself, which clears the stored function while it runs.
        std::function<void()> call = m_Listeners[i].m_Call;
        call();
    }
    --m_Depth;
    // With nested calls only the outermost one, where the depth goes from 1 to 0, may shift
    // elements.
    if (m_Depth == 0) Compact();
}

std::size_t Signal_Event::Get_Listener_Count() const
{
    return static_cast<std::size_t>(std::count_if(m_Listeners.begin(), m_Listeners.end(), [](const Listener& l) {
        // Emptied slots and listeners of dead owners may still await erasing, so the vector's size
        // would be too high.
        return l.m_Call && (l.m_Owner_Id == 0 || l.m_Owner.Is_Alive());
    }));
}

void Signal_Event::Compact()
{
    if (!m_Needs_Compact) return;
    m_Needs_Compact = false;
    std::erase_if(m_Listeners, [](const Listener& l) { return !l.m_Call; });
}

Bool_Global_Variable::Bool_Global_Variable(std::string name, bool initial_Value)
    : m_InitialValue(initial_Value), m_Name(std::move(name)), m_Value(initial_Value)
{
}

void Bool_Global_Variable::Set_Value(bool value)
{
    // Stored before notifying, so a listener that reads Value() sees the new value.
    m_Value = value;
    OnValueChanged.Invoke();
    if (m_EnableDebugging) engine::Log::Info("Value was changed : ", value ? "True" : "False");
}
