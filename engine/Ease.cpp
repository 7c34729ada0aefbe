// The easing formulas.
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Turns linear progress into eased progress by a closed formula for each curve. Evaluate_Ease
// first settles both ends, then its switch computes the chosen curve for t strictly between 0 and
// 1. The three Bounce cases share Out_Bounce, flipped or halved as needed. Nothing is stored
// between calls, so the result depends on the two arguments alone.
constexpr float k_Pi = std::numbers::pi_v<float>;
constexpr float k_Back = 1.70158f;

// Four parabolas of equal steepness, split at 1, 2 and 2.5 over d. The first reaches 7.5625 /
// 2.75² = 1 at t = 0.364; the later ones dip to 0.75, 0.9375 and 0.984375 and climb back to 1.
float Out_Bounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Evaluate_Ease(Ease ease, float t)
{
    // The ends are pinned because some formulas miss them: In_Expo would give 2^-10, about 0.001,
    // at 0. It also keeps the square roots of the Circ curves off negative input.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In_Sine: return 1.0f - std::cos(t * k_Pi / 2.0f);
    case Ease::Out_Sine: return std::sin(t * k_Pi / 2.0f);
    case Ease::In_Out_Sine: return -(std::cos(k_Pi * t) - 1.0f) / 2.0f;
    case Ease::In_Quad: return t * t;
    case Ease::Out_Quad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875, meeting at
    // 0.5.
    case Ease::In_Out_Quad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::In_Cubic: return t * t * t;
    case Ease::Out_Cubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::In_Out_Cubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::In_Quart: return t * t * t * t;
    case Ease::Out_Quart: return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::In_Out_Quart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::In_Quint: return t * t * t * t * t;
    case Ease::Out_Quint: return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::In_Out_Quint:
        return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::In_Expo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::Out_Expo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::In_Out_Expo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::In_Circ: return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::Out_Circ: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::In_Out_Circ:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    // Negative until t passes k_Back / (k_Back + 1), about 0.63, which makes the pull backwards.
    case Ease::In_Back: return (k_Back + 1.0f) * t * t * t - k_Back * t * t;
    case Ease::Out_Back:
        return 1.0f + (k_Back + 1.0f) * std::pow(t - 1.0f, 3.0f) + k_Back * std::pow(t - 1.0f, 2.0f);
    case Ease::In_Out_Back: {
        constexpr float c = k_Back * 1.525f;
        return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                        : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
    }
    case Ease::In_Elastic:
        // The sine repeats every 0.3 of t while the power of two grows towards 1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * (2.0f * k_Pi / 3.0f));
    case Ease::Out_Elastic:
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * k_Pi / 3.0f)) + 1.0f;
    case Ease::In_Out_Elastic: {
        constexpr float c = (2.0f * k_Pi) / 4.5f;
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
    }
    case Ease::In_Bounce: return 1.0f - Out_Bounce(1.0f - t);
    case Ease::Out_Bounce: return Out_Bounce(t);
    case Ease::In_Out_Bounce:
        // Each half runs a whole bounce at double speed and half height: t = 0.25 takes
        // Out_Bounce(0.5) = 0.765625 and gives about 0.117.
        return t < 0.5f ? (1.0f - Out_Bounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + Out_Bounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

} // namespace engine
