// The text picture cache: hits and misses by key, alpha left out of the key, and eviction of the least recently used.
#include "engine/Text_Texture_Cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Sdl_Text_Shaper.h"

namespace {

using namespace engine;

// A software renderer on a plain surface: real textures without any window or display.
class Text_Texture_Cache_Test : public ::testing::Test {
protected:
    // Opens the shaper, then the surface, then the renderer that draws into that surface. A failed
    // ASSERT returns from SetUp, and gtest then skips the test body but still runs TearDown, so
    // the handles must start as null.
    void SetUp() override
    {
        std::string error;
        m_Shaper = Sdl_Text_Shaper::Open(error);
        ASSERT_NE(m_Shaper, nullptr) << error;
        m_Surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(m_Surface, nullptr);
        m_Renderer = SDL_CreateSoftwareRenderer(m_Surface);
        ASSERT_NE(m_Renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        // The cache goes first because its pictures are textures of m_Renderer, and
        // SDL_DestroyRenderer frees a renderer's textures with it. The surface goes last because
        // the renderer draws into it.
        m_Cache.reset();
        if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
        if (m_Surface) SDL_FreeSurface(m_Surface);
    }
    // Each call replaces the cache made before it, so a reference from an earlier call dangles
    // afterwards.
    Text_Texture_Cache& Make_Cache(std::size_t capacity, std::size_t pixels = Text_Texture_Cache::k_Default_Pixel_Budget)
    {
        m_Cache = std::make_unique<Text_Texture_Cache>(m_Renderer, *m_Shaper, capacity, pixels);
        return *m_Cache;
    }

    std::unique_ptr<Sdl_Text_Shaper> m_Shaper;
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::unique_ptr<Text_Texture_Cache> m_Cache;
};

TEST_F(Text_Texture_Cache_Test, the_same_text_is_made_once_and_reused)
{
    Text_Texture_Cache& cache = Make_Cache(8);
    const Color gold = Color::From_Bytes(255, 214, 120);
    const Text_Texture* first = cache.Get("Bedlock", 24, Font_Weight::Bold, gold);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->m_Texture, nullptr);
    // The texture handle serves as the picture's identity: the same handle later means that
    // nothing was drawn anew.
    SDL_Texture* texture = first->m_Texture;
    EXPECT_GT(first->m_Width, 0);
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_EQ(cache.Get("Bedlock", 24, Font_Weight::Bold, gold)->m_Texture, texture);
    // A fade changes only the alpha, which the renderer applies when drawing: still the same picture.
    EXPECT_EQ(cache.Get("Bedlock", 24, Font_Weight::Bold, gold.With_Alpha(0.3f))->m_Texture, texture);
    // One miss from the first Get, then ten hits from the loop and one from the faded colour: 11.
    EXPECT_EQ(cache.Get_Stats().m_Misses, 1u);
    EXPECT_EQ(cache.Get_Stats().m_Hits, 11u);
}

// Calls two to five each differ from the first in a single argument, so a part missing from the
// key would show up as a hit.
TEST_F(Text_Texture_Cache_Test, text_size_weight_and_colour_each_make_a_new_picture)
{
    Text_Texture_Cache& cache = Make_Cache(8);
    const Color white{};
    cache.Get("Bedlock", 24, Font_Weight::Regular, white);
    cache.Get("Bedlock!", 24, Font_Weight::Regular, white);
    cache.Get("Bedlock", 25, Font_Weight::Regular, white);
    cache.Get("Bedlock", 24, Font_Weight::Bold, white);
    cache.Get("Bedlock", 24, Font_Weight::Regular, Color{1, 0, 0, 1});
    EXPECT_EQ(cache.Get_Stats().m_Misses, 5u);
    EXPECT_EQ(cache.Get_Stats().m_Hits, 0u);
    EXPECT_EQ(cache.Size(), 5u);
    // Empty text gives null and is not counted as a miss, so the total stays at 5.
    EXPECT_EQ(cache.Get("", 24, Font_Weight::Regular, white), nullptr);
    EXPECT_EQ(cache.Get_Stats().m_Misses, 5u);
}

TEST_F(Text_Texture_Cache_Test, the_least_recently_used_picture_is_evicted_first)
{
    Text_Texture_Cache& cache = Make_Cache(3);
    const Color white{};
    cache.Get("a", 20, Font_Weight::Regular, white);
    cache.Get("b", 20, Font_Weight::Regular, white);
    cache.Get("c", 20, Font_Weight::Regular, white);
    cache.Get("a", 20, Font_Weight::Regular, white);   // a is fresh again; b is now the oldest
    cache.Get("d", 20, Font_Weight::Regular, white);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Get_Stats().m_Evictions, 1u);

