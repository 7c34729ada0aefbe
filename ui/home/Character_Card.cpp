// Character_Card: building the shared card and filling it for a character or a monster.
#include "ui/home/Character_Card.h"

#include "data/Game_Content.h"
#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "save/DataSaved.h"
#include "ui/home/Character_Kit.h"
#include "ui/match/Screen_Kit.h"

#include <algorithm>

namespace {

// Builds the card's elements once, then refills them through stored handles for whichever
// character or monster is shown. Show_Character writes the texts and unhides both skill parts,
// while Show_Boss hides them. Show_Skill_2 reads the saved data to settle the second skill's
// colours, lock and button. It has to run after Show_Character, because that call unhides the
// second skill even for Student.
constexpr float k_Info_X = 296.0f;
// A little short of the card's edge: lines are broken at a measured width that a drawn font can
// pass by a few units at small window scales.
constexpr float k_Info_Width = 312.0f;
constexpr float k_Skill_Button_Width = 138.0f;

// A handle whose text is gone or was never set is skipped.
void Set_Color(const engine::Handle<engine::UI_Text>& text, engine::Color color)
{
    if (engine::UI_Text* target = text.Get()) target->Set_Color(color);
}

void Set_Shown(engine::Component* component, bool is_Shown)
{
    // Compares with the object's own flag first, so a repeated refresh does not switch an object
    // that is already right. A null component, such as the missing button of a card built without
    // one, is ignored.
    if (component && component->Get_Object().Is_Active_Self() != is_Shown) component->Get_Object().Set_Active(is_Shown);
}

} // namespace

