// Text_Shaper: measures UTF-8 text the way the renderer will draw it.
#pragma once

#include <string_view>

#include "engine/Math_Types.h"

namespace engine {

enum class Font_Weight { Regular, Bold };

// Layout (interface texts, wrapping, rich text) needs sizes before drawing, also headless. The
// renderer provides a shaper backed by the real font; without one, an estimate keeps layout stable.
class Text_Shaper {
public:
    virtual ~Text_Shaper() = default;
    // Width and height in pixels of one line at `pixel_Size`.
    virtual Vec2 Measure(std::string_view utf8, float pixel_Size, Font_Weight weight) const = 0;
    virtual float Get_Line_Height(float pixel_Size) const = 0;
};

// Average-advance estimate for headless runs without a font.
class Estimated_Text_Shaper final : public Text_Shaper {
public:
    Vec2 Measure(std::string_view utf8, float pixel_Size, Font_Weight weight) const override;
    float Get_Line_Height(float pixel_Size) const override { return pixel_Size * 1.2f; }
};

// The shaper layout code uses: the renderer's once it has loaded its fonts, else the estimate.
const Text_Shaper& Get_Active_Text_Shaper();
// The renderer sets its shaper and clears it (nullptr) before the shaper is destroyed.
void Set_Active_Text_Shaper(const Text_Shaper* shaper);

} // namespace engine
