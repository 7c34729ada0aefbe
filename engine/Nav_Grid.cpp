// The navigation grid: baking, cell conversion, snapping, A* search, line of sight and path smoothing.
#include "engine/Nav_Grid.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// Step costs in thousandths of a cell. Integer costs make equally long routes tie exactly, so the
// tie-break alone decides between them on every machine.
constexpr uint32_t k_Cost_Straight = 1000;
constexpr uint32_t k_Cost_Diagonal = 1414;
constexpr int32_t k_Closed = -1;
// Line-of-sight tests widen the swept square by this much so that float rounding can never let a
// segment slip past a wall corner it actually touches.
constexpr double k_Touch_Epsilon = 1e-4;
// Snapped points stay this far inside their cell so that they classify as walkable themselves.
constexpr double k_Snap_Inset = 0.01;
// Cell numbers for points far off the grid; far enough to be outside, small enough to add to.
constexpr int k_Far_Cell = 1'000'000'000;

struct Step {
    int dx;
    int dy;
    uint32_t cost;
};

// The fixed expansion order is part of the deterministic tie-break.
constexpr Step k_Steps[8] = {
    {1, 0, k_Cost_Straight},   {0, 1, k_Cost_Straight},   {-1, 0, k_Cost_Straight}, {0, -1, k_Cost_Straight},
    {1, 1, k_Cost_Diagonal},   {-1, 1, k_Cost_Diagonal},  {-1, -1, k_Cost_Diagonal}, {1, -1, k_Cost_Diagonal},
};

bool Is_Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Casting a float that does not fit an int is undefined, so far and non-finite values are pinned.
int Floor_To_Cell(double v)
{
    if (!(v > -static_cast<double>(k_Far_Cell))) return -k_Far_Cell; // NaN lands here too
    if (v > static_cast<double>(k_Far_Cell)) return k_Far_Cell;
    return static_cast<int>(std::floor(v));
}

uint32_t Octile(int dx, int dy)
{
    uint32_t ax = static_cast<uint32_t>(std::abs(dx));
    uint32_t ay = static_cast<uint32_t>(std::abs(dy));
    uint32_t lo = std::min(ax, ay);
    uint32_t hi = std::max(ax, ay);
    return k_Cost_Straight * hi + (k_Cost_Diagonal - k_Cost_Straight) * lo;
}

} // namespace

bool Nav_Grid::Bake(int width, int height, Vec2 origin, const std::vector<bool>& walkable)
{
    Clear();
    if (width <= 0 || height <= 0 || width > k_Max_Side || height > k_Max_Side || width * height > k_Max_Cells) {
        Log::Error("Nav_Grid: cannot bake a ", width, " x ", height, " grid (each side 1 to ", k_Max_Side,
                   " cells, at most ", k_Max_Cells, " cells); nothing is walkable");
        return false;
    }
    if (!Is_Finite(origin)) {
        Log::Error("Nav_Grid: cannot bake a grid at origin (", origin.x, ", ", origin.y,
                   "); nothing is walkable");
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (walkable.size() != count) {
        Log::Error("Nav_Grid: the walkable bits hold ", walkable.size(), " cells but a ", width, " x ", height,
                   " grid needs ", count, "; nothing is walkable");
        return false;
    }

    m_Width = width;
    m_Height = height;
    m_Origin = origin;
    m_Walkable.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) m_Walkable[i] = walkable[i] ? 1 : 0;
    m_Search.assign(count, Search_Cell{});
    m_Generation = 0;
    // Every cell is in the open set at most once, so these never grow during a search.
    m_Open_Heap.reserve(count);
    m_Cell_Path.reserve(count);
    Bake_Steps();
    Label_Components();
    return true;
}

void Nav_Grid::Clear()
{
    m_Width = 0;
    m_Height = 0;
    m_Origin = {};
    m_Walkable.clear();
    m_Steps.clear();
    m_Component.clear();
    m_Search.clear();
    m_Open_Heap.clear();
    m_Cell_Path.clear();
    m_Generation = 0;
}

