// The registry of draw sources.
#include "engine/Draw_List.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Draw_Source*>& Sources()
{
    static std::vector<Draw_Source*> sources;
    return sources;
}
} // namespace

void Draw_Sources::Add(Draw_Source* source)
{
    auto& sources = Sources();
    // Null is ignored, and adding a source twice keeps its first position.
    if (source && std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void Draw_Sources::Remove(Draw_Source* source) { std::erase(Sources(), source); }

std::vector<Draw_Source*> Draw_Sources::Get_Sorted()
{
    // Sorting a copy leaves the registration order intact for later calls.
    std::vector<Draw_Source*> sorted = Sources();
    // Stability keeps ties in order of adding: A, B and C with priorities 0, 5 and 0 come out as
    // A, C, B.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Draw_Source* a, const Draw_Source* b) {
        return a->Get_Draw_Priority() < b->Get_Draw_Priority();
    });
    return sorted;
}

std::size_t Draw_Sources::Count() { return Sources().size(); }

} // namespace engine
