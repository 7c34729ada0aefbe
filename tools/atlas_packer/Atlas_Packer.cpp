// Atlas packer: the build-time tool that packs the rasterised sprites of content/art/sprites.json
// into atlas pages and writes atlas.json, the sprite table the renderer reads.
//
//   bedlock_atlas_packer --index <sprites.json> --svg-root <dir> --raster-root <dir> --out <dir>
//                        [--page-size <px>] [--padding <px>]
//
// A sprite named in the index comes from <svg-root>/<svg>; its raster is <raster-root>/<svg with .png>.
// Each page is written twice: as a PNG and in the game's quick-loading form (engine/Pixel_Page.h).
// Any fault (bad index, missing file, a sprite larger than a page, a duplicate name) is reported
// on standard error with the sprite and file it concerns, and the tool exits with 1 without
// touching the previous output.
#include "engine/Json_Text.h"
#include "engine/Pixel_Page.h"
#include "engine/Sprite_Index.h"
#include "tools/atlas_packer/Max_Rects.h"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Run drives the work through stages that each report their own fault and return false, so the
// first failure ends the tool. The list of Sprite carries the state between them: Read_Index fills
// the names and settings, Load_Rasters adds the pixels, Place_Sprites sets page and position, and
// Write_Output reads all of it. The order is fixed, because placement needs the pixel sizes and
// writing needs the placements. The output folder is first touched in Write_Output, after every
// input has been checked. Placement works on padded cells, and Blit_With_Extrusion later fills
// their borders.
constexpr int k_Max_Page_Size = 2048;

struct Options {
    // The four paths start empty, and Parse_Options takes a path that is still empty as an option
    // that was not given.
    fs::path m_Index;
    fs::path m_Svg_Root;
    fs::path m_Raster_Root;
    fs::path m_Out;
    int m_Page_Size = k_Max_Page_Size;
    int m_Padding = 2;
};

// Lets unique_ptr free surfaces through SDL, so the early returns on failure need no clean-up of
// their own.
struct Surface_Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface_Ptr = std::unique_ptr<SDL_Surface, Surface_Deleter>;

struct Sprite {
    std::string m_Name;
    std::string m_Svg;
    // These defaults are overwritten for every sprite by Read_Index, so the values that count come
    // from the index entry.
    double m_Ppu = 64.0;
    double m_Pivot_X = 0.5;
    double m_Pivot_Y = 0.5;
    bool m_Has_Slice = false;
    int m_Slice[4] = {0, 0, 0, 0}; // left, bottom, right, top
    // Null until Load_Rasters runs, and 32-bit RGBA afterwards. Its single owner makes a Sprite
    // movable but not copyable, which is why Read_Index moves each one into the list.
    Surface_Ptr m_Pixels;
    // Stays -1 until Place_Sprites assigns a page; Write_Output compares it with the page number
    // to choose what to draw.
    int m_Page = -1;
    int m_X = 0;                   // top-left of the sprite proper, extrusion excluded
    int m_Y = 0;
};

// Every failure ends up here: one line naming what and where.
[[nodiscard]] bool Fail(const std::string& text)
{
    // Returning false lets a caller report and give up in one statement, as in return Fail(...).
    std::fprintf(stderr, "atlas_packer: error: %s\n", text.c_str());
    return false;
}

// Accepts a whole decimal number from 0 to 65536 and leaves out unchanged otherwise. Callers apply
// their own narrower limits.
bool Parse_Int(const std::string& text, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // Each test covers a different case: empty text would otherwise read as 0, "12px" stops at the
    // p and leaves a remainder, and a number too large for long comes back as the largest long,
    // which the upper limit turns away.
    if (text.empty() || *end != '\0' || value < 0 || value > 1 << 16) return false;
    out = static_cast<int>(value);
    return true;
}