Vec2_Int Nav_Grid::World_To_Cell(Vec2 world) const
{
    return {Floor_To_Cell(static_cast<double>(world.x) - m_Origin.x + 0.5),
            Floor_To_Cell(static_cast<double>(world.y) - m_Origin.y + 0.5)};
}

Vec2 Nav_Grid::Cell_To_World(Vec2_Int cell) const
{
    return {m_Origin.x + static_cast<float>(cell.x), m_Origin.y + static_cast<float>(cell.y)};
}

bool Nav_Grid::Is_Cell_Walkable(Vec2_Int cell) const { return Cell_Open(cell.x, cell.y); }

// A diagonal step needs both cells beside it open, or a body would squeeze through a wall corner.
bool Nav_Grid::Can_Step(int x, int y, int dx, int dy) const
{
    if (!Cell_Open(x + dx, y + dy)) return false;
    if (dx != 0 && dy != 0) return Cell_Open(x + dx, y) && Cell_Open(x, y + dy);
    return true;
}

void Nav_Grid::Bake_Steps()
{
    m_Steps.assign(m_Walkable.size(), 0);
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (!Cell_Open(x, y)) continue;
            uint8_t mask = 0;
            for (int i = 0; i < 8; ++i) {
                if (Can_Step(x, y, k_Steps[i].dx, k_Steps[i].dy)) mask = static_cast<uint8_t>(mask | (1u << i));
            }
            m_Steps[Index(x, y)] = mask;
        }
    }
}

void Nav_Grid::Label_Components()
{
    m_Component.assign(m_Walkable.size(), -1);
    std::vector<int32_t> pending;
    int32_t next_label = 0;
    for (int32_t seed = 0; seed < static_cast<int32_t>(m_Walkable.size()); ++seed) {
        if (m_Walkable[seed] == 0 || m_Component[seed] >= 0) continue;
        m_Component[seed] = next_label;
        pending.push_back(seed);
        while (!pending.empty()) {
            const int32_t cell = pending.back();
            pending.pop_back();
            const uint8_t mask = m_Steps[cell];
            for (int i = 0; i < 8; ++i) {
                if ((mask & (1u << i)) == 0) continue;
                const int32_t next = cell + k_Steps[i].dy * m_Width + k_Steps[i].dx;
                if (m_Component[next] >= 0) continue;
                m_Component[next] = next_label;
                pending.push_back(next);
            }
        }
        ++next_label;
    }
}

float Nav_Grid::Checked_Clearance(float clearance) const
{
    if (clearance >= 0.0f && clearance <= k_Max_Clearance) return clearance;
    const float used = std::isnan(clearance) ? 0.0f : Clamp(clearance, 0.0f, k_Max_Clearance);
    Log::Warning_Once("Nav_Grid.clearance", "Nav_Grid: clearance ", clearance, " is outside 0 to ", k_Max_Clearance,
                      " (a body must fit through a one-cell door); using ", used);
    return used;
}

void Nav_Grid::Set_Snap_Distance(float max_distance)
{
    if (!(max_distance >= 0.0f)) {
        Log::Warning("Nav_Grid: snap distance ", max_distance, " is not a distance; keeping ", m_Snap_Distance);
        return;
    }
    m_Snap_Distance = max_distance;
}

