// Handle<T>: a weak reference to a scene object or component that reads as missing once it is destroyed.
#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/Lifetime.h"

namespace engine {

// Game code keeps references to other objects only through handles. `Get()` answers nullptr as soon
// as the target has been destroyed, so a stale reference cannot be followed into freed memory.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_Target(target), m_Life(target ? target->Get_Weak_Life() : Weak_Life()) {}
    Handle(T& target) : Handle(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get())
    {
    }

    T* Get() const { return m_Life.Is_Alive() ? m_Target : nullptr; }
    T* operator->() const
    {
        T* target = Get();
        assert(target && "Handle followed after its target was destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Identity regardless of life: whether this handle was made from `target`.
    bool Refers_To(const T* target) const { return m_Target == target && target != nullptr; }
    void Reset() { m_Target = nullptr; m_Life.Reset(); }

    // Two handles are equal when they lead to the same live object; every dead handle equals null.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* m_Target = nullptr;
    Weak_Life m_Life;
};

} // namespace engine
