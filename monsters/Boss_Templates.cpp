// Boss_Templates: a monster's brain, movement, body, hit flash, bar, label and sensors under the content's names.
#include "monsters/Boss_Templates.h"

#include "characters/Character_Controller.h"
#include "characters/Character_Templates.h"
#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Nav_Agent.h"
#include "engine/Particle_Effect.h"
#include "engine/Scene.h"
#include "engine/Skeleton_Animation.h"
#include "engine/Skeleton_Renderer.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"
#include "engine/Trigger_Shape.h"
#include "engine/Trigger_System.h"
#include "engine/World_Text.h"
#include "monsters/Base_Boss.h"
#include "monsters/Boss_Animation.h"
#include "monsters/Boss_Movement.h"
#include "monsters/Collider_Boss_Detect_Turret.h"
#include "monsters/Collider_Detect_Character.h"
#include "monsters/Health_Bar.h"
#include "monsters/Skill_Boss_Controller.h"
#include "monsters/Were_Wolf_Controller.h"

#include <string>

namespace {

using engine::Scene_Object;
using engine::Sorting_Layer;

// Turns the content's description of each monster kind into a template that assembles a complete
// monster. Register walks the kinds and stores one builder per name, each with its own copy of the
// kind's data; running a builder calls Build_Monster on a fresh object. That first creates the
// components and child objects, then links them through handles, so brain, movement, animation and
// sensors can reach each other once they wake. Set_Layers separately tells the trigger system
// which of the monsters' layers may touch what.
constexpr float k_Width_Health_Bar = 1.0f;
constexpr float k_Height_Health_Bar = 0.16f;
constexpr float k_Font_Size_Level = 0.28f;

// The scene creates the child and the caller gets a reference to it. The position is relative to
// the parent, so the child follows the monster.
Scene_Object& Child(Scene_Object& parent, const char* name, engine::Vec2 at = {}, bool is_Active = true)
{
    Scene_Object& child = parent.Get_Scene().Create_Object(name, &parent);
    child.Set_Local_Position(engine::Vec3{at});
    child.Set_Active(is_Active);
    return child;
}

engine::Sprite_Renderer& Bar_Picture(Scene_Object& bar, const char* name, const char* sprite)
{
    // Bar pictures are pivoted on the middle of their left end, so the bar starts half a width left.
    Scene_Object& object = Child(bar, name, {-0.5f * k_Width_Health_Bar, 0.0f});
    auto& picture = object.Add_Component<engine::Sprite_Renderer>(sprite);
    // Background and fill share one size and one start point, so a full fill covers the background
    // exactly: with width 1 both run from -0.5 to 0.5.
    picture.Set_Size({k_Width_Health_Bar, k_Height_Health_Bar});
    picture.Set_Sorting_Layer(Sorting_Layer::Monsters);
    return picture;
}

// The hit flash where bullets strike: one short burst each time the monster is hurt with a sound.
engine::Particle_Effect& Hit_Flash(Scene_Object& anchor)
{
    engine::Particle_Settings settings;
    settings.m_Sprite_Name = "effect/hit_spark";
    settings.m_Duration = 0.3f;
    settings.m_Burst_Count = 3;
    // No steady flow: a flash consists of its burst of 3 alone, so it ends by itself.
    settings.m_Rate = 0.0f;
    settings.m_Lifetime_Min = 0.15f;
    settings.m_Lifetime_Max = 0.3f;
    settings.m_Speed_Min = 0.4f;
    settings.m_Speed_Max = 1.0f;
    settings.m_Start_Size = 0.35f;
    settings.m_End_Size = 0.05f;
    settings.m_Play_On_Start = false;
    auto& flash = Child(anchor, "Effect_Take_Damage").Add_Component<engine::Particle_Effect>(std::move(settings));
    flash.Set_Sorting_Layer(Sorting_Layer::Effects);
    return flash;
}

// A skill's picture on the body: sent out while the skill shows it (`is_Loop`) or in one short burst.
engine::Particle_Effect& Skill_Effect(Scene_Object& parent, const char* name, const std::string& picture, bool is_Loop)
{
    engine::Particle_Settings settings;
    settings.m_Sprite_Name = picture;
    settings.m_Duration = is_Loop ? 1.0f : 0.5f;
    settings.m_Loop = is_Loop;
    // A loop lives on its steady rate and needs just one particle to begin with. A single burst
    // has rate 0, so its 4 particles are all there is.
    settings.m_Burst_Count = is_Loop ? 1 : 4;
    settings.m_Rate = is_Loop ? 4.0f : 0.0f;
    settings.m_Lifetime_Min = 0.4f;
    settings.m_Lifetime_Max = 0.8f;
    settings.m_Speed_Min = 0.2f;
    settings.m_Speed_Max = 0.6f;
    settings.m_Emit_Radius = 0.3f;
    settings.m_Start_Size = 0.45f;
    settings.m_End_Size = 0.15f;
    settings.m_Play_On_Start = false;
    // The object is created inactive as well as not playing, so whoever shows the skill must
    // activate the object too.
    auto& effect = Child(parent, name, {}, false).Add_Component<engine::Particle_Effect>(std::move(settings));
    effect.Set_Sorting_Layer(Sorting_Layer::Effects);
    return effect;
}

// The werewolf's blood rage (skill L): its particles and the pictures over the body, hidden until learnt.
void Build_Blood_Rage(Were_Wolf_Controller& brain, Scene_Object& body, const Data_Body_Boss& settings)
{
    for (const std::string& picture : settings.m_All_Effect_Mui_Mau) {
        engine::Particle_Effect& mist = Skill_Effect(body, "Effect_Mui_Mau", picture, true);
        // Raised from the feet to the middle of the body. The height is repeated with the opposite
        // sign for the pictures below, and the two must change together.
        mist.Get_Object().Set_Local_Position({0.0f, 0.8f, 0.0f});
        brain.m_All_Effect_Mui_Mau.emplace_back(&mist);
    }
    // The pictures need an effect to hang on, so a kind with no mist gets none of them, even if
    // the content lists some.
    if (brain.m_All_Effect_Mui_Mau.empty()) return;
    // On the first effect's object, so that they show and hide with the rage; drawn at the feet like the body.
    Scene_Object& holder = brain.m_All_Effect_Mui_Mau.front()->Get_Object();
    for (const std::string& picture : settings.m_All_Effect_Mui_Mau_2) {
        // Takes back the holder's height: 0.8 - 0.8 = 0 puts the picture level with the body's
        // origin.
        Scene_Object& over = Child(holder, "Effect_Mui_Mau_2", {0.0f, -0.8f});
        auto& renderer = over.Add_Component<engine::Sprite_Renderer>(picture);
        renderer.Set_Sorting_Layer(Sorting_Layer::Monsters);
        brain.m_All_Effect_Mui_Mau_2.emplace_back(&renderer);
    }
}

} // namespace

