// Showcase: a scene drawn with the real art set — a room, a sleeper, a walking body, a monster mid-blow
// and an interface panel with rich text — the picture that shows the presentation layer works.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}

inline constexpr std::string_view k_Showcase_Scene = "Showcase";

void Build_Showcase_Scene(engine::Scene& scene);
