// Tests of the built art atlas (<build>/content/art) and of the atlas packer tool that makes it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/Pixel_Page.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Surfaces come from the SDL C library, so the default delete would be wrong for them. unique_ptr
// skips the deleter when it holds null, so a failed load needs no special care.
struct Surface_Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface_Ptr = std::unique_ptr<SDL_Surface, Surface_Deleter>;

// A variable that is unset and one that is set to nothing both give an empty path, so callers need
// only one empty() test before they fall back.
fs::path Env_Path(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}

// CTest normally says where the build and the content are; run by hand (or when the environment
// did not reach the test), the test executable sits in <build>/tests and this file in <repo>/tests/app.
fs::path Build_Dir()
{
    fs::path dir = Env_Path("BEDLOCK_BUILD_DIR");
    if (dir.empty()) {
        std::error_code error;
        // The error_code overload gives an empty path on failure instead of throwing. The first
        // parent_path drops the executable's name, the second drops tests, which leaves <build>.
        dir = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    }
    return dir;
}

fs::path Content_Dir()
{
    fs::path dir = Env_Path("BEDLOCK_CONTENT_DIR");
    // __FILE__ is the path as the compiler was given it. Three steps up go from
    // <repo>/tests/app/Art_Atlas_test.cpp to tests/app, to tests, to <repo>. Moving this file to
    // another depth means changing the number of steps.
    if (dir.empty()) dir = fs::path(__FILE__).parent_path().parent_path().parent_path() / "content";
    return dir;
}

// Parsing runs with exceptions off, so bad text gives a discarded value. A file that cannot be
// opened gives empty text and ends the same way. Callers find both failures through is_object()
// being false.
json Read_Json(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str(), nullptr, false);
}

// A missing file reads as an empty string, just like an empty one, so a test that compares two
// files must also check that one of them has content.
std::string Read_Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns null when either the load or the conversion fails. RGBA32 puts the bytes in the order
// red, green, blue, alpha on every platform, so pages read here can be compared with each other
// whatever format the PNG had.
Surface_Ptr Load_Rgba(const fs::path& file)
{
    Surface_Ptr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) return nullptr;
    return Surface_Ptr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Works only on formats with four bytes a pixel and does not check x and y. Rows are found through
// pitch, which counts bytes and may exceed w * 4 because of padding. The memcpy reads the value
// without relying on alignment.
Uint32 Pixel(const SDL_Surface* surface, int x, int y)
{
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    return value;
}

struct Rect {
    int page, x, y, w, h;
};

// Both rectangles grow on every side, so two on the same page need a gap of at least 2 * grow.
// With grow 2, a at x 2 and w 10 reaches 14: b at x 15 starts at 13 and overlaps, b at x 16 starts
// at 14 and does not. Rectangles on different pages do not overlap.
bool Overlap(const Rect& a, const Rect& b, int grow)
{
    return a.page == b.page && a.x - grow < b.x + b.w + grow && b.x - grow < a.x + a.w + grow &&
           a.y - grow < b.y + b.h + grow && b.y - grow < a.y + a.h + grow;
}

// ------------------------------------------------------------------------------------------------
// The atlas the build produced.
// ------------------------------------------------------------------------------------------------
class Art_Atlas : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests can index the tables and
    // pages without checking them again.
    void SetUp() override
    {
        const fs::path build = Build_Dir();
        const fs::path content = Content_Dir();
        m_Art_Dir = build / "content" / "art";
        m_Atlas = Read_Json(m_Art_Dir / "atlas.json");
        m_Index = Read_Json(content / "art" / "sprites.json");
        ASSERT_TRUE(m_Atlas.is_object()) << (m_Art_Dir / "atlas.json") << " is missing or not JSON";
        // The is_object() test has to come first: indexing a discarded value by key throws. On an
        // object, a missing key yields null, which then fails is_array() with a readable message.
        ASSERT_TRUE(m_Index.is_object() && m_Index["sprites"].is_array()) << "sprites.json is missing or not JSON";
        ASSERT_TRUE(m_Atlas["pages"].is_array() && !m_Atlas["pages"].empty());
        ASSERT_TRUE(m_Atlas["sprites"].is_object());
        for (const json& page : m_Atlas["pages"]) {
            Surface_Ptr pixels = Load_Rgba(m_Art_Dir / page.get<std::string>());
            ASSERT_TRUE(pixels) << "cannot read page " << page;
            // Pages are kept in the order of the table's list, because a sprite's page number is
            // used as an index into m_Pages.
            m_Pages.push_back(std::move(pixels));
        }
    }

    fs::path m_Art_Dir;
    json m_Atlas;
    json m_Index;
    // Owns the decoded PNG pages, all in RGBA32, for the length of one test.
    std::vector<Surface_Ptr> m_Pages;
};

