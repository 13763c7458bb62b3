// An event is sent from the frame that caused it (a level's start, a pause),
// so sending must cost the frame no more than stamping a line and queueing it;
// the file is written by the service's own thread.
#include <benchmark/benchmark.h>

#include "BenchTempFolder.h"
#include "engine/services/FileAnalyticsService.h"

namespace {

void AnalyticsSendEvent(benchmark::State& state) {
    bench::TempFolder folder;
    engine::FileAnalyticsService analytics(folder.Path() / "analytics.jsonl");
    for (auto _ : state) {
        analytics.LogEvent("Level_Pause12", {});
        // A real game sends a handful of events a minute; the writer is given time to keep up.
        state.PauseTiming();
        analytics.Flush();
        state.ResumeTiming();
    }
}
BENCHMARK(AnalyticsSendEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
