// UI_Graphic: an interface element that draws (image or text) and can take pointer hits.
#pragma once

#include "engine/Component.h"
#include "engine/Draw_List.h"
#include "engine/Handle.h"
#include "engine/Math_Types.h"

namespace engine {

struct UI_Transform;
class UI_Selectable;

// What a graphic needs to turn its element-space rectangle into screen commands.
struct UI_Draw_Context {
    float m_Scale = 1.0f;           // window pixels per canvas unit
    float m_Canvas_Height = 0.0f;   // canvas units, to turn y upward into window y downward
    float m_Alpha = 1.0f;           // the element's group alpha
    const UI_Transform* m_Transform = nullptr;
    Rect m_Local_Rect;              // the element's rectangle in its own space

    // Sets a screen command's rectangle, rotation, rotation centre and mirroring so that it covers
    // `local` (element space) as the element's transform places it.
    void Place(const Rect& local, Draw_Command& command) const;
    // Window pixels per element unit upward (scale of text and inline pictures).
    float Get_Pixel_Scale() const;
};

// Every graphic has a colour; a control (button) may tint it. Graphics that are raycast targets are what
// pointer hits land on; a graphic that draws nothing (a transparent hit area) still takes hits.
class UI_Graphic : public Component {
public:
    Color Get_Color() const { return m_Color; }
    virtual void Set_Color(Color color);
    bool Is_Raycast_Target() const { return m_Raycast_Target; }
    void Set_Raycast_Target(bool target) { m_Raycast_Target = target; }
    // The tint drawn now: the state colour of the control that tints this graphic, else the set tint.
    Color Get_Tint() const;
    void Set_Tint(Color tint) { m_Tint = tint; }
    // The control whose state (normal, hovered, pressed, disabled) tints this graphic when it is drawn.
    void Set_Tint_Source(const UI_Selectable* control);
    bool Is_Tinted_By(const UI_Selectable* control) const { return m_Tint_Source.Refers_To(control) && m_Tint_Source; }

    virtual void Emit(Draw_List& list, const UI_Draw_Context& context) = 0;

protected:
    // Colour times tint, with the group alpha.
    Color Get_Draw_Color(const UI_Draw_Context& context) const;
    Color Tinted(Color color, const UI_Draw_Context& context) const;

    Color m_Color;
    Color m_Tint;
    Handle<const UI_Selectable> m_Tint_Source;
    bool m_Raycast_Target = true;
};

} // namespace engine
