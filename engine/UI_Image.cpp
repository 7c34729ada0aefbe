// Interface images: sprite look-up, fill, slicing, aspect fitting and their screen commands.
#include "engine/UI_Image.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Sprite_Atlas.h"
#include "engine/UI_Rect.h"

namespace engine {

// Draws a sprite or, without one, a plain rectangle, cut by the fill amount. A sprite set by name
// is looked up on first use and again when the active atlas changes; one set by pointer stays
// fixed. Emit settles colour, area and fill, then has the draw context place the command on the
// screen.
void UI_Image::Set_Sprite(std::string_view name)
{
    m_Sprite_Name = name;
    m_By_Name = !name.empty();
    m_Frame = nullptr;
    m_Frame_Atlas = nullptr;
}

void UI_Image::Set_Sprite(const Sprite_Frame* frame)
{
    m_Sprite_Name = frame ? frame->m_Name : std::string();
    // Stops atlas look-ups from replacing this frame. Only the pointer is kept, so the frame must
    // outlive its use here.
    m_By_Name = false;
    m_Frame = frame;
    m_Frame_Atlas = nullptr;
}

const Sprite_Frame* UI_Image::Get_Sprite() const
{
    // The atlas is remembered even when the name is not found, so a miss is not searched for again
    // until the atlas changes.
    if (m_By_Name && m_Frame_Atlas != Sprite_Atlas::Get_Active()) {
        m_Frame_Atlas = Sprite_Atlas::Get_Active();
        m_Frame = Sprite_Atlas::Find_Active(m_Sprite_Name);
        if (!m_Frame && m_Frame_Atlas)
            Log::Warning_Once("ui_sprite:" + m_Sprite_Name, "interface image '", Get_Object().Get_Name(),
                              "' names sprite '", m_Sprite_Name, "', which the atlas does not have");
    }
    return m_Frame;
}

// NaN counts as empty.
void UI_Image::Set_Fill_Amount(float amount) { m_Fill_Amount = std::isnan(amount) ? 0.0f : Clamp01(amount); }

void UI_Image::Set_Native_Size()
{
    const Sprite_Frame* frame = Get_Sprite();
    UI_Rect* rect = Get_Component<UI_Rect>();
    // Without a frame or a rectangle the size stays as it was.
    if (!frame || !rect) return;
    rect->Set_Size_Delta({static_cast<float>(frame->m_Width), static_cast<float>(frame->m_Height)});
}

void UI_Image::Emit(Draw_List& list, const UI_Draw_Context& context)
{
    Color color = Get_Draw_Color(context);
    Rect area = context.m_Local_Rect;
    // Past this point the height is positive, which the aspect division below relies on.
    if (color.a <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return;
    if (m_Fill_Method != Fill_Method::None && m_Fill_Amount <= 0.0f) return;
    Draw_Command command;
    command.m_Color = color;
    if (!Has_Sprite()) {
        // The renderer fills plain rectangles whole, so straight fills are cut here.
        command.m_Kind = Draw_Kind::Filled_Rect;
        // The origin stays put, so the left part remains: 200 wide at 0.25 draws 50. Vertical
        // fills likewise keep the bottom.
        if (m_Fill_Method == Fill_Method::Horizontal) area.width *= m_Fill_Amount;
        else if (m_Fill_Method == Fill_Method::Vertical) area.height *= m_Fill_Amount;
        else if (m_Fill_Method == Fill_Method::Radial_360) {
            command.m_Fill_Method = m_Fill_Method;
            command.m_Fill_Amount = m_Fill_Amount;
        }
        context.Place(area, command);
        list.Add(std::move(command));
        return;
    }
    const Sprite_Frame* frame = Get_Sprite();
    // A sprite that cannot be resolved draws nothing, not a plain rectangle.
    if (!frame) return;
    if (m_Preserve_Aspect && frame->m_Width > 0 && frame->m_Height > 0) {
        float aspect = static_cast<float>(frame->m_Width) / static_cast<float>(frame->m_Height);
        Vec2 centre = area.Center();
        // Shrinks the side that is too long, then centres again: a square frame in a 200 by 100
        // area becomes 100 by 100, moved right by 50.
        if (area.width / area.height > aspect) area.width = area.height * aspect;
        else area.height = area.width / aspect;
        area.x = centre.x - area.width * 0.5f;
        area.y = centre.y - area.height * 0.5f;
    }
    command.m_Kind = Draw_Kind::Sprite;
    command.m_Sprite = frame;
    command.m_Sliced = m_Sliced && frame->m_Has_Slice;
    // Sprite fills are passed on with the area uncut, unlike the straight fills of plain
    // rectangles.
    command.m_Fill_Method = m_Fill_Method;
    command.m_Fill_Amount = m_Fill_Amount;
    context.Place(area, command);
    list.Add(std::move(command));
}

} // namespace engine
