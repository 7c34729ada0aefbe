// Boss_Templates: the object templates of the six monster kinds, built from their bodies in the content.
#pragma once

#include "core/Enums_type.h"

#include <functional>
#include <string_view>

namespace engine {
class Scene_Object;
class Sprite_Renderer;
class Template_Registry;
class World_Text;
}
class Game_Content;
struct Data_Body_Boss;

// Content names a template per kind ("prefab/monster/dracula"), the skeleton it wears
// ("anim/monster/dracula") and its body (monster_bodies.json: walking, sensor radii, the anchors of its
// health bar and level label, the anchors of its effects, the hit flash). A template gives the monster
// its brain, health, movement, animation and sensors on the monsters' physics layer; a name that already
// has a template keeps it. The bar's pictures are the monster's; what they show is decided by a view
// the interface puts beside the health (`Bar_View_Maker`), so a match without one keeps its health
// undrawn.
class Boss_Templates {
public:
    Boss_Templates() = delete;

    // Puts a drawing of the health on the bar object over the bar's two pictures and the level label.
    using Bar_View_Maker = std::function<void(engine::Scene_Object& bar, engine::Sprite_Renderer& background,
                                              engine::Sprite_Renderer& fill, engine::World_Text& label)>;

    // The physics layer of monster bodies, which the door's meteorite and poison jug search.
    static constexpr int k_Layer_Boss = 8;
    // The layers of the two sensors: the eye meets only occupants' bodies, the bumper only the
    // items and tiles of the default layer; neither meets monsters (see Set_Layers).
    static constexpr int k_Layer_Detect_Character = 9;
    static constexpr int k_Layer_Detect_Turret = 10;

    // Which layers the monsters' shapes meet, set on the trigger system of the running engine. Without
    // it every sensor would follow every tile it covers, step after step.
    static void Set_Layers();

    static void Register(engine::Template_Registry& templates, const Game_Content& content,
                         Bar_View_Maker make_Bar_View = {});
    // The parts of a monster as the registered templates build them; `skeleton_Name` and `body` may be
    // missing (a bare monster is not drawn and walks with the defaults).
    static void Build_Monster(engine::Scene_Object& object, Type_Player type_Boss, std::string_view skeleton_Name,
                              const Data_Body_Boss* body, const Bar_View_Maker& make_Bar_View = {});
};
