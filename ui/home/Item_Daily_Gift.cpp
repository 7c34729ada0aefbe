// Item_Daily_Gift: building a day's tile and showing its state and reward.
#include "ui/home/Item_Daily_Gift.h"

#include "engine/Scene_Object.h"
#include "engine/UI_Image.h"
#include "engine/UI_Rect.h"
#include "engine/UI_Text.h"
#include "ui/home/Home_Kit.h"
#include "ui/match/Screen_Kit.h"

namespace {
// Builds a day's tile once and then redraws it from a Look as its state changes. Building takes
// the tile and icon sizes as arguments and fills the handles the redraw writes through, so it has
// to come first. The status picks what lies over the tile: a pulsing glow, a dark claimed layer,
// or neither. This empty string backs the icon getter, which returns a reference even when there
// is no icon.
const std::string k_No_Text;
}

Item_Daily_Gift& Item_Daily_Gift::Create(engine::Scene_Object& parent, int day, engine::Vec2 position)
{
    // `day` counts from 0 but the object name from 1, so day 0 becomes "Item_Daily_Gift_1". The
    // stored m_Day stays zero-based.
    engine::UI_Rect& rect = Screen_Kit::Element(parent, "Item_Daily_Gift_" + std::to_string(day + 1), {0.5f, 1.0f}, position, k_Size);
    Item_Daily_Gift& item = rect.Get_Object().Add_Component<Item_Daily_Gift>();
    item.m_Day = day;
    item.Build(rect.Get_Object(), k_Size, 64.0f);
    return item;
}

// The order of creation is the order of the children: the glow first, then the back, the texts and
// the icon, and the claimed layer last, since it is meant to cover the rest.
void Item_Daily_Gift::Build(engine::Scene_Object& self, engine::Vec2 size, float icon_Size)
{
    engine::UI_Rect& glow = Screen_Kit::Stretch(self, "Highlight");
    // The glow reaches 9 units past the tile on each side, so its rim stays visible around the
    // back plate.
    glow.Set_Left(-9.0f);
    glow.Set_Right(-9.0f);
    glow.Set_Top(-9.0f);
    glow.Set_Bottom(-9.0f);
    Screen_Kit::Image(glow, "home/cell_highlight", true).Set_Raycast_Target(false);
    Home_Kit::Add_Loop(glow.Get_Object(), engine::UI_Animation_Property::Scale, {1.0f, 1.0f}, {1.04f, 1.04f}, 0.5);
    m_Highlight = &glow.Get_Object();
    engine::UI_Rect& back = Screen_Kit::Stretch(self, "Back");
    Screen_Kit::Image(back, "ui/panel_inner", true).Set_Raycast_Target(false);
    // Text boxes are 12 narrower than the tile, which leaves 6 free at each side for any tile
    // size.
    engine::UI_Rect& day = Screen_Kit::Element(self, "Day", {0.5f, 1.0f}, {0.0f, -6.0f}, {size.x - 12.0f, 30.0f});
    m_Txt_Day = &Screen_Kit::Text(day, "", 21.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_Gold);
    m_Txt_Day->Set_Bold(true);
    // Icons above 80 units are raised by 2 and smaller ones by 4; the 64 used by Create gets 4.
    engine::UI_Rect& icon = Screen_Kit::Element(self, "Icon", {0.5f, 0.5f}, {0.0f, icon_Size > 80.0f ? 2.0f : 4.0f}, {icon_Size, icon_Size});
    m_Icon = &Screen_Kit::Image(icon, "");
    m_Icon->Set_Raycast_Target(false);
    // The sprite is chosen later by Show, so pictures of other proportions must fit this square
    // box without being stretched.
    m_Icon->Set_Preserve_Aspect(true);
    engine::UI_Rect& amount = Screen_Kit::Element(self, "Amount", {0.5f, 0.0f}, {0.0f, 8.0f}, {size.x - 12.0f, 32.0f});
    m_Txt_Amount = &Screen_Kit::Text(amount, "", 22.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
    m_Txt_Amount->Set_Bold(true);
    // Keeps the amount, or a character's name, on one line.
    m_Txt_Amount->Set_Wrapping(false);
    engine::UI_Rect& claimed = Screen_Kit::Stretch(self, "Claimed");
    // The tile's own rounded picture, darkened, so the mark keeps the tile's corners.
    engine::UI_Image& shade = Screen_Kit::Image(claimed, "ui/panel_inner", true);
    // An alpha of 150 out of 255 is about 59% black, so the reward stays faintly visible beneath.
    shade.Set_Color(engine::Color::From_Bytes(0, 0, 0, 150));
    shade.Set_Raycast_Target(false);
    engine::UI_Rect& check = Screen_Kit::Element(claimed.Get_Object(), "Check", {0.5f, 0.5f}, {0.0f, 4.0f}, {64.0f, 64.0f});
    Screen_Kit::Image(check, "icon/check").Set_Raycast_Target(false);
    engine::UI_Rect& label = Screen_Kit::Element(claimed.Get_Object(), "Label", {0.5f, 0.0f}, {0.0f, 8.0f}, {size.x - 12.0f, 30.0f});
    m_Txt_Claimed = &Screen_Kit::Text(label, "", 20.0f, engine::UI_Align::Middle_Center, Screen_Kit::k_White);
    m_Txt_Claimed->Set_Bold(true);
    m_Claimed = &claimed.Get_Object();
    // Both overlays start hidden, because the tile has no status to show until the first Show.
    glow.Get_Object().Set_Active(false);
    claimed.Get_Object().Set_Active(false);
}

// Can be called again with any status: each part is set outright, so nothing from the previous
// look remains.
void Item_Daily_Gift::Show(const Look& look)
{
    m_Status = look.m_Status;
    m_Is_Character = look.m_Is_Character;
    Screen_Kit::Set_Text(m_Txt_Day, look.m_Txt_Day);
    Screen_Kit::Set_Text(m_Txt_Amount, look.m_Txt_Amount);
    // A name is longer than an amount; the claimed mark's own line takes the amount's place.
    if (engine::UI_Text* amount = m_Txt_Amount.Get()) {
        amount->Set_Font_Size(look.m_Is_Character ? 17.0f : 22.0f);
        // The amount is switched back on for every other status, so a tile can return from
        // Collected.
        amount->Get_Object().Set_Active(look.m_Status != Status_Collect_Daily::Collected);
    }
    Screen_Kit::Set_Text(m_Txt_Claimed, look.m_Txt_Claimed);
    if (engine::UI_Image* icon = m_Icon.Get()) icon->Set_Sprite(look.m_Icon);
    // The glow needs Prepare_Collect and the claimed layer Collected, so they never show together;
    // any other status shows neither.
    Screen_Kit::Set_Shown(m_Highlight, look.m_Status == Status_Collect_Daily::Prepare_Collect);
    Screen_Kit::Set_Shown(m_Claimed, look.m_Status == Status_Collect_Daily::Collected);
}

const std::string& Item_Daily_Gift::Get_Txt_Amount() const { return Screen_Kit::Text_Of(m_Txt_Amount); }

// Gives the name of the sprite now on the icon, or the empty string when the icon is gone.
const std::string& Item_Daily_Gift::Get_Icon() const
{
    const engine::UI_Image* icon = m_Icon.Get();
    return icon ? icon->Get_Sprite_Name() : k_No_Text;
}
