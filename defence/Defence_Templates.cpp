// Defence_Templates: tiles, beds, doors, the dead-bed tile and the buildings, drawn with the art set.
#include "defence/Defence_Templates.h"

#include "core/Enum_Names.h"
#include "data/Game_Content.h"
#include "defence/Bed_Controller.h"
#include "defence/Bullet_Controller.h"
#include "defence/Door_Controller.h"
#include "defence/Energy_Tower_Controller.h"
#include "defence/Ground_Controller.h"
#include "defence/Layout_Anim_Boss_Die.h"
#include "defence/Look_At_Target.h"
#include "defence/Mine_Controller.h"
#include "defence/Mirror_Controller.h"
#include "defence/Trap_Controller.h"
#include "defence/Turret_Controller.h"
#include "engine/Particle_Effect.h"
#include "engine/Scene.h"
#include "engine/Shape_Renderer.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Renderer.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"
#include "engine/Trigger_Shape.h"
#include "engine/World_Text.h"

#include <algorithm>
#include <cctype>

namespace {

using engine::Scene_Object;
using engine::Sorting_Layer;

// Turns the content's names into templates for the objects of a room. Register settles which
// pictures to use and stores a build function under each name; when one runs, it adds the
// controller, pictures and child objects to an empty object and hands the controller handles to
// the parts it will drive. The small helpers at the top are shared by these builders. Build
// functions carry copies of the names they use, so they do not reach back into the content. Where
// two entries share a name the earlier one is kept, which makes the order inside Register matter.
engine::Sprite_Renderer& Add_Picture(Scene_Object& object, const std::string& sprite, Sorting_Layer layer, int order)
{
    auto& picture = object.Add_Component<engine::Sprite_Renderer>(sprite);
    picture.Set_Sorting_Layer(layer);
    picture.Set_Order_In_Layer(order);
    return picture;
}

// The child is parented before it is placed, so `at` is an offset from the parent's origin and
// moves with the parent.
Scene_Object& Child(Scene_Object& parent, const char* name, engine::Vec2 at = {}, bool is_Active = true)
{
    Scene_Object& child = parent.Get_Scene().Create_Object(name, &parent);
    child.Set_Local_Position(engine::Vec3{at});
    child.Set_Active(is_Active);
    return child;
}

// Returns the picture rather than the child. Callers that need to show or hide the whole child, as
// with the upgrade markers, take Get_Object() from it.
engine::Sprite_Renderer& Child_Picture(Scene_Object& parent, const char* name, const std::string& sprite,
                                       Sorting_Layer layer, int order, engine::Vec2 at = {}, bool is_Active = true)
{
    return Add_Picture(Child(parent, name, at, is_Active), sprite, layer, order);
}

std::string Lower(std::string_view text)
{
    std::string out(text);
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // hence the cast. Underscores pass unchanged: "Mine_Bronze" becomes "mine_bronze".
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Taps and the bodies' inside-room probe find an item by the one-cell collider it stands on.
void Add_Collider(Scene_Object& object) { object.Add_Component<engine::Trigger_Shape>().Set_Box({1.0f, 1.0f}); }

// An empty name means the content has no such template, and a taken name keeps its first builder.
// Callers can therefore pass names straight from the content without checking them.
void Add(engine::Template_Registry& templates, const std::string& name, engine::Object_Template build)
{
    if (name.empty() || templates.Has(name)) return;
    templates.Register(name, std::move(build));
}

// An effect is its own picture sent out a few times, growing smaller and fading. The states an item
// keeps showing (a shield, a burning door, doubled money, a tower's smoke, a stunned, scared, charmed or
// electrified turret) repeat until the item removes them; the others play once, so whoever plays them
// can wait for the end.
void Build_Effect(Scene_Object& object, const std::string& picture, bool is_State)
{
    engine::Particle_Settings settings;
    settings.m_Sprite_Name = picture;
    // For a one-shot effect the duration equals the longest particle lifetime, 0.8, so the opening
    // burst has faded by the time the effect ends. Raise one and the other has to follow, or
    // particles may be cut off.
    settings.m_Duration = is_State ? 1.2f : 0.8f;
    settings.m_Loop = is_State;
    // A one-shot effect sends out its four particles together and, with a rate of 0, no more. A
    // state opens with one and then relies on the rate to keep particles coming while it loops.
    settings.m_Burst_Count = is_State ? 1 : 4;
    settings.m_Rate = is_State ? 2.0f : 0.0f;
    settings.m_Lifetime_Min = 0.5f;
    settings.m_Lifetime_Max = 0.8f;
    settings.m_Speed_Min = 0.2f;
    settings.m_Speed_Max = is_State ? 0.4f : 0.9f;
    settings.m_Start_Size = 0.8f;
    settings.m_End_Size = 0.4f;
    settings.m_Play_On_Start = true;
    auto& particles = object.Add_Component<engine::Particle_Effect>(std::move(settings));
    particles.Set_Sorting_Layer(Sorting_Layer::Effects);
}

// Picture names a template needs, copied out of the content when the templates are registered.
struct Pictures {
    // These defaults stay in use wherever the content gives an empty name. Register overwrites the
    // others before any build function copies the struct, so a later change to it would not reach
    // templates already registered.
    std::string ground = "tile/ground";
    std::string bed = "bed/level_1";
    std::string blanket = "bed_blanket/level_1";
    std::string door = "door/level_1";
    std::string turret_Base = "turret/turret/base";
    std::string turret_Head = "turret/turret/level_1";
    std::string energy_Tower = "turret/energy_tower/level_1";
    // The plain floor drawn under a building (the tile it replaced carried the room's floor).
    std::string floor = "tile/ground_empty";
};

// Takes the picture by itself, not the whole set, because ground tiles from the tile list pass
// their own art key while the Ground building and the dead bed pass the shared one.
void Build_Ground(Scene_Object& object, const std::string& sprite)
{
    Add_Picture(object, sprite, Sorting_Layer::Floor, 0);
    auto& tile = object.Add_Component<Ground_Controller>();
    Add_Collider(object);
    tile.m_Obj_Upgrade = &Child_Picture(object, "Upgrade", "marker/build_plus", Sorting_Layer::World_UI, 0, {}, false).Get_Object();
    tile.m_Pos_Tut = &Child(object, "Pos_Tut", {0.0f, 0.4f});
    tile.m_Pos_BG_Upgrade = &Child(object, "Pos_BG_Upgrade");
}

// A dead bed is an ordinary ground tile with a bed drawn on it, so it carries a Ground_Controller
// and no Bed_Controller. The broken overlay sits at order 1, above the bed at 0.
void Build_Bed_Die(Scene_Object& object, const Pictures& pictures)
{
    Build_Ground(object, pictures.ground);
    // Cannot be null here: Build_Ground has just added the component to this same object.
    auto* tile = object.Get_Component<Ground_Controller>();
    tile->m_Sprite_Bed = &Child_Picture(object, "Bed", pictures.bed, Sorting_Layer::Items, 0);
    Child_Picture(object, "Broken", "bed/broken", Sorting_Layer::Items, 1);
}

void Build_Bed(Scene_Object& object, const Pictures& pictures)
{
    auto& bed = object.Add_Component<Bed_Controller>();
    Add_Collider(object);
    // The orders 0, 1 and 2 of bed, sleeper and blanket make the sleeper lie between the two
    // pictures. Changing one of them alone would put the sleeper under the bed or on top of the
    // blanket.
    bed.m_Sprite_Bed = &Child_Picture(object, "Bed_Picture", pictures.bed, Sorting_Layer::Items, 0);
    Scene_Object& sleeper = Child(object, "Sleeper", {0.0f, 0.05f}, false);
    bed.m_Anim_Character = &sleeper.Add_Component<engine::Skeleton_Animation>();
    sleeper.Add_Component<engine::Skeleton_Renderer>().Set_Sorting(Sorting_Layer::Items, 1);
    bed.m_Sprite_Blanket = &Child_Picture(object, "Blanket", pictures.blanket, Sorting_Layer::Items, 2, {0.0f, -0.15f});
    Scene_Object& label = Child(object, "Label", {0.0f, 0.5f}, false);
    auto& text = label.Add_Component<engine::World_Text>("+0");
    text.Set_Font_Size(0.3f);
    text.Set_Color(engine::Color::From_Bytes(255, 214, 120));
    text.Set_Sorting_Layer(Sorting_Layer::World_UI);
    // Both handles lead to the same label: this one to the object, to show or move it, and the
    // next to its text, to change the amount.
    bed.m_Anim_Collect_Coin = &label;
    bed.m_Txt_Coin = &text;
    bed.m_Anchor = &Child_Picture(object, "Anchor", "marker/you", Sorting_Layer::World_UI, 0, {0.0f, 0.9f}, false).Get_Object();
    bed.m_Obj_Upgrade =
        &Child_Picture(object, "Upgrade", "marker/upgrade_arrow", Sorting_Layer::World_UI, 1, {0.35f, 0.35f}, false).Get_Object();
    bed.m_Pos_Effect_Coin = &Child(object, "Pos_Effect_Coin");
    bed.m_Pos_Tut = &Child(object, "Pos_Tut", {0.0f, 0.4f});
}

void Build_Door(Scene_Object& object, const Pictures& pictures)
{
    auto& door = object.Add_Component<Door_Controller>();
    Add_Collider(object);
    // The art is drawn for every facing, so the model is left unturned (no m_Model_Door).
    Scene_Object& shake = Child(object, "Shake");
    // The picture hangs on this child instead of the door's root, so moving the child shakes the
    // picture while the collider, health bar and markers stay in place.
    door.m_Model_Shake = &shake;
    door.m_Sprite_Door = &Add_Picture(shake, pictures.door, Sorting_Layer::Walls, 5);
    Scene_Object& bar = Child(object, "Health_Bar", {0.0f, 0.65f}, false);
    Add_Picture(bar, "bar/health_bg", Sorting_Layer::World_UI, 0).Set_Size({0.9f, 0.12f});
    // The offset is half the bar's 0.9 width and the pivot below is the left edge, so the fill
    // starts at the bar's left end and shrinks towards it. At half health a width of 0.45 would
    // cover -0.45 to 0. Changing the width means changing the offset too.
    Scene_Object& fill_Object = Child(bar, "Fill", {-0.45f, 0.0f});
    auto& fill = fill_Object.Add_Component<engine::Shape_Renderer>(engine::Shape_Kind::Rect);
    fill.Set_Size({0.9f, 0.08f});
    fill.Set_Pivot({0.0f, 0.5f});
    fill.Set_Color(engine::Color::From_Bytes(230, 70, 70));
    fill.Set_Sorting_Layer(Sorting_Layer::World_UI);
    fill.Set_Order_In_Layer(1);
    door.m_Health_Bar = &bar;
    door.m_Health_Fill = &fill;
    door.m_Anim_Repair = &Child_Picture(object, "Repair", "effect/repair", Sorting_Layer::Effects, 0, {}, false).Get_Object();
    // Order 6 puts the garlic just in front of the door's picture, which is at 5 in the same
    // layer. It hangs on the root, so it does not follow the shake.
    door.m_Anim_Garlic = &Child_Picture(object, "Garlic", "turret/garlic", Sorting_Layer::Walls, 6, {0.3f, 0.1f}, false).Get_Object();
    door.m_Anim_Garlic->Set_Local_Scale(0.45f);
    door.m_Obj_Upgrade =
        &Child_Picture(object, "Upgrade", "marker/upgrade_arrow", Sorting_Layer::World_UI, 1, {0.35f, 0.35f}, false).Get_Object();
    door.m_Pos_Effect_Cross = &Child(object, "Pos_Effect_Cross");
    door.m_Pos_Effect_Shield = &Child(object, "Pos_Effect_Shield");
    door.m_Pos_Effect_Air_Condition = &Child(object, "Pos_Effect_Air_Condition");
    door.m_Pos_Tut = &Child(object, "Pos_Tut", {0.0f, 0.4f});
    door.m_Pos_Burn_Door = &Child(object, "Pos_Burn_Door");
}

// The floating "+N" over a building that pays (hidden until its first payment).
engine::World_Text& Add_Label(Scene_Object& object, engine::Vec2 at, engine::Color colour)
{
    Scene_Object& label = Child(object, "Label", at, false);
    auto& text = label.Add_Component<engine::World_Text>("+0");
    text.Set_Font_Size(0.3f);
    text.Set_Color(colour);
    text.Set_Sorting_Layer(Sorting_Layer::World_UI);
    return text;
}

// One burst of sparks sent out when the item plays it (a level-up, a mirror's flash, a bullet's hit),
// lasting `seconds`.
engine::Particle_Effect& Add_Burst(Scene_Object& object, const char* name, const std::string& picture, engine::Vec2 at,
                                   float seconds = 0.6f)
{
    engine::Particle_Settings settings;
    settings.m_Sprite_Name = picture;
    settings.m_Duration = seconds;
    settings.m_Burst_Count = 6;
    settings.m_Rate = 0.0f;
    // Lifetimes follow the duration: 0.6 seconds gives 0.24 to 0.6, and a bullet's 0.3 gives 0.12
    // to 0.3. No particle of the burst then outlives the effect, which matters because a bullet's
    // spark is destroyed as soon as its duration has passed.
    settings.m_Lifetime_Min = seconds * 0.4f;
    settings.m_Lifetime_Max = seconds;
    settings.m_Speed_Min = 0.5f;
    settings.m_Speed_Max = 1.4f;
    settings.m_Start_Size = 0.4f;
    settings.m_End_Size = 0.08f;
    // Nothing plays by itself, and the child below is also created inactive. Whoever uses the
    // burst has to activate the object and then call Play, as the bullet does on a hit.
    settings.m_Play_On_Start = false;
    auto& particles = Child(object, name, at, false).Add_Component<engine::Particle_Effect>(std::move(settings));
    particles.Set_Sorting_Layer(Sorting_Layer::Effects);
    return particles;
}

// The bed's label spells out the same three numbers for itself, so a change here recolours the
// mines and turrets but not the bed.
const engine::Color k_Coin_Colour = engine::Color::From_Bytes(255, 214, 120);
const engine::Color k_Energy_Colour = engine::Color::From_Bytes(120, 230, 255);

void Build_Turret(Scene_Object& object, const Pictures& pictures)
{
    auto& turret = object.Add_Component<Turret_Controller>();
    turret.m_Model_Chan_De = &Add_Picture(object, pictures.turret_Base, Sorting_Layer::Items, 0);
    // The head is a child with its own picture and Look_At_Target, while the base is drawn on the
    // root. The head can turn without turning the base, the label or the collider.
    Scene_Object& head = Child(object, "Head");
    turret.m_Model_Turret = &Add_Picture(head, pictures.turret_Head, Sorting_Layer::Items, 1);
    turret.m_Look_At_Target = &head.Add_Component<Look_At_Target>();
    turret.m_Pos_Effect_Stun = &Child(object, "Pos_Effect_Stun", {0.0f, 0.45f});
    turret.m_Pos_Effect_Scare = &Child(object, "Pos_Effect_Scare", {0.0f, 0.45f});
    turret.m_Pos_Effect_Charm = &Child(object, "Pos_Effect_Charm", {0.0f, 0.45f});
    turret.m_Pos_Effect_Electric = &Child(object, "Pos_Effect_Electric");
    engine::World_Text& coins = Add_Label(object, {0.0f, 0.5f}, k_Coin_Colour);
    turret.m_Anim_Collect_Coin = &coins.Get_Object();
    turret.m_Value_Add_Coin = &coins;
    turret.m_Pos_Tut = &Child(object, "Pos_Tut", {0.0f, 0.4f});
    turret.m_Effect_Upgrade = &Add_Burst(object, "Effect_Upgrade", "effect/level_up", {});
}

void Build_Energy_Tower(Scene_Object& object, const Pictures& pictures)
{
    auto& tower = object.Add_Component<Energy_Tower_Controller>();
    tower.m_Model_Icon = &Add_Picture(object, pictures.energy_Tower, Sorting_Layer::Items, 0);
    // The animated tower starts hidden and shares the layer and order of the still picture on the
    // root, so it appears at the same depth once it is shown.
    Scene_Object& turning = Child(object, "Tower_Animation", {}, false);
    tower.m_Anim_Tower = &turning.Add_Component<engine::Skeleton_Animation>();
    turning.Add_Component<engine::Skeleton_Renderer>().Set_Sorting(Sorting_Layer::Items, 0);
    engine::World_Text& energy = Add_Label(object, {0.0f, 0.8f}, k_Energy_Colour);
    tower.m_Anim_Collect = &energy.Get_Object();
    tower.m_Txt_Energy = &energy;
    // Smoke rises from the top of the tower (the picture stands one cell and a half tall).
    tower.m_Parent_Effect = &Child(object, "Parent_Effect", {0.0f, 0.85f});
    tower.m_Pos_Smoke = {engine::Vec3{-0.12f, 0.0f, 0.0f}, engine::Vec3{0.14f, 0.06f, 0.0f}};
    tower.m_Effect_Upgrade = &Add_Burst(object, "Effect_Upgrade", "effect/level_up", {});
}

void Build_Item(Scene_Object& object, Type_Turret kind, const Pictures& pictures)
{
    Child_Picture(object, "Floor", pictures.floor, Sorting_Layer::Floor, 0);
    // Each branch below sets this pointer, and the shared lines at the end use it without a check.
    // A new branch has to set it as well.
    Base_Turret* item = nullptr;
    if (kind == Type_Turret::Turret) {
        Build_Turret(object, pictures);
        item = object.Get_Component<Turret_Controller>();
    } else if (kind == Type_Turret::Energy_Tower) {
        Build_Energy_Tower(object, pictures);
        item = object.Get_Component<Energy_Tower_Controller>();
    } else {
        // Every other building has one picture, named after its kind (docs/art.md).
        Add_Picture(object, "turret/" + Lower(Enum_Name(kind)), Sorting_Layer::Items, 0);
        const int value = static_cast<int>(kind);
        // Relies on the mine kinds standing together in Type_Turret, from Mine_Bronze to
        // Mine_Platinum. A kind inserted between them would be built as a mine.
        if (value >= static_cast<int>(Type_Turret::Mine_Bronze) && value <= static_cast<int>(Type_Turret::Mine_Platinum)) {
            auto& mine = object.Add_Component<Mine_Controller>();
            engine::World_Text& coins = Add_Label(object, {0.0f, 0.8f}, k_Coin_Colour);
            mine.m_Anim_Collect = &coins.Get_Object();
            mine.m_Txt_Coin = &coins;
            item = &mine;
        } else if (kind == Type_Turret::Trap) {
            item = &object.Add_Component<Trap_Controller>();
        } else if (kind == Type_Turret::Mirror) {
            auto& mirror = object.Add_Component<Mirror_Controller>();
            mirror.m_Effect_Mirror = &Add_Burst(object, "Effect_Mirror", "effect/aura", {0.0f, 0.5f});
            item = &mirror;
        } else {
            // Kinds with no class of their own share the plain base class and differ by their
            // picture and the kind written below.
            item = &object.Add_Component<Base_Turret>();
        }
    }
    // One class can serve several kinds, as with the mines, so the kind is written here and cannot
    // be left to the class. It is set after the component is added, so it is not yet known while
    // the component is being constructed.
    item->type_Turret = kind;
    // Added here once for all the buildings; Build_Turret and Build_Energy_Tower add none
    // themselves.
    Add_Collider(object);
    // A turret's head turns all round, so its marker keeps to a corner, clear of the barrel.
    const engine::Vec2 owner_At = kind == Type_Turret::Turret ? engine::Vec2{-0.36f, -0.36f} : engine::Vec2{0.0f, -0.4f};
    item->m_Obj_Owner = &Child_Picture(object, "Owner", "marker/owner", Sorting_Layer::World_UI, 0, owner_At, false).Get_Object();
    item->m_Obj_Upgrade =
        &Child_Picture(object, "Upgrade", "marker/upgrade_arrow", Sorting_Layer::World_UI, 1, {0.35f, 0.35f}, false).Get_Object();
}

// A bullet: its picture, and the spark it leaves where it strikes.
void Build_Bullet(Scene_Object& object)
{
    auto& bullet = object.Add_Component<Bullet_Controller>();
    // The layer and order match what the bullet's Awake sets again, so a new starting order has to
    // be changed in both places.
    bullet.m_Icon = &Child_Picture(object, "Icon", "bullet/normal", Sorting_Layer::Items, -7);
    engine::Particle_Effect& spark = Add_Burst(object, "Hit", "effect/hit_spark", {}, 0.3f);
    // One above the order a flying bullet gets in the Effects layer (5006), so the spark is drawn
    // over bullets still in the air.
    spark.Set_Order_In_Layer(5007);
    bullet.m_Effect_Hit = &spark;
}

// Walls fill two stretches of Type_Tile. The second has no upper end, so a tile kind added after
// Wall_Left_A counts as a wall and is drawn in the Walls layer.
bool Is_Wall(Type_Tile tile)
{
    const int value = static_cast<int>(tile);
    return (value >= static_cast<int>(Type_Tile::Wall_Left) && value <= static_cast<int>(Type_Tile::Wall_Bottom_Right_Out)) ||
           value >= static_cast<int>(Type_Tile::Wall_Left_A);
}

} // namespace

// Picture names are settled first, because the build functions below copy them at the moment they
// are registered. Buildings come before effects and tiles, so a building keeps its name if a later
// list repeats it.
void Defence_Templates::Register(engine::Template_Registry& templates, const Game_Content& content)
{
    Pictures pictures;
    // Index 0 is the lowest level, and the matching defaults are the pictures named level_1.
    const Model_Sprite_Bed& bed = content.Get_Sprite_Bed_By_Level(0);
    if (!bed.sprite_Bed.empty()) pictures.bed = bed.sprite_Bed;
    if (!bed.sprite_Blanket.empty()) pictures.blanket = bed.sprite_Blanket;
    if (const std::string& door = content.Get_Sprite_Door_By_Level(0); !door.empty()) pictures.door = door;
    if (const std::string& base = content.Get_Sprite_Chan_De_Turret(0); !base.empty()) pictures.turret_Base = base;
    // The builder is told nothing about the owner, so a new turret starts with the Student's first
    // head, or with the default if the content has none.
    if (const std::string& head = content.Get_Sprite_Turret_By_Level(Type_Character::Student, 0); !head.empty())
        pictures.turret_Head = head;
    if (const std::string& tower = content.Get_Sprite_Energy_Tower_By_Level(0); !tower.empty()) pictures.energy_Tower = tower;
    if (const std::string& ground = content.Get_Sprite_Turret(Type_Turret::Ground, 0); !ground.empty()) pictures.ground = ground;
    // This lookup returns a pointer, so a missing entry and an empty name are both tested before
    // the default is replaced.
    if (const std::string* floor = content.Get_Pref_Tile(Type_Tile::Ground_Empty); floor && !floor->empty()) pictures.floor = *floor;

    const Data_Prefap_In_Game& prefabs = content.m_Data_Prefap_In_Game;
    for (std::size_t i = 0; i < prefabs.m_All_Pref_Turrets.size(); ++i) {
        // The position in the list is the kind, so the list has to keep the order of Type_Turret.
        // A kind without a template keeps its place with an empty name, which Add skips.
        const auto kind = static_cast<Type_Turret>(i);
        const std::string& name = prefabs.m_All_Pref_Turrets[i];
        if (kind == Type_Turret::Bed) {
            Add(templates, name, [pictures](Scene_Object& object) { Build_Bed(object, pictures); });
        } else if (kind == Type_Turret::Door) {
            Add(templates, name, [pictures](Scene_Object& object) { Build_Door(object, pictures); });
        } else if (kind == Type_Turret::Ground) {
            Add(templates, name, [pictures](Scene_Object& object) { Build_Ground(object, pictures.ground); });
        } else if (kind == Type_Turret::Wall) {
            // A wall is a picture alone: it gets no controller and no collider, so taps do not
            // find it.
            Add(templates, name, [](Scene_Object& object) { Add_Picture(object, "tile/wall_top", Sorting_Layer::Walls, 0); });
        } else if (static_cast<int>(kind) >= static_cast<int>(Type_Turret::Turret) &&
                   static_cast<int>(kind) <= static_cast<int>(Type_Turret::Mine_Platinum)) {
            // The kind is captured along with the pictures, since one builder serves this whole
            // range. A kind outside the range and not handled above gets no template.
            Add(templates, name, [kind, pictures](Scene_Object& object) { Build_Item(object, kind, pictures); });
        }
    }
    Add(templates, prefabs.m_Pref_Bed_Die, [pictures](Scene_Object& object) { Build_Bed_Die(object, pictures); });
    Add(templates, prefabs.m_Pref_Bullet_PLayer, [](Scene_Object& object) { Build_Bullet(object); });
    Add(templates, prefabs.m_Pref_Layout_Anim_Boss_Die, [](Scene_Object& object) { Layout_Anim_Boss_Die::Build(object); });

    // Effects are named by their picture.
    const Data_Effect& effects = content.m_Data_Effect;
    // The effects that loop. An entry here must also stand in the longer list below: named only
    // here it is never registered, and named only there it plays once and stops.
    const std::string* states[] = {&effects.m_Pref_Effect_Shield, &effects.m_Pref_Effect_Burn_Door,
                                   &effects.m_Pref_Effect_Coin, &effects.m_Pref_Effect_Smoke,
                                   &effects.m_Pref_Effect_Smoke_Orange, &effects.m_Pref_Effect_Stun,
                                   &effects.m_Pref_Effect_Scare, &effects.m_Pref_Effect_Charm,
                                   &effects.m_Pref_Effect_Electric};
    for (const std::string* name : {
             &effects.m_Pref_Effect_Smoke, &effects.m_Pref_Effect_Smoke_Orange, &effects.m_Pref_Effect_Toa_Sang,
             &effects.m_Pref_Effect_Destroy_Turret, &effects.m_Pref_Effect_Stun, &effects.m_Pref_Effect_Holy_Water,
             &effects.m_Pref_Effect_Electric, &effects.m_Pref_Effect_Trap, &effects.m_Pref_Effect_Stun_By_Item_SP,
             &effects.m_Pref_Effect_Cross, &effects.m_Pref_Effect_Air_Condition, &effects.m_Pref_Effect_Scare,
             &effects.m_Pref_Effect_Explosion_Poison, &effects.m_Pref_Effect_Lighting,
             &effects.m_Pref_Effect_Burn_Health, &effects.m_Pref_Effect_Charm, &effects.m_Pref_Effect_Health_Fly,
             &effects.m_Pref_Thien_Thach, &effects.m_Pref_Effect_Explosion_Thien_Thach, &effects.m_Pref_Effect_Coin,
             &effects.m_Pref_Effect_Shield, &effects.m_Pref_Effect_Blood, &effects.m_Pref_Effect_Burn_Door}) {
        // Compares addresses of fields, not their text. If two fields hold the same name, the one
        // earlier in the list decides whether that effect loops, because Add ignores the second.
        const bool is_State = std::find(std::begin(states), std::end(states), name) != std::end(states);
        const std::string picture = *name;
        Add(templates, picture, [picture, is_State](Scene_Object& object) { Build_Effect(object, picture, is_State); });
    }

    for (std::size_t i = 0; i < prefabs.m_All_Pref_Tiles.size(); ++i) {
        const auto tile = static_cast<Type_Tile>(i);
        const std::string& name = prefabs.m_All_Pref_Tiles[i];
        // Uses the tile's own name as its picture, where the Ground building uses the shared
        // ground picture, so the two can look different.
        if (tile == Type_Tile::Ground) {
            // Tiles are named by their art key.
            Add(templates, name, [name](Scene_Object& object) { Build_Ground(object, name); });
        } else if (tile == Type_Tile::Bed) {
            // If the building list already registered this name, that template stays; both are
            // made by the same builder with the same pictures, so the result is equal. The door
            // below works alike.
            Add(templates, name, [pictures](Scene_Object& object) { Build_Bed(object, pictures); });
        } else if (tile == Type_Tile::Door) {
            Add(templates, name, [pictures](Scene_Object& object) { Build_Door(object, pictures); });
        } else {
            const Sorting_Layer layer = Is_Wall(tile) ? Sorting_Layer::Walls : Sorting_Layer::Floor;
            // Raises this tile above the others in the Floor layer, which are drawn at 0, so it
            // shows when it shares a cell with plain floor.
            const int order = tile == Type_Tile::Point_Restore_Health ? 1 : 0;
            // The remaining tiles are scenery: one picture whose art key is also the template's
            // name, with nothing to tap and no behaviour.
            Add(templates, name, [name, layer, order](Scene_Object& object) { Add_Picture(object, name, layer, order); });
        }
    }
}
