// The renderer: command order, draw sources, the headless backend, and real offscreen pictures checked pixel by pixel.
#include "engine/Render_System.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Shape_Renderer.h"
#include "engine/Sprite_Atlas.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Text_Texture_Cache.h"
#include "engine/World_Text.h"
#include "tests/engine/Temp_Atlas.h"
#include "tests/support/Engine_Fixture.h"

namespace {

using namespace engine;

Draw_Command World(std::int16_t layer, std::int32_t order, float tag)
{
    Draw_Command command;
    command.m_Space = Draw_Space::World;
    command.m_Sorting_Layer = layer;
    command.m_Order = order;
    command.m_Thickness = tag;
    return command;
}

// The tag travels in m_Thickness, so a test can read back which source a command came from without
// drawing anything.
Draw_Command Screen_Command(float tag)
{
    Draw_Command command;
    command.m_Space = Draw_Space::Screen;
    command.m_Thickness = tag;
    return command;
}

TEST(Render_System_Order, world_commands_sort_by_layer_then_order_then_insertion)
{
    Draw_List list;
    list.Add(World(5, 10, 0));      // 0
    list.Add(Screen_Command(100));  // 1
    list.Add(World(2, 999, 0));     // 2  lower layer wins over a higher order
    list.Add(World(5, -3, 0));      // 3  negative orders come first
    list.Add(World(5, 10, 0));      // 4  tie with 0: added later, drawn later
    list.Add(Screen_Command(101));  // 5
    list.Add(World(-1, 0, 0));      // 6  negative layers too
    // This order and the next one are 4000000000 apart, more than a 32-bit int holds, so a
    // comparison that subtracts orders would put them the wrong way round.
    list.Add(World(5, 2000000000, 0));   // 7
    list.Add(World(5, -2000000000, 0));  // 8
    list.Add(World(5, 10, 0));      // 9
    std::vector<std::uint32_t> world;
    std::vector<std::uint32_t> screen;
    Render_System::Order_Commands(list, world, screen);
    // The results are indices into the list, not commands. Layer -1 gives 6 and layer 2 gives 2.
    // Layer 5 then runs through orders -2000000000 (8), -3 (3), 10 (0, 4, 9 as added) and
    // 2000000000 (7). Screen commands go to their own list and keep the order they were added in.
    EXPECT_EQ(world, (std::vector<std::uint32_t>{6, 2, 8, 3, 0, 4, 9, 7}));
    EXPECT_EQ(screen, (std::vector<std::uint32_t>{1, 5}));
}

TEST(Render_System_Order, equal_keys_keep_insertion_order_in_large_lists)
{
    Draw_List list;
    // Three layers times five orders make 15 different keys, each shared by 200 commands. With
    // that many ties, a sort that is not stable and does not compare indices would be noticed.
    for (int i = 0; i < 3000; ++i) list.Add(World(static_cast<std::int16_t>(i % 3), (i * 7919) % 5, 0));
    std::vector<std::uint32_t> world;
    std::vector<std::uint32_t> screen;
    Render_System::Order_Commands(list, world, screen);
    ASSERT_EQ(world.size(), 3000u);
    for (std::size_t i = 1; i < world.size(); ++i) {
        const Draw_Command& a = list.Get_Commands()[world[i - 1]];
        const Draw_Command& b = list.Get_Commands()[world[i]];
        // For equal keys the index itself must rise, which is what proves that insertion order was
        // kept.
        const bool in_Order = a.m_Sorting_Layer < b.m_Sorting_Layer ||
                              (a.m_Sorting_Layer == b.m_Sorting_Layer &&
                               (a.m_Order < b.m_Order || (a.m_Order == b.m_Order && world[i - 1] < world[i])));
        ASSERT_TRUE(in_Order) << "at " << i;
    }
}

// Emits a single screen command carrying its tag, so the tags in the collected list show the order
// in which the sources were asked.
class Tag_Source final : public Draw_Source {
public:
    Tag_Source(float tag, int priority) : m_Tag(tag), m_Priority(priority) {}
    void Emit_Draw_Commands(Draw_List& list) override { list.Add(Screen_Command(m_Tag)); }
    int Get_Draw_Priority() const override { return m_Priority; }
    float m_Tag;
    int m_Priority;
};

TEST(Render_System_Order, sources_are_asked_by_priority_then_by_sign_up)
{
    Tag_Source late(1, 10), early(2, -5), middle_A(3, 0), middle_B(4, 0);
    for (Draw_Source* source : {static_cast<Draw_Source*>(&late), static_cast<Draw_Source*>(&early),
                                static_cast<Draw_Source*>(&middle_A), static_cast<Draw_Source*>(&middle_B)})
        Draw_Sources::Add(source);
    Draw_List list;
    Render_System::Collect_Commands(list);
    std::vector<float> tags;
    for (const Draw_Command& command : list.Get_Commands()) tags.push_back(command.m_Thickness);
    // Lower priorities are asked first: -5 gives tag 2, the two sources at 0 give 3 and 4 in
    // sign-up order, and 10 gives tag 1.
    EXPECT_EQ(tags, (std::vector<float>{2, 3, 4, 1}));
    // The sources live on this test's stack and were registered by address, so they have to be
    // signed off before the test returns.
    for (Draw_Source* source : {static_cast<Draw_Source*>(&late), static_cast<Draw_Source*>(&early),
                                static_cast<Draw_Source*>(&middle_A), static_cast<Draw_Source*>(&middle_B)})
        Draw_Sources::Remove(source);
}

// Adds no commands and only counts how often it is asked, which shows whether a renderer gathers
// at all.
class Counting_Source final : public Draw_Source {
public:
    void Emit_Draw_Commands(Draw_List&) override { ++m_Asked; }
    int m_Asked = 0;
};

TEST(Render_System_Null, the_headless_backend_gathers_nothing_and_has_no_picture)
{
    std::unique_ptr<Render_System> renderer = Render_System::Create_Null();
    Counting_Source source;
    Draw_Sources::Add(&source);
    // Both ways to draw are tried while the source is signed up. The count must still be 0
    // afterwards.
    renderer->Render();
    renderer->Draw_Picture();
    Draw_Sources::Remove(&source);
    EXPECT_TRUE(renderer->Is_Null());
    EXPECT_EQ(source.m_Asked, 0);
    EXPECT_EQ(renderer->Get_Text_Cache(), nullptr);
    std::string error;
    EXPECT_FALSE(renderer->Save_Screenshot("/tmp/never.png", error));
    EXPECT_NE(error.find("without a window"), std::string::npos);
}

// Pictures from a real (offscreen, software) window of 160x120: a camera of size 1.5 makes 40
// pixels per unit, so 32-pixel sprites at 32 per unit are 40-pixel squares.
class Render_System_Picture : public test_support::Engine_Fixture {
protected:
    // A hidden software-rendered window of `size` that keeps its pictures for reading back.
    void Open_Software_Window(Vec2_Int size)
    {
        Render_Options options;
        options.m_Size = size;
        options.m_Hidden = true;
        options.m_Software = true;
        options.m_Vsync = false;
        options.m_Keep_Pictures = true;
        std::string error;
        m_Renderer = Render_System::Open_Window(options, error);
        ASSERT_NE(m_Renderer, nullptr) << error;
    }

    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_TRUE(test_support::Write_Standard_Atlas(m_Folder));
        std::string error;
        ASSERT_TRUE(m_Atlas.Load(m_Folder.Path().string(), error)) << error;
        Sprite_Atlas::Set_Active(&m_Atlas);
        Open_Software_Window({160, 120});
        ASSERT_FALSE(HasFatalFailure());
        Scene_Object& camera = Make_Object("Camera");
        camera.Set_Tag("MainCamera");
        Camera& lens = camera.Add_Component<Camera>();
        lens.Set_Orthographic_Size(1.5f);
        lens.Set_Background_Color(Color::From_Bytes(10, 20, 30));
    }
    void TearDown() override
    {
        m_Engine.reset();   // the scene goes before the renderer and the atlas
        m_Renderer.reset();
        Sprite_Atlas::Set_Active(nullptr);
        Screen::Set_Size(Screen::k_Default_Size);
    }

