// Draw_List: what the game asks to be drawn this frame, in world or screen space, for the renderer to execute.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math_Types.h"
#include "engine/Text_Shaper.h"

namespace engine {

struct Sprite_Frame;

enum class Draw_Space : std::uint8_t {
    World,    // world units through the camera; y grows upward
    Screen,   // window pixels (engine/Screen.h); (0, 0) is the top-left, y grows downward
};

enum class Draw_Kind : std::uint8_t {
    Sprite,          // m_Sprite stretched over m_Rect (sliced when the sprite has margins and m_Sliced)
    Filled_Rect,     // m_Rect in m_Color
    Filled_Circle,   // centre m_Rect.x/y, radius m_Rect.width
    Line,            // from (m_Rect.x, m_Rect.y) to (m_Rect.width, m_Rect.height), m_Thickness wide
    Text,            // m_Text at m_Rect (top-left for screen space, baseline-left for world), m_Font_Size
    Clip_Push,       // screen space only: clip later commands to m_Rect until the matching Clip_Pop
    Clip_Pop,
};

enum class Fill_Method : std::uint8_t { None, Horizontal, Vertical, Radial_360 };

// One drawing request. World commands are drawn first, sorted by (sorting layer, order, then the
// order they were added); screen commands follow exactly in the order they were added.
struct Draw_Command {
    Draw_Kind m_Kind = Draw_Kind::Sprite;
    Draw_Space m_Space = Draw_Space::World;
    std::int16_t m_Sorting_Layer = 0;
    std::int32_t m_Order = 0;
    const Sprite_Frame* m_Sprite = nullptr;
    Rect m_Rect;                 // world: lower-left and size in units; screen: top-left and size in pixels
    float m_Rotation = 0.0f;     // degrees, counter-clockwise, about m_Pivot_Point
    Vec2 m_Pivot_Point;          // rotation centre in the same space as m_Rect
    bool m_Flip_X = false;
    bool m_Flip_Y = false;
    bool m_Sliced = false;
    Color m_Color;               // tint (sprites) or fill colour; alpha included
    Fill_Method m_Fill_Method = Fill_Method::None;
    float m_Fill_Amount = 1.0f;  // 0..1, for progress bars and cooldown dials
    float m_Thickness = 1.0f;
    std::string m_Text;          // UTF-8
    float m_Font_Size = 16.0f;   // pixels (screen) or world units (world)
    Font_Weight m_Font_Weight = Font_Weight::Regular;
};

class Draw_List {
public:
    void Clear() { m_Commands.clear(); }
    Draw_Command& Add(Draw_Command command)
    {
        m_Commands.push_back(std::move(command));
        return m_Commands.back();
    }
    const std::vector<Draw_Command>& Get_Commands() const { return m_Commands; }
    std::size_t Size() const { return m_Commands.size(); }

private:
    std::vector<Draw_Command> m_Commands;
};

// Anything that draws: the world's sprite renderers, the interface canvas, debug overlays. Sources
// are asked for their commands only when a picture is actually made (never in headless runs), in the
// order of their priority and then of registration.
class Draw_Source {
public:
    virtual ~Draw_Source() = default;
    virtual void Emit_Draw_Commands(Draw_List& list) = 0;
    virtual int Get_Draw_Priority() const { return 0; }
};

// Where sources sign up to be drawn; the renderer reads it when it makes a picture. A source removes
// itself before it is destroyed (components do so in On_Disable).
class Draw_Sources {
public:
    static void Add(Draw_Source* source);
    static void Remove(Draw_Source* source);
    // Sorted by priority, then by the order of adding.
    static std::vector<Draw_Source*> Get_Sorted();
    static std::size_t Count();
};

} // namespace engine
