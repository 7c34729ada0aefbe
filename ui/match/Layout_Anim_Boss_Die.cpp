// Layout_Anim_Boss_Die: the pop-up's template, its line for each currency, its rise and its end.
#include "ui/match/Layout_Anim_Boss_Die.h"

#include "data/Game_Content.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Template_Registry.h"
#include "engine/World_Text.h"

namespace {

// Registers and builds the reward pop-up and runs its short life. Register_Template files Build
// under the content's name for it, and Build puts together the picture, the text and this
// component. Set_Data and Start may come in either order: each sets its flag and calls Try_Play,
// which goes on once both are set. It then fills in the currency and amount, starts the rise and
// schedules the object's end.
constexpr float k_Size_Icon = 0.34f;
constexpr float k_Font_Size = 0.32f;
constexpr int k_Order = 4000;

// The interface font's sprite sheet: 2 is the gem (coins), 3 is Money.
const char* Get_Sprite_Tag(Type_Money type_Money) { return type_Money == Type_Money::Coin ? "<sprite=2> +" : "<sprite=3> +"; }

// Anything but Coin gets the Money picture, the same split as in Get_Sprite_Tag, so a further
// currency needs a case in both.
const char* Get_Icon(Type_Money type_Money) { return type_Money == Type_Money::Coin ? "icon/gem" : "icon/money"; }

} // namespace

void Layout_Anim_Boss_Die::Register_Template(engine::Template_Registry& templates, const Game_Content& content)
{
    const std::string& name = content.m_Data_Prefap_In_Game.m_Pref_Layout_Anim_Boss_Die;
    // A name that already has a template keeps it, so calling this again changes nothing.
    if (name.empty() || templates.Has(name)) return;
    templates.Register(name, [](engine::Scene_Object& object) { Build(object); });
}

void Layout_Anim_Boss_Die::Build(engine::Scene_Object& object)
{
    engine::Scene& scene = object.Get_Scene();
    engine::Scene_Object& icon_Object = scene.Create_Object("Icon", &object);
    icon_Object.Set_Local_Position(engine::Vec3{-0.3f, 0.0f, 0.0f});
    // The Money picture and the bare "+" below are placeholders until Try_Play puts in the real
    // currency and amount.
    auto& icon = icon_Object.Add_Component<engine::Sprite_Renderer>(Get_Icon(Type_Money::Money));
    icon.Set_Size({k_Size_Icon, k_Size_Icon});
    icon.Set_Sorting_Layer(engine::Sorting_Layer::World_UI);
    icon.Set_Order_In_Layer(k_Order);
    engine::Scene_Object& text_Object = scene.Create_Object("Content", &object);
    text_Object.Set_Local_Position(engine::Vec3{-0.1f, 0.0f, 0.0f});
    auto& text = text_Object.Add_Component<engine::World_Text>("+");
    text.Set_Font_Size(k_Font_Size);
    text.Set_Weight(engine::Font_Weight::Bold);
    text.Set_Alignment(engine::Text_Align_X::Left, engine::Text_Align_Y::Middle);
    text.Set_Color(engine::Color::From_Bytes(255, 120, 130));
    text.Set_Sorting_Layer(engine::Sorting_Layer::World_UI);
    text.Set_Order_In_Layer(k_Order);
    auto& layout = object.Add_Component<Layout_Anim_Boss_Die>();
    layout.m_Icon = &icon;
    layout.m_Txt_Content = &text;
}

std::string Layout_Anim_Boss_Die::Get_Content(Type_Money type_Money, int amount)
{
    // Coin with 50 gives "<sprite=2> +50".
    return Get_Sprite_Tag(type_Money) + std::to_string(amount);
}

void Layout_Anim_Boss_Die::Set_Data(Type_Money type_Money, int amount)
{
    m_Type_Money = type_Money;
    m_Amount = amount;
    m_Has_Data = true;
    Try_Play();
}

void Layout_Anim_Boss_Die::Start()
{
    m_Is_Start = true;
    Try_Play();
}

void Layout_Anim_Boss_Die::Try_Play()
{
    // Plays once. A Set_Data that comes after the start changes the stored currency and amount,
    // but not the line, the picture or the motion.
    if (!m_Is_Start || !m_Has_Data || m_Is_Playing) return;
    m_Is_Playing = true;
    m_Content = Get_Content(m_Type_Money, m_Amount);
    if (engine::Sprite_Renderer* icon = m_Icon.Get()) icon->Set_Sprite(Get_Icon(m_Type_Money));
    if (engine::World_Text* text = m_Txt_Content.Get()) text->Set_Text("+" + std::to_string(m_Amount));
    engine::Tween_Manager& tweens = engine::Engine::Get().Get_Tweens();
    engine::Scene_Object& object = Get_Object();
    // The start height is read at this moment, so the object must be in place before the later of
    // Set_Data and Start. From y = 2.0 it rises to 2.8.
    const engine::Vec3 from = object.Get_Position();
    m_Anim = tweens.Move(*this, object, engine::Vec3{from.x, from.y + k_Height_Rise, from.z}, k_Time_Rise)
                 .Set_Ease(engine::Ease::Out_Quad);
    // Counted from the same moment as the rise, so the pop-up moves for 1 second and then rests
    // for 2 before it goes.
    tweens.Delayed_Call(*this, k_Time_Destroy, [this] { Get_Object().Destroy(); });
}