    // The name serves both as the object's name and as the sprite's name in the atlas, so a test
    // can find the object again by its colour.
    Sprite_Renderer& Add_Sprite(const char* name, Vec2 at, Sorting_Layer layer = Sorting_Layer::Items, int order = 0)
    {
        Scene_Object& object = Make_Object(name);
        object.Set_Position(at);
        auto& sprite = object.Add_Component<Sprite_Renderer>(name);
        sprite.Set_Sorting_Layer(layer);
        sprite.Set_Order_In_Layer(order);
        return sprite;
    }

    // Draws, saves the screenshot and reads it back; pixel colours as 0xRRGGBB.
    void Take_Picture()
    {
        m_Renderer->Draw_Picture();
        std::string error;
        const std::string path = m_Folder.File("picture.png");
        ASSERT_TRUE(m_Renderer->Save_Screenshot(path, error)) << error;
        if (m_Picture) SDL_FreeSurface(m_Picture);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // Converting to one fixed format lets Pixel read each pixel as a 32-bit 0xAARRGGBB value,
        // whatever format the PNG was loaded in.
        m_Picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(m_Picture, nullptr);
    }
    std::uint32_t Pixel(int x, int y) const
    {
        // Rows are m_Picture->pitch bytes apart, which may be more than width * 4, so the row is
        // found in bytes before the cast to 32-bit pixels. The mask drops the alpha byte.
        // Coordinates are not checked, so callers must stay inside 160x120 and take a picture
        // first.
        const auto* row = static_cast<const std::uint8_t*>(m_Picture->pixels) + y * m_Picture->pitch;
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
    }
    // The pixel under a world point.
    std::uint32_t World_Pixel(Vec2 world) const
    {
        // World (0, 0) is the picture's centre at pixel (80, 60), and y is subtracted because
        // world y goes up while pixel rows go down. For example, (0.25, -0.5) becomes pixel (90,
        // 80). This holds only while the camera stays at the origin with size 1.5.
        return Pixel(static_cast<int>(80.0f + world.x * 40.0f), static_cast<int>(60.0f - world.y * 40.0f));
    }