// The loop cannot pass by having nothing to look at, as SetUp already refuses an empty page list.
TEST_F(Art_Atlas, pages_are_at_most_2048_pixels_square)
{
    for (const Surface_Ptr& page : m_Pages) {
        EXPECT_LE(page->w, 2048);
        EXPECT_LE(page->h, 2048);
    }
}

// What is tested: the quick-loading form the game draws from. Expected: one per page, holding
// exactly the PNG's pixels (the same colour and alpha in every pixel).
TEST_F(Art_Atlas, every_page_has_a_quick_loading_form_with_the_same_pixels)
{
    ASSERT_TRUE(m_Atlas["fast_pages"].is_array());
    ASSERT_EQ(m_Atlas["fast_pages"].size(), m_Pages.size());
    for (std::size_t p = 0; p < m_Pages.size(); ++p) {
        // As a 32-bit number an ARGB8888 pixel is 0xAARRGGBB on any byte order, and that is the
        // form compared with the fast page's values. The pages in m_Pages are in byte order, so
        // they must be converted first.
        Surface_Ptr png(SDL_ConvertSurfaceFormat(m_Pages[p].get(), SDL_PIXELFORMAT_ARGB8888, 0));
        ASSERT_TRUE(png);
        // Differences are counted and reported once per page; an EXPECT for each pixel could print
        // over four million failures for a 2048 x 2048 page.
        std::size_t differing = 0;
        std::string error;
        const bool read = engine::Pixel_Page::Read(
            (m_Art_Dir / m_Atlas["fast_pages"][p].get<std::string>()).string(),
            [&](int width, int height) { return width == png->w && height == png->h; },
            [&](int first_Row, int rows, const std::uint32_t* pixels) {
                // The rows arrive in bands packed without padding, and first_Row is the band's
                // place in the page. With a width of 100 and first_Row 8, y 1 and x 3 compare the
                // PNG's pixel (3, 9) with pixels[103].
                for (int y = 0; y < rows; ++y)
                    for (int x = 0; x < png->w; ++x)
                        differing += Pixel(png.get(), x, first_Row + y) != pixels[y * png->w + x];
            },
            error);
        EXPECT_TRUE(read) << error;
        EXPECT_EQ(differing, 0u) << "page " << p;
    }
}

// The check runs both ways: every index entry must be in the atlas, and every atlas sprite must be
// in the index, so a leftover of a removed entry fails too.
TEST_F(Art_Atlas, every_indexed_sprite_is_in_the_atlas_with_its_pivot_density_and_slices)
{
    std::set<std::string> indexed;
    for (const json& entry : m_Index["sprites"]) {
        const std::string name = entry["name"];
        indexed.insert(name);
        // This must stop the test before the next line, since indexing a missing name would add a
        // null entry to m_Atlas.
        ASSERT_TRUE(m_Atlas["sprites"].contains(name)) << name << " is missing from atlas.json";
        const json& sprite = m_Atlas["sprites"][name];
        EXPECT_EQ(sprite["pivot"], entry["pivot"]) << name;
        // The entry's own density wins, then the index's, then 64. An entry with 128 in an index
        // with 64 must come out as 128; without its own value it must be 64.
        EXPECT_EQ(sprite["ppu"].get<double>(), entry.value("ppu", m_Index.value("ppu", 64.0))) << name;
        // Presence is compared first, so slices that the packer lost and slices that it made up
        // both fail.
        EXPECT_EQ(sprite.contains("slice"), entry.contains("slice")) << name;
        if (entry.contains("slice")) {
            EXPECT_EQ(sprite["slice"], entry["slice"]) << name;
        }
    }
    for (const auto& [name, sprite] : m_Atlas["sprites"].items())
        EXPECT_TRUE(indexed.count(name)) << name << " is in the atlas but not in sprites.json";
}

