// The navigation grid: the map's walkable cells baked once per match, with path search and line of sight.
#pragma once

#include "engine/Math_Types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Bodies and monsters walk on this grid instead of a free-form mesh: one world unit per cell, each
// cell walkable or blocked. Cell (0, 0)'s CENTRE sits at the origin, so a map whose tiles stand on
// whole-number positions passes its lowest tile's position. Cell (x, y) covers the half-open square
// [x - 0.5, x + 0.5) x [y - 0.5, y + 0.5) around its centre, so a point on a shared edge belongs to the
// upper / right cell, on the negative side of the origin too. Everything outside the grid is blocked.
//
// A path is a list of corners: the first is the start, the last the exact destination, and an agent
// walks it one straight segment at a time. Searches reuse buffers sized at the bake, so after the bake
// a search allocates nothing except the returned corner list (and not even that when the caller hands
// in its own vector). One grid serves one thread: searches write its scratch buffers.
class Nav_Grid {
public:
    // Half-width of the square a body sweeps when smoothing decides whether a corner can be dropped.
    static constexpr float k_Default_Clearance = 0.25f;
    // A body wider than this could not pass a one-cell door, and the unsmoothed path (cell centre to
    // cell centre) would no longer keep the clearance, so larger values are clamped.
    static constexpr float k_Max_Clearance = 0.45f;
    // How far a start or goal off the walkable cells is moved to the nearest walkable point.
    static constexpr float k_Default_Snap_Distance = 2.0f;
    static constexpr int k_Max_Side = 4096;
    static constexpr int k_Max_Cells = 1 << 20;

    // `walkable` holds width x height bits row by row, bottom row (lowest y) first. Bad sizes or a
    // non-finite origin leave the grid unbaked (everything blocked, no paths) and return false.
    bool Bake(int width, int height, Vec2 origin, const std::vector<bool>& walkable);
    void Clear();

    bool Is_Baked() const { return m_Width > 0; }
    int Get_Width() const { return m_Width; }
    int Get_Height() const { return m_Height; }
    Vec2 Get_Origin() const { return m_Origin; }

    // The cell holding a world point; points far outside (or not finite) give a cell outside the grid.
    Vec2_Int World_To_Cell(Vec2 world) const;
    // The world position of a cell's centre.
    Vec2 Cell_To_World(Vec2_Int cell) const;
    bool Is_Cell_Walkable(Vec2_Int cell) const;
    bool Is_Walkable(Vec2 world) const { return Is_Cell_Walkable(World_To_Cell(world)); }

    // A walkable point is returned unchanged. Otherwise the nearest point of a walkable cell, kept a
    // hair inside it so that it classifies as walkable, if it lies within `max_distance`; equally near
    // candidates go to the lowest row, then the lowest column.
    std::optional<Vec2> Snap_To_Walkable(Vec2 world, float max_distance) const;

    // Whether the square of half-width `clearance` swept from a to b touches only walkable cells.
    // Touching a blocked cell's edge or corner counts as blocked, so a clear segment never cuts a
    // wall corner.
    bool Raycast_Walkable(Vec2 a, Vec2 b, float clearance = 0.0f) const;

    // 8-way search without corner cutting, then smoothing by line of sight with the body's clearance.
    // A start or goal on a blocked cell is first snapped (see Set_Snap_Distance); the path starts at
    // the (snapped) start and ends at the (snapped) goal. No path when either cannot be snapped or the
    // goal is unreachable. The same grid and inputs always give the same corners.
    std::optional<std::vector<Vec2>> Find_Path(Vec2 from, Vec2 to, float clearance = k_Default_Clearance);
    // The same search into the caller's vector, whose storage is reused; cleared when there is no path.
    bool Find_Path(Vec2 from, Vec2 to, std::vector<Vec2>& out_corners, float clearance = k_Default_Clearance);

    void Set_Snap_Distance(float max_distance);
    float Get_Snap_Distance() const { return m_Snap_Distance; }

    static float Path_Length(std::span<const Vec2> path);

private:
    // Per-cell search state; `generation` tells whether the rest belongs to the current search, so
    // nothing is cleared between searches.
    struct Search_Cell {
        uint32_t g = 0;
        uint32_t h = 0;
        int32_t parent = -1;
        int32_t heap_pos = -1;
        uint32_t generation = 0;
    };
    // The open set keeps its sort keys beside the cell so that sifting reads one array only.
    struct Open_Entry {
        uint32_t f = 0;
        uint32_t h = 0;
        int32_t cell = 0;
    };

    bool Cell_Open(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_Width && y < m_Height && m_Walkable[Index(x, y)] != 0;
    }
    int32_t Index(int x, int y) const { return y * m_Width + x; }
    bool Can_Step(int x, int y, int dx, int dy) const;
    void Bake_Steps();
    void Label_Components();
    float Checked_Clearance(float clearance) const;
    bool Segment_Clear(Vec2 a, Vec2 b, float clearance) const;

    bool Search(int32_t start, int32_t goal);
    void Next_Generation();
    static bool Heap_Less(const Open_Entry& a, const Open_Entry& b);
    void Heap_Push(int32_t cell);
    int32_t Heap_Pop();
    void Heap_Sift_Up(int32_t pos, Open_Entry entry);
    void Heap_Sift_Down(int32_t pos, Open_Entry entry);
    void Smooth_Into(Vec2 start, Vec2 goal, float clearance, std::vector<Vec2>& out_corners) const;

    int m_Width = 0;
    int m_Height = 0;
    Vec2 m_Origin{};
    float m_Snap_Distance = k_Default_Snap_Distance;
    std::vector<uint8_t> m_Walkable;
    // Bit i set: step i of the fixed step list may be taken from this cell.
    std::vector<uint8_t> m_Steps;
    // Cells that reach each other share a label (blocked cells have -1), so an unreachable goal is
    // answered at once instead of by searching the whole start region.
    std::vector<int32_t> m_Component;
    std::vector<Search_Cell> m_Search;
    std::vector<Open_Entry> m_Open_Heap;
    std::vector<int32_t> m_Cell_Path;
    uint32_t m_Generation = 0;
};

} // namespace engine