    ~Render_System_Picture() override
    {
        if (m_Picture) SDL_FreeSurface(m_Picture);
    }

    // Members are destroyed in reverse order, so the folder outlives the atlas that was loaded
    // from it.
    test_support::Temp_Folder m_Folder;
    Sprite_Atlas m_Atlas;
    std::unique_ptr<Render_System> m_Renderer;
    SDL_Surface* m_Picture = nullptr;
};

constexpr std::uint32_t k_Red = 0xFF0000, k_Green = 0x00FF00, k_Blue = 0x0000FF, k_Yellow = 0xFFFF00,
                        k_White = 0xFFFFFF, k_Background = 0x0A141E;

TEST_F(Render_System_Picture, the_picture_has_the_window_size_and_the_camera_background)
{
    Take_Picture();
    EXPECT_EQ(m_Picture->w, 160);
    EXPECT_EQ(m_Picture->h, 120);
    EXPECT_EQ(Screen::Get_Size(), (Vec2_Int{160, 120}));
    EXPECT_EQ(m_Renderer->Get_Output_Size(), (Vec2_Int{160, 120}));
    EXPECT_EQ(Pixel(3, 3), k_Background);
    EXPECT_EQ(m_Renderer->Get_Stats().m_Pictures, 1u);
}

TEST_F(Render_System_Picture, layers_beat_orders_and_orders_beat_insertion)
{
    // All on one spot, added from the top of the expected pile down.
    Add_Sprite("yellow", {-1.4f, 0.9f}, Sorting_Layer::Effects, -100);
    Add_Sprite("green", {-1.4f, 0.9f}, Sorting_Layer::Characters, 5);
    Add_Sprite("red", {-1.4f, 0.9f}, Sorting_Layer::Characters, 0);
    // The highest order of the four, yet expected at the bottom: Items lies below Characters, and
    // the order only counts within a layer. In the same way yellow is on top despite its -100.
    Add_Sprite("blue", {-1.4f, 0.9f}, Sorting_Layer::Items, 1000);
    // Only the part of each that nobody above covers shows: shift the upper ones away step by step.
    Take_Picture();
    EXPECT_EQ(World_Pixel({-1.4f, 0.9f}), k_Yellow);

    Scene_Manager& scenes = Get_Engine().Get_Scenes();
    // The four squares cover each other completely, so hiding the top one reveals exactly the next
    // one down.
    scenes.Find_Object_By_Name("yellow")->Set_Active(false);
    Take_Picture();
    EXPECT_EQ(World_Pixel({-1.4f, 0.9f}), k_Green);
    scenes.Find_Object_By_Name("green")->Set_Active(false);
    Take_Picture();
    EXPECT_EQ(World_Pixel({-1.4f, 0.9f}), k_Red);
    scenes.Find_Object_By_Name("red")->Set_Active(false);
    Take_Picture();
    EXPECT_EQ(World_Pixel({-1.4f, 0.9f}), k_Blue);
}

TEST_F(Render_System_Picture, equal_layer_and_order_draw_the_later_one_on_top)
{
    // Red covers x from -0.5 to 0.5 and green from 0 to 1, so they overlap between 0 and 0.5.
    Add_Sprite("red", {0.0f, 0.0f}, Sorting_Layer::Monsters, 7);
    Add_Sprite("green", {0.5f, 0.0f}, Sorting_Layer::Monsters, 7);
    Take_Picture();
    EXPECT_EQ(World_Pixel({-0.3f, 0.0f}), k_Red);     // only the first covers this
    EXPECT_EQ(World_Pixel({0.25f, 0.0f}), k_Green);   // both cover this: the later wins
    EXPECT_EQ(World_Pixel({0.8f, 0.0f}), k_Green);
}

