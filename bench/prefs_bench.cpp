// The game writes a preference on nearly every reward and reads them every
// frame, so a write must stay well under a frame and a read must be a lookup.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchTempFolder.h"
#include "engine/prefs/OpenPreferenceStore.h"

namespace {

using bench::TempFolder;

void PrefsWriteInt(benchmark::State& state) {
    TempFolder folder;
    auto opened = engine::OpenPreferenceStore(folder.Path() / "prefs.db");
    if (!opened.persistent) {
        state.SkipWithError("the save file could not be opened");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        opened.store->SetInt("GameScore", ++value);
    }
}
BENCHMARK(PrefsWriteInt)->Unit(benchmark::kMicrosecond);

// A file store filled with roughly the number of keys a player who has seen
// everything accumulates; reads are served from its in-memory copy.
class FileStoreFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        folder_ = std::make_unique<TempFolder>();
        opened_ = engine::OpenPreferenceStore(folder_->Path() / "prefs.db");
        for (int i = 0; i < 200; ++i)
            opened_.store->SetInt("key" + std::to_string(i), i);
        opened_.store->SetInt("GameScore", 1500);
        opened_.store->SetString("playerName", "Guest 4711");
    }
    void TearDown(const benchmark::State&) override {
        opened_ = {};
        folder_.reset();
    }

protected:
    std::unique_ptr<TempFolder> folder_;
    engine::OpenedPreferenceStore opened_;
};

BENCHMARK_F(FileStoreFixture, PrefsReadInt)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(opened_.store->GetInt("GameScore"));
}

BENCHMARK_F(FileStoreFixture, PrefsReadString)(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(opened_.store->GetString("playerName"));
}

}  // namespace
