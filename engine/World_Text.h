// World_Text: a line of text placed in the world (labels over monsters, floating rewards, signs).
#pragma once

#include <string>
#include <string_view>

#include "engine/Draw_List.h"
#include "engine/Math_Types.h"
#include "engine/Text_Shaper.h"
#include "engine/World_Renderer.h"

namespace engine {

enum class Text_Align_X : std::uint8_t { Left, Center, Right };
enum class Text_Align_Y : std::uint8_t { Top, Middle, Baseline, Bottom };

// The object's position is the anchor the alignment refers to: (Center, Middle) centres the line on
// it. The size is the font size in world units (the height of the font's em), so a text keeps its
// size in the world when the camera zooms; the renderer keeps the pictures of texts it has drawn.
class World_Text final : public World_Renderer {
public:
    World_Text() = default;
    explicit World_Text(std::string_view text) : m_Text(text) {}

    const std::string& Get_Text() const { return m_Text; }
    void Set_Text(std::string_view text);
    float Get_Font_Size() const { return m_Font_Size; }
    void Set_Font_Size(float world_Units);
    Font_Weight Get_Weight() const { return m_Weight; }
    void Set_Weight(Font_Weight weight);
    Color Get_Color() const { return m_Color; }
    void Set_Color(Color color) { m_Color = color; }
    void Set_Alignment(Text_Align_X x, Text_Align_Y y) { m_Align_X = x; m_Align_Y = y; }
    Text_Align_X Get_Align_X() const { return m_Align_X; }
    Text_Align_Y Get_Align_Y() const { return m_Align_Y; }

    // Width and line height in world units, measured by the active text shaper (before scaling).
    Vec2 Get_Measured_Size() const;

protected:
    void Emit_World_Commands(Draw_List& list) override;

private:
    std::string m_Text;
    float m_Font_Size = 0.5f;
    Font_Weight m_Weight = Font_Weight::Regular;
    Color m_Color;
    Text_Align_X m_Align_X = Text_Align_X::Center;
    Text_Align_Y m_Align_Y = Text_Align_Y::Middle;
    // Measuring shapes the text, so it is redone only when the text, size, weight or shaper changes.
    mutable Vec2 m_Measured;
    mutable const Text_Shaper* m_Measured_By = nullptr;
    mutable bool m_Measure_Dirty = true;
};

} // namespace engine
