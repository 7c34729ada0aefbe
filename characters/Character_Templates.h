// Character_Templates: the object templates of the occupants' bodies, one per character and skin.
#pragma once

#include <string_view>

namespace engine {
class Scene_Object;
class Skeleton_Animation;
class Template_Registry;
}
class Game_Content;

// Content names a body template per character and skin ("prefab/character/student/skin_1") and the
// skeleton it wears ("anim/character/student/skin_1", which is the animation library's asset
// "character/student" in its skin "skin_1"). Each template draws the body with the skeleton animation
// on the "Characters" layer, with a pointer marker over it; the body's sensors and walking agent are
// the body's own (Character_Controller). A name that already has a template keeps it.
class Character_Templates {
public:
    Character_Templates() = delete;

    static void Register(engine::Template_Registry& templates, const Game_Content& content);
    // Gives `body` the skeleton content names: "anim/<asset>/<skin>" or "anim/<asset>". Answers whether
    // the animation library has it.
    static bool Set_Skeleton(engine::Skeleton_Animation& body, std::string_view content_Name);
    // The drawn parts and the controller, as the registered templates build them.
    static void Build_Body(engine::Scene_Object& object, std::string_view skeleton_Name);
};
