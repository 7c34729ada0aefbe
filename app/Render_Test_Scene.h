// Render_Test: a scene that shows every kind of drawing at once, for screenshots and eyes.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}

inline constexpr std::string_view k_Render_Test_Scene = "Render_Test";

// Overlapping sprites on several layers and orders, mirrored, flipped, turned and nine-sliced
// sprites, world texts in English and Vietnamese, shapes, a particle burst and a screen overlay with
// clipping and fills. Its pictures come from a small test card it draws itself, so it does not
// depend on the game's art; the card's atlas is active only while the scene lives.
void Build_Render_Test_Scene(engine::Scene& scene);
