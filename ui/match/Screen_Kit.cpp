// Screen_Kit: rectangles, pictures, labels, buttons, language pairs, prices and refusal reasons.
#include "ui/match/Screen_Kit.h"

#include "data/Game_Content.h"
#include "defence/Utils.h"
#include "engine/Log.h"
#include "engine/Scene_Object.h"
#include "engine/Screen.h"
#include "engine/UI_Animator.h"
#include "engine/UI_Button.h"
#include "engine/UI_Canvas.h"
#include "engine/UI_Image.h"
#include "engine/UI_Panel_Clips.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "match/Data_In_Game.h"
#include "match/Data_Player.h"
#include "match/Game_Controller.h"
#include "match/Player_Manager.h"
#include "save/DataSaved.h"

#include <algorithm>

// Builds the in-match interface from small pieces and turns game data into the texts shown on it.
// Element, Stretch and Area create rects; Image, Plain and Text put a component on one; buttons,
// headers, popups and switch rows are composed from these and hand back references or handles to
// the parts a caller changes later. The text helpers go through Pick for the current language and,
// for keyed texts, through Get_Text and Format_Text. The setters that take handles skip a target
// that is gone, so callers needn't check first.
engine::UI_Rect& Screen_Kit::Element(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                     engine::Vec2 position, engine::Vec2 size)
{
    engine::UI_Rect& rect = engine::UI_Rect::Create(parent, std::move(name));
    rect.Set_Anchors(anchor, anchor);
    // With the pivot equal to the anchor, the position is measured between the same point of
    // parent and element: anchor {1, 1} with position {-12, -12} puts the upper right corner 12 in
    // from both sides.
    rect.Set_Pivot(anchor);
    rect.Set_Anchored_Position(position);
    rect.Set_Size_Delta(size);
    return rect;
}

engine::UI_Rect& Screen_Kit::Stretch(engine::Scene_Object& parent, std::string name)
{
    engine::UI_Rect& rect = engine::UI_Rect::Create(parent, std::move(name));
    rect.Set_Stretch();
    return rect;
}

// With no offset and no extra size, the rect covers just the part of the parent between the two
// anchors and follows it when it resizes: min {0, 0} and max {0.5, 1} is the left half.
engine::UI_Rect& Screen_Kit::Area(engine::Scene_Object& parent, std::string name, engine::Vec2 min, engine::Vec2 max)
{
    engine::UI_Rect& rect = engine::UI_Rect::Create(parent, std::move(name));
    rect.Set_Anchors(min, max);
    rect.Set_Pivot({0.5f, 0.5f});
    rect.Set_Anchored_Position({});
    rect.Set_Size_Delta({});
    return rect;
}

engine::UI_Image& Screen_Kit::Image(engine::UI_Rect& rect, std::string_view sprite, bool is_Sliced)
{
    engine::UI_Image& image = rect.Get_Object().Add_Component<engine::UI_Image>();
    image.Set_Sprite(sprite);
    image.Set_Sliced(is_Sliced);
    return image;
}

engine::UI_Image& Screen_Kit::Plain(engine::UI_Rect& rect, engine::Color color)
{
    engine::UI_Image& image = rect.Get_Object().Add_Component<engine::UI_Image>();
    image.Set_Color(color);
    return image;
}

engine::UI_Text& Screen_Kit::Text(engine::UI_Rect& rect, std::string_view text, float font_Size,
                                  engine::UI_Align alignment, engine::Color color)
{
    engine::UI_Text& label = rect.Get_Object().Add_Component<engine::UI_Text>();
    label.Set_Text(text);
    label.Set_Font_Size(font_Size);
    label.Set_Alignment(alignment);
    label.Set_Color(color);
    // Labels lie on top of buttons, so they must not take the pointer from them.
    label.Set_Raycast_Target(false);
    // A text too long for its rect may shrink, but not below this share of its asked size.
    label.Set_Shrink_To_Fit(font_Size * k_Min_Text_Scale);
    return label;
}

