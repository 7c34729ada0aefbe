// The cost of what the services do inside a frame: one analytics event written to the local file, one with parameters, a reminder plan.
#include "data/Service_Records_type.h"
#include "engine/Date_Time.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "services/Analytics_Event.h"
#include "services/Analytics_Service.h"
#include "services/Notification_Planner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// The file sink in a fresh folder under the temporary directory, rotated at its shipped size.
class Bench_Sink {
public:
    Bench_Sink()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bedlock-analytics-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_Dir = pattern;
        engine::Log::Set_Min_Level(engine::Log_Level::Error);
        Analytics_Service::Use_File_Sink(m_Dir);
    }
    ~Bench_Sink()
    {
        Analytics_Service::Shutdown();
        std::error_code error;
        if (!m_Dir.empty()) std::filesystem::remove_all(m_Dir, error);
    }
    Bench_Sink(const Bench_Sink&) = delete;
    Bench_Sink& operator=(const Bench_Sink&) = delete;

private:
    std::filesystem::path m_Dir;
};

// A named event as the screens send it: built, upper-cased, escaped and appended (flushed) to the file.
void BM_Analytics_Event_To_File(benchmark::State& state)
{
    Bench_Sink sink;
    for (auto _ : state) Analytics_Event::Log_Event_ADS_WIN_GAME_REWARD();
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Analytics_Event_To_File);

// The revenue report of a card: six parameters.
void BM_Analytics_Impression_To_File(benchmark::State& state)
{
    Bench_Sink sink;
    const Analytics_Service::Parameter parameters[] = {
        {"ad_platform", std::string("Bedlock")}, {"ad_source", std::string("bedlock_cards")},
        {"ad_unit_name", std::string("doors_first")}, {"ad_format", std::string("interstitial")},
        {"currency", std::string("USD")}, {"value", 0.0}};
    for (auto _ : state) Analytics_Service::Log_Event("ad_impression", parameters);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Analytics_Impression_To_File);

// The first start's plan of a 7-day plan with two reminders a day: what the start pays once.
void BM_Notification_First_Plan(benchmark::State& state)
{
    NotificationDataMulti plan;
    for (int day = 0; day < 7; ++day) {
        NotificationDayMulti entry;
        for (int language = 0; language < 2; ++language) {
            LanguageNotificationMulti times;
            for (int hour : {12, 19}) times.list_Times.push_back({day == 0 ? 2 : hour, {"title a", "title b"}, {"text a", "text b"}});
            entry.list_LanguageTimes.push_back(times);
        }
        plan.list_NotificationDays.push_back(entry);
    }
    const engine::Date_Time now = engine::Date_Time::From_Civil(2026, 3, 14, 10, 0);
    for (auto _ : state) {
        engine::Random random(7);
        benchmark::DoNotOptimize(Notification_Planner::Plan(plan, now, {}, random, 0));
    }
}
BENCHMARK(BM_Notification_First_Plan);

} // namespace
