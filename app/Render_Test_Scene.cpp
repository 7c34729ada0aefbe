// The render test scene and its self-made test card atlas.
#include "app/Render_Test_Scene.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Draw_List.h"
#include "engine/Log.h"
#include "engine/Particle_Effect.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Shape_Renderer.h"
#include "engine/Sprite_Atlas.h"
#include "engine/Sprite_Renderer.h"
#include "engine/World_Text.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The test card: 32-pixel tiles on one 128x64 page, 32 pixels per world unit.
//   row 0: red, green, blue, yellow squares
//   row 1: "marker" (quadrants: top-left red, top-right green, bottom-left blue, bottom-right white),
//          "panel" (8-pixel light border around a dark centre, nine-sliced), white, grey
constexpr int k_Tile = 32;
// The rectangles here must match the fills in Write_Card_Page, since nothing else ties the names
// to the pixels. At 32 pixels per unit each 32-pixel tile is one world unit wide, and the centred
// pivot puts an object's position in the middle of its picture.
constexpr const char* k_Card_Json = R"({
  "pages": ["atlas_0.png"],
  "sprites": {
    "test_red":    {"page": 0, "x": 0,  "y": 0,  "w": 32, "h": 32, "pivot": [0.5, 0.5], "ppu": 32},
    "test_green":  {"page": 0, "x": 32, "y": 0,  "w": 32, "h": 32, "pivot": [0.5, 0.5], "ppu": 32},
    "test_blue":   {"page": 0, "x": 64, "y": 0,  "w": 32, "h": 32, "pivot": [0.5, 0.5], "ppu": 32},
    "test_yellow": {"page": 0, "x": 96, "y": 0,  "w": 32, "h": 32, "pivot": [0.5, 0.5], "ppu": 32},
    "test_marker": {"page": 0, "x": 0,  "y": 32, "w": 32, "h": 32, "pivot": [0.5, 0.5], "ppu": 32},
    "test_panel":  {"page": 0, "x": 32, "y": 32, "w": 32, "h": 32, "pivot": [0.5, 0.5], "ppu": 32, "slice": [8, 8, 8, 8]},
    "test_white":  {"page": 0, "x": 64, "y": 32, "w": 32, "h": 32, "pivot": [0.5, 0.5], "ppu": 32},
    "test_grey":   {"page": 0, "x": 96, "y": 32, "w": 32, "h": 32, "pivot": [0.5, 0.5], "ppu": 32}
  }
})";

// Paints the page in memory and saves it as a PNG. On failure it returns false with the library's
// message in error; once created, the surface is freed whether or not the save worked.
bool Write_Card_Page(const std::string& path, std::string& error)
{
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 4 * k_Tile, 2 * k_Tile, 32, SDL_PIXELFORMAT_RGBA32);
    if (!page) {
        error = SDL_GetError();
        return false;
    }
    auto fill = [&](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Rect rect{x, y, w, h};
        SDL_FillRect(page, &rect, SDL_MapRGBA(page->format, r, g, b, 255));
    };
    const int t = k_Tile;
    // Half a tile, 16 pixels: the side of one marker quadrant. Four different colours make any
    // flip, mirror or turn visible.
    const int h = k_Tile / 2;
    fill(0, 0, t, t, 220, 50, 50);
    fill(t, 0, t, t, 50, 200, 70);
    fill(2 * t, 0, t, t, 50, 90, 230);
    fill(3 * t, 0, t, t, 240, 220, 40);
    fill(0, t, h, h, 220, 50, 50);
    fill(h, t, h, h, 50, 200, 70);
    fill(0, t + h, h, h, 50, 90, 230);
    fill(h, t + h, h, h, 250, 250, 250);
    fill(t, t, t, t, 200, 200, 210);
    // Starting 8 pixels in and 16 pixels smaller, this leaves an 8-pixel border on each side, the
    // same 8 that "slice" gives for test_panel.
    fill(t + 8, t + 8, t - 16, t - 16, 40, 44, 60);
    fill(2 * t, t, t, t, 250, 250, 250);
    fill(3 * t, t, t, t, 128, 128, 128);
    const bool saved = IMG_SavePNG(page, path.c_str()) == 0;
    if (!saved) error = IMG_GetError();
    SDL_FreeSurface(page);
    return saved;
}