// Runs once for each monster made. A null `body` is allowed and gives the default measures, and an
// empty skeleton name leaves the body without a skeleton.
void Boss_Templates::Build_Monster(Scene_Object& object, Type_Player type_Boss, std::string_view skeleton_Name,
                                   const Data_Body_Boss* body, const Bar_View_Maker& make_Bar_View)
{
    // Declared in the function's own scope because `settings` may refer to it until the last part
    // is built.
    const Data_Body_Boss defaults;
    const Data_Body_Boss& settings = body ? *body : defaults;
    object.Set_Layer(k_Layer_Boss);
    object.Add_Component<engine::Trigger_Shape>().Set_Circle(settings.m_Radius_Body);

    // The agent first: it moves the monster in the frame before the movement looks for an arrival.
    auto& agent = object.Add_Component<engine::Nav_Agent>();
    agent.m_Speed = settings.m_Speed;
    agent.m_Acceleration = settings.m_Acceleration;
    agent.m_Stopping_Distance = settings.m_Stopping_Distance;
    agent.m_Clearance = settings.m_Clearance;

    // The werewolf is the one kind with a brain of its own (for skill L's looks).
    Were_Wolf_Controller* were_Wolf =
        type_Boss == Type_Player::Boss_Were_Wolf ? &object.Add_Component<Were_Wolf_Controller>() : nullptr;
    // From here on the brain is handled as a Base_Boss whichever kind it is. The werewolf pointer
    // is kept just for the blood rage at the end.
    Base_Boss& brain = were_Wolf ? *were_Wolf : object.Add_Component<Base_Boss>();
    brain.m_Type_Boss = type_Boss;
    brain.m_Skill_Boss_Controller = &object.Add_Component<Skill_Boss_Controller>();

    // The body gets a child of its own so that facing left mirrors it alone, leaving the bar,
    // label and sensors unturned.
    Scene_Object& look = Child(object, "Look_At");
    auto& anim = look.Add_Component<engine::Skeleton_Animation>();
    if (!skeleton_Name.empty()) Character_Templates::Set_Skeleton(anim, skeleton_Name);
    look.Add_Component<engine::Skeleton_Renderer>().Set_Sorting(Sorting_Layer::Monsters, 0);

    // Starts inactive, so the strike's picture does not show until something activates it.
    Scene_Object& flash = Child(object, "Anim_Attack", {}, false);
    auto& hit = flash.Add_Component<engine::Skeleton_Animation>();
    if (!settings.m_Anim_Attack.empty()) Character_Templates::Set_Skeleton(hit, settings.m_Anim_Attack);
    flash.Add_Component<engine::Skeleton_Renderer>().Set_Sorting(Sorting_Layer::Effects, 0);

    // The bar's pictures start hidden: the health shows them when it has something to show.
    Scene_Object& bar = Child(object, "Health_Bar", settings.m_Pos_Health_Bar);
    engine::Sprite_Renderer& background = Bar_Picture(bar, "Background", "bar/health_bg");
    background.Set_Draw_Mode(engine::Sprite_Draw_Mode::Sliced);
    background.Set_Enabled(false);
    engine::Sprite_Renderer& fill = Bar_Picture(bar, "Fill", "bar/health_fill_monster");
    fill.Set_Fill(engine::Fill_Method::Horizontal, 1.0f);
    fill.Set_Enabled(false);

    Scene_Object& label = Child(object, "Label_Level", settings.m_Pos_Label_Level);
    auto& text = label.Add_Component<engine::World_Text>("Lv 1");
    text.Set_Font_Size(k_Font_Size_Level);
    text.Set_Color(engine::Color::From_Bytes(255, 236, 200));
    text.Set_Sorting_Layer(Sorting_Layer::Monsters);
    // The health finds its drawing when it wakes, after the whole template is built.
    if (make_Bar_View) make_Bar_View(bar, background, fill, text);
    auto& health = bar.Add_Component<Health_Bar>();

    // Anchors hold nothing but the effects the brain puts on them.
    Scene_Object& pos_Take_Damage = Child(object, "Pos_Take_Damage", settings.m_Pos_Take_Damage);

    // A layer belongs to an object, so each sensor needs its own child: on the monster itself it
    // would share the body's layer and its contacts.
    Scene_Object& eye = Child(object, "Detect_Character");
    eye.Set_Layer(k_Layer_Detect_Character);
    eye.Add_Component<engine::Trigger_Shape>().Set_Circle(settings.m_Radius_Detect_Character);
    auto& detect_Character = eye.Add_Component<Collider_Detect_Character>();

    Scene_Object& bumper = Child(object, "Detect_Turret");
    bumper.Set_Layer(k_Layer_Detect_Turret);
    auto& bumper_Shape = bumper.Add_Component<engine::Trigger_Shape>();
    bumper_Shape.Set_Circle(settings.m_Radius_Detect_Turret);
    // The shape is off while its object stays active, so the bumper touches nothing until the
    // shape is enabled.
    bumper_Shape.Set_Enabled(false);
    auto& detect_Turret = bumper.Add_Component<Collider_Boss_Detect_Turret>();

    // Added after the agent, whose movement in a frame has to come before the arrival test in
    // Update.
    auto& movement = object.Add_Component<Boss_Movement>();
    movement.m_Type_Boss = type_Boss;
    movement.m_Agent = &agent;
    movement.m_Obj_Look_At = &look;
    // The movement gets the bar's pictures and the label because it restacks them whenever the
    // monster's drawing order changes.
    movement.m_Bg_Health_Bar = &background;
    movement.m_Progress_Health_Bar = &fill;
    movement.m_Label_Level = &text;

    auto& animation = object.Add_Component<Boss_Animation>();
    animation.m_Base_Boss = &brain;
    animation.m_Anim = &anim;
    animation.m_Anim_Attack = &hit;

    // The links are made here, after all the parts exist, because brain, movement and animation
    // refer to one another and no order of creation would suit them all.
    brain.m_Boss_Movement = &movement;
    brain.m_Boss_Animation = &animation;
    brain.m_Collider_Detect_Target = &detect_Turret;
    brain.m_Collider_Detect_Character = &detect_Character;
    brain.m_Health_Bar = &health;
    brain.m_Txt_Level = &text;
    brain.m_Pos_Take_Damage = &pos_Take_Damage;
    brain.m_Effect_Take_Damage = &Hit_Flash(pos_Take_Damage);
    brain.m_Pos_Stun = &Child(object, "Pos_Stun", settings.m_Pos_Stun);
    brain.m_Pos_Trap = &Child(object, "Pos_Trap", settings.m_Pos_Trap);
    brain.m_Pos_Stun_By_Item_SP = &Child(object, "Pos_Stun_By_Item_SP", settings.m_Pos_Stun_By_Item_SP);
    brain.m_Pos_Burn_Health = &Child(object, "Pos_Burn_Health", settings.m_Pos_Burn_Health);
    brain.m_Pos_Holy_Water = &Child(object, "Pos_Holy_Water", settings.m_Pos_Holy_Water);
    brain.m_Pos_Reward_Anim_When_Die = &Child(object, "Pos_Reward_Anim_When_Die", settings.m_Pos_Reward_Anim_When_Die);
    brain.m_Pos_Effect_Skill_A = &Child(object, "Pos_Effect_Skill_A", settings.m_Pos_Effect_Skill_A);
    brain.m_Pos_Effect_Skill_N = &Child(object, "Pos_Effect_Skill_N", settings.m_Pos_Effect_Skill_N);
    brain.m_Pos_Start_Skill_N = &Child(object, "Pos_Start_Skill_N", settings.m_Pos_Start_Skill_N);
    // A kind whose content names no picture gets no effect, and the brain's handle stays empty, so
    // its users have to expect that.
    if (!settings.m_Effect_Skill_I.empty())
        brain.m_Effect_Skill_I = &Skill_Effect(pos_Take_Damage, "Effect_Skill_I", settings.m_Effect_Skill_I, false);
    if (!settings.m_Effect_Skill_M.empty())
        brain.m_Effect_Skill_M = &Skill_Effect(pos_Take_Damage, "Effect_Skill_M", settings.m_Effect_Skill_M, true);
    // Hung under the look-at part, so the rage turns with the body when the monster changes its
    // facing.
    if (were_Wolf) Build_Blood_Rage(*were_Wolf, look, settings);
    // The sensors need the way back to the brain, since they sit on child objects of their own.
    detect_Character.m_Base_Boss = &brain;
    detect_Turret.m_Base_Boss = &brain;
    detect_Turret.m_Boss_Movement = &movement;
}