// An empty label creates no text child, which is how the composed buttons below leave room for
// their own icon and label. The click handler is left to the caller.
engine::UI_Button& Screen_Kit::Button(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                      engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                                      std::string_view label, float font_Size)
{
    engine::UI_Rect& rect = Element(parent, std::move(name), anchor, position, size);
    Image(rect, sprite, true);
    if (!label.empty()) {
        engine::UI_Rect& text_Rect = Stretch(rect.Get_Object(), "Label");
        Text(text_Rect, label, font_Size, engine::UI_Align::Middle_Center).Set_Bold(true);
    }
    return rect.Get_Object().Add_Component<engine::UI_Button>();
}

// The icon's size and its slight lift both follow the button's size: at size 100 and a share of
// 0.6 it is 60 wide and sits 2 above the middle. Without has_Cooldown the cooldown part stays
// unset, so it must be checked before use.
Screen_Kit::Round_Button_Parts Screen_Kit::Round_Button(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                                       engine::Vec2 position, float size, std::string_view icon,
                                                       bool has_Cooldown, float icon_Share)
{
    Round_Button_Parts parts;
    parts.m_Button = &Button(parent, std::move(name), anchor, position, {size, size}, "ui/button_round", {}, 0.0f);
    engine::UI_Rect& picture = Element(parts.m_Button->Get_Object(), "Icon", {0.5f, 0.5f}, {0.0f, size * 0.02f},
                                       {size * icon_Share, size * icon_Share});
    parts.m_Icon = &Image(picture, icon);
    parts.m_Icon->Set_Raycast_Target(false);
    parts.m_Icon->Set_Preserve_Aspect(true);
    if (has_Cooldown) {
        engine::UI_Rect& disc = Stretch(parts.m_Button->Get_Object(), "Cooldown");
        parts.m_Cooldown = &Image(disc, "ui/cooldown");
        parts.m_Cooldown->Set_Raycast_Target(false);
        parts.m_Cooldown->Set_Fill_Method(engine::Fill_Method::Radial_360);
        // Starts with no cooldown showing; whoever runs the cooldown raises the amount.
        parts.m_Cooldown->Set_Fill_Amount(0.0f);
    }
    return parts;
}

Screen_Kit::Icon_Button_Parts Screen_Kit::Icon_Button(engine::Scene_Object& parent, std::string name, engine::Vec2 anchor,
                                                     engine::Vec2 position, engine::Vec2 size, std::string_view sprite,
                                                     std::string_view icon, float font_Size)
{
    Icon_Button_Parts parts;
    parts.m_Button = &Button(parent, std::move(name), anchor, position, size, sprite, {}, 0.0f);
    // The icon leaves 28 of the height free and stops growing at 52: a height of 72 gives 44, a
    // height of 90 gives 52. The height must be above 28.
    const float side = std::min(size.y - 28.0f, 52.0f);
    engine::UI_Rect& picture = Element(parts.m_Button->Get_Object(), "Icon", {0.0f, 0.5f}, {16.0f, 2.0f}, {side, side});
    Image(picture, icon).Set_Raycast_Target(false);
    engine::UI_Rect& label = Element(parts.m_Button->Get_Object(), "Label", {1.0f, 0.5f}, {-12.0f, 2.0f},
                                     {size.x - side - 40.0f, size.y - 20.0f});
    parts.m_Label = &Text(label, "", font_Size, engine::UI_Align::Middle_Center);
    parts.m_Label->Set_Bold(true);
    return parts;
}

// Starts hidden, and the caller switches the returned object on and off. The cover dims the button
// but doesn't take the pointer, so a covered button can still be clicked and its handler has to do
// its own checks.
engine::Scene_Object& Screen_Kit::Cover(engine::UI_Button& button)
{
    engine::UI_Rect& cover = Stretch(button.Get_Object(), "Cover");
    Plain(cover, engine::Color{0.05f, 0.04f, 0.12f, 0.55f}).Set_Raycast_Target(false);
    cover.Get_Object().Set_Active(false);
    return cover.Get_Object();
}

