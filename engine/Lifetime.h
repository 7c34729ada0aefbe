// Lifetime tokens: how a handle learns that the object it refers to has been destroyed.
#pragma once

#include <cstdint>

namespace engine {

// Shared control block between one owner and its weak references. Main-thread only, so the count is
// a plain integer rather than an atomic.
struct Life_Token {
    std::uint32_t m_Refs = 1;
    bool m_Alive = true;
};

// A weak reference to an owner's life: answers whether the owner still lives, never keeps it alive.
class Weak_Life {
public:
    Weak_Life() = default;
    explicit Weak_Life(Life_Token* token) : m_Token(token) { if (m_Token) ++m_Token->m_Refs; }
    Weak_Life(const Weak_Life& other) : Weak_Life(other.m_Token) {}
    Weak_Life(Weak_Life&& other) noexcept : m_Token(other.m_Token) { other.m_Token = nullptr; }
    Weak_Life& operator=(const Weak_Life& other)
    {
        if (this != &other) { Weak_Life copy(other); Swap(copy); }
        return *this;
    }
    Weak_Life& operator=(Weak_Life&& other) noexcept
    {
        if (this != &other) { Reset(); m_Token = other.m_Token; other.m_Token = nullptr; }
        return *this;
    }
    ~Weak_Life() { Reset(); }

    bool Is_Alive() const { return m_Token && m_Token->m_Alive; }
    void Reset();
    void Swap(Weak_Life& other) noexcept { Life_Token* t = m_Token; m_Token = other.m_Token; other.m_Token = t; }

private:
    Life_Token* m_Token = nullptr;
};

// Base of everything a handle can refer to (scene objects and components). Its life ends when the
// engine destroys it, which may be before its memory is released at the end of the frame; from that
// moment every handle and every weak life reads it as missing.
class Life_Owner {
public:
    Life_Owner();
    Life_Owner(const Life_Owner&) = delete;
    Life_Owner& operator=(const Life_Owner&) = delete;
    virtual ~Life_Owner();

    bool Is_Alive() const { return m_Token->m_Alive; }
    Weak_Life Get_Weak_Life() const { return Weak_Life(m_Token); }
    // Unique for the whole run and never reused; equality of identities is equality of objects.
    std::uint64_t Get_Instance_Id() const { return m_Instance_Id; }

protected:
    friend class Scene_Manager;
    void End_Life() { m_Token->m_Alive = false; }

private:
    Life_Token* m_Token;
    std::uint64_t m_Instance_Id;
};

} // namespace engine
