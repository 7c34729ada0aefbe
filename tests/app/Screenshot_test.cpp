// The --screenshot command line: a picture of the right size and content, and clear failures.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <set>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/App_Options.h"
#include "tests/support/Bedlock_Process.h"

namespace {

namespace fs = std::filesystem;

using Run_Result = test_support::Process_Result;

// Runs the real executable with the offscreen video driver and the software renderer.
Run_Result Run_Bedlock(const std::string& arguments)
{
    return test_support::Run_Process(BEDLOCK_EXE, arguments, "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software ");
}

class Screenshot_Test : public ::testing::Test {
protected:
    Screenshot_Test()
    {
        m_Folder = fs::temp_directory_path() / ("bedlock-screenshot-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_Folder);
    }
    ~Screenshot_Test() override
    {
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }
    std::string Data_Arg() const { return "--data-dir " + (m_Folder / "data").string(); }

    fs::path m_Folder;
};

std::uint32_t Pixel(SDL_Surface* surface, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

// The colours of a saved picture, sampled every fourth pixel each way; 0 when it cannot be read.
std::size_t Count_Colours(const std::string& png)
{
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) {
        ADD_FAILURE() << png << ": " << IMG_GetError();
        return 0;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!picture) return 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture->h; y += 4)
        for (int x = 0; x < picture->w; x += 4) colours.insert(Pixel(picture, x, y));
    SDL_FreeSurface(picture);
    return colours.size();
}

TEST_F(Screenshot_Test, the_render_test_scene_is_saved_at_the_window_size_with_its_picture)
{
    const std::string png = (m_Folder / "render test.png").string();
    Run_Result run = Run_Bedlock(Data_Arg() + " --screenshot '" + png + "' --scene Render_Test --after 0.5");
    ASSERT_EQ(run.exit_Code, 0) << run.output;
    EXPECT_NE(run.output.find("screenshot of scene Render_Test"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::exists(png));

    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1280);
    EXPECT_EQ(picture->h, 720);
    // The camera's background in an empty corner, and the yellow square on top of its pile at
    // world (-4, 1): 72 pixels per unit around the centre (640, 360).
    EXPECT_EQ(Pixel(picture, 1275, 715), 0x181A26u);
    EXPECT_EQ(Pixel(picture, 640 - 4 * 72 + 10, 360 - 72 + 10), 0xF0DC28u);
    SDL_FreeSurface(picture);
}

TEST_F(Screenshot_Test, the_showcase_draws_the_art_set_the_panel_and_animated_bodies)
{
    const std::string png = (m_Folder / "showcase.png").string();
    Run_Result run = Run_Bedlock(Data_Arg() + " --screenshot '" + png + "' --scene Showcase --after 1.3");
    ASSERT_EQ(run.exit_Code, 0) << run.output;
    // A scene of real art has many colours; one that failed to find its sprites has a background and
    // little else.
    EXPECT_GT(Count_Colours(png), 300u);
}

TEST_F(Screenshot_Test, the_start_screen_is_the_default_scene)
{
    const std::string png = (m_Folder / "start.png").string();
    Run_Result run = Run_Bedlock(Data_Arg() + " --screenshot " + png);
    ASSERT_EQ(run.exit_Code, 0) << run.output;
    EXPECT_NE(run.output.find("scene Start after 1 s"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(png));
}

// What is tested: pictures drawn on a real X server (Xvfb), as a player's desktop would: the showcase
// (sprites in order, Vietnamese text, a rich-text line with inline icons, bodies mid-clip) and the first
// night with a fixed seed a minute in (rooms, beds, items, the display).
TEST_F(Screenshot_Test, the_showcase_and_a_match_mid_way_are_drawn_under_xvfb)
{
    struct Case {
        const char* scene;
        const char* after;
        std::size_t min_Colours;
    };
    for (const Case& c : {Case{"Showcase", "1.3", 300}, Case{"In_Game", "60", 200}}) {
        SCOPED_TRACE(c.scene);
        const std::string png = (m_Folder / (std::string(c.scene) + ".png")).string();
        Run_Result run = test_support::Run_Process(
            BEDLOCK_EXE,
            Data_Arg() + " --screenshot '" + png + "' --scene " + c.scene + " --after " + c.after + " --seed 5",
            // The X client libraries keep a few allocations of their own until exit; in sanitizer builds
            // the leak check would report them as the game's. Every other run of the game keeps it.
            "env -u SDL_VIDEODRIVER -u SDL_RENDER_DRIVER ASAN_OPTIONS=detect_leaks=0 xvfb-run -a ");
        ASSERT_EQ(run.exit_Code, 0) << run.output;
        EXPECT_NE(run.output.find(std::string("screenshot of scene ") + c.scene), std::string::npos) << run.output;
        EXPECT_GT(Count_Colours(png), c.min_Colours);
    }
}

// What is tested: the first night played in a window on the player's own (fresh) save until a little
// after its one monster falls (seed 21: at about 193 s), then the save exported. Expected: the kill is
// counted and paid 100 Money into the save.
TEST_F(Screenshot_Test, a_kill_in_a_window_pays_its_money_into_the_players_save)
{
    const std::string png = (m_Folder / "kill.png").string();
    Run_Result run = Run_Bedlock(Data_Arg() + " --screenshot '" + png + "' --scene In_Game --after 197 --seed 21");
    ASSERT_EQ(run.exit_Code, 0) << run.output;
    const std::string backup = (m_Folder / "save.json").string();
    Run_Result exported = Run_Bedlock(Data_Arg() + " --export-save '" + backup + "'");
    ASSERT_EQ(exported.exit_Code, 0) << exported.output;
    std::ifstream in(backup);
    const nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(save.is_discarded());
    const auto value = [&](const std::string& key) {
        for (const auto& entry : save["values"])
            if (entry["key"].get<std::string>().rfind(key + "_", 0) == 0) return entry["value"].get<int>();
        return 0;
    };
    EXPECT_EQ(value("KEY_Sum_Vampire_Died"), 1);
    EXPECT_EQ(value("key_Money"), 100);
}

struct Failure_Case {
    const char* name;
    std::string arguments;
    int expected_Exit;
    const char* expected_Message;
};

TEST_F(Screenshot_Test, a_screenshot_that_cannot_be_taken_fails_with_a_clear_message)
{
    const Failure_Case cases[] = {
        {"unknown scene", "--screenshot x.png --scene Nowhere", 2, "there is no scene 'Nowhere'"},
        {"headless", "--headless --screenshot x.png", 2, "cannot; drop one of them"},
        {"after without screenshot", "--after 3", 2, "--after only applies to --screenshot"},
        {"bad after", "--screenshot x.png --after soon", 2, "--after expects a number"},
        {"window too small", "--screenshot x.png --window-size 10x10", 2, "--window-size expects WIDTHxHEIGHT"},
        {"unwritable file", "--screenshot " + (m_Folder / "missing" / "x.png").string(), 1, "cannot write the picture"},
    };
    for (const Failure_Case& test : cases) {
        SCOPED_TRACE(test.name);
        Run_Result run = Run_Bedlock(Data_Arg() + " " + test.arguments);
        EXPECT_EQ(run.exit_Code, test.expected_Exit) << run.output;
        EXPECT_NE(run.output.find(test.expected_Message), std::string::npos) << run.output;
    }
}

// What is tested: the runs that measure a window. Expected: --quit-after-first-frame ends with the
// start screen's first picture and says when on the steady clock; --frames with --screenshot draws
// every frame and saves the last, with the overlay that --overlay shows in its top-left corner.
TEST_F(Screenshot_Test, measuring_runs_end_after_the_first_picture_or_their_frames)
{
    Run_Result first = Run_Bedlock(Data_Arg() + " --quit-after-first-frame");
    ASSERT_EQ(first.exit_Code, 0) << first.output;
    EXPECT_NE(first.output.find("the first picture of scene Start was shown (steady clock "), std::string::npos)
        << first.output;

    const std::string png = (m_Folder / "overlay.png").string();
    const std::string bare = (m_Folder / "bare.png").string();
    Run_Result overlay = Run_Bedlock(Data_Arg() + " --frames 30 --overlay --screenshot '" + png + "'");
    ASSERT_EQ(overlay.exit_Code, 0) << overlay.output;
    EXPECT_NE(overlay.output.find("after 30 frames"), std::string::npos) << overlay.output;
    Run_Result plain = Run_Bedlock(Data_Arg() + " --frames 30 --screenshot '" + bare + "'");
    ASSERT_EQ(plain.exit_Code, 0) << plain.output;
    // The overlay's panel darkens the corner the start screen leaves to its sky.
    SDL_Surface* with = IMG_Load(png.c_str());
    SDL_Surface* without = IMG_Load(bare.c_str());
    ASSERT_NE(with, nullptr) << IMG_GetError();
    ASSERT_NE(without, nullptr) << IMG_GetError();
    SDL_Surface* a = SDL_ConvertSurfaceFormat(with, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(without, SDL_PIXELFORMAT_ARGB8888, 0);
    int differing = 0;
    for (int y = 12; y < 40; ++y)
        for (int x = 12; x < 120; ++x) differing += Pixel(a, x, y) != Pixel(b, x, y);
    EXPECT_GT(differing, 500);
    for (SDL_Surface* surface : {with, without, a, b}) SDL_FreeSurface(surface);
}

TEST(Screenshot_Options, the_screenshot_options_are_parsed_with_their_defaults)
{
    App_Options_Result parsed = Parse_App_Options({"--screenshot", "a.png", "--scene", "Render_Test"});
    ASSERT_TRUE(parsed.m_Error.empty()) << parsed.m_Error;
    EXPECT_EQ(parsed.m_Options.m_Screenshot_Path, "a.png");
    EXPECT_EQ(parsed.m_Options.m_Scene, "Render_Test");
    EXPECT_DOUBLE_EQ(parsed.m_Options.m_Screenshot_After, 1.0);

    parsed = Parse_App_Options({"--screenshot=b.png", "--after=2.5"});
    ASSERT_TRUE(parsed.m_Error.empty()) << parsed.m_Error;
    EXPECT_DOUBLE_EQ(parsed.m_Options.m_Screenshot_After, 2.5);

    EXPECT_FALSE(Parse_App_Options({"--screenshot", ""}).m_Error.empty());
    EXPECT_FALSE(Parse_App_Options({"--scene"}).m_Error.empty());
    EXPECT_FALSE(Parse_App_Options({"--screenshot", "c.png", "--after", "-1"}).m_Error.empty());

    parsed = Parse_App_Options({"--window-size", "400x800"});
    ASSERT_TRUE(parsed.m_Error.empty()) << parsed.m_Error;
    EXPECT_EQ(parsed.m_Options.m_Window_Width, 400);
    EXPECT_EQ(parsed.m_Options.m_Window_Height, 800);
    for (const char* bad : {"400x", "x800", "400*800", "400x800x2", "-400x800", "400x9000"})
        EXPECT_FALSE(Parse_App_Options({"--window-size", bad}).m_Error.empty()) << bad;
}

// What is tested: the home scene in a tall phone's window. Expected: the picture has the window's size
// and the home art in it (many colours: sky, house, figure, buttons).
TEST_F(Screenshot_Test, the_home_scene_is_drawn_at_the_asked_window_size)
{
    const std::string png = (m_Folder / "home.png").string();
    Run_Result run = Run_Bedlock(Data_Arg() + " --screenshot '" + png + "' --scene Home --after 1 --window-size 400x800");
    ASSERT_EQ(run.exit_Code, 0) << run.output;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 400);
    EXPECT_EQ(loaded->h, 800);
    SDL_FreeSurface(loaded);
    EXPECT_GT(Count_Colours(png), 200u);
}

} // namespace
