// Making, finding and evicting text pictures.
#include "engine/Text_Texture_Cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "engine/Log.h"
#include "engine/Sdl_Text_Shaper.h"

namespace engine {

namespace {

// Packs the colour as 0xRRGGBB. Clamping comes before scaling so that no channel spills into its
// neighbour: (1, 0.5, 0) gives 255, 128 and 0, which is 0xFF8000.
std::uint32_t To_Rgb(Color color)
{
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255.0f)); };
    return (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
}

} // namespace

// The text is hashed by content, so a probe viewing the caller's string finds an entry viewing its
// own copy. Shifting the size left by one leaves bit 0 free for the weight.
std::size_t Text_Texture_Cache::Key_Hash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<std::string_view>()(key.m_Text);
    const std::uint64_t rest = (static_cast<std::uint64_t>(key.m_Rgb) << 32) ^
                               (static_cast<std::uint64_t>(key.m_Pixel_Size) << 1) ^
                               static_cast<std::uint64_t>(key.m_Weight == Font_Weight::Bold);
    return hash ^ (std::hash<std::uint64_t>()(rest) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

// Capacity is at least 1 because Get stores the picture it has just made, whatever the limit.
Text_Texture_Cache::Text_Texture_Cache(SDL_Renderer* renderer, const Sdl_Text_Shaper& shaper, std::size_t capacity,
                                       std::size_t pixel_Budget)
    : m_Renderer(renderer), m_Shaper(shaper), m_Capacity(std::max<std::size_t>(capacity, 1)),
      m_Pixel_Budget(pixel_Budget)
{
}

// Destroys the textures, so the renderer they belong to must still exist at this point.
Text_Texture_Cache::~Text_Texture_Cache() { Clear(); }

void Text_Texture_Cache::Clear()
{
    for (Entry& entry : m_Entries)
        if (entry.m_Picture.m_Texture) SDL_DestroyTexture(entry.m_Picture.m_Texture);
    m_Index.clear();
    m_Entries.clear();
    m_Pixels = 0;
}

void Text_Texture_Cache::Evict(std::list<Entry>::iterator entry)
{
    if (entry->m_Picture.m_Texture) SDL_DestroyTexture(entry->m_Picture.m_Texture);
    m_Pixels -= static_cast<std::size_t>(entry->m_Picture.m_Width) * static_cast<std::size_t>(entry->m_Picture.m_Height);
    // The index goes first: its key views the text held in the list entry, and the lookup hashes
    // and compares that text.
    m_Index.erase(entry->m_Key);
    m_Entries.erase(entry);
    ++m_Stats.m_Evictions;
}

void Text_Texture_Cache::Evict_Oldest() { Evict(std::prev(m_Entries.end())); }

void Text_Texture_Cache::End_Picture()
{
    ++m_Picture;
    // Most recently used first: walking from the back, the walk ends at the first picture that was
    // drawn within the shorter limit, since everything before it was drawn later still.
    auto after = m_Entries.end();   // the entry after the one looked at; evicting keeps it valid
    while (after != m_Entries.begin()) {
        const auto entry = std::prev(after);
        // A picture drawn just before this call has an idle count of 1, so a large one goes at 31
        // and a smaller one at 121.
        const std::uint64_t idle = m_Picture - entry->m_Last_Picture;
        if (idle <= k_Max_Idle_Large_Pictures) break;
        const std::size_t pixels =
            static_cast<std::size_t>(entry->m_Picture.m_Width) * static_cast<std::size_t>(entry->m_Picture.m_Height);
        if (idle > k_Max_Idle_Pictures || pixels >= k_Large_Pixels) Evict(entry);
        else after = entry;
    }
}

const Text_Texture* Text_Texture_Cache::Get(std::string_view text, int pixel_Size, Font_Weight weight, Color color)
{
    if (text.empty()) return nullptr;
    const Key probe{text, pixel_Size, weight, To_Rgb(color)};
    if (auto found = m_Index.find(probe); found != m_Index.end()) {
        ++m_Stats.m_Hits;
        found->second->m_Last_Picture = m_Picture;
        // Splicing relinks the node without moving the entry, so the iterator in the index stays
        // valid and the list stays ordered by last use.
        m_Entries.splice(m_Entries.begin(), m_Entries, found->second);
        return &found->second->m_Picture;
    }
    ++m_Stats.m_Misses;

    // If rendering or uploading fails, this stays a null texture of 0x0. It is stored all the
    // same, taking a place but no pixels, so callers must check m_Texture as well as the returned
    // pointer.
    Text_Texture picture;
    if (SDL_Surface* surface = m_Shaper.Render(text, pixel_Size, weight, probe.m_Rgb)) {
        picture.m_Texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
        if (picture.m_Texture) {
            picture.m_Width = surface->w;
            picture.m_Height = surface->h;
            SDL_SetTextureBlendMode(picture.m_Texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(picture.m_Texture, SDL_ScaleModeLinear);
        } else {
            Log::Warning_Once("text texture failed", "cannot upload a text picture of ", surface->w, "x", surface->h,
                              ": ", SDL_GetError());
        }
        SDL_FreeSurface(surface);
    }
    // Room is made before the insertion, so the new picture is never the one evicted.
    const std::size_t pixels = static_cast<std::size_t>(picture.m_Width) * static_cast<std::size_t>(picture.m_Height);
    while (!m_Entries.empty() && (m_Entries.size() >= m_Capacity || m_Pixels + pixels > m_Pixel_Budget)) Evict_Oldest();

    m_Entries.push_front(Entry{std::string(text), {}, picture, m_Picture});
    Entry& entry = m_Entries.front();
    // The key is set only once the entry is in the list, because a view of a short string would
    // dangle if the string were moved afterwards.
    entry.m_Key = Key{entry.m_Text, pixel_Size, weight, probe.m_Rgb};
    m_Index.emplace(entry.m_Key, m_Entries.begin());
    m_Pixels += pixels;
    return &entry.m_Picture;
}

} // namespace engine
