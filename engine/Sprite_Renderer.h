// Sprite_Renderer: draws one atlas picture at its object's place in the world.
#pragma once

#include <string>
#include <string_view>

#include "engine/Draw_List.h"
#include "engine/Math_Types.h"
#include "engine/World_Renderer.h"

namespace engine {

class Sprite_Atlas;
struct Sprite_Frame;

enum class Sprite_Draw_Mode : std::uint8_t {
    Simple,   // the picture stretched over its size
    Sliced,   // nine-slice: corners at their native size, edges and centre stretched (needs slice margins)
};

// The picture is placed with its pivot on the object's world position, sized by the frame (pixels per
// unit) or by an explicit size, scaled by the object's world scale, and turned by its world rotation.
// A negative x scale and Flip X both mirror it about the pivot (together they cancel). Pictures are
// named in the active atlas, or given as a frame of it, which lives for the whole run.
class Sprite_Renderer final : public World_Renderer {
public:
    Sprite_Renderer() = default;
    explicit Sprite_Renderer(std::string_view sprite_Name) { Set_Sprite(sprite_Name); }

    // By name: looked up in the active atlas when drawn; a missing name draws nothing (logged once).
    void Set_Sprite(std::string_view name);
    void Set_Frame(const Sprite_Frame* frame);
    const std::string& Get_Sprite_Name() const { return m_Sprite_Name; }
    // The frame that would be drawn now, or nullptr.
    const Sprite_Frame* Get_Frame() const;

    Color Get_Color() const { return m_Color; }
    void Set_Color(Color color) { m_Color = color; }
    // Multiplies the colour's alpha; fades tween this rather than the tint.
    float Get_Alpha() const { return m_Alpha; }
    void Set_Alpha(float alpha) { m_Alpha = Clamp01(alpha); }
    bool Get_Flip_X() const { return m_Flip_X; }
    void Set_Flip_X(bool flip) { m_Flip_X = flip; }
    bool Get_Flip_Y() const { return m_Flip_Y; }
    void Set_Flip_Y(bool flip) { m_Flip_Y = flip; }
    // World size before the object's scale; (0, 0) means the frame's own size.
    Vec2 Get_Size() const { return m_Size; }
    void Set_Size(Vec2 size) { m_Size = size; }
    Sprite_Draw_Mode Get_Draw_Mode() const { return m_Draw_Mode; }
    void Set_Draw_Mode(Sprite_Draw_Mode mode) { m_Draw_Mode = mode; }
    void Set_Fill(Fill_Method method, float amount) { m_Fill_Method = method; m_Fill_Amount = Clamp01(amount); }
    Fill_Method Get_Fill_Method() const { return m_Fill_Method; }
    float Get_Fill_Amount() const { return m_Fill_Amount; }

    // The drawn picture's axis-aligned box in the world (rotation included); empty without a frame.
    Rect Get_Bounds() const;

protected:
    void Emit_World_Commands(Draw_List& list) override;

private:
    bool Build_Command(Draw_Command& command) const;

    std::string m_Sprite_Name;
    const Sprite_Frame* m_Frame = nullptr;
    // Name lookups are kept until the active atlas changes.
    mutable const Sprite_Frame* m_Found_Frame = nullptr;
    mutable const Sprite_Atlas* m_Found_In = nullptr;
    bool m_Missing_Reported = false;
    const Sprite_Atlas* m_Missing_Reported_For = nullptr;
    Color m_Color;
    float m_Alpha = 1.0f;
    bool m_Flip_X = false;
    bool m_Flip_Y = false;
    Vec2 m_Size;
    Sprite_Draw_Mode m_Draw_Mode = Sprite_Draw_Mode::Simple;
    Fill_Method m_Fill_Method = Fill_Method::None;
    float m_Fill_Amount = 1.0f;
};

} // namespace engine
