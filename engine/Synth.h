// The synthesiser: renders a clip from a recipe of layered tones and note patterns.
#pragma once

#include "engine/Audio_Clip.h"
#include "engine/Synth_Recipe_type.h"

#include <memory>

namespace engine {

// Clips are rendered once at start-up instead of shipping recorded files. The output depends on the
// recipe alone: noise comes from a generator seeded by the layer and note, never from the game's one.
class Synth {
public:
    // Longer recipes are cut here; it bounds the memory a faulty recipe can ask for.
    static constexpr double k_Max_Length = 60.0;

    // The length a recipe asks for: its own `length`, else the end of its last tone's release.
    static double Get_Length(const Synth_Recipe& recipe);

    // A mono clip named after the recipe. Answers none, with a log line, when the recipe makes no sound.
    static std::shared_ptr<const Audio_Clip> Render(const Synth_Recipe& recipe);
};

} // namespace engine