// Reads the arguments strictly as pairs of option and value, in any order. A repeated option keeps
// its last value, and the required paths are checked only once all pairs are read.
bool Parse_Options(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // This test comes before the name is looked at, so an unknown option at the very end is
        // reported as lacking a value.
        if (i + 1 >= argc) return Fail("option " + arg + " needs a value");
        // Steps i onto the value, so the loop's own increment lands on the next option name.
        const std::string value = argv[++i];
        if (arg == "--index") options.m_Index = value;
        else if (arg == "--svg-root") options.m_Svg_Root = value;
        else if (arg == "--raster-root") options.m_Raster_Root = value;
        else if (arg == "--out") options.m_Out = value;
        else if (arg == "--page-size") {
            // Parse_Int must come first: it stores the number that the two range tests then read.
            if (!Parse_Int(value, options.m_Page_Size) || options.m_Page_Size < 16 ||
                options.m_Page_Size > k_Max_Page_Size)
                return Fail("--page-size must be a whole number from 16 to 2048, not '" + value + "'");
        } else if (arg == "--padding") {
            if (!Parse_Int(value, options.m_Padding) || options.m_Padding > 16)
                return Fail("--padding must be a whole number from 0 to 16, not '" + value + "'");
        } else {
            return Fail("unknown option '" + arg + "'");
        }
    }
    if (options.m_Index.empty() || options.m_Svg_Root.empty() || options.m_Raster_Root.empty() ||
        options.m_Out.empty())
        return Fail("usage: bedlock_atlas_packer --index <sprites.json> --svg-root <dir> "
                    "--raster-root <dir> --out <dir> [--page-size <px>] [--padding <px>]");
    return true;
}

// Goes from file text to JSON to checked entries, and appends sprites only when the whole index
// was accepted.
bool Read_Index(const Options& options, std::vector<Sprite>& sprites)
{
    std::ifstream file(options.m_Index, std::ios::binary);
    if (!file) return Fail("cannot open the sprite index " + options.m_Index.string());
    std::stringstream buffer;
    buffer << file.rdbuf();
    json root;
    std::string error;
    if (!engine::Json_Text::Parse(buffer.str(), root, error)) return Fail(options.m_Index.string() + ": " + error);
    // The content check reads the index with the same reader, so what it accepts packs here.
    std::vector<engine::Sprite_Index_Entry> entries;
    std::vector<engine::Sprite_Index_Problem> problems;
    // On failure every problem gets its own line, so one run shows all the faults of the index. An
    // empty problem path stands for the document root and is printed as a slash.
    if (!engine::Sprite_Index::Read(root, entries, problems)) {
        for (const auto& problem : problems) {
            (void)Fail(options.m_Index.string() + ": " + (problem.m_Path.empty() ? "/" : problem.m_Path) + ": " +
                       problem.m_Message);
        }
        return false;
    }
    for (engine::Sprite_Index_Entry& entry : entries) {
        Sprite sprite;
        sprite.m_Name = std::move(entry.m_Name);
        sprite.m_Svg = std::move(entry.m_Svg);
        sprite.m_Ppu = entry.m_Ppu;
        sprite.m_Pivot_X = entry.m_Pivot_X;
        sprite.m_Pivot_Y = entry.m_Pivot_Y;
        sprite.m_Has_Slice = entry.m_Has_Slice;
        // The target has room for exactly four numbers, so an entry must not supply more. The
        // order is left, bottom, right, top, which the margin check in Load_Rasters relies on.
        std::copy(entry.m_Slice.begin(), entry.m_Slice.end(), sprite.m_Slice);
        sprites.push_back(std::move(sprite));
    }
    return true;
}