Screen_Kit::Popup_Parts Screen_Kit::Popup(engine::UI_Rect& root, engine::Vec2 size, bool has_Close)
{
    Popup_Parts parts;
    // The root is switched off before anything is added and is still off on return; the caller
    // activates it to open the popup.
    root.Get_Object().Set_Active(false);
    Plain(root, k_Backdrop);
    parts.m_Box = &Element(root.Get_Object(), "Panel", {0.5f, 0.5f}, {0.0f, -20.0f}, size);
    Image(*parts.m_Box, "ui/panel", true);
    engine::Scene_Object& box = parts.m_Box->Get_Object();
    parts.m_Animator = &box.Add_Component<engine::UI_Animator>();
    engine::UI_Panel_Clips::Add_To(*parts.m_Animator);
    // Runs the opening and closing on real time, so a popup also animates while the game's time
    // stands still.
    parts.m_Animator->Set_Time_Kind(engine::Time_Kind::Real);
    // Keeps 20 free on both sides of a narrow box and stops at 420: a width of 400 gives 360, a
    // width of 600 gives 420. The lift of 24 raises the header above the box's top edge.
    parts.m_Txt_Title = &Header(box, std::min(size.x - 40.0f, 420.0f), 24.0f);
    parts.m_Txt_Title->Set_Font_Size(30.0f);
    // Without has_Close the button's handle stays unset, and the popup needs another way to close.
    if (has_Close) parts.m_Btn_Close = &Close_Button(box);
    return parts;
}

// Hangs from the top middle of the parent, so a row further down needs a more negative y. Across
// the 440 the icon spans 14 to 66, the label 84 to 304 and the switch 328 to 424. Icon and label
// are blank until Show is called.
Screen_Kit::Switch_Row Screen_Kit::Build_Switch_Row(engine::Scene_Object& parent, std::string name, float y)
{
    Switch_Row row;
    engine::UI_Button& button = Button(parent, std::move(name), {0.5f, 1.0f}, {0.0f, y}, {440.0f, 76.0f}, "ui/panel_inner", {}, 0.0f);
    row.m_Button = &button;
    engine::UI_Rect& icon = Element(button.Get_Object(), "Icon", {0.0f, 0.5f}, {14.0f, 0.0f}, {52.0f, 52.0f});
    row.m_Icon = &Image(icon, "");
    row.m_Icon->Set_Raycast_Target(false);
    engine::UI_Rect& label = Element(button.Get_Object(), "Label", {0.0f, 0.5f}, {84.0f, 0.0f}, {220.0f, 44.0f});
    row.m_Label = &Text(label, "", 28.0f, engine::UI_Align::Middle_Left);
    engine::UI_Rect& toggle = Element(button.Get_Object(), "Switch", {1.0f, 0.5f}, {-16.0f, 0.0f}, {96.0f, 48.0f});
    row.m_Switch = &Image(toggle, "ui/toggle_on");
    row.m_Switch->Set_Raycast_Target(false);
    return row;
}

// Draws the given state without storing it: the setting itself stays with the caller, who calls
// this again after each change.
void Screen_Kit::Switch_Row::Show(bool is_On, std::string_view on_Icon, std::string_view off_Icon, const std::string& label) const
{
    if (engine::UI_Image* icon = m_Icon.Get()) icon->Set_Sprite(std::string(is_On ? on_Icon : off_Icon));
    if (engine::UI_Image* toggle = m_Switch.Get()) toggle->Set_Sprite(is_On ? "ui/toggle_on" : "ui/toggle_off");
    Set_Text(m_Label, label);
}

const std::string& Screen_Kit::Switch_Row::Get_Icon() const
{
    // Returned by reference, so the empty answer needs a string that outlives the call; Text_Of
    // does the same.
    static const std::string k_None;
    const engine::UI_Image* icon = m_Icon.Get();
    return icon ? icon->Get_Sprite_Name() : k_None;
}