TEST_F(Art_Atlas, every_sprite_lies_inside_its_page_with_room_for_its_border)
{
    for (const auto& [name, sprite] : m_Atlas["sprites"].items()) {
        const int page = sprite["page"];
        ASSERT_GE(page, 0) << name;
        // The page range is asserted rather than expected because the number indexes m_Pages
        // below.
        ASSERT_LT(page, static_cast<int>(m_Pages.size())) << name;
        const int x = sprite["x"], y = sprite["y"], w = sprite["w"], h = sprite["h"];
        EXPECT_GT(w, 0) << name;
        EXPECT_GT(h, 0) << name;
        EXPECT_GE(x, 2) << name;
        EXPECT_GE(y, 2) << name;
        // Two pixels must stay free on the far side as well. On a page 2048 wide, a sprite 40 wide
        // may start at x 2006 at the latest: 2006 + 40 + 2 = 2048.
        EXPECT_LE(x + w + 2, m_Pages[page]->w) << name;
        EXPECT_LE(y + h + 2, m_Pages[page]->h) << name;
    }
}

// A grow of 2 gives each sprite its own border, so neighbours on a page must be at least four
// pixels apart.
TEST_F(Art_Atlas, no_two_sprites_overlap_even_with_their_borders)
{
    std::vector<std::pair<std::string, Rect>> rects;
    for (const auto& [name, sprite] : m_Atlas["sprites"].items())
        rects.push_back({name, {sprite["page"], sprite["x"], sprite["y"], sprite["w"], sprite["h"]}});
    // Starting j after i compares each pair once and keeps a sprite from being compared with
    // itself.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(Overlap(rects[i].second, rects[j].second, 2))
                << rects[i].first << " and " << rects[j].first << " overlap";
}

TEST_F(Art_Atlas, the_border_of_every_sprite_repeats_its_edge_pixels)
{
    for (const auto& [name, sprite] : m_Atlas["sprites"].items()) {
        const SDL_Surface* page = m_Pages[sprite["page"].get<int>()].get();
        const int x = sprite["x"], y = sprite["y"], w = sprite["w"], h = sprite["h"];
        // Each row holds an edge pixel and the outward step from it: first the four corners, then
        // the middles of the four sides. For a sprite at x 10 with w 6 the right edge pixel is at
        // 15, and the pixels at 16 and 17 must equal it. This samples the border at eight places
        // instead of walking all of it.
        for (const auto& [cx, cy, dx, dy] : std::vector<std::array<int, 4>>{
                 {x, y, -1, -1}, {x + w - 1, y, 1, -1}, {x, y + h - 1, -1, 1}, {x + w - 1, y + h - 1, 1, 1},
                 {x + w / 2, y, 0, -1}, {x + w / 2, y + h - 1, 0, 1}, {x, y + h / 2, -1, 0}, {x + w - 1, y + h / 2, 1, 0}}) {
            for (int k = 1; k <= 2; ++k)
                EXPECT_EQ(Pixel(page, cx + dx * k, cy + dy * k), Pixel(page, cx, cy)) << name;
        }
    }
}

