// Animation_Key: how a table's "anim/<asset>[/<skin>]" key names an asset, and a skin of it, in the clip tables.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Skeleton_Library;
struct Skeleton_Asset;
} // namespace engine

struct Animation_Target {
    const engine::Skeleton_Asset* m_Asset = nullptr;  // owned by the library; lives as long as it does
    std::string m_Skin;                               // empty for an asset without skins
};

class Animation_Key {
public:
    static constexpr std::string_view k_Prefix = "anim/";

    // The whole key (prefix dropped) names an asset first; otherwise its last part must be a skin of the
    // asset named by the rest. No asset when neither holds, or when an asset with skins is named without one
    // (its poses would name pictures that do not exist).
    static Animation_Target Resolve(const engine::Skeleton_Library& library, std::string_view key);
};
