// Index_Rules: the four ways a table is indexed by its key (wrap, clamp, direct, monster kind - 100).
#pragma once

#include <cstddef>

struct Index_Rules {
    // Key modulo the count; a negative key wraps from the end instead of faulting.
    static constexpr std::size_t Wrap(long long key, std::size_t count)
    {
        if (count == 0) return 0;
        long long n = static_cast<long long>(count);
        return static_cast<std::size_t>(((key % n) + n) % n);
    }
    // Levels past the end use the last entry, levels below 0 the first.
    static constexpr std::size_t Clamp(long long key, std::size_t count)
    {
        if (count == 0 || key <= 0) return 0;
        return key >= static_cast<long long>(count) ? count - 1 : static_cast<std::size_t>(key);
    }
    // The kind's position among the monster kinds: value - 100, and 0 for anything that is no monster.
    static constexpr std::size_t Monster(int kind) { return (kind >= 100 && kind <= 105) ? kind - 100 : 0; }
    static constexpr bool Is_Monster(int kind) { return kind >= 100 && kind <= 105; }
};
