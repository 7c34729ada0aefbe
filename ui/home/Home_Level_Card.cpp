// Home_Level_Card: building a level card and showing its state.
#include "ui/home/Home_Level_Card.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/home/Home_Kit.h"
#include "ui/home/UI_Level_List.h"
#include "ui/match/Screen_Kit.h"

namespace {

} // namespace

// Builds one card of a row and later dresses it from a level's data. The slot holds the glow, the
// card face and the hand side by side, while the number, lock and check mark sit on the face,
// which is also the button. Building leaves the number empty and chooses no state, so a card needs
// a Show_State call before it is seen. The card itself holds only handles, and the state is
// written through them.
Home_Level_Card Home_Level_Card::Build(engine::Scene_Object& row, const std::string& name, int index, int count,
                                       float number_Size, engine::Vec2 number_Anchor)
{
    Home_Level_Card card;
    // The row is cut into equal fractions: card 1 of 4 spans 0.25 to 0.5. The casts keep the
    // division from truncating to 0, and `count` must be above 0.
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    engine::UI_Rect& slot = engine::UI_Rect::Create(row, name + "_" + std::to_string(index));
    slot.Set_Anchors({from, 0.0f}, {to, 1.0f});
    // The slot is 24 units smaller than its share, 12 on each side, which leaves a gap of 24
    // between neighbours.
    slot.Set_Size_Delta({-24.0f, -24.0f});
    card.m_Object = &slot.Get_Object();

    engine::UI_Rect& glow = Screen_Kit::Stretch(slot.Get_Object(), "Highlight");
    // Negative insets push the glow 8 units past the slot on every side, so it shows as a rim
    // around the card.
    glow.Set_Left(-8.0f);
    glow.Set_Right(-8.0f);
    glow.Set_Top(-8.0f);
    glow.Set_Bottom(-8.0f);
    Screen_Kit::Image(glow, "home/cell_highlight", true).Set_Raycast_Target(false);
    // The glow fades from full to 0.35 and back in 1.2 s; the alpha travels in the first number of
    // each pair.
    Home_Kit::Add_Loop(glow.Get_Object(), engine::UI_Animation_Property::Alpha, {1.0f, 0.0f}, {0.35f, 0.0f}, 0.6);
    card.m_Highlight = &glow.Get_Object();

    engine::UI_Rect& face = Screen_Kit::Stretch(slot.Get_Object(), "Card");
    card.m_Card = &Screen_Kit::Image(face, "home/cell_story", true);
    card.m_Button = &face.Get_Object().Add_Component<engine::UI_Button>();

    // A number at the card's left edge keeps a margin from it.
    const engine::Vec2 inset{number_Anchor.x <= 0.0f ? 12.0f : 0.0f, 0.0f};
    // A left-anchored number gets a box 120 wide moved in by 12, any other a box of 160 with no
    // offset. The height follows the font: size 48 gives 64.
    engine::UI_Rect& number =
        Screen_Kit::Element(face.Get_Object(), "Number", number_Anchor, inset, {number_Anchor.x <= 0.0f ? 120.0f : 160.0f, number_Size + 16.0f});
    engine::UI_Text& number_Text = Screen_Kit::Text(number, "", number_Size, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
    number_Text.Set_Bold(true);
    card.m_Txt_Number = &number_Text;

    engine::UI_Rect& lock = Screen_Kit::Element(face.Get_Object(), "Lock", {1.0f, 1.0f}, {-8.0f, -8.0f}, {60.0f, 60.0f});
    Screen_Kit::Image(lock, "home/lock").Set_Raycast_Target(false);
    card.m_Lock = &lock.Get_Object();
    engine::UI_Rect& check = Screen_Kit::Element(face.Get_Object(), "Check", {1.0f, 1.0f}, {-10.0f, -10.0f}, {48.0f, 48.0f});
    Screen_Kit::Image(check, "icon/check").Set_Raycast_Target(false);
    card.m_Check = &check.Get_Object();

    // The hand hangs on the slot and not on the face, and its offset lets it reach past the lower
    // right corner.
    engine::UI_Rect& hand = Screen_Kit::Element(slot.Get_Object(), "Tut_Hand", {1.0f, 0.0f}, {10.0f, -16.0f}, {84.0f, 84.0f});
    Screen_Kit::Image(hand, "icon/hand").Set_Raycast_Target(false);
    Home_Kit::Add_Loop(hand.Get_Object(), engine::UI_Animation_Property::Position, {0.0f, 0.0f}, {-10.0f, 12.0f}, 0.45);
    card.m_Hand = &hand.Get_Object();
    return card;
}

// Writes every part from `data` each time, switching marks off as well as on, so a card can be
// given another level without clearing it first. Parts whose handle is empty are skipped.
void Home_Level_Card::Show_State(const Home_Level_Card& card, const LevelCellData& data, std::string_view sprite,
                                 std::string_view sprite_Locked)
{
    if (engine::UI_Image* face = card.m_Card.Get()) face->Set_Sprite(data.m_Is_Locked ? sprite_Locked : sprite);
    // The face is the button, so this alone turns off taps on a locked card.
    if (engine::UI_Button* button = card.m_Button.Get()) button->Set_Interactable(!data.m_Is_Locked);
    if (engine::UI_Text* number = card.m_Txt_Number.Get()) {
        number->Set_Text(std::to_string(data.m_Level));
        number->Set_Color(data.m_Is_Locked ? Screen_Kit::k_Greyed : Screen_Kit::k_White);
    }
    // The four marks follow their own flags; nothing here keeps, say, the lock and the check mark
    // from showing together.
    Screen_Kit::Set_Shown(card.m_Lock, data.m_Is_Locked);
    Screen_Kit::Set_Shown(card.m_Check, data.m_Is_Complete);
    Screen_Kit::Set_Shown(card.m_Highlight, data.m_Is_Highlight);
    Screen_Kit::Set_Shown(card.m_Hand, data.m_Is_Hand);
}
