// UI_Text: UTF-8 interface text with size, colour, alignment, word wrapping, rich-text tags and inline sprites.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/UI_Align_type.h"
#include "engine/UI_Graphic.h"
#include "engine/UI_Rich_Text.h"

namespace engine {

class Sprite_Atlas;
class Text_Shaper;

// Lines are broken at spaces (and inside a word too long for a line); '\n' always breaks. Text is laid
// out in canvas units at the canvas's scale and kept until the text, its settings, its width, the scale
// or the fonts change; an animation scaling the element scales the laid-out text instead of wrapping
// it anew, so lines do not jump while a panel pops open. Text running past its rectangle is still drawn.
class UI_Text final : public UI_Graphic {
public:
    UI_Text();

    const std::string& Get_Text() const { return m_Text; }
    void Set_Text(std::string_view text);
    float Get_Font_Size() const { return m_Font_Size; }
    // Canvas units; sizes that are not positive numbers are refused.
    void Set_Font_Size(float size);
    UI_Align Get_Alignment() const { return m_Alignment; }
    void Set_Alignment(UI_Align alignment);
    bool Is_Wrapping() const { return m_Wrapping; }
    void Set_Wrapping(bool wrapping);
    bool Is_Rich_Text() const { return m_Rich_Text; }
    void Set_Rich_Text(bool rich);
    bool Is_Bold() const { return m_Bold; }
    void Set_Bold(bool bold);
    // Multiplies the font's line height.
    float Get_Line_Spacing() const { return m_Line_Spacing; }
    void Set_Line_Spacing(float spacing);
    // The pictures <sprite=N> tags show: N indexes this list of sprite names (e.g. 0 = "icon/coin").
    void Set_Sprites(std::vector<std::string> sprite_Names);
    const std::vector<std::string>& Get_Sprites() const { return m_Sprites; }
    void Set_Color(Color color) override;

    // Content-size fitting: layout sizes the element to the text (width unwrapped; height at the width).
    void Set_Fit_To_Content(bool width, bool height);
    bool Is_Fit_Width() const { return m_Fit_Width; }
    bool Is_Fit_Height() const { return m_Fit_Height; }

    // The runs the tags give (plain text gives one run).
    const std::vector<UI_Text_Run>& Get_Runs();
    // Size of the laid-out text in canvas units; `width` limits lines when wrapping (<= 0: no limit).
    Vec2 Get_Preferred_Size(float width, float canvas_Scale);
    int Get_Line_Count(float width, float canvas_Scale);

    void Emit(Draw_List& list, const UI_Draw_Context& context) override;

private:
    // One piece of a line in one style: text, or a sprite.
    struct Chunk {
        std::string m_Text;
        int m_Sprite = -1;
        const Sprite_Frame* m_Frame = nullptr;
        Color m_Color;
        bool m_Bold = false;
        int m_Line = 0;
        float m_X = 0.0f;       // from the line's start, canvas units
        float m_Width = 0.0f;
        float m_Height = 0.0f;  // sprites only
    };
    struct Layout_Key {
        std::uint64_t m_Version = 0;
        float m_Width = -1.0f;
        float m_Scale = 0.0f;
        const Text_Shaper* m_Shaper = nullptr;
        const Sprite_Atlas* m_Atlas = nullptr;
        bool operator==(const Layout_Key&) const = default;
    };

    void Changed();
    void Ensure_Layout(float width, float canvas_Scale);
    void Build_Layout(float width, float canvas_Scale);

    std::string m_Text;
    float m_Font_Size = 24.0f;
    UI_Align m_Alignment = UI_Align::Upper_Left;
    bool m_Wrapping = true;
    bool m_Rich_Text = true;
    bool m_Bold = false;
    float m_Line_Spacing = 1.0f;
    std::vector<std::string> m_Sprites;
    bool m_Fit_Width = false;
    bool m_Fit_Height = false;

    std::uint64_t m_Version = 1;
    std::uint64_t m_Parsed_Version = 0;
    std::vector<UI_Text_Run> m_Runs;
    Layout_Key m_Layout_Key;
    std::vector<Chunk> m_Chunks;
    std::vector<float> m_Line_Widths;
    float m_Line_Height = 0.0f;
};

} // namespace engine
