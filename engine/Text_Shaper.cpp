// The headless text-size estimate.
#include "engine/Text_Shaper.h"

namespace engine {

Vec2 Estimated_Text_Shaper::Measure(std::string_view utf8, float pixel_Size, Font_Weight weight) const
{
    // Count code points, not bytes, so Vietnamese text is not measured wider than it is.
    int code_Points = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++code_Points;
    float advance = pixel_Size * (weight == Font_Weight::Bold ? 0.62f : 0.56f);
    return {advance * static_cast<float>(code_Points), Get_Line_Height(pixel_Size)};
}

} // namespace engine

namespace engine {

namespace {
const Estimated_Text_Shaper g_Estimate;
const Text_Shaper* g_Active = nullptr;
} // namespace

const Text_Shaper& Get_Active_Text_Shaper() { return g_Active ? *g_Active : g_Estimate; }
void Set_Active_Text_Shaper(const Text_Shaper* shaper) { g_Active = shaper; }

} // namespace engine
