// PCG32 draws with unbiased bounded integers.
#include "engine/Random.h"

namespace engine {

void Random::Set_Seed(std::uint64_t seed)
{
    m_Seed = seed;
    m_State = 0;
    m_Increment = (seed << 1u) | 1u;
    Next_U32();
    m_State += seed ^ 0xda3e39cb94b95bdbULL;
    Next_U32();
}

std::uint32_t Random::Next_U32()
{
    std::uint64_t old = m_State;
    m_State = old * 6364136223846793005ULL + m_Increment;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max)
{
    if (max <= min) return min;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-and-reject: every value of the range is equally likely.
    std::uint64_t product = static_cast<std::uint64_t>(Next_U32()) * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next_U32()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float Random::Value()
{
    // 24 bits over (2^24 - 1) so that both 0 and 1 are reachable.
    return static_cast<float>(Next_U32() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max)
{
    float t = Value();
    float result = min + (max - min) * t;
    // Rounding must not step outside the closed range.
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return result < lo ? lo : (result > hi ? hi : result);
}

} // namespace engine
