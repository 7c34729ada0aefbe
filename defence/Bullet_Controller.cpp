// Bullet_Controller: the critical roll and picture at firing, the homing flight, the hit and the end.
#include "defence/Bullet_Controller.h"

#include "core/Recycle_Bin.h"
#include "data/Game_Content.h"
#include "defence/Utils.h"
#include "engine/Engine.h"
#include "engine/Particle_Effect.h"
#include "engine/Sprite_Renderer.h"
#include "match/Data_In_Game.h"
#include "match/Match_Boss.h"

#include <cmath>

namespace {

// Carries one shot from the muzzle to the monster. Set_Target fixes the shot's numbers, settles
// whether it is critical, dresses the icon and schedules its move to the front; Fixed_Update then
// steers towards the monster's hit point on each physics step and, on contact, runs Hit and then
// End. Set_Target has to come before the first physics step, because a step that finds no live
// monster ends the bullet.
constexpr const char* k_Call_Bring_To_Front = "Bring_To_Front";
// Under the turret until it has left it, then over everything in its layer.
constexpr int k_Order_Hidden = -7;
constexpr int k_Order_Flying = 5006;
constexpr double k_Time_Hidden = 0.075;

engine::Color To_Color(Colour_RGBA colour)
{
    return engine::Color::From_Bytes(colour.r, colour.g, colour.b, colour.a);
}

} // namespace

float Bullet_Controller::Get_Scale_By_Level(int level)
{
    switch (level) {
    case 3: return 1.5f;
    case 4: return 1.65f;
    case 5: return 1.85f;
    case 6: return 2.0f;
    default: return 1.0f;
    }
}

// The turret's base and head are drawn in the same Items layer at orders 0 and 1, so -7 keeps a
// fresh bullet beneath both.
void Bullet_Controller::Awake()
{
    if (engine::Sprite_Renderer* icon = m_Icon.Get()) {
        icon->Set_Sorting_Layer(engine::Sorting_Layer::Items);
        icon->Set_Order_In_Layer(k_Order_Hidden);
    }
}

void Bullet_Controller::Set_Target(int id_Turret, bool is_From_Player, Type_Character type_Character, Match_Boss& boss,
                                   float speed, float damage, int level_Turret, Type_Bullet_Skill type_Bullet_Skill)
{
    m_Id_Turret = id_Turret;
    m_Is_From_Player = is_From_Player;
    m_Boss = &boss;
    m_Speed = speed;
    m_Damage = damage;
    m_Type_Bullet_Skill = type_Bullet_Skill;

    max_Range = 0;
    // The stronger perk is tested first and replaces the weaker one: owning both gives a threshold
    // of 20, not 30.
    if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_30_Critical_Damage_20_Per)) {
        max_Range = 20;
    } else if (Utils::Is_Unlocked(Type_Skill_Tree::Skill_14_Critical_Damage_10_Per)) {
        max_Range = 10;
    }
    // Without a critical perk nothing is drawn, so the game's generator moves only when a roll exists.
    m_Is_Critical = max_Range > 0 && engine::Engine::Get().Get_Random().Range(1, 99) < max_Range;
    // Applied before Hit adds the Zeus factor, so the two multiply: a critical Zeus shot of 10 is
    // stored as 20 and lands as 40.
    if (m_Is_Critical) m_Damage *= 2.0f;

    const Data_In_Game* data_In_Game = Data_In_Game::Instance();
    if (engine::Sprite_Renderer* icon = m_Icon.Get()) {
        if (const Game_Content* content = Utils::Get_Content())
            icon->Set_Sprite(content->Get_Sprite_Bullet_Player(type_Character, level_Turret));
        if (data_In_Game)
            icon->Set_Color(To_Color(m_Is_Critical ? data_In_Game->Get_Color_Boss_Skill_C() : data_In_Game->Get_Color_Boss_Normal()));
        // Scales the icon alone; the spark is a sibling object and keeps its own size at every
        // turret level.
        icon->Get_Object().Set_Local_Scale(Get_Scale_By_Level(level_Turret));
    }
    // The delayed call holds a handle, not `this`, so a bullet that strikes within the delay
    // leaves it nothing to change.
    engine::Handle<engine::Sprite_Renderer> shown = m_Icon;
    Schedule_Call(k_Call_Bring_To_Front, k_Time_Hidden, [shown] {
        if (engine::Sprite_Renderer* icon = shown.Get()) {
            icon->Set_Sorting_Layer(engine::Sorting_Layer::Effects);
            icon->Set_Order_In_Layer(k_Order_Flying);
        }
    });
}

