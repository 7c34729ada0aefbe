// Reading atlas.json: pages, named sprites and their checks against the page pictures.
#include "engine/Sprite_Atlas.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Json_Text.h"

namespace engine {

namespace {

using nlohmann::json;

// Pixel size of one page as its PNG header gives it. Read_Sprite checks rectangles against it, and
// Load_Json copies it into the public Vec2_Int list at the end.
struct Page_Size {
    int width = 0;
    int height = 0;
};

// Reads the size from the PNG header rather than decoding the page: the atlas is loaded in headless
// runs too, where no page is ever drawn.
bool Read_Png_Size(const std::string& path, Page_Size& size, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open atlas page '" + path + "'";
        return false;
    }
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4
    // of width and 4 of height.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    static const unsigned char k_Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The byte count is tested first, so a file shorter than 24 bytes is refused here rather than
    // read as a header padded with zeros. "IHDR" sits at 12, behind the signature and the chunk
    // length.
    if (in.gcount() != static_cast<std::streamsize>(sizeof header) || std::memcmp(header, k_Signature, 8) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0) {
        error = "atlas page '" + path + "' is not a PNG picture";
        return false;
    }
    // PNG stores numbers with the high byte first: 00 00 08 00 is 2048. Each byte is widened to 32
    // unsigned bits before the shift, because a byte of 0x80 or more shifted by 24 as an int would
    // run into the sign bit.
    auto read_U32 = [&](int at) {
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    const std::uint32_t width = read_U32(16);
    const std::uint32_t height = read_U32(20);
    // The upper bound also keeps the casts to int below lossless.
    if (width == 0 || height == 0 || width > 65536 || height > 65536) {
        error = "atlas page '" + path + "' has an unusable size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    size = {static_cast<int>(width), static_cast<int>(height)};
    return true;
}

// Whole numbers only: a pixel rectangle of 2.5 is a broken export, not something to round.
bool Read_Int(const json& object, const char* key, int& out)
{
    auto it = object.find(key);
    // A missing key and a wrong type give the same answer, so the caller's message has to cover
    // both. A value written as 2.0 is parsed as a float and refused too.
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto value = it->get<std::int64_t>();
    // Checked on the 64-bit value before narrowing: 4294967297 is refused here, where a plain cast
    // to int would turn it into 1.
    if (value < -(1 << 30) || value > (1 << 30)) return false;
    out = static_cast<int>(value);
    return true;
}

// The finite check comes after narrowing to float, so a number that only fits a double, such as
// 1e39, is refused. `out` may already be overwritten when the answer is false; callers then give
// up the whole sprite.
bool Read_Float(const json& value, float& out)
{
    if (!value.is_number()) return false;
    out = value.get<float>();
    return std::isfinite(out);
}

// Shared by the two messages about a rectangle: outside its page, or too small for its slice
// margins.
std::string Describe_Rect(const Sprite_Frame& frame)
{
    std::ostringstream out;
    out << "x " << frame.m_X << ", y " << frame.m_Y << ", w " << frame.m_Width << ", h " << frame.m_Height;
    return out.str();
}

// Expects a fresh frame: the optional keys pivot, ppu and slice leave the Sprite_Frame defaults in
// place when absent (centre pivot, 64 pixels per unit, no slice). On failure the frame may be half
// filled, and Load_Json throws it away.
bool Read_Sprite(const std::string& name, const json& entry, const std::vector<Page_Size>& pages, Sprite_Frame& frame,
                 std::string& error)
{
    const std::string where = "sprite '" + Json_Text::Cut(name, 60) + "'";
    if (!entry.is_object()) {
        error = where + " is not an object";
        return false;
    }
    frame.m_Name = name;
    if (!Read_Int(entry, "page", frame.m_Page) || !Read_Int(entry, "x", frame.m_X) || !Read_Int(entry, "y", frame.m_Y) ||
        !Read_Int(entry, "w", frame.m_Width) || !Read_Int(entry, "h", frame.m_Height)) {
        error = where + " needs whole numbers page, x, y, w and h";
        return false;
    }
    // Has to come before the page size is looked up, since m_Page is used as an index into `pages`
    // right after.
    if (frame.m_Page < 0 || frame.m_Page >= static_cast<int>(pages.size())) {
        error = where + " is on page " + std::to_string(frame.m_Page) + ", but the atlas has " +
                std::to_string(pages.size()) + " page(s)";
        return false;
    }
    const Page_Size page = pages[static_cast<std::size_t>(frame.m_Page)];
    // A rectangle may touch the page's edge: on a page 1024 wide, x 1000 with w 24 ends at 1024
    // and passes, while w 25 is refused. Empty rectangles are refused as well.
    if (frame.m_Width <= 0 || frame.m_Height <= 0 || frame.m_X < 0 || frame.m_Y < 0 ||
        frame.m_X + frame.m_Width > page.width || frame.m_Y + frame.m_Height > page.height) {
        error = where + " (" + Describe_Rect(frame) + ") lies outside page " + std::to_string(frame.m_Page) + " (" +
                std::to_string(page.width) + "x" + std::to_string(page.height) + ")";
        return false;
    }
    if (auto it = entry.find("pivot"); it != entry.end()) {
        if (!it->is_array() || it->size() != 2 || !Read_Float((*it)[0], frame.m_Pivot.x) ||
            !Read_Float((*it)[1], frame.m_Pivot.y)) {
            error = where + ": pivot must be two numbers [px, py]";
            return false;
        }
    }
    if (auto it = entry.find("ppu"); it != entry.end()) {
        // Zero must not get through, because Get_World_Size divides by this value: 128 pixels at
        // 64 per unit are 2 world units.
        if (!Read_Float(*it, frame.m_Pixels_Per_Unit) || frame.m_Pixels_Per_Unit <= 0.0f) {
            error = where + ": ppu must be a number above 0";
            return false;
        }
    }
    if (auto it = entry.find("slice"); it != entry.end()) {
        bool good = it->is_array() && it->size() == 4;
        // `good` is part of the loop condition, so a list of the wrong length is never indexed and
        // the first bad margin ends the loop.
        for (std::size_t i = 0; good && i < 4; ++i) {
            good = (*it)[i].is_number_integer() && (*it)[i].get<std::int64_t>() >= 0 &&
                   (*it)[i].get<std::int64_t>() <= 65536;
            if (good) frame.m_Slice[i] = static_cast<int>((*it)[i].get<std::int64_t>());
        }
        if (!good) {
            error = where + ": slice must be four whole numbers [left, bottom, right, top] of 0 or more";
            return false;
        }
        // Opposite margins may meet but not overlap: a sprite 32 wide takes left 16 and right 16,
        // which leaves no middle, but not 16 and 17.
        if (frame.m_Slice[0] + frame.m_Slice[2] > frame.m_Width || frame.m_Slice[1] + frame.m_Slice[3] > frame.m_Height) {
            error = where + ": slice margins are larger than the sprite (" + Describe_Rect(frame) + ")";
            return false;
        }
        // Four zero margins count as no slice at all, the same as leaving the key out.
        frame.m_Has_Slice = frame.m_Slice != std::array<int, 4>{};
    }
    return true;
}

} // namespace

bool Sprite_Atlas::Load(const std::string& dir, std::string& error)
{
    const std::string path = (std::filesystem::path(dir) / "atlas.json").string();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the sprite atlas '" + path + "'";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    json root;
    // Load_Json runs only if the text parsed. Both report without naming the file, so the path is
    // put in front here, once for either failure.
    if (!Json_Text::Parse(text.str(), root, error) || !Load_Json(root, dir, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Everything is built in local lists and the members change only after the last check, so a
// refused atlas leaves this object empty and it can be loaded again. Pages are read before sprites
// because each sprite is checked against its page's size.
bool Sprite_Atlas::Load_Json(const json& root, const std::string& dir, std::string& error)
{
    // Frames are handed out as pointers that must live for the whole run, so a loaded atlas is final.
    if (!m_Frames.empty() || !m_Page_Paths.empty()) {
        error = "the sprite atlas is already loaded; load another into a new atlas";
        return false;
    }
    const std::filesystem::path folder(dir);
    if (!root.is_object()) {
        error = "the top level must be an object with \"pages\" and \"sprites\"";
        return false;
    }
    auto pages_It = root.find("pages");
    if (pages_It == root.end() || !pages_It->is_array() || pages_It->empty()) {
        error = "\"pages\" must be a list of page file names";
        return false;
    }
    std::vector<std::string> page_Paths;
    std::vector<Page_Size> page_Sizes;
    for (const json& page : *pages_It) {
        if (!page.is_string() || page.get<std::string>().empty()) {
            error = "every entry of \"pages\" must be a file name";
            return false;
        }
        const std::string page_Path = (folder / page.get_ref<const std::string&>()).string();
        // With the error code, a file system failure doesn't throw; it answers false and is
        // reported as a page that does not exist.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(page_Path, ec)) {
            error = "page '" + Json_Text::Cut(page.get_ref<const std::string&>(), 60) + "' does not exist (looked for " +
                    Json_Text::Cut(page_Path, 200) + ")";
            return false;
        }
        Page_Size size;
        if (!Read_Png_Size(page_Path, size, error)) return false;
        // Both lists grow together, so one index, the sprite's "page" number, fits either of them.
        page_Paths.push_back(page_Path);
        page_Sizes.push_back(size);
    }
    // Optional: the same pages in the quick-loading form. Only their names are checked here; a file
    // that turns out unreadable is reported when drawing needs it, and the PNG is decoded instead.
    std::vector<std::string> fast_Paths(page_Paths.size());
    // Without this key fast_Paths keeps one empty path per page, so it lines up with the page list
    // either way.
    if (auto fast_It = root.find("fast_pages"); fast_It != root.end()) {
        if (!fast_It->is_array() || fast_It->size() != page_Paths.size()) {
            error = "\"fast_pages\" must list one file name for each of the " +
                    std::to_string(page_Paths.size()) + " page(s)";
            return false;
        }
        for (std::size_t i = 0; i < page_Paths.size(); ++i) {
            const json& name = (*fast_It)[i];
            if (!name.is_string() || name.get<std::string>().empty()) {
                error = "every entry of \"fast_pages\" must be a file name";
                return false;
            }
            fast_Paths[i] = (folder / name.get<std::string>()).string();
        }
    }
    auto sprites_It = root.find("sprites");
    if (sprites_It == root.end() || !sprites_It->is_object()) {
        error = "\"sprites\" must be an object of named sprites";
        return false;
    }
    // Each frame has its own allocation, so its address survives moving the vector. The pointers
    // given out by Find and the name keys in m_By_Name both depend on that.
    std::vector<std::unique_ptr<Sprite_Frame>> frames;
    frames.reserve(sprites_It->size());
    for (auto it = sprites_It->begin(); it != sprites_It->end(); ++it) {
        auto frame = std::make_unique<Sprite_Frame>();
        if (it.key().empty()) {
            error = "a sprite has an empty name";
            return false;
        }
        // One bad sprite refuses the whole atlas, and only the first problem is reported.
        if (!Read_Sprite(it.key(), it.value(), page_Sizes, *frame, error)) return false;
        frames.push_back(std::move(frame));
    }

    // Nothing below can refuse the atlas any more; from here on the members are replaced.
    m_Page_Paths = std::move(page_Paths);
    m_Fast_Page_Paths = std::move(fast_Paths);
    m_Page_Sizes.clear();
    for (const Page_Size& size : page_Sizes) m_Page_Sizes.push_back({size.width, size.height});
    m_Frames = std::move(frames);
    m_By_Name.clear();
    m_By_Name.reserve(m_Frames.size());
    // The keys are views into each frame's own m_Name, so a frame must not be renamed or freed
    // while the map holds it. Keys of a JSON object are unique, so emplace drops no frame.
    for (const auto& frame : m_Frames) m_By_Name.emplace(frame->m_Name, frame.get());
    return true;
}

// Exact, case-sensitive match. An unknown name, or an atlas that has not been loaded, gives
// nullptr; a found frame stays valid as long as the atlas does.
const Sprite_Frame* Sprite_Atlas::Find(std::string_view name) const
{
    auto it = m_By_Name.find(name);
    return it == m_By_Name.end() ? nullptr : it->second;
}

} // namespace engine