// Only the look and place of the button: the caller adds the click, as Quest_Row_Kit::Build_Box
// does.
engine::UI_Button& Screen_Kit::Close_Button(engine::Scene_Object& panel)
{
    engine::UI_Button& button =
        Button(panel, "Btn_Close", {1.0f, 1.0f}, {-12.0f, -12.0f}, {56.0f, 56.0f}, "ui/button_round", {}, 0.0f);
    engine::UI_Rect& icon = Element(button.Get_Object(), "Icon", {0.5f, 0.5f}, {}, {32.0f, 32.0f});
    Image(icon, "icon/close").Set_Raycast_Target(false);
    return button;
}

// The lift raises the header above the panel's top edge, and a negative one would lower it. The
// title is 110 narrower than the header, so width must be more than that: 540 leaves 430.
engine::UI_Text& Screen_Kit::Header(engine::Scene_Object& panel, float width, float lift)
{
    engine::UI_Rect& header = Element(panel, "Header", {0.5f, 1.0f}, {0.0f, lift}, {width, 84.0f});
    header.Set_Pivot({0.5f, 1.0f});
    Image(header, "ui/header", true);
    engine::UI_Rect& title = Element(header.Get_Object(), "Title", {0.5f, 0.5f}, {0.0f, 6.0f}, {width - 110.0f, 52.0f});
    engine::UI_Text& text = Text(title, "", 34.0f, engine::UI_Align::Middle_Center);
    text.Set_Bold(true);
    return text;
}

const std::string& Screen_Kit::Text_Of(const engine::Handle<engine::UI_Text>& text)
{
    static const std::string k_No_Text;
    const engine::UI_Text* label = text.Get();
    return label ? label->Get_Text() : k_No_Text;
}

void Screen_Kit::Set_Text(const engine::Handle<engine::UI_Text>& text, const std::string& value)
{
    if (engine::UI_Text* label = text.Get()) label->Set_Text(value);
}

void Screen_Kit::Set_Shown(const engine::Handle<engine::Scene_Object>& object, bool is_Shown)
{
    // Acts on a real change alone, so it can be called repeatedly without switching the object
    // again. It compares the object's own flag, as Is_Shown does, which says nothing about whether
    // a parent is hidden.
    if (engine::Scene_Object* target = object.Get(); target && target->Is_Active_Self() != is_Shown) target->Set_Active(is_Shown);
}

bool Screen_Kit::Is_Shown(const engine::Handle<engine::Scene_Object>& object)
{
    const engine::Scene_Object* target = object.Get();
    return target && target->Is_Active_Self();
}

// The language is read at the time of the call and the result is a copy, so a label already filled
// keeps its old language until its text is set again.
std::string Screen_Kit::Pick(std::string_view english, std::string_view vietnamese)
{
    return std::string(DataSaved::Is_Vietnamese_Lang() ? vietnamese : english);
}

std::string Screen_Kit::Pick(const Model_Name& name) { return Pick(name.name_EN, name.name_VI); }

// Falls back to the key itself when there is no content or no such entry, so a gap is visible on
// screen and the caller still gets a text.
std::string Screen_Kit::Get_Text(std::string_view key)
{
    const Game_Content* content = Utils::Get_Content();
    if (const Model_Name* text = content ? content->Find_Panel_Text(key) : nullptr) return Pick(*text);
    // The first argument includes the key, so one missing text doesn't silence the warning for
    // another.
    engine::Log::Warning_Once(std::string("panel text ") + std::string(key), "the content names no panel text '", key,
                              "' (content/texts.json, m_Panel_Texts); the key is shown instead");
    return std::string(key);
}