// Checks each sprite completely before the next and stops at the first fault. Once it returns
// true, every sprite has pixels and its padded cell fits an empty page, which Place_Sprites
// depends on.
bool Load_Rasters(const Options& options, std::vector<Sprite>& sprites)
{
    for (Sprite& sprite : sprites) {
        const std::string what = "sprite '" + sprite.m_Name + "'";
        const fs::path svg = options.m_Svg_Root / sprite.m_Svg;
        // With an error code passed in, the file tests answer false on a file system error instead
        // of throwing, so such errors end in the same message as a missing file.
        std::error_code error;
        if (!fs::is_regular_file(svg, error))
            return Fail(what + ": source " + svg.string() + " does not exist");
        fs::path png = options.m_Raster_Root / sprite.m_Svg;
        // Only the extension changes, so subfolders are kept: hero/idle.svg is looked up as
        // hero/idle.png under the raster root.
        png.replace_extension(".png");
        if (!fs::is_regular_file(png, error))
            return Fail(what + ": raster " + png.string() + " does not exist (was its SVG rasterised?)");

        Surface_Ptr loaded(IMG_Load(png.string().c_str()));
        if (!loaded) return Fail(what + ": cannot read " + png.string() + ": " + IMG_GetError());
        // Whatever format the PNG had, the result has four bytes per pixel, as the copying in
        // Blit_With_Extrusion assumes. The loaded original is freed at the end of this turn of the
        // loop.
        sprite.m_Pixels.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!sprite.m_Pixels) return Fail(what + ": cannot convert " + png.string() + ": " + SDL_GetError());

        const int w = sprite.m_Pixels->w;
        const int h = sprite.m_Pixels->h;
        // The border counts on both sides: with a padding of 2 and a page of 2048, the longest
        // side allowed is 2044.
        if (w + 2 * options.m_Padding > options.m_Page_Size || h + 2 * options.m_Padding > options.m_Page_Size)
            return Fail(what + " is " + std::to_string(w) + "x" + std::to_string(h) + " pixels and with its " +
                        std::to_string(options.m_Padding) + " px border does not fit a " +
                        std::to_string(options.m_Page_Size) + "x" + std::to_string(options.m_Page_Size) + " page");
        // Opposite margins may meet but not overlap: left 20 and right 12 pass on a sprite 32
        // wide, while left 20 and right 13 fail.
        if (sprite.m_Has_Slice &&
            (sprite.m_Slice[0] + sprite.m_Slice[2] > w || sprite.m_Slice[1] + sprite.m_Slice[3] > h))
            return Fail(what + ": slice margins are wider or taller than the " + std::to_string(w) + "x" +
                        std::to_string(h) + " sprite");
    }
    return true;
}

int Next_Power_Of_Two(int value)
{
    // Gives the smallest power of two not below the value: 300 becomes 512, 512 stays 512, and 0
    // or 1 gives 1.
    int size = 1;
    while (size < value) size *= 2;
    return size;
}

// Larger sprites first packs tighter; the name settles equal sizes so the index order never matters.
std::vector<Sprite*> Packing_Order(std::vector<Sprite>& sprites)
{
    std::vector<Sprite*> order;
    for (Sprite& sprite : sprites) order.push_back(&sprite);
    std::sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) {
        // Height decides first and width only among equal heights, so a 10x50 sprite goes before a
        // 200x40 one.
        if (a->m_Pixels->h != b->m_Pixels->h) return a->m_Pixels->h > b->m_Pixels->h;
        if (a->m_Pixels->w != b->m_Pixels->w) return a->m_Pixels->w > b->m_Pixels->w;
        return a->m_Name < b->m_Name;
    });
    return order;
}

struct Page_Size {
    int w = 0;
    int h = 0;
};

// Gives each sprite the first page with room, trying the pages from the oldest, and opens a new
// one only when all refuse. The returned sizes are in page order, so index p belongs to the
// sprites whose m_Page is p.
std::vector<Page_Size> Place_Sprites(const Options& options, std::vector<Sprite>& sprites)
{
    std::vector<Max_Rects> pages;
    const int pad = options.m_Padding;
    for (Sprite* sprite : Packing_Order(sprites)) {
        // The cell includes the border on every side: a 60x30 sprite with a padding of 2 asks for
        // 64x34.
        const int cell_w = sprite->m_Pixels->w + 2 * pad;
        const int cell_h = sprite->m_Pixels->h + 2 * pad;
        std::optional<Pack_Rect> spot;
        int page = 0;
        for (; page < static_cast<int>(pages.size()); ++page) {
            spot = pages[page].Insert(cell_w, cell_h);
            if (spot) break;
        }
        if (!spot) {
            // When the search fails, page already equals the old number of pages, which is the
            // index of the page added here.
            pages.emplace_back(options.m_Page_Size, options.m_Page_Size);
            spot = pages.back().Insert(cell_w, cell_h); // always fits: checked when loading
        }
        sprite->m_Page = page;
        // Moves from the corner of the cell to the sprite itself: a cell at 64, 0 with a padding
        // of 2 puts the sprite at 66, 2.
        sprite->m_X = spot->x + pad;
        sprite->m_Y = spot->y + pad;
    }
    // Pages are shrunk to what was used, which is known only after the last sprite is placed. A
    // page used up to 700x300 becomes 1024x512.
    std::vector<Page_Size> sizes;
    for (const Max_Rects& page : pages)
        sizes.push_back({Next_Power_Of_Two(page.Get_Used_Width()), Next_Power_Of_Two(page.Get_Used_Height())});
    return sizes;
}

