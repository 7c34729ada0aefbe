// Animation_Key: resolving table animation keys against the loaded clip tables.
#include "data/Animation_Key.h"

#include "engine/Skeleton_Asset.h"

// Looks the text after the prefix up as a whole asset first, then splits it at the last slash. So
// "anim/a/b/red" tries the asset "a/b/red", then the asset "a/b" with the skin "red". Ambiguous
// text is read as an asset.
Animation_Target Animation_Key::Resolve(const engine::Skeleton_Library& library, std::string_view key)
{
    if (key.starts_with(k_Prefix)) key.remove_prefix(k_Prefix.size());
    if (key.empty()) return {};
    if (const engine::Skeleton_Asset* asset = library.Find(key)) {
        if (!asset->m_Skins.empty()) return {};
        return {asset, {}};
    }
    const std::size_t cut = key.rfind('/');
    if (cut == std::string_view::npos) return {};
    const engine::Skeleton_Asset* asset = library.Find(key.substr(0, cut));
    std::string_view skin = key.substr(cut + 1);
    if (!asset || !asset->Has_Skin(skin)) return {};
    return {asset, std::string(skin)};
}
