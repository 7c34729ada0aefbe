// Tests of the navigation grid: baking, cell conversion, snapping, path search, smoothing and line of sight.
#include "engine/Nav_Grid.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <string>
#include <vector>

namespace {

using engine::Nav_Grid;
using engine::Vec2;
using engine::Vec2_Int;

using Rows = std::vector<std::string>;

// Maps are drawn top row first, as they read on screen: '#' is a wall, anything else walkable.
std::vector<bool> Walkable_Bits(const Rows& rows)
{
    // The first row sets the width, so a map needs at least one row and all its rows must be
    // equally long.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows[0].size());
    std::vector<bool> walkable(static_cast<std::size_t>(width * height));
    for (int row = 0; row < height; ++row) {
        // Grid rows count upward from the bottom while the drawing reads downward, so the rows are
        // flipped. On a map of height 3, drawn row 0 lands at y = 2 and drawn row 2 at y = 0.
        for (int x = 0; x < width; ++x) walkable[(height - 1 - row) * width + x] = rows[row][x] != '#';
    }
    return walkable;
}

Nav_Grid Make_Grid(const Rows& rows, Vec2 origin = {})
{
    Nav_Grid grid;
    // EXPECT does not stop the helper: a failed bake is reported and the grid is still returned,
    // since a function with a return value cannot use ASSERT.
    EXPECT_TRUE(grid.Bake(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), origin, Walkable_Bits(rows)));
    return grid;
}

// The world centre of the cell drawn with `mark`.
Vec2 Mark(const Rows& rows, char mark, Vec2 origin = {})
{
    const int height = static_cast<int>(rows.size());
    for (int row = 0; row < height; ++row) {
        // Cell centres lie at whole numbers from the origin, so column and flipped row give the
        // position directly. A mark in column 0 of the second row of a five-row map is at (0, 3)
        // with a zero origin. If a mark occurs twice, the topmost and then leftmost one wins.
        const std::size_t x = rows[row].find(mark);
        if (x != std::string::npos) return {origin.x + static_cast<float>(x), origin.y + static_cast<float>(height - 1 - row)};
    }
    ADD_FAILURE() << "no '" << mark << "' on the map";
    return {};
}

// Walks each segment in steps of a thousandth of a cell, independently of the grid's own line of
// sight. Every sampled point, and with a clearance the corners of the body's square around it, must
// be on a walkable cell. Where the centre steps into a diagonal cell it passed within a hair of a cell
// corner, so both cells beside that corner must be walkable too.
void Expect_Walkable_Route(const Nav_Grid& grid, const std::vector<Vec2>& path, float clearance = 0.0f)
{
    // The square is shrunk by a thousandth so that a body standing exactly at its clearance does
    // not fail through float rounding. A clearance of 0.3 is tested at 0.2997.
    const float c = clearance * 0.999f;
    const Vec2 square[4] = {{-c, -c}, {c, -c}, {-c, c}, {c, c}};
    // A path of fewer than two points has no segment and passes untouched, so callers check
    // existence and the end points themselves.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 a = path[i - 1];
        const Vec2 b = path[i];
        // The extra step keeps the count at 1 or more for a segment of no length, where the
        // division below would otherwise be 0 / 0. A segment of length 2.5 gets 2501 steps.
        const int steps = static_cast<int>(std::ceil(engine::Distance(a, b) * 1000.0f)) + 1;
        Vec2_Int previous = grid.World_To_Cell(a);
        for (int s = 0; s <= steps; ++s) {
            const Vec2 p = engine::Lerp(a, b, static_cast<float>(s) / static_cast<float>(steps));
            const Vec2_Int cell = grid.World_To_Cell(p);
            // A failed ASSERT leaves only this helper, not the test that called it, so the caller
            // goes on with its own checks.
            ASSERT_TRUE(grid.Is_Cell_Walkable(cell))
                << "segment " << i << " enters blocked cell (" << cell.x << ", " << cell.y << ") at (" << p.x << ", "
                << p.y << ")";
            // Both coordinates changed between two samples, so the line went through or very near
            // a corner. A step from (1, 1) to (2, 2) requires (2, 1) and (1, 2) to be open.
            if (cell.x != previous.x && cell.y != previous.y) {
                ASSERT_TRUE(grid.Is_Cell_Walkable({cell.x, previous.y}) && grid.Is_Cell_Walkable({previous.x, cell.y}))
                    << "segment " << i << " cuts a wall corner near (" << p.x << ", " << p.y << ")";
            }
            previous = cell;
            if (clearance <= 0.0f) continue;
            for (const Vec2& offset : square) {
                ASSERT_TRUE(grid.Is_Walkable(p + offset))
                    << "segment " << i << " brings the body within " << clearance << " of a wall at (" << p.x << ", "
                    << p.y << ")";
            }
        }
    }
}

