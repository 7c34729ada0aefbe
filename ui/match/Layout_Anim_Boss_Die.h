// Layout_Anim_Boss_Die: the reward that rises over a killed monster — the currency's picture and "+amount", gone after 3 s.
#pragma once

#include "core/Enums_type.h"
#include "defence/Reward_Display.h"
#include "engine/Handle.h"
#include "engine/Tween.h"

#include <string>

namespace engine {
class Scene_Object;
class Sprite_Renderer;
class Template_Registry;
class World_Text;
}
class Game_Content;

// Made from its template by the kill's reward (Utils::Create_Reward_When_Die), which hands it the
// currency and amount. Its line reads like the interface's texts ("<sprite=2> +" for coins, "<sprite=3> +"
// for Money, then the amount); in the world the sprite tag is drawn as the currency's picture beside the
// number. It plays once it has both started and been given its data, and destroys itself 3 s later.
class Layout_Anim_Boss_Die final : public Reward_Display {
public:
    static constexpr double k_Time_Destroy = 3.0;
    static constexpr double k_Time_Rise = 1.0;
    static constexpr float k_Height_Rise = 0.8f;

    engine::Handle<engine::Sprite_Renderer> m_Icon;
    engine::Handle<engine::World_Text> m_Txt_Content;

    // The pop-up's template under the content's name for it, unless that name has one already.
    static void Register_Template(engine::Template_Registry& templates, const Game_Content& content);
    static void Build(engine::Scene_Object& object);
    // The line of the pop-up for a currency and an amount.
    static std::string Get_Content(Type_Money type_Money, int amount);

    void Set_Data(Type_Money type_Money, int amount) override;
    const std::string& Get_Content() const { return m_Content; }
    Type_Money Get_Type_Money() const { return m_Type_Money; }
    int Get_Amount() const { return m_Amount; }
    bool Get_Is_Playing() const { return m_Is_Playing; }

    void Start() override;

private:
    void Try_Play();

    Type_Money m_Type_Money = Type_Money::Money;
    int m_Amount = 0;
    bool m_Has_Data = false;
    bool m_Is_Start = false;
    bool m_Is_Playing = false;
    std::string m_Content;
    engine::Tween m_Anim;
};