void Boss_Templates::Set_Layers()
{
    auto* triggers = engine::Engine::Get().Get_System<engine::Trigger_System>();
    if (!triggers) return;
    // Every layer is written, both the allowed and the refused ones, so the result does not depend
    // on what was set before.
    for (int layer = 0; layer < engine::Trigger_System::k_Layer_Count; ++layer) {
        // The eye reacts to characters' bodies alone; the bumper in the next line reacts to layer
        // 0 alone.
        triggers->Set_Layers_Interact(k_Layer_Detect_Character, layer, layer == Character_Controller::k_Layer_Body);
        triggers->Set_Layers_Interact(k_Layer_Detect_Turret, layer, layer == 0);
    }
    // Monsters' bodies pass through each other without raising contacts.
    triggers->Set_Layers_Interact(k_Layer_Boss, k_Layer_Boss, false);
}

void Boss_Templates::Register(engine::Template_Registry& templates, const Game_Content& content,
                              Bar_View_Maker make_Bar_View)
{
    // Counts from the first kind to the last inclusive, which relies on the monster kinds having
    // consecutive values in the enum.
    for (int kind = static_cast<int>(Type_Player::Boss_Dracula); kind <= static_cast<int>(Type_Player::Boss_Medusa); ++kind) {
        const auto type_Boss = static_cast<Type_Player>(kind);
        const std::string* name = content.Get_Prefap_Boss(type_Boss);
        // A name already taken is left alone, so if two kinds share one, the first in enum order
        // keeps it. This also makes a second call harmless.
        if (!name || name->empty() || templates.Has(*name)) continue;
        std::string skeleton = content.Get_Skeleton_Asset_Boss(type_Boss);
        const Data_Body_Boss* found = content.Get_Body_Boss(type_Boss);
        Data_Body_Boss body = found ? *found : Data_Body_Boss{};
        // Everything is captured by value, so the builder does not need the content to stay alive.
        // `&body` points at the builder's own copy, which lasts for the whole call.
        templates.Register(*name, [type_Boss, skeleton, body, make_Bar_View](Scene_Object& object) {
            Build_Monster(object, type_Boss, skeleton, &body, make_Bar_View);
        });
    }
}