// The game looks pictures up by these names; a renamed or forgotten one would leave a hole in a match.
TEST_F(Art_Atlas, the_names_the_game_looks_up_are_all_drawn)
{
    // The names are gathered first and checked in one loop at the end, so a single run reports
    // every missing picture.
    std::vector<std::string> names;
    for (const char* tile :
         {"ground", "ground_empty", "ground_empty_1", "ground_empty_2", "ground_empty_3", "corridor", "point_restore_health",
          "wall_left", "wall_right", "wall_top", "wall_bottom", "wall_top_left", "wall_top_right", "wall_bottom_left",
          "wall_bottom_right", "wall_top_left_out", "wall_top_right_out", "wall_bottom_left_out", "wall_bottom_right_out",
          "wall_left_a", "wall_right_a", "wall_bottom_left_a", "wall_bottom_right_a", "wall_ngang_1_edge_left",
          "wall_ngang_1_edge_right", "wall_doc_1_edge_left", "wall_doc_1_edge_right", "wall_top_right_b", "wall_top_left_b",
          "wall_top_right_c", "wall_top_left_c", "wall_bottom_left_c1", "wall_bottom_right_c1", "wall_bottom_left_c2",
          "wall_bottom_right_c2", "wall_bottom_left_corner_c", "wall_bottom_right_corner_c"})
        names.push_back(std::string("tile/") + tile);
    // Each stem is needed for levels 1 to 5, as in bed/level_1 to bed/level_5. A sixth level means
    // raising this bound.
    for (int level = 1; level <= 5; ++level) {
        const std::string n = std::to_string(level);
        for (const char* stem : {"bed/level_", "bed_blanket/level_", "door/level_", "turret/turret/level_",
                                 "turret/turret_witch/level_", "turret/energy_tower/level_", "icon/bed/level_",
                                 "icon/door/level_", "icon/turret/level_", "icon/energy_tower/level_"})
            names.push_back(stem + n);
    }
    for (const char* name : {"bed/broken", "door/open", "door/broken", "turret/turret/base", "bullet/normal", "bullet/zeus",
                             "bullet/witch", "bullet/poison_jug", "icon/coin", "icon/gem", "icon/money", "icon/energy",
                             "icon/playing_energy", "ui/joystick_base", "ui/joystick_knob", "bar/health_bg",
                             "bar/health_fill_monster", "bar/health_fill_door", "app/icon"})
        names.push_back(name);
    // Each of these kinds needs two pictures under the same word, one in turret/ and one in icon/.
    for (const char* kind : {"repair_station", "mirror", "cross", "atm", "air_conditioner", "trap", "garlic", "holy_water",
                             "compass", "bible", "electrical", "mine_bronze", "mine_silver", "mine_gold", "mine_platinum"}) {
        names.push_back(std::string("turret/") + kind);
        names.push_back(std::string("icon/") + kind);
    }
    // Ten characters with two skins each need five poses and an icon, 120 names in all. The match
    // is exact, so zues here and bullet/zeus above must each be in the atlas as they are spelled.
    for (const char* character : {"student", "miner", "repairer", "manager", "vampire_hunter", "scientist", "zues",
                                  "robot_cyborg", "priest", "witch"})
        for (const char* skin : {"skin_1", "skin_2"}) {
            const std::string base = std::string("character/") + character + "/" + skin + "/";
            for (const char* pose : {"idle", "run_1", "run_2", "die", "sleep"}) names.push_back(base + pose);
            names.push_back(std::string("icon/character/") + character + "/" + skin);
        }
    // Monsters have no skins: five poses and one icon each. Their pose names differ from the
    // characters' ones.
    for (const char* monster : {"dracula", "succubus", "baital_vampire", "were_wolf", "minotaurus", "medusa"}) {
        for (const char* pose : {"idle", "move_1", "move_2", "attack", "die"})
            names.push_back(std::string("monster/") + monster + "/" + pose);
        names.push_back(std::string("icon/monster/") + monster);
    }
    for (const char* item : {"door_protect", "stun", "speed_x2", "meteorite", "money_x2"})
        names.push_back(std::string("icon/item/") + item);
    for (const char* perk : {"door", "increase_damage", "increase_speed", "repair_station", "energy_tower", "turret", "mirror",
                             "random_turret", "critical_damage", "skill_2_student", "garlic", "skill_2_scientist", "trap",
                             "atm", "skill_2_miner", "skill_2_vampire_hunter", "skill_2_repairer", "air_conditioner",
                             "skill_2_manager", "cross", "lose_10_per_door_add_10_per_damage", "holy_water", "upgrade_free"})
        names.push_back(std::string("icon/perk/") + perk);
    for (const char* tab : {"basic", "mine", "high_tech", "black_tech", "factory"})
        names.push_back(std::string("icon/tab/") + tab);

    // contains() is used because indexing with a missing name would insert it and hide the gap.
    for (const std::string& name : names) EXPECT_TRUE(m_Atlas["sprites"].contains(name)) << name << " is not drawn";
}

// Slice values 0 and 2 are taken from the width, 1 and 3 from the height. For a 40 x 30 sprite
// with {4, 3, 2, 1} that is 6 of 40 and 4 of 30. Sums equal to the full size still pass.
TEST_F(Art_Atlas, sliced_pieces_keep_a_stretchable_middle)
{
    for (const auto& [name, sprite] : m_Atlas["sprites"].items()) {
        if (!sprite.contains("slice")) continue;
        const json& s = sprite["slice"];
        EXPECT_LE(s[0].get<int>() + s[2].get<int>(), sprite["w"].get<int>()) << name;
        EXPECT_LE(s[1].get<int>() + s[3].get<int>(), sprite["h"].get<int>()) << name;
    }
}