// Lays everything out from `top_Left` and returns the card by value, holding handles to the parts
// that change later. The texts start empty and wait for a Show_ call. Without `with_Buy_Skill` the
// button, cover and price handles stay empty, and Show_Skill_2 relies on that.
Character_Card Character_Card::Build(engine::Scene_Object& box, engine::Vec2 top_Left, bool with_Buy_Skill)
{
    Character_Card card;
    const float x = top_Left.x;
    const float y = top_Left.y;
    engine::UI_Rect& frame = Character_Kit::Place(box, "Icon_Frame", x, y, k_Frame_Size.x, k_Frame_Size.y);
    Screen_Kit::Image(frame, "ui/panel_inner", true).Set_Raycast_Target(false);
    card.m_Rec_Icon = &frame;
    engine::UI_Rect& pedestal = Screen_Kit::Element(frame.Get_Object(), "Pedestal", {0.5f, 0.0f}, {0.0f, 8.0f}, {224.0f, 70.0f});
    Screen_Kit::Image(pedestal, "home/pedestal").Set_Raycast_Target(false);
    // The position places the icon's pivot 30 units above the frame's bottom edge, so the feet
    // stay there when the icon is resized. At the greatest height of 306 the pivot lies 19.9 units
    // up the picture, which then reaches from about 10 to 316 inside the 330 high frame. The 100 x
    // 100 size only lasts until the first Show_ call.
    engine::UI_Rect& icon = Screen_Kit::Element(frame.Get_Object(), "Icon", {0.5f, 0.0f}, {0.0f, 30.0f}, {100.0f, 100.0f});
    // The figures keep a little room under the feet; this pivot stands the feet on the rug.
    icon.Set_Pivot({0.5f, 0.065f});
    card.m_Icon = &Screen_Kit::Image(icon, "");
    card.m_Icon->Set_Raycast_Target(false);

    // The texts begin 16 units right of the 280 wide frame and end at 608 of the card's 620.
    const float info_X = x + k_Info_X;
    engine::UI_Rect& name = Character_Kit::Place(box, "Name", info_X, y, k_Info_Width, 44.0f);
    card.m_Txt_Name_Character = &Screen_Kit::Text(name, "", 32.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold);
    card.m_Txt_Name_Character->Set_Bold(true);
    // The rows are stacked by hand: name 0 to 44, description 46 to 104, first skill 108 to 202,
    // second skill 208 to 330, the card's full height. Making one taller means moving those below
    // it.
    engine::UI_Rect& description = Character_Kit::Place(box, "Description", info_X, y + 46.0f, k_Info_Width, 58.0f);
    card.m_Txt_Description = &Screen_Kit::Text(description, "", 19.0f, engine::UI_Align::Upper_Left, Screen_Kit::k_Soft);

    engine::UI_Rect& skill_1 = Character_Kit::Place(box, "Skill_1", info_X, y + 108.0f, k_Info_Width, 94.0f);
    card.m_Obj_Skill_1 = &skill_1.Get_Object();
    engine::UI_Rect& repair = Character_Kit::Place(skill_1.Get_Object(), "Icon", 0.0f, 0.0f, 28.0f, 28.0f);
    Screen_Kit::Image(repair, "icon/skill_repair").Set_Raycast_Target(false);
    // Starts 8 units past the 28 wide icon, and gives up the same 36 units of width to keep the
    // right edge in line.
    engine::UI_Rect& label_1 = Character_Kit::Place(skill_1.Get_Object(), "Label", 36.0f, 0.0f, k_Info_Width - 36.0f, 28.0f);
    card.m_Txt_Label_Skill_1 = &Screen_Kit::Text(label_1, "", 21.0f, engine::UI_Align::Middle_Left, Screen_Kit::k_Gold);
    card.m_Txt_Label_Skill_1->Set_Bold(true);
    engine::UI_Rect& text_1 = Character_Kit::Place(skill_1.Get_Object(), "Text", 0.0f, 32.0f, k_Info_Width, 62.0f);
    card.m_Txt_Description_Skill_1 = &Screen_Kit::Text(text_1, "", 18.0f, engine::UI_Align::Upper_Left);

    engine::UI_Rect& skill_2 = Character_Kit::Place(box, "Skill_2", info_X, y + 208.0f, k_Info_Width, 122.0f);
    card.m_Obj_Skill_2 = &skill_2.Get_Object();
    engine::UI_Rect& lock = Character_Kit::Place(skill_2.Get_Object(), "Lock", 0.0f, 0.0f, 28.0f, 28.0f);
    Screen_Kit::Image(lock, "icon/lock").Set_Raycast_Target(false);
    // Kept, unlike the first skill's icon, because Show_Skill_2 switches the lock on and off.
    card.m_Obj_Lock_Skill_2 = &lock.Get_Object();
    engine::UI_Rect& label_2 = Character_Kit::Place(skill_2.Get_Object(), "Label", 36.0f, 0.0f, k_Info_Width - 36.0f, 28.0f);
    card.m_Txt_Label_Skill_2 = &Screen_Kit::Text(label_2, "", 21.0f, engine::UI_Align::Middle_Left);
    card.m_Txt_Label_Skill_2->Set_Bold(true);
    // 312 - 138 - 10 leaves 164 units for the text, and the button starts at 174, so the two never
    // touch.
    engine::UI_Rect& short_Text = Character_Kit::Place(skill_2.Get_Object(), "Text_Short", 0.0f, 32.0f, k_Info_Width - k_Skill_Button_Width - 10.0f, 90.0f);
    card.m_Txt_Description_Skill_2[0] = &Screen_Kit::Text(short_Text, "", 18.0f, engine::UI_Align::Upper_Left);
    engine::UI_Rect& full_Text = Character_Kit::Place(skill_2.Get_Object(), "Text_Full", 0.0f, 32.0f, k_Info_Width, 90.0f);
    card.m_Txt_Description_Skill_2[1] = &Screen_Kit::Text(full_Text, "", 18.0f, engine::UI_Align::Upper_Left);
    if (with_Buy_Skill) {
        Character_Kit::Two_Look_Button buy = Character_Kit::Build_Two_Look_Button(skill_2.Get_Object(), "Btn_Buy_Skill_2",
                                                    {k_Info_Width - k_Skill_Button_Width, 44.0f}, {k_Skill_Button_Width, 62.0f},
                                                    "ui/button_green", 26.0f);
        card.m_Obj_Btn_Buy_Skill_2 = buy.m_Button;
        card.m_Bg_Inactive_Btn_Buy_SKill_2 = buy.m_Cover;
        card.m_Txt_Price_Skill_2 = buy.m_Label;
    }
    return card;
}

