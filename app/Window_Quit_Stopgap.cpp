// STOP-GAP quit handling for the window (see the header): the close button and Escape end the run.
#include "app/Window_Quit_Stopgap.h"

#include <SDL.h>

#include "engine/Engine.h"

void Window_Quit_Stopgap::Frame_Begin()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine::Engine::Get().Request_Quit();
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) engine::Engine::Get().Request_Quit();
    }
}
