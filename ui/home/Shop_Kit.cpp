// Shop_Kit: building offer tiles, price buttons and tutorial hands, and setting a price's look.
#include "ui/home/Shop_Kit.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Button.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/home/Home_Counter.h"
#include "ui/home/Home_Kit.h"
#include "ui/match/Screen_Kit.h"

namespace {
// Builds the widgets an offer is made of and sets their look later through the same few functions.
// Nothing is stored here: a button's text lives in its child named "Label", and whether its price
// is covered is read back from its background sprite. The builders must therefore keep that
// child's name, and a new look has to go through the sprite constants below. The setters and
// getters accept a null button, while the builders need a live parent.
const std::string k_No_Text;
// Doubles as state: Set_Price writes this name and Get_Is_Affordable compares against it.
constexpr const char* k_Affordable = "ui/button_green";
constexpr const char* k_Short = "ui/button_grey";

engine::UI_Text* Label_Of(const engine::UI_Button* button)
{
    if (!button) return nullptr;
    // Found by name at each call, so renaming the child in Price_Button would make the setters
    // skip it silently.
    engine::Scene_Object* label = button->Get_Object().Find_Child("Label");
    return label ? label->Get_Component<engine::UI_Text>() : nullptr;
}

} // namespace

std::pair<Home_Counter*, Home_Counter*> Shop_Kit::Balances(engine::Scene_Object& root)
{
    // The coin counter comes first in the pair, under the object name "Gem"; callers unpack by
    // position.
    return {&Home_Counter::Create(root, "Gem", Home_Counter::Kind::Coin, {0.0f, 1.0f}, {16.0f, -16.0f}, 170.0f),
            &Home_Counter::Create(root, "Money", Home_Counter::Kind::Money, {0.0f, 1.0f}, {192.0f, -16.0f}, 170.0f)};
}

Shop_Kit::Video_Button Shop_Kit::Make_Video_Button(engine::Scene_Object& parent, std::string name, engine::Vec2 position,
                                                   engine::Vec2 size, float font_Size)
{
    // Starts as an ordinary price button, then takes its own name, place and size in place of the
    // tile defaults.
    engine::UI_Button& button = Price_Button(parent, "icon/ads");
    button.Get_Object().Set_Name(std::move(name));
    if (auto* rect = button.Get_Object().Get_Component<engine::UI_Rect>()) {
        rect->Set_Anchored_Position(position);
        rect->Set_Size_Delta(size);
    }
    Set_Font_Size(&button, font_Size);
    // Added after the button's own label, and stretched so that it covers the whole button.
    engine::UI_Rect& cover = Screen_Kit::Stretch(button.Get_Object(), "Bg_No_Ads");
    // Lets presses through, so the button underneath still gets the tap while it looks grey.
    Screen_Kit::Image(cover, k_Short, true).Set_Raycast_Target(false);
    // Named like the button's label because Set_Video_Label looks it up under the cover by that
    // name.
    engine::UI_Rect& cover_Label = Screen_Kit::Stretch(cover.Get_Object(), "Label");
    cover_Label.Set_Bottom(4.0f);
    engine::UI_Text& greyed = Screen_Kit::Text(cover_Label, "", font_Size, engine::UI_Align::Middle_Center, Screen_Kit::k_Soft);
    greyed.Set_Bold(true);
    greyed.Set_Sprites({"icon/ads"});
    return {&button, &cover.Get_Object()};
}

void Shop_Kit::Set_Video_Label(engine::UI_Button* button, engine::Scene_Object* cover, const std::string& text)
{
    Set_Price(button, text, true);
    // Must follow Set_Price, which has just painted the button green. With the orange sprite,
    // Get_Is_Affordable answers false for a video button.
    if (auto* image = button ? button->Get_Object().Get_Component<engine::UI_Image>() : nullptr) image->Set_Sprite("ui/button_orange");
    if (engine::Scene_Object* line = cover ? cover->Find_Child("Label") : nullptr)
        if (auto* label = line->Get_Component<engine::UI_Text>()) label->Set_Text(text);
}

engine::UI_Rect& Shop_Kit::Tile(engine::Scene_Object& parent, std::string name)
{
    engine::UI_Rect& tile = Screen_Kit::Element(parent, std::move(name), {0.5f, 0.5f}, {}, k_Tile_Size);
    Screen_Kit::Image(tile, "ui/panel_inner", true);
    return tile;
}

engine::UI_Button& Shop_Kit::Price_Button(engine::Scene_Object& tile, std::string_view icon)
{
    // The button gets no text of its own; the label is built by hand below so that it can carry an
    // inline icon.
    engine::UI_Button& button = Screen_Kit::Button(tile, "Btn_Price", {0.5f, 0.0f}, {0.0f, 12.0f}, {236.0f, 66.0f}, k_Affordable, {}, 0.0f);
    engine::UI_Rect& label = Screen_Kit::Stretch(button.Get_Object(), "Label");
    label.Set_Bottom(4.0f);
    engine::UI_Text& text = Screen_Kit::Text(label, "", 28.0f, engine::UI_Align::Middle_Center);
    text.Set_Bold(true);
    // The only sprite in the list, so "<sprite=0>" in a price text refers to it.
    text.Set_Sprites({std::string(icon)});
    return button;
}

void Shop_Kit::Set_Price(engine::UI_Button* button, const std::string& text, bool is_Affordable)
{
    if (!button) return;
    if (engine::UI_Text* label = Label_Of(button)) {
        label->Set_Text(text);
        label->Set_Color(is_Affordable ? Screen_Kit::k_White : Screen_Kit::k_Soft);
    }
    // Only the look changes here; the button's click handling is left alone.
    if (auto* image = button->Get_Object().Get_Component<engine::UI_Image>()) image->Set_Sprite(is_Affordable ? k_Affordable : k_Short);
}

const std::string& Shop_Kit::Get_Price_Text(const engine::UI_Button* button)
{
    const engine::UI_Text* label = Label_Of(button);
    // The fallback is a file-level string, so the returned reference stays valid even without a
    // label.
    return label ? label->Get_Text() : k_No_Text;
}

void Shop_Kit::Set_Font_Size(engine::UI_Button* button, float font_Size)
{
    if (engine::UI_Text* label = Label_Of(button)) label->Set_Font_Size(font_Size);
}

bool Shop_Kit::Get_Is_Affordable(const engine::UI_Button* button)
{
    const engine::UI_Image* image = button ? button->Get_Object().Get_Component<engine::UI_Image>() : nullptr;
    return image && image->Get_Sprite_Name() == k_Affordable;
}

engine::Scene_Object& Shop_Kit::Hand(engine::Scene_Object& parent, engine::Vec2 anchor, engine::Vec2 position)
{
    engine::UI_Rect& hand = Screen_Kit::Element(parent, "Tut_Hand", anchor, position, {84.0f, 84.0f});
    hand.Set_Pivot({0.2f, 0.9f});
    // The hand lies over the control it points at, so it must not catch the press meant for that
    // control.
    Screen_Kit::Image(hand, "icon/hand").Set_Raycast_Target(false);
    Home_Kit::Add_Loop(hand.Get_Object(), engine::UI_Animation_Property::Position, {0.0f, 0.0f}, {-10.0f, 12.0f}, 0.45);
    hand.Get_Object().Set_Active(false);
    return hand.Get_Object();
}
