// Sprite_Index: the art index content/art/sprites.json — which SVG makes which named sprite, and how it sits.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Sprite_Index_Entry {
    std::string m_Name;            // e.g. "tile/ground"
    std::string m_Svg;             // source path inside the art folder
    double m_Ppu = 64.0;           // the index's own "ppu" unless the entry gives one
    double m_Pivot_X = 0.5;
    double m_Pivot_Y = 0.5;
    bool m_Has_Slice = false;
    std::array<int, 4> m_Slice{};  // left, bottom, right, top in pixels
};

struct Sprite_Index_Problem {
    std::string m_Path;     // JSON pointer, e.g. "/sprites/3/ppu"
    std::string m_Message;
};

// One reader for the build's atlas packer and the content check, so that an index the check accepts
// is one the build can pack.
class Sprite_Index {
public:
    Sprite_Index() = delete;

    static constexpr int k_Max_Slice = 2048;   // a slice margin is never wider than the largest page

    // Every entry that reads clean goes into `entries`; every fault is listed. Answers whether none was.
    static bool Read(const nlohmann::json& root, std::vector<Sprite_Index_Entry>& entries,
                     std::vector<Sprite_Index_Problem>& problems);

    // Names are path-like keys the game code spells out: lower-case segments of a-z, 0-9 and _ joined by /.
    static bool Is_Valid_Name(std::string_view name);
    // A source path must stay inside the art folder and end in ".svg".
    static bool Is_Valid_Svg_Path(std::string_view path);
};

} // namespace engine
