// The cost of one durable save of the preference store: the progress text of a player some way
// into the game (about 4 KB) plus the toolkit's counters, changed and written to a directory on
// the same file system as the player's data would be. Every iteration is a full atomic replace
// that reaches the disk, so the figure is dominated by the flushes, not by the JSON.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/PreferenceStore.h"

using engine::PreferenceStore;

namespace {

std::string ProgressLikeText() {
    std::string text =
        R"({"levelData":{"levelDataIndex":7,"levelLoopIndex":31},"metaData":{"money":1250.0},"shopData":{"categories":[)";
    for (int c = 0; c < 6; ++c) {
        text += R"({"category":)" + std::to_string(c) + R"(,"selectedSkin":2,"items":[)";
        for (int i = 0; i < 24; ++i) text += std::string(i ? "," : "") + R"({"unlocked":false})";
        text += c < 5 ? "]}," : "]}";
    }
    text += "]}}";
    return text;
}

void BM_PreferenceStoreSave(benchmark::State& state) {
    spdlog::set_level(spdlog::level::off);
    // Not /dev/shm: a save must be measured where fsync has real work to do.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("stylesprint-bench-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        PreferenceStore store(dir);
        const std::string progress = ProgressLikeText();
        store.SetInt("LaunchCount", 3);
        store.SetInt("session_count", 3);
        int64_t level = 0;
        for (auto _ : state) {
            store.SetString("Progress", progress);
            store.SetInt("LevelStartCount", ++level);
            if (!store.Save()) state.SkipWithError("the save failed");
        }
        state.counters["bytes"] = static_cast<double>(progress.size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceStoreSave)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