std::optional<Vec2> Nav_Grid::Snap_To_Walkable(Vec2 world, float max_distance) const
{
    if (!Is_Baked() || !Is_Finite(world)) return std::nullopt;
    if (Is_Walkable(world)) return world;
    if (!(max_distance >= 0.0f)) return std::nullopt;

    // Grid-local coordinates, in which cell (x, y) covers [x, x + 1) x [y, y + 1).
    const double local_x = static_cast<double>(world.x) - m_Origin.x + 0.5;
    const double local_y = static_cast<double>(world.y) - m_Origin.y + 0.5;
    const double reach = max_distance;
    const int col_lo = std::max(0, Floor_To_Cell(local_x - reach));
    const int col_hi = std::min(m_Width - 1, Floor_To_Cell(local_x + reach));
    const int row_lo = std::max(0, Floor_To_Cell(local_y - reach));
    const int row_hi = std::min(m_Height - 1, Floor_To_Cell(local_y + reach));

    bool found = false;
    double best_d2 = 0.0;
    double best_x = 0.0;
    double best_y = 0.0;
    for (int row = row_lo; row <= row_hi; ++row) {
        for (int col = col_lo; col <= col_hi; ++col) {
            if (m_Walkable[Index(col, row)] == 0) continue;
            const double qx = std::clamp(local_x, col + k_Snap_Inset, col + 1.0 - k_Snap_Inset);
            const double qy = std::clamp(local_y, row + k_Snap_Inset, row + 1.0 - k_Snap_Inset);
            const double d2 = (qx - local_x) * (qx - local_x) + (qy - local_y) * (qy - local_y);
            // Distances that differ only by rounding count as equal, so the scan order breaks ties.
            if (!found || d2 < best_d2 - 1e-9) {
                found = true;
                best_d2 = d2;
                best_x = qx;
                best_y = qy;
            }
        }
    }
    if (!found || best_d2 > reach * reach) return std::nullopt;
    const Vec2 snapped{static_cast<float>(best_x - 0.5 + m_Origin.x), static_cast<float>(best_y - 0.5 + m_Origin.y)};
    // Far from the world origin a float cannot hold the inset; a point that rounds back onto the
    // blocked cell is no snap at all.
    if (!Is_Walkable(snapped)) return std::nullopt;
    return snapped;
}

bool Nav_Grid::Raycast_Walkable(Vec2 a, Vec2 b, float clearance) const
{
    return Segment_Clear(a, b, Checked_Clearance(clearance));
}

// Visits every cell that the square of half-width `clearance` touches while its centre slides from a
// to b, column by column: in each column the centre's x range gives a range of the slide, whose ends
// bound the rows. Conservative by construction: nothing the body touches is skipped.
bool Nav_Grid::Segment_Clear(Vec2 a, Vec2 b, float clearance) const
{
    if (!Is_Baked() || !Is_Finite(a) || !Is_Finite(b)) return false;
    const double r = static_cast<double>(clearance) + k_Touch_Epsilon;
    const double ax = static_cast<double>(a.x) - m_Origin.x + 0.5;
    const double ay = static_cast<double>(a.y) - m_Origin.y + 0.5;
    const double bx = static_cast<double>(b.x) - m_Origin.x + 0.5;
    const double by = static_cast<double>(b.y) - m_Origin.y + 0.5;
    const double dx = bx - ax;
    const double dy = by - ay;

    // Touching the grid's outer edge is touching the blocked world outside.
    if (std::min(ax, bx) - r < 0.0 || std::min(ay, by) - r < 0.0 || std::max(ax, bx) + r >= m_Width ||
        std::max(ay, by) + r >= m_Height) {
        return false;
    }
    const int col_lo = static_cast<int>(std::floor(std::min(ax, bx) - r));
    const int col_hi = static_cast<int>(std::floor(std::max(ax, bx) + r));
    for (int col = col_lo; col <= col_hi; ++col) {
        double t_lo = 0.0;
        double t_hi = 1.0;
        if (std::abs(dx) > 1e-12) {
            double t0 = (col - r - ax) / dx;
            double t1 = (col + 1.0 + r - ax) / dx;
            if (t0 > t1) std::swap(t0, t1);
            t_lo = std::clamp(t0, 0.0, 1.0);
            t_hi = std::clamp(t1, 0.0, 1.0);
        }
        const double y0 = ay + dy * t_lo;
        const double y1 = ay + dy * t_hi;
        const int row_lo = static_cast<int>(std::floor(std::min(y0, y1) - r));
        const int row_hi = static_cast<int>(std::floor(std::max(y0, y1) + r));
        for (int row = row_lo; row <= row_hi; ++row) {
            if (m_Walkable[Index(col, row)] == 0) return false;
        }
    }
    return true;
}

