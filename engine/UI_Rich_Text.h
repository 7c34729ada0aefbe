// UI_Rich_Text: splits interface text with colour, bold and inline sprite tags into runs of one style.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math_Types.h"

namespace engine {

// One stretch of text in one style, or one inline sprite.
struct UI_Text_Run {
    std::string m_Text;     // UTF-8; empty for a sprite
    Color m_Color;
    bool m_Bold = false;
    int m_Sprite = -1;      // index into the text's sprite list, or -1 for text

    bool operator==(const UI_Text_Run&) const = default;
};

// Tags (names in any letter case):
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>   colours nest; alpha multiplies the base alpha
//   <b> ... </b>                                         bold nests
//   <sprite=N>                                           picture N of the text's sprite list
// Colour and bold are independent, so they need not close in order, and an unclosed tag runs to the
// end. Anything else between angle brackets (an unknown tag, a bad colour, a sprite index past the
// list, a closing tag with nothing open, a lone '<') is kept as plain text, so broken authored texts
// show what is wrong instead of failing.
class UI_Rich_Text {
public:
    static std::vector<UI_Text_Run> Parse(std::string_view text, Color base_Color, bool base_Bold, int sprite_Count);
    // Whether the text holds anything that looks like a tag (plain texts skip the parser).
    static bool May_Have_Tags(std::string_view text) { return text.find('<') != std::string_view::npos; }
};

} // namespace engine
