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
// it anew, so lines do not jump while a panel pops open. Text running past its rectangle is still drawn,
// unless it is set to shrink to fit.
//
// Shrinking to fit is how labels stay inside cards, tabs and buttons at every window size: a text that
// does not fit its rectangle at its font size is laid out at the largest smaller whole-pixel size that
// fits, never below its minimum. Fitting means every line within the width (wrapped lines when wrapping
// is on, without breaking inside a word) and the whole block within the height. A text that does not fit
// even at the minimum is drawn at the minimum (breaking inside words if it must) and reads as
// overflowing, which the interface tests look for.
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

    // Shrink to fit (above): the smallest size it may take, in canvas units; 0 turns it off (the default),
    // and a minimum above the font size is taken as the font size.
    void Set_Shrink_To_Fit(float min_Font_Size);
    float Get_Min_Font_Size() const { return m_Min_Font_Size; }
    bool Is_Shrink_To_Fit() const { return m_Min_Font_Size > 0.0f; }
    // Lays the text out for a rectangle of `size` canvas units at `canvas_Scale`, as drawing does, and
    // answers whether it fits there. Drawing calls it with the element's own rectangle.
    bool Fit_Into(Vec2 size, float canvas_Scale);
    // The font size of the last fitted layout (the set size unless it had to shrink), and whether that
    // layout ran past its rectangle.
    float Get_Fitted_Font_Size() const { return m_Fitted_Font_Size > 0.0f ? m_Fitted_Font_Size : m_Font_Size; }
    bool Is_Overflowing() const { return m_Is_Overflowing; }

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
        // Only texts that shrink depend on the height; the others keep one layout for every height.
        float m_Height = -1.0f;
        float m_Scale = 0.0f;
        const Text_Shaper* m_Shaper = nullptr;
        const Sprite_Atlas* m_Atlas = nullptr;
        bool operator==(const Layout_Key&) const = default;
    };

    void Changed();
    // `height` matters only to a text that shrinks (<= 0: no limit).
    void Ensure_Layout(float width, float height, float canvas_Scale);
    void Fit_Layout(float width, float height, float canvas_Scale);
    // Lays out at `font_Size`; answers whether a word had to be broken between characters.
    bool Build_Layout(float width, float canvas_Scale, float font_Size);
    // Whether the present layout lies within a rectangle of that size (<= 0: no limit that way).
    bool Is_Within(float width, float height) const;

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
    float m_Min_Font_Size = 0.0f;

    std::uint64_t m_Version = 1;
    std::uint64_t m_Parsed_Version = 0;
    std::vector<UI_Text_Run> m_Runs;
    Layout_Key m_Layout_Key;
    std::vector<Chunk> m_Chunks;
    std::vector<float> m_Line_Widths;
    float m_Line_Height = 0.0f;
    float m_Fitted_Font_Size = 0.0f;
    bool m_Is_Overflowing = false;
};

} // namespace engine
