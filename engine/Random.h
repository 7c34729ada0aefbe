// Random: the game's one seeded generator and its draw conventions.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// PCG32 (XSH-RR). One instance drives every draw of the simulation, so a seed fixes the whole match.
// Conventions: an integer draw excludes its upper bound, a real draw includes it.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { Set_Seed(seed); }

    void Set_Seed(std::uint64_t seed);
    std::uint64_t Get_Seed() const { return m_Seed; }

    std::uint32_t Next_U32();
    // min <= result < max; answers min when the range is empty, as a caller would expect of [min, min).
    int Range(int min, int max);
    // min <= result <= max (both ends can come out); the order of min and max does not matter.
    float Range(float min, float max);
    // 0 <= result <= 1.
    float Value();

    // Uniform in-place shuffle: while n > 1, draw k from 0 to n - 1, decrease n, swap k and n.
    template <class T>
    void Shuffle(std::vector<T>& list)
    {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = Range(0, n);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // The full state, for checksums and for saving a replay's start.
    std::uint64_t Get_State() const { return m_State; }

private:
    std::uint64_t m_Seed = 0;
    std::uint64_t m_State = 0;
    std::uint64_t m_Increment = 0;
};

} // namespace engine
