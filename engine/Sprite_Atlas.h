// Sprite_Atlas: the packed art pages and the named sprites in them, read from atlas.json.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math_Types.h"

namespace engine {

// One named picture inside an atlas page. Pixel rectangles count y from the page's top; the pivot
// counts from the picture's bottom-left in 0..1. Sizes in the world are pixels / pixels-per-unit.
struct Sprite_Frame {
    std::string m_Name;
    int m_Page = 0;
    int m_X = 0;
    int m_Y = 0;
    int m_Width = 0;
    int m_Height = 0;
    Vec2 m_Pivot{0.5f, 0.5f};
    float m_Pixels_Per_Unit = 64.0f;
    bool m_Has_Slice = false;
    std::array<int, 4> m_Slice{};   // nine-slice margins in pixels: left, bottom, right, top

    Vec2 Get_World_Size() const { return {m_Width / m_Pixels_Per_Unit, m_Height / m_Pixels_Per_Unit}; }
};

// Loaded once at start; afterwards read-only, so frame pointers stay valid for the whole run.
class Sprite_Atlas {
public:
    // Reads `<dir>/atlas.json`; on failure answers false and says what and where in `error`.
    bool Load(const std::string& dir, std::string& error);
    // The same from an already parsed atlas.json; `dir` is where its pages are, and `error` does not
    // name the file (the caller knows it).
    bool Load_Json(const nlohmann::json& root, const std::string& dir, std::string& error);
    const Sprite_Frame* Find(std::string_view name) const;
    const std::vector<std::string>& Get_Page_Paths() const { return m_Page_Paths; }
    // Each page's pixels in the quick-loading form (engine/Pixel_Page), when the atlas lists them
    // ("fast_pages"); an empty path for a page without one. The PNG stays the page of record.
    const std::vector<std::string>& Get_Fast_Page_Paths() const { return m_Fast_Page_Paths; }
    // The pages' sizes as their PNG headers give them.
    const std::vector<Vec2_Int>& Get_Page_Sizes() const { return m_Page_Sizes; }
    std::size_t Get_Sprite_Count() const { return m_Frames.size(); }

    // The game's one loaded atlas (set by the app after loading, cleared before it is destroyed);
    // nullptr in runs without art, where sprites are looked up and simply not drawn.
    static const Sprite_Atlas* Get_Active() { return s_Active; }
    static void Set_Active(const Sprite_Atlas* atlas) { s_Active = atlas; }
    static const Sprite_Frame* Find_Active(std::string_view name) { return s_Active ? s_Active->Find(name) : nullptr; }

private:
    std::vector<std::string> m_Page_Paths;
    std::vector<std::string> m_Fast_Page_Paths;
    std::vector<Vec2_Int> m_Page_Sizes;
    std::vector<std::unique_ptr<Sprite_Frame>> m_Frames;
    std::unordered_map<std::string_view, const Sprite_Frame*> m_By_Name;
    static inline const Sprite_Atlas* s_Active = nullptr;
};

} // namespace engine
