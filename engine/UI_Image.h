// UI_Image: a sprite (or a plain coloured rectangle) stretched, sliced, filled or fitted over its element.
#pragma once

#include <string>
#include <string_view>

#include "engine/Draw_List.h"
#include "engine/UI_Graphic.h"

namespace engine {

class Sprite_Atlas;

// A sprite named but not found draws nothing (runs without art have no atlas); an image with no sprite
// at all draws its colour, which is what dimming backgrounds and plain panels use.
class UI_Image final : public UI_Graphic {
public:
    // Looked up in the active atlas when drawn, so it may be set before the atlas loads.
    void Set_Sprite(std::string_view name);
    // A frame of the loaded atlas (valid for the whole run); nullptr clears the sprite.
    void Set_Sprite(const Sprite_Frame* frame);
    const std::string& Get_Sprite_Name() const { return m_Sprite_Name; }
    const Sprite_Frame* Get_Sprite() const;
    bool Has_Sprite() const { return m_By_Name || m_Frame; }

    Fill_Method Get_Fill_Method() const { return m_Fill_Method; }
    void Set_Fill_Method(Fill_Method method) { m_Fill_Method = method; }
    float Get_Fill_Amount() const { return m_Fill_Amount; }
    // Clamped to 0..1; a value that is not a number empties the fill.
    void Set_Fill_Amount(float amount);
    bool Is_Sliced() const { return m_Sliced; }
    void Set_Sliced(bool sliced) { m_Sliced = sliced; }
    bool Is_Preserve_Aspect() const { return m_Preserve_Aspect; }
    void Set_Preserve_Aspect(bool preserve) { m_Preserve_Aspect = preserve; }

    // Sizes the element to the sprite's pixels (one canvas unit per pixel).
    void Set_Native_Size();

    void Emit(Draw_List& list, const UI_Draw_Context& context) override;

private:
    std::string m_Sprite_Name;
    bool m_By_Name = false;
    mutable const Sprite_Frame* m_Frame = nullptr;
    mutable const Sprite_Atlas* m_Frame_Atlas = nullptr;
    Fill_Method m_Fill_Method = Fill_Method::None;
    float m_Fill_Amount = 1.0f;
    bool m_Sliced = false;
    bool m_Preserve_Aspect = false;
};

} // namespace engine