// One way to place the marker sprite, with the colours expected in its four quadrants. The
// quadrants are named as seen in the picture after the change, not as they lie in the sprite.
struct Marker_Case {
    const char* name;
    Vec2 scale;
    bool flip_X;
    bool flip_Y;
    float rotation;
    std::uint32_t top_Left, top_Right, bottom_Left, bottom_Right;
};

TEST_F(Render_System_Picture, mirroring_flipping_and_turning_move_the_quadrants)
{
    // Scale and flips act before the rotation. A quarter turn counter-clockwise moves top right to
    // top left and bottom right to top right, so green and white end up on top. In the last case
    // the mirrored marker has red and blue on its right side, and the turn brings those two to the
    // top.
    const Marker_Case cases[] = {
        {"as drawn", {1, 1}, false, false, 0, k_Red, k_Green, k_Blue, k_White},
        {"flip x", {1, 1}, true, false, 0, k_Green, k_Red, k_White, k_Blue},
        {"negative x scale", {-1, 1}, false, false, 0, k_Green, k_Red, k_White, k_Blue},
        {"negative scale and flip x cancel", {-1, 1}, true, false, 0, k_Red, k_Green, k_Blue, k_White},
        {"flip y", {1, 1}, false, true, 0, k_Blue, k_White, k_Red, k_Green},
        {"quarter turn counter-clockwise", {1, 1}, false, false, 90, k_Green, k_White, k_Red, k_Blue},
        {"half turn", {1, 1}, false, false, 180, k_White, k_Blue, k_Green, k_Red},
        {"quarter turn of a mirrored marker", {-1, 1}, false, false, 90, k_Red, k_Blue, k_Green, k_White},
    };
    for (const Marker_Case& test : cases) {
        SCOPED_TRACE(test.name);
        Scene_Object& object = Make_Object("Marker");
        object.Set_Position(Vec2{0.5f, -0.25f});
        object.Set_Local_Scale(test.scale);
        object.Set_Local_Rotation(test.rotation);
        auto& marker = object.Add_Component<Sprite_Renderer>("marker");
        marker.Set_Flip_X(test.flip_X);
        marker.Set_Flip_Y(test.flip_Y);
        Take_Picture();
        // The marker is one unit wide and centred on (0.5, -0.25), so it covers x 0 to 1 and y
        // -0.75 to 0.25. The four points are the centres of its quadrants, well away from the
        // edges where colours meet.
        EXPECT_EQ(World_Pixel({0.25f, 0.0f}), test.top_Left);
        EXPECT_EQ(World_Pixel({0.75f, 0.0f}), test.top_Right);
        EXPECT_EQ(World_Pixel({0.25f, -0.5f}), test.bottom_Left);
        EXPECT_EQ(World_Pixel({0.75f, -0.5f}), test.bottom_Right);
        // All cases use the same spot in one scene, so the old marker must be gone before the next
        // one is drawn. The frame is run after Destroy for that reason.
        object.Destroy();
        Run_Frames(1);
    }
}

TEST_F(Render_System_Picture, a_sliced_sprite_keeps_its_corners_at_their_own_size)
{
    Scene_Object& object = Make_Object("Frame");
    auto& frame = object.Add_Component<Sprite_Renderer>("frame");
    frame.Set_Draw_Mode(Sprite_Draw_Mode::Sliced);
    // The border width comes from the sprite's own scale and not from the new size: 8 pixels at 32
    // per unit is 0.25 units, times 40 is 10. The frame's left edge is at x = -1.5, which is pixel
    // 20.
    frame.Set_Size({3.0f, 2.0f});   // 120x80 pixels; the 8-pixel border is 10 pixels wide on screen
    Take_Picture();
    EXPECT_EQ(World_Pixel({-1.45f, 0.0f}), 0x808080u);   // 2 pixels in from the left edge: border
    EXPECT_EQ(World_Pixel({-1.2f, 0.0f}), k_White);      // 12 pixels in: already the centre
    EXPECT_EQ(World_Pixel({0.0f, 0.93f}), 0x808080u);    // top border
    EXPECT_EQ(World_Pixel({0.0f, 0.0f}), k_White);
}