    // The kept entries are asked for before b, because a miss on b adds it to the full cache again
    // and would push one of them out.
    const auto misses = cache.Get_Stats().m_Misses;
    cache.Get("a", 20, Font_Weight::Regular, white);
    cache.Get("c", 20, Font_Weight::Regular, white);
    cache.Get("d", 20, Font_Weight::Regular, white);
    EXPECT_EQ(cache.Get_Stats().m_Misses, misses);   // the three kept ones are hits
    cache.Get("b", 20, Font_Weight::Regular, white);
    EXPECT_EQ(cache.Get_Stats().m_Misses, misses + 1);   // b was the one evicted
}

TEST_F(Text_Texture_Cache_Test, a_pixel_budget_evicts_large_pictures_too)
{
    // Two pictures never come near a capacity of 100, so an eviction here can only come from the
    // budget of 4000 pixels.
    Text_Texture_Cache& cache = Make_Cache(100, 4000);
    const Color white{};
    const Text_Texture* big = cache.Get("wide text wide text", 40, Font_Weight::Regular, white);
    ASSERT_NE(big, nullptr);
    // Checks the premise: this picture alone is over the whole budget, yet Get still returned it.
    // It leaves when the next picture arrives, so `big` must not be read after that call.
    ASSERT_GT(static_cast<std::size_t>(big->m_Width * big->m_Height), 4000u);
    cache.Get("x", 10, Font_Weight::Regular, white);
    EXPECT_EQ(cache.Size(), 1u);   // the big one had to go
    EXPECT_EQ(cache.Get_Stats().m_Evictions, 1u);
    // Clear must bring the pixel total back to zero along with the count, or later pictures would
    // be charged for ones already gone.
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Get_Pixels(), 0u);
}

// What is tested: texts that stop being drawn, as a clock's every second. Expected: a picture drawn
// in every picture stays; one left undrawn for longer than the idle limit is let go, and comes back
// as a new picture when it is drawn again.
TEST_F(Text_Texture_Cache_Test, pictures_that_sit_unused_are_let_go)
{
    Text_Texture_Cache& cache = Make_Cache(100);
    const Color white{};
    for (int second = 0; second < 10; ++second) {
        const std::string clock = "04:5" + std::to_string(9 - second);
        for (int picture = 0; picture < 60; ++picture) {
            cache.Get("Night 1", 20, Font_Weight::Bold, white);
            cache.Get(clock, 20, Font_Weight::Bold, white);
            cache.End_Picture();
        }
    }
    // The title, and the clock texts of the last two seconds: not ten clock pictures.
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Get_Stats().m_Evictions, 8u);
    const auto misses = cache.Get_Stats().m_Misses;
    cache.Get("Night 1", 20, Font_Weight::Bold, white);
    EXPECT_EQ(cache.Get_Stats().m_Misses, misses);
    cache.Get("04:59", 20, Font_Weight::Bold, white);
    EXPECT_EQ(cache.Get_Stats().m_Misses, misses + 1);

    // A large picture (a countdown number) goes after half a second unused; a small one stays.
    const Text_Texture* big = cache.Get("30", 160, Font_Weight::Bold, white);
    ASSERT_NE(big, nullptr);
    ASSERT_GE(static_cast<std::size_t>(big->m_Width * big->m_Height), Text_Texture_Cache::k_Large_Pixels);
    const std::size_t with_Big = cache.Size();
    for (int picture = 0; picture < 40; ++picture) {
        cache.Get("Night 1", 20, Font_Weight::Bold, white);
        cache.End_Picture();
    }
    EXPECT_EQ(cache.Size(), with_Big - 1);
    EXPECT_EQ(cache.Get_Stats().m_Misses, misses + 2);
    cache.Get("04:59", 20, Font_Weight::Bold, white);
    EXPECT_EQ(cache.Get_Stats().m_Misses, misses + 2);   // small and 40 pictures idle: still there
}

} // namespace