// Owns the test card: writes it to a temporary folder, makes its atlas the active one while the
// scene lives, and puts the previous atlas back (and removes the folder) when the scene goes.
class Render_Test_Card final : public Component {
public:
    // Makes the card in steps: folder, JSON, page, load. The atlas becomes active after all of
    // them succeed; on a failure the error is logged and the previous atlas stays active.
    void Awake() override
    {
        // The process id in the name keeps two copies of the program running at once out of each
        // other's folder.
        m_Folder = fs::temp_directory_path() / ("bedlock-render-test-" + std::to_string(getpid()));
        std::error_code ec;
        fs::create_directories(m_Folder, ec);
        std::string error;
        // The stream is a temporary, closed at the end of this statement, so the JSON is fully
        // written before Load reads the folder.
        std::ofstream(m_Folder / "atlas.json") << k_Card_Json;
        // The order of the tests matters: the page must be on disk before Load runs, and a folder
        // error skips both.
        if (ec || !Write_Card_Page((m_Folder / "atlas_0.png").string(), error) ||
            !m_Atlas.Load(m_Folder.string(), error)) {
            Log::Error("the render test card could not be made in ", m_Folder.string(), ": ", error,
                       (ec ? ec.message() : std::string()));
            return;
        }
        m_Previous = Sprite_Atlas::Get_Active();
        Sprite_Atlas::Set_Active(&m_Atlas);
        m_Active = true;
    }

    // Restores the previous atlas only if the card's is still the active one, so an atlas set by
    // someone else in the meantime is kept. The folder is removed even when Awake stopped early,
    // and the error code keeps a failed removal from throwing.
    void On_Destroy() override
    {
        if (m_Active && Sprite_Atlas::Get_Active() == &m_Atlas) Sprite_Atlas::Set_Active(m_Previous);
        m_Active = false;
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }

    ~Render_Test_Card() override
    {
        // Never leave the active atlas pointing at a destroyed one, even when On_Destroy was skipped.
        if (Sprite_Atlas::Get_Active() == &m_Atlas) Sprite_Atlas::Set_Active(m_Previous);
    }

private:
    fs::path m_Folder;
    // While the card is active, the global active-atlas pointer refers to this member, so it has
    // to be reset before this object dies.
    Sprite_Atlas m_Atlas;
    // Not owned, just remembered: it must still exist when the card goes away.
    const Sprite_Atlas* m_Previous = nullptr;
    bool m_Active = false;
};

// Screen-space commands: a clipped panel with a text, a vertical bar and a radial dial.
class Render_Test_Overlay final : public Component, public Draw_Source {
public:
    void On_Enable() override { Draw_Sources::Add(this); }
    void On_Disable() override { Draw_Sources::Remove(this); }
    // Removes the overlay here as well, so the list of sources does not keep a pointer to a
    // destroyed object if On_Disable did not run.
    ~Render_Test_Overlay() override { Draw_Sources::Remove(this); }
    int Get_Draw_Priority() const override { return 100; }