TEST_F(Render_System_Picture, screen_commands_cover_the_world_and_obey_their_clip)
{
    // The sprite's centre falls on pixel (140, 100), so it fills x 120 to 160 and y 80 to 120, the
    // same area as the overlay's box. Wherever the box is clipped away, red must show.
    Add_Sprite("red", {1.5f, -1.0f}, Sorting_Layer::World_UI, 1000);   // under the screen commands
    // Emits push, box, pop and bar in that order, and the order matters because screen commands
    // are drawn as they were added. The clip leaves only x 130 to 150 and y 90 to 110 of the box.
    // The bar lies wholly outside the clip, so it can appear only if the pop took effect.
    class Overlay final : public Draw_Source {
    public:
        void Emit_Draw_Commands(Draw_List& list) override
        {
            Draw_Command clip;
            clip.m_Kind = Draw_Kind::Clip_Push;
            clip.m_Space = Draw_Space::Screen;
            clip.m_Rect = {130, 90, 20, 20};
            list.Add(clip);
            Draw_Command box = clip;
            box.m_Kind = Draw_Kind::Filled_Rect;
            box.m_Rect = {120, 80, 40, 40};
            box.m_Color = Color::From_Bytes(255, 0, 255);
            list.Add(box);
            Draw_Command pop = clip;
            pop.m_Kind = Draw_Kind::Clip_Pop;
            list.Add(pop);
            // Copied from the box, so it is also a filled rectangle in screen space. A fill of 0.3
            // on 100 pixels leaves 30 drawn, which puts x = 10 inside and x = 50 outside.
            Draw_Command bar = box;
            bar.m_Rect = {0, 0, 100, 10};
            bar.m_Color = Color::From_Bytes(0, 255, 255);
            bar.m_Fill_Method = Fill_Method::Horizontal;
            bar.m_Fill_Amount = 0.3f;
            list.Add(bar);
        }
    } overlay;
    Draw_Sources::Add(&overlay);
    Take_Picture();
    // The overlay is a local object, so it is signed off before the checks. A failed ASSERT inside
    // Take_Picture leaves only that helper, so this line is still reached.
    Draw_Sources::Remove(&overlay);
    EXPECT_EQ(Pixel(140, 100), 0xFF00FFu);   // inside the clip
    EXPECT_EQ(Pixel(125, 85), k_Red);         // outside the clip: the world shows through
    EXPECT_EQ(Pixel(10, 5), 0x00FFFFu);       // the first 30 % of the bar
    EXPECT_EQ(Pixel(50, 5), k_Background);    // the rest is not filled
}

// What is tested: the software renderer, which draws clipped rectangles by squeezing the whole source
// into what is left of them. A screen sprite of the quadrant marker over (40,20)-(120,100), clipped to
// its right half, then a stretched and flipped copy of it over the whole window. Expected: the right
// half shows the marker's own right half (green above, white below), the left half the world behind;
// the stretched copy shows its quadrants where they belong.
TEST_F(Render_System_Picture, a_clipped_screen_sprite_shows_its_own_part_in_the_software_renderer)
{
    struct Overlay final : public Draw_Source {
        const Sprite_Frame* m_Marker = nullptr;
        bool m_Is_Stretched = false;
        void Emit_Draw_Commands(Draw_List& list) override
        {
            Draw_Command sprite;
            sprite.m_Kind = Draw_Kind::Sprite;
            sprite.m_Space = Draw_Space::Screen;
            sprite.m_Sprite = m_Marker;
            sprite.m_Color = Color{1, 1, 1, 1};
            if (m_Is_Stretched) {
                sprite.m_Rect = {0, 0, 160, 120};
                sprite.m_Flip_Y = true;
                list.Add(sprite);
                return;
            }
            Draw_Command clip;
            clip.m_Kind = Draw_Kind::Clip_Push;
            clip.m_Space = Draw_Space::Screen;
            clip.m_Rect = {80, 20, 40, 80};
            list.Add(clip);
            sprite.m_Rect = {40, 20, 80, 80};
            list.Add(sprite);
            Draw_Command pop = clip;
            pop.m_Kind = Draw_Kind::Clip_Pop;
            list.Add(pop);
        }
    } overlay;
    overlay.m_Marker = m_Atlas.Find("marker");
    ASSERT_NE(overlay.m_Marker, nullptr);
    Draw_Sources::Add(&overlay);
    Take_Picture();
    EXPECT_EQ(Pixel(100, 40), k_Green);
    EXPECT_EQ(Pixel(100, 80), k_White);
    EXPECT_EQ(Pixel(60, 40), k_Background);
    overlay.m_Is_Stretched = true;
    Take_Picture();
    Draw_Sources::Remove(&overlay);
    EXPECT_EQ(Pixel(40, 30), k_Blue);    // flipped upside down: the bottom row on top
    EXPECT_EQ(Pixel(120, 30), k_White);
    EXPECT_EQ(Pixel(40, 90), k_Red);
    EXPECT_EQ(Pixel(120, 90), k_Green);
}

