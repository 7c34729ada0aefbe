// Layout_Anim_Boss_Die: the "+100" that rises over a killed monster with the currency it paid.
#pragma once

#include "core/Enums_type.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Sprite_Renderer;
class World_Text;
}

// Made from its template by Utils::Create_Reward_When_Die and left in the recycle bin, so it outlives
// the monster: it shows the currency's picture and the amount, rises for k_Seconds of game time and
// then removes itself.
class Layout_Anim_Boss_Die final : public engine::Component {
public:
    static constexpr double k_Seconds = 1.2;
    static constexpr float k_Rise = 0.8f;

    // The template's parts (a picture and a label as children).
    static void Build(engine::Scene_Object& object);

    void Set_Reward(Type_Money type_Money, int amount);
    Type_Money Get_Type_Money() const { return m_Type_Money; }
    int Get_Amount() const { return m_Amount; }

    void Start() override;

private:
    Type_Money m_Type_Money = Type_Money::Money;
    int m_Amount = 0;
    engine::Handle<engine::Sprite_Renderer> m_Icon;
    engine::Handle<engine::World_Text> m_Txt_Amount;
};
