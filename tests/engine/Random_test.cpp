// The seeded generator: reproducible draws and the range conventions.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using engine::Random;

TEST(Random, same_seed_gives_same_draws_and_other_seeds_differ)
{
    Random a(7);
    Random b(7);
    Random c(8);
    // The three generators step together, one draw each per round. Different seeds may still match
    // by chance, so up to two equal draws in 100 are allowed.
    int same_As_C = 0;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.Next_U32();
        EXPECT_EQ(x, b.Next_U32());
        if (x == c.Next_U32()) ++same_As_C;
    }
    EXPECT_LT(same_As_C, 3);
}

TEST(Random, integer_draw_excludes_its_upper_bound_and_covers_the_rest)
{
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 1}, {0, 2}, {-3, 3}, {5, 9}, {0, 7}};
    Random random(1);
    for (const Case& c : cases) {
        // One counter per allowed value. For {-3, 3} there are 6 slots, -3 landing in slot 0 and 2
        // in slot 5. The two ASSERTs must stay ahead of the increment, since they keep the index
        // within the vector.
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
        for (int i = 0; i < 2000; ++i) {
            int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            ++seen[static_cast<std::size_t>(v - c.min)];
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n > 0; }));
    }
    // An empty or reversed range gives back its lower argument.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 2), 4);
}

TEST(Random, real_draw_stays_inside_the_closed_range)
{
    Random random(3);
    // Both start on the failing side of the final checks, so these pass only if draws really came
    // within 0.01 of each end.
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = random.Range(0.2f, 1.2f);
        ASSERT_GE(v, 0.2f);
        ASSERT_LE(v, 1.2f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, 0.21f);
    EXPECT_GT(high, 1.19f);
    EXPECT_FLOAT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, shuffle_is_uniform_and_leaves_a_single_element_without_drawing)
{
    Random random(11);
    std::vector<int> one{9};
    std::uint64_t state = random.Get_State();
    random.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(random.Get_State(), state);

    // Every one of the 6 orders of three elements comes out about equally often.
    std::array<int, 6> counts{};
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{0, 1, 2};
        random.Shuffle(list);
        // Numbers the orders 0 to 5: {0, 1, 2} gives 0, {0, 2, 1} gives 1 and {2, 1, 0} gives 5.
        int index = list[0] * 2 + (list[1] > list[2] ? 1 : 0);
        ++counts[static_cast<std::size_t>(index)];
    }
    // The even share is 6000 / 6 = 1000, with 150 of slack either way.
    for (int n : counts) {
        EXPECT_GT(n, 850);
        EXPECT_LT(n, 1150);
    }
}

} // namespace