// A wide picture drawn in the software renderer goes in pieces; each column of this ramp has its own
// colour (red, then green, then blue climbing one step a column), so the drawn row shows which source
// column every pixel took and a piece that starts off its neighbour shows as a step back or a skip.
TEST_F(Render_System_Picture, a_wide_picture_in_the_software_renderer_joins_its_pieces_without_seams)
{
    constexpr int k_Width = 700;
    constexpr int k_Height = 4;
    test_support::Temp_Folder folder;
    std::vector<test_support::Pixel_Fill> ramp;
    for (int column = 0; column < k_Width; ++column)
        ramp.push_back({column, 0, 1, k_Height, static_cast<Uint8>(std::clamp(column, 0, 255)),
                        static_cast<Uint8>(std::clamp(column - 255, 0, 255)), static_cast<Uint8>(std::clamp(column - 510, 0, 255))});
    ASSERT_TRUE(test_support::Write_Page(folder.File("ramp_0.png"), k_Width, k_Height, ramp));
    folder.Write("atlas.json", R"({"pages": ["ramp_0.png"], "sprites": {
        "ramp": {"page": 0, "x": 0, "y": 0, "w": 700, "h": 4, "ppu": 32}}})");
    Sprite_Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.Load(folder.Path().string(), error)) << error;
    m_Renderer.reset();
    Sprite_Atlas::Set_Active(&atlas);
    Open_Software_Window({1200, 16});
    ASSERT_FALSE(HasFatalFailure());

    struct Ramp final : public Draw_Source {
        const Sprite_Frame* m_Ramp = nullptr;
        float m_Width = 0.0f;
        bool m_Flip_X = false;
        void Emit_Draw_Commands(Draw_List& list) override
        {
            Draw_Command sprite;
            sprite.m_Kind = Draw_Kind::Sprite;
            sprite.m_Space = Draw_Space::Screen;
            sprite.m_Sprite = m_Ramp;
            sprite.m_Color = Color{1, 1, 1, 1};
            sprite.m_Rect = {0, 0, m_Width, 16};
            sprite.m_Flip_X = m_Flip_X;
            list.Add(sprite);
        }
    } source;
    source.m_Ramp = atlas.Find("ramp");
    ASSERT_NE(source.m_Ramp, nullptr);
    Draw_Sources::Add(&source);
    auto column_At = [this](int x) {
        const std::uint32_t pixel = Pixel(x, 8);
        return static_cast<int>((pixel >> 16) & 0xFF) + static_cast<int>((pixel >> 8) & 0xFF) + static_cast<int>(pixel & 0xFF);
    };
    for (const float scale : {0.53f, 1.0f, 1.7f}) {
        for (const bool flip : {false, true}) {
            source.m_Width = static_cast<float>(k_Width) * scale;
            source.m_Flip_X = flip;
            Take_Picture();
            const int drawn = static_cast<int>(std::lround(source.m_Width));
            // One pixel moves 1/scale columns, so never more than the next whole number of them.
            const int most = static_cast<int>(std::ceil(1.0f / scale));
            int backwards = 0;
            int skips = 0;
            for (int x = 1; x < drawn; ++x) {
                const int step = flip ? column_At(x - 1) - column_At(x) : column_At(x) - column_At(x - 1);
                if (step < 0) ++backwards;
                if (step > most) ++skips;
            }
            EXPECT_EQ(backwards, 0) << "scale " << scale << (flip ? ", mirrored" : "");
            EXPECT_EQ(skips, 0) << "scale " << scale << (flip ? ", mirrored" : "");
            // The picture keeps half a texel in from its edges, and smoothing takes a little more.
            EXPECT_LE(column_At(flip ? drawn - 1 : 0), 2) << "scale " << scale;
            EXPECT_GE(column_At(flip ? 0 : drawn - 1), k_Width - 3) << "scale " << scale;
        }
    }
    Draw_Sources::Remove(&source);
    m_Renderer.reset();
    Sprite_Atlas::Set_Active(&m_Atlas);
}

