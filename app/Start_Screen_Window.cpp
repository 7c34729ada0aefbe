// The SDL window, its event handling and the placeholder start screen.
#include "app/Start_Screen_Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"

// Opens the game window through SDL, polls its events for a request to leave, and redraws a
// placeholder picture with two lines of text. Open acquires the video subsystem, window, renderer
// and fonts in that order and records each one in the object as soon as it exists, so the
// destructor can release whatever was reached if a later step fails. Frame_Begin empties the event
// queue, while Render paints a whole new picture with the stored renderer and fonts. Missing fonts
// do not stop the window from opening, because Draw_Text skips a line whose font is null.
std::string Find_Game_Font(bool bold)
{
    const char* regular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
    const char* heavy[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};
    // With an error code, exists reports a file system failure as "not there" instead of throwing.
    std::error_code ec;
    for (const char* path : bold ? heavy : regular)
        if (std::filesystem::exists(path, ec)) return path;
    // A missing bold face falls back to the regular one. The second call has bold false, so the
    // recursion goes one level deep at most.
    if (bold) return Find_Game_Font(false);
    return {};
}

// Releases in reverse order of Open: fonts must close before TTF_Quit, and the renderer goes
// before its window. Each test matters because Open may have stopped at any step.
Start_Screen_Window::~Start_Screen_Window()
{
    if (m_Title_Font) TTF_CloseFont(m_Title_Font);
    if (m_Body_Font) TTF_CloseFont(m_Body_Font);
    if (m_Ttf_Started) TTF_Quit();
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Window) SDL_DestroyWindow(m_Window);
    if (m_Sdl_Started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Start_Screen_Window> Start_Screen_Window::Open(std::string& error)
{
    // The constructor is private, so make_unique cannot reach it. From here on, an early return
    // destroys this object and with it everything opened so far.
    std::unique_ptr<Start_Screen_Window> window(new Start_Screen_Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("there is no display to open a window on (") + SDL_GetError() +
                "); run with --headless to play without a window";
        return nullptr;
    }
    // Set only after success, so that the destructor's SDL_QuitSubSystem matches exactly one
    // successful init.
    window->m_Sdl_Started = true;
    // Without a display SDL quietly falls back to drawing nowhere; only take that when asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "there is no display to open a window on; run with --headless to play without a window";
        return nullptr;
    }
    window->m_Window = SDL_CreateWindow("Bedlock", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->m_Window) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        return nullptr;
    }
    window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A machine without accelerated drawing still gets a picture, through the software renderer.
    if (!window->m_Renderer) window->m_Renderer = SDL_CreateRenderer(window->m_Window, -1, SDL_RENDERER_SOFTWARE);
    if (!window->m_Renderer) {
        error = std::string("cannot draw in the game window: ") + SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() == 0) {
        window->m_Ttf_Started = true;
        std::string bold = Find_Game_Font(true);
        std::string regular = Find_Game_Font(false);
        if (!bold.empty()) window->m_Title_Font = TTF_OpenFont(bold.c_str(), 72);
        if (!regular.empty()) window->m_Body_Font = TTF_OpenFont(regular.c_str(), 24);
        if (!window->m_Title_Font || !window->m_Body_Font)
            engine::Log::Warning_Once("font", "no DejaVu font found (install fonts-dejavu-core); texts are not drawn");
    }
    return window;
}

void Start_Screen_Window::Frame_Begin()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine::Engine::Get().Request_Quit();
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) engine::Engine::Get().Request_Quit();
    }
}

void Start_Screen_Window::Draw_Text(const std::string& text, int center_X, int y, int size_Index)
{
    TTF_Font* font = size_Index == 0 ? m_Title_Font : m_Body_Font;
    if (!font) return;
    SDL_Color colour = size_Index == 0 ? SDL_Color{255, 214, 120, 255} : SDL_Color{200, 205, 235, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), colour);
    if (!surface) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    // center_X is the middle of the text, y its top edge: a 200 pixel wide text centred on 640
    // starts at 540.
    SDL_Rect where{center_X - surface->w / 2, y, surface->w, surface->h};
    if (texture) {
        SDL_RenderCopy(m_Renderer, texture, nullptr, &where);
        SDL_DestroyTexture(texture);
    }
    SDL_FreeSurface(surface);
}

void Start_Screen_Window::Render()
{
    int width = 0;
    int height = 0;
    // Measured in pixels on every frame, since the window can be resized and on a high-DPI display
    // has more pixels than its nominal size.
    SDL_GetRendererOutputSize(m_Renderer, &width, &height);
    SDL_SetRenderDrawColor(m_Renderer, 18, 16, 40, 255);
    SDL_RenderClear(m_Renderer);
    // A slow pulse of the moon, so that a frozen window is easy to tell from a running one.
    double t = engine::Engine::Get().Get_Time().Get_Unscaled_Time();
    // At a height of 720 the base radius is 90, and the sine moves it by at most 4 pixels either
    // way.
    int radius = height / 8 + static_cast<int>(4.0 * std::sin(t * 1.5));
    SDL_SetRenderDrawColor(m_Renderer, 240, 232, 200, 255);
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half the width of the disc at this row, by Pythagoras: radius 90 and dy 54 give dx 72.
        int dx = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
        SDL_RenderDrawLine(m_Renderer, width * 3 / 4 - dx, height / 4 + dy, width * 3 / 4 + dx, height / 4 + dy);
    }
    Draw_Text("Bedlock", width / 2, height / 2 - 80, 0);
    Draw_Text("The night is coming. Press Esc to leave.", width / 2, height / 2 + 20, 1);
    SDL_RenderPresent(m_Renderer);
}
