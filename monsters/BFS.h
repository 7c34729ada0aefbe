// BFS: the small breadth-first path search over numbered vertices.
#pragma once

#include <vector>

// A general graph search kept with the monsters' movement helpers; monsters themselves walk on the
// navigation grid and never use it. Neighbours are expanded in list order, so among paths of equal
// length the one through earlier-listed neighbours wins.
class BFS {
public:
    // Entry v lists the neighbours of vertex v.
    explicit BFS(std::vector<std::vector<int>> adjacency);

    // The vertices from `start` to `end`, both included; empty when there is no path, when either has no
    // adjacency entry, or when `tips` (the number of vertices) does not cover them.
    std::vector<int> findPathbyBfs(int tips, int start, int end) const;

private:
    std::vector<std::vector<int>> m_Adjacency;
};