TEST_F(Render_System_Picture, shapes_are_drawn_where_the_camera_puts_them)
{
    Scene_Object& circle_Object = Make_Object("Circle");
    circle_Object.Set_Position(Vec2{-1.0f, 0.0f});
    auto& circle = circle_Object.Add_Component<Shape_Renderer>(Shape_Kind::Circle);
    circle.Set_Radius(0.4f);
    circle.Set_Color(Color::From_Bytes(0, 255, 0));
    Scene_Object& bar_Object = Make_Object("Bar");
    bar_Object.Set_Position(Vec2{0.5f, 0.5f});
    auto& bar = bar_Object.Add_Component<Shape_Renderer>(Shape_Kind::Rect);
    bar.Set_Size({1.0f, 0.2f});
    // A pivot x of 0 puts the bar's left end on the object's position instead of its middle.
    bar.Set_Pivot({0.0f, 0.5f});
    bar.Set_Color(Color::From_Bytes(255, 0, 0));
    // The scale halves the length from 1 to 0.5, so the bar runs from x = 0.5 to 1.0. Unscaled it
    // would reach 1.5 and cover the point checked at 1.2.
    bar_Object.Set_Local_Scale({0.5f, 1.0f});
    Take_Picture();
    EXPECT_EQ(World_Pixel({-1.0f, 0.0f}), k_Green);
    EXPECT_EQ(World_Pixel({-1.0f, 0.3f}), k_Green);
    // With a radius of 0.4, the point 0.3 above the centre is inside the circle and the point 0.5
    // above is outside.
    EXPECT_EQ(World_Pixel({-1.0f, 0.5f}), k_Background);
    EXPECT_EQ(World_Pixel({0.7f, 0.5f}), k_Red);
    EXPECT_EQ(World_Pixel({1.2f, 0.5f}), k_Background);   // beyond the half-scaled bar
}

TEST_F(Render_System_Picture, a_world_text_is_drawn_once_and_then_reused)
{
    Scene_Object& object = Make_Object("Label");
    auto& label = object.Add_Component<World_Text>("Đêm thứ 3 — Phòng ngủ");
    label.Set_Font_Size(0.3f);
    label.Set_Color(Color::From_Bytes(255, 255, 255));
    Take_Picture();
    Take_Picture();
    Take_Picture();
    const Text_Texture_Cache* cache = m_Renderer->Get_Text_Cache();
    ASSERT_NE(cache, nullptr);
    // The first picture has to make the texture, which is the one miss. The other two find it
    // again, which makes two hits.
    EXPECT_EQ(cache->Get_Stats().m_Misses, 1u);
    EXPECT_EQ(cache->Get_Stats().m_Hits, 2u);
    // Some white ink ended up in the middle row of the picture.
    int ink = 0;
    // Counts everything that differs from the background, so the soft edges of the letters count
    // as well as the pure white. The 20 rows lie around the picture's centre.
    for (int x = 0; x < 160; ++x)
        for (int y = 50; y < 70; ++y)
            if (Pixel(x, y) != k_Background) ++ink;
    EXPECT_GT(ink, 50);
}

// What is tested: an interface text that grows in, as a countdown number pops, one pixel size a
// picture. Expected: small sizes keep their own exact pictures; past 48 pixels the sizes share a few
// pictures, scaled, instead of making one per picture.
TEST_F(Render_System_Picture, a_growing_interface_text_makes_few_pictures)
{
    struct Growing final : public Draw_Source {
        float m_Size = 0.0f;
        void Emit_Draw_Commands(Draw_List& list) override
        {
            Draw_Command text;
            text.m_Kind = Draw_Kind::Text;
            text.m_Space = Draw_Space::Screen;
            text.m_Text = "30";
            text.m_Font_Size = m_Size;
            text.m_Rect = {0, 0, 100, m_Size};
            list.Add(text);
        }
    } growing;
    Draw_Sources::Add(&growing);
    const Text_Texture_Cache* cache = m_Renderer->Get_Text_Cache();
    ASSERT_NE(cache, nullptr);
    for (int size = 30; size <= 48; ++size) {
        growing.m_Size = static_cast<float>(size);
        m_Renderer->Draw_Picture();
    }
    EXPECT_EQ(cache->Get_Stats().m_Misses, 19u);
    for (int size = 49; size <= 200; ++size) {
        growing.m_Size = static_cast<float>(size);
        m_Renderer->Draw_Picture();
    }
    Draw_Sources::Remove(&growing);
    // Two octaves in eighths: about sixteen pictures for 152 sizes.
    EXPECT_LE(cache->Get_Stats().m_Misses, 19u + 18u);
}

TEST_F(Render_System_Picture, things_outside_the_view_are_culled)
{
    Add_Sprite("red", {0.0f, 0.0f});
    // The view reaches only 2 units to each side (80 pixels / 40), so a sprite at x = 50 is far
    // outside it.
    Add_Sprite("blue", {50.0f, 0.0f});
    Take_Picture();
    // A culled command still counts as a world command, so the numbers are 2 and 1, not 1 and 1.
    EXPECT_EQ(m_Renderer->Get_Stats().m_World_Commands, 2u);
    EXPECT_EQ(m_Renderer->Get_Stats().m_Culled, 1u);
}

