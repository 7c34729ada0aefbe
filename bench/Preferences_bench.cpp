// The cost of durable preference writes: one synced single write, and one synced 10-key batch.
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Sqlite_Preferences.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The store lives in a fresh folder under the temporary directory; its disk decides the figures.
class Bench_Store {
public:
    Bench_Store()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bedlock-prefs-bench-XXXXXX").string();
        // mkdtemp replaces the X characters inside pattern itself, so pattern holds the real
        // folder name afterwards. m_Dir is set only when the folder was created.
        if (mkdtemp(pattern.data()) != nullptr) m_Dir = pattern;
        m_Store = engine::Open_Sqlite_Preferences(m_Dir / "prefs.db", nullptr);
    }
    ~Bench_Store()
    {
        // The store is destroyed first, so that its database is no longer in use when the folder
        // is deleted. The error code keeps remove_all from throwing out of a destructor.
        m_Store.reset();
        std::error_code error;
        if (!m_Dir.empty()) std::filesystem::remove_all(m_Dir, error);
    }
    Bench_Store(const Bench_Store&) = delete;
    Bench_Store& operator=(const Bench_Store&) = delete;

    engine::Preferences* Get() { return m_Store.get(); }

private:
    std::filesystem::path m_Dir;
    std::unique_ptr<engine::Sqlite_Preferences> m_Store;
};

void BM_Preferences_Durable_Single_Write(benchmark::State& state)
{
    Bench_Store bench;
    engine::Preferences* store = bench.Get();
    if (!store) {
        state.SkipWithError("the store could not be opened");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        // The value grows with each pass, so every write stores something different from the one
        // before.
        if (!store->Set_Int("key_coin_none_bench", ++value)) state.SkipWithError("a write failed");
    }
}
BENCHMARK(BM_Preferences_Durable_Single_Write)->Unit(benchmark::kMicrosecond);

void BM_Preferences_Durable_Batch_Of_10(benchmark::State& state)
{
    Bench_Store bench;
    engine::Preferences* store = bench.Get();
    if (!store) {
        state.SkipWithError("the store could not be opened");
        return;
    }
    std::string keys[10];
    // The key names are built before the timed loop, which leaves only store work in the figure.
    for (int k = 0; k < 10; ++k) keys[k] = "KEY_Batch_" + std::to_string(k) + "_none_bench";
    int value = 0;
    for (auto _ : state) {
        store->Begin_Batch();
        ++value;
        for (const std::string& key : keys) store->Set_Int(key, value);
        // One iteration covers all ten keys and their single commit, so divide the reported time
        // by ten to compare it with the single write.
        if (!store->Commit_Batch()) state.SkipWithError("a batch failed");
    }
}
BENCHMARK(BM_Preferences_Durable_Batch_Of_10)->Unit(benchmark::kMicrosecond);

// Reads are what the game does every frame; they never touch the disk once the page is cached.
void BM_Preferences_Read(benchmark::State& state)
{
    Bench_Store bench;
    engine::Preferences* store = bench.Get();
    // Writes the key once before timing, so that the loop reads a stored 42 and not the fallback
    // 0.
    if (!store || !store->Set_Int("key_coin_none_bench", 42)) {
        state.SkipWithError("the store could not be opened");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(store->Get_Int("key_coin_none_bench", 0));
}
BENCHMARK(BM_Preferences_Read)->Unit(benchmark::kMicrosecond);

} // namespace
