// Sdl_Text_Shaper: measures and renders UTF-8 text with the game's DejaVu fonts through SDL_ttf.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Text_Shaper.h"

struct SDL_Surface;
struct _TTF_Font;

namespace engine {

// One face per weight, opened at each pixel size asked for (a few are kept open). Sizes are whole
// pixels; a fractional size is shaped at the nearest whole size and scaled, both when measuring and
// when drawing, so layout and picture agree.
class Sdl_Text_Shaper final : public Text_Shaper {
public:
    ~Sdl_Text_Shaper() override;
    Sdl_Text_Shaper(const Sdl_Text_Shaper&) = delete;
    Sdl_Text_Shaper& operator=(const Sdl_Text_Shaper&) = delete;

    // Fails with a message when SDL_ttf cannot start or the fonts of fonts-dejavu-core are missing.
    static std::unique_ptr<Sdl_Text_Shaper> Open(std::string& error);
    // The installed font file of that weight (bold falls back to regular); empty when none is found.
    static std::string Find_Font_File(Font_Weight weight);
    // The whole pixel size a text of `pixel_Size` is shaped at (1..1024).
    static int Get_Shaping_Size(float pixel_Size);

    Vec2 Measure(std::string_view utf8, float pixel_Size, Font_Weight weight) const override;
    float Get_Line_Height(float pixel_Size) const override;
    // Height of the font above its baseline; the top of a rendered line lies this far above it.
    float Get_Ascent(float pixel_Size) const;

    // The text in `rgb` (0xRRGGBB) with coverage in alpha, at a whole pixel size; the caller frees it.
    // nullptr for an empty text or when the font cannot render it.
    SDL_Surface* Render(std::string_view utf8, int pixel_Size, Font_Weight weight, std::uint32_t rgb) const;

    // Whether the font of that weight has a glyph for every code point (invalid UTF-8 counts as
    // missing); the missing code points are added to `missing` when given.
    bool Has_All_Glyphs(std::string_view utf8, Font_Weight weight, std::vector<char32_t>* missing = nullptr) const;

    // Code points of UTF-8 text; an invalid byte becomes U+FFFD.
    static std::vector<char32_t> Decode_Utf8(std::string_view utf8);

private:
    struct Open_Font {
        int m_Size = 0;
        Font_Weight m_Weight = Font_Weight::Regular;
        _TTF_Font* m_Font = nullptr;
        std::uint64_t m_Last_Use = 0;
    };

    Sdl_Text_Shaper() = default;
    _TTF_Font* Get_Font(int pixel_Size, Font_Weight weight) const;
    const char* Terminated(std::string_view utf8) const;

    std::string m_Regular_Path;
    std::string m_Bold_Path;
    bool m_Ttf_Started = false;
    mutable std::vector<Open_Font> m_Fonts;
    mutable std::uint64_t m_Use_Clock = 0;
    mutable std::string m_Scratch;   // SDL_ttf wants terminated strings
};

} // namespace engine