    void Emit_Draw_Commands(Draw_List& list) override
    {
        // Fills in the parts that each command here shares; text, font and fill settings are added
        // by the caller afterwards.
        auto screen = [](Draw_Kind kind, Rect rect, Color color) {
            Draw_Command command;
            command.m_Kind = kind;
            command.m_Space = Draw_Space::Screen;
            command.m_Rect = rect;
            command.m_Color = color;
            return command;
        };
        list.Add(screen(Draw_Kind::Filled_Rect, {16, 16, 300, 96}, Color::From_Bytes(0, 0, 0, 150)));
        // The clip has the same rectangle as the backdrop, so its right edge is at 16 + 300 = 316
        // pixels. It applies to the commands added up to the matching Clip_Pop, which makes their
        // order part of the picture.
        list.Add(screen(Draw_Kind::Clip_Push, {16, 16, 300, 96}, {}));
        // Wider than its clip: the clip must cut it at the panel's right edge.
        Draw_Command title = screen(Draw_Kind::Text, {28, 24, 0, 0}, Color::From_Bytes(255, 235, 190));
        title.m_Text = "Màn hình kiểm tra — cắt ở mép phải của khung";
        title.m_Font_Size = 22.0f;
        title.m_Font_Weight = Font_Weight::Bold;
        list.Add(std::move(title));
        Draw_Command bar_Back = screen(Draw_Kind::Filled_Rect, {28, 64, 180, 30}, Color::From_Bytes(60, 20, 20));
        list.Add(bar_Back);
        Draw_Command bar = screen(Draw_Kind::Filled_Rect, {28, 64, 180, 30}, Color::From_Bytes(230, 70, 60));
        bar.m_Fill_Method = Fill_Method::Horizontal;
        // 0.7 of 180 pixels shows 126 pixels of the bright bar; the dark bar behind shows through
        // in the other 54.
        bar.m_Fill_Amount = 0.7f;
        list.Add(bar);
        // Must pair with the push above, or the gauge and dial below would be cut to the panel's
        // rectangle.
        list.Add(screen(Draw_Kind::Clip_Pop, {}, {}));

        // Anchored to the right edge, so a resized window keeps them in its corner.
        const float right = static_cast<float>(Screen::Get_Size().x);
        // 48 pixels in from the edge with a width of 32 leaves a margin of 16, the same as on the
        // left.
        Draw_Command gauge_Back = screen(Draw_Kind::Filled_Rect, {right - 48, 16, 32, 160}, Color::From_Bytes(30, 30, 50));
        list.Add(gauge_Back);
        Draw_Command gauge = screen(Draw_Kind::Filled_Rect, {right - 48, 16, 32, 160}, Color::From_Bytes(90, 200, 255));
        gauge.m_Fill_Method = Fill_Method::Vertical;
        // 0.4 of 160 pixels: 64 pixels of the gauge are bright.
        gauge.m_Fill_Amount = 0.4f;
        list.Add(gauge);

        // The lookup gives null when the active atlas has no such sprite, for example after the
        // card failed to load; the dial is then left out and the rest is still drawn.
        if (const Sprite_Frame* marker = Sprite_Atlas::Find_Active("test_marker")) {
            Draw_Command dial = screen(Draw_Kind::Sprite, {right - 160, 16, 96, 96}, Color{});
            dial.m_Sprite = marker;
            dial.m_Fill_Method = Fill_Method::Radial_360;
            // 0.625 of a full turn is 225 degrees, so the edge of the fill cuts through a quadrant
            // instead of running along a border between two.
            dial.m_Fill_Amount = 0.625f;
            list.Add(dial);
        }
    }
};

Scene_Object& Place(Scene& scene, const char* name, Vec2 at)
{
    Scene_Object& object = scene.Create_Object(name);
    object.Set_Position(at);
    return object;
}

// Adds an object with one sprite and returns the renderer, so that callers can go on to flip,
// scale or slice it.
Sprite_Renderer& Add_Sprite(Scene& scene, const char* name, const char* sprite, Vec2 at, Sorting_Layer layer, int order)
{
    auto& renderer = Place(scene, name, at).Add_Component<Sprite_Renderer>(sprite);
    renderer.Set_Sorting_Layer(layer);
    renderer.Set_Order_In_Layer(order);
    return renderer;
}

Shape_Renderer& Add_Shape(Scene& scene, const char* name, Shape_Kind kind, Vec2 at, Color color, Sorting_Layer layer,
                          int order = 0)
{
    auto& shape = Place(scene, name, at).Add_Component<Shape_Renderer>(kind);
    shape.Set_Color(color);
    shape.Set_Sorting_Layer(layer);
    shape.Set_Order_In_Layer(order);
    return shape;
}

World_Text& Add_Text(Scene& scene, const char* name, const char* text, Vec2 at, float size, Color color)
{
    auto& label = Place(scene, name, at).Add_Component<World_Text>(text);
    label.Set_Font_Size(size);
    label.Set_Color(color);
    label.Set_Sorting_Layer(Sorting_Layer::World_UI);
    return label;
}

} // namespace