void Bullet_Controller::Fixed_Update()
{
    if (is_End) return;
    Match_Boss* boss = m_Boss.Get();
    if (!boss || !boss->Get_Is_Live()) {
        End();
        return;
    }
    engine::Scene_Object& object = Get_Object();
    const engine::Vec3 at = object.Get_Position();
    const engine::Vec3 aim = boss->Get_Pos_Take_Damage();
    const float dx = aim.x - at.x;
    const float dy = aim.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float step = m_Speed * static_cast<float>(engine::Engine::Get().Get_Time().Get_Fixed_Delta_Time());
    // Landing exactly on the aim point avoids overshooting, and also keeps a distance of 0 away
    // from the division below.
    if (distance <= step) {
        object.Set_Position(engine::Vec3{aim.x, aim.y, 0.0f});
    } else {
        object.Set_Position(engine::Vec3{at.x + dx / distance * step, at.y + dy / distance * step, 0.0f});
    }
    // The factor is 180 / pi, turning radians into degrees. At distance 0 there is no direction,
    // so the last heading stays.
    if (distance > 0.0f) object.Set_Rotation(std::atan2(dy, dx) * 57.29577951308232f);
    // Tests what is left after this step's move: from 0.25 away with a step of 0.2, 0.05 remains
    // and the bullet strikes now.
    if (std::max(0.0f, distance - step) < k_Hit_Distance) {
        Hit(*boss);
        End();
    }
}

void Bullet_Controller::Hit(Match_Boss& boss)
{
    // Must run before End destroys the bullet, since the spark is still its child until this call
    // moves it out.
    Play_Hit_Effect();
    switch (m_Type_Bullet_Skill) {
    case Type_Bullet_Skill::Witch:
        boss.Take_Damage_With_Effect(m_Is_From_Player, m_Damage, Type_Bullet_Skill::Witch, m_Id_Turret);
        break;
    case Type_Bullet_Skill::Zeus:
        boss.Take_Damage_With_Effect(m_Is_From_Player, m_Damage * 2.0f, Type_Bullet_Skill::Zeus, -1);
        break;
    default: boss.Take_Damage(m_Damage, m_Is_From_Player, true); break;
    }
}

void Bullet_Controller::End()
{
    if (is_End) return;
    is_End = true;
    Get_Object().Destroy();
}

// The spark outlives the bullet: it moves to the recycle bin and ends itself after one burst.
void Bullet_Controller::Play_Hit_Effect()
{
    engine::Particle_Effect* effect = m_Effect_Hit.Get();
    if (!effect) return;
    engine::Scene_Object& spark = effect->Get_Object();
    spark.Set_Parent(Recycle_Bin::Get_Bin_Object(), true);
    spark.Set_Rotation(0.0f);
    spark.Set_Active(true);
    if (m_Is_Critical)
        if (const Data_In_Game* data_In_Game = Data_In_Game::Instance()) {
            engine::Particle_Settings settings = effect->Get_Settings();
            settings.m_Start_Color = To_Color(data_In_Game->Get_Color_Boss_Skill_C());
            // Takes the old start size before the next line enlarges it: the template's 0.4
            // becomes a spark shrinking from 0.64 to 0.4.
            settings.m_End_Size = settings.m_Start_Size;
            settings.m_Start_Size *= 1.6f;
            effect->Set_Settings(std::move(settings));
        }
    effect->Play();
    engine::Handle<engine::Scene_Object> made = spark;
    engine::Engine::Get().Get_Tweens().Delayed_Call(*effect, effect->Get_Duration(), [made] {
        if (engine::Scene_Object* object = made.Get()) object->Destroy();
    });
}
