// Max_Rects: maximal free rectangle bookkeeping for one atlas page.
#include "tools/atlas_packer/Max_Rects.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Finds room on one page by keeping m_Free, a list of empty rectangles that may overlap each
// other. Insert picks the tightest fit and uses its top-left corner; Split_Free_Rects then cuts
// that area out of the list, and Prune_Free_Rects drops pieces lying inside others. Pruning has to
// follow splitting, because the cuts create such nested pieces.
bool Contains(const Pack_Rect& outer, const Pack_Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap.
bool Overlaps(const Pack_Rect& a, const Pack_Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace

Max_Rects::Max_Rects(int width, int height) : m_Width(width), m_Height(height)
{
    m_Free.push_back({0, 0, width, height});
}

std::optional<Pack_Rect> Max_Rects::Insert(int w, int h)
{
    if (w <= 0 || h <= 0 || w > m_Width || h > m_Height) return std::nullopt;

    std::optional<Pack_Rect> best;
    int best_short = INT_MAX;
    int best_long = INT_MAX;
    for (const Pack_Rect& free_rect : m_Free) {
        if (free_rect.w < w || free_rect.h < h) continue;
        const int left_w = free_rect.w - w;
        const int left_h = free_rect.h - h;
        // The smaller leftover decides first. For a 10x10 request, a 12x50 gap leaves 2 and 40 and
        // beats a 15x15 gap that leaves 5 and 5.
        const int short_side = std::min(left_w, left_h);
        const int long_side = std::max(left_w, left_h);
        // Position breaks ties so the result never depends on the order of the free list.
        const bool better =
            !best || short_side < best_short ||
            (short_side == best_short &&
             (long_side < best_long ||
              (long_side == best_long &&
               (free_rect.y < best->y || (free_rect.y == best->y && free_rect.x < best->x)))));
        if (better) {
            best = Pack_Rect{free_rect.x, free_rect.y, w, h};
            best_short = short_side;
            best_long = long_side;
        }
    }
    if (!best) return std::nullopt;

    Split_Free_Rects(*best);
    Prune_Free_Rects();
    // These only grow, and they give the extent from the page's top-left corner.
    m_Used_Width = std::max(m_Used_Width, best->x + best->w);
    m_Used_Height = std::max(m_Used_Height, best->y + best->h);
    return best;
}

// Pieces keep the full height or width of the free rectangle, so they can overlap. Using 30x20 in
// the corner of an empty 100x100 page leaves 70x100 on the right and 100x80 below.
void Max_Rects::Split_Free_Rects(const Pack_Rect& used)
{
    std::vector<Pack_Rect> next;
    next.reserve(m_Free.size() + 4);
    for (const Pack_Rect& f : m_Free) {
        if (!Overlaps(f, used)) {
            next.push_back(f);
            continue;
        }
        // Up to four maximal pieces of the free rectangle survive around the used one.
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
        if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
        if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
        if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
    }
    m_Free = std::move(next);
}

void Max_Rects::Prune_Free_Rects()
{
    std::vector<bool> dropped(m_Free.size(), false);
    for (std::size_t i = 0; i < m_Free.size(); ++i) {
        if (dropped[i]) continue;
        for (std::size_t j = 0; j < m_Free.size(); ++j) {
            if (i == j || dropped[j]) continue;
            if (Contains(m_Free[j], m_Free[i])) {
                // Of two equal rectangles keep the first, so one of them always survives.
                const bool equal = Contains(m_Free[i], m_Free[j]);
                // With equal rectangles at 0 and 1, entry 0 stays because 1 < 0 is false, and
                // entry 1 is dropped.
                if (!equal || j < i) {
                    dropped[i] = true;
                    break;
                }
            }
        }
    }
    std::vector<Pack_Rect> kept;
    kept.reserve(m_Free.size());
    for (std::size_t i = 0; i < m_Free.size(); ++i)
        if (!dropped[i]) kept.push_back(m_Free[i]);
    m_Free = std::move(kept);
}
