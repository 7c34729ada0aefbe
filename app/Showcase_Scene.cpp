// The showcase scene: a small room of real tiles, animated bodies and a panel with rich text.
#include "app/Showcase_Scene.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Renderer.h"
#include "engine/Sprite_Renderer.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "engine/World_Text.h"

namespace {

using namespace engine;

// Builds a still-life of the game from its own art: a tiled room with furniture, a corridor with
// animated bodies, a label at the door and an interface panel. Build_Showcase_Scene sets up the
// camera and then calls the helpers, which create objects in the scene they are given and keep no
// state between calls. What covers what is decided by sorting layers and orders, not by position.
// Room and panel name their sprites directly, while bodies depend on the active skeleton library
// and are left out if it lacks them.
Sprite_Renderer& Place_Sprite(Scene& scene, const std::string& sprite, Vec2 at, Sorting_Layer layer, int order = 0)
{
    Scene_Object& object = scene.Create_Object(sprite);
    object.Set_Position(at);
    auto& renderer = object.Add_Component<Sprite_Renderer>(sprite);
    renderer.Set_Sorting_Layer(layer);
    renderer.Set_Order_In_Layer(order);
    return renderer;
}

// A body that plays one clip; the pose moves a child sprite while the object stays put.
Skeleton_Animation* Place_Body(Scene& scene, const char* asset, const char* skin, const char* clip, Vec2 at,
                               Sorting_Layer layer, bool mirrored = false)
{
    const Skeleton_Library* library = Skeleton_Library::Get_Active();
    const Skeleton_Asset* found = library ? library->Find(asset) : nullptr;
    // Returns before creating anything, so a missing library or asset leaves no empty object
    // behind. Callers must check for null before using the result.
    if (!found) return nullptr;
    Scene_Object& object = scene.Create_Object(asset);
    object.Set_Position(at);
    object.Set_Mirrored(mirrored);
    auto& animation = object.Add_Component<Skeleton_Animation>();
    // The asset goes in first because the skin and the clip are names within it.
    animation.Set_Asset(found);
    // An empty string keeps the asset's default look. The test reads the first character, so skin
    // must not be null.
    if (*skin) animation.Set_Skin(skin);
    animation.Set_Animation(clip, true);
    object.Add_Component<Skeleton_Renderer>().Set_Sorting(layer, 0);
    return &animation;
}

// Uses one point as both anchors and as the pivot: the element keeps a fixed size and is placed
// from the matching point of its parent. With anchor {0, 1}, position {24, -24} puts its top-left
// corner 24 units right of and 24 below the parent's.
UI_Rect& Element(Scene_Object& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size)
{
    UI_Rect& rect = UI_Rect::Create(parent, name);
    rect.Set_Anchors(anchor, anchor);
    rect.Set_Pivot(anchor);
    rect.Set_Anchored_Position(position);
    rect.Set_Size_Delta(size);
    return rect;
}

void Build_Room(Scene& scene)
{
    // A 7 x 5 room: floor, walls, a bed with its sleeper, a door, and a few built items.
    for (int x = -3; x <= 3; ++x)
        for (int y = -2; y <= 2; ++y) {
            // True for the outer ring: of the 35 cells, 20 are walls and the inner 5 by 3 are
            // floor.
            const bool edge = x == -3 || x == 3 || y == -2 || y == 2;
            std::string tile = "tile/ground";
            // The rows are tested before the columns, so that corners get their own tiles: x = -3,
            // y = 2 gives wall_top_left. The plain left and right walls are reached for y from -1
            // to 1.
            if (y == 2) tile = x == -3 ? "tile/wall_top_left" : (x == 3 ? "tile/wall_top_right" : "tile/wall_top");
            else if (y == -2) tile = x == -3 ? "tile/wall_bottom_left" : (x == 3 ? "tile/wall_bottom_right" : "tile/wall_bottom");
            else if (x == -3) tile = "tile/wall_left";
            else if (x == 3) tile = "tile/wall_right";
            Place_Sprite(scene, tile, {static_cast<float>(x), static_cast<float>(y)},
                         edge ? Sorting_Layer::Walls : Sorting_Layer::Floor);
        }
    // Shares its cell with a bottom wall tile; the door is on the Items layer, so the wall is left
    // in place beneath it.
    Place_Sprite(scene, "door/level_3", {0.0f, -2.0f}, Sorting_Layer::Items, 5);
    Place_Sprite(scene, "bed/level_2", {-2.0f, 1.0f}, Sorting_Layer::Items);
    // Bed, sleeper and blanket share a layer with orders 0, 1 and 2, so the blanket covers the
    // sleeper and the sleeper lies on the bed.
    Place_Sprite(scene, "character/student/skin_2/sleep", {-2.0f, 1.05f}, Sorting_Layer::Items, 1);
    Place_Sprite(scene, "bed_blanket/level_2", {-2.0f, 0.85f}, Sorting_Layer::Items, 2);
    Place_Sprite(scene, "turret/turret/level_3", {1.0f, 1.0f}, Sorting_Layer::Items);
    Place_Sprite(scene, "turret/energy_tower/level_2", {2.0f, 1.0f}, Sorting_Layer::Items);
    Place_Sprite(scene, "turret/repair_station", {2.0f, -1.0f}, Sorting_Layer::Items);
    // Order 1 puts this over the ordinary ground tile already laid in the same cell with order 0.
    Place_Sprite(scene, "tile/ground_empty", {1.0f, -1.0f}, Sorting_Layer::Floor, 1);
    // Three rows of 11 tiles, starting right below the bottom wall at y = -2; the bodies stand
    // here.
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= -3; ++y) Place_Sprite(scene, "tile/corridor", {static_cast<float>(x), static_cast<float>(y)}, Sorting_Layer::Background);
}