// Caps the height first by the frame's height less 24, then by the width less 12. With a default
// height of 320 and a ratio of 1.25 the height drops to 306, then to 268 / 1.25 = 214.4, and the
// result is 268 x 214.4.
engine::Vec2 Character_Card::Get_Icon_Size(float default_Height, float ratio)
{
    // Written as a negated test so that NaN is caught along with zero and negative ratios. Zero
    // would otherwise divide the width below.
    if (!(ratio > 0.0f)) ratio = 1.0f;
    float height = std::min(default_Height, k_Frame_Size.y - 24.0f);
    height = std::min(height, (k_Frame_Size.x - 12.0f) / ratio);
    return {ratio * height, height};
}

void Character_Card::Show_Character(const Game_Content& content, Type_Character type_Character, bool is_Skin_2)
{
    const Data_Info_Character& data = content.Get_Data_Info_Character(type_Character);
    const Data_Texts_Character_Screens& texts = content.m_Data_Character_Screens.m_Texts;
    // Used as width divided by height, whatever the name suggests: 0.8 at a height of 300 gives an
    // icon 240 wide.
    ratio_H_W = content.Get_Ratio_H_W_Icon_Character(type_Character, is_Skin_2);
    if (engine::UI_Image* icon = m_Icon.Get()) {
        icon->Set_Sprite(content.Get_Icon_Skin_Character(type_Character, is_Skin_2));
        // The size goes with the sprite, since another picture may have another ratio and would be
        // drawn stretched in the old size.
        if (engine::UI_Rect* rect = engine::UI_Rect::Find_On(icon->Get_Object()))
            rect->Set_Size_Delta(Get_Icon_Size(content.m_Data_Character_Screens.m_Default_Height, ratio_H_W));
    }
    Screen_Kit::Set_Text(m_Txt_Name_Character, Screen_Kit::Pick(data.name_Character));
    Screen_Kit::Set_Text(m_Txt_Description, Screen_Kit::Pick(data.descriptions));
    Screen_Kit::Set_Text(m_Txt_Label_Skill_1, Screen_Kit::Pick(texts.m_Txt_Skill_1));
    Screen_Kit::Set_Text(m_Txt_Description_Skill_1, Screen_Kit::Pick(data.descriptions_Skill_1));
    Screen_Kit::Set_Text(m_Txt_Label_Skill_2, Screen_Kit::Pick(texts.m_Txt_Skill_2));
    // Both forms carry the same words in boxes of different width. Show_Skill_2 decides which one
    // is seen.
    for (const auto& text : m_Txt_Description_Skill_2) Screen_Kit::Set_Text(text, Screen_Kit::Pick(data.descriptions_Skill_2));
    // Goes through pointers to the members so that the address tells which text is being fitted.
    // The starting sizes 32, 19 and 18 repeat those in Build and must change together with them.
    // Each fit starts again from the full size, so a short text after a long one grows back.
    for (const engine::Handle<engine::UI_Text>* text : {&m_Txt_Name_Character, &m_Txt_Description, &m_Txt_Description_Skill_1,
                                                        &m_Txt_Description_Skill_2[0], &m_Txt_Description_Skill_2[1]}) {
        if (engine::UI_Text* target = text->Get()) {
            const float size = text == &m_Txt_Name_Character ? 32.0f : text == &m_Txt_Description ? 19.0f : 18.0f;
            Character_Kit::Fit_Text(*target, size, 13.0f);
        }
    }
    // Undoes the hiding a previous Show_Boss left on the same card.
    Screen_Kit::Set_Shown(m_Obj_Skill_1, true);
    Screen_Kit::Set_Shown(m_Obj_Skill_2, true);
}

