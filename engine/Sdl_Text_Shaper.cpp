// Font files, open sizes, measuring, rendering and glyph coverage through SDL_ttf.
#include "engine/Sdl_Text_Shaper.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"

namespace engine {

namespace {
// Each open face holds its own copy of the font's layout tables (about 100 KB); a text's picture is
// cached, so a face is needed only for new texts and layout, and eight sizes cover a screen at a time.
constexpr std::size_t k_Max_Open_Fonts = 8;
} // namespace

// Tries the listed paths in order and returns the first that exists as a regular file. A miss for
// bold calls the method again with Regular, and a miss for Regular ends in an empty string, so the
// recursion is one level deep at most.
std::string Sdl_Text_Shaper::Find_Font_File(Font_Weight weight)
{
    static const char* const k_Regular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                            "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
    static const char* const k_Bold[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                         "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};
    // With an error code the file check answers false instead of throwing, so an absent directory
    // just moves the search on to the next path.
    std::error_code ec;
    for (const char* path : weight == Font_Weight::Bold ? k_Bold : k_Regular)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return weight == Font_Weight::Bold ? Find_Font_File(Font_Weight::Regular) : std::string();
}

int Sdl_Text_Shaper::Get_Shaping_Size(float pixel_Size)
{
    // Rounding NaN or infinity to an integer has no defined result, so these are caught before
    // lround.
    if (!std::isfinite(pixel_Size)) return 1;
    // lround takes halves away from zero: 12.5 is shaped at 13, 12.4 at 12, and 0.3 rounds to 0
    // and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(pixel_Size)), 1, 1024);
}

std::unique_ptr<Sdl_Text_Shaper> Sdl_Text_Shaper::Open(std::string& error)
{
    std::unique_ptr<Sdl_Text_Shaper> shaper(new Sdl_Text_Shaper());
    shaper->m_Regular_Path = Find_Font_File(Font_Weight::Regular);
    shaper->m_Bold_Path = Find_Font_File(Font_Weight::Bold);
    // Testing the regular path is enough: the bold search ends at the same regular files, so it
    // cannot come back empty when this one was found.
    if (shaper->m_Regular_Path.empty()) {
        error = "the game's font DejaVu Sans is not installed (package fonts-dejavu-core)";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    // Set only after TTF_Init succeeded, so the destructor pairs each successful start with one
    // TTF_Quit, also when the font test below fails and the shaper is dropped.
    shaper->m_Ttf_Started = true;
    // Opening one face here turns an unreadable font file into a start-up error. The face stays in
    // the cache for later calls.
    if (!shaper->Get_Font(16, Font_Weight::Regular)) {
        error = "cannot open the font '" + shaper->m_Regular_Path + "': " + TTF_GetError();
        return nullptr;
    }
    return shaper;
}

Sdl_Text_Shaper::~Sdl_Text_Shaper()
{
    // The faces must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (Open_Font& open : m_Fonts) TTF_CloseFont(open.m_Font);
    m_Fonts.clear();
    if (m_Ttf_Started) TTF_Quit();
}

// Looks up a face by size and weight, opening it on a miss. The cache keeps ownership: a later
// call may close the returned face to make room, so callers use it at once and never store or
// close it.
TTF_Font* Sdl_Text_Shaper::Get_Font(int pixel_Size, Font_Weight weight) const
{
    ++m_Use_Clock;
    for (Open_Font& open : m_Fonts)
        if (open.m_Size == pixel_Size && open.m_Weight == weight) {
            open.m_Last_Use = m_Use_Clock;
            return open.m_Font;
        }
    const std::string& path = weight == Font_Weight::Bold ? m_Bold_Path : m_Regular_Path;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixel_Size);
    if (!font) {
        // A failed open is not cached, so the next call tries the file again, while the log line
        // appears once per path.
        Log::Warning_Once("font open " + path, "cannot open the font '", path, "': ", TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Makes room before adding, so the list never exceeds the limit. With eight faces last used at
    // clock values 3 to 10, the one stamped 3 is closed.
    if (m_Fonts.size() >= k_Max_Open_Fonts) {
        auto oldest = std::min_element(m_Fonts.begin(), m_Fonts.end(), [](const Open_Font& a, const Open_Font& b) {
            return a.m_Last_Use < b.m_Last_Use;
        });
        TTF_CloseFont(oldest->m_Font);
        m_Fonts.erase(oldest);
    }
    m_Fonts.push_back({pixel_Size, weight, font, m_Use_Clock});
    return font;
}

const char* Sdl_Text_Shaper::Terminated(std::string_view utf8) const
{
    // The buffer is reused, so the returned pointer holds only until the next call of this method.
    m_Scratch.assign(utf8.data(), utf8.size());
    return m_Scratch.c_str();
}

Vec2 Sdl_Text_Shaper::Measure(std::string_view utf8, float pixel_Size, Font_Weight weight) const
{
    const int size = Get_Shaping_Size(pixel_Size);
    TTF_Font* font = Get_Font(size, weight);
    if (!font) return Estimated_Text_Shaper().Measure(utf8, pixel_Size, weight);
    // Brings the whole-pixel result back to the size asked for: at 12.4 the text is shaped at 12,
    // and a width of 60 becomes 62.
    const float scale = pixel_Size / static_cast<float>(size);
    int width = 0;
    // An empty text keeps this height and width 0, so it still takes up a line.
    int height = TTF_FontHeight(font);
    if (!utf8.empty() && TTF_SizeUTF8(font, Terminated(utf8), &width, &height) != 0) width = 0;
    return {static_cast<float>(width) * scale, static_cast<float>(height) * scale};
}

float Sdl_Text_Shaper::Get_Line_Height(float pixel_Size) const
{
    const int size = Get_Shaping_Size(pixel_Size);
    TTF_Font* font = Get_Font(size, Font_Weight::Regular);
    if (!font) return pixel_Size * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(font)) * pixel_Size / static_cast<float>(size);
}

float Sdl_Text_Shaper::Get_Ascent(float pixel_Size) const
{
    const int size = Get_Shaping_Size(pixel_Size);
    TTF_Font* font = Get_Font(size, Font_Weight::Regular);
    if (!font) return pixel_Size * 0.93f;
    return static_cast<float>(TTF_FontAscent(font)) * pixel_Size / static_cast<float>(size);
}

SDL_Surface* Sdl_Text_Shaper::Render(std::string_view utf8, int pixel_Size, Font_Weight weight, std::uint32_t rgb) const
{
    if (utf8.empty()) return nullptr;
    // Takes a whole size and does no scaling itself; the clamp matches the range of
    // Get_Shaping_Size.
    TTF_Font* font = Get_Font(std::clamp(pixel_Size, 1, 1024), weight);
    if (!font) return nullptr;
    // Each cast keeps the low byte: 0x3366CC gives 0x33, 0x66 and 0xCC.
    const SDL_Color color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, Terminated(utf8), color);
    if (!surface) Log::Warning_Once("text render failed", "cannot render a text: ", TTF_GetError());
    return surface;
}

std::vector<char32_t> Sdl_Text_Shaper::Decode_Utf8(std::string_view utf8)
{
    std::vector<char32_t> points;
    points.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the number of bytes that follow; -1 marks a byte
        // that cannot start a character, such as a stray 0x80.
        const int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        char32_t point = extra == 0 ? lead : extra == 1 ? (lead & 0x1Fu) : extra == 2 ? (lead & 0x0Fu) : (lead & 0x07u);
        // A sequence cut off by the end of the text is invalid, and checking that here keeps the
        // loop below inside the view.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < utf8.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each following byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
            // 0xE9.
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static const char32_t k_Smallest[] = {0, 0x80, 0x800, 0x10000};
        // `valid` is tested first because `extra` may be -1 and would not be a usable index. C0 80
        // is refused here, as it decodes to 0, below 0x80.
        if (valid && (point < k_Smallest[static_cast<std::size_t>(extra)] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)))
            valid = false;
        if (!valid) {
            points.push_back(0xFFFD);
            // Only one byte is skipped, so good text after a broken lead survives: C3 41 gives
            // U+FFFD and then 'A'.
            ++i;
            continue;
        }
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

bool Sdl_Text_Shaper::Has_All_Glyphs(std::string_view utf8, Font_Weight weight, std::vector<char32_t>* missing) const
{
    TTF_Font* font = Get_Font(16, weight);
    if (!font) return false;
    bool all = true;
    for (char32_t point : Decode_Utf8(utf8)) {
        // U+FFFD counts as missing whatever the font offers, since it stands for bytes that could
        // not be decoded. A code point that occurs twice is reported twice.
        if (point == 0xFFFD || !TTF_GlyphIsProvided32(font, point)) {
            all = false;
            if (missing) missing->push_back(point);
        }
    }
    return all;
}

} // namespace engine