// Copies the sprite and repeats its outermost pixels into the padding, so filtering at any
// scale samples the sprite's own edge instead of a neighbour.
void Blit_With_Extrusion(const Sprite& sprite, SDL_Surface* page, int pad)
{
    const SDL_Surface* src = sprite.m_Pixels.get();
    const auto* src_pixels = static_cast<const Uint8*>(src->pixels);
    auto* dst_pixels = static_cast<Uint8*>(page->pixels);
    for (int y = -pad; y < src->h + pad; ++y) {
        // Clamping turns border positions into the nearest edge pixel: for a height of 30, rows -2
        // and -1 read row 0, and rows 30 and 31 read row 29.
        const int sy = std::clamp(y, 0, src->h - 1);
        for (int x = -pad; x < src->w + pad; ++x) {
            const int sx = std::clamp(x, 0, src->w - 1);
            // Rows are stepped by pitch, not by width times four, because SDL may pad the end of a
            // row.
            const Uint8* from = src_pixels + sy * src->pitch + sx * 4;
            Uint8* to = dst_pixels + (sprite.m_Y + y) * page->pitch + (sprite.m_X + x) * 4;
            std::memcpy(to, from, 4);
        }
    }
}

// A page as 32-bit ARGB words, row after row, for Pixel_Page.
bool Write_Fast_Page(SDL_Surface* page, const fs::path& path)
{
    Surface_Ptr argb(SDL_ConvertSurfaceFormat(page, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return Fail(std::string("cannot convert an atlas page: ") + SDL_GetError());
    std::vector<std::uint32_t> words(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    // Copies row by row to drop any padding at the row ends, since the words must follow each
    // other without gaps.
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(words.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w),
                    static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                    static_cast<std::size_t>(argb->w) * 4);
    std::string error;
    if (!engine::Pixel_Page::Write(path.string(), words.data(), argb->w, argb->h, error)) return Fail(error);
    return true;
}

// Output goes to temporary names first and replaces the old atlas only when everything was
// written, so a failed run never leaves a table that points at the wrong pixels.
bool Write_Output(const Options& options, const std::vector<Sprite>& sprites, const std::vector<Page_Size>& sizes)
{
    std::error_code error;
    fs::create_directories(options.m_Out, error);
    if (error) return Fail("cannot create " + options.m_Out.string() + ": " + error.message());

    // Pairs of temporary and final path, renamed later in the order they were added.
    std::vector<std::pair<fs::path, fs::path>> renames;
    // Made as arrays explicitly, so that an atlas without pages would write [] and not null.
    json pages = json::array();
    json fast_pages = json::array();
    for (std::size_t p = 0; p < sizes.size(); ++p) {
        Surface_Ptr page(SDL_CreateRGBSurfaceWithFormat(0, sizes[p].w, sizes[p].h, 32, SDL_PIXELFORMAT_RGBA32));
        if (!page) return Fail(std::string("cannot create an atlas page: ") + SDL_GetError());
        // Clears the page to transparent, so space no sprite covers holds no stray pixels.
        SDL_memset(page->pixels, 0, static_cast<std::size_t>(page->pitch) * page->h);
        for (const Sprite& sprite : sprites)
            if (sprite.m_Page == static_cast<int>(p)) Blit_With_Extrusion(sprite, page.get(), options.m_Padding);

        const std::string name = "atlas_" + std::to_string(p) + ".png";
        const fs::path final_path = options.m_Out / name;
        const fs::path temp_path = options.m_Out / (name + ".tmp");
        if (IMG_SavePNG(page.get(), temp_path.string().c_str()) != 0)
            return Fail("cannot write " + temp_path.string() + ": " + IMG_GetError());
        renames.emplace_back(temp_path, final_path);
        pages.push_back(name);

        // The same pixels in the form the game loads quickly (engine/Pixel_Page).
        const std::string fast_name = "atlas_" + std::to_string(p) + ".pixels";
        const fs::path fast_temp = options.m_Out / (fast_name + ".new");
        if (!Write_Fast_Page(page.get(), fast_temp)) return false;
        renames.emplace_back(fast_temp, options.m_Out / fast_name);
        fast_pages.push_back(fast_name);
    }

    json table = json::object();
    for (const Sprite& sprite : sprites) {
        // Each inner pair begins with a string, so the JSON library builds an object; the two
        // pivot numbers have no such key and become an array.
        json entry = {{"page", sprite.m_Page},
                      {"x", sprite.m_X},
                      {"y", sprite.m_Y},
                      {"w", sprite.m_Pixels->w},
                      {"h", sprite.m_Pixels->h},
                      {"pivot", {sprite.m_Pivot_X, sprite.m_Pivot_Y}},
                      {"ppu", sprite.m_Ppu}};
        if (sprite.m_Has_Slice)
            entry["slice"] = {sprite.m_Slice[0], sprite.m_Slice[1], sprite.m_Slice[2], sprite.m_Slice[3]};
        // The library keeps object keys sorted by default, so the table comes out in name order
        // whatever the order of the index.
        table[sprite.m_Name] = std::move(entry);
    }
    const json atlas = {{"pages", pages}, {"fast_pages", fast_pages}, {"sprites", table}};
    const fs::path json_path = options.m_Out / "atlas.json";
    const fs::path json_temp = options.m_Out / "atlas.json.tmp";
    {
        std::ofstream out(json_temp, std::ios::binary | std::ios::trunc);
        out << atlas.dump(1) << '\n';
        if (!out) return Fail("cannot write " + json_temp.string());
    }
    // Added last so that every page has its final name before the table that lists it is put in
    // place.
    renames.emplace_back(json_temp, json_path);

    for (const auto& [from, to] : renames) {
        fs::rename(from, to, error);
        if (error) return Fail("cannot replace " + to.string() + ": " + error.message());
    }
    // Pages of an earlier, larger atlas would otherwise linger beside the new table.
    for (std::size_t p = sizes.size();; ++p) {
        const fs::path stale = options.m_Out / ("atlas_" + std::to_string(p) + ".png");
        if (!fs::exists(stale, error)) break;
        fs::remove(stale, error);
        fs::remove(options.m_Out / ("atlas_" + std::to_string(p) + ".pixels"), error);
    }
    return true;
}

bool Run(int argc, char** argv)
{
    Options options;
    if (!Parse_Options(argc, argv, options)) return false;
    std::vector<Sprite> sprites;
    if (!Read_Index(options, sprites)) return false;
    if (!Load_Rasters(options, sprites)) return false;
    const std::vector<Page_Size> sizes = Place_Sprites(options, sprites);
    if (!Write_Output(options, sprites, sizes)) return false;
    std::printf("atlas_packer: %zu sprites on %zu page(s) in %s\n", sprites.size(), sizes.size(),
                options.m_Out.string().c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "atlas_packer: error: PNG support of SDL2_image is unavailable: %s\n", IMG_GetError());
        return 1;
    }
    // Run owns all the surfaces and has released them by the time it returns, before SDL_image is
    // shut down.
    const bool ok = Run(argc, argv);
    IMG_Quit();
    return ok ? 0 : 1;
}
