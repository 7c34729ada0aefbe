// Item_Card: building a card's parts as shares of the card, and showing a model on them.
#include "ui/match/Item_Card.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/match/Screen_Kit.h"

namespace {

// Builds a card as a tree of images and texts under one button, then repaints that tree from a
// model. Create makes each part once and keeps handles to those that change later. Show writes
// every one of them on each call, clearing texts and switching off badges the new model does not
// use, so nothing of the previous model is left over. The price beat is the exception to plain
// overwriting: it is started or stopped only when the wish and the running state differ.
const std::string k_No_Text;
constexpr engine::Color k_Card_Greyed{0.55f, 0.55f, 0.62f, 1.0f};
constexpr engine::Color k_Icon_Greyed{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color k_Cover = engine::Color::From_Bytes(10, 8, 24, 150);
constexpr engine::Color k_Free_Green = engine::Color::From_Bytes(124, 252, 138);

// The fallback is the file-wide k_No_Text and not a literal, because a reference to a temporary
// string would dangle as soon as the function returned.
const std::string& Text_Of(const engine::Handle<engine::UI_Text>& text)
{
    const engine::UI_Text* label = text.Get();
    return label ? label->Get_Text() : k_No_Text;
}

// Acts only when the object's own flag differs from the wanted one, so refreshing a card with the
// same model does not switch its parts again. An empty handle is passed over.
void Set_Active(const engine::Handle<engine::Scene_Object>& object, bool is_Active)
{
    if (engine::Scene_Object* target = object.Get(); target && target->Is_Active_Self() != is_Active)
        target->Set_Active(is_Active);
}

// A looping clip on real time, so it also moves while the game is paused.
engine::UI_Animator& Loop(engine::Scene_Object& object, engine::UI_Animation_Track there, engine::UI_Animation_Track back)
{
    engine::UI_Animator& animator = object.Add_Component<engine::UI_Animator>();
    animator.Set_Time_Kind(engine::Time_Kind::Real);
    engine::UI_Animation_Clip clip;
    clip.m_Loop = true;
    clip.m_Tracks = {there, back};
    // This only stores the clip under k_Play. Starting it is the caller's choice: the hand makes
    // it its default state, while the price beat waits for Show.
    animator.Set_Clip(std::string(engine::UI_Animator::k_Play), std::move(clip));
    return animator;
}

} // namespace

const std::vector<std::string>& Item_Card::Price_Sprites()
{
    // A tag's number is an index into this list, so "<sprite=0> 80" draws the first entry before
    // the 80. Inserting an entry anywhere but at the end would change the picture in existing
    // price texts.
    static const std::vector<std::string> k_Sprites{"icon/coin", "icon/energy", "icon/ads"};
    return k_Sprites;
}

Item_Card& Item_Card::Create(engine::Scene_Object& parent, std::string name)
{
    using engine::Vec2;
    using engine::UI_Animation_Property;
    engine::UI_Button& button = Screen_Kit::Button(parent, std::move(name), {0.0f, 1.0f}, {}, {196.0f, 300.0f}, "ui/slot", {}, 0.0f);
    engine::Scene_Object& root = button.Get_Object();
    Item_Card& card = root.Add_Component<Item_Card>();
    card.m_Button = &button;
    // The frame is the image already on the button's own object, so it is looked up here and not
    // created.
    card.m_Frame = root.Get_Component<engine::UI_Image>();

    // The two corners are fractions of the parent. On the starting size of 196 by 300 the icon
    // spans 0.56 of the width and 0.26 of the height, about 110 by 78 units, and it grows with the
    // card.
    engine::UI_Rect& icon = Screen_Kit::Area(root, "Icon", {0.22f, 0.69f}, {0.78f, 0.95f});
    engine::UI_Image& icon_Image = Screen_Kit::Image(icon, "");
    icon_Image.Set_Preserve_Aspect(true);
    // The pictures laid over the card take no raycasts, so that a tap on any of them still reaches
    // the button underneath. A new picture added to the card needs the same.
    icon_Image.Set_Raycast_Target(false);
    card.m_Icon = &icon_Image;
    // These shares are of the icon, not of the card. Running from 0.72 to 1.22, the badge hangs
    // over the icon's right edge by 0.22 of the icon's width.
    engine::UI_Rect& amount = Screen_Kit::Area(icon.Get_Object(), "Amount", {0.72f, -0.04f}, {1.22f, 0.3f});
    Screen_Kit::Image(amount, "ui/badge", true).Set_Raycast_Target(false);
    card.m_Txt_Amount = &Screen_Kit::Text(Screen_Kit::Stretch(amount.Get_Object(), "Label"), "", 18.0f,
                                          engine::UI_Align::Middle_Center);
    card.m_Txt_Amount->Set_Bold(true);
    card.m_Obj_Amount = &amount.Get_Object();

    engine::UI_Rect& name_Rect = Screen_Kit::Area(root, "Name", {0.05f, 0.55f}, {0.95f, 0.69f});
    engine::UI_Text& name_Text = Screen_Kit::Text(name_Rect, "", 21.0f, engine::UI_Align::Middle_Center);
    name_Text.Set_Bold(true);
    // A name keeps to one line and shrinks instead: a word alone on a second line reads as a typo.
    name_Text.Set_Wrapping(false);
    card.m_Txt_Name = &name_Text;
    engine::UI_Rect& lines = Screen_Kit::Area(root, "Lines", {0.06f, 0.28f}, {0.94f, 0.55f});
    engine::UI_Text& lines_Text = Screen_Kit::Text(lines, "", 16.0f, engine::UI_Align::Middle_Center);
    lines_Text.Set_Line_Spacing(1.05f);
    card.m_Txt_Lines = &lines_Text;
    engine::UI_Rect& info = Screen_Kit::Area(root, "Info", {0.04f, 0.19f}, {0.96f, 0.28f});
    card.m_Txt_Info = &Screen_Kit::Text(info, "", 15.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Refused);

    engine::UI_Rect& price = Screen_Kit::Area(root, "Price", {0.07f, 0.04f}, {0.93f, 0.18f});
    engine::UI_Image& price_Image = Screen_Kit::Image(price, "ui/button_green", true);
    price_Image.Set_Raycast_Target(false);
    card.m_Price_Button = &price_Image;
    engine::UI_Rect& price_Label = Screen_Kit::Area(price.Get_Object(), "Label", {0.11f, 0.1f}, {0.89f, 0.9f});
    engine::UI_Text& price_Text = Screen_Kit::Text(price_Label, "", 21.0f, engine::UI_Align::Middle_Center);
    price_Text.Set_Bold(true);
    price_Text.Set_Wrapping(false);
    // Without this list the sprite tags in the price text would have no pictures to refer to.
    price_Text.Set_Sprites(Price_Sprites());
    card.m_Txt_Price = &price_Text;
    // The second track begins where the first ends, in time and in value: 1.0 to 1.08 from 0 to
    // 0.4, then 1.08 to 1.0 from 0.4 to 0.8. The loop therefore closes without a jump; a change to
    // one track has to be matched in the other.
    card.m_Anim_Price = &Loop(price.Get_Object(),
                              {UI_Animation_Property::Scale, Vec2{1.0f, 1.0f}, Vec2{1.08f, 1.08f}, 0.0, 0.4, engine::Ease::Out_Quad},
                              {UI_Animation_Property::Scale, Vec2{1.08f, 1.08f}, Vec2{1.0f, 1.0f}, 0.4, 0.4, engine::Ease::In_Quad});

    engine::UI_Rect& limit = Screen_Kit::Area(root, "Limit", {0.62f, 0.885f}, {0.97f, 0.98f});
    Screen_Kit::Image(limit, "ui/badge", true).Set_Raycast_Target(false);
    card.m_Txt_Limit = &Screen_Kit::Text(Screen_Kit::Stretch(limit.Get_Object(), "Label"), "", 17.0f,
                                         engine::UI_Align::Middle_Center);
    card.m_Txt_Limit->Set_Bold(true);
    card.m_Obj_Limit = &limit.Get_Object();
    engine::UI_Rect& video = Screen_Kit::Area(root, "Video", {0.04f, 0.86f}, {0.24f, 0.98f});
    engine::UI_Image& video_Image = Screen_Kit::Image(video, "icon/ads");
    video_Image.Set_Preserve_Aspect(true);
    video_Image.Set_Raycast_Target(false);
    card.m_Obj_Video = &video.Get_Object();

    engine::UI_Rect& cover = Screen_Kit::Stretch(root, "Cover");
    // The cover only darkens. It lets taps through, and neither Create nor Show disables the
    // button, so a covered card can still report a tap.
    Screen_Kit::Plain(cover, k_Cover).Set_Raycast_Target(false);
    engine::UI_Rect& lock = Screen_Kit::Area(cover.Get_Object(), "Lock", {0.35f, 0.42f}, {0.65f, 0.62f});
    engine::UI_Image& lock_Image = Screen_Kit::Image(lock, "icon/lock");
    lock_Image.Set_Preserve_Aspect(true);
    lock_Image.Set_Raycast_Target(false);
    card.m_Obj_Cover = &cover.Get_Object();

    // The pointing hand rests on the price button and nods toward it.
    engine::UI_Rect& hand = Screen_Kit::Area(root, "Tut_Hand", {0.62f, -0.06f}, {0.98f, 0.16f});
    engine::UI_Image& hand_Image = Screen_Kit::Image(hand, "icon/hand");
    hand_Image.Set_Preserve_Aspect(true);
    hand_Image.Set_Raycast_Target(false);
    engine::UI_Animator& nod = Loop(hand.Get_Object(),
                                    {UI_Animation_Property::Position, Vec2{}, Vec2{-6.0f, 8.0f}, 0.0, 0.35, engine::Ease::Out_Quad},
                                    {UI_Animation_Property::Position, Vec2{-6.0f, 8.0f}, Vec2{}, 0.35, 0.35, engine::Ease::In_Quad});
    // As the default state the nod needs no Play call, so Show only has to activate the hand.
    nod.Set_Default_State(std::string(engine::UI_Animator::k_Play));
    card.m_Obj_Hand = &hand.Get_Object();
    return card;
}

const std::string& Item_Card::Get_Txt_Name() const { return Text_Of(m_Txt_Name); }
const std::string& Item_Card::Get_Txt_Price() const { return Text_Of(m_Txt_Price); }
const std::string& Item_Card::Get_Txt_Lines() const { return Text_Of(m_Txt_Lines); }
const std::string& Item_Card::Get_Txt_Info() const { return Text_Of(m_Txt_Info); }

bool Item_Card::Get_Is_Covered() const
{
    const engine::Scene_Object* cover = m_Obj_Cover.Get();
    return cover && cover->Is_Active_Self();
}

bool Item_Card::Get_Is_Hand_Shown() const
{
    const engine::Scene_Object* hand = m_Obj_Hand.Get();
    return hand && hand->Is_Active_Self();
}

void Item_Card::Show(const Model_Item_Card& model)
{
    // A removal stays bright even when is_Can_Take is false, because it gives something back and
    // is not a purchase that could be out of reach.
    const bool is_Bright = model.is_Can_Take || model.is_Remove;
    if (engine::UI_Image* frame = m_Frame.Get()) frame->Set_Color(is_Bright ? engine::Color{} : k_Card_Greyed);
    if (engine::UI_Image* icon = m_Icon.Get()) {
        icon->Set_Sprite(model.sprite);
        icon->Set_Color(is_Bright ? engine::Color{} : k_Icon_Greyed);
    }
    if (engine::UI_Text* name = m_Txt_Name.Get()) {
        name->Set_Text(model.name);
        name->Set_Color(is_Bright ? Screen_Kit::k_White : Screen_Kit::k_Greyed);
    }
    if (engine::UI_Text* lines = m_Txt_Lines.Get()) {
        std::string text;
        // The separator depends on what has been joined so far, so "A" and "B" become two lines
        // with no break before the first or after the last.
        for (const std::string& line : model.stat_Lines) text += (text.empty() ? "" : "\n") + line;
        lines->Set_Text(text);
    }
    if (engine::UI_Text* info = m_Txt_Info.Get()) {
        // With both reasons empty the label is set to an empty text, which wipes the reason an
        // earlier model left there.
        info->Set_Text(model.reason.empty() ? model.free_Reason : model.reason);
        info->Set_Color(model.reason.empty() ? k_Free_Green : Screen_Kit::k_Refused);
    }
    if (engine::UI_Image* price = m_Price_Button.Get()) {
        // The order of the tests is the priority: a removal is red whatever else is set, and a
        // video entry that cannot be taken is grey, not purple.
        const char* look = model.is_Remove      ? "ui/button_red"
                           : !model.is_Can_Take ? "ui/button_grey"
                           : model.is_Video     ? "ui/button_purple"
                                                : "ui/button_green";
        price->Set_Sprite(look);
    }
    if (engine::UI_Text* price_Text = m_Txt_Price.Get()) price_Text->Set_Text(model.price_Text);
    // Asked again on every refresh: a card hidden meanwhile stopped its beat.
    if (engine::UI_Animator* beat = m_Anim_Price.Get()) {
        if (model.is_Attention && !beat->Is_Playing()) {
            beat->Play(engine::UI_Animator::k_Play);
        } else if (!model.is_Attention && beat->Is_Playing()) {
            beat->Stop();
            // A beat stopped halfway can leave the button anywhere between 1.0 and 1.08, so its
            // scale is put back.
            beat->Get_Object().Set_Local_Scale(1.0f);
        }
    }
    // The limit and the level share one corner badge, and the limit wins: with count 2 and limit 5
    // it reads "2/5" even if level_Text is filled.
    Set_Active(m_Obj_Limit, model.is_Limit_Shown || !model.level_Text.empty());
    if (engine::UI_Text* limit = m_Txt_Limit.Get())
        limit->Set_Text(model.is_Limit_Shown ? std::to_string(model.count) + "/" + std::to_string(model.limit) : model.level_Text);
    Set_Active(m_Obj_Amount, !model.amount_Text.empty());
    if (engine::UI_Text* amount = m_Txt_Amount.Get()) amount->Set_Text(model.amount_Text);
    Set_Active(m_Obj_Video, model.is_Video);
    Set_Active(m_Obj_Cover, !model.is_Enabled);
    Set_Active(m_Obj_Hand, model.is_Tutorial_Hand);
}
