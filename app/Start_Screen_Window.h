// Start_Screen_Window: the game's window and the placeholder start screen drawn in it.
#pragma once

#include <memory>
#include <string>

#include "engine/Engine_System.h"

struct SDL_Window;
struct SDL_Renderer;
struct _TTF_Font;

// Opens an SDL window and draws the start screen until the game's own screens replace it. Joins the
// frame loop as a system so that input is read at frame start and drawing happens at render time.
class Start_Screen_Window final : public engine::Engine_System {
public:
    ~Start_Screen_Window() override;

    // Fails with a message when there is no display to open a window on.
    static std::unique_ptr<Start_Screen_Window> Open(std::string& error);

    void Frame_Begin() override;
    void Render() override;

private:
    Start_Screen_Window() = default;
    void Draw_Text(const std::string& text, int center_X, int y, int size_Index);

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    _TTF_Font* m_Title_Font = nullptr;
    _TTF_Font* m_Body_Font = nullptr;
    bool m_Sdl_Started = false;
    bool m_Ttf_Started = false;
};

// Finds a DejaVu font file installed by fonts-dejavu-core; empty when none is found.
std::string Find_Game_Font(bool bold);