TEST_F(Render_System_Picture, a_missing_page_is_reported_and_its_sprites_are_skipped)
{
    std::vector<std::string> lines;
    // The sink writes into a local vector through a reference, so it has to be replaced before the
    // vector goes away.
    Log::Set_Sink([&](Log_Level, std::string_view line) { lines.emplace_back(line); });
    // SetUp has already loaded the atlas by now. The test relies on the page picture being read
    // only when a sprite that needs it is drawn.
    std::filesystem::remove(m_Folder.File("atlas_0.png"));
    Add_Sprite("red", {0.0f, 0.0f});
    Take_Picture();
    Log::Set_Sink({});
    EXPECT_EQ(World_Pixel({0.0f, 0.0f}), k_Background);
    bool reported = false;
    // Looks for the file name in any of the lines, so other messages logged on the way do no harm.
    for (const std::string& line : lines) reported |= line.find("atlas_0.png") != std::string::npos;
    EXPECT_TRUE(reported);
}

// What is tested: where a page's pixels come from. The quick-loading form here paints the red tile
// green, so the picture tells which file was drawn. Expected: a usable quick-loading page is drawn; a
// damaged or mismatched one is reported by name and the PNG is drawn instead.
TEST_F(Render_System_Picture, a_page_loads_from_its_quick_form_and_falls_back_to_its_png)
{
    struct Case {
        const char* name;
        int fast_Width;            // 0: a file that is not a page at all
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"usable", 128, k_Green},
        {"damaged", 0, k_Red},
        {"of another size", 64, k_Red},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test_support::Temp_Folder folder;
        ASSERT_TRUE(test_support::Write_Page(folder.File("atlas_0.png"), 128, 64, test_support::Standard_Page_Fills()));
        if (test.fast_Width > 0) {
            std::vector<test_support::Pixel_Fill> fills = test_support::Standard_Page_Fills();
            fills[0] = {0, 0, 32, 32, 0, 255, 0};
            ASSERT_TRUE(test_support::Write_Fast_Page(folder.File("atlas_0.pixels"), test.fast_Width, 64, fills));
        } else {
            folder.Write("atlas_0.pixels", "not pixels");
        }
        std::string json = test_support::Standard_Atlas_Json();
        json.replace(json.find("\"sprites\""), 0, "\"fast_pages\": [\"atlas_0.pixels\"], ");
        folder.Write("atlas.json", json);
        Sprite_Atlas atlas;
        std::string error;
        ASSERT_TRUE(atlas.Load(folder.Path().string(), error)) << error;
        Sprite_Atlas::Set_Active(&atlas);
        std::vector<std::string> lines;
        Log::Set_Sink([&](Log_Level, std::string_view line) { lines.emplace_back(line); });
        Scene_Object& sprite = Add_Sprite("red", {0.0f, 0.0f}).Get_Object();
        Take_Picture();
        Log::Set_Sink({});
        Sprite_Atlas::Set_Active(&m_Atlas);
        sprite.Destroy();
        Run_Frames(1);
        EXPECT_EQ(World_Pixel({0.0f, 0.0f}), test.expected);
        bool reported = false;
        for (const std::string& line : lines) reported |= line.find("atlas_0.png") != std::string::npos;
        EXPECT_EQ(reported, test.expected == k_Red);
    }
}

TEST_F(Render_System_Picture, there_is_no_screenshot_before_the_first_picture)
{
    std::string error;
    // The window is already open here, but nothing has been drawn yet, and that alone must make
    // the save fail.
    EXPECT_FALSE(m_Renderer->Save_Screenshot(m_Folder.File("early.png"), error));
    EXPECT_NE(error.find("no picture"), std::string::npos);
    m_Renderer->Draw_Picture();
    // Now there is a picture, so this failure comes from the path, whose folders do not exist. The
    // two causes must give different messages.
    EXPECT_FALSE(m_Renderer->Save_Screenshot(m_Folder.File("no/such/folder.png"), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

// What is tested: a player's window draws straight into the window. Expected: its pictures are drawn
// and shown, and a screenshot is refused with the reason instead of saving an undefined buffer.
TEST(Render_System_Window, a_window_that_keeps_no_pictures_draws_but_saves_none)
{
    Engine engine;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Render_Options options;
    options.m_Size = {160, 120};
    options.m_Software = true;
    options.m_Vsync = false;
    std::string error;
    std::unique_ptr<Render_System> renderer = Render_System::Open_Window(options, error);
    ASSERT_NE(renderer, nullptr) << error;
    renderer->Draw_Picture();
    renderer->Draw_Picture();
    EXPECT_EQ(renderer->Get_Stats().m_Pictures, 2u);
    test_support::Temp_Folder folder;
    EXPECT_FALSE(renderer->Save_Screenshot(folder.File("shown.png"), error));
    EXPECT_NE(error.find("does not keep"), std::string::npos) << error;
    Screen::Set_Size(Screen::k_Default_Size);
}

} // namespace
