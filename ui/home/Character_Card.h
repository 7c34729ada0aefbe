// Character_Card: the large icon, name, description and skill texts the info and trial panels share.
#pragma once

#include "core/Enums_type.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

#include <array>

namespace engine {
class Scene_Object;
class UI_Button;
class UI_Image;
class UI_Rect;
class UI_Text;
}
class Game_Content;

// One card per panel, built into a 620 x 330 area whose upper left corner is `top_Left` inside the
// panel's box: the large icon standing in its frame on the left, the texts on the right. The
// second skill's text comes twice: element 0 the short form beside the buy-skill button, element 1
// the full form for when that button is not there.
struct Character_Card {
    static constexpr engine::Vec2 k_Size{620.0f, 330.0f};
    static constexpr engine::Vec2 k_Frame_Size{280.0f, 330.0f};

    // `with_Buy_Skill`: the info panel's card has the buy-skill button, the trial's has none.
    static Character_Card Build(engine::Scene_Object& box, engine::Vec2 top_Left, bool with_Buy_Skill);

    // The large icon of (character, skin), its name, description and both skill texts in the saved
    // language, or a monster's icon, name and description (the skill parts hidden).
    void Show_Character(const Game_Content& content, Type_Character type_Character, bool is_Skin_2);
    void Show_Boss(const Game_Content& content, Type_Player type_Boss);
    // The second skill's looks: the lock while locked, the colours by ownership, the buy-skill button
    // for an owned character whose skill is locked (when the card has one) with its price and its
    // active look when the coins reach it; Student, whose second skill comes from the perks, shows
    // none of it. Answers whether the buy-skill button shows.
    bool Show_Skill_2(const Game_Content& content, Type_Character type_Character);

    // Canvas units the large icon is drawn: m_Default_Height high and factor times that wide, made
    // smaller as a whole when that would not fit its frame.
    static engine::Vec2 Get_Icon_Size(float default_Height, float ratio_H_W);

    engine::Handle<engine::UI_Rect> m_Rec_Icon;
    engine::Handle<engine::UI_Image> m_Icon;
    engine::Handle<engine::UI_Text> m_Txt_Name_Character;
    engine::Handle<engine::UI_Text> m_Txt_Description;
    engine::Handle<engine::Scene_Object> m_Obj_Skill_1;
    engine::Handle<engine::UI_Text> m_Txt_Label_Skill_1;
    engine::Handle<engine::UI_Text> m_Txt_Description_Skill_1;
    engine::Handle<engine::Scene_Object> m_Obj_Skill_2;
    engine::Handle<engine::UI_Text> m_Txt_Label_Skill_2;
    engine::Handle<engine::Scene_Object> m_Obj_Lock_Skill_2;
    std::array<engine::Handle<engine::UI_Text>, 2> m_Txt_Description_Skill_2;
    engine::Handle<engine::UI_Button> m_Obj_Btn_Buy_Skill_2;
    engine::Handle<engine::UI_Text> m_Txt_Price_Skill_2;
    // The inactive look is a grey cover over the green button; the active look is the button bare.
    engine::Handle<engine::Scene_Object> m_Bg_Inactive_Btn_Buy_SKill_2;
    float ratio_H_W = 1.0f;
};
