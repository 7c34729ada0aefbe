// Easing curves for tweens.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    In_Sine, Out_Sine, In_Out_Sine,
    In_Quad, Out_Quad, In_Out_Quad,
    In_Cubic, Out_Cubic, In_Out_Cubic,
    In_Quart, Out_Quart, In_Out_Quart,
    In_Quint, Out_Quint, In_Out_Quint,
    In_Expo, Out_Expo, In_Out_Expo,
    In_Circ, Out_Circ, In_Out_Circ,
    In_Back, Out_Back, In_Out_Back,
    In_Elastic, Out_Elastic, In_Out_Elastic,
    In_Bounce, Out_Bounce, In_Out_Bounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease k_Default_Ease = Ease::Out_Quad;

// Maps progress t in [0, 1] to eased progress; every curve gives 0 at 0 and 1 at 1 (Back and Elastic
// overshoot in between).
float Evaluate_Ease(Ease ease, float t);

} // namespace engine
