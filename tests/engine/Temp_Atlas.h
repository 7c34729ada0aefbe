// Test helpers for the drawing tests: a temporary folder and small atlas pages (PNG and quick-loading).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Pixel_Page.h"

namespace test_support {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class Temp_Folder {
public:
    Temp_Folder()
    {
        static std::atomic<int> counter{0};
        m_Path = std::filesystem::temp_directory_path() /
                 ("bedlock-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_Path);
    }
    ~Temp_Folder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    Temp_Folder(const Temp_Folder&) = delete;
    Temp_Folder& operator=(const Temp_Folder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::string File(const std::string& name) const { return (m_Path / name).string(); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(m_Path / name) << text; }

private:
    std::filesystem::path m_Path;
};

struct Pixel_Fill {
    int x, y, w, h;   // from the page's top-left
    Uint8 r, g, b;
};

// Writes an opaque PNG page of the given size with the given rectangles painted on black.
inline bool Write_Page(const std::string& path, int width, int height, const std::vector<Pixel_Fill>& fills)
{
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page) return false;
    SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 0, 0, 0, 255));
    for (const Pixel_Fill& fill : fills) {
        SDL_Rect rect{fill.x, fill.y, fill.w, fill.h};
        SDL_FillRect(page, &rect, SDL_MapRGBA(page->format, fill.r, fill.g, fill.b, 255));
    }
    const bool saved = IMG_SavePNG(page, path.c_str()) == 0;
    SDL_FreeSurface(page);
    return saved;
}

// The colours of the standard test page: 32-pixel tiles, red, green, blue, yellow in the top row;
// in the second row a quadrant marker (top-left red, top-right green, bottom-left blue, bottom-right
// white) and a white tile with an 8-pixel grey border (nine-slice).
inline std::vector<Pixel_Fill> Standard_Page_Fills()
{
    return {
        {0, 0, 32, 32, 255, 0, 0},      {32, 0, 32, 32, 0, 255, 0},     {64, 0, 32, 32, 0, 0, 255},
        {96, 0, 32, 32, 255, 255, 0},   {0, 32, 16, 16, 255, 0, 0},     {16, 32, 16, 16, 0, 255, 0},
        {0, 48, 16, 16, 0, 0, 255},     {16, 48, 16, 16, 255, 255, 255}, {32, 32, 32, 32, 128, 128, 128},
        {40, 40, 16, 16, 255, 255, 255},
    };
}

inline const char* Standard_Atlas_Json()
{
    return R"({"pages": ["atlas_0.png"], "sprites": {
        "red":    {"page": 0, "x": 0,  "y": 0,  "w": 32, "h": 32, "ppu": 32},
        "green":  {"page": 0, "x": 32, "y": 0,  "w": 32, "h": 32, "ppu": 32},
        "blue":   {"page": 0, "x": 64, "y": 0,  "w": 32, "h": 32, "ppu": 32},
        "yellow": {"page": 0, "x": 96, "y": 0,  "w": 32, "h": 32, "ppu": 32},
        "marker": {"page": 0, "x": 0,  "y": 32, "w": 32, "h": 32, "ppu": 32, "pivot": [0.5, 0.5]},
        "frame":  {"page": 0, "x": 32, "y": 32, "w": 32, "h": 32, "ppu": 32, "slice": [8, 8, 8, 8]}
    }})";
}

// The same kind of page in the quick-loading form (engine/Pixel_Page).
inline bool Write_Fast_Page(const std::string& path, int width, int height, const std::vector<Pixel_Fill>& fills)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFF000000u);
    for (const Pixel_Fill& fill : fills)
        for (int y = fill.y; y < fill.y + fill.h; ++y)
            for (int x = fill.x; x < fill.x + fill.w; ++x)
                pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                    0xFF000000u | (std::uint32_t{fill.r} << 16) | (std::uint32_t{fill.g} << 8) | fill.b;
    std::string error;
    return engine::Pixel_Page::Write(path, pixels.data(), width, height, error);
}

// Writes the standard atlas (atlas.json and a 128x64 page) into `folder`.
inline bool Write_Standard_Atlas(const Temp_Folder& folder)
{
    folder.Write("atlas.json", Standard_Atlas_Json());
    return Write_Page(folder.File("atlas_0.png"), 128, 64, Standard_Page_Fills());
}

} // namespace test_support
