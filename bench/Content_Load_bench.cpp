// Benchmark of loading the whole content folder, which happens at every start of the game.
#include "data/Content_Loader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string Content_Dir()
{
    const char* dir = std::getenv("BEDLOCK_CONTENT_DIR");
    // An unset or empty variable selects the content folder of the source tree, found by going two
    // levels up from this file's path as it was compiled in.
    if (dir != nullptr && *dir != '\0') return dir;
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
}

void BM_Content_Load_Whole_Folder(benchmark::State& state)
{
    const std::string dir = Content_Dir();
    for (auto _ : state) {
        // Both objects are new in each pass, so every load starts from empty content and an empty
        // report.
        Game_Content content;
        Content_Report report;
        bool clean = Content_Loader::Load(dir, content, report);
        if (!clean) {
            state.SkipWithError(("content is not clean in " + dir).c_str());
            break;
        }
        benchmark::DoNotOptimize(content.m_All_Maps.data());
    }
}
BENCHMARK(BM_Content_Load_Whole_Folder)->Unit(benchmark::kMillisecond);

} // namespace
