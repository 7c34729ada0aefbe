// The breadth-first path search: shortest paths, list-order ties, missing vertices and broken edges.
#include "monsters/BFS.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BFS, finds_the_shortest_path_and_breaks_ties_by_the_order_neighbours_are_listed)
{
    //   0 - 1 - 3        0 lists 1 before 2, so 0-1-3-4 wins over 0-2-3-4 (equal length);
    //   |       |        5 is cut off; 6 lists a neighbour (9) beyond the vertex count.
    //   2 ------+- 4
    const BFS graph({{1, 2}, {0, 3}, {0, 3}, {1, 2, 4}, {3}, {}, {9}});
    struct Case {
        const char* name;
        int tips, start, end;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"tie_goes_to_the_earlier_neighbour", 7, 0, 4, {0, 1, 3, 4}},
        {"start_is_the_end", 7, 3, 3, {3}},
        {"one_step", 7, 4, 3, {4, 3}},
        {"unreachable", 7, 0, 5, {}},
        {"end_without_an_adjacency_entry", 8, 0, 7, {}},
        {"start_below_zero", 7, -1, 3, {}},
        {"edge_beyond_the_vertices_is_skipped", 7, 6, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(graph.findPathbyBfs(c.tips, c.start, c.end), c.expected) << c.name;
}

} // namespace
