// BFS: breadth-first search with parent links, stopping as soon as the goal is reached.
#include "monsters/BFS.h"

#include <algorithm>
#include <deque>

// Finds a path with the fewest edges by spreading out from the start, then walking the recorded
// parents back from the end.
BFS::BFS(std::vector<std::vector<int>> adjacency) : m_Adjacency(std::move(adjacency)) {}

std::vector<int> BFS::findPathbyBfs(int tips, int start, int end) const
{
    const auto has_Entry = [&](int v) { return v >= 0 && v < static_cast<int>(m_Adjacency.size()); };
    // Also turns away a zero or negative tips before it is used as a size below.
    if (!has_Entry(start) || !has_Entry(end) || start >= tips || end >= tips) return {};
    std::vector<char> visited(static_cast<std::size_t>(tips), 0);
    std::vector<int> parent(static_cast<std::size_t>(tips), -1);
    std::deque<int> queue{start};
    visited[static_cast<std::size_t>(start)] = 1;
    while (!queue.empty() && !visited[static_cast<std::size_t>(end)]) {
        const int v = queue.front();
        queue.pop_front();
        // tips may exceed the adjacency list, so a reached vertex can lack an entry; it is a dead
        // end.
        if (!has_Entry(v)) continue;
        // A neighbour outside 0..tips-1 is a broken edge: skipped, never followed.
        for (int u : m_Adjacency[static_cast<std::size_t>(v)]) {
            if (u < 0 || u >= tips || visited[static_cast<std::size_t>(u)]) continue;
            visited[static_cast<std::size_t>(u)] = 1;
            parent[static_cast<std::size_t>(u)] = v;
            queue.push_back(u);
            if (u == end) break;
        }
    }
    if (!visited[static_cast<std::size_t>(end)]) return {};
    std::vector<int> path;
    // The start keeps parent -1, which ends the walk: for 0 to 2 through 1 it collects 2, 1, 0.
    // Equal start and end give one vertex.
    for (int v = end; v != -1; v = parent[static_cast<std::size_t>(v)]) path.push_back(v);
    std::reverse(path.begin(), path.end());
    return path;
}