// ------------------------------------------------------------------------------------------------
// The packer, run on small inputs made here.
// ------------------------------------------------------------------------------------------------
class Atlas_Packer : public ::testing::Test {
public:
    // The members are public, unlike those of Art_Atlas, because the cases of the refusal test
    // reach them through an Atlas_Packer reference inside lambdas.
    void SetUp() override
    {
        const fs::path build = Build_Dir();
        m_Tool = build / "tools" / "atlas_packer" / "bedlock_atlas_packer";
        ASSERT_TRUE(fs::exists(m_Tool)) << m_Tool << " was not built";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders. An id can come round again, hence the removal of any old folder before
        // the new one is made.
        m_Dir = fs::temp_directory_path() / ("bedlock_packer_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "svg");
        fs::create_directories(m_Dir / "raster");
    }

    // GoogleTest calls this even when SetUp failed. If the tool was not found, m_Dir is still
    // empty and nothing is removed.
    void TearDown() override { fs::remove_all(m_Dir); }

    // A sprite source and its raster: a w x h block of one colour.
    void Add_Sprite(const std::string& stem, int w, int h, Uint32 rgba = 0xff0000ffu, bool raster = true)
    {
        // The drawing is empty, since the colour and size the tests look for come from the PNG
        // below. The stream is a temporary, so the file is closed and complete when the statement
        // ends. With raster false only this source exists.
        std::ofstream(m_Dir / "svg" / (stem + ".svg")) << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
        if (!raster) return;
        Surface_Ptr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        // The colour is written as a raw RGBA32 value. On a little-endian machine the lowest byte
        // is red and the highest alpha, so 0xff0000ff is opaque red and 0xffff0000 opaque blue.
        SDL_FillRect(surface.get(), nullptr, rgba);
        ASSERT_EQ(IMG_SavePNG(surface.get(), (m_Dir / "raster" / (stem + ".png")).string().c_str()), 0);
    }

    // Replaces the whole index, so a test can write a new one between two runs. Entries without
    // their own density fall under the 64 given here.
    void Write_Index(const json& sprites)
    {
        std::ofstream(m_Dir / "sprites.json") << json{{"ppu", 64}, {"sprites", sprites}}.dump();
    }

    // Runs the tool; returns its exit status and keeps what it wrote on standard error.
    int Run(const fs::path& out, const std::string& extra = "")
    {
        const fs::path err = m_Dir / "stderr.txt";
        const std::string command = m_Tool.string() + " --index " + (m_Dir / "sprites.json").string() + " --svg-root " +
                                    (m_Dir / "svg").string() + " --raster-root " + (m_Dir / "raster").string() +
                                    " --out " + out.string() + " " + extra + " > /dev/null 2> " + err.string();
        // system() returns a wait status, not the exit code: on Linux a tool that exits with 1
        // gives 256, which WEXITSTATUS turns back into 1.
        const int status = std::system(command.c_str());
        m_Errors = Read_Bytes(err);
        // An ending that was not a normal exit gives -1, which also differs from 0. A test of a
        // refusal therefore has to look at m_Errors as well as at the status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path m_Tool;
    fs::path m_Dir;
    // Holds the standard error of the latest Run only; each run replaces it.
    std::string m_Errors;
};

// Gives a valid entry with a centred pivot and neither density nor slices. The second argument is
// the file's stem, and .svg is added here.
json Entry(const std::string& name, const std::string& svg)
{
    return json{{"name", name}, {"svg", svg + ".svg"}, {"pivot", {0.5, 0.5}}};
}

TEST_F(Atlas_Packer, the_same_sprites_in_any_order_give_the_same_bytes)
{
    json sprites = json::array();
    for (int i = 0; i < 12; ++i) {
        // The remainders by 4 and by 3 pair up differently for all twelve values of i, so no two
        // sprites share a size, from 5 x 4 to 26 x 14. The colours differ as well, so a changed
        // placement shows in the bytes.
        Add_Sprite("s" + std::to_string(i), 5 + 7 * (i % 4), 4 + 5 * (i % 3), 0xff000000u + 0x010203u * (i + 1));
        sprites.push_back(Entry("s/" + std::to_string(i), "s" + std::to_string(i)));
    }
    Write_Index(sprites);
    ASSERT_EQ(Run(m_Dir / "a"), 0) << m_Errors;
    ASSERT_EQ(Run(m_Dir / "b"), 0) << m_Errors;
    // Run b repeats the same index, to catch output that varies from run to run; run c reverses
    // it, to catch output that follows the order of the entries.
    json reversed = json::array();
    for (auto it = sprites.rbegin(); it != sprites.rend(); ++it) reversed.push_back(*it);
    Write_Index(reversed);
    ASSERT_EQ(Run(m_Dir / "c"), 0) << m_Errors;
    for (const char* file : {"atlas.json", "atlas_0.png", "atlas_0.pixels"}) {
        const std::string first = Read_Bytes(m_Dir / "a" / file);
        // Without this, a file that no run produced would read as empty three times and count as
        // equal.
        EXPECT_FALSE(first.empty()) << file;
        EXPECT_EQ(first, Read_Bytes(m_Dir / "b" / file)) << file << " differs between two runs";
        EXPECT_EQ(first, Read_Bytes(m_Dir / "c" / file)) << file << " depends on the index order";
    }
}

TEST_F(Atlas_Packer, sprites_that_fill_a_page_spill_onto_more_pages_without_overlapping)
{
    json sprites = json::array();
    // With two border pixels on each side a sprite takes 34 to 36 by 32 to 36 pixels. Twenty of
    // them need at least 20 * 34 * 32 = 21760 pixels, more than the 16384 of a 128 x 128 page, so
    // they must spill.
    for (int i = 0; i < 20; ++i) {
        Add_Sprite("b" + std::to_string(i), 30 + i % 3, 28 + i % 5);
        sprites.push_back(Entry("b/" + std::to_string(i), "b" + std::to_string(i)));
    }
    Write_Index(sprites);
    ASSERT_EQ(Run(m_Dir / "out", "--page-size 128"), 0) << m_Errors;
    const json atlas = Read_Json(m_Dir / "out" / "atlas.json");
    ASSERT_TRUE(atlas.is_object());
    EXPECT_GE(atlas["pages"].size(), 3u);
    EXPECT_EQ(atlas["fast_pages"].size(), atlas["pages"].size());
    std::vector<Rect> rects;
    for (const auto& [name, s] : atlas["sprites"].items()) {
        const Rect r{s["page"], s["x"], s["y"], s["w"], s["h"]};
        Surface_Ptr page = Load_Rgba(m_Dir / "out" / atlas["pages"][r.page].get<std::string>());
        ASSERT_TRUE(page);
        EXPECT_LE(page->w, 128);
        EXPECT_LE(page->h, 128);
        EXPECT_LE(r.x + r.w + 2, page->w) << name;
        EXPECT_LE(r.y + r.h + 2, page->h) << name;
        // Each sprite is compared with those before it and only then added, so every pair is
        // checked once and none against itself.
        for (const Rect& other : rects) EXPECT_FALSE(Overlap(r, other, 2)) << name;
        rects.push_back(r);
    }
    // The loop would also pass if sprites had been dropped, so the count is checked last.
    EXPECT_EQ(rects.size(), 20u);
}

TEST_F(Atlas_Packer, a_sprite_border_repeats_its_edge_so_scaling_never_samples_a_neighbour)
{
    // Two different solid colours make it plain when a border pixel was taken from the other
    // sprite.
    Add_Sprite("red", 6, 5, 0xff0000ffu);
    Add_Sprite("blue", 6, 5, 0xffff0000u);
    Write_Index(json::array({Entry("red", "red"), Entry("blue", "blue")}));
    ASSERT_EQ(Run(m_Dir / "out"), 0) << m_Errors;
    const json atlas = Read_Json(m_Dir / "out" / "atlas.json");
    Surface_Ptr page = Load_Rgba(m_Dir / "out" / "atlas_0.png");
    ASSERT_TRUE(page);
    for (const char* name : {"red", "blue"}) {
        const json& s = atlas["sprites"][name];
        const int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
        const Uint32 inside = Pixel(page.get(), x, y);
        // The steps go diagonally outward from the top left and bottom right corners. With x 2 and
        // w 6 the last column is 7, so columns 8 and 9 are checked. The sprite has one colour, so
        // a single inside pixel serves for both corners.
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(Pixel(page.get(), x - k, y - k), inside) << name;
            EXPECT_EQ(Pixel(page.get(), x + w - 1 + k, y + h - 1 + k), inside) << name;
        }
    }
}

TEST_F(Atlas_Packer, writes_pivot_density_and_slices_through_to_the_table)
{
    Add_Sprite("panel", 40, 30);
    // The values are chosen to expose mistakes: the pivot is off centre and uneven, 128 differs
    // from the index's 64, and four different slice values reveal a swapped order.
    Write_Index(json::array({json{{"name", "ui/panel"}, {"svg", "panel.svg"}, {"pivot", {0.0, 1.0}}, {"ppu", 128},
                                  {"slice", {4, 3, 2, 1}}}}));
    ASSERT_EQ(Run(m_Dir / "out"), 0) << m_Errors;
    // This must be a copy: the parsed file is a temporary that is gone after this statement, and a
    // reference into it would dangle.
    const json s = Read_Json(m_Dir / "out" / "atlas.json")["sprites"]["ui/panel"];
    EXPECT_EQ(s["w"], 40);
    EXPECT_EQ(s["h"], 30);
    EXPECT_EQ(s["pivot"], json({0.0, 1.0}));
    EXPECT_EQ(s["ppu"].get<double>(), 128.0);
    EXPECT_EQ(s["slice"], json({4, 3, 2, 1}));
}

// Each broken input is refused with a message that names the culprit, and leaves the old atlas alone.
TEST_F(Atlas_Packer, refuses_broken_input_naming_the_fault)
{
    // A case builds its input through make, passes extra to the command line, and expects message
    // somewhere in the tool's standard error.
    struct Case {
        const char* what;
        std::function<void(Atlas_Packer&)> make;
        std::string extra;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"raster missing", [](Atlas_Packer& t) { t.Add_Sprite("ghost", 4, 4, 0xffffffffu, false);
                                                  // The source exists and only the raster is absent,
                                                  // so the message has to name the sprite, ghost/one,
                                                  // and not the file.
                                                  t.Write_Index(json::array({Entry("ghost/one", "ghost")})); },
         "", "ghost/one"},
        {"source missing", [](Atlas_Packer& t) { t.Write_Index(json::array({Entry("lost", "nowhere")})); }, "", "nowhere.svg"},
        {"larger than a page", [](Atlas_Packer& t) { t.Add_Sprite("huge", 64, 20);
                                                      // The sprite is exactly as wide as the page, but its
                                                      // border brings it to 64 + 2 + 2 = 68, so it cannot
                                                      // fit.
                                                      t.Write_Index(json::array({Entry("huge", "huge")})); },
         "--page-size 64", "does not fit"},
        {"duplicate name", [](Atlas_Packer& t) { t.Add_Sprite("a", 4, 4); t.Add_Sprite("b", 4, 4);
                                                  // The two entries have different, valid sources,
                                                  // which leaves the shared name as the only fault.
                                                  t.Write_Index(json::array({Entry("same", "a"), Entry("same", "b")})); },
         "", "duplicate sprite name"},
        {"path leaving the art folder", [](Atlas_Packer& t) { t.Write_Index(json::array({Entry("x", "../x")})); }, "", "svg"},
        {"pivot out of range", [](Atlas_Packer& t) { t.Add_Sprite("p", 4, 4);
                                                      t.Write_Index(json::array({json{{"name", "p"}, {"svg", "p.svg"}, {"pivot", {1.5, 0}}}})); },
         "", "pivot"},
        {"slices wider than the sprite", [](Atlas_Packer& t) { t.Add_Sprite("q", 10, 10);
                                                                // 6 + 6 = 12 exceeds the width of 10, while the
                                                                // vertical slices are 0 and cannot be the cause.
                                                                t.Write_Index(json::array({json{{"name", "q"}, {"svg", "q.svg"}, {"slice", {6, 0, 6, 0}}}})); },
         "", "slice"},
        {"index not JSON", [](Atlas_Packer& t) { std::ofstream(t.m_Dir / "sprites.json") << "{ not json"; }, "", "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one folder, so sources and rasters are cleared to keep an earlier case's
        // files from supplying what a later one lacks. Each case writes its own sprites.json over
        // the last.
        fs::remove_all(m_Dir / "svg");
        fs::remove_all(m_Dir / "raster");
        fs::create_directories(m_Dir / "svg");
        fs::create_directories(m_Dir / "raster");
        fs::create_directories(m_Dir / "out");
        // The marker is set anew for every case. Finding it unchanged after the run shows that the
        // refusal came before the table was overwritten.
        std::ofstream(m_Dir / "out" / "atlas.json") << "old";
        c.make(*this);
        EXPECT_NE(Run(m_Dir / "out", c.extra), 0);
        EXPECT_NE(m_Errors.find(c.message), std::string::npos) << m_Errors;
        EXPECT_EQ(Read_Bytes(m_Dir / "out" / "atlas.json"), "old");
    }
}

} // namespace
