// Max_Rects: where the next sprite goes on one atlas page (maximal free rectangles, best short side fit).
#pragma once

#include <optional>
#include <vector>

struct Pack_Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Keeps every maximal free rectangle of a page, so a sprite may go into any gap that is big
// enough, not only at the end of a shelf. Every tie is broken by position, so the same
// sequence of sizes always gives the same placements.
class Max_Rects {
public:
    Max_Rects(int width, int height);

    // Places a w x h rectangle and returns where it went, or nothing when no free gap fits it.
    std::optional<Pack_Rect> Insert(int w, int h);

    int Get_Used_Width() const { return m_Used_Width; }
    int Get_Used_Height() const { return m_Used_Height; }

private:
    void Split_Free_Rects(const Pack_Rect& used);
    void Prune_Free_Rects();

    int m_Width = 0;
    int m_Height = 0;
    int m_Used_Width = 0;
    int m_Used_Height = 0;
    std::vector<Pack_Rect> m_Free;
};