void Build_Render_Test_Scene(Scene& scene)
{
    // The card is added ahead of the objects below that name its sprites.
    scene.Create_Object("Render_Test_Card").Add_Component<Render_Test_Card>();
    scene.Create_Object("Render_Test_Overlay").Add_Component<Render_Test_Overlay>();

    Scene_Object& camera_Object = Place(scene, "Main Camera", {0.0f, 0.0f});
    camera_Object.Set_Tag("MainCamera");
    auto& camera = camera_Object.Add_Component<Camera>();
    camera.Set_Orthographic_Size(5.0f);
    camera.Set_Background_Color(Color::From_Bytes(24, 26, 38));

    // A checkered floor under the left half.
    for (int x = -8; x < 0; ++x)
        for (int y = -4; y < 4; ++y) {
            // Neighbouring cells differ by one in x + y, so their parity alternates. The & 1 also
            // works for negative sums, where % 2 would give -1 for odd ones: x = -7, y = -4 gives
            // -11, which is odd and dark.
            const bool dark = ((x + y) & 1) != 0;
            // The half unit moves from a cell's corner to its centre: x = -8 is drawn around -7.5
            // and covers -8 to -7, so the whole floor spans -8 to 0.
            auto& tile = Add_Shape(scene, "Floor_Tile", Shape_Kind::Rect, {x + 0.5f, y + 0.5f},
                                   dark ? Color::From_Bytes(46, 50, 66) : Color::From_Bytes(56, 60, 78),
                                   Sorting_Layer::Floor);
            tile.Set_Size({1.0f, 1.0f});
        }

    // Draw order: created from the top of the expected pile downward, so that creation order
    // (the last sorting key) would give the wrong picture if layers or orders were ignored.
    Add_Sprite(scene, "Effects_Yellow", "test_yellow", {-4.0f, 1.0f}, Sorting_Layer::Effects, -50);
    // Same layer as the red square below, so the order decides: 5 goes over 0, although green is
    // created first.
    Add_Sprite(scene, "Characters_Green", "test_green", {-4.5f, 1.5f}, Sorting_Layer::Characters, 5);
    Add_Sprite(scene, "Characters_Red", "test_red", {-5.0f, 2.0f}, Sorting_Layer::Characters, 0);
    // The layer counts before the order: with 100 this still belongs under the red square, whose
    // order is 0. The squares are one unit wide and half a unit apart, so each overlaps the next
    // by a quarter.
    Add_Sprite(scene, "Items_Blue", "test_blue", {-5.5f, 2.5f}, Sorting_Layer::Items, 100);
    // Same layer and order: the one added later is drawn on top.
    Add_Sprite(scene, "Tie_First_Grey", "test_grey", {-2.5f, 2.0f}, Sorting_Layer::Monsters, 7);
    Add_Sprite(scene, "Tie_Second_White", "test_white", {-2.0f, 1.5f}, Sorting_Layer::Monsters, 7);

    // Mirroring, flipping and turning the quadrant marker.
    Add_Sprite(scene, "Marker", "test_marker", {0.5f, 2.5f}, Sorting_Layer::Items, 0).Get_Object().Set_Local_Scale(1.5f);
    Sprite_Renderer& mirrored = Add_Sprite(scene, "Marker_Mirrored", "test_marker", {2.5f, 2.5f}, Sorting_Layer::Items, 0);
    // A negative x scale mirrors the picture left to right, so the red and blue quadrants end up
    // on the right. The size stays 1.5 units.
    mirrored.Get_Object().Set_Local_Scale({-1.5f, 1.5f});
    Add_Sprite(scene, "Marker_Flip_Y", "test_marker", {4.5f, 2.5f}, Sorting_Layer::Items, 0).Set_Flip_Y(true);
    Sprite_Renderer& turned = Add_Sprite(scene, "Marker_Turned", "test_marker", {6.5f, 2.5f}, Sorting_Layer::Items, 0);
    turned.Get_Object().Set_Local_Rotation(30.0f);
    turned.Get_Object().Set_Local_Scale(1.5f);

    // A nine-sliced panel stretched wide: its corners stay 8 pixels of the card (0.25 units).
    Sprite_Renderer& panel = Add_Sprite(scene, "Panel_Sliced", "test_panel", {4.5f, 0.3f}, Sorting_Layer::Walls, 0);
    panel.Set_Draw_Mode(Sprite_Draw_Mode::Sliced);
    // With corners of 0.25 units, the middle part is stretched to 6.5 by 1.1 units. Centred on x =
    // 4.5, the panel runs from 1.0 to 8.0.
    panel.Set_Size({7.0f, 1.6f});
    Add_Text(scene, "Panel_Text", "Đêm thứ 3 — Phòng ngủ", {4.5f, 0.3f}, 0.44f, Color::From_Bytes(255, 240, 200));

    Add_Text(scene, "Title", "Bedlock", {0.0f, 4.2f}, 0.8f, Color::From_Bytes(255, 214, 120))
        .Set_Weight(Font_Weight::Bold);
    World_Text& corner = Add_Text(scene, "Corner_Label", "Render_Test: lớp, thứ tự, lật, xoay, chữ, hình, hạt",
                                  {-8.6f, -4.6f}, 0.3f, Color::From_Bytes(180, 190, 210));
    // Left alignment makes the position the start of the text, so it grows rightward from x = -8.6
    // instead of spreading to both sides.
    corner.Set_Alignment(Text_Align_X::Left, Text_Align_Y::Baseline);

    // A monster-style health bar: dark back, fill shrinking toward its left end.
    auto& bar_Back = Add_Shape(scene, "Health_Back", Shape_Kind::Rect, {-6.0f, -1.0f}, Color::From_Bytes(70, 20, 20),
                               Sorting_Layer::Monsters, 2981);
    bar_Back.Set_Size({2.5f, 0.3f});
    // The pivot is the middle of the left edge, so the position marks the left end and the bar
    // runs from -6.0 to -3.5.
    bar_Back.Set_Pivot({0.0f, 0.5f});
    auto& bar_Fill = Add_Shape(scene, "Health_Fill", Shape_Kind::Rect, {-6.0f, -1.0f}, Color::From_Bytes(90, 220, 90),
                               Sorting_Layer::Monsters, 2982);
    bar_Fill.Set_Size({2.5f, 0.3f});
    bar_Fill.Set_Pivot({0.0f, 0.5f});
    // Scaling works from the pivot: 0.6 of 2.5 is 1.5 units, so the fill ends at -4.5 while its
    // left end stays flush with the back. A centred pivot would shrink it from both ends.
    bar_Fill.Get_Object().Set_Local_Scale({0.6f, 1.0f});

    // The alpha of 70 out of 255 lets the floor show through the circle.
    Add_Shape(scene, "Range", Shape_Kind::Circle, {-2.0f, -2.2f}, Color::From_Bytes(120, 170, 255, 70), Sorting_Layer::World_UI)
        .Set_Radius(1.4f);
    auto& line = Add_Shape(scene, "Line", Shape_Kind::Line, {-7.5f, -3.5f}, Color::From_Bytes(255, 150, 60),
                           Sorting_Layer::World_UI);
    line.Set_Line_End({5.0f, 1.5f});
    line.Set_Thickness(0.08f);
    auto& dial = Add_Shape(scene, "Cooldown", Shape_Kind::Circle, {1.5f, -2.2f}, Color::From_Bytes(250, 200, 80),
                           Sorting_Layer::World_UI);
    dial.Set_Radius(0.8f);
    // Three quarters of a turn, 270 degrees, leaves a quarter of the disc open.
    dial.Set_Fill(Fill_Method::Radial_360, 0.75f);

    Particle_Settings burst;
    burst.m_Duration = 0.5f;
    burst.m_Burst_Count = 60;
    // A rate of zero adds no steady stream, which leaves the burst of 60 as the source of
    // particles.
    burst.m_Rate = 0.0f;
    burst.m_Lifetime_Min = 1.5f;
    burst.m_Lifetime_Max = 2.5f;
    burst.m_Speed_Min = 0.8f;
    burst.m_Speed_Max = 2.2f;
    // Gravity bends the paths: a particle sent straight up at 2.2 stops rising after about 1.8
    // seconds (2.2 / 1.2), within the longest lifetime of 2.5, and then falls.
    burst.m_Gravity = {0.0f, -1.2f};
    burst.m_Start_Size = 0.22f;
    burst.m_End_Size = 0.05f;
    burst.m_Start_Color = Color::From_Bytes(255, 230, 120);
    // Particles fade as well as shrink, from full opacity to an alpha of 60.
    burst.m_End_Color = Color::From_Bytes(255, 80, 40, 60);
    Place(scene, "Burst", {5.5f, -2.5f}).Add_Component<Particle_Effect>(burst).Set_Sorting_Layer(Sorting_Layer::Effects);
}
