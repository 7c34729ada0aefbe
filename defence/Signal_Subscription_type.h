// Signal_Subscription: one listener on one live signal, dropped on demand or when its owner ends.
#pragma once

#include "core/Bool_Global_Variable.h"

#include <functional>
#include <memory>

// Items listen to many signals of their owner and of the match, and must leave them when disabled or
// when the owner changes; keeping the signal with the listener's id makes that one call.
struct Signal_Subscription {
    std::shared_ptr<Bool_Global_Variable> m_Signal;
    Signal_Event::Listener_Id m_Id = 0;

    // Listens to `signal` (replacing an earlier subscription); nothing for a missing signal.
    void Listen(const engine::Life_Owner& owner, std::shared_ptr<Bool_Global_Variable> signal, std::function<void()> call)
    {
        Drop();
        if (!signal) return;
        m_Signal = std::move(signal);
        m_Id = m_Signal->OnValueChanged.Add_Listener(owner, std::move(call));
    }
    void Drop()
    {
        if (m_Signal && m_Id) m_Signal->OnValueChanged.Remove_Listener(m_Id);
        m_Signal.reset();
        m_Id = 0;
    }
    bool Is_Listening() const { return m_Signal != nullptr; }
    bool Value() const { return m_Signal && m_Signal->Value(); }
};
