// Text_Texture_Cache: the pictures of texts already drawn, kept by (text, size, weight, colour) with LRU eviction.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math_Types.h"
#include "engine/Text_Shaper.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sdl_Text_Shaper;

struct Text_Texture {
    SDL_Texture* m_Texture = nullptr;   // nullptr: the text could not be drawn (kept so it is not retried)
    int m_Width = 0;
    int m_Height = 0;
};

// Shaping and uploading a text costs far more than drawing it, and labels change rarely, so each
// distinct text is made once and reused until it has not been drawn for a while: pictures not drawn
// in the last k_Max_Idle_Pictures pictures are let go (large ones, of k_Large_Pixels or more, after
// k_Max_Idle_Large_Pictures), so a clock or a popping countdown that shows a new text every second
// holds a few pictures, not hundreds. Alpha is not part of the key: the renderer fades a text by
// modulating its picture, so a fade makes no new pictures.
class Text_Texture_Cache {
public:
    struct Stats {
        std::uint64_t m_Hits = 0;
        std::uint64_t m_Misses = 0;
        std::uint64_t m_Evictions = 0;   // to make room, and for sitting unused
    };

    static constexpr std::size_t k_Default_Capacity = 256;
    static constexpr std::size_t k_Default_Pixel_Budget = 4u << 20;   // 16 MB of RGBA, a hard cap
    static constexpr std::uint64_t k_Max_Idle_Pictures = 120;         // two seconds at 60 pictures a second
    static constexpr std::uint64_t k_Max_Idle_Large_Pictures = 30;    // half a second
    static constexpr std::size_t k_Large_Pixels = 16384;              // 64 KB of RGBA

    Text_Texture_Cache(SDL_Renderer* renderer, const Sdl_Text_Shaper& shaper,
                       std::size_t capacity = k_Default_Capacity, std::size_t pixel_Budget = k_Default_Pixel_Budget);
    ~Text_Texture_Cache();
    Text_Texture_Cache(const Text_Texture_Cache&) = delete;
    Text_Texture_Cache& operator=(const Text_Texture_Cache&) = delete;

    // The picture, made on a miss; valid until the next Get or Clear. nullptr for an empty text.
    const Text_Texture* Get(std::string_view text, int pixel_Size, Font_Weight weight, Color color);
    // Called once after every picture: lets go of the pictures that have sat unused too long.
    void End_Picture();
    void Clear();

    std::size_t Size() const { return m_Entries.size(); }
    std::size_t Get_Capacity() const { return m_Capacity; }
    std::size_t Get_Pixels() const { return m_Pixels; }
    const Stats& Get_Stats() const { return m_Stats; }

private:
    struct Key {
        std::string_view m_Text;   // points into the entry's own copy
        int m_Pixel_Size = 0;
        Font_Weight m_Weight = Font_Weight::Regular;
        std::uint32_t m_Rgb = 0;
        bool operator==(const Key&) const = default;
    };
    struct Key_Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::string m_Text;
        Key m_Key;
        Text_Texture m_Picture;
        std::uint64_t m_Last_Picture = 0;   // the picture it was last drawn in
    };

    void Evict_Oldest();
    void Evict(std::list<Entry>::iterator entry);

    SDL_Renderer* m_Renderer;
    const Sdl_Text_Shaper& m_Shaper;
    std::size_t m_Capacity;
    std::size_t m_Pixel_Budget;
    std::size_t m_Pixels = 0;
    std::uint64_t m_Picture = 0;  // pictures ended so far
    std::list<Entry> m_Entries;   // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, Key_Hash> m_Index;
    Stats m_Stats;
};

} // namespace engine
