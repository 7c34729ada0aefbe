// The start scene's builder.
#include "app/Start_Screen_Scene.h"

#include "ui/home/UI_Loading_Start_Game.h"

// Hands both arguments straight to the loading screen, which fills the scene.
void Build_Start_Screen(engine::Scene& scene, const std::string& notice) { UI_Loading_Start_Game::Create(scene, notice); }