std::optional<std::vector<Vec2>> Nav_Grid::Find_Path(Vec2 from, Vec2 to, float clearance)
{
    std::vector<Vec2> corners;
    if (!Find_Path(from, to, corners, clearance)) return std::nullopt;
    return corners;
}

bool Nav_Grid::Find_Path(Vec2 from, Vec2 to, std::vector<Vec2>& out_corners, float clearance)
{
    out_corners.clear();
    if (!Is_Baked()) {
        Log::Warning_Once("Nav_Grid.unbaked", "Nav_Grid: a path was asked of a grid that holds no baked cells");
        return false;
    }
    if (!Is_Finite(from) || !Is_Finite(to)) {
        Log::Warning_Once("Nav_Grid.non_finite", "Nav_Grid: no path from (", from.x, ", ", from.y, ") to (", to.x,
                          ", ", to.y, "): not a position");
        return false;
    }
    const float body = Checked_Clearance(clearance);
    const std::optional<Vec2> start = Snap_To_Walkable(from, m_Snap_Distance);
    const std::optional<Vec2> goal = Snap_To_Walkable(to, m_Snap_Distance);
    if (!start || !goal) return false;

    const Vec2_Int start_cell = World_To_Cell(*start);
    const Vec2_Int goal_cell = World_To_Cell(*goal);
    const int32_t start_index = Index(start_cell.x, start_cell.y);
    const int32_t goal_index = Index(goal_cell.x, goal_cell.y);
    if (m_Component[start_index] != m_Component[goal_index]) return false;

    if (start_index == goal_index) {
        // A cell is convex: the straight line inside it is always walkable.
        out_corners.push_back(*start);
        out_corners.push_back(*goal);
        return true;
    }
    if (!Search(start_index, goal_index)) return false;
    Smooth_Into(*start, *goal, body, out_corners);
    return true;
}

void Nav_Grid::Next_Generation()
{
    ++m_Generation;
    if (m_Generation == 0) {
        // After four billion searches the stamps wrap; forget them all once rather than mistake an
        // old search's cell for a current one.
        for (Search_Cell& cell : m_Search) cell.generation = 0;
        m_Generation = 1;
    }
}

// A* over cells with the octile distance, which is consistent for these step costs, so a closed cell
// is final. Ties go to the lower estimate, then the lower cell index: a total order, so the popped
// sequence (and the path) never depends on how the heap happens to be arranged.
bool Nav_Grid::Search(int32_t start, int32_t goal)
{
    Next_Generation();
    m_Open_Heap.clear();
    m_Cell_Path.clear();
    const int goal_x = goal % m_Width;
    const int goal_y = goal / m_Width;

    Search_Cell& first = m_Search[start];
    first.generation = m_Generation;
    first.g = 0;
    first.h = Octile(goal_x - start % m_Width, goal_y - start / m_Width);
    first.parent = -1;
    Heap_Push(start);

    while (!m_Open_Heap.empty()) {
        const int32_t current = Heap_Pop();
        if (current == goal) {
            for (int32_t cell = goal; cell != -1; cell = m_Search[cell].parent) m_Cell_Path.push_back(cell);
            std::reverse(m_Cell_Path.begin(), m_Cell_Path.end());
            return true;
        }
        const int x = current % m_Width;
        const int y = current / m_Width;
        const uint32_t g = m_Search[current].g;
        const uint8_t mask = m_Steps[current];
        for (int i = 0; i < 8; ++i) {
            if ((mask & (1u << i)) == 0) continue;
            const Step& step = k_Steps[i];
            const int32_t next = current + step.dy * m_Width + step.dx;
            Search_Cell& cell = m_Search[next];
            const uint32_t next_g = g + step.cost;
            if (cell.generation != m_Generation) {
                cell.generation = m_Generation;
                cell.g = next_g;
                cell.h = Octile(goal_x - (x + step.dx), goal_y - (y + step.dy));
                cell.parent = current;
                Heap_Push(next);
            } else if (cell.heap_pos != k_Closed && next_g < cell.g) {
                cell.g = next_g;
                cell.parent = current;
                Heap_Sift_Up(cell.heap_pos, Open_Entry{next_g + cell.h, cell.h, next});
            }
        }
    }
    return false;
}

