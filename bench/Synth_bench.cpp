// Benchmarks of rendering the game's sound clips, which happens once at start-up.
#include "engine/Synth.h"
#include "engine/Synth_Recipe_Loader.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path Sounds_File()
{
    // An unset or empty variable falls through to the content folder of the source tree, two
    // levels up from this file's compiled-in path.
    if (const char* dir = std::getenv("BEDLOCK_CONTENT_DIR"); dir != nullptr && *dir != '\0') {
        return std::filesystem::path(dir) / "audio" / "sounds.json";
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "audio" / "sounds.json";
}

const engine::Synth_Recipe_Load_Result& Shipped_Recipes()
{
    // A static local is initialised on the first call only, so the benchmarks that share it read
    // the recipe file once. They call this before their loops, which keeps the reading out of
    // their timings.
    static const engine::Synth_Recipe_Load_Result result = engine::Synth_Recipe_Loader::Load_File(Sounds_File());
    return result;
}

// Everything start-up does for sound: read the recipe file and render every clip.
void BM_Load_And_Render_All_Sounds(benchmark::State& state)
{
    const auto path = Sounds_File();
    for (auto _ : state) {
        const auto result = engine::Synth_Recipe_Loader::Load_File(path);
        // An empty recipe list counts as a failure too, since the loop would otherwise time no
        // rendering at all.
        if (!result.loaded || result.recipes.empty()) {
            state.SkipWithError("the sound recipes did not load");
            return;
        }
        for (const auto& [name, recipe] : result.recipes) benchmark::DoNotOptimize(engine::Synth::Render(recipe));
    }
}
BENCHMARK(BM_Load_And_Render_All_Sounds)->Unit(benchmark::kMillisecond);

void BM_Render_Music(benchmark::State& state)
{
    const auto& recipes = Shipped_Recipes().recipes;
    const auto found = recipes.find("Music");
    if (found == recipes.end()) {
        state.SkipWithError("no Music recipe");
        return;
    }
    // DoNotOptimize takes the rendered clip so that the compiler cannot drop the work as unused.
    for (auto _ : state) benchmark::DoNotOptimize(engine::Synth::Render(found->second));
}
BENCHMARK(BM_Render_Music)->Unit(benchmark::kMillisecond);

void BM_Render_Effects(benchmark::State& state)
{
    const auto& recipes = Shipped_Recipes().recipes;
    for (auto _ : state) {
        for (const auto& [name, recipe] : recipes) {
            // Music has its own benchmark and is left out here. One iteration renders all the
            // other recipes, so the figure is their total and not the cost of one effect.
            if (name != "Music") benchmark::DoNotOptimize(engine::Synth::Render(recipe));
        }
    }
}
BENCHMARK(BM_Render_Effects)->Unit(benchmark::kMillisecond);

} // namespace
