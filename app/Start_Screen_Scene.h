// The start scene: the start loading screen, which goes on to the home scene by itself.
#pragma once

#include <string>

namespace engine {
class Scene;
}

// Fills the start scene with the start loading screen (ui/home/UI_Loading_Start_Game) and its camera.
// `notice` is what the player must read at start (a damaged save moved aside); empty when none. Escape
// leaves the game (the window's close button does so anywhere).
void Build_Start_Screen(engine::Scene& scene, const std::string& notice = {});
