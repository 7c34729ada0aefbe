// Bool_Global_Variable: the live signal through which components tell each other that something happened.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"

// The listener list of a signal. Listeners run in the order they were added, synchronously, inside the
// write. Adding or removing listeners during a notification is safe: a listener removed then does not
// run; one added then waits for the next write. A listener tied to an owner ends with that owner.
class Signal_Event {
public:
    using Listener_Id = std::uint64_t;

    Listener_Id Add_Listener(const engine::Life_Owner& owner, std::function<void()> call);
    // For listeners that are not components (tests, app-wide code that lives as long as the signal).
    Listener_Id Add_Listener(std::function<void()> call);
    void Remove_Listener(Listener_Id id);
    void Remove_Listeners(const engine::Life_Owner& owner);
    void Remove_All_Listeners();
    void Invoke();
    std::size_t Get_Listener_Count() const;

private:
    struct Listener {
        Listener_Id m_Id = 0;
        std::uint64_t m_Owner_Id = 0;   // 0: not tied to an owner
        engine::Weak_Life m_Owner;
        std::function<void()> m_Call;   // empty once removed
    };
    void Compact();

    std::vector<Listener> m_Listeners;
    Listener_Id m_Next_Id = 1;
    int m_Depth = 0;
    bool m_Needs_Compact = false;
};

// State signals carry a meaningful value (an occupant is dead, inside its room); pulse signals are
// always set to true and only the notification matters (coins changed, the clock ticked). Every write
// notifies, also when the value does not change.
class Bool_Global_Variable {
public:
    explicit Bool_Global_Variable(std::string name = {}, bool initial_Value = false);

    bool Value() const { return m_Value; }
    void Set_Value(bool value);

    // Writing the stored form resets the value, so every run starts from the initial value.
    void OnBeforeSerialize() { m_Value = m_InitialValue; }
    void OnAfterDeserialize() {}

    const std::string& Get_Name() const { return m_Name; }

    std::string m_List_Notify;     // designer note: who sets the signal; never read
    std::string m_List_Listener;   // designer note: who listens; never read
    bool m_InitialValue = false;
    Signal_Event OnValueChanged;
    bool m_EnableDebugging = false;

private:
    std::string m_Name;
    bool m_Value = false;
};