// Keeps every log line of one test and restores the standard sink afterwards.
class Log_Capture {
public:
    Log_Capture()
    {
        // Clearing the once keys first lets a message that was already logged once in an earlier
        // case appear again in this one.
        engine::Log::Reset_Once_Keys();
        // The sink holds a pointer to this object, so the capture must stay in place while it is
        // installed. The text is copied because a string_view does not own its characters.
        engine::Log::Set_Sink([this](engine::Log_Level, std::string_view text) { m_Lines.emplace_back(text); });
    }
    ~Log_Capture()
    {
        // The sink has to go before m_Lines is destroyed, or a later log line would be written
        // into a dead vector.
        engine::Log::Set_Sink({});
        engine::Log::Reset_Once_Keys();
    }
    bool Contains(std::string_view part) const
    {
        // Each line is searched by itself, so a text split over two lines is not found.
        for (const std::string& line : m_Lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
};

TEST(Nav_Grid, path_goes_around_a_wall_and_never_through_it)
{
    const Rows open_wall = {
        "........",
        "S..#...G",
        "...#....",
        "...#....",
        "........",
    };
    Nav_Grid grid = Make_Grid(open_wall);
    const Vec2 start = Mark(open_wall, 'S');
    const Vec2 goal = Mark(open_wall, 'G');
    const std::optional<std::vector<Vec2>> path = grid.Find_Path(start, goal);
    ASSERT_TRUE(path.has_value());
    Expect_Walkable_Route(grid, *path, Nav_Grid::k_Default_Clearance);
    // Two points would be a straight line, so a detour needs at least one corner between the ends.
    EXPECT_GT(path->size(), 2u);
    // The straight distance is 7, from (0, 3) to (7, 3), and the margin of 0.1 keeps rounding from
    // passing as a detour.
    EXPECT_GT(Nav_Grid::Path_Length(*path), engine::Distance(start, goal) + 0.1f);

    const Rows sealed_wall = {
        "...#....",
        "S..#...G",
        "...#....",
        "...#....",
        "...#....",
    };
    Nav_Grid sealed = Make_Grid(sealed_wall);
    // The start and goal of the first map are reused, which works because S and G are drawn on the
    // same cells in both.
    EXPECT_FALSE(sealed.Find_Path(start, goal).has_value());
    EXPECT_FALSE(sealed.Raycast_Walkable(start, goal));
}

TEST(Nav_Grid, a_diagonal_line_of_wall_cells_cannot_be_squeezed_through)
{
    // What is tested: diagonal steps need both orthogonal neighbours open, and smoothing does not
    // cut the corner either. A wall of diagonally touching cells is solid; with one cell opened the
    // path goes through the opening, never between two touching corners.
    Rows diagonal = {
        "#.....",
        ".#....",
        "..#...",
        "...#..",
        "....#.",
        ".....#",
    };
    // The straight line between these points passes exactly through (2.5, 2.5), the corner shared
    // by the wall cells (2, 3) and (3, 2).
    const Vec2 above{4.0f, 4.0f};
    const Vec2 below{1.0f, 1.0f};
    Nav_Grid solid = Make_Grid(diagonal);
    // With a clearance of 0 the body has no width, so the refusal can only come from the rule
    // about corners.
    EXPECT_FALSE(solid.Find_Path(above, below, 0.0f).has_value());
    EXPECT_FALSE(solid.Raycast_Walkable(above, below));

    // Drawn row 2 of six is y = 3, so this opens cell (2, 3).
    diagonal[2][2] = '.';
    Nav_Grid gap = Make_Grid(diagonal);
    for (float clearance : {0.0f, Nav_Grid::k_Default_Clearance}) {
        SCOPED_TRACE(clearance);
        const std::optional<std::vector<Vec2>> path = gap.Find_Path(above, below, clearance);
        ASSERT_TRUE(path.has_value());
        Expect_Walkable_Route(gap, *path, clearance);
    }
}

TEST(Nav_Grid, path_starts_at_the_start_and_ends_at_the_exact_destination)
{
    const Rows rows = {
        ".......",
        "...#...",
        "...#...",
        ".......",
    };
    Nav_Grid grid = Make_Grid(rows);
    struct Case {
        Vec2 from;
        Vec2 to;
    };
    // Cells reach half a unit around their centres, so this 7 x 4 grid covers x from -0.5 to 6.5
    // and y from -0.5 to 3.5. The second case therefore starts and ends 0.05 inside the outer
    // edge.
    const Case cases[] = {
        {{0.2f, 1.3f}, {5.3f, 2.7f}},    // around the wall, off-centre at both ends
        {{-0.45f, -0.45f}, {6.45f, 3.45f}}, // near the outer corners
        {{5.3f, 2.7f}, {6.1f, 2.9f}},    // neighbouring cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", " << c.to.y << ")");
        // The search uses no clearance because some of these ends are closer to the edge than a
        // body of any real width could stand.
        const std::optional<std::vector<Vec2>> path = grid.Find_Path(c.from, c.to, 0.0f);
        ASSERT_TRUE(path.has_value());
        ASSERT_GE(path->size(), 2u);
        // Exact equality is intended: the ends must be the given points, not the centres of their
        // cells.
        EXPECT_EQ(path->front(), c.from);
        EXPECT_EQ(path->back(), c.to);
        Expect_Walkable_Route(grid, *path);
    }
}

TEST(Nav_Grid, start_equal_to_goal_gives_a_two_point_path_of_no_length)
{
    Nav_Grid grid = Make_Grid({"...", "...", "..."});
    const Vec2 p{1.2f, 0.8f};
    const std::optional<std::vector<Vec2>> same = grid.Find_Path(p, p);
    ASSERT_TRUE(same.has_value());
    // The point is repeated rather than merged, so front and back are usable and there is still
    // one segment, of length 0.
    EXPECT_EQ(*same, (std::vector<Vec2>{p, p}));
    EXPECT_EQ(Nav_Grid::Path_Length(*same), 0.0f);

    const Vec2 q{0.7f, 1.4f}; // same cell, another point
    const std::optional<std::vector<Vec2>> inside = grid.Find_Path(p, q);
    ASSERT_TRUE(inside.has_value());
    // Both points round to cell (1, 1), and the path must join them directly without a detour
    // through its centre.
    EXPECT_EQ(*inside, (std::vector<Vec2>{p, q}));
}

TEST(Nav_Grid, paths_over_a_table_of_maps)
{
    // Start and goal stand on the cell centres marked S and G; the default body clearance applies.
    // `corners` and `length` of 0 are not checked (several equally short routes exist).
    struct Case {
        const char* name;
        Rows rows;
        bool reachable;
        // Counts all points of the path including both ends, so 2 means a single straight segment.
        std::size_t corners;
        float length;
    };
    // The lengths follow from the drawings. The slant goes 4 across and 2 up, giving sqrt(16 + 4).
    // The U turn runs (0, 2), (0, 0), (2, 0), (2, 2), which is 2 + 2 + 2 = 6 over four points. The
    // bend runs (0, 2), (1, 2), (1, 0), (6, 0), which is 1 + 2 + 5 = 8.
    const Case cases[] = {
        {"neighbours", {"SG"}, true, 2, 1.0f},
        {"open floor runs straight", {"S...G"}, true, 2, 4.0f},
        {"open floor runs straight on a slant", {"....G", ".....", "S...."}, true, 2, std::sqrt(20.0f)},
        {"an L corridor keeps its inner corner", {"S##", ".##", "..G"}, true, 3, 4.0f},
        {"a U turn keeps both corners", {"S#G", ".#.", "..."}, true, 4, 6.0f},
        {"a door gap in a wall", {"S.#.G", "..#..", "....."}, true, 0, 0.0f},
        {"a one-cell corridor with a bend",
         {"S.#####", "#.#####", "#.....G"},
         true, 4, 1.0f + 2.0f + 5.0f},
        {"touching wall corners are closed", {"S#", "#G"}, false, 0, 0.0f},
        {"a sealed room", {"S....", "..###", "..#G#", "..###"}, false, 0, 0.0f},
        {"a sealed room with a diagonal crack", {"S....", "...##", "..#G#", "..###"}, false, 0, 0.0f},
        {"a diagonal step between open cells", {"..G", ".#.", "S.."}, true, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nav_Grid grid = Make_Grid(c.rows);
        const Vec2 start = Mark(c.rows, 'S');
        const Vec2 goal = Mark(c.rows, 'G');
        const std::optional<std::vector<Vec2>> path = grid.Find_Path(start, goal);
        ASSERT_EQ(path.has_value(), c.reachable);
        // Rows marked unreachable end here, after the line above has confirmed that no path came
        // back.
        if (!path) continue;
        EXPECT_EQ(path->front(), start);
        EXPECT_EQ(path->back(), goal);
        Expect_Walkable_Route(grid, *path, Nav_Grid::k_Default_Clearance);
        if (c.corners != 0) {
            EXPECT_EQ(path->size(), c.corners);
        }
        if (c.length != 0.0f) {
            EXPECT_NEAR(Nav_Grid::Path_Length(*path), c.length, 1e-4f);
        }
    }
}

TEST(Nav_Grid, blocked_points_snap_to_the_nearest_walkable_point_within_reach)
{
    const Rows rows = {
        "...",
        ".#.",
        "...",
    };
    Nav_Grid grid = Make_Grid(rows);
    struct Case {
        const char* name;
        Vec2 world;
        float max_distance;
        std::optional<Vec2> expected;
    };
    // The wall cell covers 0.5 to 1.5 on both axes, and a snapped point lands 0.01 beyond the
    // edge. From (1.0, 1.2) the upper edge is 0.3 away, hence y = 1.51, and a reach of 0.2 is too
    // short. From the middle all four sides are 0.5 away, and the tie goes to the lowest row,
    // hence y = 0.49. Off the grid, x = -1 moves past the outer edge at -0.5 to -0.49.
    const Case cases[] = {
        {"a walkable point stays put", {0.2f, 0.3f}, 0.0f, Vec2{0.2f, 0.3f}},
        {"a wall point moves to the nearer side", {1.0f, 1.2f}, 1.0f, Vec2{1.0f, 1.51f}},
        {"a wall point out of reach", {1.0f, 1.2f}, 0.2f, std::nullopt},
        {"the middle of a wall goes to the lowest row first", {1.0f, 1.0f}, 1.0f, Vec2{1.0f, 0.49f}},
        {"a point left of the grid moves onto it", {-1.0f, 1.0f}, 2.0f, Vec2{-0.49f, 1.0f}},
        {"a point far off the grid", {-10.0f, 1.0f}, 2.0f, std::nullopt},
        {"a negative reach snaps nothing", {1.0f, 1.2f}, -1.0f, std::nullopt},
        {"a non-finite point snaps nothing", {std::numeric_limits<float>::quiet_NaN(), 1.0f}, 5.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Vec2> snapped = grid.Snap_To_Walkable(c.world, c.max_distance);
        // Asserting that both are set or both empty makes it valid to dereference the expected
        // value after the check on the next line.
        ASSERT_EQ(snapped.has_value(), c.expected.has_value());
        if (!snapped) continue;
        EXPECT_NEAR(snapped->x, c.expected->x, 1e-5f);
        EXPECT_NEAR(snapped->y, c.expected->y, 1e-5f);
        // A point exactly on an edge could still belong to the wall cell, so the result is tested
        // for being walkable as well as for its position.
        EXPECT_TRUE(grid.Is_Walkable(*snapped));
    }
}

TEST(Nav_Grid, a_path_from_inside_a_wall_starts_at_the_snapped_point)
{
    const Rows rows = {
        "....",
        ".##.",
        "....",
    };
    Nav_Grid grid = Make_Grid(rows);
    const Vec2 in_wall{1.0f, 1.2f};
    const Vec2 goal{3.0f, 2.0f};
    const std::optional<std::vector<Vec2>> path = grid.Find_Path(in_wall, goal);
    ASSERT_TRUE(path.has_value());
    EXPECT_NEAR(path->front().x, 1.0f, 1e-5f);
    EXPECT_NEAR(path->front().y, 1.51f, 1e-5f);
    EXPECT_EQ(path->back(), goal);
    // Checked without clearance, because the path begins only 0.01 from the wall and a body's
    // square there would overlap it.
    Expect_Walkable_Route(grid, *path);

    // A goal inside the wall is snapped the same way and the path ends on the snapped point.
    const std::optional<std::vector<Vec2>> to_wall = grid.Find_Path(goal, Vec2{2.0f, 0.9f});
    ASSERT_TRUE(to_wall.has_value());
    EXPECT_NEAR(to_wall->back().x, 2.0f, 1e-5f);
    // From y = 0.9 the lower edge at 0.5 is 0.4 away and the upper one at 1.5 is 0.6 away, so the
    // goal moves down to 0.49.
    EXPECT_NEAR(to_wall->back().y, 0.49f, 1e-5f);
}

TEST(Nav_Grid, unreachable_or_unplaceable_goals_give_no_path)
{
    const Rows rows = {
        "......",
        "..####",
        "..#..#",
        "..####",
        "......",
    };
    Nav_Grid grid = Make_Grid(rows);
    const Vec2 outside{0.0f, 0.0f};
    const Vec2 sealed_room{3.0f, 2.0f};
    EXPECT_FALSE(grid.Find_Path(outside, sealed_room).has_value());
    // The room is tried from the inside too, since a search starting there runs out of cells
    // almost at once while one from outside floods the whole floor.
    EXPECT_FALSE(grid.Find_Path(sealed_room, outside).has_value());
    EXPECT_FALSE(grid.Find_Path(outside, Vec2{40.0f, 40.0f}).has_value()); // far off the grid
    EXPECT_FALSE(grid.Find_Path(outside, Vec2{std::numeric_limits<float>::infinity(), 0.0f}).has_value());

    // The middle of a wall cell is farther from any floor than this snap distance.
    grid.Set_Snap_Distance(0.3f);
    EXPECT_FALSE(grid.Find_Path(outside, Vec2{4.0f, 3.0f}).has_value());

    // The vector starts with a stray point so that the check below shows a failed search empties
    // it, and a caller cannot go on walking an old path.
    std::vector<Vec2> reused = {Vec2{9.0f, 9.0f}};
    EXPECT_FALSE(grid.Find_Path(outside, sealed_room, reused));
    EXPECT_TRUE(reused.empty());

    // A grid without a bake must answer every query with "no", even for a point looking at itself.
    Nav_Grid never_baked;
    EXPECT_FALSE(never_baked.Find_Path(outside, outside).has_value());
    EXPECT_FALSE(never_baked.Is_Walkable(outside));
    EXPECT_FALSE(never_baked.Raycast_Walkable(outside, outside));
}

TEST(Nav_Grid, the_same_inputs_always_give_the_same_path)
{
    // Open floor with pillars: many equally short routes, so only the tie-break picks one.
    const Rows rows = {
        "..........",
        ".#..#..#..",
        "..........",
        "...#..#...",
        "..........",
        ".#..#..#..",
        "..........",
    };
    const Vec2 from{0.0f, 0.0f};
    const Vec2 to{9.0f, 6.0f};
    Nav_Grid grid = Make_Grid(rows);
    const std::optional<std::vector<Vec2>> first = grid.Find_Path(from, to, 0.4f);
    ASSERT_TRUE(first.has_value());

    // Other searches in between must leave nothing behind in the reused scratch state.
    EXPECT_TRUE(grid.Find_Path(to, from, 0.0f).has_value());
    EXPECT_TRUE(grid.Find_Path(Vec2{2.0f, 3.0f}, Vec2{8.0f, 1.0f}).has_value());
    // Compares whole paths point by point and exactly, after searches with other ends and
    // clearances have used the same grid.
    EXPECT_EQ(grid.Find_Path(from, to, 0.4f), first);

    // A second grid with no search history must agree, so the result depends on the map and the
    // arguments alone.
    Nav_Grid twin = Make_Grid(rows);
    EXPECT_EQ(twin.Find_Path(from, to, 0.4f), first);

    std::vector<Vec2> reused;
    ASSERT_TRUE(twin.Find_Path(from, to, reused, 0.4f));
    EXPECT_EQ(reused, *first);
    // The second search yields a path of the same size, so the existing capacity is enough and the
    // address must not change.
    const Vec2* storage = reused.data();
    ASSERT_TRUE(twin.Find_Path(from, to, reused, 0.4f));
    EXPECT_EQ(reused.data(), storage) << "the caller's vector is reused, not replaced";
}

TEST(Nav_Grid, cells_and_paths_work_left_of_and_below_the_world_origin)
{
    const Vec2 origin{-7.0f, -3.0f};
    const Rows rows = {
        "....",
        ".#..",
        ".#..",
    };
    Nav_Grid grid = Make_Grid(rows, origin);
    struct Case {
        Vec2 world;
        Vec2_Int cell;
    };
    // A cell is found by flooring the offset from the grid's lower edge, here x = -7.5 and y =
    // -3.5. For -6.51 the offset is 0.99, so column 0. For -100 it is -92.5, which must floor to
    // -93; cutting off the fraction would give -92 and could also turn points just outside the
    // grid into column 0.
    const Case cases[] = {
        {{-7.0f, -3.0f}, {0, 0}},     // the origin is cell (0, 0)'s centre
        {{-7.5f, -3.0f}, {0, 0}},     // a cell's lower edge belongs to it
        {{-7.5001f, -3.0f}, {-1, 0}}, // just below it is outside
        {{-6.5f, -2.5f}, {1, 1}},     // shared edges go to the upper / right cell
        {{-6.51f, -2.51f}, {0, 0}},
        {{-4.0f, -1.0f}, {3, 2}},
        {{-100.0f, -100.0f}, {-93, -97}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.world.x << ", " << c.world.y << ")");
        EXPECT_EQ(grid.World_To_Cell(c.world), c.cell);
    }
    // Cell (2, 1) is two right of and one above the origin: (-7 + 2, -3 + 1).
    EXPECT_EQ(grid.Cell_To_World({2, 1}), (Vec2{-5.0f, -2.0f}));
    EXPECT_FALSE(grid.Is_Walkable(Vec2{-6.0f, -2.0f}));
    EXPECT_TRUE(grid.Is_Walkable(Vec2{-7.0f, -2.0f}));
    EXPECT_FALSE(grid.Is_Walkable(Vec2{-7.6f, -2.0f}));

    // These points lie in cells (0, 0) and (2, 0), with the wall in column 1 between them, so the
    // only way is over the top row.
    const Vec2 from{-7.2f, -2.9f};
    const Vec2 to{-5.1f, -2.6f};
    const std::optional<std::vector<Vec2>> path = grid.Find_Path(from, to, 0.0f);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->front(), from);
    EXPECT_EQ(path->back(), to);
    EXPECT_GT(path->size(), 2u) << "the wall stands between them";
    Expect_Walkable_Route(grid, *path);
}

TEST(Nav_Grid, line_of_sight_is_blocked_by_walls_corners_and_the_grid_edge)
{
    const Rows rows = {
        ".....",
        "..#..",
        ".....",
    };
    Nav_Grid grid = Make_Grid(rows);
    // The wall cell (2, 1) covers x 1.5 to 2.5 and y 0.5 to 1.5.
    struct Case {
        const char* name;
        Vec2 a;
        Vec2 b;
        float clearance;
        bool clear;
    };
    // The line from (0, 2) to (2, 0) meets the wall exactly at its corner (1.5, 0.5) and is
    // blocked. Ending both sides at 1.95 misses that corner by about 0.035, enough for a point but
    // not for a body of 0.25. A line at y = 0.5 is on the wall's lower edge, which belongs to the
    // wall cell, and x = 4.5 already belongs to the column outside the grid. The vertical runs
    // reach x = 1.25, which is clear, and 1.55, which is past the wall's edge at 1.5.
    const Case cases[] = {
        {"along the floor below the wall", {0.0f, 0.0f}, {4.0f, 0.0f}, 0.0f, true},
        {"along the floor with a body", {0.0f, 0.0f}, {4.0f, 0.0f}, 0.45f, true},
        {"straight through the wall", {0.0f, 1.0f}, {4.0f, 1.0f}, 0.0f, false},
        {"touching the wall's corner point", {0.0f, 2.0f}, {2.0f, 0.0f}, 0.0f, false},
        {"a hair past the corner as a point", {0.0f, 1.95f}, {1.95f, 0.0f}, 0.0f, true},
        {"a hair past the corner with a body", {0.0f, 1.95f}, {1.95f, 0.0f}, 0.25f, false},
        {"running along the wall's edge", {0.0f, 0.5f}, {4.0f, 0.5f}, 0.0f, false},
        {"a point looking at itself", {0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, true},
        {"a wide body standing next to the wall", {1.2f, 0.2f}, {1.2f, 0.2f}, 0.45f, false},
        {"leaving the grid", {0.0f, 0.0f}, {0.0f, -2.0f}, 0.0f, false},
        {"reaching the grid's outer edge", {0.0f, 0.0f}, {4.5f, 0.0f}, 0.0f, false},
        {"a vertical run beside the wall", {1.0f, 0.0f}, {1.0f, 2.0f}, 0.25f, true},
        {"a vertical run too close to the wall", {1.1f, 0.0f}, {1.1f, 2.0f}, 0.45f, false},
        {"not a position", {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {1.0f, 0.0f}, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(grid.Raycast_Walkable(c.a, c.b, c.clearance), c.clear);
        // The answer must not depend on which end the walk through the cells starts from.
        EXPECT_EQ(grid.Raycast_Walkable(c.b, c.a, c.clearance), c.clear) << "the reverse direction";
    }
}

TEST(Nav_Grid, a_bake_with_bad_input_is_refused_with_a_message)
{
    struct Case {
        const char* name;
        int width;
        int height;
        Vec2 origin;
        // Kept apart from width and height so that a row can pass a bit count that does not match
        // its size.
        std::size_t bits;
        const char* message;
    };
    // Apart from the rows about bits, the count fits the size, so one thing is wrong at a time.
    // The 2048 x 1024 row has both sides within the limit of 4096 and is refused for its total of
    // 2097152 cells. A 3 x 3 grid needs 9 bits, so 8 and 10 are tried on either side.
    const Case cases[] = {
        {"no width", 0, 3, {}, 0, "0 x 3"},
        {"negative height", 3, -1, {}, 0, "3 x -1"},
        {"too wide", Nav_Grid::k_Max_Side + 1, 1, {}, Nav_Grid::k_Max_Side + 1, "4097 x 1"},
        {"too many cells", 2048, 1024, {}, 2048u * 1024u, "2048 x 1024"},
        {"too few bits", 3, 3, {}, 8, "hold 8 cells"},
        {"too many bits", 3, 3, {}, 10, "hold 10 cells"},
        {"no origin", 3, 3, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, 9, "origin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log_Capture log;
        // The grid is first baked properly, so that the refused bake has an old grid to discard
        // and the checks below can notice if it stays.
        Nav_Grid grid = Make_Grid({"...", "...", "..."});
        EXPECT_FALSE(grid.Bake(c.width, c.height, c.origin, std::vector<bool>(c.bits, true)));
        EXPECT_TRUE(log.Contains(c.message)) << (log.Lines().empty() ? std::string("no log line") : log.Lines()[0]);
        EXPECT_FALSE(grid.Is_Baked()) << "a refused bake leaves nothing of the old grid";
        EXPECT_FALSE(grid.Is_Walkable(Vec2{1.0f, 1.0f}));
        EXPECT_FALSE(grid.Find_Path(Vec2{0.0f, 0.0f}, Vec2{2.0f, 2.0f}).has_value());
    }
}

TEST(Nav_Grid, a_bad_clearance_is_clamped_with_a_warning_and_still_finds_the_door)
{
    const Rows rows = {
        "S.#..",
        "..#..",
        "....G",
        "..#..",
    };
    Nav_Grid grid = Make_Grid(rows);
    for (float clearance : {-1.0f, 3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(clearance);
        // A new capture for each value keeps one warning from satisfying the check of the next,
        // and its reset of the once keys lets the same warning show up again.
        Log_Capture log;
        const std::optional<std::vector<Vec2>> path = grid.Find_Path(Mark(rows, 'S'), Mark(rows, 'G'), clearance);
        ASSERT_TRUE(path.has_value());
        // The clamped value is not read back here, so the route is checked only as a point's.
        Expect_Walkable_Route(grid, *path);
        EXPECT_TRUE(log.Contains("clearance"));
    }
}

// A plain reference: Dijkstra over the same 8-way moves with real step lengths.
double Reference_Cost(const Nav_Grid& grid, Vec2_Int from, Vec2_Int to)
{
    const int w = grid.Get_Width();
    const int h = grid.Get_Height();
    // Infinity marks a cell not reached yet. If the goal is never reached it is also the return
    // value, which the caller tests with isfinite.
    std::vector<double> cost(static_cast<std::size_t>(w * h), std::numeric_limits<double>::infinity());
    using Entry = std::pair<double, int>;
    // std::greater turns the queue into a min-heap, so the cheapest open cell comes out first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[from.y * w + from.x] = 0.0;
    open.push({0.0, from.y * w + from.x});
    while (!open.empty()) {
        const auto [c, index] = open.top();
        open.pop();
        // Entries are never updated in place: a cheaper route pushes a second entry, and the
        // older, dearer one is dropped here when it surfaces.
        if (c > cost[index]) continue;
        const Vec2_Int at{index % w, index / w};
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const Vec2_Int next{at.x + dx, at.y + dy};
                // This must also reject neighbours outside the grid, because next is used to index
                // the cost array below.
                if (!grid.Is_Cell_Walkable(next)) continue;
                // A diagonal step needs both cells beside it open, the same corner rule the grid's
                // own search is tested for. Without it the reference would find routes through
                // touching corners and the two would disagree.
                if (dx != 0 && dy != 0 &&
                    (!grid.Is_Cell_Walkable({at.x + dx, at.y}) || !grid.Is_Cell_Walkable({at.x, at.y + dy}))) {
                    continue;
                }
                const double next_cost = c + ((dx != 0 && dy != 0) ? std::sqrt(2.0) : 1.0);
                if (next_cost < cost[next.y * w + next.x]) {
                    cost[next.y * w + next.x] = next_cost;
                    open.push({next_cost, next.y * w + next.x});
                }
            }
        }
    }
    return cost[to.y * w + to.x];
}

TEST(Nav_Grid, paths_on_scattered_walls_are_valid_and_no_longer_than_the_best_cell_route)
{
    // What is tested: on maps with scattered walls, a path exists exactly when the reference search
    // finds one; it keeps the body's clearance everywhere, and smoothing never makes it longer than
    // the shortest cell-to-cell route.
    std::uint32_t seed = 12345u;
    // A small fixed-seed generator gives the same maps and queries on each run. The multiplication
    // wraps modulo 2^32, which is well defined for unsigned values, and the shift drops the low
    // bits, which repeat soonest in this kind of generator.
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const int width = 24;
    const int height = 20;
    const float clearance = 0.3f;
    for (int map = 0; map < 6; ++map) {
        std::vector<bool> walkable(width * height);
        // The draw is 0 to 99 and values below 28 become walls, so roughly 28 cells in 100 are
        // blocked.
        for (std::size_t i = 0; i < walkable.size(); ++i) walkable[i] = next() % 100 >= 28;
        Nav_Grid grid;
        // The origin is away from zero so that mixing up cell and world coordinates would show.
        ASSERT_TRUE(grid.Bake(width, height, Vec2{3.0f, -4.0f}, walkable));
        int reachable = 0;
        for (int query = 0; query < 40; ++query) {
            // Braced initializers are evaluated from left to right, so x is drawn before y and the
            // sequence of queries stays fixed.
            const Vec2_Int a{static_cast<int>(next() % width), static_cast<int>(next() % height)};
            const Vec2_Int b{static_cast<int>(next() % width), static_cast<int>(next() % height)};
            // A blocked end would be snapped to another cell, and the reference cost, which is
            // taken between these exact cells, would no longer apply.
            if (!grid.Is_Cell_Walkable(a) || !grid.Is_Cell_Walkable(b)) continue;
            SCOPED_TRACE(testing::Message() << "map " << map << " from (" << a.x << ", " << a.y << ") to (" << b.x
                                            << ", " << b.y << ")");
            const double best = Reference_Cost(grid, a, b);
            const Vec2 from = grid.Cell_To_World(a);
            const Vec2 to = grid.Cell_To_World(b);
            const std::optional<std::vector<Vec2>> path = grid.Find_Path(from, to, clearance);
            ASSERT_EQ(path.has_value(), std::isfinite(best));
            if (!path) continue;
            ++reachable;
            EXPECT_EQ(path->front(), from);
            EXPECT_EQ(path->back(), to);
            Expect_Walkable_Route(grid, *path, clearance);
            const double length = Nav_Grid::Path_Length(*path);
            // The small factor and constant absorb rounding in the costs and the float sums. For a
            // best route of 30 the limit is about 30.007.
            EXPECT_LE(length, best * 1.0002 + 1e-3);
            // No route can be shorter than the straight line, so a smaller value would mean a
            // broken length or a path with missing parts.
            EXPECT_GE(length, engine::Distance(from, to) - 1e-3);

            // Off-centre ends, as a body stands anywhere in its cell; a point body smooths hardest.
            auto jitter = [&next]() { return (static_cast<float>(next() % 1000) / 1000.0f - 0.5f) * 0.98f; };
            // The offsets run from -0.49 to just under 0.49, so each point stays inside its own
            // cell, half a unit wide on either side, and reachability does not change.
            const Vec2 from_off = from + Vec2{jitter(), jitter()};
            const Vec2 to_off = to + Vec2{jitter(), jitter()};
            const std::optional<std::vector<Vec2>> off = grid.Find_Path(from_off, to_off, 0.0f);
            ASSERT_TRUE(off.has_value());
            EXPECT_EQ(off->front(), from_off);
            EXPECT_EQ(off->back(), to_off);
            Expect_Walkable_Route(grid, *off);
            // Walking to the centre of the first cell, along the best cell route and out to the
            // real goal is always possible, so the path may not be longer than those three parts
            // together.
            EXPECT_LE(Nav_Grid::Path_Length(*off),
                      best * 1.0002 + engine::Distance(from, from_off) + engine::Distance(to, to_off) + 1e-3);
        }
        // Queries with blocked or unreachable ends are skipped, so without this check a map could
        // pass without a single path being examined.
        EXPECT_GT(reachable, 0) << "the map should allow some paths";
    }
}

} // namespace