void Build_Panel(Scene& scene)
{
    Scene_Object& root = scene.Create_Object("Canvas");
    auto& canvas = root.Add_Component<UI_Canvas>();
    // The sizes and offsets below are given for a canvas of 1280 by 720.
    canvas.Set_Reference_Resolution({1280.0f, 720.0f});
    UI_Rect& panel = Element(root, "Panel", {0.0f, 1.0f}, {24.0f, -24.0f}, {560.0f, 150.0f});
    auto& frame = panel.Get_Object().Add_Component<UI_Image>();
    frame.Set_Sprite("ui/panel");
    frame.Set_Sliced(true);
    // A child of the panel, so its offset counts from the panel's corner and it moves along with
    // the panel.
    UI_Rect& title = Element(panel.Get_Object(), "Title", {0.0f, 1.0f}, {24.0f, -18.0f}, {520.0f, 44.0f});
    auto& title_Text = title.Get_Object().Add_Component<UI_Text>();
    title_Text.Set_Text("Đêm thứ 3 — Phòng ngủ số 4");
    title_Text.Set_Font_Size(30.0f);
    title_Text.Set_Bold(true);
    title_Text.Set_Color(Color::From_Bytes(255, 214, 120));
    UI_Rect& line = Element(panel.Get_Object(), "Coins", {0.0f, 1.0f}, {24.0f, -78.0f}, {420.0f, 44.0f});
    auto& rich = line.Get_Object().Add_Component<UI_Text>();
    rich.Set_Rich_Text(true);
    // The numbers in the sprite tags below index this list: 0 is the coin and 1 the energy icon,
    // so reordering it changes the text.
    rich.Set_Sprites({"icon/coin", "icon/energy"});
    rich.Set_Text("<color=#9BE7A0>+12</color> <sprite=0> every second, <b>8</b> <sprite=1>");
    rich.Set_Font_Size(26.0f);
    UI_Rect& stick = Element(root, "Joystick", {0.0f, 0.0f}, {40.0f, 40.0f}, {180.0f, 180.0f});
    stick.Get_Object().Add_Component<UI_Image>().Set_Sprite("ui/joystick_base");
    // Anchored to the centre of the base and pushed off by {20, 14}, like a stick being held: in
    // the 180-unit base the knob's centre is at {110, 104}.
    UI_Rect& knob = Element(stick.Get_Object(), "Knob", {0.5f, 0.5f}, {20.0f, 14.0f}, {80.0f, 80.0f});
    knob.Get_Object().Add_Component<UI_Image>().Set_Sprite("ui/joystick_knob");
}

} // namespace

void Build_Showcase_Scene(Scene& scene)
{
    Scene_Object& camera_Object = scene.Create_Object("Main Camera");
    camera_Object.Set_Tag("MainCamera");
    camera_Object.Set_Position(Vec3{0.5f, -0.8f, -10.0f});
    auto& camera = camera_Object.Add_Component<Camera>();
    camera.Set_Orthographic_Size(4.2f);
    camera.Set_Background_Color(Color::From_Bytes(14, 12, 30));

    Build_Room(scene);
    Place_Body(scene, "character/miner", "skin_1", "run", {-1.0f, -3.6f}, Sorting_Layer::Characters);
    // The body may be missing, so the speed is set only when one was made. At 0.5 the attack clip
    // plays at half speed.
    if (Skeleton_Animation* monster =
            Place_Body(scene, "monster/were_wolf", "", "attack", {0.0f, -3.1f}, Sorting_Layer::Monsters, true))
        monster->Set_Time_Scale(0.5f);
    Place_Body(scene, "monster/medusa", "", "move", {3.5f, -4.0f}, Sorting_Layer::Monsters);

    Scene_Object& label = scene.Create_Object("Label");
    // Just under the door, whose centre is at y = -2.
    label.Set_Position(Vec2{0.0f, -2.55f});
    auto& text = label.Add_Component<World_Text>();
    text.Set_Text("Cửa 72%");
    text.Set_Font_Size(0.32f);
    text.Set_Color(Color::From_Bytes(255, 120, 120));
    text.Set_Sorting_Layer(Sorting_Layer::World_UI);
    Build_Panel(scene);
}