bool Nav_Grid::Heap_Less(const Open_Entry& a, const Open_Entry& b)
{
    if (a.f != b.f) return a.f < b.f;
    if (a.h != b.h) return a.h < b.h;
    return a.cell < b.cell;
}

void Nav_Grid::Heap_Push(int32_t cell)
{
    const Search_Cell& state = m_Search[cell];
    m_Open_Heap.push_back({});
    Heap_Sift_Up(static_cast<int32_t>(m_Open_Heap.size()) - 1, Open_Entry{state.g + state.h, state.h, cell});
}

int32_t Nav_Grid::Heap_Pop()
{
    const int32_t top = m_Open_Heap.front().cell;
    const Open_Entry last = m_Open_Heap.back();
    m_Open_Heap.pop_back();
    if (!m_Open_Heap.empty()) Heap_Sift_Down(0, last);
    m_Search[top].heap_pos = k_Closed;
    return top;
}

// Moves `entry` up from the hole at `pos`; every entry that moves tells its cell where it went.
void Nav_Grid::Heap_Sift_Up(int32_t pos, Open_Entry entry)
{
    while (pos > 0) {
        const int32_t parent = (pos - 1) / 2;
        if (!Heap_Less(entry, m_Open_Heap[parent])) break;
        m_Open_Heap[pos] = m_Open_Heap[parent];
        m_Search[m_Open_Heap[pos].cell].heap_pos = pos;
        pos = parent;
    }
    m_Open_Heap[pos] = entry;
    m_Search[entry.cell].heap_pos = pos;
}

void Nav_Grid::Heap_Sift_Down(int32_t pos, Open_Entry entry)
{
    const int32_t size = static_cast<int32_t>(m_Open_Heap.size());
    while (true) {
        int32_t child = 2 * pos + 1;
        if (child >= size) break;
        if (child + 1 < size && Heap_Less(m_Open_Heap[child + 1], m_Open_Heap[child])) ++child;
        if (!Heap_Less(m_Open_Heap[child], entry)) break;
        m_Open_Heap[pos] = m_Open_Heap[child];
        m_Search[m_Open_Heap[pos].cell].heap_pos = pos;
        pos = child;
    }
    m_Open_Heap[pos] = entry;
    m_Search[entry.cell].heap_pos = pos;
}

// Greedy string pulling over the searched cells: from the last kept corner, reach as far along the
// cell path as the body can see, keep the point before the first one it cannot. The start and goal
// stand in for their cells' centres so the path begins and ends at the exact points. Where a corner is
// kept, the segment to it joins neighbouring cells whose diagonal sides are open, so a kept segment
// between cell centres keeps the clearance too.
void Nav_Grid::Smooth_Into(Vec2 start, Vec2 goal, float clearance, std::vector<Vec2>& out_corners) const
{
    const std::size_t last = m_Cell_Path.size() - 1;
    auto point = [&](std::size_t k) {
        if (k == 0) return start;
        if (k == last) return goal;
        const int32_t cell = m_Cell_Path[k];
        return Cell_To_World({cell % m_Width, cell / m_Width});
    };
    out_corners.push_back(start);
    std::size_t anchor = 0;
    for (std::size_t k = 2; k <= last; ++k) {
        if (!Segment_Clear(point(anchor), point(k), clearance)) {
            anchor = k - 1;
            out_corners.push_back(point(anchor));
        }
    }
    out_corners.push_back(goal);
}

float Nav_Grid::Path_Length(std::span<const Vec2> path)
{
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    return length;
}

} // namespace engine
