// Singleton<T>: the one live instance of a scene-wide component class, reached through T::Instance().
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

// A second instance met while one lives (an app-wide object made again when its scene reloads)
// destroys its own object at once and never becomes the instance. Derived classes do their waking
// work in Awake_Singleton, which a duplicate never runs.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return s_Instance.Get(); }
    static bool instanceExists() { return s_Instance.Get() != nullptr; }

    void Awake() final
    {
        T* current = s_Instance.Get();
        if (current && current != this) {
            m_Is_Duplicate = true;
            Get_Object().Destroy();
            return;
        }
        s_Instance = static_cast<T*>(this);
        Awake_Singleton();
    }

    void On_Destroy() final
    {
        if (s_Instance.Refers_To(static_cast<T*>(this))) s_Instance.Reset();
        if (!m_Is_Duplicate) On_Destroy_Singleton();
    }

protected:
    virtual void Awake_Singleton() {}
    virtual void On_Destroy_Singleton() {}
    bool Is_Duplicate() const { return m_Is_Duplicate; }

private:
    static inline engine::Handle<T> s_Instance;
    bool m_Is_Duplicate = false;
};
