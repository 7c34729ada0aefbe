// Camera: the orthographic view of the world, and the conversions between world units and window pixels.
#pragma once

#include "engine/Component.h"
#include "engine/Math_Types.h"

namespace engine {

// Looks along -z at its object's x and y; the object's rotation and depth do not turn or move the view.
// The view is 2 × orthographic size / zoom units high and as wide as the picture's aspect asks
// (Screen::Get_Size()), so a wider window shows more of the world, never a stretched one. Window
// pixels count from the top-left with y down; world units from the origin with y up.
class Camera final : public Component {
public:
    ~Camera() override;

    float Get_Orthographic_Size() const { return m_Orthographic_Size; }
    // Half the view height in world units at zoom 1; values that are not positive are refused.
    void Set_Orthographic_Size(float half_Height);
    float Get_Zoom() const { return m_Zoom; }
    // 2 shows half as much of the world; values that are not positive are refused.
    void Set_Zoom(float zoom);
    Color Get_Background_Color() const { return m_Background_Color; }
    void Set_Background_Color(Color color) { m_Background_Color = color; }

    float Get_Half_Height() const { return m_Orthographic_Size / m_Zoom; }
    float Get_Half_Width() const { return Get_Half_Height() * Get_Aspect(); }
    float Get_Aspect() const;
    float Get_Pixels_Per_Unit() const;
    Vec2 Get_Center() const { return Get_Object().Get_Position_2D(); }

    Vec2 World_To_Screen(Vec2 world) const;
    Vec2 Screen_To_World(Vec2 screen) const;
    Rect Get_Visible_World_Rect() const;

    void On_Enable() override;
    void On_Disable() override;

    // The camera the world is drawn through: the first enabled camera whose object is tagged
    // "MainCamera", else the first enabled camera; nullptr when there is none. Ask again each frame
    // rather than keeping the pointer.
    static Camera* Get_Main();

private:
    float m_Orthographic_Size = 5.0f;
    float m_Zoom = 1.0f;
    Color m_Background_Color = Color::From_Bytes(18, 16, 40);
};

} // namespace engine
