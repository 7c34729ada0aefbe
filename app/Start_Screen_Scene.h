// The start screen placeholder: a night sky, a moon and the title, until the start loading screen exists.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}

// Fills the start scene: the "Start_Loading" object the start-up flow will grow from, the main
// camera, and the picture drawn with the engine's own renderers.
// `notice` is what the player must read at start (a damaged save moved aside); empty when none.
// `play` starts a match when the player asks for one.
void Build_Start_Screen(engine::Scene& scene, const std::string& notice = {}, std::function<void()> play = {});
