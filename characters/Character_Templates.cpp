// Character_Templates: bodies drawn by the skeleton animation, registered under the content's names.
#include "characters/Character_Templates.h"

#include "characters/Character_Controller.h"
#include "data/Game_Content.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Asset.h"
#include "engine/Skeleton_Renderer.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"

#include <string>

namespace {

// Turns content names into body templates. Registration pairs each new name with a skeleton name,
// and the stored callback later builds the drawn child, the hidden pointer and the controller on
// the object it is given. The skeleton is looked up only during that build, so the animation
// library has to be active by then. A body whose skeleton is not found is still built, just
// without an asset.
constexpr std::string_view k_Prefix_Anim = "anim/";
constexpr engine::Vec2 k_Pos_Pointer{0.0f, 1.1f};

} // namespace

bool Character_Templates::Set_Skeleton(engine::Skeleton_Animation& body, std::string_view content_Name)
{
    const engine::Skeleton_Library* library = engine::Skeleton_Library::Get_Active();
    // These two cases answer false without logging; only a failed lookup below warns.
    if (!library || content_Name.empty()) return false;
    std::string_view name = content_Name;
    if (name.starts_with(k_Prefix_Anim)) name.remove_prefix(k_Prefix_Anim.size());
    // The whole name is tried first, so an asset whose own name contains slashes wins over the
    // split into asset and skin. No skin is chosen on this path.
    if (const engine::Skeleton_Asset* asset = library->Find(name)) {
        body.Set_Asset(asset);
        return true;
    }
    // Splits at the last slash: "character/student/skin_1" is cut at index 17 into asset
    // "character/student" and skin "skin_1". Without a slash the asset stays null and the skin is
    // not looked up.
    const std::size_t cut = name.rfind('/');
    const engine::Skeleton_Asset* asset = cut == std::string_view::npos ? nullptr : library->Find(name.substr(0, cut));
    if (!asset || !asset->Has_Skin(name.substr(cut + 1))) {
        engine::Log::Warning_Once("character skeleton missing: " + std::string(content_Name), "the body skeleton '",
                                  content_Name, "' is not in the animation library; the body is not drawn");
        return false;
    }
    body.Set_Asset(asset);
    body.Set_Skin(name.substr(cut + 1));
    return true;
}

void Character_Templates::Build_Body(engine::Scene_Object& object, std::string_view skeleton_Name)
{
    engine::Scene& scene = object.Get_Scene();
    engine::Scene_Object& look = scene.Create_Object("Look_At", &object);
    look.Set_Local_Position(engine::Vec3{});
    auto& anim = look.Add_Component<engine::Skeleton_Animation>();
    Set_Skeleton(anim, skeleton_Name);
    look.Add_Component<engine::Skeleton_Renderer>();

    engine::Scene_Object& pointer = scene.Create_Object("Pointer", &object);
    pointer.Set_Local_Position(engine::Vec3{k_Pos_Pointer});
    pointer.Set_Active(false);
    auto& marker = pointer.Add_Component<engine::Sprite_Renderer>("marker/pointer");
    marker.Set_Sorting_Layer(engine::Sorting_Layer::World_UI);

    auto& controller = object.Add_Component<Character_Controller>();
    controller.m_Anim = &anim;
    controller.m_Obj_Look_At = &look;
    controller.m_Pointer = &pointer;
}

void Character_Templates::Register(engine::Template_Registry& templates, const Game_Content& content)
{
    const Data_Prefap_In_Game& prefabs = content.m_Data_Prefap_In_Game;
    for (const bool is_Skin_2 : {false, true}) {
        const auto& names = is_Skin_2 ? prefabs.m_All_Prefap_Characters_V2 : prefabs.m_All_Prefap_Characters;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& name = names[i];
            // A skipped name still uses up its index, which keeps i equal to the character's enum
            // value for the skeleton lookup.
            if (name.empty() || templates.Has(name)) continue;
            std::string skeleton = content.Get_Skeleton_Asset_Character(static_cast<Type_Character>(i), is_Skin_2);
            // The skeleton name is captured by value because the local string is gone by the time
            // the template is built.
            templates.Register(name, [skeleton](engine::Scene_Object& object) { Build_Body(object, skeleton); });
        }
    }
}
