// Layout_Anim_Boss_Die: building the reward pop-up, showing what was paid, rising and going.
#include "defence/Layout_Anim_Boss_Die.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scene_Object.h"
#include "engine/Sorting_Layer_type.h"
#include "engine/Sprite_Renderer.h"
#include "engine/Tween.h"
#include "engine/World_Text.h"

#include <string>

// Assembles a small reward pop-up from an icon and a text label, fills in what was paid, then lets
// it float upwards and remove itself. Building stores handles to both children, which setting the
// reward later uses to replace the initial money icon and "+0"; without them only the type and
// amount are kept.
void Layout_Anim_Boss_Die::Build(engine::Scene_Object& object)
{
    Layout_Anim_Boss_Die& layout = object.Add_Component<Layout_Anim_Boss_Die>();
    engine::Scene_Object& icon = object.Get_Scene().Create_Object("Icon", &object);
    icon.Set_Local_Position(engine::Vec3{-0.36f, 0.0f, 0.0f});
    icon.Set_Local_Scale({0.45f, 0.45f});
    auto& picture = icon.Add_Component<engine::Sprite_Renderer>("icon/money");
    picture.Set_Sorting_Layer(engine::Sorting_Layer::World_UI);
    layout.m_Icon = &picture;
    engine::Scene_Object& label = object.Get_Scene().Create_Object("Amount", &object);
    label.Set_Local_Position(engine::Vec3{0.04f, 0.0f, 0.0f});
    auto& text = label.Add_Component<engine::World_Text>("+0");
    text.Set_Font_Size(0.32f);
    text.Set_Alignment(engine::Text_Align_X::Left, engine::Text_Align_Y::Middle);
    text.Set_Color(engine::Color::From_Bytes(120, 235, 150));
    text.Set_Sorting_Layer(engine::Sorting_Layer::World_UI);
    layout.m_Txt_Amount = &text;
}

void Layout_Anim_Boss_Die::Set_Reward(Type_Money type_Money, int amount)
{
    m_Type_Money = type_Money;
    m_Amount = amount;
    // Coin shows the gem picture; every other money type falls back to the money picture.
    if (engine::Sprite_Renderer* icon = m_Icon.Get()) icon->Set_Sprite(type_Money == Type_Money::Coin ? "icon/gem" : "icon/money");
    if (engine::World_Text* text = m_Txt_Amount.Get()) text->Set_Text("+" + std::to_string(amount));
}

void Layout_Anim_Boss_Die::Start()
{
    engine::Scene_Object& self = Get_Object();
    // The rise begins from wherever the object stands at this moment, so it must be placed before
    // Start runs. Only y changes, and the object is destroyed when the move completes.
    const engine::Vec3 from = self.Get_Local_Position();
    engine::Engine::Get().Get_Tweens().Move_Local(*this, self, engine::Vec3{from.x, from.y + k_Rise, from.z}, k_Seconds)
        .On_Complete([this] { Get_Object().Destroy(); });
}