void Character_Card::Show_Boss(const Game_Content& content, Type_Player type_Boss)
{
    const Data_Info_Boss_Home& data = content.Get_Data_Info_Home_Boss(type_Boss);
    ratio_H_W = content.Get_Ratio_H_W_Icon_Boss(type_Boss);
    if (engine::UI_Image* icon = m_Icon.Get()) {
        icon->Set_Sprite(content.Get_Icon_Boss(type_Boss));
        if (engine::UI_Rect* rect = engine::UI_Rect::Find_On(icon->Get_Object()))
            rect->Set_Size_Delta(Get_Icon_Size(content.m_Data_Character_Screens.m_Default_Height, ratio_H_W));
    }
    Screen_Kit::Set_Text(m_Txt_Name_Character, Screen_Kit::Pick(data.name_Boss));
    Screen_Kit::Set_Text(m_Txt_Description, Screen_Kit::Pick(data.descriptions));
    if (engine::UI_Text* name = m_Txt_Name_Character.Get()) Character_Kit::Fit_Text(*name, 32.0f, 13.0f);
    if (engine::UI_Text* description = m_Txt_Description.Get()) Character_Kit::Fit_Text(*description, 19.0f, 13.0f);
    // A monster has no skill texts of its own here.
    Screen_Kit::Set_Shown(m_Obj_Skill_1, false);
    // The skill texts keep their old words while hidden; Show_Character rewrites them before
    // showing them again.
    Screen_Kit::Set_Shown(m_Obj_Skill_2, false);
}

bool Character_Card::Show_Skill_2(const Game_Content& content, Type_Character type_Character)
{
    const Data_Character_Screens& screens = content.m_Data_Character_Screens;
    const bool is_Owned = DataSaved::Get_Skin_Character_Bought(type_Character);
    const bool is_Locked = !DataSaved::Get_Is_Unlock_Skill_2(type_Character);
    const int price = content.Get_Data_Info_Character(type_Character).price_Skill_2;
    // The colour follows ownership alone, so an owned character's second skill has the active
    // colour even while it is still locked.
    const engine::Color color = Character_Kit::To_Color(is_Owned ? screens.m_Color_Active_Skill_2 : screens.m_Color_Inactive_Skill_2);
    Set_Color(m_Txt_Label_Skill_2, color);
    for (const auto& text : m_Txt_Description_Skill_2) Set_Color(text, color);
    // Hiding the parent object takes the lock, both texts and the button with it, so none of them
    // needs settling here.
    if (type_Character == Type_Character::Student) {
        Screen_Kit::Set_Shown(m_Obj_Skill_2, false);
        return false;
    }
    Screen_Kit::Set_Shown(m_Obj_Skill_2, true);
    Screen_Kit::Set_Shown(m_Obj_Lock_Skill_2, is_Locked);
    // An owned character with a locked skill gets the button and the short text. One not owned, or
    // already unlocked, gets the full text. A card without the button always ends up with the full
    // text.
    const bool show_Buy = m_Obj_Btn_Buy_Skill_2 && is_Owned && is_Locked;
    Set_Shown(m_Obj_Btn_Buy_Skill_2.Get(), show_Buy);
    Set_Shown(m_Txt_Description_Skill_2[0].Get(), show_Buy);
    Set_Shown(m_Txt_Description_Skill_2[1].Get(), !show_Buy);
    // Having exactly the price is enough: 100 coins against a price of 100 leave the button bare,
    // 99 bring the cover.
    Screen_Kit::Set_Shown(m_Bg_Inactive_Btn_Buy_SKill_2, DataSaved::Get_Sum_Coin() < price);
    Screen_Kit::Set_Text(m_Txt_Price_Skill_2, "<sprite=0> " + std::to_string(price));
    return show_Buy;
}