// Replaces {0}, {1} and so on with the values in order, wherever and however often they occur:
// "{0}/{1}" with 2 and 5 gives "2/5". A mark without a value stays in the text, and a value
// without a mark is dropped.
std::string Screen_Kit::Format_Text(std::string_view key, std::initializer_list<std::string_view> values)
{
    std::string text = Get_Text(key);
    int index = 0;
    for (std::string_view value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // The search resumes after the inserted value; otherwise a value that contains its own
        // mark would be replaced without end.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

// The sprite numbers are positions in Currency_Sprites, so a label showing this text needs that
// list. A price of 50 and 2 gives "<sprite=0> 50  <sprite=1> 2"; a part of 0 is left out, and with
// both left out the text says free.
std::string Screen_Kit::Price_Text(const Model_Price& price)
{
    std::string text;
    if (price.price_Coin > 0) text = "<sprite=0> " + std::to_string(price.price_Coin);
    if (price.price_Energy > 0) {
        if (!text.empty()) text += "  ";
        text += "<sprite=1> " + std::to_string(price.price_Energy);
    }
    return text.empty() ? Get_Text("Free") : text;
}

std::string Screen_Kit::Refund_Text(const Model_Price& refund)
{
    // Stops here because Price_Text would turn an empty refund into the text for free.
    if (refund.price_Coin <= 0 && refund.price_Energy <= 0) return {};
    return "+ " + Price_Text(refund);
}

// Levels count from 0 in the data and from 1 on screen, so level 0 is shown as 1. The temporary
// string lasts until Format_Text returns, which is long enough for the view passed to it.
std::string Screen_Kit::Level_Text(int level) { return Format_Text("Level", {std::to_string(level + 1)}); }

std::string Screen_Kit::Requirement_Text(const Model_Requirement& requirement)
{
    return Format_Text("Needs", {Requirement_Name(requirement)});
}

std::string Screen_Kit::Requirement_Name(const Model_Requirement& requirement)
{
    // A requirement's level counts from 1 while the turret data counts from 0: level 3 looks up
    // entry 2, and Level_Text adds the 1 back to show 3. The lower bound keeps the lookup from
    // going negative.
    const Model_Info_Turret needed = Utils::Get_Data_Info_Turret(requirement.type_Turret, std::max(0, requirement.level - 1));
    return Pick(needed.model_Names) + " " + Level_Text(requirement.level - 1);
}

// An empty result means the player can pay; having exactly the price is enough. When both are
// short, the coins are the reason given, as they are tested first.
std::string Screen_Kit::Shortfall_Text(const Data_Player& data_Player, const Model_Price& price)
{
    if (data_Player.Get_Sum_Coin() < price.price_Coin) return Get_Text("Not_Enough_Gold");
    if (data_Player.Get_Sum_Energy() < price.price_Energy) return Get_Text("Not_Enough_Energy");
    return {};
}

const std::vector<std::string>& Screen_Kit::Currency_Sprites()
{
    // The order is fixed by the sprite numbers that Price_Text writes: coin at 0, energy at 1.
    static const std::vector<std::string> k_Sprites{"icon/coin", "icon/energy"};
    return k_Sprites;
}

// Works the size out from the current screen and the canvas's scaling settings, which Screen_Fit
// relies on right after a resize. A screen of 1920 by 1080 at a scale of 1.5 is 1280 by 720 canvas
// units.
engine::Vec2 Screen_Kit::Get_Canvas_Size(const engine::UI_Canvas& canvas)
{
    const engine::Vec2 screen = engine::Screen::Get_Size().To_Vec2();
    const float scale = engine::UI_Canvas::Compute_Scale(screen, canvas.Get_Reference_Resolution(),
                                                         canvas.Get_Match_Width_Or_Height(), canvas.Is_Scale_With_Screen());
    // A scale of 0 can't be divided by, so the reference size stands in.
    return scale > 0.0f ? screen / scale : canvas.Get_Reference_Resolution();
}

// Null when the controller or the player manager doesn't exist, so callers must check the result.
Data_Player* Screen_Kit::Get_Human()
{
    const Game_Controller* controller = Game_Controller::Instance();
    const Player_Manager* players = Player_Manager::Instance();
    return controller && players ? players->Get_Data_Player(controller->Get_Player_Curr()) : nullptr;
}

const Data_HUD& Screen_Kit::Get_HUD()
{
    // Used when there is no Data_In_Game; being static, it keeps the returned reference valid.
    static const Data_HUD k_Defaults;
    const Data_In_Game* data = Data_In_Game::Instance();
    return data ? data->Get_Content().m_Data_HUD : k_Defaults;
}
